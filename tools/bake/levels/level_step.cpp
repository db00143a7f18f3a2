/*
 * Compiles the .txt files under levels/ into level documents, reads each one back as a check, and
 * writes it encrypted and Base64-encoded under LevelJiaMi/. A fault in an entry stops the bake
 * with the file and line of that entry.
 */
#include <cstdlib>

#include "engine/storage/cipher.h"
#include "engine/text/encoding.h"
#include "rules/level/level_document.h"
#include "rules/level/level_source.h"
#include "tools/bake/steps.h"

namespace tovik::bake {
namespace {

/// As the game reads it: the environment before the shipped settings.
std::string Setting(const Json& shipped, const char* key, const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : shipped.GetString(key);
}

/// The enciphered levels of one source file, by file name.
Json Encipher(const Path& file, const std::string& text, const std::string& key, const std::string& iv) {
  const Json texts = Json::Object();
  // Lives outside the try block so that the general handler below can name the entry being worked
  // on.
  int line = 1;
  try {
    for (const LevelSource::Entry& entry : LevelSource::CompileAll(text)) {
      line = entry.line;
      if (texts.Has(entry.fileName)) throw std::invalid_argument("this level is defined twice");
      // The result is dropped: the call is made for the exception that it may throw.
      LevelDocument::Read(entry.document);
      texts.Set(entry.fileName, Base64Encode(AesEncrypt(entry.document.Dump(), key, iv)));
    }
  } catch (const LevelSource::Error& error) {
    // This error brings its own line, since no entry may have been reached yet.
    throw SourceError({file, error.line}, error.what());
  } catch (const std::exception& error) {
    throw SourceError({file, line}, error.what());
  }
  return texts;
}

}  // namespace

void BakeLevels(Bakery& bakery) {
  const std::vector<Path> files = FilesUnder(bakery.Sources() / "levels", ".txt");
  // Returns before the settings are read, so sources without levels need no settings.json here.
  if (files.empty()) return;
  const Json settings = Json::Parse(ReadBytes(bakery.Sources() / "configs/settings.json"));
  const std::string key = Setting(settings, "level_key", "TOVIK_LEVEL_KEY"),
                    iv = Setting(settings, "level_iv", "TOVIK_LEVEL_IV");
  for (const Path& file : files) {
    for (const auto& [name, text] : Encipher(file, ReadBytes(file), key, iv).Members()) {
      bakery.Write("LevelJiaMi/" + name + ".txt", text.AsString());
    }
  }
}

}  // namespace tovik::bake
