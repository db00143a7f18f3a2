#include "board/piles/docked_pile.h"
#include "framework/constants/notices/board.h"

namespace tovik {

/// A tray of four or five bottles, of one colour or all different. A group takes a bottle of its own colour, once in a
/// move, and a blast takes any. The bottles count for the goal, not the tray.
class ColoredSoda final : public DockedPile {
 public:
  int GetGoalType() const override { return GoalTypeOf("Soda"); }

  int GetCurrentState() const override {
    int state = static_cast<int>(bottles.size());
    for (const Bottle& bottle : bottles) state |= Util::ColorFlag(bottle.color);
    return state;
  }

  bool Use(const Hit& hit) override {
    const auto bottle = color == 0 ? MixedBottleFor(hit) : PlainBottleFor(hit);
    if (bottle == bottles.end()) return false;
    isChange = true;
    ani->Play(sodaName);
    if (color == 0) PlaySound("item_soda1");
    Take(bottle);
    if (bottles.empty()) Remove();
    return true;
  }

 private:
  struct Bottle {
    int color = 0;
    Ref<Node> picture;
  };
  using Bottles = std::vector<Bottle>;

  static constexpr float kSourceMemory = 1;

  void Bind(Binder& bind) override {
    DockedPile::Bind(bind);
    bind("soda4", soda4);
    bind("soda5", soda5);
  }

  void Init(const ShapeSetup& setup) override {
    DockedPile::Init(setup);
    score = 1000;
    color = setup.ColorNumber();

    const bool holdsFive = setup.Thick() == 5;
    sodaName = holdsFive ? "effect_sudashui_kuang" : "effect_sudashui_kuang1";
    const Ref<Node> soda = holdsFive ? soda5 : soda4;
    soda->SetActive(true);
    for (const Ref<Node> picture : soda->Children()) {
      const int number = color != 0 ? color : static_cast<int>(bottles.size()) + 1;
      picture->Get<SpriteRenderer>()->SetSprite(fmt::format("soda_bottle_{}", number));
      bottles.push_back({number, picture});
    }
    // The second ends the use of a prop, which is no move.
    Listen(NOTICE_AWARE_SWITCH_STATE, [this] { isChange = false; });
    Listen(NOTICE_CHANGE_SWALLOW, [this] { isChange = false; });
  }

  /// Bottles are left only when the tray has been destroyed without a hit.
  void OnRemoved() override {
    DockedPile::OnRemoved();
    PlayFeedback("item_cantoss_clear", "effect_sudashui_baozha");
    // In the order in which hits take them.
    while (!bottles.empty()) Take(color == 0 ? bottles.begin() : bottles.end() - 1);
  }

  Bottles::iterator MixedBottleFor(const Hit& hit) {
    if (hit.IsNeighbor() && !isChange) return std::ranges::find(bottles, hit.ColorNumber(), &Bottle::color);
    if (!AcceptsOncePerSource(hit, kSourceMemory)) return bottles.end();
    return bottles.begin() + Random().Int(static_cast<int>(bottles.size()));
  }

  Bottles::iterator PlainBottleFor(const Hit& hit) {
    const bool accepts = hit.IsNeighbor() ? hit.ColorNumber() == color && AcceptsOncePerMove(hit)
                                          : AcceptsOncePerSource(hit, kSourceMemory);
    return accepts ? bottles.end() - 1 : bottles.end();
  }

  void Take(Bottles::iterator bottle) {
    bottle->picture->SetActive(false);
    ShowEffect(ColorEffect("effect_sudashui_", bottle->color), kDebrisTime, bottle->picture->Position());
    bottles.erase(bottle);
    Collect(false);
  }

  Ref<Node> soda4, soda5;
  std::string_view sodaName;
  Bottles bottles;
  /// 0 for a mixed tray.
  int color = 0;
  /// A bottle has gone in this move.
  bool isChange = false;
};

TOVIK_COMPONENT(ColoredSoda);

}  // namespace tovik
