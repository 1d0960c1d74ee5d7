/*
 * Opens the address behind a tapped link and turns the accept button into a single agreement.
 * `OnAccept` sets `isAgreed` and raises `onAgree`, while `WaitForAgree` looks at the same flag
 * once a frame; neither closes the dialog.
 */
#include "core/agreement/user_agreement_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "engine/bridge/bridge.h"
#include "engine/net/network.h"
#include "engine/text/text.h"
#include "engine/ui/screen.h"
#include "engine/ui/selectable.h"

using namespace engine;
using UrlInfo = UserAgreementDialog::UrlInfo;

template <>
UrlInfo FieldCodec<UrlInfo>::Parse(std::string_view text, const Binder&) {
  // Only the first equals sign splits, so "a=/b?c=1" gives the id "a" and the address "/b?c=1".
  const std::size_t equals = text.find('=');
  if (equals == text.npos) throw std::invalid_argument("a link is written id=url");
  return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

void UserAgreementDialog::Awake() {
  BaseDialog::Awake();
  buttonAccept->onClick.Add(this, &UserAgreementDialog::OnAccept);
}

void UserAgreementDialog::OnAccept() {
  // It cannot close while it is still opening, and has no other way out.
  if (dialogStatus == BaseFramework::UI::DialogStatus::Opened && !std::exchange(isAgreed, true)) onAgree();
}

Routine UserAgreementDialog::WaitForAgree() {
  while (!isAgreed) co_await NextFrame();
}

void UserAgreementDialog::OnPointerClick(const PointerEvent& event) {
  const auto id = tmpUgui->LinkAt(Screen::ToWorld(event.position));
  // An id that matches no entry makes the tap do nothing; of equal ids the first entry wins.
  const auto link = std::ranges::find(urlInfos, id, &UrlInfo::id);
  if (link == urlInfos.end()) return;
  bridge::OpenUrl(link->url.starts_with('/') ? Network::serverUrl() + link->url : link->url);
}

void UserAgreementDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("tmpUgui", tmpUgui)("buttonAccept", buttonAccept)("urlInfos", urlInfos);
}
