#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "meta/tasks/game_task_type.h"

enum class GameTaskRewardType { None, Gem, Hint, Stick };

/// Tells the kind of a task from its wording, among the kinds of one main type.
class GameTaskParse {
 public:
  /// Null for an unknown main type.
  static std::unique_ptr<GameTaskParse> GetGameTaskParseFromMainType(std::string_view mainType);

  virtual ~GameTaskParse() = default;
  /// `describe` is in lower case. The first keyword that it holds decides.
  virtual std::optional<GameTaskType> Parse(std::string_view describe) const = 0;
};

/// Reads the columns that the quest and achievement tables share.
namespace GameTaskTypeHelpper {

/// Trimmed, and in lower case.
std::string fixString(std::string_view text);
std::optional<GameTaskType> ParseTaskType(std::string_view mainType, std::string_view describe);
GameTaskRewardType ParseTaskRewardType(std::string_view text);
/// The first number in the text; 0 when there is none or it is too large.
int ParseTaskNeedCnt(std::string_view describe);
void OutputDebugString(std::string_view info);

/// `text` with `count` in place of every `placeholder`.
std::string FillCount(std::string text, std::string_view placeholder, int count);
/// `count` raised by `amount`, but within 0 and `limit`.
int CountUp(int count, int amount, int limit);

}  // namespace GameTaskTypeHelpper
