// The twelve engine type keys, and keys that name no engine type.
#pragma once

#include <array>
#include <string_view>

namespace plemvar::test {

inline constexpr std::array<std::string_view, 12> kEngineTypes = {
    "SB Chevy - small journal", "SB Chevy - big journal", "BB Chevy - cast iron", "BB Chevy - Aluminum",
    "Ford 289-302",             "Ford 351W",              "Ford 351-400",         "Ford FE block",
    "Ford 429-460",             "Mopar A block",          "Mopar B block",        "Mopar RB Block",
};

// "", a wrong-case key, a key with a trailing blank and an unrelated text.
inline constexpr std::array<std::string_view, 4> kNotEngineTypes = {
    "", "sb chevy - small journal", "Ford 351W ", "Mopar",
};

}  // namespace plemvar::test
