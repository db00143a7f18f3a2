/*
 * Checks how the player's documents are seeded, completed, saved and changed by finished levels.
 * Tests put text straight into the store and call RestartModels to load it as a new start would,
 * or change the live model and compare it with what LoadStored reads back. An ordinary Save
 * reaches the store only later, at the end of a frame or on leaving, so the moment of reading
 * matters. Results of levels arrive by NOTICE_GAME_FINISH, and what is reported of them is read
 * from the requests sent.
 */
#include "engine/storage/store.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/store_keys.h"
#include "player/activity_info/crown_helper.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/layers/ab_strategy_model.h"
#include "player/running/game_running_data.h"
#include "player/running/switch_scene_data.h"
#include "player/storage/stored_model.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using KvConst::KEY_GUEST_INFO;
using KvConst::KEY_USER_INFO;

class PlayerDocument : public PlayerTest {
 protected:
  PlayerDocument() : PlayerTest(0) {}

  static void Play(bool won) {
    // These calls keep the order of a real level: the play is counted and the crown is put at
    // stake, then given back for the finish to raise or take away. Without the resume a win would
    // start from no crown.
    User().AddPlayTimesPerLevel(true);
    CrownHelper::CrownLevelClear();
    CrownHelper::CrownLevelResume();
    SendNotification(NOTICE_GAME_FINISH, LastGameData{.gainStar = 3, .winFlag = won, .score = 1500, .star = 3});
  }
};

TEST_F(PlayerDocument, AFirstStartStoresACompleteSeed) {
  const Json stored = LoadStored(KEY_GUEST_INFO);
  EXPECT_EQ(stored["server"]["currentLevel"], 1);
  EXPECT_EQ(stored["server"]["heart"], KvConst::HeartData::MaxHeart);
  EXPECT_EQ(stored["server"]["monthActivity"]["hasWinArray"].Size(), 30);
  EXPECT_EQ(stored["userLayer"], "difficult_level3");
}

TEST_F(PlayerDocument, AnOldSaveIsCompletedWithoutLosingOrGainingAnything) {
  // Each part is a different case of an old save. Coins and items stay as they were, piggyData and
  // teamInviteGuide gain their absent fields, the number under medalMatch gives way to a whole
  // block, skin 99 becomes 1 and the lives list moves out of game.
  Store::SetString(KEY_GUEST_INFO,
                   R"({"skin": 99, "piggyData": {"coin": 70}, "game": {"lives_list": [{"type": "help"}]},
      "server": {"currentLevel": 33, "items": {"3": 1}, "medalMatch": 5, "teamInviteGuide": {"state": 1}}})");
  RestartModels();
  EXPECT_EQ(User().currentLevel(), 33);
  EXPECT_EQ(User().Server()["items"], Json::Parse(R"({"3": 1})"));
  EXPECT_EQ(User().data["piggyData"]["coin"], 70);
  EXPECT_EQ(User().data["piggyData"]["open_now"], true);
  EXPECT_EQ(User().Server()["medalMatch"]["league"], "wooden");
  EXPECT_EQ(User().data["skin"], 1);
  EXPECT_EQ(User().LiveList().Size(), 1);
  EXPECT_FALSE(User().Game().Has("lives_list"));
  EXPECT_EQ(User().Server()["teamInviteGuide"], Json::Parse(R"({"state": 1, "level": 6, "enable": false})"));
}

TEST_F(PlayerDocument, ACompletionWritesAtOnceOnlyForTheBlocksThatMatterAtOnce) {
  // Lets a save still waiting from the first start go out, so that it cannot be taken for a write
  // caused by a completion.
  Loop::Step();
  using Case = std::pair<std::string_view, bool>;
  for (const auto& [key, writes] : {Case{"userCategory", true}, {"todayTime", false}, {"adConfig", false}}) {
    const Json old = LoadStored(KEY_GUEST_INFO);
    old.Remove(key);
    Store::SetString(KEY_GUEST_INFO, old.Dump());
    RestartModels();
    Loop::Step();
    // Memory is completed in all three cases. The store is touched only for userCategory, and the
    // other two wait for the next save.
    EXPECT_EQ(LoadStored(KEY_GUEST_INFO).Has(key), writes) << key;
    EXPECT_TRUE(User().data.Has(key)) << key;
  }
}

