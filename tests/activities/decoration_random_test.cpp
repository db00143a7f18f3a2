/*
 * Builds 400 pictures and lets the picker choose an arrangement on each, then checks that the
 * chosen decorations are shown at their given places, that the rest stay hidden and that the draws
 * are spread fairly evenly.
 */
#include "activities/jigsaw/decoration_random.h"
#include "tests/support/window_test.h"

namespace tovik {
namespace {

using DecorationTest = WindowTest;

/// A picture with all eight decorations, hidden where the template leaves them.
Ref<Node> MakePicture(Ref<Node> parent) {
  const Ref<Node> picture = Node::Create("picture", parent);
  const Ref<Node> decorations = Node::Create("decoration", picture);
  for (const char* path : DecorationGroups::kPaths) {
    // The paths start with "decoration/", which is cut off because the nodes are made directly
    // under that parent.
    Node::Create(std::string(path).substr(std::string_view("decoration/").size()), decorations)->SetActive(false);
  }
  return picture;
}

TEST_F(DecorationTest, EachPictureGetsOneOfTheTenArrangementsAtRandom) {
  constexpr int kPictures = 400;
  std::array<int, DecorationGroups::kGroups> drawn{};
  for (int i = 0; i < kPictures; ++i) {
    const Ref<DecorationRandom> picker = MakePicture(canvas)->Add<DecorationRandom>();
    Loop::Step();
    const int group = picker->Group();
    ASSERT_GE(group, 0);
    ++drawn[group];

    const DecorationGroups& groups = picker->Groups();
    ASSERT_EQ(groups.Dgroup[group].size(), groups.DgroupPos[group].size());
    for (size_t i = 0; i < groups.Dgroup[group].size(); ++i) {
      EXPECT_TRUE(groups.Dgroup[group][i]->IsActiveSelf());
      EXPECT_EQ(groups.Dgroup[group][i]->LocalPosition(), groups.DgroupPos[group][i]);
    }
    const std::vector<Ref<Node>> all = picker->node->FindDeep("decoration")->Children();
    const int shown = static_cast<int>(std::ranges::count_if(all, [](Ref<Node> d) { return d->IsActiveSelf(); }));
    EXPECT_EQ(shown, std::ssize(groups.Dgroup[group])) << "the others stay hidden";
    picker->node->Destroy();
  }
  for (const int count : drawn) {
    // With ten groups, 400 draws give 40 each on average. The bounds accept 21 to 79, which leaves
    // room for chance but not for a group that is hardly drawn.
    EXPECT_GT(count, kPictures / DecorationGroups::kGroups / 2);
    EXPECT_LT(count, kPictures / DecorationGroups::kGroups * 2);
  }
}

}  // namespace
}  // namespace tovik
