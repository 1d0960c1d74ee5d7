/*
 * Adds the challenge's component types to the engine's registry, so that templates can name them.
 * The calls are grouped by the part of the challenge they serve: the scene with its menu, the
 * quiz, the collection and the guides. RegisterAllComponents runs this before any floor is wired.
 */
#include "challenge/components.h"

#include "challenge/collection/dc_collect_dialog.h"
#include "challenge/collection/dc_collect_item.h"
#include "challenge/collection/dc_collect_menu.h"
#include "challenge/collection/dc_collect_story.h"
#include "challenge/dc_controller.h"
#include "challenge/guides/dc_collect_guide_dialog.h"
#include "challenge/guides/dc_entry_guides.h"
#include "challenge/guides/dc_guide_dialog.h"
#include "challenge/home/dc_content.h"
#include "challenge/menu/dc_menu_controller.h"
#include "challenge/menu/dc_menu_panel.h"
#include "challenge/menu/dc_star_panel.h"
#include "challenge/menu/dc_story_pic_item.h"
#include "challenge/menu/dc_top_menu.h"
#include "challenge/quiz/dc_dead_dialog.h"
#include "challenge/quiz/dc_prop_button.h"
#include "challenge/quiz/dc_quiz_answer_item.h"
#include "challenge/quiz/dc_quiz_controller.h"
#include "challenge/quiz/dc_quiz_life_panel.h"
#include "challenge/quiz/dc_quiz_panel.h"
#include "challenge/quiz/dc_quiz_qa_panel.h"
#include "challenge/quiz/dc_quiz_starbar.h"
#include "challenge/quiz/dc_quiz_time_panel.h"
#include "engine/scene/component_registry.h"

using namespace QRN2::DC;
using engine::ComponentRegistry::Add;

// The types are template arguments, so a new component needs both its header above and a place in
// one of these lists.
void RegisterChallengeComponents() {
  Add<DCContent, DCController, DCTopMenu, DCMenuController, DCMenuPanel, DCStoryPicItem, DCStarPanel>();
  Add<DCQuizController, DCQuizPanel, DCQuizQAPanel, DCQuizAnswerItem, DCQuizTimePanel, DCQuizLifePanel>();
  Add<DCQuizStarbar, DCFlyEffect, DCPropButton, DCDeadDialog>();
  Add<DCCollectDialog, DCCollectMenu, DCCollectItem, DCCollectItemPic, DCCollectStory>();
  Add<DCGameGuideDialog, DCButtonGuideDialog, DCGuideDialog, DCCollectGuideDialog>();
}
