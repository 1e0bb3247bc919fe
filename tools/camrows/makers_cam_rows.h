// The cam rows as the makers print them, read from their files in
// makers/cams (one file a make): each row's text exactly as printed, with its
// list and 0-based place, each list's stated count of rows, the lifts a list
// states of a row it does not print, and the rows and lifter groups a stated
// figure holds apart from a rule of believable cams, each with its reason.
// The cam generator and the catalogs tests both read them from here.
//
// A make's file holds, line by line:
//   # ...                            a note, not read
//   make <caption>                   the make, as the catalog names it
//   printed whole | printed in part  whether every row of every list is the
//                                    maker's, or the others are rows of ours
//   list <group label> <rows>        each group's list and its stated count
//                                    (0: the make has no list of that group)
//   <group label> <place> "<row>"    a row the maker prints, at its place
//   lifters <group label> "<code>" <rows> <span> x 7
//                                    a lifter group of a list as the list
//                                    states it, in list order: its rows and
//                                    the spans ("184-244") of its intake and
//                                    exhaust durations, lifts and
//                                    centerlines and its lobe separation
//   own lobes <group label> "<code>": <reason>
//                                    the lifter group (stated above) grinds
//                                    lobes of its own, on the line of its
//                                    stated spans (its shortest duration at
//                                    its lowest lift, its longest at its
//                                    highest), not the make's lobe library's
//   <habit of the make>: <reason>   a way the make grinds, once a make:
//     centerline pairs the maker's   every two neighbouring rows of a list
//                                    that differ in their centerlines alone
//                                    are the maker's own rows
//     short cams on wide separations the make grinds its shorter cams on its
//                                    wider lobe separations
//     longer exhausts lifting less   a longer exhaust lobe of the make may
//                                    lift less than its intake wherever the
//                                    make's lobes do, as much as its own rows
//                                    do
//     exhaust lifts at most the intake
//                                    no row of ours lifts its exhaust more
//                                    than its intake
//     lobes fit the stated lifts     where the make's lobes over a lifter
//                                    group's durations lift past the lifts
//                                    its list states, the lobes of ours are
//                                    ground to them, and a grind another list
//                                    holds takes its lobes at this list's
//                                    rocker ratio
//     lobe lifts ending in 0         every lobe of ours is rounded to .010 in.
//     lift ends on rows of ours      the lists state lift ends no printed row
//                                    reaches: a row of ours stands at each
//                                    even where the rows beside it would hold
//                                    it off
//     single-pattern as often over the make
//     unequal centerlines as often over the make
//     odd intake durations as often over the make
//                                    our rows of the make, taken together,
//                                    show the habit as often as the maker's
//                                    own, whatever their lifter codes
//     equal durations side by side all printed
//     cams at other centerlines all printed
//                                    the make's lists name every row of that
//                                    kind (neighbours of one lifter group
//                                    with equal durations; a row repeating
//                                    another list's durations, lifts and
//                                    lifter at other centerlines), so no row
//                                    of ours is one
//     runs of one intake end in printed rows
//                                    rows of ours of one intake duration
//                                    before a printed row of that intake
//                                    leave room below its exhaust, a degree
//                                    for each row between
//     ends printed                   every end of a figure's span over all the
//                                    make's lists stands in a printed row (or
//                                    one whose lifts a list states) only
//     intakes down to the lowest exhaust lift
//                                    a row of ours whose exhaust lobe, no
//                                    shorter than its intake, lifts at the
//                                    low end of its lifter group's exhaust
//                                    lifts brings its intake down to that
//                                    lift where the intake may come down so
//                                    far (a group whose lowest exhaust lift
//                                    is no printed row's)
//     shorter exhausts all printed  the make's lists name every row with an
//                                    exhaust shorter than its intake: no row
//                                    of ours has one, and none stands at the
//                                    intake of such a row, or of a
//                                    single-pattern row, just before it
//     equal durations on later centerlines
//                                    a row of ours with the durations of the
//                                    row before it, that would nearly twin
//                                    it, stands on centerlines a degree or
//                                    two later
//     longer exhausts just past the intake
//                                    a longer exhaust of ours that no split
//                                    of the make's printed rows keeps within
//                                    its span is the least one above its
//                                    intake
//     longer exhausts a step past the intake
//                                    a longer exhaust of ours that no split
//                                    of the make's printed rows keeps within
//                                    its lifter group's exhaust span stands
//                                    a step or two past its own intake
//     equal durations lifting more in turn
//                                    neighbouring rows of a lifter group with
//                                    equal durations grind lobes of their own,
//                                    each lifting more than the one before
//                                    it, but where the list states a fall
//     sets of one intake lift held over the lists
//                                    the make's lift sets are not dealt to
//                                    its lifter groups by their rows: each
//                                    holds about the sets a drawing of it
//                                    makes, a set more or less where the
//                                    make's counts need it
//     grinds of other lists at any lobe lift
//                                    a grind of ours may stand in another
//                                    list at other lobe lifts, whatever the
//                                    two lists' rocker ratios
//     pairs of one intake drawn where their exhausts fit
//                                    a row of ours drawn to the intake of a
//                                    known row after it, to make a pair of
//                                    equal intakes, is one whose exhaust may
//                                    stand below that row's
//     several lobes of a duration    a row of ours whose text another row of
//                                    the make holds takes another lobe of
//                                    its durations, .010 to .025 in. apart
//     grinds kept to later lists' exhausts
//                                    a row of ours a later list shares takes
//                                    its exhaust within the span of that
//                                    list's lifter group as it is drawn,
//                                    single-pattern where it stands first in
//                                    a group whose shortest exhaust is its
//                                    shortest intake
//   printed end <field> low|high: <reason>
//                                    that end of the figure's span over all
//                                    the make's lists (IntDur, ExhDur,
//                                    IntLift, ExhLift, IntCL, ExhCL or
//                                    LobeSep) stands in the maker's rows
//                                    only, or a row of ours whose list states
//                                    it ("ends printed" says so of every end)
//   lifts <group label> <place> <intake>/<exhaust>: <reason>
//                                    the lifts the list states of a row it
//                                    does not print; the row counts as printed
//   durations <group label> <place> <intake>/<exhaust>: <reason>
//                                    the durations the list states of a row
//                                    it does not print
//   same <group label> <place> as <group label> <place>: <reason>
//                                    two rows of two lists that are one text,
//                                    the earlier list first (a row the maker
//                                    prints gives the other its text)
//   separations <sep>:<rows> ...: <reason>
//                                    how many rows of all the make's lists,
//                                    the maker's and ours, stand at each lobe
//                                    separation (every one the make uses)
//   separations <sep>:<rows> ... others: <reason>
//                                    ...or at each of those it states, rows
//                                    at other separations not counted
//   separations <group label> <sep>:<rows> ...: <reason>
//                                    how many rows of that list stand at each
//                                    separation named (of those the line
//                                    above states), once a list
//   split centerlines <intake>/<exhaust>:<rows> ...: <reason>
//                                    how many rows of all the make's lists,
//                                    the maker's and ours, stand at each pair
//                                    of unequal centerlines (every one the
//                                    make uses), rows of ours whose two
//                                    centerlines "figure" lines state among
//                                    them; every other row has both its
//                                    centerlines on its lobe separation
//   shared <group label> + <group label> <texts>: <reason>
//                                    how many distinct texts the two lists
//                                    have in common (texts in three or four
//                                    lists among them), the earlier list
//                                    first; stated of one pair, no pair of
//                                    lists not stated shares a text
//   shared in <lists> lists <texts>: <reason>
//                                    how many distinct texts stand in exactly
//                                    that many lists (2 or more); not stated
//                                    of any, each text of ours two lists
//                                    share stands in those two alone
//   exhausts shorter <texts> equal <texts>: <reason>
//                                    how many distinct row texts of the make
//                                    have an exhaust shorter than the intake,
//                                    and how many an equal one
//   exhausts shorter <texts>: <reason>
//                                    ...or only how many a shorter one
//   equal intakes larger <pairs> equal <pairs>: <reason>
//                                    of the neighbouring rows of one lifter
//                                    group with equal intake durations, how
//                                    many pairs have a larger exhaust in the
//                                    second row and how many an equal one
//   lift sets <sets> falling <sets>: <reason>
//                                    of the sets of two or more rows of one
//                                    lifter group of a list that share an
//                                    intake lift, how many the make's lists
//                                    hold, and how many of them hold a row
//                                    whose exhaust lift is below that of the
//                                    row of the set before it
//   equal durations lifts rise <pairs> equal <pairs>: <reason>
//                                    of the neighbouring rows of one lifter
//                                    group with both durations equal, how
//                                    many pairs lift the second row's intake
//                                    more and how many alike (the others
//                                    fall, at the places "falls" lines give);
//                                    of those alike, the second row lifts its
//                                    exhaust more but at the places "alike"
//                                    lines give (where the make's file says
//                                    "equal durations on later centerlines",
//                                    it lifts both lobes alike and stands on
//                                    a later intake centerline instead)
//   alike <group label> <place> tighter|wider|earlier|exhaust falls: <reason>
//                                    the row at the place has the durations
//                                    and the intake lift of the row before
//                                    it, and differs from it in a tighter or
//                                    a wider lobe separation alone, in an
//                                    earlier intake centerline alone (its
//                                    separation no tighter), or lifts its
//                                    exhaust less
//   falls <group label> <place>: <reason>
//                                    the row at the place has the durations
//                                    of the row before it and a lower intake
//                                    lift (the only such places)
//   twins <group label> <place> <place> <field> <first>/<second>: <reason>
//                                    two rows the list states differ in that
//                                    field alone (IntDur, ExhDur, IntLift or
//                                    ExhLift), with those figures (the only
//                                    such pairs)
//   figure <group label> <place> <field> <value>: <reason>
//                                    one figure (IntDur, ExhDur, IntLift,
//                                    ExhLift, IntCL, ExhCL or LobeSep) the
//                                    list states of a row it does not print;
//                                    a lobe separation stated without either
//                                    centerline puts both on it
//   centerlines <group label> <intake>/<exhaust>: <reason>
//                                    the centerlines the list states of every
//                                    row of it the maker does not print
//   centerlines <group label> alike: <reason>
//                                    ...or that each such row has both its
//                                    centerlines on its lobe separation
//   apart <rule> <group label> <place>: <reason>  (rules: lift-and-duration,
//                                    roller-lift, exhaust-lift, pile-up,
//                                    rocker-scaling, lobe-lift, exhaust-order)
//   apart separations <group label> "<lifter code>": <reason>
//   apart habit "<habit>": <reason>
//                                    a row, a lifter group or a habit of the
//                                    make that a rule leaves out, and why (the
//                                    stated figure that holds it, or "the
//                                    maker's own row")
// A line that is none of these, a figure that is not a plain whole number, a
// row text not in the cam row form, a line ending in a carriage return or a
// byte that is not UTF-8 stops the reading, with the file and line.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogs/cams/cam_catalog.h"

