// The "Wiseco" pistons: rows for all twelve engine types, but none for a
// small-block Chevy below 4.0, a Mopar A block from 4.04 or a Mopar RB
// block below 4.32.

// Maker's own rows: blocks 3, 5-12 in full; block 0 rows 0, 92; block 1 rows 0,
// 110; block 2 rows 0, 48; block 4 rows 0, 22 (blocks and rows counted from 0).
// Every other row is a typical row of ours, within the maker's stated counts,
// spans and order; swap in the maker's own rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/wiseco.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB Chevy, 4.0 <= BORE < 4.125, 93 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 69.8 cc chamber and a .022 in. gasket.
// The stated lowest ratio, 7.4, which no build of the block reaches, is quoted
// by row 7 alone.
constexpr std::string_view kBlock0[] = {
    " 4.004     1.550     12.3cc     12.2:1",
    " 4.004     1.550     12.0cc     11.3:1",
    " 4.004     1.550     -2.8cc      9.5:1",
    " 4.004     1.550     -5.0cc      9.3:1",
    " 4.004     1.540     -5.9cc     10.0:1",
    " 4.004     1.420     12.0cc     12.3:1",
    " 4.004     1.420     -4.0cc     10.2:1",
    " 4.004     1.330    -20.0cc      7.4:1",
    " 4.004     1.125    -16.0cc      9.1:1",
    " 4.004     1.000     -6.0cc     10.0:1",
    " 4.020     1.665      9.8cc     10.4:1",
    " 4.020     1.655     -5.9cc      8.4:1",
    " 4.020     1.560     13.0cc     11.9:1",
    " 4.020     1.560     -5.9cc      9.5:1",
    " 4.020     1.550     12.5cc     11.5:1",
    " 4.020     1.540     -5.0cc     10.2:1",
    " 4.020     1.540     -5.9cc     10.1:1",
    " 4.020     1.540    -20.0cc      8.8:1",
    " 4.020     1.519      9.0cc     11.5:1",
    " 4.020     1.510     12.5cc     11.7:1",
    " 4.020     1.488      7.0cc     11.8:1",
    " 4.020     1.420     -4.0cc     10.2:1",
    " 4.020     1.250     -5.0cc      9.0:1",
    " 4.020     1.210     12.5cc     10.6:1",
    " 4.020     1.125     11.0cc     12.4:1",
    " 4.020     1.125     -5.0cc     10.2:1",
    " 4.020     1.125    -16.0cc      9.2:1",
    " 4.030     1.568     13.0cc     12.2:1",
    " 4.030     1.568     11.0cc     11.9:1",
    " 4.030     1.568     10.0cc     11.7:1",
    " 4.030     1.562     -5.9cc      9.5:1",
    " 4.030     1.550     -5.0cc      9.4:1",
    " 4.030     1.540     -2.5cc     10.5:1",
    " 4.030     1.540     -9.0cc      9.8:1",
    " 4.030     1.540    -20.0cc      8.8:1",
    " 4.030     1.535     -6.0cc     10.0:1",
    " 4.030     1.520     -5.0cc      9.8:1",
    " 4.030     1.519      9.0cc     11.5:1",
    " 4.030     1.488      7.0cc     11.9:1",
    " 4.030     1.468     13.7cc     12.2:1",
    " 4.030     1.430     -3.4cc     10.6:1",
    " 4.030     1.425      5.0cc     11.5:1",
    " 4.030     1.425     -6.0cc     10.2:1",
    " 4.030     1.420     12.0cc     12.4:1",
    " 4.030     1.420     -4.0cc     10.3:1",
    " 4.030     1.260     12.0cc     11.4:1",
    " 4.030     1.250     12.5cc     11.1:1",
    " 4.030     1.125     11.0cc     12.4:1",
    " 4.030     1.125    -16.0cc      9.2:1",
    " 4.030     1.120     12.0cc     10.9:1",
    " 4.030     1.120     -4.0cc      8.9:1",
    " 4.030     1.000     12.0cc     12.6:1",
    " 4.030     1.000     -5.0cc     10.3:1",
    " 4.030     1.000     -6.0cc     10.2:1",
    " 4.030     1.000    -14.5cc      9.3:1",
    " 4.030     1.000    -19.0cc      8.9:1",
    " 4.035     1.550     -5.0cc      9.4:1",
    " 4.035     1.540     -2.5cc     10.6:1",
    " 4.035     1.540    -13.0cc      9.4:1",
    " 4.035     1.520     -5.0cc      9.8:1",
    " 4.035     1.425     10.0cc     12.3:1",
    " 4.035     1.420     -4.0cc     10.3:1",
    " 4.035     1.250     -5.0cc      9.0:1",
    " 4.035     1.210     12.5cc     10.7:1",
    " 4.035     1.187      5.0cc     10.4:1",
    " 4.040     1.568     -4.0cc      9.9:1",
    " 4.040     1.560     13.0cc     12.0:1",
    " 4.040     1.560    -12.0cc      9.0:1",
    " 4.040     1.555     -3.4cc      9.7:1",
    " 4.040     1.540    -13.0cc      9.5:1",
    " 4.040     1.520     -5.0cc      9.8:1",
    " 4.040     1.425     10.0cc     12.3:1",
    " 4.040     1.425     -6.0cc     10.2:1",
    " 4.040     1.420     -4.0cc     10.3:1",
    " 4.040     1.268     -5.0cc      9.4:1",
    " 4.040     1.185     -5.0cc      9.3:1",
    " 4.040     1.125     11.0cc     12.5:1",
    " 4.040     1.125    -16.0cc      9.2:1",
    " 4.040     1.120     12.0cc     10.9:1",
    " 4.040     1.000     12.0cc     12.6:1",
    " 4.040     1.000      2.0cc     11.1:1",
    " 4.040     1.000     -6.0cc     10.2:1",
    " 4.060     1.560     12.0cc     11.9:1",
    " 4.060     1.560      9.0cc     11.4:1",
    " 4.060     1.550     12.5cc     11.6:1",
    " 4.060     1.550     -2.8cc      9.7:1",
    " 4.060     1.540    -10.0cc      9.8:1",
    " 4.060     1.520     -5.0cc      9.9:1",
    " 4.060     1.425     -6.0cc     10.3:1",
    " 4.060     1.422     11.0cc     12.5:1",
    " 4.060     1.250     -5.0cc      9.1:1",
    " 4.060     1.125    -16.0cc      9.3:1",
    " 4.060     1.120     -5.4cc      9.9:1",
};

