// The "Speed-Pro" pistons: every engine type. The small-block big-journal rows
// below 3.875 keep the maker's integer dishes and two-decimal ratios, and the
// Ford 289-302 rows are one column short.

// Maker's own rows: blocks 0, 4, 5, 7, 8 in full; block 1 rows 0, 6; block 2
// rows 0, 36; block 3 rows 0, 7; block 6 rows 0, 9, 17, 20; block 9 rows 0, 19;
// block 10 rows 0, 11; block 11 rows 0, 7; block 12 rows 0, 7; block 13 rows 0,
// 16; block 14 rows 0, 3; block 15 rows 0, 11, 18; block 16 rows 0, 2; block 17
// rows 0, 5 (blocks and rows counted from 0). Every other row is a typical row
// of ours, within the maker's stated counts, spans and order; swap in the
// maker's own rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/speed_pro.txt:
// change that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB big journal, BORE < 3.875, 10 rows.
// Integer dishes, and ratios with two decimals and no ":1".
constexpr std::string_view kBlock0[] = {
    " 3.736     1.560      -10cc     8.57  ",
    " 3.736     1.560      -11cc     8.52  ",
    " 3.756     1.560      -10cc     8.65  ",
    " 3.756     1.560      -11cc     8.60  ",
    " 3.766     1.560      -10cc     8.68  ",
    " 3.766     1.560      -11cc     8.64  ",
    " 3.776     1.560      -10cc     8.78  ",
    " 3.776     1.560      -11cc     8.68  ",
    " 3.796     1.560      -10cc     8.80  ",
    " 3.796     1.560      -11cc     8.75  ",
};

// Block 1: SB small journal below 4.0, SB big journal from 3.875 to below 4.0, 7 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 65.3 cc chamber and a .016 in. gasket.
// The stated lowest ratio, 8.8, which no build of the block reaches, is quoted
// by row 1 alone.
constexpr std::string_view kBlock1[] = {
    " 3.875     1.800     19.3cc     11.7:1",
    " 3.875     1.675     -3.4cc      8.8:1",
    " 3.895     1.806     19.3cc     12.1:1",
    " 3.895     1.800     19.3cc     11.8:1",
    " 3.905     1.790     16.5cc     11.0:1",
    " 3.935     1.810     19.3cc     12.5:1",
    " 3.935     1.800     17.7cc     11.7:1",
};

// Block 2: SB Chevy, 4.0 <= BORE < 4.125, 37 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 69.8 cc chamber and a .022 in. gasket.
constexpr std::string_view kBlock2[] = {
    " 4.000     1.805     19.3cc     12.5:1",
    " 4.000     1.805      4.7cc      9.4:1",
    " 4.000     1.805    -10.3cc      8.0:1",
    " 4.000     1.568     10.0cc     11.6:1",
    " 4.000     1.568     -4.0cc      9.8:1",
    " 4.000     1.565     -4.0cc      9.7:1",
    " 4.000     1.561    -12.0cc      8.9:1",
    " 4.000     1.560     12.0cc     11.6:1",
    " 4.000     1.535     -6.0cc      9.9:1",
    " 4.000     1.268     -5.0cc      9.3:1",
    " 4.020     1.568     -4.0cc      9.8:1",
    " 4.020     1.560     15.6cc     12.3:1",
    " 4.020     1.550     12.5cc     11.5:1",
    " 4.020     1.425      5.0cc     11.5:1",
    " 4.020     1.425     -5.0cc     10.2:1",
    " 4.020     1.250    -16.5cc      8.0:1",
    " 4.030     1.562     -5.9cc      9.5:1",
    " 4.030     1.560     17.0cc     12.6:1",
    " 4.030     1.555     -3.4cc      9.7:1",
    " 4.030     1.550     16.5cc     12.2:1",
    " 4.030     1.550     12.5cc     11.5:1",
    " 4.030     1.550     -4.0cc      9.5:1",
    " 4.030     1.519      9.0cc     11.5:1",
    " 4.030     1.420     -4.0cc     10.3:1",
    " 4.030     1.250     10.0cc     10.8:1",
    " 4.040     1.805    -21.1cc      7.6:1",
    " 4.040     1.575      7.8cc     11.6:1",
    " 4.040     1.560     15.6cc     12.4:1",
    " 4.040     1.560     14.0cc     12.1:1",
    " 4.040     1.540     -5.9cc     10.2:1",
    " 4.040     1.250     13.0cc     11.2:1",
    " 4.060     1.575      7.8cc     11.7:1",
    " 4.060     1.568     -4.0cc     10.0:1",
    " 4.060     1.550     12.0cc     11.6:1",
    " 4.060     1.510     12.5cc     11.9:1",
    " 4.060     1.430     10.0cc     12.6:1",
    " 4.060     1.430     -3.4cc      7.7:1",
};

