#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The readable form of a mangled type or function name.
std::string Demangle(const char* mangled);

/// The same as one word with dots for scopes, and without result, parameters or template arguments:
/// "engine.Object.Find". This is how crash reports want their names.
std::string DottedName(const char* mangled);

/// A class's name without its namespaces: "DCManager" for `QRN2::DC::DCManager`.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace engine
