/*
 * Loads fonts, and turns characters into glyphs and glyphs into pixels. Each typeface opens its
 * file twice, with HarfBuzz for glyph numbers and advances and with FreeType for outlines, so a
 * number from `Shape` can go straight to `Render`. `Of` keeps one typeface per font for the rest
 * of the run.
 */
#include "engine/text/typeface.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <array>

#include "engine/assets/resources.h"

namespace engine {
namespace {

// In the order of `Font`, whose values index this list.
constexpr std::array kFiles = {"Lato-Regular.ttf", "Lato-Bold.ttf", "Lato-Black.ttf", "Vollkorn-Regular.ttf",
                               "Vollkorn-Bold.ttf"};

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
  return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// Letters stay apart, so that each can be faded and found; figures are as tall as capitals.
constexpr std::array kFeatures = {
    Feature(HB_TAG('l', 'i', 'g', 'a'), false), Feature(HB_TAG('c', 'l', 'i', 'g'), false),
    Feature(HB_TAG('c', 'a', 'l', 't'), false), Feature(HB_TAG('l', 'n', 'u', 'm'), true)};

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 Fixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

struct Typeface::Handles {
  // FreeType closes its open faces along with the library. This also runs when the constructor
  // throws, with `shaper` still null, which HarfBuzz accepts.
  ~Handles() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
};

Typeface& Typeface::Of(Font font) {
  static std::array<std::unique_ptr<Typeface>, kFiles.size()> loaded;
  const auto index = static_cast<std::size_t>(font);
  // A constructor that throws leaves the slot empty, so the next call tries again.
  if (!loaded[index]) loaded[index].reset(new Typeface(Resources::folder() / "fonts" / kFiles[index]));
  return *loaded[index];
}

Typeface::Typeface(const std::string& file) : _handles(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&_handles->library) ||
      FT_New_Face(_handles->library, file.c_str(), 0, &_handles->outlines)) {
    throw AssetError("cannot read the font " + file);
  }
  // HarfBuzz objects count their references: the font holds its face and the face its blob, so
  // both can be let go here.
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  _handles->shaper = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_handles->shaper, code, &glyph);
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  const int length = static_cast<int>(text.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  hb_shape(_handles->shaper, buffer.get(), kFeatures.data(), kFeatures.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float unitsPerEm = _handles->outlines->units_per_EM;
  std::vector<Glyph> glyphs(text.size());
  for (unsigned i = 0; i < count; ++i) {
    // The cluster is the index of the character a glyph came from. If one character gives several
    // glyphs, the first drawable one is kept and the advances add up; one that gives none keeps 0
    // for both.
    Glyph& glyph = glyphs[infos[i].cluster];
    if (glyph.index == 0) glyph.index = infos[i].codepoint;
    glyph.advance += positions[i].x_advance / unitsPerEm;
  }
  return glyphs;
}

Typeface::Picture Typeface::Render(unsigned glyph, float pixelSize, float shift) {
  const FT_Face face = _handles->outlines;
  // A shift of 0.25 becomes 16. The transform takes effect on loading and stays on the face, so it
  // is set anew each time.
  FT_Vector offset{Fixed(shift), 0};
  FT_Set_Transform(face, nullptr, &offset);
  // No resolution means 72 dots per inch, where a point is a pixel. Embedded bitmaps are refused
  // because the shift applies only to outlines.
  if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 0, 0) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  return {face->glyph->bitmap_left,
          face->glyph->bitmap_top,
          static_cast<int>(bitmap.width),
          static_cast<int>(bitmap.rows),
          bitmap.pitch,
          bitmap.buffer};
}

}  // namespace engine
