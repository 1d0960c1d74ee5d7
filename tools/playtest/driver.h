#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "playtest/session.h"
#include "playtest/words.h"

namespace playtest {

/// Carries out the playtest's commands on a session, answering each with a line of JSON.
class Driver {
 public:
  using Answer = nlohmann::ordered_json;
  using Command = std::function<void(Words& words, Answer& answer)>;

  struct Outcome {
    bool ok = true;
    bool hadErrors = false;
  };

  Driver(Session& session, std::ostream& answers);

  void Add(const std::string& name, Command command) { _commands[name] = std::move(command); }
  /// A blank line or a comment gets no answer.
  Outcome Run(const std::string& line);

 private:
  /// Adds a command that needs the game running. With more than `mostWords` after it, it fails before it
  /// acts.
  void AddMove(const std::string& name, std::size_t mostWords, Command command);
  void AddTouchCommands();
  void AddClockCommands();
  void AddCheckCommands();
  void AddPlayCommands();

  Session& _session;
  std::ostream& _answers;
  std::map<std::string, Command> _commands;
  engine::Vec2 _finger{0};
};

}  // namespace playtest
