/*
 * Drives the core dialogs by simulated taps and touches and checks what they leave behind: opened
 * addresses, stored records and files. Tests start the managers with Launch, or go on to the home
 * screen with GoHome, and move time by Advance. Addresses are read through Opened, which reports
 * the latest launch, so an earlier one can still show up after a tap that opens nothing.
 */
#include "core/agreement/user_agreement_dialog.h"
#include "core/debug/debug_actions.h"
#include "core/settings/notification_util.h"
#include "core_test.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/text/text.h"
#include "engine/ui/screen.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using namespace testing;
using namespace engine;

class CoreDialogsTest : public CoreTest {
 protected:
  // Lets a second pass, so that the dialog is up before a test taps in it.
  void Open(std::string_view dialog) {
    DialogManager::instance().Open(dialog);
    Advance(1);
  }
};

TEST_F(CoreDialogsTest, TheAgreementsLinksOpenTheirPages) {
  Launch();
  Open(UserAgreementDialog::kName);
  const Text& text = *Object::FindActive("Agreement")->GetComponent<Text>();
  // Touches the middle of the word's first letter. Began and Ended use the same pixel, so this is
  // a tap and not a drag.
  const auto tapWord = [&](std::string_view word) {
    const Rect letter = text.CharacterRect(text.PlainText().find(word));
    const Vec2 pixel = Screen::FromWorld(text.object().TransformPoint(letter.At(Vec2(0.5f))));
    Input::PushTouch(TouchPhase::Began, pixel);
    Input::PushTouch(TouchPhase::Ended, pixel);
    Advance();
    return Opened();
  };
  // Has to come before the links: once a page has been opened, Opened would no longer be empty.
  EXPECT_EQ(tapWord("Before"), "");
  for (const auto& [word, page] :
       {std::pair{"Terms", "/legal/terms.html"}, {"Policy", "/legal/privacy.html"}}) {
    EXPECT_EQ(tapWord(word), Network::serverUrl() + page);
    EXPECT_TRUE(exists(DataFolder::programPath() / (std::string("cdn") + page)));
  }
}

TEST_F(CoreDialogsTest, OnlyThePositiveButtonRates) {
  Launch();
  // "love" has to be last, because the loop expects the rating to be unfinished before each tap.
  // The other two count as the 2 refusals.
  for (const char* button : {"later", "close", "love"}) {
    EXPECT_FALSE(PlayerData::rateInfo().rateUsFinish());
    Open("RateUs");
    Tap(button);
    Advance(1);
  }
  EXPECT_EQ(PlayerData::rateInfo().rateUsRefuseCount(), 2);
  EXPECT_TRUE(PlayerData::rateInfo().rateUsFinish());
  EXPECT_THAT(Opened(), HasSubstr("details?id=com.vellumark.quest"));
}

TEST_F(CoreDialogsTest, TheSupportMailIdentifiesTheInstallation) {
  Launch();
  Open("Setting");
  Tap("contact");
  // The text is percent-encoded: %20 is a space, %3A a colon, %2F a slash and %0A a line break, so
  // the mail ends in "us/en" and two line breaks.
  EXPECT_THAT(Opened(), AllOf(StartsWith("mailto:support@"), HasSubstr("Install%20Date%3A%202027-03-10"),
                              EndsWith("us%2Fen%0A%0A")));
}

TEST_F(CoreDialogsTest, RemindersAreFilledInAndNeverBeginAlikeTwice) {
  GoHome();
  const Stored<int>& first = PlayerData::notificationInfo().notificationRandomIndex;
  // One round could differ by chance; twenty make a repeated beginning likely to show.
  for (int schedule = 0; schedule < 20; ++schedule) {
    const int last = first();
    NotificationUtil::SetNotification();
    EXPECT_NE(first(), last);
  }
  EXPECT_THAT(Files::Read(data / "notifications.json").value(),
              AllOf(ContainsRegex("find (ACT|CAT) "), HasSubstr("Some 7 ")));
}

TEST_F(CoreDialogsTest, TheStopwatchStandsUnderADialogAndSurvivesARestart) {
  const auto play = [this](double seconds) {
    LevelPassTimeInfo::isLevelEnabled = [] { return true; };
    EXPECT_TRUE(PlayerData::levelPassTimeInfo().TimingInGameStart());
    Advance(seconds);
  };
  Launch();
  play(3.2);
  Open("Setting");
  Advance(5);
  Tap("close");
  Advance(2);
  PlayerData::levelPassTimeInfo().TimingLeaveGameScene();
  Launch();
  play(1);
  // 3.2 + 2 + 1 seconds give 6.2, reported as 6. The time under the dialog is left out, and the
  // 5.2 seconds from before the restart are kept. The stop also ends the timing, hence -1 for the
  // next one.
  EXPECT_EQ(PlayerData::levelPassTimeInfo().TimingStop(), 6);
  EXPECT_EQ(PlayerData::levelPassTimeInfo().TimingStop(), -1);
}

TEST_F(CoreDialogsTest, ClearingAllDataSparesFilesThatAreNotTheGames) {
  Launch();
  // A pack's name ends in 32 characters after its number. "storydetail/notes" lies in the same
  // folder but must survive, so clearing has to go by file name and not by folder.
  const std::string pack = "storydetail/storydetail_006_" + std::string(32, 'a');
  const std::string own[] = {
      pack, pack + ".temp", "cache.json", "cache.json.writing", "dailytask/1_summary", "dailyreward/week"};
  const std::string others[] = {"thesis.txt", "config/mine", "logs/mine.log", "storydetail/notes"};
  for (const std::string& file : own) data.Write(file, "x");
  for (const std::string& file : others) data.Write(file, "x");
  DebugActions::ClearAllData();
  for (const std::string& file : own) EXPECT_FALSE(exists(data / file)) << file;
  for (const std::string& file : others) EXPECT_TRUE(exists(data / file)) << file;
  EXPECT_FALSE(Prefs::HasKey("LastLoginTime"));
}

}  // namespace
