/*
 * Instantiates a story's picture from its loaded pack under `content` and switches its surround
 * from the plain mount to the frame. ShowFrame sets the finished state at once, while DoShowFrame
 * grows the two frame halves with a tween, ends in that same state and then calls OnFrameShown.
 */
#include "story/picture/framed_picture.h"

#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "story/picture/story_content_panel.h"
#include "story/story_manager.h"

using namespace engine;

namespace {

constexpr float kFrameTurnSeconds = 1;

}  // namespace

StoryContentPanel* FramedPicture::CreatePicture(int storyIndex, int chipCount) {
  if (const auto source = StoryManager::instance().GetStoryContentPanel(storyIndex)) {
    _picture = source->Instantiate<StoryContentPanel>(content.get());
    _picture->Init(storyIndex, chipCount);
  }
  // Without a picture, or with a still one, the replay button stays dead.
  replayBtn->set_interactable(_picture && _picture->hasAnimation());
  return picture();
}

StoryContentPanel* FramedPicture::picture() const { return _picture.get(); }

void FramedPicture::ShowFrame() {
  bgPaperImgGo->SetActive(false);
  frameImgGo->SetActive(true);
  replayBtn->object().SetActive(true);
  // At rest the front copy carries the whole ring alone.
  frameImgMask.front()->set_fillAmount(1);
  frameImgMask.back()->set_fillAmount(0);
}

void FramedPicture::DoShowFrame() {
  const auto end = [this] {
    // The qualified call skips a subclass's ShowFrame, so its work after the drawing belongs in
    // OnFrameShown.
    FramedPicture::ShowFrame();
    OnFrameShown();
  };
  FillFrame(0);
  frameImgGo->SetActive(true);
  tween::Value(this, 0, 1, kFrameTurnSeconds, [this](float share) { FillFrame(share); })
      .SetEase(Ease::Linear)
      .OnComplete({this, end});
}

void FramedPicture::FillFrame(float share) {
  // Each copy covers at most half the ring: a share of 0.5 fills a quarter on either side.
  for (const Ref<Image>& half : frameImgMask) half->set_fillAmount(share / 2);
}

void FramedPicture::Describe(Fields& fields) {
  fields("content", content)("bgPaperImgGo", bgPaperImgGo)("frameImgGo", frameImgGo);
  fields("frameImgMask", frameImgMask)("replayBtn", replayBtn);
}
