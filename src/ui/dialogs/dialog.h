#pragma once

#include <string>

#include "engine/input/event_system.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class GraphicRaycaster;
class Image;
}  // namespace engine

namespace BaseFramework::UI {

enum class DialogStatus { None, Init, Opening, Opened, Closing, Disable, Closed };

/// A dialog's life: it opens each time its object becomes active, and closes on request, by the back key or
/// by a press on its background. It sits on the root of its template, with the background image and the ray
/// caster; "ContentPanel" (or "FitPanel/ContentPanel") is what the animations move. Overrides of the hooks
/// call these.
class Dialog : public engine::Behaviour, public engine::PointerHandler {
 public:
  using Action = engine::Callback<Dialog&>;

  DialogStatus dialogStatus = DialogStatus::None;
  /// The dialog shows but takes no touches.
  bool ignoreRaycaster = false;
  bool dontDestroyOnLoad = false;
  /// Otherwise closing only deactivates it.
  bool destroyOnClose = true;
  bool closeByBack = true;
  bool closeByClickBlank = false;
  bool playOpenSound = true, playCloseSound = true;
  bool playOpenAnimation = true, playCloseAnimation = false;
  float openAnimationTime = 0.5f, closeAnimationTime = 0.25f;

  virtual Dialog& Open();
  /// True only while it is opening.
  virtual bool IsOpened() const;
  /// Does nothing unless the opening has ended.
  virtual void Close();
  virtual void OnBackClick() { Close(); }

  /// The key under which the dialog manager keeps it.
  const std::string& dialogName() const { return _dialogName; }
  virtual Dialog& SetDialogName(std::string name);
  virtual Dialog& SetIgnoreRaycaster(bool ignore);

  /// Listeners for the end of the opening, the start of the closing, deactivation and destruction. All but
  /// the last are dropped on deactivation, so add them each time the dialog is opened.
  Dialog& OnOpend(Action action);
  Dialog& OnClose(Action action);
  Dialog& OnDisabled(Action action);
  Dialog& OnDestroyed(Action action);

  void OnPointerDown(const engine::PointerEvent& event) override;
  /// Declares the switches, and the actions "Close" and "OnBackClick".
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Every frame, after the back key has been looked at.
  virtual void OnUpdate() {}

  virtual void PlayOpenSound() {}
  virtual void PlayCloseSound() {}
  /// An empty tween means no animation. The dialog sets the tween's completion callback.
  virtual engine::Tween GetOpenAnimation() { return {}; }
  virtual engine::Tween GetCloseAnimation() { return {}; }

  engine::Ref<engine::Object> fitTransform, contentTransform;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::GraphicRaycaster> graphicRaycaster;

 private:
  void Update() final;
  void After(engine::Tween animation, void (Dialog::*finish)());
  void FinishOpening();
  void FinishClosing();

  std::string _dialogName;
  engine::Tween _animation;
  engine::Signal<Dialog&> _onOpened, _onClose, _onDisable, _onDestroy;
};

}  // namespace BaseFramework::UI
