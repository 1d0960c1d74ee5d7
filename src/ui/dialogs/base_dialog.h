#pragma once

#include <optional>

#include "ui/dialogs/dialog.h"

/// What every dialog of the game shares: the dimmed background, the window sounds, and a content panel that
/// springs open and shrinks away.
class BaseDialog : public BaseFramework::UI::Dialog {
 public:
  engine::Color bgNormalColor = engine::Color::Black().WithAlpha(0.65f);

  /// The content panel's scale as authored, which each opening ends at.
  engine::Vec2 originScale() const { return _originScale.value_or(engine::Vec2(1)); }
  void set_originScale(engine::Vec2 scale) { _originScale = scale; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;

  void PlayOpenSound() override;
  void PlayCloseSound() override;
  engine::Tween GetOpenAnimation() override;
  engine::Tween GetCloseAnimation() override;

 private:
  std::optional<engine::Vec2> _originScale;
};
