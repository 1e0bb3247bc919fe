/*
 * Tests the writer and reader of the combination file. WriteCombinationFile turns an
 * EngineCombination into 34 fields on seven lines, each ended by CR LF: texts in double quotes,
 * numbers with at most seven significant digits, no leading zero and no exponent.
 * ReadCombinationFile parses such text back into an optional of the stored fields. On a refusal it
 * fills a CombinationFileError with a kind and the 1-based number of the field at fault.
 * CanWriteCombinationFile says ahead whether the text would open again, and StoredFieldsOf and
 * ApplyStoredFields pick out and copy the fields a file holds.
 */
#include "app/combination_file.h"

#include <gtest/gtest.h>

#include "full_chevy.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace plemvar;

namespace {

using fullchevy::FullChevy;
using fullchevy::kCamRow;
using fullchevy::kHeadRow;
using fullchevy::StartUp;

// Ends each line with CR LF, as the writer does, so {"a","b"} gives "a\r\nb\r\n" and expected
// files can be compared byte for byte.
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// The text of a file whose fields are all written on one line.
std::string OnOneLine(std::string text) {
  // Expects text that ends with CR LF, as every written file does.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      out += ',';
      // Skips the LF of the pair, so each CR LF becomes exactly one comma.
      ++i;
    } else {
      out += text[i];
    }
  }
  out.pop_back();  // the comma of the last line end
  return out;
}

}  // namespace

// The empty combination: every text is written as "" and every number as a bare 0, while the last
// line holds its defaults.
TEST(CombinationFile, StartUpCombinationIsWrittenByteForByte) {
  EXPECT_EQ(WriteCombinationFile(StartUp()), Join({
                                                 R"("",0,0,0,0)",
                                                 R"("","","","")",
                                                 R"("","",0,0,"",0)",
                                                 R"(0,0,0,0,0,"")",
                                                 R"("",0,"",0,0,0)",
                                                 R"("",0,0,0)",
                                                 R"("stock","street","gasoline")",
                                             }));
}

// Numbers below one lose their leading zero (.76, .47), and commas and blanks inside quoted texts
// stay as they are.
TEST(CombinationFile, FullCombinationIsWrittenByteForByte) {
  EXPECT_EQ(WriteCombinationFile(FullChevy()),
            Join({
                R"("SB Chevy - big journal",4.5,.76,-2.5,9.025)",
                R"("Holley","Competition Cams","TRW","Edelbrock")",
                R"("OEM","Edelbrock",1.5,.47,"  64.0 cc        1.94         1.50 #190,#191   .470",5.7)",
                R"(-5,1.56,1.2,.62,1750,"Performer, RPM")",
                R"(" 260/260,  447/447 , 108/116   112    H ",750,"Chevy",349.8,4,3.48)",
                R"("S",.038,4,4)",
                R"("clean","race","methanol")",
            }));
}

