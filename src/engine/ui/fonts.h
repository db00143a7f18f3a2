#pragma once

namespace tovik {

/// Has the fonts of every weight that the templates give a text set up ahead of need, on a thread of low priority, so
/// that the first text in a weight is not slow to set. Once only; later calls do nothing.
void PrepareFonts();

}  // namespace tovik
