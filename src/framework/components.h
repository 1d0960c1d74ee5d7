#pragma once

namespace BaseFramework {

/// Lets templates name the framework's components.
void RegisterComponents();

}  // namespace BaseFramework
