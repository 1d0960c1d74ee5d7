/*
 * The stored fraction and the drawn one can differ, and Progress returns the stored one.
 */
#include "ui/progress/progress_image.h"

#include <algorithm>

void ProgressImage::Describe(engine::Fields& fields) {
  fields("fillRect", fillRect)("minDisplayRatio", minDisplayRatio)("progress", _progress);
}

void ProgressImage::set_Progress(float progress) {
  _progress = std::clamp(progress, 0.f, 1.f);
  // With a `minDisplayRatio` of 0.1, a progress of 0.03 is drawn as 0.1, while 0 stays empty.
  const float drawn = _progress > 0 ? std::max(_progress, minDisplayRatio) : 0;
  fillRect->SetAnchors(fillRect->anchorMin(), {drawn, fillRect->anchorMax().y});
}
