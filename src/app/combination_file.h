// The engine-combination file (".plm"): 34 fields of the engine combination
// on 7 lines, each ended by CR LF, fields separated by commas, text fields in
// double quotes, numbers unquoted with "." as the decimal point.
//
// Pure text in, text out: the file commands open, create and close the files
// and show the dialogs and messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/engine_combination.h"

namespace plemvar {

// The 34 fields a combination file stores, in file order.
struct StoredFields {
  // line 1
  std::string enginetype;
  float VENTAREA = 0;
  float CCD = 0;
  float CAMADV = 0;
  float DECK = 0;
  // line 2
  std::string CarbMfg;
  std::string CamMfg;
  std::string PistonMfg;
  std::string HeadMfg;
  // line 3
  std::string RodMfg;
  std::string ManMfg;
  float ROCKER = 0;
  float VCD = 0;
  std::string HEAD;
  float ROD = 0;
  // line 4
  float VOLP = 0;
  float CH = 0;
  float HEAT = 0;
  float RCD = 0;
  float PLNMCOEFF = 0;
  std::string Manifold;
  // line 5
  std::string CAM;
  float CARBCFM = 0;
  std::string engine;
  float CID = 0;
  float BORE = 0;
  float STROKE = 0;
  // line 6
  std::string JOUR;
  float GASKET = 0;
  std::int16_t Barrels = 0;
  std::int16_t ManBarrels = 0;
  // line 7
  std::string Intake;
  std::string Exhaust;
  std::string Fuel;

  bool operator==(const StoredFields&) const = default;
};

inline constexpr int kCombinationFileFieldCount = 34;

// The largest text field the reader takes (32 KiB). The file commands also
// refuse files larger than kCombinationFileSizeLimit (64 KiB) before reading
// them.
inline constexpr std::size_t kCombinationTextLimit = 32 * 1024;
inline constexpr std::size_t kCombinationFileSizeLimit = 64 * 1024;

// The stored fields of a combination.
StoredFields StoredFieldsOf(const EngineCombination& e);

// Copies exactly the 34 stored fields onto the combination. Baseline_Fixed,
// Stock_Rocker, helpON, Disabled and Lfile keep their values.
void ApplyStoredFields(const StoredFields& fields, EngineCombination& e);

// The whole file text: 7 lines, each ended by CR LF. Numbers are written as
// their SignedText without the leading blank (".022", "-5", "350"); the two
// barrel counts as whole numbers. A double quote inside a text would end the
// field early when read back, so it is written as an apostrophe instead;
// everything else in a text is written as it is, blanks and commas included.
std::string WriteCombinationFile(const EngineCombination& e);
std::string WriteCombinationFile(const StoredFields& fields);

// False when the written file could not be opened again: a stored number is
// not finite, a text is longer than kCombinationTextLimit or holds a NUL
// byte, or the whole file would be larger than kCombinationFileSizeLimit.
// Save treats that as a failure instead of writing a file that will not open.
bool CanWriteCombinationFile(const EngineCombination& e);

// Why a file was refused.
struct CombinationFileError {
  enum class Kind {
    TooFewFields,       // the text ends before the 34th field
    BadSeparator,       // something other than a comma or a line end after a field
    EmptyField,         // nothing between two separators (a blank line is one)
    TextNotQuoted,      // a text field that does not begin with a double quote
    UnterminatedQuote,  // a text field whose closing double quote is missing
    TextTooLong,        // a text field longer than kCombinationTextLimit
    NulInText,          // a text field with a NUL byte inside
    NotANumber,         // a number field that is not a plain decimal number
    NotFinite,          // a number too large for a single-precision value
    BadInteger,         // a barrel count that is not a whole number from -32768 to 32767
  };
  Kind kind = Kind::TooFewFields;
  int field = 0;  // the field concerned, counted from 1 in file order
};

// Reads the 34 fields from a file's text. A comma and a line end (CR LF, LF or
// CR) alike separate two fields, so the division into lines does not matter;
// a blank line is an empty field, refused like two commas in a row; blanks
// and tabs around a field are passed over;
// a text field is everything between its double quotes, and a NUL byte
// there refuses the file (it would be out of sight in every text shown); a
// number is a plain decimal with an optional sign, with or without a zero
// before the point (".022" and "0.022" read the same), taken to the 7
// significant digits the file keeps: what is read, written again, reads back
// the same, and writes the same text. Anything after the 34th field is
// ignored. Returns the fields only when all 34 were read; otherwise nothing,
// and *error (when given) says why.
std::optional<StoredFields> ReadCombinationFile(std::string_view text,
                                                CombinationFileError* error = nullptr);

}  // namespace plemvar
