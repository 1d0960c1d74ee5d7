/*
 * Builds a mailto link from escaped parts and has the system open it.
 */
#include "framework/native/email_util.h"

#include "engine/bridge/bridge.h"
#include "engine/net/http.h"
#include "framework/extensions/string_extension.h"

namespace BaseFramework::EmailUtil {

void Send(std::string_view toEmail, std::string_view subject, std::string_view body) {
  using engine::Http::Escape;
  // Escaping guards characters such as "&" that would split the link, but the address needs its
  // "@" back.
  const std::string address = StringExtension::Replace(Escape(toEmail), "%40", "@");
  engine::bridge::OpenUrl(Format("mailto:{0}?subject={1}&body={2}", address, Escape(subject), Escape(body)));
}

}  // namespace BaseFramework::EmailUtil
