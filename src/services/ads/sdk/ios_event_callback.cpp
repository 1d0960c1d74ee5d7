/*
 * Receives the iOS SDK's messages on named scene objects and turns their text into listener calls.
 * The `Get` functions store a listener in a receiver and return the object's name; `Describe` ties
 * message names to handlers. A handler reads its text at once and queues a call that holds its own
 * reference to the listener. Start and event messages share one receiver, while ad messages have
 * one for each placement.
 */
#include "services/ads/sdk/ios_event_callback.h"

#include <map>
#include <nlohmann/json.hpp>

#include "framework/extensions/string_extension.h"
#include "services/abtest/json_extension.h"
#include "services/ads/sdk/ad_event_helper.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/vornik_ad.h"

namespace ADSDKv3 {
namespace {

using namespace ABTest::JsonExtension;
using Common::IADListener;
using std::string;
namespace Strings = BaseFramework::StringExtension;

constexpr char kSharedReceiver[] = "Listener";
constexpr char kEventNameKey[] = "eventNameKey";

std::map<string, engine::Ref<IOSEventCallback>> receivers;

}  // namespace

// A new suffix, or one whose receiver was removed, finds an empty entry and gets a fresh object.
// It has to survive scene loads, since the SDK goes on sending to the name it was given.
IOSEventCallback& IOSEventCallback::Receiver(const string& suffix) {
  engine::Ref<IOSEventCallback>& receiver = receivers[suffix];
  if (!receiver) {
    receiver = &engine::Object::Create(Strings::Join(TAG, suffix, "_")).AddComponent<IOSEventCallback>();
    receiver->object().DontDestroyOnLoad();
  }
  return *receiver;
}

// Asking again for the same placement reuses the receiver and replaces its listener, so the name
// handed out earlier still works.
string IOSEventCallback::GetAdListenerNotifyName(const string& placementId,
                                                 std::shared_ptr<IADListener> listener) {
  IOSEventCallback& receiver = Receiver(placementId);
  receiver._placementId = placementId;
  receiver._iadListener = std::move(listener);
  return receiver.object().name();
}

string IOSEventCallback::GetInitListenerNotifyName(std::shared_ptr<Common::IInitListener> listener) {
  Receiver(kSharedReceiver)._initListener = std::move(listener);
  return GetEventListenerNotifyName();
}

string IOSEventCallback::GetEventListenerNotifyName() { return Receiver(kSharedReceiver).object().name(); }

void IOSEventCallback::RemoveAdListener(const string& placementId) {
  // Leaves an empty entry behind, so the next request for this placement builds a new receiver.
  // Calls queued before the removal keep the listener alive and still reach it.
  if (const auto receiver = std::exchange(receivers[placementId], nullptr)) {
    receiver->_iadListener = nullptr;
    receiver->object().Destroy();
  }
}

template <void (IADListener::*notify)(const string&)>
void IOSEventCallback::Forward(const string& platform) {
  // Binds a copy of the shared pointer and not the receiver, which may be destroyed before the
  // looper gets to the call.
  if (_iadListener) ThreadHelper::ExecuteOnMainThread(std::bind_front(notify, _iadListener, platform));
}

void IOSEventCallback::Describe(engine::Fields& fields) {
  using Self = IOSEventCallback;
  // The names are what incoming messages are matched by, so renaming one means changing the sender
  // as well.
  fields.Action("OnADLoaded", this, &Self::Forward<&IADListener::OnADLoaded>);
  fields.Action("OnADShow", this, &Self::Forward<&IADListener::OnADShow>);
  fields.Action("OnADClick", this, &Self::Forward<&IADListener::OnADClick>);
  fields.Action("OnADClose", this, &Self::Forward<&IADListener::OnADClose>);
  fields.Action("OnRewardedVideoCompleted", this, &Self::OnRewardedVideoCompleted);
  fields.Action("OnError", this, &Self::OnError);
  fields.Action("OnInitSuccess", this, &Self::OnInitSuccess);
  fields.Action("OnInitError", this, &Self::OnInitError);
  fields.Action("SendEvent", this, &Self::SendEvent);
}

void IOSEventCallback::OnRewardedVideoCompleted(const string& platform) {
  // The event is queued before the completion, so here analytics hears first, the reverse of the
  // Android proxy.
  if (_iadListener) AdEventHelper::ReportRewardVideoEvent(_placementId, platform);
  Forward<&IADListener::OnRewardedVideoCompleted>(platform);
}

void IOSEventCallback::OnError(const string& json) {
  if (!_iadListener) return;
  const JObject report = TryParse(json);
  // Built directly and not through `GetError`, so the SDK's message survives even for a known
  // code. Such an error equals a constant only when the texts agree too.
  const AdError error{GetInt(report, "code"), GetString(report, "msg")};
  ThreadHelper::ExecuteOnMainThread(
      std::bind_front(&IADListener::OnError, _iadListener, GetString(report, "platform"), error));
}

void IOSEventCallback::OnInitSuccess() {
  if (!_initListener) return;
  ThreadHelper::ExecuteOnMainThread([listener = _initListener] {
    VornikAd::Get().LogConfig();
    listener->OnSuccess();
  });
}

void IOSEventCallback::OnInitError(const string& text) {
  engine::Console::Log(Strings::Join(TAG, "OnInitError " + text));
  if (!_initListener) return;
  const std::vector<string> parts = Strings::Split(text, ":");
  // "251:just error" gives code 251 and "just error"; "251" alone gives 251 and "null". "oops"
  // does not parse, so it is logged and becomes code 0. An empty text is also 0, but without the
  // second log line.
  const auto code = text.empty() ? 0 : Strings::Parse<int>(parts.front());
  if (!code) engine::Console::Log("not an error code: " + parts.front());
  const AdError error{code.value_or(0), parts.size() > 1 ? parts[1] : "null"};
  ThreadHelper::ExecuteOnMainThread([listener = _initListener, error] { listener->OnError(error); });
}

void IOSEventCallback::SendEvent(const string& json) {
  const JObject event = TryParse(json);
  if (!event) return;
  Common::EventValues values;
  for (const auto& each : event->items()) {
    // The name travels among the values and is left out here: {"eventNameKey":"a","k":"1"} becomes
    // event "a" with the single value k=1.
    if (each.key() != kEventNameKey) values.emplace_back(each.key(), GetString(event, each.key(), "null"));
  }
  AdEventHelper::SendEvent(GetString(event, kEventNameKey), std::move(values));
}

}  // namespace ADSDKv3
