#pragma once

#include <string_view>

/// Hands a text or a picture to the device's share sheet. Each answers whether the device took it.
namespace BaseFramework::ShareUtil {

inline constexpr std::string_view SHARE_DIALOG_TITLE = "Share to";

bool ShareText(std::string_view text, std::string_view url = {}, std::string_view subject = {},
               std::string_view title = {}, std::string_view dialogTitle = SHARE_DIALOG_TITLE);
bool ShareImage(std::string_view imagePath, std::string_view text = {}, std::string_view subject = {},
                std::string_view title = {}, std::string_view dialogTitle = SHARE_DIALOG_TITLE);

}  // namespace BaseFramework::ShareUtil
