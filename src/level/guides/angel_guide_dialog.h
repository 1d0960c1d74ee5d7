#pragma once

#include "story/angel_ani.h"
#include "ui/dialogs/base_dialog.h"

class NoteTextMask;

/// Base of the tutorials in which the angel speaks through a note. Their canvas is at the bottom of the
/// "Guide" layer, so that what they explain can be lifted above the dimmed screen.
class AngelGuideDialog : public BaseDialog {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  /// The angel gestures, then hovers.
  void Gesture(AngelAni::AniType gesture);
  /// She gestures and the note unrolls: with this text, or with the one it has.
  void Say(AngelAni::AniType gesture, std::string_view text = {}, bool asksForTap = true);
  /// What the next tap on the note does, in place of whatever it did.
  void OnNextTap(engine::Callback<> step);

  /// What is lifted takes no touches until it is lowered again.
  static void Lift(engine::Object& object, int order = 1);
  static void Lower(engine::Object& object);

  engine::Ref<NoteTextMask> noteTextMask;
  engine::Ref<AngelAni> angelAni;
};
