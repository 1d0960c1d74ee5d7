/*
 * Hands a fixed list of component types to `ComponentRegistry`, a few related types to a call. The
 * types are template arguments, so the list is settled at compile time and draws on the headers
 * included above. An engine component added here needs both its header and its place in a call.
 */
#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/fx/image_effect.h"
#include "engine/fx/line_renderer.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig_graphic.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/depth.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_view.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_input.h"

namespace engine {

// Nothing registers itself at static initialisation; this has to run before templates name these
// types.
void RegisterComponents() {
  ComponentRegistry::Add<Canvas, CanvasGroup, CanvasScaler, GraphicRaycaster, SafeArea, TouchArea>();
  ComponentRegistry::Add<Button, Slider, Toggle, ScrollView, ListView>();
  ComponentRegistry::Add<GridLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup, SizeFitter>();
  ComponentRegistry::Add<Image, Mask, RectClip, RigGraphic, Text, TextInput>();
  ComponentRegistry::Add<ImageEffect, LineRenderer, ParticleSystem>();
  ComponentRegistry::Add<AudioSource>();
  ComponentRegistry::Add<Collider2D, Collider3D, Depth>();
}

}  // namespace engine
