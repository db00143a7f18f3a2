#pragma once

namespace tovik {

/// Asks the server whether to offer a newer version, and if so sets `KvConst::NeedShowUpdateWindow` for the home page.
/// The start-up does not ask.
void RequestUpdateWindow();

}  // namespace tovik
