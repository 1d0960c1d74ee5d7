#pragma once

#include <string_view>

#include "ui/messages/move_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The toast in the middle of the screen, which lingers and then fades quickly.
class CenterMessageItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;

  void ShowMessage(std::string_view str, float duration);
  void Hide();
  void Reset();

  void Describe(engine::Fields& fields) override;

 private:
  void SetAlpha(float alpha);

  engine::Tween _tween;
};

/// The banner that slides in from the top, stays a while and slides out.
class TopMessageItem : public engine::Behaviour {
 public:
  engine::Ref<MoveView> moveView;
  engine::Ref<engine::Text> text;

  void ShowMessage(std::string_view message, float duration);
  void Hide() { moveView->SetPositioin(false); }

  void Describe(engine::Fields& fields) override;
};
