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
    for (const SodaData& bottle : bottles) state |= Util::ColorFlag(bottle.num);
    return state;
  }

  bool Use(const Hit& hit) override {
    const auto bottle = color == 0 ? MixedBottleFor(hit) : PlainBottleFor(hit);
    if (bottle == bottles.end()) return false;
    isChange = true;
    if (color == 0) {
      Play(bottle);
    } else {
      PlayDan(bottle);
    }
    if (bottles.empty()) Remove();
    return true;
  }

 private:
  /// A bottle still standing.
  struct SodaData {
    /// Its colour number, 1 to 5.
    int num = 0;
    /// The name of its colour in the names of its effects.
    std::string color;
    Ref<Node> picture;
  };
  using Bottles = std::vector<SodaData>;

  /// The bottles of a tray are named so, with their numbers from 1.
  static constexpr std::string_view popsicle_bing = "popsicle_bing";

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

    thick = setup.Thick() == 5 ? 5 : 4;
    // The second ends the use of a prop, which is no move.
    Listen(NOTICE_AWARE_SWITCH_STATE, [this] { isChange = false; });
    Listen(NOTICE_CHANGE_SWALLOW, [this] { isChange = false; });
  }

  /// The tray of four or five, and its bottles of the tray's colour or of one colour each.
  void InitWithFile(std::string_view) override {
    const bool holdsFive = thick == 5;
    sodaName = holdsFive ? "effect_sudashui_kuang" : "effect_sudashui_kuang1";
    const Ref<Node> soda = holdsFive ? soda5 : soda4;
    soda->SetActive(true);
    bottles.clear();
    for (int place = 1; place <= thick; ++place) {
      const Ref<Node> picture = soda->Find(fmt::format("{}{}", popsicle_bing, place));
      const int number = color != 0 ? color : place;
      picture->SetActive(true);
      picture->Get<SpriteRenderer>()->SetSprite(fmt::format("soda_bottle_{}", number));
      bottles.push_back({number, ColorEffect("", number), picture});
    }
  }

  /// Bottles are left only when the tray has been destroyed without a hit.
  void OnRemoved() override {
    DockedPile::OnRemoved();
    PlayFeedback("item_cantoss_clear", "effect_sudashui_baozha");
    // In the order in which hits take them.
    while (!bottles.empty()) Take(color == 0 ? bottles.begin() : bottles.end() - 1);
  }

  Bottles::iterator MixedBottleFor(const Hit& hit) {
    if (hit.IsNeighbor() && !isChange) return std::ranges::find(bottles, hit.ColorNumber(), &SodaData::num);
    if (!AcceptsOncePerSource(hit, kSourceMemory)) return bottles.end();
    return bottles.begin() + Random().Int(static_cast<int>(bottles.size()));
  }

  Bottles::iterator PlainBottleFor(const Hit& hit) {
    const bool accepts = hit.IsNeighbor() ? hit.ColorNumber() == color && AcceptsOncePerMove(hit)
                                          : AcceptsOncePerSource(hit, kSourceMemory);
    return accepts ? bottles.end() - 1 : bottles.end();
  }

  /// A bottle of a mixed tray goes.
  void Play(Bottles::iterator bottle) {
    ani->Play(sodaName);
    PlaySound("item_soda1");
    Take(bottle);
  }

  /// A bottle of a tray of one colour goes, without a sound.
  void PlayDan(Bottles::iterator bottle) {
    ani->Play(sodaName);
    Take(bottle);
  }

  void Take(Bottles::iterator bottle) {
    bottle->picture->SetActive(false);
    ShowEffect(fmt::format("effect_sudashui_{}", bottle->color), kDebrisTime, bottle->picture->Position());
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
