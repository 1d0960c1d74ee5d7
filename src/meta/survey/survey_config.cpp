/*
 * Turns the survey's remote block into checked values, and decides from them and the player's
 * records whether the invitation is due. Current() reads the block afresh on each call, so a
 * change to it shows at the next one.
 */
#include "meta/survey/survey_config.h"

#include "core/const/services.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "framework/extensions/string_extension.h"
#include "services/abtest/json_extension.h"

namespace {

std::string WebAddressOnly(const std::string& address) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (BaseFramework::StringExtension::StartsWithIgnoreCase(address, scheme))
      return std::string(scheme) + address.substr(scheme.size());
  }
  return {};
}

}  // namespace

SurveyConfig SurveyConfig::Current() {
  using namespace ABTest::JsonExtension;
  using namespace Const::ABKey;
  const JObject& block = StatusManager::instance().surveyConfig;
  return {.isOpen = GetBool(block, IS_OPEN),
          .openLevel = GetInt(block, OPEN_LEVEL, SurveyConfig().openLevel),
          .surveyNote1 = GetString(block, SURVEY_NOTE1),
          .surveyNote2 = GetString(block, SURVEY_NOTE2),
          .surveyNote3 = GetString(block, SURVEY_NOTE3),
          .surveyNote4 = GetString(block, SURVEY_NOTE4),
          .surveyUrl = WebAddressOnly(GetString(block, SURVEY_URL)),
          .surveyRewardGems = std::clamp(GetInt(block, SURVEY_REWARD_GEMS), 0, StoredRange::kLargest)};
}

// The unlock index counts from 0: with openLevel 5 the invitation is due from index 4 on.
bool SurveyConfig::IsInvitationDue() const {
  return isOpen && PlayerData::rateInfo().surveyState() == RateInfo::SurveyState::Lock &&
         PlayerData::levelInfo().unlockIndex() + 1 >= openLevel;
}
