/*
 * Turns a recipe into the source lines of a level, drawing every random choice from one generator
 * seeded by the recipe. The constructor settles which way the motif is laid and in what order the
 * colours stand, and that order then gives each colour its role. Each kind is placed on the shared
 * sketch in turn and its goal is added from the number placed, so placing must come first. Lines
 * for potions, groups and definitions gather on the way and are written ahead of the board. A kind
 * that places nothing rejects the whole recipe.
 */
#include "tools/levels/composer.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "tools/levels/sketch.h"

namespace tovik::levels {
namespace {

// A letter's place here is also the place of its name in the list below, so both must keep the
// same order.
constexpr std::string_view kColorLetters = "yrbgpo";
constexpr std::string_view kColorNames[] = {"yellow", "red", "blue", "green", "purple", "orange"};

class Composer {
 public:
  // The sketch's second argument already draws from `rng`, so the order of these draws is part of
  // what a seed means: a new draw anywhere shifts all later ones.
  explicit Composer(const Recipe& recipe) : recipe(recipe), rng(recipe.seed), sketch(*recipe.motif, rng.Int(2) == 0) {
    // The first four colours are the usual ones; now and then another takes the place of one.
    colors = kColorLetters;
    if (rng.Int(3) == 0) {
      const int usual = rng.Int(4), other = rng.Int(4, 6);
      std::swap(colors[usual], colors[other]);
    }
    // Cutting comes after the swap, so that the rarer colour can push out a usual one, and before
    // the shuffle, which then deals the roles among the colours that are left. More than six would
    // pad the string with null characters.
    colors.resize(recipe.colorCount);
    rng.Shuffle(colors);
  }

  std::optional<std::string> Text() {
    for (size_t i = 0; i < recipe.kinds.size(); ++i) {
      const ItemKind& kind = *recipe.kinds[i];
      const int placed = Place(kind, ZoneOf(i));
      if (placed == 0) return std::nullopt;
      if (!kind.goal.empty()) AddGoal(kind, placed);
    }
    // The last colour is the one that collectors take, which must not be a goal.
    for (int i = 0, count = goals.empty() ? 2 : recipe.hasCubeGoal; i < count; ++i) {
      // The amount is always a multiple of 5: a draw of 8 at size 0.7 is scaled to 5.6, rounded to
      // 6, and asks for 30.
      goals.push_back(fmt::format("{}cube={}", kColorNames[kColorLetters.find(colors[i])], 5 * Scaled(rng.Int(6, 10))));
    }
    // A copy is sorted, so "gybr" is listed as "y r b g" while `colors` keeps the shuffled order
    // that the roles rest on.
    std::string sorted = colors;
    std::ranges::sort(sorted, {}, [](char letter) { return kColorLetters.find(letter); });
    return fmt::format("colors {}\ngoals {}\n{}{}", fmt::join(sorted, " "), fmt::join(goals, " "), lines,
                       sketch.Text());
  }

 private:
  // Never gives zero, so even a tiny size leaves one of each thing.
  int Scaled(int count) const { return std::max(1, static_cast<int>(std::lround(count * recipe.size))); }

  /// Zones go to the kinds that fill one, in turn. The only such kind may take both.
  Cells ZoneOf(size_t index) {
    const auto takesZone = [](const ItemKind* kind) {
      using enum Placement;
      return kind->placement == Fill || kind->placement == Solid || kind->placement == Cover ||
             kind->placement == Giant || kind->placement == Wall;
    };
    // Only kinds ahead of this one that take a zone count, so a foot item listed first does not
    // use up zone A. For kinds that take none, `Place` ignores the zone.
    const auto before = std::count_if(recipe.kinds.begin(), recipe.kinds.begin() + index, takesZone);
    const bool isAlone = std::ranges::count_if(recipe.kinds, takesZone) == 1;
    // When both zones together are more than the kind may have, it falls through to zone A alone.
    if (isAlone && std::ssize(sketch.Zone("AB")) <= Scaled(recipe.kinds[index]->most)) return sketch.Zone("AB");
    return sketch.Zone(before == 0 ? "A" : before == 1 ? "B" : "");
  }

