#pragma once

#include "playtest/session.h"

/// `luck`: waits for the lucky spin that is opening to draw its prize, and sees to it that this is the pack
/// of coins.
void StopSpinOnPack(playtest::Session& session);
