/*
 * Turns a configuration's text into its version and data, and resets the version for the first
 * non-empty text after the app version changes.
 */
#include "services/abtest/config_entity.h"

#include "engine/application.h"
#include "engine/storage/prefs.h"
#include "services/abtest/ab_test_manager.h"

namespace ABTest {

ConfigEntity ConfigEntity::ParseData(std::string_view jsonText) {
  if (jsonText.empty()) return {};
  const JObject document = JsonExtension::TryParse(jsonText);
  if (!document) ABTestManager::LogWarning("parse config error");
  ConfigEntity entity{JsonExtension::GetInt(document, "configVersion"),
                      JsonExtension::GetJObject(document, "data")};

  // The new app version is stored at once, so only one text is demoted: after an update, texts of
  // versions 8 and 7 give 0 and then 7.
  if (engine::Prefs::GetString(LAST_APP_VERSION) != engine::Application::version()) {
    engine::Prefs::SetString(LAST_APP_VERSION, engine::Application::version());
    entity.configVersion = 0;
  }
  return entity;
}

}  // namespace ABTest
