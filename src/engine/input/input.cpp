/*
 * Gathers what the window reports into a pending frame and shows the game a finished copy of it.
 * The push functions write to `pending`, `BeginFrame` copies that to `current`, and the getters
 * read only `current`. So their answers hold still until the next `BeginFrame` or `Reset`.
 */
#include "engine/input/input.h"

#include <vector>

namespace engine::Input {
namespace {

struct Frame {
  std::vector<Touch> touches;
  std::string text;
  Vec2 pointer{0};
  float wheel = 0;
  bool touching = false;
  bool back = false;
  bool covered = false;
};

Frame current, pending;
Ref<Referable> currentCover;

}  // namespace

std::span<const Touch> touches() { return current.covered ? std::span<const Touch>() : allTouches(); }
bool isTouching() { return current.touching && !current.covered; }
Vec2 pointerPosition() { return current.pointer; }
bool backPressed() { return current.back && !current.covered; }
float wheel() { return current.wheel; }
const std::string& typedText() { return current.text; }

void CoverWith(Referable& cover) {
  CancelTouch();
  currentCover = &cover;
}

bool isCovered() { return current.covered; }
std::span<const Touch> allTouches() { return current.touches; }
bool backPressedOnCover() { return current.back && current.covered; }

// A new press first cancels one still under way, and without a touch the other phases are dropped.
// So every sequence starts with one Began and has at most one Ended or Canceled.
void PushTouch(TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::Began) {
    CancelTouch();
  } else if (!pending.touching) {
    return;
  }
  pending.touches.push_back({phase, position});
  pending.pointer = position;
  pending.touching = phase == TouchPhase::Began || phase == TouchPhase::Moved;
}

void PushBack() { pending.back = true; }

void PushWheel(float notches, Vec2 position) {
  pending.wheel += notches;
  pending.pointer = position;
}

void PushText(std::string_view text) { pending.text += text; }
void CancelTouch() { PushTouch(TouchPhase::Canceled, pending.pointer); }

void BeginFrame() {
  current = pending;
  // Only events are cleared. `touching` and `pointer` carry over, so a resting finger stays down.
  pending.touches.clear();
  pending.text.clear();
  pending.wheel = 0;
  pending.back = false;
  pending.covered = static_cast<bool>(currentCover);
}

void Reset() { current = pending = {}; }

}  // namespace engine::Input
