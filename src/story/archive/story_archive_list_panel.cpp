#include "story/archive/story_archive_list_panel.h"

#include "core/const/asset_bundle.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/ui/list_view.h"
#include "framework/log.h"
#include "framework/settings/app_setting.h"
#include "story/archive/story_archive_item.h"
#include "story/quiz/quiz_info.h"
#include "story/story_manager.h"
#include "ui/audio/sound_manager.h"

using namespace BaseFramework;
using namespace engine;

namespace {

constexpr float kSelectDelay = 0.02f;
/// What a row has above and below its cards together, as a fraction of its width.
constexpr float kRowSpare = 0.2f;

int FinishedStories() { return PlayerData::storyInfo().unlockStoryIndex(); }

}  // namespace

int StoryArchiveListPanel::CountStories() {
  return FinishedStories() + (LevelUtil::GetCurrentLevelStructInfo().storyIndex != FinishedStories());
}

void StoryArchiveListPanel::Init() {
  _storyCount = CountStories();
  if (!AppSetting::instance().debug)
    _storyCount = std::min(_storyCount, StoryManager::instance().GetStoryCount());
  if (StatusManager::instance().isStoryPoint)
    SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_DAILY_REWARD);
  InitListView();
}

void StoryArchiveListPanel::InitListView() {
  emptyTmpGo->SetActive(std::min(_storyCount, FinishedStories()) == 0);
  const int rows = (_storyCount + mItemCountPerRow - 1) / mItemCountPerRow;
  loopListView2->Init(rows, this, [this](int row) { return OnGetItemByIndex(row); });
  loopListView2->scrollView().vertical = false;
  Invoke(kSelectDelay, {this, &StoryArchiveListPanel::SetSelectedItem});
}

void StoryArchiveListPanel::SetSelectedItem() {
  for (int story = 0; story < std::min(_storyCount, FinishedStories()); ++story) {
    if (!PlayerData::quizInfo().GetQuizInfoByStoryIndex(story)->IsReady()) continue;
    loopListView2->MoveTo(story / mItemCountPerRow, loopListView2->padding.x);
    break;
  }
  loopListView2->scrollView().vertical = true;
}

Object* StoryArchiveListPanel::OnGetItemByIndex(int rowIndex) {
  if (rowIndex < 0) return nullptr;
  Object& row = loopListView2->NewItem(itemPrefabName);
  int story = rowIndex * mItemCountPerRow;
  for (const Ref<StoryArchiveItem>& card : row.GetComponent<StoryArchiveListRowItem>()->mItemList) {
    card->object().SetActive(story < _storyCount);
    if (story < _storyCount) card->Init(story);
    ++story;
  }
  return &row;
}

void StoryArchiveListPanel::Describe(Fields& fields) {
  fields("mItemCountPerRow", mItemCountPerRow)("itemPrefabName", itemPrefabName);
  fields("loopListView2", loopListView2)("emptyTmpGo", emptyTmpGo);
}

void StoryArchiveListRowItem::Awake() {
  const float width = object().GetComponentInParent<StoryArchiveListPanel>()->object().size().x;
  Log::I(this, "Width:{0}", width);
  const float side = width * (1 - 2 * itemLeftRightRatioSpacing - itemMidRatioSpacing) / 2;
  Vec2 corner = width * Vec2(itemLeftRightRatioSpacing, -itemTopRatioSpacing);
  for (const Ref<StoryArchiveItem>& card : mItemList) {
    card->object().set_anchoredPosition(corner);
    card->object().set_size(Vec2(side));
    corner.x += side + width * itemMidRatioSpacing;
  }
  object().set_size({width, width * kRowSpare + side});
}

void StoryArchiveListRowItem::Describe(Fields& fields) {
  fields("mItemList", mItemList)("itemTopRatioSpacing", itemTopRatioSpacing);
  fields("itemLeftRightRatioSpacing", itemLeftRightRatioSpacing)("itemMidRatioSpacing", itemMidRatioSpacing);
}
