/*
 * Tests the profile window and the settings it is opened from: names, pictures and frames, saving
 * to the server, and switches and links. Changes are first made in the window and reach the user's
 * data only through save, so tests compare the labels, User() and the server's own record. Faults
 * added to the server make a single request fail, to show what the window does with a save that
 * succeeds in part. The last test reads the stored settings and the addresses handed to the
 * browser.
 */
#include "engine/input/input.h"
#include "engine/net/browser.h"
#include "engine/storage/settings.h"
#include "engine/storage/store.h"
#include "engine/ui/input_field.h"
#include "platform/analytics_sink.h"
#include "shell/network/sdk_base_info.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

class ProfileTest : public HallTest {
 protected:
  // Opens the profile by way of the settings, as the player would; the link is chosen here because
  // Start needs it.
  void Open(Link link = Link::Online) {
    Start(8, link);
    driver.Run("tap settings\ntap profile");
  }

  void Rename(std::string_view name) {
    // The name field may still be open from a name that was refused, and then there is no need to
    // tap rename again.
    if (!IsShowing("changeNameObj")) driver.Tap("rename");
    Driver::Find("changeName_input")->Get<InputField>()->SetText(name);
    driver.Tap("confirm");
  }
};

TEST_F(ProfileTest, ANameHasThreeToTenUnits) {
  Open();
  // Length is counted in UTF-16 units: six foxes make 12 and are refused, though they are only six
  // characters. "Ten letter" has exactly 10 with its space and passes, and the next row has 11.
  const std::pair<const char*, bool> rows[] = {{"Al", false},        {"Ann", true},
                                               {"Ten letter", true}, {"Eleven lett", false},
                                               {"小狐狸", true},     {"🦊🦊🦊🦊🦊🦊", false}};
  for (const auto& [name, isAccepted] : rows) {
    Rename(name);
    // A refused name must not reach the label, so the comparison itself tells whether it was
    // accepted.
    EXPECT_EQ(TextOf("myNameLabel") == name, isAccepted) << name;
  }
}

TEST_F(ProfileTest, WhatIsConfirmedAndFreeIsSavedOnTheServer) {
  Open();
  Rename("Juniper");
  // Picture 10 is not free to this player, so tapping it must leave picture 3 chosen.
  driver.Run("tap heads/headPre[3]\ntap heads/headPre[10]\ntap changeFrame\ntap frames/headPre[2]\ntap confirm");
  // Frame 4 is tapped but the chooser is closed without confirm, so frame 2, confirmed before, is
  // the one saved.
  driver.Run(
      "tap changeFrame\ntap frames/headPre[4]\ntap changeFrameObj/closeButton\ntap save\ngone PersonalInfoWindow\nwait "
      "0.1");
  driver.Run("expect-text myName Juniper");
  // The same values are expected in the game's copy and in the server's record, so a change that
  // stayed local would be noticed.
  for (const Json& player : {User().Data(), Server().world.Find(SDKBaseInfo::UserInfo::userId).Info()}) {
    EXPECT_EQ(player.GetString("name"), "Juniper");
    EXPECT_EQ(player.GetInt("avatar_index"), 3);
    EXPECT_EQ(player.GetInt("avatar_frame_index"), 2);
  }
}

TEST_F(ProfileTest, ItStaysOpenUntilEveryChangeHasBeenAccepted) {
  Open();
  Rename("Juniper");
  // The name is refused while the picture goes through: 3 is saved, the name is not, and the
  // window stays open for another try.
  Server().faults.Add("profile_change_name", {.refuse = 400001});
  driver.Run("tap heads/headPre[3]\ntap save\nwait 1\nuntil PersonalInfoWindow 0\nexpect user_info avatar_index 3");
  EXPECT_NE(User().GetString("name"), "Juniper");

  // The server answers with picture 77 in place of the 4 asked for. That does not count as
  // accepted, so the picture stays at 3 and the window stays open.
  Server().faults.Add("profile_change_avatar", {.garble = [](const Json& result) { result.Set("avatar_index", 77); }});
  driver.Run("tap heads/headPre[4]\ntap save\nwait 1\nuntil PersonalInfoWindow 0\nexpect user_info avatar_index 3");
  // Each fault hits one request only, so this save meets none and can finish and close the window.
  driver.Run("tap save\ngone PersonalInfoWindow\nexpect user_info avatar_index 4");
  EXPECT_EQ(User().GetString("name"), "Juniper");
}

