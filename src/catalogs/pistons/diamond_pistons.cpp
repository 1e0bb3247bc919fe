// The "Diamond" pistons: small-block and big-block Chevy, the Ford 289-302 and
// 351W, and the Mopar A. Inside a block the rows run by bore, then from the
// highest compression height down, then from the highest dome down.
//
// Maker's own rows: blocks 7, 8 in full; block 1 rows 1, 88; block 2 rows 1,
// 57; block 3 rows 1, 30; block 4 rows 1, 64; block 5 rows 1, 24; block 6 rows
// 1, 27 (rows counted from 1). Every other row is a typical row of ours, within
// the maker's stated counts, spans and order; swap in the maker's own rows when
// they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/diamond.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 1: SB Chevy, 4.0 <= BORE < 4.125, 88 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (the stroke that a listed rod puts at the deck with it) with a
// 66.4 cc chamber and a .022 in. gasket. The stated lowest ratio, 7.4, which no
// build of the block reaches, is quoted by row 52 alone. The stated highest
// ratio, 14.7, which no build of the block reaches, is quoted by row 75 alone.
constexpr std::string_view kBlock1[] = {
    " 4.020     1.550     -2.8cc     10.2:1",
    " 4.020     1.550     -3.8cc     10.0:1",
    " 4.020     1.250     -5.0cc     10.0:1",
    " 4.020     1.187     20.0cc     14.4:1",
    " 4.020     1.187     13.7cc     12.9:1",
    " 4.020     1.187    -12.0cc      9.2:1",
    " 4.020     1.125     -5.0cc     10.0:1",
    " 4.020     1.000     11.0cc     12.3:1",
    " 4.030     1.550     10.0cc     12.1:1",
    " 4.030     1.550     -5.0cc      9.9:1",
    " 4.030     1.550    -12.0cc      9.2:1",
    " 4.030     1.519     -3.8cc     10.1:1",
    " 4.030     1.519     -5.0cc     10.0:1",
    " 4.030     1.488     -5.0cc     10.1:1",
    " 4.030     1.425     -2.8cc     10.1:1",
    " 4.030     1.415     20.0cc     14.2:1",
    " 4.030     1.415     14.1cc     12.8:1",
    " 4.030     1.415     13.7cc     12.7:1",
    " 4.030     1.415     11.0cc     12.2:1",
    " 4.030     1.250     -2.8cc     10.3:1",
    " 4.030     1.225     20.0cc     14.1:1",
    " 4.030     1.225     -2.8cc     10.1:1",
    " 4.030     1.225     -3.8cc      9.9:1",
    " 4.030     1.218     14.1cc     12.8:1",
    " 4.030     1.218     10.0cc     12.0:1",
    " 4.030     1.218     -2.8cc     10.1:1",
    " 4.030     1.218     -3.8cc     10.0:1",
    " 4.030     1.187     20.0cc     14.4:1",
    " 4.030     1.187     14.1cc     13.0:1",
    " 4.030     1.187     13.7cc     12.9:1",
    " 4.030     1.187     11.0cc     12.4:1",
    " 4.030     1.187    -12.0cc      9.2:1",
    " 4.030     1.125     20.0cc     14.5:1",
    " 4.030     1.125     17.0cc     13.8:1",
    " 4.030     1.125     -3.8cc     10.2:1",
    " 4.030     1.125     -5.0cc     10.1:1",
    " 4.030     1.000     11.0cc     12.3:1",
    " 4.030     1.000     10.0cc     12.1:1",
    " 4.030     1.000     -5.0cc      9.9:1",
    " 4.035     1.550     13.7cc     12.9:1",
    " 4.035     1.550    -12.0cc      9.2:1",
    " 4.035     1.519     17.0cc     13.7:1",
    " 4.035     1.519     14.1cc     13.0:1",
    " 4.035     1.519     -2.8cc     10.3:1",
    " 4.035     1.488     17.0cc     13.9:1",
    " 4.035     1.488     10.0cc     12.4:1",
    " 4.035     1.415     14.1cc     12.9:1",
    " 4.035     1.250     -2.8cc     10.4:1",
    " 4.035     1.225     20.0cc     14.1:1",
    " 4.035     1.225     -3.8cc     10.0:1",
    " 4.035     1.218     14.1cc     12.8:1",
    " 4.035     1.187     -5.0cc      7.4:1",
    " 4.035     1.125     13.7cc     13.1:1",
    " 4.035     1.000     -3.8cc     10.1:1",
    " 4.040     1.550     17.0cc     13.6:1",
    " 4.040     1.550     13.7cc     12.9:1",
    " 4.040     1.550     -3.8cc     10.1:1",
    " 4.040     1.519     20.0cc     14.4:1",
    " 4.040     1.519     14.1cc     13.0:1",
    " 4.040     1.519     -5.0cc     10.0:1",
    " 4.040     1.425     10.0cc     12.0:1",
    " 4.040     1.415     17.0cc     13.5:1",
    " 4.040     1.415     14.1cc     12.9:1",
    " 4.040     1.415     13.7cc     12.8:1",
    " 4.040     1.415     -2.8cc     10.2:1",
    " 4.040     1.415     -3.8cc     10.0:1",
    " 4.040     1.250     13.7cc     13.1:1",
    " 4.040     1.250     -2.8cc     10.4:1",
    " 4.040     1.225     -3.8cc     10.0:1",
    " 4.040     1.218     20.0cc     14.2:1",
    " 4.040     1.218     14.1cc     12.9:1",
    " 4.040     1.218     -3.8cc     10.0:1",
    " 4.040     1.187     20.0cc     14.5:1",
    " 4.040     1.187     14.1cc     13.1:1",
    " 4.040     1.125     20.0cc     14.7:1",
    " 4.040     1.125     13.7cc     13.1:1",
    " 4.040     1.125     -3.8cc     10.3:1",
    " 4.040     1.125     -5.0cc     10.1:1",
    " 4.045     1.488     10.0cc     12.5:1",
    " 4.045     1.125     -5.0cc     10.1:1",
    " 4.060     1.550     17.0cc     13.8:1",
    " 4.060     1.550    -12.0cc      9.3:1",
    " 4.060     1.519     -3.8cc     10.2:1",
    " 4.060     1.425     14.1cc     12.9:1",
    " 4.060     1.425     13.7cc     12.8:1",
    " 4.060     1.250     13.7cc     13.1:1",
    " 4.060     1.225     -2.8cc     10.2:1",
    " 4.060     1.125     -5.0cc     10.1:1",
};

