#include "framework/native/log_sinks.h"

#include "engine/base/threads.h"
#include "engine/bridge/bridge.h"
#include "framework/main_thread_queue.h"

namespace BaseFramework::Log2Android {
namespace {

void Write(const char* method, const std::string& tag, const std::string& message) {
  if (!engine::IsMainThread()) {
    return MainThreadQueue::Add(engine::Callback<>::Unowned([=] { Write(method, tag, message); }));
  }
  if (const auto log = engine::bridge::FindClass(ANDROID_LOG_CLASS)) log.Call(method, tag, message);
}

}  // namespace

bool IsAvailable() { return bool(engine::bridge::FindClass(ANDROID_LOG_CLASS)); }

void V(const std::string& tag, const std::string& message) { Write("v", tag, message); }
void D(const std::string& tag, const std::string& message) { Write("d", tag, message); }
void I(const std::string& tag, const std::string& message) { Write("i", tag, message); }
void W(const std::string& tag, const std::string& message) { Write("w", tag, message); }
void E(const std::string& tag, const std::string& message) { Write("e", tag, message); }

}  // namespace BaseFramework::Log2Android
