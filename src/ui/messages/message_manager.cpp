/*
 * Each kind of notice has one item, made from its template under `fitPanel` at the first message
 * and reused for later ones. The show calls pass text and duration on to that item, which restarts
 * its own effect. The hide calls never create an item: before the first message they do nothing.
 */
#include "ui/messages/message_manager.h"

#include "ui/built_in_template.h"
#include "ui/messages/message_items.h"

void MessageManager::Describe(engine::Fields& fields) {
  fields("fitPanel", fitPanel)("centerMessageName", centerMessageName)("topMessageName", topMessageName);
}

void MessageManager::ShowCenterMessage(std::string_view message, float duration) {
  if (!_centerMessageItem) {
    _centerMessageItem = BuiltInTemplate(centerMessageName).Instantiate<CenterMessageItem>(fitPanel.get());
  }
  _centerMessageItem->ShowMessage(message, duration);
}

void MessageManager::HideCenter() {
  if (_centerMessageItem) _centerMessageItem->Hide();
}

void MessageManager::ShowTopMessage(std::string_view message, float duration) {
  if (!_topMessageItem) {
    _topMessageItem = BuiltInTemplate(topMessageName).Instantiate<TopMessageItem>(fitPanel.get());
  }
  _topMessageItem->ShowMessage(message, duration);
}

void MessageManager::HideTop() {
  if (_topMessageItem) _topMessageItem->Hide();
}
