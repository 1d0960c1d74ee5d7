#include "framework/storage/file_util.h"

#include <fstream>
#include <vector>

#include "engine/base/threads.h"
#include "framework/extensions/string_extension.h"
#include "framework/main_thread_queue.h"

namespace BaseFramework::FileUtil {
namespace {

namespace fs = std::filesystem;

void CopyFile(const fs::path& source, const fs::path& target) {
  std::error_code noTarget;
  if (!fs::is_regular_file(source) || fs::equivalent(source, target, noTarget)) return;
  const auto check = [&](bool ok) {
    if (!ok)
      throw fs::filesystem_error("cannot copy", source, target, std::make_error_code(std::errc::io_error));
  };
  std::ifstream in(source, std::ios::binary);
  check(in.is_open());
  DeleteFile(target);
  CreateParentDirectory(target);
  std::ofstream out(target, std::ios::binary);
  std::vector<char> buffer(std::max(STREAM_BUFFER_SIZE.load(), 1));
  while (in && out) out.write(buffer.data(), in.read(buffer.data(), std::ssize(buffer)).gcount());
  out.close();
  check(in.eof() && out);
}

void CopyDirectory(const fs::path& source, const fs::path& target, const engine::Callback<float>& onProgress,
                   const engine::Callback<>& onFinish) {
  std::vector<fs::path> files;
  if (fs::is_directory(source)) {
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  for (std::size_t copied = 0; const fs::path& file : files) {
    CopyFile(file, target / file.lexically_relative(source));
    const float fraction = static_cast<float>(++copied) / static_cast<float>(files.size());
    MainThreadQueue::Add(engine::Callback<>::Unowned([=] { onProgress(fraction); }));
  }
  MainThreadQueue::Add(onFinish);
}

std::future<void> Awaitable(std::function<void()> job) {
  auto task = std::make_shared<std::packaged_task<void()>>(std::move(job));
  std::future<void> done = task->get_future();
  engine::RunInBackground([task] { (*task)(); });
  return done;
}

/// Where the last `separator` stands; `npos` when there is none after the first character.
std::size_t LastSeparator(std::string_view text, char separator) {
  const std::size_t at = text.rfind(separator);
  return at == 0 ? text.npos : at;
}

}  // namespace

void CreateParentDirectory(const fs::path& path) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

void DeleteDirectory(const fs::path& path) {
  // A closing slash would make the system follow the folder's own name, were it a link.
  const fs::path folder = path.has_filename() ? path : path.parent_path();
  if (fs::is_directory(folder)) fs::remove_all(folder);
}

void DeleteFile(const fs::path& path) {
  std::error_code ignored;
  if (!fs::is_directory(path, ignored)) fs::remove(path, ignored);
}

std::future<void> DoCopyFileAsync(fs::path sourcePath, fs::path destPath) {
  return Awaitable([=] { CopyFile(sourcePath, destPath); });
}

std::future<void> DoCopyDirectoryAsync(fs::path sourcePath, fs::path destPath,
                                       engine::Callback<float> progressAction,
                                       engine::Callback<> finishAction) {
  return Awaitable([=] { CopyDirectory(sourcePath, destPath, progressAction, finishAction); });
}

void CopyFileAsync(fs::path sourcePath, fs::path destPath) {
  engine::RunInBackground([=] { CopyFile(sourcePath, destPath); });
}

void CopyDirectoryAsync(fs::path sourcePath, fs::path destPath, engine::Callback<float> progressAction,
                        engine::Callback<> finishAction) {
  engine::RunInBackground([=] { CopyDirectory(sourcePath, destPath, progressAction, finishAction); });
}

std::string GetLinuxPath(std::string_view path) { return StringExtension::Replace(path, "\\", "/"); }
std::string GetWindowsPath(std::string_view path) { return StringExtension::Replace(path, "/", "\\"); }
std::string GetShortName(std::string_view path) {
  return std::string(path.substr(LastSeparator(path, '/') + 1));
}
std::string GetSuffix(std::string_view path) {
  return std::string(path.substr(LastSeparator(path, '.') + 1));
}

std::string GetShortNameNoSuffix(std::string_view path) {
  const std::string name = GetShortName(path);
  return name.substr(0, LastSeparator(name, '.'));
}

}  // namespace BaseFramework::FileUtil
