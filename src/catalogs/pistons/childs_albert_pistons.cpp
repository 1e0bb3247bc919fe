// The "Childs and Albert" pistons: small-block Chevy below a 3.875 bore and from
// 4.0, big-block Chevy below 4.44, the four Ford blocks but the FE, the Mopar A
// below 4.04 and the Mopar B and RB below 4.32.
//
// Block 3 (below 4.25) is tried before block 4 (below 4.44), so block 4 serves
// the big-block Chevy from 4.25 on. The two 3.736 rows show their ratio with two
// decimals; block 3 follows no order of compression height, and block 6 lists
// the dish before the dome at each bore and height.

// Maker's own rows: blocks 0, 3-10 in full; block 1 rows 0, 46, 47, 76; block 2
// rows 0, 41 (blocks and rows counted from 0). Every other row is a typical row
// of ours, within the maker's stated counts, spans and order; swap in the
// maker's own rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/childs_albert.txt:
// change that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB Chevy, BORE < 3.875, 2 rows.
constexpr std::string_view kBlock0[] = {
    " 3.736     1.561     -5.0cc     8.68:1",
    " 3.736     1.561    -12.0cc     8.07:1",
};

// Block 1: SB Chevy, 4.0 <= BORE < 4.125, 77 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 63.2 cc chamber and a .022 in. gasket.
// The stated lowest ratio, 6.6, which no build of the block reaches, is quoted
// by row 3 alone.
constexpr std::string_view kBlock1[] = {
    " 4.003     1.568     13.0cc     13.1:1",
    " 4.003     1.561    -12.0cc      9.5:1",
    " 4.003     1.430     -3.4cc     11.3:1",
    " 4.003     1.268    -28.8cc      6.6:1",
    " 4.003     1.125    -16.0cc      9.7:1",
    " 4.003     1.120     -5.4cc      9.3:1",
    " 4.020     1.675    -18.0cc      8.4:1",
    " 4.020     1.660     -5.0cc      9.3:1",
    " 4.020     1.562     -5.9cc     10.2:1",
    " 4.020     1.125     -5.0cc     11.0:1",
    " 4.020     1.120     -4.0cc      9.6:1",
    " 4.020     1.071      1.5cc     12.6:1",
    " 4.020     1.018     -4.0cc     10.6:1",
    " 4.030     1.670     -5.0cc      9.6:1",
    " 4.030     1.568     13.0cc     13.5:1",
    " 4.030     1.568     10.0cc     12.9:1",
    " 4.030     1.561     -5.0cc     10.3:1",
    " 4.030     1.561    -12.0cc      9.6:1",
    " 4.030     1.560     15.6cc     13.7:1",
    " 4.030     1.560     14.0cc     13.3:1",
    " 4.030     1.560     -5.9cc     10.2:1",
    " 4.030     1.550     -2.8cc     10.3:1",
    " 4.030     1.550     -4.0cc     10.2:1",
    " 4.030     1.550     -5.0cc     10.1:1",
    " 4.030     1.545     15.2cc     12.9:1",
    " 4.030     1.540     -9.0cc     10.6:1",
    " 4.030     1.540    -10.0cc     10.4:1",
    " 4.030     1.540    -13.0cc     10.1:1",
    " 4.030     1.540    -22.0cc      9.2:1",
    " 4.030     1.535     -6.0cc     10.8:1",
    " 4.030     1.520     -5.0cc     10.5:1",
    " 4.030     1.519      9.0cc     12.6:1",
    " 4.030     1.488      7.0cc     12.9:1",
    " 4.030     1.430     -3.4cc     11.4:1",
    " 4.030     1.425     -5.0cc     11.0:1",
    " 4.030     1.425     -6.0cc     10.9:1",
    " 4.030     1.420     -3.4cc     11.1:1",
    " 4.030     1.420     -4.0cc     11.0:1",
    " 4.030     1.260     11.6cc     12.4:1",
    " 4.030     1.250     13.0cc     12.3:1",
    " 4.030     1.250     -5.0cc      9.7:1",
    " 4.030     1.165    -16.0cc      8.3:1",
    " 4.030     1.125    -16.0cc      9.8:1",
    " 4.030     1.120     12.0cc     12.0:1",
    " 4.030     1.120     -5.4cc      9.4:1",
    " 4.035     1.683     16.5cc     13.4:1",
    " 4.035     1.568     -4.0cc     10.5:1",
    " 4.035     1.568     -4.0cc     10.5:1",
    " 4.035     1.561    -12.0cc      9.6:1",
    " 4.035     1.560     12.0cc     12.9:1",
    " 4.035     1.550     12.5cc     12.6:1",
    " 4.035     1.550     -4.0cc     10.2:1",
    " 4.035     1.540     -2.5cc     11.5:1",
    " 4.035     1.540     -5.9cc     11.0:1",
    " 4.035     1.540    -13.0cc     10.1:1",
    " 4.040     1.660     -5.0cc      9.4:1",
    " 4.040     1.577     10.0cc     13.3:1",
    " 4.040     1.565     -4.0cc     10.6:1",
    " 4.040     1.561    -12.0cc      9.6:1",
    " 4.040     1.560     13.0cc     13.2:1",
    " 4.040     1.560    -12.0cc      9.6:1",
    " 4.040     1.550     12.5cc     12.7:1",
    " 4.040     1.550     12.0cc     12.6:1",
    " 4.040     1.550     -4.0cc     10.2:1",
    " 4.040     1.535     -6.0cc     10.8:1",
    " 4.040     1.250     13.0cc     12.4:1",
    " 4.040     1.250     -4.0cc      9.9:1",
    " 4.040     1.187      5.0cc     11.4:1",
    " 4.040     1.090    -14.2cc      9.1:1",
    " 4.040     1.062      7.0cc     12.1:1",
    " 4.060     1.670     -5.0cc      9.7:1",
    " 4.060     1.550     -5.0cc     10.2:1",
    " 4.060     1.540     -5.9cc     11.1:1",
    " 4.060     1.540    -20.0cc      9.5:1",
    " 4.060     1.540    -22.0cc      9.3:1",
    " 4.060     1.430     -3.4cc     11.5:1",
    " 4.060     1.268     -5.0cc     10.5:1",
};

