/*
 * Gathers context for crash reports and writes one log record for each exception reported. The
 * game builds stack elements, puts them into an array, gives that to an exception's setStackTrace
 * and hands the exception to recordException, which reads message and frames back through the
 * bridge. The Reporter adds the keys, user id and log lines gathered so far. Its mutex guards that
 * context, and the service's methods share ownership of it.
 */
#include "host/reports/crash_reports.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/bridge/definition.h"
#include "host/reports/json_value.h"
#include "host/reports/record_log.h"

namespace host {
namespace {

using namespace engine::bridge;
using nlohmann::json;
using std::string;

constexpr std::size_t kLongestText = 4096;
// With the limit above, the log lines come to at most 64 * 4096 bytes, 256 KiB, before escaping.
constexpr std::size_t kMostLines = 64;

/// Keeps a report small enough for the log, whatever went into it.
string Clipped(const string& text) { return text.substr(0, kLongestText); }

class Reporter {
 public:
  explicit Reporter(const std::filesystem::path& file) : _log(file) {}

  void SetKey(const string& key, const Value& value) {
    std::scoped_lock lock(_mutex);
    _context["keys"][key] = ToJson(value);
  }

  void SetUserId(const string& id) {
    std::scoped_lock lock(_mutex);
    _context["userId"] = id;
  }

  void Log(const string& line) {
    std::scoped_lock lock(_mutex);
    // The first access creates a null entry, whose size is 0 and which push_back turns into an
    // array.
    json& lines = _context["log"];
    if (lines.size() == kMostLines) lines.erase(0);
    lines.push_back(Clipped(line));
  }

  void Record(const string& message, const Strings& frames) {
    std::scoped_lock lock(_mutex);
    // A copy, so that the keys and user id stay for the next report. Only the log lines are erased
    // below, and each report carries those since the one before.
    json report = _context;
    report["message"] = Clipped(message);
    report["frames"] = frames;
    _log.Append(std::move(report));
    _context.erase("log");
  }

 private:
  std::mutex _mutex;
  json _context = json::object();
  RecordLog _log;
};

Object ServiceClass(const std::shared_ptr<Reporter>& reporter) {
  return Definition("com.lintora.util.firebase.CrashlyticsUtil")
      .Method("setCustomKey", [=](string key, Value value) { reporter->SetKey(key, value); })
      .Method("setUserId", [=](string id) { reporter->SetUserId(id); })
      .Method("log", [=](string line) { reporter->Log(line); })
      .Method("recordException",
              [=](Object error) {
                reporter->Record(error.Call<string>("getMessage"), error.Call<Strings>("getStackTrace"));
              })
      .Method("testNativeCrash", [=] { reporter->Record("test native crash", {}); });
}

Object ExceptionClass() {
  constexpr std::string_view kName = "java.lang.Exception";
  return Definition(kName).Constructor([=](string message) {
    // Both stack trace methods hold this list, so getStackTrace returns what setStackTrace stored,
    // and nothing before that.
    const auto frames = std::make_shared<Strings>();
    const auto setStackTrace = [frames](Object elements) {
      frames->resize(std::min<std::size_t>(elements.Get<int>("length"), kMostLines));
      for (int index = 0; string & frame : *frames) {
        frame = Clipped(elements.Call<Object>("get", index++).Call<string>("toString"));
      }
    };
    return Definition(kName)
        .Method("getMessage", [message] { return message; })
        .Method("setStackTrace", setStackTrace)
        .Method("getStackTrace", [frames] { return *frames; })
        .Build();
  });
}

Object StackTraceElementClass() {
  constexpr std::string_view kName = "java.lang.StackTraceElement";
  return Definition(kName).Constructor([=](string className, string method, string file, int line) {
    // A frame reads like "Shop.Buy(Shop.java:12)".
    const string text = fmt::format("{}.{}({}:{})", className, method, file, line);
    return Definition(kName).Method("toString", [text] { return text; }).Build();
  });
}

Object NewArray(Object elementClass, int length) {
  // Shared by get and set, so it lives as long as either; an index outside the array makes at
  // throw.
  const auto items = std::make_shared<std::vector<Object>>(length);
  return Definition(elementClass.className() + "[]")
      .Field("length", length)
      .Method("get", [items](int index) { return items->at(index); })
      .Method("set", [items](int index, Object item) { items->at(index) = std::move(item); });
}

Object ArrayClass() {
  return Definition("java.lang.reflect.Array")
      .Method("newInstance", NewArray)
      .Method("set", [](Object array, int index, Object item) { array.Call("set", index, item); });
}

}  // namespace

std::vector<Object> CrashReportClasses(const std::filesystem::path& file) {
  return {ServiceClass(std::make_shared<Reporter>(file)), ExceptionClass(), StackTraceElementClass(),
          ArrayClass()};
}

}  // namespace host
