#pragma once

#include "level/guides/angel_guide_dialog.h"

// The tutorials that introduce the level's features, each the first time that the player meets it.

/// Points out the hint and the shuffle, and gives one hint for nothing.
class HintGuideDialog : public AngelGuideDialog {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void Finish();

  engine::Ref<engine::Object> _gotitTrans;
};

/// Gives two sticks, and has the player spend one.
class StickGuideDialog : public AngelGuideDialog {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  engine::Routine AskForStick();
  engine::Routine StartSticks();
  /// Shows or hides the angel, her note and the dimming.
  void SetShown(bool shown);

  /// Lies unseen over the real button, which takes no touches meanwhile.
  engine::Ref<engine::Object> _stickBtnTemp;
};

/// Explains the book of extra words.
class ExtraGuideDialog : public AngelGuideDialog {
 private:
  void Start() override;
  void SecondNote();
  void Finish();
};

/// Explains the marked rows of bonus words.
class BonusGuideDialog : public AngelGuideDialog {
 private:
  void Start() override;
  void SecondNote();
  void Finish();
};
