/*
 * Shows a section's progress as a bar with a count and as a door whose height follows the same
 * fraction. Init has to come first, because it stores the level whose section size ShowCount
 * divides by. PlayProgress then counts one more level in: the bar fills, the door slides after it,
 * and a finished section ends in a glow.
 */
#include "level/pass/level_pass_chip_collect_item.h"

#include "core/const/screens.h"
#include "engine/fx/image_effect.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/extensions/object_extension.h"
#include "framework/text/format.h"
#include "story/story_manager.h"
#include "ui/progress/progress_bar.h"

using namespace engine;
using namespace BaseFramework;

namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kGlowScale = 1.2f, kGlowShare = 0.75f;
constexpr int kGlowOrder = 3;

}  // namespace

void LevelPassChipCollectItem::Init(const LevelUtil::LevelStructInfo& level) {
  _level = level;
  _chipImage->set_sprite(StoryManager::instance().GetChipSprite(level.storyIndex, level.sectionIndexInStory));
  _door->set_anchoredPosition({0, ShowCount(level.levelIndexInSection, 0)});
}

float LevelPassChipCollectItem::ShowCount(int levels, float seconds) {
  // The cast avoids integer division. With 3 of 6 levels the fraction is 0.5, and the default
  // heights put the door at -130.
  const float fraction = static_cast<float>(levels) / _level.levelCountInSection;
  _progressBar->UpdateProgress(fraction, seconds, Format("{0}/{1}", levels, _level.levelCountInSection));
  return Lerp(doorUpY, doorDownY, fraction);
}

Routine LevelPassChipCollectItem::Progress(float duration) {
  const int passed = _level.levelIndexInSection + 1;
  // The bar starts to move here, while the height is kept for the door, which waits until the bar
  // is full.
  const float doorY = ShowCount(passed, kBarSeconds);
  co_await Seconds(kBarSeconds);
  tween::AnchorPosY(*_door, doorY, duration).SetEase(Ease::InOutBack);
  if (passed < _level.levelCountInSection) co_return;
  co_await Seconds(duration);
  Glow(kGlowShare * duration);
}

void LevelPassChipCollectItem::Glow(float seconds) {
  _celebration->SetActive(true);
  ComponentExtension::ChangeCanvasSorting(_glow, Const::Canvas::Layer::DIALOG, kGlowOrder);
  // The second loop runs backwards and returns the scale to where it began; only then does the
  // glow give up its raised sorting.
  tween::Scale(*_glow, kGlowScale, seconds)
      .SetLoops(2, LoopType::Yoyo)
      .SetEase(Ease::InOutBack)
      .OnComplete({this, [this] { ComponentExtension::ChangeCanvasUnsorting(_glow); }});
  tween::Value(this, 0, 1, seconds, [this](float factor) { _glowEffect->colorFactor = factor; })
      .SetLoops(2, LoopType::Yoyo)
      .SetEase(Ease::InOutSine);
}

void LevelPassChipCollectItem::Describe(Fields& fields) {
  fields("chipImage", _chipImage)("door", _door)("doorUpY", doorUpY)("doorDownY", doorDownY);
  fields("progressBar", _progressBar)("glow", _glow)("glowEffect", _glowEffect)("celebration", _celebration);
}