TEST_F(PlayerDocument, AnOldSkinGroupGainsTheDefaultFolderAndIsSavedAtOnce) {
  Store::SetString("ABStrategy", R"({"sn": "4", "can_request": false})");
  RestartModels();
  Loop::Step();
  const Json stored = Json::Parse(Store::GetString("ABStrategy"));
  EXPECT_EQ(stored, Json::Parse(R"({"sn": "4", "can_request": false, "ViewSkin": "Skin1/"})"));
  EXPECT_EQ(ABStrategyModel::Instance().GetSkinStr("hall_top"), "Skin1/");

  // Clearing drops the sn, and the restart must not bring one back.
  ABStrategyModel::Instance().Clear();
  RestartModels();
  EXPECT_EQ(Json::Parse(Store::GetString("ABStrategy")), Json::Parse(R"({"ViewSkin": "Skin1/", "can_request": true})"))
      << "a cleared group is not seeded again, only completed";
}

TEST_F(PlayerDocument, DamagedDocumentsAreKeptAndReplacedByTheirSeeds) {
  const std::string keys[] = {KEY_GUEST_INFO, "layer_info",    "ABStrategy",
                              "masterMatch",  "activity_info", "personal_info"};
  // The text breaks off inside a string, so none of the six documents parses. Each damaged text is
  // moved to a _BACKUP key, where it can still be looked at.
  for (const std::string& key : keys) Store::SetString(key, "{\"cut");
  RestartModels();
  Loop::Step();
  for (const std::string& key : keys) {
    EXPECT_EQ(Store::GetString(key + "_BACKUP"), "{\"cut") << key;
    EXPECT_TRUE(Json::TryParse(Store::GetString(key)).IsObject()) << key;
  }
  // Six documents are damaged but only the player's own is reported. Take also clears that record,
  // which would otherwise fail the test.
  EXPECT_EQ(Errors::Take(),
            std::vector<std::string>{"the stored player document under \"KEY_GUEST_INFO\" does not parse"});
}

TEST_F(PlayerDocument, ASaveIsWrittenWhateverFollowsIt) {
  const Action endings[] = {
      [] { Loop::Step(); },
      [] {
        UnityFacade::RunToEmptyScene();
        Loop::Step();
      },
      Loop::Pause,
      Loop::Quit,
  };
  int level = 1;
  for (const Action& ending : endings) {
    // A new level for each ending makes the write visible: in the first round the store still
    // holds 1 right after Save and 2 once the frame has ended.
    SetLevel(++level);
    User().Save();
    EXPECT_EQ(LoadStored(KEY_GUEST_INFO).GetInt("server", "currentLevel"), level - 1);
    ending();
    EXPECT_EQ(LoadStored(KEY_GUEST_INFO).GetInt("server", "currentLevel"), level);
  }
}

TEST_F(PlayerDocument, ASaveMadeAfterTheWriteOfTheSameFrameIsNotLost) {
  // The listener saves again while the first save is being announced. That second request has to
  // stay pending for a later write instead of being cleared together with the first.
  RegisterListener(NOTICE_USER_INFO_CHANGE, this, [] {
    SetLevel(9);
    User().Save();
  });
  User().Save(true);
  Loop::Run(0.1);
  EXPECT_EQ(LoadStored(KEY_GUEST_INFO).GetInt("server", "currentLevel"), 9);
}

