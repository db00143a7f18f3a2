#include "board/formations/formation_tile.h"
#include "rules/board/fall_manager.h"

namespace tovik {

/// A rock of five layers that takes every hit. Its last sets off the whole formation, wave by wave.
class Stone final : public FormationTile {
 public:
  int GetGoalType() const override { return GoalTypeOf("Stone"); }

  bool Use(const Hit& hit) override {
    if (!hit.IsNeighbor() && !hit.IsBlast()) return false;
    stateSpr->SetActive(true);
    if (--thick == 0) {
      isStart = true;
      PlayExplosion();
      return true;
    }
    stateSpr->SetSprite(stoneState.at(thick - 1));
    const Damage& damage = kDamage.at(thick - 1);
    stateSpr->node->SetLocalPosition(damage.position);
    const float turn = thick == kLayers - 1 ? CosmeticRandom().Int(-kFirstDamageTurn, kFirstDamageTurn) : kDamageTurn;
    stateSpr->node->SetRotation({kDamageTurn, kDamageTurn, turn});
    PlaySound(damage.sound);
    spark->SetActive(thick == 1);
    PlayParticleEffect(thick);
    return true;
  }

  /// Whether the stone in that direction is a stone, and which.
  bool CheckStoneByDirection(Direction direction) const { return CheckTileByDirection(direction); }
  Ref<Stone> GetStoneByDirection(Direction direction) const { return GetTileByDirection(direction).As<Stone>(); }

  /// Breaks the stone now, when it lost its own last layer, or after a moment, when a neighbour set it off.
  void PlayExplosion() {
    explosionState = kExploding;
    if (isStart) {
      NoticeNextExplosionStones();
      Remove();
      return;
    }
    effectAni->Play("set_off");
    // Or the last move would be judged while stones are still to go.
    Later(delayTime, [this, wave = Share(FallManager::CollectTouchedCube(Touched::Item, "stone"))] {
      wave->Release();
      NoticeNextExplosionStones();
      Remove();
    });
  }

  /// Sets off the stones beside it that nothing has set off yet.
  void NoticeNextExplosionStones() {
    for (const Direction side : {Direction::Left, Direction::Right, Direction::Top, Direction::Down}) {
      const Ref<Stone> next = GetStoneByDirection(side);
      if (!next || next->explosionState != kWhole) continue;
      next->explosionState = kSetOff;
      next->PlayExplosion();
    }
  }

  /// The animation and the chips of a lost layer.
  void PlayParticleEffect(int layersLeft) {
    effectAni->Play(fmt::format("effect_stone_xiaochu{}", kLayers - layersLeft));
    ShowEffect(effectParticle, kDebrisTime);
  }

 private:
  static constexpr int kLayers = 5;
  static constexpr int kWhole = 0, kSetOff = 1, kExploding = 2;
  static constexpr int kFirstDamageTurn = 70;
  /// Degrees about each axis, but a random turn after the first hit.
  static constexpr float kDamageTurn = 1;

  /// How the damage overlay sits, and what sounds, by the layers left.
  struct Damage {
    Vec3 position;
    std::string_view sound;
  };
  static constexpr std::array<Damage, kLayers - 1> kDamage = {{{{0, -0.1f}, "item_stone_transform2"},
                                                               {{0, -0.15f}, "item_stone_transform2"},
                                                               {{0, -0.2f}, "item_stone_transform1"},
                                                               {{0, -0.1f}, "item_stone_transform1"}}};

  /// The chips of a lost layer.
  static constexpr std::string_view effectParticle = "effect_stone_chips";

  // The quarter pieces.
  static constexpr std::string_view stone_conner_A = "stone_conner_A", stone_conner_B = "stone_conner_B";
  static constexpr std::string_view stone_d_l = "stone_d_l";
  static constexpr std::array<std::string_view, 3> stone_d_m = {"stone_d_m_0", "stone_d_m_1", "stone_d_m_2"};
  static constexpr std::array<std::string_view, 3> stone_m_l = {"stone_m_l_0", "stone_m_l_1", "stone_m_l_2"};
  static constexpr std::string_view stone_m_m = "stone_m_m";
  static constexpr std::string_view stone_t_l = "stone_t_l", stone_t_m = "stone_t_m", stone_t_r = "stone_t_r";