TEST(CombinationFile, NumbersKeepSevenDigitsAndSigns) {
  EngineCombination e = StartUp();
  // 12345678 is a whole single below 2^24, yet only seven digits are written, so the file holds
  // 12345680.
  e.DECK = 12345678.0f;  // written out in full, never with an exponent
  e.CH = 0.0000125f;
  e.VOLP = -0.5f;
  e.Barrels = -2;
  const std::string text = WriteCombinationFile(e);
  // DECK is the fifth field, the last on the first line, after three zeros of the start-up
  // combination.
  EXPECT_NE(text.find(",0,0,12345680\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("-.5,.0000125,"), std::string::npos) << text;
  // Barrels is field 30, on the sixth line, between the start-up zeros.
  EXPECT_NE(text.find(",-2,0\r\n"), std::string::npos) << text;
}

// The reader returns only the stored fields, so each read is compared with StoredFieldsOf the
// source rather than with the whole combination.
TEST(CombinationFile, RoundTripKeepsTheStoredFields) {
  // The barrel counts at either end of their field.
  const std::int16_t lowest = std::numeric_limits<std::int16_t>::min();
  const std::int16_t highest = std::numeric_limits<std::int16_t>::max();
  EngineCombination lowHigh = FullChevy(), highLow = FullChevy();
  lowHigh.Barrels = lowest;
  lowHigh.ManBarrels = highest;
  highLow.Barrels = highest;
  highLow.ManBarrels = lowest;
  for (const EngineCombination& e : {StartUp(), FullChevy(), lowHigh, highLow}) {
    // Each combination is written, read back, and its stored fields compared with the source's, so
    // every field must survive the round trip exactly.
    auto read = ReadCombinationFile(WriteCombinationFile(e));
    ASSERT_TRUE(read.has_value()) << WriteCombinationFile(e);
    EXPECT_EQ(*read, StoredFieldsOf(e));
  }
}

TEST(CombinationFile, SavedNumbersOpenToTheSameText) {
  // Where singles lie further apart than the 7-digit steps (just below a power
  // of ten high up, and among the denormals), the single nearest to a written
  // text can write another one: 1.00000008e28 is written as 1 and 28 zeros,
  // whose nearest single, 9.99999944e27, would be written as 9999999 and 21
  // zeros. Every number must open to a value that is saved as the same text.
  std::vector<float> values = {1.00000008e28f, 9.99999944e27f, 1e-38f, FLT_MIN, FLT_TRUE_MIN,
                               std::numeric_limits<float>::max(), 0.022f, 9.025f, 1750.0f};
  // For each point, steps 64 singles toward zero and then gathers 128 consecutive singles upward.
  // The values thus straddle each power of ten, and for 1e-39 they lie among the denormals.
  for (float around : {1e28f, 1e-38f, 1e-39f, 1e38f, 1e27f, 1e10f, 1.0f}) {
    float v = around;
    for (int i = 0; i < 64; ++i) v = std::nextafter(v, 0.0f);
    for (int i = 0; i < 128; ++i, v = std::nextafter(v, FLT_MAX)) values.push_back(v);
  }
  for (float value : values) {
    // Every value is tried with both signs, to show that the sign is written and read back as
    // well.
    for (float signedValue : {value, -value}) {
      EngineCombination e = StartUp();
      e.DECK = signedValue;
      const std::string saved = WriteCombinationFile(e);
      auto opened = ReadCombinationFile(saved);
      ASSERT_TRUE(opened) << signedValue;
      // The first opening must already give a value that writes back the very text that was
      // opened.
      EXPECT_EQ(WriteCombinationFile(*opened), saved) << std::hexfloat << signedValue;
      // Opened once, the value is the one every later save and open keeps.
      auto reopened = ReadCombinationFile(WriteCombinationFile(*opened));
      ASSERT_TRUE(reopened);
      EXPECT_EQ(reopened->DECK, opened->DECK) << std::hexfloat << signedValue;
    }
  }
  // Here the reader must choose 1.00000008e28 itself, the single that the 29-digit text came from.
  EngineCombination e = StartUp();
  e.DECK = 1.00000008e28f;
  const std::string saved = WriteCombinationFile(e);
  EXPECT_NE(saved.find(",10000000000000000000000000000\r\n"), std::string::npos) << saved;
  EXPECT_EQ(ReadCombinationFile(saved)->DECK, 1.00000008e28f);
}

TEST(CombinationFile, NumbersWithMoreDigitsOpenAtTheSevenTheFileKeeps) {
  // A file written by hand may hold more digits than Save writes: the value
  // opened is the one its 7 digits stand for, so saving it changes nothing
  // more.
  const std::string text = WriteCombinationFile(FullChevy());
  struct Case { const char* typed; float opened; };
  // CH's 1.56 is replaced by each typed text. For example, 16777217 rounds at seven digits to
  // 1677722e1, so the single opened is 16777220.
  const Case cases[] = {
      {".699999172", 0.6999992f},       {"3.14159265358979", 3.141593f}, {"16777217", 16777220.0f},
      {"-0.00000000000000000000000000000000000001000000049", -1.00000007e-38f},  {"1.000000049", 1.0f},
      {"349.80000000001", 349.8f},
  };
  for (const auto& c : cases) {
    auto opened = ReadCombinationFile(std::string(text).replace(text.find(",1.56,"), 6, std::string(",") + c.typed + ","));
    ASSERT_TRUE(opened) << c.typed;
    EXPECT_EQ(opened->CH, c.opened) << c.typed;
    // Reading the rewritten file gives the same optional, so a later save changes nothing more.
    EXPECT_EQ(ReadCombinationFile(WriteCombinationFile(*opened)), opened) << c.typed;
  }
}

TEST(CombinationFile, ApplyCopiesExactlyTheStoredFields) {
  // Every stored field differs between the source and the target, so a field
  // left out of the copy shows in the comparison.
  EngineCombination target = StartUp();
  target.Baseline_Fixed = true;
  target.Stock_Rocker = 1.6f;
  target.helpON = false;
  target.Disabled = true;
  target.Lfile = "/home/user/engine files/old.plm";
  target.CarbMfg = "Carter";

  EngineCombination source = FullChevy();
  source.Baseline_Fixed = false;
  source.Stock_Rocker = 1.5f;
  source.helpON = true;
  source.Disabled = false;
  source.Lfile = "elsewhere";

  // Five fields (Baseline_Fixed, Stock_Rocker, helpON, Disabled and Lfile) are not among the
  // stored ones and must keep the target's values. CarbMfg is stored, so the target's Carter is
  // overwritten.
  ApplyStoredFields(StoredFieldsOf(source), target);

  // The expected result is the source with those five fields set back to the target's values.
  EngineCombination expected = source;
  expected.Baseline_Fixed = true;
  expected.Stock_Rocker = 1.6f;
  expected.helpON = false;
  expected.Disabled = true;
  expected.Lfile = "/home/user/engine files/old.plm";
  EXPECT_EQ(target, expected);
}

TEST(CombinationFile, DivisionIntoLinesAndLineEndsDoNotMatter) {
  const std::string crlf = WriteCombinationFile(FullChevy());
  const StoredFields expected = StoredFieldsOf(FullChevy());

  std::string lf, cr;
  // Each variant drops one half of every CR LF pair, giving all-LF and all-CR files.
  for (char c : crlf)
    if (c != '\r') lf += c;
  for (char c : crlf)
    if (c != '\n') cr += c;

  // Every field on a line of its own.
  std::string oneField;
  for (size_t i = 0; i < crlf.size(); ++i) {
    // An odd count of quotes before the position means it lies inside a text. This holds because
    // the writer never leaves a double quote inside a text, so commas such as the one in
    // "Performer, RPM" are not split.
    bool inText = std::count(crlf.begin(), crlf.begin() + static_cast<long>(i), '"') % 2 == 1;
    oneField += (crlf[i] == ',' && !inText) ? std::string("\r\n") : std::string(1, crlf[i]);
  }

  // Blanks after every field, numbers among them, before its comma or line end.
  std::string blanksBeforeSeparators;
  for (size_t i = 0; i < crlf.size(); ++i) {
    bool inText = std::count(crlf.begin(), crlf.begin() + static_cast<long>(i), '"') % 2 == 1;
    // Blanks go only before separators outside texts, so no text gains characters.
    if (!inText && (crlf[i] == ',' || crlf[i] == '\r')) blanksBeforeSeparators += " \t ";
    blanksBeforeSeparators += crlf[i];
  }

  // Each variant must read to the same stored fields: line ends, blanks around fields and anything
  // after the 34th field do not matter.
  const std::vector<std::pair<const char*, std::string>> variants = {
      {"CR LF", crlf},
      {"LF", lf},
      {"CR", cr},
      {"one line", OnOneLine(crlf)},
      {"one field a line", oneField},
      {"blanks around fields", "  " + OnOneLine(crlf).replace(0, 1, " \t\"")},
      {"blanks before every comma and line end", blanksBeforeSeparators},
      {"no final line end", crlf.substr(0, crlf.size() - 2)},
      {"trailing matter", crlf + "\"extra\",1,2,3\r\ngarbage \x01\xff"},
  };
  for (const auto& [name, text] : variants) {
    auto read = ReadCombinationFile(text);
    ASSERT_TRUE(read.has_value()) << name;
    EXPECT_EQ(*read, expected) << name;
  }
}

TEST(CombinationFile, NumbersReadWithOrWithoutLeadingZero) {
  std::string text = WriteCombinationFile(FullChevy());
  auto at = text.find(",.038,");
  ASSERT_NE(at, std::string::npos);
  // GASKET's ".038" is replaced in a copy each time; the original text serves as the reference
  // read.
  auto withZero = ReadCombinationFile(std::string(text).replace(at, 6, ",0.038,"));
  auto without = ReadCombinationFile(text);
  ASSERT_TRUE(withZero && without);
  EXPECT_EQ(withZero->GASKET, 0.038f);
  EXPECT_EQ(*withZero, *without);

  auto plus = ReadCombinationFile(std::string(text).replace(at, 6, ",+.038,"));
  ASSERT_TRUE(plus);
  EXPECT_EQ(plus->GASKET, 0.038f);
  auto negative = ReadCombinationFile(std::string(text).replace(at, 6, ",-0.038,"));
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->GASKET, -0.038f);
  // The barrel counts, fields 30 and 31, are integers, yet "4.0" and "2." are taken because they
  // are whole.
  auto wholeBarrels = ReadCombinationFile(std::string(text).replace(text.find(",4,4\r\n"), 6, ",4.0,2.\r\n"));
  ASSERT_TRUE(wholeBarrels);
  EXPECT_EQ(wholeBarrels->Barrels, 4);
  EXPECT_EQ(wholeBarrels->ManBarrels, 2);
}

TEST(CombinationFile, TextFieldsKeepBlanksCommasAndLineEnds) {
  EngineCombination e = FullChevy();
  // Commas and a CR LF inside a quoted text are kept. The fields after it (CAM, HEAD) must still
  // line up with the fixture's rows.
  e.Manifold = " , ,\r\n,";
  e.CamMfg = "";
  auto read = ReadCombinationFile(WriteCombinationFile(e));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Manifold, " , ,\r\n,");
  EXPECT_EQ(read->CamMfg, "");
  EXPECT_EQ(read->CAM, kCamRow);
  EXPECT_EQ(read->HEAD, kHeadRow);
}

