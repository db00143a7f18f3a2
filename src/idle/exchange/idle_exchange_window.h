#pragma once

#include "framework/views/base_window.h"
#include "idle/main_view/idle_top_bar_mode.h"

namespace tovik {

class Text;

/// The base of a window that sells an amount of one currency for another, a few times a day. Its argument, if it has
/// one, is the amount. The top bar lies above it for as long as it is open.
class IdleExchangeWindow : public BaseWindow {
 protected:
  struct Terms {
    /// For analytics, as is the rate.
    std::string_view name;
    float rate = 0;
    /// 0 for the usual one.
    int defaultAmount = 0;
    int64_t maxAmount = 0;
    IdleTopBarMode topBar = IdleTopBarMode::IdleCoins;
  };

  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  /// The amount and its price.
  void UpdateView();
  /// Closes; `button` is for analytics.
  void Decline(std::string_view button);
  /// Lets the top bar down again as it closes.
  void CloseSelf() { Close(); }

  virtual Terms GetTerms() const = 0;
  virtual int64_t CostOf(int64_t amount) const = 0;
  /// What the player has of the paying currency.
  virtual int64_t Funds() const = 0;
  virtual bool HasExchangesLeft() const = 0;
  virtual void OnShortOfFunds() = 0;
  virtual void Exchange() = 0;

  int64_t exchangenum = 0, cost = 0;

 private:
  void OnClose() override;
  void OnExchangeClick();
  void OnCancelClick() { Decline("thanks"); }
  void OnCloseClick() { OnClickReturnBtn(); }

  Ref<Text> text_exchangenum, text_cost;
};

}  // namespace tovik