// Block 2: SB Chevy, BORE >= 4.125, 57 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (the stroke that a listed rod puts at the deck with it) with a
// 63.5 cc chamber and a .038 in. gasket. Row 56, beside the maker's row 57,
// quotes the engine it implies, with a chamber of 58.2 cc. The stated lowest
// ratio, 10.0, which no build of the block reaches, is quoted by row 21 alone.
constexpr std::string_view kBlock2[] = {
    " 4.125     1.250     14.0cc     12.5:1",
    " 4.125     1.219     11.0cc     12.6:1",
    " 4.125     1.125     14.0cc     13.5:1",
    " 4.125     1.125     11.0cc     12.9:1",
    " 4.125     1.125      2.0cc     11.4:1",
    " 4.125     1.100     11.0cc     12.7:1",
    " 4.125     1.100      2.0cc     11.2:1",
    " 4.125     1.062     -3.8cc     10.3:1",
    " 4.125     1.000     11.0cc     12.7:1",
    " 4.125     1.000      8.0cc     12.2:1",
    " 4.125     1.000     -5.0cc     10.3:1",
    " 4.130     1.425     -3.8cc     10.3:1",
    " 4.130     1.187      8.0cc     12.3:1",
    " 4.130     1.125     -3.8cc     10.6:1",
    " 4.130     1.100     -5.0cc     10.3:1",
    " 4.135     1.550     14.0cc     13.4:1",
    " 4.135     1.125     14.0cc     13.6:1",
    " 4.145     1.519     11.0cc     12.8:1",
    " 4.145     1.425     -3.8cc     10.3:1",
    " 4.145     1.415     -3.8cc     10.4:1",
    " 4.145     1.415     -5.0cc     10.0:1",
    " 4.145     1.187     11.0cc     12.9:1",
    " 4.145     1.187     -3.8cc     10.6:1",
    " 4.145     1.125     14.0cc     13.6:1",
    " 4.145     1.000      2.0cc     11.3:1",
    " 4.155     1.550     14.0cc     13.5:1",
    " 4.155     1.425     -3.8cc     10.4:1",
    " 4.155     1.415     14.0cc     13.3:1",
    " 4.155     1.415      2.0cc     11.2:1",
    " 4.155     1.415     -3.8cc     10.4:1",
    " 4.155     1.415     -5.0cc     10.3:1",
    " 4.155     1.250     11.0cc     13.0:1",
    " 4.155     1.187      2.0cc     11.4:1",
    " 4.155     1.125     14.0cc     13.7:1",
    " 4.155     1.125      2.0cc     11.5:1",
    " 4.155     1.125     -3.8cc     10.7:1",
    " 4.155     1.100     11.0cc     12.8:1",
    " 4.155     1.100     -5.0cc     10.4:1",
    " 4.155     1.062      2.0cc     11.2:1",
    " 4.155     1.062     -3.8cc     10.5:1",
    " 4.155     1.000     11.0cc     12.8:1",
    " 4.155     1.000     -5.0cc     10.4:1",
    " 4.160     1.550     14.0cc     13.5:1",
    " 4.160     1.519      2.0cc     11.4:1",
    " 4.160     1.425     14.0cc     13.3:1",
    " 4.160     1.219     -5.0cc     10.3:1",
    " 4.160     1.187     14.0cc     13.6:1",
    " 4.160     1.100     -5.0cc     10.4:1",
    " 4.160     1.000      8.0cc     12.3:1",
    " 4.160     1.000     -5.0cc     10.4:1",
    " 4.165     1.219     11.0cc     12.8:1",
    " 4.165     1.219      8.0cc     12.2:1",
    " 4.165     1.187      8.0cc     12.4:1",
    " 4.165     1.100     11.0cc     12.9:1",
    " 4.165     1.100     -3.8cc     10.6:1",
    " 4.165     1.000      8.0cc     13.4:1",
    " 4.165     1.000      2.0cc     12.7:1",
};

