/*
 * Turns requests into argument lists that go straight to the new process, so no character in an
 * address or a text has a special meaning to a shell. A headless launcher records the lists
 * instead.
 */
#include "host/launcher.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

#include "engine/base/console.h"

namespace host {
namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "mailto:", "market://"};

// True means that the program has started, not that it succeeded. The thread below only collects
// its exit status, so that no zombie remains.
bool Spawn(Launcher::Command command) {
  std::vector<char*> arguments;
  // The pointers lead into the strings of `command`, which must stay unchanged until the spawn.
  // The list has to end in a null pointer.
  for (std::string& each : command) arguments.push_back(each.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    engine::Console::Warning(
        fmt::format("cannot start {}: {}", command[0], std::generic_category().message(error)));
    return false;
  }
  // A browser may well outlive the game, so nothing waits for this thread.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool Launcher::Open(std::string_view url) {
  if (std::ranges::none_of(kSchemes, [url](auto scheme) { return url.starts_with(scheme); })) {
    engine::Console::Warning(fmt::format("not an address that can be opened: {}", url));
    return false;
  }
  return _faults.Admit(StandIn::Opener) && Launch({"xdg-open", std::string(url)});
}

bool Launcher::Notify(std::string_view title, std::string_view text) {
  // The "--" ends the options, so a title such as "-50% today" is not read as one.
  return Launch({"notify-send", "--", std::string(title), std::string(text)});
}

std::vector<Launcher::Command> Launcher::launched() const {
  std::scoped_lock lock(_mutex);
  return _launched;
}

bool Launcher::Launch(Command command) {
  if (!_headless) return Spawn(std::move(command));
  std::scoped_lock lock(_mutex);
  _launched.push_back(std::move(command));
  return true;
}

}  // namespace host
