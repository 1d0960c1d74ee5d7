#include "app/wiring.h"

#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

using namespace engine;

void WireFloors() {
  Scenes::Get().set_source(
      [](const std::string& name) { return Resources::Load<Template>("Scenes/" + name); });
}
