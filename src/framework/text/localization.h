#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "framework/text/format.h"
#include "framework/text/text_table.h"

namespace BaseFramework {

/// The texts shown to the player: a comma-separated table with a row for each key and a column for each
/// language, read once at start.
class Localization : public Singleton<Localization> {
 public:
  /// Reads the table. A row that is too short or repeats a key ends the reading and is logged; the rows
  /// before it stay. Returns that error, if any.
  std::optional<std::string> Init(std::string_view tableText, std::string_view defaultLanguage);

  /// The text of `key`, or `defaultValue`. A key that the table lacks, asked for without a default, is
  /// reported as a fault and reads as empty.
  std::string GetText(std::string_view key, std::optional<std::string_view> language = {},
                      std::optional<std::string_view> defaultValue = {}) const;
  bool HasKey(std::string_view key) const { return _localizationText.contains(key); }

  const std::string& defaultLanguage() const { return _defaultLanguage; }
  void set_defaultLanguage(std::string_view language) { _defaultLanguage = language; }

 private:
  std::optional<std::string> Read(TextTable table);

  std::vector<std::string> _languages;
  std::map<std::string, TextRow, std::less<>> _localizationText;
  std::string _defaultLanguage;
};

/// The text of `key` in the default language, with its places filled: `Localize("scr_game_level", 12)`.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  return Format(Localization::instance().GetText(key), args...);
}

/// The language and country that the game runs in: the defaults, since the table has only the one language.
namespace LocalUtil {

inline std::string GetLanguage(std::string_view defaultLanguage = "en") {
  return std::string(defaultLanguage);
}
inline std::string GetCountry(std::string_view defaultCountry = "us") { return std::string(defaultCountry); }

}  // namespace LocalUtil
}  // namespace BaseFramework
