/*
 * Converts between UTF-8 and code points, leaving decoding to an unshaped HarfBuzz buffer, whose
 * entries are still code points rather than glyphs.
 */
#include "engine/text/utf8.h"

#include <hb.h>

namespace engine::Utf8 {

std::u32string Decode(std::string_view text) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
  unsigned count = 0;
  const hb_glyph_info_t* characters = hb_buffer_get_glyph_infos(buffer, &count);
  std::u32string codes;
  for (unsigned i = 0; i < count; ++i) codes += characters[i].codepoint;
  hb_buffer_destroy(buffer);
  return codes;
}

std::string Encode(std::u32string_view text) {
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t code : text) {
    // U+00E9 has one following byte: the lead is 0xC0 | 3 = 0xC3, and the low six bits give 0xA9.
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    bytes += static_cast<char>(kLeads[following] | code >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return bytes;
}

}  // namespace engine::Utf8
