#pragma once

#include "framework/views/base_window.h"

namespace tovik {

class Text;

/// The base of a window that pays the builder's coins, multiplied for an advertisement. Every way out of it pays, and
/// pays once.
class IdleRewardWindow : public BaseWindow {
 public:
  void OnClickReturnBtn() override { OnClaimClick(); }
  /// What the window offers without an advertisement.
  int64_t benifit() const { return offer.benifit; }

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
  virtual void CloseSelf() { Close(); }

 private:
  void OnClaimClick() { Pay(Claim::Plain); }
  /// The close control claims like the plain claim.
  void OnCloseClick() { OnClaimClick(); }
  void OnAdClaimClick();
  void OnPlayAdSuccess() { Pay(Claim::WithAd); }
  /// The toast and the record are the advertisement's own; the window stays open for another try.
  void OnPlayAdFail() {}
  void Pay(Claim claim);

  Ref<Text> text_money, text_adplus, text_btn;
  Ref<Node> btn_ad, btn_ad_img;
  Offer offer;
};

}  // namespace tovik