namespace plemvar::cam_rows_printed {

// The rocker ratio (in hundredths) each list's valve lifts are quoted for, in
// group order, as the makers' own rows of one grind scale from one engine to
// the next (the big Fords at 1.73).
inline constexpr std::array<int, 9> kListRocker = {150, 170, 160, 160, 173, 173, 173, 150, 150};
inline int RockerOf(CatalogEngineGroup g) { return kListRocker[static_cast<std::size_t>(g)]; }

// The lifter codes a cam row may end in.
// Spearman's rank correlation, ties at their mean rank; none when either
// side holds one value only.
inline std::optional<double> RankCorrelation(const std::vector<int>& x, const std::vector<int>& y) {
  auto ranks = [](const std::vector<int>& v) {
    std::vector<double> r(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      double below = 0, equal = 0;
      for (int w : v) {
        below += w < v[i];
        equal += w == v[i];
      }
      r[i] = below + (equal + 1) / 2;
    }
    return r;
  };
  const std::vector<double> rx = ranks(x), ry = ranks(y);
  const double n = static_cast<double>(x.size());
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    mx += rx[i] / n;
    my += ry[i] / n;
  }
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxy += (rx[i] - mx) * (ry[i] - my);
    sxx += (rx[i] - mx) * (rx[i] - mx);
    syy += (ry[i] - my) * (ry[i] - my);
  }
  if (sxx == 0 || syy == 0) return std::nullopt;
  return sxy / std::sqrt(sxx * syy);
}

inline constexpr std::string_view kCamLifterCodes[] = {"H ", "HM", "HR", "M ", "R ", "S "};

// The rules of believable cams a row, a lifter group or a habit may stand
// apart from, as the makers' files name them.
enum class CamRule {
  LiftAndDuration,  // lift follows duration within a lifter group
  RollerLift,       // rollers lift no less than flat tappets
  ExhaustLift,      // the longer lobe lifts more
  PileUp,           // lifts do not pile up while durations grow (a window's first row)
  RockerScaling,    // a grind in several lists quotes one lobe lift
  LobeLift,         // no lobe of ours lifts more than the makers' greatest
  Separations,      // short cams on wide lobe separations (a lifter group)
  Habit,            // each habit as often as the maker's own rows
  ExhaustOrder,     // at equal intake duration the exhaust duration never falls
};
inline constexpr std::pair<CamRule, std::string_view> kCamRuleNames[] = {
    {CamRule::LiftAndDuration, "lift-and-duration"}, {CamRule::RollerLift, "roller-lift"},
    {CamRule::ExhaustLift, "exhaust-lift"},          {CamRule::PileUp, "pile-up"},
    {CamRule::RockerScaling, "rocker-scaling"},      {CamRule::LobeLift, "lobe-lift"},
    {CamRule::Separations, "separations"},           {CamRule::Habit, "habit"},
    {CamRule::ExhaustOrder, "exhaust-order"},
};
inline std::string_view CamRuleName(CamRule rule) {
  for (const auto& [r, name] : kCamRuleNames)
    if (r == rule) return name;
  return {};
}

