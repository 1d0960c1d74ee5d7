/*
 * Builds the rich text for a story's titles and verses from its catalogue entry, and asks
 * LevelUtil and StoryManager for its chip count and pack name.
 */
#include "story/story_bean.h"

#include <set>

#include "core/levels/level_util.h"
#include "framework/extensions/string_extension.h"
#include "story/archive/archive_detail_controller.h"
#include "story/story_manager.h"

using namespace BaseFramework::StringExtension;

int StoryBean::chipCount() const { return LevelUtil::GetSectionCountInStory(index); }

std::string StoryBean::prefabName() const { return StoryManager::GetStoryPrefabName(index); }

std::string StoryBean::GetStoryTitle() const {
  return "<align=center><b><size=40>" + storyName + "</size>\n<size=30>(" + bookChapter +
         ")</size></b></align>";
}

std::string StoryBean::GetVerseContent(int sectionIndex) const {
  if (sectionIndex < 0 || sectionIndex >= std::ssize(verses)) return {};
  // "[7] In the" becomes "<indent=0em><size=26>7</size><indent=1.3em>In the": the number sits at
  // the margin and the text is indented. The closing mark is matched with its space, so a "]"
  // without one stays as it is.
  const std::string opened = Replace(verses[sectionIndex], "[", "<indent=0em><size=26>");
  return std::string(Trim(Replace(opened, "] ", "</size><indent=1.3em>")));
}

std::string StoryBean::GetStoryVerses() const {
  std::string text = ArchiveDetailController::GetInstance() ? "" : GetStoryTitle();
  std::set<std::string> shown;
  for (int section = 0; section < std::ssize(verses); ++section) {
    // Sections may repeat the same text; the set lets only the first through and keeps the
    // sections' order in the result.
    const auto [verse, isNew] = shown.insert(GetVerseContent(section));
    if (isNew) text += "\n" + *verse;
  }
  return text;
}

std::string StoryBean::GetSectionVerseTitle() const { return "<b><size=40>" + bookChapter + "</size></b>"; }

std::string StoryBean::GetSectionVerse(int sectionIndex) const {
  return GetSectionVerseTitle() + "\n" + GetVerseContent(sectionIndex);
}
