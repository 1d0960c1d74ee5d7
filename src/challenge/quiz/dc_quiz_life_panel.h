#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace QRN2::DC {

/// A heart for each of the day's lives.
class DCQuizLifePanel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Object>> lifeImgTranss;

  void InitLife(int life);
  void LifeReduce();
  void LifeIncrease();

  void Describe(engine::Fields& fields) override;

 private:
  int _life = 0;
};

}  // namespace QRN2::DC
