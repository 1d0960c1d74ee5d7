#include "meta/tasks/summary_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/base/console.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/frame_files.h"
#include "framework/extensions/string_extension.h"
#include "framework/settings/app_setting.h"
#include "framework/storage/file_util.h"

using namespace engine;
using namespace BaseFramework;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestId = 100;

std::string FileName(std::string_view tag, std::string_view id) {
  return fmt::format("{}/{}_summary", tag, id);
}

std::string TextOf(const std::filesystem::path& path) {
  // FrameFiles wants the name relative to the data folder, so the full path is cut back first. A
  // missing file reads as empty text.
  const std::string text = FrameFiles::Read(path.lexically_relative(DataFolder::path())).value_or("");
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace

bool SummaryData::AcceptId(std::string_view id) {
  // The id becomes part of a path, so a slash or a dot is refused. The unsigned parameter matters,
  // as isalnum is undefined for negative values.
  const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  if (!id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, plain)) return true;
  Console::Error(fmt::format("The task id \"{}\" is not a plain name", id));
  return false;
}

std::filesystem::path SummaryData::GetFilePath(std::string_view tag, std::string_view id,
                                               bool bCreateIfNotExist) {
  const std::string name = FileName(tag, id);
  if (bCreateIfNotExist && !FrameFiles::Read(name)) Files::TryWrite(DataFolder::File(name), "");
  return DataFolder::File(name);
}

void SummaryData::Delete(std::string_view tag, std::string_view id) { FrameFiles::Remove(FileName(tag, id)); }

void SummaryData::CleanAllDatas() {
  if (!AppSetting::instance().debug) return;
  // Commits first, so that no save still waiting can bring a file back after the folders are
  // deleted.
  FrameFiles::Commit();
  for (const std::string_view tag : {kDailyTask, kAchievement, kAchievementLimit}) {
    FileUtil::DeleteDirectory(DataFolder::File(tag));
  }
}

SummaryData& SummaryData::ParseFromFile(const std::filesystem::path& path) {
  std::istringstream text(TextOf(path));
  // "3\n1" gives two lines, and a final line break adds no empty one. Lines are appended, so a
  // second call continues the numbering.
  for (std::string line; std::getline(text, line);) mStrData.push_back(line);
  return *this;
}

std::optional<std::string> SummaryData::getData(int index) const {
  return index >= 0 && index < std::ssize(mStrData) ? std::optional(mStrData[index]) : std::nullopt;
}

std::string SummaryData::getContentFromFile(const std::filesystem::path& path, int lineIndex) {
  return lineIndex == -1 ? TextOf(path) : getStringData(path, lineIndex, "");
}

int SummaryData::String2Int(std::string_view str, int defValue) {
  return StringExtension::ToInt(str, defValue);
}

void SummaryData::Save(std::string_view tag, std::string_view id, std::string_view text) {
  FrameFiles::Write(FileName(tag, id), fmt::format("{}{}", kByteOrderMark, text));
}
