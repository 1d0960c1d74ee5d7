#include "host/faults.h"

#include "engine/bridge/object.h"

namespace host {

using enum Fault::Kind;

void Faults::Set(StandIn standIn, Fault fault) {
  std::scoped_lock lock(_mutex);
  _faults[standIn] = fault;
  _changed.notify_all();
}

void Faults::LiftAll() {
  std::scoped_lock lock(_mutex);
  _faults.clear();
  _changed.notify_all();
}

Fault Faults::Of(StandIn standIn) const {
  std::scoped_lock lock(_mutex);
  return Find(standIn);
}

Fault::Kind Faults::Await(StandIn standIn) const {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return Find(standIn).kind != Stall; });
  const Fault fault = Find(standIn);
  if (fault.kind != Late) return fault.kind;
  // Ends early once the fault is no longer `Late`. The answer is `None` either way, so a new fault
  // counts from the next call.
  _changed.wait_for(lock, std::chrono::duration<float>(fault.seconds),
                    [&] { return Find(standIn).kind != Late; });
  return None;
}

bool Faults::Admit(StandIn standIn) const {
  // Checked first because `Await` would block the game's own thread for as long as the stall
  // lasts.
  if (Of(standIn).kind == Stall) return false;
  const Fault::Kind kind = Await(standIn);
  if (kind == Fail) throw engine::bridge::Error("the device failed");
  return kind == None;
}

Fault Faults::Find(StandIn standIn) const {
  const auto found = _faults.find(standIn);
  return found == _faults.end() ? Fault() : found->second;
}

}  // namespace host
