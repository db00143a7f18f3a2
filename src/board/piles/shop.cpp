#include "board/piles/docked_pile.h"
#include "engine/effects/particle_emitter.h"

namespace tovik {

/// A stand of nine toys. Every hit knocks one off, and each counts for the goal.
class Shop final : public DockedPile {
 public:
  int GetGoalType() const override { return GoalTypeOf("CanToss"); }
  int GetCurrentState() const override { return thick; }

  bool Use(const Hit& hit) override {
    if (!hit.IsNeighbor() && !hit.IsBlast()) return false;
    shopAni->Play(fmt::format("effect_toyduck_standby_0{}", CosmeticRandom().Int(2)));
    PlaySound("item_ducktarget1");
    KnockOffToy();
    if (thick == 0) Remove();
    return true;
  }

  /// What a blaster's line does: the stand goes, and every toy still on it counts.
  void Destroy() override {
    DockedPile::Destroy();
    while (thick > 0) KnockOffToy();
  }

 private:
  static constexpr int kToys = 9;

  void Bind(Binder& bind) override {
    DockedPile::Bind(bind);
    bind.Children("toys", childs);
    bind.Own(shopAni);
  }

  void Init(const ShapeSetup& setup) override {
    DockedPile::Init(setup);
    thick = kToys;
    score = 250;
  }

  /// Mixes the order in which the toys go: one pass, each toy trading places with one drawn from all of them.
  void InitWithFile(std::string_view) override {
    for (size_t i = 0; i < childs.size(); ++i) {
      const size_t other = CosmeticRandom().Int(static_cast<int>(childs.size()));
      if (other != i) std::swap(childs[i], childs[other]);
    }
  }

  void OnRemoved() override {
    DockedPile::OnRemoved();
    PlayFeedback("item_ducktarget2", "effect_toyduck_toy");
  }

  /// The first toy when all are left, the last when one is.
  void KnockOffToy() {
    const Ref<Node> toy = childs.at(kToys - thick);
    toy->SetActive(false);
    ShowEffect("effect_toyduck_duck", kDebrisTime, toy->Position())
        ->Find("toy")
        ->Get<ParticleEmitter>()
        ->SetAttribute("sprites", toy->name);
    Collect(false);
    --thick;
  }

  /// The toys, each named for its picture.
  std::vector<Ref<Node>> childs;
  Ref<Animator> shopAni;
};

TOVIK_COMPONENT(Shop);

}  // namespace tovik
