#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace tovik {

/// The advertising service's stand-in. A video is a card that runs for three seconds and can be closed early; banners
/// and feed advertisements are plain panels that take no input. Nothing loads while the device has no network.
class AdService {
 public:
  static void Start();

  static void LoadRewarded();
  static void PlayRewarded();
  static void LoadInterstitial();
  static void PlayInterstitial();

  static void LoadBanner();
  /// At the "top", else at the bottom.
  static void ShowBanner(std::string_view position);
  static void HideBanner();

  /// The centre and the size are fractions of the screen, y up.
  static void LoadFeed(Vec2 centre, Vec2 size, bool showAfterLoad);
  static void ShowFeed(Vec2 centre);
  static void HideFeed();
};

}  // namespace tovik
