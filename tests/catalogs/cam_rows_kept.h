// The rows each rule of cam_rules_test.cpp leaves out: printed rows at odds
// with it, and rows of ours that a stated figure holds where they are.
#pragma once

#include <string_view>

#include "catalogs/cams/cam_catalog.h"

namespace plemvar::catalog_facts {

struct CamRowPlace {
  std::string_view make;
  CatalogEngineGroup group;
  std::size_t index;
};

struct CamLifterGroupPlace {
  std::string_view make;
  CatalogEngineGroup group;
  std::string_view code;
};

// Rows whose lifts the maker states without printing the row; they count as printed.
inline constexpr CamRowPlace kCamLiftsStated[] = {
    {"Crane", CatalogEngineGroup::SBChevy, 21},
    {"Crane", CatalogEngineGroup::SBChevy, 24},
    {"Crane", CatalogEngineGroup::SBChevy, 25},
    {"Crane", CatalogEngineGroup::SBChevy, 27},
};

// Printed rows that lift less than a printed row 8 degrees shorter: pairs with them are exempt.
inline constexpr CamRowPlace kCamOddPrintedForLiftAndDuration[] = {
    {"Competition Cams", CatalogEngineGroup::SBChevy, 49},
    {"Competition Cams", CatalogEngineGroup::SBChevy, 50},
    {"Competition Cams", CatalogEngineGroup::SBChevy, 54},
    {"Crane", CatalogEngineGroup::SBChevy, 21},
    {"Crane", CatalogEngineGroup::SBChevy, 24},
    {"Crane", CatalogEngineGroup::SBChevy, 25},
    {"Crane", CatalogEngineGroup::SBChevy, 27},
    {"Crane", CatalogEngineGroup::SBChevy, 28},
    {"Isky", CatalogEngineGroup::BBChevy, 15},
    // Cam Motion's lowest-lifting long hydraulic, Ultradyne's 221/230 at 454/454.
    {"Cam Motion", CatalogEngineGroup::SBChevy, 23},
    {"Ultradyne", CatalogEngineGroup::SBChevy, 9},
};

// Printed rows at odds with a printed roller or flat tappet of their duration: pairs with them are exempt.
inline constexpr CamRowPlace kCamOddPrintedForRollerLift[] = {
    {"Crane", CatalogEngineGroup::MoparA, 21},
    {"Crane", CatalogEngineGroup::MoparBRB, 17},
    {"Crane", CatalogEngineGroup::SBChevy, 42},
    {"Crower", CatalogEngineGroup::Ford289_302, 21},
};

// Rows of ours held where they stand by a stated bound, the lift sets the lift
// search meets, a search outcome or row the program's tests name, or the printed
// rows beside them; each lifts less than a row 8 degrees shorter (or more than
// one 8 degrees longer) in its lifter group.
inline constexpr CamRowPlace kCamKeptFromLiftAndDuration[] = {
    {"Competition Cams", CatalogEngineGroup::BBChevy, 58},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 59},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 60},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 76},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 77},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 81},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 87},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, 33},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, 34},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, 35},
    {"Crane", CatalogEngineGroup::BBChevy, 51},
    {"Crane", CatalogEngineGroup::BBChevy, 52},
    {"Crane", CatalogEngineGroup::BBChevy, 53},
    {"Crane", CatalogEngineGroup::BBChevy, 55},
    {"Crane", CatalogEngineGroup::BBChevy, 56},
    {"Crane", CatalogEngineGroup::BBChevy, 57},
    {"Crane", CatalogEngineGroup::FordFE, 28},
    {"Crane", CatalogEngineGroup::SBChevy, 64},
    {"Crane", CatalogEngineGroup::SBChevy, 68},
    {"Crane", CatalogEngineGroup::SBChevy, 69},
    {"Crane", CatalogEngineGroup::SBChevy, 81},
    {"Crane", CatalogEngineGroup::SBChevy, 112},
    {"Crower", CatalogEngineGroup::Ford351_400, 24},
    {"Crower", CatalogEngineGroup::Ford351_400, 32},
    {"Crower", CatalogEngineGroup::FordFE, 30},
    {"Crower", CatalogEngineGroup::MoparA, 14},
    {"Crower", CatalogEngineGroup::MoparA, 16},
    {"Crower", CatalogEngineGroup::MoparA, 17},
    {"Crower", CatalogEngineGroup::MoparA, 19},
    {"Crower", CatalogEngineGroup::SBChevy, 42},
    {"Crower", CatalogEngineGroup::SBChevy, 155},
    {"Isky", CatalogEngineGroup::BBChevy, 58},
    {"Isky", CatalogEngineGroup::BBChevy, 60},
    {"Isky", CatalogEngineGroup::SBChevy, 17},
    {"Isky", CatalogEngineGroup::SBChevy, 69},
    {"Isky", CatalogEngineGroup::SBChevy, 74},
    {"Isky", CatalogEngineGroup::SBChevy, 75},
    {"Isky", CatalogEngineGroup::SBChevy, 79},
    {"Isky", CatalogEngineGroup::SBChevy, 81},
    {"Isky", CatalogEngineGroup::SBChevy, 87},
    {"Isky", CatalogEngineGroup::SBChevy, 88},
    {"Isky", CatalogEngineGroup::SBChevy, 89},
    {"Isky", CatalogEngineGroup::SBChevy, 90},
    // Cam Motion SB rollers under the stated exhaust cap of .630 with equal lifts, beside #48 at its stated 255.
    {"Cam Motion", CatalogEngineGroup::SBChevy, 52},
    {"Cam Motion", CatalogEngineGroup::SBChevy, 53},
    {"Cam Motion", CatalogEngineGroup::SBChevy, 54},
    {"Cam Motion", CatalogEngineGroup::SBChevy, 55},
};

