#pragma once

#include "engine/text/text.h"
#include "engine/ui/selectable.h"

namespace engine {

/// One line that the player types. A tap gives it the keyboard; the enter key or a touch elsewhere takes it
/// away. It shows its text in `label`, or the object `placeholder` while it is empty.
class TextInput : public Selectable {
 public:
  Signal<const std::string&> onValueChanged, onEndEdit;
  int characterLimit = 0;  ///< 0 for none.
  bool digitsOnly = false;

  const std::string& text() const { return _text; }
  void SetText(std::string_view text);
  bool isFocused() const { return _focused; }

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Update() override;
  void Type(std::string_view keys);
  void EndEdit();
  void Refresh();

  std::string _text;
  Ref<Text> _label;
  Ref<Object> _placeholder;
  bool _focused = false;
};

}  // namespace engine
