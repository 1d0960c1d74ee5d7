/*
 * Fills the packaging settings from a built-in JSON asset when the singleton is set up. The two
 * download paths fall back to constants, and the two groups of pairs become lists of keys and
 * texts.
 */
#include "services/ads/config/vornik_ad_configs.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "services/abtest/json_extension.h"
#include "services/ads/sdk/vornik_ad_define.h"

namespace ADSDKv3 {
namespace {

using namespace ABTest::JsonExtension;

std::vector<KVItem> ItemsOf(const JObject& pairs) {
  std::vector<KVItem> items;
  // A group that the settings lack becomes an empty list, so callers can loop over it without a
  // check.
  if (!pairs) return items;
  for (const auto& pair : pairs->items()) items.push_back({pair.key(), GetString(pairs, pair.key())});
  return items;
}

}  // namespace

void VornikAdConfigs::OnSingletonInit() {
  const auto asset = engine::Resources::Load<engine::TextAsset>(VornikAdDefine::CONFIG_SCRIPT_FILE);
  const JObject settings = asset ? TryParse(asset->text()) : nullptr;
  androidDownloadPath = GetString(settings, "androidDownloadPath", VornikAdDefine::CONFIG_SOURCE_ANDROID);
  iosDownloadPath = GetString(settings, "iosDownloadPath", VornikAdDefine::CONFIG_SOURCE_IOS);
  plists = ItemsOf(GetJObject(settings, "plists"));
  buildProperties = ItemsOf(GetJObject(settings, "buildProperties"));
}

}  // namespace ADSDKv3
