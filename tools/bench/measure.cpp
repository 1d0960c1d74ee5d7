/*
 * Takes the figures of one benchmark job in a hidden window: a bare textured picture as the floor,
 * the game up to its first picture, or a screen reached by playtest commands. For a screen, the
 * frame's time is split into drawing and the rest by a callback that times the drawing. Warm-up
 * frames come first and go unrecorded, then the timed frames, then idle ones whose allocations are
 * counted.
 */
#include "bench/measure.h"

#include <sys/resource.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

#include "bench/allocations.h"
#include "engine/audio/audio_device.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "playtest/driver.h"

namespace bench {
namespace {

using namespace engine;

const Vec2 kScreenSize{720, 1280};
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
// An odd number has a true middle: index 60 of 121.
constexpr int kIdleFrames = 121;
constexpr int kFramesBetweenPoints = 20;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives kilobytes here. The figure is the highest since the process began, so it is read
  // after the work.
  return usage.ru_maxrss / 1024.0;
}

double Percentile(std::vector<double> values, double share) {
  // The index is rounded down: for 600 values and a share of 0.99 it is 593, which leaves six
  // values above. The list must not be empty. It is taken by value because the search reorders it.
  const auto nth = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
  std::ranges::nth_element(values, nth);
  return *nth;
}

double Mean(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / values.size();
}

Window OpenWindow() { return Window({.size = kScreenSize, .hidden = true}); }

void ShowFullScreenTexture() {
  Bitmap picture(kScreenSize.x, kScreenSize.y);
  std::ranges::fill(picture.bytes(), 0xFF);
  auto sprite =
      std::make_shared<Sprite>(Sprite{.texture = Texture::FromEncoded("floor", picture.EncodeToPng()),
                                      .size = kScreenSize,
                                      .content = {Vec2(0), kScreenSize},
                                      .uv = {Vec2(0), Vec2(1)},
                                      .opaque = true});
  Object& canvas = Object::Create("Floor");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();
  canvas.AddComponent<Image>().set_sprite(std::move(sprite));
}

void Approach(playtest::Session& session, const Screen& screen) {
  std::ostringstream answer;
  playtest::Driver driver(session, answer);
  for (const std::string& command : screen.approach) {
    // Emptied each time, so that an error message quotes the answer to the failed command alone.
    answer.str("");
    if (!driver.Run(command).ok) throw playtest::Failure(screen.name + ": " + command + ": " + answer.str());
  }
}

void MoveFinger(const std::vector<Vec2>& path, int frame) {
  if (path.empty()) return;
  // The path is a closed loop. With three points, frame 50 is on leg 2 with a share of 0.5,
  // halfway from the last point back to the first.
  const std::size_t leg = frame / kFramesBetweenPoints;
  const float share = static_cast<float>(frame % kFramesBetweenPoints) / kFramesBetweenPoints;
  // No end of the touch is ever pushed, so the finger stays down.
  Input::PushTouch(frame == 0 ? TouchPhase::Began : TouchPhase::Moved,
                   Lerp(path[leg % path.size()], path[(leg + 1) % path.size()], share));
}

}  // namespace

Figures MeasureFloor(Clock::time_point launched) {
  Window window = OpenWindow();
  World world;
  ShowFullScreenTexture();
  window.Draw();
  // Taken after the first picture, so it covers everything since the parent launched the process.
  const double start = MillisecondsSince(launched);

  for (int frame = 0; frame < kWarmUpFrames; ++frame) window.Draw();
  const auto began = Clock::now();
  for (int frame = 0; frame < kFrames; ++frame) window.Draw();
  return {{"frame_ms", MillisecondsSince(began) / kFrames}, {"start_ms", start}, {"rss_mb", PeakMegabytes()}};
}

Figures MeasureStart(Clock::time_point launched, const std::filesystem::path& data) {
  Window window = OpenWindow();
  const AudioDevice loudspeaker;
  Game game({.data = data, .size = kScreenSize, .headless = true});
  game.Frame(playtest::Session::kFrameSeconds, [&] { window.Draw(); });
  return {{"start_ms", MillisecondsSince(launched)}};
}

Figures MeasureScreen(const Screen& screen, const std::filesystem::path& data) {
  Window window = OpenWindow();
  playtest::Session session({{.data = data, .size = kScreenSize}, screen.level});
  Approach(session, screen);
  // Asked for after the approach, because a path may depend on what is now in sight.
  const auto path = screen.fingerPath ? screen.fingerPath() : std::vector<Vec2>();

  double drawing = 0;
  const std::function<void()> draw = [&] {
    const auto began = Clock::now();
    window.Draw();
    // Overwritten in each frame, and read right after it to tell drawing from logic.
    drawing = MillisecondsSince(began);
  };

  std::vector<double> whole, logic, allocations;
  int drawCalls = 0;
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    // Moves during the warm-up too, so the touch has long begun when recording starts.
    MoveFinger(path, frame);
    const auto began = Clock::now();
    session.game().Frame(playtest::Session::kFrameSeconds, draw);
    if (frame < kWarmUpFrames) continue;
    whole.push_back(MillisecondsSince(began));
    // A frame of 5 ms with 4.2 ms of drawing leaves 800 microseconds of logic.
    logic.push_back((whole.back() - drawing) * 1000);
    drawCalls = std::max(drawCalls, window.drawCalls());
  }
  for (int frame = 0; frame < kIdleFrames; ++frame) {
    // The finger is no longer moved here. Both readings must come from the thread that runs the
    // frame, since the count belongs to a thread.
    const std::int64_t before = AllocationCount();
    session.game().Frame(playtest::Session::kFrameSeconds, draw);
    allocations.push_back(AllocationCount() - before);
  }
  // The median of the allocations ignores a few busy frames, whereas the 99th percentile of the
  // logic is there to show slow ones.
  return {{"logic_p99_us", Percentile(logic, 0.99)},
          {"frame_ms", Mean(whole)},
          {"draw_calls", drawCalls},
          {"idle_allocs", static_cast<int>(Percentile(allocations, 0.5))},
          {"rss_mb", PeakMegabytes()}};
}

}  // namespace bench
