/*
 * Dresses one calendar day by switching its backgrounds and marks on and off. The looks given
 * while the calendar is filled go through SetLook, which sets background, marks and caption
 * together. The two looks that follow a claim go through SetBackground alone, so the caption stays
 * as it was.
 */
#include "hall/daily_reward/daily_reward_cell.h"

#include <fmt/format.h>

#include "engine/templates/binder.h"
#include "engine/ui/text.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {
namespace {

std::string DayCaption(int day) { return Word::Format("SQ30day_ads_tit", day); }

/// A caption in the calendar's lettering, at that size.
std::string Lettered(std::string_view color, int size, std::string_view caption) {
  // The size does no more than pick a material by the end of its name: 22 gives the one ending in
  // "SDF 22".
  return fmt::format("<color={}><material=Pixilate - JollyGood Proper ExtraBold SDF {}>{}</material></color>", color,
                     size, caption);
}

}  // namespace

TOVIK_COMPONENT(DailyRewardCell);

void DailyRewardCell::Bind(Binder& bind) {
  bind("greenBg", greenBg);
  bind("brownBg", brownBg);
  bind("whiteBg", whiteBg);
  bind("nodeProp", nodeProp);
  bind("yes_check", yes_check);
  bind("redbag_icon", redbag_icon);
  bind("unknownBoxs", unknownBoxs);
  bind("blue_box", blue_box);
  bind("days_label", days_label);
}

void DailyRewardCell::ShowFuture(int day) { SetLook(whiteBg, DayCaption(day)); }

void DailyRewardCell::ShowToday() { SetLook(greenBg, Lettered("#FFFFFF", 16, Word::GetWord("Word_today"))); }

void DailyRewardCell::ShowPast(int day) { SetLook(brownBg, Lettered("#FDB57A", 22, DayCaption(day))); }

void DailyRewardCell::ShowClaimed() { SetBackground(brownBg); }

void DailyRewardCell::ShowNext() {
  // This has to come first, since SetBackground turns blue_box off.
  SetBackground(greenBg);
  unknownBoxs->SetActive(false);
  blue_box->SetActive(true);
}

void DailyRewardCell::SetBackground(Ref<Node> background) {
  for (const Ref<Node> look : {greenBg, brownBg, whiteBg}) look->SetActive(look == background);
  blue_box->SetActive(false);
}

void DailyRewardCell::SetReward(const PropInfo& reward) {
  // An invalid reward leaves nodeProp as it stands.
  if (reward.IsValidReward()) PropHelper::AddPropToBlockNode(nodeProp, reward);
}

void DailyRewardCell::SetLook(Ref<Node> background, std::string_view caption) {
  SetBackground(background);
  // The background alone decides both marks: white has the unknown boxes, brown the check, green
  // neither.
  unknownBoxs->SetActive(background == whiteBg);
  yes_check->SetActive(background == brownBg);
  days_label->SetText(caption);
}

}  // namespace tovik
