#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

/// A JSON object, or none. One taken from inside another keeps the whole document alive.
using JObject = std::shared_ptr<const nlohmann::json>;

/// Reads JSON that came from outside. A getter gives its default for a missing object, a missing key, or a
/// value that does not convert.
namespace ABTest::JsonExtension {

class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws `ParseError` for anything but an object, and for one nested too deeply to be walked safely.
JObject Parse(std::string_view text);
/// The same, but none instead of an error.
JObject TryParse(std::string_view text);
/// Empty for none.
std::string ToText(const JObject& obj);

/// Also reads numbers, and the texts "true" and "false".
bool GetBool(const JObject& obj, std::string_view key, bool defaultValue = false);
/// A text as it is; any other value in its written form.
std::string GetString(const JObject& obj, std::string_view key, std::string_view defaultValue = {});
JObject GetJObject(const JObject& obj, std::string_view key);
/// Drops the fraction: 2.7 reads as 2.
float GetFloat(const JObject& obj, std::string_view key, float defaultValue = 0);
/// By way of `GetFloat`, so with a float's precision.
int GetInt(const JObject& obj, std::string_view key, int defaultValue = 0);
std::int64_t GetLong(const JObject& obj, std::string_view key, std::int64_t defaultValue = 0);

}  // namespace ABTest::JsonExtension
