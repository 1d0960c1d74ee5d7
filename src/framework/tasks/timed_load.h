#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/time.h"
#include "engine/scene/routine.h"
#include "framework/log.h"

namespace BaseFramework {

/// Turns a load that reports through a callback into a routine, and logs under `owner` how long it took.
///
///     return TimedLoad("QuizManager", {this, &QuizManager::LoadAsync});
inline engine::Routine TimedLoad(std::string owner, engine::Callback<engine::Callback<>> load) {
  const double start = engine::Time::realtimeSinceStartup();
  Log::I(owner, "load start at {0}", start);
  const auto finished = std::make_shared<bool>(false);
  load(engine::Callback<>::Unowned([finished] { *finished = true; }));
  while (!*finished) co_await engine::NextFrame();
  const double end = engine::Time::realtimeSinceStartup();
  Log::I(owner, "load end at {0}, total use {1}", end, end - start);
}

}  // namespace BaseFramework
