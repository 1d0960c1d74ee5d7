/*
 * Turns the text columns of the task tables into types, rewards and counts. ParseTaskType picks a
 * parser by main type and gives it the normalized wording, and the first matching row of that
 * parser's keyword table decides. The parsers differ only in their tables. Text that fits nothing
 * gives nullopt, None or 0 rather than an exception.
 */
#include "meta/tasks/game_task_parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/base/console.h"
#include "framework/settings/app_setting.h"

namespace {

using namespace GameTasks;

/// Chooses `type` when the wording holds both words.
struct Keywords {
  GameTaskType type;
  std::string_view first;
  // When left out it is empty, and an empty word is found in any text, so `first` alone decides.
  std::string_view second;
};

class KeywordParse : public GameTaskParse {
 public:
  // Keeps a view, not a copy; the tables are static and outlast every parser.
  explicit KeywordParse(std::span<const Keywords> tests) : _tests(tests) {}

  std::optional<GameTaskType> Parse(std::string_view describe) const override {
    const auto holds = [&](std::string_view word) { return describe.find(word) != describe.npos; };
    for (const Keywords& test : _tests) {
      if (holds(test.first) && holds(test.second)) return test.type;
    }
    return std::nullopt;
  }

 private:
  std::span<const Keywords> _tests;
};

template <const auto& kTests>
struct ParseBy : KeywordParse {
  ParseBy() : KeywordParse(kTests) {}
};

constexpr Keywords kCombo[] = {
    {kComboGreat, "great"}, {kComboAmazing, "amazing"}, {kComboAwesome, "awesome"}};
constexpr Keywords kWord[] = {{kBoardWord, "build"}, {kExtraWord, "extra"}, {kBonusWord, "bible"}};
constexpr Keywords kConsume[] = {{kHintUsed, "hints"}, {kStickUsed, "sticks"}, {kCoinsSpent, "gems"}};
constexpr Keywords kLevel[] = {{kLevelPassed, "levels"}, {kStoryFinished, "stories"}};
// The order matters: a wording with "bible", "collect" and "medals" is kQuizAnswered.
constexpr Keywords kQuiz[] = {{kQuizAnswered, "bible"}, {kQuizMedal, "collect", "medals"}};
constexpr Keywords kChallenge[] = {{kChallengeFinished, "complete"},
                                   {kChallengePicture, "collect", "pictures"}};
// kLoginDay has no keywords and matches anything, so it must stay last: "log in 3 days in a row"
// stops at the first entry, while "log in today" falls through to it.
constexpr Keywords kLogin[] = {{kLoginInARow, "in a row"}, {kLoginDay}};
constexpr Keywords kAd[] = {{kVideoWatched, "watch"}};

using GameTaskParseCombo = ParseBy<kCombo>;
using GameTaskParseWord = ParseBy<kWord>;
using GameTaskParseConsume = ParseBy<kConsume>;
using GameTaskParseLevel = ParseBy<kLevel>;
using GameTaskParseQuiz = ParseBy<kQuiz>;
using GameTaskParseChallenge = ParseBy<kChallenge>;
using GameTaskParseLogin = ParseBy<kLogin>;
using GameTaskParseAD = ParseBy<kAd>;

}  // namespace

// Normalizes the name itself, so " Combo " finds the same parser as "combo".
std::unique_ptr<GameTaskParse> GameTaskParse::GetGameTaskParseFromMainType(std::string_view mainType) {
  const std::string name = GameTaskTypeHelpper::fixString(mainType);
  if (name == "combo") return std::make_unique<GameTaskParseCombo>();
  if (name == "word") return std::make_unique<GameTaskParseWord>();
  if (name == "consume") return std::make_unique<GameTaskParseConsume>();
  if (name == "level") return std::make_unique<GameTaskParseLevel>();
  if (name == "quiz") return std::make_unique<GameTaskParseQuiz>();
  if (name == "challenge") return std::make_unique<GameTaskParseChallenge>();
  if (name == "login") return std::make_unique<GameTaskParseLogin>();
  if (name == "ad") return std::make_unique<GameTaskParseAD>();
  return nullptr;
}

namespace GameTaskTypeHelpper {

std::string fixString(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  // In a blank text both searches give npos: min then removes everything, and npos + 1 wraps to 0,
  // which leaves an empty string.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  std::string fixed(text.substr(0, text.find_last_not_of(kBlanks) + 1));
  // Takes unsigned char because tolower has undefined behaviour for most negative values.
  std::ranges::transform(fixed, fixed.begin(), [](unsigned char c) { return std::tolower(c); });
  return fixed;
}

std::optional<GameTaskType> ParseTaskType(std::string_view mainType, std::string_view describe) {
  const auto parser = GameTaskParse::GetGameTaskParseFromMainType(mainType);
  const auto type = parser ? parser->Parse(fixString(describe)) : std::nullopt;
  // An unknown main type and an unmatched wording both end here, and the caller gets nullopt.
  if (!type) {
    OutputDebugString(
        fmt::format("GameTaskType parse error: mainType: {}, describe: {}", mainType, describe));
  }
  return type;
}

GameTaskRewardType ParseTaskRewardType(std::string_view text) {
  const std::string word = fixString(text);
  if (word == "gem") return GameTaskRewardType::Gem;
  if (word == "hint") return GameTaskRewardType::Hint;
  return word == "stick" ? GameTaskRewardType::Stick : GameTaskRewardType::None;
}

int ParseTaskNeedCnt(std::string_view describe) {
  describe.remove_prefix(std::min(describe.find_first_of("0123456789"), describe.size()));
  int count = 0;
  // from_chars leaves count at 0 if there are no digits or the number overflows. "Find 12 words in
  // 3 levels" gives 12.
  std::from_chars(describe.data(), describe.data() + describe.size(), count);
  return count;
}

void OutputDebugString(std::string_view info) {
  if (BaseFramework::AppSetting::instance().debug) engine::Console::Error(info);
}

std::string FillCount(std::string text, std::string_view placeholder, int count) {
  // Searches from the start each time, so the placeholder must not be empty or occur in the number
  // itself, or the loop would not end.
  for (std::size_t at; (at = text.find(placeholder)) != text.npos;) {
    text.replace(at, placeholder.size(), std::to_string(count));
  }
  return text;
}

int CountUp(int count, int amount, int limit) {
  // Adds in 64 bits, so the sum cannot overflow: 8 raised by 5 under a limit of 10 gives 10. A
  // negative limit counts as 0, which keeps the bounds of clamp in order.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, std::max(limit, 0)));
}

}  // namespace GameTaskTypeHelpper
