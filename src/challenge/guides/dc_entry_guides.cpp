/*
 * Two dialogs lead the player from a level to the challenge's button at home. The first logs the
 * answer and, on play, changes to the loading scene. The second lifts the home button above its
 * shade, which DCContent later detects through WasRaised when the button is tapped.
 */
#include "challenge/guides/dc_entry_guides.h"

#include "challenge/guides/dc_guide_steps.h"
#include "challenge/home/dc_content.h"
#include "core/const/screens.h"
#include "core/home/loading_controller.h"
#include "engine/scene/fields.h"
#include "engine/time/calendar.h"
#include "framework/extensions/object_extension.h"
#include "framework/time/time_util.h"
#include "ui/transition/scene_transition_manager.h"

using namespace BaseFramework;
using namespace engine;
using namespace QRN2::DC;

namespace {

constexpr float kHandDelaySeconds = 1;
constexpr int kRaisedButtonOrder = 20;

}  // namespace

void DCGameGuideDialog::OnEnable() {
  BaseDialog::OnEnable();
  monthTmp->SetText(TimeUtil::GetMonthEN(Calendar::Now().month()));
  dayTmp->SetText(std::to_string(Calendar::Now().day()));
}

bool DCGameGuideDialog::Answer(std::string_view label) {
  // A tap in any state but Opened is dropped, so it neither logs an answer nor changes the scene.
  if (dialogStatus != UI::DialogStatus::Opened) return false;
  Close();
  DCGuideSteps::Pass(DCGuideSteps::Step::Answered, label);
  return true;
}

void DCGameGuideDialog::OnPlayClick() {
  // The scene changes only if the answer was accepted.
  if (Answer("play")) SceneTransitionManager::ChangeScene(Const::Scene::LOADING);
}

void DCGameGuideDialog::OnCloseClick() { Answer("close"); }

void DCGameGuideDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("monthTmp", monthTmp)("dayTmp", dayTmp);
  fields.Action("OnPlayClick", this, &DCGameGuideDialog::OnPlayClick);
  fields.Action("OnCloseClick", this, &DCGameGuideDialog::OnCloseClick);
}

void DCButtonGuideDialog::Start() {
  hand->SetActive(false);
  // The hand appears one second after the dialog starts, whether or not the button below could be
  // raised.
  Invoke(kHandDelaySeconds, {this, [this] { hand->SetActive(true); }});
  // Without a home controller there is no button to raise, and the dialog shows without it.
  if (const LoadingController* home = LoadingController::GetInstance())
    ComponentExtension::ChangeCanvasSorting(Ref(home->dCContent->object()), Const::Canvas::Layer::GUIDE,
                                            kRaisedButtonOrder, true);
}

void DCButtonGuideDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("hand", hand);
}
