/*
 * Runs every floor's component registration in one call, so that templates loaded afterwards can
 * name those components. The Game constructor calls it before WireFloors, which already creates
 * objects, and before the first scene is requested.
 */
#include "app/components.h"

#include "challenge/components.h"
#include "core/components.h"
#include "engine/components.h"
#include "framework/components.h"
#include "host/components.h"
#include "level/components.h"
#include "meta/components.h"
#include "meta/task_views/components.h"
#include "story/components.h"
#include "ui/components.h"

void RegisterAllComponents() {
  engine::RegisterComponents();
  BaseFramework::RegisterComponents();
  host::RegisterComponents();
  RegisterToolkitComponents();
  RegisterCoreComponents();
  RegisterLevelComponents();
  RegisterStoryComponents();
  RegisterChallengeComponents();
  RegisterTaskComponents();
  RegisterEconomyComponents();
}
