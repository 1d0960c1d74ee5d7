/*
 * Registers the story feature's component types with the engine's component registry, in groups
 * that follow the parts of the feature. The types are passed as template arguments and no objects
 * are needed, so a new component takes an include above and a place in one of the lists.
 */
#include "story/components.h"

#include "engine/scene/component_registry.h"
#include "story/angel_ani.h"
#include "story/archive/archive_button.h"
#include "story/archive/archive_detail_controller.h"
#include "story/archive/archive_story_board_panel.h"
#include "story/archive/archive_story_scroll_view.h"
#include "story/archive/story_archive_controller.h"
#include "story/archive/story_archive_item.h"
#include "story/archive/story_archive_list_panel.h"
#include "story/archive/story_content.h"
#include "story/chips/carousel_placement.h"
#include "story/chips/lock_ani.h"
#include "story/chips/story_chip_collect_item.h"
#include "story/chips/story_chip_content.h"
#include "story/chips/story_chip_img.h"
#include "story/chips/story_chip_item.h"
#include "story/chips/story_detail_drag_guide.h"
#include "story/chips/story_gift_box_item.h"
#include "story/detail/story_board_panel.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_detail_return_btn.h"
#include "story/detail/story_detail_title.h"
#include "story/detail/story_menu.h"
#include "story/detail/story_scroll_view.h"
#include "story/picture/story_content_panel.h"
#include "story/quiz/quiz_answer_item.h"
#include "story/quiz/quiz_dialog.h"
#include "story/quiz/quiz_guide_dialog.h"
#include "story/quiz/quiz_master_dialog.h"
#include "story/quiz/quiz_medal_panel.h"
#include "story/quiz/quiz_panel.h"
#include "story/quiz/story_quiz.h"
#include "story/verses/level_story_title_panel.h"
#include "story/verses/section_verse_content.h"
#include "story/verses/story_gift.h"
#include "story/verses/story_pass_dialog.h"
#include "story/verses/story_verse_content.h"
#include "story/verses/verse_sheet.h"

using namespace QRN2::StoryDetail;
using engine::ComponentRegistry::Add;

void RegisterStoryComponents() {
  Add<AngelAni, StoryContentPanel, StoryContentImgSwitch>();
  // StoryBoardPanel is listed but its base FramedPicture is not: the lists name the concrete
  // types, and the same holds for AbsStoryChipItem below.
  Add<StoryDetailController, StoryMenu, StoryDetailTitle, StoryDetailReturnBtn, StoryScrollView,
      StoryBoardPanel>();
  // StoryChipLine and StoryChipContentPosFix have no include of their own name. They come in with
  // other headers above, so an include that looks unused may still be needed here.
  Add<StoryChipContent, StoryChipLine, StoryChipContentPosFix, StoryGiftBoxItem, StoryDetailDragGuide>();
  Add<StoryChipItem, StoryChipImg, StoryChipCollectItem, LockAni>();
  Add<VerseSheet, StoryVerseContent, SectionVerseContent, StoryGift, StoryPassDialog, LevelStoryTitlePanel>();
  Add<StoryQuiz, QuizPanel, QuizDialog, QuizAnswerItem, QuizGuideDialog>();
  // QuizMedalIcon and QuizMasterGuideDialog also reach this list through headers named after other
  // types.
  Add<QuizMedalPanel, QuizMedalIcon, QuizMasterDialog, QuizMasterGuideDialog>();
  Add<StoryContent, ArchiveButton, ArchiveTopMenu>();
  Add<StoryArchiveController, StoryArchiveListPanel, StoryArchiveListRowItem, StoryArchiveItem>();
  // The archive has a scroll view and a board of its own, registered apart from those of the story
  // scene.
  Add<ArchiveDetailController, ArchiveStoryScrollView, ArchiveStoryBoardPanel>();
}
