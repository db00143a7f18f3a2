#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/net/transport.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovik {

/// Fetches what the server points to: web addresses only, and of a limited size. Once the network has failed a
/// package, a file or a picture, no more of those are tried in this run. The one instance lives across scene switches
/// from the start on, and the downloads are its own.
class Util_DownloadZip final : public Component {
 public:
  /// The one instance, once `Init` has made it.
  static inline Ref<Util_DownloadZip> Instance;
  static Ref<Util_DownloadZip> GetInstance() { return Instance; }

  /// The store keys of the versions in use.
  static constexpr std::string_view kLevelVersion = "LevelDataSn", kRedPaperVersion = "redbagLevelConfigVersion";

  /// The package's archive, as it is kept in the package folder.
  static constexpr std::string_view downloadFileName = "Leveldata.zip";
  /// A network failure of a package, file or picture download raises `tryCount`; at `MaxTryCount` no more of those
  /// are tried in this run.
  static constexpr int MaxTryCount = 1;
  static inline int tryCount = 0;
  /// The archive and the folder of `OnClickPackBtn`.
  static inline std::string dir, packDir;
  /// The package folder, with a closing "/".
  static inline std::string targetDirectory;
  /// The address of the latest offer, the package's or the red-envelope table's.
  static inline std::string url;
  /// The versions being fetched: the package's, and the red-envelope table's.
  static inline std::string dataServerDownLevelSn, dataServerRedPaperSn;

  /// Makes the one instance, and the levels that were downloaded earlier known to the loader.
  static void Init();

  /// The caller checks the text before it uses it.
  static void DownConfigData(const std::string& url, Callback<const std::string&> onText);
  /// Gives the picture, of its own size whatever `width` and `high` say, to `completeCal`, or the reason to
  /// `failedDel`. With `path`, a plain name in the data folder, the picture is also kept there as PNG.
  static void DownLoadImage(const std::string& url, int width, int high, Callback<Sprite> completeCal,
                            Callback<const std::string&> failedDel, std::string path = {});
  /// Keeps what `url` gives as `file`, a plain name in the data folder, then calls `onDone`; `onFail` hears why not.
  static void DownLoadFileTo(const std::string& url, const std::string& file, Callback<const std::string&> onFail,
                             Callback<> onDone);
  /// Installs the level package at `url` as its version would be, without recording a version; then calls `onDone`,
  /// or `onFail` with the reason. The package always goes to its own folder.
  static void DownloadTo(const std::string& url, const std::string& targetDirectory,
                         Callback<const std::string&> onFail, Callback<> onDone);
  /// Packs the folder `packDir` into the archive `dir`, for preparing a package.
  static void OnClickPackBtn();
  /// How far the latest package download has come, from 0 to 1; 0 before the size is known or without one.
  static float GetProcess();
  /// The bytes that the latest package download has received; 0 without one.
  static int64_t GetCurrentLength();

  /// The latest package download.
  static inline std::shared_ptr<const HttpProgress> webRequest;
  /// Downloads what {"version", "url"} names, unless that version is stored under `versionKey`, and stores the version
  /// once it is installed. An offer of levels that comes while another is being fetched waits for that.
  static void CheckServerLevelData(const Json& offer, std::string_view versionKey);
  /// Fetches and installs the package at `url` as version `dataServerDownLevelSn`.
  static void DownloadLevelData();
  /// A level package of that version is installed: it is reported and stored as the one in use.
  static void DownLevelSucc(const std::string& version);
  /// A package or a red-envelope table was not installed; the stored version stays, so the next offer tries again.
  static void FailPack(const std::string& text);
  /// The red-envelope level table of that version is in use: it is stored as such.
  static void SuccessfulPack(const std::string& version);
};

}  // namespace tovik
