#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

// How each type of field is written in a template:
//
//   bool  true            int, float  -1.5        std::string  as it stands       Ease  outBack
//   Vec2  10,20 or 10     Insets  left,top,right,bottom or 10                     Color  #RRGGBB or #RRGGBBAA
//   AssetPtr<Sprite>  atlas/sprite                AssetPtr<RigData>  angel
//   Ref<Object>, Ref<SomeComponent>    #name: the nearest object of that name, looking first below the
//                                      component's own; . for its own; @Name for a built-in template's root
//   BoundAction  OnClaim: that action of the nearest component upward that has it; or #name.OnClaim
//   std::optional of any of these      std::vector of any of these, separated by blanks

namespace engine {

/// From each object and component of a tree to its twin in a copy.
using Counterparts = std::unordered_map<const Referable*, Referable*>;

/// Resolves what a field's text refers to, for one component of a template. Each lookup throws when it fails.
class Binder {
 public:
  virtual Object& FindObject(std::string_view reference) const = 0;
  virtual AssetPtr<Sprite> FindSprite(std::string_view name) const = 0;
  virtual AssetPtr<RigData> FindRig(std::string_view name) const = 0;

 protected:
  ~Binder() = default;
};

/// A call, set in a template, of an action that a component declares.
struct BoundAction {
  Ref<Component> target;
  std::string name;

  void operator()(const std::string& argument = {}) const;
};

std::vector<std::string_view> SplitList(std::string_view text);
/// Reads comma-separated numbers; throws unless there are `count`, or one, which then stands for all.
std::vector<float> ParseNumbers(std::string_view text, std::size_t count);
[[noreturn]] void ThrowMissingComponent(const Object& object, const std::type_info& type);

/// Reads a field of type `T` and copies it. Specialise it to give templates a new type.
template <class T>
struct FieldCodec {
  static constexpr bool kRequired = std::same_as<T, AssetPtr<Sprite>> || std::same_as<T, AssetPtr<RigData>>;
  static T Parse(std::string_view text, const Binder& binder);
  static const T& Copy(const T& value, const Counterparts&) { return value; }
};

// clang-format off
template <> bool FieldCodec<bool>::Parse(std::string_view, const Binder&);
template <> int FieldCodec<int>::Parse(std::string_view, const Binder&);
template <> float FieldCodec<float>::Parse(std::string_view, const Binder&);
template <> std::string FieldCodec<std::string>::Parse(std::string_view, const Binder&);
template <> Vec2 FieldCodec<Vec2>::Parse(std::string_view, const Binder&);
template <> Insets FieldCodec<Insets>::Parse(std::string_view, const Binder&);
template <> Color FieldCodec<Color>::Parse(std::string_view, const Binder&);
template <> AssetPtr<Sprite> FieldCodec<AssetPtr<Sprite>>::Parse(std::string_view, const Binder&);
template <> AssetPtr<RigData> FieldCodec<AssetPtr<RigData>>::Parse(std::string_view, const Binder&);
// clang-format on

Ease ParseEaseField(std::string_view text);

template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
  static constexpr bool kRequired = false;
  static T Parse(std::string_view text, const Binder& binder) {
    if constexpr (std::same_as<T, Ease>) {
      return ParseEaseField(text);
    } else {
      return static_cast<T>(FieldCodec<int>::Parse(text, binder));
    }
  }
  static T Copy(T value, const Counterparts&) { return value; }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr bool kRequired = true;
  static Ref<T> Parse(std::string_view text, const Binder& binder) {
    Object& object = binder.FindObject(text);
    if constexpr (std::same_as<T, Object>) {
      return object;
    } else {
      T* component = object.GetComponent<T>();
      if (!component) ThrowMissingComponent(object, typeid(T));
      return component;
    }
  }
  static Ref<T> Copy(Ref<T> value, const Counterparts& counterparts) {
    const auto twin = counterparts.find(value.get());
    return twin == counterparts.end() ? value : Ref<T>(static_cast<T*>(twin->second));
  }
};

template <>
struct FieldCodec<BoundAction> {
  static constexpr bool kRequired = false;
  static BoundAction Parse(std::string_view text, const Binder& binder);
  static BoundAction Copy(const BoundAction& value, const Counterparts& counterparts) {
    return {FieldCodec<Ref<Component>>::Copy(value.target, counterparts), value.name};
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static constexpr bool kRequired = false;
  static T Parse(std::string_view text, const Binder& binder) { return FieldCodec<T>::Parse(text, binder); }
  static std::optional<T> Copy(const std::optional<T>& value, const Counterparts& counterparts) {
    return value ? std::optional<T>(FieldCodec<T>::Copy(*value, counterparts)) : std::nullopt;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr bool kRequired = FieldCodec<T>::kRequired;
  static std::vector<T> Parse(std::string_view text, const Binder& binder) {
    std::vector<T> items;
    for (const std::string_view item : SplitList(text)) items.push_back(FieldCodec<T>::Parse(item, binder));
    return items;
  }
  static std::vector<T> Copy(const std::vector<T>& value, const Counterparts& counterparts) {
    std::vector<T> items;
    for (const T& item : value) items.push_back(FieldCodec<T>::Copy(item, counterparts));
    return items;
  }
};

}  // namespace engine
