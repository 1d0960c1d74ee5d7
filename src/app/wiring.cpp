/*
 * Fills the hooks through which the lower floors ask about scenes, settings, packs and play, then
 * creates the stage and one built-in object. The hooks are functions rather than values, so each
 * question is answered from the state at the time of the call.
 */
#include "app/wiring.h"

#include "challenge/dc_manager.h"
#include "core/records/player_data.h"
#include "core/records/setting_info.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "level/screen/game_controller.h"
#include "resources/remote_res_download_manager.h"
#include "story/story_manager.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"
#include "ui/built_in_template.h"
#include "ui/stage.h"

using namespace engine;
using QRN2::DC::DCManager;

void WireFloors() {
  // A scene's name is the end of its resource path: "Splash" loads "Scenes/Splash".
  Scenes::Get().set_source(
      [](const std::string& name) { return Resources::Load<Template>("Scenes/" + name); });
  SoundManager::isSoundOn = [] { return PlayerData::settingInfo().isSoundOn(); };
  MusicManager::isMusicOn = [] { return PlayerData::settingInfo().isMusicOn(); };
  // The month is asked for anew in each call, so a change of month needs no new wiring.
  RemoteResDownloadManager::monthPacks = {
      .isDownloading = DCManager::isDowaloading,
      .hasCurrent = [] { return DCManager::IsDCEnable(DCManager::month()); },
      .downloadCurrent = [] { DCManager::Download(DCManager::month()); }};
  // Here the current pack is the one at the player's unlocked story index.
  RemoteResDownloadManager::storyPacks = {
      .isDownloading = [] { return StoryManager::IsDownloading(); },
      .hasCurrent = [] { return StoryManager::IsStoryEnable(PlayerData::storyInfo().unlockStoryIndex()); },
      .downloadCurrent = [] { StoryManager::Download(PlayerData::storyInfo().unlockStoryIndex()); },
  };
  LevelPassTimeInfo::isLevelEnabled = &GameController::IsPlaying;

  // Last, since its managers read the hooks above as they wake.
  CreateStage();
  BuiltInTemplate("Tasks/Messager").Instantiate();
}