// Block 2: SB Chevy, BORE >= 4.125, 42 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 63.3 cc chamber and a .038 in. gasket.
// The stated lowest ratio, 7.3, which no build of the block reaches, is quoted
// by row 14 alone.
constexpr std::string_view kBlock2[] = {
    " 4.125     1.568     10.0cc     12.5:1",
    " 4.125     1.568     -4.0cc     10.6:1",
    " 4.125     1.561    -12.0cc      9.6:1",
    " 4.125     1.550     -5.0cc     10.0:1",
    " 4.125     1.540     -5.9cc     10.9:1",
    " 4.125     1.420     12.0cc     13.4:1",
    " 4.125     1.260     12.0cc     12.3:1",
    " 4.125     1.250     13.0cc     12.1:1",
    " 4.125     1.250     12.5cc     12.0:1",
    " 4.125     1.227    -30.0cc      9.2:1",
    " 4.125     1.125     -5.0cc     11.0:1",
    " 4.125     1.125    -16.0cc      9.8:1",
    " 4.125     1.008      3.5cc     13.2:1",
    " 4.155     1.683      3.5cc     11.0:1",
    " 4.155     1.678    -13.0cc      7.3:1",
    " 4.155     1.655     -5.9cc      9.1:1",
    " 4.155     1.654     -5.9cc      9.1:1",
    " 4.155     1.568     13.0cc     13.4:1",
    " 4.155     1.560     13.0cc     13.0:1",
    " 4.155     1.550     12.5cc     12.5:1",
    " 4.155     1.550     12.0cc     12.4:1",
    " 4.155     1.550     -4.0cc     10.3:1",
    " 4.155     1.540    -13.0cc     10.2:1",
    " 4.155     1.520     -5.0cc     10.6:1",
    " 4.155     1.420     -4.0cc     11.1:1",
    " 4.155     1.250     10.0cc     11.7:1",
    " 4.155     1.250     -4.0cc      9.9:1",
    " 4.155     1.250     -5.0cc      9.8:1",
    " 4.155     1.120     12.0cc     12.0:1",
    " 4.155     1.120     -5.4cc      9.5:1",
    " 4.165     1.683     13.5cc     12.7:1",
    " 4.165     1.568     -4.0cc     10.8:1",
    " 4.165     1.560     -5.9cc     10.3:1",
    " 4.165     1.560    -12.0cc      9.7:1",
    " 4.165     1.555     -3.4cc     10.5:1",
    " 4.165     1.550     -4.0cc     10.3:1",
    " 4.165     1.420     -4.0cc     11.2:1",
    " 4.165     1.250     -5.0cc      9.8:1",
    " 4.165     1.130      5.5cc     12.8:1",
    " 4.165     1.125      0.0cc     11.8:1",
    " 4.165     1.120     12.0cc     12.0:1",
    " 4.165     1.071      1.5cc     12.5:1",
};

