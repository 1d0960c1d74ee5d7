#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Canceled };

/// Something that touch 0 did. The position is in screen pixels from the bottom left corner.
struct Touch {
  TouchPhase phase;
  Vec2 position;
};

/// What the player did since the last frame.
namespace Input {

/// In order. A quick tap begins and ends within one frame; a finger at rest adds nothing.
std::span<const Touch> touches();
bool isTouching();
/// Where the finger or the mouse last was.
Vec2 pointerPosition();
bool backPressed();
/// Notches of the mouse wheel; up is positive.
float wheel();
/// UTF-8, with '\b' for a deleted character and '\n' for the enter key.
const std::string& typedText();

/// Something of the host's lies over the game for as long as `cover` exists: a touch under way is cancelled,
/// and from the next frame the functions above report no touch and no back key. The interface still gets its
/// presses, so the cover must keep them from what is under it.
void CoverWith(Referable& cover);
bool isCovered();
/// The touches, whether the game is covered or not.
std::span<const Touch> allTouches();
bool backPressedOnCover();

// For the window and the playtest: what these report shows in the next frame.
void PushTouch(TouchPhase phase, Vec2 position);
void PushBack();
void PushWheel(float notches, Vec2 position);
void PushText(std::string_view text);
void CancelTouch();

void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace engine
