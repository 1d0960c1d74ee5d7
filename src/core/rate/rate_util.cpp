/*
 * Builds three outgoing messages from the app's own data: a store link, a feedback request to the
 * server and a support mail. Each is handed on at once, and the caller gets no result back.
 */
#include "core/rate/rate_util.h"

#include "core/const/prefs_key.h"
#include "core/const/text_key.h"
#include "engine/application.h"
#include "engine/bridge/bridge.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "engine/time/calendar.h"
#include "framework/loom.h"
#include "framework/native/email_util.h"
#include "framework/text/localization.h"
#include "services/abtest/ab_test_manager.h"

using namespace BaseFramework;
using namespace engine;

namespace {

constexpr std::string_view kPlatform = "Android";
/// Left empty at the top of the mail, for the player to write in.
constexpr int kBlankLines = 9;

}  // namespace

void RateUtil::RateGame() { bridge::OpenUrl(Format("market://details?id={0}", Application::kIdentifier)); }

void RateUtil::Feedback(std::string_view text, int star, std::string_view levelName) {
  HttpRequest request{.url = Network::serverUrl() + "/feedback"};
  // The text and the level name share one field, as in "great --- lv_2_1_4".
  request.form = {{"app", std::string(Application::kIdentifier)},
                  {"feedback", Format("{0} --- {1}", text, levelName)}};
  if (star > 0) request.form.emplace_back("star", std::to_string(star));
  request.form.emplace_back("version", Application::version());
  request.form.emplace_back("today", Calendar::Now().ToString("yyyyMMdd"));
  request.form.emplace_back("device_brand", Application::kDeviceModel);
  // The request is captured by value, because the task may run after this function has returned
  // and its local is gone.
  Loom::RunAsync([request] { Http::Get(request); });
}

void RateUtil::SendSupportMail() {
  using ABTest::ABTestManager;
  // Empty when `GetABTestSetting` is false; the mail then keeps its Group line with nothing after
  // it.
  const std::string group =
      ABTestManager::GetABTestSetting() ? std::to_string(ABTestManager::GetPlayerID()) : "";
  // Placeholders are filled by number, so a line added to the mail needs its number and its
  // argument in the matching place.
  const std::string body = Format(
      "{0}{1}\nApp Name: {2}\nPlatform: {3} \nSystem Version: {4} \nInstall Date: {5} \nGroup: {6} "
      "\nGeo/Language: {7}/{8}\n\n",
      std::string(kBlankLines, '\n'), Localize(Const::TextKey::EMAIL_HINT), Application::kProductName,
      kPlatform, Application::version(), Prefs::GetString(Const::PrefsKey::FIRST_LOGIN_TIME), group,
      LocalUtil::GetCountry("us"), LocalUtil::GetLanguage("en"));
  EmailUtil::Send(Localize(Const::TextKey::EMAIL_ADD), Localize(Const::TextKey::EMAIL_TITLE, kPlatform),
                  body);
}
