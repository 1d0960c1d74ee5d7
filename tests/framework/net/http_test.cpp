#include <httplib.h>

#include <latch>

#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "framework/framework_fixture.h"
#include "framework/net/http_client_tasks.h"
#include "framework/net/http_web_request_curl.h"
#include "framework/net/http_web_request_download.h"
#include "framework/net/resumable_transfer.h"
#include "framework/settings/app_setting.h"
#include "framework/time/time_util.h"
#include "host/embedded_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/time_zone.h"

namespace BaseFramework {
namespace {

using engine::Files::Read;
using host::StandIn;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using enum host::Fault::Kind;
using Progress = std::tuple<std::int64_t, std::int64_t, float>;

std::string Pack() {
  std::string bytes;
  for (int number = 0; bytes.size() < 100'000; ++number) bytes += std::to_string(number);
  return bytes.substr(0, 100'000);
}

/// A server with the bad habits that the embedded one lacks, each under its own path.
class OddServer {
 public:
  OddServer() {
    _server.set_socket_options([](socket_t) {});
    _server.Get("/(.*)", [](const httplib::Request& request, httplib::Response& response) {
      const bool ranged = !std::exchange(const_cast<httplib::Request&>(request).ranges, {}).empty();
      Answer(request.matches[1], ranged, response);
    });
    _url = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _listener = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~OddServer() { _server.stop(); }

  std::string operator/(const std::string& habit) const { return _url + "/" + habit; }

 private:
  static void Answer(const std::string& habit, bool ranged, httplib::Response& response) {
    response.status = 200;
    if (habit == "bad-date") response.set_header("Date", "the day before yesterday");
    if (habit == "no-length") {
      return response.set_chunked_content_provider("a/b", [](std::size_t, httplib::DataSink& sink) {
        sink.write(Pack().data(), Pack().size());
        sink.done();
        return true;
      });
    }
    const bool misplaced = habit == "wrong-range" && ranged;
    if (misplaced) {
      response.status = 206;
      response.set_header("Content-Range", "bytes 10-99999/100000");
    }
    response.set_content(Pack().substr(misplaced ? 10 : 0), "a/b");
  }

  httplib::Server _server;
  std::string _url;
  std::jthread _listener;
};

class Http : public FrameworkTest {
 protected:
  Http() { folder.Write("cdn/pack", pack); }
  ~Http() override { engine::RunShutdownActions(); }

  DownloadItem Item(std::string from, FileMode mode = FileMode::Append) {
    return {std::move(from), target, mode, [this](auto... values) { progress.emplace_back(values...); },
            [this](bool ok) { results.push_back(ok); }};
  }

  DownloadActions Actions() {
    return {Item("").onProgressAction, [this] { trace += "success"; }, [this] { trace += "failed"; },
            [this] { trace += "cancelled"; }, Item("").onFinishAction};
  }

  bool Download(std::string from, FileMode mode = FileMode::Append) {
    progress.clear();
    results.clear();
    HttpWebRequestDownload::instance().Download(Item(std::move(from), mode));
    Settle();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(HttpWebRequestDownload::instance().IsDownloading());
    return results.at(0);
  }

  const TempFolder folder;
  host::Faults faults;
  const host::EmbeddedServer server{folder / "cdn", faults};
  const std::string pack = Pack(), url = server.url() + "/pack", target = folder / "packs/pack";
  const LogCapture warnings{engine::LogType::Warning};
  std::vector<Progress> progress;
  std::vector<bool> results;
};

TEST_F(Http, ADownloadCutShortResumesWhereItStopped) {
  faults.Set(StandIn::Server, {Fail});
  EXPECT_FALSE(Download(url));
  EXPECT_THAT(warnings.lines(), ElementsAre(HasSubstr("failed! length not match")));
  EXPECT_FALSE(Read(target));

  faults.LiftAll();
  EXPECT_TRUE(Download(url));
  EXPECT_EQ(progress.front(), Progress(50'000, 100'000, 0));
  EXPECT_EQ(progress.back(), Progress(100'000, 100'000, 1));
  EXPECT_EQ(Read(target), pack);
  EXPECT_FALSE(Read(target + ".temp"));
}

TEST_F(Http, APartialFileThatCannotBeResumedIsFetchedAfresh) {
  const OddServer odd;
  const std::pair<std::string, std::size_t> cases[] = {{url, pack.size()},
                                                       {url, pack.size() + 1},
                                                       {odd / "ignores-ranges", 1000},
                                                       {odd / "wrong-range", 1000},
                                                       {odd / "no-length", 1000}};
  for (const auto& [from, partial] : cases) {
    std::filesystem::remove(target);
    folder.Write("packs/pack.temp", std::string(partial, '?'));
    EXPECT_TRUE(Download(from)) << from;
    EXPECT_TRUE(Read(target) == pack) << from;
  }
}

TEST_F(Http, AnExistingTargetIsKeptByAppendAndReplacedByCreate) {
  folder.Write("packs/pack", "old");
  folder.Write("packs/pack.temp", "stale");
  EXPECT_TRUE(Download(url));
  EXPECT_THAT(progress, ElementsAre(Progress(3, 3, 1)));
  EXPECT_TRUE(Download(url, FileMode::Create));
  EXPECT_EQ(Read(target), pack);
}

TEST_F(Http, FailuresLeaveThePartialFileAlone) {
  folder.Write("packs/pack.temp", "begun");
  for (const std::string& from :
       {url + "-missing", "file://" + (folder / "cdn/pack").string(), {"nonsense::"}}) {
    EXPECT_FALSE(Download(from)) << from;
  }
  faults.Set(StandIn::Server, {Stall});
  EXPECT_FALSE(ResumableTransfer(Item(url), std::chrono::milliseconds(50), 1024).Run({}));
  EXPECT_THAT(warnings.lines().back(), HasSubstr("fail! exception -> Request timeout"));
  EXPECT_EQ(Read(target + ".temp"), "begun");
}

TEST_F(Http, ANewItemCutsAStalledOneShortButOneQueuedFromAFinishDoesNot) {
  const OddServer odd;
  auto& downloader = HttpWebRequestDownload::instance();
  faults.Set(StandIn::Server, {Stall});
  downloader.Download(Item(url));
  while (!downloader.IsDownloading()) std::this_thread::yield();
  DownloadItem second = Item(odd / "pack");
  second.onFinishAction = [&](bool ok) {
    results.push_back(ok);
    downloader.Download(Item(odd / "pack", FileMode::Create));
  };
  downloader.Download(second);
  Settle();
  EXPECT_THAT(results, ElementsAre(false, true, true));
}

TEST_F(Http, ShutdownDoesNotWaitForAStalledServer) {
  faults.Set(StandIn::Server, {Stall});
  const engine::WebRequest request({.url = url});
  HttpWebRequestDownload::instance().Download(Item(url));
  while (!HttpWebRequestDownload::instance().IsDownloading()) std::this_thread::yield();
  engine::RunShutdownActions();
  EXPECT_EQ(request.response().outcome, engine::HttpOutcome::Aborted);
  EXPECT_THAT(warnings.lines(), ElementsAre(HasSubstr("Request aborted")));
}

TEST_F(Http, TextArrivesOnTheMainThreadOrNotAtAll) {
  folder.Write("cdn/text", "\xEF\xBB\xBFwords");
  for (const char* path : {"/text", "/missing"}) {
    HttpWebRequestCurl::CString(server.url() + path, {this, [this](const std::optional<std::string>& text) {
                                                        EXPECT_TRUE(engine::IsMainThread());
                                                        trace += text.value_or(",none");
                                                      }});
    Settle();
  }
  EXPECT_EQ(trace, "words,none");
  EXPECT_THAT(warnings.lines(), ElementsAre(HasSubstr("request error! msg -> HTTP status 404")));
}

TEST_F(Http, TheClientTaskSkipsWhatTheFileHoldsOrRewritesALongerOne) {
  for (const auto& [held, first] : {std::pair(pack.substr(0, 25'000), Progress(25'000, 100'000, 0.25f)),
                                    std::pair(pack + "more", Progress(0, 0, 0))}) {
    progress.clear();
    folder.Write("packs/pack.temp", held);
    HttpClientDownloadTask::GetInstance(url, "pack", target, FileMode::Append, Actions()).Execute();
    Settle();
    EXPECT_EQ(progress.front(), first);
    EXPECT_TRUE(Read(target) == pack);
  }
  HttpClientUtil::DownloadFile(url + "-missing", target, FileMode::Create, {}, Actions());
  Settle();
  EXPECT_EQ(trace,
            "success"
            "success"
            "failed");
  EXPECT_THAT(results, ElementsAre(true, true, false));
}

TEST_F(Http, TheClientTellsItsOwnTokenFromALaterRequest) {
  faults.Set(StandIn::Server, {Stall});
  HttpClientDownloadTask::GetInstance(url, "pack", target, FileMode::Create, Actions()).Execute().Cancel();
  Settle();
  EXPECT_EQ(trace, "cancelled");

  auto first = HttpClientUtil::CString(url, {}, [](const auto& text) { EXPECT_FALSE(text); });
  HttpClientCurlTask::GetInstance(url, [this](const auto& text) { trace = text.value_or(""); }).Execute();
  first.get();
  EXPECT_THAT(warnings.lines(), Contains(HasSubstr("[Curl] cancel by timeout")));
  faults.LiftAll();
  Settle();
  EXPECT_TRUE(trace == pack);
}

TEST_F(Http, NetworkTimeComesFromAReadableDateHeaderOnly) {
  const TimeZone zone("CST-8");
  const OddServer odd;
  const engine::DateTime start(2024, 1, 15, 18);
  const auto fetch = [&](const std::string& from) {
    AppSetting::instance().webTimeUrl = from;
    TimeUtil::FetchNetTime({this, [this](engine::DateTime time) { trace += time.ToString("HH:mm;"); }},
                           {this, [this](const std::string& why) { trace += why.substr(0, 11) + ";"; }});
  };
  fetch(odd / "bad-date");
  Settle();
  EXPECT_FALSE(TimeUtil::GetNetTime());

  engine::Calendar::StartAt(start);
  fetch(server.url());
  fetch(server.url());
  Settle();
  engine::Calendar::Jump(engine::TimeSpan::FromDays(3));
  world.Simulate(120);
  fetch("unused");
  Step();
  EXPECT_EQ(trace, "Invalid res;isFectching;18:00;18:02;");

  EXPECT_EQ(TimeUtil::LocalToGMTString(start), "Mon, 15 Jan 2024 10:00:00 GMT");
  EXPECT_EQ(TimeUtil::LocalToGMTFormat(start), "Mon, 15 Jan 2024 18:00:00 GMT+0800");
  EXPECT_EQ(TimeUtil::GMT2Local("Mon, 15 Jan 2024 05:00:00 GMT-0500"), start);
}

}  // namespace
}  // namespace BaseFramework
