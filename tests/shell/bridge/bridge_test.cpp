/*
 * Exercises both directions of the exchange with the native layer. Answers arrive as JSON,
 * URL-encoded and then in Base64, and those understood are published through one notification
 * center; calls going out are checked by their results and by the analytics records they leave.
 * The center and the user id are shared by the whole process, so a case can see what an earlier
 * one left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/text/encoding.h"
#include "platform/analytics_sink.h"
#include "shell/bridge/android_sdk_interface.h"
#include "shell/bridge/sdk_answers.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/bridge/utils.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

UnitySDKNotificationCenter& Center() { return UnitySDKNotificationCenter::defaultCenter(); }

TEST(Bridge, PublishesOnlyAnswersItUnderstands) {
  std::string heard;
  for (const char* name : {UnitySDKEventType::LOGIN_SUCCESS, UnitySDKEventType::LOGIN_FAIL}) {
    Center().addEventLisener(name, &heard, [&](const UnitySDKNotification& event) { heard += event.Message; });
  }
  // The order matters, since a rejected answer must leave the 42 of the first case in place. A
  // filled responseCmd wins over cmd, and an empty one gives way to it. The last id is 2^32 + 42,
  // which would pass for 42 if it were cut to 32 bits; 0 is expected instead.
  const struct {
    const char *answer, *event;
    int userId;
  } cases[] = {
      {R"({"responseCmd":"","cmd":"login_success","userId":"42"})", "LOGIN_SUCCESS", 42},
      {R"({"responseCmd":"login_failed","cmd":"login_success"})", "LOGIN_FAIL", 42},
      {R"({"cmd":"login_success","result":{"userId":7}})", "", 42},
      {R"({"cmd":"LOGIN_FAIL"})", "", 42},
      {R"({"responseCmd":5,"cmd":"login_fail"})", "", 42},
      {R"(["login_fail"])", "", 42},
      {R"({"cmd":"login_success","userId":4294967338})", "LOGIN_SUCCESS", 0},
  };
  for (const auto& [answer, event, userId] : cases) {
    onSDKFunctionResponseBack(Base64Encode(UrlEncode(answer)));
    // The exchange empties the string, so each case sees its own event alone.
    EXPECT_EQ(std::exchange(heard, ""), event) << answer;
    EXPECT_EQ(SDKBaseInfo::UserInfo::userId, userId) << answer;
  }
  onSDKFunctionResponseBack("not Base64!");
  EXPECT_EQ(heard, "");
  // Two of the answers were accepted as successes, the first and the last.
  EXPECT_EQ(AnalyticsSink::Find(BiEventTypeCommon::BI_LOGIN_SUCCESS).size(), 2u);
}

TEST(Bridge, DecodesWhatTheNativeLayerEncodes) {
  EXPECT_EQ(Utils::utf8Decode("a+b%2Bc"), "a b+c");
  // An empty charset name works like UTF-8 here, and only the Base64 layer is taken off: the URL
  // encoding remains.
  EXPECT_EQ(Utils::base64Decode("", Utils::base64Encode("utf-8", Utils::utf8Encode("é +"))), Utils::utf8Encode("é +"));
  EXPECT_EQ(Utils::utf8Decode(Utils::utf8Encode("é +")), "é +");
  // Bytes that are not UTF-8 are not text.
  const std::string notText = Base64Encode("\xff\xfe");
  // The input comes back still encoded, rather than as broken text or an exception.
  EXPECT_EQ(Utils::base64Decode("UTF-8", notText), notText);
  EXPECT_ANY_THROW(Utils::base64Decode("", "not Base64!"));
}

TEST(Bridge, ChainsHandlersByTargetAndDispatchesOverACopy) {
  std::string order;
  const int first = 0, second = 0;
  const Ref<Node> gone = Node::Create("gone");
  // Each handler notes its mark and then removes the second target's handlers, in the middle of a
  // dispatch.
  const auto add = [&](UnitySDKNotificationCenter::Target target, char mark) {
    Center().addEventLisener("E", target, [&, mark](const UnitySDKNotification&) {
      order += mark;
      Center().removeEventLisener("E", &second);
    });
  };
  add(&first, 'a');
  add(&second, 'b');
  add(&first, 'c');
  add(gone.Get(), 'x');
  gone->Destroy();
  Loop::Step();

  Center().dispatchEventLisener("E");
  Center().dispatchEventLisener("E");
  // The first dispatch gives "acb": c joins a in the first target's chain, and b still runs from
  // the copy although a has removed it. The second gives "ac". The x never sounds because its node
  // is destroyed.
  EXPECT_EQ(order, "acbac");
}

TEST(Bridge, TakesOneHandlerOutOfATargetsChain) {
  // Static, so that the lambdas need no capture and convert to function pointers, which can be
  // compared when one is removed.
  static std::string order;
  const int target = 0, other = 0;
  using Function = void (*)(const UnitySDKNotification&);
  const Function a = [](const UnitySDKNotification&) { order += 'a'; };
  const Function b = [](const UnitySDKNotification&) { order += 'b'; };
  for (const Function handler : {a, b, a}) Center().addEventLisener("E", &target, handler);

  EXPECT_TRUE(Center().removeEventLisener("E", &target, a));
  EXPECT_FALSE(Center().removeEventLisener("E", &other, a));
  Center().dispatchEventLisener("E");
  EXPECT_EQ(order, "ab") << "the last a goes";
  EXPECT_TRUE(Center().removeEventLisener("E", &target, a));
  EXPECT_TRUE(Center().removeEventLisener("E", &target, b));
  EXPECT_FALSE(Center().removeEventLisener("E", &target)) << "a target without handlers is gone";
}

TEST(Bridge, MakesTheCallsThatNothingInTheGameMakesYet) {
  using Bridge = androidSDKInterface;
  SDKInterface::init();
  EXPECT_TRUE(Scene::Find(Bridge::kObjectName)) << "the native layer addresses its answers to it";
  Bridge::initSDK();
  Bridge::sendFireBaseLog(R"({"step":1})");
  const std::string text = "a + b = 50% ç";
  const std::string enciphered = Bridge::nicaiEncode(text);
  EXPECT_NE(enciphered, text);
  EXPECT_EQ(Bridge::nicaiDecode(enciphered), text);
  // The pairs go in with b first and come out with a first.
  EXPECT_EQ(Bridge::dictToMap({{"b", "2"}, {"a", "1"}}).Dump(), R"({"a":"1","b":"2"})");
  Loop::Run(0.1);

  const std::string gameId = std::to_string(SDKBaseInfo::SystemInfo::gameId);
  // Comparing the whole list demands exactly one record with exactly these members.
  EXPECT_EQ(AnalyticsSink::Find(99990000),
            std::vector{Json::Object({{"cmd", "initSdk"},
                                      {"loginUrl", SDKBaseInfo::SystemInfo::loginUrl()},
                                      {"clientId", SDKBaseInfo::SystemInfo::clientId},
                                      {"gameId", gameId},
                                      {"biJsonLogServer", SDKBaseInfo::SystemInfo::biJsonLogServer()}})});
  EXPECT_EQ(NativeLayer::CallCount("callSDKFunction"), 1);
  const std::vector<Json> log = AnalyticsSink::Read();
  EXPECT_TRUE(std::ranges::any_of(log, [](const Json& line) { return line.GetString("channel") == "firebase"; }));
}

TEST(Bridge, KeepsSecretsOutOfAnalyticsAndSendsNoChargeBeforeLogin) {
  SDKInterface::init();
  SDKInterface::charge("product", "", "1.99", "1");
  SDKInterface::loginByToken("secret-token");
  SDKInterface::SurveyBean("secret-number", "secret-name");
  SDKInterface::login();
  Loop::Run(0.1);

  // One dump of the whole log lets the search reach every field of every record, including those
  // of the refused charge.
  const std::string log = Json::ArrayOf(AnalyticsSink::Read()).Dump();
  EXPECT_THAT(log, testing::Not(testing::ContainsRegex("secret|stand-in-token|charge")));
  // Both logins are recorded by command and kind, the first without the token it was given.
  EXPECT_EQ(AnalyticsSink::Find(BiEventTypeCommon::BI_LOGIN_START),
            (std::vector{Json::Object({{"cmd", "loginByToken"}, {"loginType", "facebook"}}),
                         Json::Object({{"cmd", "login"}, {"loginType", "guest"}})}));
}

}  // namespace
}  // namespace tovik
