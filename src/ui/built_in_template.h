#pragma once

#include <string_view>

#include "engine/scene/template.h"

/// The built-in template of that name. Throws when there is none.
const engine::Template& BuiltInTemplate(std::string_view name);
