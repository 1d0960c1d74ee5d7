#pragma once

#include "core/levels/level_util.h"
#include "core/rewards/reward_bean.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class Button;
class Image;
class RigGraphic;
class Text;
}  // namespace engine
class AngelAni;
class LevelPassChipCollectItem;
class PictureSpinItem;
class SpinH;

/// Celebrates a passed level and shows how near the section's chip has come. It pays for a finished section,
/// now and then offers a reel of coins for a video, and leads on to the next level or to the story.
class LevelPassDialog : public BaseDialog {
 public:
  /// When set, it is handed the dialog's closing, to call once it has done its own work.
  engine::Callback<engine::Callback<>> beforeClose;

  /// Call as it opens, with the index of the level that was passed.
  void Init(int levelIndex);

  void OnBackClick() override;
  void Describe(engine::Fields& fields) override;

 private:
  /// While a video or the reel has the player's prize in hand, the dialog cannot be left.
  enum class Stage { Open, Video, Reel, Closing };

  engine::Routine PlayTimeline();
  void FlyAngel();
  bool CheckLevelCanShowAd() const;
  void PayBeforeClose(int coins, engine::Ref<engine::Object> origin, std::string from);
  void Report(std::string_view action) const;

  void OnGetCoinClick();
  void StartReel();
  void OnSpinFinish(const RewardPtr& prize, int index);

  void OnContinueClick();
  void Leave();
  void CheckInterstital(const engine::Callback<>& next);

  engine::Ref<engine::RigGraphic> _titleAnimation;
  /// The title's entry, and its loop.
  std::vector<std::string> _aniNames;
  engine::Ref<engine::Object> _middlePanel, _bottomPanel, _coinPanel, _coinFlyStart, _videoPanel;
  engine::Ref<LevelPassChipCollectItem> _chipItem;
  engine::Ref<engine::Text> _coinText, _resultText;
  engine::Ref<engine::Button> _getCoinBtn, _continueBtn, _claimBtn;
  engine::Ref<AngelAni> _angelAni;
  engine::Ref<engine::Object> _angelPath, _spinContent, _reelPanel, _resultPanel;
  engine::Ref<SpinH> _spin;
  engine::Ref<PictureSpinItem> _itemTemplate;
  engine::Ref<engine::Image> _resultImage;

  LevelUtil::LevelStructInfo _levelStructInfo{};
  bool _isSectionPass = false, _isShowRewardAd = false;
  Stage _stage = Stage::Open;
};
