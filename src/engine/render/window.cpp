/*
 * Opens an SDL window with an OpenGL ES 3 context, draws the world into it and turns SDL's events
 * into input and window events. One function places the screen within the window for both
 * directions: `Draw` gives it pixels, while the input mapping gives it the window's points and
 * inverts the result. A file-level pointer holds the one live window, which lets `ReadScreen` use
 * it or open a hidden one for the length of the call.
 */
#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/window_input.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

constexpr glm::ivec2 kPhoneShape(9, 16);
constexpr int kTallestDefault = 1280;
constexpr float kMostOfDesktop = 0.9f;

Window* current = nullptr;

template <class T>
T* Require(T* made, const std::string& otherwise) {
  if (!made) throw WindowError(otherwise + " (" + SDL_GetError() + ")");
  return made;
}

/// The video subsystem, for as long as this exists.
class Video {
 public:
  explicit Video(bool hidden) {
    // With a window, SDL turns an interrupt or termination signal into a quit event. A hidden one
    // leaves signals with their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
    // The click that gives the window focus also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A hidden window sets the driver with override priority, which would otherwise outrank the
    // default set below for a later visible window.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (hidden) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      // Left to itself, SDL falls back on a driver that shows nothing.
      const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
      // At default priority, a driver named in the environment still wins.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw WindowError(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Whole multiples of 9 by 16 keep the shape exact. A usable desktop height of 1000 allows 900, and
// 900 / 16 = 56, so the window is 504 by 896. If the desktop cannot be measured, the height is
// 1280 and the width 720.
glm::ivec2 DefaultSize(bool hidden) {
  int height = kTallestDefault;
  if (SDL_Rect desktop; !hidden && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    height = std::min(height, static_cast<int>(desktop.h * kMostOfDesktop));
  }
  return kPhoneShape * (height / kPhoneShape.y);
}

SDL_Window* OpenWindow(const Window::Options& options) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const glm::ivec2 size = options.size ? glm::ivec2(*options.size) : DefaultSize(options.hidden);
  const Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                          size.y, SDL_WINDOW_OPENGL | flags);
}

/// Where the screen goes in a window of this size: as large as fits, in the middle, on whole pixels.
Rect ViewportIn(Vec2 window) {
  const Vec2 room = window / Screen::size();
  // The smaller ratio decides, so the whole screen fits. A 720 by 1280 screen in a 1000 by 1280
  // window keeps its size and gets bars 140 wide at the sides. The lower limit of 1 keeps a tiny
  // window from giving an empty viewport, which the input mapping could not invert.
  const Vec2 size = glm::max(glm::round(Screen::size() * std::min(room.x, room.y)), 1.f);
  const Vec2 corner = glm::floor((window - size) / 2.f);
  return {corner, corner + size};
}

// Mouse events come in window points, which differ from pixels on a high-density display, hence
// the window size and not the drawable size. The negative scale turns y from downwards to upwards.
// With a 720 by 1280 screen in 360 by 640 points, the point (180, 160) becomes (360, 960).
Affine WindowToScreen(SDL_Window* window) {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  const Rect viewport = ViewportIn(size);
  return Affine::From(viewport.At({0, 1}), 0, viewport.size() / Screen::size() * Vec2(1, -1)).Inverse();
}

void Note(const SDL_WindowEvent& event, Window::Events& events) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focused = true;
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    events.focused = false;
    // The release may go to another window, so a touch in progress is ended here.
    Input::CancelTouch();
  }
  events.exposed |= event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

}  // namespace

// The order of the members matters. They are built from the top, so the renderer starts with a
// context that is already current, and destroyed from the bottom, so the context goes before its
// window and the window before the video subsystem.
struct Window::Parts {
  explicit Parts(const Options& options)
      : hidden(options.hidden),
        video(hidden),
        window(Require(OpenWindow(options), "cannot open a window for OpenGL ES 3"), SDL_DestroyWindow),
        context(Require(SDL_GL_CreateContext(window.get()), "the graphics driver has no OpenGL ES 3"),
                SDL_GL_DeleteContext) {}

  bool hidden;
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  Renderer renderer;
};

Window::Window(const Options& options) {
  if (current) throw std::logic_error("there is a window already");
  _parts = std::make_unique<Parts>(options);
  if (!options.hidden) SDL_GL_SetSwapInterval(1);
  // Set last: if opening throws, no window is registered and another attempt is possible.
  current = this;
}

Window::~Window() { current = nullptr; }

Bitmap Window::ReadScreen() {
  std::optional<Window> borrowed;
  // Its constructor sets `current`, and its destructor clears it again once the capture has been
  // made.
  if (!current) borrowed.emplace(Options{.size = Vec2(1), .hidden = true});
  return current->_parts->renderer.Capture(Screen::size());
}

Vec2 Window::size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_parts->window.get(), &size.x, &size.y);
  return size;
}

void Window::SetIcon(const Sprite& icon) {
  const Bitmap page = icon.texture->Decode();
  const Vec2 pageSize(page.width(), page.height());
  const glm::ivec2 corner(glm::round(Vec2(icon.uv.min.x, 1 - icon.uv.max.y) * pageSize));
  const glm::ivec2 size(glm::round(icon.uv.size() * pageSize));
  Bitmap pixels = page.Crop(corner.x, corner.y, size.x, size.y);
  // The surface borrows the memory of `pixels`, which must outlive it. SDL copies the icon, so
  // both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.bytes().data(), size.x, size.y, 32,
                                                            size.x * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_parts->window.get(), surface);
  SDL_FreeSurface(surface);
}

Window::Events Window::Pump(double waitSeconds) {
  // A null event leaves what arrived in the queue for the loop below. Waits under a millisecond
  // become 0.
  if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
  Events events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      events.quit = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      Note(event.window, events);
    } else {
      // The mapping is worked out afresh for each event, so that a resize earlier in the same
      // batch counts.
      ForwardToInput(event, WindowToScreen(_parts->window.get()));
    }
  }
  return events;
}

void Window::Draw() {
  _parts->renderer.Draw(ViewportIn(size()), size());
  if (_parts->hidden) {
    // There is no swap to wait for, so this blocks until the GPU is done.
    glFinish();
  } else {
    SDL_GL_SwapWindow(_parts->window.get());
  }
}

int Window::drawCalls() const { return _parts->renderer.drawCalls(); }

}  // namespace engine
