/*
 * Keeps the game's reminders in memory and in a JSON file, and shows them from a thread that wakes
 * every few seconds. Changes from the game and from that thread take the same mutex and write the
 * whole schedule back before they release it, so the file follows the memory. Reminders are keyed
 * by the game's loop key.
 */
#include "host/notifications.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/console.h"
#include "engine/bridge/definition.h"
#include "engine/storage/files.h"
#include "engine/time/calendar.h"

namespace host {

// Reading demands every one of these fields; a reminder that lacks one throws, and `Load` then
// starts with an empty schedule.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reminder, triggerAtMillis, intervalMillis, type, titles, texts, loopIndex)

namespace {

constexpr std::chrono::seconds kWatchInterval(5);

std::int64_t NowMillis() {
  return (engine::Calendar::UtcNow() - engine::DateTime::UnixEpoch()).ticks() /
         engine::TimeSpan::kTicksPerMillisecond;
}

std::string Entry(const std::string& list, int index) {
  std::vector<std::string> entries;
  std::istringstream stream(list);
  for (std::string entry; std::getline(stream, entry, '|');) entries.push_back(entry);
  // The index runs on without end and wraps here: with "A|B|C", index 4 gives "B". The cast keeps
  // a negative index within the list too.
  return entries.empty() ? "" : entries[static_cast<unsigned>(index) % entries.size()];
}

Notifications::Schedule Load(const std::filesystem::path& file) {
  try {
    // An absent file reads as an empty object, and so gives an empty schedule without a warning.
    return nlohmann::json::parse(engine::Files::Read(file).value_or("{}")).get<Notifications::Schedule>();
  } catch (const nlohmann::json::exception&) {
    engine::Console::Warning(file.string() + " is damaged; no notification is scheduled");
    return {};
  }
}

void Save(const std::filesystem::path& file, const Notifications::Schedule& schedule) {
  // With the default handler `dump` would throw on text that is not valid UTF-8; this one replaces
  // the bad bytes.
  engine::Files::TryWrite(
      file, nlohmann::json(schedule).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

Notifications::Notifications(std::filesystem::path file, Launcher& launcher, const Faults& faults)
    : _file(std::move(file)), _launcher(launcher), _faults(faults), _schedule(Load(_file)) {
  // Reminders that fell due before this start are moved on or dropped without being shown. It is
  // done before the watcher exists, which would show them.
  TakeDue(false);
  _watcher = std::jthread([this](std::stop_token stop) { Watch(stop); });
}

engine::bridge::Object Notifications::BridgeClass() {
  return engine::bridge::Definition("com.lintora.util.NotificationUtil")
      .Method("initContextInfo", [](engine::bridge::Object /*activity*/, std::string /*activityClass*/) {})
      .Method("setNotificationRepeating",
              [this](std::int64_t triggerAt, std::int64_t interval, int type, std::string titles,
                     std::string texts, std::string loopKey, int loopIndex) {
                // Capturing by reference works because `Edit` applies the change before it
                // returns. A reminder with the same loop key is replaced.
                Edit([&](Schedule& all) {
                  all[loopKey] = {triggerAt, interval, type, titles, texts, loopIndex};
                });
              })
      .Method("cancelNotification", [this] { Edit([](Schedule& all) { all.clear(); }); });
}

Notifications::Schedule Notifications::schedule() const {
  std::scoped_lock lock(_mutex);
  return _schedule;
}

void Notifications::Edit(const std::function<void(Schedule&)>& change) {
  // Asked before locking: a late fault blocks here, and would otherwise hold up the watcher as
  // well.
  if (!_faults.Admit(StandIn::Notifications)) return;
  std::scoped_lock lock(_mutex);
  change(_schedule);
  Save(_file, _schedule);
}

void Notifications::TakeDue(bool show) {
  const std::int64_t now = NowMillis();
  const auto isDue = [now](const auto& entry) { return entry.second.triggerAtMillis <= now; };
  std::scoped_lock lock(_mutex);
  if (std::ranges::none_of(_schedule, isDue)) return;
  for (auto& [loopKey, due] : _schedule) {
    if (due.triggerAtMillis > now) continue;
    if (show) _launcher.Notify(Entry(due.titles, due.loopIndex), Entry(due.texts, due.loopIndex));
    if (due.intervalMillis <= 0) continue;
    // Jumps to the first turn after now, however many were missed. Due at 1000 with an interval of
    // 300, at 1700 it moves by (700 / 300 + 1) * 300 = 900 to 1900. The loop index still advances
    // by one.
    due.triggerAtMillis += ((now - due.triggerAtMillis) / due.intervalMillis + 1) * due.intervalMillis;
    ++due.loopIndex;
  }
  // Repeating reminders now lie in the future, so only those without an interval are still due and
  // go.
  std::erase_if(_schedule, isDue);
  Save(_file, _schedule);
}

void Notifications::Watch(const std::stop_token& stop) {
  // Guards nothing; the condition variable just needs a lock to wait with. A timeout yields false
  // and runs another check, while a stop request wakes the wait at once and ends the loop.
  std::mutex idle;
  std::unique_lock lock(idle);
  std::condition_variable_any sleep;
  while (!sleep.wait_for(lock, stop, kWatchInterval, [&] { return stop.stop_requested(); })) ShowDue();
}

}  // namespace host
