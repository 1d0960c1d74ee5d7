/*
 * Turns a rig file into a sheet of posed frames by way of the engine's own rig code. The source is
 * cut into pieces, packed onto one page and written as rig XML; an engine player then poses it,
 * and cairo paints the posed pieces from that page. ComposeSheet lays out the frames.
 */
#include "content/review/filmstrip.h"

#include <cairo.h>
#include <fmt/core.h>

#include <cmath>

#include "content/review/sheet.h"
#include "content/rig/puppet.h"
#include "content/rig/story_rig.h"
#include "engine/assets/atlas.h"
#include "engine/rig/rig_player.h"

namespace content {
namespace {

using engine::Vec2;

/// How many frames an animation gets, and how many pixels wide each is.
struct Strip {
  int frames;
  int width;
};
// With ComposeSheet's 1900-pixel rows and 12-pixel gaps, four frames of 455 fit in a row, so 12
// fill three rows. Eight of 222 end at 1872, so the next animation starts a new row, unless a
// caption is wider than its frame.
constexpr Strip kOneAnimation{12, 455};
constexpr Strip kEachAnimation{8, 222};
/// Puppets are shown with room to move in.
constexpr float kPuppetRoom = 1.25f;

void DrawPiece(cairo_t* cr, const engine::RigData::Piece& piece, const Image& page, float alpha) {
  const Vec2 pageSize(page.width(), page.height());
  const glm::ivec2 corner = glm::round(piece.sprite->uv.min * pageSize);
  const glm::ivec2 size = glm::round(piece.sprite->uv.size() * pageSize);
  // Rig space has y up and image rows run down, so drawing starts at the piece's top left and the
  // y scale is negative.
  cairo_translate(cr, piece.place.min.x, piece.place.max.y);
  cairo_scale(cr, piece.place.width() / size.x, -piece.place.height() / size.y);
  page.Cropped({corner.x, corner.y, size.x, size.y}).DrawOn(cr, alpha);
}

Image DrawFrame(const engine::RigPlayer& player, const Image& page, engine::Rect view, int width) {
  const float scale = width / view.width();
  // Takes the view's top left corner to pixel (0, 0): with scale 2, min.x -100 and max.y 50, the
  // point (-100, 50) gives (-200 + 200, -100 + 100).
  const engine::Affine toPixels{{scale, 0}, {0, -scale}, Vec2(-view.min.x, view.max.y) * scale};
  Image frame(width, std::lround(view.height() * scale));
  const Image::Painter painter = frame.Paint();
  player.ForEachPiece([&](const engine::RigData::Piece& piece, const engine::Affine& bone, float alpha) {
    const engine::Affine m = toPixels * bone;
    // A matrix without an inverse would put the cairo context in an error state and stop later
    // pieces from drawing.
    if (m.determinant() == 0) return;
    const cairo_matrix_t matrix{m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y};
    cairo_set_matrix(painter.get(), &matrix);
    DrawPiece(painter.get(), piece, page, alpha);
  });
  return frame;
}

}  // namespace

Image DrawFilmstrip(const std::filesystem::path& file, const std::string& animation, const Kit& kit) {
  const Element root = LoadXml(file);
  const bool isPicture = root.name == "picture";
  const RigSource source = isPicture ? RigPicture(Picture(root, kit)) : ReadPuppet(root, kit);
  const AtlasLayout layout = LayOutAtlas(source.Sprites(), Paging::OnePage);
  if (layout.pages.empty()) root.Fail("nothing is drawn");
  const auto atlas = std::make_shared<engine::SpriteAtlas>("", layout.index, [](int) { return nullptr; });
  const auto rig = std::make_shared<engine::RigData>(file.stem().string(), source.ToXml(layout.index), atlas);
  const engine::Rect view = rig->bounds().Scaled(isPicture ? 1 : kPuppetRoom);

  const Strip strip = animation.empty() ? kEachAnimation : kOneAnimation;
  std::vector<Cell> cells;
  engine::RigPlayer player;
  for (const engine::RigAnimation& each : rig->animations()) {
    if (!animation.empty() && each.name != animation) continue;
    player.Reset(rig);
    player.SetAnimation(0, each.name, false);
    // One step fewer than frames puts the last frame on the animation's end: 1.1 s over 12 frames
    // gives steps of 0.1 s.
    const float step = each.duration / (strip.frames - 1);
    for (int i = 0; i < strip.frames; ++i, player.Advance(step)) {
      cells.push_back({i == 0 ? each.name : fmt::format("{:.2f} s", i * step),
                       DrawFrame(player, layout.pages[0].image, view, strip.width)});
    }
  }
  if (cells.empty()) root.Fail("no animation '" + animation + "'");
  return ComposeSheet(cells);
}

}  // namespace content
