#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class ListView;
}

class StoryArchiveItem;

/// The archive's scrolling grid. Only the rows in view exist.
class StoryArchiveListPanel : public engine::Behaviour {
 public:
  int mItemCountPerRow = 2;
  std::string itemPrefabName = "RowPerfab";
  engine::Ref<engine::ListView> loopListView2;
  /// Shown while no story is finished.
  engine::Ref<engine::Object> emptyTmpGo;

  /// The stories whose levels are all passed. The last may still wait for its last chip, and has no card yet.
  static int CountStories();

  void Init();
  void InitListView();
  /// Jumps to the first story whose quiz is ready, and lets the player scroll.
  void SetSelectedItem();
  engine::Object* OnGetItemByIndex(int rowIndex);

  /// The grid has no entrance for its cards and no themes, so these do nothing.
  void StartItemAni() {}
  void MoveToThemeId(int /*themeId*/) {}
  void MoveToItemIndex(int /*index*/) {}

  void Describe(engine::Fields& fields) override;

 private:
  int _storyCount = 0;
};

/// A row of the grid. It sizes itself and its square cards by the grid's width, of which the spacings are
/// fractions.
class StoryArchiveListRowItem : public engine::Behaviour {
 public:
  std::vector<engine::Ref<StoryArchiveItem>> mItemList;
  float itemTopRatioSpacing = 0.2f;
  float itemLeftRightRatioSpacing = 0.1f;
  float itemMidRatioSpacing = 0.1f;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
};
