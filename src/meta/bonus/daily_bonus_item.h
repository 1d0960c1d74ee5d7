#pragma once

#include "engine/scene/behaviour.h"
#include "meta/bonus/bonus.h"

namespace engine {
class Image;
class ParticleSystem;
class RigGraphic;
}  // namespace engine

/// One day of the login bonus: a sealed letter until its day, then the prizes that it held.
class DailyBonusItem : public engine::Behaviour {
 public:
  /// The coins for which the largest coin picture stands.
  static constexpr int COIN_GRAPHIC_MAX_VALUE = 120;

  engine::Ref<engine::RigGraphic> letter;
  engine::Ref<engine::Object> check, todayFrame;
  /// Holds the five prizes, each with the children "Picture" and "Value".
  engine::Ref<engine::Object> prizes;
  engine::Ref<engine::Object> coin, hint, stick, hintHalf, stickHalf;
  /// From the smallest up.
  std::vector<engine::AssetPtr<engine::Sprite>> coinSprites;
  std::vector<engine::Ref<engine::ParticleSystem>> openEffects;
  float boundWidth = 0, graphicWidth = 0;

  void Init(const Bonus& bonus, bool opened);
  /// The letter opens and gives way to the prizes.
  void PlayOpen();

  engine::Object& CoinGraphic() const { return PictureOf(*coin); }
  engine::Object& HintGraphic() const { return PictureOf(*hint); }
  engine::Object& StickGraphic() const { return PictureOf(*stick); }

  void Describe(engine::Fields& fields) override;

 private:
  static engine::Object& PictureOf(engine::Object& prize);
  void ShowCoinPicture(int coins);
  void LayOut(const std::vector<engine::Object*>& shown) const;
};
