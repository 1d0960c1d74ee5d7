#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

/// There is no display, or no OpenGL ES 3. The text is one line for the player.
class WindowError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The window that shows the `Screen`, as large as fits without changing its proportions, and feeds `Input`.
/// One exists at a time.
class Window {
 public:
  struct Options {
    std::string title;
    /// In pixels. Without one, the window is a phone's shape and fits the desktop.
    std::optional<Vec2> size;
    /// Draws off screen, and needs no display.
    bool hidden = false;
  };

  /// What happened to the window itself.
  struct Events {
    std::optional<bool> focused;  ///< Set when focus was gained or lost.
    bool quit = false;            ///< It was closed, or the process was asked to end.
    bool exposed = false;         ///< Its picture must be drawn again, even while the game is paused.
  };

  /// Throws a `WindowError`.
  explicit Window(const Options& options);
  ~Window();

  /// The world as it would be drawn now, at the screen's size. Works without a window too, by opening a
  /// hidden one for the moment.
  static Bitmap ReadScreen();

  /// In pixels: what to give `Screen::Configure`.
  Vec2 size() const;
  void SetIcon(const Sprite& icon);

  /// Hands what the player did to `Input`, after waiting up to `waitSeconds` for something to happen.
  Events Pump(double waitSeconds = 0);
  /// Draws the world and shows it, in step with the display where the driver can. A hidden window returns
  /// when the picture is finished.
  void Draw();
  /// Of the last picture.
  int drawCalls() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace engine
