#include "shell/loading/loading_element.h"

#include "framework/screen/set_adaptation.h"

namespace tovik {
namespace {

constexpr int kFirstBoosterLevel = 2;
/// In the order in which the levels from `kFirstBoosterLevel` on bring them in; the last is only ever drawn at random.
constexpr std::string_view kBoosters[] = {"loadingRocket",      "loadingBomb",       "loadingDisco",
                                          "loadingBomb&Rocket", "loadingDoubleBomb", "loadingRocketRandom"};

std::string_view NameFor(bool isEnterGame, LoadingType type, int level) {
  if (type == LoadingType::refresh) return "loadingRefresh";
  if (type == LoadingType::Build) return "loadingBuild";
  if (!isEnterGame || level < kFirstBoosterLevel) return "loadingCharacter1";
  const int lesson = level - kFirstBoosterLevel;
  return lesson < std::ssize(kBoosters) - 1 ? kBoosters[lesson] : CosmeticRandom().Pick(kBoosters);
}

}  // namespace

TOVIK_COMPONENT(LoadingElement);

Ref<LoadingElement> LoadingElement::Create(bool isEnterGame, LoadingType type, int level, Ref<Node> parent) {
  const std::string path = type == LoadingType::login
                               ? "Skin1/AssetBundle/loginImage"
                               : fmt::format("Skin2/prefabs/load_prefabs/{}", NameFor(isEnterGame, type, level));
  const Ref<LoadingElement> element = Instantiate<LoadingElement>(path, parent);
  if (!element) return {};
  element->SetActive(false);
  if (const Ref<SetAdaptation> adaptation = element->node->Get<SetAdaptation>()) adaptation->SetPosition();
  return element;
}

void LoadingElement::PopIn() { node->Get<Animator>()->Play("pop_in"); }

void LoadingElement::PlayOwnClip() {
  resAni = node->Child(0)->Get<Animator>();
  if (!resAni) return PopIn();
  std::string clip = resAni->node->name;
  if (clip == "Loading_animation_rocket3") clip += "_EN";
  resAni->Play(clip);
  endAniName = clip + "_end";
}

void LoadingElement::Leave() {
  if (resAni) {
    resAni->Play(endAniName);
  } else {
    node->Get<Animator>()->Play("pop_out");
  }
}

}  // namespace tovik
