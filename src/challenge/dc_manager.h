#pragma once

#include <map>
#include <set>
#include <vector>

#include "challenge/months/dc_bean.h"
#include "challenge/records/dc_quiz_answer_state_info.h"
#include "engine/assets/atlas.h"
#include "framework/singleton.h"
#include "resources/asset_bundle_manager.h"

namespace QRN2::DC {

/// The content of the daily challenge: a downloadable pack for each calendar month, with its passages, its
/// questions and its four pictures. A month is read on demand and then stays for the run.
class DCManager : public BaseFramework::Singleton<DCManager> {
 public:
  using SpritePtr = engine::AssetPtr<engine::Sprite>;

  /// The calendar's month, from 1.
  static int month();
  /// Whether the month's pack is on the device.
  static bool IsDCEnable(int month);

  /// Reads a month (-1: this one) and calls `finish` before it returns. Without the pack it does neither.
  void LoadDefaultData(engine::Callback<> finish, int mon = -1);
  engine::Routine Load();

  /// False while no month at all has been read.
  bool IsDCLevelEmpty(int month = DCManager::month()) const;

  /// Each gives nothing for what has not been read or is not there.
  const DCBean* GetDCBean(int month = DCManager::month()) const;
  const DCQuizBean* GetDCQuizBean(int month, int index) const;
  const DCQuizBean* GetRandomDCQuizBean(int month) const;
  std::vector<const DCQuizBean*> GetRandomDCQuizBean(int month, int count, const std::set<int>& except) const;
  SpritePtr GetSprite(int month, int index) const;
  std::vector<SpritePtr> GetSprite(int month = DCManager::month()) const;

  /// True from `Download` until its end has been reported.
  static bool isDowaloading() { return instance()._isDowaloading; }
  /// The callbacks replace those of any earlier call.
  static void Download(int month, AssetBundleManager::DownloadProgress downloadProgress = {},
                       engine::Callback<bool> downloadFinish = {});
  static void DoFinish(bool success, int month);
  static void UnRegister();
  /// Reports a step of a month's download to analytics.
  static void LogDownload(std::string_view action, int month);

 private:
  void Parse(AssetBundleUnit& pack, int month);
  DCQuizAnswerStateInfo::Pool PoolOf(int month) const;

  std::map<int, DCBean> _dicDCBeans;
  std::map<int, std::vector<DCQuizBean>> _dicQuizBeans;
  std::map<int, engine::AssetPtr<engine::SpriteAtlas>> _spriteAtlas;

  AssetBundleManager::DownloadProgress _downloadProgress;
  engine::Callback<bool> _downloadFinish;
  bool _isDowaloading = false;
};

}  // namespace QRN2::DC
