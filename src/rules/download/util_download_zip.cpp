/*
 * Downloads what the server offers during play: level packages, the red paper table, configuration
 * texts, pictures and single files. `CheckServerLevelData` compares an offer with the version
 * stored for its kind and starts the matching download; the version is stored only once the
 * content is in use, so a failed one is taken up again at a later offer. Packages, pictures and
 * files share `tryCount`, which rises with network failures and, at its limit, stops further
 * tries. The table and the configuration texts neither read nor raise it.
 */
#include "rules/download/util_download_zip.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/store.h"
#include "framework/bus/event_manager.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/levels.h"
#include "player/document/user_info_model.h"
#include "player/red_paper/red_paper_config_model.h"
#include "rules/download/level_package.h"
#include "rules/download/util_zip.h"

namespace tovik {
namespace {

// 8 MiB for a picture, a table or a text, 32 MiB for a package.
constexpr size_t kMaxFileBytes = size_t{8} << 20, kMaxPackageBytes = size_t{32} << 20;
constexpr int kMaxPictureSide = 2048;

// Server offers fetch one level package at a time. An offer that comes meanwhile waits in
// `nextPackage`, where a newer one replaces it.
bool isFetchingPackage = false;
Json nextPackage;

// Without dots and slashes a name cannot lead out of the data folder. The empty name passes, so a
// caller that needs a file must test for it. `isalnum` is undefined for negative values, hence the
// unsigned letter.
bool IsPlainName(std::string_view name) {
  return std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

constexpr std::string_view kOutOfTries = "tryCount Out of range";

/// The body, or why there is none: the transfer's own reason, or why it was not tried. The result follows the download;
/// none when it was not tried, which `done` hears as an answer without a status.
std::shared_ptr<const HttpProgress> FetchUnlessFailedBefore(const std::string& url, size_t maxBytes,
                                                            std::function<void(const HttpResponse&)> done) {
  const std::optional<Url> address = Url::Parse(url);
  if (Util_DownloadZip::tryCount >= Util_DownloadZip::MaxTryCount || !address || !address->IsWeb()) {
    const bool outOfTries = Util_DownloadZip::tryCount >= Util_DownloadZip::MaxTryCount;
    // Runs `done` before this function returns, so callers must have their state ready before they
    // call.
    done({.error = std::string(outOfTries ? kOutOfTries : "not a web address")});
    return nullptr;
  }
  return Http::Get({.url = url, .maxBytes = maxBytes},
                   {Util_DownloadZip::Instance, [done = std::move(done)](const HttpResponse& response) {
                      // The network failed: no more are tried in this run, and this one says why it failed.
                      if (response.IsNetworkError()) ++Util_DownloadZip::tryCount;
                      done(response);
                    }});
}

/// A picture or a file. A network failure is tried again, which the count of tries refuses while `MaxTryCount` is 1, so
/// that `onFail` then hears "tryCount Out of range"; any other answer goes to `done`.
void FetchFile(const std::string& url, const Callback<const std::string&>& onFail,
               const std::function<void(const HttpResponse&)>& done) {
  // Tested at the head of each try, the repeated ones included; this is what ends the repetition
  // below.
  if (Util_DownloadZip::tryCount >= Util_DownloadZip::MaxTryCount) return onFail(std::string(kOutOfTries));
  const std::optional<Url> address = Url::Parse(url);
  if (!address || !address->IsWeb()) return onFail("file down error: not a web address");
  Http::Get({.url = url, .maxBytes = kMaxFileBytes},
            {Util_DownloadZip::Instance, [url, onFail, done](const HttpResponse& response) {
               if (!response.IsNetworkError()) return done(response);
               for (const std::string& what : {response.error, std::to_string(response.status), response.body})
                 DevLog::Write(fmt::format("{} unPackDownload Error:{}", url, what));
               DevLog::Write(fmt::format("-----tryCount: {}", Util_DownloadZip::tryCount));
               // Raised before the next try: without it a lost network would repeat the download
               // for ever.
               ++Util_DownloadZip::tryCount;
               FetchFile(url, onFail, done);
             }});
}

/// A package is looked into only once it has arrived whole; until then the transfer's own reason is the one given.
bool InstallFetched(const HttpResponse& response) {
  if (response.IsSuccess()) return LevelPackage::Install(response.body);
  SendNotification(NOTICE_LEVEL_PACKAGE_FAIL, fmt::format("Util_Zip.ExtractZip error:{}", response.error));
  return false;
}

// Called after the content is in place. If the game stops in between, the old version is still
// stored and the same offer is fetched again.
void StoreVersion(std::string_view versionKey, const std::string& version) {
  Store::SetString(versionKey, version);
  Store::Flush();
}

void FetchLevelData(const std::string& url, const std::string& version) {
  // Set before the fetch, because a refused one runs the callback at once and the callback clears
  // it; set afterwards, it would stay true and hold back each later offer.
  isFetchingPackage = true;
  Util_DownloadZip::webRequest =
      FetchUnlessFailedBefore(url, kMaxPackageBytes, [version](const HttpResponse& response) {
        // Cleared before the waiting offer is looked at, or `CheckServerLevelData` would put that
        // offer back to wait instead of starting it.
        isFetchingPackage = false;
        if (InstallFetched(response)) {
          Util_DownloadZip::DownLevelSucc(version);
        } else {
          Util_DownloadZip::FailPack(response.IsSuccess() ? "the package was not installed" : response.error);
        }
        // The place is emptied first, as the check may fill it anew. An offer of the version just
        // tried is dropped, so a failure does not repeat itself at once. When none waits, the
        // version is empty and the check returns without doing anything.
        const Json next = std::exchange(nextPackage, {});
        if (next.GetString("version") != version)
          Util_DownloadZip::CheckServerLevelData(next, Util_DownloadZip::kLevelVersion);
      });
}

void DownloadRedPaperTable(const std::string& url, const std::string& version) {
  const auto install = [version](const HttpResponse& response) {
    if (!response.IsSuccess()) return Util_DownloadZip::FailPack("loadADRewardJson error:" + response.error);
    RedPaperConfigModel& model = RedPaperConfigModel::Instance();
    // A body that the model does not accept ends here, before the version is stored.
    if (!model.SetLevelConfig(Json::TryParse(response.body))) {
      return Util_DownloadZip::FailPack("loadADRewardJson error:the table is not JSON");
    }
    model.SetLevelTimes(UserInfoModel::Instance().currentLevel());
    DevLog::Write("nuPackSucc: 下载成功");
    Util_DownloadZip::SuccessfulPack(version);
  };
  Http::Get({.url = url, .maxBytes = kMaxFileBytes}, {kNoOwner, install});
}

}  // namespace

TOVIK_COMPONENT(Util_DownloadZip);

void Util_DownloadZip::Init() {
  // One node serves the whole run: later calls find `Instance` set and only refresh the folder
  // paths.
  if (!Instance) {
    const Ref<Node> node = Node::Create("Util_DownloadZip");
    Scene::KeepAcrossScenes(node);
    Instance = node->Add<Util_DownloadZip>();
  }
  targetDirectory = KvConst::ServerLevelDataDir = LevelPackage::Folder().string() + "/";
}

// Needs `url` and `dataServerDownLevelSn`, which `CheckServerLevelData` sets just before.
void Util_DownloadZip::DownloadLevelData() { FetchLevelData(url, dataServerDownLevelSn); }

void Util_DownloadZip::FailPack(const std::string& text) { DevLog::Write("nuPackFail: " + text); }

void Util_DownloadZip::DownLevelSucc(const std::string& version) {
  BIClientLog::DOWN_LEVEL_SUCCESS(version);
  StoreVersion(kLevelVersion, version);
}

void Util_DownloadZip::SuccessfulPack(const std::string& version) { StoreVersion(kRedPaperVersion, version); }

void Util_DownloadZip::DownConfigData(const std::string& url, Callback<const std::string&> onText) {
  const auto deliver = [url, onText](const HttpResponse& response) {
    // The caller is not told of a failure.
    if (!response.IsSuccess())
      return DevLog::Write(fmt::format("Download config Json error: url = {},{}", url, response.error));
    // An empty body is dropped as well, without a line in the log, so `onText` never gets an empty
    // text.
    if (!response.body.empty()) onText(response.body);
  };
  Http::Get({.url = url, .maxBytes = kMaxFileBytes}, {kNoOwner, deliver});
}

// The two numbers are not used. An empty `path` means that the picture is shown but not kept.
void Util_DownloadZip::DownLoadImage(const std::string& url, int, int, Callback<Sprite> completeCal,
                                     Callback<const std::string&> failedDel, std::string path) {
  if (!IsPlainName(path)) return failedDel("file down error: not a plain file name");
  FetchFile(url, failedDel, [completeCal, failedDel, path](const HttpResponse& response) {
    if (!response.IsSuccess()) return failedDel("file down error:" + response.error);
    // Decoded before anything is written, so a body that is not a picture, or one beyond the
    // allowed size, leaves no file behind.
    std::optional<Bitmap> picture = Bitmap::Decode(response.body, kMaxPictureSide);
    if (!picture) return failedDel("Util_Zip.ExtractZip error:the body is not a picture");
    if (!path.empty()) {
      // Written from the decoded picture, so the file is a PNG whatever format arrived. If saving
      // fails, the caller hears `failedDel` and gets no sprite.
      const bool saved = Guarded("a downloaded picture", [&] { picture->SavePng(DataFolder::Path() / path); });
      if (!saved) return failedDel("Util_Zip.ExtractZip error:the picture could not be kept");
    }
    // Last, because the picture is moved away here and the saving above still needs it.
    completeCal(Sprite::FromBitmap(std::move(*picture)));
  });
}

void Util_DownloadZip::DownLoadFileTo(const std::string& url, const std::string& file,
                                      Callback<const std::string&> onFail, Callback<> onDone) {
  // Here the empty name is refused, since there is always a file to write.
  if (file.empty() || !IsPlainName(file)) return onFail("file down error: not a plain file name");
  FetchFile(url, onFail, [file, onFail, onDone](const HttpResponse& response) {
    if (!response.IsSuccess()) return onFail("file down error:" + response.error);
    DataFolder::Write(file, response.body);
    onDone();
  });
}

// The second argument is not used: the package goes to the folder of `LevelPackage`. No version is
// stored, so later server offers are still compared with the one stored before.
void Util_DownloadZip::DownloadTo(const std::string& url, const std::string&, Callback<const std::string&> onFail,
                                  Callback<> onDone) {
  webRequest = FetchUnlessFailedBefore(url, kMaxPackageBytes, [onFail, onDone](const HttpResponse& response) {
    if (!response.IsSuccess()) return onFail("Util_Zip.ExtractZip error:" + response.error);
    if (LevelPackage::Install(response.body)) return onDone();
    onFail("Util_Zip.ExtractZip error: the package was not installed");
  });
}

// 0 before the first package download and after a refused one. Pictures, files and tables do not
// show here, as only package downloads set `webRequest`.
float Util_DownloadZip::GetProcess() { return webRequest ? webRequest->Fraction() : 0; }

int64_t Util_DownloadZip::GetCurrentLength() { return webRequest ? static_cast<int64_t>(webRequest->received) : 0; }

void Util_DownloadZip::OnClickPackBtn() { Util_Zip::CreateZip(dir, packDir); }

void Util_DownloadZip::CheckServerLevelData(const Json& offer, std::string_view versionKey) {
  const std::string version = offer.GetString("version");
  // Versions are compared for equality only, so the server can also lead players back to an
  // earlier one.
  if (version.empty() || version == Store::GetString(versionKey) || !offer.Has("url")) return;
  url = offer.GetString("url");
  if (url.empty()) return DevLog::Write("server url is null");
  // The table does not wait for a package under way; the two downloads are independent.
  if (versionKey == kRedPaperVersion) {
    dataServerRedPaperSn = version;
    return DownloadRedPaperTable(url, version);
  }
  if (isFetchingPackage) {
    // A copy, since the offer is needed after this call has returned. If 6 and then 7 are offered
    // while 5 is loading, only 7 is fetched afterwards.
    nextPackage = offer.Clone();
  } else {
    dataServerDownLevelSn = version;
    DownloadLevelData();
  }
}

}  // namespace tovik
