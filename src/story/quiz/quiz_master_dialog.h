#pragma once

#include "ui/dialogs/base_dialog.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

class AngelAni;
class NoteTextMask;
class QuizMedalPanel;

/// Presents the medal of the story being shown. Going on raises `QuizMedalEvent`.
class QuizMasterDialog : public BaseDialog {
 public:
  engine::Ref<engine::Object> medalNode;
  /// The ribbon with the title on it.
  engine::Ref<engine::CanvasGroup> titleImg;
  engine::Ref<engine::Text> storyNameTmp, descTmp;
  engine::Ref<engine::Button> continueBtn;

  void OnContinueClickedHandler();
  void OnBackClick() override;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  engine::CanvasGroup& continueGroup() const;
  void FadeInTexts();

  engine::Ref<QuizMedalPanel> _medalAnim;
};

/// Shows the player, once, where the first medal has landed.
class QuizMasterGuideDialog : public BaseDialog {
 public:
  engine::Ref<NoteTextMask> noteTextMask;
  engine::Ref<AngelAni> angelAni;

  void OnTapClick();
  void OnBackClick() override;

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;

  engine::Ref<QuizMedalPanel> _lifted;
};
