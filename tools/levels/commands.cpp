/*
 * Makes, tunes and checks levels, given lists of their ids. `ForEachLevel` does the work and gives
 * one result for each id, in the same order; a string means success and anything else failure.
 * Making and tuning read all level texts, replace those that succeeded and write the whole set
 * back, so a failed level keeps its old text. `Generate` has to write its files before it calls
 * `Retune`, which reads them afresh.
 */
#include "tools/levels/commands.h"

#include "engine/core/files.h"
#include "rules/level/level_loader.h"
#include "tools/levels/generator.h"
#include "tools/levels/level_files.h"
#include "tools/levels/level_rules.h"
#include "tools/levels/trial.h"
#include "tools/levels/tuner.h"
#include "tools/levels/workers.h"

namespace tovik::levels {
namespace {

/// A level that is won one time in seven fails this many games in a row about once in a hundred thousand.
constexpr int kMaxCheckGames = 75;
/// Apart from the seeds of tuning and of the report.
constexpr uint64_t kCheckSeeds = 1'000'000'000;

std::filesystem::path LevelFolder(const std::filesystem::path& repository) { return repository / "assets/levels"; }

}  // namespace

bool Generate(const std::filesystem::path& repository, std::vector<LevelId> ids) {
  const Generator generator(Motif::ReadAll(ReadFile(repository / "tools/levels/motifs.txt").value_or("")));
  LevelTexts texts = ReadLevelFiles(LevelFolder(repository));
  std::vector<LevelId> handMade;
  // Hand-made levels are copied out before they are erased from `ids`: their boards stay as they
  // are and only their tuning is redone.
  std::ranges::copy_if(ids, std::back_inserter(handMade), &LevelId::IsHandMade);
  std::erase_if(ids, [](LevelId id) { return id.IsHandMade(); });
  BoardSet boards;
  for (const auto& [id, text] : texts) {
    // Only boards that stay are entered, hand-made ones included. The old board of a level about
    // to be remade does not block a new one.
    if (std::ranges::count(ids, id) == 0) boards.Insert(BoardOf(text));
  }

  bool succeeded = true;
  // Levels made side by side cannot see each other, so the few that come out alike are made again.
  while (!ids.empty()) {
    // `boards` does not change during a round. New boards are entered one by one afterwards, so
    // the first of two alike is kept and the second goes into the next round. Levels that failed
    // are not tried again.
    const std::vector<Json> results =
        ForEachLevel(ids, "made", [&](LevelId id) { return Json(generator.Generate(id, boards)); });
    std::vector<LevelId> alike;
    for (size_t i = 0; i < ids.size(); ++i) {
      if (!results[i].IsString()) {
        succeeded = false;
      } else if (boards.Insert(BoardOf(results[i].AsString()))) {
        texts[ids[i]] = results[i].AsString();
      } else {
        alike.push_back(ids[i]);
      }
    }
    ids = alike;
  }
  WriteLevelFiles(LevelFolder(repository), texts);
  // `Retune` stands first so that an earlier failure cannot skip it through the short circuit of
  // `&&`.
  return Retune(repository, handMade) && succeeded;
}

bool Retune(const std::filesystem::path& repository, std::vector<LevelId> ids) {
  LevelTexts texts = ReadLevelFiles(LevelFolder(repository));
  // Ids without a level text are dropped and do not count as failures.
  std::erase_if(ids, [&](LevelId id) { return !texts.contains(id); });
  const std::vector<Json> results = ForEachLevel(ids, "tuned", [&](LevelId id) {
    // The old tuning lines are left behind here, so that the new ones replace them instead of
    // piling up in front.
    const std::string body = BodyOf(texts.at(id));
    const Tuning tuning = Tune(id, body);
    if (tuning.lines.empty()) throw std::runtime_error("it is too hard for the highest move limit");
    return Json(tuning.lines + body);
  });
  for (size_t i = 0; i < ids.size(); ++i) {
    if (results[i].IsString()) texts[ids[i]] = results[i].AsString();
  }
  WriteLevelFiles(LevelFolder(repository), texts);
  return std::ranges::all_of(results, &Json::IsString);
}

bool Check(const std::vector<LevelId>& ids) {
  const std::vector<Json> results = ForEachLevel(ids, "checked", [](LevelId id) {
    const Json document = LevelLoader::ShippedLevelData(id.number, id.isSide);
    if (!document) throw std::runtime_error("there is no such level");
    if (const std::vector<std::string> problems = BrokenRules(document); !problems.empty())
      throw std::runtime_error(problems.front());
    if (const int moves = document.GetInt("MoveCount"); moves < kFewestMoves || moves > kMostMoves)
      throw std::runtime_error("its move limit is out of range");
    for (int game = 0; game < kMaxCheckGames; ++game) {
      // Each level has its own run of 75 seeds: a `Seed()` of 3 covers offsets 225 to 299 and 4
      // starts at 300, so levels with different seeds share no game.
      const Trial trial =
          Trial::Play(id, document, kCheckSeeds + id.Seed() * kMaxCheckGames + game, Trial::Until::Scored);
      if (!trial.won) continue;
      if (trial.score < document.GetInt("Stars", 0)) throw std::runtime_error("a win earned no star");
      // The first win settles the check. The hash of the board is returned as a string, which both
      // marks success and lets equal boards be found below.
      return Json(std::to_string(std::hash<std::string>()(document["CellList"].Dump())));
    }
    throw std::runtime_error("it was never won");
  });

  std::map<std::string, LevelId> boards;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (!results[i].IsString()) continue;
    const auto [first, isNew] = boards.emplace(results[i].AsString(), ids[i]);
    if (!isNew) fmt::print("level {}: it has the board of level {}\n", ids[i].Text(), first->second.Text());
  }
  fmt::print("{} of {} levels won\n", std::ranges::count_if(results, &Json::IsString), ids.size());
  // Only won levels enter `boards`, and equal boards share an entry: 10 levels with one never won
  // and one double give 8, so the check fails.
  return boards.size() == ids.size();
}

}  // namespace tovik::levels
