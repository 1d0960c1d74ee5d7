#pragma once

#include "engine/base/callback.h"
#include "engine/scene/object.h"

/// How the challenge's panels come and go: sideways, between the middle and a place beyond either edge. A new
/// movement replaces the running one.
namespace QRN2::DC::Roll {

enum class Side { Left = -1, Middle = 0, Right = 1 };

void Place(engine::Object& panel, Side side);
/// Shows the panel and brings it from where it is to the middle.
void In(engine::Object& panel, engine::Callback<> onComplete = {});
/// Hides the panel once it is there.
void Out(engine::Object& panel, Side side, engine::Callback<> onComplete = {});

}  // namespace QRN2::DC::Roll
