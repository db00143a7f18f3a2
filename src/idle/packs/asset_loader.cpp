#include "idle/packs/asset_loader.h"

#include "engine/core/assets.h"
#include "engine/net/http.h"
#include "engine/scene/loop.h"

namespace tovik {
namespace {

constexpr size_t kMaxPictureBytes = 4 << 20;

/// Addresses come from the server, so only a plain name may be looked for among the game's files.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find("..") == name.npos && name.find_first_of(std::string_view("\\:\0", 3)) == name.npos;
}

/// `shipped` looks a name up and `decode` reads a download; both give something false when they cannot.
template <class Result>
void Fetch(std::string_view address, size_t maxBytes, Owner owner, Result (*shipped)(std::string_view),
           Result (*decode)(std::string_view), std::function<void(const Result&)> done) {
  const auto answer = Callback<const Result&>::WhileAlive(owner, std::move(done));
  Loop::Post(kNoOwner, [=, url = std::string(address)] {
    if (!answer) return;
    if (!IsPlainName(LastSegment(url))) return answer({});
    if (const Result own = shipped(LastSegment(url))) return answer(own);
    const auto onResponse = [=](const HttpResponse& response) {
      answer(response.IsSuccess() ? decode(response.body) : Result());
    };
    Http::Get({.url = url, .maxBytes = maxBytes}, {kNoOwner, onResponse});
  });
}

std::optional<Pack> DecodePack(std::string_view text) {
  try {
    return Pack::Parse(text);
  } catch (const Pack::Error&) {
    return {};
  }
}

std::optional<Pack> ShippedPack(std::string_view name) {
  return DecodePack(Assets::Read(fmt::format("packs/{}", name)).value_or(""));
}

Sprite ShippedPicture(std::string_view name) {
  return Sprite::TryLoad(fmt::format("Skin1/images/ui/idle/{}", name.substr(0, name.find('.'))));
}

}  // namespace

void AssetLoader::LoadAssetBundle(std::string_view url, Pack::Kind kind, Owner owner,
                                  std::function<void(const Pack&)> success, Action failed) {
  Fetch<std::optional<Pack>>(url, Pack::kMaxBytes, owner, ShippedPack, DecodePack,
                             [=](const auto& pack) { pack && pack->kind == kind ? success(*pack) : failed(); });
}

void AssetLoader::LoadImage(std::string_view url, Owner owner, std::function<void(Sprite)> success, Action failed) {
  Fetch<Sprite>(url, kMaxPictureBytes, owner, ShippedPicture, Sprite::FromBytes, [=](const Sprite& picture) {
    if (picture) return success(picture);
    if (failed) failed();
  });
}

}  // namespace tovik
