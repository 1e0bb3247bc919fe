#include "dyno/dyno_sheet.h"

#include <cmath>

#include "base/numtext.h"
#include "dyno/dyno_model.h"

namespace plemvar {

double ShownDynoValue(double value) { return LeadingValue(DynoValueText(value)); }

std::string SheetTableText(double shown) {
  // The small addition brings out trailing zeros; it is made to the size of
  // the value so that a negative value is not pulled toward 0.
  const std::string digits = Mid(SignedText(std::fabs(shown) + 0.00001), 2, 5);
  return shown < 0 ? "-" + digits : digits;
}

std::string SheetValueText(double shown) {
  const std::string text = Left(SignedText(shown), 6);
  if (!text.empty() && text[0] == '-') return text;
  return Right(text, 5);
}

}  // namespace plemvar
