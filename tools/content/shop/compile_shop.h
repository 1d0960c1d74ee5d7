#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

class Build;

/// config/shop/: the product catalogue and the daily reward table, each checked with the game's own parser.
void CompileShop(Build& build);

/// What is wrong with such a file, a sentence for each fault.
std::vector<std::string> CheckCatalogue(std::string_view text);
std::vector<std::string> CheckDailyRewards(std::string_view text);

}  // namespace content
