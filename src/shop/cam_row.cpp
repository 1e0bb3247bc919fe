/*
 * Builds the 40-character cam row. Each value is rounded half to even, turned into three
 * right-aligned characters and laid over a blank row at its column. The slashes and the lifter
 * code are added after that. BuildCamRow gives up at the first value that cannot fit, so a caller
 * never gets a partial row.
 */
#include "shop/cam_row.h"

#include <cmath>

#include "base/numtext.h"

namespace plemvar {

double RoundHalfEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;  // exact for every finite double
  if (rest > 0.5) return down + 1;
  if (rest < 0.5) return down;
  // The fraction is exactly one half, so the even neighbour is kept: 112.5 gives 112 and 113.5
  // gives 114.
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

std::optional<std::string> CamFieldText(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = RoundHalfEven(value);
  // Range test before any integer conversion.
  if (whole < -99 || whole > 999) return std::nullopt;
  std::string text = SignedText(static_cast<int>(whole));
  // SignedText puts a blank before a positive number. Dropping it leaves "108" as three characters
  // and "5" as one, which the padding then right-aligns as "  5".
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return std::string(3 - text.size(), ' ') + text;
}

std::string CamLifterCode(std::string_view row) {
  std::string code(camLifterCode(row));
  code.resize(2, ' ');
  return code;
}

std::optional<std::string> BuildCamRow(const CamRowValues& v, std::string_view oldRow) {
  struct Field { double value; int column; };
  const Field fields[] = {
      {v.IntDur, 2}, {v.ExhDur, 6}, {v.IntLift, 12}, {v.ExhLift, 16},
      {v.IntCL, 22}, {v.ExhCL, 26}, {v.LobeSep, 32},
  };
  std::string row(kCamRowLength, ' ');
  for (const Field& f : fields) {
    auto text = CamFieldText(f.value);
    if (!text) return std::nullopt;
    row.replace(static_cast<size_t>(f.column - 1), 3, *text);
  }
  row[4] = '/';
  row[14] = '/';
  row[24] = '/';
  row.replace(38, 2, CamLifterCode(oldRow));
  return row;
}

}  // namespace plemvar
