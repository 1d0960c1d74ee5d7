/*
 * The page is made at its first showing and from then on only switched on or off; hiding it
 * earlier does nothing.
 */
#include "ui/transition/bg_fit_manager.h"

#include "ui/built_in_template.h"

void BgFitManager::InitPaper() { _paperObj = BuiltInTemplate("Game_BgPanel").Instantiate(fitPanel.get()); }

void BgFitManager::ShowPaper(bool shown) {
  if (shown && !_paperObj) InitPaper();
  if (_paperObj) _paperObj->SetActive(shown);
}
