/*
 * Checks the game's rules on levels, rewards, stored values and ratings without opening a screen.
 * Most tests write records through PlayerData or raw values through Prefs, then ask a rule for its
 * answer. Some of those calls change state themselves, so repeating one is part of the test. Draws
 * are seeded to make their counts repeatable.
 */
#include <gmock/gmock.h>

#include "core/const/analytics.h"
#include "core/const/reward_tables.h"
#include "core/levels/level_manager.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/rewards/reward_bean_util.h"
#include "engine/application.h"
#include "engine/storage/prefs.h"
#include "framework/text/rijndael_crypt_util.h"
#include "support/world_test.h"

namespace {

using namespace testing;
using namespace engine;
using RulesTest = WorldTest;

// Parse expects enciphered text, so plain JSON has to be encrypted before it is handed over.
void ParseLevels(const std::string& json) {
  LevelManager::instance().Parse(
      std::make_shared<TextAsset>("levels", BaseFramework::RijndaelCryptUtil::Encrypt(json)));
}

TEST_F(RulesTest, EventsAreNamedAfterTheirClasses) {
  EXPECT_STREQ(Const::Analytics::DLG_DAILY_CHALLENGE_COLLECTION::NAME, "dlg_daily_challenge_collection");
  EXPECT_STREQ(Const::Analytics::GRT_1R_FINISH::NAME, "grt_1r_finish");
}

TEST_F(RulesTest, LevelsSplitIntoStoriesAndSections) {
  // Labels count from one while indexes count from zero. Stories 10 and 11 begin at 208 and 256,
  // which leaves 48 levels for story 10: six sections of 8. Story 1 has only four levels, 0 to 3.
  const std::pair<int, const char*> labels[] = {{0, "lv_1_1_1"},   {3, "lv_1_2_2"},    {4, "lv_2_1_1"},
                                                {207, "lv_9_6_8"}, {208, "lv_10_1_1"}, {255, "lv_10_6_8"},
                                                {256, "lv_11_1_1"}};
  for (const auto& [index, label] : labels)
    EXPECT_EQ(LevelUtil::AanlyticsLevelName(LevelUtil::GetLevelStructInfo(index)), label);
  EXPECT_EQ(LevelUtil::GetTotalLevelCount(1, 1), 12);
  // Story and section are counted from zero here and the section is included: 8 and 5 mean the end
  // of story 9, section 6, whose last index is 207.
  EXPECT_EQ(LevelUtil::GetTotalLevelCount(8, 5), 208);
  EXPECT_EQ(LevelUtil::GetStoryIndexByLevelIndex(-1), -1);
}

TEST_F(RulesTest, AStoryIsAskedOnlyOnceWhetherItHasJustBegun) {
  PlayerData::storyInfo().unlockStoryIndex = 9;
  PlayerData::levelInfo().unlockIndex = 208;
  // Index 208 is the first level of the story with index 9. Asking about another story must not
  // use up the single positive answer that the next line expects.
  EXPECT_FALSE(LevelUtil::IsFirstInStory(14));
  EXPECT_TRUE(LevelUtil::IsFirstInStory(9));
  EXPECT_FALSE(LevelUtil::IsFirstInStory(9));
}

TEST_F(RulesTest, TheCatalogueOrdersAndCountsWords) {
  ParseLevels(R"([{"index":0,"letters":"LOVESU","bonus":["SOL"],"answers":["LOVE","SOUL","LOSE"]},
                  {"index":1,"letters":"ARKS","bonus":["ARK"],"answers":["AS","ARKS"],"extras":["ASK"]}])");
  LevelManager& levels = LevelManager::instance();
  // The bonus word is part of the list, shorter words come first and equal lengths go by the
  // alphabet.
  EXPECT_THAT(levels.GetLevel(0)->answerList(), ElementsAre("SOL", "LOSE", "LOVE", "SOUL"));
  PlayerData::levelInfo().unlockIndex = 1;
  // The boxes follow that same order: AS, ARK, ARKS. Only ARK is complete, and the fourth entry
  // belongs to no word.
  PlayerData::levelInfo().SaveLevelBoxProgress({"10", "111", "0000", "1"});
  // Four words of the finished level 0 and ARK make 5; the bonus words SOL and ARK make 2.
  EXPECT_EQ(levels.GetTotalBuildWordCnt(), 5);
  EXPECT_EQ(levels.GetTotalCollectBibleCnt(), 2);
  EXPECT_FALSE(levels.IsAllPass());
  PlayerData::levelInfo().unlockIndex = 2;
  EXPECT_TRUE(levels.IsAllPass());
}

TEST_F(RulesTest, ADamagedCatalogueLeavesNoLevels) {
  LevelManager::instance().Parse(nullptr);
  LevelManager::instance().Parse(std::make_shared<TextAsset>("levels", "not enciphered"));
  // The last text begins with a sound level, but one bad entry discards the whole catalogue.
  for (const char* json : {"[", "{}", R"([{"index":0,"letters":"AT","answers":["AT"]},{"index":"one"}])"})
    ParseLevels(json);
  EXPECT_EQ(LevelManager::instance().levelCount(), 0);
}

