#include "framework/components.h"

#include "engine/scene/component_registry.h"
#include "framework/mono_singleton.h"
#include "framework/settings/screen_fit.h"

namespace BaseFramework {

void RegisterComponents() { engine::ComponentRegistry::Add<DontDestroyOnLoad, ScreenFit, ScreenFitSpecific>(); }

}  // namespace BaseFramework
