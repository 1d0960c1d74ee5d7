#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "framework/log.h"

namespace BaseFramework {

namespace ArrayExtension {

bool IsNullOrEmpty(const auto& self) { return std::empty(self); }
bool IsEmptyOrNull(const auto& self) { return std::empty(self); }
bool Any(const auto& self) { return !std::empty(self); }
bool IsNotNullAndEmpty(const auto& self) { return Any(self); }
bool IsNotEmptyAndNull(const auto& self) { return Any(self); }

/// Calls `action(row, column, item)` for an array of rows, row by row.
auto& ForEach(auto& self, auto action) {
  for (int row = 0; row < std::ssize(self); ++row) {
    for (int column = 0; column < std::ssize(self[row]); ++column) action(row, column, self[row][column]);
  }
  return self;
}

/// Nothing for an empty array.
auto Copy(const auto& self) {
  std::vector copy(std::begin(self), std::end(self));
  return copy.empty() ? std::nullopt : std::optional(std::move(copy));
}

}  // namespace ArrayExtension

namespace DictionaryExtension {

using ArrayExtension::IsEmptyOrNull;
using ArrayExtension::IsNotEmptyAndNull;
using ArrayExtension::IsNotNullAndEmpty;
using ArrayExtension::IsNullOrEmpty;

/// Calls `action(key, value)` for each entry.
auto& ForEach(auto& self, auto action) {
  for (auto& [key, value] : self) action(key, value);
  return self;
}

/// A key that both hold keeps its value unless `isOverride` is set.
auto& AddRange(auto& self, const auto& sourceDic, bool isOverride = false) {
  if (std::empty(sourceDic)) Log::W("DictionaryExtension", "Dictionary is null");
  for (const auto& [key, value] : sourceDic) {
    isOverride ? self.insert_or_assign(key, value) : self.try_emplace(key, value);
  }
  return self;
}

/// "{[a, 1],[b, 2]}".
std::string ToCustomString(const auto& self) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : self) entries.push_back(Format("[{0}, {1}]", key, value));
  return Format("{{{0}}}", StringExtension::JoinAll(entries, ","));
}

}  // namespace DictionaryExtension

namespace IEnumerableExtension {

auto& ForEach(auto& self, auto action) {
  for (auto&& item : self) action(item);
  return self;
}

}  // namespace IEnumerableExtension
}  // namespace BaseFramework
