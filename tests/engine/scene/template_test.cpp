/*
 * Parses small XML templates and checks what comes of them: which object a reference binds to,
 * what a copy of a live object takes along, and which message a faulty template raises.
 */
#include "engine/ui/scroll_view.h"
#include "support/world_test.h"

namespace engine {
namespace {

using TemplateTest = WorldTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(TemplateTest, ReferencesFindTheNearestNameAndFollowIntoCopies) {
  const auto original = Parse(R"(<Object>
    <Object name="first"><ScrollView content="#inner" horizontal="true"/><Object name="inner"/></Object>
    <Object name="second"><ScrollView content="#inner"/><Object name="inner"/></Object>
  </Object>)");
  Object& live = original->Instantiate();
  // Changed on the live object and not in the template, so the copy shows that it takes current
  // values. Its content must point at the copy's own inner, not at the one in live.
  live.Find("second")->GetComponent<ScrollView>()->inertia = false;
  const Object& copy = Instantiate(live);

  for (const std::string name : {"first", "second"}) {
    const auto* view = copy.Find(name)->GetComponent<ScrollView>();
    EXPECT_EQ(view->content.get(), copy.Find(name + "/inner"));
    EXPECT_EQ(view->horizontal, name == "first");
    EXPECT_EQ(view->inertia, name == "first");
  }
}

TEST_F(TemplateTest, FaultsNameTheirPlace) {
  // The first fault is reported under the name test, while an origin attribute puts its own place
  // in the message, here a.xml:3.
  const std::pair<std::string, std::string> cases[] = {
      {"<Object>", "test: "},
      {R"(<Object><Gizmo origin="a.xml:3"/></Object>)", "a.xml:3: <Gizmo>: no such component"},
      {R"(<Object size="1,2,3"/>)", "expected 2 numbers"},
      {R"(<Object><Canvas layer="Top"/></Object>)", "expected one of: Default"},
      {R"(<Object><Canvas colour="1"/></Object>)", "no such field"},
      {"<Object><ScrollView/></Object>", "content is not bound"},
      {R"(<Object><ScrollView content="#gone"/></Object>)", "no object #gone"},
      {R"(<Object><Button onClick="Explode"/></Object>)", "no component declares that action"},
      {"<Object><ListView/></Object>", "needs a ScrollView"},
  };
  for (const auto& [xml, message] : cases) {
    EXPECT_THAT([&] { Parse(xml); }, ThrowsMessage<TemplateError>(HasSubstr(message))) << xml;
  }
}

}  // namespace
}  // namespace engine
