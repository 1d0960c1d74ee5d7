#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The title page of a new story: its number, name and source swell into view and fade again.
class StoryDetailTitle : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> content;
  engine::Ref<engine::Image> stripeImg_l, stripeImg_r;
  engine::Ref<engine::Text> storyIndexText, storyNameText, storySourceText;

  void Show(engine::Callback<> onCompleted);
  void SetAlpha(float alpha);
  float GetAlpha() const;

  void Describe(engine::Fields& fields) override;

 private:
  void FillTexts();
};
