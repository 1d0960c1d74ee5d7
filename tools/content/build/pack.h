#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/assets/asset_kind.h"

namespace content {

/// A bundle in the making. Safe from any thread. Adding a second asset of one name and class is an error.
class Pack {
 public:
  explicit Pack(std::string name) : _name(std::move(name)) {}

  /// A table or document, as text or as bytes.
  void AddText(const std::string& name, std::string bytes) { Add<engine::TextAsset>(name, std::move(bytes)); }
  void AddAudio(const std::string& name, std::string ogg) { Add<engine::AudioClip>(name, std::move(ogg)); }
  void AddTemplate(const std::string& name, std::string xml) { Add<engine::Template>(name, std::move(xml)); }

  template <class T>
  void Add(const std::string& name, std::string bytes) {
    AddEntry(engine::EntryOf<T>(name), std::move(bytes));
  }
  void AddEntry(const std::string& entry, std::string bytes);

  template <class T>
  bool Contains(std::string_view name) const {
    const std::lock_guard lock(_mutex);
    return _entries.contains(engine::EntryOf<T>(name));
  }

  std::string ToBundle() const;

 private:
  std::string _name;
  mutable std::mutex _mutex;
  std::map<std::string, std::string> _entries;
};

}  // namespace content
