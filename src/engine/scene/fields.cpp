/*
 * Collects a component's fields by running its `Describe`, then parses text into them or copies
 * them from another component. The entries point straight into the component, so it must outlive
 * this object.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

Fields::Fields(Component& component) : _component(component) {
  constexpr std::size_t kUsualCount = 16;
  _fields.reserve(kUsualCount);
  component.Describe(*this);
}

Callback<const std::string&> Fields::FindAction(std::string_view name) {
  _wantedAction = name;
  _action = {};
  // `Describe` lists the fields again, so the old entries go first. The last match stays, which
  // lets a class redeclare an action of its base.
  _fields.clear();
  _component.Describe(*this);
  return _action;
}

const Fields::Field& Fields::Parse(std::string_view name, std::string_view text, const Binder& binder) const {
  const auto field = std::ranges::find(_fields, name, &Field::name);
  if (field == _fields.end()) {
    std::string known;
    for (const Field& each : _fields) known.append(" ").append(each.name);
    throw std::runtime_error("no such field; there are:" + known);
  }
  if (field->choices.empty()) {
    field->parse(field->value, text, binder);
    return *field;
  }
  const auto choices = SplitList(field->choices);
  const auto choice = std::ranges::find(choices, text);
  if (choice == choices.end()) throw std::runtime_error(fmt::format("expected one of: {}", field->choices));
  // The position stands in for the word: with choices "Left Center Right", "Right" is parsed as
  // "2".
  field->parse(field->value, std::to_string(choice - choices.begin()), binder);
  return *field;
}

void Fields::CopyFrom(const Fields& original, const Counterparts& counterparts) const {
  // Fields are paired by position, so both components must declare the same ones in the same
  // order.
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    _fields[i].copy(_fields[i].value, original._fields[i].value, counterparts);
  }
}

Fields& Fields::Naming(Names names, std::string_view name, std::string& value) {
  Optional(name, value);
  _fields.back().names = names;
  return *this;
}

}  // namespace engine
