// The "TRW" pistons: rows for all twelve engine types. The piston picker
// opens with this list for a Ford FE block from a 4.23 bore.

// Maker's own rows: blocks 0, 10, 13 in full; block 1 rows 0, 21; block 2 rows
// 0, 52; block 3 rows 0, 8; block 4 rows 0, 31; block 5 rows 0, 17; block 6
// rows 0, 7; block 7 rows 0, 9; block 8 rows 0, 6; block 9 rows 0, 3; block 11
// rows 0, 5, 6, 14; block 12 rows 0, 10; block 14 rows 0, 10; block 15 rows 0,
// 4; block 16 rows 0, 16 (blocks and rows counted from 0). Every other row is a
// typical row of ours, within the maker's stated counts, spans and order; swap
// in the maker's own rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/trw.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB big journal, BORE < 3.875, 10 rows.
// Printed by the maker with whole-cc dishes and a two-decimal ratio
// without ":1"; the bore, height and dish read as in every other row.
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

// Block 1: SB Chevy (small journal: BORE < 4.0; big journal: 3.875 <= BORE < 4.0), 22 rows.
// The small-journal engine has no block of its own below 3.875 and takes
// this one at every bore below 4.0.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 66.2 cc chamber and a .016 in. gasket.
constexpr std::string_view kBlock1[] = {
    " 3.875     1.800     19.3cc     11.7:1",
    " 3.875     1.700     14.6cc     12.5:1",
    " 3.875     1.700     -1.3cc      9.9:1",
    " 3.875     1.655     14.6cc     10.9:1",
    " 3.875     1.655     15.6cc     11.1:1",
    " 3.875     1.655     -5.9cc      8.3:1",
    " 3.895     1.805     -8.6cc      8.2:1",
    " 3.895     1.805      4.3cc      9.5:1",
    " 3.895     1.805      8.7cc     10.1:1",
    " 3.895     1.700     -1.3cc     10.0:1",
    " 3.895     1.700     14.6cc     12.6:1",
    " 3.905     1.805     19.3cc     11.9:1",
    " 3.905     1.800     19.3cc     11.7:1",
    " 3.905     1.790     16.5cc     10.9:1",
    " 3.905     1.778     -5.0cc      8.0:1",
    " 3.905     1.675     12.0cc     11.2:1",
    " 3.935     1.800      8.7cc     10.1:1",
    " 3.935     1.800     19.3cc     11.9:1",
    " 3.935     1.800     14.6cc     11.0:1",
    " 3.935     1.800     -8.6cc      8.2:1",
    " 3.935     1.800     -1.3cc      8.9:1",
    " 3.935     1.655    -11.0cc      8.2:1",
};

