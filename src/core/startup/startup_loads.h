#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/callback.h"

/// One of the loads behind the home screen's bar. `start` must see that its callback is called, whether the
/// load succeeds or not.
struct StartupLoad {
  std::string key;
  std::function<void(engine::Callback<> report)> start;
};

/// Those that this run needs, in the order they start.
std::vector<StartupLoad> StartupLoads();
