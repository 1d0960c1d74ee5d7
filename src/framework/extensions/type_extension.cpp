/*
 * Shortens a demangled type name for display by cutting away namespaces and all template arguments
 * but the first.
 */
#include "framework/extensions/type_extension.h"

#include "engine/base/type_name.h"
#include "framework/text/format.h"

namespace BaseFramework::TypeExtension {
namespace {

/// The first name in `text`, without its namespaces.
std::string_view FirstName(std::string_view text) {
  // The cut comes before the search for "::"; otherwise "a::Pool<b::Dialog>" would yield "Dialog>"
  // instead of "Pool".
  text = text.substr(0, text.find_first_of("<,>"));
  const std::size_t scope = text.rfind("::");
  return scope == text.npos ? text : text.substr(scope + 2);
}

}  // namespace

std::string ReadableName(const std::type_info& type, std::string_view format) {
  const std::string fullName = engine::Demangle(type.name());
  const std::string name(FirstName(fullName));
  const std::size_t arguments = fullName.find('<');
  // An optional keeps its bare name, as a class without arguments does.
  if (arguments == fullName.npos || fullName.starts_with("std::optional<")) return name;
  return name + Format(format, FirstName(std::string_view(fullName).substr(arguments + 1)));
}

}  // namespace BaseFramework::TypeExtension
