#include "framework/storage/serialization.h"

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace BaseFramework::Serialization {

void SerializeToFile(const nlohmann::json& target, const std::filesystem::path& path) {
  engine::Files::Write(path, target.dump());
}

nlohmann::json DeserializeFromFile(const std::filesystem::path& path) {
  const auto text = engine::Files::Read(path);
  if (!text) throw engine::StorageError("cannot read " + path.string());
  nlohmann::json graph = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (graph.is_discarded()) throw engine::StorageError(path.string() + " is damaged");
  return graph;
}

}  // namespace BaseFramework::Serialization
