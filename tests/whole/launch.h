#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "playtest/session.h"

/// Options that start the game on `data` with seed 1 on a fixed morning, at `level` if the folder is empty.
playtest::SessionOptions OptionsFor(const std::filesystem::path& data, int level = 0);

/// Runs `body` in a process of its own. Succeeds when that returns with no failed expectation and no
/// exception, or when it is killed.
testing::AssertionResult InChild(const std::function<void()>& body);

/// One run of the game in a process of its own, which also fails on any fault or escaped exception.
testing::AssertionResult Launch(const playtest::SessionOptions& options,
                                const std::function<void(playtest::Session&)>& play);

/// Carries out playtest commands, and throws at the first that fails or meets an error.
void Do(playtest::Session& session, std::initializer_list<std::string> commands);

/// Goes to the level's shop and buys a bundle of coins, hints and sticks.
void BuyBundle(playtest::Session& session);
