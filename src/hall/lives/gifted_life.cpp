/*
 * Takes gifted lives out of the player's list and words them for the inbox and the reports.
 * Collect adds the heart first and calls Remove only if that worked, so a life stays in the list
 * while the hearts are full.
 */
#include "hall/lives/gifted_life.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_info.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr char kFromTeam[] = "help";

}  // namespace

void GiftedLife::Remove(int index, std::string_view place) {
  UserInfoModel& user = UserInfoModel::Instance();
  if (index < 0 || index >= user.LiveList().Size()) return;
  const GiftedLife life(user.LiveList()[index]);
  // Reported before the removal, because type and giver are read from the entry.
  BIClientLog::GET_LIVES(life.Type(), life.ReportedGiver().append(place));
  user.LiveList().Remove(index);
  user.Save();
}

bool GiftedLife::Collect(int index) {
  if (!HeartHelper::AddOneHeart()) {
    ShowToast(Word::GetWord("Tips_lives_full"));
    return false;
  }
  Remove(index);
  GameSetting::PlayEffect("ui_life_collect");
  return true;
}

void GiftedLife::SendCollected(Vec3 heartPosition) {
  using KvConst::PROP_ID::HEART;
  SendNotification(NOTICE_GET_HEART_POS, heartPosition);
  // A count below 1 stands for a life that goes from the inbox to the top bar.
  SendNotification(NOTICE_PROPS_CHANGE, PropChanges{{HEART, {{.propId = HEART, .count = -1}}}});
  SendNotification(NOTICE_GIFT_LIFE_CHANGE);
}

// Types not named here give an empty string, so Remove then reports the place alone.
std::string GiftedLife::ReportedGiver() const {
  if (Type() == kFromTeam) return entry.GetString("from_user_info", "name");
  if (Type() == "DAILY_REWARD") return Word::GetWord("Lives_bar_title2");
  return Type() == "STAR_CHEST" ? Word::GetWord("Lives_bar_title") : "";
}

// Unlike ReportedGiver, has a text for every type: "Month_chest2" is reported without a giver but
// shown under "SQ30day_title", and an unknown type falls back to "Hb_lives".
std::string GiftedLife::Giver() const {
  const std::string type = Type();
  if (type == kFromTeam || type == "DAILY_REWARD" || type == "STAR_CHEST") return ReportedGiver();
  const bool monthChest = type == "Month_chest1" || type == "Month_chest2" || type == "Month_chest3";
  return Word::GetWord(monthChest ? "SQ30day_title" : "Hb_lives");
}

std::string GiftedLife::Message() const {
  return Word::GetWord(Type() == kFromTeam ? "Lives_bar_stn" : "Lives_bar_stn2");
}

}  // namespace tovik