// Block 3: BB Chevy, BORE < 4.44, 30 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (the stroke that a listed rod puts at the deck with it) with a
// 112.9 cc chamber and a .045 in. gasket. Row 2, beside the maker's row 1,
// quotes the engine it implies, with a chamber of 113.2 cc.
constexpr std::string_view kBlock3[] = {
    " 4.280     1.765     55.0cc     13.1:1",
    " 4.280     1.765     -7.0cc      7.8:1",
    " 4.280     1.645     55.0cc     13.6:1",
    " 4.280     1.520     51.0cc     13.2:1",
    " 4.280     1.520     -3.0cc      8.0:1",
    " 4.280     1.520     -7.0cc      7.8:1",
    " 4.280     1.270     55.0cc     13.9:1",
    " 4.280     1.270     51.0cc     13.2:1",
    " 4.280     1.120     -7.0cc      7.8:1",
    " 4.310     1.765     46.0cc     12.7:1",
    " 4.310     1.765     -7.0cc      7.9:1",
    " 4.310     1.645     55.0cc     13.7:1",
    " 4.310     1.520     55.0cc     14.1:1",
    " 4.310     1.520     51.0cc     13.3:1",
    " 4.310     1.520     -3.0cc      8.1:1",
    " 4.310     1.520     -7.0cc      7.9:1",
    " 4.310     1.520    -14.5cc      7.7:1",
    " 4.310     1.395     46.0cc     12.5:1",
    " 4.310     1.270     -7.0cc      7.8:1",
    " 4.310     1.270     -8.5cc      7.8:1",
    " 4.310     1.245     46.0cc     12.7:1",
    " 4.310     1.245     -3.0cc      8.2:1",
    " 4.310     1.245     -8.5cc      7.9:1",
    " 4.320     1.765     51.0cc     13.5:1",
    " 4.320     1.765     -7.0cc      8.0:1",
    " 4.320     1.645     46.0cc     12.3:1",
    " 4.320     1.520     -3.0cc      8.1:1",
    " 4.320     1.520     -7.0cc      7.9:1",
    " 4.320     1.395     -8.5cc      7.8:1",
    " 4.320     1.120     46.0cc     13.4:1",
};

