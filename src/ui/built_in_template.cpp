/*
 * Turns a failed template lookup into an exception, so that callers need no null check.
 */
#include "ui/built_in_template.h"

#include "resources/resources_manager.h"

const engine::Template& BuiltInTemplate(std::string_view name) {
  const auto found = ResourcesManager::instance().Load<engine::Template>(name);
  if (!found) throw engine::AssetError("There is no built-in template " + std::string(name));
  return *found;
}
