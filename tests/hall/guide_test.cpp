/*
 * Drives the guide window that singles out one node of the hall, and the rating window, by
 * scripted taps on a started hall. A test opens HallGuideWindow with a key and a target node, then
 * asks Driver::PointToTap which nodes a tap would reach. A showing ends by NOTICE_GUIDE_FINISH or
 * by a tap. Start comes first in each test, as the nodes are looked up in the hall it sets up.
 */
#include "framework/constants/notices/guide.h"
#include "engine/net/browser.h"
#include "engine/storage/settings.h"
#include "framework/constants/notices/hall.h"
#include "framework/framework.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

using HallGuideTest = HallTest;

TEST_F(HallGuideTest, OnlyTheTargetCanBeTappedAndEachShowingCloses) {
  Start(4, Link::Offline);
  const Ref<Node> target = Driver::Find("settings"), other = Driver::Find("shopTab");
  for (const char* key : {"Milestone", "monthActivityBtn", "jigsaw_activity", "unknown"}) {
    SCOPED_TRACE(key);
    // With the hall's own mask up, the target can be tapped only while the guide lets it through.
    // The same check turning false after the finish notice, with the mask still up, shows that the
    // guide took its exception away.
    Hall().MaskNodeObj->SetActive(true);
    PopupWindow("HallGuideWindow", {key, target});
    driver.Run("wait 1");
    EXPECT_TRUE(Driver::PointToTap(target));
    SendNotification(NOTICE_GUIDE_FINISH);
    driver.Run("gone HallGuideWindow 0.1");
    EXPECT_FALSE(Driver::PointToTap(target));
    Hall().MaskNodeObj->SetActive(false);
  }

  // The mask is off by now, so it is the window itself that keeps shopTab out of reach. This
  // showing ends by a tap on the screen, without the notice.
  PopupWindow("HallGuideWindow", {"jigsaw_window_activity", target});
  EXPECT_FALSE(Driver::PointToTap(other));
  driver.Run("tap 360 640\ngone HallGuideWindow 0.1");
}

TEST_F(HallGuideTest, TovikSaysEachFeaturesWordsFromItsOwnFrameAtItsDistanceBelowTheTarget) {
  Start(3, Link::Offline);
  const Ref<Node> target = Driver::Find("star_chest_btn");
  const struct {
    const char* key;
    const char* words;
    size_t frame;
    float below;
  } rows[] = {{"Star", "collectStarChest", 0, 229},
              {"monthActivityBtn", "monthActivityBtn", 3, 39},
              {"monthActivityWindow", "monthActivityWindow", 4, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    PopupWindow("HallGuideWindow", {row.key, target});
    if (row.frame == 0) SendNotification(NOTICE_STAR_ALL_REACH);
    driver.Run("wait 1");
    const Ref<Node> guide = GetWindow("HallGuideWindow")->node;
    std::vector<Ref<Node>> frames;
    for (const Ref<Node> child : guide->Children()) {
      if (child->name == "frameAni") frames.push_back(child);
    }
    // An assertion that stops the test, because frames[row.frame] is indexed below, up to 4.
    ASSERT_EQ(frames.size(), 6u);
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i]->IsActiveSelf(), i == row.frame) << i;
    // The frame is measured from maskNode: for Star its y must be 229 less than the mask's, for
    // monthActivityWindow the same.
    EXPECT_NEAR(frames[row.frame]->LocalPosition().y, guide->FindDeep("maskNode")->LocalPosition().y - row.below, 1);
    EXPECT_TRUE(Driver::TryFind(row.words));
    SendNotification(NOTICE_GUIDE_FINISH);
    driver.Run("gone HallGuideWindow 0.1");
  }
}

TEST_F(HallGuideTest, AtLevelSevenABoosterMustBeChosenBeforePlaying) {
  Start(7, Link::Offline);
  driver.Run("tap levelBtn\nuntil HallGuideWindow 0.2\nwait 1\nback");
  // The script has just pressed back, so this also shows that back does not get the player past
  // the guide; choosing a booster does.
  EXPECT_FALSE(Driver::PointToTap(Driver::Find("commonBtn")));
  driver.Run("tap booster[0]\ngone HallGuideWindow 0.1\ntap commonBtn\nuntil GameLevelScene");
}

TEST_F(HallGuideTest, RatingLeadsToTheStoreAndAComplaintToTheServer) {
  Start(4);
  Settings::Set("store_url", "https://tovik.games/store");
  // Three ways through the window: rating, an empty complaint and a written one. Each must close
  // it and set the state, but only the written one reaches the server, which is why one request is
  // expected below.
  for (const std::string steps :
       {"tap rate", "tap complain\ntap submit", "tap complain\ntap txtContent\ntype Too hard\ntap submit"}) {
    User().Game()["guideRate"].Set("state", false);
    driver.Run("popup HallGuideRateWindow\n" + steps + "\nwait 1");
    EXPECT_TRUE(User().GetBool("game", "guideRate", "state")) << steps;
    EXPECT_TRUE(ViewHelper::OpenWindows().empty()) << steps;
  }
  EXPECT_EQ(Browser::Opened(), std::vector{Settings::Get("store_url")});
  ASSERT_EQ(Server().Received("tool_review").size(), 1u);
  EXPECT_EQ(Server().Received("tool_review")[0].GetString("content"), "Too hard");
}

}  // namespace
}  // namespace tovik
