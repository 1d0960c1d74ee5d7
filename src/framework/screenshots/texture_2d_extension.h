#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

/// Pixel operations. Positions count from the bottom left corner, and whatever would reach outside a picture
/// or the screen throws.
namespace BaseFramework::Texture2DExtension {

using engine::Bitmap;

/// Copies a rectangle of the screen into the picture.
void CaptureScreen(Bitmap& source, const engine::Rect& fromRect, int toX = 0, int toY = 0);
/// Blends the watermark into the bottom right corner.
void AddWatermark(Bitmap& source, const Bitmap& watermark);
/// Blends `target` onto `source` by its alpha, at its own size or resized.
void Overlay(Bitmap& source, const Bitmap& target, int x, int y);
void Overlay(Bitmap& source, const Bitmap& target, int x, int y, int width, int height);

inline Bitmap NewCopy(const Bitmap& tex) { return tex; }
Bitmap GetResized(const Bitmap& tex, int width, int height);
Bitmap GetScaled(const Bitmap& tex, float scaleX, float scaleY);

/// JPEG when the path ends with ".jpg" or ".jpeg", otherwise PNG. All three throw `engine::StorageError`.
void Save(const Bitmap& tex, const std::filesystem::path& path);
void SaveToJPG(const Bitmap& tex, const std::filesystem::path& path);
void SaveToPNG(const Bitmap& tex, const std::filesystem::path& path);

}  // namespace BaseFramework::Texture2DExtension
