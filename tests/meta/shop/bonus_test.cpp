/*
 * Checks the weekly bonus, the gift boxes, the reward table and the survey link. Most tests drive
 * a launched game: they open a dialog, tap, advance the clock, then compare PlayerData and the
 * saved week with what was drawn. That state outlives a dialog, so a test sets what it compares
 * beforehand. The table parser is tested on its own, without a game.
 */
#include "core/const/reward_tables.h"
#include "core/status_manager.h"
#include "engine/storage/frame_files.h"
#include "meta/bonus/bonus_week_info.h"
#include "meta/bonus/daily_reward_mngr.h"
#include "meta/shop/store_test.h"
#include "resources/asset_bundle_manager.h"
#include "services/abtest/json_extension.h"
#include "support/log_capture.h"
#include "ui/transition/scene_transition_manager.h"

namespace {

using namespace testing;
using BonusTest = StoreTest;

// Weights 1, 0 and 3 add up to 4, so the first choice is due in a quarter of 4000 draws, 1000. The
// standard deviation is about 27, which makes a miss by 150 practically impossible.
TEST_F(BonusTest, ChoicesComeAsOftenAsTheirWeights) {
  const Bonus choices[] = {{.probably = 1}, {.probably = 0}, {.probably = 3}};
  std::array<int, 3> drawn{};
  for (int i = 0; i < 4000; ++i) ++drawn.at(Bonus::GetRandom(choices) - choices);
  EXPECT_NEAR(drawn[0], 1000, 150);
  EXPECT_EQ(drawn[1], 0);
  EXPECT_EQ(Bonus::GetRandom({choices + 1, 1}), choices + 1);
  EXPECT_EQ(Bonus::GetRandom({}), nullptr);
}

TEST_F(BonusTest, ADamagedWeekFileIsNoCycle) {
  const std::string noCells = R"("weekBonuses": [null, null, null, null, null, null, null])";
  const std::string files[] = {"",
                               "{",
                               R"({"nextDayIndex": 0, "weekBonuses": []})",
                               "{\"nextDayIndex\": 7, " + noCells + "}",
                               "{\"nextDayIndex\": -1, " + noCells + "}",
                               "{\"nextDayIndex\": 2, " + noCells + "}"};
  // Indexes 7 and -1 lie outside the seven days. Index 2 is in range, so in the last file the null
  // cells themselves must cause the refusal.
  for (const std::string& text : files) {
    engine::FrameFiles::Write(BonusWeekInfo::kPath, text);
    EXPECT_FALSE(BonusWeekInfo::Load()) << text;
  }
  // Opening the dialog over the last damaged file starts a new week and saves its first day before
  // anything is claimed.
  Open("DailyBonus");
  EXPECT_EQ(BonusWeekInfo::Load().value().nextDayIndex, 1);
}

TEST_F(BonusTest, TheSeventhDayIsPaidOnceHoweverItsDialogEnds) {
  PlayerData::guideInfo().isDailyBonusGuideDone = true;
  const auto changeScene = [] { SceneTransitionManager::ChangeScene("Loading"); };
  // Relaunches at the time already reached, given as the span since the first login, not at the
  // default offset of zero.
  const auto kill = [this] { Start(engine::Calendar::Now() - PlayerData::timeInfo().firstLoginTime()); };
  const std::function<void()> endings[] = {[&] { Tap("claim"); }, [&] { Tap("claim"), changeScene(); },
                                           [&] { Tap("claim"), kill(); }, changeScene, kill};
  for (const auto& end : endings) {
    // Six saved bonuses leave index 6, so the dialog has the seventh day to pay. Each ending needs
    // this fresh week and empty balances, as the one before it has been paid.
    BonusWeekInfo week;
    while (week.nextDayIndex < 6) week.AddBonus({.coin = 1});
    week.Save();
    PlayerData::coinInfo().coin = 0;
    props().hint.Clear();
    props().stick.Clear();

    Open("DailyBonus");
    Advance(1.5);
    end();
    Advance(4);
    // The bonus is drawn at random, so the saved file has to say which one to expect.
    const Bonus bonus = BonusWeekInfo::Load().value().weekBonuses[6].value();
    EXPECT_THAT(Const::Value::DAILY_BONUS[6], Contains(bonus));
    EXPECT_EQ(coins(), bonus.coin);
    EXPECT_EQ(props().hint.freeCount(), bonus.hint);
    EXPECT_EQ(props().stick.freeCount(), bonus.stick);
    EXPECT_NEAR(props().hint.GetCostHavleTime().totalMinutes(), bonus.hintHalfTime, 1);
    EXPECT_NEAR(props().stick.GetCostHavleTime().totalMinutes(), bonus.stickHalfTime, 1);
  }
}

TEST_F(BonusTest, AGiftBoxPaysWhatItShows) {
  Open("DailyReward");
  Tap("gift3");
  const int gems = PlayerData::coinInfo().cachedCoin();
  Advance(1.5);
  Tap("claim");
  Advance(3);
  EXPECT_EQ(coins(), 300 + gems);
  // NE on two bools demands exactly one of them: 30 gems or more, or the halved hint cost.
  EXPECT_NE(gems >= 30, props().hint.IsCostHalve());
  EXPECT_THAT(Events(), Contains("dlg_daily_reward click_reward=3"));
}

TEST(DailyRewardTable, KeepsWhatItCanRead) {
  engine::Console::set_enabled(true);
  const LogCapture errors(engine::LogType::Error);
  DailyRewardMngr table;
  EXPECT_FALSE(table.Parse("not JSON"));
  // The unknown coin is logged and dropped while its neighbours stay. Three types against two
  // values leave an empty row of rate 0, and the bare 4 still takes a place.
  ASSERT_TRUE(table.Parse(R"({"daily_reward": [{"day_span_start": 2, "day_span_end": 3, "reward": [
      {"type": "Gem|coin|hint_discount", "value": "30|5|t:1800,x:1,d:40,d", "rate": 7},
      {"type": "gem|hint|stick", "value": "1|2", "rate": 9}, 4]}]})"));
  EXPECT_THAT(errors.lines(), ElementsAre("error DailyRewardType: coin"));
  EXPECT_EQ(table.GetDailyReward(1), nullptr);

  const auto& choices = table.groups().at(0).items;
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(table.GetDailyReward(3), &choices[0]);
  EXPECT_TRUE(choices[1].items.empty() && choices[1].rate == 0);
  ASSERT_EQ(choices[0].items.size(), 2u);
  EXPECT_EQ(choices[0].items[0]->value, 30);
  // The unknown x and the d without a number are passed over, so 1800 and 40 stand.
  const auto& discount = dynamic_cast<const DailyRewardSubItem_Discount&>(*choices[0].items[1]);
  EXPECT_EQ(std::pair(discount.validTimeSecond, discount.discount), std::pair(1800, 40));
}

TEST_F(BonusTest, TheLoadReportsWithoutATable) {
  const TempFolder noBundles;
  copy(engine::DataFolder::assetsPath() / "resources", noBundles / "resources");
  Restart({}, noBundles.path());
  AssetBundleManager::instance().InitLocalAssetBundle();
  bool reported = false;
  DailyRewardMngr::instance().LoadDailyRewardConfig({this, [&] { reported = true; }});
  Advance();
  EXPECT_TRUE(reported);
  EXPECT_THAT(DailyRewardMngr::instance().groups(), IsEmpty());
}

// The scheme is matched in any case and opened in lower case, while the path keeps its capitals.
TEST_F(StoreTest, OnlyAWebAddressIsOpenedForTheSurvey) {
  for (const auto& [address, opened] : {std::pair<std::string, std::string>{"mailto:a@example.org", ""},
                                        {"market://details", ""},
                                        {"HTTPS://example.org/Ask", "https://example.org/Ask"}}) {
    StatusManager::instance().surveyConfig =
        ABTest::JsonExtension::Parse(R"({"surveyUrl": ")" + address + "\"}");
    Open("Survey");
    Tap("confirm");
    EXPECT_EQ(Opened(), opened);
  }
}

}  // namespace
