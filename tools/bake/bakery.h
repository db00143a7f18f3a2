#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "tools/bake/files.h"

namespace tovik::bake {

/// What a step of the bake works with: the sources, the output folder, and a cache of costly results that several
/// builds may share. Output paths are relative and are lower-cased; each may be written once. Steps may call it from
/// several threads.
class Bakery {
 public:
  using Maker = std::function<std::string()>;

  Bakery(Path sources, Path output, Path cache);

  const Path& Sources() const { return sources; }

  /// Adds a file to the output.
  void Write(const Path& path, std::string_view bytes);
  /// Adds a file that is costly to make. `inputs` must spell out all that its bytes depend on, the version of `make`
  /// included: `make` runs only if neither the output nor the cache has the result.
  void Produce(const Path& path, std::string_view inputs, const Maker& make);
  /// The result of `make` for `inputs`, from the cache if it is there.
  std::string Cached(std::string_view inputs, const Maker& make) const;

  /// Whether the last bake finished, its files are all there, and neither a source nor this program has changed since.
  bool IsUpToDate() const;
  /// Forgets the last bake, so that one that fails halfway is never taken for finished.
  void Begin();
  /// Removes the files that no step wrote and records this bake.
  void Finish();

 private:
  void Add(const Path& path, const std::string& digest, const Maker& make);

  Path sources;
  Path output;
  Path cache;
  std::string fingerprint;
  std::string lastFingerprint;
  /// The digest of each output's inputs, by path.
  std::map<std::string, std::string> digests;
  std::map<std::string, std::string> lastDigests;
  std::mutex digestsMutex;
};

}  // namespace tovik::bake
