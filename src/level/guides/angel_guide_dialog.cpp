/*
 * Gives the tutorials their shared steps: gesture and note, the action of the next tap, and
 * raising or restoring the canvas order of what they explain.
 */
#include "level/guides/angel_guide_dialog.h"

#include "core/const/screens.h"
#include "framework/extensions/object_extension.h"
#include "ui/messages/note_text_mask.h"

using namespace BaseFramework;

void AngelGuideDialog::Gesture(AngelAni::AniType gesture) {
  angelAni->PlayAnimation(gesture, AngelAni::AniType::Idle_Sky);
}

void AngelGuideDialog::Say(AngelAni::AniType gesture, std::string_view text, bool asksForTap) {
  Gesture(gesture);
  // An empty text leaves the note's present wording in place.
  if (!text.empty()) noteTextMask->SetText(text);
  noteTextMask->DoShow(asksForTap);
}

void AngelGuideDialog::OnNextTap(engine::Callback<> step) {
  // Without this, the steps of earlier notes would run again along with the new one.
  noteTextMask->onTapClick.Clear();
  noteTextMask->onTapClick.Add(std::move(step));
}

void AngelGuideDialog::Lift(engine::Object& object, int order) {
  ComponentExtension::ChangeCanvasSorting(object, Const::Canvas::Layer::GUIDE, order);
}

void AngelGuideDialog::Lower(engine::Object& object) {
  ComponentExtension::ChangeCanvasUnsorting(object, true);
}

void AngelGuideDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("noteTextMask", noteTextMask)("angelAni", angelAni);
}
