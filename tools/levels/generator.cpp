#include "tools/levels/generator.h"

#include "engine/core/random.h"
#include "rules/level/level_source.h"
#include "tools/levels/level_files.h"
#include "tools/levels/level_rules.h"
#include "tools/levels/tuner.h"

namespace tovik::levels {
namespace {

constexpr int kAttempts = 400, kAdjustments = 4;
/// The levels after an item's first that practise it.
constexpr int kPracticeLevels = 2;
/// Move limits that make a level neither trivial nor a chore.
constexpr int kPleasantFrom = 18, kPleasantTo = 34, kTolerableTo = 40;
/// A board with fewer items looks bare, and plays like the first levels.
constexpr float kFewestItems = 0.1f;

/// The `turn`-th card of a deck that is shuffled anew each time it runs out, so that nothing comes again soon.
int Dealt(int deckSize, int turn, uint64_t seed) {
  std::vector<int> deck(deckSize);
  std::iota(deck.begin(), deck.end(), 0);
  Rng rng(seed * 1000 + turn / deckSize);
  // Each half is shuffled by itself: the last card of one round is never the first of the next.
  std::span first(deck.begin(), deckSize / 2), second(deck.begin() + deckSize / 2, deck.end());
  Rng(seed).Shuffle(deck);
  rng.Shuffle(first);
  rng.Shuffle(second);
  return deck[turn % deckSize];
}

bool GoTogether(const ItemKind& a, const ItemKind& b) {
  const auto clashes = [](const ItemKind& one, const ItemKind& other) {
    const auto mustDrain = [](const ItemKind& k) {
      return k.placement == Placement::Top || k.placement == Placement::GiantTop;
    };
    const auto blocksForGood = [](const ItemKind& k) {
      return k.placement == Placement::Foot || k.placement == Placement::Blaster;
    };
    const auto needsBlast = [](const ItemKind& k) {
      return k.goal == "pinata" || k.goal == "metalcrate" || k.goal == "giantpinata";
    };
    const auto collects = [](const ItemKind& k) {
      return k.placement == Placement::Wall || k.placement == Placement::Blaster;
    };
    return (mustDrain(one) && (blocksForGood(other) || mustDrain(other))) || (needsBlast(one) && needsBlast(other)) ||
           (collects(one) && collects(other)) || (one.goal == "soap" && other.goal == "bubble");
  };
  return a.goal != b.goal && !clashes(a, b) && !clashes(b, a);
}

/// Makes the level longer or shorter, by its size first and by its colours when that has gone far enough.
void Adjust(Recipe& recipe, bool longer) {
  if (longer && !recipe.hasCubeGoal && recipe.kinds.size() < 3 && recipe.size > 1) {
    recipe.hasCubeGoal = true;
  } else if (longer ? recipe.size > 1 && recipe.colorCount < 5 : recipe.colorCount > (recipe.size < 0.6f ? 3 : 4)) {
    recipe.colorCount += longer ? 1 : -1;
  } else {
    recipe.size *= longer ? 1.45f : 0.7f;
  }
}

std::string SkillLine(LevelId id) {
  return id.isSide ? fmt::format("skill ReadyCount=30 ReleaseCount=45 BombType={}\n", 1 + id.number % 2) : "";
}

}  // namespace

Recipe Generator::Choose(LevelId id, int attempt) const {
  Rng rng(id.Seed() * kAttempts + attempt);
  std::vector<const ItemKind*> known;
  for (const ItemKind& kind : ItemKinds()) {
    if (kind.firstLevel < id.PlayerLevel()) known.push_back(&kind);
  }
  const bool isPractice = !id.isSide && id.number - known.back()->firstLevel <= kPracticeLevels;

  Recipe recipe{.colorCount = rng.Int(4) == 0 && !isPractice ? 5 : 4, .seed = rng.Next()};
  // The layout and the leading item are dealt, to keep neighbours apart; only when they will not go together is the
  // layout drawn.
  recipe.motif = attempt < 3 ? &motifs[Dealt(motifs.size(), id.number, id.isSide + 1)] : &rng.Pick(motifs);
  recipe.kinds = {isPractice ? known.back() : known[Dealt(known.size(), id.number, id.isSide + 3)]};
  const size_t wanted = isPractice                                  ? 1 + (id.number - known.back()->firstLevel) / 2
                        : id.PlayerLevel() > 100 && rng.Int(3) == 0 ? 3
                                                                    : 2;
  // A kind that fills no zone would leave the layout bare.
  const auto isBare = [&] {
    return std::ranges::none_of(recipe.kinds,
                                [](const ItemKind* kind) { return !kind->goal.empty() && kind->most >= 8; });
  };
  for (int draws = 0; draws < 100 && recipe.kinds.size() < 3 && (recipe.kinds.size() < wanted || isBare()); ++draws) {
    const ItemKind* candidate = isPractice ? known[rng.Int(std::min<int>(known.size(), 7))] : rng.Pick(known);
    // These fit nearly every layout, and would crowd out the kinds that often find no place.
    if (candidate->placement == Placement::Foot && rng.Int(3) != 0) continue;
    if (std::ranges::all_of(recipe.kinds, [&](const ItemKind* kind) { return GoTogether(*kind, *candidate); }))
      recipe.kinds.push_back(candidate);
  }
  // Kinds with few places to go choose first.
  std::ranges::stable_partition(recipe.kinds, [](const ItemKind* kind) {
    return kind->placement == Placement::Foot || kind->placement == Placement::Blaster;
  });
  recipe.hasCubeGoal = recipe.kinds.size() < 3 && rng.Int(4) == 0;
  return recipe;
}

std::string Generator::Generate(LevelId id, const BoardSet& takenBoards) const {
  std::string lastProblem = "no layout suits its items";
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Recipe recipe = Choose(id, attempt);
    for (int adjustment = 0; adjustment < kAdjustments; ++adjustment) {
      const std::optional<std::string> composed = Compose(recipe);
      if (!composed || takenBoards.HasLike(BoardOf(*composed)) || ItemShare(BoardOf(*composed)) < kFewestItems) break;
      const std::string body = SkillLine(id) + *composed;
      if (!BrokenRules(LevelSource::Compile(body)).empty()) break;

      try {
        int moves = EstimateMoves(id, body);
        if (moves >= kPleasantFrom && moves <= kPleasantTo) {
          const Tuning tuning = Tune(id, body);
          if (moves = tuning.moves; moves >= kFewestMoves && moves <= kTolerableTo) return tuning.lines + body;
        }
        Adjust(recipe, moves < kPleasantFrom);
      } catch (const std::runtime_error& error) {
        // Mostly a board that can run out of moves to make, but a fault of the game would show here too.
        lastProblem = error.what();
        fmt::print(stderr, "level {} passes over a board: {}\n{}", id.Text(), lastProblem, body);
        break;
      }
    }
  }
  throw std::runtime_error(lastProblem);
}

}  // namespace tovik::levels
