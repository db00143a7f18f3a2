/*
 * Checks how a node's placement follows from its parent's size, position, rotation and scale.
 */
#include "engine/engine.h"

namespace tovik {
namespace {

TEST(Node, RectanglesFollowTheirParent) {
  const Ref<Node> root = Template::FromText(R"(
    <Node size="200 100">
      <Node name="bar" stretch="x" margin="10 0 30 0" anchor="top" pivot="top" size="0 20">
        <Node name="close" anchor="right" pos="-5 0" size="10"/>
      </Node>
    </Node>)")
                             .Instantiate();
  root->SetSize({400, 300});

  // The root spans -200 to 200, so margins 10 and 30 leave -190 to 170; the top 20 units are 130
  // to 150.
  EXPECT_EQ(root->Find("bar")->WorldRect(), (Rect{{-190, 130}, {170, 150}}));
  EXPECT_EQ(root->Find("bar/close")->Position(), Vec3(165, 140));
}

TEST(Node, ReparentingInPlaceKeepsTheWorldPlacement) {
  const Ref<Node> parent = Node::Create("parent"), child = Node::Create("child");
  parent->SetPosition({10, 0});
  parent->SetRotation(90);
  parent->SetScale(2);
  child->SetPosition({10, 4});

  child->SetParentInPlace(parent);
  // The offset (0, 4), turned back by 90 degrees and halved, is (2, 0).
  EXPECT_LT(Distance(child->LocalPosition(), {2, 0}), 1e-5);
  EXPECT_LT(Distance(child->ToWorld({1, 0}), {11, 4}), 1e-5);
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace tovik
