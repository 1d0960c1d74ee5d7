#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A task's progress file: its count, its claim state and, for some, a date, a line each. A save takes effect
/// together with the frame's preferences, so a claim and its reward are never found apart.
class SummaryData {
 public:
  static constexpr std::string_view kDailyTask = "dailytask";
  static constexpr std::string_view kAchievement = "achievement";
  static constexpr std::string_view kAchievementLimit = "achievement_limit";

  /// Whether `id` can be part of a file's name. One that cannot is logged.
  static bool AcceptId(std::string_view id);

  static std::filesystem::path GetFilePath(std::string_view tag, std::string_view id,
                                           bool bCreateIfNotExist = false);
  static std::filesystem::path GetDailyTaskFilePath(std::string_view id, bool bCreateIfNotExist = false) {
    return GetFilePath(kDailyTask, id, bCreateIfNotExist);
  }
  static std::filesystem::path GetAchievementFilePath(std::string_view id, bool bCreateIfNotExist = false) {
    return GetFilePath(kAchievement, id, bCreateIfNotExist);
  }
  static std::filesystem::path GetAchievementLimitFilePath(std::string_view id,
                                                           bool bCreateIfNotExist = false) {
    return GetFilePath(kAchievementLimit, id, bCreateIfNotExist);
  }

  static void SaveDailyTask(std::string_view id, std::string_view text) { Save(kDailyTask, id, text); }
  static void SaveAchievementTask(std::string_view id, std::string_view text) {
    Save(kAchievement, id, text);
  }
  static void SaveAchievementLimitTask(std::string_view id, std::string_view text) {
    Save(kAchievementLimit, id, text);
  }
  static void Delete(std::string_view tag, std::string_view id);
  /// In debug builds, deletes all progress.
  static void CleanAllDatas();

  /// Appends the file's lines, if there is one.
  SummaryData& ParseFromFile(const std::filesystem::path& path);
  std::optional<std::string> getData(int index) const;
  int getIntData(int index, int defValue) const { return String2Int(getStringData(index, ""), defValue); }
  std::string getStringData(int index, std::string defValue) const {
    return getData(index).value_or(defValue);
  }

  /// One line or, for -1, the whole text; empty when it is missing.
  static std::string getContentFromFile(const std::filesystem::path& path, int lineIndex);
  static int getIntData(const std::filesystem::path& taskSummaryInfoFilePath, int index, int defValue) {
    return SummaryData().ParseFromFile(taskSummaryInfoFilePath).getIntData(index, defValue);
  }
  static std::string getStringData(const std::filesystem::path& taskSummaryInfoFilePath, int index,
                                   std::string defValue) {
    return SummaryData().ParseFromFile(taskSummaryInfoFilePath).getStringData(index, std::move(defValue));
  }
  static int String2Int(std::string_view str, int defValue);

 private:
  static void Save(std::string_view tag, std::string_view id, std::string_view text);

  std::vector<std::string> mStrData;
};
