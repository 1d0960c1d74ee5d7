#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

/// Object files: one record to a file, as JSON. A record with `to_json` and `from_json` converts by itself.
namespace BaseFramework::Serialization {

/// Replaces the file whole, making its folder if need be. Throws `engine::StorageError`.
void SerializeToFile(const nlohmann::json& target, const std::filesystem::path& path);
/// Throws `engine::StorageError` when the file is missing or damaged.
nlohmann::json DeserializeFromFile(const std::filesystem::path& path);

}  // namespace BaseFramework::Serialization
