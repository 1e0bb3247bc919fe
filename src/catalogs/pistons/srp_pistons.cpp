// The "SRP" pistons: small- and big-block Chevy, the three small and big Ford
// engines the maker serves (289-302, 351W, 429-460) and the Mopar A block.
// Nothing for the Ford 351-400, the FE and the Mopar B and RB blocks; a
// small-block Chevy below 4.0 and a big-block Chevy from 4.44 to below 4.5
// find no list either.

// Maker's own rows: blocks 7, 8 in full; block 0 rows 0, 76; block 1 rows 0,
// 27; block 2 rows 0, 59; block 3 rows 0, 38; block 4 rows 0-2, 18; block 5
// rows 0, 27; block 6 rows 0, 7 (blocks and rows counted from 0). Every other
// row is a typical row of ours, within the maker's stated counts, spans and
// order; swap in the maker's own rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/srp.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB Chevy, 4.0 <= BORE < 4.125, 77 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 63.5 cc chamber and a .022 in. gasket.
constexpr std::string_view kBlock0[] = {
    " 4.020     1.675     12.0cc     11.9:1",
    " 4.020     1.675      7.0cc     11.2:1",
    " 4.020     1.675    -18.0cc      8.4:1",
    " 4.020     1.568     10.0cc     12.7:1",
    " 4.020     1.562     -5.9cc     10.2:1",
    " 4.020     1.425     -6.0cc     10.8:1",
    " 4.020     1.420     -3.4cc     11.0:1",
    " 4.020     1.250     -4.0cc      9.7:1",
    " 4.020     1.120     12.0cc     11.9:1",
    " 4.020     1.120     10.4cc     11.6:1",
    " 4.030     1.655    -11.0cc      8.5:1",
    " 4.030     1.654     -5.9cc      9.0:1",
    " 4.030     1.568     10.0cc     12.8:1",
    " 4.030     1.565     -4.0cc     10.5:1",
    " 4.030     1.562     -5.9cc     10.2:1",
    " 4.030     1.561    -12.0cc      9.5:1",
    " 4.030     1.560    -12.0cc      9.5:1",
    " 4.030     1.550     -4.0cc     10.2:1",
    " 4.030     1.550     -5.0cc     10.0:1",
    " 4.030     1.540    -10.0cc     10.4:1",
    " 4.030     1.540    -13.0cc     10.1:1",
    " 4.030     1.540    -20.0cc      9.3:1",
    " 4.030     1.540    -22.0cc      9.2:1",
    " 4.030     1.535     -6.0cc     10.8:1",
    " 4.030     1.520     -5.0cc     10.5:1",
    " 4.030     1.425     -5.0cc     11.0:1",
    " 4.030     1.425     -6.0cc     10.9:1",
    " 4.030     1.420     -4.0cc     11.0:1",
    " 4.030     1.260     11.6cc     12.4:1",
    " 4.030     1.250     10.0cc     11.7:1",
    " 4.030     1.250     -5.0cc      9.7:1",
    " 4.030     1.187      5.0cc     11.3:1",
    " 4.030     1.185     -5.0cc      9.9:1",
    " 4.030     1.125     -5.0cc     11.0:1",
    " 4.030     1.125    -16.0cc      9.8:1",
    " 4.030     1.120     12.0cc     12.0:1",
    " 4.030     1.120     -5.4cc      9.4:1",
    " 4.030     1.071      1.5cc     12.6:1",
    " 4.030     1.071      1.0cc     12.5:1",
    " 4.035     1.125    -16.0cc      9.8:1",
    " 4.040     1.675     12.0cc     12.1:1",
    " 4.040     1.575      7.8cc     12.7:1",
    " 4.040     1.568     10.0cc     12.8:1",
    " 4.040     1.565     -4.0cc     10.6:1",
    " 4.040     1.561     -5.0cc     10.4:1",
    " 4.040     1.561    -12.0cc      9.6:1",
    " 4.040     1.540     -2.5cc     11.4:1",
    " 4.040     1.540     -5.9cc     11.0:1",
    " 4.040     1.540     -9.0cc     10.6:1",
    " 4.040     1.540    -13.0cc     10.1:1",
    " 4.040     1.540    -22.0cc      9.2:1",
    " 4.040     1.535     -6.0cc     10.8:1",
    " 4.040     1.520     -5.0cc     10.5:1",
    " 4.040     1.425     -5.0cc     11.0:1",
    " 4.040     1.420     -3.4cc     11.1:1",
    " 4.040     1.420     -4.0cc     11.0:1",
    " 4.040     1.251    -31.0cc      8.6:1",
    " 4.040     1.187      5.0cc     11.4:1",
    " 4.040     1.130      5.5cc     12.8:1",
    " 4.040     1.125     -5.0cc     11.0:1",
    " 4.040     1.125    -16.0cc      9.8:1",
    " 4.040     1.062      7.0cc     12.1:1",
    " 4.060     1.655     -5.9cc      9.1:1",
    " 4.060     1.575      7.8cc     12.8:1",
    " 4.060     1.562     -5.9cc     10.4:1",
    " 4.060     1.561     -5.0cc     10.4:1",
    " 4.060     1.555     -3.4cc     10.5:1",
    " 4.060     1.550     12.0cc     12.6:1",
    " 4.060     1.550     -5.0cc     10.2:1",
    " 4.060     1.540     -2.5cc     11.5:1",
    " 4.060     1.540     -5.9cc     11.1:1",
    " 4.060     1.520     -5.0cc     10.6:1",
    " 4.060     1.430     -3.4cc     11.5:1",
    " 4.060     1.420     -4.0cc     11.1:1",
    " 4.060     1.250     -5.0cc      9.8:1",
    " 4.060     1.125     -5.0cc     11.1:1",
    " 4.060     1.125    -16.0cc      9.8:1",
};

