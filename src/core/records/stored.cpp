/*
 * Loads a stored field through the `Read` overload of its type, bounds it, and sends each
 * assignment back through the matching `Write`. The overloads and the template bodies are private
 * to this source, so the template is instantiated at the end for the types it serves. A further
 * type needs a `Read`, a `Write` and a line there.
 */
#include "core/records/stored.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "framework/storage/player_prefs_util.h"
#include "framework/time/date_util.h"

using namespace BaseFramework;
using namespace engine;

namespace {

using Texts = std::vector<std::string>;

// Leaves out bool, which C++ counts as arithmetic but which has no range to keep.
template <class T>
constexpr bool kIsNumber = std::is_same_v<T, int> || std::is_same_v<T, float>;

int Read(const std::string& key, int fallback) { return Prefs::GetInt(key, fallback); }
float Read(const std::string& key, float fallback) { return Prefs::GetFloat(key, fallback); }
bool Read(const std::string& key, bool fallback) { return Prefs::GetBool(key, fallback); }
std::string Read(const std::string& key, const std::string& fallback) {
  return Prefs::GetString(key, fallback);
}
// Ignores the fallback, as the list overload does, so a default given to a time or a list has no
// effect.
DateTime Read(const std::string& key, DateTime) { return DateUtil::GetDateTime(Prefs::GetString(key)); }
Texts Read(const std::string& key, const Texts&) { return PlayerPrefsUtil::GetStrings(key); }

void Write(const std::string& key, int value) { Prefs::SetInt(key, value); }
void Write(const std::string& key, float value) { Prefs::SetFloat(key, value); }
void Write(const std::string& key, bool value) { Prefs::SetBool(key, value); }
void Write(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
void Write(const std::string& key, DateTime value) { Prefs::SetString(key, DateUtil::GetDateString(value)); }
void Write(const std::string& key, const Texts& value) { PlayerPrefsUtil::SetStrings(key, value); }

template <class T>
StoredRange RangeFor(const T& defaultValue) {
  // A default of -1 gives a minimum of -1; a default of 300 leaves it at 0.
  if constexpr (kIsNumber<T>) return {.min = std::min(0, static_cast<int>(defaultValue))};
  return {};
}

}  // namespace

template <class T>
Stored<T>::Stored(std::string key, T defaultValue)
    : Stored(std::move(key), defaultValue, RangeFor(defaultValue)) {}

// Members are initialized in the order the header declares them, so key and range must stay ahead
// of the value, which uses both. Nothing is written here: a number that had to be bounded reaches
// the preferences at the next assignment.
template <class T>
Stored<T>::Stored(std::string key, T defaultValue, StoredRange range)
    : _key(std::move(key)), _range(range), _value(Bounded(Read(_key, defaultValue))) {}

template <class T>
Stored<T>& Stored<T>::operator=(T value) {
  // Bounded before the write, so memory and preferences agree: with a minimum of 0, 50 less 80 is
  // kept and stored as 0.
  _value = Bounded(std::move(value));
  Write(_key, _value);
  return *this;
}

template <class T>
T Stored<T>::Bounded(T value) const {
  // Naming `T` converts the int bounds when the field is a float.
  if constexpr (kIsNumber<T>) return std::clamp<T>(value, _range.min, _range.max);
  return value;
}

template class Stored<int>;
template class Stored<float>;
template class Stored<bool>;
template class Stored<std::string>;
template class Stored<DateTime>;
template class Stored<Texts>;
