// The "Silv-O-Lite" pistons: every engine type, but nothing for a small-block
// Chevy below 4.0 (save the big-journal block below 3.875), a big-block Chevy
// from 4.44 or a Ford FE from 4.23.

// Maker's own rows: block 0 rows 0, 9; block 1 rows 0, 129; block 2 rows 0, 59;
// block 3 rows 0, 19; block 4 rows 0, 36; block 5 rows 0, 14; block 6 rows 0,
// 3; block 7 rows 0, 14; block 8 rows 0, 24; block 9 rows 0, 19; block 10 rows
// 0, 4; block 11 rows 0, 14; block 12 rows 0, 23; block 13 rows 0, 4; block 14
// rows 0, 14 (blocks and rows counted from 0). Every other row is a typical row
// of ours, within the maker's stated counts, spans and order; swap in the
// maker's own rows when they are known.

// Written by tools/pistonrows from tools/pistonrows/pistons/silv_o_lite.txt:
// change that file or the generator and write the tables again.

#include "catalogs/pistons/piston_tables.h"

namespace plemvar::piston_tables {

namespace {

// Block 0: SB big journal, BORE < 3.875, 10 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 64 cc chamber and a .016 in. gasket.
constexpr std::string_view kBlock0[] = {
    " 3.736     1.561     12.0cc     11.4:1",
    " 3.736     1.561      5.0cc     10.4:1",
    " 3.736     1.561    -13.0cc      8.4:1",
    " 3.736     1.560    -10.0cc      8.7:1",
    " 3.736     1.560    -11.0cc      8.6:1",
    " 3.736     1.261     -2.8cc      9.1:1",
    " 3.756     1.560    -10.0cc      8.8:1",
    " 3.766     1.560    -10.0cc      8.8:1",
    " 3.766     1.560    -11.0cc      8.7:1",
    " 3.776     1.261     -2.8cc      9.5:1",
};

// Block 1: SB Chevy, 4.0 <= BORE < 4.125, 130 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 66.9 cc chamber and a .022 in. gasket.
// Rows 126, 127 and 128, beside the maker's row 129, quote the engine it
// implies, with a chamber of 68.6 cc. The stated lowest ratio, 6.4, which no
// build of the block reaches, is quoted by row 36 alone.
constexpr std::string_view kBlock1[] = {
    " 4.000     1.678    -13.0cc      8.7:1",
    " 4.000     1.678      0.0cc      9.8:1",
    " 4.000     1.678      8.0cc     10.8:1",
    " 4.000     1.678     13.5cc     11.7:1",
    " 4.000     1.561     10.0cc     11.8:1",
    " 4.000     1.545    -20.0cc      8.2:1",
    " 4.000     1.545      5.5cc     10.7:1",
    " 4.000     1.545     13.5cc     11.8:1",
    " 4.000     1.520    -13.0cc      9.2:1",
    " 4.000     1.520     -2.8cc     10.2:1",
    " 4.000     1.520      5.5cc     11.3:1",
    " 4.000     1.520     13.5cc     12.6:1",
    " 4.000     1.433     10.0cc     12.9:1",
    " 4.000     1.433     13.5cc     13.2:1",
    " 4.000     1.425      5.5cc     11.9:1",
    " 4.000     1.333     -8.0cc      9.4:1",
    " 4.000     1.333     -5.0cc      9.7:1",
    " 4.000     1.333      0.0cc     10.3:1",
    " 4.000     1.333      2.5cc     10.6:1",
    " 4.000     1.333     10.0cc     11.6:1",
    " 4.000     1.270    -28.0cc      7.7:1",
    " 4.000     1.270    -20.0cc      8.2:1",
    " 4.000     1.270    -12.0cc      8.9:1",
    " 4.000     1.270     -8.0cc      9.3:1",
    " 4.000     1.130    -17.0cc      9.2:1",
    " 4.000     1.130      0.0cc     11.2:1",
    " 4.020     1.678    -28.0cc      7.5:1",
    " 4.020     1.678    -13.0cc      8.7:1",
    " 4.020     1.561     -8.0cc      9.6:1",
    " 4.020     1.545    -20.0cc      8.3:1",
    " 4.020     1.545      0.0cc     10.1:1",
    " 4.020     1.545      8.0cc     11.1:1",
    " 4.020     1.545     13.5cc     11.9:1",
    " 4.020     1.520    -20.0cc      8.7:1",
    " 4.020     1.520    -13.0cc      9.3:1",
    " 4.020     1.520      5.5cc     11.4:1",
    " 4.020     1.433    -24.0cc      6.4:1",
    " 4.020     1.425      5.5cc     12.0:1",
    " 4.020     1.333     -5.0cc      9.8:1",
    " 4.020     1.333     -2.8cc     10.0:1",
    " 4.020     1.333      2.5cc     10.7:1",
    " 4.020     1.333     13.5cc     12.3:1",
    " 4.020     1.270    -28.0cc      7.7:1",
    " 4.020     1.270    -24.0cc      8.0:1",
    " 4.020     1.270    -12.0cc      9.0:1",
    " 4.020     1.270     -8.0cc      9.4:1",
    " 4.020     1.270      0.0cc     10.3:1",
    " 4.020     1.270      5.5cc     11.1:1",
    " 4.020     1.270      8.0cc     11.5:1",
    " 4.020     1.130    -17.0cc      9.3:1",
    " 4.030     1.678    -24.0cc      7.8:1",
    " 4.030     1.678    -20.0cc      8.1:1",
    " 4.030     1.678    -13.0cc      8.7:1",
    " 4.030     1.678    -12.0cc      8.7:1",
    " 4.030     1.678     -2.8cc      9.6:1",
    " 4.030     1.561      8.0cc     11.6:1",
    " 4.030     1.541    -20.0cc      9.1:1",
    " 4.030     1.520    -20.0cc      8.7:1",
    " 4.030     1.520    -13.0cc      9.3:1",
    " 4.030     1.520     -2.8cc     10.4:1",
    " 4.030     1.520      5.5cc     11.4:1",
    " 4.030     1.433    -24.0cc      8.9:1",
    " 4.030     1.433     13.0cc     13.2:1",
    " 4.030     1.423     -2.8cc     10.8:1",
    " 4.030     1.423      6.1cc     12.0:1",
    " 4.030     1.423     13.1cc     13.2:1",
    " 4.030     1.333    -13.0cc      9.1:1",
    " 4.030     1.333     -5.0cc      9.8:1",
    " 4.030     1.333      0.0cc     10.4:1",
    " 4.030     1.333      2.5cc     10.7:1",
    " 4.030     1.333     10.0cc     11.7:1",
    " 4.030     1.333     13.5cc     12.3:1",
    " 4.030     1.270      5.5cc     11.1:1",
    " 4.030     1.130    -28.0cc      8.5:1",
    " 4.030     1.130    -12.0cc      9.9:1",
    " 4.030     1.130      0.0cc     11.4:1",
    " 4.030     1.130      8.0cc     12.6:1",
    " 4.040     1.678    -28.0cc      7.6:1",
    " 4.040     1.678    -13.0cc      8.7:1",
    " 4.040     1.678    -12.0cc      8.7:1",
    " 4.040     1.561      8.0cc     11.7:1",
    " 4.040     1.541    -20.0cc      9.1:1",
    " 4.040     1.541     -8.0cc     10.3:1",
    " 4.040     1.541      5.5cc     12.2:1",
    " 4.040     1.541      8.0cc     12.6:1",
    " 4.040     1.520     -2.8cc     10.4:1",
    " 4.040     1.520      0.0cc     10.7:1",
    " 4.040     1.520      5.5cc     11.5:1",
    " 4.040     1.520     13.5cc     12.8:1",
    " 4.040     1.433    -12.0cc     10.0:1",
    " 4.040     1.433      0.0cc     11.5:1",
    " 4.040     1.425     -8.0cc     10.3:1",
    " 4.040     1.425     10.0cc     12.8:1",
    " 4.040     1.333    -13.0cc      9.1:1",
    " 4.040     1.333     -5.0cc      9.9:1",
    " 4.040     1.333     -2.8cc     10.1:1",
    " 4.040     1.333      0.0cc     10.4:1",
    " 4.040     1.270    -24.0cc      8.1:1",
    " 4.040     1.270    -13.0cc      9.0:1",
    " 4.040     1.270     -8.0cc      9.5:1",
    " 4.040     1.130    -28.0cc      8.5:1",
    " 4.040     1.130    -17.0cc      9.4:1",
    " 4.040     1.130    -12.0cc      9.9:1",
    " 4.040     1.130     -8.0cc     10.3:1",
    " 4.060     1.678    -28.0cc      7.6:1",
    " 4.060     1.678    -13.0cc      8.7:1",
    " 4.060     1.678     -2.8cc      9.7:1",
    " 4.060     1.561    -12.0cc      9.3:1",
    " 4.060     1.561      8.0cc     11.8:1",
    " 4.060     1.545     -8.0cc      9.4:1",
    " 4.060     1.545      0.0cc     10.2:1",
    " 4.060     1.545      5.5cc     10.9:1",
    " 4.060     1.545      8.0cc     11.2:1",
    " 4.060     1.545     13.5cc     12.1:1",
    " 4.060     1.433    -24.0cc      9.0:1",
    " 4.060     1.433    -12.0cc     10.1:1",
    " 4.060     1.433      0.0cc     11.6:1",
    " 4.060     1.425     -2.8cc     11.0:1",
    " 4.060     1.425      2.5cc     11.7:1",
    " 4.060     1.425      5.5cc     12.1:1",
    " 4.060     1.333     -5.0cc      9.9:1",
    " 4.060     1.333     -2.8cc     10.2:1",
    " 4.060     1.333      8.0cc     11.6:1",
    " 4.060     1.333     10.0cc     11.9:1",
    " 4.060     1.270    -28.0cc      7.9:1",
    " 4.060     1.270      5.5cc     11.3:1",
    " 4.060     1.130    -28.0cc      8.5:1",
    " 4.060     1.130     -8.0cc     10.3:1",
    " 4.060     1.130     -5.0cc     10.6:1",
    " 4.060     1.130      5.5cc     11.5:1",
};

// Block 2: SB Chevy, BORE >= 4.125, 60 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 60 cc chamber and a .038 in. gasket. Row
// 58, beside the maker's row 59, quotes the engine it implies, with a chamber
// of 61.1 cc. The stated lowest ratio, 7.5, which no build of the block
// reaches, is quoted by row 6 alone.
constexpr std::string_view kBlock2[] = {
    " 4.125     1.561    -12.0cc     10.1:1",
    " 4.125     1.561     -5.0cc     10.7:1",
    " 4.125     1.561      2.0cc     11.6:1",
    " 4.125     1.433    -20.0cc      9.9:1",
    " 4.125     1.433     -8.0cc     11.3:1",
    " 4.125     1.433      3.5cc     12.7:1",
    " 4.125     1.333    -32.0cc      7.5:1",
    " 4.125     1.333    -14.0cc      9.6:1",
    " 4.125     1.270    -10.0cc     10.0:1",
    " 4.125     1.270      0.0cc     11.3:1",
    " 4.125     1.130     -6.0cc     11.3:1",
    " 4.125     1.130      5.5cc     12.7:1",
    " 4.145     1.561    -12.0cc     10.1:1",
    " 4.145     1.561     -5.0cc     10.8:1",
    " 4.145     1.561      2.0cc     11.7:1",
    " 4.145     1.433    -20.0cc     10.0:1",
    " 4.145     1.433     -8.0cc     11.3:1",
    " 4.145     1.433      3.5cc     12.7:1",
    " 4.145     1.333    -32.0cc      8.2:1",
    " 4.145     1.333    -14.0cc      9.7:1",
    " 4.145     1.270    -10.0cc     10.0:1",
    " 4.145     1.270      0.0cc     11.3:1",
    " 4.145     1.130     -6.0cc     11.4:1",
    " 4.145     1.130      5.5cc     12.7:1",
    " 4.155     1.561    -12.0cc     10.1:1",
    " 4.155     1.561     -5.0cc     10.8:1",
    " 4.155     1.561      2.0cc     11.8:1",
    " 4.155     1.433    -20.0cc     10.0:1",
    " 4.155     1.433     -8.0cc     11.4:1",
    " 4.155     1.433      3.5cc     12.7:1",
    " 4.155     1.333    -32.0cc      8.3:1",
    " 4.155     1.333    -14.0cc      9.7:1",
    " 4.155     1.270    -10.0cc     10.1:1",
    " 4.155     1.270      0.0cc     11.4:1",
    " 4.155     1.130     -6.0cc     11.5:1",
    " 4.155     1.130      5.5cc     12.7:1",
    " 4.165     1.561    -12.0cc     10.1:1",
    " 4.165     1.561     -5.0cc     10.9:1",
    " 4.165     1.561      2.0cc     11.8:1",
    " 4.165     1.433    -20.0cc     10.1:1",
    " 4.165     1.433     -8.0cc     11.4:1",
    " 4.165     1.433      3.5cc     12.7:1",
    " 4.165     1.333    -32.0cc      8.3:1",
    " 4.165     1.333    -14.0cc      9.8:1",
    " 4.165     1.270    -10.0cc     10.1:1",
    " 4.165     1.270      0.0cc     11.4:1",
    " 4.165     1.130     -6.0cc     11.5:1",
    " 4.165     1.130      5.5cc     12.7:1",
    " 4.185     1.561    -12.0cc     10.1:1",
    " 4.185     1.561     -5.0cc     10.9:1",
    " 4.185     1.561      2.0cc     11.9:1",
    " 4.185     1.433    -20.0cc     10.1:1",
    " 4.185     1.433     -8.0cc     11.5:1",
    " 4.185     1.433      3.5cc     12.7:1",
    " 4.185     1.333    -32.0cc      8.4:1",
    " 4.185     1.333    -14.0cc      9.8:1",
    " 4.185     1.270    -10.0cc     10.2:1",
    " 4.185     1.270      0.0cc     11.5:1",
    " 4.185     1.130     -6.0cc     11.5:1",
    " 4.185     1.130      5.5cc     12.7:1",
};

// Block 3: BB Chevy, BORE < 4.25, 20 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 111.5 cc chamber and a .022 in. gasket.
constexpr std::string_view kBlock3[] = {
    " 4.094     1.747     29.0cc      9.6:1",
    " 4.114     1.767     21.0cc      9.3:1",
    " 4.124     1.747     17.5cc      8.7:1",
    " 4.125     1.750     12.0cc      8.4:1",
    " 4.125     1.767     25.0cc      9.6:1",
    " 4.125     1.767     19.0cc      9.1:1",
    " 4.134     1.760     22.5cc      9.3:1",
    " 4.145     1.747     27.0cc      9.5:1",
    " 4.145     1.747     10.5cc      8.3:1",
    " 4.145     1.767     16.0cc      9.0:1",
    " 4.154     1.750     20.0cc      9.0:1",
    " 4.155     1.747     14.5cc      8.6:1",
    " 4.155     1.747     24.5cc      9.3:1",
    " 4.155     1.767     11.0cc      8.6:1",
    " 4.165     1.760     13.0cc      8.7:1",
    " 4.165     1.767     26.0cc      9.6:1",
    " 4.165     1.750     18.0cc      8.9:1",
    " 4.185     1.750     15.5cc      8.8:1",
    " 4.185     1.767     23.0cc      9.6:1",
    " 4.185     1.747      9.0cc      8.3:1",
};

// Block 4: BB Chevy, 4.25 <= BORE < 4.44, 37 rows.
// The first row carries no dome and no ratio; it reads as a flat top.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 98.7 cc chamber and a .022 in. gasket.
constexpr std::string_view kBlock4[] = {
    " 4.250     1.775                      ",
    " 4.250     1.645      9.0cc     10.3:1",
    " 4.250     1.655      0.0cc      9.8:1",
    " 4.250     1.700     12.0cc      8.9:1",
    " 4.250     1.765     25.5cc     11.5:1",
    " 4.250     1.645     21.0cc     11.6:1",
    " 4.250     1.765      0.0cc      9.1:1",
    " 4.270     1.765     -5.0cc      8.8:1",
    " 4.270     1.675     12.0cc     11.2:1",
    " 4.270     1.765     21.0cc     11.1:1",
    " 4.270     1.775      0.0cc      9.3:1",
    " 4.270     1.627     21.0cc     11.2:1",
    " 4.270     1.765     18.0cc     10.7:1",
    " 4.280     1.765     15.5cc     10.5:1",
    " 4.280     1.675     12.0cc     11.3:1",
    " 4.280     1.627      4.5cc      9.7:1",
    " 4.280     1.647      0.0cc      9.7:1",
    " 4.280     1.627      0.0cc      9.4:1",
    " 4.280     1.647     20.2cc     11.7:1",
    " 4.290     1.700      9.0cc      8.8:1",
    " 4.290     1.700     15.5cc      9.2:1",
    " 4.290     1.700     18.0cc      9.4:1",
    " 4.290     1.775     21.0cc     11.4:1",
    " 4.290     1.645      4.5cc     10.1:1",
    " 4.290     1.645     18.0cc     11.5:1",
    " 4.310     1.640      4.5cc     10.1:1",
    " 4.310     1.640     12.0cc     10.8:1",
    " 4.310     1.640     20.2cc     11.7:1",
    " 4.310     1.775     18.0cc     11.2:1",
    " 4.310     1.652      4.5cc     10.3:1",
    " 4.310     1.652     18.0cc     11.7:1",
    " 4.320     1.765     -5.0cc      8.9:1",
    " 4.320     1.765     12.0cc     10.3:1",
    " 4.320     1.765     14.0cc     10.5:1",
    " 4.350     1.645      4.5cc     10.3:1",
    " 4.350     1.645      9.0cc     10.7:1",
    " 4.350     1.655     25.5cc     11.7:1",
};

// Block 5: Ford 289-302, any bore, 15 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 61 cc chamber and a .047 in. gasket.
constexpr std::string_view kBlock5[] = {
    " 4.000     1.608    -12.0cc      8.3:1",
    " 4.000     1.608     -6.0cc      8.9:1",
    " 4.000     1.608      2.6cc      9.9:1",
    " 4.020     1.608    -12.0cc      8.4:1",
    " 4.020     1.608     -6.0cc      9.0:1",
    " 4.020     1.608      2.6cc      9.9:1",
    " 4.030     1.608    -12.0cc      8.4:1",
    " 4.030     1.608     -6.0cc      9.0:1",
    " 4.030     1.608      2.6cc     10.0:1",
    " 4.040     1.608    -12.0cc      8.5:1",
    " 4.040     1.608     -6.0cc      9.0:1",
    " 4.040     1.608      2.6cc     10.0:1",
    " 4.060     1.608    -12.0cc      8.5:1",
    " 4.060     1.608     -6.0cc      9.1:1",
    " 4.060     1.608      2.6cc     10.1:1",
};

// Block 6: Ford 429-460, BORE < 4.36, 4 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 71.6 cc chamber and a .041 in. gasket.
constexpr std::string_view kBlock6[] = {
    " 4.254     1.775    -20.0cc      9.5:1",
    " 4.254     1.775     -5.5cc     10.9:1",
    " 4.274     1.775    -20.0cc      9.6:1",
    " 4.274     1.775     -5.5cc     11.0:1",
};

// Block 7: Ford 429-460, BORE >= 4.36, 15 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 77.7 cc chamber and a .041 in. gasket.
constexpr std::string_view kBlock7[] = {
    " 4.360     1.772    -22.0cc      9.2:1",
    " 4.360     1.772    -10.0cc     10.2:1",
    " 4.360     1.772      2.5cc     11.5:1",
    " 4.380     1.772    -22.0cc      9.3:1",
    " 4.380     1.772    -10.0cc     10.2:1",
    " 4.380     1.772      2.5cc     11.5:1",
    " 4.390     1.772    -22.0cc      9.3:1",
    " 4.390     1.772    -10.0cc     10.3:1",
    " 4.390     1.772      2.5cc     11.6:1",
    " 4.400     1.772    -22.0cc      9.3:1",
    " 4.400     1.772    -10.0cc     10.3:1",
    " 4.400     1.772      2.5cc     11.6:1",
    " 4.420     1.772    -22.0cc      9.4:1",
    " 4.420     1.772    -10.0cc     10.4:1",
    " 4.420     1.772      2.5cc     11.7:1",
};

// Block 8: Ford 351W, any bore, 25 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 56.9 cc chamber and a .038 in. gasket.
constexpr std::string_view kBlock8[] = {
    " 4.000     1.774    -22.0cc      8.9:1",
    " 4.000     1.774    -15.0cc      9.5:1",
    " 4.000     1.774     -8.0cc     10.3:1",
    " 4.000     1.774      0.0cc     11.4:1",
    " 4.000     1.774      8.0cc     12.7:1",
    " 4.020     1.774    -22.0cc      8.9:1",
    " 4.020     1.774    -15.0cc      9.6:1",
    " 4.020     1.774     -8.0cc     10.4:1",
    " 4.020     1.774      0.0cc     11.5:1",
    " 4.020     1.774      8.0cc     12.8:1",
    " 4.030     1.774    -22.0cc      9.0:1",
    " 4.030     1.774    -15.0cc      9.6:1",
    " 4.030     1.774     -8.0cc     10.4:1",
    " 4.030     1.774      0.0cc     11.5:1",
    " 4.030     1.774      8.0cc     12.9:1",
    " 4.040     1.774    -22.0cc      9.0:1",
    " 4.040     1.774    -15.0cc      9.7:1",
    " 4.040     1.774     -8.0cc     10.5:1",
    " 4.040     1.774      0.0cc     11.5:1",
    " 4.040     1.774      8.0cc     12.9:1",
    " 4.060     1.774    -22.0cc      9.1:1",
    " 4.060     1.774    -15.0cc      9.8:1",
    " 4.060     1.774     -8.0cc     10.5:1",
    " 4.060     1.774      0.0cc     11.6:1",
    " 4.060     1.774      8.0cc     13.0:1",
};

// Block 9: Ford FE, BORE < 4.13, 20 rows.
// Every bore lists the dishes -20, -23, -16 and -27cc in that order.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 57.6 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock9[] = {
    " 4.050     1.760    -20.0cc      9.7:1",
    " 4.050     1.760    -23.0cc      9.4:1",
    " 4.050     1.760    -16.0cc     10.0:1",
    " 4.050     1.760    -27.0cc      8.2:1",
    " 4.070     1.760    -20.0cc      9.7:1",
    " 4.070     1.760    -23.0cc      9.4:1",
    " 4.070     1.760    -16.0cc     10.1:1",
    " 4.070     1.760    -27.0cc      8.3:1",
    " 4.080     1.760    -20.0cc      9.7:1",
    " 4.080     1.760    -23.0cc      9.5:1",
    " 4.080     1.760    -16.0cc     10.1:1",
    " 4.080     1.760    -27.0cc      8.4:1",
    " 4.090     1.760    -20.0cc      9.8:1",
    " 4.090     1.760    -23.0cc      9.5:1",
    " 4.090     1.760    -16.0cc     10.2:1",
    " 4.090     1.760    -27.0cc      8.4:1",
    " 4.110     1.760    -20.0cc      9.9:1",
    " 4.110     1.760    -23.0cc      9.6:1",
    " 4.110     1.760    -16.0cc     10.3:1",
    " 4.110     1.760    -27.0cc      8.4:1",
};

// Block 10: Ford FE, 4.13 <= BORE < 4.23, 5 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 61.2 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock10[] = {
    " 4.130     1.660    -17.0cc     10.3:1",
    " 4.150     1.660    -17.0cc     10.4:1",
    " 4.160     1.660    -17.0cc     10.5:1",
    " 4.170     1.660    -17.0cc     10.5:1",
    " 4.190     1.660    -17.0cc     10.6:1",
};

