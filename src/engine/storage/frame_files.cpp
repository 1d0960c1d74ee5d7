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

Json Pending() {
  Json pending = Json::parse(Prefs::GetString(kKey, "{}"), nullptr, false);
  return pending.is_object() ? pending : Json::object();
}

void Note(const std::string& name, Json text) {
  Json pending = Pending();
  pending[name] = std::move(text);
  Prefs::SetString(kKey, pending.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void CarryOut(const std::string& name, const Json& text) {
  if (std::ranges::count(std::filesystem::path(name), "..") > 0) return;
  std::error_code ignored;
  if (text.is_string()) {
    Files::TryWrite(DataFolder::File(name), text.get_ref<const std::string&>());
  } else {
    std::filesystem::remove(DataFolder::File(name), ignored);
  }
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
  Prefs::CommitFrame();
  if (!Prefs::HasKey(kKey)) return;
  const Json pending = Pending();
  for (const auto& [name, text] : pending.items()) CarryOut(name, text);
  Prefs::DeleteKey(kKey);
  Prefs::CommitFrame();
}

}  // namespace engine::FrameFiles
