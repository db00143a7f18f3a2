/*
 * Writes baked files to an output folder and skips those whose digest is the same as last time.
 * The constructor loads the manifest of the last bake, which IsUpToDate and Add compare against. A
 * bake calls Begin, then Write or Produce for each file, possibly from several threads, and Finish
 * once all of them have returned.
 */
#include "tools/bake/bakery.h"

#include <sstream>

#include "engine/core/strings.h"
#include "tools/bake/digest.h"

namespace tovik::bake {
namespace {

namespace fs = std::filesystem;

/// The fingerprint on the first line, then a digest and a path on each. Its presence also marks a folder as the bake's.
constexpr std::string_view kManifest = ".manifest";

std::string Fingerprint(const Path& sources) {
  std::vector<Path> files = FilesUnder(sources);
  // The running program counts as a source, so a rebuilt tool is not taken as up to date.
  files.push_back(fs::read_symlink("/proc/self/exe"));
  std::string listing;
  for (const Path& file : files) {
    listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                           fs::last_write_time(file).time_since_epoch().count());
  }
  return Digest(listing);
}

}  // namespace

Bakery::Bakery(Path sourceFolder, Path outputFolder, Path cacheFolder)
    : sources(std::move(sourceFolder)),
      output(std::move(outputFolder)),
      cache(std::move(cacheFolder)),
      fingerprint(Fingerprint(sources)) {
  if (!fs::exists(output / kManifest)) {
    if (FilesUnder(output).empty()) return;
    throw std::runtime_error(fmt::format("error: {} holds files that were not baked", output.string()));
  }
  std::istringstream manifest(ReadBytes(output / kManifest));
  std::getline(manifest, lastFingerprint);
  // The path is the rest of the line, so it may contain spaces; the digest may not.
  for (std::string digest, path; manifest >> digest >> std::ws && std::getline(manifest, path);) {
    lastDigests[path] = digest;
  }
}

void Bakery::Write(const Path& path, std::string_view bytes) {
  // The view is used only before Add returns, so the caller's bytes need not live longer.
  Add(path, Digest(bytes), [bytes] { return std::string(bytes); });
}

void Bakery::Produce(const Path& path, std::string_view inputs, const Maker& make) {
  Add(path, Digest(inputs), [&] { return Cached(inputs, make); });
}

// The key is the inputs alone, so they must cover everything that shapes the result; otherwise an
// old entry comes back.
std::string Bakery::Cached(std::string_view inputs, const Maker& make) const {
  const Path entry = cache / Digest(inputs);
  if (fs::exists(entry)) return ReadBytes(entry);
  std::string bytes = make();
  WriteBytes(entry, bytes);
  return bytes;
}

void Bakery::Add(const Path& path, const std::string& digest, const Maker& make) {
  // Normalised and in lower case, "UI/./Icon.png" becomes "ui/icon.png", so names that differ only
  // in case count as a clash.
  const std::string name = ToLower(path.lexically_normal().string());
  if (path.is_absolute() || name.starts_with("..")) {
    throw std::runtime_error(fmt::format("error: {} is outside the output folder", path.string()));
  }
  // The lock covers only the registration, so slow makers can run side by side.
  if (std::scoped_lock lock(digestsMutex); !digests.emplace(name, digest).second) {
    throw std::runtime_error(fmt::format("error: two sources bake to {}", name));
  }
  const auto last = lastDigests.find(name);
  if (last != lastDigests.end() && last->second == digest && fs::exists(output / name)) return;
  WriteBytes(output / name, make());
}

bool Bakery::IsUpToDate() const {
  return fingerprint == lastFingerprint &&
         std::ranges::all_of(lastDigests, [this](const auto& entry) { return fs::exists(output / entry.first); });
}

// The old fingerprint is off the disk from here until Finish, so a bake that stops halfway is not
// taken as complete.
void Bakery::Begin() { WriteBytes(output / kManifest, ""); }

void Bakery::Finish() {
  // Whatever this bake did not register is left over from an earlier one.
  for (const Path& file : FilesUnder(output)) {
    if (!digests.contains(file.lexically_relative(output).string())) fs::remove(file);
  }
  std::string manifest = fingerprint + '\n';
  for (const auto& [path, digest] : digests) manifest += fmt::format("{} {}\n", digest, path);
  WriteBytes(output / kManifest, manifest);
}

}  // namespace tovik::bake
