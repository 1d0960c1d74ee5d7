/*
 * Fills a reel cell from a reward: the picture follows the reward's row in its table, and the
 * caption its type, with the plain value for types that have no text.
 */
#include "level/spin/spin_item.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/text/localization.h"

using namespace BaseFramework;

namespace {

std::string Caption(const IRewardBean& reward) {
  switch (reward.type()) {
    case RewardType::HintVideo:
      return Localize("dlg_spin_item_hint");
    case RewardType::StickVideo:
      return Localize("dlg_spin_item_stick");
    case RewardType::Recharge:
      return Localize("dlg_spin_item_offer");
    default:
      return ToText(reward.value());
  }
}

}  // namespace

// The position on the reel is ignored, so shuffling the prizes does not change their pictures.
void PictureSpinItem::SetReward(const IRewardBean& reward, int) {
  _image->set_sprite(PictureOf(reward));
  _caption->SetText(Caption(reward));
}

void PictureSpinItem::Describe(engine::Fields& fields) {
  fields("sprites", _sprites)("image", _image)("caption", _caption);
}