// Rows of ours held likewise below a flat tappet (or above a roller) within 4
// degrees of their duration.
inline constexpr CamRowPlace kCamKeptFromRollerLift[] = {
    {"Crane", CatalogEngineGroup::Ford289_302, 18},
    {"Crane", CatalogEngineGroup::Ford289_302, 19},
    {"Crane", CatalogEngineGroup::Ford351_400, 20},
    {"Crane", CatalogEngineGroup::Ford351W, 14},
    {"Crane", CatalogEngineGroup::Ford429_460, 8},
    {"Crane", CatalogEngineGroup::MoparA, 1},
    {"Crane", CatalogEngineGroup::MoparA, 14},
    {"Crane", CatalogEngineGroup::MoparBRB, 9},
    {"Crane", CatalogEngineGroup::SBChevy, 4},
    {"Crane", CatalogEngineGroup::SBChevy, 5},
    {"Crane", CatalogEngineGroup::SBChevy, 33},
    {"Crower", CatalogEngineGroup::BBChevy, 26},
    {"Crower", CatalogEngineGroup::Ford289_302, 18},
    {"Isky", CatalogEngineGroup::Ford289_302, 13},
    // Stated roller minimums (Lunati .518 at 246, Schneider .510) below printed flat tappets; Ultradyne SB #5 as the selector finds it; Ultradyne 289-302 #5.
    {"Lunati", CatalogEngineGroup::Ford289_302, 13},
    {"Schneider", CatalogEngineGroup::BBChevy, 24},
    {"Ultradyne", CatalogEngineGroup::SBChevy, 5},
    {"Ultradyne", CatalogEngineGroup::Ford289_302, 5},
};

