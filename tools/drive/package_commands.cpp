/*
 * Registers a drive command that packs the folder named first into an archive and writes it to the
 * file named second.
 */
#include "engine/core/files.h"
#include "rules/download/level_package.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

void PackLevels(Driver&, Words& words) {
  const std::string archive = LevelPackage::Pack(words.Word());
  WriteFile(std::filesystem::absolute(words.Word()), archive);
}

const bool kRegistered = Driver::Register({{"pack-levels FOLDER FILE.zip", PackLevels}});

}  // namespace
}  // namespace tovik
