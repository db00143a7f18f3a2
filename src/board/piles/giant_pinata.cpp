#include "board/piles/docked_pile.h"

namespace tovik {

/// A popcorn machine that ignores groups, fills up with each blast and bursts at the third.
class GiantPinata final : public DockedPile {
 public:
  int GetGoalType() const override { return GoalTypeOf("GiantPinata"); }
  int GetCurrentState() const override { return thick; }

  bool Use(const Hit& hit) override {
    if (!AcceptsOncePerSource(hit, kSourceMemory)) return false;
    if (--thick == 0) return Shape::Use(hit);
    PlayFeedback("item_popcorn1", "effect_popcorn_pop");
    headAni->Play(anis.at(thick - 1));
    // Its lid jumps over the row above.
    SortInFront(Const::ZORDER::EFFECT, headAni->Length(headAni->CurrentClip()));
    return false;
  }

 private:
  static constexpr float kSourceMemory = 1.46f;
  /// Its clips by the hits left: one, two.
  static constexpr std::array<std::string_view, 2> anis = {"full", "half_full"};

  void Bind(Binder& bind) override {
    DockedPile::Bind(bind);
    bind.Own(headAni);
  }

  void Init(const ShapeSetup& setup) override {
    DockedPile::Init(setup);
    thick = 3;
    score = 5000;
  }

  void OnRemoved() override {
    DockedPile::OnRemoved();
    PlayFeedback("item_popcorn2", "effect_popcorn_dudur");
    Collect(false);
  }

  Ref<Animator> headAni;
};

TOVIK_COMPONENT(GiantPinata);

}  // namespace tovik
