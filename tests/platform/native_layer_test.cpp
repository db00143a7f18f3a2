#include <gtest/gtest.h>

#include "app/stand_in_server.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/store.h"
#include "platform/native_script.h"
#include "platform/reminders.h"
#include "platform/stand_in_sheet.h"
#include "shell/bridge/platform_helper.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/network/sdk_base_info.h"
#include "tests/support/server_client.h"

namespace tovik {
namespace {

class NativeLayerTest : public testing::Test {
 protected:
  NativeLayerTest() {
    SDKInterface::init();
    for (const char* name : {"LOGIN_SUCCESS", "LOGIN_FAIL", "BIND_ACCOUNT_SUCCESS", "BIND_ACCOUNT_CANCEL",
                             "CHARGE_SUCCESS", "CHARGE_FAIL", "CHARGE_CANCEL"}) {
      // One listener serves the seven names, so heard tells what came last and not how many came.
      UnitySDKNotificationCenter::defaultCenter().addEventLisener(
          name, this, [this](const UnitySDKNotification& event) { heard = event; });
    }
  }

  /// Nothing may have been heard before the frames have run.
  UnitySDKNotification Await() {
    // Checking before the loop runs shows that the answer did not come from within the call
    // itself. The exchange empties the field again, without which the next Await would fail at
    // this check.
    EXPECT_EQ(heard.Message, "");
    Loop::Run(0.5);
    return std::exchange(heard, {});
  }

  static void Tap(std::string_view name) {
    // The frame before the lookup gives a sheet opened by the preceding call time to appear.
    Loop::Step();
    Input::Tap(Camera::WorldToScreen(Scene::Find(name)->Position()));
  }

  UnitySDKNotification heard;
};

TEST_F(NativeLayerTest, PrivacyDialogWaitsForThePlayer) {
  std::string message;
  PlatformHelper::OnMsgFromAndroid().Add(kNoOwner, [&](const std::string& text) { message = text; });
  PlatformHelper::ShowPolicyAlert();
  // Neither the Back key nor half a minute of waiting may count as consent.
  Input::PressKey(Key::Back);
  Loop::Run(30);
  EXPECT_EQ(message, "");

  Tap("native_accept");
  Loop::Run(0.2);
  EXPECT_EQ(message, "login");
  EXPECT_FALSE(StandInSheet::IsShowing());
}

TEST_F(NativeLayerTest, EachAccountKeepsItsId) {
  SDKInterface::login();
  const Json guest = Await().Parse();
  ASSERT_NE(guest.GetInt("userId"), 0);
  // With the local store wiped and the clock moved on, the same guest must still come back, token
  // included. The id therefore depends neither on the store nor on the time of the login.
  Store::DeleteAll();
  Clock::Skip(1000);
  SDKInterface::login();
  EXPECT_EQ(Await().Parse(), guest);
  SDKInterface::loginByToken(guest.GetString("token"), "guest");
  EXPECT_EQ(Await().Parse(), guest);

  SDKInterface::bindAccount("facebook", guest.GetString("userId"));
  Input::PressKey(Key::Back);
  EXPECT_EQ(Await().Message, "BIND_ACCOUNT_CANCEL");
  SDKInterface::bindAccount("facebook", guest.GetString("userId"));
  Tap("native_accept");
  const Json linked = Await().Parse();
  // Linking gives an id of its own rather than renaming the guest, and the linked token leads back
  // to that id.
  EXPECT_NE(linked["userId"], guest["userId"]);
  SDKInterface::loginByToken(linked.GetString("token"));
  EXPECT_EQ(Await().Parse()["userId"], linked["userId"]);

  SDKInterface::loginByToken("forged");
  EXPECT_EQ(Await().Parse()["info"], "TOKEN_EXPIRED_ERROR");
}

TEST_F(NativeLayerTest, StorePaysOnlyOpenOrdersOfTheLocalServer) {
  SDKBaseInfo::UserInfo::userId = 77;
  ServerClient client(StandInServer::Start(), 77);
  const std::string order = client.Request("shop_make_order").GetString("order_sn");
  const auto buy = [&](NativeOutcome outcome, std::string_view sn) {
    // The scripted outcome is only the player's side of it. Accept still fails if the order is
    // unknown or the server is not the local one, and Silence sends no notice, which Await returns
    // as an empty message.
    NativeScript::Set(NativeService::Store, outcome);
    SDKInterface::charge("KV20249C000001", "", "1.99", "1", "", sn);
    return Await().Message;
  };
  EXPECT_EQ(buy(NativeOutcome::Cancel, order), "CHARGE_CANCEL");
  EXPECT_EQ(buy(NativeOutcome::Silence, order), "");
  EXPECT_EQ(buy(NativeOutcome::Accept, "unknown"), "CHARGE_FAIL");
  SDKBaseInfo::SetServer("https://elsewhere.example/game_info");
  EXPECT_EQ(buy(NativeOutcome::Accept, order), "CHARGE_FAIL");
  // None of the four attempts so far has paid anything out, and the order is still open for the
  // purchase that follows.
  EXPECT_EQ(client.Request("profile_fetch_product")["list"].Size(), 0);

  SDKBaseInfo::SetServer("http://localhost:1/game_info");
  EXPECT_EQ(buy(NativeOutcome::Accept, order), "CHARGE_SUCCESS");
  EXPECT_EQ(client.Request("profile_fetch_product")["list"],
            Json::Array({Json::Object({{"product_id", "KV20249C000001"}, {"charge", 1.99}, {"sn", order}})}));
}

TEST(Reminders, AreKeptById) {
  // The second call with id 5 replaces the first, so the due time is 2000 ms from now and not
  // 1000. Cancelling 7, which was not scheduled, changes nothing.
  Reminders::Schedule(5, 1000, "old", "", {});
  Reminders::Schedule(5, 2000, "new", "", {});
  Reminders::Schedule(6, 3000, "other", "", {});
  Reminders::Cancel(6);
  Reminders::Cancel(7);
  EXPECT_EQ(Reminders::Scheduled().Keys(), std::vector<std::string>{"5"});
  EXPECT_EQ(Reminders::Scheduled().GetLong(5, "due"), Clock::WallMs() + 2000);
}

}  // namespace
}  // namespace tovik
