#pragma once

#include "framework/views/base_window.h"

namespace tovik {

class Text;

/// The base of a window that pays the builder's coins, multiplied for an advertisement. Every way out of it pays, and
/// pays once.
class IdleRewardWindow : public BaseWindow {
 public:
  void OnClickReturnBtn() override { OnClaimClick(); }

 protected:
  struct Offer {
    /// For analytics and the advertisement.
    std::string_view name;
    int64_t benifit = 0;
    float adPlus = 1;
    bool hasAdsLeft = false;
  };
  enum class Claim { Plain, WithAd };

  void Bind(Binder& bind) override;
  void UpdateView(const Offer& shown);
  /// The coins have set out for the counter, and the window is about to close.
  virtual void OnClaimed(Claim claim, int64_t amount) = 0;
  void LogCoinChange(int64_t amount) const;

 private:
  void OnClaimClick() { Pay(Claim::Plain); }
  void OnAdClaimClick();
  void Pay(Claim claim);

  Ref<Text> text_money, text_adplus, text_btn;
  Ref<Node> btn_ad, btn_ad_img;
  Offer offer;
};

}  // namespace tovik