// Block 4: BB Chevy, BORE >= 4.5, 64 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (the stroke that a listed rod puts at the deck with it) with a
// 119.8 cc chamber and a 0 in. gasket. Rows 2, 3, 5 and 6, beside the maker's
// row 1, quote the engine it implies, with a chamber of 120.1 cc.
constexpr std::string_view kBlock4[] = {
    " 4.500     1.645     44.0cc     13.2:1",
    " 4.500     1.645     10.0cc      9.7:1",
    " 4.500     1.645      2.0cc      9.1:1",
    " 4.500     1.645     -3.0cc      8.8:1",
    " 4.500     1.645    -12.0cc      8.2:1",
    " 4.500     1.645    -17.0cc      8.0:1",
    " 4.500     1.520    -26.0cc      7.7:1",
    " 4.500     1.395     39.0cc     13.1:1",
    " 4.500     1.395     10.0cc      9.9:1",
    " 4.500     1.270    -12.0cc      8.4:1",
    " 4.500     1.245     -3.0cc      9.0:1",
    " 4.500     1.245    -12.0cc      8.5:1",
    " 4.500     1.120     44.0cc     13.9:1",
    " 4.500     1.120     36.0cc     12.7:1",
    " 4.500     1.120      2.0cc      9.3:1",
    " 4.500     1.120    -12.0cc      8.4:1",
    " 4.500     1.120    -21.0cc      8.0:1",
    " 4.530     1.645      2.0cc      9.2:1",
    " 4.530     1.645    -12.0cc      8.3:1",
    " 4.530     1.520     36.0cc     12.8:1",
    " 4.530     1.520     10.0cc     10.0:1",
    " 4.530     1.520      2.0cc      9.4:1",
    " 4.530     1.520    -12.0cc      8.5:1",
    " 4.530     1.520    -21.0cc      8.0:1",
    " 4.530     1.395     41.0cc     13.5:1",
    " 4.530     1.395      2.0cc      9.4:1",
    " 4.530     1.395    -17.0cc      8.2:1",
    " 4.530     1.270      2.0cc      9.4:1",
    " 4.530     1.270    -12.0cc      8.5:1",
    " 4.530     1.245     36.0cc     12.9:1",
    " 4.530     1.120     44.0cc     14.1:1",
    " 4.530     1.120    -17.0cc      8.3:1",
    " 4.530     1.120    -30.0cc      7.6:1",
    " 4.560     1.645     44.0cc     13.9:1",
    " 4.560     1.645     41.0cc     13.4:1",
    " 4.560     1.645     36.0cc     12.7:1",
    " 4.560     1.645     10.0cc      9.9:1",
    " 4.560     1.520     39.0cc     13.4:1",
    " 4.560     1.520    -26.0cc      7.9:1",
    " 4.560     1.395    -21.0cc      8.1:1",
    " 4.560     1.270     -3.0cc      9.2:1",
    " 4.560     1.245     36.0cc     13.1:1",
    " 4.560     1.245      2.0cc      9.6:1",
    " 4.560     1.245    -17.0cc      8.4:1",
    " 4.560     1.245    -26.0cc      8.0:1",
    " 4.560     1.245    -30.0cc      7.8:1",
    " 4.560     1.120     39.0cc     13.5:1",
    " 4.560     1.120      2.0cc      9.5:1",
    " 4.560     1.120    -12.0cc      8.6:1",
    " 4.600     1.645     36.0cc     12.9:1",
    " 4.600     1.645      2.0cc      9.5:1",
    " 4.600     1.645    -17.0cc      8.3:1",
    " 4.600     1.520     44.0cc     14.5:1",
    " 4.600     1.520     39.0cc     13.6:1",
    " 4.600     1.520    -21.0cc      8.3:1",
    " 4.600     1.520    -26.0cc      8.0:1",
    " 4.600     1.395     36.0cc     13.2:1",
    " 4.600     1.395    -12.0cc      8.7:1",
    " 4.600     1.270     39.0cc     13.6:1",
    " 4.600     1.245     36.0cc     13.3:1",
    " 4.600     1.245      2.0cc      9.8:1",
    " 4.600     1.245    -30.0cc      7.9:1",
    " 4.600     1.120     44.0cc     14.5:1",
    " 4.600     1.120     10.0cc     10.6:1",
};

