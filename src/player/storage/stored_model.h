#pragma once

#include <functional>
#include <string_view>

#include "framework/models/model_manager.h"

namespace tovik {

/// The object stored under `key`, or none. A text that is not an object is kept under `key` + "_BACKUP".
Json LoadStored(std::string_view key);
/// Writes through to the disk; or, unless `waitsForDisk`, starts the write and returns at once.
void SaveStored(std::string_view key, const Json& document, bool waitsForDisk = true);

/// Gives `document` the members of `defaults` that it lacks, `depth` levels down. A plain value that stands where
/// `defaults` has an object or an array counts as lacking.
void AddMissing(const Json& document, const Json& defaults, int depth = 1);

/// A model that is kept in the store under its own name.
class StoredModel : public BaseModel {
 public:
  using BaseModel::BaseModel;

  /// Writes at once, on a thread of its own: the disk has it shortly after, and surely after the store's next flush.
  void Save() const { SaveStored(ProxyName(), data, false); }

 protected:
  /// Takes the stored document, or else the shipped one. Returns whether there was a stored one.
  bool LoadOrSeed(std::string_view configPath);
  /// The same for a large document that the constructor does not read, and a shipped one is given `seed` and saved:
  /// the text is read on a worker while the later models are made, and the document is in place once they are.
  void LoadOrSeedAside(std::string_view configPath, std::function<void(const Json&)> seed);
};

}  // namespace tovik
