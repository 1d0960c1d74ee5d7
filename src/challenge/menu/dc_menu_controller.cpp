/*
 * Chooses which panel is current and plays the change of month. Last month rolls in, its pictures
 * are cleared one by one, and then the second panel takes its place.
 */
#include "challenge/menu/dc_menu_controller.h"

#include "challenge/dc_controller.h"
#include "challenge/dc_manager.h"
#include "challenge/menu/dc_menu_panel.h"
#include "challenge/roll.h"
#include "engine/scene/fields.h"

using namespace engine;

namespace QRN2::DC {

DCMenuPanel& DCMenuController::curMenuPanel() const { return *menuPanels.at(_curMenuPanelIndex); }

void DCMenuController::ClearingLastMonthStar(int lastMonth) {
  DCMenuPanel& last = curMenuPanel();
  last.Init(*DCManager::instance().GetDCBean(lastMonth));
  last.HideAllButton();
  last.MoveIn({this, [this] {
                 curMenuPanel().ClearingLastMonthStar({this, &DCMenuController::RollInNewMonth});
               }});
  // MoveIn has just set Enable, so this has to follow it.
  last.status = CommonStatus::Ready;
}

void DCMenuController::RollInNewMonth() {
  curMenuPanel().MoveOut();
  // Switched only after MoveOut, since curMenuPanel follows this index.
  _curMenuPanelIndex = 1;
  DCMenuPanel& next = curMenuPanel();
  next.object().SetActive(true);
  next.Init(*DCController::instance->dcBean());
  next.HideAllButton();
  // Overrides the left-hand start from the panel's Awake, so the new month enters from the right.
  Roll::Place(next.object(), Roll::Side::Right);
  next.MoveIn({this, [this] { curMenuPanel().ShowPlayBtn(true); }});
}

void DCMenuController::Describe(Fields& fields) { fields("menuPanels", menuPanels); }

}  // namespace QRN2::DC
