/*
 * Tests downloading packs from a local server into a data folder, with resuming, updating and
 * cleaning up. A test offers packs, publishes a manifest, calls Launch, asks for groups and
 * compares the reported results. Downloads run on another thread, and their results reach the main
 * thread while Settle or Step runs. The data folder survives a Launch, so tests change its files
 * between launches. The last tests put the download manager on top, with its retries and its rule
 * for mobile data.
 */
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/random.h"
#include "engine/base/shutdown.h"
#include "engine/net/network.h"
#include "engine/storage/data_folder.h"
#include "framework/loom.h"
#include "framework/net/http_web_request_download.h"
#include "framework/settings/app_setting.h"
#include "host/embedded_server.h"
#include "resources/loading_test_base.h"
#include "resources/nginx.h"
#include "resources/remote_res_download_manager.h"

using namespace engine;
using namespace std::chrono_literals;
using BaseFramework::HttpWebRequestDownload;
using BaseFramework::Loom;
using host::Fault;
using nlohmann::json;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// A pack's file name ends in 32 equal digits; another digit gives the same pack in another
// version.
std::string Hashed(const std::string& name, char digit = 'a') { return name + "_" + std::string(32, digit); }

const std::string kMain = Hashed("dc/one"), kExtra = Hashed("dc/one_art"), kSecond = Hashed("dc/two");

json Group(const std::string& name, const std::vector<std::string>& files, std::int64_t size = 0) {
  return {{"name", name}, {"assets", files}, {"totalSize", size}, {"currentVersion", "1.0.0"}};
}

/// Outlives the world, whose threads use it.
struct Surroundings {
  // The server uses the folder and the faults, so they are declared first; members are destroyed
  // in reverse order.
  TempFolder data, cdn;
  DataFolder dataFolder{data.path()};
  host::Faults faults;
  host::EmbeddedServer server{cdn.path(), faults};
};

/// The server offers "dc/one", of two files, and "dc/two".
class DownloadTest : protected Surroundings, public LoadingTestBase {
 protected:
  DownloadTest() {
    Network::set_reachability(Network::Reachability::LocalArea);
    BaseFramework::Loom::instance().Init();
    shipped.Open();
    oneSize = Offer(kMain, "first") + Offer(kExtra, "art");
    Offer(kSecond, "second");
    Publish({Group("dc/one", {kMain, kExtra}, oneSize), Group("dc/two", {kSecond})});
  }