TEST(CombinationFile, DoubleQuoteInTextIsWrittenAsApostrophe) {
  // A quote would end the text early; the file stays readable and the row
  // keeps its length and columns.
  EngineCombination e = FullChevy();
  // The quote inside is one character, and so is the apostrophe that replaces it, so the row keeps
  // its columns.
  e.CAM = " 260/260   4\"7/447   108/116   112    H ";
  const std::string text = WriteCombinationFile(e);
  EXPECT_NE(text.find("\" 260/260   4'7/447   108/116   112    H \""), std::string::npos);
  auto read = ReadCombinationFile(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->CAM, " 260/260   4'7/447   108/116   112    H ");
  EXPECT_EQ(read->Fuel, "methanol");
}

TEST(CombinationFile, LargestTextIsReadLongerIsRefused) {
  EngineCombination e = FullChevy();
  // Manifold is field 21. A text exactly at the limit can be written and read back whole.
  e.Manifold = std::string(kCombinationTextLimit, 'x');
  ASSERT_TRUE(CanWriteCombinationFile(e));
  auto read = ReadCombinationFile(WriteCombinationFile(e));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Manifold.size(), kCombinationTextLimit);

  e.Manifold.push_back('x');
  EXPECT_FALSE(CanWriteCombinationFile(e));
  CombinationFileError error;
  // The writer still produces text for the over-long field, but the reader refuses it and names
  // field 21.
  EXPECT_FALSE(ReadCombinationFile(WriteCombinationFile(e), &error));
  EXPECT_EQ(error.kind, CombinationFileError::Kind::TextTooLong);
  EXPECT_EQ(error.field, 21);
}

