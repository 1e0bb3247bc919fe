// The "Probe" pistons: small-block and big-block Chevy, and the Ford 289-302,
// 351W and 351-400.

// Maker's own rows: block 0 rows 0, 42; block 1 rows 0, 28; block 2 rows 0, 28;
// block 3 rows 0, 7; block 4 rows 0, 11; block 5 rows 0, 19; block 6 rows 0, 3
// (blocks and rows counted from 0). Every other row is a typical row of ours,
// within the maker's stated counts, spans and order; swap in the maker's own
// rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/probe.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB Chevy, 4.0 <= BORE < 4.125, 43 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 64.3 cc chamber and a .022 in. gasket.
constexpr std::string_view kBlock0[] = {
    " 4.003     1.568     13.0cc     13.1:1",
    " 4.003     1.568     -6.0cc     10.2:1",
    " 4.003     1.555     -3.4cc     10.2:1",
    " 4.003     1.540     -5.0cc     10.8:1",
    " 4.020     1.560     14.0cc     13.0:1",
    " 4.020     1.560     13.0cc     12.8:1",
    " 4.020     1.560      9.0cc     12.1:1",
    " 4.020     1.550     12.3cc     12.3:1",
    " 4.020     1.550     -2.8cc     10.2:1",
    " 4.020     1.550     -4.0cc     10.0:1",
    " 4.030     1.561    -12.0cc      9.5:1",
    " 4.030     1.558     15.6cc     13.3:1",
    " 4.030     1.558     14.0cc     13.0:1",
    " 4.030     1.558     13.0cc     12.8:1",
    " 4.030     1.558     12.0cc     12.6:1",
    " 4.030     1.558      9.0cc     12.1:1",
    " 4.030     1.550     12.5cc     12.4:1",
    " 4.030     1.545     15.2cc     12.7:1",
    " 4.030     1.488      7.0cc     12.7:1",
    " 4.030     1.420     -4.0cc     10.9:1",
    " 4.030     1.383    -15.0cc     10.5:1",
    " 4.030     1.268     -5.0cc     10.0:1",
    " 4.030     1.250     -5.0cc      9.6:1",
    " 4.035     1.165     -2.0cc      9.6:1",
    " 4.040     1.560    -12.0cc      9.5:1",
    " 4.040     1.555     -3.4cc     10.3:1",
    " 4.040     1.540    -10.0cc     10.3:1",
    " 4.040     1.510     12.5cc     12.7:1",
    " 4.040     1.425     10.0cc     13.3:1",
    " 4.040     1.420     -3.4cc     11.0:1",
    " 4.040     1.420     -4.0cc     10.9:1",
    " 4.040     1.250     13.0cc     12.2:1",
    " 4.040     1.250     -5.0cc      9.6:1",
    " 4.040     1.153     16.4cc     12.0:1",
    " 4.060     1.683    -10.0cc      9.4:1",
    " 4.060     1.577     10.0cc     13.2:1",
    " 4.060     1.568     11.0cc     13.0:1",
    " 4.060     1.568     -4.0cc     10.6:1",
    " 4.060     1.560     14.0cc     13.2:1",
    " 4.060     1.560    -12.0cc      9.6:1",
    " 4.060     1.250     -5.0cc      9.7:1",
    " 4.060     1.210     12.5cc     11.7:1",
    " 4.060     1.125      6.5cc     12.7:1",
};

// Block 1: SB Chevy, BORE >= 4.125, 29 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 67.5 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock1[] = {
    " 4.125     1.568     10.0cc     12.5:1",
    " 4.125     1.510     12.5cc     12.0:1",
    " 4.125     1.425      5.0cc     11.8:1",
    " 4.125     1.125      6.5cc     12.0:1",
    " 4.125     1.071      1.0cc     11.8:1",
    " 4.130     1.575      7.8cc     11.9:1",
    " 4.145     1.575      7.8cc     11.9:1",
    " 4.145     1.550     12.5cc     11.8:1",
    " 4.145     1.519      9.0cc     11.8:1",
    " 4.145     1.488      7.0cc     12.2:1",
    " 4.145     1.125      6.5cc     12.1:1",
    " 4.155     1.568     13.0cc     12.6:1",
    " 4.155     1.568     10.0cc     12.5:1",
    " 4.155     1.560     13.0cc     12.3:1",
    " 4.155     1.550     12.5cc     11.9:1",
    " 4.155     1.510     12.5cc     12.1:1",
    " 4.155     1.488      7.0cc     12.2:1",
    " 4.155     1.415     12.0cc     12.6:1",
    " 4.155     1.130      5.5cc     12.1:1",
    " 4.155     1.125      6.5cc     12.1:1",
    " 4.155     1.008     13.5cc     12.6:1",
    " 4.165     1.683     -1.0cc     11.6:1",
    " 4.165     1.568     13.0cc     12.6:1",
    " 4.165     1.550     12.5cc     11.9:1",
    " 4.165     1.519      9.0cc     11.9:1",
    " 4.165     1.414     12.0cc     12.6:1",
    " 4.165     1.130      5.5cc     12.2:1",
    " 4.165     1.071      1.5cc     12.1:1",
    " 4.165     1.071      1.0cc     12.0:1",
};

