/*
 * Runs command scripts against a small scene and checks which button a tap reaches and which
 * message a failing command throws. The fixture shows the scene, and both buttons write their
 * child index to clicks.
 */
#include "tools/drive/driver.h"

#include "engine/ui/button.h"

namespace tovik {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public testing::Test {
 protected:
  DriverTest() {
    Template::Define("pair", R"(<Node stretch="both">
        <Button name="buy" size="200 100" pos="0 200"><Text name="label" text="Buy 3"/></Button>
        <Button name="buy" size="200 100"/>
        <Blocker name="glass" size="300" active="false"/></Node>)");
    root = driver.Show("pair");
    for (const int i : {0, 1}) root->Child(i)->Get<Button>()->onClick.Add(kNoOwner, [this, i] { clicks.push_back(i); });
  }

  Driver driver;
  Ref<Node> root;
  std::vector<int> clicks;
};

TEST_F(DriverTest, TapsReachWhatIsNamed) {
  // Two buttons share a name, so buy[1] picks the second, while the label's path leads to the
  // first. The bare coordinates land on the second, giving 1, 0, 1.
  driver.Run("# a comment\ntap buy[1]\ntap pair/Button/label\ntap 360 640\nexpect-text buy[0] Buy 3");
  EXPECT_EQ(clicks, (std::vector{1, 0, 1}));
}

TEST_F(DriverTest, FailuresSayWhy) {
  // Glass starts inactive; switched on, it blocks the tap.
  root->Find("glass")->SetActive(true);
  const std::pair<const char*, const char*> cases[] = {
      {"tap buy[1]", "covered by Canvas/pair/glass"}, {"until nothing 0.1", "no nothing is showing"},
      {"expect-text label Buy", "says \"Buy 3\""},    {"gone glass 0.1", "still showing"},
      {"wait soon", "usage: wait SECONDS"},           {"jump", "unknown command"}};
  for (const auto& failure : cases) {
    EXPECT_THAT([&] { driver.Run(failure.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(failure.second)));
  }
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace tovik
