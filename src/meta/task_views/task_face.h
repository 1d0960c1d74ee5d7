#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "meta/quests/daily_task_item.h"

class ProgressImage;
namespace engine {
class Image;
class Text;
}  // namespace engine

/// What every card and toast of a task shows: a framed icon, a description and a progress bar. A quest's also
/// names its degree, and an achievement's wears a badge for its level.
class TaskFace {
 public:
  using Sprites = std::vector<engine::AssetPtr<engine::Sprite>>;

  engine::Ref<engine::Image> imageBoder, imageIcon, imageLabel;
  engine::Ref<ProgressImage> progressBar;
  engine::Ref<engine::Text> textDegree, textDescription, textProgress;
  Sprites spriteIcons, spriteBorders, spriteLabels;
  std::vector<engine::Color> textTypeColors;

  static engine::AssetPtr<engine::Sprite> FindSpriteByName(const Sprites& sources, std::string_view id);
  void SetTextDegreeText(DailyTask::DailyTaskDegree degree);

 protected:
  ~TaskFace() = default;

  void DescribeFace(engine::Fields& fields);
  void ShowQuest(const DailyTask::DailyTaskItem& quest);
  /// A level beyond the frames and badges shows the last.
  void ShowEmblem(std::string_view icon, int level);
  void ShowProgress(std::string_view description, int count, int need, float seconds = 0);

 private:
  engine::Tween _progressTween;
};
