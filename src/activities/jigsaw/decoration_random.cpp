/*
 * Dresses a node in one of several fixed arrangements of decorations. `Fill` looks the decorations
 * up by path and builds two lists for each group, nodes and positions, matched by index. `ShowAny`
 * draws a group and `Show` switches its nodes on and places them. `Fill` has to run first, which
 * is why the component fills on creation and shows on its first frame.
 */
#include "activities/jigsaw/decoration_random.h"

#include "engine/engine.h"

namespace tovik {
namespace {

// The values serve as indexes into `kPaths`, so both must keep the same order.
enum Decoration { character1, character2, character3, film1, film2, sticker1, sticker2, sticker3 };

struct Member {
  Decoration decoration;
  Vec2 position;
};

const std::array<std::vector<Member>, DecorationGroups::kGroups> kArrangements = {{
    {{character1, {-260, 0}}, {film1, {220, 40}}},
    {{character1, {-260, 80}}, {sticker1, {250, -180}}},
    {{character2, {260, -160}}, {sticker2, {-230, 0}}},
    {{character2, {260, -160}}, {sticker3, {-250, 50}}},
    {{character3, {260, 150}}, {sticker1, {-260, -180}}},
    {{character3, {260, 150}}, {film1, {-230, -110}}},
    {{film1, {-230, -110}}, {sticker3, {230, 50}}},
    {{film2, {250, -130}}, {sticker2, {-230, 0}}},
    {{character3, {-260, 80}}, {film1, {190, 35}}, {sticker3, {230, -60}}},
    {{character2, {260, -160}}, {film2, {-230, -40}}, {sticker2, {-230, 60}}},
}};

}  // namespace

TOVIK_COMPONENT(DecorationRandom);

const std::array<const char*, 8> DecorationGroups::kPaths = {
    "decoration/character1", "decoration/character2", "decoration/character3", "decoration/film1",
    "decoration/film2",      "decoration/sticker1",   "decoration/sticker2",   "decoration/sticker3"};

void DecorationGroups::Fill(Ref<Node> root) {
  std::array<Ref<Node>, kPaths.size()> decorations;
  for (size_t i = 0; i < kPaths.size(); ++i) decorations[i] = root->FindDeep(kPaths[i]);
  for (int group = 0; group < kGroups; ++group) {
    Dgroup[group].clear();
    DgroupPos[group].clear();
    for (const auto& [decoration, position] : kArrangements[group]) {
      // A decoration missing from the node is left out of both lists, which keeps their indexes
      // matched.
      if (!decorations[decoration]) continue;
      Dgroup[group].push_back(decorations[decoration]);
      DgroupPos[group].emplace_back(position.x, position.y, 0);
    }
  }
}

// Expects the decorations to be hidden beforehand, as it turns nodes on but none off. A group out
// of range throws at `at`.
void DecorationGroups::Show(int group) const {
  for (size_t i = 0; i < Dgroup.at(group).size(); ++i) {
    Dgroup[group][i]->SetActive(true);
    Dgroup[group][i]->SetLocalPosition(DgroupPos[group][i]);
  }
}

int DecorationGroups::ShowAny() const {
  const int group = CosmeticRandom().Int(kGroups);
  Show(group);
  return group;
}

void DecorationRandom::OnCreate() { groups.Fill(node); }

void DecorationRandom::OnFirstFrame() { group = groups.ShowAny(); }

}  // namespace tovik