// The habits a make's grinds are counted by.
inline constexpr std::string_view kCamHabitNames[] = {
    "odd lobe separation",
    "odd intake duration",
    "intake lift ending in 0",
    "single-pattern",
    "single-pattern with unequal lifts",
    "dual-pattern with a shorter exhaust",
    "dual-pattern with a lower exhaust lift",
    "unequal centerlines",
};

// The habits of its grinds a make's file may state, each once with its reason.
inline constexpr std::string_view kCamMakeHabits[] = {
    "centerline pairs the maker's",
    "short cams on wide separations",
    "longer exhausts lifting less",
    "exhaust lifts at most the intake",
    "lobes fit the stated lifts",
    "lobe lifts ending in 0",
    "lift ends on rows of ours",
    "single-pattern as often over the make",
    "unequal centerlines as often over the make",
    "odd intake durations as often over the make",
    "equal durations side by side all printed",
    "cams at other centerlines all printed",
    "ends printed",
    "runs of one intake end in printed rows",
    "intakes down to the lowest exhaust lift",
    "shorter exhausts all printed",
    "equal durations on later centerlines",
    "longer exhausts just past the intake",
    "longer exhausts a step past the intake",
    "equal durations lifting more in turn",
    "grinds of other lists at any lobe lift",
    "pairs of one intake drawn where their exhausts fit",
    "several lobes of a duration",
    "sets of one intake lift held over the lists",
    "grinds kept to later lists' exhausts",
};

struct PrintedCamRow {
  CatalogEngineGroup group;
  std::size_t index;
  std::string row;
  int line = 0;  // its line in the make's file
};

// The lifts a list states of a row it does not print.
struct StatedCamLifts {
  CatalogEngineGroup group;
  std::size_t index;
  int intLift, exhLift;
  std::string reason;
  int line = 0;
};

// The durations a list states of a row it does not print.
struct StatedCamDurations {
  CatalogEngineGroup group;
  std::size_t index;
  int intDur, exhDur;
  std::string reason;
  int line = 0;
};

// Two rows of two lists that are one text: the earlier list's first.
struct SameCamRows {
  CatalogEngineGroup first;
  std::size_t firstIndex;
  CatalogEngineGroup second;
  std::size_t secondIndex;
  std::string reason;
  int line = 0;
};

// The centerlines a list states of every row of it the maker does not print.
struct StatedCamCenterlines {
  CatalogEngineGroup group;
  int intCL, exhCL;  // none (0) where they are alike
  bool alike;        // both on the row's lobe separation
  std::string reason;
  int line = 0;
};

// A habit of the make's grinds its file states.
struct StatedCamHabit {
  std::string name;
  std::string reason;
  int line = 0;
};

// A row (group and index), a lifter group (group and code) or a habit that a
// rule leaves out, with the reason.
struct CamApart {
  CamRule rule;
  CatalogEngineGroup group = CatalogEngineGroup::SBChevy;
  std::size_t index = 0;
  std::string code;   // separations: the lifter group's code
  std::string habit;  // habit: its name
  std::string reason;
  int line = 0;
};

// A lifter group of a list as the list states it.
struct StatedCamLifterGroup {
  CatalogEngineGroup group;
  std::string code;
  std::size_t rows = 0;
  std::array<std::pair<int, int>, 7> spans{};  // in the cam row's column order
  int line = 0;
  std::string ownLobes;  // why it grinds lobes of its own on its spans' line; empty: the make's library
};

// Counts a make states over all the rows of its lists, the maker's and ours,
// each with the line that states it; a count not stated is none.
struct StatedCamCounts {
  std::vector<std::pair<int, int>> separations;  // lobe separation and its rows, rising
  int separationsLine = 0;
  bool separationsInPart = false;  // stated of some separations only ("others"): rows at others are not counted
  struct ListSeparations {
    CatalogEngineGroup group;
    std::vector<std::pair<int, int>> separations;  // lobe separation and the list's rows at it, rising
    int line = 0;
  };
  std::vector<ListSeparations> listSeparations;  // what some lists state of their own rows
  std::vector<std::pair<std::pair<int, int>, int>> centerlinePairs;  // unequal intake/exhaust centerlines and their rows
  int centerlinePairsLine = 0;
  std::optional<std::pair<int, int>> exhausts;  // texts with a shorter, with an equal exhaust (-1: not stated)
  int exhaustsLine = 0;
  std::optional<std::pair<int, int>> equalIntakes;  // pairs with a larger, with an equal exhaust
  int equalIntakesLine = 0;
  std::optional<std::pair<int, int>> liftSets;  // sets sharing an intake lift, and those falling
  int liftSetsLine = 0;
  std::optional<std::pair<int, int>> equalDurationLifts;  // pairs of equal durations whose intake lift rises, stays
  int equalDurationLiftsLine = 0;
  // Distinct texts two lists have in common (earlier list first), and texts
  // standing in exactly so many lists; the first line that states either.
  std::vector<std::pair<std::pair<CatalogEngineGroup, CatalogEngineGroup>, int>> sharedPairs;
  std::vector<std::pair<int, int>> sharedInLists;
  int sharedLine = 0;
};

// One figure a list states of a row it does not print.
struct StatedCamFigure {
  CatalogEngineGroup group;
  std::size_t index;
  int field;  // 0 intake duration, 1 exhaust duration, 2 intake lift, 3 exhaust lift,
              // 4 intake centerline, 5 exhaust centerline, 6 lobe separation
  int value;
  std::string reason;
  int line = 0;
};

// An end of a figure's span over all the make's lists that only the maker's
// rows hold (and rows of ours whose list states that figure of them).
struct StatedCamEnd {
  int field;  // as a StatedCamFigure's
  bool high;  // the highest, or the lowest
  std::string reason;
  int line = 0;
};

// A place where the list states the intake lift falls between rows of equal durations.
struct StatedCamFall {
  CatalogEngineGroup group;
  std::size_t index;
  std::string reason;
  int line = 0;
};

// A place where the list states a row has the durations and intake lift of
// the row before it, and how it differs from it.
struct StatedCamEqualLifts {
  enum How { kTighter, kWider, kExhaustFalls, kEarlier };
  CatalogEngineGroup group;
  std::size_t index;
  How how;
  std::string reason;
  int line = 0;
};

// Two rows a list states differ in one field alone, with its two figures.
struct StatedCamTwins {
  CatalogEngineGroup group;
  std::size_t first, second;
  int field;  // 0 intake duration, 1 exhaust duration, 2 intake lift, 3 exhaust lift
  int firstValue, secondValue;
  std::string reason;
  int line = 0;
};

