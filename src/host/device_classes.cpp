/*
 * Builds small bridge classes out of lambdas, each of which carries what it needs. Plain values
 * such as the package name or the assets folder are copied in, while the launcher, the faults and
 * the work queue are captured by reference and must outlive the classes. Where a fault can apply,
 * it is looked up at each call, so a test can change it while the game runs.
 */
#include "host/device_classes.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <cstdlib>

#include "engine/base/console.h"
#include "engine/bridge/bridge.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace host {
namespace {

using namespace engine::bridge;
using std::string;

struct Locale {
  string language = "en", country = "US";
};

Locale EnvironmentLocale() {
  Locale locale;
  // The first variable that is set and not empty decides, even if it does not match. "de_DE.UTF-8"
  // gives "de" and "DE"; with LC_ALL as "C" the defaults "en" and "US" stay, whatever LANG says.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    if (!name || !*name) continue;
    RE2::PartialMatch(name, "^([a-z]{2,3})_([A-Z]{2})", &locale.language, &locale.country);
    break;
  }
  return locale;
}

Object ContextOf(Definition context, const string& packageName) {
  return context.Method("getPackageName", [packageName] { return packageName; });
}

}  // namespace

// Both the activity and the application answer "getPackageName", as each passes through
// `ContextOf`. "runOnUiThread" only queues the runnable and returns; the lambda keeps its own copy
// of it until the queue gets there.
Object PlayerClass(const string& packageName, engine::WorkQueue& uiThread, Launcher& launcher) {
  const auto application = [context = ContextOf(Definition("android.app.Application"), packageName)] {
    return context;
  };
  Definition activity(kPlayerActivity);
  activity.Method("getApplication", application)
      .Method("getApplicationContext", application)
      .Method("runOnUiThread",
              [&uiThread](Object runnable) { uiThread.Post([=] { runnable.Call("run"); }); });
  return Definition(kPlayerClass)
      .Field("currentActivity", ContextOf(activity, packageName))
      .Method("openUrl", [&launcher](string url) { return launcher.Open(url); });
}

Object LogClass() {
  Definition log("android.util.Log");
  for (const string level : {"v", "d", "i", "w", "e"}) {
    log.Method(level, [letter = static_cast<char>(std::toupper(level[0]))](string tag, string message) {
      // Like the real log methods it answers with a number: the characters written, or 0 when the
      // console is off.
      if (!engine::Console::enabled()) return 0;
      return std::fprintf(stderr, "%c %s%s\n", letter, tag.c_str(), message.c_str());
    });
  }
  return log;
}

Object LocaleClass(const Faults& faults) {
  // The text is fixed when the class is made, but the fault is asked for at each call. A refusal
  // or a stall gives an empty text, and a failure throws.
  const auto answer = [&faults](string text) {
    return [&faults, text] { return faults.Admit(StandIn::Locale) ? text : ""; };
  };
  const Locale locale = EnvironmentLocale();
  return Definition("com.lintora.util.LocaleUtil")
      .Method("getLanguage", answer(locale.language))
      .Method("getCountry", answer(locale.country));
}

Object AssetBytesClass(const std::filesystem::path& assets, const Faults& faults) {
  return Definition("com.lintora.util.AssetBundleUtil").Method("loadBytes", [assets, &faults](string name) {
    // A refused call and a file that cannot be read look the same to the game: both give a null
    // value instead of an array.
    const auto bytes = faults.Admit(StandIn::Assets) ? engine::Files::ReadWithin(assets, name) : std::nullopt;
    return bytes ? Value(Bytes(bytes->begin(), bytes->end())) : Value();
  });
}

Object QuitClass(std::function<void()> quit) {
  return Definition("com.lintora.util.QuitUtil").Method("quit", std::move(quit));
}

Object ShareClass(Launcher& launcher) {
  // Escaping keeps an "&" in the text from starting another field of the address. Without a
  // subject the title takes its place.
  const auto mail = [&launcher](const string& body, const string& subject, const string& title) {
    using engine::Http::Escape;
    return launcher.Open(
        fmt::format("mailto:?subject={}&body={}", Escape(subject.empty() ? title : subject), Escape(body)));
  };
  // The two overloads differ in their number of arguments. With a picture, the text "Hi" and the
  // path "/tmp/a.png" become a body of two lines.
  return Definition("com.lintora.util.share.ShareUtil")
      .Method("share", [mail](Object /*activity*/, string text, string subject, string title,
                              string /*dialogTitle*/) { return mail(text, subject, title); })
      .Method("share",
              [mail](Object /*activity*/, string imagePath, string text, string subject, string title,
                     string /*dialogTitle*/) { return mail(text + "\n" + imagePath, subject, title); });
}

}  // namespace host