// Block 3: SB Chevy, BORE >= 4.125, 8 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 60.2 cc chamber and a .038 in. gasket.
// The stated lowest ratio, 10.9, which no build of the block reaches, is quoted
// by row 3 alone.
constexpr std::string_view kBlock3[] = {
    " 4.125     1.575      7.8cc     13.3:1",
    " 4.125     1.430     -3.4cc     11.8:1",
    " 4.155     1.430     -3.4cc     11.9:1",
    " 4.155     1.420     -3.4cc     10.9:1",
    " 4.165     1.430     -3.4cc     11.9:1",
    " 4.185     1.575      7.8cc     13.4:1",
    " 4.185     1.488      7.0cc     13.6:1",
    " 4.185     1.420     -3.4cc     11.1:1",
};

// Block 4: BB Chevy, BORE < 4.125, 1 row.
constexpr std::string_view kBlock4[] = {
    " 4.123     1.760     46.9cc     10.5:1",
};

// Block 5: BB Chevy, 4.125 <= BORE < 4.25, 1 row.
constexpr std::string_view kBlock5[] = {
    " 4.153     1.760     45.9cc     10.5:1",
};

// Block 6: BB Chevy, 4.25 <= BORE < 4.44, 21 rows.
// Rows 9 and 17 have the integer dome "0cc"; at 4.310 a 1.640 piston stands
// before two of 1.645.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 132.2 cc chamber and a .022 in. gasket.
// Rows 6, 7, 8 and 10, beside the maker's row 9, quote the engine it implies,
// with a chamber of 124 cc. Rows 13, 14 and 16, beside the maker's row 17,
// quote the engine it implies, with a chamber of 124.1 cc.
constexpr std::string_view kBlock6[] = {
    " 4.250     1.645     50.0cc     12.2:1",
    " 4.250     1.645     37.1cc      9.9:1",
    " 4.250     1.645     22.4cc      8.8:1",
    " 4.250     1.645      0.0cc      7.5:1",
    " 4.250     1.640      9.6cc      8.0:1",
    " 4.280     1.756     30.2cc      8.8:1",
    " 4.280     1.645     49.0cc     12.1:1",
    " 4.280     1.645     37.5cc     10.8:1",
    " 4.280     1.645     22.4cc      9.5:1",
    " 4.280     1.645        0cc      8.1:1",
    " 4.280     1.645     -8.0cc      7.6:1",
    " 4.280     1.640     42.0cc     10.3:1",
    " 4.310     1.750     12.0cc      7.7:1",
    " 4.310     1.645     50.0cc     12.4:1",
    " 4.310     1.645     37.1cc     10.9:1",
    " 4.310     1.640      9.6cc      8.1:1",
    " 4.310     1.645     22.4cc      9.6:1",
    " 4.310     1.645        0cc      8.2:1",
    " 4.350     1.645     22.0cc      9.1:1",
    " 4.375     1.747     12.0cc      7.9:1",
    " 4.375     1.645     50.0cc     12.7:1",
};

// Block 7: BB Chevy, BORE >= 4.5, 2 rows.
// Integer domes.
constexpr std::string_view kBlock7[] = {
    " 4.500     1.520        0cc      7.0:1",
    " 4.530     1.520        0cc      7.1:1",
};

// Block 8: Ford 289-302, any bore, 23 rows.
// The ratio ends at column 37, one column short; five rows have the integer
// dome "10cc".
constexpr std::string_view kBlock8[] = {
    " 4.000     1.605     -2.7cc     8.9:1",
    " 4.000     1.605     -7.4cc     8.4:1",
    " 4.000     1.602       10cc    10.2:1",
    " 4.000     1.600     10.4cc    10.2:1",
    " 4.020     1.605     -2.7cc     8.9:1",
    " 4.020     1.605     -7.4cc     8.5:1",
    " 4.020     1.602       10cc    10.3:1",
    " 4.030     1.605     -2.7cc     9.0:1",
    " 4.030     1.605     -7.4cc     8.5:1",
    " 4.030     1.602       10cc    10.3:1",
    " 4.030     1.602     -2.7cc     8.9:1",
    " 4.030     1.600     10.4cc    10.3:1",
    " 4.030     1.600     -4.5cc     8.7:1",
    " 4.040     1.605     -2.7cc     9.0:1",
    " 4.040     1.605     -7.4cc     8.5:1",
    " 4.040     1.602       10cc    10.4:1",
    " 4.040     1.600     -4.5cc     8.7:1",
    " 4.060     1.605     -2.7cc     9.1:1",
    " 4.060     1.605     -7.4cc     8.6:1",
    " 4.060     1.602       10cc    10.5:1",
    " 4.060     1.602     -2.7cc     9.0:1",
    " 4.060     1.600     10.4cc    10.5:1",
    " 4.060     1.600     -4.5cc     8.8:1",
};

