#include "host/desktop.h"

#include <gmock/gmock.h>

#include "engine/base/shutdown.h"
#include "engine/net/http.h"
#include "engine/time/calendar.h"
#include "framework/log.h"
#include "framework/main_thread_queue.h"
#include "framework/native/android_native.h"
#include "framework/native/email_util.h"
#include "framework/native/share_util.h"
#include "framework/net/network_util.h"
#include "host/hash_map.h"
#include "support/temp_folder.h"
#include "support/time_zone.h"

namespace host {
namespace {

using namespace BaseFramework;
using engine::TimeSpan;
using testing::ElementsAre;

class DesktopTest : public testing::Test {
 protected:
  DesktopTest() { Restart(); }
  // This runs before the members are destroyed, so the shutdown actions still find the desktop and
  // its folders.
  ~DesktopTest() override { engine::RunShutdownActions(); }

  void Restart(bool offline = false) {
    // emplace destroys the old desktop before it builds the new one, so the two do not overlap.
    desktop.emplace(DesktopOptions{.offline = offline,
                                   .headless = true,
                                   .cdnFolder = folder / "cdn",
                                   .assetsFolder = folder / "assets"});
  }

  static engine::HttpResponse Get(const std::string& path, engine::HttpHeaders headers = {}) {
    return engine::Http::Get({engine::Network::serverUrl() + path, std::move(headers)});
  }

