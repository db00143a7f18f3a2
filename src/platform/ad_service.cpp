/*
 * Plays the advertising service towards the game: requests end in named answers, chosen by the
 * native script, the network's state or the sheet on screen. Rewarded and interstitial videos
 * share `Play`, while the banner and the feed are two lasting `Overlay` objects with one panel
 * each. Loading and playing are not tied together, so a video plays without a load before it. Only
 * the feed carries something over: the size from its last load, which `ShowFeed` needs.
 */
#include "platform/ad_service.h"

#include "engine/engine.h"
#include "engine/net/network.h"
#include "platform/native_layer.h"
#include "platform/stand_in_sheet.h"

namespace tovik {
namespace {

/// A banner or a feed advertisement: at most one on screen, and it outlives scenes until it is hidden.
class Overlay {
 public:
  // Keeps views and copies no text, so the names must outlive the overlay; the two objects below
  // pass string literals.
  constexpr Overlay(std::string_view layout, std::string_view shown, std::string_view closed)
      : layout(layout), shown(shown), closed(closed) {}

  /// Gives the panel, to be placed.
  Ref<Node> Show() {
    // Showing twice reuses the panel but sends the shown answer again.
    if (!root) root = Instantiate(layout);
    Scene::KeepAcrossScenes(root);
    NativeLayer::Answer(shown);
    return root->Find("panel");
  }

  void Hide() {
    if (!root) return;
    // `root` is emptied before the node is destroyed, so a second `Hide` does nothing and the next
    // `Show` builds a new panel.
    std::exchange(root, nullptr)->Destroy();
    NativeLayer::Answer(closed);
  }

 private:
  std::string_view layout, shown, closed;
  Ref<Node> root;
};

Overlay banner("native_banner", "vexra_bannerad_will_show", "vexra_Banner_close");
Overlay feed("native_feed", "vexra_NativeFeed_will_show", "vexra_NativeFeed_close");
Vec2 feedSize;

/// Returns whether there is an advertisement now.
bool Load(std::string_view slot, std::string_view success, std::string_view failure) {
  // Without a network both choices are the failure name, so no script can make the load succeed.
  const std::string_view answer =
      NativeScript::Pick(NativeService::AdLoad, Network::IsReachable() ? success : failure, failure);
  NativeLayer::Answer(answer, Json::Object({{"provider", "standin"}, {"slotId", slot}, {"price", "0"}}));
  return answer == success;
}

void Play(const std::string& prefix, std::string_view sheet, bool rewarded) {
  const NativeOutcome scripted = NativeScript::Get(NativeService::AdPlay);
  // The start is announced before the sheet decides, so a scripted failure or silence has to be
  // known here already, or the game would hear of a start first.
  if (scripted != NativeOutcome::Fail && scripted != NativeOutcome::Silence) NativeLayer::Answer(prefix + "start");
  StandInSheet::Decide(NativeService::AdPlay, sheet, "", [=](NativeOutcome outcome) {
    if (outcome == NativeOutcome::Fail) return NativeLayer::Answer(prefix + "playBack_error");
    // A rewarded video that ran to its end sends "completed" and then "closed"; one closed early
    // sends "closed" alone, and so does any interstitial.
    if (outcome == NativeOutcome::Accept && rewarded) NativeLayer::Answer(prefix + "completed");
    NativeLayer::Answer(prefix + "closed");
  });
}

}  // namespace

void AdService::Start() {
  NativeLayer::Answer(NativeScript::Pick(NativeService::AdStart, "vexra_init_success", "vexra_init_fail"));
}

void AdService::LoadRewarded() { Load("reward", "vexra_reward_load_success", "vexra_reward_load_fail"); }
void AdService::PlayRewarded() { Play("vexra_reward_", "native_rewarded", true); }

void AdService::LoadInterstitial() {
  Load("interstitial", "vexra_interstitial_load_success", "vexra_interstitial_load_fail");
}

void AdService::PlayInterstitial() { Play("vexra_interstitial_", "native_interstitial", false); }

void AdService::LoadBanner() { Load("banner", "vexra_Banner_load_success", "vexra_Banner_fail"); }

void AdService::ShowBanner(std::string_view position) {
  const Vec2 edge{0.5, position == "top" ? 1.f : 0.f};
  const Ref<Node> panel = banner.Show();
  panel->SetAnchors(edge, edge);
  panel->SetPivot(edge);
}

void AdService::HideBanner() { banner.Hide(); }

// The size is kept even if the load then fails. Signs are dropped, so (-0.8, 0.2) is stored as
// (0.8, 0.2).
void AdService::LoadFeed(Vec2 centre, Vec2 size, bool showAfterLoad) {
  // The game reloads with an empty frame once it has forgotten its own.
  if (size.x != 0 && size.y != 0) feedSize = {std::abs(size.x), std::abs(size.y)};
  if (Load("feed", "vexra_NativeFeed_load_success", "vexra_NativeFeed_fail") && showAfterLoad) ShowFeed(centre);
}

// The anchors are the frame's two corners: centre (0.5, 0.3) with size (0.8, 0.2) gives (0.1, 0.2)
// and (0.9, 0.4).
void AdService::ShowFeed(Vec2 centre) { feed.Show()->SetAnchors(centre - feedSize * 0.5f, centre + feedSize * 0.5f); }

void AdService::HideFeed() { feed.Hide(); }

}  // namespace tovik
