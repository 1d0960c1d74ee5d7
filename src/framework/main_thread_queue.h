#pragma once

#include "engine/base/callback.h"

/// The lists behind `Loom`. They are kept apart from the component so that a worker thread can queue an
/// action without touching the scene. What is still queued at shutdown is dropped.
namespace BaseFramework::MainThreadQueue {

/// From any thread. The delay is in game seconds.
void Add(engine::Callback<> action, float delay = 0);

/// Runs the actions queued so far, then the delayed ones that are due. One that throws is logged and the
/// rest still run.
void Drain();

}  // namespace BaseFramework::MainThreadQueue
