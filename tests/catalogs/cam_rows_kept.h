// The rows each rule of cam_rules_test.cpp leaves out: printed rows at odds
// with it, and rows of ours that a stated figure holds where they are.
#pragma once

#include <string_view>

#include "catalogs/cams/cam_catalog.h"

namespace plemvar::catalog_facts {

// A row of a list; for a row of ours kept off a rule, `heldBy` names the
// stated figure (the test and what it states) that breaks when the row follows
// the rule, or says that none does.
struct CamRowPlace {
  std::string_view make;
  CatalogEngineGroup group;
  std::size_t index;
  std::string_view heldBy = {};
};

struct CamLifterGroupPlace {
  std::string_view make;
  CatalogEngineGroup group;
  std::string_view code;
  std::string_view heldBy = {};
};

// Holders that several rows share.
inline constexpr std::string_view kLiftSetTotal =
    "CatalogsCamRows.TheCrossReferencedMakesKeepNoOrderOfLift: 327 lift sets, 94 falling";
inline constexpr std::string_view kCraneEqualIntakePairs =
    "CraneCams.RowsOfEqualIntakeDuration: the counts of neighbours of equal intake duration";
inline constexpr std::string_view kMakerPrintsItsText = "the maker prints its text in another list";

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

// Rows of ours that lift less than a row 8 degrees shorter (or more than one 8
// degrees longer) in their lifter group, each with what holds it where it is.
inline constexpr CamRowPlace kCamKeptFromLiftAndDuration[] = {
    {"Competition Cams", CatalogEngineGroup::BBChevy, 58, "CatalogsCompetitionCams.RowsThatStandOut: equal durations carry equal lifts but in four rows"},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 59, "CatalogsCompetitionCams.RowsThatStandOut: equal durations carry equal lifts but in four rows"},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 60, "CatalogsCompetitionCams.SharedRows: its text is Ford 351-400 #15"},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 77, kLiftSetTotal},
    {"Competition Cams", CatalogEngineGroup::BBChevy, 87, kLiftSetTotal},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, 33, "CatalogsCompetitionCams.SharedRows: its text is Ford FE block #33 and Ford 429-460 #45"},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, 34, "CatalogsCompetitionCams.RowsThatStandOut: the exhaust lift passes the intake by more than 42 once"},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, 35, "CatalogsCompetitionCams.RowsThatStandOut: the exhaust lift passes the intake by more than 42 once"},
    {"Crane", CatalogEngineGroup::BBChevy, 52, kLiftSetTotal},
    {"Crane", CatalogEngineGroup::BBChevy, 53, "no stated figure: the neighbours rule (#53 exhaust below #52)"},
    {"Crane", CatalogEngineGroup::BBChevy, 56, kCraneEqualIntakePairs},
    {"Crane", CatalogEngineGroup::BBChevy, 57, kCraneEqualIntakePairs},
    {"Crane", CatalogEngineGroup::SBChevy, 68, kCraneEqualIntakePairs},
    {"Crane", CatalogEngineGroup::SBChevy, 69, kCraneEqualIntakePairs},
    {"Crane", CatalogEngineGroup::SBChevy, 81, "CraneCams.RowsTheSearchesFind: SB Chevy #81 exhaust lift 615"},
    {"Crane", CatalogEngineGroup::SBChevy, 112, kLiftSetTotal},
    {"Crower", CatalogEngineGroup::Ford351_400, 24, "CrowerCams.LifterGroupsAndSpans: Ford 351-400 intake lifts 460..795"},
    {"Crower", CatalogEngineGroup::MoparA, 16, kLiftSetTotal},
    {"Crower", CatalogEngineGroup::MoparA, 17, kLiftSetTotal},
    {"Crower", CatalogEngineGroup::SBChevy, 42, kLiftSetTotal},
    {"Isky", CatalogEngineGroup::BBChevy, 58, "IskyCams.SharedTexts: its text is Ford 429-460 #23"},
    {"Isky", CatalogEngineGroup::SBChevy, 17, kLiftSetTotal},
    {"Isky", CatalogEngineGroup::SBChevy, 74, kLiftSetTotal},
    {"Isky", CatalogEngineGroup::SBChevy, 75, "no stated figure: the habit rule (single-pattern rows with unequal lifts)"},
    {"Isky", CatalogEngineGroup::SBChevy, 79, "no stated figure: the habit rule (single-pattern rows with unequal lifts)"},
    {"Isky", CatalogEngineGroup::SBChevy, 81, "IskyCams.SharedTexts: its text is Mopar B/RB #18"},
    {"Isky", CatalogEngineGroup::SBChevy, 87, kLiftSetTotal},
    {"Isky", CatalogEngineGroup::SBChevy, 88, kLiftSetTotal},
    {"Isky", CatalogEngineGroup::SBChevy, 89, "IskyCams.RowsOfEqualIntakeDuration: pairs whose intake lift rises and falls"},
    {"Isky", CatalogEngineGroup::SBChevy, 90, kLiftSetTotal},
    {"Cam Motion", CatalogEngineGroup::SBChevy, 52, "CatalogsCamMotionCams.RowsAgainstTheHabitsAreTheListedOnes: equal durations with unequal lifts"},
};

