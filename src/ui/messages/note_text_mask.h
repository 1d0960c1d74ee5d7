#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// A tutorial's note. It unrolls to its authored height and waits for a tap; a tap before that only
/// completes the unrolling.
class NoteTextMask : public engine::Behaviour {
 public:
  enum class State { Hide, DoShow, Show, Tapped };

  bool isAutoDoShow = false;
  engine::Ref<engine::Button> tapBtn;
  /// The hint that asks for the tap.
  engine::Ref<engine::Object> tapTextGo;
  /// Raised when the note is fully shown, and by the tap that ends the step.
  engine::Signal<> onShowed, onTapClick;

  State state() const { return _state; }
  engine::Object& transform() const { return object(); }
  /// The image on the parent object, if any.
  engine::Image* bgImg() const;

  void SetText(std::string_view text);
  /// Unrolls the note.
  void DoShow(bool showTapText = true);
  /// Shows it whole at once.
  void Show(bool showTapText = true);
  void Hide();
  void OnTapClick();

  void Describe(engine::Fields& fields) override;

 private:
  void OnAttached() override;
  void Awake() override;
  void OnEnable() override;

  engine::Routine SetUp();
  void AfterSetUp(engine::Callback<> step);
  void Conceal(State state);
  void Reveal(float height);
  void SetHeight(float height);
  void ShowTapText(bool shown);

  State _state = State::Hide;
  engine::Ref<engine::Text> _text;
  bool _isInited = false;
  engine::Signal<> _waitingSteps;
  float _originH = 0;
  engine::Vec2 _originScale{1};
  engine::Tween _tween;
  float _duration = 0.5f;
  float _delay = 0.1f;
};
