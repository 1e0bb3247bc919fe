// The "Arias" pistons: small-block and big-block Chevy, the Ford 289-302,
// 351-400, FE and 429-460, and the Mopar A, B and RB. No list for the Ford 351W.

// Maker's own rows: every row, as the maker lists them.

// Written by tools/pistonrows from tools/pistonrows/pistons/arias.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB Chevy, 4.0 <= BORE < 4.125, 13 rows.
constexpr std::string_view kBlock0[] = {
    " 4.030     1.577     10.0cc     13.0:1",
    " 4.030     1.565     -4.0cc     10.4:1",
    " 4.030     1.560     17.0cc     13.7:1",
    " 4.030     1.560     14.0cc     13.1:1",
    " 4.030     1.520     -5.0cc      9.2:1",
    " 4.030     1.488     12.0cc     10.2:1",
    " 4.030     1.425     14.0cc      8.9:1",
    " 4.030     1.425     10.0cc      8.5:1",
    " 4.030     1.425     -5.0cc      7.5:1",
    " 4.030     1.260     17.0cc     13.7:1",
    " 4.030     1.125     14.0cc     12.6:1",
    " 4.040     1.520     -5.0cc      9.2:1",
    " 4.060     1.560     14.0cc     13.2:1",
};

// Block 1: SB Chevy, BORE >= 4.125, 10 rows.
constexpr std::string_view kBlock1[] = {
    " 4.155     1.560     13.0cc     13.7:1",
    " 4.155     1.560     12.0cc     13.5:1",
    " 4.155     1.535     -6.0cc     10.2:1",
    " 4.155     1.519      9.0cc     11.5:1",
    " 4.155     1.488      7.0cc     10.3:1",
    " 4.155     1.425      5.0cc     12.3:1",
    " 4.155     1.425     -6.0cc     10.9:1",
    " 4.155     1.422     11.0cc     13.2:1",
    " 4.155     1.260     12.0cc      8.7:1",
    " 4.155     1.125     11.0cc     13.4:1",
};

// Block 2: BB Chevy, BORE < 4.44, 30 rows.
constexpr std::string_view kBlock2[] = {
    " 4.280     1.750     -4.0cc      7.3:1",
    " 4.280     1.625     -4.0cc      7.6:1",
    " 4.280     1.640     32.0cc     10.2:1",
    " 4.280     1.640     43.0cc     11.3:1",
    " 4.280     1.640     17.0cc      9.0:1",
    " 4.280     1.640     41.0cc     11.1:1",
    " 4.280     1.765     42.0cc     10.7:1",
    " 4.280     1.760     49.0cc     11.3:1",
    " 4.280     1.640     42.0cc     11.2:1",
    " 4.280     1.640     49.0cc     12.0:1",
    " 4.280     1.645     48.0cc     12.0:1",
    " 4.310     1.750     -4.0cc      7.3:1",
    " 4.310     1.625     -4.0cc      7.7:1",
    " 4.310     1.640     42.0cc     11.3:1",
    " 4.310     1.640      7.0cc      8.5:1",
    " 4.310     1.640     32.0cc     10.3:1",
    " 4.310     1.640     41.0cc     11.2:1",
    " 4.310     1.765     42.0cc     10.8:1",
    " 4.310     1.760     49.0cc     11.5:1",
    " 4.310     1.640     49.0cc     12.1:1",
    " 4.310     1.640     50.0cc     12.3:1",
    " 4.310     1.645     48.0cc     12.2:1",
    " 4.310     1.395     48.0cc     12.2:1",
    " 4.320     1.640     49.0cc     12.2:1",
    " 4.350     1.625     -4.0cc      7.8:1",
    " 4.350     1.640     42.0cc     11.4:1",
    " 4.350     1.640     49.0cc     12.3:1",
    " 4.350     1.645     48.0cc     12.3:1",
    " 4.350     1.395     48.0cc     12.3:1",
    " 4.375     1.640     50.0cc     12.5:1",
};

// Block 3: BB Chevy, BORE >= 4.5, 3 rows.
constexpr std::string_view kBlock3[] = {
    " 4.500     1.650     -4.0cc      8.6:1",
    " 4.500     1.645     46.0cc     12.7:1",
    " 4.500     1.395     46.0cc     12.7:1",
};

// Block 4: Ford 289-302, any bore, 2 rows.
constexpr std::string_view kBlock4[] = {
    " 4.030     1.600     -5.0cc      8.6:1",
    " 4.030     1.531     20.0cc      9.6:1",
};

// Block 5: Ford 429-460, any bore, 1 row.
constexpr std::string_view kBlock5[] = {
    " 4.390     1.750     -3.0cc      9.4:1",
};

// Block 6: Ford FE, any bore, 6 rows.
constexpr std::string_view kBlock6[] = {
    " 4.250     1.672      6.0cc      8.9:1",
    " 4.250     1.602     -2.0cc      7.3:1",
    " 4.264     1.602     -2.0cc      7.4:1",
    " 4.264     1.722     -4.0cc      9.2:1",
    " 4.264     1.647      6.0cc      8.5:1",
    " 4.264     1.772      9.0cc     11.8:1",
};

// Block 7: Ford 351-400, any bore, 2 rows.
constexpr std::string_view kBlock7[] = {
    " 4.030     1.636     -2.0cc      9.7:1",
    " 4.030     1.656     14.0cc     12.5:1",
};

// Block 8: Mopar A, any bore, 2 rows.
constexpr std::string_view kBlock8[] = {
    " 4.030     1.645     -6.0cc      6.6:1",
    " 4.030     1.710      7.0cc      8.3:1",
};

// Block 9: Mopar B: any bore; Mopar RB: BORE >= 4.32, 2 rows.
constexpr std::string_view kBlock9[] = {
    " 4.350     2.057    -15.0cc     12.4:1",
    " 4.350     2.058     16.0cc     13.3:1",
};

namespace k = engine_keys;

// The Mopar B takes block 9 at any bore, the Mopar RB only from a 4.32 bore.
constexpr PistonBlock kBlocks[] = {
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock0},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock1},
    {ForBBChevy(BoreBelow(kBore4_44)), kBlock2},
    {ForBBChevy(BoreFrom(kBore4_5)), kBlock3},
    {ForKey(k::Ford289_302, AnyBore()), kBlock4},
    {ForKey(k::Ford429_460, AnyBore()), kBlock5},
    {ForKey(k::FordFE, AnyBore()), kBlock6},
    {ForKey(k::Ford351_400, AnyBore()), kBlock7},
    {ForKey(k::MoparA, AnyBore()), kBlock8},
    {ForKeys(k::MoparB, AnyBore(), k::MoparRB, BoreFrom(kBore4_32)), kBlock9},
};

}  // namespace

std::span<const PistonBlock> Arias() { return kBlocks; }

}  // namespace plemvar::piston_tables