  // The sign in such a zone name is reversed: this is 8 hours ahead of UTC. The fields are built
  // in this order and destroyed in reverse, so the desktop goes first and its folders outlive it.
  const TimeZone zone{"CST-8"};
  const TempFolder folder;
  const engine::DataFolder data{folder / "data"};
  std::optional<Desktop> desktop;
};

TEST_F(DesktopTest, TheServerServesRangesOfItsFolderAndNothingElse) {
  folder.Write("cdn/a/file", "0123456789");
  // The secret lies beside the served folder, and the link inside that folder points out to it.
  std::filesystem::create_symlink(folder.Write("cdn-secret", "secret"), folder / "cdn/link");
  // Both ends of a range count, so 2-3 is two bytes. "-2" means the last two, an end past the file
  // is cut to its size, and a start at 10 lies beyond the last byte, 9.
  const std::tuple<const char*, int, const char*> ranges[] = {
      {"7-", 206, "789"}, {"2-3", 206, "23"}, {"-2", 206, "89"}, {"8-99", 206, "89"}, {"10-", 416, ""}};
  for (const auto& [range, status, body] : ranges) {
    const auto reply = Get("/a/file", {{"Range", std::string("bytes=") + range}});
    EXPECT_EQ(reply.status, status) << range;
    EXPECT_EQ(reply.body, body) << range;
  }
  // An absolute path, an encoded step upwards, a link that leads outside and a folder all get the
  // same answer as a missing file.
  for (const std::string& path :
       {"/" + (folder / "cdn-secret").string(), {"/..%2fcdn-secret"}, {"/link"}, {"/a"}}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
  desktop->faults().Set(StandIn::Server, {Fault::Kind::Refuse});
  EXPECT_EQ(Get("/a/file").status, 503);
  // A late answer still arrives whole.
  desktop->faults().Set(StandIn::Server, {Fault::Kind::Late, 0.01f});
  EXPECT_EQ(Get("/a/file").body, "0123456789");

  Restart(true);
  EXPECT_FALSE(NetworkUtil::IsConnectEnable());
  EXPECT_EQ(Get("/a/file").error, "No network");
}

TEST_F(DesktopTest, OpensOnlyAddressesAndEncodesMail) {
  // None of these may reach the opener; the list of launches below has no entry for them.
  for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", ""}) engine::bridge::OpenUrl(url);
  // The "&bcc=x" must stay part of the body. Unencoded, it would add a field to the mail address.
  EmailUtil::Send("help@example.org", "Q&A?", "a=b #1\n&bcc=x");
  EXPECT_TRUE(ShareUtil::ShareText("See ", "this", "Hi"));
  // A refusal comes back as false and a failure as an exception; neither adds a launch to the
  // list.
  desktop->faults().Set(StandIn::Opener, {Fault::Kind::Refuse});
  EXPECT_FALSE(ShareUtil::ShareImage("picture.png"));
  desktop->faults().Set(StandIn::Opener, {Fault::Kind::Fail});
  EXPECT_THROW(engine::bridge::OpenUrl("https://example.org"), engine::bridge::Error);
  EXPECT_THAT(
      desktop->launcher().launched(),
      ElementsAre(
          ElementsAre("xdg-open", "mailto:help@example.org?subject=Q%26A%3F&body=a%3Db%20%231%0A%26bcc%3Dx"),
          ElementsAre("xdg-open", "mailto:?subject=Hi&body=See%20this")));
}

TEST_F(DesktopTest, RemindersOutlastARestartAndShowOnlyWhileRunning) {
  // Hours add up from call to call, and the result holds every launch since the current desktop
  // was made, not just the new ones.
  const auto after = [&](double hours) {
    engine::Calendar::Jump(TimeSpan::FromHours(hours));
    desktop->notifications().ShowDue();
    return desktop->launcher().launched();
  };
  // The first reminder is due the next day at 20:00, 23 hours from here: 22.9 hours show nothing,
  // 23.1 show it.
  engine::Calendar::StartAt({2024, 1, 15, 21});
  AndroidNative::Notification::Set("T", "one|two|three", 1, 1, 20, 0, 1, "daily", 0);
  EXPECT_THAT(after(22.9), ElementsAre());
  EXPECT_THAT(after(0.2), ElementsAre(ElementsAre("notify-send", "--", "T", "one")));

  // The desktop is gone while the clock jumps, so the second reminder, due at 47 hours, falls into
  // the gap.
  desktop.reset();
  engine::Calendar::Jump(TimeSpan::FromDays(1));
  Restart();
  // At 48.1 hours the missed reminder is not made up for. At 71.1 the third text appears, so the
  // missed one has used up "two".
  EXPECT_THAT(after(1), ElementsAre());
  EXPECT_THAT(after(23), ElementsAre(ElementsAre("notify-send", "--", "T", "three")));
  AndroidNative::Notification::Clean();
  // The one launch is the earlier "three"; a day after Clean nothing has been added.
  EXPECT_EQ(after(24).size(), 1u);
}

TEST_F(DesktopTest, CarriesAssetsAndMaps) {
  folder.Write("assets/a", "ab");
  EXPECT_THAT(*AndroidNative::AssetBundleUtil::ReadAllBytes("a"), ElementsAre('a', 'b'));
  // A path that climbs out of the assets folder yields no bytes.
  EXPECT_FALSE(AndroidNative::AssetBundleUtil::ReadAllBytes("../data/prefs.db"));

  const std::vector<std::pair<std::string, std::string>> pairs = {{"z", "1"}, {"a", "2"}, {"z", "3"}};
  std::string entries;
  for (const auto& [key, value] : ReadHashMap(AndroidNative::ConvertDictToHashMap(pairs))) {
    entries += key + value.ToString();
  }
  // A repeated key keeps its first place and takes its last value: "z" stays ahead of "a" but
  // holds 3.
  EXPECT_EQ(entries, "z3a2");
}

TEST_F(DesktopTest, ALineFromTheUiThreadReachesThePlatformLogInTheNextFrame) {
  std::vector<std::string> lines;
  engine::bridge::Register(
      engine::bridge::Definition("android.util.Log").Method("w", [&](std::string tag, std::string line) {
        lines.push_back(tag + line);
      }));
  engine::bridge::RunOnUiThread([] { Log::W("Ui", "on main: {0}", engine::IsMainThread()); });
  // Without this wait the list could be empty merely because the task had not run yet.
  ASSERT_TRUE(engine::BackgroundWork::WaitUntilIdle(20));
  EXPECT_THAT(lines, ElementsAre());
  MainThreadQueue::Drain();
  // "False" shows that the text was formatted on the UI thread, before Drain handed it over on the
  // main one.
  EXPECT_THAT(lines, ElementsAre("[Tessel-Ui] on main: False"));
}

}  // namespace
}  // namespace host
