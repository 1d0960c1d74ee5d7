/*
 * Drags and flings a horizontal list of a hundred buttons, then checks nested layout groups.
 * ShowList builds the list and gives its buttons a click handler that fails the test. Drag leaves
 * the finger down so that a test can look before Release lets the content coast, spring back or
 * snap.
 */
#include "engine/ui/layout.h"
#include "engine/ui/list_view.h"
#include "engine/ui/selectable.h"
#include "support/world_test.h"

namespace engine {
namespace {

class ScrollingTest : public WorldTest {
 protected:
  /// A row, 400 wide, of a hundred buttons that are 100 wide.
  ListView& ShowList(const std::string& options) {
    auto& list = *ShowCanvas(R"(<Object size="400,100">
      <ScrollView content="#content" horizontal="true" vertical="false"/>
      <ListView templates="#item" horizontal="true" )" +
                             options + R"(/>
      <Object name="content"><Object name="item" size="100" active="false"><Button/></Object></Object>
    </Object>)")
                      .GetComponentInChildren<ListView>();
    list.Init(100, &list, [&](int index) {
      Object& item = list.NewItem();
      // Set on each call, because NewItem may hand back a recycled item that still bears its old
      // name.
      item.set_name(std::to_string(index));
      item.GetComponent<Button>()->onClick.Add([] { FAIL() << "a drag is no click"; });
      return &item;
    });
    return list;
  }

  void Drag(float distance, int frames) {
    Touch(TouchPhase::Began, {360, 640});
    for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Moved, {360 + distance * i / frames, 640});
  }
  // Ends at the last pointer position, so the release adds no movement.
  void Release() { Touch(TouchPhase::Ended, Input::pointerPosition()); }
};

TEST_F(ScrollingTest, AFlingCoastsOnRecycledItemsAndTheEndsSpringBack) {
  ListView& list = ShowList("");
  const Object& content = *list.scrollView().content;
  Drag(200, 10);
  // Past the end the content follows the finger only in part: 200 of dragging moves it less than
  // 150, and letting go brings it back to 0.
  EXPECT_THAT(content.anchoredPosition().x, testing::AllOf(testing::Gt(20), testing::Lt(150)));
  Release();
  Advance(2);
  EXPECT_THAT(content.anchoredPosition(), IsAt(0, 0));

  Drag(-300, 6);
  Release();
  Advance(5);
  // The drag of 300 covers about three items of 100, so an index above 8 has to come from
  // coasting. Eight children at most, for a hundred items, shows that they are reused.
  EXPECT_GT(list.shown().front().index, 8);
  EXPECT_LE(content.childCount(), 8);
  for (const auto& [index, item] : list.shown()) EXPECT_EQ(item->name(), std::to_string(index));

  Input::PushWheel(1000, {360, 640});
  Step();
  EXPECT_EQ(list.scrollView().normalizedPosition().x, 0);
}

TEST_F(ScrollingTest, ASnappingListCentresTheNearestItemOrTheOneAskedFor) {
  ListView& list = ShowList(R"(snaps="true" snapSpeed="99999")");
  Drag(-220, 10);
  Release();
  Advance(2);
  EXPECT_THAT(Screen::FromWorld(list.GetShown(list.nearestIndex())->position()), IsAt(360, 640));
  list.SnapTo(50);
  Advance(2);
  EXPECT_THAT(Screen::FromWorld(list.GetShown(50)->position()), IsAt(360, 640));
}

TEST_F(ScrollingTest, NestedGroupsAndFittersSettleInOneFrame) {
  const Object& root = ShowCanvas(R"(<Object name="column" size="300,0">
    <VerticalLayoutGroup spacing="10" padding="5"/><SizeFitter vertical="true"/>
    <Object name="grid" size="300,0"><GridLayoutGroup cellSize="50" columns="2"/><SizeFitter vertical="true"/>
      <Object/><Object/><Object name="third"/>
    </Object>
    <Object name="last" size="100,40"/>
  </Object>)");
  Step();
  // 5 + 100 + 10 + 40 + 5 = 160, where three cells in two columns make two rows of 50. Without the
  // third cell the total is 110, and last is centred 55 - 5 - 20 = 30 below the middle.
  EXPECT_THAT(root.Find("column")->size(), IsAt(300, 160));
  EXPECT_THAT(root.Find("column/grid/third")->localPosition(), IsAt(0, -25));
  root.Find("column/grid/third")->SetActive(false);
  Step();
  EXPECT_THAT(root.Find("column/last")->localPosition(), IsAt(0, -30));
}

}  // namespace
}  // namespace engine
