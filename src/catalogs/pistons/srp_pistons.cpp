// The "SRP" pistons: small- and big-block Chevy, the three small and big Ford
// engines the maker serves (289-302, 351W, 429-460) and the Mopar A block.
// Nothing for the Ford 351-400, the FE and the Mopar B and RB blocks; a
// small-block Chevy below 4.0 and a big-block Chevy from 4.44 to below 4.5
// find no list either.
//
// Maker's own rows: blocks 8, 9 in full; block 1 rows 1, 77; block 2 rows 1,
// 28; block 3 rows 1, 60; block 4 rows 1, 39; block 5 rows 1-3, 19; block 6
// rows 1, 28; block 7 rows 1, 8 (rows counted from 1). Every other row is a
// typical row of ours, within the maker's stated counts, spans and order; swap
// in the maker's own rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/srp.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 1: SB Chevy, 4.0 <= BORE < 4.125, 77 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and a listed rod that put it at the
// deck) with a 60.1 cc chamber and a .022 in. gasket. Rows 2 and 3, beside the
// maker's row 1, quote the engine it implies, with a chamber of 62 cc.
constexpr std::string_view kBlock1[] = {
    " 4.020     1.675     12.0cc     11.9:1",
    " 4.020     1.675      7.0cc     11.4:1",
    " 4.020     1.675    -18.0cc      8.5:1",
    " 4.020     1.500     12.0cc     11.8:1",
    " 4.020     1.500      9.0cc     11.2:1",
    " 4.020     1.500      7.0cc     10.9:1",
    " 4.020     1.201     12.0cc     11.8:1",
    " 4.020     1.201     -5.0cc      9.4:1",
    " 4.020     1.201    -12.5cc      8.6:1",
    " 4.020     1.201    -14.5cc      8.4:1",
    " 4.030     1.560      3.0cc     12.7:1",
    " 4.030     1.560    -18.0cc      9.9:1",
    " 4.030     1.560    -21.0cc      9.6:1",
    " 4.030     1.560    -28.0cc      9.0:1",
    " 4.030     1.540      5.0cc     12.0:1",
    " 4.030     1.540      3.0cc     11.6:1",
    " 4.030     1.540     -8.0cc     10.1:1",
    " 4.030     1.540    -14.0cc      9.4:1",
    " 4.030     1.540    -21.0cc      8.7:1",
    " 4.030     1.500     12.0cc     11.8:1",
    " 4.030     1.500      9.0cc     11.3:1",
    " 4.030     1.500      7.0cc     11.0:1",
    " 4.030     1.433      9.0cc     12.8:1",
    " 4.030     1.433      2.0cc     12.8:1",
    " 4.030     1.433      0.0cc     12.5:1",
    " 4.030     1.433    -10.0cc     11.0:1",
    " 4.030     1.433    -12.0cc     10.8:1",
    " 4.030     1.417      7.0cc     12.8:1",
    " 4.030     1.417    -18.0cc      9.4:1",
    " 4.030     1.417    -26.0cc      8.7:1",
    " 4.030     1.250      9.0cc     12.1:1",
    " 4.030     1.250     -8.0cc      9.7:1",
    " 4.030     1.250    -14.0cc      9.1:1",
    " 4.030     1.250    -18.0cc      8.7:1",
    " 4.030     1.250    -21.0cc      8.5:1",
    " 4.030     1.188     -4.0cc     12.0:1",
    " 4.030     1.188    -21.0cc      9.9:1",
    " 4.030     1.188    -28.0cc      9.3:1",
    " 4.030     1.090      5.0cc     12.0:1",
    " 4.035     1.568     -4.0cc     11.1:1",
    " 4.040     1.540      5.0cc     12.0:1",
    " 4.040     1.540      3.0cc     11.7:1",
    " 4.040     1.540     -8.0cc     10.1:1",
    " 4.040     1.540    -14.0cc      9.4:1",
    " 4.040     1.540    -21.0cc      8.8:1",
    " 4.040     1.250      9.0cc     12.2:1",
    " 4.040     1.250     -8.0cc      9.8:1",
    " 4.040     1.250    -14.0cc      9.1:1",
    " 4.040     1.250    -16.5cc      8.9:1",
    " 4.040     1.250    -31.0cc      8.4:1",
    " 4.040     1.201     12.0cc     11.9:1",
    " 4.040     1.201     -5.0cc      9.4:1",
    " 4.040     1.201    -12.5cc      8.7:1",
    " 4.040     1.201    -14.5cc      8.5:1",
    " 4.040     1.189     -4.0cc     12.0:1",
    " 4.040     1.189    -24.0cc      9.7:1",
    " 4.040     1.189    -28.0cc      9.3:1",
    " 4.040     1.076     12.0cc     12.8:1",
    " 4.040     1.076      5.0cc     11.5:1",
    " 4.040     1.076     -4.0cc     10.3:1",
    " 4.040     1.062      7.0cc     12.7:1",
    " 4.040     1.062    -21.0cc      9.1:1",
    " 4.060     1.560      2.0cc     12.7:1",
    " 4.060     1.560    -18.0cc     10.0:1",
    " 4.060     1.560    -21.0cc      9.7:1",
    " 4.060     1.560    -28.0cc      9.1:1",
    " 4.060     1.540      5.0cc     12.1:1",
    " 4.060     1.540      3.0cc     11.8:1",
    " 4.060     1.540     -8.0cc     10.2:1",
    " 4.060     1.540    -14.0cc      9.5:1",
    " 4.060     1.540    -21.0cc      8.8:1",
    " 4.060     1.250      9.0cc     12.3:1",
    " 4.060     1.201     12.0cc     12.0:1",
    " 4.060     1.201     -5.0cc      9.5:1",
    " 4.060     1.201    -12.5cc      8.7:1",
    " 4.060     1.201    -14.5cc      8.5:1",
    " 4.060     1.125    -16.0cc      9.8:1",
};

