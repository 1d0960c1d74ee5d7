/*
 * Tests quests, achievements and dated activities from encoded tables to the progress files on
 * disk. A test loads a table into a manager singleton, sends task events, then reads counts,
 * claims or the saved summary. The clock starts at a fixed hour and moves by jumps, which makes
 * the daily refresh and the date ranges predictable. Progress is saved through FrameFiles, so a
 * commit comes before a look at the disk.
 */
#include <google/protobuf/text_format.h>

#include <climits>

#include "achievement.pb.h"
#include "achievement_limited.pb.h"
#include "core/records/player_data.h"
#include "daily_quest.pb.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/frame_files.h"
#include "engine/storage/prefs.h"
#include "engine/time/calendar.h"
#include "meta/achievements/achievement_limit_mngr.h"
#include "meta/achievements/achievement_mngr.h"
#include "meta/quests/daily_task_mngr.h"
#include "meta/quests/quest_refresh_helper.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace Achievement;
using namespace DailyTask;
using namespace GameTasks;
using namespace QRN2::Config;
using testing::ElementsAre;
using testing::HasSubstr;

// Turns readable text into the binary form the managers load. A mistake in the text is reported by
// the expectation, but the function goes on and returns what was parsed.
template <class Table>
std::string Encoded(const std::string& text) {
  Table table;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &table));
  return table.SerializeAsString();
}

// Rows can be joined with +, because text format gathers the entries of a repeated field. The
// {num} in the wording is filled from num, giving "Spend 50 gems".
std::string Quest(const std::string& id, const std::string& degree, const std::string& item = "gem") {
  return "dailyquestArray {questId:'" + id + "' degree:'" + degree + "' item:'" + item +
         "' count:20 type:'consume' quest:'Spend {num} gems' num:50}";
}

// A base class listed before WorldTest, so the folder exists before the world starts and is
// removed after it ends.
struct SaveFolder {
  TempFolder folder;
  DataFolder data{folder.path()};
};

class TasksTest : protected SaveFolder, public WorldTest {
 protected:
  // One hour past noon, so the next deal of quests is 23 hours away.
  TasksTest() { Calendar::StartAt(*DateTime::Parse("2027-03-10 13:00:00")); }

  static std::vector<std::string> Today() {
    std::vector<std::string> ids;
    for (const DailyTaskItem* quest : DailyTaskMngr::instance().getLoadedTaskItems())
      ids.push_back(quest->id);
    return ids;
  }

  std::optional<std::string> File(const std::string& name) const {
    FrameFiles::Commit();
    return Files::Read(folder / name);
  }

  static void PassHours(double hours) { Calendar::Jump(TimeSpan::FromHours(hours)); }
};

TEST_F(TasksTest, TheFirstKeywordOfTheWordingDecidesTheKind) {
  // The type is trimmed and compared in any case. Among several keywords the earliest wins: Build
  // precedes Bible in one row, Bible precedes medals in another. An unknown type gives nothing,
  // even with build in the wording.
  const std::tuple<const char*, const char*, std::optional<GameTaskType>> cases[] = {
      {" CONSUME \r\n", "Use 3 Hints", kHintUsed},
      {"consume", "Use a hint", std::nullopt},
      {"word", "Build 5 Bible words", kBoardWord},
      {"quiz", "Collect 2 medals", kQuizMedal},
      {"quiz", "Collect Bible medals", kQuizAnswered},
      {"login", "3 days in a row", kLoginInARow},
      {"login", "", kLoginDay},
      {"dance", "build", std::nullopt},
  };
  for (const auto& [type, wording, kind] : cases) {
    EXPECT_EQ(GameTaskTypeHelpper::ParseTaskType(type, wording), kind) << wording;
  }
  EXPECT_EQ(GameTaskTypeHelpper::ParseTaskNeedCnt("Find 12 words in 3 days"), 12);
  // The number does not fit an int, and the result is 0 rather than a wrapped value.
  EXPECT_EQ(GameTaskTypeHelpper::ParseTaskNeedCnt("Find 99999999999 words"), 0);
}

TEST_F(TasksTest, QuestsAreDealtAtNoonCountToTheirLimitAndLeaveOutBadRows) {
  auto& quests = DailyTaskMngr::instance();
  // The id becomes part of a file name, so "../x" is left out. Row 2 fails by its lower-case
  // degree and row 3 by the item gems.
  quests.OnLoadData(Encoded<DailyQuestWarpBean>(Quest("1", "Normal") + Quest("12", "Normal") +
                                                Quest("31", "Master") + Quest("../x", "Easy") +
                                                Quest("2", "easy") + Quest("3", "Easy", "gems")));
  for (const char* id : {"../x", "2", "3"}) EXPECT_FALSE(quests.GetDailyTaskItemById(id)) << id;

  // Returns false although it deals the first quests and counts as one of the 11 refreshes
  // expected at the end.
  EXPECT_FALSE(QuestRefreshHelper::CheckRefreshQuests());
  EXPECT_THAT(Today(), ElementsAre("1", "12", "31"));
  EXPECT_EQ(quests.OnDailyTaskEvent(kCoinsSpent, {30}), 0);
  // The count stops at 50; a plain sum of 30 and INT_MAX would overflow.
  EXPECT_EQ(quests.OnDailyTaskEvent(kCoinsSpent, {INT_MAX}), 3);
  EXPECT_EQ(quests.OnDailyTaskEvent(kCoinsSpent, {1}), 0);
  for (DailyTaskItem* quest : quests.GetAllCanClaimAchieveTasks()) quest->Claim();
  EXPECT_EQ(File("dailytask/12_summary"),
            "\xEF\xBB\xBF"
            "50\n1");

  // 13:00 plus 22.9 hours is 11:54, still before noon; 0.2 hours more is 12:06.
  PassHours(22.9);
  EXPECT_FALSE(QuestRefreshHelper::IsCanRefreshQuests());
  for (int day = 0; day < 10; ++day) {
    PassHours(day == 0 ? 0.2 : 24);
    QuestRefreshHelper::CheckRefreshQuests();
    EXPECT_THAT(Today(), testing::UnorderedElementsAre("1", "12", "31"));
  }
  EXPECT_EQ(PlayerData::commonInfo().questRefreshCount(), 11);
  EXPECT_FALSE(File("dailytask/12_summary"));
}