// Block 2: SB Chevy, 4.0 <= BORE < 4.125, 53 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 77.6 cc chamber and a .022 in. gasket.
// Row 3, beside the maker's row 0, quotes the engine it implies, with a chamber
// of 66.2 cc.
constexpr std::string_view kBlock2[] = {
    " 4.000     1.806     19.3cc     12.6:1",
    " 4.000     1.806     12.0cc      9.3:1",
    " 4.000     1.806     15.7cc      9.9:1",
    " 4.000     1.806    -18.5cc      7.6:1",
    " 4.000     1.750      6.7cc     11.2:1",
    " 4.000     1.750    -21.1cc      8.5:1",
    " 4.000     1.750     16.9cc     12.8:1",
    " 4.000     1.700     13.8cc     10.8:1",
    " 4.000     1.700     13.0cc     10.7:1",
    " 4.000     1.700     11.6cc     10.5:1",
    " 4.000     1.700    -18.5cc      7.7:1",
    " 4.010     1.655     -5.9cc      7.7:1",
    " 4.020     1.806     -1.9cc      8.1:1",
    " 4.020     1.806     12.0cc      9.4:1",
    " 4.020     1.806     15.7cc      9.9:1",
    " 4.020     1.645     16.9cc     10.4:1",
    " 4.020     1.645      6.1cc      9.1:1",
    " 4.020     1.645     -1.9cc      8.3:1",
    " 4.020     1.645     16.6cc     10.4:1",
    " 4.020     1.560     -1.9cc      9.1:1",
    " 4.020     1.560     16.9cc     11.3:1",
    " 4.020     1.560      6.7cc     10.0:1",
    " 4.030     1.806     12.0cc      9.5:1",
    " 4.030     1.806     -1.9cc      8.1:1",
    " 4.030     1.806     15.7cc      9.9:1",
    " 4.030     1.800     16.6cc      9.9:1",
    " 4.030     1.800     15.7cc      9.7:1",
    " 4.030     1.800     -1.9cc      8.0:1",
    " 4.030     1.425     -1.9cc      9.8:1",
    " 4.030     1.425      6.1cc     10.6:1",
    " 4.030     1.425      7.0cc     10.7:1",
    " 4.030     1.425      0.2cc     10.0:1",
    " 4.030     1.425     13.1cc     11.5:1",
    " 4.030     1.400     19.3cc     11.0:1",
    " 4.030     1.400     15.7cc     10.4:1",
    " 4.030     1.400    -13.1cc      7.6:1",
    " 4.030     1.400      1.6cc      8.8:1",
    " 4.040     1.700     13.8cc     11.0:1",
    " 4.040     1.700     13.0cc     10.9:1",
    " 4.040     1.700    -18.5cc      7.8:1",
    " 4.040     1.700     11.6cc     10.7:1",
    " 4.040     1.425      0.0cc     10.0:1",
    " 4.040     1.400     19.3cc     11.0:1",
    " 4.040     1.400    -13.1cc      7.6:1",
    " 4.040     1.400     15.7cc     10.5:1",
    " 4.040     1.400      1.6cc      8.8:1",
    " 4.060     1.700    -18.5cc      7.8:1",
    " 4.060     1.520     13.5cc     11.2:1",
    " 4.060     1.520      7.4cc     10.4:1",
    " 4.060     1.520     16.6cc     11.6:1",
    " 4.060     1.520     11.6cc     10.9:1",
    " 4.060     1.520      6.1cc     10.3:1",
    " 4.060     1.260     11.6cc     12.8:1",
};

// Block 3: SB Chevy, BORE >= 4.125, 9 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 59.1 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock3[] = {
    " 4.125     1.555     -3.4cc     10.9:1",
    " 4.125     1.430     -1.4cc     12.2:1",
    " 4.145     1.555     -3.4cc     10.9:1",
    " 4.155     1.575      7.8cc     13.5:1",
    " 4.155     1.555     -3.4cc     11.0:1",
    " 4.155     1.550     -2.8cc     10.9:1",
    " 4.165     1.540     -2.5cc     12.2:1",
    " 4.165     1.430     -3.4cc     12.1:1",
    " 4.186     1.575      7.8cc     13.6:1",
};

