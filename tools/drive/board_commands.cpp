/*
 * Gives scripts the commands that start and play a level. The table at the end registers them
 * during static initialisation; the functions read their arguments from `words` and leave the work
 * to BoardDriver and BuiltInPlayer. Exceptions pass through to Driver::RunLine, which puts the
 * script line in front.
 */
#include "engine/core/files.h"
#include "tools/drive/board_driver.h"
#include "tools/drive/built_in_player.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

/// Late enough for all three boosters.
constexpr int kUsualLevel = 30;

void StartLevel(Driver&, Words& words) {
  const std::string path = words.Word();
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  BoardDriver::StartLevel(*text, static_cast<int>(words.NumberOr(kUsualLevel)));
}

void TapCell(Driver&, Words& words) {
  // Read in a statement of its own, because C++ does not fix the order in which arguments are
  // evaluated.
  const int column = words.Integer();
  BoardDriver::TapCell(column, words.Integer());
}

void PrintBoard(Driver& driver, Words&) {
  const GameLevelScene& scene = BoardDriver::Scene();
  driver.out << BoardDriver::Describe()
             << fmt::format("moves {} score {} {}\n", scene.moveCount, scene.currentScore, BoardDriver::Unsettled());
}

const bool kRegistered = Driver::Register({
    {"start-level FILE [PLAYER_LEVEL]", StartLevel},
    {"cell COLUMN ROW", TapCell},
    {"settle", [](Driver&, Words&) { BoardDriver::Settle(); }},
    {"board", PrintBoard},
    {"play", [](Driver& driver, Words&) { driver.out << (BuiltInPlayer().PlayToEnd() ? "won\n" : "lost\n"); }},
});

}  // namespace
}  // namespace tovik
