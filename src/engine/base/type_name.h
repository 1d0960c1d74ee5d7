#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The readable form of a mangled type or function name.
std::string Demangle(const char* mangled);

/// A class's name without its namespaces: "DCManager" for `QRN2::DC::DCManager`.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace engine
