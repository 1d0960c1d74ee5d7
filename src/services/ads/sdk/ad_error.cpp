/*
 * Keeps the known errors as constants and turns a reported code into one of them. `GetError`
 * searches its list and returns a copy of the match, while a code outside the list keeps the
 * caller's message. `ToString` gives either kind in one form, such as "errorCode=1200:msg=no
 * fill".
 */
#include "services/ads/sdk/ad_error.h"

#include <fmt/format.h>

namespace ADSDKv3 {

// No two codes are equal, so a lookup has at most one match. A new constant must also join the
// list in `GetError`, or its code is treated as unknown.
const AdError AdError::Wft{250, "wtf error"};
const AdError AdError::JustError{251, "just error"};
const AdError AdError::NetwrokError{260, "network error"};
const AdError AdError::Timeout{270, "timeout"};
const AdError AdError::PlatformInitFail{1000, "ad platform init fail"};
const AdError AdError::AdsdkInitFail{1001, "adsdk init fail"};
const AdError AdError::InvalidAd{1100, "try to show an invalid ad"};
const AdError AdError::AdTypeMismatch{1101, "ad type not match"};
const AdError AdError::WeakRefActivityNull{1102, "activity weak ref null"};
const AdError AdError::AdIsLoading{1103, "ad is loading"};
const AdError AdError::NoFill{1200, "no fill"};
const AdError AdError::AdNotAvailable{1201, "ad disabled or not available"};
const AdError AdError::AdgroupAllFail{1300, "adgroup adunits all fail"};
const AdError AdError::EmptyAdgoups{1302, "try to load empty adgroups in placementAdUnit"};
const AdError AdError::NoValidAdunit{1303, "no valid adUnit to show"};
const AdError AdError::EmptyAdunits{1304, "try to load empty adUnits in adgroup"};
const AdError AdError::AdLoadFail{2010, "ad load fail"};
const AdError AdError::AdShowFail{2110, "ad show fail"};

AdError AdError::GetError(int code, std::string msg) {
  for (const AdError* known :
       {&Wft, &JustError, &NetwrokError, &Timeout, &PlatformInitFail, &AdsdkInitFail, &InvalidAd,
        &AdTypeMismatch, &WeakRefActivityNull, &AdIsLoading, &NoFill, &AdNotAvailable, &AdgroupAllFail,
        &EmptyAdgoups, &NoValidAdunit, &EmptyAdunits, &AdLoadFail, &AdShowFail}) {
    // Code 1200 with the text "x" comes back with "no fill" and so equals `NoFill`; equality
    // compares the message as well as the code.
    if (known->Code == code) return *known;
  }
  return {code, std::move(msg)};
}

std::string AdError::ToString() const { return fmt::format("errorCode={}:msg={}", Code, Msg); }

}  // namespace ADSDKv3