// Rows of ours held likewise with less lift on the longer lobe, by more than
// the make's own rows lift a longer exhaust less: each holds the top intake
// lift of a lifter group whose stated exhaust span ends lower.
inline constexpr CamRowPlace kCamKeptFromExhaustLift[] = {
    // Cam Motion: exhaust lift never above intake, while the stated intake spans end above the exhaust spans and the durations cannot be equal.
    {"Cam Motion", CatalogEngineGroup::SBChevy, 61},
    {"Cam Motion", CatalogEngineGroup::BBChevy, 29},
    {"Cam Motion", CatalogEngineGroup::Ford351_400, 19},
    {"Cam Motion", CatalogEngineGroup::Ford429_460, 19},
    {"Cam Motion", CatalogEngineGroup::MoparA, 18},
    {"Cam Motion", CatalogEngineGroup::MoparBRB, 24},
};

// Lifter groups whose lobe separations stated figures keep: one stated value for
// the whole group, or too few of our rows free to move (rows shared with other
// lists, rows at stated places or extremes).
inline constexpr CamLifterGroupPlace kCamSeparationsKept[] = {
    {"Competition Cams", CatalogEngineGroup::BBChevy, "S "},
    {"Competition Cams", CatalogEngineGroup::Ford289_302, "R "},
    {"Competition Cams", CatalogEngineGroup::Ford351W, "H "},
    {"Competition Cams", CatalogEngineGroup::Ford351W, "HR"},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, "H "},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, "HR"},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, "R "},
    {"Competition Cams", CatalogEngineGroup::FordFE, "H "},
    {"Competition Cams", CatalogEngineGroup::MoparBRB, "R "},
    {"Competition Cams", CatalogEngineGroup::MoparBRB, "S "},
    {"Crane", CatalogEngineGroup::Ford289_302, "S "},
    {"Crane", CatalogEngineGroup::MoparA, "H "},
    {"Crane", CatalogEngineGroup::MoparA, "R "},
    {"Crane", CatalogEngineGroup::MoparA, "S "},
    {"Crane", CatalogEngineGroup::MoparBRB, "H "},
    {"Crane", CatalogEngineGroup::MoparBRB, "R "},
    {"Isky", CatalogEngineGroup::SBChevy, "HR"},
    {"Isky", CatalogEngineGroup::BBChevy, "H "},
    {"Isky", CatalogEngineGroup::Ford351_400, "R "},
    {"Isky", CatalogEngineGroup::Ford429_460, "R "},
    {"Isky", CatalogEngineGroup::MoparA, "H "},
    {"Isky", CatalogEngineGroup::MoparBRB, "H "},
    // Lunati SB Chevy: every separation stated 106 but one; Wolverine: its printed rows show no trend.
    {"Lunati", CatalogEngineGroup::SBChevy, "H "},
    {"Lunati", CatalogEngineGroup::SBChevy, "R "},
    {"Lunati", CatalogEngineGroup::SBChevy, "S "},
    {"Wolverine", CatalogEngineGroup::BBChevy, "S "},
};

// Windows of five neighbouring rows (by their first row) whose lifts a stated
// span keeps close: Cam Motion's Mopar A rollers, exhaust .623 to .630.
inline constexpr CamRowPlace kCamKeptFromPileUp[] = {
    {"Cam Motion", CatalogEngineGroup::MoparA, 14},
};

