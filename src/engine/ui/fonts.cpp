#include "engine/ui/fonts.h"

#include "engine/templates/template_library.h"
#include "engine/text/text_layout.h"

namespace tovik {

void PrepareFonts() {
  std::vector<int> weights{TextStyle{}.weight};
  for (const std::string& value : TemplateLibrary::Instance().Values("weight")) {
    if (const std::optional<int64_t> weight = ToInteger(value)) weights.push_back(static_cast<int>(*weight));
  }
  std::ranges::sort(weights);
  weights.erase(std::ranges::unique(weights).begin(), weights.end());
  TextLayout::PrepareWeights(std::move(weights));
}

}  // namespace tovik
