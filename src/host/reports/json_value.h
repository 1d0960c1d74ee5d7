#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/bridge/object.h"

namespace host {

/// A flag, number or text as itself, and a hash map as an object.
nlohmann::json ToJson(const engine::bridge::Value& value);

}  // namespace host
