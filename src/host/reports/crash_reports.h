#pragma once

#include <filesystem>
#include <vector>

#include "engine/bridge/object.h"

namespace host {

/// The crash-report service, which writes each report with its keys and frames as a line of `file`, and the
/// classes with which the game builds the exceptions it hands over.
std::vector<engine::bridge::Object> CrashReportClasses(const std::filesystem::path& file);

}  // namespace host
