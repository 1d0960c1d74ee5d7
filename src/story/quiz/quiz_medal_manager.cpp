/*
 * Fetches the medal's template at most once and creates pooled panels from it. LoadAsync stores
 * the template and then reports through its callback; from then on GetQuizMedalPanel can serve
 * dialogs.
 */
#include "story/quiz/quiz_medal_manager.h"

#include "core/const/asset_bundle.h"
#include "engine/scene/template.h"
#include "framework/pools/pool_helper.h"
#include "framework/tasks/timed_load.h"
#include "resources/asset_bundle_manager.h"
#include "story/quiz/quiz_medal_panel.h"

using namespace BaseFramework;

void QuizMedalManager::LoadAsync(engine::Callback<> finishAction) {
  if (loadingStatus == LoadingStatus::Loaded) return finishAction();
  if (loadingStatus == LoadingStatus::Loading) return;
  loadingStatus = LoadingStatus::Loading;
  const auto arrive = [this, finishAction](engine::AssetPtr<engine::Template> source) {
    // Stored before the status changes and the callback runs, so the callback can ask for a panel
    // right away. A null template also ends as Loaded and is not requested again.
    _template = std::move(source);
    Log::I(this, "Load QuizMedalPanel prefab finish");
    loadingStatus = LoadingStatus::Loaded;
    finishAction();
  };
  AssetBundleManager::instance().LoadAssetAsync<engine::Template>(
      Const::AssetBundle::Path::QUIA_MEDAL, Const::AssetBundle::Name::QUIZ_MEDAL, {}, {this, arrive}, true);
}

engine::Routine QuizMedalManager::Load() {
  return TimedLoad(LogTag::Of(this), {this, &QuizMedalManager::LoadAsync});
}

const QuizMedalPanel* QuizMedalManager::medalPrefab() const {
  return _template ? _template->root().GetComponent<QuizMedalPanel>() : nullptr;
}

QuizMedalPanel* QuizMedalManager::GetQuizMedalPanel() const {
  const QuizMedalPanel* prefab = medalPrefab();
  // Callers must be ready for null, both before the load ends and after one that brought no
  // template.
  if (!prefab) return nullptr;
  QuizMedalPanel& view = PoolHelper::Create(*prefab);
  // Activated explicitly, so the caller gets a visible panel whatever state the pool kept it in.
  view.object().SetActive(true);
  return &view;
}
