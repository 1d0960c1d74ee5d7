#include "framework/native/share_util.h"

#include "engine/bridge/bridge.h"

namespace BaseFramework::ShareUtil {
namespace {

bool Share(const auto&... args) {
  namespace bridge = engine::bridge;
  return bridge::Class("com.lintora.util.share.ShareUtil")
      .Call<bool>("share", bridge::CurrentActivity(), args...);
}

}  // namespace

bool ShareText(std::string_view text, std::string_view url, std::string_view subject, std::string_view title,
               std::string_view dialogTitle) {
  return Share(std::string(text).append(url), subject, title, dialogTitle);
}

bool ShareImage(std::string_view imagePath, std::string_view text, std::string_view subject,
                std::string_view title, std::string_view dialogTitle) {
  return Share(imagePath, text, subject, title, dialogTitle);
}

}  // namespace BaseFramework::ShareUtil