// Block 11: Ford 351-400, any bore, 15 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 66.2 cc chamber and a .047 in. gasket.
constexpr std::string_view kBlock11[] = {
    " 4.000     1.670     -2.0cc     10.1:1",
    " 4.000     1.670    -13.0cc      9.0:1",
    " 4.000     1.670      8.0cc     11.4:1",
    " 4.020     1.670     -2.0cc     10.2:1",
    " 4.020     1.670    -13.0cc      9.1:1",
    " 4.020     1.670      8.0cc     11.5:1",
    " 4.030     1.670     -2.0cc     10.2:1",
    " 4.030     1.670    -13.0cc      9.1:1",
    " 4.030     1.670      8.0cc     11.6:1",
    " 4.040     1.670     -2.0cc     10.3:1",
    " 4.040     1.670    -13.0cc      9.1:1",
    " 4.040     1.670      8.0cc     11.6:1",
    " 4.060     1.670     -2.0cc     10.3:1",
    " 4.060     1.670    -13.0cc      9.2:1",
    " 4.060     1.670      8.0cc     11.7:1",
};

// Block 12: Mopar A, any bore, 24 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 64.7 cc chamber and a .04 in. gasket.
constexpr std::string_view kBlock12[] = {
    " 4.000     1.675     -5.0cc     10.2:1",
    " 4.000     1.675    -18.0cc      8.9:1",
    " 4.000     1.675      2.0cc     11.0:1",
    " 4.000     1.675     11.2cc     12.5:1",
    " 4.020     1.675     -5.0cc     10.2:1",
    " 4.020     1.675    -18.0cc      9.0:1",
    " 4.020     1.675      2.0cc     11.1:1",
    " 4.020     1.675     11.2cc     12.6:1",
    " 4.030     1.675     -5.0cc     10.3:1",
    " 4.030     1.675    -18.0cc      9.0:1",
    " 4.030     1.675      2.0cc     11.2:1",
    " 4.030     1.675     11.2cc     12.6:1",
    " 4.040     1.675     -5.0cc     10.3:1",
    " 4.040     1.675    -18.0cc      9.0:1",
    " 4.040     1.675      2.0cc     11.2:1",
    " 4.040     1.675     11.2cc     12.7:1",
    " 4.060     1.675     -5.0cc     10.4:1",
    " 4.060     1.675    -18.0cc      9.1:1",
    " 4.060     1.675      2.0cc     11.3:1",
    " 4.060     1.675     11.2cc     12.8:1",
    " 4.070     1.675     -5.0cc     10.4:1",
    " 4.070     1.675    -18.0cc      9.1:1",
    " 4.070     1.675      2.0cc     11.3:1",
    " 4.070     1.675     11.2cc     12.8:1",
};