TEST(CombinationFile, FileLargerThanTheOpenLimitCannotBeWritten) {
  // Texts each within their own limit can still add up to a file that Open
  // would refuse for its size; such a file is not written.
  EngineCombination e = FullChevy();
  e.Manifold.clear();
  e.CamMfg.clear();
  // The file's size without the two texts. The filler below brings the whole file to exactly
  // kCombinationFileSizeLimit bytes.
  const std::size_t rest = WriteCombinationFile(e).size();
  e.Manifold = std::string(kCombinationTextLimit, 'x');
  e.CamMfg = std::string(kCombinationFileSizeLimit - rest - kCombinationTextLimit, 'y');
  // The filler stays within its own text limit, so only the file's total size is under test.
  ASSERT_LE(e.CamMfg.size(), kCombinationTextLimit);
  EXPECT_EQ(WriteCombinationFile(e).size(), kCombinationFileSizeLimit);
  EXPECT_TRUE(CanWriteCombinationFile(e));
  EXPECT_TRUE(ReadCombinationFile(WriteCombinationFile(e)));

  // One more byte makes the file exceed the size limit, so it may not be written.
  e.CamMfg.push_back('y');
  EXPECT_FALSE(CanWriteCombinationFile(e));
}

// A text holding a NUL byte would be written into a file Open refuses: it is
// not written.
TEST(CombinationFile, TextWithANulCannotBeWritten) {
  EngineCombination e = FullChevy();
  // The explicit length 10 keeps the NUL and the letters after it in the string.
  e.HeadMfg = std::string("Edel\0brock", 10);
  EXPECT_FALSE(CanWriteCombinationFile(e));
  EXPECT_FALSE(ReadCombinationFile(WriteCombinationFile(e)));
}

