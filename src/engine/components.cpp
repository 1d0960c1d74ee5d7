#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace engine {

void RegisterComponents() {
  ComponentRegistry::Add<Canvas, CanvasGroup, CanvasScaler, GraphicRaycaster, SafeArea, TouchArea>();
  ComponentRegistry::Add<Button, Slider, Toggle, ScrollView, ListView>();
  ComponentRegistry::Add<GridLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup, SizeFitter>();
  ComponentRegistry::Add<AudioSource>();
  ComponentRegistry::Add<Collider2D, Collider3D>();
}

}  // namespace engine
