#include "host/dispatcher.h"

#include "engine/base/console.h"
#include "engine/base/time.h"

namespace host {

using engine::Time::realtimeSinceStartup;

void Dispatcher::Submit(StandIn standIn, Request request) {
  std::scoped_lock lock(_mutex);
  _submitted.push_back({standIn, realtimeSinceStartup(), std::move(request)});
}

void Dispatcher::BeginFrame() {
  {
    // The lock covers only the move. A request may therefore submit another, which waits for the
    // next frame and leaves `_waiting` untouched during the loop.
    std::scoped_lock lock(_mutex);
    std::ranges::move(_submitted, std::back_inserter(_waiting));
    _submitted.clear();
  }
  std::erase_if(_waiting, [this](const Waiting& each) {
    using enum Fault::Kind;
    const Fault fault = _faults.Of(each.standIn);
    // Lateness counts from submission: submitted at 10 with 3 seconds, a request runs in the first
    // frame from 13 on.
    if (fault.kind == Stall || (fault.kind == Late && realtimeSinceStartup() < each.since + fault.seconds))
      return false;
    engine::Guarded([&] { each.request(fault.kind == Late ? None : fault.kind); });
    return true;
  });
}

void Dispatcher::EndFrame() {
  for (auto& call : _calls) _thread.Post(std::move(call));
  _calls.clear();
}

}  // namespace host
