/*
 * Damages the saves on disk or keeps them from growing, and checks what the player is told. The
 * store is opened on the real data folder, closed, spoiled and opened again as at a new start; the
 * value that Open returns and the text of the notice must agree.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/store.h"
#include "platform/stand_in_sheet.h"
#include "tests/support/full_disk.h"
#include "tests/support/game_test.h"

namespace tovik {
namespace {

using testing::HasSubstr;

class SavesNotice : public GameTest {
 protected:
  SavesNotice() { Store::Open(DataFolder::Path()); }

  /// As at the next start, after the saves were cut short on disk.
  static Store::Found StartAgainCut() {
    // The file is read and cut only after the store has let go of it.
    Store::Close();
    const std::string whole = DataFolder::Read("store.db").value();
    DataFolder::Write("store.db", whole.substr(0, whole.size() / 2));
    return Store::Open(DataFolder::Path());
  }
};

TEST_F(SavesNotice, TellsThatDamagedProgressCameBack) {
  Launch(12);
  ASSERT_EQ(StartAgainCut(), Store::Found::Restored);
  Run("wait 1.5\n until saves_notice 1");
  EXPECT_THAT(TextOf("saves_notice/detail"), HasSubstr("brought back"));
  Run("tap native_accept\n gone saves_notice 1");
  AwaitScene();
  EXPECT_EQ(User().currentLevel(), 12);
}

TEST_F(SavesNotice, TellsThatTheGameStartsAfresh) {
  Launch(12);
  Store::Close();
  // The cut alone would end in Restored, as in the test above. Progress is lost only if the last
  // good copy is unusable too.
  DataFolder::Write("store.last-good.db", "not saves");
  ASSERT_EQ(StartAgainCut(), Store::Found::Lost);
  Run("wait 1.5\n until saves_notice 1");
  EXPECT_THAT(TextOf("saves_notice/detail"), HasSubstr("starts afresh"));
}

TEST_F(SavesNotice, TellsOnceThatProgressCannotBeSaved) {
  Launch(3);
  AwaitScene();
  ASSERT_FALSE(IsShowing("saves_notice"));
  {
    // No file may grow.
    const FullDisk full(0);
    for (int save = 0; save < 3; ++save) {
      // The length differs each round, so each flush has something new to write and fails anew.
      // Three failures must still lead to a single notice.
      Store::SetString("filler", std::string(100'000 + save, 'x'));
      Store::Flush();
      Run("wait 0.2");
    }
  }
  Run("until saves_notice 1");
  EXPECT_THAT(TextOf("saves_notice/detail"), HasSubstr("cannot be saved"));
  Run("tap native_accept\n gone saves_notice 1\n wait 1");
  EXPECT_FALSE(IsShowing("saves_notice"));
  // Take also empties the record of the expected errors, which would otherwise fail the test in
  // tests/main.cpp.
  EXPECT_THAT(Errors::Take(), testing::Each(HasSubstr("Saving")));
}

}  // namespace
}  // namespace tovik
