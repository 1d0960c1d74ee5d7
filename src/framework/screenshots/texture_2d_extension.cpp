#include "framework/screenshots/texture_2d_extension.h"

#include <cmath>

#include "engine/render/window.h"
#include "engine/storage/files.h"

namespace BaseFramework::Texture2DExtension {
namespace {

constexpr int kWatermarkMargin = 10;

int Pixels(float length) { return static_cast<int>(std::lrint(length)); }

void ForEachPixel(const Bitmap& bitmap, auto visit) {
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) visit(x, y);
  }
}

}  // namespace

void CaptureScreen(Bitmap& source, const engine::Rect& fromRect, int toX, int toY) {
  const Bitmap part = engine::Window::ReadScreen().Crop(Pixels(fromRect.min.x), Pixels(fromRect.min.y),
                                                        Pixels(fromRect.width()), Pixels(fromRect.height()));
  ForEachPixel(part,
               [&](int x, int y) { source.SetPixel(toX + x, toY + y, part.GetPixel(x, y).WithAlpha(1)); });
}

void AddWatermark(Bitmap& source, const Bitmap& watermark) {
  Overlay(source, watermark, source.width() - watermark.width() - kWatermarkMargin, kWatermarkMargin);
}

void Overlay(Bitmap& source, const Bitmap& target, int x, int y) {
  ForEachPixel(target, [&](int column, int row) {
    const engine::Color above = target.GetPixel(column, row);
    // Blending toward an opaque colour keeps an opaque picture opaque.
    source.SetPixel(x + column, y + row,
                    Lerp(source.GetPixel(x + column, y + row), above.WithAlpha(1), above.a));
  });
}

void Overlay(Bitmap& source, const Bitmap& target, int x, int y, int width, int height) {
  Overlay(source, GetResized(target, width, height), x, y);
}

Bitmap GetResized(const Bitmap& tex, int width, int height) {
  if (width == tex.width() && height == tex.height()) return tex;
  Bitmap resized(width, height);
  ForEachPixel(resized, [&](int x, int y) {
    resized.SetPixel(x, y,
                     tex.GetPixelBilinear(static_cast<float>(x) / width, static_cast<float>(y) / height));
  });
  return resized;
}

Bitmap GetScaled(const Bitmap& tex, float scaleX, float scaleY) {
  return GetResized(tex, Pixels(tex.width() * scaleX), Pixels(tex.height() * scaleY));
}

void Save(const Bitmap& tex, const std::filesystem::path& path) {
  path.extension() == ".jpg" || path.extension() == ".jpeg" ? SaveToJPG(tex, path) : SaveToPNG(tex, path);
}

void SaveToJPG(const Bitmap& tex, const std::filesystem::path& path) {
  engine::Files::Write(path, tex.EncodeToJpeg());
}
void SaveToPNG(const Bitmap& tex, const std::filesystem::path& path) {
  engine::Files::Write(path, tex.EncodeToPng());
}

}  // namespace BaseFramework::Texture2DExtension
