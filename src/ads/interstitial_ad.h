#pragma once

#include <string>

#include "engine/core/callback.h"

namespace tovik {

/// The full-screen advertisement between two levels: asks its gate, plays it, counts it and records it.
struct InterstitialAd {
  enum class Outcome { NotDue, Refused, Playing };

  /// "MainSuccesInsert" or "MainFailInsert".
  std::string placement;
  /// The name in analytics; the record of its closing has the second, if there is one.
  std::string window, closeWindow;
  /// With each answer of the service, which gives several for one advertisement, until its close or failure. Only
  /// while the owner exists.
  Action onAnswer;
  /// Runs at its close, in place of the record of its closing, before `onAnswer`. Only while the owner exists.
  Action onClose;

  Outcome Play(Owner owner) const;
};

}  // namespace tovik
