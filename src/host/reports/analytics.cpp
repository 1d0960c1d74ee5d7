/*
 * Turns calls on three bridge classes into JSON records, with a log for each class. The logging
 * methods shape their arguments with Event and pass the result to Record, which looks up the
 * current fault and then writes or drops it. The attribution init goes another way, through the
 * dispatcher to ReportConversion, which answers the game's listener. The methods capture this, so
 * the Analytics object must outlive the bridge objects that it builds.
 */
#include "host/reports/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/bridge/definition.h"
#include "host/reports/json_value.h"

namespace host {
namespace {

using namespace engine::bridge;
using nlohmann::json;
using std::string;

json Event(const string& name, json parameters = json::object()) {
  json event;
  event["event"] = name;
  event["params"] = std::move(parameters);
  return event;
}

// The value stands beside the parameters, not among them: {"event":"buy","params":{},"value":2.5}.
json WithValue(json event, double value) {
  event["value"] = value;
  return event;
}

}  // namespace

Analytics::Analytics(const std::filesystem::path& folder, const Faults& faults, Dispatcher& dispatcher,
                     DeviceIdentity& identity)
    : _faults(faults),
      _dispatcher(dispatcher),
      _identity(identity),
      _app(folder / "analytics.jsonl"),
      _social(folder / "social.jsonl"),
      _attribution(folder / "attribution.jsonl") {}

Object Analytics::AppClass() {
  return Definition("com.lintora.util.firebase.AnalyticsUtil")
      .Method("init", [](Object /*activity*/) {})
      .Method("logEvent",
              [this](string name, string key, Value value) {
                // The one pair becomes a parameter object: logEvent("level", "number", 7) gives
                // {"event":"level","params":{"number":7}}.
                Record(_app, Event(name, {{key, ToJson(value)}}));
              })
      .Method("logEvent", [this](string name, Object map) { Record(_app, Event(name, ToJson(map))); })
      .Method("logEvent", [this](string name) { Record(_app, Event(name)); })
      .Method("setUserProperty",
              [this](string key, string value) {
                Record(_app, {{"property", key}, {"value", value}});
              })
      .Method("setUserID", [this](string id) {
        Record(_app, {{"userId", id}});
      });
}

Object Analytics::SocialClass() {
  return Definition("com.lintora.util.facebook.Util")
      .Method("logEvent", [this](Object, string name) { Record(_social, Event(name)); })
      .Method("logEvent",
              [this](Object, string name, Object map) { Record(_social, Event(name, ToJson(map))); })
      .Method("logEvent",
              [this](Object, string name, double value) { Record(_social, WithValue(Event(name), value)); })
      .Method("logEvent", [this](Object, string name, double value, Object map) {
        Record(_social, WithValue(Event(name, ToJson(map)), value));
      });
}

Object Analytics::AttributionClass() {
  const auto init = [this](Object, string /*key*/, Object listener, bool /*debug*/, bool /*setUserId*/,
                           bool /*useImei*/) {
    // The listener is bound here; the fault, the last argument of ReportConversion, is left for
    // the dispatcher to supply.
    _dispatcher.Submit(StandIn::Analytics, std::bind_front(&Analytics::ReportConversion, this, listener));
  };
  return Definition("com.lintora.util.appsflyer.Util")
      .Method("init", init)
      .Method("logEvent",
              [this](Object, string name, Object map) { Record(_attribution, Event(name, ToJson(map))); })
      .Method("getUID", [this](Object) { return _identity.uuid(); });
}

void Analytics::Record(RecordLog& log, json record) {
  const Fault::Kind fault = _faults.Of(StandIn::Analytics).kind;
  // Lateness delays nothing here, since the game waits for no answer: the record is written at
  // once.
  if (fault == Fault::Kind::None || fault == Fault::Kind::Late) log.Append(std::move(record));
}

void Analytics::ReportConversion(const Object& listener, Fault::Kind fault) {
  if (fault != Fault::Kind::None) {
    // The listener is captured by value, because the reference need not outlive this call.
    return _dispatcher.CallBack([listener] { listener.Call("onInstallConversionFailure", "unavailable"); });
  }
  // The listener takes the data as JSON text; a first launch sends
  // {"af_status":"Organic","is_first_launch":true}.
  const json data{{"af_status", "Organic"}, {"is_first_launch", _identity.isFirstLaunch()}};
  _dispatcher.CallBack(
      [listener, text = data.dump()] { listener.Call("onInstallConversionDataLoaded", text); });
}

}  // namespace host
