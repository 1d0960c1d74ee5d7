/*
 * Gathers what the steps of a build make: packs, files, text keys and errors, kept in maps and
 * sets behind one mutex. Steps run through Try, which turns exceptions into noted errors, so that
 * one run can show many faults. The error set sorts messages and merges equal ones, so the report
 * does not depend on which thread came first.
 */
#include "content/build/build.h"

#include <algorithm>

#include "engine/assets/bundle.h"

namespace content {

Build::Build(std::filesystem::path root, std::filesystem::path cacheFolder)
    : _root(std::move(root)), _cache(std::move(cacheFolder)) {}

Pack& Build::Shipped(const std::string& path) {
  std::string lowerCase = path;  // The game lowers a path before it looks for the bundle.
  std::ranges::transform(path, lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::lock_guard lock(_mutex);
  // Makes the pack on first request and finds it afterwards. Map entries do not move, so the
  // reference stays good after the lock is released.
  return _shipped.try_emplace(lowerCase, lowerCase).first->second;
}

Pack& Build::Downloadable(const std::string& group) {
  const std::lock_guard lock(_mutex);
  return _downloadable.try_emplace(group, group).first->second;
}

void Build::AddFile(const std::filesystem::path& path, std::string bytes) {
  const std::lock_guard lock(_mutex);
  if (!_files.emplace(path, std::move(bytes)).second) throw ContentError(path, "is made twice");
}

void Build::Report(const Location& where, const std::string& message) {
  const std::lock_guard lock(_mutex);
  _errors.insert(ContentError(where, message).what());
}

void Build::Try(const std::function<void()>& work) {
  try {
    // Runs without the lock, since the work may call methods that take it and the mutex is not
    // recursive.
    work();
  } catch (const std::exception& error) {
    const std::lock_guard lock(_mutex);
    _errors.insert(error.what());
  }
}

const engine::AssetScope& Build::art() {
  const std::lock_guard lock(_mutex);
  // Made once, from the built-in pack as it is at the first call; what is added later does not
  // show.
  if (!_art)
    _art = std::make_shared<engine::Bundle>("built-in", engine::Archive::FromBytes(_builtIn.ToBundle()));
  return *_art;
}

bool Build::HasSound(std::string_view name) const {
  const std::lock_guard lock(_mutex);
  return std::ranges::any_of(
      _shipped, [&](const Packs::value_type& pack) { return pack.second.Contains<engine::AudioClip>(name); });
}

void Build::DeclareText(const std::string& key) {
  const std::lock_guard lock(_mutex);
  _textKeys.insert(key);
}

bool Build::HasText(const std::string& key) const {
  const std::lock_guard lock(_mutex);
  return _textKeys.contains(key);
}

}  // namespace content
