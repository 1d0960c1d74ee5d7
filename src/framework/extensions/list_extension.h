#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "framework/log.h"

/// Helpers for lists: anything with a size and an index operator.
namespace BaseFramework::ListExtension {

inline constexpr char kTag[] = "ListExtension";

bool IsNullOrEmpty(const auto& self) { return std::empty(self); }
bool IsNotNullAndEmpty(const auto& self) { return !std::empty(self); }
bool Any(const auto& self) { return !std::empty(self); }

/// Calls `action(index, item)` from first to last.
auto& ForEach(auto& self, auto action) {
  for (int i = 0; i < std::ssize(self); ++i) action(i, self[i]);
  return self;
}

/// Calls `action(item)` or `action(index, item)` from last to first.
auto& ForEachReverse(auto& self, auto action) {
  for (int i = static_cast<int>(std::ssize(self)) - 1; i >= 0; --i) {
    if constexpr (requires { action(i, self[i]); }) {
      action(i, self[i]);
    } else {
      action(self[i]);
    }
  }
  return self;
}

bool HasItemsElseWarn(const auto& self) {
  if (std::empty(self)) Log::W(kTag, "List is empty");
  return !std::empty(self);
}

template <class List>
std::optional<std::ranges::range_value_t<List>> GetRandomItem(const List& self) {
  if (!HasItemsElseWarn(self)) return std::nullopt;
  return self[engine::Random::Range(0, static_cast<int>(std::ssize(self)))];
}

template <class List>
std::optional<typename List::value_type> RemoveFirst(List& self) {
  if (!HasItemsElseWarn(self)) return std::nullopt;
  auto item = std::move(self.front());
  self.erase(self.begin());
  return item;
}

template <class List>
std::optional<typename List::value_type> RemoveLast(List& self) {
  if (!HasItemsElseWarn(self)) return std::nullopt;
  auto item = std::move(self.back());
  self.pop_back();
  return item;
}

/// Does nothing when either position lies outside the list.
auto& Swap(auto& self, int x, int y) {
  if (std::min(x, y) >= 0 && std::max(x, y) < std::ssize(self)) std::ranges::swap(self[x], self[y]);
  return self;
}

/// Makes `count` random exchanges; -1 means as many as there are items.
auto& Shuffle(auto& self, int count = -1) {
  const int size = static_cast<int>(std::ssize(self));
  engine::RandomGenerator random(engine::Random::Next());
  for (int left = count == -1 ? size : count; left > 0; --left) {
    const int first = random.Range(0, size);
    Swap(self, first, random.Range(0, size));
  }
  return self;
}

/// Brings `keepItem` to `keepIndex` by one exchange.
template <class List, class Item>
List& KeepItemInIndex(List& self, const Item& keepItem, int keepIndex) {
  if (keepIndex < 0 || keepIndex >= std::ssize(self) || self[keepIndex] == keepItem) return self;
  const auto found = std::find(std::begin(self), std::end(self), keepItem);
  if (found != std::end(self)) return Swap(self, static_cast<int>(found - std::begin(self)), keepIndex);
  Log::W(kTag, "KeepItemInIndex, this item:[{0}] not in IList", LogTag::Of(keepItem));
  return self;
}

/// Up to `count` distinct random positions, in the order drawn, of the items that `isUsed` accepts.
std::vector<int> GetRandomItemIndex(const auto& self, int count, auto isUsed) {
  std::vector<int> usable, drawn;
  ForEach(self, [&](int index, const auto& item) {
    if (std::invoke(isUsed, item)) usable.push_back(index);
  });
  while (std::ssize(drawn) < count && !usable.empty()) {
    const auto pick = usable.begin() + engine::Random::Range(0, static_cast<int>(usable.size()));
    drawn.push_back(*pick);
    usable.erase(pick);
  }
  return drawn;
}

std::vector<int> GetRandomItemIndex(const auto& self, int count) {
  return GetRandomItemIndex(self, count, [](const auto&) { return true; });
}

}  // namespace BaseFramework::ListExtension