  // Returns how many things were put down, where a 2 by 2 block or a whole wall counts as one.
  int Place(const ItemKind& kind, const Cells& zone) {
    const int most = Scaled(kind.most);
    switch (kind.placement) {
      case Placement::Fill:
      case Placement::Cover:
        return PutAll(kind, Thinned(zone, most));
      case Placement::Solid:
        // All or nothing: a zone that is too large is refused, since leaving out cells would break
        // up its pieces.
        return std::ssize(zone) <= most && sketch.IsOfWholePieces(zone) ? PutAll(kind, zone) : 0;
      case Placement::Giant:
        return PutBlocks(kind, zone, {2, 2}, most);
      case Placement::Top:
        return PutAll(kind, sketch.SomeOf(sketch.Tops(1), most, rng));
      case Placement::GiantTop:
        return PutBlocks(kind, sketch.Tops(2), {2, 2}, most);
      case Placement::Foot:
        // The number here ignores the size, because `AddGoal` scales the goal of these items
        // instead.
        return PutAll(kind, sketch.SomeOf(sketch.Feet(), kind.most, rng));
      case Placement::Blaster:
        return PutBlasters();
      case Placement::Wall:
        return PutWall(zone, most);
    }
    return 0;
  }

  /// Keeps a regular pattern of the zone, which looks meant where a random choice would look like noise.
  Cells Thinned(Cells zone, int most) {
    // One parity serves all three patterns: diagonals go first, then alternate rows, then
    // alternate pairs of rows. Each pass runs only while the zone is still larger than `most`,
    // which is thus a trigger for thinning and not an exact count.
    const int parity = rng.Int(2);
    const std::function<int(Cell)> patterns[] = {[&](Cell c) { return sketch.FromSide(c) + c.row; },
                                                 [](Cell c) { return c.row; }, [&](Cell c) { return c.row / 2; }};
    for (const auto& pattern : patterns) {
      if (std::ssize(zone) > most) std::erase_if(zone, [&](Cell cell) { return pattern(cell) % 2 == parity; });
    }
    return zone;
  }

  // One pattern is drawn for the whole call, so the tokens and colours run in rows, mirrored
  // columns or diagonals across all the cells.
  int PutAll(const ItemKind& kind, const Cells& cells) {
    const std::vector<std::string_view> tokens = Split(kind.tokens);
    const int pattern = rng.Int(3);
    for (const Cell cell : cells) {
      const int turn = pattern == 0   ? cell.row
                       : pattern == 1 ? sketch.FromSide(cell)
                                      : cell.row + sketch.FromSide(cell);
      std::string_view token = tokens[turn % tokens.size()];
      // Crates go by depth instead of by turn: with "c1 c2 c3", a cell at depth 2 gets c2 and one
      // at depth 5 gets c3.
      if (kind.goal == "crate") token = tokens[std::min<int>(sketch.Depth(cell), tokens.size()) - 1];
      // The two tokens face each other: a cell whose distance from the side equals its column gets
      // the first, the others the second.
      if (kind.tokens == "f> f<") token = tokens[sketch.FromSide(cell) != cell.column];
      if (kind.placement == Placement::Cover) {
        // The dot is the cube that lies under the lock, so a cell reads ".*" or ".+".
        sketch.Put(cell, "." + std::string(token));
      } else {
        sketch.Put(cell, Colored(token, turn));
      }
    }
    if (kind.goal == "potion") lines += fmt::format("potions {}\n", fmt::join(colors.substr(0, 3), " "));
    if (kind.goal == "barrel") lines += "group 9 barrel=r:5,b:3,d:1 br\n";
    return static_cast<int>(cells.size());
  }

  /// Coloured items use three colours at most, and those of potions are their cycle.
  std::string Colored(std::string_view token, int turn) const {
    // With the colours "gyrb", turn 4 picks index 1, so "cC" becomes "cy".
    return ReplaceAll(token, "C", colors.substr(turn % 3, 1));
  }