// Rows of ours held likewise below a flat tappet (or above a roller) within 4
// degrees of their duration.
inline constexpr CamRowPlace kCamKeptFromRollerLift[] = {
    {"Crane", CatalogEngineGroup::Ford289_302, 19, "CraneCams.SharedTexts: its text is Ford 351W #14"},
    {"Crane", CatalogEngineGroup::Ford351W, 14, "CraneCams.SharedTexts: its text is Ford 289-302 #19"},
    {"Crane", CatalogEngineGroup::MoparA, 1, "CraneCams.SharedTexts: its text is SB Chevy #4"},
    {"Crane", CatalogEngineGroup::MoparA, 14, kLiftSetTotal},
    {"Crane", CatalogEngineGroup::MoparBRB, 9, kLiftSetTotal},
    {"Crane", CatalogEngineGroup::SBChevy, 4, "CraneCams.SharedTexts: its text is Mopar A block #1"},
    {"Crane", CatalogEngineGroup::SBChevy, 5, kLiftSetTotal},
    {"Isky", CatalogEngineGroup::Ford289_302, 13, "IskyCams.LifterGroupsAndSpans: Ford 289-302 intake lifts 445..704"},
    {"Lunati", CatalogEngineGroup::Ford289_302, 13, "CatalogsLunatiCams.LifterGroupBounds: Ford 289-302 \"R \" lifts from 518/541"},
    {"Schneider", CatalogEngineGroup::BBChevy, 24, "CatalogsSchneiderCams.LifterGroupBounds: BB Chevy \"HR\" lifts from 510/527"},
    {"Ultradyne", CatalogEngineGroup::SBChevy, 5, "CamHelpSelector.CrossRefHandsTheSuggestionOver: the row the search finds"},
    {"Ultradyne", CatalogEngineGroup::Ford289_302, 5, "CatalogsUltradyneCams.ListSizesAndLifterGroupBounds: Ford 289-302 \"HR\" exhaust lifts to 477"},
};

// Rows of ours held likewise with less lift on the longer lobe, by more than
// the make's own rows lift a longer exhaust less: each holds the top intake
// lift of a lifter group whose stated exhaust span ends lower.
inline constexpr CamRowPlace kCamKeptFromExhaustLift[] = {
    {"Cam Motion", CatalogEngineGroup::SBChevy, 61, "CatalogsCamMotionCams.ListSizesAndLifterGroupBounds: SB Chevy \"R \" lifts to 705/630"},
    {"Cam Motion", CatalogEngineGroup::BBChevy, 29, "CatalogsCamMotionCams.ListSizesAndLifterGroupBounds: BB Chevy \"R \" lifts to 799/731"},
    {"Cam Motion", CatalogEngineGroup::Ford351_400, 19, "CatalogsCamMotionCams.ListSizesAndLifterGroupBounds: Ford 351-400 \"R \" lifts to 744/692"},
    {"Cam Motion", CatalogEngineGroup::Ford429_460, 19, "CatalogsCamMotionCams.ListSizesAndLifterGroupBounds: Ford 429-460 \"R \" lifts to 813/744"},
    {"Cam Motion", CatalogEngineGroup::MoparA, 18, "CatalogsCamMotionCams.ListSizesAndLifterGroupBounds: Mopar A block \"R \" lifts to 705/630"},
    {"Cam Motion", CatalogEngineGroup::MoparBRB, 24, "CatalogsCamMotionCams.ListSizesAndLifterGroupBounds: Mopar B/RB \"R \" lifts to 705/660"},
};

