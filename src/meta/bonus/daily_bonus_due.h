#pragma once

#include <string_view>

/// Whether the login bonus waits to be shown: once on a login day, from the third story on.
bool IsDailyBonusDue();
/// Today's has been opened by the screen that `from` names.
void MarkDailyBonusShown(std::string_view from);
