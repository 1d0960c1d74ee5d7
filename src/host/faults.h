#pragma once

#include <condition_variable>
#include <map>
#include <mutex>

namespace host {

/// The parts of the phone that the desktop plays.
enum class StandIn { Server, Store, Ads, Analytics, Push, DeviceId, Notifications, Opener, Locale, Assets };

/// How a stand-in misbehaves.
struct Fault {
  enum class Kind {
    None,
    Refuse,  ///< Says no, politely.
    Fail,    ///< Breaks in the middle.
    Stall,   ///< Never answers.
    Late,    ///< Answers after `seconds`.
  };

  Kind kind = Kind::None;
  float seconds = 0;
};

/// The switches with which tests make stand-ins misbehave. Safe from any thread.
class Faults {
 public:
  /// Holds until it is set again; `{}` lifts it, and releases whatever it was holding up.
  void Set(StandIn standIn, Fault fault);
  void LiftAll();
  Fault Of(StandIn standIn) const;

  /// For a stand-in on a thread of its own: blocks for as long as it is stalled or late, then tells what
  /// else it should do (`None`, `Refuse` or `Fail`).
  Fault::Kind Await(StandIn standIn) const;

  /// For a call that the game's own thread waits on: throws `engine::bridge::Error` to fail, blocks to be
  /// late, and answers false when the call should do nothing.
  bool Admit(StandIn standIn) const;

 private:
  Fault Find(StandIn standIn) const;

  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  std::map<StandIn, Fault> _faults;
};

}  // namespace host
