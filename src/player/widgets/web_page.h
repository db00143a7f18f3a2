#pragma once

#include <string_view>

/// The game's pages on the web: its terms, its privacy policy, its community and its store page.
namespace tovik::WebPage {

/// Opens the page whose address is the setting `settingKey` in the desktop's browser. The player is told when this
/// copy of the game has no address for it (the setting is empty) or when no browser could be started. True when the
/// page was opened.
bool Open(std::string_view settingKey);

}  // namespace tovik::WebPage
