/*
 * Picks a prize by handing the choices and their `probably` weights to DrawByWeight.
 */
#include "meta/bonus/bonus.h"

#include "core/rewards/weighted_draw.h"

const Bonus* Bonus::GetRandom(std::span<const Bonus> choices) {
  return DrawByWeight(choices, &Bonus::probably);
}
