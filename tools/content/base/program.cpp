/*
 * Runs another program with its output sent to a file in a scratch folder, waits for it and reads
 * the file back. A file, unlike a pipe, cannot fill up and stall the child while this process
 * waits. The scratch folder goes when RunProgram returns or throws.
 */
#include "content/base/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "content/base/files.h"

namespace content {
namespace {

namespace fs = std::filesystem;

pid_t Spawn(std::vector<std::string> command, const fs::path& output) {
  std::vector<char*> arguments;
  // These pointers reach into `command`, taken by value because the call wants writable strings,
  // so it must not change before the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT,
                                   S_IRUSR | S_IWUSR);
  // Comes after the opening of standard output, so that errors land in the same file.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
  return child;
}

bool Succeeds(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal may interrupt the wait; the child is still running then, so wait again.
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string RunProgram(const std::vector<std::string>& command) {
  const ScratchFolder scratch;
  const bool succeeded = Succeeds(Spawn(command, scratch / "output"));
  std::string output = ReadFile(scratch / "output");
  if (!succeeded) throw std::runtime_error(command[0] + " failed: " + output);
  return output;
}

ScratchFolder::ScratchFolder() {
  std::string path = fs::temp_directory_path() / "vellumark-content-XXXXXX";
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
  _path = path;
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal is let go.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace content
