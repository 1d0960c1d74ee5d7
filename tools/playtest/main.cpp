/*
 * Feeds commands to one game session, a line at a time from a file or standard input, and sums up
 * their outcomes in a status of 0 or 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/driver.h"

namespace {

int RunScript(const playtest::SessionOptions& options, std::istream& script) {
  playtest::Session session(options);
  playtest::Driver driver(session, std::cout);
  bool ok = true;
  // A failed command does not end the run: the later lines still play, and one failure is enough
  // to make the result 1.
  for (std::string line; std::getline(script, line);) ok &= driver.Run(line).ok;
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Plays the game without a window, a command to a line, and answers each in JSON.");
  playtest::SessionOptions options;
  std::string script;
  playtest::AddSessionFlags(program, options);
  program.get_option("--data")->required();
  program.add_option("SCRIPT", script, "The commands (default: standard input)")->check(CLI::ExistingFile);
  return RunProgram(program, argc, argv, [&] {
    std::ifstream file(script);
    return RunScript(options, script.empty() ? std::cin : file);
  });
}
