// The "BRC" pistons: small-block and big-block Chevy and the Ford 289-302,
// 351W, 351-400 and 429-460. Inside a block the rows run by bore, then from the
// highest compression height down, then from the highest dome down.

// Maker's own rows: block 0 rows 0, 11, 12, 58; block 1 rows 0, 49; block 2
// rows 0, 15; block 3 rows 0, 17; block 4 rows 0, 19; block 5 rows 0, 14; block
// 6 rows 0, 18; block 7 rows 0, 8 (blocks and rows counted from 0). Every other
// row is a typical row of ours, within the maker's stated counts, spans and
// order; swap in the maker's own rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/brc.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB Chevy, 4.0 <= BORE < 4.125, 59 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 65 cc chamber and a .022 in. gasket.
constexpr std::string_view kBlock0[] = {
    " 4.020     1.790     16.5cc     11.5:1",
    " 4.020     1.790     11.5cc     10.5:1",
    " 4.020     1.565     13.7cc     13.1:1",
    " 4.020     1.550    -16.5cc      8.8:1",
    " 4.020     1.420     -5.0cc     10.6:1",
    " 4.020     1.250     -5.0cc      9.5:1",
    " 4.020     1.213     11.5cc     11.3:1",
    " 4.020     1.125     13.7cc     13.8:1",
    " 4.020     1.125     -5.0cc     10.8:1",
    " 4.030     1.790     11.5cc     10.6:1",
    " 4.030     1.565     11.5cc     12.7:1",
    " 4.030     1.550     16.5cc     13.2:1",
    " 4.030     1.550     16.5cc     13.2:1",
    " 4.030     1.550     13.7cc     12.5:1",
    " 4.030     1.550     -5.0cc      9.9:1",
    " 4.030     1.420     11.5cc     13.2:1",
    " 4.030     1.360     13.7cc     13.8:1",
    " 4.030     1.360     11.5cc     13.7:1",
    " 4.030     1.250     16.5cc     12.6:1",
    " 4.030     1.250     -5.0cc      9.5:1",
    " 4.030     1.213     16.5cc     12.3:1",
    " 4.030     1.213     -5.0cc      9.1:1",
    " 4.030     1.185     13.7cc     12.5:1",
    " 4.030     1.185     -5.0cc      9.7:1",
    " 4.030     1.185    -16.5cc      8.7:1",
    " 4.030     1.125     13.7cc     13.8:1",
    " 4.030     1.125     11.5cc     13.4:1",
    " 4.040     1.790     -5.0cc      8.7:1",
    " 4.040     1.565     13.7cc     13.2:1",
    " 4.040     1.565     11.5cc     12.7:1",
    " 4.040     1.420     13.7cc     13.7:1",
    " 4.040     1.420     -5.0cc     10.7:1",
    " 4.040     1.360     13.7cc     13.8:1",
    " 4.040     1.360     11.5cc     13.7:1",
    " 4.040     1.360    -16.5cc      9.9:1",
    " 4.040     1.250     13.7cc     12.2:1",
    " 4.040     1.250     -5.0cc      9.5:1",
    " 4.040     1.213     16.5cc     12.3:1",
    " 4.040     1.213     -5.0cc      9.2:1",
    " 4.040     1.185     13.7cc     12.6:1",
    " 4.040     1.185     -5.0cc      9.8:1",
    " 4.040     1.125     11.5cc     13.4:1",
    " 4.040     1.125    -16.5cc      9.6:1",
    " 4.060     1.790     16.5cc     11.5:1",
    " 4.060     1.790     11.5cc     10.7:1",
    " 4.060     1.550     13.7cc     12.6:1",
    " 4.060     1.550     -5.0cc     10.0:1",
    " 4.060     1.420     13.7cc     13.8:1",
    " 4.060     1.420     11.5cc     13.3:1",
    " 4.060     1.420     -5.0cc     10.8:1",
    " 4.060     1.420    -16.5cc      9.6:1",
    " 4.060     1.360     11.5cc     13.8:1",
    " 4.060     1.360     -5.0cc     11.2:1",
    " 4.060     1.250     13.7cc     12.3:1",
    " 4.060     1.250     -5.0cc      9.6:1",
    " 4.060     1.213     16.5cc     12.4:1",
    " 4.060     1.213     -5.0cc      9.2:1",
    " 4.060     1.185     13.7cc     12.7:1",
    " 4.060     1.185     -5.0cc     10.6:1",
};