// Block 1: SB Chevy, BORE >= 4.125, 111 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 62.5 cc chamber and a .038 in. gasket.
// The stated lowest ratio, 7.4, which no build of the block reaches, is quoted
// by row 18 alone.
constexpr std::string_view kBlock1[] = {
    " 4.125     1.120     10.4cc     12.9:1",
    " 4.125     1.100     11.0cc     12.9:1",
    " 4.125     1.100      7.8cc     12.3:1",
    " 4.125     1.100      7.2cc     12.2:1",
    " 4.125     1.100     -8.1cc     10.0:1",
    " 4.125     1.090      7.8cc     11.9:1",
    " 4.125     1.090     -5.6cc     10.1:1",
    " 4.125     1.090    -12.2cc      9.4:1",
    " 4.125     1.060     11.6cc     12.8:1",
    " 4.125     1.060      5.0cc     11.7:1",
    " 4.125     1.060    -20.0cc      8.9:1",
    " 4.125     1.000     12.9cc     14.0:1",
    " 4.125     1.000     11.0cc     13.6:1",
    " 4.125     1.000    -19.1cc      9.6:1",
    " 4.129     1.550     12.3cc     12.5:1",
    " 4.129     1.425     -6.0cc     11.0:1",
    " 4.129     1.185     -5.0cc     10.0:1",
    " 4.129     1.125     11.0cc     13.6:1",
    " 4.129     1.000    -19.0cc      7.4:1",
    " 4.130     1.250     10.0cc     11.8:1",
    " 4.130     1.125     -5.0cc     11.1:1",
    " 4.130     1.000     12.0cc     13.8:1",
    " 4.135     1.550     12.5cc     12.6:1",
    " 4.135     1.510     12.5cc     12.9:1",
    " 4.135     1.488     12.0cc     13.8:1",
    " 4.135     1.420     -4.0cc     11.1:1",
    " 4.135     1.250     12.5cc     12.2:1",
    " 4.135     1.187      5.0cc     11.4:1",
    " 4.135     1.130      5.5cc     12.8:1",
    " 4.135     1.125     11.0cc     13.6:1",
    " 4.135     1.125     -5.0cc     11.1:1",
    " 4.135     1.000    -14.5cc     10.1:1",
    " 4.140     1.519      9.0cc     12.6:1",
    " 4.140     1.420     -3.4cc     11.2:1",
    " 4.140     1.000     -5.0cc     11.2:1",
    " 4.145     1.540     -9.0cc     10.7:1",
    " 4.145     1.540    -10.0cc     10.6:1",
    " 4.145     1.519      9.0cc     12.6:1",
    " 4.145     1.430     -3.4cc     11.5:1",
    " 4.145     1.425     -5.0cc     11.2:1",
    " 4.145     1.422     11.0cc     13.5:1",
    " 4.145     1.420     -4.0cc     11.2:1",
    " 4.145     1.260     12.0cc     12.5:1",
    " 4.145     1.260     11.6cc     12.5:1",
    " 4.145     1.250     10.0cc     11.8:1",
    " 4.145     1.250     -5.0cc      9.8:1",
    " 4.145     1.185     -5.0cc     10.1:1",
    " 4.145     1.120     12.0cc     12.1:1",
    " 4.145     1.120     -4.0cc      9.7:1",
    " 4.145     1.000     12.0cc     13.9:1",
    " 4.145     1.000     -6.0cc     11.1:1",
    " 4.145     1.000    -14.5cc     10.1:1",
    " 4.155     1.550     12.3cc     12.6:1",
    " 4.155     1.550     -4.0cc     10.3:1",
    " 4.155     1.550     -5.0cc     10.2:1",
    " 4.155     1.540     -2.5cc     11.6:1",
    " 4.155     1.540     -5.0cc     11.3:1",
    " 4.155     1.540     -5.9cc     11.1:1",
    " 4.155     1.540     -9.0cc     10.8:1",
    " 4.155     1.540    -10.0cc     10.6:1",
    " 4.155     1.540    -13.0cc     10.3:1",
    " 4.155     1.540    -20.0cc      9.6:1",
    " 4.155     1.535     -6.0cc     11.0:1",
    " 4.155     1.520     -5.0cc     10.7:1",
    " 4.155     1.519      9.0cc     12.7:1",
    " 4.155     1.510     12.5cc     12.9:1",
    " 4.155     1.425     10.0cc     13.5:1",
    " 4.155     1.425      5.0cc     12.7:1",
    " 4.155     1.422     11.0cc     13.6:1",
    " 4.155     1.420     12.0cc     13.7:1",
    " 4.155     1.420     -3.4cc     11.3:1",
    " 4.155     1.268     -5.0cc     10.3:1",
    " 4.155     1.260     11.6cc     12.5:1",
    " 4.155     1.250     12.5cc     12.3:1",
    " 4.155     1.250     10.0cc     11.9:1",
    " 4.155     1.250     -5.0cc      9.9:1",
    " 4.155     1.210     12.5cc     11.8:1",
    " 4.155     1.187      5.0cc     11.5:1",
    " 4.155     1.130      5.5cc     12.9:1",
    " 4.155     1.125     11.0cc     13.7:1",
    " 4.155     1.125      6.5cc     12.9:1",
    " 4.155     1.125     -5.0cc     11.2:1",
    " 4.155     1.120     12.0cc     12.1:1",
    " 4.155     1.120     -5.4cc      9.6:1",
    " 4.155     1.071      1.5cc     12.8:1",
    " 4.155     1.000     12.0cc     13.9:1",
    " 4.155     1.000     -5.0cc     11.2:1",
    " 4.155     1.000     -6.0cc     11.1:1",
    " 4.155     1.000    -14.5cc     10.2:1",
    " 4.155     1.000    -19.0cc      9.7:1",
    " 4.160     1.550     12.3cc     12.7:1",
    " 4.160     1.550     -4.0cc     10.4:1",
    " 4.160     1.540     -2.5cc     11.6:1",
    " 4.160     1.540    -13.0cc     10.3:1",
    " 4.160     1.535     -6.0cc     11.0:1",
    " 4.160     1.510     12.5cc     13.0:1",
    " 4.160     1.488     12.0cc     13.9:1",
    " 4.160     1.430     -3.4cc     11.6:1",
    " 4.160     1.425     10.0cc     13.6:1",
    " 4.160     1.420     -4.0cc     11.2:1",
    " 4.160     1.250     12.5cc     12.3:1",
    " 4.160     1.250     -4.0cc     10.0:1",
    " 4.160     1.250     -5.0cc      9.9:1",
    " 4.160     1.125     11.0cc     13.7:1",
    " 4.160     1.125     -5.0cc     11.2:1",
    " 4.160     1.125    -16.0cc     10.0:1",
    " 4.160     1.120     12.0cc     12.1:1",
    " 4.160     1.000      2.0cc     12.2:1",
    " 4.160     1.000    -19.0cc      9.7:1",
    " 4.165     1.550     12.5cc     12.7:1",
    " 4.165     1.250     10.0cc     12.1:1",
};

