#pragma once

#include "core/download/pack_button.h"

namespace engine {
class RigGraphic;
}  // namespace engine

/// The home screen's way into the archive. A red point beckons while a quiz is ready. When the pack of the
/// story in progress is missing, the button fetches that first.
class StoryContent : public PackButton {
 public:
  engine::Ref<engine::Button> storyBtn;
  engine::Ref<engine::RigGraphic> redPointSkele;

  void Init();
  void SetBtnEnable(bool enable);
  void OnStoryBtnClick();
  void OnDownloadFail() override;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  engine::Button& button() const override;
  bool HasPack() const override;
  bool IsDownloading() const override;
  void Download(engine::Callback<std::int64_t, std::int64_t, float> progress,
                engine::Callback<bool> finish) override;
  void Enter() override;

  void Beckon();

  engine::RoutineHandle _beckoning;
};
