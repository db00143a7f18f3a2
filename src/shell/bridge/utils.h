#pragma once

#include <string>
#include <string_view>

namespace tovik {

/// The text codecs of the native layer, which URL-encodes its answers and then Base64-encodes them. Only UTF-8 is
/// spoken: a code page is named "utf-8", or not at all.
class Utils {
 public:
  /// Throws for text that is not Base64. Bytes that are not text in the code page give back `text` as it is.
  static std::string base64Decode(std::string_view codePage, std::string_view text);
  /// "%2B" becomes "+", and "+" a space.
  static std::string utf8Decode(std::string_view text);
  /// Gives back `text` as it is for a code page that cannot hold it.
  static std::string base64Encode(std::string_view codePage, std::string_view text);
  static std::string utf8Encode(std::string_view text);

  // The device's ids come from the native layer; these have no callers.
  static std::string createUUID() { return {}; }
  static std::string getLocalUUID() { return {}; }
  static void initUUID() {}
};

/// Where the codecs stand, beside the client identity.
namespace sdkMediaInterface {
using tovik::Utils;
}

}  // namespace tovik