  // Here `most` limits the blocks and not their cells.
  int PutBlocks(const ItemKind& kind, const Cells& zone, Cell size, int most) {
    const Cells corners = sketch.Blocks(zone, size, most);
    for (const Cell corner : corners) {
      // A tray of mixed bottles holds the first four colours; without all of those it is of one colour.
      const bool needsOneColor = kind.goal == "soda" && std::ranges::any_of(kColorLetters.substr(0, 4), [&](char c) {
                                   return colors.find(c) == colors.npos;
                                 });
      // Trays of one colour have no orange token, so orange gives way to the third colour, which
      // must exist.
      const char letter = colors[corner.row % 2] != 'o' ? colors[corner.row % 2] : colors[2];
      sketch.PutBlock(corner, size, needsOneColor ? std::string{'t', letter} : std::string(kind.tokens));
    }
    return static_cast<int>(corners.size());
  }

  int PutBlasters() {
    int placed = 0;
    for (const Cell foot : sketch.SomeOf(sketch.Feet(), 2, rng)) {
      if (!sketch.IsFree({foot.column, foot.row + 1})) continue;
      // The number rises only after the check above, so a skipped foot leaves no gap. It is also
      // the blaster's order, which must differ between collectors of one colour.
      const std::string name = fmt::format("L{}", ++placed);
      lines += fmt::format("define {} up {} 15 {}\n", name, colors.back(), placed);
      sketch.PutBlock(foot, {1, 2}, name);
    }
    return placed;
  }

  int PutWall(const Cells& zone, int most) {
    // The sizes stand in order of preference and the first that fits is used. `most` limits the
    // cells of one wall: at size 0.7 the usual 12 becomes 8, so the search starts at 4 by 2.
    for (const Cell size : {Cell{5, 2}, Cell{4, 3}, Cell{3, 3}, Cell{4, 2}, Cell{3, 2}, Cell{2, 2}}) {
      const Cells corners = size.column * size.row <= most ? sketch.Blocks(zone, size, 2) : Cells();
      for (size_t i = 0; i < corners.size(); ++i) {
        const std::string name = fmt::format("W{}", i + 1);
        // At size 1 a single wall asks for 25 cubes and each of two for 15.
        lines +=
            fmt::format("define {} wall {} {} {}\n", name, colors.back(), 5 * Scaled(corners.size() > 1 ? 3 : 5), i);
        sketch.PutBlock(corners[i], size, name, name);
      }
      if (!corners.empty()) return static_cast<int>(corners.size());
    }
    return 0;
  }

  // Must run after the kind is placed and before the next goal is added, as the length of `goals`
  // numbers the drop group.
  void AddGoal(const ItemKind& kind, int placed) {
    int count = placed * kind.goalEach;
    // Six carrots of 9 each make 54, which size 0.7 turns into 38.
    if (kind.placement == Placement::Foot) count = Scaled(count);
    // When more may drop in, the goal rises from what was placed to the scaled maximum. A level
    // above ordinary size does this without a draw.
    if (const int wanted = Scaled(kind.most); kind.drops && wanted > placed && (recipe.size > 1 || rng.Int(2) == 0)) {
      count = wanted;
      // The set merges equal results: a token without "C" gives one entry for its three turns,
      // "baC" gives three.
      std::set<std::string> items;
      for (const std::string_view token : Split(kind.tokens)) {
        for (int turn = 0; turn < 3; ++turn) items.insert(Colored(token, turn));
      }
      const bool mustDrain = kind.placement == Placement::Top;
      lines +=
          fmt::format("group {} drop={} {}{}\n", 3 + goals.size(), mustDrain ? 8 : 14,
                      mustDrain ? fmt::format("columns={} ", fmt::join(sketch.ColumnsOf(*items.begin()), ",")) : "",
                      fmt::join(items, " "));
    }
    goals.push_back(fmt::format("{}={}", kind.goal, count));
  }

  // Only a reference, so the recipe must outlive the composer.
  const Recipe& recipe;
  // Stays above `sketch`, because members are initialised in this order and the sketch's
  // initialiser draws from it.
  Rng rng;
  Sketch sketch;
  std::string colors;
  std::vector<std::string> goals;
  std::string lines;
};

}  // namespace

// Each call starts again from the recipe's seed, so the same recipe gives the same text.
std::optional<std::string> Compose(const Recipe& recipe) { return Composer(recipe).Text(); }

}  // namespace tovik::levels
