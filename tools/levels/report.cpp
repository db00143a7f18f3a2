/*
 * Plays shipped levels many times, writes how often they are won as a table, a plot and a summary,
 * and then draws their boards. The games run in worker processes, which hand back a small JSON
 * object for a level. These results keep the order of the ids, and the three outputs pair the two
 * lists by index. They also divide by the number of games, so they are made only when it is above
 * zero.
 */
#include "engine/core/files.h"
#include "engine/text/text_layout.h"
#include "rules/level/level_loader.h"
#include "tools/gallery/sheets.h"
#include "tools/levels/commands.h"
#include "tools/levels/trial.h"
#include "tools/levels/workers.h"

namespace tovik::levels {
namespace {

/// Apart from the seeds of tuning and of the check.
constexpr uint64_t kReportSeeds = 2'000'000'000;

// Runs inside a worker. A game that throws ends the measurement of its level, and the worker then
// returns an error object in place of these counts.
Json Measure(LevelId id, int games) {
  const Json document = LevelLoader::ShippedLevelData(id.number, id.isSide);
  int wins = 0, threeStars = 0, noStar = 0;
  for (int game = 0; game < games; ++game) {
    // A level's games take consecutive seeds, so a second report plays the same ones: with a
    // `Seed()` of 12 they start at 2,000,012,000. The game runs until it is scored because the
    // stars depend on the score with its bonus.
    const Trial trial = Trial::Play(id, document, kReportSeeds + id.Seed() * 1000 + game, Trial::Until::Scored);
    wins += trial.won;
    // Lost games count for neither number. Of 14 wins with 5 in `threeStars` and 1 in `noStar`,
    // the other 8 earned one or two stars.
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
    // The wins are read as a float here so that the division keeps its fraction: 13 of 20 games
    // give 0.65.
    table += fmt::format("{}\t{}\t{:.2f}\t{:.2f}\t{}\t{}\t{}\n", ids[i].Text(), result.GetInt("moves"),
                         ids[i].TargetWinRate(), result.GetFloat("wins") / games, result.GetInt("wins"),
                         result.GetInt("threeStars"), result.GetInt("noStar"));
  }
  return table;
}

/// A strip for each hundred levels, and one for the side levels: the measured rate as bars, the target as red ticks,
/// and grey lines at 15%, 30%, 75% and 90%.
Bitmap Plot(const std::vector<LevelId>& ids, const std::vector<Json>& results, int games) {
  // In pixels. With `kFull` at 100 a pixel of height is one percent. A step of 9 leaves 2 between
  // bars of 7, and the 34 beyond a full bar are 14 above it and 20 below for the labels.
  constexpr int kPerStrip = 100, kStep = 9, kBar = 7, kFull = 100, kStripHeight = kFull + 34, kMargin = 56;
  constexpr TextStyle kLabel{.fontSize = 15, .weight = 600, .wrap = false};
  constexpr float kLines[] = {0.15f, 0.3f, 0.75f, 0.9f};
  std::vector<int> strips(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    // The hundreds are counted by position in the list, not by level number: if the range starts
    // at level 51, the first strip runs from 51 to 150.
    strips[i] = (i == 0 ? 0 : strips[i - 1] + (ids[i].isSide != ids[i - 1].isSide || i % kPerStrip == 0 ? 1 : 0));
  }
  // Needs at least one level, as `back` has no element to give on an empty list. Three strips make
  // a height of 3 * 134 + 10 = 412.
  Bitmap plot(kMargin + kPerStrip * kStep + 10, (strips.back() + 1) * kStripHeight + 10);
  std::ranges::fill(plot.bytes, 255);
  const auto fill = [&](int left, int top, int width, int height, std::array<uint8_t, 3> rgb) {
    for (int y = std::max(top, 0); y < std::min(top + height, plot.height); ++y) {
      for (int x = std::max(left, 0); x < std::min(left + width, plot.width); ++x)
        std::ranges::copy(rgb, plot.Pixel(x, y));
    }
  };
  const auto write = [&](const std::string& text, int left, int top) {
    // Only the alpha of the painted text is used, as darkness: 200 turns a white pixel into 55,
    // while the minimum keeps a pixel that is darker already.
    const Bitmap ink = TextLayout(text, kLabel, Vec2(kMargin * 2, 0)).Paint(1, Color::Black()).bitmap;
    // Clipped only on the right and at the bottom, so `left` and `top` must not be negative.
    for (int y = 0; y < ink.height && top + y < plot.height; ++y) {
      for (int x = 0; x < ink.width && left + x < plot.width; ++x) {
        uint8_t* pixel = plot.Pixel(left + x, top + y);
        std::fill_n(pixel, 3, std::min<uint8_t>(pixel[0], 255 - ink.Pixel(x, y)[3]));
      }
    }
  };
  int column = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    // The row on which the bars of this strip stand: 114 for the first, 248 for the second.
    const int base = strips[i] * kStripHeight + kFull + 14;
    if (i == 0 || strips[i] != strips[i - 1]) {
      column = 0;
      for (const float line : kLines)
        fill(kMargin, base - std::lround(line * kFull), kPerStrip * kStep, 1, {200, 200, 200});
      write(ids[i].Text(), 4, base - kFull / 2 - 10);
    }
    const int left = kMargin + column++ * kStep;
    const int height = std::lround(results[i].GetFloat("wins") / games * kFull);
    fill(left, base - height, kBar, height, {107, 183, 240});
    // Drawn after the bar, so that the tick stays visible on it, and a pixel wider on both sides.
    fill(left - 1, base - std::lround(ids[i].TargetWinRate() * kFull) - 1, kBar + 2, 2, {192, 38, 44});
    // `column` has already moved on, so 1, 11 and 21 stand for the first bar of a strip and every
    // tenth after it.
    if (column % 10 == 1 && !ids[i].isSide) write(ids[i].Text(), left, base + 2);
  }
  return plot;
}

/// The rates in a few numbers, by stretch of levels.
std::string Summary(const std::vector<LevelId>& ids, const std::vector<Json>& results, int games) {
  struct Stretch {
    std::string name;
    int levels = 0, wins = 0, threeStars = 0, noStar = 0, belowFloor = 0;
    float lowest = 1, highest = 0;
  };
  std::vector<Stretch> stretches;
  const auto stretchOf = [](LevelId id) {
    if (id.isSide) return std::string("side");
    if (id.number <= 20) return std::string("1-20");
    // Subtracting 1 keeps a full hundred in its own stretch: 100 gives 0 and the name 21-100, 101
    // gives 100 and the name 101-200.
    const int hundred = (id.number - 1) / 100 * 100;
    return fmt::format("{}-{}", std::max(hundred + 1, 21), hundred + 100);
  };
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string name = stretchOf(ids[i]);
    // Looks only at the latest stretch, so levels of one stretch must be neighbours in `ids`;
    // otherwise its name would get a second row.
    if (stretches.empty() || stretches.back().name != name) stretches.push_back({name});
    Stretch& stretch = stretches.back();
    const int wins = results[i].GetInt("wins");
    const float rate = static_cast<float>(wins) / games;
    ++stretch.levels;
    stretch.wins += wins;
    stretch.threeStars += results[i].GetInt("threeStars");
    stretch.noStar += results[i].GetInt("noStar");
    stretch.belowFloor += rate < 0.15f;
    stretch.lowest = std::min(stretch.lowest, rate);
    stretch.highest = std::max(stretch.highest, rate);
  }
  std::string text = "levels\tmean win rate\tlowest\thighest\tbelow 15%\twins with three stars\twins with none\n";
  for (const Stretch& s : stretches) {
    // Each level is played equally often, so the pooled share equals the mean of the rates: 30
    // wins in 2 levels of 20 games give 0.75. The share of three stars is taken from the wins,
    // hence the guard for a stretch without any.
    text += fmt::format("{}\t{:.2f}\t{:.2f}\t{:.2f}\t{}\t{:.2f}\t{}\n", s.name,
                        static_cast<float>(s.wins) / (s.levels * games), s.lowest, s.highest, s.belowFloor,
                        s.wins > 0 ? static_cast<float>(s.threeStars) / s.wins : 0.f, s.noStar);
  }
  return text;
}

void DrawBoards(const std::filesystem::path& folder, const std::vector<LevelId>& ids) {
  gallery::Sheets sheets(folder, "boards", {180, 320}, 10, 4);
  sheets.FitScreen();
  for (const LevelId id : ids) {
    const Json document = LevelLoader::ShippedLevelData(id.number, id.isSide);
    document.Remove("Guide");
    // The fixed seed lets boards be compared from one report to the next.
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
    Plot(ids, results, games).SavePng(folder / "win_rates.png");
    const std::string summary = Summary(ids, results, games);
    WriteFile(folder / "summary.tsv", summary);
    fmt::print("{}", summary);
  }
  // Last, because a process that has started the graphics driver cannot be forked.
  DrawBoards(folder, ids);
  // With no games `results` is empty, and only the errors recorded in this process decide.
  return Errors::All().empty() && std::ranges::none_of(results, [](const Json& result) { return result.Has("error"); });
}

}  // namespace tovik::levels
