/*
 * Fills one reward card with the picture and its label, then hides the cover node. The remaining
 * methods change its size, play the landing sound or show the particles.
 */
#include "tournaments/chests/chest_prop_tip_cell.h"

#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr float kCompactScale = 0.77f;
constexpr Vec2 kLowerCentre{0.5, 0};

}  // namespace

TOVIK_COMPONENT(ChestPropTipCell);

void ChestPropTipCell::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("face", face);
  bind("nodeFront", nodeFront);
  bind("nodeProp", nodeProp);
  bind("particle", particle);
  bind("labelName", labelName);
}

void ChestPropTipCell::SetProp(const PropInfo& prop) {
  PropHelper::AddPropToBlockNode(nodeProp, prop, {.alignment = kLowerCentre});
  const std::string name =
      prop.propId == KvConst::PROP_ID::HEART_TIME ? "Chest_card_unlimited" : PropHelper::GetPropName(prop.propId);
  labelName->SetText(Word::GetWord(name.empty() ? "Chest_card_prize" : name));
  nodeFront->SetActive(false);
}

// Scales `face` and not the root, because `ChestReveal` animates the root from 0 to 1 and would
// overwrite the smaller size.
void ChestPropTipCell::MakeCompact() { face->SetScale(kCompactScale); }

void ChestPropTipCell::PlayAniTurn(float /*time*/) { GameSetting::PlayEffect("daily_bonus_card_land"); }

void ChestPropTipCell::ShowParticle() { particle->SetActive(true); }

}  // namespace tovik
