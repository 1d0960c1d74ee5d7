#pragma once

#include "core/common_status.h"
#include "engine/assets/asset.h"
#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "framework/singleton.h"

class QuizMedalPanel;

/// Loads the medal's template once, and hands out views of it from a pool.
class QuizMedalManager : public BaseFramework::Singleton<QuizMedalManager> {
 public:
  LoadingStatus loadingStatus = LoadingStatus::Idle;

  /// `finishAction` runs whether or not the template arrives. A call during the load is dropped.
  void LoadAsync(engine::Callback<> finishAction);
  engine::Routine Load();

  /// Both are null without the template.
  const QuizMedalPanel* medalPrefab() const;
  QuizMedalPanel* GetQuizMedalPanel() const;

 private:
  engine::AssetPtr<engine::Template> _template;
};
