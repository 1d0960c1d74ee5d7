#pragma once

namespace engine {

/// Lets templates name the engine's components.
void RegisterComponents();

}  // namespace engine
