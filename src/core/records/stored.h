#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/time/date_time.h"

/// The bounds of a stored number. One outside them, read or assigned, becomes the nearest inside.
struct StoredRange {
  /// Leaves room to add two such numbers.
  static constexpr int kLargest = 1'000'000'000;

  int min = 0;
  int max = kLargest;
};

/// A field of a player record: read from the preferences once, and written through whenever it is assigned.
/// It holds an int, float, bool, text, time or list of texts.
///
///     Stored<int> coin{"Coins", 300};          if (coin() < price) ...          coin -= price;
///
/// Unless given a range, a number goes no lower than 0, or than its default if that is negative. A missing
/// or unreadable time reads as the start of 1970.
template <class T>
class Stored {
 public:
  explicit Stored(std::string key, T defaultValue = {});
  Stored(std::string key, T defaultValue, StoredRange range);
  Stored(const Stored&) = delete;

  const T& operator()() const { return _value; }

  Stored& operator=(T value);
  Stored& operator+=(const T& amount) requires std::is_arithmetic_v<T> { return *this = _value + amount; }
  Stored& operator-=(const T& amount) requires std::is_arithmetic_v<T> { return *this = _value - amount; }

 private:
  T Bounded(T value) const;

  std::string _key;
  StoredRange _range;
  T _value;
};