struct PrintedCamMake {
  std::string make;
  std::string file;                   // the file's name in makers/cams
  bool whole = false;                 // every row of every list printed
  std::array<std::size_t, 9> sizes{}; // rows of each list, in group order
  std::array<int, 9> sizeLines{};     // the line of each list's count
  std::vector<PrintedCamRow> rows;    // in the file's order
  std::vector<StatedCamLifts> lifts;  // in the file's order
  std::vector<StatedCamDurations> durations;  // in the file's order
  std::vector<StatedCamCenterlines> centerlines;  // in the file's order
  std::vector<StatedCamHabit> habits;             // in the file's order
  std::vector<CamApart> apart;        // in the file's order
  std::vector<StatedCamLifterGroup> lifterGroups;  // in the file's order
  std::vector<SameCamRows> same;      // in the file's order
  StatedCamCounts counts;
  std::vector<StatedCamFall> falls;    // in the file's order
  std::vector<StatedCamEqualLifts> equalLifts;  // in the file's order
  std::vector<StatedCamTwins> twins;   // in the file's order
  std::vector<StatedCamFigure> figures;  // in the file's order
  std::vector<StatedCamEnd> printedEnds;  // in the file's order

  // Whether the file states the habit (a name of kCamMakeHabits).
  bool Says(std::string_view habit) const {
    return std::any_of(habits.begin(), habits.end(), [&](const StatedCamHabit& h) { return h.name == habit; });
  }
};

// Every make's printed rows, or what stops them being read.
struct PrintedCamMakes {
  std::vector<PrintedCamMake> makes;  // in the order of their files' names
  std::string fault;                  // empty when every file was read whole
};

// Whether `text` is UTF-8 throughout.
inline bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    unsigned least = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      least = 0x10000;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;
    unsigned value = c & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
      const unsigned char d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      value = (value << 6) | (d & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// What keeps `row` from being a cam row of the catalogs' form (40 characters:
// seven figures of three digits in their columns, the slashes and blanks
// between them, a lifter code at the end); empty when it is one.
inline std::string CamRowFormFault(std::string_view row) {
  if (row.size() != 40) return "the row has " + std::to_string(row.size()) + " characters, not 40";
  for (CamColumns c : {kCamIntDur, kCamExhDur, kCamIntLift, kCamExhLift, kCamIntCL, kCamExhCL, kCamLobeSep})
    for (int col = c.from; col <= c.to; ++col)
      if (row[col - 1] < '0' || row[col - 1] > '9')
        return "column " + std::to_string(col) + " of the row is \"" + std::string(1, row[col - 1]) + "\", not a digit";
  for (int col : {1, 9, 10, 11, 19, 20, 21, 29, 30, 31, 35, 36, 37, 38})
    if (row[col - 1] != ' ') return "column " + std::to_string(col) + " of the row is not a blank";
  for (int col : {5, 15, 25})
    if (row[col - 1] != '/') return "column " + std::to_string(col) + " of the row is not \"/\"";
  const std::string_view code = row.substr(38);
  if (std::find(std::begin(kCamLifterCodes), std::end(kCamLifterCodes), code) == std::end(kCamLifterCodes))
    return "the row ends in \"" + std::string(code) + "\", no lifter code";
  return {};
}

namespace detail {

// "<group label> " at the start of `text`: the group, and the rest after the blank.
inline std::optional<CatalogEngineGroup> GroupAtStart(std::string_view text, std::string_view& rest) {
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    const std::string_view label = catalogEngineGroupLabel(g);
    if (text.size() > label.size() && text.starts_with(label) && text[label.size()] == ' ') {
      rest = text.substr(label.size() + 1);
      return g;
    }
  }
  return std::nullopt;
}

// A plain whole number of one to four digits (no sign, point or leading zero).
inline std::optional<std::size_t> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string_view::npos ||
      (text.size() > 1 && text[0] == '0'))
    return std::nullopt;
  std::size_t n = 0;
  for (char c : text) n = n * 10 + static_cast<std::size_t>(c - '0');
  return n;
}

// "<number>" up to the next blank or the end; the rest after it.
inline std::optional<std::size_t> NumberAtStart(std::string_view text, std::string_view& rest,
                                                std::string_view stops = " ") {
  const std::size_t end = std::min(text.find_first_of(stops), text.size());
  rest = text.substr(end);
  return WholeNumber(text.substr(0, end));
}

// ": <reason>" at the start of `text`: the reason, or none.
inline std::optional<std::string> Reason(std::string_view text) {
  if (!text.starts_with(": ") || text.size() < 3 || text[2] == ' ' || text.back() == ' ') return std::nullopt;
  return std::string(text.substr(2));
}

// "<text>" quoted whole, no quote inside: the text, or none.
inline std::optional<std::string_view> Quoted(std::string_view text, std::string_view& rest) {
  if (text.size() < 2 || text[0] != '"') return std::nullopt;
  const std::size_t close = text.find('"', 1);
  if (close == std::string_view::npos) return std::nullopt;
  rest = text.substr(close + 1);
  return text.substr(1, close - 1);
}

// "<sep>:<rows> ..." one blank apart, the separations rising (each count
// above none where `someRows`), added to `into`; whether the text is so.
inline bool SeparationCounts(std::string_view counts, std::vector<std::pair<int, int>>& into, bool someRows) {
  while (!counts.empty()) {
    std::string_view after;
    const auto sep = NumberAtStart(counts, after, ":");
    const auto rows = sep && after.starts_with(":") ? NumberAtStart(after.substr(1), after) : std::nullopt;
    if (!rows || *sep > 999 || (someRows && *rows == 0) || (!into.empty() && int(*sep) <= into.back().first) ||
        !(after.empty() || (after.starts_with(" ") && after.size() > 1)))
      return false;
    into.emplace_back(static_cast<int>(*sep), static_cast<int>(*rows));
    counts = after.empty() ? after : after.substr(1);
  }
  return true;
}

