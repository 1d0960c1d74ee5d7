/*
 * Parses hex colour text by bringing each accepted form to "#" plus digits, then reading one or
 * two digits a channel.
 */
#include "framework/extensions/color_extension.h"

#include "framework/log.h"

namespace BaseFramework::ColorExtension {

Color ToColor(std::string_view self, Color defaultVale) {
  std::string text(self);
  if (StringExtension::StartsWithIgnoreCase(text, "0x"))
    text = StringExtension::ReplaceIgnoreCase(text, "0x", "#");
  if (!text.starts_with('#')) text.insert(0, "#");
  if (!StringExtension::Match(text, "^#(?:[[:xdigit:]]{3,4}|[[:xdigit:]]{6}|[[:xdigit:]]{8})$")) {
    Log::W("ColorExtension", "{0} parse to color failed!", text);
    return defaultVale;
  }
  const std::size_t width = text.size() > 5 ? 2 : 1;
  // Supplies a missing alpha: "#F80" becomes "#F80FF", whose fourth channel reads F, or 1. If
  // alpha was given, the extra digits go unread.
  text += "FF";
  const auto channel = [&](std::size_t index) {
    return std::stoi(text.substr(1 + index * width, width), nullptr, 16) / (width == 2 ? 255.f : 15.f);
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace BaseFramework::ColorExtension