// Block 1: SB Chevy, BORE >= 4.125, 28 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 63.2 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock1[] = {
    " 4.145     1.560      9.0cc     12.1:1",
    " 4.145     1.560     -5.9cc     10.3:1",
    " 4.145     1.555     -3.4cc     10.4:1",
    " 4.145     1.540     -5.9cc     11.0:1",
    " 4.145     1.540     -9.0cc     10.6:1",
    " 4.145     1.425     -5.0cc     11.1:1",
    " 4.145     1.424    -21.0cc      9.4:1",
    " 4.145     1.420     -4.0cc     11.1:1",
    " 4.145     1.125     -5.0cc     11.1:1",
    " 4.145     1.125    -16.0cc      9.9:1",
    " 4.155     1.550     -5.0cc     10.2:1",
    " 4.155     1.540     -5.9cc     11.1:1",
    " 4.155     1.540    -13.0cc     10.2:1",
    " 4.155     1.520     -5.0cc     10.6:1",
    " 4.155     1.420     -4.0cc     11.1:1",
    " 4.155     1.250     -4.0cc      9.9:1",
    " 4.155     1.125     -5.0cc     11.1:1",
    " 4.155     1.125    -16.0cc      9.9:1",
    " 4.160     1.430     -3.4cc     11.5:1",
    " 4.165     1.555     -3.4cc     10.5:1",
    " 4.165     1.550     -4.0cc     10.3:1",
    " 4.165     1.520     -5.0cc     10.7:1",
    " 4.165     1.420     -4.0cc     11.2:1",
    " 4.165     1.250     -4.0cc      9.9:1",
    " 4.165     1.250     -5.0cc      9.8:1",
    " 4.165     1.125      3.0cc     12.3:1",
    " 4.165     1.125      0.0cc     11.8:1",
    " 4.165     1.125    -16.0cc      9.9:1",
};

