/*
 * Init measures the full width, and AfterInit holds a step back until that is done. AnimateTo
 * drives the bar through the virtual SetCurrentWidth, so a derived bar can add its own work to
 * each step.
 */
#include "ui/progress/width_bar.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/tasks/coroutine_task.h"
#include "ui/progress/bar_children.h"

using namespace engine;
using namespace BaseFramework;

void WidthBar::Describe(Fields& fields) {
  fields("canReduce", canReduce)("contentMinWidth", contentMinWidth)("dtWidth", dtWidth);
}

void WidthBar::Init() {
  _progressText = BarChildren::Find<Text>(*this, BarChildren::kText);
  _progressImg = BarChildren::Find<Image>(*this, BarChildren::kImage);
  _maxWidth = object().size().x - dtWidth;
  _initFinished = true;
}

void WidthBar::AfterInit(Callback<> step) {
  if (_initFinished) return step();
  // Each early call makes its own task, and each task runs Init before its step, so an override of
  // Init must bear being called repeatedly.
  TaskHelper::Create<CoroutineTask>().Delay().Next({this, &WidthBar::Init}).Next(std::move(step)).Execute();
}

// Without an image the width counts as 0, so Refuses turns down no width of 0 or more.
float WidthBar::GetCurrentWidth() const { return _progressImg ? _progressImg->object().size().x : 0; }

void WidthBar::SetCurrentWidth(float width) {
  Object& image = _progressImg->object();
  image.set_size({width, image.size().y});
}

Tween WidthBar::AnimateTo(float width, float time) {
  _tween.Kill();
  // The move starts from the width drawn now, so one that replaces another does not jump.
  _tween = tween::Value(this, GetCurrentWidth(), width, time, [this](float now) { SetCurrentWidth(now); });
  return _tween.SetEase(Ease::Linear);
}
