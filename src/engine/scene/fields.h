#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/field_codec.h"

namespace engine {

/// What a component declares in `Describe`: the fields that templates set and copies take over, and the
/// actions that buttons and messages call by name.
///
///     void ExtraDialog::Describe(engine::Fields& fields) {
///       BaseDialog::Describe(fields);
///       fields("progressBar", progressBar)("fillSeconds", fillSeconds).Optional("angel", angel);
///       fields.Action("OnClaim", this, &ExtraDialog::OnClaim);
///     }
///
/// A template must bind every field that refers to something (an object, component, sprite or rig, or a list
/// of them) unless it is `Optional`. `field_codec.h` lists the types and how they are written.
class Fields {
 public:
  /// A text that names content, which the content build checks to exist.
  enum class Names { Nothing, TextKey, Sound };

  struct Field {
    std::string_view name;
    void* value;
    void (*parse)(void* value, std::string_view text, const Binder& binder);
    void (*copy)(void* value, const void* from, const Counterparts& counterparts);
    bool required = false;
    Names names = Names::Nothing;
    std::string_view choices;
  };

  explicit Fields(Component& component);

  template <class T>
  Fields& operator()(std::string_view name, T& value) {
    Optional(name, value);
    _fields.back().required = FieldCodec<T>::kRequired;
    return *this;
  }

  template <class T>
  Fields& Optional(std::string_view name, T& value) {
    _fields.push_back({name, &value, &ParseField<T>, &CopyField<T>});
    return *this;
  }

  /// An enumeration whose values count from 0, written as one of the blank-separated `choices`.
  template <class T>
  requires std::is_enum_v<T> Fields& Choice(std::string_view name, T& value, std::string_view choices) {
    Optional(name, value);
    _fields.back().choices = choices;
    return *this;
  }

  Fields& TextKey(std::string_view name, std::string& value) { return Naming(Names::TextKey, name, value); }
  Fields& Sound(std::string_view name, std::string& value) { return Naming(Names::Sound, name, value); }

  /// `method` takes nothing, or the text of a message.
  template <class Owner, class Method>
  Fields& Action(std::string_view name, Owner* owner, Method method) {
    if (name == _wantedAction) _action = {owner, method};
    return *this;
  }

  const std::vector<Field>& all() const { return _fields; }
  Callback<const std::string&> FindAction(std::string_view name);
  /// Throws for an unknown field or a value that does not read.
  const Field& Parse(std::string_view name, std::string_view text, const Binder& binder) const;
  /// `original` describes a component of the same class.
  void CopyFrom(const Fields& original, const Counterparts& counterparts) const;

 private:
  template <class T>
  static void ParseField(void* value, std::string_view text, const Binder& binder) {
    *static_cast<T*>(value) = FieldCodec<T>::Parse(text, binder);
  }
  template <class T>
  static void CopyField(void* value, const void* from, const Counterparts& counterparts) {
    *static_cast<T*>(value) = FieldCodec<T>::Copy(*static_cast<const T*>(from), counterparts);
  }

  Fields& Naming(Names names, std::string_view name, std::string& value);

  Component& _component;
  std::vector<Field> _fields;
  std::string_view _wantedAction;
  Callback<const std::string&> _action;
};

}  // namespace engine