// Block 2: SB Chevy, BORE >= 4.125, 28 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and a listed rod that put it at the
// deck) with a 60.3 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock2[] = {
    " 4.145     1.560      9.0cc     12.1:1",
    " 4.145     1.433     -8.0cc     11.3:1",
    " 4.145     1.433    -10.0cc     11.1:1",
    " 4.145     1.424      2.0cc     12.1:1",
    " 4.145     1.424    -14.0cc     10.0:1",
    " 4.145     1.424    -21.0cc      9.4:1",
    " 4.145     1.125      3.0cc     12.3:1",
    " 4.145     1.125      0.0cc     12.2:1",
    " 4.145     1.125    -14.5cc     10.3:1",
    " 4.145     1.125    -16.0cc      9.9:1",
    " 4.155     1.540      9.0cc     12.3:1",
    " 4.155     1.540      7.0cc     12.3:1",
    " 4.155     1.540    -14.0cc      9.5:1",
    " 4.155     1.540    -14.5cc      9.4:1",
    " 4.155     1.540    -16.0cc      9.4:1",
    " 4.155     1.498     -2.0cc     12.3:1",
    " 4.155     1.498    -14.5cc     10.7:1",
    " 4.155     1.342      5.0cc     12.3:1",
    " 4.160     1.520      2.0cc     11.7:1",
    " 4.165     1.560    -10.0cc     10.9:1",
    " 4.165     1.560    -12.5cc     10.6:1",
    " 4.165     1.198      5.0cc     12.3:1",
    " 4.165     1.198     -2.0cc     11.2:1",
    " 4.165     1.198    -14.5cc      9.7:1",
    " 4.165     1.198    -16.0cc      9.5:1",
    " 4.165     1.125      3.0cc     12.3:1",
    " 4.165     1.125      0.0cc     12.3:1",
    " 4.165     1.125    -16.0cc      9.9:1",
};