// Block 4: BB Chevy, BORE < 4.44, 32 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 120.4 cc chamber and a .022 in. gasket.
// Rows 3 and 5, beside the maker's row 0, quote the engine it implies, with a
// chamber of 122.1 cc.
constexpr std::string_view kBlock4[] = {
    " 4.250     1.765     36.3cc     10.0:1",
    " 4.250     1.640     26.9cc      9.9:1",
    " 4.250     1.645      6.2cc      8.5:1",
    " 4.250     1.765     45.8cc     11.2:1",
    " 4.250     1.645     32.0cc     10.5:1",
    " 4.250     1.765     -1.6cc      7.5:1",
    " 4.280     1.645      3.6cc      8.4:1",
    " 4.280     1.645     48.0cc     12.5:1",
    " 4.280     1.645     36.3cc     11.0:1",
    " 4.280     1.645      6.2cc      8.6:1",
    " 4.290     1.765     42.0cc     11.1:1",
    " 4.310     1.765     46.0cc     11.6:1",
    " 4.310     1.767     30.4cc     10.0:1",
    " 4.310     1.767     23.1cc      9.4:1",
    " 4.310     1.767     23.3cc      9.4:1",
    " 4.310     1.767     40.5cc     11.0:1",
    " 4.310     1.765     -7.0cc      7.5:1",
    " 4.310     1.767     21.0cc      9.2:1",
    " 4.320     1.759      6.0cc      8.2:1",
    " 4.320     1.759     22.7cc      9.3:1",
    " 4.320     1.759     -8.0cc      7.5:1",
    " 4.320     1.759     -1.6cc      7.8:1",
    " 4.320     1.759      4.4cc      8.1:1",
    " 4.350     1.700     46.0cc     10.1:1",
    " 4.350     1.765     28.0cc      9.9:1",
    " 4.350     1.765     -8.0cc      7.6:1",
    " 4.350     1.700     12.1cc      7.8:1",
    " 4.350     1.765     45.8cc     11.8:1",
    " 4.375     1.640      4.4cc      8.7:1",
    " 4.375     1.640     44.8cc     12.3:1",
    " 4.375     1.640     45.8cc     12.4:1",
    " 4.375     1.645     50.0cc     12.7:1",
};

// Block 5: Ford 289-302, any bore, 18 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 63.6 cc chamber and a .047 in. gasket.
constexpr std::string_view kBlock5[] = {
    " 4.000     1.600     10.4cc     10.3:1",
    " 4.000     1.605     -0.6cc      9.1:1",
    " 4.000     1.619     -2.0cc      9.2:1",
    " 4.000     1.619      5.1cc     10.1:1",
    " 4.000     1.530     10.4cc     10.2:1",
    " 4.000     1.619     -7.1cc      8.7:1",
    " 4.020     1.530     -7.4cc      8.3:1",
    " 4.020     1.600     -7.4cc      8.4:1",
    " 4.020     1.600     10.4cc     10.4:1",
    " 4.020     1.600      5.1cc      9.7:1",
    " 4.030     1.560     -0.6cc      9.0:1",
    " 4.030     1.591      1.3cc      9.1:1",
    " 4.030     1.560     -2.0cc      8.8:1",
    " 4.030     1.591     -7.4cc      8.3:1",
    " 4.030     1.560      8.5cc     10.1:1",
    " 4.060     1.605     -0.6cc      9.3:1",
    " 4.060     1.605      8.5cc     10.4:1",
    " 4.060     1.619     -2.0cc      9.5:1",
};

// Block 6: Ford 429-460, any bore, 8 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 64.4 cc chamber and a .041 in. gasket.
// The stated lowest ratio, 8.5, which no build of the block reaches, is quoted
// by row 1 alone.
constexpr std::string_view kBlock6[] = {
    " 4.360     1.890      0.0cc     13.8:1",
    " 4.360     1.756    -17.0cc      8.5:1",
    " 4.360     1.810     12.1cc     14.1:1",
    " 4.380     1.775     -5.5cc     12.3:1",
    " 4.390     1.772      2.5cc     13.4:1",
    " 4.400     1.772      2.5cc     13.4:1",
    " 4.400     1.772     -2.5cc     12.7:1",
    " 4.400     1.756    -17.0cc      8.6:1",
};

// Block 7: Ford 351W, any bore, 10 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 56.2 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock7[] = {
    " 4.000     1.736    -16.9cc      8.3:1",
    " 4.000     1.750     10.2cc     12.3:1",
    " 4.000     1.736     13.9cc     12.5:1",
    " 4.020     1.769    -13.8cc      9.7:1",
    " 4.020     1.757     -3.0cc     10.6:1",
    " 4.030     1.765     -1.5cc     11.1:1",
    " 4.030     1.765    -12.7cc      9.8:1",
    " 4.030     1.765     10.2cc     13.1:1",
    " 4.040     1.750    -13.7cc      9.4:1",
    " 4.040     1.772    -13.2cc      9.5:1",
};

