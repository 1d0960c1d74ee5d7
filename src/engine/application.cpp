#include "engine/application.h"

#include <atomic>

namespace engine::Application {
namespace {

constexpr int kUsualFrameRate = 60;

int frameRate = kUsualFrameRate;
std::atomic<bool> quitting = false;

}  // namespace

std::string_view version() { return VELLUMARK_VERSION; }
int targetFrameRate() { return frameRate; }
void set_targetFrameRate(int rate) { frameRate = rate > 0 ? rate : kUsualFrameRate; }
void Quit() { quitting = true; }
bool quitRequested() { return quitting; }

void Reset() {
  frameRate = kUsualFrameRate;
  quitting = false;
}

}  // namespace engine::Application
