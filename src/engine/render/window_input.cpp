/*
 * Translates SDL's mouse, wheel, key and text events into calls on `Input`, with positions mapped
 * to the screen; other events are ignored.
 */
#include "engine/render/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {
namespace {

void ForwardKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // Handled before the repeat check, so holding backspace goes on deleting, while back and enter
  // count once per press. SDL reports neither backspace nor enter as text input.
  if (code == SDLK_BACKSPACE) Input::PushText("\b");
  if (key.repeat) return;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) Input::PushBack();
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::PushText("\n");
}

}  // namespace

void ForwardToInput(const SDL_Event& event, const Affine& windowToScreen) {
  // Half a point is added to aim at the middle: (10, 20) is mapped as (10.5, 20.5).
  const auto at = [&](int x, int y) { return windowToScreen * (Vec2(x, y) + 0.5f); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::PushTouch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                              at(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      return Input::PushTouch(TouchPhase::Moved, at(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::PushWheel(event.wheel.preciseY, at(event.wheel.mouseX, event.wheel.mouseY));
    case SDL_KEYDOWN:
      return ForwardKey(event.key);
    case SDL_TEXTINPUT:
      return Input::PushText(event.text.text);
  }
}

}  // namespace engine
