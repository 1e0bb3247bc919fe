/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which ignore the
 * locale, and cuts fixed columns out of record texts. PlainDigits rewrites rounded scientific
 * output as positional digits, and SignedTextOf adds the sign column and the texts for special
 * values. LeadingValue first filters its text down to a sign, digits and one point, and only then
 * parses it. The column helpers count from 1 and clamp to the text; Mid and Columns share MidOf,
 * which works in 64 bits.
 */
#include "base/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plemvar {
namespace {

// Formats |value| with `digits` significant digits in plain positional
// notation. `value` is finite and not negative.
template <typename T>
std::string PlainDigits(T value, int digits) {
  if (value == 0) return "0";
  char buf[64];
  // Scientific form with digits - 1 fractional digits gives exactly `digits` significant digits,
  // already rounded: 123456789.0f with 7 gives "1.234568e+08", which later becomes "123456800".
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
  std::string sci(buf, res.ptr);
  // sci: d.ddddde[+-]xx
  auto epos = sci.find('e');
  // atoi reads the exponent's sign along with its digits, so "e-02" gives -2.
  int exp = std::atoi(sci.c_str() + epos + 1);
  std::string mant;
  for (char c : sci.substr(0, epos))
    if (c != '.') mant.push_back(c);
  // Drop trailing zeros of the mantissa.
  while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
  std::string out;
  // intDigits is how many mantissa digits stand before the point: 0.022 gives mant "22" and exp
  // -2, so intDigits is -1 and the first branch writes ".022".
  int intDigits = exp + 1;
  if (intDigits <= 0) {
    out = "." + std::string(static_cast<size_t>(-intDigits), '0') + mant;
  } else if (intDigits >= static_cast<int>(mant.size())) {
    out = mant + std::string(static_cast<size_t>(intDigits - static_cast<int>(mant.size())), '0');
  } else {
    // 9.025f rounds to "9.025000e+00", giving mant "9025" and intDigits 1, which is split as "9" +
    // "." + "025".
    out = mant.substr(0, static_cast<size_t>(intDigits)) + "." + mant.substr(static_cast<size_t>(intDigits));
  }
  return out;
}

template <typename T>
std::string SignedTextOf(T value, int digits) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  bool negative = value < 0;
  std::string digitsText = PlainDigits(negative ? -value : value, digits);
  if (digitsText == "0") negative = false;  // -0 and values rounding to 0
  return (negative ? "-" : " ") + digitsText;
}

}  // namespace

std::string SignedText(float value) { return SignedTextOf(value, 7); }
std::string SignedText(double value) { return SignedTextOf(value, 15); }
std::string SignedText(int value) {
  // Negating as long long gives even the most negative int a positive counterpart.
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -static_cast<long long>(value) : value);
}

double LeadingValue(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  bool sign = false, point = false, digit = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    // `sign` is also set by a point or a digit, so a sign counts only at the front and a later one
    // ends the number: "-1-2" gives -1. Because blanks are skipped first, " - 5" gives -5 and "1
    // 2" gives 12.
    if ((c == '-' || c == '+') && !sign && !digit && !point) {
      sign = true;
      if (c == '-') clean.push_back('-');
      continue;
    }
    if (c == '.' && !point) {
      point = true;
      sign = true;
      clean.push_back('.');
      continue;
    }
    if (c >= '0' && c <= '9') {
      digit = true;
      sign = true;
      clean.push_back(c);
      continue;
    }
    // A second point also ends the scan: "1.2.3" gives 1.2.
    break;
  }
  // A text such as "-." has no digit and gives 0. Past this line `num` always holds a digit, so
  // num.back() below is never reached on an empty string.
  if (!digit) return 0.0;
  // from_chars does not take a leading "." after "-": add the zero.
  std::string num;
  size_t i = 0;
  if (!clean.empty() && clean[0] == '-') { num.push_back('-'); i = 1; }
  // ".5" becomes "0.5" and "-.5" becomes "-0.5".
  if (i < clean.size() && clean[i] == '.') num.push_back('0');
  num.append(clean, i, std::string::npos);
  if (num.back() == '.') num.pop_back();
  double v = 0.0;
  auto res = std::from_chars(num.data(), num.data() + num.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Out of range either way: a whole part with a digit other than 0 is too
    // large for a double; a number below 1 is too small for one and is 0.
    const std::string_view whole(num.data(), std::min(num.find('.'), num.size()));
    if (whole.find_first_not_of("-0") == std::string_view::npos) return 0.0;
    return num[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  }
  return v;
}

namespace {

// Mid in 64 bits, where no sum or difference of two ints overflows.
std::string MidOf(std::string_view text, long long start, long long length) {
  // Columns before column 1 are taken off the length: start -1 with length 5 becomes start 1 with
  // length 3.
  if (start < 1) {
    length += start - 1;
    start = 1;
  }
  // substr clamps the length to what is left, so a slice running past the end is just shorter.
  if (length <= 0 || start > static_cast<long long>(text.size())) return {};
  return std::string(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

}  // namespace

std::string Mid(std::string_view text, int start, int length) { return MidOf(text, start, length); }

std::string Columns(std::string_view text, int from, int to) {
  // When `to` is before `from`, the length is 0 or less and the result is empty.
  return MidOf(text, from, static_cast<long long>(to) - from + 1);
}

std::string Left(std::string_view text, int n) {
  if (n <= 0) return {};
  return std::string(text.substr(0, static_cast<size_t>(n)));
}

std::string Right(std::string_view text, int n) {
  if (n <= 0) return {};
  // This early return also keeps the subtraction below from wrapping around.
  if (static_cast<size_t>(n) >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - static_cast<size_t>(n)));
}

double ColumnValue(std::string_view text, int from, int to) { return LeadingValue(Columns(text, from, to)); }

bool OverwriteColumns(std::string& record, int start, std::string_view text) {
  if (start < 1 || start > static_cast<int>(record.size())) return false;
  size_t pos = static_cast<size_t>(start - 1);
  // Replacing n characters with n characters keeps the record's length: "ABCDE" with "xyz" from
  // column 4 gives "ABCxy".
  size_t n = std::min(text.size(), record.size() - pos);
  record.replace(pos, n, text.substr(0, n));
  return true;
}

std::string CrToLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back('\n');
      // A CR LF pair collapses to one line feed and a lone LF is copied as is: "a\r\r\nb" gives
      // "a\n\nb".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace plemvar
