#include "framework/time/time_util.h"

#include "engine/base/time.h"
#include "engine/net/web_request.h"
#include "framework/settings/app_setting.h"
#include "framework/tasks/coroutine_task.h"
#include "framework/time/date_util.h"

namespace BaseFramework::TimeUtil {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

constexpr std::string_view kHeaderPattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
constexpr std::string_view kOffsetPattern = "ddd, dd MMM yyyy HH':'mm':'ss zzz";

struct NetClock : Singleton<NetClock> {
  std::optional<DateTime> netTime;
  double realtimeSinceGetNetTime = 0;
  bool isFectching = false;

  DateTime Take(DateTime time) {
    realtimeSinceGetNetTime = engine::Time::realtimeSinceStartup();
    return *(netTime = time);
  }
};

std::optional<DateTime> ReadAsLocal(std::string_view text) {
  auto universal = DateTime::ParseExact(text, kHeaderPattern);
  if (!universal)
    universal = DateTime::ParseExact(StringExtension::RemoveString(text, {"GMT"}), kOffsetPattern);
  return universal ? universal->ToLocalTime() : DateTime::Parse(text);
}

void TakeReply(const engine::HttpResponse& reply, const OnFetched& onFetched, const OnFailed& onFailed) {
  if (!reply.error.empty()) return onFailed(reply.error);
  if (reply.headers.empty()) return onFailed("Response headers is empty!");
  const std::string date = reply.Header("Date").value_or("");
  const DateTime time = date.empty() ? DateTime() : GMT2Local(date);
  if (time == DateTime()) return onFailed("Invalid response headers of url: " + WEB_TIME_URL());
  onFetched(NetClock::instance().Take(time));
}

}  // namespace

const std::string& WEB_TIME_URL() { return AppSetting::instance().webTimeUrl; }

void FetchNetTime(OnFetched onFetched, OnFailed onFailed, bool force) {
  TaskHelper::Create<CoroutineTask>()
      .Delay(Fetch(std::move(onFetched), std::move(onFailed), force))
      .Execute();
}

engine::Routine Fetch(OnFetched onFetched, OnFailed onFailed, bool force) {
  const engine::Ref<NetClock> clock = NetClock::instance();
  if (!force && clock->netTime) {
    co_await engine::NextFrame();
    onFetched(*GetNetTime());
  } else if (!AppSetting::instance().realNetTime) {
    co_await engine::NextFrame();
    onFetched(clock->Take(engine::Calendar::Now()));
  } else if (std::exchange(clock->isFectching, true)) {
    onFailed("isFectching");
  } else {
    const engine::WebRequest request({.url = WEB_TIME_URL()});
    do co_await engine::NextFrame();
    while (!request.isDone());
    clock->isFectching = false;
    TakeReply(request.response(), onFetched, onFailed);
  }
}

std::optional<DateTime> GetNetTime() {
  const NetClock& clock = NetClock::instance();
  if (!clock.netTime) return std::nullopt;
  return clock.netTime->AddSeconds(engine::Time::realtimeSinceStartup() - clock.realtimeSinceGetNetTime);
}

DateTime GMT2Local(std::string_view gmt) {
  engine::Console::Log(Format("[GMT2Local] GMT Time : {0}", gmt));
  const auto local = ReadAsLocal(gmt);
  if (!local) engine::Console::Warning("Failed to convert GMT to local date time: not a known form of date");
  return local.value_or(DateTime()).WithKind(DateTimeKind::Utc);
}

std::string LocalToGMTString(DateTime dt) { return dt.ToUniversalTime().ToString(kHeaderPattern); }

std::string LocalToGMTFormat(DateTime dt) {
  return dt.ToString(kHeaderPattern) + StringExtension::RemoveString(dt.ToString("zzz"), {":"});
}

std::int64_t GetTimeMillis(DateTime time) { return DateUtil::CurrentTimeMillis(time, true); }
std::string GetMonthEN(int InMonth) { return DateTime(1, InMonth, 1).ToString("MMM"); }

}  // namespace BaseFramework::TimeUtil
