#pragma once

#include "engine/ui/scroll_view.h"

class ArchiveStoryBoardPanel;
class VerseSheet;
struct StoryBean;

/// The reader's page: the picture and, under it, the verses. It works the `ScrollView` on its object.
class ArchiveStoryScrollView : public engine::Behaviour {
 public:
  engine::Ref<ArchiveStoryBoardPanel> storyBoardPanel;
  engine::Ref<VerseSheet> verseSheet;
  /// How far down the page must go for the verses to count as scrolled.
  float verseScrollDistanceThreshold = 100;

  void Init(const StoryBean& storyBean, bool isComplete);
  void UpdateQuiz(bool show);
  /// With `ani` the frame is drawn round the picture.
  void ShowFrame(bool ani);
  void ShowVerse(const StoryBean& storyBean);
  void ScrollToTop(engine::Callback<> onComplete);
  /// Does nothing unless the quiz is ready.
  void AutoClickQuizBtn();

  bool scrollEnable() const { return scrollRect().vertical; }
  void set_scrollEnable(bool enable) { scrollRect().vertical = enable; }
  bool isDragging() const { return scrollRect().isDragging(); }

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  engine::ScrollView& scrollRect() const { return *object().GetComponent<engine::ScrollView>(); }

  /// Until the verses are first scrolled.
  bool _shouldVerseScrollEvent = true;
};
