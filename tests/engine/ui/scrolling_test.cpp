/*
 * Checks scroll views, recycled rows and automatic layout by where things end up on the screen.
 * Screen y grows upwards here, so a negative y drag pulls content down, towards the start of a
 * list. A drag spends its first step on being recognised, which is why offsets come out one tenth
 * short of the finger's path. Settle only waits for the input, so coasting and springing back need
 * further Loop::Run calls.
 */
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/widget_test.h"

namespace tovik {
namespace {

using ScrollingTest = WidgetTest;
using LayoutTest = WidgetTest;

constexpr Vec2 kMiddle{360, 640};
// A vertical list inside horizontal pages, both under the middle of the screen, so a single touch
// could belong to either view or to the button.
constexpr std::string_view kListInPages = R"(
  <ScrollView name="pages" size="400" axis="horizontal">
    <Node name="content" size="1200 400" anchor="left" pivot="left">
      <ScrollView name="list" size="400" anchor="left" pivot="left">
        <Node name="content" size="400 3000" anchor="top" pivot="top">
          <Button name="button" size="400" anchor="top" pivot="top"/>
        </Node>
      </ScrollView>
    </Node>
  </ScrollView>)";

TEST_F(ScrollingTest, ADragGoesToTheViewOfItsAxisAndCancelsTheClick) {
  Show(kListInPages);
  Find<Button>("button")->onClick.Add(kNoOwner, [this] { log.push_back("click"); });
  Tap(kMiddle);
  Drag(kMiddle, {20, 150});
  Drag(kMiddle, {-150, 20});
  EXPECT_EQ(log, Log{"click"});
  // 150 less the first step of 15. The finger rests before it lifts, so no coasting adds to this.
  EXPECT_NEAR(Find<ScrollView>("list")->Offset().y, 135, 1);
  EXPECT_NEAR(Find<ScrollView>("pages")->Offset().x, 135, 1);
  EXPECT_FALSE(Find<Button>("button")->IsPressed());
}

TEST_F(ScrollingTest, ItCoastsSpringsBackAndComesToRest) {
  Show(kListInPages);
  const Ref<ScrollView> list = Find<ScrollView>("list");
  Drag(kMiddle, {0, -150});
  // 1 is the top and 0 the bottom; more than 1 means the list is pulled past its start and has yet
  // to spring back.
  EXPECT_GT(list->VerticalPosition(), 1);
  Loop::Run(1);
  EXPECT_NEAR(list->Offset().y, 0, 0.02);

  Input::Wheel(kMiddle, {0, -100});
  Loop::Run(1);
  EXPECT_NEAR(list->VerticalPosition(), 0, 0.001);

  list->SetVerticalPosition(1);
  Drag(kMiddle, {0, 150}, true);
  Loop::Run(4);
  // The finger covered only 150, so the rest is coasting.
  EXPECT_GT(list->Offset().y, 300);
  // Added only once the list should be at rest, so any later change fails the test.
  list->onValueChanged.Add(kNoOwner, [](Vec2) { ADD_FAILURE() << "still moving"; });
  Loop::Run(1);
}

TEST_F(ScrollingTest, AListMakesOnlyTheRowsInSight) {
  Show(R"(<RecyclingList name="list" size="400" columns="2" spacing="10">
            <Node name="content"><Button size="190 90"/></Node></RecyclingList>)");
  const Ref<RecyclingList> list = Find<RecyclingList>("list");
  list->SetFill(kNoOwner, [](Ref<Node> row, int index) { row->name = std::to_string(index); });
  list->Setup(10000);
  list->ScrollToRow(5000);
  // Rows are 100 apart with spacing. Item 5000 starts the top line, so the second line holds 5002
  // and 5003, and the point is in its right column.
  EXPECT_EQ(Input::TopmostHit(kMiddle + Vec2(100, 50))->name, "5003");
  list->ScrollToEnd(0.5f);
  Loop::Run(1);
  EXPECT_EQ(Input::TopmostHit(kMiddle + Vec2(100, -190))->name, "9999");
  // At most five lines of two can show in a height of 400; 14 leaves room for two spare lines.
  EXPECT_LE(list->Content()->ChildCount(), 14);

  // Shrinking from the far end must also bring the view back to rows that exist.
  list->Setup(3);
  EXPECT_EQ(Input::TopmostHit(kMiddle + Vec2(-100, 50))->name, "2");
  EXPECT_EQ(list->VisibleRows().size(), 3);
}

TEST_F(ScrollingTest, RowsOfVariableHeightAbutAndDoNotJumpWhenMeasured) {
  Show(R"(<RecyclingList name="list" size="400" variable="true">
            <Node name="content"><Node size="400 100"/></Node></RecyclingList>)");
  const Ref<RecyclingList> list = Find<RecyclingList>("list");
  // Heights cycle through 30, 90, 150 and 210, while the template row is 100 high, so an
  // unmeasured row is nearly always misjudged.
  list->SetFill(kNoOwner, [](Ref<Node> row, int index) { row->SetHeight(30 + index % 4 * 60); });
  list->Setup(500);
  list->ScrollToEnd();
  EXPECT_NEAR(list->RowNode(499)->WorldRect().min.y, list->node->WorldRect().min.y, 0.001);

  const auto heightOf = [&](int index) { return Camera::WorldToScreen(list->RowNode(index)->Position()).y; };
  const float before = heightOf(497);
  Drag(kMiddle, {0, -300});
  // 300 less the first step of 30. Rows that come in above are measured during the drag, and
  // correcting their heights must not shift the rows already seen.
  EXPECT_NEAR(heightOf(497), before - 270, 1);
  const std::vector<Ref<Node>> rows = list->VisibleRows();
  for (size_t i = 1; i < rows.size(); ++i)
    EXPECT_NEAR(rows[i - 1]->WorldRect().min.y, rows[i]->WorldRect().max.y, 0.001);
}

TEST_F(LayoutTest, PlacesAndFits) {
  struct Case {
    std::string_view attributes;
    Vec2 size, last;
  };
  // The stretched and the inactive child take no place, which leaves three of 100 by 50. In the
  // first case they span 320, so the last is centred at 110. In the grid, the last sits alone on
  // the second line and is centred there.
  for (const auto& [attributes, size, last] : {
           Case{R"(spacing="10")", {400, 400}, {110, 0}},
           Case{R"(childAlign="top-left" padding="5")", {400, 400}, {55, 170}},
           Case{R"(direction="vertical" fit="both" padding="0 20 0 0")", {100, 170}, {0, -60}},
           Case{R"(direction="grid" columns="2" spacing="20" fit="y")", {400, 120}, {0, -35}},
       }) {
    Show(fmt::format(R"(<Layout name="layout" size="400" {}><Node stretch="both"/><Node size="100 50"/>
                          <Node size="70" active="false"/><Node size="100 50"/><Node name="last" size="100 50"/></Layout>)",
                     attributes));
    EXPECT_EQ(Scene::Find("layout")->Size(), size) << attributes;
    EXPECT_EQ(Scene::Find("last")->LocalPosition().Xy(), last) << attributes;
    Scene::Find("layout")->Destroy();
  }
}

TEST_F(LayoutTest, AChangedTextReachesTheOutermostLayoutInItsFrame) {
  Show(
      R"(<Layout name="outer" fit="both" padding="10"><Layout fit="both"><Text name="label" text="a"/></Layout></Layout>)");
  const Ref<Text> label = Find<Text>("label");
  label->SetText("a much longer text");
  Loop::Step();
  // The padding of 10 on both sides makes the 20. A single step must carry the change through both
  // layouts.
  EXPECT_FLOAT_EQ(Scene::Find("outer")->Size().x, label->PreferredWidth() + 20);
}

}  // namespace
}  // namespace tovik