// Lifter groups whose lobe separations stated figures keep: one stated value for
// the whole group, or too few of our rows free to move (rows shared with other
// lists, rows at stated places or extremes).
inline constexpr CamLifterGroupPlace kCamSeparationsKept[] = {
    {"Competition Cams", CatalogEngineGroup::BBChevy, "S ", "CatalogsCompetitionCams.CenterlinesAndLobeSeparations: the rows of each lobe separation"},
    {"Competition Cams", CatalogEngineGroup::Ford289_302, "R ", "CatalogsCompetitionCams.CenterlinesAndLobeSeparations: the rows of each lobe separation"},
    {"Competition Cams", CatalogEngineGroup::Ford351W, "H ", "CatalogsCompetitionCams.CenterlinesAndLobeSeparations: the rows of each lobe separation"},
    {"Competition Cams", CatalogEngineGroup::Ford351W, "HR", "CatalogsCompetitionCams.BoundsOfEveryLifterGroup: one lobe separation, 110"},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, "H ", "CatalogsCompetitionCams.BoundsOfEveryLifterGroup: one lobe separation, 110"},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, "HR", "CatalogsCompetitionCams.BoundsOfEveryLifterGroup: one lobe separation, 110"},
    {"Competition Cams", CatalogEngineGroup::Ford351_400, "R ", "CatalogsCompetitionCams.CenterlinesAndLobeSeparations: the rows of each lobe separation"},
    {"Competition Cams", CatalogEngineGroup::FordFE, "H ", "CatalogsCompetitionCams.BoundsOfEveryLifterGroup: one lobe separation, 110"},
    {"Competition Cams", CatalogEngineGroup::MoparBRB, "R ", "CatalogsCompetitionCams.CenterlinesAndLobeSeparations: the rows of each lobe separation"},
    {"Competition Cams", CatalogEngineGroup::MoparBRB, "S ", "CatalogsCompetitionCams.CenterlinesAndLobeSeparations: the rows of each lobe separation"},
    {"Crane", CatalogEngineGroup::Ford289_302, "S ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Crane", CatalogEngineGroup::MoparA, "H ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Crane", CatalogEngineGroup::MoparA, "R ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Crane", CatalogEngineGroup::MoparA, "S ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Crane", CatalogEngineGroup::MoparBRB, "H ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Crane", CatalogEngineGroup::MoparBRB, "R ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Isky", CatalogEngineGroup::SBChevy, "HR", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Isky", CatalogEngineGroup::BBChevy, "H ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Isky", CatalogEngineGroup::Ford351_400, "R ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Isky", CatalogEngineGroup::Ford429_460, "R ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Isky", CatalogEngineGroup::MoparA, "H ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Isky", CatalogEngineGroup::MoparBRB, "H ", "too few rows of ours free to move: shared texts, stated places and extremes"},
    {"Lunati", CatalogEngineGroup::SBChevy, "H ", "CatalogsLunatiCams.LifterGroupBounds: SB Chevy \"H \" lobe separation 106 only"},
    {"Lunati", CatalogEngineGroup::SBChevy, "R ", "CatalogsLunatiCams.LifterGroupBounds: SB Chevy \"R \" lobe separations 106..110, one row at 110"},
    {"Lunati", CatalogEngineGroup::SBChevy, "S ", "CatalogsLunatiCams.LifterGroupBounds: SB Chevy \"S \" lobe separation 106 only"},
    {"Wolverine", CatalogEngineGroup::BBChevy, "S ", "the printed rows show no trend to follow"},
};

// Windows of five neighbouring rows (by their first row) whose lifts a stated
// span keeps close: Cam Motion's Mopar A rollers, exhaust .623 to .630.
inline constexpr CamRowPlace kCamKeptFromPileUp[] = {
    {"Cam Motion", CatalogEngineGroup::MoparA, 14, "CatalogsCamMotionCams.ListSizesAndLifterGroupBounds: Mopar A block \"R \" exhaust lifts 623..630"},
};