// Block 9: Ford 351W, any bore, 20 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 59.3 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock9[] = {
    " 4.000     1.772      4.7cc     11.7:1",
    " 4.000     1.772    -16.9cc      9.1:1",
    " 4.000     1.769      0.0cc     10.9:1",
    " 4.000     1.736     -1.2cc      9.9:1",
    " 4.020     1.772    -13.2cc      9.5:1",
    " 4.020     1.769     -2.2cc     10.7:1",
    " 4.020     1.769     -5.0cc     10.3:1",
    " 4.020     1.769    -13.8cc      9.4:1",
    " 4.030     1.769     -2.2cc     10.7:1",
    " 4.030     1.769    -11.0cc      9.7:1",
    " 4.030     1.764     -2.0cc     10.6:1",
    " 4.030     1.736    -16.9cc      8.5:1",
    " 4.040     1.769     -2.2cc     10.8:1",
    " 4.040     1.769     -5.0cc     10.4:1",
    " 4.040     1.769    -13.8cc      9.5:1",
    " 4.040     1.757     -3.0cc     10.3:1",
    " 4.060     1.772      4.7cc     11.9:1",
    " 4.060     1.772    -13.2cc      9.6:1",
    " 4.060     1.769      0.8cc     11.2:1",
    " 4.060     1.769     -6.4cc     10.3:1",
};

// Block 10: Ford 351-400, any bore, 12 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 76.4 cc chamber and a .047 in. gasket.
// The stated lowest ratio, 8.6, which no build of the block reaches, is quoted
// by row 5 alone.
constexpr std::string_view kBlock10[] = {
    " 4.000     1.647     -1.5cc      8.7:1",
    " 4.000     1.645     21.5cc     11.2:1",
    " 4.000     1.645     12.1cc     10.0:1",
    " 4.020     1.647      2.0cc      9.1:1",
    " 4.020     1.645     12.1cc     10.0:1",
    " 4.020     1.645     -2.0cc      8.6:1",
    " 4.030     1.647     -1.5cc      8.8:1",
    " 4.030     1.645     12.1cc     10.1:1",
    " 4.040     1.647      2.0cc      9.1:1",
    " 4.060     1.647      5.0cc      9.5:1",
    " 4.060     1.645      1.4cc      9.1:1",
    " 4.060     1.645     -2.0cc      8.8:1",
};

// Block 11: Ford FE, BORE < 4.13, 8 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 72.7 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock11[] = {
    " 4.050     1.776    -10.0cc      9.5:1",
    " 4.050     1.775     11.8cc     12.0:1",
    " 4.050     1.775      0.5cc     10.5:1",
    " 4.080     1.776    -10.0cc      9.6:1",
    " 4.080     1.775      9.7cc     11.8:1",
    " 4.080     1.775     -5.0cc     10.0:1",
    " 4.110     1.776    -10.0cc      9.7:1",
    " 4.110     1.775      9.7cc     12.0:1",
};

// Block 12: Ford FE, 4.13 <= BORE < 4.23, 8 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 72.5 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock12[] = {
    " 4.130     1.674    -10.3cc     10.2:1",
    " 4.130     1.674    -12.7cc     10.0:1",
    " 4.150     1.674    -10.3cc     10.3:1",
    " 4.150     1.674    -12.7cc     10.0:1",
    " 4.160     1.674    -10.3cc     10.3:1",
    " 4.170     1.674    -10.3cc     10.3:1",
    " 4.190     1.674    -10.3cc     10.4:1",
    " 4.190     1.674    -12.7cc     10.2:1",
};

// Block 13: Ford 429-460, any bore, 17 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 73.6 cc chamber and a .041 in. gasket.
constexpr std::string_view kBlock13[] = {
    " 4.360     1.890      0.0cc     10.7:1",
    " 4.360     1.890    -10.0cc      9.7:1",
    " 4.360     1.775    -20.0cc      9.7:1",
    " 4.360     1.772    -20.0cc      9.7:1",
    " 4.360     1.770     12.1cc     13.2:1",
    " 4.380     1.890      0.0cc     10.7:1",
    " 4.380     1.772     -2.5cc     11.4:1",
    " 4.380     1.772    -22.0cc      9.6:1",
    " 4.380     1.756    -17.0cc      9.7:1",
    " 4.400     1.890      0.0cc     10.7:1",
    " 4.400     1.772      2.5cc     12.1:1",
    " 4.400     1.770     -3.0cc     11.4:1",
    " 4.400     1.760     -6.0cc     10.8:1",
    " 4.420     1.890    -17.0cc      9.3:1",
    " 4.420     1.770     -3.0cc     11.5:1",
    " 4.420     1.752      5.3cc     11.9:1",
    " 4.420     1.752     -4.2cc     11.0:1",
};

