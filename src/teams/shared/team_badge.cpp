/*
 * Holds the badge names on offer and turns a badge name into a sprite. `Choices` and `Show` read
 * the same table, so a name added to it becomes both choosable and showable.
 */
#include "teams/shared/team_badge.h"

#include "framework/constants/kv_const.h"

namespace tovik {
namespace {

constexpr std::string_view kChoices[] = {
    "Sword",     "Spade",       "Music",  "Lighting",    "Leaf",      "Clover",   "Cloud",   "Crown",
    "Bone",      "Basketball",  "africa", "argentina",   "australia", "austria",  "belgium", "brazil",
    "canada",    "chile",       "china",  "colombia",    "craotia",   "czech",    "denmark", "egypt",
    "england",   "finland",     "france", "germany",     "greece",    "hongkong", "india",   "indonesia",
    "ireland",   "israel",      "italy",  "japan",       "katar",     "korea",    "kuveyt",  "malaysia",
    "mexico",    "netherlands", "norway", "philippines", "poland",    "portugal", "romania", "russia",
    "singapore", "spain",       "sweden", "switzerland", "taiwan",    "thailand", "turkey",  "uae",
    "uk",        "ukraine",     "us",     "venezuela"};

}  // namespace

std::span<const std::string_view> TeamBadge::Choices() { return kChoices; }

// The match is exact: "Sword" passes through, while "sword" or an empty name becomes "social". The
// default is outside the table too, and reaches its sprite by the same fallback.
void TeamBadge::Show(Ref<Image> image, std::string_view name) {
  image->SetSprite(KvConst::GetTeamBadge(std::ranges::count(kChoices, name) > 0 ? name : kDefault));
}

}  // namespace tovik
