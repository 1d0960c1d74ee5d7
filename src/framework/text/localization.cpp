/*
 * Loads a table of texts and looks them up by key and language. Init clears the old contents, then
 * Read fills _languages from the header and the map from the other rows. GetText uses a language's
 * position in _languages as the index into a row, which is in range because each stored row has
 * exactly one text per language.
 */
#include "framework/text/localization.h"

#include <algorithm>

#include "engine/base/console.h"
#include "framework/extensions/string_extension.h"
#include "framework/log.h"

namespace BaseFramework {

using StringExtension::ToLower;

std::optional<std::string> Localization::Init(std::string_view tableText, std::string_view defaultLanguage) {
  _defaultLanguage = defaultLanguage;
  _languages.clear();
  _localizationText.clear();
  const auto error = Read(CsvUtil::LoadCsv(tableText).value_or(TextTable()));
  if (error) Log::E(this, "config parse error! " + *error);
  return error;
}

std::optional<std::string> Localization::Read(TextTable table) {
  if (table.empty()) return std::nullopt;
  // Dropping empty cells moves later ones to the left, so a row with a blank text can end up
  // shorter than the header and be rejected below.
  for (TextRow& row : table) std::erase(row, "");

  const TextRow& header = table.front();
  if (header.size() < 2) return "localization language not define!";
  std::transform(header.begin() + 1, header.end(), std::back_inserter(_languages), ToLower);

  for (std::size_t line = 1; line < table.size(); ++line) {
    const TextRow& row = table[line];
    if (row.size() < header.size()) return Format("localization config text error at line:{0}", line + 1);
    const auto texts = row.begin() + 1;
    // Cells beyond the last language are cut off.
    if (!_localizationText.try_emplace(row.front(), texts, texts + std::ssize(_languages)).second) {
      return "duplicate key:" + row.front();
    }
  }
  return std::nullopt;
}

std::string Localization::GetText(std::string_view key, std::optional<std::string_view> language,
                                  std::optional<std::string_view> defaultValue) const {
  const auto column = std::ranges::find(_languages, ToLower(language.value_or(_defaultLanguage)));
  // An unknown language or an empty key gives the default without reporting a fault.
  if (column != _languages.end() && !key.empty()) {
    if (const auto row = _localizationText.find(key); row != _localizationText.end()) {
      return std::string(StringExtension::Trim(row->second[column - _languages.begin()], " \""));
    }
    if (!defaultValue) engine::Console::Fault(Format("missing text {0}", key));
  }
  return std::string(defaultValue.value_or(""));
}

}  // namespace BaseFramework
