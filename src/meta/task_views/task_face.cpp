/*
 * Fills the widgets that task cards and toasts have in common. ShowQuest takes a whole quest,
 * while ShowEmblem and ShowProgress take single values, as achievements need. The running progress
 * animation is kept in _progressTween, so that the next call can stop it.
 */
#include "meta/task_views/task_face.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "ui/progress/progress_image.h"

using namespace engine;

namespace {

// Clamps at both ends: with 3 items, index -1 gives the first and 7 the last. The list must not be
// empty, or at() throws.
template <class T>
const T& AtOrLast(const std::vector<T>& items, int index) {
  return items.at(std::min<std::size_t>(std::max(index, 0), items.size() - 1));
}

}  // namespace

AssetPtr<Sprite> TaskFace::FindSpriteByName(const Sprites& sources, std::string_view id) {
  const auto found = std::ranges::find(sources, id, &Sprite::name);
  return found == sources.end() ? nullptr : *found;
}

void TaskFace::SetTextDegreeText(DailyTask::DailyTaskDegree degree) {
  // Unlike the colour, the name is looked up without a clamp, so each degree needs an entry in
  // kDegreeNames.
  textDegree->SetText(DailyTask::kDegreeNames[static_cast<int>(degree)]);
  textDegree->set_color(AtOrLast(textTypeColors, static_cast<int>(degree)));
}

void TaskFace::DescribeFace(Fields& fields) {
  fields("imageBoder", imageBoder)("imageIcon", imageIcon)("spriteIcons", spriteIcons)("spriteBorders",
                                                                                       spriteBorders);
  fields("progressBar", progressBar)("textDescription", textDescription)("textProgress", textProgress);
  fields.Optional("imageLabel", imageLabel).Optional("spriteLabels", spriteLabels);
  fields.Optional("textDegree", textDegree).Optional("textTypeColors", textTypeColors);
}

void TaskFace::ShowQuest(const DailyTask::DailyTaskItem& quest) {
  ShowEmblem(quest.Image, static_cast<int>(quest.degree));
  ShowProgress(quest.Describe, quest.finishCnt, quest.needCnt);
  SetTextDegreeText(quest.degree);
}

void TaskFace::ShowEmblem(std::string_view icon, int level) {
  imageIcon->set_sprite(FindSpriteByName(spriteIcons, icon));
  // An unknown icon name gives a null sprite, and the image is then turned off.
  imageIcon->set_enabled(imageIcon->sprite() != nullptr);
  imageBoder->set_sprite(AtOrLast(spriteBorders, level));
  if (imageLabel) imageLabel->set_sprite(AtOrLast(spriteLabels, level));
}

void TaskFace::ShowProgress(std::string_view description, int count, int need, float seconds) {
  textDescription->SetText(description);
  textProgress->SetText(fmt::format("{}/{}", count, need));

  ProgressImage& bar = *progressBar;
  // 12 of 10 reads "12/10" but fills the bar only to 1; a need of 0 also counts as full.
  const float share = need > 0 ? std::min(static_cast<float>(count) / need, 1.f) : 1;
  // An older animation would go on writing its own values over the new ones.
  _progressTween.Kill();
  if (seconds == 0) return bar.set_Progress(share);
  _progressTween =
      tween::Value(&bar, bar.Progress(), share, seconds, [&bar](float now) { bar.set_Progress(now); });
}
