/*
 * Decodes mangled names through the C++ ABI and trims the result to a dotted path or a bare class
 * name.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <re2/re2.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* mangled) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  // A name that the ABI cannot decode comes back as it was given.
  return name ? name.get() : mangled;
}

std::string DottedName(const char* mangled) {
  static const RE2 operatorSign(R"(operator( ?\(\)|[^\w(]+| [^(]+))");
  static const RE2 innermostBrackets(R"(<[^<>]*>|\([^()]*\)( const)?|\[[^\[\]]*\])");
  static const RE2 result(".* "), scope("(::)+");

  std::string name = Demangle(mangled);
  // Operator signs go first, because the `<` of `operator<` would upset the bracket matching that
  // follows.
  RE2::GlobalReplace(&name, operatorSign, "operator");
  while (RE2::GlobalReplace(&name, innermostBrackets, "") > 0) continue;
  name.erase(name.find_last_not_of(" &") + 1);
  RE2::Replace(&name, result, "");
  RE2::GlobalReplace(&name, scope, ".");
  return name.starts_with('.') ? name.substr(1) : name;
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = Demangle(type.name());
  // Searching back from the first `<` ignores scopes inside template arguments: `a::B<c::D>` gives
  // `B<c::D>`.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
