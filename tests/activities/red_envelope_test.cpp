#include "engine/ui/input_field.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "platform/analytics_sink.h"
#include "player/props/prop_helper.h"
#include "player/red_paper/red_paper_config_model.h"
#include "player/words/word.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

/// Levels 14, 21, 28 and every seventh after them earn an envelope. Up to level 60 the amounts come from the
/// server's list, which begins with 4.
class RedEnvelopeTest : public HallTest {
 protected:
  static RedPaperConfigModel& Model() { return RedPaperConfigModel::Instance(); }
  static Json Mine() { return Server().world.Find(User().GetInt("userId")).Data("red_envelope"); }
  static size_t Sent(std::string_view command) { return Server().Received(command).size(); }

  /// Wins `level`, which must earn an envelope, and waits for it.
  void WinEnvelopeLevel(int level) {
    User().Server().Set("currentLevel", level);
    ReturnFromLevel();
    Run("until RedPaperHwOpenWindow/amountThisTimeText");
  }
};

TEST_F(RedEnvelopeTest, MarkedWinsFillTheBalanceUntilOneWithdrawalGoesOut) {
  Start(13);
  ReturnFromLevel();
  EXPECT_FALSE(IsShowing("RedPaperHwOpenWindow"));
  DismissPopups();

  WinEnvelopeLevel(14);
  EXPECT_EQ(TextOf("amountThisTimeText"), "$4.00");
  Run("tap RedPaperHwOpenWindow/paypal\nexpect-text tip Not yet: collect more envelopes to reach the withdrawal "
      "amount.");
  Run("tap RedPaperHwOpenWindow/closeButton");
  DismissPopups();

  // Early envelopes never bring the balance to the ceiling of 18.
  User().Server()["red_paper_config"].Set("paper_amount_total", 17.5f).Set("paper_amount_count", 8);
  WinEnvelopeLevel(21);
  EXPECT_EQ(TextOf("amountThisTimeText"), "$0.00");
  EXPECT_EQ(TextOf("RedPaperHwOpenWindow/amountTotalText"), "Balance: $17.50");
  EXPECT_EQ(Model().LocalMoneyTime(), 8);
  Run("back");
  DismissPopups();

  // Past the early levels the server draws the amounts, and keeps the balance itself.
  Model().ConfigList().Set("level_max", 20);
  Model().SetLocalRedPaperData();
  Mine().Set("balance", 19);
  WinEnvelopeLevel(28);
  EXPECT_EQ(TextOf("RedPaperHwOpenWindow/amountTotalText"), "Balance: $20.20");
  Run("tap RedPaperHwOpenWindow/paypal\nuntil RedPaperHwWithdrawWindow\ngone RedPaperHwOpenWindow");
  // The field holds the prompt, which is no address; a platform chosen again keeps what was typed over it.
  const Ref<InputField> input = Driver::TryFind("input")->Get<InputField>();
  EXPECT_EQ(input->GetText(), Word::GetWord("RBC_email"));
  Run("tap btnPP\nuntil RedPaperHwTipWindow 0\ngone RedPaperHwTipWindow 3.1");
  input->SetText("");
  Run("tap input\ntype fox@den\ntap btnPP\nuntil RedPaperHwTipWindow 0\ngone RedPaperHwTipWindow 3.1");
  Server().faults.Add("redenvelope_withdraw", {.delay = 1});
  Run("tap input\ntype .org\ntap btnPP\ntap btnPP\nuntil RedPaperHwTipWindow 2");
  EXPECT_EQ(Sent("redenvelope_withdraw"), 1u);
  EXPECT_NEAR(Mine().GetDouble("balance"), 0.2, 1e-6);
  Run("tap records\nuntil _emailText\nexpect-text _emailText PayPal: fox@den.org\nexpect-text _desText In review");
  Run("tap RedPaperHwListWindow/closeButton\ntap RedPaperHwWithdrawWindow/closeButton");
  DismissPopups();
  for (const Json& record : AnalyticsSink::Read()) EXPECT_EQ(record.Dump().find("fox@"), std::string::npos);
}

TEST_F(RedEnvelopeTest, EachWindowWithdrawsAtItsOwnTarget) {
  Start(13);
  // The server names 20; this player's settings still say 10.
  Model().ConfigList().Set("level_max", 20).Set("amount_max", 10);
  Model().SetLocalRedPaperData();
  Mine().Set("balance", 14);
  WinEnvelopeLevel(28);
  EXPECT_EQ(TextOf("RedPaperHwOpenWindow/amountTargetText"), "Withdraw from $20");
  Run("tap RedPaperHwOpenWindow/paypal\nuntil RedPaperHwTipWindow\nexpect-text tip Not yet: collect more envelopes to "
      "reach the withdrawal amount.");
  EXPECT_FALSE(IsShowing("RedPaperHwWithdrawWindow"));
  // The amount is reported before the reply is.
  const std::vector<Json> records = AnalyticsSink::Read();
  const auto last = [&](int event) {
    return std::find_if(records.rbegin(), records.rend(),
                        [&](const Json& record) { return record.GetInt("event") == event; })
        .base();
  };
  EXPECT_LT(last(202490052), last(202490069));
  Run("back");
  DismissPopups();

  // The balance window holds the settings' target.
  Run("tap Redbaghw_btn\nuntil RedPaperHwOpen2Window/amountTotalText\nexpect-text amountTotalText $15.20");
  Run("tap RedPaperHwOpen2Window/paypal\nuntil RedPaperHwWithdrawWindow");
}

TEST_F(RedEnvelopeTest, EveryItemGrantedWaitsUntilItIsOpened) {
  Start(13);
  PropHelper::ChangePropCount(KvConst::PROP_ID::PROP_REDBAG, 2, KvConst::PROP_FROM::Month_chest2);
  Run("wait 0.1");
  EXPECT_EQ(RedPaperConfigModel::PropRedbagFrom(), Json::Array({"Month_chest2", "Month_chest2"}));
  EXPECT_EQ(AnalyticsSink::Find(202490071).size(), 2u);
  Run("until Redbaghw_btn/receive_obj 0\ntap Redbaghw_btn\nuntil receive_obj\nexpect-text propRedbag_count +2");
  Run("tap receive_obj\nuntil RedPaperHwOpenWindow/amountThisTimeText\nexpect-text amountThisTimeText $4.00");
  EXPECT_EQ(RedPaperConfigModel::PropRedbagFrom(), Json::Array({"Month_chest2"}));
}

}  // namespace
}  // namespace tovik
