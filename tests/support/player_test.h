#pragma once

#include "player/document/user_info_model.h"
#include "tests/support/window_test.h"

namespace tovik {

/// A `WindowTest` with all models, made as at start-up.
class PlayerTest : public WindowTest {
 protected:
  /// A returning player at that level, or with 0 a first start. The requests of the start-up are forgotten.
  explicit PlayerTest(int level = 20);

  static UserInfoModel& User() { return UserInfoModel::Instance(); }
  static void SetLevel(int level) { User().Server().Set("currentLevel", level); }
  /// Makes the models anew from what has reached the store, as after the process was killed.
  static void RestartModels();

  /// The parameters of each request of that key so far.
  std::vector<Json> Sent(std::string_view key) const;
  /// Delivers a reply or a push, given as JSON text, to the listeners and to the callback that waits for it.
  void Reply(std::string_view key, std::string_view result = R"({"code": 0})");
};

/// Counts a notice for as long as it exists.
class NoticeCount : public NoticeListener {
 public:
  template <class Name>
  explicit NoticeCount(const Name& notice) {
    Listen(notice, [this] { ++count; });
  }

  int count = 0;
};

}  // namespace tovik