// Block 2: BB Chevy, BORE < 4.44, 49 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 116.3 cc chamber and a .045 in. gasket.
constexpr std::string_view kBlock2[] = {
    " 4.254     1.645     48.4cc     12.0:1",
    " 4.254     1.645     45.0cc     11.8:1",
    " 4.254     1.645     14.0cc      8.9:1",
    " 4.254     1.645     12.0cc      8.8:1",
    " 4.254     1.640     43.0cc     11.4:1",
    " 4.254     1.395     48.0cc     13.6:1",
    " 4.280     1.655     25.5cc     10.1:1",
    " 4.280     1.645     45.8cc     12.0:1",
    " 4.280     1.645     45.0cc     11.9:1",
    " 4.280     1.640     42.0cc     11.4:1",
    " 4.280     1.640     17.0cc      9.1:1",
    " 4.280     1.625     -4.0cc      7.7:1",
    " 4.280     1.527      7.2cc      9.2:1",
    " 4.280     1.520      0.0cc      8.6:1",
    " 4.280     1.470    -15.0cc      8.2:1",
    " 4.280     1.120     48.4cc     13.6:1",
    " 4.310     1.750     12.0cc      8.3:1",
    " 4.310     1.647     -4.0cc      8.1:1",
    " 4.310     1.645     45.8cc     12.1:1",
    " 4.310     1.645     39.0cc     11.3:1",
    " 4.310     1.645     22.0cc      9.7:1",
    " 4.310     1.645     12.0cc      9.0:1",
    " 4.310     1.640      7.0cc      8.6:1",
    " 4.310     1.625     -4.0cc      7.8:1",
    " 4.310     1.395     48.0cc     13.8:1",
    " 4.310     1.283      3.5cc      9.4:1",
    " 4.310     1.245     45.0cc     12.7:1",
    " 4.310     1.133      3.5cc      8.6:1",
    " 4.320     1.760     45.9cc     11.4:1",
    " 4.320     1.645     48.0cc     12.4:1",
    " 4.320     1.625     -4.0cc      7.8:1",
    " 4.320     1.614     -5.0cc      7.7:1",
    " 4.320     1.120     45.0cc     13.3:1",
    " 4.320     1.120     10.0cc      9.8:1",
    " 4.350     1.650     -4.0cc      8.2:1",
    " 4.350     1.645     48.0cc     12.6:1",
    " 4.350     1.645     -3.0cc      8.2:1",
    " 4.350     1.614     -7.0cc      7.7:1",
    " 4.350     1.283      3.5cc      9.5:1",
    " 4.350     1.120     46.0cc     13.5:1",
    " 4.350     1.120     -4.0cc      9.0:1",
    " 4.375     1.747     12.0cc      8.4:1",
    " 4.375     1.645     45.8cc     12.4:1",
    " 4.375     1.645     41.0cc     11.8:1",
    " 4.375     1.627     -4.0cc      8.0:1",
    " 4.375     1.625     -4.0cc      8.0:1",
    " 4.375     1.614     -5.0cc      7.8:1",
    " 4.375     1.433      3.5cc      8.3:1",
    " 4.375     1.120     48.4cc     14.0:1",
};

