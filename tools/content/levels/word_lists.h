#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace content::levels {

/// Stands in for a story's number with the Bible words that suit every story.
inline constexpr int kAnyStory = -1;

/// The raw material of a lexicon, all in upper case.
struct WordLists {
  /// Every dictionary word with its SCOWL size: 10 for the commonest, up to 60.
  std::map<std::string, int> sizes;
  /// Spellings that are accepted but never demanded, such as the British ones.
  std::set<std::string> otherSpellings;
  std::set<std::string> blocked;
  std::set<std::string> pruned;
  std::set<std::string> admitted;
  /// Every bonus word with the stories (from 0) whose own word it is.
  std::map<std::string, std::set<int>> bible;

  /// Reads our lists from `folder` and the installed dictionary. Throws a ContentError for a bad file.
  static WordLists Load(const std::filesystem::path& folder);
};

}  // namespace content::levels
