#pragma once

#include <string>

namespace engine {

/// The calling thread's stack, a line to a frame: "Class.Method () (at ./module:offset)".
std::string CurrentStackTrace();

/// The stack from which this thread last threw an exception, in the same form.
std::string LastThrowStackTrace();

}  // namespace engine
