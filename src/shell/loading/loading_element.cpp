/*
 * Chooses, builds and animates the picture in front of the loading curtain. `Create` turns a
 * request into a kind of picture and returns it hidden; the loading screen shows it, brings it in
 * with `PopIn` or `PlayOwnClip`, and sends it off with `Leave`.
 */
#include "shell/loading/loading_element.h"

#include "framework/screen/set_adaptation.h"

namespace tovik {
namespace {

using Picture = LoadingElement::loadingElement;

/// The levels that bring in a booster, from level 2 on, and what they show.
constexpr Picture kLessons[] = {Picture::itemRocket, Picture::itemBomb, Picture::itemDisco, Picture::itemBombARocket,
                                Picture::itemDoubleBomb};
constexpr int kFirstLessonLevel = 2;

/// Under the second skin, but for the login picture.
Ref<LoadingElement> _createLoadingElement(Picture element, Ref<Node> parent) {
  // Each picture needs its row in `loadingRes`, since the search result is read straight away.
  const std::string_view path =
      std::ranges::find(LoadingElement::loadingRes, element, [](const auto& row) { return row.first; })->second;
  return Instantiate<LoadingElement>(element == Picture::login ? std::string(path) : fmt::format("Skin2/{}", path),
                                     parent);
}

}  // namespace

TOVIK_COMPONENT(LoadingElement);

LoadingElement::loadingElement LoadingElement::GetLoadingType(bool isEnterGame, LoadingType type, int level) {
  if (type == LoadingType::refresh) return Picture::refresh;
  if (type == LoadingType::login) return Picture::login;
  if (type == LoadingType::Build) return Picture::Build;
  if (!isEnterGame || level < kFirstLessonLevel) return Picture::character1;
  // Level 2 gives lesson 0, the rocket, and level 6 gives lesson 4, the double bomb. Level 7 gives
  // 5, past the end of the list, so a random entry picture is taken.
  const int lesson = level - kFirstLessonLevel;
  return lesson < std::ssize(kLessons) ? kLessons[lesson] : CosmeticRandom().Pick(enterType);
}

Ref<LoadingElement> LoadingElement::Create(bool isEnterGame, LoadingType type, int level, Ref<Node> parent) {
  const Ref<LoadingElement> element = _createLoadingElement(GetLoadingType(isEnterGame, type, level), parent);
  if (!element) return {};
  // Stays hidden because a picture may be made one switch ahead of its use.
  element->SetActive(false);
  if (const Ref<SetAdaptation> adaptation = element->node->Get<SetAdaptation>()) adaptation->SetPosition();
  return element;
}

void LoadingElement::PopIn() { node->Get<Animator>()->Play("pop_in"); }

// The clip is named after the first child's node, so renaming that node breaks it. For
// "Loading_animation_rocket3" the suffix is added first, which makes the closing clip
// "Loading_animation_rocket3_EN_end".
void LoadingElement::PlayOwnClip() {
  resAni = node->Child(0)->Get<Animator>();
  if (!resAni) return PopIn();
  std::string clip = resAni->node->name;
  if (clip == "Loading_animation_rocket3") clip += "_EN";
  resAni->Play(clip);
  endAniName = clip + "_end";
}

void LoadingElement::Leave() {
  // Set by `PlayOwnClip` alone, so a picture that popped in also pops out.
  if (resAni) {
    resAni->Play(endAniName);
  } else {
    node->Get<Animator>()->Play("pop_out");
  }
}

}  // namespace tovik
