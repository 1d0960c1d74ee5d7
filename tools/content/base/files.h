#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// The whole of a file; a ContentError if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Writes beside the target and renames, making folders as needed, so no reader sees half a file.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The files at any depth below `folder`, sorted; only those with `extension` (".svg") if one is given.
/// A folder that does not exist has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension = {});

/// The folders directly inside `folder`, sorted.
std::vector<std::filesystem::path> ListFolders(const std::filesystem::path& folder);

}  // namespace content
