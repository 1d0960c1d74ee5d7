/*
 * Draws the two small parts of an offer that depend on its numbers: the running time and the value
 * seal. OfferCountdown is meant to be called repeatedly, and its result tells the caller whether
 * to go on.
 */
#include "meta/offers/offer_views.h"

#include "core/const/text_key.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/log.h"
#include "framework/text/localization.h"

namespace QRN2::IAP {

using namespace BaseFramework;
using engine::TimeSpan;

bool OfferCountdown::Write(const IAPOfferBean& offer) {
  const TimeSpan left = std::max(offer.ContinueShowTime(), TimeSpan());
  const auto seconds = static_cast<std::int64_t>(left.totalSeconds());
  try {
    if (seconds != _writtenSeconds) {
      // Hours are the total, not the hours of a day: 26 hours and 30 minutes left are written with
      // 26, 30 and 0.
      text->SetText(FormatStrict(Localize(Const::TextKey::DLG_SHOP_COUNTDOWN),
                                 {static_cast<int>(left.totalHours()), left.minutes(), left.seconds()}));
      // Set after the text, so a second whose formatting failed is not taken as written.
      _writtenSeconds = seconds;
    }
  } catch (const FormatError& error) {
    Log::E(this, "timedown error: {0}", error.what());
    return false;
  }
  return left > TimeSpan();
}

void OfferCountdown::Describe(engine::Fields& fields) { fields("text", text); }

void ValueBadge::Describe(engine::Fields& fields) {
  fields("image", image)("text", text)("sprites", sprites);
}

void ValueBadge::Show(const IAPOfferBean& offer) {
  object().SetActive(offer.discount > 0);
  // Only exactly 2 takes the first sprite; 3 or more takes the last.
  image->set_sprite(offer.discount == 2 ? sprites.front() : sprites.back());
  text->SetText(Localize(Const::TextKey::DLG_SHOP_VALUE, offer.discount));
}

}  // namespace QRN2::IAP