// Block 8: Ford FE, BORE < 4.13, 7 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 75.6 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock8[] = {
    " 4.050     1.775     11.8cc     11.6:1",
    " 4.050     1.775     -4.2cc      9.7:1",
    " 4.050     1.776    -10.0cc      9.2:1",
    " 4.080     1.775      6.4cc     11.0:1",
    " 4.080     1.776    -10.0cc      9.3:1",
    " 4.110     1.775      1.9cc     10.6:1",
    " 4.110     1.776    -10.0cc      9.4:1",
};

// Block 9: Ford FE, 4.13 <= BORE < 4.23, 4 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 73 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock9[] = {
    " 4.130     1.674    -10.3cc     10.1:1",
    " 4.160     1.674    -10.3cc     10.3:1",
    " 4.170     1.674    -10.3cc     10.3:1",
    " 4.190     1.674    -10.3cc     10.4:1",
};

// Block 10: Ford FE, BORE >= 4.23, 1 row.
constexpr std::string_view kBlock10[] = {
    " 4.249     1.755     11.4cc     12.2:1",
};

// Block 11: Ford 351-400, any bore, 15 rows.
// The sixth and seventh rows carry the ratios the maker prints for them
// (20.5 and 21.0); the ratio is shown only.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 62.9 cc chamber and a .047 in. gasket.
constexpr std::string_view kBlock11[] = {
    " 4.000     1.645     12.1cc     11.6:1",
    " 4.000     1.647    -14.5cc      8.7:1",
    " 4.000     1.660      1.1cc     10.6:1",
    " 4.000     1.700     17.8cc     15.3:1",
    " 4.000     1.660     18.3cc     13.5:1",
    " 4.000     1.950     -2.2cc     20.5:1",
    " 4.030     1.950     -2.2cc     21.0:1",
    " 4.030     1.645    -14.5cc      8.8:1",
    " 4.030     1.647      1.4cc     10.5:1",
    " 4.030     1.645     17.8cc     12.9:1",
    " 4.040     1.645     21.5cc     13.7:1",
    " 4.040     1.645     17.8cc     13.0:1",
    " 4.040     1.645    -14.5cc      8.8:1",
    " 4.040     1.645      1.4cc     10.4:1",
    " 4.040     1.647    -14.5cc      8.8:1",
};

// Block 12: Mopar A, BORE < 4.0, 11 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 72.1 cc chamber and a .04 in. gasket.
// The stated highest ratio, 11.9, which no build of the block reaches, is
// quoted by row 3 alone.
constexpr std::string_view kBlock12[] = {
    " 3.910     1.750    -11.5cc      7.3:1",
    " 3.910     1.759     11.7cc      9.1:1",
    " 3.910     1.800     -9.4cc      8.0:1",
    " 3.910     1.840     -1.1cc     11.9:1",
    " 3.910     1.740     11.8cc      8.8:1",
    " 3.930     1.740     11.8cc      8.8:1",
    " 3.930     1.740     -9.4cc      7.2:1",
    " 3.930     1.740     11.7cc      8.8:1",
    " 3.950     1.804     -5.0cc      8.5:1",
    " 3.950     1.790     -2.0cc      8.5:1",
    " 3.950     1.759     -1.5cc      8.3:1",
};

// Block 13: Mopar A, 4.0 <= BORE < 4.04, 2 rows.
constexpr std::string_view kBlock13[] = {
    " 4.000     1.591    -10.9cc      5.8:1",
    " 4.030     1.591    -10.9cc      5.8:1",
};

