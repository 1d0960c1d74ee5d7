#pragma once

/// Leaving the game by the back key.
namespace QuitUtil {

inline constexpr float DOUBLE_CLICK_TIME = 1;

/// The first press warns; a second within `DOUBLE_CLICK_TIME` seconds quits.
void OnBackClick();
/// Saves, and ends the process a moment later.
void Quit();

}  // namespace QuitUtil
