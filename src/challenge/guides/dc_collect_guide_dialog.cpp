/*
 * Runs a two-step guide over the menu. Init raises the picture and pops in the first note;
 * ShowStep2 puts the picture back, raises the continue button and pops in the second. Close then
 * lowers that button, so Init must have supplied both objects first.
 */
#include "challenge/guides/dc_collect_guide_dialog.h"

#include "challenge/guides/dc_guide_steps.h"
#include "challenge/menu/dc_story_pic_item.h"
#include "core/const/screens.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/object_extension.h"
#include "story/angel_ani.h"

using namespace BaseFramework;
using namespace engine;

namespace QRN2::DC {

namespace {

constexpr float kPopSeconds = 0.5f;
constexpr int kRaisedOrder = 4;

}  // namespace

void DCCollectGuideDialog::Init(DCStoryPicItem& picObj, Object& continueObj) {
  _picObj = picObj;
  _continueObj = continueObj;
  DCGuideSteps::Pass(DCGuideSteps::Step::PictureShown);
  PopIn(*step1);
  _picObj->ChangeToGuide(true);
}

void DCCollectGuideDialog::ShowStep2() {
  step1->SetActive(false);
  _picObj->ChangeToGuide(false);
  // With the tap area gone, the second step leaves the raised continue button as the thing to
  // press.
  tapArea->SetActive(false);
  DCGuideSteps::Pass(DCGuideSteps::Step::ContinueShown);
  PopIn(*step2);
  ComponentExtension::ChangeCanvasSorting(_continueObj, Const::Canvas::Layer::DIALOG, kRaisedOrder, true);
}

void DCCollectGuideDialog::PopIn(Object& step) {
  step.SetActive(true);
  // Starts from nothing, and OutBack overshoots full size slightly before settling at 1.
  step.set_localScale(0);
  tween::Scale(step, 1.f, kPopSeconds).SetEase(Ease::OutBack);
  angel->PlayAnimation(AngelAni::AniType::Introduce, AngelAni::AniType::Idle_Sky);
}

// The first note's visibility serves as the step counter: back moves on from it, and closes from
// the second.
void DCCollectGuideDialog::OnBackClick() { step1->activeSelf() ? ShowStep2() : Close(); }

void DCCollectGuideDialog::Close() {
  BaseDialog::Close();
  // Left raised, it would show through the next dialog.
  ComponentExtension::ChangeCanvasUnsorting(_continueObj);
}

void DCCollectGuideDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("step1", step1)("step2", step2)("tapArea", tapArea)("angel", angel);
}

}  // namespace QRN2::DC
