/*
 * Divides a byte count by 1024 until it is short enough to read and writes it with the matching
 * suffix.
 */
#include "framework/text/byte_util.h"

#include <cmath>

#include "framework/text/format.h"

namespace BaseFramework::ByteUtil {
namespace {

constexpr double kUnitStep = 1024;
constexpr double kLargestAmount = 1000;

std::string Describe(double amount, int decimalPlaces) {
  std::size_t unit = 0;
  const double scale = std::pow(10.0, decimalPlaces);
  // The second test uses the rounded amount, so four digits do not appear before the point: 1000
  // bytes with one place becomes 1.0 KB.
  for (; amount >= kUnitStep || std::nearbyint(amount * scale) >= kLargestAmount * scale; ++unit) {
    amount /= kUnitStep;
  }
  return Format("{0:n" + std::to_string(decimalPlaces) + "} {1}", amount, SizeSuffixes.at(unit));
}

}  // namespace

std::string SizeSuffix(std::int64_t value, int decimalPlaces) {
  if (decimalPlaces < 0) throw std::invalid_argument("decimalPlaces");
  const auto amount = static_cast<double>(value);
  return value < 0 ? "-" + Describe(-amount, 1) : Describe(amount, decimalPlaces);
}

}  // namespace BaseFramework::ByteUtil
