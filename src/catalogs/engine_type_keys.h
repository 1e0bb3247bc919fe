// The twelve engine type keys as the catalogs file their rows under them.
//
// A key is compared as a whole text, exactly and with case: "Mopar RB Block"
// has a capital B in its last word, "Mopar B block" and "Ford FE block" a small
// one. Any other text, the empty text included, is no key.
#pragma once

#include <array>
#include <string_view>

namespace plemvar::engine_keys {

inline constexpr std::string_view SBChevySmallJournal = "SB Chevy - small journal";
inline constexpr std::string_view SBChevyBigJournal = "SB Chevy - big journal";
inline constexpr std::string_view BBChevyCastIron = "BB Chevy - cast iron";
inline constexpr std::string_view BBChevyAluminum = "BB Chevy - Aluminum";
inline constexpr std::string_view Ford289_302 = "Ford 289-302";
inline constexpr std::string_view Ford351W = "Ford 351W";
inline constexpr std::string_view Ford351_400 = "Ford 351-400";
inline constexpr std::string_view FordFE = "Ford FE block";
inline constexpr std::string_view Ford429_460 = "Ford 429-460";
inline constexpr std::string_view MoparA = "Mopar A block";
inline constexpr std::string_view MoparB = "Mopar B block";
inline constexpr std::string_view MoparRB = "Mopar RB Block";

inline constexpr std::array<std::string_view, 12> All = {
    SBChevySmallJournal, SBChevyBigJournal, BBChevyCastIron, BBChevyAluminum,
    Ford289_302,         Ford351W,          Ford351_400,     FordFE,
    Ford429_460,         MoparA,            MoparB,          MoparRB,
};

}  // namespace plemvar::engine_keys
