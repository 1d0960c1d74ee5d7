#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "framework/singleton.h"

/// What screens hand to each other during a run. None of it is saved.
class StatusManager : public BaseFramework::Singleton<StatusManager> {
 public:
  /// Where each screen was opened from: its analytics label, and sometimes where its back button leads.
  std::string mapShowFrom, storyShowFrom, gameShowFrom, shopShowFrom, freeCoinVideoFrom, downloadShowFrom;
  std::string dcMenuShowFrom, dcQuizShowFrom, dcCollectShowFrom, dcPicDetailShowFrom;
  std::string archiveShowFrom, archiveDetailShowFrom;

  /// The home screen has started the load that it runs once.
  bool isLoadingInit = false;
  bool homeNeedGuide = false;

  /// The survey's block of the remote configuration; null until one has arrived.
  std::shared_ptr<const nlohmann::json> surveyConfig;
  bool isLeaveToSurvey = false;

  bool isGameSpinShowed = false;
  bool isLastChanceShowed = false;
  bool isNeedQuizEffect = false;
  bool isAutoClickQuziBtn = false;
  bool isStoryPoint = false;
  bool isDCPoint = false;

  /// Switches of the debug dialog.
  bool isNoCheckExtraExist = false;
  bool isMultiLuckySpin = false;
  bool isQuizNoCD = false;
  bool isHintQuiz = false;
};
