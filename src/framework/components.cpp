/*
 * Adds six component types to the engine's registry in one call, which has to come before a
 * template can name any of them.
 */
#include "framework/components.h"

#include "engine/scene/component_registry.h"
#include "framework/mono_singleton.h"
#include "framework/scenes/blind_transition.h"
#include "framework/settings/screen_fit.h"
#include "framework/text/localization_text.h"

namespace BaseFramework {

void RegisterComponents() {
  engine::ComponentRegistry::Add<BlindTransition, DontDestroyOnLoad, LocalizationMeshText, LocalizationText,
                                 ScreenFit, ScreenFitSpecific>();
}

}  // namespace BaseFramework
