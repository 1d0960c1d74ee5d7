#pragma once

#include <array>
#include <vector>

/// The numbers that tune the game. The tables of prizes are in `reward_tables.h`.
namespace Const::Value {

inline constexpr int DEFAULT_COIN = 300;
inline constexpr int COIN_COLOR_LIMIT = 240;
inline constexpr int COIN_TEXT_LIMIT = 9999999;
inline constexpr int MAP_ENABLE_STORY = 1;
inline constexpr int BONUS_REWARD = 5;

inline constexpr int HINT_COST = 120;
inline constexpr int HINT_BUFF_GET_DELAY = 120;
inline constexpr int HINT_BUFF_DURATION = 3600;

inline constexpr int STICK_COST = 360;
inline constexpr int STICK_MIN_COUNT = 3;
inline constexpr int STICK_MAX_COUNT = 8;
inline constexpr int STICK_GUIDE_LEVEL = 36;

inline constexpr int SPIN_SHOW_FAILED_COUNT1 = 5;
inline constexpr int SPIN_SHOW_FAILED_COUNT2 = 10;
inline constexpr int SPIN_SHOW_COIN_COUNT = 300;
inline constexpr int SPIN_BUTTON_SHOW_TIME = 10;

inline constexpr int EXTRA_WORD_TARGET_COUNT1 = 5;
inline constexpr int EXTRA_WORD_TARGET_COUNT2 = 10;
inline constexpr int EXTRA_WORD_REWARD = 50;
inline constexpr int EXTRA_WORD_REWARD_LIMIT_COUNT = 2;
inline constexpr int SHOW_INSPIRE_COUNT = 5;

inline constexpr int GUIDE_LEVEL_1 = 0;
inline constexpr int GUIDE_LEVEL_1_LOOPS = -1;
inline constexpr int GUIDE_LEVEL_RE_STORY = 1;
inline constexpr int GUIDE_LEVEL_RE_LOOPS = 2;
inline constexpr int GUIDE_CHECK_RE_TIME = 10;
inline constexpr int GUIDE_HINT_LEVEL_INDEX = 3;
inline constexpr int SECTION_PASS_REWARD = 24;

inline constexpr int RATE_US_SHOW_STORY = 4;
inline constexpr int RATE_US_MAX_REFUSE = 3;
inline constexpr int NOTIFICATION_TIME = 20;

inline constexpr int USER_MARKET_ADS = 56;
inline constexpr int USER_MARKET_LEVEL = 70;
inline constexpr int USER_MARKET_ACTIVE = 4;
inline constexpr float USER_MARKET_IAP = 0.99f;

inline constexpr int QUIZ_COUNT_DOWN_SECONDS = 180;
inline constexpr int QUIZ_UNANSWER_PRO = 5;
inline constexpr int QUIZ_ERROR_PRO = 1;
inline constexpr int QUIZ_REWARD = 3;
inline constexpr int QUIZ_UNLOCK_STORY_INDEX = 0;
inline constexpr int QUIZ_UNLOCK_SECTION_INDEX = 1;

inline constexpr int DC_REMOVE_COST = 60;
inline constexpr int DC_CHANGE_COST = 60;
inline constexpr int DC_QUIZ_TIME = 15;
inline constexpr int DC_QUIZ_LIFE = 3;
inline constexpr int DC_QUIZ_COUNT_PERDAY = 10;

inline constexpr int LEVEL_PASS_REWARD = 24;
inline constexpr int GAME_ARCHIVE_SHOW_LEVEL = 5;
inline constexpr int GAME_DC_GUIDE_LEVEL = 10;

inline constexpr int AD_FREE_COIN = 30;
inline constexpr int AD_FREE_ENABLE_LEVEL = 9;
inline constexpr int AD_INT_ENABLE_LEVEL = 13;
inline constexpr int AD_INT_CD_TIME1 = 30;
inline constexpr int AD_INT_CD_TIME2 = 120;
inline constexpr int AD_INT_CD_LEVEL = 2;
inline constexpr int AD_BANNER_ENABLE_LEVEL = 13;
inline constexpr int AD_REMOVEADSDIALOG_MAXSHOW = 3;
inline constexpr int AD_REMOVEADSDIALOG_SHOWINT = 3;

inline constexpr int STORY_TEN_INDEX = 9;
inline constexpr int STORY_FIFTEEN_INDEX = 14;
inline constexpr int STORY_TWENTY_FIVE_INDEX = 24;

/// The right answers of a challenge day at which each star is earned.
inline constexpr std::array DC_QUIZ_STAR{2, 4, 7};
/// The stars that each of a month's pictures takes in turn, and the coins it pays.
inline constexpr std::array DC_STORY_STAR{4, 10, 16, 20};
inline constexpr std::array DC_STORY_REWARD{60, 150, 300, 800};
/// The coins for each right answer of a challenge day.
inline constexpr std::array DC_QUIZ_REWARD{0, 0, 0, 0, 0, 0, 0, 3, 4, 5};

struct StoryShape {
  int sections;
  int levelsPerSection;

  constexpr int levels() const { return sections * levelsPerSection; }
};

/// A row for each story. Later stories repeat the last.
inline constexpr std::array<StoryShape, 9> STORY_LEVEL_STRUCT{
    {{2, 2}, {2, 4}, {3, 4}, {4, 4}, {4, 6}, {4, 6}, {6, 6}, {6, 6}, {6, 8}}};

/// For each row of its board, the cells that the stick's tutorial reveals.
extern const std::array<std::vector<int>, 5> STICK_GUIDE_INDEX;

}  // namespace Const::Value

namespace LevelUtil {
struct LevelStructInfo;
}

namespace Const::Method {

/// The coins for finishing a story.
int GET_STORY_PASS_REWARD(int storyIndex);
/// Whether the level-complete dialog offers its spin after this level.
bool IS_LEVEL_PASS_SPIN_ENABLE(const LevelUtil::LevelStructInfo& level);

}  // namespace Const::Method
