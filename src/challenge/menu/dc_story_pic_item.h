#pragma once

#include "engine/text/text.h"
#include "engine/ui/image.h"

class ProgressBar;

namespace QRN2::DC {

/// One of the month's pictures on the menu: locked, filling with stars, or finished.
class DCStoryPicItem : public engine::Behaviour {
 public:
  enum class State { Lock, Progress, Finish };

  engine::Ref<engine::Object> picture, lockLook, progressPanel, rewardPanel, rewardIcon, starIcon;
  engine::Ref<engine::Image> picImage;
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::Text> titleText, rewardText;
  /// Behind and over a picture that has just been filled, and behind a finished one at the month's end.
  engine::Ref<engine::Object> raysEffect, sparkEffect, glowEffect;

  /// Where stars land, in the world.
  engine::Vec2 starTarget() const;

  void Init(int month, int index);
  void ShowLock() { Show(State::Lock); }
  void ShowProgress();
  void ShowFinish();
  /// `action` runs once the bar has moved.
  void AddStar(int starCount, engine::Callback<> action);
  /// Catches up with the month's stars: unlocks, or pays and turns into the picture.
  engine::Routine CheckStatus();
  /// Flies the coins that `DCEarnings::CloseMonth` has put aside for its stars, or glows if it is finished.
  engine::Routine ClearingLastMonthStar();
  /// The filled panel swells and gives way to the picture.
  void ShowAnimation1(float delay = 0, engine::Callback<> onComplete = {});
  /// The finished picture glows.
  void ShowAnimation2(float delay = 0, engine::Callback<> onComplete = {});
  /// Lifts the panels over a tutorial's shade, or puts them back.
  void ChangeToGuide(bool guide);
  void OnClick();

  void Describe(engine::Fields& fields) override;

 private:
  void Show(State state);
  void ShowStars(float seconds);

  int _month = 0;
  int _index = 0;
  State _state = State::Lock;
  int _aimStar = 1;
  int _curStar = 0;
};

}  // namespace QRN2::DC