// Block 13: Mopar B/RB, BORE < 4.32, 5 rows.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 85.5 cc chamber and a .02 in. gasket.
constexpr std::string_view kBlock13[] = {
    " 4.250     1.908     -5.0cc      8.8:1",
    " 4.270     1.908     -5.0cc      8.9:1",
    " 4.280     1.908     -5.0cc      8.9:1",
    " 4.290     1.908     -5.0cc      8.9:1",
    " 4.310     1.908     -5.0cc      9.0:1",
};

// Block 14: Mopar B/RB, BORE >= 4.32, 15 rows.
// Inside one bore the compression heights rise.
// One engine: each row of ours quotes the ratio of the build its compression
// height suits (a crank the block takes and the stock rod, or else a listed
// rod, that put it at the deck) with a 110.3 cc chamber and a .02 in. gasket.
constexpr std::string_view kBlock14[] = {
    " 4.320     1.992      3.5cc      9.3:1",
    " 4.320     2.057     -2.0cc     10.1:1",
    " 4.320     2.067     -5.0cc     10.1:1",
    " 4.340     1.992      3.5cc      9.3:1",
    " 4.340     2.057     -2.0cc     10.2:1",
    " 4.340     2.067     -5.0cc     10.2:1",
    " 4.350     1.992      3.5cc      9.3:1",
    " 4.350     2.057     -2.0cc     10.3:1",
    " 4.350     2.067     -5.0cc     10.2:1",
    " 4.360     1.992      3.5cc      9.4:1",
    " 4.360     2.057     -2.0cc     10.3:1",
    " 4.360     2.067     -5.0cc     10.3:1",
    " 4.380     1.992      3.5cc      9.4:1",
    " 4.380     2.057     -2.0cc     10.4:1",
    " 4.380     2.067     -5.0cc     10.3:1",
};

