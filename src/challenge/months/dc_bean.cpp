/*
 * Picks a month's passages by picture index and turns them into rich text. GetVerse joins them in
 * the order of storyBeans, each as a bold reference followed by its verses.
 */
#include "challenge/months/dc_bean.h"

#include <algorithm>

#include "framework/extensions/string_extension.h"

using namespace BaseFramework;

namespace QRN2::DC {

std::vector<DCStoryBean> DCBean::GetStoryBeans(int index) const {
  std::vector<DCStoryBean> found = storyBeans;
  std::erase_if(found, [index](const DCStoryBean& each) { return each.index != index; });
  return found;
}

std::string DCBean::GetStoryTitle(int index) const {
  const auto first = std::ranges::find(storyBeans, index, &DCStoryBean::index);
  return first == storyBeans.end() ? "" : first->title;
}

std::string DCBean::GetVerse(int index) const {
  std::string text;
  for (const DCStoryBean& story : GetStoryBeans(index))
    text += GetVerseChapter(story.chapter) + "\n" + GetVerseContent(story.verse) + "\n";
  return text;
}

std::string DCBean::GetVerseChapter(std::string_view chapter) {
  return Format("<b><size=34>{0}</size></b>", chapter);
}

// The order of the steps matters. One-digit numbers are padded first, so [1] becomes [ 1] and has
// two places like [10]; then a bracket after a space starts a new line; last, the brackets become
// tags. A closing bracket is replaced only where a space follows it.
std::string DCBean::GetVerseContent(std::string_view content) {
  using StringExtension::Replace;
  std::string text(content);
  for (char digit = '1'; digit <= '9'; ++digit)
    text = Replace(text, Format("[{0}]", digit), Format("[ {0}]", digit));
  text = Replace(text, " [", "\n[");
  text = Replace(text, "[", "<indent=0em><size=24>");
  text = Replace(text, "] ", "</size><indent=1.3em>");
  return std::string(StringExtension::Trim(text));
}

}  // namespace QRN2::DC
