/*
 * Checks that a LocalizationText writes its translation into the Text beside it as soon as the
 * object is made, even under an inactive parent, and that showing the object later does not
 * overwrite what code has set since.
 */
#include "engine/text/text.h"
#include "framework/components.h"
#include "framework/text/localization.h"
#include "support/world_test.h"

namespace BaseFramework {
namespace {

using LocalizedLabel = WorldTest;

TEST_F(LocalizedLabel, IsFilledWhenMadeAndKeepsWhatCodeSetsBeforeItShows) {
  RegisterComponents();
  const auto label = Parse(R"(<Object><LocalizationText key="hi"/><Text/></Object>)");
  Localization::instance().Init("key,en\nhi,Hello", "en");
  engine::Object& hidden = engine::Object::Create("Hidden");
  hidden.SetActive(false);
  auto& text = label->Instantiate<engine::Text>(&hidden);
  EXPECT_EQ(text.text(), "Hello");
  text.SetText("Goodbye");
  hidden.SetActive(true);
  EXPECT_EQ(text.text(), "Goodbye");
}

}  // namespace
}  // namespace BaseFramework
