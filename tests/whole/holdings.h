#pragma once

#include <sys/mman.h>

#include <iosfwd>
#include <memory>
#include <type_traits>

/// What a player would hate to lose, rewards still on their way included.
struct Holdings {
  int levels = 0;
  /// A hundred for each finished story, and one for each chip of the next.
  int chips = 0;
  int coins = 0, hints = 0, sticks = 0;
  int centsPaid = 0;

  /// Those of the open save.
  static Holdings Read();

  /// Whether nothing of `earlier` is missing.
  bool Covers(const Holdings& earlier) const;
  bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings);

/// A value that child processes share with their parent, and that outlives their being killed.
template <class T>
requires std::is_trivially_copyable_v<T> std::shared_ptr<T> MakeSharedWithChildren() {
  void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return {new (memory) T(), [](T* value) { munmap(value, sizeof(T)); }};
}
