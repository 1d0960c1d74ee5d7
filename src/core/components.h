#pragma once

/// Lets templates name the components of the splash, the home screen, the coin bar and their dialogs.
void RegisterCoreComponents();
