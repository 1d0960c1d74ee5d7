#pragma once

#include <string>

/// Notes, in each crash report, how far the player had come.
namespace CrashDataReporter {

void OnCrash();
void AddEvent(const std::string& key, const std::string& value);

}  // namespace CrashDataReporter