// Rows of ours whose lifts a stated figure holds off the lobe lift the same
// grind has in another engine's list, by what holds them: a lift bound of the
// row's lifter group or list, the maker's own row (or a bound row) it pairs
// with, the maker's text it stands as, the order of rows of equal durations
// the make's lists state, or the cross reference's lift-set total.
inline constexpr CamRowPlace kCamKeptFromRockerScaling[] = {
    // Holds its group's or list's stated lift bound.
    {"Competition Cams", CatalogEngineGroup::Ford351W, 1},
    {"Competition Cams", CatalogEngineGroup::FordFE, 13},
    {"Crower", CatalogEngineGroup::Ford429_460, 24},
    {"Isky", CatalogEngineGroup::SBChevy, 5},
    {"Schneider", CatalogEngineGroup::BBChevy, 29},
    {"Schneider", CatalogEngineGroup::Ford289_302, 10},
    // Its partner is the maker's or bound; following it would break its group's stated bounds.
    {"Competition Cams", CatalogEngineGroup::Ford289_302, 3},
    // Its partners hold the list's lowest stated intake lift (small-block 390) and the
    // maker's own text (485/455): no one lobe lift fits both.
    {"Isky", CatalogEngineGroup::Ford289_302, 4},
    // Its partner is the maker's or bound; following it would break the stated order of rows of equal durations.
    {"Competition Cams", CatalogEngineGroup::Ford429_460, 46},
    // The stated exhaust lifts (765 and 768) of the two Mopar B/RB 284/292 rollers.
    {"Crower", CatalogEngineGroup::MoparBRB, 27},
    {"Crower", CatalogEngineGroup::MoparBRB, 28},
    // The lift-set total (each stands in a set of rows of one intake lift whose exhaust lift falls).
    {"Isky", CatalogEngineGroup::SBChevy, 54},
    {"Isky", CatalogEngineGroup::SBChevy, 67},
    {"Isky", CatalogEngineGroup::BBChevy, 35},
    {"Crower", CatalogEngineGroup::SBChevy, 102},
    // The maker prints its text.
    {"Cam Motion", CatalogEngineGroup::Ford289_302, 1},
    {"Cam Motion", CatalogEngineGroup::Ford351_400, 2},
    {"Crane", CatalogEngineGroup::Ford289_302, 2},
    {"Isky", CatalogEngineGroup::Ford351W, 1},
    {"Isky", CatalogEngineGroup::MoparA, 2},
    // The stated order of rows of equal durations.
    {"Isky", CatalogEngineGroup::SBChevy, 55},
};

// Rows of ours held above the makers' greatest lobe lift of their lifter code:
// each holds a stated lift bound of its lifter group or list, or stands as a
// stated text.
inline constexpr CamRowPlace kCamKeptAboveLobeLift[] = {
    // Holds its group's or list's stated lift bound.
    {"Competition Cams", CatalogEngineGroup::SBChevy, 79},
    {"Crane", CatalogEngineGroup::MoparBRB, 36},
    {"Crower", CatalogEngineGroup::MoparBRB, 29},
    {"Schneider", CatalogEngineGroup::SBChevy, 25},
    {"Schneider", CatalogEngineGroup::BBChevy, 28},
    {"Ultradyne", CatalogEngineGroup::SBChevy, 19},
    {"Ultradyne", CatalogEngineGroup::BBChevy, 17},
    {"Ultradyne", CatalogEngineGroup::MoparBRB, 5},
    {"Ultradyne", CatalogEngineGroup::MoparBRB, 13},
    // The stated exhaust lift (768) of the second Mopar B/RB 284/292 roller.
    {"Crower", CatalogEngineGroup::MoparBRB, 28},
};

// Habits of a make's grinds that stated figures leave ours no room to share
// with the maker's own rows.
struct CamHabitPlace {
  std::string_view make;
  std::string_view habit;
};
inline constexpr CamHabitPlace kCamHabitsStated[] = {
    // Every row with equal durations and unequal lifts is named, each the maker's own.
    {"Cam Motion", "single-pattern with unequal lifts"},
    {"Competition Cams", "single-pattern with unequal lifts"},
    // Every row with a shorter exhaust is named (Isky: the six grinds of 208/194 and 216/200).
    {"Competition Cams", "dual-pattern with a shorter exhaust"},
    {"Crane", "dual-pattern with a shorter exhaust"},
    {"Isky", "dual-pattern with a shorter exhaust"},
    {"Schneider", "dual-pattern with a shorter exhaust"},
    // The split centerlines are counted row by row (Isky: 21 list rows in four
    // pairs) or named (Schneider: big-block Chevy rows 1, 3, 7, 11, 13, 17, 20, 32).
    {"Isky", "unequal centerlines"},
    {"Schneider", "unequal centerlines"},
};

}  // namespace plemvar::catalog_facts
