#include "board/formations/formation_tile.h"
#include "rules/board/fall_manager.h"

namespace tovik {

/// A rock of five layers that takes every hit. Its last sets off the whole formation, wave by wave.
class Stone final : public FormationTile {
 public:
  Stone()
      : FormationTile({"stone_t_l", "stone_t_m", "stone_m_l", "stone_conner_A", "stone_m_m"},
                      {"stone_d_l", "stone_d_m", "stone_m_l", "stone_conner_B", "stone_m_m"}) {}

  int GetGoalType() const override { return GoalTypeOf("Stone"); }

  bool Use(const Hit& hit) override {
    if (!hit.IsNeighbor() && !hit.IsBlast()) return false;
    if (--thick == 0) {
      Explode();
    } else {
      ShowDamage();
    }
    return true;
  }

 private:
  static constexpr int kLayers = 5;
  static constexpr float kWaveDelay = 0.3f;
  /// A stone has each of the cracks once in so many.
  static constexpr int kCrackOdds = 20;
  static constexpr int kFirstDamageTurn = 70;

  void Bind(Binder& bind) override {
    FormationTile::Bind(bind);
    bind("stateSpr", stateSpr);
    bind("crackSpr", crackSpr);
    bind("spark", spark);
  }

  void Init(const ShapeSetup& setup) override {
    FormationTile::Init(setup);
    thick = kLayers;
    SetCrack();
  }

  void OnRemoved() override {
    PlayFeedback("item_stone_explode", "effect_stone_baozha");
    Collect(false);
  }

  void SetCrack() {
    static constexpr std::array kCracks = {"1_Glow", "1_kesik", "2_kesik", "2_yarik", "3_kesik", "4_kesik"};
    const int crack = CosmeticRandom().Int(kCrackOdds);
    if (crack >= std::ssize(kCracks)) return;
    crackSpr->SetSprite(fmt::format("StoneItem-Stone_Effect_{}", kCracks[crack]));
    crackSpr->node->SetRotation(CosmeticRandom().Int(-180, 180));
  }

  void ShowDamage() {
    const int hits = kLayers - thick;
    stateSpr->SetSprite(fmt::format("StoneItem-Stone_State_{}", thick));
    stateSpr->node->SetRotation(hits == 1 ? CosmeticRandom().Int(-kFirstDamageTurn, kFirstDamageTurn) : 0);
    spark->SetActive(thick == 1);
    PlayFeedback(hits <= 2 ? "item_stone_transform1" : "item_stone_transform2", "effect_stone_chips");
    ani->Play(fmt::format("effect_stone_xiaochu{}", hits));
  }

  void Explode() {
    for (const Ref<Shape> neighbor : Neighbors()) neighbor.As<Stone>()->SetOff();
    Remove();
  }

  void SetOff() {
    if (std::exchange(isSetOff, true)) return;
    ani->Play("set_off");
    // Or the last move would be judged while stones are still to go.
    FallManager::HoldMove(kWaveDelay);
    Later(kWaveDelay, [this] { Explode(); });
  }

  Ref<SpriteRenderer> stateSpr, crackSpr;
  Ref<Node> spark;
  bool isSetOff = false;
};

TOVIK_COMPONENT(Stone);

}  // namespace tovik
