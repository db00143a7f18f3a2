/*
 * Opens a page in the browser by the address in the settings; either failure shows a toast and
 * returns false, so callers need not tell the player themselves.
 */
#include "player/widgets/web_page.h"

#include "engine/net/browser.h"
#include "engine/storage/settings.h"
#include "framework/facade/unity_facade.h"
#include "player/words/word.h"

namespace tovik::WebPage {

bool Open(std::string_view settingKey) {
  const std::string address = Settings::Get(settingKey);
  if (address.empty()) {
    ShowToast(Word::GetWord("Tips_no_page"));
    return false;
  }
  if (Browser::Open(address)) return true;
  ShowToast(Word::GetWord("Tips_no_browser"));
  return false;
}

}  // namespace tovik::WebPage
