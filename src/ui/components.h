#pragma once

/// Lets templates name the dialogs, managers and widgets that every screen shares.
void RegisterToolkitComponents();