namespace k = engine_keys;

constexpr PistonBlock kBlocks[] = {
    {ForKey(k::SBChevyBigJournal, BoreBelow(kBore3_875)), kBlock0},
    {ForSBChevy(BoreBetween(kBore4_0, kBore4_125)), kBlock1},
    {ForSBChevy(BoreFrom(kBore4_125)), kBlock2},
    {ForBBChevy(BoreBelow(kBore4_25)), kBlock3},
    {ForBBChevy(BoreBetween(kBore4_25, kBore4_44)), kBlock4},
    {ForKey(k::Ford289_302, AnyBore()), kBlock5},
    {ForKey(k::Ford429_460, BoreBelow(kBore4_36)), kBlock6},
    {ForKey(k::Ford429_460, BoreFrom(kBore4_36)), kBlock7},
    {ForKey(k::Ford351W, AnyBore()), kBlock8},
    {ForKey(k::FordFE, BoreBelow(kBore4_13)), kBlock9},
    {ForKey(k::FordFE, BoreBetween(kBore4_13, kBore4_23)), kBlock10},
    {ForKey(k::Ford351_400, AnyBore()), kBlock11},
    {ForKey(k::MoparA, AnyBore()), kBlock12},
    {ForMoparBRB(BoreBelow(kBore4_32)), kBlock13},
    {ForMoparBRB(BoreFrom(kBore4_32)), kBlock14},
};

}  // namespace

std::span<const PistonBlock> SilvOLite() { return kBlocks; }

}  // namespace plemvar::piston_tables