// Block 3: BB Chevy, BORE < 4.5 (block 3 takes the bores below 4.44), 3 rows.
// Tested after block 2, so it serves 4.44 <= BORE < 4.5. The maker lists
// the dish between the two domes.
constexpr std::string_view kBlock3[] = {
    " 4.440     1.645     45.8cc     12.4:1",
    " 4.440     1.645     -2.4cc      8.4:1",
    " 4.440     1.645     22.0cc     10.0:1",
};

// Block 4: BB Chevy, BORE >= 4.5, 23 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 124.8 cc chamber and a 0 in. gasket.
// Rows 1, 2, 3 and 4, beside the maker's row 0, quote the engine it implies,
// with a chamber of 128.7 cc. The stated lowest ratio, 8.2, which no build of
// the block reaches, is quoted by row 13 alone.
constexpr std::string_view kBlock4[] = {
    " 4.500     1.645     45.8cc     12.7:1",
    " 4.500     1.645     45.0cc     12.7:1",
    " 4.500     1.645      0.0cc      8.8:1",
    " 4.500     1.645     -2.4cc      8.6:1",
    " 4.500     1.645     -3.0cc      8.6:1",
    " 4.500     1.640     32.0cc     11.5:1",
    " 4.500     1.395    -15.0cc      9.1:1",
    " 4.500     1.283      3.5cc     10.3:1",
    " 4.500     1.245     45.0cc     14.0:1",
    " 4.500     1.227      7.2cc     10.7:1",
    " 4.530     1.645     45.0cc     13.4:1",
    " 4.530     1.645     39.0cc     12.6:1",
    " 4.530     1.645      0.0cc      9.1:1",
    " 4.530     1.625     -4.0cc      8.2:1",
    " 4.530     1.433      3.5cc      9.0:1",
    " 4.530     1.268      8.8cc      9.2:1",
    " 4.530     1.245     45.0cc     14.2:1",
    " 4.560     1.645     39.0cc     12.7:1",
    " 4.560     1.433     -5.0cc      8.6:1",
    " 4.560     1.245     45.0cc     14.4:1",
    " 4.560     1.133      3.5cc      9.7:1",
    " 4.600     1.645     45.0cc     13.8:1",
    " 4.600     1.120     42.4cc     14.2:1",
};