// Block 3: BB Chevy, BORE < 4.44, 60 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and a listed rod that put it at the
// deck) with a 116.3 cc chamber and a .045 in. gasket.
constexpr std::string_view kBlock3[] = {
    " 4.270     1.645     14.0cc      9.2:1",
    " 4.270     1.620     30.0cc      9.8:1",
    " 4.270     1.620     26.0cc      9.4:1",
    " 4.270     1.620     22.0cc      9.1:1",
    " 4.270     1.620      6.0cc      8.2:1",
    " 4.270     1.470      6.0cc      9.4:1",
    " 4.280     1.345     45.0cc     13.1:1",
    " 4.280     1.345     36.0cc     11.9:1",
    " 4.280     1.345     26.0cc     10.8:1",
    " 4.280     1.345     14.0cc      9.8:1",
    " 4.280     1.345     -3.0cc      8.6:1",
    " 4.280     1.245     14.0cc      9.5:1",
    " 4.280     1.245     10.0cc      9.2:1",
    " 4.280     1.245      8.0cc      9.1:1",
    " 4.280     1.245      0.0cc      8.6:1",
    " 4.290     1.700     26.0cc      8.4:1",
    " 4.310     1.670     48.0cc     12.9:1",
    " 4.310     1.670     45.0cc     12.5:1",
    " 4.310     1.670     16.0cc      9.5:1",
    " 4.310     1.670      8.0cc      9.0:1",
    " 4.310     1.670      2.0cc      8.6:1",
    " 4.310     1.670     -3.0cc      8.3:1",
    " 4.310     1.270     39.0cc     12.3:1",
    " 4.310     1.270      0.0cc      9.0:1",
    " 4.310     1.245     45.0cc     12.6:1",
    " 4.310     1.245     39.0cc     11.9:1",
    " 4.310     1.245     26.0cc     10.6:1",
    " 4.310     1.245      8.0cc      9.2:1",
    " 4.310     1.245      0.0cc      8.7:1",
    " 4.310     1.245     -3.0cc      8.5:1",
    " 4.320     1.765     28.0cc      9.7:1",
    " 4.320     1.765     14.0cc      8.7:1",
    " 4.320     1.765      6.0cc      8.2:1",
    " 4.320     1.460     45.0cc     12.2:1",
    " 4.320     1.460     41.0cc     11.7:1",
    " 4.320     1.460     28.0cc     10.4:1",
    " 4.320     1.460      6.0cc      8.7:1",
    " 4.320     1.270     36.0cc     12.0:1",
    " 4.320     1.270      8.8cc      9.6:1",
    " 4.320     1.270      0.0cc      9.0:1",
    " 4.350     1.765     28.0cc      9.8:1",
    " 4.350     1.765     14.0cc      8.8:1",
    " 4.350     1.765      6.0cc      8.3:1",
    " 4.350     1.670     48.0cc     13.1:1",
    " 4.350     1.670     45.0cc     12.7:1",
    " 4.350     1.670     16.0cc      9.7:1",
    " 4.350     1.670      8.0cc      9.1:1",
    " 4.350     1.670      2.0cc      8.7:1",
    " 4.350     1.670      0.0cc      8.6:1",
    " 4.350     1.645     48.0cc     12.3:1",
    " 4.350     1.645     18.0cc      9.5:1",
    " 4.350     1.645      2.0cc      8.5:1",
    " 4.350     1.460     45.0cc     12.3:1",
    " 4.350     1.460     41.0cc     11.8:1",
    " 4.350     1.460     28.0cc     10.5:1",
    " 4.350     1.460      6.0cc      8.8:1",
    " 4.350     1.270     36.0cc     12.2:1",
    " 4.350     1.270     16.0cc     10.2:1",
    " 4.350     1.270      0.0cc      9.1:1",
    " 4.350     1.245     48.0cc     13.1:1",
};

