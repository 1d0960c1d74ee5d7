#include "core/const/analytics.h"
#include "core/records/player_data.h"
#include "core/startup/game_manager.h"
#include "engine/base/time.h"
#include "services/analytics/analytics_util.h"

using namespace BaseFramework;
using namespace engine;
using Const::Analytics::ACT_LOADING_FINISH;

namespace {

float RealTime() { return static_cast<float>(Time::realtimeSinceStartup()); }

void ReportSeconds(std::string_view parameter, float seconds) {
  AnalyticsUtil::LogEvent(ACT_LOADING_FINISH::NAME, parameter, static_cast<int>(seconds));
}

}  // namespace

bool GameManager::MarkLoadingTimeInfo(std::string_view timeType) {
  return _loadEvents.emplace(timeType, RealTime()).second;
}

float GameManager::GetLoadingTimeInfo(std::string_view timeType) const {
  const auto mark = _loadEvents.find(timeType);
  return mark == _loadEvents.end() ? 0 : mark->second;
}

void GameManager::Loading(Callback<float> progressAction, const std::vector<StartupLoad>& loads) {
  if (!MarkLoadingTimeInfo(ResourceStartLoad)) return;
  _count = std::ssize(loads);
  for (const StartupLoad& load : loads) {
    const Callback<> report{this, [this, key = load.key, progressAction] { OnLoad(key, progressAction); }};
    monitorResourceLoadEvent(load.key);
    if (!Guarded([&] { load.start(report); })) report();
  }
}

void GameManager::OnLoad(const std::string& t, const Callback<float>& progressAction) {
  if (!monitorResourceLoadEventEnd(t)) return;
  progressAction(static_cast<float>(++_loadedCount) / _count);
  if (_loadedCount < _count) return;
  MarkLoadingTimeInfo(ResourceLoaded);
  _ReportTimeInfo();
}

void GameManager::monitorResourceLoadEvent(const std::string& t) { _loadEvents[t] = RealTime(); }

bool GameManager::monitorResourceLoadEventEnd(const std::string& t) {
  const auto started = _loadEvents.extract(t);
  if (started) Log::I(this, "[load] {0} takes times: {1}", t, RealTime() - started.mapped());
  return !started.empty();
}

void GameManager::_updatePauseTime(bool pauseStatus) {
  Log::I(this, "[time] mark _updatePauseTime: {0}", pauseStatus);
  if (!_isCollectTimeInfo) return;
  if (pauseStatus) {
    _pauseTime = RealTime();
  } else if (const auto since = std::exchange(_pauseTime, std::nullopt)) {
    _pauseSumTime[_loadEvents.contains(ResourceStartLoad)] += RealTime() - *since;
  }
}

void GameManager::_ReportTimeInfo() {
  _isCollectTimeInfo = false;
  if (!_loadEvents.contains(SplashStartLoad)) return;
  const float splash = GetLoadingTimeInfo(SplashLoaded) - GetLoadingTimeInfo(SplashStartLoad);
  const float total = GetLoadingTimeInfo(ResourceLoaded) - GetLoadingTimeInfo(SplashStartLoad);
  const float resource = GetLoadingTimeInfo(ResourceLoaded) - GetLoadingTimeInfo(ResourceStartLoad);
  const auto [pausedBefore, pausedAfter] = _pauseSumTime;
  Log::D(this, "[time] splashTimeWP:{0:N3}, totalTimeWP:{1:N3}, pause:{2:N3}/{3:N3}", splash, total,
         pausedBefore, pausedAfter);

  ReportSeconds(ACT_LOADING_FINISH::SHOW_LOADING_TIME, resource);
  ReportSeconds(PlayerData::timeInfo().isFirstLaunch ? ACT_LOADING_FINISH::SHOW_LOADING_REAL_TIME_FIRST
                                                     : ACT_LOADING_FINISH::SHOW_LOADING_REAL_TIME,
                resource - pausedAfter);
  ReportSeconds(ACT_LOADING_FINISH::SHOW_LOADING_REAL_TIME_TOTAL, total - pausedBefore - pausedAfter);
}
