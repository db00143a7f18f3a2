#include "board/piles/docked_pile.h"
#include "engine/effects/particle_emitter.h"

namespace tovik {

/// A stand of nine toys. Every hit knocks one off, and each counts for the goal.
class Shop final : public DockedPile {
 public:
  int GetGoalType() const override { return GoalTypeOf("CanToss"); }
  int GetCurrentState() const override { return static_cast<int>(toys.size()); }

  bool Use(const Hit& hit) override {
    if (!hit.IsNeighbor() && !hit.IsBlast()) return false;
    ani->Play(fmt::format("effect_toyduck_standby_0{}", CosmeticRandom().Int(2)));
    PlaySound("item_ducktarget1");
    KnockOffToy();
    if (toys.empty()) Remove();
    return true;
  }

 private:
  void Bind(Binder& bind) override {
    DockedPile::Bind(bind);
    bind.Children("toys", toys);
  }

  void Init(const ShapeSetup& setup) override {
    DockedPile::Init(setup);
    score = 250;
    CosmeticRandom().Shuffle(toys);
  }

  /// Toys are left only when the stand has been destroyed without a hit.
  void OnRemoved() override {
    DockedPile::OnRemoved();
    PlayFeedback("item_ducktarget2", "effect_toyduck_toy");
    while (!toys.empty()) KnockOffToy();
  }

  void KnockOffToy() {
    const Ref<Node> toy = toys.back();
    toys.pop_back();
    toy->SetActive(false);
    ShowEffect("effect_toyduck_duck", kDebrisTime, toy->Position())
        ->Find("toy")
        ->Get<ParticleEmitter>()
        ->SetAttribute("sprites", toy->name);
    Collect(false);
  }

  /// Those still standing, each named for its picture.
  std::vector<Ref<Node>> toys;
};

TOVIK_COMPONENT(Shop);

}  // namespace tovik