TEST(CombinationFile, NonFiniteNumberCannotBeWritten) {
  EXPECT_TRUE(CanWriteCombinationFile(FullChevy()));
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    EngineCombination e = FullChevy();
    e.CID = bad;
    EXPECT_FALSE(CanWriteCombinationFile(e)) << bad;
    EXPECT_FALSE(ReadCombinationFile(WriteCombinationFile(e))) << bad;
  }
  EngineCombination e = FullChevy();
  // The largest single is written at seven digits as 3.402823e38, and it reads back as the single
  // nearest that text.
  e.DECK = std::numeric_limits<float>::max();
  EXPECT_TRUE(CanWriteCombinationFile(e));
  auto read = ReadCombinationFile(WriteCombinationFile(e));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->DECK, 3.402823e38f);
}

TEST(CombinationFile, MalformedFilesAreRefused) {
  using Kind = CombinationFileError::Kind;
  const std::string good = WriteCombinationFile(FullChevy());
  // Replaces only the first occurrence and flags a pattern that is not found, so a typo in a case
  // cannot pass silently.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    auto at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  // The file cut just before its 34th field (33 fields and a comma).
  const std::string cutBeforeFuel = good.substr(0, good.find("\"methanol\""));
  // Drops the trailing comma, leaving 33 fields with nothing after them.
  const std::string thirtyThree = cutBeforeFuel.substr(0, cutBeforeFuel.size() - 1);

  struct Case {
    const char* name;
    std::string text;
    Kind kind;
    int field;
  };
  // Field numbers are 1-based. The first line holds five fields, so a problem at the first line
  // end is reported at field 6. A text followed by more, or by a semicolon, is reported at field
  // 7, the field after it.
  const std::vector<Case> cases = {
      {"empty file", "", Kind::TooFewFields, 1},
      {"only blank lines", "\r\n\r\n  \r\n", Kind::EmptyField, 1},
      // A line end separates exactly as a comma does: a blank line is an empty field.
      {"blank line between lines", replaced("\r\n", "\r\n  \r\n"), Kind::EmptyField, 6},
      {"blank line of a LF", replaced("\r\n", "\r\n\n"), Kind::EmptyField, 6},
      {"CR CR LF", replaced("\r\n", "\r\r\n"), Kind::EmptyField, 6},
      {"LF CR", replaced("\r\n", "\n\r"), Kind::EmptyField, 6},
      {"leading line end", "\r\n" + good, Kind::EmptyField, 1},
      {"comma then line end", replaced("\r\n", ",\r\n"), Kind::EmptyField, 6},
      {"33 fields", thirtyThree, Kind::TooFewFields, 34},
      {"33 fields and a comma", cutBeforeFuel, Kind::TooFewFields, 34},
      {"first line only", good.substr(0, good.find("\r\n") + 2), Kind::TooFewFields, 6},
      {"letters in a number", replaced(",9.025\r\n", ",9.O25\r\n"), Kind::NotANumber, 5},
      {"empty number", replaced(",1.56,", ",,"), Kind::EmptyField, 17},
      {"blank number", replaced(",1.56,", ", \t,"), Kind::EmptyField, 17},
      {"two points", replaced(",5.7\r\n", ",5.7.1\r\n"), Kind::NotANumber, 15},
      {"sign only", replaced("\r\n-5,", "\r\n-,"), Kind::NotANumber, 16},
      {"exponent", replaced(",1750,", ",1.75e3,"), Kind::NotANumber, 20},
      {"quoted number", replaced(",750,", ",\"750\","), Kind::NotANumber, 23},
      {"blank inside a number", replaced(",750,", ",7 50,"), Kind::NotANumber, 23},
      {"Inf", replaced(",349.8,", ",Inf,"), Kind::NotANumber, 25},
      {"NaN", replaced(",349.8,", ",NaN,"), Kind::NotANumber, 25},
      {"too large for a single", replaced(",349.8,", "," + std::string(40, '9') + ","), Kind::NotFinite, 25},
      {"digits beyond any double", replaced(",349.8,", "," + std::string(400, '9') + ","), Kind::NotFinite, 25},
      {"barrels too large", replaced(",4,4\r\n", ",32768,4\r\n"), Kind::BadInteger, 30},
      {"barrels too small", replaced(",4,4\r\n", ",4,-32769\r\n"), Kind::BadInteger, 31},
      {"barrels not whole", replaced(",4,4\r\n", ",2.5,4\r\n"), Kind::BadInteger, 30},
      {"barrels huge", replaced(",4,4\r\n", ",4," + std::string(400, '9') + "\r\n"), Kind::BadInteger, 31},
      {"unterminated quote", good.substr(0, good.find("methanol") + 8), Kind::UnterminatedQuote, 34},
      {"unterminated quote early", "\"SB Chevy,4.5,.76", Kind::UnterminatedQuote, 1},
      {"text without quotes", replaced("\"Holley\"", "Holley"), Kind::TextNotQuoted, 6},
      {"number in a text field", replaced("\"S\",", "1,"), Kind::TextNotQuoted, 28},
      {"text followed by more", replaced("\"Holley\"", "\"Hol\"ley\""), Kind::BadSeparator, 7},
      {"semicolons", replaced("\"Holley\",", "\"Holley\";"), Kind::BadSeparator, 7},
      {"NUL inside a text", replaced("\"Holley\"", std::string("\"Hol\0ley\"", 9)), Kind::NulInText, 6},
      {"text of NULs only", replaced("\"methanol\"", std::string("\"\0\0\"", 4)), Kind::NulInText, 34},
  };
  // Each malformed text must be refused with the expected kind of error at the expected field.
  for (const auto& c : cases) {
    CombinationFileError error;
    auto read = ReadCombinationFile(c.text, &error);
    EXPECT_FALSE(read.has_value()) << c.name;
    EXPECT_EQ(error.kind, c.kind) << c.name;
    EXPECT_EQ(error.field, c.field) << c.name;
  }
}

TEST(CombinationFile, HugeUnterminatedInputEndsQuickly) {
  // One quote and a long run of text: refused after a single pass.
  std::string text = "\"" + std::string(1 << 22, ',');
  CombinationFileError error;
  EXPECT_FALSE(ReadCombinationFile(text, &error));
  EXPECT_EQ(error.kind, CombinationFileError::Kind::UnterminatedQuote);
  // Text made only of separators: its first field is already empty.
  EXPECT_FALSE(ReadCombinationFile(std::string(1 << 22, '\n'), &error));
  EXPECT_EQ(error.kind, CombinationFileError::Kind::EmptyField);
  EXPECT_EQ(error.field, 1);
}
