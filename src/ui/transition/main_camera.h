#pragma once

#include "engine/ui/screen.h"
#include "framework/mono_singleton.h"

/// The view that every canvas is drawn through.
class Camera : public engine::Component {
 public:
  engine::Vec2 WorldToScreenPoint(engine::Vec2 world) const { return engine::Screen::FromWorld(world); }
  engine::Vec2 ScreenToWorldPoint(engine::Vec2 pixel) const { return engine::Screen::ToWorld(pixel); }
};

/// Gives access to the camera on its object.
class MainCamera : public BaseFramework::MonoSingleton<MainCamera> {
 public:
  /// Null when the manager was made on demand, without a camera.
  static Camera* mainCamera() { return instance().object().GetComponent<Camera>(); }
};
