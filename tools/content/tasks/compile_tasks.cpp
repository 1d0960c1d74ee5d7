/*
 * Converts the three XML files of config/tasks into serialized protobuf tables. CompileTable does
 * the shared work of loading the rows and checking ids and icons, and the type of the table then
 * selects the Fill overload that sets the fields and applies that table's own rules. The wording
 * of each task passes through CheckedType, which compares the declared kind with what the game's
 * parser makes of the text. The result is stored under Config/Bytes/ with the same name as its
 * source.
 */
#include "content/tasks/compile_tasks.h"

#include <fmt/format.h>

#include "achievement.pb.h"
#include "achievement_limited.pb.h"
#include "content/base/strings.h"
#include "content/base/xml.h"
#include "content/build/build.h"
#include "daily_quest.pb.h"
#include "engine/time/date_time.h"
#include "meta/achievements/achievement_item.h"
#include "meta/achievements/achievement_limit_item.h"
#include "meta/config/numbered_fields.h"
#include "meta/quests/daily_task_item.h"
#include "meta/tasks/summary_data.h"

namespace content {
namespace {

using namespace QRN2::Config;
using namespace GameTasks;
using google::protobuf::Message;

// The part before the slash is what the type column stores; the whole name is used only here, to
// look up the task type that the wording must parse to.
const std::map<std::string, GameTaskType> kKinds = {
    {"combo/great", kComboGreat},
    {"combo/amazing", kComboAmazing},
    {"combo/awesome", kComboAwesome},
    {"word/build", kBoardWord},
    {"word/extra", kExtraWord},
    {"word/bible", kBonusWord},
    {"consume/hints", kHintUsed},
    {"consume/sticks", kStickUsed},
    {"consume/gems", kCoinsSpent},
    {"level/levels", kLevelPassed},
    {"level/stories", kStoryFinished},
    {"quiz/bible", kQuizAnswered},
    {"quiz/medals", kQuizMedal},
    {"challenge/complete", kChallengeFinished},
    {"challenge/pictures", kChallengePicture},
    {"login/day", kLoginDay},
    {"login/row", kLoginInARow},
    {"ad/watch", kVideoWatched},
};

/// The row's type column, once its wording is known to parse to its kind.
std::string CheckedType(const Element& row) {
  const std::string& kind = row.Require("kind");
  const std::string type = kind.substr(0, kind.find('/'));
  // This has to come before kKinds.at(), which would throw an out_of_range that does not name the
  // row.
  if (!kKinds.contains(kind)) row.Fail("there is no kind '" + kind + "'");
  // "combo/great" and "combo/amazing" both store the type "combo", so only the wording tells them
  // apart. A change of text can thus change what a task counts.
  if (GameTaskTypeHelpper::ParseTaskType(type, row.Require("text")) != kKinds.at(kind)) {
    row.Fail("the wording does not parse to " + kind);
  }
  return type;
}

// Finds the column by name and number at run time, so ("level", 3) sets the third level.
// Reflection setters insist on the field's exact type: this overload is for int32 columns, the
// next one for strings.
void SetNumbered(Message& row, const std::string& name, int number, int value) {
  row.GetReflection()->SetInt32(&row, Column(row, name, number), value);
}

void SetNumbered(Message& row, const std::string& name, int number, const std::string& value) {
  row.GetReflection()->SetString(&row, Column(row, name, number), value);
}

void Fill(DailyQuestWarpBean& table, const Element& source) {
  DailyQuestBean& row = *table.add_dailyquestarray();
  row.set_questid(source.Require("id"));
  row.set_imageid(source.Require("icon"));
  row.set_type(CheckedType(source));
  row.set_quest(source.Require("text"));
  row.set_degree(source.Require("degree"));
  row.set_num(source.Integer("num"));
  row.set_item(source.Require("item"));
  row.set_count(source.Integer("count"));
  if (row.num() < 1 || row.count() < 1) source.Fail("num and count must be at least 1");
  // Comes last because the parser needs the row with all its fields set.
  if (!DailyTask::DailyTaskItem::ParseFrom(row)) source.Fail("the game would drop it: check degree and item");
}

void Fill(AchievementWarpBean& table, const Element& source) {
  AchievementBean& row = *table.add_achievementarray();
  row.set_achieveid(source.Require("id"));
  row.set_imageid(source.Require("icon"));
  row.set_type(CheckedType(source));
  row.set_name(source.Require("text"));
  row.set_achievementname(source.Require("title"));

  // The number of levels also sets how many rewards are asked for.
  const std::size_t count = Split(source.Require("levels"), " ").size();
  const auto levels = source.Numbers("levels", count), rewards = source.Numbers("rewards", count);
  // Must precede the read of levels[0], which needs at least one level.
  if (count == 0 || count > kNumberedColumns) source.Fail("needs one to ten levels");
  // adjacent_find looks for a neighbour that is not larger, so equal levels fail too: "1 5 9"
  // passes, "1 5 5" does not. The first level may be above 1.
  if (levels[0] < 1 || std::ranges::adjacent_find(levels, std::greater_equal()) != levels.end()) {
    source.Fail("the levels must rise from 1");
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Columns are numbered from 1, and those past `count` stay unset.
    SetNumbered(row, "level", i + 1, static_cast<int>(levels[i]));
    SetNumbered(row, "reward", i + 1, static_cast<int>(rewards[i]));
  }
  if (Achievement::AchievementItem::ParseFrom(row).value().GetDescribe().empty())
    source.Fail("the text needs {num}");
}

/// "0229" is the last day of February in any year.
std::string Day(int year, int monthAndDay) {
  // 229 splits into month 2 and day 29. The day is then capped at the month's length, which gives
  // 20240229 for 2024 but 20230228 for 2023.
  const int month = monthAndDay / 100;
  return fmt::format("{}{:02}{:02}", year, month,
                     std::min(monthAndDay % 100, engine::DateTime::DaysInMonth(year, month)));
}

void Fill(AchievementLimitedWarpBean& table, const Element& source) {
  AchievementLimitedBean& row = *table.add_achievementlimitedarray();
  row.set_achieveid(source.Require("id"));
  row.set_imageid(source.Require("icon"));
  row.set_name(source.Require("name"));

  const int first = source.Integer("first"), last = source.Integer("last");
  for (const int day : {first, last}) {
    // 2000 is a leap year, so 229 is accepted here while 230 is not.
    if (!engine::DateTime::Exists(2000, day / 100, day % 100)) source.Fail("first and last are written MMdd");
  }
  const auto years = source.Numbers("years", 2);
  // Adds one range for each year, both ends included. When `last` is earlier in the calendar than
  // `first`, the range ends in the next year: 1220 and 105 give 20241220-20250105 for 2024.
  for (int year = years[0]; year <= years[1]; ++year)
    row.add_date(Day(year, first) + "-" + Day(year + (last < first), last));

  if (source.children.empty() || source.children.size() > kNumberedColumns)
    source.Fail("needs one to ten steps");
  // The number rises only in the third call, so a step's type, quest and reward share one column
  // number.
  for (int number = 1; const Element& step : source.children) {
    SetNumbered(row, "type", number, CheckedType(step));
    SetNumbered(row, "quest", number, step.Require("text"));
    SetNumbered(row, "reward", number++, step.Integer("reward"));
    // Wording that asks for more than one day has to be of the kind login/row.
    if (step.Get("kind") == "login/day" && GameTaskTypeHelpper::ParseTaskNeedCnt(step.Get("text")) > 1) {
      step.Fail("a login step counts past 1 only \"in a row\"");
    }
  }
}

template <class Table>
void CompileTable(Build& build, const std::string& name,
                  std::initializer_list<const char*> requiredIds = {}) {
  const Element source = LoadXml(build.root() / fmt::format("config/tasks/{}.xml", name));
  Table table;
  std::set<std::string> ids;
  for (const Element& row : source.children) {
    build.Try([&] {
      if (!SummaryData::AcceptId(row.Require("id"))) row.Fail("the id is not a plain name");
      // The id is recorded before the icon and the fields are checked, so the test for required
      // ids below asks whether an id was written, not whether its row passed.
      if (!ids.insert(row.Get("id")).second) row.Fail("the id is taken");
      if (!build.art().FindSprite("tasks/" + row.Require("icon"))) row.Fail("no such icon in art/tasks");
      Fill(table, row);
    });
  }
  for (const std::string id : requiredIds) {
    if (!ids.contains(id)) build.Report(source.where, "a new player needs the row " + id);
  }
  build.builtIn().AddText("Config/Bytes/" + name, table.SerializeAsString());
}

}  // namespace

void CompileTasks(Build& build) {
  CompileTable<DailyQuestWarpBean>(build, "daily_quest", {"1", "12", "31"});
  CompileTable<AchievementWarpBean>(build, "achievement");
  CompileTable<AchievementLimitedWarpBean>(build, "achievement_limited");
}

}  // namespace content
