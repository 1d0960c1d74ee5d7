#pragma once

#include <string_view>

namespace BaseFramework::EmailUtil {

/// Opens a new mail in the device's mail program. The subject and body may hold any characters.
void Send(std::string_view toEmail, std::string_view subject, std::string_view body);

}  // namespace BaseFramework::EmailUtil