// Block 1: SB Chevy, BORE >= 4.125, 50 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 61.1 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock1[] = {
    " 4.125     1.550     -5.0cc     10.0:1",
    " 4.125     1.420      5.2cc     12.6:1",
    " 4.125     1.250      3.5cc     11.0:1",
    " 4.125     1.213      3.5cc     10.6:1",
    " 4.125     1.185     -5.0cc     10.2:1",
    " 4.125     1.120      7.5cc     11.4:1",
    " 4.125     1.085      7.5cc     11.9:1",
    " 4.125     1.060      5.2cc     11.9:1",
    " 4.125     1.000     -5.0cc     11.3:1",
    " 4.135     1.550      5.2cc     11.6:1",
    " 4.135     1.550     -5.0cc     10.3:1",
    " 4.135     1.420      5.2cc     12.6:1",
    " 4.135     1.250      5.2cc     11.3:1",
    " 4.135     1.250      3.5cc     11.0:1",
    " 4.135     1.213      5.2cc     10.9:1",
    " 4.135     1.120      5.2cc     11.1:1",
    " 4.135     1.060      7.5cc     12.4:1",
    " 4.135     1.000      3.5cc     12.5:1",
    " 4.145     1.550      5.2cc     11.7:1",
    " 4.145     1.550     -5.0cc     10.4:1",
    " 4.145     1.250      7.5cc     11.6:1",
    " 4.145     1.250      3.5cc     11.0:1",
    " 4.145     1.250     -5.0cc     10.0:1",
    " 4.145     1.213      3.5cc     10.7:1",
    " 4.145     1.185     -5.0cc     10.2:1",
    " 4.145     1.085      7.5cc     12.0:1",
    " 4.145     1.060      7.5cc     12.4:1",
    " 4.145     1.060      5.2cc     12.0:1",
    " 4.145     1.060      3.5cc     11.8:1",
    " 4.155     1.550      5.2cc     11.7:1",
    " 4.155     1.550      3.5cc     11.5:1",
    " 4.155     1.550     -5.0cc     10.4:1",
    " 4.155     1.250      7.5cc     11.7:1",
    " 4.155     1.250      5.2cc     11.3:1",
    " 4.155     1.250      3.5cc     11.1:1",
    " 4.155     1.250     -5.0cc     10.0:1",
    " 4.155     1.213      7.5cc     11.3:1",
    " 4.155     1.120      7.5cc     11.6:1",
    " 4.155     1.060      7.5cc     12.4:1",
    " 4.155     1.060      5.2cc     12.1:1",
    " 4.165     1.550      5.2cc     11.8:1",
    " 4.165     1.550     -5.0cc     10.4:1",
    " 4.165     1.420      3.5cc     12.5:1",
    " 4.165     1.250      5.2cc     11.4:1",
    " 4.165     1.250      3.5cc     11.1:1",
    " 4.165     1.213      5.2cc     11.0:1",
    " 4.165     1.120      5.2cc     11.2:1",
    " 4.165     1.120      3.5cc     11.0:1",
    " 4.165     1.085      7.5cc     12.1:1",
    " 4.165     1.000     -5.0cc     11.7:1",
};

// Block 2: BB Chevy, BORE < 4.44, 16 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 121.6 cc chamber and a .022 in. gasket.
constexpr std::string_view kBlock2[] = {
    " 4.250     1.645     45.0cc     12.2:1",
    " 4.280     1.645     45.0cc     12.2:1",
    " 4.280     1.645      8.0cc      8.6:1",
    " 4.280     1.395      8.0cc      9.6:1",
    " 4.280     1.245     45.0cc     12.6:1",
    " 4.310     1.645      8.0cc      8.7:1",
    " 4.310     1.395      8.0cc      9.7:1",
    " 4.310     1.245     45.0cc     12.7:1",
    " 4.310     1.245      8.0cc      9.2:1",
    " 4.310     1.245     -3.0cc      8.5:1",
    " 4.350     1.645     -3.0cc      8.2:1",
    " 4.375     1.645      8.0cc      8.9:1",
    " 4.375     1.645     -3.0cc      8.3:1",
    " 4.375     1.395      8.0cc      9.9:1",
    " 4.375     1.395     -3.0cc      9.2:1",
    " 4.375     1.245     45.0cc     12.8:1",
};

// Block 3: BB Chevy, BORE >= 4.5, 18 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 125.2 cc chamber and a 0 in. gasket.
constexpr std::string_view kBlock3[] = {
    " 4.500     1.645     45.0cc     13.4:1",
    " 4.500     1.645      8.0cc      9.5:1",
    " 4.500     1.645     -3.0cc      8.9:1",
    " 4.500     1.395     45.0cc     14.7:1",
    " 4.500     1.395      8.0cc     10.6:1",
    " 4.500     1.395     -3.0cc      9.8:1",
    " 4.500     1.245     45.0cc     13.5:1",
    " 4.500     1.245     -3.0cc      9.3:1",
    " 4.530     1.645     45.0cc     13.4:1",
    " 4.530     1.520     45.0cc     14.1:1",
    " 4.530     1.520     -3.0cc      9.4:1",
    " 4.530     1.245     45.0cc     13.7:1",
    " 4.560     1.645     45.0cc     13.5:1",
    " 4.560     1.645     -3.0cc      9.0:1",
    " 4.560     1.270     -3.0cc      9.8:1",
    " 4.600     1.645     -3.0cc      9.2:1",
    " 4.600     1.270      8.0cc     10.8:1",
    " 4.600     1.245     45.0cc     13.9:1",
};