// Block 2: BB Chevy, BORE < 4.44, 60 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 116.3 cc chamber and a .045 in. gasket.
constexpr std::string_view kBlock2[] = {
    " 4.270     1.645     14.0cc      9.2:1",
    " 4.270     1.640     42.0cc     11.3:1",
    " 4.270     1.640     41.0cc     11.2:1",
    " 4.270     1.283      3.5cc      9.3:1",
    " 4.270     1.268      8.8cc      8.2:1",
    " 4.270     1.245     39.0cc     11.8:1",
    " 4.280     1.765     42.0cc     10.9:1",
    " 4.280     1.760     46.9cc     11.3:1",
    " 4.280     1.750     12.0cc      8.2:1",
    " 4.280     1.645     48.0cc     12.3:1",
    " 4.280     1.640     17.0cc      9.1:1",
    " 4.280     1.520      0.0cc      8.6:1",
    " 4.280     1.345     -3.0cc      8.6:1",
    " 4.280     1.245     45.0cc     12.6:1",
    " 4.280     1.245     39.0cc     11.8:1",
    " 4.290     1.645     45.8cc     12.0:1",
    " 4.310     1.765     42.0cc     11.0:1",
    " 4.310     1.747     29.0cc      9.4:1",
    " 4.310     1.645     45.8cc     12.1:1",
    " 4.310     1.645     45.0cc     12.0:1",
    " 4.310     1.645     12.0cc      9.0:1",
    " 4.310     1.645      0.0cc      8.3:1",
    " 4.310     1.640     42.0cc     11.5:1",
    " 4.310     1.640     41.0cc     11.4:1",
    " 4.310     1.640     32.0cc     10.5:1",
    " 4.310     1.640      7.0cc      8.6:1",
    " 4.310     1.568      8.8cc      8.2:1",
    " 4.310     1.520      0.0cc      8.7:1",
    " 4.310     1.520     -3.0cc      8.5:1",
    " 4.310     1.433      3.5cc      8.2:1",
    " 4.320     1.760     45.9cc     11.4:1",
    " 4.320     1.655     25.5cc     10.2:1",
    " 4.320     1.645     46.0cc     12.2:1",
    " 4.320     1.645     41.0cc     11.6:1",
    " 4.320     1.645      0.0cc      8.3:1",
    " 4.320     1.640     43.0cc     11.7:1",
    " 4.320     1.640     42.0cc     11.5:1",
    " 4.320     1.527      7.2cc      9.3:1",
    " 4.320     1.273     46.0cc     11.8:1",
    " 4.320     1.245     39.0cc     12.0:1",
    " 4.350     1.765     42.0cc     11.2:1",
    " 4.350     1.760     46.9cc     11.6:1",
    " 4.350     1.747     29.0cc      9.5:1",
    " 4.350     1.747     12.0cc      8.4:1",
    " 4.350     1.645     48.0cc     12.6:1",
    " 4.350     1.645     45.8cc     12.3:1",
    " 4.350     1.645     45.0cc     12.2:1",
    " 4.350     1.645     43.0cc     11.9:1",
    " 4.350     1.645     25.5cc     10.1:1",
    " 4.350     1.645     22.0cc      9.8:1",
    " 4.350     1.645     -2.4cc      8.2:1",
    " 4.350     1.645     -3.0cc      8.2:1",
    " 4.350     1.640     43.0cc     11.8:1",
    " 4.350     1.640     42.0cc     11.7:1",
    " 4.350     1.640     41.0cc     11.5:1",
    " 4.350     1.640     32.0cc     10.6:1",
    " 4.350     1.640      7.0cc      8.7:1",
    " 4.350     1.495      5.6cc      8.2:1",
    " 4.350     1.273     46.0cc     11.9:1",
    " 4.350     1.245     48.0cc     13.1:1",
};

