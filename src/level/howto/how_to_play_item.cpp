/*
 * Holds the table of instruction pages, each with its text key and a test of whether the player
 * has unlocked it, and fills a page's view from the row at its index.
 */
#include "level/howto/how_to_play_item.h"

#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "engine/text/text.h"
#include "framework/text/localization.h"

using namespace Const::TextKey;

const std::array<HowToPlayCore, 5> HowToPlayCore::kAll{{
    {0, DLG_HOWTOPLAY_NOTE_CONNECT, [] { return true; }},
    {1, DLG_HOWTOPLAY_NOTE_HINT, [] { return true; }},
    {2, DLG_HOWTOPLAY_NOTE_STICK, [] { return PlayerData::proposInfo().stick.isUnlock(); }},
    {3, DLG_HOWTOPLAY_NOTE_BONUS, [] { return PlayerData::guideInfo().isBonusGuideDone(); }},
    {4, DLG_HOWTOPLAY_NOTE_EXTRAS, [] { return PlayerData::guideInfo().isExtraGuideDone(); }},
}};

void HowToPlayItem::Init(int index) {
  _index = index;
  const bool exists = index >= 0 && index < std::ssize(HowToPlayCore::kAll);
  // An index outside the table gives an empty note; with -1, the loop below also hides every
  // picture.
  _noteText->SetText(exists ? BaseFramework::Localize(HowToPlayCore::kAll[index].textKey) : "");
  for (int i = 0; i < _noteImage->childCount(); ++i) _noteImage->GetChild(i).SetActive(i == index);
}

void HowToPlayItem::Describe(engine::Fields& fields) {
  fields("noteImage", _noteImage)("noteText", _noteText);
}
