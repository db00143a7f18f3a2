#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "player/running/switch_scene_data.h"

namespace tovik {

/// The small picture in front of the loading screen's curtain. It moves by clips, since a scene switch kills all
/// tweens.
class LoadingElement final : public Component {
 public:
  enum class loadingElement {
    login,
    itemRocket,
    itemBomb,
    itemDoubleBomb,
    itemBombARocket,
    randomRocket,
    itemDisco,
    character1,
    refresh,
    Build
  };
  /// Where each picture's template is.
  static constexpr std::pair<loadingElement, std::string_view> loadingRes[] = {
      {loadingElement::login, "Skin1/AssetBundle/loginImage"},
      {loadingElement::itemRocket, "prefabs/load_prefabs/loadingRocket"},
      {loadingElement::itemBomb, "prefabs/load_prefabs/loadingBomb"},
      {loadingElement::itemDoubleBomb, "prefabs/load_prefabs/loadingDoubleBomb"},
      {loadingElement::itemBombARocket, "prefabs/load_prefabs/loadingBomb&Rocket"},
      {loadingElement::randomRocket, "prefabs/load_prefabs/loadingRocketRandom"},
      {loadingElement::itemDisco, "prefabs/load_prefabs/loadingDisco"},
      {loadingElement::character1, "prefabs/load_prefabs/loadingCharacter1"},
      {loadingElement::refresh, "prefabs/load_prefabs/loadingRefresh"},
      {loadingElement::Build, "prefabs/load_prefabs/loadingBuild"}};
  /// Drawn from for the levels after those that bring in a booster.
  static constexpr loadingElement enterType[] = {loadingElement::itemRocket,      loadingElement::itemBomb,
                                                 loadingElement::itemDisco,       loadingElement::itemDoubleBomb,
                                                 loadingElement::itemBombARocket, loadingElement::randomRocket};

  /// The picture for such a switch: before an early level, the booster that it brings in.
  static loadingElement GetLoadingType(bool isEnterGame, LoadingType type, int level);
  /// The hidden picture for such a switch. None if it is missing.
  static Ref<LoadingElement> Create(bool isEnterGame, LoadingType type, int level, Ref<Node> parent);

  void PopIn();
  /// Plays the clip that is named after its first child.
  void PlayOwnClip();
  /// Undoes whichever of the two it came in with.
  void Leave();

 private:
  Ref<Animator> resAni;
  std::string endAniName;
};

}  // namespace tovik
