// Runs a scenario: playtest commands, over any number of launches of the game on one data folder.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "playtest/driver.h"
#include "scenarios/runner/challenge_answer.h"
#include "scenarios/runner/lucky_spin.h"
#include "scenarios/runner/story_quiz.h"

namespace {

namespace fs = std::filesystem;
using namespace playtest;

struct Line {
  // Counts from 1, for messages about the script.
  int number;
  std::string text;
};

/// One process: what is done to the files beforehand, the flags, and the commands.
struct Launch {
  std::vector<Line> preparations;
  std::string flags;
  std::vector<Line> commands;
  bool endsInKill = false;
};

// Splits the script into launches. A remove or write line is held until the next launch line takes
// it, while other commands join the latest launch. After a kill that process is gone, so a further
// command needs a new launch first.
std::vector<Launch> ReadLaunches(const fs::path& script) {
  std::vector<Launch> launches;
  std::vector<Line> preparations;
  std::ifstream file(script);
  Line line{};
  // The number goes up before each read, so blank lines count too.
  while (++line.number, std::getline(file, line.text)) {
    Words words(line.text);
    if (words.empty()) continue;
    const std::string command = words.Take();
    if (command == "launch") {
      // The rest of the line is kept as flags for OptionsOf. The exchange hands over the gathered
      // preparations and empties the list for the next launch.
      launches.push_back(
          {std::exchange(preparations, {}), line.text.substr(line.text.find(command) + command.size())});
    } else if (command == "remove" || command == "write") {
      preparations.push_back(line);
    } else if (launches.empty() || launches.back().endsInKill) {
      throw Failure("line " + std::to_string(line.number) + " needs a launch before it");
    } else if (command == "kill") {
      launches.back().endsInKill = true;
    } else {
      launches.back().commands.push_back(line);
    }
  }
  return launches;
}

// Runs in the parent, before the game starts. Removing something that does not exist is a failure,
// so a mistyped path cannot pass unnoticed.
void Prepare(const Line& line, const fs::path& data) {
  Words words(line.text);
  const bool writes = words.Take() == "write";
  const fs::path file = data / words.Take();
  if (writes) return engine::Files::Write(file, words.Take());
  if (fs::remove_all(file) == 0) throw Failure("there is no " + file.string());
}

// Turns a word into the enum value at the same position, so the names must stand in the order of
// the enum's values: "stall" is at index 3 of the fault kinds and becomes the value 3.
template <class Enum>
Enum TakeChoice(Words& words, std::initializer_list<const char*> names) {
  const auto found = std::find(names.begin(), names.end(), words.Take());
  if (found == names.end()) throw Failure("no such stand-in or fault");
  return static_cast<Enum>(found - names.begin());
}

void SetFault(Session& session, Words& words) {
  const auto standIn =
      TakeChoice<host::StandIn>(words, {"server", "store", "ads", "analytics", "push", "device",
                                        "notifications", "opener", "locale", "assets"});
  const auto kind = TakeChoice<host::Fault::Kind>(words, {"none", "refuse", "fail", "stall", "late"});
  // The number after the kind is optional and counts as 0 when left out.
  session.SetFault(standIn, {kind, words.empty() ? 0 : static_cast<float>(words.TakeNumber())});
}

void Store(Words& words) {
  const std::string key = words.Take();
  engine::Prefs::SetString(key, words.Take());
}

// The options are a copy, so the flags of one launch do not carry over to the next.
SessionOptions OptionsOf(const Launch& launch, SessionOptions options) {
  CLI::App flags;
  AddSessionFlags(flags, options);
  flags.parse(launch.flags);
  return options;
}

// Runs in the child process and stops at the first command that fails. The result becomes the exit
// code that RunScenario examines.
int Play(const Launch& launch, const SessionOptions& options, const fs::path& script) {
  Session session(OptionsOf(launch, options));
  Driver driver(session, std::cout);
  driver.Add("quiz", [&](Words& words, Driver::Answer&) { AnswerStoryQuiz(session, words); });
  driver.Add("luck", [&](Words&, Driver::Answer&) { StopSpinOnPack(session); });
  driver.Add("fault", [&](Words& words, Driver::Answer&) { SetFault(session, words); });
  driver.Add("store", [](Words& words, Driver::Answer&) { Store(words); });
  driver.Add("answer", [&](Words& words, Driver::Answer&) { AnswerChallenge(session, words); });
  for (const Line& line : launch.commands) {
    std::cout << line.number << ": " << line.text << "  " << std::flush;
    // A command that succeeds still fails the scenario if errors came up during it.
    if (const auto outcome = driver.Run(line.text); outcome.ok && !outcome.hadErrors) continue;
    std::cout << script.string() << ":" << line.number << ": failed; see failure.png\n";
    if (session.running()) driver.Run("shot failure.png");
    return 1;
  }
  // SIGKILL cannot be caught, so no destructor runs and the session gets no chance to shut down in
  // order.
  if (launch.endsInKill) std::raise(SIGKILL);
  return 0;
}

/// Each launch is a child process, which returns from here with its own result.
int RunScenario(const fs::path& script, const fs::path& folder, SessionOptions options) {
  const std::vector<Launch> launches = ReadLaunches(script);
  if (launches.empty()) throw Failure("the scenario launches nothing");
  fs::create_directories(folder);
  fs::current_path(folder);
  // Resolved after the change of folder, so it lies inside the scenario's folder. The data is
  // cleared once here and then shared by all launches.
  options.game.data = fs::absolute("data");
  fs::remove_all(options.game.data);

  for (const Launch& launch : launches) {
    for (const Line& line : launch.preparations) Prepare(line, options.game.data);
    if (fork() == 0) return Play(launch, options, script);
    int status = 0;
    wait(&status);
    // The raw status is 0 after an exit with 0, and the signal's number after a death by SIGKILL.
    // A launch that should end in a kill but fails earlier exits with 1, which matches neither.
    if (status == (launch.endsInKill ? SIGKILL : 0)) continue;
    if (WIFSIGNALED(status)) std::cout << "the game died of signal " << WTERMSIG(status) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Runs a scenario. Flags given here are the defaults of each launch.");
  SessionOptions options;
  options.game.now = engine::DateTime::ParseExact("2027-03-10 09:00:00", "yyyy-MM-dd HH:mm:ss");
  fs::path script, folder;
  program.add_option("SCRIPT", script)->required()->check(CLI::ExistingFile);
  program.add_option("FOLDER", folder, "Where the data folder and the screenshots go")->required();
  AddSessionFlags(program, options);
  // The script's path is made absolute because RunScenario changes the current folder, though only
  // after reading it.
  return RunProgram(program, argc, argv, [&] { return RunScenario(fs::absolute(script), folder, options); });
}
