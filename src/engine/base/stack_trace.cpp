#include "engine/base/stack_trace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/type_name.h"

namespace engine {
namespace {

struct Stack {
  std::array<void*, 48> frames;
  int first, depth;

  /// Begins at `caller`, however many frames the capture itself takes (a sanitizer adds one).
  void Capture(void* caller) {
    depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    const auto end = frames.begin() + depth;
    const auto found = std::find(frames.begin(), end, caller);
    first = found == end ? 0 : static_cast<int>(found - frames.begin());
  }
};

thread_local Stack lastThrow;

/// Lambdas, routines and a file's own functions export no name; their offset tells a debugger which they are.
std::string MethodName(const char* symbol) {
  if (!symbol) return "Local.function";
  const std::string name = DottedName(symbol);
  return name.find('.') == std::string::npos ? "Global." + name : name;
}

std::string Describe(const Stack& stack) {
  std::string text;
  for (int i = stack.first; i < stack.depth; ++i) {
    Dl_info info{};
    if (!dladdr(stack.frames[i], &info) || !info.dli_fname) continue;
    const std::string_view module = info.dli_fname;
    text +=
        fmt::format("{} () (at ./{}:{})\n", MethodName(info.dli_sname), module.substr(module.rfind('/') + 1),
                    static_cast<char*>(stack.frames[i]) - static_cast<char*>(info.dli_fbase));
  }
  return text;
}

}  // namespace

std::string CurrentStackTrace() {
  Stack stack;
  stack.Capture(__builtin_return_address(0));
  return Describe(stack);
}

std::string LastThrowStackTrace() { return Describe(lastThrow); }

}  // namespace engine

// The stack is gone by the time an exception is caught, so it is noted on the way into the runtime's throw.
extern "C" void __cxa_throw(void* exception, void* type, void (*destroy)(void*)) {
  using Throw = void (*)(void*, void*, void (*)(void*));
  static const auto runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  engine::lastThrow.Capture(__builtin_return_address(0));
  runtimeThrow(exception, type, destroy);
  __builtin_unreachable();
}