// Block 3: BB Chevy, BORE >= 4.5, 39 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 126.5 cc chamber and a 0 in. gasket.
constexpr std::string_view kBlock3[] = {
    " 4.500     1.645     41.0cc     12.8:1",
    " 4.500     1.645     33.0cc     11.6:1",
    " 4.500     1.645     26.0cc     10.9:1",
    " 4.500     1.645     10.0cc      9.6:1",
    " 4.500     1.645      0.0cc      8.9:1",
    " 4.500     1.645     -9.0cc      8.9:1",
    " 4.500     1.640     41.0cc     12.3:1",
    " 4.500     1.273     40.5cc     12.0:1",
    " 4.500     1.268      8.8cc      9.0:1",
    " 4.500     1.195      5.9cc     10.2:1",
    " 4.500     1.133      3.5cc      9.4:1",
    " 4.500     1.120     10.0cc     10.5:1",
    " 4.530     1.645     14.0cc     10.0:1",
    " 4.530     1.645     12.0cc      9.8:1",
    " 4.530     1.645     -2.4cc      8.9:1",
    " 4.530     1.640     41.0cc     12.5:1",
    " 4.530     1.640     32.0cc     11.4:1",
    " 4.530     1.640     17.0cc     10.1:1",
    " 4.530     1.640      7.0cc      9.4:1",
    " 4.530     1.568      8.8cc      9.0:1",
    " 4.530     1.195      5.9cc     10.3:1",
    " 4.560     1.645     41.0cc     12.8:1",
    " 4.560     1.645     25.5cc     11.1:1",
    " 4.560     1.645     12.0cc      9.9:1",
    " 4.560     1.640     17.0cc     10.2:1",
    " 4.560     1.640      7.0cc      9.5:1",
    " 4.560     1.640     -3.0cc      8.9:1",
    " 4.560     1.273     40.5cc     12.3:1",
    " 4.560     1.120     33.0cc     13.0:1",
    " 4.600     1.645     41.0cc     13.0:1",
    " 4.600     1.645     25.5cc     11.2:1",
    " 4.600     1.645      0.0cc      9.3:1",
    " 4.600     1.645     -3.0cc      9.1:1",
    " 4.600     1.640     32.0cc     11.8:1",
    " 4.600     1.640      7.0cc      9.6:1",
    " 4.600     1.283      3.5cc     10.6:1",
    " 4.600     1.268      8.8cc      9.4:1",
    " 4.600     1.245     41.0cc     13.0:1",
    " 4.600     1.245     39.0cc     13.0:1",
};

// Block 4: Ford 289-302, any bore, 19 rows.
// The second and third rows are one piston; the maker prints it with two
// ratios and both are listed.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 63.7 cc chamber and a .047 in. gasket.
// The stated lowest ratio, 7.8, which no build of the block reaches, is quoted
// by row 10 alone.
constexpr std::string_view kBlock4[] = {
    " 4.000     1.600     -5.0cc      8.5:1",
    " 4.000     1.100    -12.5cc      9.0:1",
    " 4.000     1.100    -12.5cc      9.1:1",
    " 4.020     1.600     18.0cc     11.6:1",
    " 4.030     1.600     18.0cc     11.7:1",
    " 4.030     1.600     10.4cc     10.4:1",
    " 4.030     1.600     -4.0cc      8.8:1",
    " 4.030     1.600     -5.0cc      8.7:1",
    " 4.030     1.600     -8.0cc      8.4:1",
    " 4.030     1.600    -13.0cc      8.0:1",
    " 4.030     1.500    -14.5cc      7.8:1",
    " 4.030     1.100    -12.5cc      9.1:1",
    " 4.040     1.600     10.4cc     10.5:1",
    " 4.040     1.600     10.0cc     10.4:1",
    " 4.040     1.600     -3.0cc      8.9:1",
    " 4.040     1.600     -8.0cc      8.4:1",
    " 4.060     1.600     10.4cc     10.5:1",
    " 4.060     1.599     -3.0cc      8.9:1",
    " 4.060     1.100     -5.0cc     10.0:1",
};

