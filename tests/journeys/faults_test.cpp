#include "framework/constants/notices/payments.h"
#include "framework/framework.h"
#include "platform/accounts.h"
#include "player/hall_facade/hall_facade.h"
#include "player/props/prop_helper.h"
#include "shell/purchases/charge_helper.h"
#include "tests/support/hall_test.h"
#include "tests/support/mutator.h"

namespace tovik {
namespace {

using server::Fault;

struct FaultKind {
  const char* name;
  std::function<Fault(Mutator&)> make;
};

Fault Garbling(Mutator& mutator, Mutator::Edit edit) {
  return {.garble = [&mutator, edit](const Json& result) { mutator.Garble(result, edit); }};
}

const FaultKind kKinds[] = {
    {"Dropped", [](Mutator&) { return Fault{.drop = true}; }},
    {"Delayed", [](Mutator& mutator) { return Fault{.delay = 1.0 + mutator.Below(20)}; }},
    {"Repeated", [](Mutator&) { return Fault{.repeat = true}; }},
    {"RepeatedLate", [](Mutator& mutator) { return Fault{.delay = 0.5 + mutator.Below(5), .repeat = true}; }},
    {"Refused", [](Mutator& mutator) { return Fault{.refuse = mutator.Below(2) ? 400001 : 503}; }},
    {"HungUp", [](Mutator&) { return Fault{.hangUp = true}; }},
    {"NotJson", [](Mutator&) { return Fault{.text = "<html>502</html>"}; }},
    {"MemberMissing", [](Mutator& mutator) { return Garbling(mutator, Mutator::Edit::Remove); }},
    {"MemberOfAnotherKind", [](Mutator& mutator) { return Garbling(mutator, Mutator::Edit::Retype); }},
};

/// A returning player wins a level, buys a pack and comes back to the hall while one answer in three goes wrong in
/// one way; then the faults end, and the game must have kept the level and granted the pack at most once.
class ServerFaults : public HallTest, public NoticeListener, public testing::WithParamInterface<FaultKind> {
 protected:
  static constexpr int kLevel = 8, kAnswers = 400;
  static constexpr char kStarter[] = "KV20249P000001";

  ~ServerFaults() override { Server().faults.Clear(); }

  ServerFaults() {
    Listen(NOTICE_PAYMENT_SUCCESS_RESULT, [this](const std::string& id) { delivered.push_back(id); });
  }

  void Spoil() {
    for (int answer = 0; answer < kAnswers; ++answer) {
      Server().faults.Add("*", mutator.Below(3) == 0 ? GetParam().make(mutator) : Fault{});
    }
  }

  /// Closes whatever is open until the hall shows with nothing over it.
  void Settle() {
    const auto inHall = [] { return !!HallFacade::instanceScene && !IsShowing("GameLoadingScene"); };
    for (int tries = 0; tries < 40 && !(inHall() && ViewHelper::OpenWindows().empty()); ++tries) {
      Run("close-windows 2");
      if (!inHall() && !IsShowing("LoginScene")) Revisit();
    }
  }

  /// Ends the faults, and gives the game time to come back online; a game that went offline reconnects only when it
  /// next has something to send.
  void Recover() {
    Server().faults.Clear();
    Revisit();
    Loop::RunUntil([] { return Server().IsConnected(Accounts::GuestId()); }, 60);
  }

  static Json ServerSave() { return Server().world.Ensure(Accounts::GuestId()).Save(); }

  Mutator mutator{Mutator::Seed(17)};
  std::vector<std::string> delivered;
};

TEST_P(ServerFaults, TheGameGoesOnAndKeepsWhatItWasGiven) {
  Spoil();
  Enter(kLevel);
  ASSERT_NO_THROW(Settle());
  Recover();

  Spoil();
  ReturnFromLevel();
  Settle();
  EXPECT_EQ(User().currentLevel(), kLevel + 1);
  for (const char* page : {"leaderboardTab", "teamTab", "shopTab", "tasksTab", "homeTab"}) {
    Run(fmt::format("tap {}\nwait 2", page));
    Settle();
  }
  Run("native store accept");
  ChargeHelper::Charge(Json::Object({{"productId", kStarter}}));
  Run("wait 130");
  Settle();

  Recover();
  // As the waiting window's refresh button does, which the journey may have closed.
  ChargeHelper::RequestNewCharge();
  Run("wait 10");
  Settle();
  EXPECT_TRUE(IsShowing("HallHomeView"));
  EXPECT_EQ(User().currentLevel(), kLevel + 1);
  EXPECT_EQ(ServerSave().GetInt("currentLevel"), kLevel + 1);
  EXPECT_LE(delivered.size(), 1u);
  // What was paid for has been granted and acknowledged.
  EXPECT_EQ(Server().world.Ensure(Accounts::GuestId()).Data("orders").Find("paid").Size(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ServerFaults, testing::ValuesIn(kKinds), [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tovik
