#pragma once

/// Lets templates name the level screen's views and dialogs.
void RegisterLevelComponents();
