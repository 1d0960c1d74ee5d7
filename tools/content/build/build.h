#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "content/base/error.h"
#include "content/base/parallel.h"
#include "content/build/cache.h"
#include "content/build/pack.h"

namespace content {

/// One run of the content compiler: where its steps find their sources, and where they leave products and
/// errors. Nothing reaches the disk before every step has run without an error. Safe from any thread.
class Build {
 public:
  using Packs = std::map<std::string, Pack>;
  using Files = std::map<std::filesystem::path, std::string>;

  Build(std::filesystem::path root, std::filesystem::path cacheFolder);

  /// The folder of content sources.
  const std::filesystem::path& root() const { return _root; }
  const Cache& cache() const { return _cache; }

  Pack& builtIn() { return _builtIn; }
  /// A bundle that ships with the game, by the path that the game loads it by: "data/level".
  Pack& Shipped(const std::string& path);
  /// A group on the resource server: "dc/dc_03".
  Pack& Downloadable(const std::string& group);

  /// A plain copy of a compiled table, for review, under tables/.
  void AddTable(const std::string& name, std::string text) { AddFile("tables/" + name, std::move(text)); }
  /// Any other file, by its path in the output folder: "cdn/terms.html".
  void AddFile(const std::filesystem::path& path, std::string bytes);

  /// Notes an error and carries on. Throwing a `ContentError` notes it too, and ends the step or item.
  void Report(const Location& where, const std::string& message);
  /// Runs `work` and notes whatever it throws.
  void Try(const std::function<void()>& work);
  /// Runs `work(item)` for all the items, in parallel; an error in one does not stop the others.
  template <class Item, class Work>
  void ForEach(const std::vector<Item>& items, Work work) {
    ParallelFor(items.size(), [&](size_t i) { Try([&] { work(items[i]); }); });
  }

  /// The built-in sprites and rigs as the game will see them. Ask only after the art steps.
  const engine::AssetScope& art();
  bool HasSound(std::string_view name) const;
  void DeclareText(const std::string& key);
  bool HasText(const std::string& key) const;

  /// These are for the end, when no step is running.
  const std::set<std::string>& errors() const { return _errors; }
  const Packs& shipped() const { return _shipped; }
  const Packs& downloadable() const { return _downloadable; }
  const Files& files() const { return _files; }

 private:
  std::filesystem::path _root;
  Cache _cache;
  mutable std::mutex _mutex;
  Pack _builtIn{"the built-in resources"};
  Packs _shipped;
  Packs _downloadable;
  Files _files;
  std::shared_ptr<const engine::AssetScope> _art;
  std::set<std::string> _textKeys;
  std::set<std::string> _errors;
};

}  // namespace content
