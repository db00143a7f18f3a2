/*
 * Finds packs and pictures by the last segment of their address among the game's files, and
 * downloads them when they are not there. LoadAssetBundle and LoadImage share Fetch, which takes a
 * lookup and a decoder for the kind of asset; the immediate methods call the same lookups without
 * it. Names are checked before a lookup on both ways.
 */
#include "idle/packs/asset_loader.h"

#include "engine/core/assets.h"
#include "engine/net/http.h"
#include "engine/scene/loop.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

constexpr size_t kMaxPictureBytes = 4 << 20;
constexpr float kPreloadSeconds = 0.2f;

/// Addresses come from the server, so only a plain name may be looked for among the game's files.
bool IsPlainName(std::string_view name) {
  // The length of 3 is given because the literal would otherwise end at its NUL, which must be
  // searched for too.
  return !name.empty() && name.find("..") == name.npos && name.find_first_of(std::string_view("\\:\0", 3)) == name.npos;
}

/// What was had, or why nothing was.
template <class Result>
struct Fetched {
  Result result;
  std::string error;
};

/// `shipped` looks a name up and `decode` reads a download; both give something false when they cannot, `decode` with
/// its reason.
template <class Result>
void Fetch(std::string_view address, size_t maxBytes, Owner owner, Result (*shipped)(std::string_view),
           Result (*decode)(std::string_view, std::string&), std::function<void(const Fetched<Result>&)> done) {
  const auto answer = Callback<const Fetched<Result>&>::WhileAlive(owner, std::move(done));
  // Posting makes shipped files answer after the caller has returned, as downloads do. The address
  // is copied, since the view may be gone by then.
  Loop::Post(kNoOwner, [=, url = std::string(address)] {
    if (!answer) return;
    if (!IsPlainName(LastSegment(url)))
      return answer(Fetched<Result>{.error = "the address names no plain file: " + url});
    if (const Result own = shipped(LastSegment(url))) return answer(Fetched<Result>{.result = own});
    const auto onResponse = [=](const HttpResponse& response) {
      Fetched<Result> fetched{.error = response.error};
      // A reason from the response stays unless decode replaces it, and the next line supplies one
      // if both left it empty, so an answer without a result has a reason.
      if (response.IsSuccess()) fetched.result = decode(response.body, fetched.error);
      if (!fetched.result && fetched.error.empty()) fetched.error = "nothing usable came from " + url;
      answer(fetched);
    };
    Http::Get({.url = url, .maxBytes = maxBytes}, {kNoOwner, onResponse});
  });
}

std::optional<Pack> DecodePack(std::string_view text, std::string& error) {
  try {
    return Pack::Parse(text);
  } catch (const Pack::Error& fault) {
    error = fmt::format("not a sound pack (line {}): {}", fault.line, fault.what());
    return {};
  }
}

std::optional<Pack> ShippedPack(std::string_view name) {
  std::string ignored;
  // A missing file reads as empty text, which Parse rejects, so it ends as no pack just as an
  // unsound one does.
  return DecodePack(Assets::Read(fmt::format("packs/{}", name)).value_or(""), ignored);
}

/// A picture's corner at its origin, one design unit a pixel.
Sprite AsPicture(Sprite sprite) { return sprite ? sprite.WithPivot({0, 0}) : sprite; }

Sprite ShippedPicture(std::string_view name) {
  // Cut at the first dot, so house.v2.png looks for house; a name without a dot is used whole.
  return AsPicture(Sprite::TryLoad(fmt::format("Skin1/images/ui/idle/{}", name.substr(0, name.find('.')))));
}

Sprite DecodePicture(std::string_view bytes, std::string& error) {
  const Sprite picture = AsPicture(Sprite::FromBytes(bytes));
  if (!picture) error = "not a picture that can be shown";
  return picture;
}

}  // namespace

AssetLoader& AssetLoader::Instance() {
  static AssetLoader loader;
  return loader;
}

Timer AssetLoader::PreloadAssetBundle(std::string_view, Owner owner, Action finish) {
  return Timer::RegisterOnComplete(kPreloadSeconds, owner, std::move(finish));
}

Json AssetLoader::LoadJsonFile(std::string_view jsonpath) {
  return Json::TryParse(ResourceManager::LoadText(jsonpath).value_or(""));
}

std::optional<Pack> AssetLoader::LoadABFromLocal(std::string_view path) {
  return IsPlainName(LastSegment(path)) ? ShippedPack(LastSegment(path)) : std::nullopt;
}

void AssetLoader::DoLoadImageLocal(std::string_view path, const std::function<void(Sprite)>& success,
                                   const Action& failed) {
  const Sprite picture = IsPlainName(LastSegment(path)) ? ShippedPicture(LastSegment(path)) : Sprite();
  // A picture that is found when success is empty calls nothing, not failed.
  if (picture && success) return success(picture);
  if (!picture && failed) failed();
}

void AssetLoader::LoadAssetBundle(std::string_view aburl, Pack::Kind kind, Owner owner,
                                  std::function<void(const Pack&)> success, std::function<void(std::string)> failed) {
  Fetch<std::optional<Pack>>(aburl, Pack::kMaxBytes, owner, ShippedPack, DecodePack, [=](const auto& fetched) {
    const std::optional<Pack>& pack = fetched.result;
    // The kind is tested after Fetch has chosen, so a shipped pack of the other kind fails without
    // a download. Both callbacks must be set here, whereas LoadImage allows an empty failed.
    if (pack && pack->kind == kind) return success(*pack);
    failed(pack ? "a pack of the other kind" : fetched.error);
  });
}

void AssetLoader::LoadImage(std::string_view url, Owner owner, std::function<void(Sprite)> success, Action failed) {
  Fetch<Sprite>(url, kMaxPictureBytes, owner, ShippedPicture, DecodePicture, [=](const auto& fetched) {
    if (fetched.result) return success(fetched.result);
    if (failed) failed();
  });
}

}  // namespace tovik