// Block 14: Mopar A, BORE >= 4.04, 11 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 81.3 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock14[] = {
    " 4.040     1.591    -10.9cc      5.8:1",
    " 4.040     1.800     10.7cc      9.3:1",
    " 4.040     1.790     10.7cc      9.1:1",
    " 4.040     1.800      5.4cc      8.8:1",
    " 4.060     1.591     -4.6cc      9.6:1",
    " 4.060     1.840     -0.2cc      9.1:1",
    " 4.060     1.800     -8.8cc      7.8:1",
    " 4.070     1.675     -8.0cc      8.6:1",
    " 4.080     1.759     -1.5cc      7.8:1",
    " 4.100     1.790     -0.2cc      8.4:1",
    " 4.100     1.839     10.7cc     12.5:1",
};

// Block 15: Mopar B/RB, BORE < 4.32, 5 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 100.9 cc chamber and a .02 in. gasket.
constexpr std::string_view kBlock15[] = {
    " 4.250     1.920      0.0cc      9.4:1",
    " 4.250     2.049     26.0cc     14.3:1",
    " 4.280     1.915     21.3cc      9.4:1",
    " 4.310     1.960      4.6cc      9.4:1",
    " 4.310     1.915     21.3cc      9.4:1",
};

// Block 16: Mopar B/RB, BORE >= 4.32, 17 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 85.8 cc chamber and a .02 in. gasket.
constexpr std::string_view kBlock16[] = {
    " 4.320     2.029     13.1cc     11.6:1",
    " 4.320     2.061     11.6cc     12.2:1",
    " 4.320     1.812     13.1cc      8.6:1",
    " 4.320     1.840     11.6cc      9.0:1",
    " 4.320     1.912      1.9cc      9.7:1",
    " 4.340     1.912     11.6cc     10.8:1",
    " 4.340     1.912      1.9cc      9.8:1",
    " 4.340     2.061     12.7cc     12.2:1",
    " 4.340     1.912     13.1cc     10.9:1",
    " 4.350     1.812      0.0cc      7.6:1",
    " 4.350     1.812     12.7cc      8.7:1",
    " 4.350     1.812     -3.9cc      7.6:1",
    " 4.360     1.865     -3.0cc      8.5:1",
    " 4.380     1.812     -7.0cc      7.6:1",
    " 4.380     1.812      0.0cc      7.7:1",
    " 4.382     1.865     -3.0cc      8.6:1",
    " 4.382     1.812      0.0cc      7.7:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForKey(k::SBChevyBigJournal, BoreBelow(kBore3_875)), kBlock0},
    {ForKeys(k::SBChevySmallJournal, BoreBelow(kBore4_0), k::SBChevyBigJournal,
             BoreBetween(kBore3_875, kBore4_0)), kBlock1},
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock2},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock3},
    {ForBBChevy(BoreBelow(kBore4_44)), kBlock4},
    {ForKey(k::Ford289_302, AnyBore()), kBlock5},
    {ForKey(k::Ford429_460, AnyBore()), kBlock6},
    {ForKey(k::Ford351W, AnyBore()), kBlock7},
    {ForKey(k::FordFE, BoreBelow(kBore4_13)), kBlock8},
    {ForKey(k::FordFE, BoreBetween(kBore4_13, kBore4_23)), kBlock9},
    {ForKey(k::FordFE, BoreFrom(kBore4_23)), kBlock10},
    {ForKey(k::Ford351_400, AnyBore()), kBlock11},
    {ForKey(k::MoparA, BoreBelow(kBore4_0)), kBlock12},
    {ForKey(k::MoparA, BoreBetween(kBore4_0, kBore4_04)), kBlock13},
    {ForKey(k::MoparA, BoreFrom(kBore4_04)), kBlock14},
    {ForMoparBRB(BoreBelow(kBore4_32)), kBlock15},
    {ForMoparBRB(BoreFrom(kBore4_32)), kBlock16},
};

}  // namespace

std::span<const PistonBlock> Trw() { return kBlocks; }

}  // namespace plemvar::piston_tables
