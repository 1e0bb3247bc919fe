// Colours as the program names them: exact red, green and blue values that
// are set on controls and read back unchanged.
#pragma once

namespace ui {

struct Rgb {
  int r = 0, g = 0, b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{192, 192, 192};
inline constexpr Rgb kDarkGrey{128, 128, 128};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kTeal{0, 128, 128};

// The two looks of a part or tool picture button.
inline constexpr Rgb kLit = kCyan;
inline constexpr Rgb kUnlit = kGrey;

}  // namespace ui
