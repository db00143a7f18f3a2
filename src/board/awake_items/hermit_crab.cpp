/*
 * Supplies the hit rule, clips and effects of a shy item, while ShyItem keeps the open state and
 * decides when the hooks run.
 */
#include "board/awake_items/shy_item.h"
#include "rules/board/level_manager.h"

namespace tovik {

/// An oyster. Every cell of a group hits it, so one group can both open and collect it.
class HermitCrab final : public ShyItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("Oyster"); }

 private:
  static constexpr float kOpenTime = 0.5f, kCloseTime = 0.6f;

  void Init(const ShapeSetup& setup) override {
    ShyItem::Init(setup);
    PlayIdle(ani, "effect_pearlshell_stand2");
  }

  bool Accepts(const Hit& hit) override {
    // After a move that ended with 12 left and found it open, `wokenAt` is 12, and groups are
    // refused until the count changes. Zero means that no such end has come yet; blasts pass
    // regardless.
    const bool moveIsOver = wokenAt > 0 && wokenAt == LevelManager::MovesLeft();
    return hit.IsBlast() || (hit.IsNeighbor() && !moveIsOver);
  }

  void OnOpened() override {
    PlayFeedback("item_oyster_open", "effect_pearlshell_opening");
    PlayInFront("effect_pearlshell_open", RenderLayer::Hinder, Const::ZORDER::TOP, kOpenTime);
  }

  void OnClosed() override {
    AttachEffect("effect_pearlshell_closing", kDebrisTime);
    PlayInFront("effect_pearlshell_close", RenderLayer::Item, Const::ZORDER::EFFECT, kCloseTime);
  }

  void OnRemoved() override {
    PlayFeedback("item_oyster_collect", "effect_pearlshell_baozha");
    Collect(false);
  }

  void PlayInFront(std::string_view clip, RenderLayer layer, int baseOrder, float seconds) {
    ani->Play(clip);
    // A higher slot index sorts further back: index 10 lies 20 below index 0.
    SortInFront(baseOrder - 2 * slot->index, seconds);
    LayerInFront(layer, seconds);
  }
};

TOVIK_COMPONENT(HermitCrab);

}  // namespace tovik