// Block 4: Ford 289-302, any bore, 20 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 64.3 cc chamber and a .047 in. gasket.
// The stated lowest ratio, 7.8, which no build of the block reaches, is quoted
// by row 9 alone.
constexpr std::string_view kBlock4[] = {
    " 4.020     1.600     16.0cc     11.2:1",
    " 4.020     1.600     -5.0cc      8.6:1",
    " 4.020     1.100     -5.0cc      9.8:1",
    " 4.020     1.100    -14.0cc      8.9:1",
    " 4.030     1.600     16.0cc     11.2:1",
    " 4.030     1.600     -5.0cc      8.6:1",
    " 4.030     1.100     -5.0cc      9.8:1",
    " 4.030     1.100    -14.0cc      9.0:1",
    " 4.040     1.600     -5.0cc      8.6:1",
    " 4.040     1.600    -14.0cc      7.8:1",
    " 4.040     1.100     -5.0cc      9.9:1",
    " 4.040     1.100    -14.0cc      9.0:1",
    " 4.050     1.600     16.0cc     11.3:1",
    " 4.050     1.600     -5.0cc      8.7:1",
    " 4.050     1.100     -5.0cc      9.9:1",
    " 4.050     1.100    -14.0cc      9.0:1",
    " 4.060     1.600     16.0cc     11.3:1",
    " 4.060     1.600     -5.0cc      8.7:1",
    " 4.060     1.600    -14.0cc      7.9:1",
    " 4.060     1.100     -5.0cc     10.0:1",
};

// Block 5: Ford 351W, any bore, 15 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 58.9 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock5[] = {
    " 4.020     1.775     11.0cc     13.0:1",
    " 4.020     1.775     -5.0cc     10.5:1",
    " 4.020     1.775    -25.0cc      8.6:1",
    " 4.030     1.775     11.0cc     13.1:1",
    " 4.030     1.775     -5.0cc     10.6:1",
    " 4.030     1.775    -25.0cc      8.6:1",
    " 4.040     1.775     11.0cc     13.2:1",
    " 4.040     1.775     -5.0cc     10.6:1",
    " 4.040     1.775    -25.0cc      8.6:1",
    " 4.050     1.775     11.0cc     13.2:1",
    " 4.050     1.775     -5.0cc     10.7:1",
    " 4.050     1.775    -25.0cc      8.7:1",
    " 4.060     1.775     11.0cc     13.2:1",
    " 4.060     1.775     -5.0cc     10.7:1",
    " 4.060     1.775    -25.0cc      8.7:1",
};

// Block 6: Ford 351-400, any bore, 19 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 48.7 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock6[] = {
    " 4.000     1.410     17.0cc     10.8:1",
    " 4.010     1.410     17.0cc     11.0:1",
    " 4.020     1.650     -2.5cc     12.0:1",
    " 4.020     1.430     17.0cc     11.5:1",
    " 4.020     1.430     14.5cc     11.2:1",
    " 4.020     1.410     14.5cc     10.7:1",
    " 4.020     1.410     -2.5cc      9.2:1",
    " 4.020     1.265     17.0cc      8.7:1",
    " 4.030     1.650     -2.5cc     12.0:1",
    " 4.030     1.430     14.5cc     11.2:1",
    " 4.030     1.410     17.0cc     11.0:1",
    " 4.030     1.410     14.5cc     10.7:1",
    " 4.030     1.265     14.5cc      8.7:1",
    " 4.040     1.650     14.5cc     12.6:1",
    " 4.040     1.650     -2.5cc     12.0:1",
    " 4.040     1.410     14.5cc     10.7:1",
    " 4.040     1.265     17.0cc      8.7:1",
    " 4.040     1.265     14.5cc      8.7:1",
    " 4.060     1.265     17.0cc     12.6:1",
};

// Block 7: Ford 429-460, any bore, 9 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 71.9 cc chamber and a .041 in. gasket.
constexpr std::string_view kBlock7[] = {
    " 4.360     1.770     -6.5cc     11.0:1",
    " 4.360     1.770    -18.0cc      9.9:1",
    " 4.375     1.770    -18.0cc     10.0:1",
    " 4.375     1.510    -18.0cc     11.7:1",
    " 4.390     1.770     -6.5cc     11.2:1",
    " 4.390     1.770    -18.0cc     10.0:1",
    " 4.440     1.770     -6.5cc     11.3:1",
    " 4.470     1.770     -6.5cc     11.5:1",
    " 4.500     1.510     -6.5cc     12.6:1",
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
    {ForKey(k::Ford429_460, AnyBore()), kBlock7},
};

}  // namespace

std::span<const PistonBlock> Brc() { return kBlocks; }

}  // namespace plemvar::piston_tables
