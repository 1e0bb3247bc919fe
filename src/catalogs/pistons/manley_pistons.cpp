// The "Manley" pistons: small-block Chevy from a 4.0 bore, big-block Chevy below
// 4.44 and from 4.5, and the Ford 289-302. Inside a block the rows run by bore,
// then from the highest compression height down, then from the highest dome
// down; two pairs of 4.155 rows differ only in their typical ratio.

// Maker's own rows: block 4 in full; block 0 rows 0, 65; block 1 rows 0, 8, 9,
// 15, 16, 27; block 2 rows 0, 10; block 3 rows 0, 39 (blocks and rows counted
// from 0). Every other row is a typical row of ours, within the maker's stated
// counts, spans and order; swap in the maker's own rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/manley.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB Chevy, 4.0 <= BORE < 4.125, 66 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 72.3 cc chamber and a .022 in. gasket.
// Rows 1, 2, 3 and 4, beside the maker's row 0, quote the engine it implies,
// with a chamber of 72.2 cc. The stated lowest ratio, 7.6, which no build of
// the block reaches, is quoted by row 21 alone. The stated highest ratio, 13.6,
// which no build of the block reaches, is quoted by row 46 alone.
constexpr std::string_view kBlock0[] = {
    " 4.030     1.560     15.6cc     13.4:1",
    " 4.030     1.560     -2.0cc      9.7:1",
    " 4.030     1.560     -4.0cc      9.5:1",
    " 4.030     1.560     -6.5cc      9.2:1",
    " 4.030     1.560     -8.0cc      9.1:1",
    " 4.030     1.550     12.5cc     11.1:1",
    " 4.030     1.550     10.0cc     10.8:1",
    " 4.030     1.550     -4.0cc      9.2:1",
    " 4.030     1.550     -5.0cc      9.2:1",
    " 4.030     1.425     14.0cc     12.5:1",
    " 4.030     1.260     11.6cc     10.9:1",
    " 4.030     1.260      5.0cc     10.1:1",
    " 4.030     1.250     14.6cc     11.1:1",
    " 4.030     1.250     12.5cc     10.8:1",
    " 4.030     1.250     10.0cc     10.4:1",
    " 4.030     1.250     -5.0cc      8.8:1",
    " 4.030     1.125     11.0cc     12.0:1",
    " 4.030     1.125     -3.8cc     10.1:1",
    " 4.030     1.125     -5.0cc     10.0:1",
    " 4.030     1.050     12.5cc     11.5:1",
    " 4.030     1.000     -5.0cc     10.0:1",
    " 4.030     1.000     -6.0cc      7.6:1",
    " 4.035     1.560     14.0cc     11.7:1",
    " 4.035     1.560     13.0cc     11.5:1",
    " 4.035     1.550     12.3cc     11.1:1",
    " 4.035     1.425     10.0cc     11.9:1",
    " 4.035     1.260     15.6cc     11.6:1",
    " 4.035     1.260     12.0cc     11.0:1",
    " 4.035     1.260     11.6cc     10.9:1",
    " 4.035     1.250     10.0cc     10.4:1",
    " 4.035     1.250     -2.8cc      9.0:1",
    " 4.035     1.250     -4.0cc      8.9:1",
    " 4.035     1.250     -5.0cc      8.8:1",
    " 4.035     1.125     13.7cc     12.5:1",
    " 4.035     1.000     -6.0cc      9.9:1",
    " 4.040     1.560     14.0cc     11.7:1",
    " 4.040     1.560     13.0cc     11.6:1",
    " 4.040     1.560    -10.5cc      8.9:1",
    " 4.040     1.560    -12.0cc      8.8:1",
    " 4.040     1.550     13.7cc     11.4:1",
    " 4.040     1.550     -3.8cc      9.3:1",
    " 4.040     1.425     10.0cc     11.9:1",
    " 4.040     1.425     -5.0cc     10.0:1",
    " 4.040     1.260     12.0cc     11.0:1",
    " 4.040     1.250     13.7cc     11.0:1",
    " 4.040     1.250     -4.0cc      8.9:1",
    " 4.040     1.125     14.0cc     13.6:1",
    " 4.040     1.125     13.7cc     12.5:1",
    " 4.040     1.125     11.0cc     12.1:1",
    " 4.040     1.000     -5.0cc     10.0:1",
    " 4.040     1.000     -6.0cc      9.9:1",
    " 4.040     1.000    -14.5cc      9.1:1",
    " 4.060     1.560     15.6cc     13.4:1",
    " 4.060     1.560     14.0cc     11.8:1",
    " 4.060     1.560      9.0cc     11.1:1",
    " 4.060     1.560    -10.5cc      9.0:1",
    " 4.060     1.560    -12.0cc      8.8:1",
    " 4.060     1.550     -5.0cc      9.3:1",
    " 4.060     1.425     10.0cc     12.0:1",
    " 4.060     1.425     -5.0cc     10.1:1",
    " 4.060     1.125     11.0cc     12.2:1",
    " 4.060     1.125     -5.0cc     10.1:1",
    " 4.060     1.000     12.0cc     12.3:1",
    " 4.060     1.000     -5.0cc     10.1:1",
    " 4.060     1.000     -6.0cc     10.0:1",
    " 4.060     1.000    -14.5cc      9.1:1",
};

