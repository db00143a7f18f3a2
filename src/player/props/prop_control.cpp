/*
 * Fills a reward icon from a PropInfo. SetProp first rebuilds the picture, then shows one of two
 * label sets: duration and count for a timed booster, or the single count label, worded by
 * CountText, for the rest.
 */
#include "player/props/prop_control.h"

#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/personal_info/prop_head_prefab.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;
using GlobalFunc::ShowFormat;

constexpr float kTimedPictureScale = 0.84f;

std::string CountText(const PropInfo& prop) {
  switch (prop.propId) {
    case HEART_TIME:
      // Here the count is a duration in seconds: 5400 becomes 5400000 ms. Widening to 64 bits
      // comes before the multiplication, which would overflow an int from about 25 days on.
      return GlobalFunc::ParseTime(ShowFormat::dh_m, 1, int64_t{prop.count} * 1000);
    case PROP_PROFILE_PHOTO:
    case PROP_PHOTO_FRAME:
    case PROP_REDBAG:
    case Chest:
      return "";
    default:
      return prop.count != 0 ? fmt::format("+{}", prop.count) : "";
  }
}

}  // namespace

TOVIK_COMPONENT(PropControl);

void PropControl::Bind(Binder& bind) {
  bind("propNode", propNode);
  bind("labelCount", labelCount);
  bind("timeNode", timeNode);
  bind("timeText", timeText);
  bind("freeLabelCount", freeLabelCount);
}

void PropControl::SetProp(const PropInfo& prop, const PropLook& look) {
  ShowPicture(prop);
  const bool timed = PropHelper::IsTimedBooster(prop.propId);
  // A timed booster's picture makes room for its duration.
  propNode->SetScale(timed ? kTimedPictureScale : 1);
  timeNode->SetActive(timed);
  freeLabelCount->SetActive(timed);
  labelCount->SetActive(!timed);
  if (timed) {
    timeText->SetText(GlobalFunc::ParseTime(ShowFormat::hms, 2, int64_t{prop.seconds} * 1000, true));
    freeLabelCount->SetText(prop.count != 0 ? std::to_string(prop.count) : "");
  } else {
    labelCount->SetText(CountText(prop));
    if (look.fontSize) labelCount->SetFontSize(*look.fontSize);
    if (prop.propId == HEART) labelCount->SetAlign({0.5, 0.5});
  }
  // Applied last, so that an alignment given by the caller wins over the centring of a life's
  // count.
  if (look.alignment) labelCount->SetAlign(*look.alignment);
}

void PropControl::ShowPicture(const PropInfo& prop) {
  // An icon may be filled more than once, so the old picture goes first.
  propNode->DestroyChildren();
  const Ref<Node> picture = PropHelper::CreatePicture(prop.propId, propNode);
  // Only a picture that carries a PropHeadPrefab needs the image index. An id without a picture
  // gives a null node, and the icon then shows its labels alone.
  if (const auto avatar = picture ? picture->Get<PropHeadPrefab>() : nullptr) {
    avatar->SetInfo(prop.imgId, prop.propId == PROP_PHOTO_FRAME);
  }
}

}  // namespace tovik
