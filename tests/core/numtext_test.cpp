/*
 * Tests the number-text helpers: SignedText writes a number with a leading blank or minus sign and
 * no zero before the point, and LeadingValue reads the number that starts a text. Columns, Mid,
 * Left, Right and OverwriteColumns give 1-based, clamped access to fixed-width rows. One test
 * switches the process's C locale to a comma decimal mark to show that these helpers keep the
 * point regardless of locale.
 */
#include "base/numtext.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

using namespace plemvar;

// Floats are written with at most 7 significant digits and never in exponent form, so 123456789
// shows as 123456800 and 1e-9 is written in full. Minus zero shows as " 0".
TEST(SignedText, SingleCases) {
  struct Case { float v; const char* text; };
  const Case cases[] = {
      {0.0f, " 0"},         {-0.0f, " 0"},         {9.025f, " 9.025"},    {0.022f, " .022"},
      {-0.5f, "-.5"},       {349.8f, " 349.8"},    {1.5f, " 1.5"},        {350.0f, " 350"},
      {-5.0f, "-5"},        {3.48f, " 3.48"},      {0.0001f, " .0001"},   {1234567.0f, " 1234567"},
      {123456789.0f, " 123456800"},                {1e-9f, " .000000001"}, {2.0f / 3.0f, " .6666667"},
  };
  for (const auto& c : cases) EXPECT_EQ(SignedText(c.v), c.text) << c.v;
}

// Doubles get up to 15 significant digits, so a widened 9.025f shows its binary error.
TEST(SignedText, DoubleUses15Digits) {
  EXPECT_EQ(SignedText(static_cast<double>(9.025f)), " 9.02499961853027");
  EXPECT_EQ(SignedText(8.902), " 8.902");
  EXPECT_EQ(SignedText(1.0 / 3.0), " .333333333333333");
  EXPECT_EQ(SignedText(-10.25), "-10.25");
  EXPECT_EQ(SignedText(1e20), " 100000000000000000000");
}

TEST(SignedText, NonFiniteAndIntegers) {
  EXPECT_EQ(SignedText(std::numeric_limits<float>::infinity()), " Inf");
  EXPECT_EQ(SignedText(-std::numeric_limits<double>::infinity()), "-Inf");
  EXPECT_EQ(SignedText(std::nan("")), " NaN");
  EXPECT_EQ(SignedText(4), " 4");
  EXPECT_EQ(SignedText(-32768), "-32768");
}

