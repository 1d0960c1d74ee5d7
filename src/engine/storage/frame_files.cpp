/*
 * Keeps file changes as a JSON object inside the preferences until Commit has stored them and can
 * carry them out. Write and Remove only note a change, and Read looks at the noted changes before
 * the file, so callers see their own writes at once.
 */
#include "engine/storage/frame_files.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"

namespace engine::FrameFiles {
namespace {

using Json = nlohmann::json;

/// Holds an object from file names to their new texts, or to null for those to be removed.
constexpr std::string_view kKey = "PendingFiles";
constexpr int kFramesBetweenRetries = 60;

int framesUntilRetry = 0;

Json Pending() {
  // Parsing without exceptions gives a discarded value for broken text, which is no object and so
  // counts as nothing pending.
  Json pending = Json::parse(Prefs::GetString(kKey, "{}"), nullptr, false);
  return pending.is_object() ? pending : Json::object();
}

void Note(const std::string& name, Json text) {
  Json pending = Pending();
  pending[name] = std::move(text);
  Prefs::SetString(kKey, pending.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// False when the file could not be written.
bool CarryOut(const std::string& name, const Json& text) {
  // A name with a ".." part is dropped: true counts it as done, so it is not retried. Only whole
  // parts match, so "a..b" passes.
  if (std::ranges::count(std::filesystem::path(name), "..") > 0) return true;
  if (text.is_string()) return Files::TryWrite(DataFolder::File(name), text.get_ref<const std::string&>());
  std::error_code ignored;
  std::filesystem::remove(DataFolder::File(name), ignored);
  return true;
}

}  // namespace

std::optional<std::string> Read(const std::string& name) {
  const Json pending = Pending();
  const auto change = pending.find(name);
  if (change == pending.end()) return Files::Read(DataFolder::File(name));
  return change->is_string() ? std::optional(change->get<std::string>()) : std::nullopt;
}

void Write(const std::string& name, std::string text) { Note(name, std::move(text)); }
void Remove(const std::string& name) { Note(name, nullptr); }

void Commit() {
  // No file is touched until the preferences that belong with it are stored.
  if (!Prefs::CommitFrame() || !Prefs::HasKey(kKey)) return;
  if (framesUntilRetry > 0 && --framesUntilRetry > 0) return;
  const Json pending = Pending();
  // Until the CommitFrame below, this deletion exists only in memory. A kill in between leaves the
  // stored list intact, and the next start repeats the changes with the same result.
  Prefs::DeleteKey(kKey);
  for (const auto& [name, text] : pending.items()) {
    if (CarryOut(name, text)) continue;
    // Goes back into a list that was emptied above, so only the failures remain.
    Note(name, text);
    framesUntilRetry = kFramesBetweenRetries;
  }
  Prefs::CommitFrame();
}

}  // namespace engine::FrameFiles