TEST_F(TasksTest, ASoundCachedTableWinsAndABrokenOneGivesWay) {
  const LogCapture faults(LogType::Fault);
  int reports = 0;
  const auto load = [&](const std::string& bytes) {
    Files::Write(folder / "config/daily_quest", bytes);
    // The version key and the file belong together: after unreadable bytes the key is gone too.
    Prefs::SetString("daily_questVer", "2");
    DailyTaskMngr::instance().LoadDailyRequestConfig(Callback<>::Unowned([&] { ++reports; }));
  };
  load("\xFF\xFF\xFF");
  EXPECT_FALSE(Prefs::HasKey("daily_questVer"));
  EXPECT_THAT(faults.lines(), ElementsAre(HasSubstr("Config/Bytes/daily_quest")));
  load(Encoded<DailyQuestWarpBean>(Quest("7", "Easy")));
  EXPECT_EQ(DailyTaskMngr::instance().GetDailyTaskItemById("7")->Describe, "Spend 50 gems");
  EXPECT_EQ(reports, 2);
}

TEST_F(TasksTest, AchievementLevelsAreReachedAtOnceAndClaimedOneByOne) {
  // The 9 is kept and the unreadable second line counts as level 0. Five extra words would
  // therefore reach 10 if they counted, and they must not.
  Files::Write(folder / "achievement/a_summary", "9\nnonsense");
  auto& manager = AchievementMngr::instance();
  manager.OnLoadData(
      Encoded<AchievementWarpBean>("achievementArray {achieveId:'a' type:'word' name:'Build {num} words' "
                                   "level1:10 reward1:5 level2:50 reward2:10 "
                                   "level3:100 reward3:20}"));
  AchievementItem& item = *manager.GetAchievementItemById("a");
  EXPECT_EQ(item.GetDescribe(), "Build 10 words");
  EXPECT_EQ(manager.OnAchievementTaskEvent(kExtraWord, {5}), 0);
  // One achievement is reported, though three levels are reached, and the count stops at 100.
  EXPECT_EQ(manager.OnAchievementTaskEvent(kBoardWord, {INT_MAX}), 1);
  EXPECT_EQ(manager.OnAchievementTaskEvent(kBoardWord, {1}), 0);

  std::vector<int> paid;
  for (; item.IsCanClaim(); item.Claim()) paid.push_back(item.GetLevelRewardCnt(item.levelOnShow()));
  EXPECT_THAT(paid, ElementsAre(5, 10, 20));
  EXPECT_THAT(*File("achievement/a_summary"), testing::EndsWith("100\n2"));
}

TEST_F(TasksTest, LimitedStepsCountWithinTheirDatesAndAreFoundPastAGap) {
  auto& manager = AchievementLimitMngr::instance();
  // 10 March falls between the two readable ranges, so the first event counts nothing. The dance
  // step has no known kind, yet the third step keeps its own number in s_sub_2.
  manager.OnLoadData(
      Encoded<AchievementLimitedWarpBean>("achievementlimitedArray {achieveId:'s' date:'nonsense' "
                                          "date:'20270301-20270309' date:'20270311-20270320' "
                                          "quest1:'Visit 3 days in a row' type1:'login' quest2:'Dance' "
                                          "type2:'dance' quest3:'Pass 2 levels' type3:'level'}"));
  const AchievementLimitItem& activity = *manager.GetAchievementItemById("s");
  QuestAchieveMessager::SendEvent(kLevelPassed, 2);
  EXPECT_FALSE(activity.IsCanClaim());

  PassHours(24);
  QuestAchieveMessager::SendEvent(kLevelPassed, 2);
  EXPECT_TRUE(manager.GetAchievementItemBySubTaskId("s_sub_2")->IsFinish());
  EXPECT_FALSE(activity.CanClaimNow());

  std::vector<int> row;
  // The same day counts once, the next day adds one, and a jump of two days starts again at 1.
  for (const int days : {0, 0, 1, 2, 1, 1}) {
    PassHours(24 * days);
    QuestAchieveMessager::SendEvent(kLoginInARow);
    row.push_back(activity.GetSubTaskByIndex(0)->GetFinishCnt());
  }
  EXPECT_THAT(row, ElementsAre(1, 1, 2, 1, 2, 3));
  EXPECT_EQ(activity.GetCurrentLevel(), 2);
}

TEST_F(TasksTest, AKillBetweenTheCommitAndTheFileLosesNoClaim) {
  FrameFiles::Write("dailytask/1_summary", "50\n1");
  // Closing the prefs here plays the kill. The file is not written yet, and reopening the same
  // database brings the text back.
  Prefs::Close();
  EXPECT_FALSE(Files::Read(folder / "dailytask/1_summary"));
  Prefs::Open(folder / "prefs.db");
  EXPECT_EQ(File("dailytask/1_summary"), "50\n1");
}

}  // namespace