// Block 4: BB Chevy, BORE >= 4.5, 39 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and a listed rod that put it at the
// deck) with a 126.6 cc chamber and a 0 in. gasket.
constexpr std::string_view kBlock4[] = {
    " 4.500     1.645     41.0cc     12.8:1",
    " 4.500     1.645     33.0cc     11.6:1",
    " 4.500     1.645     26.0cc     10.9:1",
    " 4.500     1.645     10.0cc      9.6:1",
    " 4.500     1.645      0.0cc      8.9:1",
    " 4.500     1.645     -9.0cc      8.9:1",
    " 4.500     1.520     14.0cc      9.4:1",
    " 4.500     1.520      8.0cc      9.0:1",
    " 4.500     1.395     30.0cc     11.8:1",
    " 4.500     1.395     26.0cc     11.4:1",
    " 4.500     1.395     10.0cc      9.9:1",
    " 4.500     1.395      2.0cc      9.4:1",
    " 4.530     1.520     26.0cc     10.5:1",
    " 4.530     1.520     22.0cc     10.2:1",
    " 4.530     1.520     10.0cc      9.3:1",
    " 4.530     1.520      8.0cc      9.1:1",
    " 4.530     1.520      4.0cc      8.9:1",
    " 4.530     1.220      4.0cc     10.6:1",
    " 4.530     1.220      2.0cc     10.4:1",
    " 4.530     1.220     -6.0cc      9.9:1",
    " 4.530     1.220     -9.0cc      9.7:1",
    " 4.560     1.470     30.0cc     12.9:1",
    " 4.560     1.470     14.0cc     11.2:1",
    " 4.560     1.470     10.0cc     10.9:1",
    " 4.560     1.470      6.0cc     10.6:1",
    " 4.560     1.120     30.0cc     12.7:1",
    " 4.560     1.120     26.0cc     12.1:1",
    " 4.560     1.120     10.0cc     10.8:1",
    " 4.560     1.120      4.0cc     10.3:1",
    " 4.600     1.645     33.0cc     12.0:1",
    " 4.600     1.645     26.0cc     11.3:1",
    " 4.600     1.645     10.0cc      9.9:1",
    " 4.600     1.645      0.0cc      9.3:1",
    " 4.600     1.645     -6.0cc      8.9:1",
    " 4.600     1.272     33.0cc     12.8:1",
    " 4.600     1.272     18.0cc     11.2:1",
    " 4.600     1.272      0.0cc      9.8:1",
    " 4.600     1.245     41.0cc     13.0:1",
    " 4.600     1.245     39.0cc     13.0:1",
};

// Block 5: Ford 289-302, any bore, 19 rows.
// The second and third rows are one piston; the maker prints it with two
// ratios and both are listed.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and a listed rod that put it at the
// deck) with a 66.8 cc chamber and a .047 in. gasket.
constexpr std::string_view kBlock5[] = {
    " 4.000     1.600     -5.0cc      8.5:1",
    " 4.000     1.100    -12.5cc      9.0:1",
    " 4.000     1.100    -12.5cc      9.1:1",
    " 4.020     1.410     -2.5cc      9.2:1",
    " 4.030     1.500     18.0cc     11.7:1",
    " 4.030     1.500     -3.0cc      8.9:1",
    " 4.030     1.500    -14.5cc      7.9:1",
    " 4.030     1.425      6.1cc     10.6:1",
    " 4.030     1.302     18.0cc     11.5:1",
    " 4.030     1.302     10.0cc     10.3:1",
    " 4.030     1.302     -7.0cc      8.4:1",
    " 4.030     1.302     -9.5cc      8.2:1",
    " 4.040     1.500     18.0cc     11.7:1",
    " 4.040     1.500     -3.0cc      8.9:1",
    " 4.040     1.500    -14.5cc      7.9:1",
    " 4.040     1.400     -5.0cc      9.4:1",
    " 4.060     1.600      6.0cc      9.6:1",
    " 4.060     1.600    -14.0cc      7.8:1",
    " 4.060     1.100     -5.0cc     10.0:1",
};

