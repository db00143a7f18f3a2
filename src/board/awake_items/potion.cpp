#include "board/core/awake_item.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"

namespace tovik {

/// A flask that takes the level's next potion colour after every move, and ignores groups of other colours.
class Potion final : public AwakeItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("Potion"); }
  int GetCurrentState() const override { return Util::ColorFlag(_nowColor + 1); }

  bool Use(const Hit& hit) override {
    const bool breaks = hit.IsNeighbor() ? hit.ColorNumber() == _nowColor + 1 : hit.IsBlast();
    return breaks && Shape::Use(hit);
  }

 private:
  static constexpr float kFadeTime = 0.5f;

  void Bind(Binder& bind) override {
    AwakeItem::Bind(bind);
    bind("sprite", bodySpr);
    bind("otherBody", otherBody);
  }

  void Init(const ShapeSetup& setup) override {
    AwakeItem::Init(setup);
    score = 500;
    // No count of moves, so that it changes after the last one too.
    moveCount = -1;
    _nowColor = setup.ColorNumber() - 1;
    // The colour it was made with, as `bit` keeps it.
    thick = bit - typeBit;
    PlayIdle(ani, "idle");
  }

  /// The bottle of the colour it has now, opaque.
  void InitWithFile(std::string_view) override { EndFade(); }

  void UseFinished(Ref<Slot>) override {
    if (slot->IsDock() || !ClaimMove(moveCount)) return;
    a.Complete();
    EndFade();
    AttachEffect("effect_potion_transform", kDebrisTime);
    PlaySound("item_bulb_transform");
    ani->Play("jolt");

    _nowColor = LevelManager::CurrentLevel().GetNextPothonColor(_nowColor);
    otherBody->SetSprite(Picture());
    otherBody->SetColor(_col1);
    otherBody->SetColor(_col2);
    otherBody->SetActive(true);
    tween::Fade(otherBody, 1, kFadeTime).SetEase(Ease::OutBack);
    a = tween::Fade(bodySpr, 0, kFadeTime).OnComplete(this, [this] { InitWithFile(res); });
  }

  void OnRemoved() override {
    PlayFeedback("item_bulb_explode", fmt::format("effect_potion_baozha_{}", Const::ColorsName.at(_nowColor)));
    Collect(false);
  }

  std::string_view Picture() const { return colorSprites.at(_nowColor); }

  void EndFade() {
    tween::Kill(bodySpr);
    tween::Kill(otherBody);
    otherBody->SetActive(false);
    bodySpr->SetSprite(Picture());
    bodySpr->SetColor(Color::White());
  }

  /// The start colour of the incoming bottle: white, and clear.
  static constexpr Color _col1{1, 1, 1, 0}, _col2{1, 1, 1, 0};
  /// The bottles by colour index.
  static constexpr std::array<std::string_view, 6> colorSprites = {"potion_1", "potion_2", "potion_3",
                                                                   "potion_4", "potion_5", "potion_6"};

  /// The running fade of the bottle that goes.
  Tween a;
  /// The bottle.
  Ref<SpriteRenderer> bodySpr;
  /// The incoming colour during a change.
  Ref<SpriteRenderer> otherBody;
  /// 0 yellow to 5 orange.
  int _nowColor = 0;
};

TOVIK_COMPONENT(Potion);

}  // namespace tovik
