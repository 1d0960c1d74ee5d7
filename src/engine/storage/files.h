#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Something could not be stored. The message names the file and the reason, fit to be shown as it is.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Whole files, read and replaced in one step. Safe from any thread.
namespace Files {

/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// The same for a name from outside: nothing when it leads out of `folder`, by whatever way.
std::optional<std::string> ReadWithin(const std::filesystem::path& folder, std::string_view name);

/// Writes beside `path` and renames, so that a kill or a full disk leaves the old content whole. Makes
/// missing folders. Throws `StorageError`.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// `Write` for callers that carry on regardless: a failure is logged as an error and answers false.
bool TryWrite(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Files
}  // namespace engine