// Rows of ours whose lifts a stated figure holds off the lobe lift the same
// grind has in another engine's list, by what holds them: a lift bound of the
// row's lifter group or list, the maker's own row (or a bound row) it pairs
// with, the maker's text it stands as, the order of rows of equal durations
// the make's lists state, or the cross reference's lift-set total.
inline constexpr CamRowPlace kCamKeptFromRockerScaling[] = {
    {"Competition Cams", CatalogEngineGroup::Ford351W, 1, "CatalogsCompetitionCams.BoundsOfEveryLifterGroup: Ford 351W \"H \" lifts from 433/433"},
    {"Competition Cams", CatalogEngineGroup::FordFE, 13, "CatalogsCompetitionCams.BoundsOfEveryLifterGroup: Ford FE block \"H \" lifts to 621/621"},
    {"Crower", CatalogEngineGroup::Ford429_460, 24, "CrowerCams.LifterGroupsAndSpans: Ford 429-460 intake lifts 453..769"},
    {"Isky", CatalogEngineGroup::SBChevy, 5, "IskyCams.LifterGroupsAndSpans: SB Chevy intake lifts 390..735"},
    {"Schneider", CatalogEngineGroup::BBChevy, 29, "CatalogsSchneiderCams.LifterGroupBounds: BB Chevy \"R \" lifts from 540/540"},
    {"Schneider", CatalogEngineGroup::Ford289_302, 10, "CatalogsSchneiderCams.LifterGroupBounds: Ford 289-302 \"R \" lifts from 537/555"},
    {"Competition Cams", CatalogEngineGroup::Ford289_302, 3, "CatalogsCompetitionCams.BoundsOfEveryLifterGroup: its partner Ford 351W #1 holds the \"H \" lifts from 433/433"},
    {"Isky", CatalogEngineGroup::Ford289_302, 4, "IskyCams.LifterGroupsAndSpans: SB Chevy intake lifts from 390, and the maker's own 485/455"},
    {"Competition Cams", CatalogEngineGroup::Ford429_460, 46, "CatalogsCompetitionCams.NeighboursOfEqualIntakeDuration: the stated order of equal durations"},
    {"Crower", CatalogEngineGroup::MoparBRB, 27, "CrowerCams.LifterGroupsAndSpans: its partner Ford 429-460 #24 holds the intake lift bound 769, and scaled from it the exhaust would lift below Mopar B/RB #26, 8 degrees shorter"},
    {"Crower", CatalogEngineGroup::MoparBRB, 28, "CrowerCams.LifterGroupsAndSpans: its partner Ford 429-460 #24 holds the intake lift bound 769, and scaled from it the exhaust would lift below Mopar B/RB #26, 8 degrees shorter"},
    {"Isky", CatalogEngineGroup::SBChevy, 54, kLiftSetTotal},
    {"Isky", CatalogEngineGroup::SBChevy, 67, kLiftSetTotal},
    {"Isky", CatalogEngineGroup::BBChevy, 35, kLiftSetTotal},
    {"Crower", CatalogEngineGroup::SBChevy, 102, kLiftSetTotal},
    {"Cam Motion", CatalogEngineGroup::Ford289_302, 1, kMakerPrintsItsText},
    {"Cam Motion", CatalogEngineGroup::Ford351_400, 2, kMakerPrintsItsText},
    {"Crane", CatalogEngineGroup::Ford289_302, 2, kMakerPrintsItsText},
    {"Isky", CatalogEngineGroup::Ford351W, 1, kMakerPrintsItsText},
    {"Isky", CatalogEngineGroup::MoparA, 2, kMakerPrintsItsText},
    {"Isky", CatalogEngineGroup::SBChevy, 55, "IskyCams.RowsOfEqualIntakeDuration: the stated order of equal durations"},
};

// Rows of ours held above the makers' greatest lobe lift of their lifter code:
// each holds a stated lift bound of its lifter group or list, or stands as a
// stated text.
inline constexpr CamRowPlace kCamKeptAboveLobeLift[] = {
    {"Competition Cams", CatalogEngineGroup::SBChevy, 79, "CatalogsCompetitionCams.BoundsOfEveryLifterGroup: SB Chevy \"HR\" lifts to 600/600"},
    {"Crane", CatalogEngineGroup::MoparBRB, 36, "CraneCams.LifterGroupsAndSpans: Mopar B/RB intake lifts 392..750"},
    {"Crower", CatalogEngineGroup::MoparBRB, 29, "CrowerCams.LifterGroupsAndSpans: Mopar B/RB intake lifts 376..782"},
    {"Schneider", CatalogEngineGroup::SBChevy, 25, "CatalogsSchneiderCams.LifterGroupBounds: SB Chevy \"HR\" lifts to 560/575"},
    {"Schneider", CatalogEngineGroup::BBChevy, 28, "CatalogsSchneiderCams.LifterGroupBounds: BB Chevy \"HR\" lifts to 635/650"},
    {"Ultradyne", CatalogEngineGroup::SBChevy, 19, "CatalogsUltradyneCams.ListSizesAndLifterGroupBounds: SB Chevy \"H \" lifts to 551/556"},
    {"Ultradyne", CatalogEngineGroup::BBChevy, 17, "CatalogsUltradyneCams.ListSizesAndLifterGroupBounds: BB Chevy \"H \" lifts to 625/630"},
    {"Ultradyne", CatalogEngineGroup::MoparBRB, 5, "CatalogsUltradyneCams.ListSizesAndLifterGroupBounds: Mopar B/RB \"H \" lifts to 551/557"},
    {"Ultradyne", CatalogEngineGroup::MoparBRB, 13, "CatalogsUltradyneCams.ListSizesAndLifterGroupBounds: Mopar B/RB \"R \" lifts to 772/765"},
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
