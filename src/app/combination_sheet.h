// The printed combination sheet: the engine combination as 35 lines of plain
// text, block dimensions and compression ratio, then pistons, rods, camshaft,
// heads, manifold and carburetor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/engine_combination.h"

namespace plemvar {

inline constexpr int kCombinationSheetLineCount = 35;

// The sheet's 35 lines as printed, without line ends; an empty string is an
// empty line. Numbers are printed as their SignedText followed by one blank,
// texts unchanged. `sumCRText` is the compression ratio as the summary panel
// shows it. The cam row starts at character 9 of line 22, under the column
// headings of lines 20 and 21.
std::vector<std::string> CombinationSheetLines(const EngineCombination& e, std::string_view sumCRText);

}  // namespace plemvar
