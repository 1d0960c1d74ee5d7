/*
 * Identifies the facts that tasks count by a main type and a number within it. The parser's
 * keyword tables map a task's wording to these constants, and QuestAchieveMessager::SendEvent
 * hands a type of the same form to the task managers. Two types are equal only if both parts are.
 */
#pragma once

// None is the default and, as a filter in GetTaskByCondition, lets every main type pass.
enum class GameTaskMainType { None, Combo, Word, Consume, Level, Quiz, Challenge, Login, AD };

/// A kind of fact that quests and achievements count.
struct GameTaskType {
  GameTaskMainType mainType = GameTaskMainType::None;
  // Unique only within its main type: kComboGreat and kBoardWord both have 0.
  int subType = 0;

  bool IsSameWith(const GameTaskType& other) const { return *this == other; }
  bool operator==(const GameTaskType&) const = default;
};

/// Every kind that the game reports.
namespace GameTasks {

// Each pair has to stay distinct, or two facts would compare equal.
inline constexpr GameTaskType kComboGreat{GameTaskMainType::Combo, 0};
inline constexpr GameTaskType kComboAmazing{GameTaskMainType::Combo, 1};
inline constexpr GameTaskType kComboAwesome{GameTaskMainType::Combo, 2};
inline constexpr GameTaskType kBoardWord{GameTaskMainType::Word, 0};
inline constexpr GameTaskType kExtraWord{GameTaskMainType::Word, 1};
inline constexpr GameTaskType kBonusWord{GameTaskMainType::Word, 2};
inline constexpr GameTaskType kHintUsed{GameTaskMainType::Consume, 0};
inline constexpr GameTaskType kStickUsed{GameTaskMainType::Consume, 1};
inline constexpr GameTaskType kCoinsSpent{GameTaskMainType::Consume, 2};
inline constexpr GameTaskType kLevelPassed{GameTaskMainType::Level, 0};
inline constexpr GameTaskType kStoryFinished{GameTaskMainType::Level, 1};
inline constexpr GameTaskType kQuizAnswered{GameTaskMainType::Quiz, 0};
inline constexpr GameTaskType kQuizMedal{GameTaskMainType::Quiz, 1};
inline constexpr GameTaskType kChallengeFinished{GameTaskMainType::Challenge, 0};
inline constexpr GameTaskType kChallengePicture{GameTaskMainType::Challenge, 1};
inline constexpr GameTaskType kLoginDay{GameTaskMainType::Login, 0};
inline constexpr GameTaskType kLoginInARow{GameTaskMainType::Login, 1};
inline constexpr GameTaskType kVideoWatched{GameTaskMainType::AD, 0};

}  // namespace GameTasks