// Reads one make's file; a fault is returned as "<file>:<line>: <what>".
inline std::string ReadMake(const std::filesystem::path& path, PrintedCamMake& make) {
  const std::string name = path.filename().string();
  make.file = name;
  std::ifstream in(path, std::ios::binary);
  if (!in) return name + ": cannot be read";
  std::optional<bool> whole;
  std::set<CatalogEngineGroup> listed;
  std::set<std::pair<CatalogEngineGroup, std::size_t>> places, stated, durations;
  std::set<std::tuple<CamRule, CatalogEngineGroup, std::size_t, std::string, std::string>> apart;
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    const std::string where = name + ":" + std::to_string(lineNo) + ": ";
    if (!line.empty() && line.back() == '\r') return where + "the line ends in a carriage return";
    if (!IsUtf8(line)) return where + "a byte that is not UTF-8";
    if (line.empty() || line.starts_with("#")) continue;
    if (line.find('\t') != std::string::npos) return where + "a tab";
    if (line.starts_with("make ")) {
      if (!make.make.empty()) return where + "the make is named twice";
      make.make = line.substr(5);
      if (make.make.empty() || make.make.front() == ' ' || make.make.back() == ' ' ||
          make.make.find_first_of("\"\\") != std::string::npos)
        return where + "the make's caption \"" + make.make + "\"";
      continue;
    }
    if (line == "printed whole" || line == "printed in part") {
      if (whole) return where + "\"printed whole\" or \"printed in part\" stands twice";
      whole = line == "printed whole";
      continue;
    }
    std::string_view rest;
    if (line.starts_with("list ")) {
      const auto g = GroupAtStart(std::string_view(line).substr(5), rest);
      const auto n = g ? NumberAtStart(rest, rest) : std::nullopt;
      if (!n || !rest.empty()) return where + "a list is \"list <group label> <rows>\"";
      if (!listed.insert(*g).second) return where + "the list of a group stands twice";
      make.sizes[static_cast<std::size_t>(*g)] = *n;
      make.sizeLines[static_cast<std::size_t>(*g)] = lineNo;
      continue;
    }
    // "<group label> <place>" at the start of `text`, a place in its list.
    std::string fault;
    auto place = [&](std::string_view text,
                     std::string_view stops) -> std::optional<std::pair<CatalogEngineGroup, std::size_t>> {
      const auto g = GroupAtStart(text, rest);
      const auto n = g ? NumberAtStart(rest, rest, stops) : std::nullopt;
      if (!n) return std::nullopt;
      if (!listed.count(*g)) {
        fault = where + "a row before its list's count";
      } else if (*n >= make.sizes[static_cast<std::size_t>(*g)]) {
        fault = where + "place " + std::to_string(*n) + " is beyond its list";
      }
      return std::pair{*g, *n};
    };
    // "<kind> <group label> <place> <intake>/<exhaust>: <reason>", the two
    // figures a list states of a row it does not print; once a place.
    auto statedPair = [&](std::string_view kind, auto& seen, auto& into) -> std::optional<std::string> {
      if (!line.starts_with(std::string(kind) + " ")) return std::nullopt;
      const auto p = place(std::string_view(line).substr(kind.size() + 1), " ");
      if (!fault.empty()) return fault;
      std::string_view after;
      const auto in = p && rest.starts_with(" ") ? NumberAtStart(rest.substr(1), after, "/") : std::nullopt;
      const auto ex = in && after.starts_with("/") ? NumberAtStart(after.substr(1), after, ":") : std::nullopt;
      const auto reason = ex ? Reason(after) : std::nullopt;
      if (!reason || *in > 999 || *ex > 999)
        return where + "stated " + std::string(kind) + " are \"" + std::string(kind) +
               " <group label> <place> <intake>/<exhaust>: <reason>\"";
      if (!seen.insert(*p).second)
        return where + "the " + std::string(kind) + " of place " + std::to_string(p->second) + " stand twice";
      into.push_back({p->first, p->second, static_cast<int>(*in), static_cast<int>(*ex), *reason, lineNo});
      return std::string();
    };
    if (auto done = statedPair("durations", durations, make.durations)) {
      if (!done->empty()) return *done;
      continue;
    }
    if (auto done = statedPair("lifts", stated, make.lifts)) {
      if (!done->empty()) return *done;
      continue;
    }
    if (line.starts_with("same ")) {
      const auto a = place(std::string_view(line).substr(5), " ");
      if (!fault.empty()) return fault;
      const auto b = a && rest.starts_with(" as ") ? place(rest.substr(4), ":") : std::nullopt;
      if (!fault.empty()) return fault;
      const auto reason = b ? Reason(rest) : std::nullopt;
      if (!reason) return where + "shared rows are \"same <group label> <place> as <group label> <place>: <reason>\"";
      if (a->first >= b->first) return where + "the earlier list stands first";
      for (const SameCamRows& s : make.same)
        if (s.first == a->first && s.second == b->first && (s.firstIndex == a->second || s.secondIndex == b->second))
          return where + "a row of the two lists is the same as another already";
      make.same.push_back({a->first, a->second, b->first, b->second, *reason, lineNo});
      continue;
    }
    if (line.starts_with("centerlines ")) {
      const auto g = GroupAtStart(std::string_view(line).substr(12), rest);
      std::string_view after;
      const bool alike = g && rest.starts_with("alike:");
      if (alike) after = rest.substr(5);
      const auto in = g && listed.count(*g) && !alike ? NumberAtStart(rest, after, "/") : std::nullopt;
      const auto ex = in && after.starts_with("/") ? NumberAtStart(after.substr(1), after, ":") : std::nullopt;
      const auto reason = (ex || (alike && listed.count(*g))) ? Reason(after) : std::nullopt;
      if (!reason || (ex && (*in > 999 || *ex > 999)))
        return where + "stated centerlines are \"centerlines <group label> <intake>/<exhaust>: <reason>\" or \"centerlines <group label> alike: <reason>\", after the list's count";
      for (const StatedCamCenterlines& c : make.centerlines)
        if (c.group == *g) return where + "the centerlines of a list stand twice";
      make.centerlines.push_back(
          {*g, ex ? static_cast<int>(*in) : 0, ex ? static_cast<int>(*ex) : 0, alike, *reason, lineNo});
      continue;
    }
    if (line.starts_with("lifters ")) {
      StatedCamLifterGroup l;
      const auto g = GroupAtStart(std::string_view(line).substr(8), rest);
      const auto code = g && listed.count(*g) ? Quoted(rest, rest) : std::nullopt;
      const auto n = code && rest.starts_with(" ") ? NumberAtStart(rest.substr(1), rest) : std::nullopt;
      bool read = n && std::find(std::begin(kCamLifterCodes), std::end(kCamLifterCodes), *code) != std::end(kCamLifterCodes);
      for (std::size_t k = 0; read && k < 7; ++k) {
        const auto lo = rest.starts_with(" ") ? NumberAtStart(rest.substr(1), rest, "-") : std::nullopt;
        const auto hi = lo && rest.starts_with("-") ? NumberAtStart(rest.substr(1), rest) : std::nullopt;
        read = hi && *lo <= *hi && *hi <= 999;
        if (read) l.spans[k] = {static_cast<int>(*lo), static_cast<int>(*hi)};
      }
      if (!read || !rest.empty())
        return where + "a lifter group is \"lifters <group label> \"<code>\" <rows>\" and seven spans \"<lo>-<hi>\", after its list's count";
      l.group = *g;
      l.code = std::string(*code);
      l.rows = *n;
      l.line = lineNo;
      make.lifterGroups.push_back(std::move(l));
      continue;
    }
    // "<word> <figure> <word> <figure>: <reason>" after a count line's words.
    auto twoCounts = [&](std::string_view text, std::string_view first,
                         std::string_view second) -> std::optional<std::pair<int, int>> {
      std::string_view after;
      if (!text.starts_with(std::string(first) + " ")) return std::nullopt;
      const auto a = NumberAtStart(text.substr(first.size() + 1), after);
      if (!a || !after.starts_with(" " + std::string(second) + " ")) return std::nullopt;
      const auto b = NumberAtStart(after.substr(second.size() + 2), after, ":");
      if (!b || !Reason(after)) return std::nullopt;
      return std::pair{static_cast<int>(*a), static_cast<int>(*b)};
    };
    // "separations <group label> <sep>:<rows> ...: <reason>", once a list.
    if (line.starts_with("separations ") && GroupAtStart(std::string_view(line).substr(12), rest)) {
      const auto g = GroupAtStart(std::string_view(line).substr(12), rest);
      const std::size_t colon = rest.find(": ");
      std::string_view counts = rest.substr(0, colon == std::string_view::npos ? 0 : colon);
      bool read = listed.count(*g) && colon != std::string_view::npos && Reason(rest.substr(colon)) && !counts.empty();
      StatedCamCounts::ListSeparations stated{*g, {}, lineNo};
      read = read && SeparationCounts(counts, stated.separations, false);
      if (!read)
        return where + "a list's separations are \"separations <group label> <sep>:<rows> ...: <reason>\", rising, after its count";
      for (const StatedCamCounts::ListSeparations& o : make.counts.listSeparations)
        if (o.group == *g) return where + "the separations of a list stand twice";
      make.counts.listSeparations.push_back(std::move(stated));
      continue;
    }
    if (line.starts_with("separations ")) {
      if (make.counts.separationsLine) return where + "the separations stand twice";
      const std::size_t colon = line.find(": ");
      std::string_view counts = std::string_view(line).substr(12, colon == std::string::npos ? 0 : colon - 12);
      bool read = colon != std::string::npos && Reason(std::string_view(line).substr(colon)) && !counts.empty();
      if (read && counts.ends_with(" others")) {
        counts.remove_suffix(7);
        make.counts.separationsInPart = true;
        read = !counts.empty();
      }
      read = read && SeparationCounts(counts, make.counts.separations, true);
      if (!read) return where + "separations are \"separations <sep>:<rows> ... [others]: <reason>\", rising";
      make.counts.separationsLine = lineNo;
      continue;
    }
    if (line.starts_with("shared in ")) {
      std::string_view after;
      const auto lists = NumberAtStart(std::string_view(line).substr(10), after);
      const auto texts = lists && after.starts_with(" lists ") ? NumberAtStart(after.substr(7), after, ":") : std::nullopt;
      if (!texts || !Reason(after) || *lists < 2 || *lists > 9 || *texts == 0)
        return where + "shared texts are \"shared in <lists> lists <texts>: <reason>\", of 2 to 9 lists";
      for (const auto& [n, t] : make.counts.sharedInLists)
        if (n == int(*lists)) return where + "the texts in " + std::to_string(*lists) + " lists stand twice";
      make.counts.sharedInLists.emplace_back(int(*lists), int(*texts));
      if (!make.counts.sharedLine) make.counts.sharedLine = lineNo;
      continue;
    }
    if (line.starts_with("shared ")) {
      const auto a = GroupAtStart(std::string_view(line).substr(7), rest);
      const auto b = a && rest.starts_with("+ ") ? GroupAtStart(rest.substr(2), rest) : std::nullopt;
      std::string_view after;
      const auto texts = b ? NumberAtStart(rest, after, ":") : std::nullopt;
      if (!texts || !Reason(after) || *texts == 0 || !listed.count(*a) || !listed.count(*b))
        return where + "shared texts are \"shared <group label> + <group label> <texts>: <reason>\", after both lists' counts";
      if (*a >= *b) return where + "the earlier list stands first";
      for (const auto& [pair, n] : make.counts.sharedPairs)
        if (pair == std::pair{*a, *b}) return where + "the texts of the two lists stand twice";
      make.counts.sharedPairs.push_back({{*a, *b}, int(*texts)});
      if (!make.counts.sharedLine) make.counts.sharedLine = lineNo;
      continue;
    }
    if (line.starts_with("split centerlines ")) {
      if (make.counts.centerlinePairsLine) return where + "the split centerlines stand twice";
      const std::size_t colon = line.find(": ");
      std::string_view counts = std::string_view(line).substr(18, colon == std::string::npos ? 0 : colon - 18);
      bool read = colon != std::string::npos && Reason(std::string_view(line).substr(colon)) && !counts.empty();
      while (read && !counts.empty()) {
        std::string_view after;
        const auto in = NumberAtStart(counts, after, "/");
        const auto ex = in && after.starts_with("/") ? NumberAtStart(after.substr(1), after, ":") : std::nullopt;
        const auto rows = ex && after.starts_with(":") ? NumberAtStart(after.substr(1), after) : std::nullopt;
        if (!in || !ex || !rows) {
          read = false;
          break;
        }
        const std::pair<int, int> pair{static_cast<int>(*in), static_cast<int>(*ex)};
        read = *in <= 999 && *ex <= 999 && *in != *ex && (*in + *ex) % 2 == 0 && *rows > 0 &&
               (after.empty() || (after.starts_with(" ") && after.size() > 1));
        for (const auto& [p, n] : make.counts.centerlinePairs) read = read && p != pair;
        if (read) make.counts.centerlinePairs.push_back({pair, static_cast<int>(*rows)});
        counts = after.empty() ? after : after.substr(1);
      }
      if (!read)
        return where + "split centerlines are \"split centerlines <intake>/<exhaust>:<rows> ...: <reason>\", " +
               "each pair unequal, once, on a whole separation";
      make.counts.centerlinePairsLine = lineNo;
      continue;
    }
    // Two counts over all the make's rows: "<key> <first> <n> <second> <n>: <reason>".
    struct TwoCounts {
      std::string_view key, first, second, name, form;
      std::optional<std::pair<int, int>> StatedCamCounts::*counts;
      int StatedCamCounts::*at;
    };
    static constexpr TwoCounts kTwoCounts[] = {
        {"exhausts ", "shorter", "equal", "the exhausts", "exhausts are \"exhausts shorter <texts> [equal <texts>]: <reason>\"",
         &StatedCamCounts::exhausts, &StatedCamCounts::exhaustsLine},
        {"equal intakes ", "larger", "equal", "the equal intakes",
         "equal intakes are \"equal intakes larger <pairs> equal <pairs>: <reason>\"", &StatedCamCounts::equalIntakes,
         &StatedCamCounts::equalIntakesLine},
        {"lift ", "sets", "falling", "the lift sets", "lift sets are \"lift sets <sets> falling <sets>: <reason>\"",
         &StatedCamCounts::liftSets, &StatedCamCounts::liftSetsLine},
        {"equal durations ", "lifts rise", "equal", "the lifts of equal durations",
         "lifts of equal durations are \"equal durations lifts rise <pairs> equal <pairs>: <reason>\"",
         &StatedCamCounts::equalDurationLifts, &StatedCamCounts::equalDurationLiftsLine},
    };
    const auto two = std::find_if(std::begin(kTwoCounts), std::end(kTwoCounts), [&](const TwoCounts& t) {
      return line.starts_with(t.key) && (t.key != "lift " || line.starts_with("lift sets ")) &&
             (t.key != "equal durations " || line.starts_with("equal durations lifts "));
    });
    if (two != std::end(kTwoCounts)) {
      std::optional<std::pair<int, int>>& counts = make.counts.*(two->counts);
      if (counts) return where + std::string(two->name) + " stand twice";
      counts = twoCounts(std::string_view(line).substr(two->key.size()), two->first, two->second);
      // "exhausts shorter <texts>: <reason>": the equal ones not stated (-1).
      if (!counts && two->counts == &StatedCamCounts::exhausts && line.starts_with("exhausts shorter ")) {
        std::string_view after;
        const auto n = NumberAtStart(std::string_view(line).substr(17), after, ":");
        if (n && Reason(after)) counts = std::pair{static_cast<int>(*n), -1};
      }
      if (!counts) return where + std::string(two->form);
      make.counts.*(two->at) = lineNo;
      continue;
    }
    if (line.starts_with("alike ")) {
      const auto p = place(std::string_view(line).substr(6), " ");
      if (!fault.empty()) return fault;
      constexpr std::pair<std::string_view, StatedCamEqualLifts::How> kHows[] = {
          {" tighter", StatedCamEqualLifts::kTighter},
          {" wider", StatedCamEqualLifts::kWider},
          {" exhaust falls", StatedCamEqualLifts::kExhaustFalls},
          {" earlier", StatedCamEqualLifts::kEarlier}};
      const auto how = std::find_if(std::begin(kHows), std::end(kHows), [&](const auto& h) {
        return p && rest.starts_with(std::string(h.first) + ":");
      });
      const auto reason = how != std::end(kHows) ? Reason(rest.substr(how->first.size())) : std::nullopt;
      if (!reason || p->second == 0)
        return where + "pairs alike are \"alike <group label> <place> tighter|wider|earlier|exhaust falls: <reason>\", after the first row";
      for (const StatedCamEqualLifts& e : make.equalLifts)
        if (e.group == p->first && e.index == p->second) return where + "the pair alike stands twice";
      make.equalLifts.push_back({p->first, p->second, how->second, *reason, lineNo});
      continue;
    }
    if (line.starts_with("falls ")) {
      const auto p = place(std::string_view(line).substr(6), ":");
      if (!fault.empty()) return fault;
      const auto reason = p ? Reason(rest) : std::nullopt;
      if (!reason || p->second == 0) return where + "a fall is \"falls <group label> <place>: <reason>\", after the first row";
      for (const StatedCamFall& f : make.falls)
        if (f.group == p->first && f.index == p->second) return where + "the fall stands twice";
      make.falls.push_back({p->first, p->second, *reason, lineNo});
      continue;
    }
    constexpr std::string_view kFields[] = {"IntDur", "ExhDur", "IntLift", "ExhLift", "IntCL", "ExhCL", "LobeSep"};
    // " <field> " at the start of `after`, which then starts after it: the
    // field's number (0-3), or -1 for none.
    const auto FieldAt = [&](std::string_view& after, int fields = 4) {
      if (!after.starts_with(" ")) return -1;
      for (int k = 0; k < fields; ++k)
        if (after.substr(1).starts_with(std::string(kFields[k]) + " ")) {
          after = after.substr(kFields[k].size() + 2);
          return k;
        }
      return -1;
    };
    if (line.starts_with("figure ")) {
      const auto p = place(std::string_view(line).substr(7), " ");
      if (!fault.empty()) return fault;
      std::string_view after = rest;
      const int field = p ? FieldAt(after, 7) : -1;
      const auto value = field >= 0 ? NumberAtStart(after, after, ":") : std::nullopt;
      const auto reason = value ? Reason(after) : std::nullopt;
      if (!reason || *value > 999) return where + "a figure is \"figure <group label> <place> <field> <value>: <reason>\"";
      for (const StatedCamFigure& f : make.figures)
        if (f.group == p->first && f.index == p->second && f.field == field) return where + "the figure stands twice";
      make.figures.push_back({p->first, p->second, field, int(*value), *reason, lineNo});
      continue;
    }
    if (line.starts_with("printed end ")) {
      std::string_view after = std::string_view(line).substr(11);
      const int field = FieldAt(after, 7);
      const bool high = after.starts_with("high:");
      const auto reason = field >= 0 && (high || after.starts_with("low:")) ? Reason(after.substr(high ? 4 : 3)) : std::nullopt;
      if (!reason) return where + "a printed end is \"printed end <field> low|high: <reason>\"";
      for (const StatedCamEnd& e : make.printedEnds)
        if (e.field == field && e.high == high) return where + "the printed end stands twice";
      make.printedEnds.push_back({field, high, *reason, lineNo});
      continue;
    }
    if (line.starts_with("twins ")) {
      const auto p = place(std::string_view(line).substr(6), " ");
      if (!fault.empty()) return fault;
      std::string_view after = rest;
      const auto second = p && after.starts_with(" ") ? NumberAtStart(after.substr(1), after) : std::nullopt;
      const int field = second ? FieldAt(after) : -1;
      const auto a = field >= 0 ? NumberAtStart(after, after, "/") : std::nullopt;
      const auto b = a && after.starts_with("/") ? NumberAtStart(after.substr(1), after, ":") : std::nullopt;
      const auto reason = b ? Reason(after) : std::nullopt;
      if (!reason || *second <= p->second || *second >= make.sizes[static_cast<std::size_t>(p->first)] || *a > 999 ||
          *b > 999 || *a == *b)
        return where + "twins are \"twins <group label> <place> <later place> <field> <first>/<second>: <reason>\"";
      make.twins.push_back({p->first, p->second, *second, field, int(*a), int(*b), *reason, lineNo});
      continue;
    }
    // "<habit of the make>: <reason>", once a make.
    if (const auto habit = std::find_if(std::begin(kCamMakeHabits), std::end(kCamMakeHabits),
                                        [&](std::string_view h) { return line.starts_with(h); });
        habit != std::end(kCamMakeHabits)) {
      const auto reason = Reason(std::string_view(line).substr(habit->size()));
      if (!reason) return where + "\"" + std::string(*habit) + ": <reason>\"";
      if (make.Says(*habit)) return where + "\"" + std::string(*habit) + "\" stands twice";
      make.habits.push_back({std::string(*habit), *reason, lineNo});
      continue;
    }
    if (line.starts_with("own lobes ")) {
      const auto g = GroupAtStart(std::string_view(line).substr(10), rest);
      const auto code = g ? Quoted(rest, rest) : std::nullopt;
      const auto reason = code ? Reason(rest) : std::nullopt;
      if (!reason) return where + "a lifter group's own lobes are \"own lobes <group label> \"<code>\": <reason>\"";
      const auto l = std::find_if(make.lifterGroups.begin(), make.lifterGroups.end(),
                                  [&](const StatedCamLifterGroup& s) { return s.group == *g && s.code == *code; });
      if (l == make.lifterGroups.end()) return where + "own lobes of a lifter group not stated before them";
      if (!l->ownLobes.empty()) return where + "own lobes stand twice";
      l->ownLobes = *reason;
      continue;
    }
    if (line.starts_with("apart ")) {
      const std::string_view text = std::string_view(line).substr(6);
      const std::size_t blank = text.find(' ');
      const std::string_view ruleName = text.substr(0, blank);
      const auto named = std::find_if(std::begin(kCamRuleNames), std::end(kCamRuleNames),
                                      [&](const auto& r) { return r.second == ruleName; });
      if (blank == std::string_view::npos || named == std::end(kCamRuleNames))
        return where + "no rule is named \"" + std::string(ruleName) + "\"";
      CamApart a;
      a.rule = named->first;
      const std::string_view after = text.substr(blank + 1);
      std::optional<std::string> reason;
      if (a.rule == CamRule::Habit) {
        const auto habit = Quoted(after, rest);
        if (!habit || std::find(std::begin(kCamHabitNames), std::end(kCamHabitNames), *habit) == std::end(kCamHabitNames))
          return where + "a habit apart is \"apart habit \"<habit>\": <reason>\", the habit one of those counted";
        a.habit = std::string(*habit);
        reason = Reason(rest);
      } else if (a.rule == CamRule::Separations) {
        const auto g = GroupAtStart(after, rest);
        const auto code = g ? Quoted(rest, rest) : std::nullopt;
        if (!code || std::find(std::begin(kCamLifterCodes), std::end(kCamLifterCodes), *code) == std::end(kCamLifterCodes))
          return where + "a lifter group apart is \"apart separations <group label> \"<lifter code>\": <reason>\"";
        if (!listed.count(*g)) return where + "a lifter group before its list's count";
        a.group = *g;
        a.code = std::string(*code);
        reason = Reason(rest);
      } else {
        const auto p = place(after, ":");
        if (!fault.empty()) return fault;
        if (!p) return where + "a row apart is \"apart <rule> <group label> <place>: <reason>\"";
        std::tie(a.group, a.index) = *p;
        reason = Reason(rest);
      }
      if (!reason) return where + "a rule's row, lifter group or habit set apart names its reason after \": \"";
      a.reason = *reason;
      a.line = lineNo;
      if (!apart.insert({a.rule, a.group, a.index, a.code, a.habit}).second) return where + "stands twice";
      make.apart.push_back(std::move(a));
      continue;
    }
    const auto p = place(line, " ");
    if (!fault.empty()) return fault;
    if (!p) return where + (GroupAtStart(line, rest) ? "a row is <group label> <place> \"<row text>\"" : "an unknown line");
    const auto text = rest.starts_with(" ") ? Quoted(rest.substr(1), rest) : std::nullopt;
    if (!text || !rest.empty()) return where + "a row is <group label> <place> \"<row text>\"";
    if (const std::string form = CamRowFormFault(*text); !form.empty()) return where + form;
    if (!places.insert(*p).second) return where + "place " + std::to_string(p->second) + " stands twice";
    make.rows.push_back({p->first, p->second, std::string(*text), lineNo});
  }
  if (in.bad() || !in.eof()) return name + ": could not be read to its end";
  if (make.make.empty()) return name + ": the make is not named";
  if (!whole) return name + ": says neither \"printed whole\" nor \"printed in part\"";
  if (listed.size() != kCatalogEngineGroups.size()) return name + ": a group's list count is missing";
  make.whole = *whole;
  for (const StatedCamLifts& l : make.lifts)
    if (make.whole || places.count({l.group, l.index}))
      return name + ":" + std::to_string(l.line) + ": the maker prints that row: its lifts are in its text";
  for (const StatedCamDurations& d : make.durations)
    if (make.whole || places.count({d.group, d.index}))
      return name + ":" + std::to_string(d.line) + ": the maker prints that row: its durations are in its text";
  // Two rows that are one text: two printed rows alike.
  for (const SameCamRows& s : make.same) {
    const auto text = [&](CatalogEngineGroup g, std::size_t i) -> const std::string* {
      for (const PrintedCamRow& r : make.rows)
        if (r.group == g && r.index == i) return &r.row;
      return nullptr;
    };
    const std::string *a = text(s.first, s.firstIndex), *b = text(s.second, s.secondIndex);
    if (a && b && *a != *b) return name + ":" + std::to_string(s.line) + ": the maker prints the two rows unlike";
  }
  // The lifter groups a list states add up to it, in the order of the codes,
  // and each printed row stands in the group of its code.
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    std::size_t at = 0;
    int last = 0;
    for (const StatedCamLifterGroup& l : make.lifterGroups) {
      if (l.group != g) continue;
      last = l.line;
      for (const PrintedCamRow& r : make.rows)
        if (r.group == g && r.index >= at && r.index < at + l.rows && r.row.substr(38) != l.code)
          return name + ":" + std::to_string(r.line) + ": the row stands among the \"" + l.code + "\" rows of its list";
      at += l.rows;
    }
    for (const SameCamRows& s : make.same)
      for (const auto& [sg, si] : {std::pair{s.first, s.firstIndex}, std::pair{s.second, s.secondIndex}}) {
        if (sg != g) continue;
        const auto other = s.first == g ? std::pair{s.second, s.secondIndex} : std::pair{s.first, s.firstIndex};
        std::size_t from = 0, otherFrom = 0;
        std::string code, otherCode;
        for (const StatedCamLifterGroup& l : make.lifterGroups) {
          if (l.group == g) {
            if (si >= from && si < from + l.rows) code = l.code;
            from += l.rows;
          }
          if (l.group == other.first) {
            if (other.second >= otherFrom && other.second < otherFrom + l.rows) otherCode = l.code;
            otherFrom += l.rows;
          }
        }
        if (!code.empty() && !otherCode.empty() && code != otherCode)
          return name + ":" + std::to_string(s.line) + ": the two rows stand among rows of other lifters";
      }
    if (last != 0 && at != make.sizes[static_cast<std::size_t>(g)])
      return name + ":" + std::to_string(last) + ": the lifter groups of " + std::string(catalogEngineGroupLabel(g)) +
             " hold " + std::to_string(at) + " rows, not the " + std::to_string(make.sizes[static_cast<std::size_t>(g)]) +
             " of its list";
  }
  if (make.whole)
    for (CatalogEngineGroup g : kCatalogEngineGroups)
      if (std::count_if(make.rows.begin(), make.rows.end(), [&](const PrintedCamRow& r) { return r.group == g; }) !=
          static_cast<std::ptrdiff_t>(make.sizes[static_cast<std::size_t>(g)]))
        return name + ": printed whole, but the " + std::string(catalogEngineGroupLabel(g)) + " list lacks a row";
  return {};
}

}  // namespace detail

// Reads every "*.txt" file of `folder`, a make each.
inline PrintedCamMakes ReadPrintedCamMakes(const std::filesystem::path& folder) {
  PrintedCamMakes all;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (entry->path().extension() == ".txt") files.push_back(entry->path());
  if (error) {
    all.fault = folder.string() + ": " + error.message();
    return all;
  }
  if (files.empty()) {
    all.fault = folder.string() + ": holds no make's file";
    return all;
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    PrintedCamMake make;
    all.fault = detail::ReadMake(file, make);
    if (!all.fault.empty()) return all;
    for (const PrintedCamMake& m : all.makes)
      if (m.make == make.make) {
        all.fault = make.file + ": the make \"" + make.make + "\" is also in " + m.file;
        return all;
      }
    all.makes.push_back(std::move(make));
  }
  return all;
}

}  // namespace plemvar::cam_rows_printed
