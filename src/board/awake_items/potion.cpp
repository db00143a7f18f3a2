#include "board/core/awake_item.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"

namespace tovik {

/// A flask that takes the level's next potion colour after every move, and ignores groups of other colours.
class Potion final : public AwakeItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("Potion"); }
  int GetCurrentState() const override { return Util::ColorFlag(nowColor + 1); }

  bool Use(const Hit& hit) override {
    const bool breaks = hit.IsNeighbor() ? hit.ColorNumber() == nowColor + 1 : hit.IsBlast();
    return breaks && Shape::Use(hit);
  }

 private:
  static constexpr float kFadeTime = 0.5f;

  void Bind(Binder& bind) override {
    AwakeItem::Bind(bind);
    bind("otherBody", otherBody);
  }

  void Init(const ShapeSetup& setup) override {
    AwakeItem::Init(setup);
    score = 500;
    // No count of moves, so that it changes after the last one too.
    moveCount = -1;
    nowColor = setup.ColorNumber() - 1;
    // The colour it was made with, as `bit` keeps it.
    thick = bit - typeBit;
    PlayIdle(ani, "idle");
  }

  /// The bottle of the colour it has now, opaque.
  void InitWithFile(std::string_view) override { EndFade(); }

  void UseFinished(Ref<Slot>) override {
    if (slot->IsDock() || !ClaimMove(moveCount)) return;
    EndFade();
    AttachEffect("effect_potion_transform", kDebrisTime);
    PlaySound("item_bulb_transform");
    ani->Play("jolt");

    nowColor = LevelManager::CurrentLevel().GetNextPothonColor(nowColor);
    otherBody->SetSprite(Picture());
    otherBody->SetColor({1, 1, 1, 0});
    otherBody->SetActive(true);
    tween::Fade(otherBody, 1, kFadeTime).SetEase(Ease::OutBack);
    tween::Fade(sprite, 0, kFadeTime).OnComplete(this, [this] { InitWithFile(res); });
  }

  void OnRemoved() override {
    PlayFeedback("item_bulb_explode", fmt::format("effect_potion_baozha_{}", Const::ColorsName.at(nowColor)));
    Collect(false);
  }

  std::string Picture() const { return fmt::format("potion_{}", nowColor + 1); }

  void EndFade() {
    tween::Kill(sprite);
    tween::Kill(otherBody);
    otherBody->SetActive(false);
    sprite->SetSprite(Picture());
    sprite->SetColor(Color::White());
  }

  /// The incoming colour during a change.
  Ref<SpriteRenderer> otherBody;
  /// 0 yellow to 5 orange.
  int nowColor = 0;
};

TOVIK_COMPONENT(Potion);

}  // namespace tovik
