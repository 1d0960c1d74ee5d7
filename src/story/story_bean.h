#pragma once

#include <string>
#include <vector>

/// One story of the catalogue, and its verses as rich text. Sections count from 0.
struct StoryBean {
  int index = 0;
  std::string storyName;
  /// Shown under the title of a new story.
  std::string verseSource;
  std::string bookChapter;
  /// A text for each section, in which "[7] " marks a verse's number.
  std::vector<std::string> verses;

  int chipCount() const;
  /// The name of its picture pack.
  std::string prefabName() const;

  std::string GetStoryTitle() const;
  /// With small numbers in the margin. Empty for a section that has no text.
  std::string GetVerseContent(int sectionIndex) const;
  /// Every distinct text on a new line, under the title unless the reader shows that elsewhere.
  std::string GetStoryVerses() const;
  std::string GetSectionVerseTitle() const;
  std::string GetSectionVerse(int sectionIndex) const;
};
