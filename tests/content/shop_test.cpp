/*
 * Proves that the checks on the shop's configuration accept the real source files and notice
 * single slips in them. ExpectCaught reads a file, makes sure that it passes, then damages a fresh
 * copy for each Slip and looks for the matching complaint.
 */
#include <gmock/gmock.h>

#include "content/base/files.h"
#include "content/shop/compile_shop.h"

namespace {

using namespace testing;

// `right` must occur in the file exactly as written, spaces included. Otherwise find returns npos
// and replace throws std::out_of_range. Only its first occurrence is replaced.
struct Slip {
  std::string right, wrong, complaint;
};

void ExpectCaught(const char* file, std::vector<std::string> (*check)(std::string_view),
                  const std::vector<Slip>& slips) {
  const std::string sound =
      content::ReadFile(std::filesystem::path(VELLUMARK_CONTENT_SOURCES) / "config/shop" / file);
  // A complaint about the untouched file could otherwise pass for one caused by a slip.
  EXPECT_THAT(check(sound), IsEmpty());
  for (const Slip& slip : slips) {
    EXPECT_THAT(check(std::string(sound).replace(sound.find(slip.right), slip.right.size(), slip.wrong)),
                Contains(HasSubstr(slip.complaint)));
  }
}

TEST(ShopContent, ASlipInTheCatalogueFailsTheBuild) {
  ExpectCaught("iap.json", content::CheckCatalogue,
               {{"\"price\": 12.99", "\"price\": 12.49", "does not match the id"},
                {"\"coin\": 12000", "\"coin\": 1200", "better value"},
                {"\"bonusCount\": 50", "\"bonusCount\": 80", "really 50%"},
                {"Mega Offer", "Super Deal", "same word"},
                {"boost_usd", "aid_usd", "used twice"},
                {"bundle_usd_5_99", "pack_usd_5_99", "the game names it"},
                {"\"aidoffer\"", "\"aid\"", "are all needed"},
                {"\"Hot\"", "\"Warm\"", "no such hbType"}});
}

// Starting a span at day 4 instead of 3 breaks the sequence, and a reward without its "|1" part is
// refused.
TEST(ShopContent, ASlipInTheDailyRewardsFailsTheBuild) {
  ExpectCaught("dailyreward.json", content::CheckDailyRewards,
               {{"\"day_span_start\": 3", "\"day_span_start\": 4", "follow on"},
                {"100|1", "100", "needs a reward"},
                {"{", "[", "not a table"}});
}

}  // namespace
