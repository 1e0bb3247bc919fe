// The "Lunati" pistons: the small-block Chevy only, in two blocks by bore;
// every piston a 12.0 or 12.5 cc dome or a 4 cc dish.

// Maker's own rows: every row, as the maker lists them.

// Written by tools/pistonrows from tools/pistonrows/pistons/lunati.txt: change
// that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB Chevy, 4.0 <= BORE < 4.125, 14 rows.
constexpr std::string_view kBlock0[] = {
    " 4.010     1.510     12.5cc     10.8:1",
    " 4.030     1.550     12.5cc     12.4:1",
    " 4.030     1.550     -4.0cc     10.0:1",
    " 4.030     1.510     12.5cc     10.8:1",
    " 4.030     1.420     -4.0cc      7.5:1",
    " 4.030     1.250     12.5cc     12.4:1",
    " 4.030     1.250     -4.0cc     10.0:1",
    " 4.030     1.210     12.5cc     10.9:1",
    " 4.060     1.550     12.5cc     12.5:1",
    " 4.060     1.550     -4.0cc     10.1:1",
    " 4.060     1.420     -4.0cc      7.5:1",
    " 4.060     1.250     12.5cc     12.5:1",
    " 4.060     1.250     -4.0cc     10.1:1",
    " 4.060     1.210     12.5cc     11.0:1",
};

// Block 1: SB Chevy, BORE >= 4.125, 11 rows.
constexpr std::string_view kBlock1[] = {
    " 4.155     1.550     12.0cc     13.1:1",
    " 4.155     1.550     -4.0cc     10.8:1",
    " 4.155     1.420     12.0cc     13.3:1",
    " 4.155     1.420     -4.0cc     10.9:1",
    " 4.155     1.120     12.0cc     13.3:1",
    " 4.155     1.120     -4.0cc     10.9:1",
    " 4.155     1.000     12.0cc      9.5:1",
    " 4.165     1.420     12.0cc     13.4:1",
    " 4.165     1.120     12.0cc     13.4:1",
    " 4.165     1.120     -4.0cc     11.0:1",
    " 4.185     1.420     -4.0cc     11.1:1",
};

constexpr PistonBlock kBlocks[] = {
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock0},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock1},
};

}  // namespace

std::span<const PistonBlock> Lunati() { return kBlocks; }

}  // namespace plemvar::piston_tables
