/*
 * Appends a fixed list of item names to the bound drop-down, once on creation and again at each
 * "ADDGROUP" notice. The name that comes with a notice is first moved to the end of the list, so
 * the order carries over from one notice to the next.
 */
#include "engine/ui/dropdown.h"
#include "framework/framework.h"

namespace tovik {
namespace {

constexpr std::string_view kItemNames =
    "yellowCube redCube blueCube greenCube purpleCube orangeCube horizontalRocket verticleRocket bomb yellowDisco "
    "redDisco blueDisco greenDisco purpleDisco orangeDisco ballon balloon duck giantDuck bubble crate hat "
    "yellowBalloon redBalloon blueBalloon greenBalloon purpleBalloon orangeBalloon jelly yellowCrate redCrate "
    "blueCrate greenCrate purpleCrate orangeCrate pinata twoCrate threeCrate shop egg frame giantPinata shell soda5 "
    "soda4 watermelon metalCrate";

}  // namespace

/// Fills a drop-down with the names of items, for editing levels. "ADDGROUP" lists them again, with its name last.
class groupDropCtrl final : public Component {
 private:
  void Bind(Binder& bind) override { bind("group", group); }

  void OnCreate() override {
    for (const std::string_view name : Split(kItemNames)) items.emplace_back(name);
    RegisterListener("ADDGROUP", this, &groupDropCtrl::ChangeItems);
    ChangeDropDown();
  }

  // The listener is registered with this object and must not outlive it.
  void OnDestroy() override { RemoveListener(this); }

  void ChangeItems(std::string name) {
    if (const auto found = std::ranges::find(items, name); found != items.end()) {
      // Moving b in a, b, c, d gives a, c, d, b; the others keep their order. An unknown name
      // changes nothing.
      std::rotate(found, found + 1, items.end());
    }
    ChangeDropDown();
  }

  void ChangeDropDown() {
    // The present options stay in front, so the drop-down grows by the whole list at each call.
    std::vector<std::string> options = group->Options();
    options.insert(options.end(), items.begin(), items.end());
    group->SetOptions(std::move(options));
  }

  Ref<Dropdown> group;
  std::vector<std::string> items;
};

TOVIK_COMPONENT(groupDropCtrl);

}  // namespace tovik
