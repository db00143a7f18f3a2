/*
 * Follows the loading curtain through covering, running the requested action and uncovering. Ask
 * queues an action that appends its name to served, and Close lets the curtain open, after which
 * the finish notice is sent. The screen is a shared instance, so a test has to let its last switch
 * end.
 */
#include "framework/constants/notices/login.h"
#include "shell/loading/game_loading_scene.h"
#include "tests/support/player_test.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

class LoadingTest : public PlayerTest {
 protected:
  /// A request whose action only notes its name.
  void Ask(char name, bool isEnterGame, LoadingType type = LoadingType::defaultType) {
    screen.Show({kNoOwner, [this, name] { served += name; }}, {isEnterGame, type});
  }
  void CloseAndWait() {
    // Uncovering takes time; 0.6 seconds is enough for it to end.
    screen.Close();
    Loop::Run(0.6);
  }

  GameLoadingScene& screen = GameLoadingScene::Instance();
  const NoticeCount finished{NOTICE_LOADING_FINISH};
  std::string served;
};

TEST_F(LoadingTest, EachKindOfSwitchShowsItsPictureAndEnds) {
  // The picture follows from the type, the level and the direction. Those marked atOnce run their
  // action inside Show, the others once the curtain has covered.
  const struct {
    int level;
    bool isEnterGame;
    LoadingType type;
    const char* picture;
    bool atOnce;
  } switches[] = {{1, true, LoadingType::login, "loginImage", true},
                  {1, true, LoadingType::defaultType, "loadingCharacter1", false},
                  {2, true, LoadingType::none, "loadingRocket", false},
                  {5, false, LoadingType::refresh, "loadingRefresh", true},
                  {5, true, LoadingType::defaultType, "loadingBomb&Rocket", false},
                  {6, false, LoadingType::defaultType, "loadingCharacter1", false},
                  {6, true, LoadingType::defaultType, "loadingDoubleBomb", false}};
  for (const auto& request : switches) {
    SCOPED_TRACE(request.picture);
    const int before = finished.count;
    served.clear();
    SetLevel(request.level);
    Ask('a', request.isEnterGame, request.type);
    EXPECT_EQ(served, request.atOnce ? "a" : "");
    Loop::Run(1);
    EXPECT_EQ(served, "a");
    EXPECT_TRUE(Driver::TryFind(request.picture));
    screen.Close();
    // The flag adds as 0 or 1: kinds that act at once also finish inside Close, while the others
    // finish during the wait below.
    EXPECT_EQ(finished.count, before + request.atOnce);
    Loop::Run(0.6);
    EXPECT_EQ(finished.count, before + 1);
    EXPECT_FALSE(screen.IsRunning());
  }
}

// Before the action has run, b replaces a. Once b has run, c asks for the same direction and is
// dropped, while d asks for the other and waits until e replaces it. So "b" becomes "be" after the
// close.
TEST_F(LoadingTest, RequestsDuringASwitchReplaceItAreDroppedOrWait) {
  Ask('a', true);
  Ask('b', true);
  Loop::Run(1);
  Ask('c', true);
  Ask('d', false);
  Ask('e', false);
  EXPECT_EQ(served, "b");

  CloseAndWait();
  EXPECT_EQ(served, "be");
  EXPECT_EQ(finished.count, 0) << "it goes the other way without uncovering";

  screen.Close();
  // Asked for after Close, f must neither get lost nor keep the curtain from finishing.
  Ask('f', true);
  Loop::Run(1.2);
  EXPECT_EQ(finished.count, 1);
  EXPECT_FALSE(screen.IsRunning());
  Loop::Run(1);
  EXPECT_EQ(served, "bef");
}

TEST_F(LoadingTest, EveryRequestTakesTheCurtainOfItsOwnSwitch) {
  // Replaced by nothing, so that SetBuild shows its curtain without going on.
  GameLoadingScene::startIdle = [](const Callback<>&) {};
  const auto inUse = [] {
    const bool isBuilder = !!Driver::TryFind("bgBuild"), isOrdinary = !!Driver::TryFind("bgNormal");
    return isBuilder == isOrdinary ? "both or neither" : isBuilder ? "builder" : "ordinary";
  };
  GameLoadingScene::SetBuild();
  Loop::Run(1);
  EXPECT_STREQ(inUse(), "builder");

  Ask('a', true);
  EXPECT_STREQ(inUse(), "ordinary") << "a request for a level takes the ordinary curtain at once";
  CloseAndWait();
  EXPECT_EQ(served, "a");
  EXPECT_STREQ(inUse(), "ordinary");
}

}  // namespace
}  // namespace tovik