  /// The pack is some 100 KB that do not compress.
  std::int64_t Offer(const std::string& file, const std::string& text) {
    // The fixed seed gives the same content for the same text, so offering a pack again restores
    // it. Bytes that do not compress keep the file large enough to be broken off partway.
    RandomGenerator random(1);
    std::string noise(100'000, 0);
    for (char& byte : noise) byte = static_cast<char>(random.Next());
    const auto pack =
        Archive::Pack({{EntryOf<TextAsset>("text"), text}, {EntryOf<TextAsset>("noise"), noise}});
    return fs::file_size(cdn.Write(file, pack));
  }

  void Publish(const std::vector<json>& groups, const std::string& version = "1.0.0") {
    cdn.Write("config.json", json{{"version", version}, {"assetGroups", groups}}.dump());
  }

  /// Forgets all but the data folder, as a new process would, and asks for the manifest.
  bool Launch(const std::string& minVersion = "1.0.0") {
    RunShutdownActions();
    shipped.Open();
    bool fetched = false;
    bundles().InitRemote(url + "/", minVersion, {&owner, [&](bool ok) { fetched = ok; }});
    Settle();
    return fetched;
  }

  void Ask(const std::string& group, AssetBundleManager::DownloadProgress progress = {}) {
    // The group's name is copied, since the callback may run after the caller's string is gone.
    bundles().Download(group, progress, {&owner, [=, this](bool ok) { Record(group, ok); }});
  }
  void AskForAll() {
    bundles().DownloadAllRemote({&owner, [this](const std::string& group, bool ok) { Record(group, ok); }});
  }
  void Record(const std::string& group, bool ok) { events.push_back(group + (ok ? " ok" : " failed")); }

  /// The results that were reported since the last call.
  std::vector<std::string> Results() {
    Settle();
    return std::exchange(events, {});
  }

  std::string TextOf(const std::string& group) {
    const auto text = bundles().LoadAsset<TextAsset>(group, "text");
    return text ? text->text() : "nothing";
  }

  void SetFault(Fault::Kind kind) { faults.Set(host::StandIn::Server, {kind}); }

  static void Damage(const fs::path& file) {
    std::string bytes = Files::Read(file).value();
    // One flipped bit leaves the size as it was, so only a look at the contents can reveal it.
    bytes[bytes.size() / 2] ^= 1;
    Files::Write(file, bytes);
  }

  // Needs a download of dc/one that broke off within its main pack. The .temp file must outlive
  // the launch without making the group usable, and the first progress must equal its size: a
  // start at 0 would mean that nothing was resumed. The last must equal both packs together.
  void ExpectResumeAfterRestart() {
    const auto partial = static_cast<std::int64_t>(fs::file_size(data / (kMain + ".temp")));
    ASSERT_GT(partial, 0);
    ASSERT_TRUE(Launch());
    EXPECT_FALSE(bundles().Contain("dc/one"));

    std::vector<std::int64_t> bytes;
    Ask("dc/one",
        {&owner, [&](std::int64_t downloaded, std::int64_t, float) { bytes.push_back(downloaded); }});
    ASSERT_THAT(Results(), ElementsAre("dc/one ok"));
    EXPECT_EQ(bytes.front(), partial);
    EXPECT_EQ(bytes.back(), oneSize);
    EXPECT_TRUE(std::ranges::is_sorted(bytes));
    EXPECT_EQ(TextOf("dc/one"), "first");
    EXPECT_TRUE(bundles().Load("dc/one")->dependencies.at(0)->assetBundle);
  }

  static AssetBundleManager& bundles() { return AssetBundleManager::instance(); }

  std::string url = server.url();
  std::int64_t oneSize = 0;
};

TEST_F(DownloadTest, ResumesFromTheEmbeddedServerAfterARestart) {
  ASSERT_TRUE(Launch());
  SetFault(Fault::Kind::Fail);
  Ask("dc/one");
  EXPECT_THAT(Results(), ElementsAre("dc/one failed"));
  SetFault(Fault::Kind::None);
  ExpectResumeAfterRestart();
}

TEST_F(DownloadTest, ResumesFromNginxAfterARestart) {
  const Nginx nginx(cdn.path(), kMain);
  url = nginx.url();
  ASSERT_TRUE(Launch());
  bool begun = false;
  Ask("dc/one", {&owner, [&](std::int64_t downloaded, std::int64_t, float) { begun |= downloaded > 0; }});
  // Steps until some bytes have arrived or a result has come; without the second condition an
  // early failure would loop forever.
  for (; !begun && events.empty(); std::this_thread::yield()) Step();
  bundles().StopDownload();
  EXPECT_THAT(Results(), ElementsAre("dc/one failed"));
  ExpectResumeAfterRestart();
}

TEST_F(DownloadTest, ARunGoesOnPastFailuresAndWhatItFetchedIsServedOffline) {
  // dc/lost has no file on the server and dc/empty lists none. Both fail, and dc/two between them
  // must still be fetched.
  Publish({Group("dc/lost", {Hashed("dc/lost")}), Group("dc/two", {kSecond}), Group("dc/empty", {})});
  ASSERT_TRUE(Launch());
  AskForAll();
  EXPECT_THAT(Results(), ElementsAre("dc/lost failed", "dc/two ok", "dc/empty failed"));

  SetFault(Fault::Kind::Refuse);
  EXPECT_FALSE(Launch());
  EXPECT_EQ(TextOf("dc/two"), "second");
  EXPECT_TRUE(bundles().InitRemoteCache());
  EXPECT_TRUE(bundles().IsRemoteUseCache());
  EXPECT_EQ(bundles().GetDownloadCount(), 2);
  Ask("dc/two");
  Ask("dc/unlisted");
  // No Settle comes before this: a complete group and an unknown one are both answered within the
  // call.
  EXPECT_THAT(events, ElementsAre("dc/two ok", "dc/unlisted failed"));
}

TEST_F(DownloadTest, ANewVersionFetchesOnlyWhatChangedAndStaleOrIncompleteGroupsAreDeleted) {
  Launch();
  AskForAll();
  Results();
  // With the unchanged art pack gone from the server, the update can only succeed by keeping the
  // copy on disk.
  fs::remove(cdn / kExtra);
  Offer(Hashed("dc/one", 'b'), "revised");
  Publish({Group("dc/one", {Hashed("dc/one", 'b'), kExtra})}, "1.1.0");
  Launch();
  EXPECT_EQ(TextOf("dc/one"), "first");
  AskForAll();
  EXPECT_THAT(Results(), ElementsAre("dc/one ok"));
  EXPECT_EQ(TextOf("dc/one"), "revised");

  const auto stalePartial = data.Write(Hashed("dc/two", 'c') + ".temp", "half");
  const auto keptPartial = data.Write(kExtra + ".temp", "half");
  // Without its art pack dc/one is incomplete, so its main pack is deleted too. A partial file
  // stays if the manifest still lists its pack, as with the art, and goes if not.
  fs::remove(data / kExtra);
  Launch("1.1.0");
  EXPECT_FALSE(bundles().Contain("dc/one") || bundles().Contain("dc/two"));
  EXPECT_FALSE(fs::exists(data / kSecond) || fs::exists(stalePartial) ||
               fs::exists(data / Hashed("dc/one", 'b')));
  EXPECT_TRUE(fs::exists(keptPartial));
  EXPECT_TRUE(bundles().CanDownload("dc/one"));
}

TEST_F(DownloadTest, AHostileManifestOrIndexTouchesNothingOutsideThePacks) {
  const TempFolder outside;
  const std::string victim = outside.Write(Hashed("victim"), "mine");
  const auto save = data.Write("dailyreward/week", "mine");
  std::vector<json> hostile;
  // Absolute, climbing and backslash paths, a path through cache.json, and names without the 32
  // digits that belong to the game's own files. The missing pack leaves each of these groups
  // incomplete, so accepting one would also put its listed file up for deletion.
  for (const std::string& name : {victim, fs::relative(victim, data.path()).string(), Hashed("dc/../../x"),
                                  Hashed("..\\x"), Hashed("cache.json/x"), std::string("dailyreward/week"),
                                  std::string("prefs.db"), std::string("config.json")}) {
    hostile.push_back(Group("bad" + std::to_string(hostile.size()), {name, Hashed("dc/missing")}));
  }
  // The same groups are planted in the index on disk as well as in the manifest.
  data.Write("cache.json", json(hostile).dump());
  hostile.push_back(Group("dc/two", {kSecond}));
  Publish(hostile);

  ASSERT_TRUE(Launch());
  AskForAll();
  EXPECT_THAT(Results(), ElementsAre("dc/two ok"));
  EXPECT_EQ(bundles().GetDownloadCount(), 0);
  EXPECT_EQ(Files::Read(victim), "mine");
  EXPECT_EQ(Files::Read(save), "mine");
  EXPECT_TRUE(fs::exists(data / "prefs.db"));
}

TEST_F(DownloadTest, AManifestThatDoesNotParseIsNeitherSavedNorUsed) {
  ASSERT_TRUE(Launch());
  const auto saved = Files::Read(data / "config.json");
  for (const char* text :
       {"", "<html>", "[]", R"({"assetGroups":[]})", R"({"assetGroups":[{"assets":7}]})"}) {
    cdn.Write("config.json", text);
    EXPECT_FALSE(Launch()) << text;
    EXPECT_EQ(Files::Read(data / "config.json"), saved);
  }
  data.Write("config.json", saved->substr(0, 20));
  EXPECT_FALSE(bundles().InitRemoteCache());
  EXPECT_FALSE(bundles().IsRemoteFinished());
}

TEST_F(DownloadTest, ADamagedPackIsDroppedAndCanBeFetchedAgain) {
  Launch();
  // The digits in these file names are made up and no hash of the contents, so the damage has to
  // show in the pack itself.
  Damage(cdn / kExtra);
  Ask("dc/one");
  EXPECT_THAT(Results(), ElementsAre("dc/one failed"));
  EXPECT_FALSE(bundles().Contain("dc/one"));

  Offer(kExtra, "art");
  Ask("dc/one");
  EXPECT_THAT(Results(), ElementsAre("dc/one ok"));

  // Here the damage is found on loading; the group is dropped, and asking for it fetches the pack
  // again.
  Damage(data / kMain);
  EXPECT_EQ(TextOf("dc/one"), "nothing");
  EXPECT_FALSE(bundles().Contain("dc/one"));
  Ask("dc/one");
  EXPECT_THAT(Results(), ElementsAre("dc/one ok"));
  EXPECT_EQ(TextOf("dc/one"), "first");
}

TEST_F(DownloadTest, AskingForTheGroupUnderWayJoinsItAndAskingForAnotherReplacesIt) {
  Launch();
  SetFault(Fault::Kind::Stall);
  AskForAll();
  AskForAll();
  Ask("dc/one");
  SetFault(Fault::Kind::None);
  // Three requests bring two answers, both for the group that was under way.
  EXPECT_THAT(Results(), ElementsAre("dc/one ok", "dc/one ok"));

  fs::remove_all(data / "dc");
  Launch();
  SetFault(Fault::Kind::Stall);
  AskForAll();
  Ask("dc/two");
  SetFault(Fault::Kind::None);
  EXPECT_THAT(Results(), ElementsAre("dc/one failed", "dc/two ok"));
  EXPECT_TRUE(bundles().CanDownload("dc/one"));
}

TEST_F(DownloadTest, ARunAskedForByAFinishedDownloadIsNotRefused) {
  Launch();
  std::atomic<bool> asked = false;
  const auto askForAll = Callback<>::Unowned([&] {
    AskForAll();
    asked = true;
  });
  HttpWebRequestDownload::instance().Download({
      .url = url + "/" + kSecond,
      .fileName = data / "elsewhere",
      // As a finished pack does, this hands the next step to the main thread, which takes it before the
      // download thread has wound up.
      .onFinishAction =
          [&](bool) {
            Loom::QueueOnMainThread(askForAll);
            // Holds the download thread inside its own callback until the main thread has asked
            // for the next run, so the two overlap. The limit of 10,000 waits of 1 ms keeps this
            // thread from waiting forever.
            for (int ms = 0; !asked && ms < 10'000; ++ms) std::this_thread::sleep_for(1ms);
          },
  });
  while (!asked) {
    Step();
    std::this_thread::yield();
  }
  EXPECT_THAT(Results(), ElementsAre("dc/one ok", "dc/two ok"));
}

class DownloadManagerTest : public DownloadTest {
 protected:
  DownloadManagerTest() {
    BaseFramework::AppSetting::instance().debug = false;
    BaseFramework::AppSetting::instance().remoteResourcesBaseUrl = url + "/";
    Manager::storyPacks = {[this] { return storyRuns; }, [this] { return hasStory; }, Note<>("story")};
    Manager::monthPacks = {[] { return false; }, [this] { return hasMonth; }, Note<>("month")};
  }
  // The hooks are static and capture this object, so they must not outlast it.
  ~DownloadManagerTest() override { Manager::storyPacks = Manager::monthPacks = {}; }

  using Manager = RemoteResDownloadManager;

  bool storyRuns = false, hasStory = false, hasMonth = false;
};

TEST_F(DownloadManagerTest, RetriesThreeTimesAndStartsOverOnFocus) {
  const LogCapture log(LogType::Log);
  const auto requests = [&] {
    return std::ranges::count_if(log.lines(),
                                 [](auto& line) { return line.find("StartRequest") != line.npos; });
  };
  const Manager& manager = Manager::instance();
  SetFault(Fault::Kind::Refuse);
  // Focus and the end of a pause come together but must start one request, not two.
  world.NotifyFocus(true);
  world.NotifyPause(false);
  // One request and three retries make 4; the last wait adds none.
  for (const int expected : {1, 2, 3, 4, 4}) {
    Settle();
    EXPECT_EQ(requests(), expected);
    Advance(Manager::retryDelay);
  }
  SetFault(Fault::Kind::None);
  world.NotifyFocus(true);
  EXPECT_THAT(Results(), ElementsAre("month"));
  EXPECT_TRUE(manager.isLoadSuccess());
}

TEST_F(DownloadManagerTest, TheBackgroundRuleSparesMobileDataUnlessForced) {
  Network::set_reachability(Network::Reachability::CarrierData);
  Manager& manager = Manager::instance();
  manager.startDownloadConfig();
  EXPECT_THAT(Results(), ElementsAre("story"));

  hasStory = true;
  // Unforced on mobile data nothing starts, and even when forced a running story download holds
  // the rest back. Once that has ended the month follows, and with both present the two groups are
  // fetched.
  manager.DownloadAssetBackground(false);
  storyRuns = true;
  manager.DownloadAssetBackground(true);
  EXPECT_THAT(Results(), ElementsAre());

  storyRuns = false;
  manager.DownloadAssetBackground(true);
  EXPECT_THAT(Results(), ElementsAre("month"));
  EXPECT_EQ(bundles().GetDownloadCount(), 2);
  hasMonth = true;
  manager.DownloadAssetBackground(true);
  Settle();
  EXPECT_EQ(bundles().GetDownloadCount(), 0);
}

}  // namespace
