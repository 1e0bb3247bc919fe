// Numbers as text and text as numbers, the same way on every desktop.
//
// SignedText and LeadingValue are the only ways numbers become text and
// text becomes numbers in the program: they never follow the user's locale
// and never use exponent notation.
#pragma once

#include <string>
#include <string_view>

namespace plemvar {

// A blank (zero and positive values) or "-" (negative values), then the value
// to 7 significant digits, trailing zeros and a trailing point dropped and no
// zero before the point below 1: 9.025f -> " 9.025", -0.5f -> "-.5", 0 -> " 0".
// Values of 10^7 and more are written out in full after rounding to 7 digits
// (123456789 -> " 123456800"); infinities give " Inf" / "-Inf", NaN " NaN".
std::string SignedText(float value);
// The same with 15 significant digits for double-precision values.
std::string SignedText(double value);
// Integers (the int16 fields) as " 4" / "-2".
std::string SignedText(int value);

// The number at the start of a text: blanks, tabs and line feeds anywhere are
// ignored, then an optional sign, digits and at most one "." are read up to the
// first other character; no digit gives 0. "12abc" -> 12, ".022" -> 0.022.
double LeadingValue(std::string_view text);

// The columns from..to (counted from 1) of a text, clamped to the text: columns
// beyond its end are simply absent. Never throws.
std::string Columns(std::string_view text, int from, int to);
// Like Columns, by start column and length.
std::string Mid(std::string_view text, int start, int length);
// The first n characters (the whole text when shorter).
std::string Left(std::string_view text, int n);
// The last n characters (the whole text when shorter).
std::string Right(std::string_view text, int n);
// LeadingValue of columns from..to.
double ColumnValue(std::string_view text, int from, int to);

// Overwrites the record in place from column `start` with `text`; the record
// never gets longer: characters that would fall past its end are dropped.
// Returns false (and changes nothing) when `start` lies past the record's end,
// an empty record included.
bool OverwriteColumns(std::string& record, int start, std::string_view text);

// Text ready for a Qt caption: a lone carriage return (and CR LF) becomes a
// line feed. The program keeps its texts with carriage returns.
std::string CrToLf(std::string_view text);

}  // namespace plemvar
