#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/render/sprite.h"

namespace tovik {

/// Fetches what the server points to: web addresses only, and of a limited size. A failure calls nothing.
class Util_DownloadZip {
 public:
  /// The caller checks the text before it uses it.
  static void DownConfigData(const std::string& url, Callback<const std::string&> onText);
  /// A picture that decodes is also kept as `file` in the data folder, if a name is given.
  static void DownLoadImage(const std::string& url, Callback<Sprite> onPicture, std::string file = {});
  /// Downloads what {"version", "url"} names, unless that version is stored under `versionKey`.
  static void CheckServerLevelData(const Json& offer, std::string_view versionKey);
};

}  // namespace tovik
