#include "activities/jigsaw/decoration_random.h"
#include "tests/support/window_test.h"

namespace tovik {
namespace {

using DecorationTest = WindowTest;

/// A picture with all eight decorations, hidden where the template leaves them.
Ref<Node> MakePicture(Ref<Node> parent) {
  const Ref<Node> picture = Node::Create("picture", parent);
  const Ref<Node> decorations = Node::Create("decoration", picture);
  for (const char* path : DecorationRandom::kPaths) {
    Node::Create(std::string(path).substr(std::string_view("decoration/").size()), decorations)->SetActive(false);
  }
  return picture;
}

TEST_F(DecorationTest, EachPictureGetsOneOfTheTenArrangementsAtRandom) {
  constexpr int kPictures = 400;
  std::array<int, DecorationRandom::kGroups> drawn{};
  for (int i = 0; i < kPictures; ++i) {
    const Ref<DecorationRandom> picker = MakePicture(canvas)->Add<DecorationRandom>();
    Loop::Step();
    const int group = picker->Group();
    ASSERT_GE(group, 0);
    ++drawn[group];

    const std::vector<Ref<Node>> decorations = DecorationRandom::FindDecorations(picker->node);
    for (const auto& [decoration, position] : DecorationRandom::kArrangements[group]) {
      EXPECT_TRUE(decorations[decoration]->IsActiveSelf());
      EXPECT_EQ(decorations[decoration]->LocalPosition(), Vec3(position.x, position.y, 0));
    }
    const int shown =
        static_cast<int>(std::ranges::count_if(decorations, [](Ref<Node> d) { return d->IsActiveSelf(); }));
    EXPECT_EQ(shown, std::ssize(DecorationRandom::kArrangements[group])) << "the others stay hidden";
    picker->node->Destroy();
  }
  for (const int count : drawn) {
    EXPECT_GT(count, kPictures / DecorationRandom::kGroups / 2);
    EXPECT_LT(count, kPictures / DecorationRandom::kGroups * 2);
  }
}

}  // namespace
}  // namespace tovik