TEST_F(PlayerDocument, ALinkedAccountAndTheGuestAreSavedApart) {
  // While an id is stored here, saves go to KEY_USER_INFO. The guest's document has not seen level
  // 40 and comes back at level 1.
  Store::SetString(KvConst::KEY_SNS_ID, "friend");
  SetLevel(40);
  User().Save();
  Loop::Step();
  EXPECT_EQ(LoadStored(KEY_USER_INFO).GetInt("server", "currentLevel"), 40);
  Store::SetString(KvConst::KEY_SNS_ID, "");
  User().ReDataToGuest();
  EXPECT_EQ(User().currentLevel(), 1);
}

TEST_F(PlayerDocument, AWinIsRecordedReportedAndSaved) {
  SetLevel(5);
  // The first win adds 3 stars and fills the chest at 21. The later win on level 6 finds it full
  // and leaves it there.
  User().Server()["hallBoxData"].Set("starCount", 18);
  Play(true);
  EXPECT_EQ(Sent("level_set_level").at(0), Json::Parse(R"({"level": 5, "star": 3, "lives": 10, "score": 1500,
      "pass": true, "number_of_play": 1, "crown": 0})"));
  // Level 6 is lost once and then won, which makes 2 plays and no medal. The single medal comes
  // from level 5.
  Play(false);
  Play(true);
  Loop::Step();

  RestartModels();
  EXPECT_EQ(User().currentLevel(), 7);
  EXPECT_EQ(User().Server()["levels"]["6"]["number_of_play"], 2);
  EXPECT_EQ(User().Server()["hallBoxData"]["starCount"], 21) << "a full chest takes no more";
  EXPECT_EQ(User().Server()["medalMatch"]["goldCount"], 1) << "only the first try earns a medal";
  // Without the field the call returns 0 and does not create it.
  User().Server()["medalMatch"].Remove("playTimes");
  EXPECT_EQ(User().AddPlayTimesPerLevel(true), 0);
  EXPECT_FALSE(User().Server()["medalMatch"].Has("playTimes")) << "plays are counted only where a count is kept";
}

TEST_F(PlayerDocument, ASideLevelIsOnlyReported) {
  MonthActivityHelper::SetInSideLevel(true, 4);
  // The whole document is compared, so a change anywhere in it, not only to the level, would show.
  const Json before = User().data.Clone();
  SendNotification(NOTICE_GAME_FINISH, LastGameData{.gainStar = 3, .winFlag = true, .star = 3});
  EXPECT_EQ(Sent("event_submit_log").at(0)["result"]["level"], 4);
  EXPECT_EQ(User().data, before);
}

TEST_F(PlayerDocument, TheCrownGrowsWithWinsAndIsLostByLosingOrLeaving) {
  SetLevel(50);
  // The wins on levels 50 and 51 leave the crown at 0. Those on 52, 53 and 54 raise it by one
  // each, and the win on 55 finds it at its top of 3.
  for (const int expected : {0, 0, 1, 2, 3, 3}) {
    Play(true);
    EXPECT_EQ(CrownHelper::Level(), expected) << "before level " << User().currentLevel();
  }
  EXPECT_EQ(Sent("level_set_level").back()["crown"], 3);
  Play(false);
  EXPECT_EQ(CrownHelper::Level(), 0);
  Play(true);
  // Clearing without a resume is what leaving a level halfway amounts to.
  CrownHelper::CrownLevelClear();
  EXPECT_EQ(CrownHelper::Level(), 0);
}

TEST_F(PlayerDocument, TheHandOverRecordsStartEmptyAndTakeTheCrownBeforeTheHunt) {
  const GameRunningData running;
  EXPECT_TRUE(running.isLogout);
  EXPECT_FALSE(running.isGaming);
  EXPECT_EQ(running.lastGameData.level, -1);
  // The arguments are plain numbers told apart only by position, so swapping the crown (third) and
  // the hunt (fourth) would still compile.
  const LastHallData hall(10, 5, 2, 7, 3);
  EXPECT_EQ(hall.crownLevel, 2);
  EXPECT_EQ(hall.hallHuntData, 7);
  EXPECT_EQ(SwitchSceneData().type, LoadingType::defaultType);
}

}  // namespace
}  // namespace tovik
