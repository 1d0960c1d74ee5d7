/*
 * Looks up the key in the default language when the component is attached; without a Text
 * component or a key nothing changes.
 */
#include "framework/text/localization_text.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/text/localization.h"

namespace BaseFramework {

void LocalizationText::Describe(engine::Fields& fields) {
  Component::Describe(fields);
  fields.TextKey("key", key);
}

void LocalizationText::OnAttached() {
  auto* text = object().GetComponent<engine::Text>();
  if (text && !key.empty()) text->SetText(Localization::instance().GetText(key));
}

}  // namespace BaseFramework
