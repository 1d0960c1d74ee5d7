/*
 * Builds one tween sequence that moves a hidden hand to the start, shows it, draws a line behind
 * it along the smoothed path, then hides the hand and clears the line before the next loop.
 */
#include "level/guides/guide_path_move.h"

#include "engine/tween/tweens.h"
#include "framework/extensions/line_util.h"
#include "level/wheel/line_controller.h"

using namespace engine;

GuidePathMove::GuidePathMove(Object& handTransform, LineController& lineController)
    : _hand(handTransform), _line(lineController) {}

void GuidePathMove::StartShowGuide(const std::vector<Vec2>& path, float delay, float duration, int loops,
                                   Callback<> onFinish) {
  // An empty path leaves a running guide untouched and never calls onFinish.
  if (path.empty()) return;
  const std::vector<Vec2> points =
      BaseFramework::LineUtil::GetSmoothPoints(path, LineController::kSmoothness);
  const auto trail = [this] {
    // The hand is inactive during the approach, so that stretch leaves no line.
    if (_hand->activeSelf()) _line->Append(_hand->position());
  };
  const auto rewind = [this, start = points.front()] {
    _hand->set_position(start);
    _hand->SetActive(false);
    _line->Clear();
  };

  _tween.Kill();
  _tween = Sequence(this)
               .Append(tween::Move(*_hand, points.front(), delay))
               .AppendCallback({this, [this] { _hand->SetActive(true); }})
               .Append(tween::Path(*_hand, points, (path.size() - 1) * duration).SetEase(Ease::Linear))
               .AppendCallback({this, rewind})
               .SetLoops(loops)
               .OnUpdate({this, trail})
               .OnComplete(std::move(onFinish));
}

void GuidePathMove::StartGuide(const std::vector<Vec2>& path, float delay, float duration, int loops,
                               Callback<> onFinish) {
  // While a guide is playing, the new path and its onFinish are dropped.
  if (!IsGuiding()) StartShowGuide(path, delay, duration, loops, std::move(onFinish));
}

void GuidePathMove::StopGuide(bool clearLine) {
  // The hand and the line are references that may have gone by now, hence the checks. onStopCall
  // runs even if nothing was playing.
  if (clearLine && _line) _line->Clear();
  if (_hand) _hand->SetActive(false);
  _tween.Kill();
  onStopCall();
}