// Block 5: Ford 351W, any bore, 28 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 59.7 cc chamber and a .038 in. gasket.
// The stated highest ratio, 14.7, which no build of the block reaches, is
// quoted by row 17 alone.
constexpr std::string_view kBlock5[] = {
    " 4.000     1.784    -14.0cc      9.6:1",
    " 4.000     1.784    -20.0cc      9.0:1",
    " 4.000     1.775     11.0cc     12.8:1",
    " 4.000     1.774    -22.0cc      8.6:1",
    " 4.000     1.769     -2.2cc     10.5:1",
    " 4.000     1.769     -5.0cc     10.2:1",
    " 4.000     1.769    -11.0cc      9.5:1",
    " 4.020     1.774      8.0cc     12.3:1",
    " 4.030     1.784    -14.0cc      9.7:1",
    " 4.030     1.774     13.0cc     13.3:1",
    " 4.030     1.774    -22.0cc      8.7:1",
    " 4.030     1.772    -13.2cc      9.5:1",
    " 4.030     1.769    -16.0cc      9.2:1",
    " 4.030     1.713     -3.0cc      9.3:1",
    " 4.030     1.657     18.0cc     10.3:1",
    " 4.030     1.600     -4.0cc     11.6:1",
    " 4.030     1.500    -24.0cc     10.4:1",
    " 4.030     1.430      8.0cc     14.7:1",
    " 4.040     1.784    -14.0cc      9.7:1",
    " 4.040     1.775     11.0cc     13.0:1",
    " 4.040     1.772    -13.2cc      9.5:1",
    " 4.040     1.769      0.0cc     11.0:1",
    " 4.040     1.757     12.0cc     12.5:1",
    " 4.040     1.600    -14.5cc     10.3:1",
    " 4.060     1.774    -22.0cc      8.8:1",
    " 4.060     1.769      0.0cc     11.1:1",
    " 4.060     1.769     -5.0cc     10.4:1",
    " 4.060     1.600    -14.5cc     10.4:1",
};

// Block 6: Ford 429-460, any bore, 8 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 80.3 cc chamber and a .041 in. gasket.
constexpr std::string_view kBlock6[] = {
    " 4.390     1.770     -3.0cc     11.5:1",
    " 4.390     1.510     -6.5cc     12.1:1",
    " 4.390     1.430    -28.0cc      9.7:1",
    " 4.400     1.510     -6.5cc     12.2:1",
    " 4.420     1.756     -5.4cc     10.2:1",
    " 4.440     1.770     -3.0cc     11.5:1",
    " 4.440     1.760     -6.0cc     10.3:1",
    " 4.440     1.430     -3.0cc     12.5:1",
};

// Block 7: Mopar A, BORE < 4.04, 3 rows.
// The maker lists its 4.040 and 4.060 pistons here too: choosing one of
// them brings block 8 the next time.
constexpr std::string_view kBlock7[] = {
    " 4.030     1.670     -5.0cc      9.6:1",
    " 4.040     1.670     -5.0cc      9.6:1",
    " 4.060     1.670     -5.0cc      9.7:1",
};

// Block 8: Mopar A, BORE >= 4.04, 1 row.
constexpr std::string_view kBlock8[] = {
    " 4.070     1.804     -5.0cc      9.1:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock0},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock1},
    {ForBBChevy(BoreBelow(kBore4_44)), kBlock2},
    {ForBBChevy(BoreFrom(kBore4_5)), kBlock3},
    {ForKey(k::Ford289_302, AnyBore()), kBlock4},
    {ForKey(k::Ford351W, AnyBore()), kBlock5},
    {ForKey(k::Ford429_460, AnyBore()), kBlock6},
    {ForKey(k::MoparA, BoreBelow(kBore4_04)), kBlock7},
    {ForKey(k::MoparA, BoreFrom(kBore4_04)), kBlock8},
};

}  // namespace

std::span<const PistonBlock> Srp() { return kBlocks; }

}  // namespace plemvar::piston_tables
