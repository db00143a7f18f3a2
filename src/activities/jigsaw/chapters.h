#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace tovik {

/// The picture pages of the player's document, "chapterData": each names its title, its picture, whether it is locked
/// and how many of its pieces are revealed. `Json` reads the texts "true" and "5" as true and 5.
namespace Chapters {

/// The chapter of the jigsaw that every player starts with.
inline constexpr std::string_view kSummerBeach = "Summer Beach";

/// None when the document has no such chapter.
Json Find(std::string_view key);
/// The chapter's picture, only from the pictures that the game ships; none for any other path.
std::optional<std::string> Picture(const Json& chapter);
/// Writes a value into the chapter, if the document has it, and saves.
void Write(std::string_view key, std::string_view field, Json value);

}  // namespace Chapters
}  // namespace tovik
