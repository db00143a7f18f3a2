#include "activities/jigsaw/decoration_random.h"

#include "engine/engine.h"

namespace tovik {
namespace {

enum Decoration { character1, character2, character3, film1, film2, sticker1, sticker2, sticker3 };

}  // namespace

TOVIK_COMPONENT(DecorationRandom);

const std::array<const char*, 8> DecorationRandom::kPaths = {
    "decoration/character1", "decoration/character2", "decoration/character3", "decoration/film1",
    "decoration/film2",      "decoration/sticker1",   "decoration/sticker2",   "decoration/sticker3"};

const std::array<std::vector<DecorationRandom::Member>, DecorationRandom::kGroups> DecorationRandom::kArrangements = {{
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

std::vector<Ref<Node>> DecorationRandom::FindDecorations(Ref<Node> root) {
  std::vector<Ref<Node>> found;
  for (const char* path : kPaths) found.push_back(root->FindDeep(path));
  return found;
}

void DecorationRandom::Arrange(const std::vector<Ref<Node>>& decorations, int group) {
  for (const auto& [decoration, position] : kArrangements.at(group)) {
    const Ref<Node> member = decorations.at(decoration);
    if (!member) continue;
    member->SetActive(true);
    member->SetLocalPosition({position.x, position.y, 0});
  }
}

void DecorationRandom::OnCreate() { decorations = FindDecorations(node); }

void DecorationRandom::OnFirstFrame() {
  group = CosmeticRandom().Int(kGroups);
  Arrange(decorations, group);
}

}  // namespace tovik
