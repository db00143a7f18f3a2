/*
 * Tests how the hall moves between its five pages, by drags, by direct requests and by tabs, and
 * what follows each move: announcements, tabs and the top bar. The page in view is recognised by
 * its x of 0, checked after a wait of 0.75 that lets the movement settle. The last test revisits
 * the hall with edited server replies to see what the home page keeps and fetches.
 */
#include "engine/ui/toggle.h"
#include "framework/constants/notices/hall.h"
#include "framework/framework.h"
#include "hall/home/hall_home_view.h"
#include "player/layers/layer_config_model.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

using HallPagesTest = HallTest;

// Reads 140 when the bar is moved out of the way and 0 when it is at rest.
float TopBarLift() { return Driver::Find("HallTopView/content")->LocalPosition().y; }

TEST_F(HallPagesTest, ADragTurnsAtMostOnePageAndTheTabsFollow) {
  struct Case {
    const char* what;
    int from;
    float distance, seconds;
    int to;
  };
  // A slow drag has to go far enough: 200 springs back, 420 turns the page. A quick one turns it
  // after 150, but even 660 moves only one page. Pages 0 and 4 are the ends, where the page stays.
  // A positive distance leads to a lower page.
  const Case kCases[] = {{"slow and short", 2, -200, 2, 2},     {"slow and past half", 2, -420, 2, 3},
                         {"a flick", 2, 150, 0.1f, 1},          {"fast and far", 2, -660, 0.1f, 3},
                         {"before the first", 0, 400, 0.2f, 0}, {"beyond the last", 4, -400, 0.2f, 4}};
  Start(4, Link::Offline);
  const Ref<PageView> pager = Hall().PagetView;
  std::vector<int> announced;
  RegisterListener(NOTICE_DRAG_TO_PAGE, pager,
                   [&](KvConst::PageType page) { announced.push_back(static_cast<int>(page)); });

  for (const Case& drag : kCases) {
    SCOPED_TRACE(drag.what);
    pager->SetPage(drag.from);
    // Cleared after SetPage, so the list holds only what the drag itself announces.
    announced.clear();
    // Drags to the right start near the left edge and the others near the right, so the longest
    // one, from 690 to 30, still ends on the screen.
    const Vec2 start(drag.distance > 0 ? 30 : 690, 150);
    driver.Drag(start, start + Vec2(drag.distance, 0), drag.seconds);
    driver.Run("wait 0.75");
    EXPECT_EQ(announced, drag.to == drag.from ? std::vector<int>() : std::vector{drag.to});
    EXPECT_NEAR(Hall().ViewTransParent->Child(drag.to)->Position().x, 0, 0.001);
    EXPECT_TRUE(Driver::Find("HallBottomView/tabs")->Child(drag.to)->Get<Toggle>()->IsOn());
  }
}

TEST_F(HallPagesTest, OnlyTheLastPageAskedForIsReachedAndAnnounced) {
  Start(4, Link::Offline);
  const Ref<PageView> pager = Hall().PagetView;
  EXPECT_EQ(pager->CurrentPage(), 2);
  std::vector<int> announced;
  pager->OnPageChanged.Add(pager, [&](int page) { announced.push_back(page); });
  // From page 2, the requests for 0 and 4 are announced at once, without waiting for the movement.
  // The second 4 changes nothing, and 5 and -1 lie outside the pages and are ignored.
  for (const int page : {0, 4, 4, 5, -1}) pager->PageTo(page);
  driver.Run("wait 0.75");
  EXPECT_EQ(announced, (std::vector{0, 4}));
  EXPECT_NEAR(Hall().ViewTransParent->Child(4)->Position().x, 0, 0.001);
}

TEST_F(HallPagesTest, TheTopBarMakesWayForPagesWithAHeader) {
  Start(8, Link::Offline);
  for (const auto& [tab, lift] :
       {std::pair{"tasksTab", 140}, {"shopTab", 0}, {"leaderboardTab", 140}, {"teamTab", 0}}) {
    driver.Tap(tab);
    driver.Run("wait 0.75");
    EXPECT_NEAR(TopBarLift(), lift, 0.01) << tab;
    EXPECT_TRUE(IsShowing(std::string(tab) + "/Panel/label")) << tab;
    EXPECT_FALSE(IsShowing("homeTab/Panel/label")) << tab;
  }

  // The last tab tapped was teamTab, page 1. A wider view moves the pages' places, so the open
  // page has to be centred again.
  driver.Run("view 960 1280\nwait 0.1");
  EXPECT_NEAR(Hall().ViewTransParent->Child(1)->Position().x, 0, 0.001);
}

TEST_F(HallPagesTest, TheHomePageKeepsTheProfileReplyAndFetchesTheAdvertisingTable) {
  const Json reply = Server().config.Edit("replies/profile_config/player");
  // Puts a version and a table into the profile reply, comes back to the hall so that it is
  // fetched, and returns the version that the advertising data then holds.
  const auto offer = [&](const char* version, std::string table) {
    reply.Set("global_ad_config_version", version)
        .Set("global_ad_config_url", Server().config.SetDownload("ads.json", std::move(table)));
    Revisit();
    DismissPopups();
    return GetModelData(ModelName::kAdsConfig).GetString("mainADRewardVersion");
  };
  Start(4);
  EXPECT_EQ(Scene::FindComponent<HallHomeView>()->ProfileConfigData.GetString("difficult_group"), "difficult_level3");
  EXPECT_EQ(User().userLayer(), "difficult_level3");

  // A table that is not JSON must not bring its version with it, and leaves exactly one error. The
  // valid table that follows is taken along with its version.
  EXPECT_NE(offer("8", "<html>"), "8");
  EXPECT_THAT(Errors::Take(),
              testing::ElementsAre(testing::StartsWith("loadADRewardJsonError: loadADRewardJson error:")));
  EXPECT_EQ(offer("9", R"({"reward": {"default": []}})"), "9");
  EXPECT_EQ(Scene::FindComponent<HallHomeView>()->ProfileConfigData.GetString("global_ad_config_version"), "9");
}

}  // namespace
}  // namespace tovik
