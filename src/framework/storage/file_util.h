#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

/// Files and folders. Errors are thrown as `std::filesystem::filesystem_error` unless a function says
/// otherwise.
namespace BaseFramework::FileUtil {

/// Bytes to each read of a copy.
inline std::atomic<int> STREAM_BUFFER_SIZE = 16384;

void CreateParentDirectory(const std::filesystem::path& path);
/// Deletes a folder and all in it. A link is removed, never followed.
void DeleteDirectory(const std::filesystem::path& path);
/// Never throws.
void DeleteFile(const std::filesystem::path& path);

/// Copies in the background. The future holds any error; a missing source is not one.
std::future<void> DoCopyFileAsync(std::filesystem::path sourcePath, std::filesystem::path destPath);
/// Copies a tree a file at a time. The callbacks come on the main thread, and stop at the first error.
std::future<void> DoCopyDirectoryAsync(std::filesystem::path sourcePath, std::filesystem::path destPath,
                                       engine::Callback<float> progressAction = {},
                                       engine::Callback<> finishAction = {});

/// The same for callers that do not wait: an error is logged.
void CopyFileAsync(std::filesystem::path sourcePath, std::filesystem::path destPath);
void CopyDirectoryAsync(std::filesystem::path sourcePath, std::filesystem::path destPath,
                        engine::Callback<float> progressAction = {}, engine::Callback<> finishAction = {});

std::string GetLinuxPath(std::string_view path);
std::string GetWindowsPath(std::string_view path);
/// A "/" or "." that is the first character separates nothing: the text then comes back whole.
std::string GetShortName(std::string_view path);
std::string GetShortNameNoSuffix(std::string_view path);
std::string GetSuffix(std::string_view path);

}  // namespace BaseFramework::FileUtil
