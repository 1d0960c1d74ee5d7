#pragma once

#include <string_view>

#include "engine/base/random.h"
#include "engine/storage/prefs.h"

namespace ABTest {

struct PlayerEntity {
  int id = 0;
};

/// The test group of this install, drawn once and kept.
namespace PlayerHelper {

inline constexpr std::string_view ID = "ABTEST_PLAYER_GROUP_ID";
inline constexpr int kGroups = 1000;

inline PlayerEntity GetEntity() {
  if (!engine::Prefs::HasKey(ID)) engine::Prefs::SetInt(ID, engine::Random::Range(0, kGroups));
  return {engine::Prefs::GetInt(ID)};
}

}  // namespace PlayerHelper
}  // namespace ABTest