TEST_F(ProfileTest, ASaveReportsWhatTheWindowHasAskedForAndWithoutChangesClosesAtOnce) {
  constexpr int kSaveEvent = 202491106;
  Open();
  const std::string name = User().GetString("name");
  Rename("Juniper");
  Server().faults.Add("profile_change_name", {.refuse = 400001});
  driver.Run("tap save\nwait 1\nuntil PersonalInfoWindow 0");
  // The name is put back to what it was, but the window had already asked for a change of name in
  // the refused save, and the report still includes it.
  Rename(name);
  driver.Run("tap heads/headPre[3]\ntap save\ngone PersonalInfoWindow\nexpect user_info avatar_index 3");
  EXPECT_EQ(AnalyticsSink::Find(kSaveEvent).back()["param_0"], "NameHeadFrame");
  EXPECT_EQ(User().GetString("name"), name);

  // The profile is opened afresh and nothing is touched, so the window must be gone without any
  // wait, and the newest event says so.
  driver.Run("tap profile\ntap save\ngone PersonalInfoWindow 0");
  EXPECT_EQ(AnalyticsSink::Find(kSaveEvent).back()["param_0"], "NoChange");
}

TEST_F(ProfileTest, ThePicturesLieInFourColumnsAtTheirPlaces) {
  Open();
  driver.Run("tap changeFrame");
  // The grid, the index, and where that cell sits: four columns 139 apart, and rows further apart for frames.
  const std::tuple<const char*, int, Vec2> cells[] = {{"heads", 0, {-204, 130.625f}},
                                                      {"heads", 9, {-65, -137.875f}},
                                                      {"frames", 3, {213, 118.75f}},
                                                      {"frames", 5, {-65, -28.75f}}};
  // Index 9 lies in column 1 of row 2: x is -204 + 139 = -65, and y is 130.625 less two rows of
  // 134.25, or -137.875. Frame 5 lies in column 1 of row 1, one row of 147.5 below 118.75.
  for (const auto& [grid, index, place] : cells) {
    const Ref<Node> cell = Driver::Find(fmt::format("{}/headPre[{}]", grid, index));
    EXPECT_FLOAT_EQ(cell->LocalPosition().x, place.x) << grid << index;
    EXPECT_FLOAT_EQ(cell->LocalPosition().y, place.y) << grid << index;
  }
}

TEST_F(ProfileTest, NothingIsSavedOffline) {
  Open(Link::Offline);
  driver.Run("tap heads/headPre[3]\ntap save\nexpect-text HallTipWindow The connection is poor. Please try again.");
  // Leaving after the failed save must drop the picture chosen in the window.
  driver.Run("back\nexpect user_info avatar_index 0");
}

TEST_F(ProfileTest, TheSettingsStoreEachSwitchAtOnceAndLeadOutside) {
  Start(8);
  driver.Run("tap settings");
  for (const auto& [button, key] : {std::pair("chat", "isChat"), {"sound", "isEffect"}, {"music", "isMusic"}}) {
    driver.Tap(fmt::format("HallSettingsWindow/{}", button));
    // Read from the store itself right after the tap, so a switch that waited for the window to
    // close would fail here.
    EXPECT_EQ(Json::Parse(Store::GetString("KEY_GAME_SETTING"))[key], Json(0)) << key;
  }
  // Only the terms get an address, so that the other buttons can be tested without one further
  // down.
  Settings::Set("terms_url", "https://tovik.games/terms");
  driver.Run("tap copy\ntap about\nexpect-text version Version 1.0.132\ntap terms\ngone HallAboutUsWindow 0");
  EXPECT_EQ(Clipboard::Get(), std::to_string(SDKBaseInfo::UserInfo::userId));
  EXPECT_EQ(Browser::Opened(), std::vector<std::string>{"https://tovik.games/terms"});
  // The game ships without addresses: each of these buttons then says so, and none of them is silent.
  for (const std::string button : {"HallSettingsWindow/rate", "HallSettingsWindow/follow", "about\ntap policy"}) {
    // The wait gives the tip of the button before time to go, so that it is not taken for this
    // one's. The last entry opens the about window first and then taps policy there.
    driver.Run("wait 3\ntap " + button +
               "\nexpect-text HallTipWindow This page is not available in this version of the game.");
  }
  // Still just the terms page: a button without an address must not open the browser.
  EXPECT_EQ(Browser::Opened().size(), 1u);
}

}  // namespace
}  // namespace tovik