// Block 5: Ford 289-302, any bore, 24 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (the stroke that a listed rod puts at the deck with it) with a
// 68.3 cc chamber and a .047 in. gasket.
constexpr std::string_view kBlock5[] = {
    " 4.030     1.600     -2.0cc      8.9:1",
    " 4.030     1.600     -5.0cc      8.6:1",
    " 4.030     1.600    -10.0cc      8.2:1",
    " 4.030     1.165    -10.0cc      8.8:1",
    " 4.030     1.165    -11.0cc      8.7:1",
    " 4.030     1.165    -16.0cc      8.3:1",
    " 4.030     1.165    -20.0cc      8.0:1",
    " 4.030     1.090     -2.0cc     10.0:1",
    " 4.030     1.090    -10.0cc      9.1:1",
    " 4.030     1.090    -11.0cc      9.0:1",
    " 4.030     1.090    -16.0cc      8.6:1",
    " 4.030     1.090    -24.5cc      8.0:1",
    " 4.035     1.600     -2.0cc      8.9:1",
    " 4.035     1.165     -2.0cc      9.6:1",
    " 4.035     1.165    -10.0cc      8.8:1",
    " 4.035     1.165    -20.0cc      8.0:1",
    " 4.035     1.090     -5.0cc      9.6:1",
    " 4.035     1.090    -11.0cc      9.1:1",
    " 4.040     1.600     -5.0cc      8.7:1",
    " 4.040     1.165    -11.0cc      8.7:1",
    " 4.040     1.165    -16.0cc      8.3:1",
    " 4.040     1.090    -10.0cc      9.2:1",
    " 4.040     1.090    -11.0cc      9.1:1",
    " 4.040     1.090    -20.0cc      8.3:1",
};

// Block 6: Ford 351W, any bore, 27 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (the stroke that a listed rod puts at the deck with it) with a
// 58.6 cc chamber and a .038 in. gasket. Rows 2 and 3, beside the maker's row
// 1, quote the engine it implies, with a chamber of 60.5 cc.
constexpr std::string_view kBlock6[] = {
    " 4.030     1.764     -2.0cc     10.6:1",
    " 4.030     1.764    -23.0cc      9.1:1",
    " 4.030     1.764    -27.0cc      8.8:1",
    " 4.030     1.589     -5.0cc     11.4:1",
    " 4.030     1.589    -27.0cc      8.9:1",
    " 4.030     1.589    -36.0cc      8.3:1",
    " 4.030     1.345     -5.0cc     12.0:1",
    " 4.030     1.345    -23.0cc     10.3:1",
    " 4.030     1.345    -37.0cc      9.1:1",
    " 4.030     1.270    -23.0cc     10.3:1",
    " 4.030     1.270    -27.0cc      9.9:1",
    " 4.030     1.270    -32.0cc      9.5:1",
    " 4.030     1.270    -37.0cc      9.1:1",
    " 4.035     1.589     -5.0cc     11.4:1",
    " 4.035     1.589    -27.0cc      9.0:1",
    " 4.035     1.589    -36.0cc      8.3:1",
    " 4.035     1.345    -23.0cc     10.4:1",
    " 4.035     1.345    -41.0cc      8.8:1",
    " 4.035     1.270    -23.0cc     10.4:1",
    " 4.035     1.270    -37.0cc      9.1:1",
    " 4.040     1.764     -5.0cc     11.5:1",
    " 4.040     1.764    -32.0cc      8.6:1",
    " 4.040     1.589    -36.0cc      8.3:1",
    " 4.040     1.345    -36.0cc      9.2:1",
    " 4.040     1.345    -37.0cc      9.1:1",
    " 4.040     1.345    -41.0cc      8.8:1",
    " 4.040     1.270    -36.0cc      8.7:1",
};

// Block 7: Mopar A, BORE < 4.04, 2 rows.
constexpr std::string_view kBlock7[] = {
    " 4.030     1.667     -6.8cc      9.4:1",
    " 4.030     1.457     -6.8cc     10.3:1",
};

// Block 8: Mopar A, BORE >= 4.04, 2 rows.
constexpr std::string_view kBlock8[] = {
    " 4.070     1.802     -6.8cc      8.9:1",
    " 4.070     1.457     -6.8cc     10.5:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock1},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock2},
    {ForBBChevy(BoreBelow(kBore4_44)), kBlock3},
    {ForBBChevy(BoreFrom(kBore4_5)), kBlock4},
    {ForKey(k::Ford289_302, AnyBore()), kBlock5},
    {ForKey(k::Ford351W, AnyBore()), kBlock6},
    {ForKey(k::MoparA, BoreBelow(kBore4_04)), kBlock7},
    {ForKey(k::MoparA, BoreFrom(kBore4_04)), kBlock8},
};

}  // namespace

std::span<const PistonBlock> Diamond() { return kBlocks; }

}  // namespace plemvar::piston_tables
