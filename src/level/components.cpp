/*
 * Registers the level's component types with the engine's `ComponentRegistry`, all from one
 * function that takes nothing and returns nothing. The types are passed as template arguments, so
 * the headers that declare them have to be included here.
 */
#include "level/components.h"

#include "engine/scene/component_registry.h"
#include "level/board/word.h"
#include "level/board/word_content.h"
#include "level/combo/combo_panel.h"
#include "level/extra/extra_button.h"
#include "level/extra/extra_dialog.h"
#include "level/guides/feature_guides.h"
#include "level/guides/guide_dialog.h"
#include "level/guides/wheel_guide.h"
#include "level/howto/how_to_play_dialog.h"
#include "level/pass/level_pass_chip_collect_item.h"
#include "level/pass/level_pass_dialog.h"
#include "level/props/hint_button.h"
#include "level/props/stick_angel.h"
#include "level/props/stick_button.h"
#include "level/screen/game_controller.h"
#include "level/screen/level_text.h"
#include "level/screen/menu_fit_panel.h"
#include "level/spin/game_lucky_spin_dialog.h"
#include "level/spin/spin_button.h"
#include "level/spin/spin_h.h"
#include "level/spin/spin_item.h"
#include "level/wheel/letter_block.h"
#include "level/wheel/letter_content.h"
#include "level/wheel/line_controller.h"
#include "level/wheel/selected_panel.h"
#include "level/wheel/single_touch_controller.h"
#include "services/ads/free_button.h"

// To register another component, include its header above and add the type to one of these lists.
// The lists vary in length, from two types to seven, and the split into lines has no effect on
// which types are registered.
void RegisterLevelComponents() {
  using engine::ComponentRegistry::Add;
  Add<GameController, MenuFitPanel, LevelText, FreeButton, ComboPanel>();
  Add<LetterContent, LetterBlock, LineController, SingleTouchController>();
  Add<SelectedPanel, SelectedBlock>();
  // `LetterBox` has no include of its own above: it comes in through `level/board/word.h`.
  Add<WordContent, Word, LetterBox, FillBlock, LetterCross, HintEffect, StickEffect>();
  Add<HintButton, StickButton, StickAngel, ExtraButton, ExtraDialog>();
  Add<SpinH, SpinButton, GameSpinItem, GameLuckySpinDialog>();
  Add<LevelPassDialog, LevelPassChipCollectItem, LevelPassSpinItem>();
  Add<WheelGuide, GuideDialog, HintGuideDialog, StickGuideDialog, ExtraGuideDialog>();
  Add<BonusGuideDialog, HowToPlayDialog, HowToPlayItem>();
}
