/*
 * Keeps two random identifiers in a file and answers the game through messages to its objects. The
 * identifiers are loaded or made by whichever call needs them first, and stay the same for the
 * rest of the run. Messages go through the dispatcher, so they arrive in a later frame and never
 * inside the call that asked.
 */
#include "host/device_identity.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include "engine/base/random.h"
#include "engine/bridge/definition.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace host {
namespace {

using namespace engine::bridge;
using std::string;

string MakeIdentifier() {
  const std::uint64_t high = engine::Random::Next(), low = engine::Random::Next();
  // Zero padding gives exactly 32 lowercase digits, which `LoadOrMake` insists on when it reads
  // them back: 1 and 255 become "0000000000000001" and "00000000000000ff".
  return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace

Object DeviceIdentity::IdentifierClass() {
  return Definition("com.vornik.halden.quav.QuavHelper")
      .Method("init", [this](Object /*application*/, bool /*isDebug*/) { LoadOrMake(); })
      .Method("getUuid", [this] { return uuid(); })
      .Method("generate",
              [this](string receiver) { Send(StandIn::DeviceId, receiver, "OnGenerate", _quav); });
}

Object DeviceIdentity::PushClass() {
  return Definition("com.hollifern.halden.push.PushHaldenHelper")
      .Method("initQuav", [this](string quav) { _pushRecipient = std::move(quav); })
      .Method("enablePush", [this](bool enabled) { _pushEnabled = enabled; });
}

const string& DeviceIdentity::uuid() {
  LoadOrMake();
  return _uuid;
}

bool DeviceIdentity::isFirstLaunch() {
  LoadOrMake();
  return _isFirstLaunch;
}

void DeviceIdentity::Deliver(string message) {
  if (_pushEnabled) Send(StandIn::Push, "PushHaldenObject", "ReceiveAndroid", std::move(message));
}

void DeviceIdentity::LoadOrMake() {
  if (!_uuid.empty()) return;
  const string stored = engine::Files::Read(_file).value_or("");
  // A file that does not match in full counts as absent: both identifiers are made anew and the
  // run counts as a first launch.
  if (RE2::FullMatch(stored, R"(([0-9a-f]{32})\s+([0-9a-f]{32})\s*)", &_uuid, &_quav)) return;
  _uuid = MakeIdentifier();
  _quav = MakeIdentifier();
  _isFirstLaunch = true;
  engine::Files::TryWrite(_file, fmt::format("{}\n{}\n", _uuid, _quav));
}

void DeviceIdentity::Send(StandIn from, string objectName, string action, string text) {
  // Copies the texts, since the request runs after this call has returned. Under a refusal or a
  // failure the message is dropped.
  _dispatcher.Submit(from, [=](Fault::Kind fault) {
    if (fault == Fault::Kind::None) engine::World::Get().SendMessage(objectName, action, text);
  });
}

}  // namespace host
