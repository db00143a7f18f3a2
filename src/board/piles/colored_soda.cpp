#include "board/piles/docked_pile.h"
#include "framework/constants/notices/board.h"

namespace tovik {

/// A tray of four or five bottles, of one colour or all different. A group takes a bottle of its own colour, once in a
/// move, and a blast takes any. The bottles count for the goal, not the tray.
class ColoredSoda final : public DockedPile {
 public:
  int GetGoalType() const override { return GoalTypeOf("Soda"); }

  int GetCurrentState() const override {
    if (colorBit != 0) return thick | Util::ColorFlag(colorBit);
    int state = thick;
    for (const SodaData& bottle : sodaColor) state |= Util::ColorFlag(bottle.num);
    return state;
  }

  bool Use(const Hit& hit) override {
    if (!(colorBit == 0 ? ChooseMixedBottle(hit) : ChoosePlainBottle(hit))) return false;
    isChange = true;
    if (colorBit == 0) {
      Play();
    } else {
      PlayDan();
    }
    if (thick == 0) Remove();
    return true;
  }

 private:
  /// A bottle still standing.
  struct SodaData {
    /// Its colour number, 1 to 5.
    int num = 0;
    /// The name of its colour in the names of its effects.
    std::string color;
  };

  /// The bottles of a tray are named so, with their numbers from 1.
  static constexpr std::string_view popsicle_bing = "popsicle_bing";
  static constexpr int kColors = 5;
  static constexpr float kSourceMemory = 1;

  void Bind(Binder& bind) override {
    DockedPile::Bind(bind);
    bind("soda4", soda4);
    bind("soda5", soda5);
    for (int number = 1; number <= kColors; ++number) bind(fmt::format("sodaDan{}", number), sodaDan.at(number - 1));
  }

  void Init(const ShapeSetup& setup) override {
    DockedPile::Init(setup);
    score = 1000;
    colorBit = setup.ColorNumber();
    thick = setup.Thick() == kColors ? kColors : kColors - 1;
    isChange = false;
    delColor = 0;
    sodaColor.clear();
    for (int number = 1; number <= kColors; ++number) sodaColor.push_back({number, ColorEffect("", number)});
    // The second ends the use of a prop, which is no move.
    Listen(NOTICE_AWARE_SWITCH_STATE, [this] { Spawn(); });
    Listen(NOTICE_CHANGE_SWALLOW, [this] { Spawn(); });
  }

  /// The mixed tray of four or five, or the tray of four bottles of one colour.
  void InitWithFile(std::string_view) override {
    for (const Ref<Node>& look : {soda4, soda5}) look->SetActive(false);
    for (const Ref<Node>& look : sodaDan) look->SetActive(false);
    if (thick == kColors) {
      soda = soda5;
      sodaName = "effect_sudashui_kuang";
    } else {
      // The purple bottle has no place on a tray of four.
      sodaColor.pop_back();
      soda = colorBit == 0 ? soda4 : sodaDan.at(colorBit - 1);
      sodaName = "effect_sudashui_kuang1";
    }
    soda->SetActive(true);
    for (int place = 1; place <= thick; ++place) {
      const Ref<Node> picture = BottleNode(place);
      picture->SetActive(true);
      picture->Get<SpriteRenderer>()->SetSprite(fmt::format("soda_bottle_{}", colorBit != 0 ? colorBit : place));
    }
  }

  /// Called at the end of a move and of a prop's use: a mixed tray may give a group a bottle again.
  void Spawn() { isChange = false; }

  /// Bottles are left only when the tray has been destroyed without a hit.
  void OnRemoved() override {
    DockedPile::OnRemoved();
    PlayFeedback("item_cantoss_clear", "effect_sudashui_baozha");
    // In the order in which hits take them.
    while (thick > 0) {
      delColor = 0;
      Take();
    }
  }

  /// A bottle of the group's colour, or any for a blast; the one chosen is `delColor`.
  bool ChooseMixedBottle(const Hit& hit) {
    if (hit.IsNeighbor() && !isChange) {
      const auto bottle = std::ranges::find(sodaColor, hit.ColorNumber(), &SodaData::num);
      delColor = static_cast<int>(bottle - sodaColor.begin());
      return bottle != sodaColor.end();
    }
    if (!AcceptsOncePerSource(hit, kSourceMemory)) return false;
    delColor = Random().Int(static_cast<int>(sodaColor.size()));
    return true;
  }

  bool ChoosePlainBottle(const Hit& hit) {
    delColor = 0;
    return hit.IsNeighbor() ? hit.ColorNumber() == colorBit && AcceptsOncePerMove(hit)
                            : AcceptsOncePerSource(hit, kSourceMemory);
  }

  /// A bottle of a mixed tray goes.
  void Play() {
    ani->Play(sodaName);
    PlaySound("item_soda1");
    Take();
  }

  /// A bottle of a tray of one colour goes, without a sound.
  void PlayDan() {
    ani->Play(sodaName);
    Take();
  }

  /// The bottle at `delColor` leaves the tray and counts for the goal. The bottles of a mixed tray stand at the places
  /// of their colour numbers; those of one colour are taken from the last place.
  void Take() {
    const SodaData bottle = sodaColor.at(delColor);
    const Ref<Node> picture = BottleNode(colorBit == 0 ? bottle.num : thick);
    --thick;
    picture->SetActive(false);
    const std::string color = colorBit == 0 ? bottle.color : ColorEffect("", colorBit);
    ShowEffect(fmt::format("effect_sudashui_{}", color), kDebrisTime, picture->Position());
    sodaColor.erase(sodaColor.begin() + delColor);
    Collect(false);
  }

  Ref<Node> BottleNode(int place) const { return soda->Find(fmt::format("{}{}", popsicle_bing, place)); }

  /// 0 for a mixed tray, else the colour number of all of its bottles.
  int colorBit = 0;
  /// The bottles still standing, in the order of their places.
  std::vector<SodaData> sodaColor;
  /// A bottle has gone in this move.
  bool isChange = false;
  /// The index in `sodaColor` of the bottle to take.
  int delColor = 0;
  /// The look in use: one of the three below.
  Ref<Node> soda, soda4, soda5;
  /// The trays of four bottles of one colour, by colour number from 1.
  std::array<Ref<Node>, kColors> sodaDan;
  std::string_view sodaName;
};

TOVIK_COMPONENT(ColoredSoda);

}  // namespace tovik