  static constexpr std::array<std::string_view, 7> crack = {
      "StoneItem-Stone_Effect_1_Glow",  "StoneItem-Stone_Effect_1_kesik", "StoneItem-Stone_Effect_2_kesik",
      "StoneItem-Stone_Effect_2_yarik", "StoneItem-Stone_Effect_3_kesik", "StoneItem-Stone_Effect_4_kesik",
      "StoneItem-Stone_Effect_8_kesik"};
  /// A crack is drawn from so many numbers; only the lowest six show one.
  static constexpr int crackNum = 20, kCrackDrawn = 5;
  static constexpr std::array<std::string_view, kLayers - 1> stoneState = {
      "StoneItem-Stone_State_1", "StoneItem-Stone_State_2", "StoneItem-Stone_State_3", "StoneItem-Stone_State_4"};
  /// Seconds from being set off to breaking.
  static constexpr float delayTime = 0.3f;

  void Bind(Binder& bind) override {
    FormationTile::Bind(bind);
    bind("stateSpr", stateSpr);
    bind("crackSpr", crackSpr);
    bind("spark", spark);
    bind.Own(effectAni);
  }

  void Init(const ShapeSetup& setup) override {
    FormationTile::Init(setup);
    thick = kLayers;
    explosionState = kWhole;
    isStart = false;
    hasDownItem = hasLeftItem = hasLeftTopItem = hasRightItem = hasRightTopItem = hasTopItem = false;
    stateSpr->SetActive(false);
    spark->SetActive(false);
    crackSpr->SetActive(false);
  }

  void OnRemoved() override {
    PlayFeedback("item_stone_explode", "effect_stone_baozha");
    Collect(false);
  }

  QuarterPiece PieceFor(const QuarterSides& sides) const override {
    if (sides.beside && sides.aboveOrBelow) {
      return {sides.diagonal ? stone_m_m : sides.upper ? stone_conner_A : stone_conner_B, sides.right};
    }
    if (sides.beside) {
      if (sides.upper) return {stone_t_m};
      return {stone_d_m[sides.farBeside ? 1 : sides.index == 2 ? 0 : 2]};
    }
    if (sides.aboveOrBelow) return {stone_m_l[sides.farAboveOrBelow ? 1 : sides.upper ? 2 : 0], sides.right};
    if (sides.upper) return {sides.index == 0 ? stone_t_l : stone_t_r};
    return {stone_d_l, sides.index == 2};
  }

  /// The inner corner of the stone to the left reaches over it.
  void UnderLeftCorner(Ref<SpriteRenderer> quarter) override { Lower(quarter); }

  void OnLookSet() override {
    hasRightItem = CheckStoneByDirection(Direction::Right);
    hasLeftItem = CheckStoneByDirection(Direction::Left);
    hasTopItem = CheckStoneByDirection(Direction::Top);
    hasDownItem = CheckStoneByDirection(Direction::Down);
    hasRightTopItem = CheckStoneByDirection(Direction::RightUp);
    hasLeftTopItem = CheckStoneByDirection(Direction::LeftUp);
    SetCrack();
  }

  /// Over the neighbour's quarter that it reaches over, and under its face.
  int InnerCornerRaise() const override { return 1; }

  void SetCrack() {
    const int drawn = CosmeticRandom().Int(crackNum);
    if (drawn > kCrackDrawn) return;
    crackSpr->SetActive(true);
    crackSpr->SetSprite(crack.at(drawn));
    crackSpr->node->Parent()->SetRotation(CosmeticRandom().Int(-180, 180));
  }

  Ref<SpriteRenderer> crackSpr, stateSpr;
  /// The stone's own clips: a lost layer, and being set off.
  Ref<Animator> effectAni;
  Ref<Node> spark;
  int explosionState = kWhole;
  /// Which of its neighbours are stones, once it has looked.
  bool hasDownItem = false, hasLeftItem = false, hasLeftTopItem = false, hasRightItem = false, hasRightTopItem = false,
       hasTopItem = false;
  /// It lost its own last layer, and starts the chain.
  bool isStart = false;
};

TOVIK_COMPONENT(Stone);

}  // namespace tovik
