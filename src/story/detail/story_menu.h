#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Canvas;
}

class MoveView;
class StoryChipContent;

/// Brings the story scene's panels on and takes them off, in a fixed rhythm: `delay` comes before every step,
/// and `delayInterval` is the beat.
class StoryMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::Canvas> scrollViewCanvas;
  engine::Ref<MoveView> mapButtonView, chipPanelView, playPanelView;
  engine::Ref<StoryChipContent> chipContent;

  void ShowMenu(float delay, float delayInterval, engine::Callback<> finish = {});
  void HideMenu(float delay, float delayInterval, engine::Callback<> finish = {});
  /// Slides out the coin bar and the button beside it.
  void HideTopBar();

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override { EnableCanvases(false); }
  void EnableCanvases(bool enabled);
  engine::Routine Show(float delay, float beat, engine::Callback<> finish);
  engine::Routine Hide(float delay, float beat, engine::Callback<> finish);

  engine::RoutineHandle _staging;
};
