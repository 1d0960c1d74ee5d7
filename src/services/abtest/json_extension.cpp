/*
 * Reads JSON objects through shared pointers, with a default in place of an error. Parse checks
 * the form and depth once, and the getters look keys up through Find. The float and integer
 * getters then convert the value's text from GetString, so 12 and "12" read alike.
 */
#include "services/abtest/json_extension.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/extensions/string_extension.h"

namespace ABTest::JsonExtension {
namespace {

namespace Strings = BaseFramework::StringExtension;
using nlohmann::json;

constexpr int kDeepestNesting = 64;
constexpr float kIntLimit = 0x1p31f;

// The outermost object uses one level, so 64 nested containers pass and a 65th fails. The walk
// stops at the limit, which also bounds its own recursion.
bool FitsDepth(const json& value, int levels) {
  if (!value.is_structured()) return true;
  return levels > 0 &&
         std::ranges::all_of(value, [&](const json& each) { return FitsDepth(each, levels - 1); });
}

// A JSON null counts as a missing key. The pointer leads into the document of obj and is valid
// only while that lives.
const json* Find(const JObject& obj, std::string_view key) {
  if (!obj) return nullptr;
  const auto found = obj->find(key);
  return found == obj->end() || found->is_null() ? nullptr : &*found;
}

std::optional<float> WholeNumber(const JObject& obj, std::string_view key) {
  const auto number = Strings::Parse<float>(GetString(obj, key));
  return number && std::isfinite(*number) ? std::optional(std::trunc(*number)) : std::nullopt;
}

}  // namespace

JObject Parse(std::string_view text) {
  JObject parsed;
  try {
    parsed = std::make_shared<const json>(json::parse(text));
  } catch (const json::exception& error) {
    throw ParseError(error.what());
  }
  if (!parsed->is_object()) throw ParseError("not an object");
  if (!FitsDepth(*parsed, kDeepestNesting)) throw ParseError("nested too deeply");
  return parsed;
}

JObject TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const ParseError&) {
    return nullptr;
  }
}

std::string ToText(const JObject& obj) { return obj ? obj->dump() : ""; }

bool GetBool(const JObject& obj, std::string_view key, bool defaultValue) {
  // Numbers are settled here, so 0 is false and 2 is true. Of the texts, " TRUE " is true, while
  // "1" is neither word and gives the default.
  if (const json* value = Find(obj, key); value && value->is_number()) return *value != 0;
  const std::string text = Strings::ToLower(Strings::Trim(GetString(obj, key)));
  return text == "true" || (text != "false" && defaultValue);
}

std::string GetString(const JObject& obj, std::string_view key, std::string_view defaultValue) {
  const json* value = Find(obj, key);
  if (!value) return std::string(defaultValue);
  return value->is_string() ? value->get<std::string>() : value->dump();
}

JObject GetJObject(const JObject& obj, std::string_view key) {
  const json* value = Find(obj, key);
  // The result points at the inner value but shares ownership of obj, so no copy is made.
  return value && value->is_object() ? JObject(obj, value) : nullptr;
}

float GetFloat(const JObject& obj, std::string_view key, float defaultValue) {
  return WholeNumber(obj, key).value_or(defaultValue);
}

int GetInt(const JObject& obj, std::string_view key, int defaultValue) {
  const auto number = WholeNumber(obj, key);
  // A float cannot hold 2147483647 and rounds it to 2147483648, which is outside int. The upper
  // bound is therefore exclusive and that input gives the default, while -2147483648 is exact and
  // passes.
  return number && *number >= -kIntLimit && *number < kIntLimit ? static_cast<int>(*number) : defaultValue;
}

std::int64_t GetLong(const JObject& obj, std::string_view key, std::int64_t defaultValue) {
  // Parsed without a float in between, so large whole numbers keep all their digits.
  return Strings::Parse<std::int64_t>(GetString(obj, key)).value_or(defaultValue);
}

}  // namespace ABTest::JsonExtension