// Block 1: SB Chevy, BORE >= 4.125, 28 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 65.8 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock1[] = {
    " 4.145     1.560     15.6cc     14.2:1",
    " 4.145     1.560     -9.0cc      9.7:1",
    " 4.145     1.560    -19.0cc      8.8:1",
    " 4.145     1.425     10.0cc     12.9:1",
    " 4.145     1.425     -6.5cc     10.6:1",
    " 4.145     1.260     11.6cc     11.9:1",
    " 4.145     1.125     11.0cc     13.1:1",
    " 4.145     1.125     -5.0cc     10.8:1",
    " 4.155     1.560     15.6cc     13.3:1",
    " 4.155     1.560     15.6cc     14.3:1",
    " 4.155     1.560     13.0cc     12.6:1",
    " 4.155     1.560     -9.0cc      9.7:1",
    " 4.155     1.560    -14.5cc      9.2:1",
    " 4.155     1.560    -19.0cc      8.8:1",
    " 4.155     1.425     -3.8cc     11.0:1",
    " 4.155     1.260     15.6cc     13.3:1",
    " 4.155     1.260     15.6cc      9.0:1",
    " 4.155     1.260     -4.0cc      9.0:1",
    " 4.155     1.260     -9.0cc      8.6:1",
    " 4.155     1.250     12.5cc     11.7:1",
    " 4.155     1.250     11.0cc     11.5:1",
    " 4.155     1.250     -4.0cc      9.6:1",
    " 4.155     1.125      6.5cc     12.4:1",
    " 4.155     1.000      2.0cc     11.7:1",
    " 4.155     1.000    -14.5cc      9.8:1",
    " 4.160     1.250     13.0cc     11.8:1",
    " 4.160     1.125     14.0cc     13.7:1",
    " 4.160     1.000    -19.0cc      8.8:1",
};

// Block 2: BB Chevy, BORE < 4.44, 11 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 119.9 cc chamber and a .045 in. gasket.
constexpr std::string_view kBlock2[] = {
    " 4.281     1.760     49.0cc     11.3:1",
    " 4.281     1.645     49.0cc     11.9:1",
    " 4.281     1.395     49.0cc     12.6:1",
    " 4.311     1.760     49.0cc     11.3:1",
    " 4.311     1.645     49.0cc     12.1:1",
    " 4.311     1.395     49.0cc     12.6:1",
    " 4.350     1.760     49.0cc     11.4:1",
    " 4.350     1.645     49.0cc     12.2:1",
    " 4.350     1.395     49.0cc     12.6:1",
    " 4.375     1.760     49.0cc     11.5:1",
    " 4.375     1.395     49.0cc     12.6:1",
};

// Block 3: BB Chevy, BORE >= 4.5, 40 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 130.6 cc chamber and a 0 in. gasket.
constexpr std::string_view kBlock3[] = {
    " 4.500     1.645     39.0cc     11.9:1",
    " 4.500     1.645     36.0cc     11.4:1",
    " 4.500     1.645     18.0cc      9.8:1",
    " 4.500     1.645     -5.0cc      8.4:1",
    " 4.500     1.395     39.0cc     13.1:1",
    " 4.500     1.395      8.0cc     10.2:1",
    " 4.500     1.395     -5.0cc      9.3:1",
    " 4.500     1.270     39.0cc     12.9:1",
    " 4.500     1.270     30.0cc     11.8:1",
    " 4.500     1.270     18.0cc     10.7:1",
    " 4.500     1.270     -5.0cc      9.1:1",
    " 4.530     1.645     49.0cc     13.2:1",
    " 4.530     1.645     48.4cc     13.1:1",
    " 4.530     1.645     48.0cc     13.0:1",
    " 4.530     1.645     45.8cc     12.7:1",
    " 4.530     1.645     45.0cc     12.6:1",
    " 4.530     1.645     43.0cc     12.4:1",
    " 4.530     1.645     22.0cc     10.3:1",
    " 4.530     1.645     12.0cc      9.5:1",
    " 4.530     1.645      0.0cc      8.8:1",
    " 4.530     1.645     -2.4cc      8.6:1",
    " 4.530     1.270    -20.0cc      8.4:1",
    " 4.560     1.645     46.0cc     12.9:1",
    " 4.560     1.645     45.0cc     12.8:1",
    " 4.560     1.645     44.0cc     12.6:1",
    " 4.560     1.645     43.0cc     12.5:1",
    " 4.560     1.645     39.0cc     12.0:1",
    " 4.560     1.645     22.0cc     10.4:1",
    " 4.560     1.645     12.0cc      9.6:1",
    " 4.560     1.645      0.0cc      8.9:1",
    " 4.560     1.645     -2.4cc      8.7:1",
    " 4.600     1.645     45.8cc     13.1:1",
    " 4.600     1.645     45.0cc     13.0:1",
    " 4.600     1.645     41.0cc     12.5:1",
    " 4.600     1.645     14.0cc      9.9:1",
    " 4.600     1.645      0.0cc      9.0:1",
    " 4.600     1.270     30.0cc     12.3:1",
    " 4.600     1.270     -5.0cc      9.5:1",
    " 4.600     1.270    -12.0cc      9.1:1",
    " 4.600     1.270    -20.0cc      8.7:1",
};

// Block 4: Ford 289-302, any bore, 2 rows.
constexpr std::string_view kBlock4[] = {
    " 4.030     1.605     -3.0cc      8.9:1",
    " 4.030     1.380     -3.0cc      8.9:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock0},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock1},
    {ForBBChevy(BoreBelow(kBore4_44)), kBlock2},
    {ForBBChevy(BoreFrom(kBore4_5)), kBlock3},
    {ForKey(k::Ford289_302, AnyBore()), kBlock4},
};

}  // namespace

std::span<const PistonBlock> Manley() { return kBlocks; }

}  // namespace plemvar::piston_tables