// Block 5: Ford 289-302, any bore, 5 rows.
constexpr std::string_view kBlock5[] = {
    " 4.030     1.600     10.0cc     10.3:1",
    " 4.030     1.600     -2.2cc      8.9:1",
    " 4.030     1.600     -5.0cc      8.6:1",
    " 4.030     1.600    -13.0cc      8.0:1",
    " 4.030     1.085     -4.5cc      9.6:1",
};

// Block 6: Ford 351-400, any bore, 3 rows.
constexpr std::string_view kBlock6[] = {
    " 4.030     1.650     -3.9cc      8.6:1",
    " 4.030     1.430     -3.9cc      8.6:1",
    " 4.030     1.230     -3.9cc      8.6:1",
};

// Block 7: Ford 429-460, any bore, 1 row.
constexpr std::string_view kBlock7[] = {
    " 4.390     1.756     -5.4cc      9.3:1",
};

// Block 8: Ford 351W, any bore, 10 rows.
constexpr std::string_view kBlock8[] = {
    " 4.020     1.769     -2.2cc     10.5:1",
    " 4.020     1.769     -5.0cc     10.3:1",
    " 4.020     1.769    -13.8cc      9.4:1",
    " 4.030     1.769     -2.2cc     10.6:1",
    " 4.030     1.769     -5.0cc     10.4:1",
    " 4.030     1.769    -13.8cc      9.5:1",
    " 4.040     1.769     -2.2cc     10.6:1",
    " 4.040     1.769     -5.0cc     10.4:1",
    " 4.040     1.769    -13.8cc      9.5:1",
    " 4.060     1.769    -13.8cc      9.6:1",
};

