/*
 * Keeps one bundle and its folder for the whole process, from `Open` until the shutdown handler
 * clears both. The bundle has no fallback, so a lookup passed on to it ends there.
 */
#include "engine/assets/resources.h"

#include "engine/base/console.h"
#include "engine/base/shutdown.h"

namespace engine::Resources {
namespace {

std::filesystem::path openFolder;
std::shared_ptr<Bundle> openBundle;

}  // namespace

void Open(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  try {
    openBundle = std::make_shared<Bundle>(file.string(), Archive::Open(file));
  } catch (const AssetError& error) {
    throw AssetError("Cannot open " + file.string() + ": " + error.what());
  }
  // Set only once the bundle has opened, so a failed `Open` leaves the earlier state as it was.
  openFolder = folder;
  AtShutdown([] {
    openBundle.reset();
    openFolder.clear();
  });
}

const std::filesystem::path& folder() { return openFolder; }

const std::shared_ptr<Bundle>& bundle() {
  if (!openBundle)
    openBundle = std::make_shared<Bundle>("no resources", Archive::FromBytes(Archive::Pack({})));
  return openBundle;
}

AssetPtr<Sprite> LoadSprite(std::string_view name) {
  AssetPtr<Sprite> sprite = bundle()->FindSprite(name);
  if (!sprite) Console::Fault("No sprite " + std::string(name));
  return sprite;
}

}  // namespace engine::Resources
