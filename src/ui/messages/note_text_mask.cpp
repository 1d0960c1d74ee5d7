/*
 * The note's full height is known only once SetUp has measured it, a frame after the first
 * enabling, so shows and taps that come earlier wait in `_waitingSteps`. A show or hide that
 * changes the state goes through Conceal, which cancels the running tween and the waiting steps,
 * so the latest request wins.
 */
#include "ui/messages/note_text_mask.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/log.h"

using namespace engine;
using namespace BaseFramework;

void NoteTextMask::Describe(Fields& fields) {
  fields("isAutoDoShow", isAutoDoShow).Optional("tapBtn", tapBtn).Optional("tapTextGo", tapTextGo);
  fields.Optional("text", _text).Action("OnTapClick", this, &NoteTextMask::OnTapClick);
}

void NoteTextMask::OnAttached() {
  _originScale = object().localScale();
  if (!_text) _text = object().GetComponentInChildren<Text>();
}

void NoteTextMask::Awake() {
  // A scale of 0 hides the note but leaves its object active, so that SetUp can still run and
  // measure it.
  object().set_localScale(0);
  if (tapBtn) tapBtn->onClick.Add(this, &NoteTextMask::OnTapClick);
  ShowTapText(false);
}

void NoteTextMask::OnEnable() {
  if (!_isInited) StartRoutine(SetUp());
}

Routine NoteTextMask::SetUp() {
  co_await NextFrame();
  _originH = object().size().y;
  // Set before the steps run, since a waiting OnTapClick would otherwise queue itself again.
  _isInited = true;
  // The steps are moved out before they are called, because one of them may clear `_waitingSteps`:
  // after an early DoShow and tap, the tap calls Show, and that calls Conceal.
  std::exchange(_waitingSteps, {})();
  // A note that has already been asked to show is not in Hide, and so is not started a second
  // time.
  if (isAutoDoShow && _state == State::Hide) DoShow();
}

void NoteTextMask::AfterSetUp(Callback<> step) {
  if (_isInited) {
    step();
  } else {
    _waitingSteps.Add(std::move(step));
  }
}

Image* NoteTextMask::bgImg() const {
  return object().parent() ? object().parent()->GetComponent<Image>() : nullptr;
}

void NoteTextMask::SetText(std::string_view text) { _text->SetText(text); }

void NoteTextMask::DoShow(bool showTapText) {
  if (_state == State::DoShow) return;
  Conceal(State::DoShow);
  const auto unrolled = [this, showTapText] {
    _state = State::Show;
    if (showTapText) ShowTapText(true);
    onShowed();
  };
  const auto unroll = [this, unrolled] {
    Reveal(0);
    _tween = tween::Value(this, 0, _originH, _duration, [this](float height) { SetHeight(height); })
                 .SetDelay(_delay)
                 .OnComplete({this, unrolled});
  };
  AfterSetUp({this, unroll});
}

void NoteTextMask::Show(bool showTapText) {
  if (_state == State::Show) return;
  Conceal(State::DoShow);
  const auto show = [this, showTapText] {
    Reveal(_originH);
    if (showTapText) ShowTapText(true);
    onShowed();
    _state = State::Show;
  };
  AfterSetUp({this, show});
}

void NoteTextMask::Hide() {
  if (_state == State::Hide) return;
  Conceal(State::Hide);
  ShowTapText(false);
  // Before set-up `_originH` is still 0, and writing it would make SetUp measure a height of 0.
  if (_isInited) SetHeight(_originH);
}

void NoteTextMask::OnTapClick() {
  // An early tap queues behind the show that it follows, and so completes that show once the
  // height is known.
  if (!_isInited) return AfterSetUp({this, &NoteTextMask::OnTapClick});
  // A tap in Hide or Tapped does nothing, so one showing raises `onTapClick` at most once.
  if (_state == State::Show) {
    Log::I(this, "on tap click when show");
    _state = State::Tapped;
    ShowTapText(false);
    onTapClick();
  } else if (_state == State::DoShow) {
    Log::I(this, "on tap click when doshow");
    Show();
  }
}

void NoteTextMask::Conceal(State state) {
  _state = state;
  object().set_localScale(0);
  _tween.Kill();
  _waitingSteps.Clear();
}

void NoteTextMask::Reveal(float height) {
  object().set_localScale(_originScale);
  SetHeight(height);
}

void NoteTextMask::SetHeight(float height) { object().set_size({object().size().x, height}); }

void NoteTextMask::ShowTapText(bool shown) {
  if (tapTextGo) tapTextGo->SetActive(shown);
}
