/*
 * Plays the game against servers that misbehave and checks that play goes on and the save stays
 * usable. Each entry of a table spoils the reply that a local HTTP server would have given from
 * the `cdn` folder. The parameterised test runs two sessions against such a server, then plays on
 * from the second save with the server setting left as it was.
 */
#include <httplib.h>

#include <thread>

#include "engine/storage/files.h"
#include "playtest/player.h"
#include "playtest/sight.h"
#include "support/temp_folder.h"
#include "whole/launch.h"

namespace {

namespace fs = std::filesystem;
using namespace playtest;

constexpr int kShippedLevel = 14, kDownloadedLevel = 70;

/// Turns the honest reply into a bad one.
struct Misconduct {
  const char* name;
  // Runs after the honest body is in place, so it can alter that; null means that no server runs.
  void (*apply)(const std::string& path, httplib::Response& reply);
};

// GoogleTest builds the test names from this, so each name must be unique and made of letters,
// digits or underscores.
void PrintTo(const Misconduct& misconduct, std::ostream* out) { *out << misconduct.name; }

// Zip archives start with these two letters.
bool IsPack(const httplib::Response& reply) { return reply.body.starts_with("PK"); }

const Misconduct kMisconducts[] = {
    {"Absent", nullptr},
    {"Broken", [](auto&, auto& reply) { reply.status = 500; }},
    {"Empty", [](auto&, auto& reply) { reply.body.clear(); }},
    {"LoginPage", [](auto&, auto& reply) { reply.body = "<html>Please sign in to this network</html>"; }},
    {"WrongJson", [](auto&, auto& reply) { reply.body = R"({"version":7,"assetGroups":[[]],"data":-1})"; }},
    {"EndlessRedirect", [](auto& path, auto& reply) { reply.set_redirect(path); }},
    {"WrongDate", [](auto&, auto& reply) { reply.set_header("Date", "Fri, 31 Dec 9999 23:59:59 GMT"); }},
    {"ShortPacks",
     [](auto&, auto& reply) { reply.body.resize(reply.body.size() / (IsPack(reply) ? 2 : 1)); }},
    {"FlippedPacks",
     [](auto&, auto& reply) {
       // Changes one bit and keeps the length, so a comparison of sizes would not notice.
       if (IsPack(reply)) reply.body[reply.body.size() / 2] ^= 1;
     }},
    {"SwappedPacks", [](auto& path, auto& reply) {
       if (!IsPack(reply)) return;
       // The leading slash has to go, because joining an absolute path would discard the folder
       // before it.
       const fs::path file = engine::DataFolder::programPath() / "cdn" / path.substr(1);
       for (const auto& other : fs::directory_iterator(file.parent_path())) {
         // Every match raises the size that the next must reach, so the reply ends up as the
         // largest sibling, or stays as it was if all are smaller.
         if (other != file && other.file_size() >= reply.body.size())
           reply.body = *engine::Files::Read(other);
       }
     }}};

/// Serves `cdn/` badly, or leaves a port that nobody listens on.
class BadServer {
 public:
  explicit BadServer(const Misconduct& misconduct) {
    if (!misconduct.apply) return;
    _server.set_keep_alive_max_count(1);
    // The handler keeps a reference to the misconduct, which must therefore outlive the server.
    _server.Get(".*", [&misconduct](const httplib::Request& request, httplib::Response& reply) {
      reply.body =
          engine::Files::ReadWithin(engine::DataFolder::programPath() / "cdn", request.path).value_or("");
      misconduct.apply(request.path, reply);
    });
    // Binding comes before the thread starts, so the port is known at once. The constructor then
    // waits for the server to run, so that the destructor's stop cannot come too early to end the
    // listening.
    _port = _server.bind_to_any_port("127.0.0.1");
    _listener = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  // Ends the listening, after which the thread, declared last and so destroyed first, can be
  // joined while the server still exists.
  ~BadServer() { _server.stop(); }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }

 private:
  httplib::Server _server;
  // Stays 1 when no server is started.
  int _port = 1;
  std::jthread _listener;
};

/// Presses whatever asks for the missing story, for a while.
void AskForStory(Session& session) {
  for (int second = 0; second < 40; ++second, session.Wait(1)) {
    for (const char* name : {"download", "retry", "play"}) {
      if (const auto button = WhereToTap(name)) session.Tap(*button);
    }
  }
}

void ExpectPlayableWithHonestServer(const fs::path& data) {
  EXPECT_TRUE(Launch(OptionsFor(data), [](Session& session) { PlayLevels(session, 8); }));
}

class Server : public testing::TestWithParam<Misconduct> {};

TEST_P(Server, NeitherStopsPlayNorPoisonsTheSave) {
  const TempFolder folder;
  const auto launch = [](SessionOptions options, const std::function<void(Session&)>& play) {
    // The server is made inside the child, since a fork would not carry its thread along.
    return InChild([&] {
      const BadServer server(GetParam());
      options.game.server = server.url();
      // Declared after the server, so the session ends while the server can still answer.
      Session session(options);
      play(session);
      Do(session, {"wait 1"});
    });
  };
  EXPECT_TRUE(
      launch(OptionsFor(folder / "early", kShippedLevel), [](Session& session) { PlayLevels(session, 2); }));
  EXPECT_TRUE(launch(OptionsFor(folder / "late", kDownloadedLevel), AskForStory));
  ExpectPlayableWithHonestServer(folder / "late");
}

INSTANTIATE_TEST_SUITE_P(Bad, Server, testing::ValuesIn(kMisconducts), testing::PrintToStringParamName());

TEST(SilentServer, DoesNotHoldUpANewPlayer) {
  const TempFolder folder;
  EXPECT_TRUE(Launch(OptionsFor(folder.path()), [](Session& session) {
    session.game().desktop().faults().Set(host::StandIn::Server, {host::Fault::Kind::Stall});
    PlayLevels(session, 5);
  }));
}

}  // namespace
