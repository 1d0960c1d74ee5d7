#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The player's saved values, by key. Reads come from memory. What a frame changes is stored together at the
/// frame's end, so a kill never shows half a frame. A value of another type than the one asked for reads as
/// the nearest sound one ("12" as 12, 1e30 as the largest int) or else as the default. Safe from any thread.
///
/// Until a `DataFolder` opens the store, values live in memory only and are forgotten at shutdown.
namespace engine::Prefs {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
/// Flags are stored as the integers 1 and 0.
inline bool GetBool(std::string_view key, bool defaultValue = false) {
  return GetInt(key, defaultValue) == 1;
}
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
inline void SetBool(std::string_view key, bool value) { SetInt(key, value); }
void DeleteKey(std::string_view key);
void DeleteAll();

/// Has this frame's commit synced to the disk, off the main thread, so that it outlasts a power cut too.
void Save();

/// Ends the frame's transaction. Changes that cannot be stored (the disk is full) are kept and tried again;
/// the answer is false until they are.
bool CommitFrame();

/// Loads the store, setting a damaged one aside. Throws `StorageError` when the file cannot be used.
void Open(const std::filesystem::path& file);
/// Commits, closes the store and forgets its values.
void Close();

}  // namespace engine::Prefs
