/*
 * Builds the daily notification texts from the player's progress and hands them to Android as one
 * joined list, starting with a randomly drawn text. The list is also kept in memory, so that
 * `GetNotificationIndex` can map an index onto it. Errors while building end in the log and do not
 * reach the caller.
 */
#include "core/settings/notification_util.h"

#include <algorithm>
#include <stdexcept>

#include "core/const/text_key.h"
#include "core/levels/level_manager.h"
#include "core/records/player_data.h"
#include "engine/base/random.h"
#include "framework/extensions/list_extension.h"
#include "framework/log.h"
#include "framework/native/android_native.h"
#include "framework/text/localization.h"

using namespace BaseFramework;

namespace NotificationUtil {
namespace {

using Texts = std::vector<std::string>;

// Positions in the split text, counted from 0. A translation has to keep these two in place, with
// their placeholders, and needs at least four texts, or `at` throws.
constexpr int kTextWithWord = 2;
constexpr int kTextWithNumber = 3;
constexpr int kNumberPerLevel = 7;
constexpr int kDailyType = 1;

Texts notificationText;

Texts FilledTexts() {
  const int unlockIndex = PlayerData::levelInfo().unlockIndex();
  const LevelBean* level = LevelManager::instance().GetCurrentLevel();
  // Without a current level the word comes from the one before the unlock index.
  if (!level) level = LevelManager::instance().GetLevel(unlockIndex - 1);
  if (!level) throw std::runtime_error("no level to take a word from");

  Texts texts = StringExtension::Split(Localize(Const::TextKey::NOTIF_CONTENT), "|");
  texts.at(kTextWithWord) =
      Format(texts.at(kTextWithWord), ListExtension::GetRandomItem(level->answers).value());
  // An unlock index of 4 gives 7 times 5, so 35.
  texts.at(kTextWithNumber) = Format(texts.at(kTextWithNumber), kNumberPerLevel * (unlockIndex + 1));
  return texts;
}

/// Never the same twice running.
int DrawFirstText(int count) {
  Stored<int>& last = PlayerData::notificationInfo().notificationRandomIndex;
  const int drawn = engine::Random::Range(0, count);
  // A repeat moves on by one and wraps: of 5 texts, 3 after 3 becomes 4, and 4 after 4 becomes 0.
  // A single text has to repeat.
  last = drawn == last() ? (drawn + 1) % count : drawn;
  return last();
}

void Schedule() {
  // Cleared before the texts are built, so if building fails the old schedule is gone too.
  CleanNotification();
  notificationText = FilledTexts();
  // Puts the drawn text first and keeps the cycle: A B C D with 2 drawn becomes C D A B.
  std::ranges::rotate(notificationText,
                      notificationText.begin() + DrawFirstText(std::ssize(notificationText)));
  // One equal title for each text, so both joined lists have the same length.
  const Texts titles(notificationText.size(), Localize(Const::TextKey::NOTIF_TITLE));
  AndroidNative::Notification::Set(StringExtension::JoinAll(titles, "|"),
                                   StringExtension::JoinAll(notificationText, "|"),
                                   /*addDay=*/1, /*intervalDay=*/1, notificationTime, /*minute=*/0,
                                   kDailyType, "dailyNotification", /*loopIndex=*/0);
}

}  // namespace

void SetNotification() {
  try {
    if (PlayerData::settingInfo().isNotificationOn()) Schedule();
  } catch (const std::exception& error) {
    Log::E("Notifycation", "Set Notifycation error: {0}", error.what());
  }
}

void CleanNotification() { AndroidNative::Notification::Clean(); }

int GetNotificationIndex(int index) {
  // Wraps past the end: with 5 texts, 7 becomes 2. Until something is scheduled in this run the
  // list is empty, and the index is returned as it came, which also avoids a division by zero.
  return notificationText.empty() ? index : index % std::ssize(notificationText);
}

}  // namespace NotificationUtil
