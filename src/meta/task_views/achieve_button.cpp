/*
 * Runs the button that opens the quest dialog, and the guide that introduces it. Until the
 * achievement guide is done a press opens nothing and shows a message; AchieveGuideDialog::Start()
 * sets that flag, lifts the button above the dialog and listens to its onButtonDown. A press then
 * opens the quest dialog and raises the signal, which closes the guide, and closing it puts the
 * button back. The guide finds the button through the static AchieveButton::instance, which can be
 * empty.
 */
#include "meta/task_views/achieve_button.h"

#include "core/const/screens.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "engine/scene/scenes.h"
#include "framework/extensions/object_extension.h"
#include "level/screen/game_controller.h"
#include "meta/task_views/quest_achieve_dialog.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/message_manager.h"

using namespace engine;
using namespace BaseFramework;

namespace {

constexpr int kOrderAboveGuide = 100;

bool IsUnlocked() { return PlayerData::guideInfo().isAchieveGuideDone(); }

}  // namespace

void AchieveButton::OnButtonDown() {
  if (GameController::IsBusy()) return;
  const bool atHome = Scenes::Get().activeName() == Const::Scene::LOADING;
  AnalyticsUtil::LogEvent(atHome ? "scr_home" : "scr_game", "click_btn_quest",
                          LevelUtil::AanlyticsLevelName());
  if (!IsUnlocked()) return MessageManager::instance().ShowTopMessage("Unlock at story2");
  DialogManager::instance().Open(QuestAchieveDialog::kName);
  UpdateTipPoint();
  // Raised only after an unlocked press, so a refused one does not close the guide.
  onButtonDown();
}

void AchieveButton::UpdateGraphic() { disableGraphic->SetActive(!IsUnlocked()); }

void AchieveButton::UpdateTipPoint() { tipPoint->SetActive(QuestAchieveDialog::HasFinishedQuestOrAchieve()); }

void AchieveButton::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields("disableGraphic", disableGraphic)("tipPoint", tipPoint);
  fields.Action("OnButtonDown", this, &AchieveButton::OnButtonDown);
}

void AchieveButton::Awake() {
  instance = this;
  EventManager::instance().RegistEvent<EventQuestAchieveMessage>(this, &AchieveButton::OnQuestAchieveMessage);
  EventManager::instance().RegistEvent<EventQuestAchieveClaim>(this, &AchieveButton::OnRewardClaim);
}

void AchieveButton::Start() {
  UpdateGraphic();
  UpdateTipPoint();
}

void AchieveGuideDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("pointer", pointer);
}

void AchieveGuideDialog::Start() {
  // Set before UpdateGraphic(), which reads it through IsUnlocked() to drop the disabled look.
  PlayerData::guideInfo().isAchieveGuideDone = true;
  AchieveButton* button = AchieveButton::instance.get();
  // Without a button the guide still counts as done, but there is nothing to lift and
  // ReturnButton() is not registered.
  if (!button) return;
  button->UpdateGraphic();
  ComponentExtension::ChangeCanvasSorting(Ref(button->object()), Const::Canvas::Layer::DIALOG,
                                          kOrderAboveGuide, true);
  button->onButtonDown.Add(this, &AchieveGuideDialog::OnAchieveButtonDown);
  OnClose({this, &AchieveGuideDialog::ReturnButton});
}

// The button may still be sliding in.
void AchieveGuideDialog::OnUpdate() {
  if (AchieveButton::instance) pointer->set_position(AchieveButton::instance->object().position());
}

void AchieveGuideDialog::ReturnButton() {
  // The button can be gone by the time the guide closes. If it is still there, both the listener
  // and the raised sorting have to be undone, or it would stay above later dialogs.
  if (!AchieveButton::instance) return;
  AchieveButton::instance->onButtonDown.Remove(this);
  ComponentExtension::ChangeCanvasUnsorting(Ref(AchieveButton::instance->object()), true);
}
