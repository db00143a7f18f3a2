#include <gmock/gmock.h>

#include "platform/accounts.h"
#include "tests/support/game_test.h"

namespace tovik {
namespace {

struct Storm {
  const char* push;
  /// What each push asks for.
  const char* request;
};

/// A server that pushes the same news a thousand times at once.
class PushStorms : public GameTest, public testing::WithParamInterface<Storm> {};

TEST_P(PushStorms, AskForOneMoreAnswerNotOneEach) {
  const Storm& storm = GetParam();
  Launch(3);
  AwaitScene();
  Run("wait 1");
  const size_t asked = Server().Received(storm.request).size(), synced = Server().Received("profile_sync").size();
  for (int push = 0; push < 1000; ++push) Server().Push(Accounts::GuestId(), storm.push);
  Run("wait 2");
  // The first push asks at once; those that came while it was on its way ask once more when it returns.
  const size_t answers = Server().Received(storm.request).size() - asked;
  EXPECT_GE(answers, 1u);
  EXPECT_LE(answers, 2u);
  EXPECT_LE(Server().Received("profile_sync").size() - synced, 2u);

  // A later push asks again.
  Server().Push(Accounts::GuestId(), storm.push);
  Run("wait 1");
  EXPECT_GT(Server().Received(storm.request).size() - asked, answers);
}

const Storm kStorms[] = {
    {"profile_new_order_notice", "profile_fetch_product"},
    {"gmcs_new_message_notice", "gmcs_get_message"},
    {"chat_help_lives_notice", "profile_lives_gift"},
};

INSTANTIATE_TEST_SUITE_P(Pushes, PushStorms, testing::ValuesIn(kStorms),
                         [](const auto& test) { return std::string(test.param.request); });

}  // namespace
}  // namespace tovik
