/*
 * Turns the text of template fields into values, and throws a `std::runtime_error` when the text
 * does not fit the type. Numbers, lists and colours are read here by two shared helpers, while
 * names of objects, sprites and rigs go to the binder. Bound actions are found by asking
 * components to describe themselves, both when the text is parsed and again on each call.
 */
#include "engine/scene/field_codec.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/base/type_name.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// `base` is passed on to `from_chars` and left out for floats, which take no radix. The number
// must fill the whole text, so "12px", " 12" and "" all throw.
template <class T, class... Base>
T ParseNumber(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> items;
  // Runs of separators count as one and those at the ends are dropped, so "10,,20," gives "10" and
  // "20". When no separator follows, the length is huge and `substr` cuts it to the end.
  for (std::size_t at = 0; (at = text.find_first_not_of(separators, at)) != std::string_view::npos;) {
    items.push_back(text.substr(at, text.find_first_of(separators, at) - at));
    at += items.back().size();
  }
  return items;
}

}  // namespace

void BoundAction::operator()(const std::string& argument) const {
  // The action is looked up by name on each call; a call whose target is gone does nothing.
  if (target) Fields(*target).FindAction(name)(argument);
}

std::vector<std::string_view> SplitList(std::string_view text) { return Split(text, " \t\n"); }

std::vector<float> ParseNumbers(std::string_view text, std::size_t count) {
  std::vector<float> numbers;
  for (const std::string_view item : Split(text, ",")) numbers.push_back(ParseNumber<float>(item));
  // For a count of 4, "10" becomes 10, 10, 10, 10, while "10,20" throws below. The value is copied
  // first so that it does not refer into the vector being resized.
  if (numbers.size() == 1) numbers.resize(count, float{numbers[0]});
  if (numbers.size() != count) throw std::runtime_error(fmt::format("expected {} numbers", count));
  return numbers;
}

void ThrowMissingComponent(const Object& object, const std::type_info& type) {
  throw std::runtime_error(fmt::format("{} has no {}", object.name(), SimpleTypeName(type)));
}

Ease ParseEaseField(std::string_view text) {
  if (const auto ease = ParseEase(text)) return *ease;
  throw std::runtime_error("no such ease");
}

template <>
bool FieldCodec<bool>::Parse(std::string_view text, const Binder&) {
  if (text != "true" && text != "false") throw std::runtime_error("expected true or false");
  return text == "true";
}

template <>
int FieldCodec<int>::Parse(std::string_view text, const Binder&) {
  return ParseNumber<int>(text);
}

template <>
float FieldCodec<float>::Parse(std::string_view text, const Binder&) {
  return ParseNumber<float>(text);
}

template <>
std::string FieldCodec<std::string>::Parse(std::string_view text, const Binder&) {
  return std::string(text);
}

template <>
Vec2 FieldCodec<Vec2>::Parse(std::string_view text, const Binder&) {
  const auto n = ParseNumbers(text, 2);
  return {n[0], n[1]};
}

template <>
Insets FieldCodec<Insets>::Parse(std::string_view text, const Binder&) {
  const auto n = ParseNumbers(text, 4);
  return {n[0], n[1], n[2], n[3]};
}

template <>
Color FieldCodec<Color>::Parse(std::string_view text, const Binder&) {
  constexpr int kHex = 16;
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
    throw std::runtime_error("expected #RRGGBB or #RRGGBBAA");
  }
  // The last two digits are the alpha: "#FF000080" gives 128 / 255, about 0.5. Without them the
  // colour is opaque.
  const float alpha = text.size() == 9 ? ParseNumber<unsigned>(text.substr(7), kHex) / 255.f : 1;
  return Color::Hex(ParseNumber<unsigned>(text.substr(1, 6), kHex), alpha);
}

template <>
AssetPtr<Sprite> FieldCodec<AssetPtr<Sprite>>::Parse(std::string_view text, const Binder& binder) {
  return binder.FindSprite(text);
}

template <>
AssetPtr<RigData> FieldCodec<AssetPtr<RigData>>::Parse(std::string_view text, const Binder& binder) {
  return binder.FindRig(text);
}

// "#name.OnClaim" splits at the first dot and searches that object alone. A bare "OnClaim" starts
// at the component's own object and climbs through the parents until one declares it.
BoundAction FieldCodec<BoundAction>::Parse(std::string_view text, const Binder& binder) {
  const std::size_t dot = text.find('.');
  const bool named = dot != std::string_view::npos;
  const std::string_view name = named ? text.substr(dot + 1) : text;
  for (const Object* object = &binder.FindObject(named ? text.substr(0, dot) : "."); object;
       object = named ? nullptr : object->parent()) {
    for (const auto& component : object->components()) {
      // On one object the first component to declare the action wins. The name is copied, since
      // `text` is only a view.
      if (Fields(*component).FindAction(name)) return {component.get(), std::string(name)};
    }
  }
  throw std::runtime_error("no component declares that action");
}

}  // namespace engine
