/*
 * Keeps a row of heart objects in step with a count of lives, by scale alone: full size for a life
 * held, zero for one lost. `InitLife` sets the row at once, while the other two move the count by
 * one and animate the heart at its edge.
 */
#include "challenge/quiz/dc_quiz_life_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace QRN2::DC {

namespace {

constexpr float kHeartSwellScale = 1.3f;
constexpr float kSwellSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void DCQuizLifePanel::InitLife(int life) {
  _life = life;
  for (int i = 0; i < std::ssize(lifeImgTranss); ++i) lifeImgTranss[i]->set_localScale(i < life ? 1.f : 0.f);
}

void DCQuizLifePanel::LifeReduce() {
  if (_life < 1) return;
  // The count drops before the heart is picked, so going from 3 lives to 2 shrinks index 2, the
  // last one still lit.
  Object& heart = *lifeImgTranss.at(--_life);
  Sequence(&heart)
      .Append(tween::Scale(heart, kHeartSwellScale, kSwellSeconds))
      .Append(tween::Scale(heart, 0.f, kShrinkSeconds));
}

void DCQuizLifePanel::LifeIncrease() {
  if (_life < std::ssize(lifeImgTranss)) tween::Scale(*lifeImgTranss[_life++], 1.f, kGrowSeconds);
}

void DCQuizLifePanel::Describe(Fields& fields) { fields("lifeImgTranss", lifeImgTranss); }

}  // namespace QRN2::DC
