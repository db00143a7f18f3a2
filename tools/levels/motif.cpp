/*
 * Reads layouts from text in which a plain line names a new motif and the `|` lines below it are
 * its rows.
 */
#include "tools/levels/motif.h"

#include "engine/core/strings.h"

namespace tovik::levels {

std::vector<Motif> Motif::ReadAll(std::string_view text) {
  std::vector<Motif> motifs;
  for (const std::string_view line : Split(text, "\n")) {
    if (line.starts_with('|')) {
      // Without a name before it the index wraps round and `at` throws.
      motifs.at(motifs.size() - 1).rows.push_back(ReplaceAll(line.substr(1), " ", ""));
    } else if (!line.starts_with("//")) {
      motifs.push_back({std::string(line)});
    }
  }
  return motifs;
}

}  // namespace tovik::levels
