#include "framework/native/system_info_util.h"

#include "engine/render/graphics_device.h"
#include "framework/log.h"

namespace BaseFramework::SystemInfoUtil {
namespace {

constexpr int kLeastAdrenoModel = 500;
constexpr int kLeastMegabytes = 1024;

}  // namespace

bool IsGpuSupportBlur() {
  return IsGpuSupportBlur(engine::GraphicsDevice::name(), engine::GraphicsDevice::memorySize());
}

bool IsGpuSupportBlur(std::string_view deviceName, int memoryMegabytes) {
  Log::I("SystemInfoUtil", "graphicsDeviceName:{0}", deviceName);
  if (deviceName.empty()) return false;
  if (deviceName.find("Adreno") != deviceName.npos) {
    const auto words = StringExtension::Split(deviceName, " ", SplitOptions::RemoveEmptyEntries);
    if (const auto model = StringExtension::Parse<int>(words.back())) return *model >= kLeastAdrenoModel;
  }
  return memoryMegabytes >= kLeastMegabytes;
}

}  // namespace BaseFramework::SystemInfoUtil