TEST_F(RulesTest, TheDrawIncludesTheTotal) {
  RewardTable table;
  for (const int weight : {3, 0, 2})
    table.push_back(std::make_shared<RewardBean>(table.size(), RewardType::Coin, 1, weight, 1));
  Random::Seed(1);
  std::array<int, 3> wins{};
  for (int draw = 0; draw < 6000; ++draw) ++wins.at(RewardBeanUtil::RandomReward(table)->index());
  // The weights add up to 5, and the draw runs from 0 to 5 inclusive, which is six values. Four of
  // them fall to the first bean, so it wins 6000 * 4 / 6 = 4000 times; without the total it would
  // be 3600, outside the tolerance.
  EXPECT_NEAR(wins[0], 4000, 150);
  EXPECT_EQ(wins[1], 0);
  // An empty table yields no bean, so callers have to expect null.
  EXPECT_FALSE(RewardBeanUtil::RandomReward({}));
}

TEST_F(RulesTest, VideoPrizesAreDrawnOnlyWhenAVideoCanBeShown) {
  Random::Seed(1);
  for (const bool canShowVideo : {false, true}) {
    std::set<int> drawn;
    // Collects distinct indexes, with enough draws for each possible prize to turn up at least
    // once.
    for (int draw = 0; draw < 500; ++draw)
      drawn.insert(RewardBeanUtil::GameRandomReward(canShowVideo)->index());
    EXPECT_THAT(drawn, SizeIs(canShowVideo ? 6 : 4));
  }
}

TEST_F(RulesTest, UnsoundStoredValuesReadAsTheNearestSoundOnes) {
  // Writes below the records, straight into Prefs, because these are values of the wrong range or
  // even the wrong type for their keys.
  Prefs::SetInt("UnlockLevelIndex", -7);
  Prefs::SetFloat("Coins", 1e30f);
  Prefs::SetString("UnlockStoryIndex", "three");
  Prefs::SetInt("IsMusicOn", 2);
  Prefs::SetInt("SurveyState122", 9);
  Prefs::SetInt("LastLoginTime", 5);
  EXPECT_EQ(PlayerData::levelInfo().unlockIndex(), 0);
  EXPECT_EQ(PlayerData::storyInfo().unlockStoryIndex(), 0);
  EXPECT_FALSE(PlayerData::settingInfo().isMusicOn());
  EXPECT_EQ(PlayerData::rateInfo().surveyState(), RateInfo::SurveyState::Finish);
  EXPECT_EQ(PlayerData::timeInfo().lastLoginTime().year(), 1970);
  // Adding the largest amount to a huge balance must stop at the limit and not overflow.
  PlayerData::coinInfo().GainCoins(StoredRange::kLargest, "iap");
  EXPECT_EQ(Prefs::GetInt("Coins"), StoredRange::kLargest);
}

// The board in progress is kept for some old indexes and dropped for others: from a save without a
// version, 16 becomes 14 with its board, while 15 becomes 13 and loses it.
TEST_F(RulesTest, OldSavesAreRenumberedOnce) {
  struct Case {
    const char* version;
    int before, after;
    bool boardKept;
  };
  // 1.10 is newer than 1.9.0 although it sorts before it as text, and its index has to stay as it
  // is.
  for (const Case& each : {Case{"1.6.5", 20, 19, false},
                           {"", 0, 0, true},
                           {"", 13, 13, true},
                           {"", 15, 13, false},
                           {"", 16, 14, true},
                           {"", 52, 38, true},
                           {"", 58, 43, false},
                           {"", 211, 157, false},
                           {"", 300, 246, true},
                           {"1.9.0", 1, 1, true},
                           {"1.9.0", 2, 4, true},
                           {"1.10", 20, 20, true}}) {
    SCOPED_TRACE(std::string(each.version) + " at " + std::to_string(each.before));
    // Versions stored by the previous case would otherwise decide how this one is treated.
    Prefs::DeleteAll();
    Prefs::SetString("AppVersion", each.version);
    PlayerData::levelInfo().unlockIndex = each.before;
    PlayerData::levelInfo().SaveLevelBoxProgress({"101"});
    PlayerData::versionInfo().UpdateAppVersion();
    EXPECT_EQ(VersionInfo::GetLastVersion(), each.version);
    // The second call stands for the next start. It must not renumber again, and it moves the last
    // version on to the current one while the version the player came from stays.
    PlayerData::versionInfo().UpdateAppVersion();
    EXPECT_EQ(PlayerData::levelInfo().unlockIndex(), each.after);
    EXPECT_EQ(PlayerData::levelInfo().IsLevelBoxProgressEmpty(), !each.boardKept);
    EXPECT_EQ(VersionInfo::GetFromVersion(), each.version);
    EXPECT_EQ(VersionInfo::GetLastVersion(), Application::version());
  }
}

TEST_F(RulesTest, ARefusedRatingIsAskedAgainOnlyAfterAChipOnANewDay) {
  RateInfo& rate = PlayerData::rateInfo();
  PlayerData::storyInfo().unlockStoryIndex = 2;
  EXPECT_FALSE(rate.IsCanShowRateUsDialog());
  PlayerData::storyInfo().unlockStoryIndex = 3;
  EXPECT_TRUE(rate.IsCanShowRateUsDialog());
  // After two refusals a new day alone is not enough; a dragged chip is needed as well.
  rate.rateUsRefuseCount = 2;
  rate.isNewDay = true;
  EXPECT_FALSE(rate.IsCanShowRateUsDialog());
  rate.isChipDraged = true;
  EXPECT_TRUE(rate.IsCanShowRateUsDialog());
  // The third refusal ends the asking, even with the new day and the chip still set.
  rate.rateUsRefuseCount = 3;
  EXPECT_FALSE(rate.IsCanShowRateUsDialog());
}

}  // namespace