// Block 14: Mopar A, BORE < 4.0, 4 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 69.8 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock14[] = {
    " 3.910     1.759     -1.5cc      8.1:1",
    " 3.930     1.759     -1.5cc      8.2:1",
    " 3.950     1.759     -1.5cc      8.3:1",
    " 3.970     1.759     -1.5cc      8.3:1",
};

// Block 15: Mopar A, 4.0 <= BORE < 4.04, 19 rows.
// The last eight rows, of bore 4.040 and 4.060, lie above the block's range.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 70.6 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock15[] = {
    " 4.000     1.660     -5.0cc      9.3:1",
    " 4.000     1.660     -8.0cc      9.0:1",
    " 4.000     1.645     -6.0cc      8.9:1",
    " 4.000     1.625      0.0cc      9.1:1",
    " 4.020     1.660     -5.0cc      9.3:1",
    " 4.020     1.660     -8.0cc      9.0:1",
    " 4.020     1.625      0.0cc      9.1:1",
    " 4.020     1.591    -10.9cc      7.8:1",
    " 4.030     1.660     -5.0cc      9.4:1",
    " 4.030     1.625      0.0cc      9.2:1",
    " 4.030     1.591    -10.9cc      7.9:1",
    " 4.040     1.660     -5.0cc      9.4:1",
    " 4.040     1.660     -8.0cc      9.1:1",
    " 4.040     1.625      0.0cc      9.2:1",
    " 4.040     1.591    -10.9cc      7.9:1",
    " 4.060     1.660     -5.0cc      9.5:1",
    " 4.060     1.660     -8.0cc      9.2:1",
    " 4.060     1.625      0.0cc      9.3:1",
    " 4.060     1.591    -10.9cc      7.9:1",
};

// Block 16: Mopar A, BORE >= 4.04, 3 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 70.4 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock16[] = {
    " 4.040     1.740     -3.0cc      8.0:1",
    " 4.060     1.740     -3.0cc      8.1:1",
    " 4.080     1.740     -3.0cc      8.2:1",
};

// Block 17: Mopar B at any bore, Mopar RB below 4.32, 6 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 100 cc chamber and a .02 in. gasket.
constexpr std::string_view kBlock17[] = {
    " 4.250     1.920      0.0cc      8.5:1",
    " 4.250     1.915     22.2cc     10.1:1",
    " 4.280     1.920     21.3cc     10.2:1",
    " 4.280     1.915     22.2cc     10.2:1",
    " 4.310     1.920      0.0cc      8.5:1",
    " 4.310     1.915     21.3cc     10.2:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForKey(k::SBChevyBigJournal, BoreBelow(kBore3_875)), kBlock0},
    {ForKeys(k::SBChevySmallJournal, BoreBelow(kBore4_0), k::SBChevyBigJournal, BoreBetween(kBore3_875, kBore4_0)), kBlock1},
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock2},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock3},
    {ForBBChevy(BoreBelow(kBore4_125)), kBlock4},
    {ForBBChevy(BoreBetween(kBore4_125, kBore4_25)), kBlock5},
    {ForBBChevy(BoreBetween(kBore4_25, kBore4_44)), kBlock6},
    {ForBBChevy(BoreFrom(kBore4_5)), kBlock7},
    {ForKey(k::Ford289_302, AnyBore()), kBlock8},
    {ForKey(k::Ford351W, AnyBore()), kBlock9},
    {ForKey(k::Ford351_400, AnyBore()), kBlock10},
    {ForKey(k::FordFE, BoreBelow(kBore4_13)), kBlock11},
    {ForKey(k::FordFE, BoreBetween(kBore4_13, kBore4_23)), kBlock12},
    {ForKey(k::Ford429_460, AnyBore()), kBlock13},
    {ForKey(k::MoparA, BoreBelow(kBore4_0)), kBlock14},
    {ForKey(k::MoparA, BoreBetween(kBore4_0, kBore4_04)), kBlock15},
    {ForKey(k::MoparA, BoreFrom(kBore4_04)), kBlock16},
    {ForKeys(k::MoparB, AnyBore(), k::MoparRB, BoreBelow(kBore4_32)), kBlock17},
};

}  // namespace

std::span<const PistonBlock> SpeedPro() { return kBlocks; }

}  // namespace plemvar::piston_tables
