/*
 * Builds the tile for a prize and fits it into its node. ShowFirst reads the first prize of a list
 * and passes it to Show, which takes a tile from GetProp, shows or hides the node by whether there
 * is one, and scales the tile by FittingFor. GetProp tries the kinds in turn: coins and the
 * hammer, timed boosters, then plain icons.
 */
#include "tournaments/rankings/prize_tile.h"

#include "framework/constants/kv_const.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/props/prop_control.h"
#include "player/props/prop_helper.h"
#include "player/props/strip_prop.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

constexpr char kHammerStrip[] = "prefabs/hall_prefabs/prop/stripPropHammer";
constexpr char kCoinStrip[] = "prefabs/hall_prefabs/prop/stripPropCoin";

struct Fitting {
  float scale, offsetY;
};
/// Timed boosters carry their time below them, so they are shrunk and lowered within their place: more in a row
/// than in a window's prize panel.
Fitting FittingFor(int propId, PrizeTile::Place place) {
  if (!PropHelper::IsTimedBooster(propId)) return {1, 0};
  return place == PrizeTile::Place::Row ? Fitting{0.5f, -15} : Fitting{0.8f, -15};
}

Ref<PropControl> PlainTile(const PropInfo& prop, Ref<Node> parent) {
  const auto tile = Instantiate<PropControl>(GetSkinLocation().append(PropControl::resourceFile), parent);
  tile->SetProp(prop);
  return tile;
}

}  // namespace

Ref<Node> PrizeTile::GetProp(int propId, int count, int seconds, int imgId, Ref<Node> parent) {
  if (propId == COIN) {
    // The usual amounts have their own strips; any other is written on the plain one, which the server may well ask
    // for.
    const Template own = Template::TryLoad(GetSkinLocation().append(kCoinStrip).append(std::to_string(count)));
    // With a count of 100 the name tried ends in "stripPropCoin100"; if it loads, it is used as it
    // is, with no count written on it.
    if (own) return own.Instantiate(parent);
  }
  if (propId == HAMMER || propId == COIN) {
    const auto strip =
        Instantiate<StripPropBase>(GetSkinLocation().append(propId == COIN ? kCoinStrip : kHammerStrip), parent);
    // A coin strip reads "250", a hammer strip "x3".
    strip->SetProp(propId == COIN ? std::to_string(count) : fmt::format("x{}", count));
    return strip->node;
  }
  if (PropHelper::IsTimedBooster(propId)) return GetFreeItemNode(propId, count, seconds, parent);
  // Timed boosters have returned by now, so this check does not apply to them.
  if (!KvConst::PROP_RES.contains(propId)) return {};
  return PlainTile({.propId = propId, .count = count, .seconds = seconds, .imgId = imgId}, parent)->node;
}

Ref<Node> PrizeTile::GetFreeItemNode(int propId, int propCount, int seconds, Ref<Node> parent) {
  const Ref<PropControl> tile = PlainTile({.propId = propId, .count = propCount, .seconds = seconds}, parent);
  // The product is taken in 64 bits: in a 32-bit int it would overflow above 2,147,483 seconds,
  // not quite 25 days. A negative duration counts as 0.
  tile->timeText->SetText(
      GlobalFunc::ParseTime(GlobalFunc::ShowFormat::d_h_m, 2, int64_t{std::max(seconds, 0)} * 1000, false));
  return tile->node;
}

bool PrizeTile::ShowFirst(Ref<Node> node, const Json& prizes, Place place, bool withTime, bool withImage) {
  if (!prizes.IsArray() || prizes.Size() == 0 || !prizes[0].IsObject()) {
    node->SetActive(false);
    return false;
  }
  PropInfo prize = PropInfo::FromJson(prizes[0]);
  if (!withTime) prize.seconds = 0;
  if (!withImage) prize.imgId = 0;
  return Show(node, prize, place);
}

bool PrizeTile::Show(Ref<Node> node, const PropInfo& prize, Place place) {
  const Ref<Node> tile = GetProp(prize.propId, prize.count, prize.seconds, prize.imgId, node);
  node->SetActive(!!tile);
  if (!tile) {
    // Without a tile the old children go as well, so that no earlier prize is left under the
    // hidden node.
    for (const Ref<Node> child : node->Children()) child->Destroy();
    return false;
  }
  const Fitting fitting = FittingFor(prize.propId, place);
  PropHelper::AddGameObjectToNode(node, tile, fitting.scale, fitting.offsetY);
  return true;
}

}  // namespace tovik
