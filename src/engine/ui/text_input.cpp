/*
 * Collects typed keys while focused and mirrors the text into the label and placeholder. A click
 * sets the focus, Update hands keys to Type, which stores the result through SetText, and EndEdit
 * gives up the focus and signals. Refresh derives the display from `_text` and `_focused`, so it
 * has to follow a change to either.
 */
#include "engine/ui/text_input.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/screen.h"

namespace engine {

void TextInput::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  Refresh();
  onValueChanged(_text);
}

void TextInput::OnPointerClick(const PointerEvent&) {
  _focused = IsInteractable();
  Refresh();
}

void TextInput::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("text", _text)("characterLimit", characterLimit)("digitsOnly", digitsOnly);
  fields("label", _label).Optional("placeholder", _placeholder);
}

void TextInput::Awake() {
  Selectable::Awake();
  if (!_label) _label = object().GetComponentInChildren<Text>();
  if (_label) _label->set_richText(false);
  Refresh();
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  // Focus ends here without `onEndEdit`.
  _focused = false;
  Refresh();
}

void TextInput::Update() {
  if (!_focused) return;
  const std::string_view keys = Input::typedText();
  const std::size_t enter = keys.find('\n');
  // Keys after the first enter are dropped; with no enter, substr takes them all.
  if (!keys.empty()) Type(keys.substr(0, enter));
  const bool touchedElsewhere = std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !object().ContainsWorldPoint(Screen::ToWorld(touch.position));
  });
  if (enter != keys.npos || touchedElsewhere) EndEdit();
}

void TextInput::Type(std::string_view keys) {
  // Working on code points makes a backspace remove a whole code point, not one byte, and the
  // limit count the same way. With a limit of 3, "abc" followed by backspace and "d" gives "abd".
  std::u32string codes = Utf8::Decode(_text);
  for (const char32_t key : Utf8::Decode(keys)) {
    const bool allowed = digitsOnly ? key >= U'0' && key <= U'9' : key >= U' ';
    if (key == U'\b' && !codes.empty()) codes.pop_back();
    if (allowed && (characterLimit == 0 || std::ssize(codes) < characterLimit)) codes += key;
  }
  SetText(Utf8::Encode(codes));
}

void TextInput::EndEdit() {
  _focused = false;
  Refresh();
  onEndEdit(_text);
}

void TextInput::Refresh() {
  constexpr const char* kCaret = "|";
  if (_label) _label->SetText(_focused ? _text + kCaret : _text);
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_focused);
}

}  // namespace engine
