#include "engine/core/files.h"
#include "rules/level/level_loader.h"
#include "tools/gallery/sheets.h"
#include "tools/levels/commands.h"
#include "tools/levels/trial.h"
#include "tools/levels/workers.h"

namespace tovik::levels {
namespace {

/// Apart from the seeds of tuning and of the check.
constexpr uint64_t kReportSeeds = 2'000'000'000;

Json Measure(LevelId id, int games) {
  const Json document = LevelLoader::ShippedLevelData(id.number, id.isSide);
  int wins = 0, threeStars = 0, noStar = 0;
  for (int game = 0; game < games; ++game) {
    const Trial trial = Trial::Play(id, document, kReportSeeds + id.Seed() * 1000 + game, Trial::Until::Scored);
    wins += trial.won;
    threeStars += trial.won && trial.score >= document.GetInt("Stars", 2);
    noStar += trial.won && trial.score < document.GetInt("Stars", 0);
  }
  return Json::Object(
      {{"moves", document["MoveCount"]}, {"wins", wins}, {"threeStars", threeStars}, {"noStar", noStar}});
}

std::string Table(const std::vector<LevelId>& ids, const std::vector<Json>& results, int games) {
  std::string table = "level\tmoves\ttarget\twin rate\twins\twith three stars\twith none\n";
  for (size_t i = 0; i < ids.size(); ++i) {
    const Json& result = results[i];
    table += fmt::format("{}\t{}\t{:.2f}\t{:.2f}\t{}\t{}\t{}\n", ids[i].Text(), result.GetInt("moves"),
                         ids[i].TargetWinRate(), result.GetFloat("wins") / games, result.GetInt("wins"),
                         result.GetInt("threeStars"), result.GetInt("noStar"));
  }
  return table;
}

/// A strip for each hundred levels: the target as a line, the measured rate as bars.
std::string Plot(const std::vector<LevelId>& ids, const std::vector<Json>& results, int games) {
  constexpr int kPerStrip = 100, kStep = 12, kStripHeight = 120, kFull = 100, kMargin = 50;
  std::string shapes;
  for (int i = 0; i < std::ssize(ids); ++i) {
    const int x = kMargin + i % kPerStrip * kStep, base = (i / kPerStrip + 1) * kStripHeight;
    const float rate = results[i].GetFloat("wins") / games;
    if (i % kPerStrip == 0) shapes += fmt::format(R"(<text x="4" y="{}">{}</text>)", base, ids[i].Text());
    shapes += fmt::format(R"(<path d="M{} {}v-{:.0f}" stroke="#6bb7f0" stroke-width="9"/>)", x, base, rate * kFull);
    shapes += fmt::format(R"(<path d="M{} {:.0f}h{}" stroke="#c0262c" stroke-width="2"/>)"
                          "\n",
                          x - kStep / 2, base - ids[i].TargetWinRate() * kFull, kStep);
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif">)"
                     R"(<rect width="100%" height="100%" fill="#fff"/>{}</svg>)",
                     kMargin + kPerStrip * kStep, ((ids.size() - 1) / kPerStrip + 1) * kStripHeight + 10, shapes);
}

void DrawBoards(const std::filesystem::path& folder, const std::vector<LevelId>& ids) {
  gallery::Sheets sheets(folder, "boards", {180, 320}, 10, 4);
  sheets.FitScreen();
  for (const LevelId id : ids) {
    const Json document = LevelLoader::ShippedLevelData(id.number, id.isSide);
    document.Remove("Guide");
    Trial::Open(id, document, 1);
    Loop::Run(1.5);
    sheets.AddScreen(id.Text());
  }
  sheets.Finish();
}

}  // namespace

bool Report(const std::filesystem::path& folder, const std::vector<LevelId>& ids, int games) {
  std::filesystem::create_directories(folder);
  std::vector<Json> results;
  if (games > 0) {
    results = ForEachLevel(ids, "measured", [&](LevelId id) { return Measure(id, games); });
    WriteFile(folder / "win_rates.tsv", Table(ids, results, games));
    WriteFile(folder / "win_rates.svg", Plot(ids, results, games));
  }
  // Last, because a process that has started the graphics driver cannot be forked.
  DrawBoards(folder, ids);
  return Errors::All().empty() && std::ranges::none_of(results, [](const Json& result) { return result.Has("error"); });
}

}  // namespace tovik::levels
