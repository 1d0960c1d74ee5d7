#pragma once

/// Product identifiers of the store.
namespace Const::Purchase {

inline constexpr char SUPER_BUNDLE_ID[] = "bundle_usd_5_99";
inline constexpr char MEGA_BUNDLE_ID[] = "bundle_usd_12_99";
inline constexpr char BRILLIANT_BUNDLE_ID[] = "bundle_usd_24_99";
inline constexpr char ULTIMATE_BUNDLE_ID[] = "bundle_usd_49_99";
inline constexpr char SPECAIL_OFFER_ID[] = "offer_usd_3_99";
inline constexpr char SUPER_OFFER_ID[] = "offer_usd_7_99";
inline constexpr char MEGA_OFFER_ID[] = "offer_usd_14_99";
inline constexpr char BRILLIANT_OFFER_ID[] = "offer_usd_34_99";
inline constexpr char ULTIMATE_OFFER_ID[] = "offer_usd_99_99";

}  // namespace Const::Purchase

/// Keys of the remote configuration: the survey block with its fields, and the level-complete variant.
namespace Const::ABKey {

inline constexpr char SURVEY_CONFIG[] = "surveyConfig";
inline constexpr char IS_OPEN[] = "isOpen";
inline constexpr char OPEN_LEVEL[] = "openLevel";
inline constexpr char SURVEY_NOTE1[] = "surveyNote1";
inline constexpr char SURVEY_NOTE2[] = "surveyNote2";
inline constexpr char SURVEY_NOTE3[] = "surveyNote3";
inline constexpr char SURVEY_NOTE4[] = "surveyNote4";
inline constexpr char SURVEY_REWARD_GEMS[] = "surveyRewardGems";
inline constexpr char SURVEY_URL[] = "surveyUrl";
inline constexpr char LEVELPASS_AD[] = "ab_test_levelpassad";

}  // namespace Const::ABKey

/// What identifies the game to outside services. The desktop's stand-ins accept anything; a phone release
/// puts its own accounts here.
namespace Const::Account {

inline constexpr char ATTRIBUTION_DEV_KEY[] = "desktop000000000000000";
inline constexpr char AD_PRODUCTION_ID[] = "000000000000000000000000";
inline constexpr char STORE_APP_ID[] = "0000000000";
inline constexpr char ANALYTICS_APP_ID[] = "desktop";
inline constexpr char ANALYTICS_PROJECT_ID[] = "desktop";
inline constexpr char SOCIAL_APP_ID[] = "desktop";
inline constexpr char SOCIAL_CLIENT_ID[] = "desktop";
inline constexpr char CRASH_REPORT_APP_ID[] = "desktop";
inline constexpr char CRASH_REPORT_CHANNEL[] = "desktop";

}  // namespace Const::Account
