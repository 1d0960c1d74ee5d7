#pragma once

#include "engine/ui/scroll_view.h"

/// The scroll of the picture and, under it, the verses.
class StoryScrollView : public engine::Behaviour {
 public:
  engine::Ref<engine::ScrollView> scrollRect;
  /// Raised only while the scene takes input.
  engine::Signal<> onScroll;
  /// The visit's one report that the verses were scrolled to is still to be sent.
  bool canSendLog = true;

  bool isContentTop() const;
  void ContentMoveToTop(engine::Callback<> onComplete);
  void EnableScroll() { scrollRect->vertical = true; }
  void DisableScroll() { scrollRect->vertical = false; }

  void Describe(engine::Fields& fields) override { fields("scrollRect", scrollRect); }

 private:
  void Start() override;
  void OnScrolled(engine::Vec2 position);
  float scrolled() const { return scrollRect->content->anchoredPosition().y; }

  float _storyBoardHight = 10000;
};