// Block 2: BB Chevy, BORE < 4.44, 29 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 108.9 cc chamber and a .045 in. gasket.
constexpr std::string_view kBlock2[] = {
    " 4.280     1.768     54.0cc     13.1:1",
    " 4.280     1.760     46.9cc     12.3:1",
    " 4.280     1.648     51.0cc     14.0:1",
    " 4.280     1.645     50.0cc     13.7:1",
    " 4.280     1.645     45.8cc     13.0:1",
    " 4.280     1.645     44.0cc     12.8:1",
    " 4.280     1.640     42.0cc     12.3:1",
    " 4.280     1.273     46.0cc     12.6:1",
    " 4.310     1.760     49.0cc     12.7:1",
    " 4.310     1.648     51.0cc     14.1:1",
    " 4.310     1.645     50.0cc     13.8:1",
    " 4.310     1.645     48.0cc     13.5:1",
    " 4.310     1.645     44.0cc     12.9:1",
    " 4.310     1.645     43.0cc     12.7:1",
    " 4.310     1.645     39.0cc     12.2:1",
    " 4.310     1.640     49.0cc     13.5:1",
    " 4.320     1.645     45.8cc     13.2:1",
    " 4.350     1.768     54.0cc     14.1:1",
    " 4.350     1.768     37.5cc     11.6:1",
    " 4.350     1.760     46.9cc     12.6:1",
    " 4.350     1.645     48.0cc     13.7:1",
    " 4.350     1.640     50.0cc     13.8:1",
    " 4.375     1.760     46.9cc     12.7:1",
    " 4.375     1.645     48.0cc     13.8:1",
    " 4.375     1.645     45.0cc     13.3:1",
    " 4.375     1.645     41.0cc     12.7:1",
    " 4.375     1.640     43.0cc     12.9:1",
    " 4.375     1.273     49.0cc     13.8:1",
    " 4.375     1.273     46.0cc     13.8:1",
};

// Block 3: BB Chevy, BORE >= 4.5, 8 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 128.7 cc chamber and a 0 in. gasket.
constexpr std::string_view kBlock3[] = {
    " 4.500     1.648     47.5cc     14.9:1",
    " 4.500     1.648     46.0cc     14.7:1",
    " 4.500     1.648     44.0cc     14.7:1",
    " 4.530     1.648     47.5cc     14.9:1",
    " 4.530     1.273     45.5cc     14.7:1",
    " 4.560     1.398     47.5cc     15.0:1",
    " 4.560     1.398     45.5cc     14.7:1",
    " 4.560     1.273     40.5cc     14.8:1",
};

// Block 4: Ford 289-302, any bore, 12 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 64.4 cc chamber and a .047 in. gasket.
constexpr std::string_view kBlock4[] = {
    " 4.000     1.180    -12.6cc      8.9:1",
    " 4.000     1.100    -12.5cc      9.0:1",
    " 4.020     1.100     -5.0cc      9.8:1",
    " 4.030     1.600     -4.0cc      8.7:1",
    " 4.030     1.600     -5.0cc      8.6:1",
    " 4.030     1.600    -10.0cc      8.2:1",
    " 4.030     1.100     -5.0cc      9.8:1",
    " 4.030     1.090    -10.0cc      9.1:1",
    " 4.040     1.600     -5.0cc      8.6:1",
    " 4.040     1.600    -15.8cc      7.7:1",
    " 4.040     1.090    -11.0cc      9.1:1",
    " 4.040     1.090    -14.2cc      8.8:1",
};

// Block 5: Ford 351W, any bore, 20 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 56.6 cc chamber and a .038 in. gasket.
// The stated highest ratio, 12.7, which no build of the block reaches, is
// quoted by row 10 alone.
constexpr std::string_view kBlock5[] = {
    " 4.030     1.600     -4.0cc     11.6:1",
    " 4.030     1.600     -6.5cc     11.6:1",
    " 4.030     1.400     -4.0cc     11.4:1",
    " 4.030     1.400     -8.0cc     10.9:1",
    " 4.030     1.306    -22.0cc     10.6:1",
    " 4.030     1.180    -12.0cc      9.1:1",
    " 4.030     1.180    -14.2cc      9.0:1",
    " 4.030     1.180    -18.0cc      8.7:1",
    " 4.030     1.090     -6.5cc      8.7:1",
    " 4.030     1.090    -12.0cc      8.7:1",
    " 4.035     1.600     -4.0cc     12.7:1",
    " 4.040     1.600     -6.5cc     11.7:1",
    " 4.040     1.600     -8.0cc     11.5:1",
    " 4.040     1.400     -4.0cc     11.4:1",
    " 4.040     1.400     -6.5cc     11.1:1",
    " 4.040     1.400     -8.0cc     10.9:1",
    " 4.040     1.306    -12.0cc     11.9:1",
    " 4.040     1.306    -14.2cc     11.6:1",
    " 4.040     1.306    -22.0cc     10.7:1",
    " 4.040     1.090    -14.2cc      9.1:1",
};

// Block 6: Ford 351-400, any bore, 4 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 76.6 cc chamber and a .047 in. gasket.
// Row 2, beside the maker's row 3, quotes the engine it implies, with a chamber
// of 62.6 cc.
constexpr std::string_view kBlock6[] = {
    " 4.030     1.668     12.0cc     10.5:1",
    " 4.030     1.668     -4.0cc      8.9:1",
    " 4.030     1.446     12.0cc      9.9:1",
    " 4.030     1.446     -4.0cc      8.9:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock0},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock1},
    {ForBBChevy(BoreBelow(kBore4_44)), kBlock2},
    {ForBBChevy(BoreFrom(kBore4_5)), kBlock3},
    {ForKey(k::Ford289_302, AnyBore()), kBlock4},
    {ForKey(k::Ford351W, AnyBore()), kBlock5},
    {ForKey(k::Ford351_400, AnyBore()), kBlock6},
};

}  // namespace

std::span<const PistonBlock> Probe() { return kBlocks; }

}  // namespace plemvar::piston_tables
