/*
 * Steps one card through its move and its turn on a bare canvas, running the loop by small known
 * amounts so that its height and its clip can be read at chosen moments.
 */
#include "activities/month_activity/daily_card_cell.h"
#include "engine/animation/tween.h"
#include "tests/support/window_test.h"

namespace tovik {
namespace {

class DailyCardTest : public WindowTest {
 protected:
  DailyCardTest() : card(Instantiate("daily_card", canvas)->Get<DailyCardCell>()) {}

  Ref<DailyCardCell> card;
};

TEST_F(DailyCardTest, ACardLandsWithAnOvershootThatItsRateSets) {
  const struct { float rate, highest; } cases[] = {{0, 100}, {0.5f, 550}};
  for (const auto& [rate, highest] : cases) {
    card->MoveToPos({0, 100}, 1, static_cast<int>(Ease::OutQuad), rate);
    float top = -800;
    // Seventy frames of 1/60 s come to about 1.17 s, past the end of the one-second move, so the
    // last height is the one at rest.
    for (int frame = 0; frame < 70; ++frame) {
      Loop::Run(1.0 / 60);
      top = std::max(top, card->node->LocalPosition().y);
    }
    EXPECT_NEAR(top, highest, 0.5) << rate;
    EXPECT_NEAR(card->node->LocalPosition().y, 100, 0.01) << rate;
  }
}

TEST_F(DailyCardTest, TheChosenCardSparklesHalfASecondBeforeItHasTurned) {
  card->MoveToPos({0, 0}, 0.4f, 1, 0);
  Loop::Run(2);
  card->Select();
  const float turn = card->node->FindDeep("aniCard")->Get<Animator>()->Length("UIeffect_Card_Animation_FanMian");
  // The three runs stop 0.55 s before the end of the turn, 0.45 s before it and 0.05 s after it,
  // so the sparkle has to start within a span of 0.1 s.
  Loop::Run(turn - 0.55);
  EXPECT_FALSE(card->node->FindDeep("particle")->IsActiveSelf());
  Loop::Run(0.1);
  EXPECT_TRUE(card->node->FindDeep("particle")->IsActiveSelf());
  Loop::Run(0.5);
  EXPECT_TRUE(card->node->FindDeep("front")->IsActiveInHierarchy());
  EXPECT_EQ(card->node->FindDeep("aniCard")->Get<Animator>()->CurrentClip(), "UIeffect_Card_Animation_F_stand");
}

}  // namespace
}  // namespace tovik
