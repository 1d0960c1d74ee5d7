#pragma once

#include <map>
#include <string>

#include "content/base/xml.h"

namespace content {

/// The values that one placing of a kit part is drawn with.
class Parameters {
 public:
  Parameters() = default;
  /// The defaults of `part`, overridden by the attributes of `put`. A default may use other parameters.
  Parameters(const Element& part, const Element& put);

  /// Whether the element's `if` and `unless` keep it.
  bool Keep(const Element& element) const;
  /// `text` with each {name}, {name:dark} and {name:light} replaced. Faults are reported at `user`.
  std::string Substitute(std::string text, const Element& user, int depth = 0) const;

 private:
  std::string Value(const std::string& name, const Element& user, int depth) const;
  bool Holds(const std::string& condition, const Element& user) const;

  std::map<std::string, std::string> _values;
};

}  // namespace content