// Block 3: BB Chevy, BORE < 4.25, 10 rows.
constexpr std::string_view kBlock3[] = {
    " 4.165     1.568      8.8cc      7.2:1",
    " 4.165     1.268      8.8cc      6.9:1",
    " 4.165     1.527      7.2cc      6.7:1",
    " 4.165     1.227      7.2cc      6.4:1",
    " 4.165     1.495      5.6cc      6.4:1",
    " 4.165     1.195      5.9cc      6.1:1",
    " 4.165     1.433      3.5cc      5.8:1",
    " 4.165     1.433     -5.0cc      5.6:1",
    " 4.165     1.133      3.5cc      5.6:1",
    " 4.165     1.283      3.5cc      6.8:1",
};

// Block 4: BB Chevy, BORE < 4.44 (after block 4, so from 4.25), 13 rows.
constexpr std::string_view kBlock4[] = {
    " 4.250     1.645     25.5cc     10.0:1",
    " 4.250     1.645     12.0cc      9.0:1",
    " 4.250     1.645     -3.0cc      8.1:1",
    " 4.280     1.768     53.0cc     12.1:1",
    " 4.280     1.648     54.0cc     13.0:1",
    " 4.280     1.614     -5.0cc      7.4:1",
    " 4.280     1.398     54.0cc     13.0:1",
    " 4.310     1.768     53.0cc     12.1:1",
    " 4.310     1.648     53.0cc     12.8:1",
    " 4.310     1.648     51.0cc     12.5:1",
    " 4.310     1.614     -7.0cc      7.3:1",
    " 4.310     1.398     53.0cc     12.8:1",
    " 4.375     1.398     51.0cc     12.5:1",
};

// Block 5: Ford 289-302, any bore, 3 rows.
constexpr std::string_view kBlock5[] = {
    " 4.000     1.608     -6.5cc      8.5:1",
    " 4.000     1.608    -12.0cc      8.1:1",
    " 4.030     1.589     -4.0cc      8.5:1",
};

// Block 6: Ford 351W, any bore, 6 rows.
constexpr std::string_view kBlock6[] = {
    " 4.000     1.774    -22.0cc      8.7:1",
    " 4.000     1.774      1.0cc     11.2:1",
    " 4.030     1.757     -3.0cc     10.3:1",
    " 4.030     1.757     12.0cc     12.5:1",
    " 4.030     1.713     -3.0cc     10.3:1",
    " 4.030     1.713     20.0cc     14.2:1",
};

// Block 7: Ford 351-400, any bore, 4 rows.
constexpr std::string_view kBlock7[] = {
    " 4.030     1.668     12.0cc     10.5:1",
    " 4.030     1.668     -4.0cc      8.9:1",
    " 4.030     1.446     12.0cc     10.5:1",
    " 4.030     1.446     -4.0cc      8.9:1",
};

// Block 8: Ford 429-460, any bore, 2 rows.
constexpr std::string_view kBlock8[] = {
    " 4.360     1.772     -2.5cc     11.5:1",
    " 4.360     1.772    -15.0cc     10.2:1",
};

// Block 9: Mopar A, BORE < 4.04, 1 row.
constexpr std::string_view kBlock9[] = {
    " 4.000     1.675    -18.0cc      8.5:1",
};

// Block 10: Mopar B/RB, BORE < 4.32, 3 rows.
constexpr std::string_view kBlock10[] = {
    " 4.250     1.949      9.0cc      9.7:1",
    " 4.250     1.949      8.0cc      9.6:1",
    " 4.250     1.908     -5.0cc      8.0:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForSBChevy(BoreBelow(kBore3_875)), kBlock0},
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock1},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock2},
    {ForBBChevy(BoreBelow(kBore4_25)), kBlock3},
    {ForBBChevy(BoreBelow(kBore4_44)), kBlock4},
    {ForKey(k::Ford289_302, AnyBore()), kBlock5},
    {ForKey(k::Ford351W, AnyBore()), kBlock6},
    {ForKey(k::Ford351_400, AnyBore()), kBlock7},
    {ForKey(k::Ford429_460, AnyBore()), kBlock8},
    {ForKey(k::MoparA, BoreBelow(kBore4_04)), kBlock9},
    {ForMoparBRB(BoreBelow(kBore4_32)), kBlock10},
};

}  // namespace

std::span<const PistonBlock> ChildsAndAlbert() { return kBlocks; }

}  // namespace plemvar::piston_tables
