/*
 * Collects the entries of a bundle under a lock and packs them on request.
 */
#include "content/build/pack.h"

#include "content/base/error.h"
#include "engine/assets/archive.h"

namespace content {

void Pack::AddEntry(const std::string& entry, std::string bytes) {
  const std::lock_guard lock(_mutex);
  // A second entry of one name does not replace the first.
  if (!_entries.emplace(entry, std::move(bytes)).second)
    throw ContentError({_name}, entry + " is made twice");
}

std::string Pack::ToBundle() const {
  const std::lock_guard lock(_mutex);
  return engine::Archive::Pack(_entries);
}

}  // namespace content
