#include "board/blockers/layered_item.h"

namespace tovik {

/// A melon that is cut to a half, then to a slice, and goes at the third hit.
class WaterMelon final : public LayeredItem {
 public:
  WaterMelon()
      : LayeredItem({.goal = "WaterMelon",
                     .layers = 3,
                     .scoresRefusal = true,
                     .sound = "item_watermelon_1",
                     .effect = "effect_xigua_sui"}) {}

  int GetCurrentState() const override { return thick; }

  bool Use(const Hit& hit) override {
    SortInFront(Const::ZORDER::EFFECT, kCutTime);
    return LayeredItem::Use(hit);
  }

 private:
  /// The effect of a cut stands in for the melon, and ends a moment after the melon is back.
  static constexpr float kHiddenTime = 1.4f, kCutTime = 1.5f;

  void Init(const ShapeSetup& setup) override {
    LayeredItem::Init(setup);
    sprite->SetActive(true);
  }

  /// The whole melon of its template.
  void InitWithFile(std::string_view) override { ShowTemplatePicture(); }

  /// Each cut shows the melon again when its own effect is nearly over, even if a later cut has hidden it since.
  void OnLayerLost(const Hit&) override {
    if (useEffect) useEffect.Get()->Find("sprite")->SetActive(false);
    PlaySound("item_watermelon_1");
    useEffect = Lease(AttachEffect(fmt::format("effect_xigua_xiaochu{}", HitsTaken()), kCutTime));
    sprite->SetSprite(RestPicture());
    sprite->SetActive(false);
    Later(kHiddenTime, [this] {
      sprite->SetActive(true);
      useEffect = {};
    });
  }

  std::string RestPicture() const { return fmt::format("watermelon_{}", HitsTaken() + 1); }

  Lease useEffect;
};

TOVIK_COMPONENT(WaterMelon);

}  // namespace tovik