// Block 9: Ford FE, BORE >= 4.23, 8 rows.
// Each bore starts or ends with its 1.655 piston, as the maker lists them.
constexpr std::string_view kBlock9[] = {
    " 4.250     1.655     -2.9cc      8.0:1",
    " 4.250     1.755      8.9cc     11.2:1",
    " 4.250     1.755     -2.9cc     10.0:1",
    " 4.250     1.755     15.9cc     12.1:1",
    " 4.265     1.755     15.9cc     12.2:1",
    " 4.265     1.755      8.9cc     11.3:1",
    " 4.265     1.755     -2.9cc     10.0:1",
    " 4.265     1.655     -2.9cc      8.1:1",
};

// Block 10: Mopar A, BORE < 4.04, 3 rows.
// The 4.040 and 4.060 pistons stand here too; choosing one leaves the
// Mopar A block with no list from this maker.
constexpr std::string_view kBlock10[] = {
    " 4.030     1.665     -5.5cc      9.5:1",
    " 4.040     1.665     -5.5cc      9.5:1",
    " 4.060     1.665     -5.5cc      9.6:1",
};

// Block 11: Mopar B any bore, Mopar RB BORE >= 4.32, 1 row.
constexpr std::string_view kBlock11[] = {
    " 4.350     2.030     -3.2cc     10.0:1",
};

// Block 12: Ford FE, BORE < 4.23, 2 rows.
// Last in the maker's order, after the Mopar blocks; with block 9 it
// covers every FE bore, the two never holding together.
constexpr std::string_view kBlock12[] = {
    " 4.145     1.675     -2.9cc     11.0:1",
    " 4.160     1.675     -2.9cc     11.1:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock0},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock1},
    {ForBBChevy(BoreBelow(kBore4_44)), kBlock2},
    {ForBBChevy(BoreBelow(kBore4_5)), kBlock3},
    {ForBBChevy(BoreFrom(kBore4_5)), kBlock4},
    {ForKey(k::Ford289_302, AnyBore()), kBlock5},
    {ForKey(k::Ford351_400, AnyBore()), kBlock6},
    {ForKey(k::Ford429_460, AnyBore()), kBlock7},
    {ForKey(k::Ford351W, AnyBore()), kBlock8},
    {ForKey(k::FordFE, BoreFrom(kBore4_23)), kBlock9},
    {ForKey(k::MoparA, BoreBelow(kBore4_04)), kBlock10},
    {ForKeys(k::MoparB, AnyBore(), k::MoparRB, BoreFrom(kBore4_32)), kBlock11},
    {ForKey(k::FordFE, BoreBelow(kBore4_23)), kBlock12},
};

}  // namespace

std::span<const PistonBlock> Wiseco() { return kBlocks; }

}  // namespace plemvar::piston_tables
