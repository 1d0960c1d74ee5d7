/*
 * Supplies the fixed texts with which analytics events are reported. An event class passes itself
 * to `ABSName`, which cuts out the class name at compile time and lower-cases it, so renaming a
 * class renames its event, while renaming a constant changes nothing that is sent. A caller
 * combines the parts, as `CoinPanel::OnClick` does with `SCR_GAME::NAME` and
 * `COMMON::CLICK_BTN_SHOP`. Texts with `{0}` are patterns to be filled first. The lower-case
 * buffer holds 48 characters, closing zero included; the longest name here has 30.
 */
#pragma once

#include "core/const/abs_name.h"

/// The analytics events: a class for each, whose `NAME` is the event's name and whose constants are its
/// actions and labels. Reports are keyed on these texts, misspellings included.
namespace Const::Analytics {

/// Not an event: the texts that many events share.
struct COMMON {
  static constexpr char SHOW[] = "show";
  static constexpr char SHOW_FROM[] = "show_from";
  static constexpr char CLOSE[] = "close";
  static constexpr char CALL[] = "call";
  static constexpr char CLICK[] = "click";
  // The text says "form" where the constant says FROM. Changing it would start a second, separate
  // label in the reports.
  static constexpr char CLICK_FROM[] = "click_form";
  static constexpr char LOADING[] = "loading";
  static constexpr char MAP[] = "map";
  static constexpr char LEVELPASS[] = "level_pass";
  // `CoinPanel` also stores this text, `DAILY_CHALLENGE` or `DAILY_CHALLENGE_QUIZ` as the place
  // from which the shop was opened.
  static constexpr char GAME[] = "game";
  static constexpr char GAME_MENU[] = "game_menu";
  static constexpr char DAILY_CHALLENGE[] = "daily_challenge";
  static constexpr char DAILY_CHALLENGE_QUIZ[] = "daily_challenge_quiz";
  static constexpr char STORY_X[] = "story_{0}";
  // Filled with 2, 3 and 4 it gives "lv_2_3_4", so a caller has to supply three values.
  static constexpr char LEVEL_X[] = "lv_{0}_{1}_{2}";
  static constexpr char FRAG_X[] = "frag_{0}_{1}";
  // The trailing underscore in the constant tells this pattern with two values from `QUIZ_X`
  // below, which takes one.
  static constexpr char QUIZ_X_[] = "quiz_{0}_{1}";
  static constexpr char STAR_X[] = "star_{0}";
  static constexpr char PICTURE_X[] = "picture_{0}";
  static constexpr char QUIZ_X[] = "quiz_{0}";
  // A header that defines TRUE or FALSE as macros would rewrite this declaration or the next, so
  // none may come before this one.
  static constexpr char TRUE[] = "true";
  static constexpr char FALSE[] = "false";
  static constexpr char ON[] = "on";
  static constexpr char OFF[] = "off";
  static constexpr char YES[] = "yes";
  static constexpr char NO[] = "no";
  static constexpr char START[] = "start";
  static constexpr char FINISH[] = "finish";
  static constexpr char SHOW_SPIN_RESULT[] = "show_spin_result";
  static constexpr char GEMS_X[] = "gems_{0}";
  // The value sits in the middle: 50 gives "gems_50_video" here and "gems_50" with the pattern
  // above.
  static constexpr char GEMS_X_VIDEO[] = "gems_{0}_video";
  static constexpr char HINT[] = "hint";
  // Of the three hint texts this one alone takes a value.
  static constexpr char HINT_X[] = "hint_{0}";
  static constexpr char HINT_VIDEO[] = "hint_video";
  static constexpr char BUY_GEMS[] = "buy_gems";
  static constexpr char CLICK_ANDROID_BACK[] = "click_android_back";
  static constexpr char CLICK_BTN_MAP[] = "click_btn_map";
  static constexpr char CLICK_BTN_BACK[] = "click_btn_back";
  static constexpr char CLICK_BTN_PLAY[] = "click_btn_play";
  static constexpr char CLICK_BTN_CONTINUE[] = "click_btn_continue";
  static constexpr char CLICK_BTN_CLAIM[] = "click_btn_claim";
  static constexpr char CLICK_BTN_YES[] = "click_btn_yes";
  static constexpr char CLICK_BTN_NO[] = "click_btn_no";
  static constexpr char GEMS_STATE[] = "gems_state";
  static constexpr char LEVEL_STATE[] = "level_state";
  static constexpr char SALE_STATE[] = "sale_state";
  static constexpr char CLICK_BTN_SHOP[] = "click_btn_shop";
  static constexpr char CLICK_BTN_MENU[] = "click_btn_menu";
};

// Has `RETRY`, which `ACT_DAILY_CHALLENGE_DOWNLOAD` lacks. The other texts are the same in both,
// so `NAME` has to tell the two downloads apart.
struct ACT_STORY_DOWNLOAD : ABSName<ACT_STORY_DOWNLOAD> {
  static constexpr char START[] = "start";
  static constexpr char FINISH[] = "finish";
  static constexpr char FAIL[] = "fail";
  static constexpr char RETRY[] = "retry";
};

// These texts are about the dialog, those of `ACT_STORY_DOWNLOAD` about the download itself, so a
// click here and a start there are separate reports.
struct DLG_STORY_DOWNLOAD : ABSName<DLG_STORY_DOWNLOAD> {
  static constexpr char SHOW[] = "show";
  static constexpr char CLICK_BTN_DOWNLOAD[] = "click_btn_download";
  static constexpr char CLOSE[] = "close";
};

struct ACT_DAILY_CHALLENGE_DOWNLOAD : ABSName<ACT_DAILY_CHALLENGE_DOWNLOAD> {
  static constexpr char START[] = "start";
  static constexpr char FINISH[] = "finish";
  static constexpr char FAIL[] = "fail";
};

// Has the same three texts as `DLG_STORY_DOWNLOAD`, but in arrays of its own, so compare such
// texts by content and not by address.
struct DLG_DAILY_CHALLENGE_DOWNLOAD : ABSName<DLG_DAILY_CHALLENGE_DOWNLOAD> {
  static constexpr char SHOW[] = "show";
  static constexpr char CLICK_BTN_DOWNLOAD[] = "click_btn_download";
  static constexpr char CLOSE[] = "close";
};

struct SCR_STORY_PASS : ABSName<SCR_STORY_PASS> {
  static constexpr char SHOW[] = "show";
  static constexpr char CLICK_QUIZ_ACTIVATED[] = "click_quiz_activated";
  static constexpr char CLICK_QUIZ_COUNTING[] = "click_quiz_counting";
  static constexpr char CLICK_QUIZ_MEDAL[] = "click_quiz_medal";
  static constexpr char CLICK_REPLAY[] = "click_replay";
  // Repeats `COMMON::CLICK_BTN_CONTINUE`. The two are not linked, so a change to one leaves the
  // other as it was.
  static constexpr char CLICK_BTN_CONTINUE[] = "click_btn_continue";
};

struct SCR_STORY_LEVEL_SELECT : ABSName<SCR_STORY_LEVEL_SELECT> {
  static constexpr char SHOW_FROM[] = "show_from";
  // The text is not the constant's name in lower case; it equals `COMMON::GAME`.
  static constexpr char SHOW_FROM_VALUE[] = "game";
  static constexpr char CLICK_BTN_LEVEL[] = "click_btn_level";
  static constexpr char CLICK_BTN_LEVEL_FINISHED[] = "click_btn_level_finished";
  static constexpr char CLICK_BTN_STORY_MAP[] = "click_btn_story_map";
  static constexpr char CLICK_ANDROID_BACK[] = "click_android_back";
};

// An empty body is enough for an event: `NAME`, here "scr_home", comes from the base, and shared
// actions can be taken from `COMMON`.
struct SCR_HOME : ABSName<SCR_HOME> {};

struct SCR_LOADING : ABSName<SCR_LOADING> {};

struct SCR_BACKGROUND_STORY : ABSName<SCR_BACKGROUND_STORY> {
  // No underscore stands before the value, unlike in `COMMON::STORY_X`: 3 gives
  // "show_background_story3".
  static constexpr char SHOW_BACKGROUND_STORY[] = "show_background_story{0}";
};

struct ACT_LOADING_FINISH : ABSName<ACT_LOADING_FINISH> {
  static constexpr char SHOW_LEVEL_PROGRESS[] = "show_level_progress";
  static constexpr char SHOW_LOADING_TIME[] = "show_loading_time";
  // In this and the next two the text does not follow the constant: "real" moves to the end here
  // and is absent from the others. Search by the text when matching a report to the code.
  static constexpr char SHOW_LOADING_REAL_TIME[] = "show_loading_time_real";
  static constexpr char SHOW_LOADING_REAL_TIME_FIRST[] = "show_loading_time_first";
  static constexpr char SHOW_LOADING_REAL_TIME_TOTAL[] = "show_loading_time_total";
};

struct SCR_MAP : ABSName<SCR_MAP> {
  // The story's state is part of the text in this and the next two, so a caller picks a constant
  // and fills in nothing.
  static constexpr char CLICK_STORY_LOCKED[] = "click_story_locked";
  static constexpr char CLICK_STORY_DOING[] = "click_story_doing";
  static constexpr char CLICK_STORY_FINISHED[] = "click_story_finished";
  static constexpr char CLICK_COMING_SOON[] = "click_coming_soon";
  static constexpr char FINISH_STORY[] = "finish_story";
  // The text has "servey", and so does `SCR_GAME::CLICK_BTN_SURVEY`, so a filter on the action
  // matches both events.
  static constexpr char CLICK_BTN_SURVEY[] = "click_btn_servey";
  static constexpr char CLICK_BTN_DAILY_CHALLENGE[] = "click_btn_daily_challenge";
};

struct SCR_FRAGMENT_PASS : ABSName<SCR_FRAGMENT_PASS> {
  static constexpr char SCROLL_VERSE[] = "scroll_verse";
};

struct ACT_FRAGMENT_PASS_READ : ABSName<ACT_FRAGMENT_PASS_READ> {
  // The same pattern as `COMMON::FRAG_X`: 2 and 5 give "frag_2_5".
  static constexpr char FRAG[] = "frag_{0}_{1}";
};

struct ACT_STORY_PASS_READ : ABSName<ACT_STORY_PASS_READ> {
  static constexpr char STORY[] = "story_{0}";
};

// Shares its pattern with `ACT_STORY_PASS_READ`: the value 4 gives "story_4" in both, and the
// event name has to tell them apart.
struct ACT_STORY_FINISHED_READ : ABSName<ACT_STORY_FINISHED_READ> {
  static constexpr char STORY[] = "story_{0}";
};

struct ACT_STORY_PLAY : ABSName<ACT_STORY_PLAY> {
  static constexpr char START_STORY[] = "start_story";
  static constexpr char START_FRAGMENT[] = "start_fragment";
  static constexpr char FINISH_FRAGMENT[] = "finish_fragment";
  // `SCR_MAP::FINISH_STORY` has this text too, so a count of finished stories must name the event
  // and not just the action.
  static constexpr char FINISH_STORY[] = "finish_story";
};

struct SCR_GAME : ABSName<SCR_GAME> {
  static constexpr char CLICK_BTN_EXTRA_WORD[] = "click_btn_extra_word";
  static constexpr char CLICK_BTN_FREE[] = "click_btn_free";
  static constexpr char SHOW_BTN_SPIN[] = "show_btn_spin";
  static constexpr char CLICK_BTN_SPIN[] = "click_btn_spin";
  static constexpr char CLICK_BTN_SHUFFLE[] = "click_btn_shuffle";
  static constexpr char CLICK_BTN_HINT[] = "click_btn_hint";
  static constexpr char CLICK_BTN_STICK[] = "click_btn_stick";
  // The text equals `COMMON::LEVELPASS`, whose constant is written without the underscore.
  static constexpr char LEVEL_PASS[] = "level_pass";
  static constexpr char CLICK_BTN_SURVEY[] = "click_btn_servey";
};

// The prefix is part of the event name, so "scr_level_pass" and the "act_level_pass" of the class
// below are two events.
struct SCR_LEVEL_PASS : ABSName<SCR_LEVEL_PASS> {
  static constexpr char SHOW_BTN_VIDEO[] = "show_btn_video";
  static constexpr char CLICK_BTN_VIDEO[] = "click_btn_video";
};

struct ACT_LEVEL_PASS : ABSName<ACT_LEVEL_PASS> {
  static constexpr char START_LEVEL[] = "start_level";
  static constexpr char PLAY_LEVEL[] = "play_level";
  static constexpr char FINISH_LEVEL[] = "finish_level";
};

// This event and the six below have no texts of their own. Each still needs a class, as the class
// name is the source of `NAME`.
struct ACT_LEVEL_GEMS : ABSName<ACT_LEVEL_GEMS> {};

struct ACT_LEVEL_EXTRA_COUNT : ABSName<ACT_LEVEL_EXTRA_COUNT> {};

struct ACT_LEVEL_EXTRA_WORD : ABSName<ACT_LEVEL_EXTRA_WORD> {};

struct ACT_LEVEL_EXTRA_FIRST : ABSName<ACT_LEVEL_EXTRA_FIRST> {};

struct ACT_LEVEL_TIME_COUNT : ABSName<ACT_LEVEL_TIME_COUNT> {};

struct ACT_LEVEL_FAIL_COUNT : ABSName<ACT_LEVEL_FAIL_COUNT> {};

struct ACT_LEVEL_FAIL_WORD : ABSName<ACT_LEVEL_FAIL_WORD> {};

struct DLG_SHOP : ABSName<DLG_SHOP> {
  static constexpr char CLICK_BTN_ITEM[] = "click_btn_item";
  static constexpr char CLICK_BTN_RESTORE[] = "click_btn_restore";
  static constexpr char ADS_GUIDE[] = "ads_guide";
  static constexpr char NO_GEMS[] = "no_gems";
  static constexpr char SHOW_ONSALE[] = "show_onsale";
  // Contains the text of `NO_GEMS`, so a search for part of a text finds both, while an exact one
  // keeps them apart.
  static constexpr char DAILY_CHALLENGE_NO_GEMS[] = "daily_challenge_no_gems";
};

struct DLG_SALE_OFFER : ABSName<DLG_SALE_OFFER> {
  static constexpr char CLICK_BTN_BUY[] = "click_btn_buy";
  static constexpr char SHOW_TIME[] = "show_time";
};

struct DLG_STORY_QUIZ : ABSName<DLG_STORY_QUIZ> {
  static constexpr char CLICK_CORRECT[] = "click_correct";
  static constexpr char CLICK_WRONG[] = "click_wrong";
};

struct DLG_QUIZ_MASTER : ABSName<DLG_QUIZ_MASTER> {
  static constexpr char QUIZ[] = "quiz";
  static constexpr char STORY[] = "story";
};

struct ACT_BUY : ABSName<ACT_BUY> {
  static constexpr char START_BUY[] = "start_buy";
  static constexpr char FINISH_BUY[] = "finish_buy";
  static constexpr char USD_BUY[] = "usd_buy";
  // Built like `FAIL_X` below, with one value after the underscore, although this constant has no
  // X in its name.
  static constexpr char SUCCESS_[] = "success_{0}";
  static constexpr char FAIL_X[] = "fail_{0}";
};

struct DLG_RESTORE : ABSName<DLG_RESTORE> {
  static constexpr char CLICK_BTN_OK[] = "click_btn_ok";
};

struct DLG_SHOP_CLOSE_VIDEO : ABSName<DLG_SHOP_CLOSE_VIDEO> {
  static constexpr char CLICK_BTN_WATCH[] = "click_btn_watch";
};

// Lists button clicks alone. For showing and closing the dialog `COMMON` has `SHOW` and `CLOSE`.
struct DLG_MENU : ABSName<DLG_MENU> {
  static constexpr char CLICK_BTN_NOTIFICATION[] = "click_btn_notification";
  static constexpr char CLICK_BTN_MUSIC[] = "click_btn_music";
  static constexpr char CLICK_BTN_SOUND[] = "click_btn_sound";
  static constexpr char CLICK_BTN_HOW[] = "click_btn_how";
  static constexpr char CLICK_BTN_CONTACT[] = "click_btn_contact";
};

struct DLG_HOW_TO_PLAY : ABSName<DLG_HOW_TO_PLAY> {
  static constexpr char SCROLL[] = "scroll";
  // The value 2 gives "page_2"; whether pages count from 0 or 1 is decided by the caller.
  static constexpr char PAGE_X[] = "page_{0}";
};

struct DLG_EXTRA_WORD : ABSName<DLG_EXTRA_WORD> {
  // The percent sign is plain text after the value, so 40 gives "progress_40%". In a printf-style
  // format it would begin a conversion.
  static constexpr char PROGRESS_X[] = "progress_{0}%";
};

struct DLG_LUCKY_SPIN : ABSName<DLG_LUCKY_SPIN> {
  static constexpr char SHOW_SPIN_RESULT[] = "show_spin_result";
  static constexpr char SHOW_BTN_VIDEO[] = "show_btn_video";
  static constexpr char CLICK_BTN_VIDEO[] = "click_btn_video";
  static constexpr char SHOW_REWARD_RESULT[] = "show_reward_result";
  static constexpr char GEMS_X[] = "gems_{0}";
  static constexpr char HINT_VIDEO[] = "hint_video";
  static constexpr char STICK_VIDEO[] = "stick_video";
  static constexpr char BUY_GEMS[] = "buy_gems";
  // With 20 it gives "gems_20_video", which a filter for texts that begin with "gems_20" finds
  // along with the plain "gems_20".
  static constexpr char GEMS_X_VIDEO[] = "gems_{0}_video";
};

// Both texts also occur in `DLG_LUCKY_SPIN`, so the results of the two spins are told apart by the
// event.
struct DLG_LEVEL_PASS_SPIN : ABSName<DLG_LEVEL_PASS_SPIN> {
  static constexpr char SHOW_SPIN_RESULT[] = "show_spin_result";
  static constexpr char GEMS_X[] = "gems_{0}";
};

struct DLG_DAILY_REWARD : ABSName<DLG_DAILY_REWARD> {
  static constexpr char CLICK_REWARD[] = "click_reward";
  // The kind of reward is part of the text here and in the next one, so a new kind needs a new
  // constant.
  static constexpr char SHOW_REWARD_GEMS[] = "show_reward_gems";
  static constexpr char SHOW_REWARD_HINT_DISCOUNT[] = "show_reward_hint_discount";
};

struct DLG_RATE_US : ABSName<DLG_RATE_US> {};

struct DLG_REMOVE_ADS : ABSName<DLG_REMOVE_ADS> {};

struct ACT_GUIDE : ABSName<ACT_GUIDE> {
  // No underscore before the value: 3 gives "pass_step3".
  static constexpr char PASS_STEP_X[] = "pass_step{0}";
};

struct DLG_GUIDE : ABSName<DLG_GUIDE> {
  // A text of its own beside the two numbered ones. The digits in this class are fixed and not
  // filled in.
  static constexpr char CONNECT[] = "connect";
  static constexpr char CONNECT1[] = "connect1";
  static constexpr char CONNECT2[] = "connect2";
  static constexpr char HINT[] = "hint";
  static constexpr char EXTRAWORD1[] = "extraword1";
  static constexpr char EXTRAWORD2[] = "extraword2";
  static constexpr char BONUSWORD1[] = "bonusword1";
  static constexpr char BONUSWORD2[] = "bonusword2";
  static constexpr char STICK1[] = "stick1";
  static constexpr char STICK2[] = "stick2";
  // Constant and text agree on "frament", so a search for "fragment" misses this one and the next.
  static constexpr char FRAMENT1[] = "frament1";
  static constexpr char FRAMENT2[] = "frament2";
  static constexpr char STORYMAP1[] = "storymap1";
  static constexpr char STORYMAP2[] = "storymap2";
  // Written without the underscore that `COMMON::DAILY_CHALLENGE` has, so a search for
  // "daily_challenge" does not find this text.
  static constexpr char DAILY_CHALLENGE1[] = "dailychallenge1";
  static constexpr char DAILY_CHALLENGE2[] = "dailychallenge2";
};

// The only event here whose name begins with "view_", which a grouping by prefix has to allow for.
struct VIEW_MAP_ANGEL : ABSName<VIEW_MAP_ANGEL> {
  static constexpr char CLICK_ANGEL_AT_STORY[] = "click_angel_at_story";
  static constexpr char CLICK_ANGEL_AT_BOTTOM[] = "click_angel_at_bottom";
  static constexpr char SHOW_ANGEL_AUTO_ANI[] = "show_angel_auto_ani";
};

struct ACT_AB_TEST : ABSName<ACT_AB_TEST> {
  static constexpr char ID[] = "id";
  // A fixed text, though `COMMON::STORY_X` filled with 1 gives the same "story_1".
  static constexpr char STORY_1[] = "story_1";
};

// Says where gems came from, while `ACT_GEMS_COST` says what they went on. Many texts can be
// grouped by "reward_" or "video_", but `IAP` and `STORY_QUIZ` fall outside both.
struct ACT_GEMS_EARN : ABSName<ACT_GEMS_EARN> {
  static constexpr char IAP[] = "iap";
  static constexpr char REWARD_EXTRA_WORD[] = "reward_extra_word";
  static constexpr char REWARD_BONUS_WORD[] = "reward_bonus_word";
  static constexpr char REWARD_FRAGMENT[] = "reward_fragment";
  static constexpr char REWARD_STORY[] = "reward_story";
  static constexpr char REWARD_DAILY[] = "reward_daily";
  static constexpr char REWARD_LUCKY_SPIN[] = "reward_lucky_spin";
  static constexpr char VIDEO_GAME_BTN[] = "video_game_btn";
  static constexpr char VIDEO_SHOP_CLOSE[] = "video_shop_close";
  static constexpr char VIDEO_LEVEL_PASS[] = "video_level_pass";
  static constexpr char VIDEO_LUCKY_SPIN[] = "video_lucky_spin";
  // Here the constant has the odd spelling and the text is "reward_survey", the reverse of
  // `SCR_MAP::CLICK_BTN_SURVEY`.
  static constexpr char REWARD_SERVEY[] = "reward_survey";
  static constexpr char STORY_QUIZ[] = "story_quiz";
  static constexpr char REWARD_ACHIEVEMENT[] = "reward_achievement";
  // The text ends in "limited", not in the constant's LIMIT.
  static constexpr char REWARD_ACHIEVEMENT_LIMIT[] = "reward_achievement_limited";
};

struct ACT_GEMS_COST : ABSName<ACT_GEMS_COST> {
  static constexpr char COST_HINT[] = "cost_hint";
  static constexpr char COST_STICK[] = "cost_stick";
  static constexpr char COST_CHANGE[] = "cost_change";
  static constexpr char COST_REMOVE[] = "cost_remove";
};

struct ACT_PROPS_EARN : ABSName<ACT_PROPS_EARN> {
  // `ACT_GEMS_EARN` has a `REWARD_DAILY` too, with the text "reward_daily", so the class named in
  // the code decides which text goes out.
  static constexpr char REWARD_DAILY[] = "reward_daily_hint";
  static constexpr char IAP_HINT[] = "iap_hint";
  static constexpr char IAP_STICK[] = "iap_stick";
  static constexpr char VIDEO_LUCKY_SPIN_HINT[] = "video_lucky_spin_hint";
  static constexpr char VIDEO_LUCKY_SPIN_STICK[] = "video_lucky_spin_stick";
};

struct ACT_PROPS_COST : ABSName<ACT_PROPS_COST> {
  static constexpr char GAME_HINT[] = "game_hint";
  static constexpr char GAME_STICK[] = "game_stick";
  // The same text stands in `ACT_PROPS_EARN`, so adding up by action alone would mix props earned
  // with props spent.
  static constexpr char VIDEO_LUCKY_SPIN_HINT[] = "video_lucky_spin_hint";
  static constexpr char VIDEO_LUCKY_SPIN_STICK[] = "video_lucky_spin_stick";
};

// This and the two interstitial events below consist of a name alone. They carry the place in the
// event name, where `AD_GAME_REWARD` carries it in its texts.
struct AD_GAME_PAGE_BANNER : ABSName<AD_GAME_PAGE_BANNER> {};

struct AD_LEVEL_PASS_INTERSTITIAL : ABSName<AD_LEVEL_PASS_INTERSTITIAL> {};

struct AD_SWITCH_INTERSTITIAL : ABSName<AD_SWITCH_INTERSTITIAL> {};

struct AD_GAME_REWARD : ABSName<AD_GAME_REWARD> {
  static constexpr char SHOP_CLOSE[] = "shop_close";
  static constexpr char GAME_BUTTON[] = "game_button";
  static constexpr char LUCKY_SPIN_GEMS[] = "lucky_spin_gems";
  static constexpr char LUCKY_SPIN_HINT[] = "lucky_spin_hint";
  static constexpr char LUCKY_SPIN_STICK[] = "lucky_spin_stick";
  static constexpr char LEVEL_PASS_BUTTON[] = "level_pass_button";
};

struct NOTIF_DAILY : ABSName<NOTIF_DAILY> {
  static constexpr char SHOW_NOTIFICATION[] = "show_notification";
  static constexpr char ENTER_NOTIFICATION[] = "enter_notification";
};

// Here "dlg" comes last, so the event is "notif_sys_tips_dlg" and is not found among those that
// begin with "dlg_".
struct NOTIF_SYS_TIPS_DLG : ABSName<NOTIF_SYS_TIPS_DLG> {
  static constexpr char SHOW_DLG_NOTIFICATION[] = "show_dlg_notification";
  static constexpr char SHOW_SETTING_RESULT[] = "show_setting_result";
};

struct NOTIF_UI_LAUNCH : ABSName<NOTIF_UI_LAUNCH> {
  static constexpr char START_APP[] = "start_app";
};

struct SOURCE : ABSName<SOURCE> {
  static constexpr char MEDIA_SOURCE[] = "media_source";
  // Differs from `USER_PROPERTIES::CAMPAIGN`, whose text is "campaign", so the two do not match
  // when compared as text.
  static constexpr char CAMPAINGN[] = "campaingn";
  static constexpr char ORGANIC[] = "organic";
  static constexpr char NO_SET[] = "no_set";
};

struct USER_PROPERTIES : ABSName<USER_PROPERTIES> {
  // Capitals count: `ABSName` lower-cases class names alone, and constants stay as written. This
  // text, the next one and `COST_CENTS_USD` are the three in this header that have capitals.
  static constexpr char ABTEST_GOURP_ID[] = "abTestGroupId";
  static constexpr char ABTEST_LANGUAGE[] = "abTestLanguage";
  static constexpr char ADS_AB_TEST[] = "ads_ab_test";
  static constexpr char MEDIA_SOURCE[] = "media_source";
  static constexpr char CAMPAIGN[] = "campaign";
  static constexpr char AF_SITEID[] = "af_siteid";
  static constexpr char AF_STATUS[] = "af_status";
  static constexpr char CAMPAIGN_ID[] = "campaign_id";
  static constexpr char ADSET_ID[] = "adset_id";
  static constexpr char AD_ID[] = "ad_id";
  static constexpr char COST_CENTS_USD[] = "cost_cents_USD";
  static constexpr char AF_CHANNEL[] = "af_channel";
};

struct ACT_USER_MARKETING : ABSName<ACT_USER_MARKETING> {
  static constexpr char USER_ADS_REWARD[] = "user_ads_reward";
  static constexpr char USER_LEVEL_PASS[] = "user_level_pass";
  static constexpr char USER_ACTIVE[] = "user_active";
  static constexpr char USER_IAP[] = "user_iap";
};

// Each text is its constant in lower case. The digits are fixed parts of it, so another number
// needs a constant of its own.
struct GRT_1R_FINISH : ABSName<GRT_1R_FINISH> {
  static constexpr char GRT_1R_FINISH_3STORY_1D[] = "grt_1r_finish_3story_1d";
  static constexpr char GRT_1R_FINISH_4STORY_1D[] = "grt_1r_finish_4story_1d";
  static constexpr char GRT_1R_FINISH_1QUIZ_1D[] = "grt_1r_finish_1quiz_1d";
  static constexpr char GRT_1R_2SESSION_1D[] = "grt_1r_2session_1d";
  static constexpr char GRT_1R_CORRECT_1QUIZ_1D[] = "grt_1r_correct_1quiz_1d";
  static constexpr char GRT_1R_FINISH_20LEVEL_1D[] = "grt_1r_finish_20level_1d";
  static constexpr char GRT_1R_FINISH_30LEVEL_1D[] = "grt_1r_finish_30level_1d";
  static constexpr char GRT_1R_3HINT_1D[] = "grt_1r_3hint_1d";
  static constexpr char GRT_1R_3SHUFFLE_1D[] = "grt_1r_3shuffle_1d";
  static constexpr char GRT_1R_3REWARDAD_1D[] = "grt_1r_3rewardad_1d";
  static constexpr char GRT_1R_SHOW_1SHOP_1D[] = "grt_1r_show_1shop_1d";
  static constexpr char GRT_1R_SESSION_2D[] = "grt_1r_session_2d";
};

struct DLG_STORY_REWARD : ABSName<DLG_STORY_REWARD> {};

struct DLG_SURVEY : ABSName<DLG_SURVEY> {};

struct DLG_SURVEY_REWARD : ABSName<DLG_SURVEY_REWARD> {};

struct DLG_NOTIF_TIP : ABSName<DLG_NOTIF_TIP> {
  static constexpr char SHOW_DLG_NOTIF[] = "show_dlg_notif";
};

struct SCR_DAILY_CHALLENGE : ABSName<SCR_DAILY_CHALLENGE> {
  static constexpr char SHOW_STAR[] = "show_star";
  static constexpr char CLICK_BTN_COLLECTION[] = "click_btn_collection";
  static constexpr char CLICK_PICTURE_FINISHED[] = "click_picture_finished";
  static constexpr char CLICK_PICTURE_DOING[] = "click_picture_doing";
  static constexpr char CLICK_PICTURE_LOCKED[] = "click_picture_locked";
};

// The shop button is not listed here because `CoinPanel::OnClick` reports it for this screen with
// the text from `COMMON`.
struct SCR_DAILY_CHALLENGE_QUIZ : ABSName<SCR_DAILY_CHALLENGE_QUIZ> {
  static constexpr char CLICK_BTN_CHANGE[] = "click_btn_change";
  static constexpr char CLICK_BTN_REMOVE[] = "click_btn_remove";
};

struct ACT_DAILY_CHALLENGE : ABSName<ACT_DAILY_CHALLENGE> {
  // The text is "finish_star" although the constant begins with FNISH, so look for the text when
  // searching from a report.
  static constexpr char FNISH_STAR[] = "finish_star";
};

struct ACT_DAILY_CHALLENGE_QUIZ : ABSName<ACT_DAILY_CHALLENGE_QUIZ> {
  static constexpr char FINISH_RIGHT[] = "finish_right";
  static constexpr char FINISH_WRONG[] = "finish_wrong";
};

struct DLG_DAILY_CHALLENGE_COLLECTION : ABSName<DLG_DAILY_CHALLENGE_COLLECTION> {
  // Shortened to "pic" here, while `SCR_DAILY_CHALLENGE` writes "picture", so a search for
  // "picture" finds the clicks of that screen and not these.
  static constexpr char CLICK_PIC[] = "click_pic";
  static constexpr char CLICK_PIC_LOCKED[] = "click_pic_locked";
  static constexpr char PIC_DETAIL[] = "pic_detail";
};

struct DLG_DAILY_CHALLENGE_PIC_DETAIL : ABSName<DLG_DAILY_CHALLENGE_PIC_DETAIL> {
  static constexpr char COLLECTION[] = "collection";
};

struct DLG_DAILY_CHALLENGE_AD : ABSName<DLG_DAILY_CHALLENGE_AD> {};

}  // namespace Const::Analytics
