#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/work_queue.h"
#include "host/faults.h"

namespace host {

/// Gives the stand-ins their turn. They take requests before a frame and call the game back, from a thread
/// of their own, after it; since neither overlaps a frame of the playtest, its runs replay.
class Dispatcher {
 public:
  /// Told whether to behave (`None`), to `Refuse` or to `Fail`.
  using Request = std::function<void(Fault::Kind fault)>;

  explicit Dispatcher(const Faults& faults) : _faults(faults) {}

  /// From any thread. Runs on the main one before a later frame, once `standIn` is neither stalled nor late
  /// by the engine's clock.
  void Submit(StandIn standIn, Request request);
  /// From the main thread. Runs on the other one when this frame has ended.
  void CallBack(std::function<void()> call) { _calls.push_back(std::move(call)); }

  void BeginFrame();
  void EndFrame();

 private:
  struct Waiting {
    StandIn standIn;
    double since;
    Request request;
  };

  const Faults& _faults;
  std::mutex _mutex;
  std::vector<Waiting> _submitted, _waiting;
  std::vector<std::function<void()>> _calls;
  engine::WorkQueue _thread;
};

}  // namespace host