// Block 6: Ford 351W, any bore, 28 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and a listed rod that put it at the
// deck) with a 63.3 cc chamber and a .038 in. gasket. Row 2, beside the maker's
// row 1, quotes the engine it implies, with a chamber of 61.3 cc.
constexpr std::string_view kBlock6[] = {
    " 4.000     1.784    -14.0cc      9.6:1",
    " 4.000     1.784    -20.0cc      8.9:1",
    " 4.000     1.770     -8.0cc      9.5:1",
    " 4.000     1.650     13.0cc     14.4:1",
    " 4.000     1.650      5.0cc     12.7:1",
    " 4.000     1.650      0.0cc     11.8:1",
    " 4.000     1.650    -14.5cc      9.9:1",
    " 4.020     1.774     13.0cc     12.6:1",
    " 4.030     1.650     18.0cc     14.7:1",
    " 4.030     1.650      5.0cc     12.9:1",
    " 4.030     1.650      0.0cc     12.0:1",
    " 4.030     1.650    -14.5cc     10.0:1",
    " 4.030     1.650    -20.0cc      9.4:1",
    " 4.030     1.500     -8.0cc     11.9:1",
    " 4.030     1.500    -11.0cc     11.5:1",
    " 4.030     1.500    -24.0cc     10.1:1",
    " 4.030     1.430      8.0cc     13.2:1",
    " 4.030     1.430     -8.0cc     10.8:1",
    " 4.040     1.600      5.0cc     12.4:1",
    " 4.040     1.600     -5.0cc     11.0:1",
    " 4.040     1.600     -8.0cc     10.6:1",
    " 4.040     1.568     -4.0cc      9.5:1",
    " 4.040     1.430      8.0cc     13.3:1",
    " 4.040     1.430     -8.0cc     10.9:1",
    " 4.060     1.784    -20.0cc      8.9:1",
    " 4.060     1.770     -8.0cc      9.7:1",
    " 4.060     1.770    -20.0cc      8.6:1",
    " 4.060     1.600    -14.5cc     10.4:1",
};

// Block 7: Ford 429-460, any bore, 8 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and a listed rod that put it at the
// deck) with a 80.3 cc chamber and a .041 in. gasket.
constexpr std::string_view kBlock7[] = {
    " 4.390     1.770     -3.0cc     11.5:1",
    " 4.390     1.430     -8.0cc     11.4:1",
    " 4.390     1.430    -28.0cc      9.7:1",
    " 4.400     1.520    -20.0cc     11.1:1",
    " 4.420     1.752     -4.2cc     10.2:1",
    " 4.440     1.640     -3.0cc     12.2:1",
    " 4.440     1.640    -20.0cc     10.5:1",
    " 4.440     1.430     -3.0cc     12.5:1",
};

// Block 8: Mopar A, BORE < 4.04, 3 rows.
// The maker lists its 4.040 and 4.060 pistons here too: choosing one of
// them brings block 9 the next time.
constexpr std::string_view kBlock8[] = {
    " 4.030     1.670     -5.0cc      9.6:1",
    " 4.040     1.670     -5.0cc      9.6:1",
    " 4.060     1.670     -5.0cc      9.7:1",
};

// Block 9: Mopar A, BORE >= 4.04, 1 row.
constexpr std::string_view kBlock9[] = {
    " 4.070     1.804     -5.0cc      9.1:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock1},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock2},
    {ForBBChevy(BoreBelow(kBore4_44)), kBlock3},
    {ForBBChevy(BoreFrom(kBore4_5)), kBlock4},
    {ForKey(k::Ford289_302, AnyBore()), kBlock5},
    {ForKey(k::Ford351W, AnyBore()), kBlock6},
    {ForKey(k::Ford429_460, AnyBore()), kBlock7},
    {ForKey(k::MoparA, BoreBelow(kBore4_04)), kBlock8},
    {ForKey(k::MoparA, BoreFrom(kBore4_04)), kBlock9},
};

}  // namespace

std::span<const PistonBlock> Srp() { return kBlocks; }

}  // namespace plemvar::piston_tables
