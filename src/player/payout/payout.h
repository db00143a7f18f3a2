#pragma once

#include <optional>
#include <string_view>

namespace tovik {

/// What the windows that ask for a cash payout share. An address goes to the server only, never to a log or to
/// analytics.
namespace Payout {

/// In characters.
inline constexpr int kMaxAddressLength = 254;

/// Which characters besides the letters and digits of every script make up the words of an address.
enum class Joiners {
  /// "_" and its like in other scripts.
  Connectors,
  Underscore,
};

/// Blanks may surround the address.
bool IsEmail(std::string_view text, Joiners joiners = Joiners::Connectors);

}  // namespace Payout

/// Keeps a second tap from sending a request again while the first may still be answered.
class PendingRequest {
 public:
  static constexpr double kPatienceSeconds = 10;

  /// False while an earlier request is still awaited.
  bool TryBegin();
  void End() { begun.reset(); }

 private:
  std::optional<double> begun;
};

}  // namespace tovik
