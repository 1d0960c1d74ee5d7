#pragma once

#include <string_view>

namespace BaseFramework::SystemInfoUtil {

/// Whether this device is fast enough for a blurred backdrop.
bool IsGpuSupportBlur();
bool IsGpuSupportBlur(std::string_view deviceName, int memoryMegabytes);

}  // namespace BaseFramework::SystemInfoUtil
