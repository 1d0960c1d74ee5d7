#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace engine {

/// Hands a mouse or keyboard event to `Input`; a finger arrives as the mouse. `windowToScreen` takes the
/// window's points to the `Screen`'s pixels.
void ForwardToInput(const SDL_Event& event, const Affine& windowToScreen);

}  // namespace engine
