#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

/// The verses of one section, in a scroll of their own under the picture. The game goes straight on after a
/// section, so of all this only `GotoNextSection` runs.
class SectionVerseContent : public engine::Behaviour {
 public:
  /// The room that this view shares with the picture's board.
  engine::Ref<engine::Object> scrollviewTrans;
  engine::Ref<engine::ScrollView> viewportTrans;
  engine::Ref<engine::Text> storyText;
  /// The handle, which moves along its parent.
  engine::Ref<engine::Image> scrollbar;
  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::Text> continueBtnText;
  bool canSendLog = true;
  bool isAutoScolling = false;

  /// Names the section just passed. Its reading time counts from here.
  void SetSection(int storyIndex, int sectionIndex);
  void SectionPassShowVerse(int storyIndex, int sectionIndex);
  void ShowVerseAnimation(engine::Callback<> finish = {});
  void SectionPassContinueClick();
  /// Brings the chip panel back and lets the carousel go on.
  void GotoNextSection();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void ShowVerse();
  void OnScrolled(engine::Vec2 position);

  engine::Tween _tween;
  int _storyIndex = 0;
  int _sectionIndex = -1;
  double _verseShowTime = 0;
};
