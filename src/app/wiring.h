#pragma once

/// Gives the lower floors what they need from the game. Runs once the world exists, before the first scene.
void WireFloors();
