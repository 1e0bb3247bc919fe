// Number texts of the printed dyno sheet. The sheet prints the figures the
// dyno window shows (the first 6 characters of each value's text), taken from
// the run's numbers rather than read back out of the window's labels.
#pragma once

#include <string>

namespace plemvar {

// The value a dyno table line or value label shows, as a number: the first 6
// characters of the value's text read back (129.725... shows as 129.7).
double ShownDynoValue(double value);

// A horsepower or torque of the sheet's table: the shown value plus 0.00001,
// characters 2 to 6 of its text, so every line has five characters with
// trailing zeros (123.4 -> "123.4", 45 -> "45.00", 7.25 -> "7.250", 1234 ->
// "1234."). A negative value keeps its minus sign in front of its five
// characters ("-2.355").
std::string SheetTableText(double shown);

// A value of the sheet's 2000 ... 7000 rpm rows: the first 6 characters of the
// shown value's text without the sign blank of a positive value ("345.6",
// "45.67", " 1234"); a negative value prints with its minus sign ("-12.34").
std::string SheetValueText(double shown);

}  // namespace plemvar
