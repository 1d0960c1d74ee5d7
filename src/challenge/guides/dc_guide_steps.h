#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace QRN2::DC {

/// What the screens of the challenge's tutorial share.
namespace DCGuideSteps {

/// Where it stands. `Invited` is the level's invitation, and `Pointed` the hand on the home screen.
enum class Step { Invited, Answered, Pointed, Entered, PictureShown, ContinueShown, Continued };

/// The player has come far enough, has not been through it, and has this month's pack.
bool IsDue();
void Pass(Step step, std::string_view label = {});
/// Whether a tutorial has lifted the button over its shade, even if it has been put back since.
bool WasRaised(const engine::Object& button);

}  // namespace DCGuideSteps

}  // namespace QRN2::DC
