#pragma once

#include "core/const/prefs_key.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// The player's answers to the rate-us prompt and the survey.
class RateInfo : public BaseFramework::Singleton<RateInfo> {
 public:
  enum class SurveyState { Lock, UnLock, Finish };

  Stored<int> rateUsRefuseCount{Const::PrefsKey::RATE_US_REFUSE_COUNT};
  Stored<bool> rateUsFinish{Const::PrefsKey::RATE_US_FINISH};

  /// A chip was placed in this run.
  bool isChipDraged = false;
  /// This run began a new login day, and has not shown the prompt yet.
  bool isNewDay = false;

  SurveyState surveyState() const { return static_cast<SurveyState>(_surveyState()); }
  void set_surveyState(SurveyState state) { _surveyState = static_cast<int>(state); }

  bool IsCanShowRateUsDialog() const;

 private:
  Stored<int> _surveyState{
      Const::PrefsKey::SURVEY_STATE_V122, 0, {.max = static_cast<int>(SurveyState::Finish)}};
};