// Blanks, tabs and newlines are skipped anywhere in the number, so "1 2 3" reads 123. Reading
// stops at the first other character: "1.2.3" gives 1.2 and "1e5" gives 1, since there is no
// exponent. A text with no digit reads 0.
TEST(LeadingValue, Cases) {
  struct Case { const char* text; double v; };
  const Case cases[] = {
      {"", 0},          {"   ", 0},        {".022", 0.022},   {"0.022", 0.022}, {"12abc", 12},
      {" 3.480", 3.48}, {"-5", -5},        {"- 5", -5},       {"+7", 7},        {"1 2 3", 123},
      {"\t4\n.5", 4.5}, {"1.2.3", 1.2},    {"abc", 0},        {"-", 0},         {".", 0},
      {"260/", 260},    {"1e5", 1},        {"--3", 0},        {"5.", 5},        {"-.5", -0.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingValue(c.text), c.v) << c.text;
  // Too many digits overflow to infinity and keep their sign.
  EXPECT_TRUE(std::isinf(LeadingValue(std::string(400, '9'))));
  EXPECT_TRUE(std::isinf(LeadingValue("-" + std::string(400, '9') + ".5")));
  EXPECT_TRUE(std::isinf(LeadingValue("0" + std::string(400, '9'))));
  // Too small for a double is 0, with either sign, however it is written.
  for (const std::string& tiny : {"0." + std::string(323, '0') + "1", "-0." + std::string(400, '0') + "7",
                                  "." + std::string(330, '0') + "5", "000." + std::string(340, '0') + "9"}) {
    // An underflow reads as positive zero, even when the text has a minus sign.
    EXPECT_EQ(LeadingValue(tiny), 0.0) << tiny.size();
    EXPECT_FALSE(std::signbit(LeadingValue(tiny))) << tiny.size();
  }
  // Still a number, though below the normal doubles.
  EXPECT_GT(LeadingValue("0." + std::string(310, '0') + "1"), 0.0);
}

namespace {

// Sets a locale whose decimal mark is a comma: de_DE.UTF-8 when the system has it, else a
// locale with just that numeric convention, built for this run into a temporary folder.
// Returns what went wrong, or an empty text.
std::string SetCommaDecimalLocale() {
  // The system's German locale is tried under both common spellings of its codeset before one is
  // built.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE.utf8")) return {};
  // The process id in the folder name keeps separate test runs from sharing one folder.
  const auto dir = std::filesystem::temp_directory_path() / ("plemvar-locale-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream src(dir / "comma.def");
    // Only LC_NUMERIC is defined: a comma as the decimal mark and a period between groups of
    // three.
    src << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\ngrouping 3;3\nEND LC_NUMERIC\n";
  }
  // localedef warns about the categories left out and still writes the locale (-c).
  const std::string cmd = "localedef -c -i '" + (dir / "comma.def").string() + "' '" + (dir / "comma").string() +
                          "' >/dev/null 2>&1";
  (void)std::system(cmd.c_str());
  const char* oldPath = std::getenv("LOCPATH");
  const std::string kept = oldPath ? oldPath : "";
  // LOCPATH makes setlocale look in the new folder. The caller's value is put back, or unset,
  // right after.
  setenv("LOCPATH", dir.c_str(), 1);
  const bool set = std::setlocale(LC_ALL, "comma") != nullptr;
  if (oldPath) setenv("LOCPATH", kept.c_str(), 1);
  else unsetenv("LOCPATH");
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing.
  std::filesystem::remove_all(dir, ec);
  if (set) return {};
  return "no comma-decimal locale: de_DE.UTF-8 is missing and localedef could not build one "
         "(install the package locales; scripts/setup.sh does)";
}

}  // namespace

TEST(NumberText, IgnoresACommaDecimalLocale) {
  const std::string failure = SetCommaDecimalLocale();
  ASSERT_EQ(failure, "");
  // The C library itself now writes and reads a comma...
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.3f", 9.025);
  ASSERT_STREQ(printed, "9,025");
  ASSERT_DOUBLE_EQ(std::strtod("9,025", nullptr), 9.025);
  // ...while the program's texts keep the point, as its files and lists are written.
  EXPECT_EQ(SignedText(9.025f), " 9.025");
  EXPECT_EQ(SignedText(-0.5f), "-.5");
  EXPECT_EQ(SignedText(8.902), " 8.902");
  EXPECT_EQ(SignedText(1234567.0f), " 1234567");
  EXPECT_DOUBLE_EQ(LeadingValue("9.025"), 9.025);
  EXPECT_DOUBLE_EQ(LeadingValue("-.5"), -0.5);
  // The comma ends the number, so "9,025" reads 9 and "1.234,5" reads 1.234.
  EXPECT_DOUBLE_EQ(LeadingValue("9,025"), 9.0);
  EXPECT_DOUBLE_EQ(LeadingValue("1.234,5"), 1.234);
  std::setlocale(LC_ALL, "C");
}

// Columns takes 1-based inclusive positions, cut to the text. Mid treats column 0 as lying before
// the text, so Mid("abc", 0, 2) yields only "a". OverwriteColumns writes only inside the existing
// length, truncating the field, and returns false without changes when the start column is outside
// the text.
TEST(Columns, ClampedReadsAndInPlaceWrites) {
  EXPECT_EQ(Columns("abcdef", 2, 4), "bcd");
  EXPECT_EQ(Columns("abc", 2, 10), "bc");
  EXPECT_EQ(Columns("abc", 5, 10), "");
  EXPECT_EQ(Mid("abc", 0, 2), "a");
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Right("abcdef", 2), "ef");
  // Columns 2 to 5 hold "260/", which reads 260.
  EXPECT_DOUBLE_EQ(ColumnValue(" 260/ 270", 2, 5), 260);

  std::string rec = "abcdef";
  EXPECT_TRUE(OverwriteColumns(rec, 5, "XYZ"));
  EXPECT_EQ(rec, "abcdXY");
  EXPECT_TRUE(OverwriteColumns(rec, 6, "Z!"));  // a field starting in the last column
  EXPECT_EQ(rec, "abcdXZ");
  std::string empty;
  EXPECT_FALSE(OverwriteColumns(empty, 1, "1"));
  EXPECT_EQ(empty, "");
  EXPECT_FALSE(OverwriteColumns(rec, 7, "1"));
  // A lone CR and a CR LF pair each become one LF.
  EXPECT_EQ(CrToLf("a\rb\r\nc"), "a\nb\nc");
}

TEST(Columns, ClampHoldsForEveryInt) {
  // The column arithmetic must not overflow at the ends of the int range:
  // whatever lies outside the text is simply absent.
  struct Case { int start, length; const char* mid; };
  // A start of INT_MAX with a length of INT_MAX would end beyond the int range; the empty result
  // shows the end is clamped. Mid at -1 for 3 covers columns -1 to 1, so only "a" remains.
  const Case mids[] = {
      {INT_MIN, 5, ""},       {INT_MIN, INT_MAX, ""}, {INT_MIN + 1, INT_MAX, ""}, {0, INT_MIN, ""},
      {1, INT_MIN, ""},       {1, INT_MAX, "abc"},    {0, INT_MAX, "abc"},        {-1, 3, "a"},
      {3, INT_MAX, "c"},      {INT_MAX, INT_MAX, ""}, {INT_MAX, 1, ""},           {INT_MIN, INT_MIN, ""},
  };
  for (const auto& c : mids) EXPECT_EQ(Mid("abc", c.start, c.length), c.mid) << c.start << " " << c.length;

  struct Span { int from, to; const char* columns; };
  const Span spans[] = {
      {-2, INT_MAX, "abc"}, {INT_MIN, INT_MAX, "abc"}, {INT_MIN, -1, ""},  {INT_MIN, 2, "ab"},
      {2, INT_MIN, ""},     {INT_MAX, INT_MIN, ""},    {INT_MAX, INT_MAX, ""}, {2, INT_MAX, "bc"},
      {INT_MIN, INT_MIN, ""}, {0, 0, ""},
  };
  for (const auto& c : spans) EXPECT_EQ(Columns("abc", c.from, c.to), c.columns) << c.from << " " << c.to;
  EXPECT_DOUBLE_EQ(ColumnValue(" 260", INT_MIN, INT_MAX), 260);

  // Negative counts give empty text. OverwriteColumns refuses any start outside 1 to the text's
  // length.
  for (int n : {INT_MIN, INT_MAX}) {
    EXPECT_EQ(Left("abc", n), n > 0 ? "abc" : "") << n;
    EXPECT_EQ(Right("abc", n), n > 0 ? "abc" : "") << n;
    std::string rec = "abc";
    EXPECT_FALSE(OverwriteColumns(rec, n, "x")) << n;
    EXPECT_EQ(rec, "abc");
  }
}
