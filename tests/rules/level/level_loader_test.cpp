/*
 * Checks where LevelLoader takes a level from: a test level sent by the server, a downloaded file
 * in the data folder, or the shipped data. A download holds enciphered JSON on its last line, and
 * a "b" before the number marks a side level. LoadLevel puts its result in the static
 * LevelLoader::level, which the tests read back by move count.
 */
#include "rules/level/level_loader.h"

#include "engine/storage/data_folder.h"
#include "framework/constants/level_state.h"
#include "framework/helpers/aes.h"
#include "player/activity_info/month_activity_helper.h"
#include "rules/level/level_source.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

class LevelLoaderTest : public PlayerTest {
 protected:
  LevelLoaderTest() : PlayerTest(3) { KvConst::ServerLevelDataDir = DataFolder::Path().string() + "/"; }

  static std::string Enciphered(int moves) {
    return AES::AESEncrypt(LevelSource::Compile(fmt::format("moves {}\ngoals redcube=9\n| .", moves)).Dump());
  }
  // A result of 0 means that the load failed; it cannot be a real count, because a level without
  // moves is refused.
  static int LoadedMoves() { return LevelLoader::LoadLevel() ? LevelLoader::level.GetMoveCount() : 0; }
};

TEST_F(LevelLoaderTest, DownloadsWinAndASideLevelIsNotTakenForTheMainOne) {
  DataFolder::Write("0003.txt", "ignored\r\n" + Enciphered(77) + "\r\n");
  DataFolder::Write("b0003.txt", Enciphered(88));
  MonthActivityHelper::SetInSideLevel(true, 3);
  EXPECT_EQ(LoadedMoves(), 88);
  MonthActivityHelper::SetInSideLevel(false, 0);
  EXPECT_EQ(LoadedMoves(), 77);
}

TEST_F(LevelLoaderTest, ADownloadedFileGivesItsLastLineUnlessThatLineIsEmpty) {
  const int shipped = LevelLoader::ShippedLevelData(3).GetInt("MoveCount");
  // One line break at the end is dropped, so the line before it counts. A second one leaves an
  // empty last line, and the shipped level is used.
  const struct {
    std::string file;
    int moves;
  } cases[] = {{"one\ntwo\n" + Enciphered(55), 55},
               {Enciphered(66) + "\r\n", 66},
               {Enciphered(77) + "\n\n", shipped},
               {"", shipped}};
  for (const auto& [file, moves] : cases) {
    DataFolder::Write("0003.txt", file);
    EXPECT_EQ(LevelLoader::PreloadLevelData(3, false).GetInt("MoveCount"), moves) << file;
  }
  DataFolder::Write("b1200.txt", Enciphered(12));
  EXPECT_EQ(LevelLoader::PreloadLevelData(1200, true).GetInt("MoveCount"), 12);
  EXPECT_FALSE(LevelLoader::GetServerLevelData(1200, false));
  EXPECT_TRUE(LevelLoader::GetJiaMiLevelData(1200, false));
}

TEST_F(LevelLoaderTest, ADamagedDownloadFallsBackAndAMissingLevelFails) {
  // This text deciphers well but has no moves, so it is refused after reading: the shipped level
  // loads and one error is recorded.
  DataFolder::Write("0003.txt", Enciphered(0));
  EXPECT_EQ(LoadedMoves(), LevelLoader::ShippedLevelData(3).GetInt("MoveCount"));
  EXPECT_EQ(Errors::Take().size(), 1u);

  MonthActivityHelper::SetInSideLevel(true, 999);
  EXPECT_FALSE(LevelLoader::LoadLevel());
  // A failed load leaves the level loaded before it in place.
  EXPECT_EQ(LevelLoader::level.GetLevelIndex(), 3);
  EXPECT_EQ(Errors::Take().size(), 1u);
}

TEST_F(LevelLoaderTest, AServersTestLevelStandsInForTheCurrentOneUnlessTheReplyFailedOrItAsksForNothing) {
  const int shipped = LoadedMoves();
  const std::string goalless = LevelSource::Compile("moves 66\n| .").Dump();
  const std::string sound = LevelSource::Compile("moves 77\ngoals redcube=9\n| .").Dump();
  // The accepted reply comes last, so the two refused ones are judged with no test level set
  // before them.
  const struct {
    int code;
    const std::string& text;
    int moves;
    size_t errors;
  } cases[] = {{1, sound, shipped, 0}, {0, goalless, shipped, 1}, {0, sound, 77, 0}};
  for (const auto& [code, text, moves, errors] : cases) {
    LevelLoader::OnServerTestLevelData(Json::Object({{"code", code}, {"data", text}}));
    EXPECT_EQ(LoadedMoves(), moves);
    EXPECT_EQ(Errors::Take().size(), errors);
  }
}

}  // namespace
}  // namespace tovik
