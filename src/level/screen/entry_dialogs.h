#pragma once

#include "engine/base/callback.h"
#include "engine/scene/routine.h"

class WordContent;

/// The tutorials, gifts and offers that can greet a level. At most one does: the most urgent of those due.
namespace EntryDialogs {

/// `enablePlay` runs when that dialog has closed, or at once when none is due.
engine::Routine OpenFirstDue(engine::Ref<WordContent> board, engine::Callback<> enablePlay);

/// Loads, without opening them, the one that the coming level is likely to show and those of extra words.
engine::Routine LoadAhead();

/// Whether the offer to remove ads is owed. What a milestone story owes is kept until the offer has shown.
bool CheckRemoveAds();

}  // namespace EntryDialogs
