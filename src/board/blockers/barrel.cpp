#include "board/blockers/layered_item.h"
#include "framework/constants/notices/board.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"

namespace tovik {

/// A parcel that is unwrapped in three hits and leaves a booster in its cell.
class Barrel final : public LayeredItem {
 public:
  Barrel()
      : LayeredItem({.goal = "Barrel",
                     .layers = 3,
                     .score = 0,
                     .sound = "item_giftbox_explode",
                     .effect = "effect_giftbox_posui3"}) {}

  int GetCurrentState() const override { return thick; }

  bool Use(const Hit& hit) override {
    LayeredItem::Use(hit);
    return true;
  }

 private:
  void Init(const ShapeSetup& setup) override {
    LayeredItem::Init(setup);
    itemBit = Const::ITEM_ROCKET;
    // Once it stands in its cell.
    Later(0, [this] { GetWeightsByFile(); });
  }

  /// The wrapping of the layers left.
  void InitWithFile(std::string_view) override { ShowWrapping(); }

  bool Accepts(const Hit& hit) override {
    if (!AcceptsOncePerMove(hit)) return false;
    PlaySound("item_giftbox_transform");
    return true;
  }

  void OnLayerLost(const Hit&) override {
    ShowWrapping();
    ShowEffect(fmt::format("effect_giftbox_posui{}", HitsTaken()), kDebrisTime);
    ani->Play("jolt");
  }

  void OnRemoved() override {
    slot->ReplaceShape(itemBit);
    SendNotification(NOTICE_HINDER_CREATE_ITEM, slot->shape);
    LayeredItem::OnRemoved();
  }

  /// Draws the booster that it will leave, by the weights that the level gives its cell's group.
  void GetWeightsByFile() {
    itemBit = GetRandomItemBit(LevelManager::CurrentLevel().GetBarrelWeights(slot->X, slot->Y));
  }

  void ShowWrapping() { sprite->SetSprite(fmt::format("gift_box_0{}", HitsTaken() + 1)); }

  /// By weights such as "r:2,b:1,d:1", or evenly when none is positive.
  static int GetRandomItemBit(std::string_view text) {
    static constexpr std::string_view kKeys[] = {"r", "b", "d"};
    static constexpr int kBoosters[] = {Const::ITEM_ROCKET, Const::ITEM_BOMB, Const::ITEM_DISCO};
    std::array<int64_t, std::size(kKeys)> weights{};
    for (const std::string_view entry : Split(text, ",")) {
      const std::vector<std::string_view> pair = Split(entry, ":");
      for (size_t i = 0; pair.size() == 2 && i < weights.size(); ++i) {
        if (pair[0] == kKeys[i]) weights[i] = std::min<int64_t>(ToInteger(pair[1]).value_or(0), INT32_MAX);
      }
    }
    const int drawn = Random().Weighted(weights);
    const int booster = drawn >= 0 ? kBoosters[drawn] : Random().Pick(kBoosters);
    return booster == Const::ITEM_DISCO ? booster | RandomDropColor() * Const::SHAPE : booster;
  }

  int itemBit = Const::ITEM_ROCKET;
};

TOVIK_COMPONENT(Barrel);

}  // namespace tovik
