#pragma once

/// Lets templates name the components of every floor.
void RegisterAllComponents();
