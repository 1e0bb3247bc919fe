// The "OEM" pistons: the stock pistons of every engine type, and the piston
// picker's usual default list.

// Maker's own rows: every row, as the maker lists them.

// Written by tools/pistonrows from tools/pistonrows/pistons/oem.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: Ford 289-302, any bore, 10 rows.
constexpr std::string_view kBlock0[] = {
    " 4.000     1.600      7.0cc      9.8:1",
    " 4.000     1.600      9.0cc     10.0:1",
    " 4.000     1.600     13.0cc     10.7:1",
    " 4.000     1.600     15.0cc     11.0:1",
    " 4.000     1.600     19.5cc     11.8:1",
    " 4.000     1.600     18.0cc     11.5:1",
    " 4.000     1.600     -3.0cc      8.7:1",
    " 4.000     1.600     -4.0cc      8.6:1",
    " 4.000     1.600     -8.0cc      8.3:1",
    " 4.000     1.600    -13.0cc      7.8:1",
};

// Block 1: Ford 351W, any bore, 4 rows.
constexpr std::string_view kBlock1[] = {
    " 4.000     1.769    -11.0cc      9.6:1",
    " 4.000     1.769      0.0cc     10.9:1",
    " 4.000     1.769    -16.0cc      9.2:1",
    " 4.000     1.769    -25.0cc      8.4:1",
};

// Block 2: Ford 351-400, any bore, 5 rows.
constexpr std::string_view kBlock2[] = {
    " 4.000     1.647      5.0cc      9.2:1",
    " 4.000     1.647      6.0cc      9.3:1",
    " 4.000     1.647      0.0cc      8.8:1",
    " 4.000     1.647     13.0cc     10.1:1",
    " 4.000     1.647      2.0cc      9.0:1",
};

// Block 3: Ford 429-460, any bore, 4 rows.
constexpr std::string_view kBlock3[] = {
    " 4.360     1.882    -20.0cc      9.1:1",
    " 4.360     1.760    -20.0cc      9.9:1",
    " 4.360     1.772    -20.0cc     10.1:1",
    " 4.360     1.760     -6.0cc     11.2:1",
};

// Block 4: SB Chevy, BORE < 3.875, 4 rows.
constexpr std::string_view kBlock4[] = {
    " 3.736     1.540    -10.0cc      8.3:1",
    " 3.736     1.560     -5.9cc      9.0:1",
    " 3.736     1.540     -5.9cc      8.6:1",
    " 3.736     1.540     -9.0cc      8.4:1",
};

// Block 5: SB Chevy, 3.875 <= BORE < 4.0, 2 rows.
constexpr std::string_view kBlock5[] = {
    " 3.875     1.778     -5.0cc      8.1:1",
    " 3.875     1.655     -5.9cc      8.6:1",
};

// Block 6: SB Chevy, 4.0 <= BORE < 4.125, 8 rows.
constexpr std::string_view kBlock6[] = {
    " 4.000     1.654    -5.9cc       9.0:1",
    " 4.000     1.540    -5.9cc       9.6:1",
    " 4.000     1.540    -2.5cc       9.9:1",
    " 4.000     1.562    -5.9cc      10.1:1",
    " 4.000     1.540    -13.0cc      8.9:1",
    " 4.000     1.560    -12.0cc      9.4:1",
    " 4.000     1.540    -20.0cc      8.3:1",
    " 4.000     1.540    -5.0cc       9.7:1",
};

// Block 7: SB Chevy, BORE >= 4.125, 2 rows.
constexpr std::string_view kBlock7[] = {
    " 4.125     1.540    -22.0cc      8.9:1",
    " 4.125     1.560    -10.5cc     10.3:1",
};

// Block 8: BB Chevy, BORE < 4.25, 2 rows.
constexpr std::string_view kBlock8[] = {
    " 4.094     1.747     12.0cc      7.8:1",
    " 4.125     1.747     12.0cc      7.9:1",
};

// Block 9: BB Chevy, 4.25 <= BORE < 4.44, 3 rows.
constexpr std::string_view kBlock9[] = {
    " 4.250     1.627     -4.0cc      7.8:1",
    " 4.250     1.647     -4.0cc      8.1:1",
    " 4.250     1.750     12.0cc      8.3:1",
};

// Block 10: Ford FE, BORE < 4.13, 3 rows.
constexpr std::string_view kBlock10[] = {
    " 4.050     1.760     -9.0cc      9.1:1",
    " 4.050     1.760    -12.0cc      8.8:1",
    " 4.050     1.760     -5.0cc      9.4:1",
};

// Block 11: Ford FE, 4.13 <= BORE < 4.23, 1 row.
constexpr std::string_view kBlock11[] = {
    " 4.130     1.760    -12.0cc      9.1:1",
};

// Block 12: Mopar A, BORE < 4.0, 5 rows.
constexpr std::string_view kBlock12[] = {
    " 3.910     1.744        0cc      9.0:1",
    " 3.910     1.720        0cc      8.5:1",
    " 3.910     1.675     -8.0cc      7.8:1",
    " 3.910     1.750     -7.0cc      9.1:1",
    " 3.910     1.790     -2.0cc      8.8:1",
};

// Block 13: Mopar A, 4.0 <= BORE < 4.04, 1 row.
constexpr std::string_view kBlock13[] = {
    " 4.000     1.576      0.0cc      8.8:1",
};

// Block 14: Mopar A, BORE >= 4.04, 2 rows.
constexpr std::string_view kBlock14[] = {
    " 4.040     1.724    -13.0cc      8.5:1",
    " 4.040     1.824    -16.0cc     10.3:1",
};

// Block 15: Mopar B/RB, BORE < 4.32, 1 row.
constexpr std::string_view kBlock15[] = {
    " 4.250     1.848        0cc      8.7:1",
};

// Block 16: Mopar B/RB, BORE >= 4.32, 3 rows.
constexpr std::string_view kBlock16[] = {
    " 4.320     1.970        0cc      9.5:1",
    " 4.320     1.990        0cc     10.1:1",
    " 4.320     1.912        0cc      8.0:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForKey(k::Ford289_302, AnyBore()), kBlock0},
    {ForKey(k::Ford351W, AnyBore()), kBlock1},
    {ForKey(k::Ford351_400, AnyBore()), kBlock2},
    {ForKey(k::Ford429_460, AnyBore()), kBlock3},
    {ForSBChevy(BoreBelow(kBore3_875)), kBlock4},
    {ForSBChevy(BoreBetween(kBore3_875, kBore4_0)), kBlock5},
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock6},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock7},
    {ForBBChevy(BoreBelow(kBore4_25)), kBlock8},
    {ForBBChevy(BoreBetween(kBore4_25, kBore4_44)), kBlock9},
    {ForKey(k::FordFE, BoreBelow(kBore4_13)), kBlock10},
    {ForKey(k::FordFE, BoreBetween(kBore4_13, kBore4_23)), kBlock11},
    {ForKey(k::MoparA, BoreBelow(kBore4_0)), kBlock12},
    {ForKey(k::MoparA, BoreBetween(kBore4_0, kBore4_04)), kBlock13},
    {ForKey(k::MoparA, BoreFrom(kBore4_04)), kBlock14},
    {ForMoparBRB(BoreBelow(kBore4_32)), kBlock15},
    {ForMoparBRB(BoreFrom(kBore4_32)), kBlock16},
};

}  // namespace

std::span<const PistonBlock> Oem() { return kBlocks; }

}  // namespace plemvar::piston_tables
