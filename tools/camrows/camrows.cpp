// Writes the cam table sources of the makes whose lists the makers print only
// in part: each list is the maker's own rows at their places (as the maker's
// file in makers/cams gives them, with each list's stated count) with our
// typical rows in the places between, read in order from the make's file
// beside this one. Every such make has its file; a make whose lists are
// printed whole has none.
//
//   camrows <repository folder> <folder to write the sources to>
//
// reads tools/camrows/*.rows and makers/cams/*.txt of the repository folder.
// A row of ours whose lifts its list states (a "lifts" line of the maker's
// file) must carry them; two rows the maker's file states are one text (a
// "same" line) must be. Each reader stops at a line it does not understand
// (an unknown line, a line given twice, trailing words, a figure that is not
// a plain whole number, a carriage return, a byte that is not UTF-8), naming
// the file and line; so does a list whose rows do not add up to its stated
// count, naming the maker's file and the line of that count.
//
// A .rows file holds, line by line:
//   # ...                     a note on the data, not written out
//   make <caption>            the make, as its printed rows name it
//   source <file name>        the table source to write
//   function <name>           the function that returns the make's catalog
//   draw <seed>               every list is drawn whole (see "Lists drawn
//                             whole" below), no row of ours given
//   lifter runs               each run of one lifter code in a list gets a
//                             comment line inside the list ("hydraulic, 58 rows")
//   // ...                    before the first list: the source's opening
//                             comment; after a list line: a comment above it
//   list <group label>        the list of that group follows (labels as
//                             catalogEngineGroupLabel gives them)
//   list <label> + <label> as <array name>
//                             one list that both groups share
//   <our row>                 the next of our rows of that list
// "{maker's rows}" in the opening comment stands for the places of the
// maker's own rows, list by list (0-based, runs joined as "16-17").
//
// Our rows are written short: intake/exhaust duration, intake/exhaust lift,
// intake/exhaust centerline, the lobe separation, the lifter code. A pair
// with both figures equal is written once, and the lobe separation is left
// out when it is the mean of the centerlines:
//   236 572 110 R               " 236/236   572/572   110/110   110    R "
//   222/238 480/514 110 H       " 222/238   480/514   110/110   110    H "
//   216 510 115/109 108 H       " 216/216   510/510   115/109   108    H "
// A single-pattern grind (one duration for both lobes) thus reads as one
// duration, as the makers' catalogs list them.
//
// Our grinds are ground from the make's lobe library, as the makers grind
// theirs: a lift written "L" is the lift of the make's lobe of that duration
// and lifter code, at the list's rocker ratio (its lobe lift times the ratio).
// The library holds first every lobe the maker's own rows give (at the lift
// most of them give it); a lift written out is a lobe of ours, new to the
// library where the make's rows leave a gap, or another lobe of a duration the
// library already holds (a grind some stated figure holds at its own lift):
//   216/228 L 107/117 H         both lobes from the library
//   216/228 L/486 107/117 H     the exhaust lobe a lobe of its own
//
// Running it again over unchanged files writes the same sources byte for
// byte; the test CamRowsGenerated keeps the committed sources so.
//
// With CAMROWS_SURVEY=1 in its environment it does not stop at the first
// lifter group no drawing holds: it names every such group with what broke
// its drawings (and how often), and every make that stops, then writes the
// makes that drew whole.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "comment_lines.h"
#include "makers_cam_rows.h"
#include "catalogs/cams/cam_catalog.h"
#include "shop/cam_row.h"

namespace {

using plemvar::CatalogEngineGroup;
using plemvar::kCatalogEngineGroups;
namespace printed = plemvar::cam_rows_printed;

// Each group's label and the name of its array in the sources.
struct GroupNames {
  std::string_view label;
  std::string_view array;
  std::string_view field;
};
constexpr GroupNames kGroupNames[] = {
    {"SB Chevy", "kSBChevy", "sbChevy"},
    {"BB Chevy", "kBBChevy", "bbChevy"},
    {"Ford 289-302", "kFord289_302", "ford289_302"},
    {"Ford 351W", "kFord351W", "ford351W"},
    {"Ford 351-400", "kFord351_400", "ford351_400"},
    {"Ford FE block", "kFordFE", "fordFE"},
    {"Ford 429-460", "kFord429_460", "ford429_460"},
    {"Mopar A block", "kMoparA", "moparA"},
    {"Mopar B/RB", "kMoparBRB", "moparBRB"},
};
const GroupNames& NamesOf(CatalogEngineGroup g) { return kGroupNames[static_cast<int>(g)]; }

// Whether a make's lists are being written in a survey: a stop there ends
// that make only.
bool surveyingMake = false;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::cerr << "camrows: " << where << ": " << what << '\n';
  if (surveyingMake) throw 1;
  std::exit(1);
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A whole number of three digits at most, written with digits only (no
// leading zero).
int Figure(const std::string& text, const std::string& where) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos ||
      (text.size() > 1 && text[0] == '0'))
    Fail(where, "\"" + text + "\" is not a figure of three digits");
  return static_cast<int>(plemvar::LeadingValue(text));
}

// "a/b" or "a" (both figures a).
std::pair<int, int> FigurePair(const std::string& text, const std::string& where) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) {
    const int v = Figure(text, where);
    return {v, v};
  }
  return {Figure(text.substr(0, slash), where), Figure(text.substr(slash + 1), where)};
}

// A figure without the blank SignedText puts before it.
std::string Digits(int v) { return plemvar::SignedText(v).substr(1); }

using printed::kListRocker;
using printed::RockerOf;

// "a/b" or "a" of lifts, where "L" stands for the lift of the make's lobe of
// that duration (none here).
std::pair<std::optional<int>, std::optional<int>> LiftPair(const std::string& text, const std::string& where) {
  auto one = [&](const std::string& t) -> std::optional<int> {
    if (t == "L") return std::nullopt;
    return Figure(t, where);
  };
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) {
    const std::optional<int> v = one(text);
    return {v, v};
  }
  return {one(text.substr(0, slash)), one(text.substr(slash + 1))};
}

// One of our rows as its short form gives it: a lift left to the lobe
// library is none until the make's library is known.
struct ShortRow {
  std::string where;
  int intDur = 0, exhDur = 0;
  std::optional<int> intLift, exhLift;
  int intCL = 0, exhCL = 0, lobeSep = 0;
  std::string code;  // two characters, as the row's last columns
};

ShortRow ReadShortRow(std::string_view line, const std::string& where) {
  const std::vector<std::string> w = Words(line);
  if (w.size() != 4 && w.size() != 5) Fail(where, "a row is durations, lifts, centerlines, [separation,] lifter");
  std::string joined;
  for (const std::string& word : w) joined += (joined.empty() ? "" : " ") + word;
  if (joined != line) Fail(where, "a row's words stand one blank apart");
  ShortRow r;
  r.where = where;
  std::tie(r.intDur, r.exhDur) = FigurePair(w[0], where);
  std::tie(r.intLift, r.exhLift) = LiftPair(w[1], where);
  std::tie(r.intCL, r.exhCL) = FigurePair(w[2], where);
  if (w.size() == 5) {
    r.lobeSep = Figure(w[3], where);
  } else {
    if ((r.intCL + r.exhCL) % 2 != 0) Fail(where, "the centerlines have no whole mean: give the lobe separation");
    r.lobeSep = (r.intCL + r.exhCL) / 2;
  }
  const std::string& code = w.back();
  if (code != "H" && code != "HR" && code != "R" && code != "S" && code != "M" && code != "HM")
    Fail(where, "lifter code \"" + code + "\"");
  r.code = code.size() == 1 ? code + " " : code;
  return r;
}

// A make's lobe library: for each lifter code and rocker ratio, each lobe
// duration with the valve lift it gives at that ratio. The make's own rows
// fill it first (a duration they give at several lifts keeps the lift most of
// them give, the first of equals); then the lobes our rows give lifts of, at
// durations no list of the make has a lobe of, in list order. A lift left to the library is
// its lobe's at the list's ratio, or the lobe lift times the ratio when the
// make grinds that lobe only for lists of another ratio.
class LobeLibrary {
 public:
  void AddGiven(const std::string& code, int rocker, int duration, int lift) {
    std::vector<std::pair<int, int>>& lifts = given_[{code, rocker, duration}];
    const auto it = std::find_if(lifts.begin(), lifts.end(), [&](const auto& l) { return l.first == lift; });
    if (it == lifts.end()) lifts.emplace_back(lift, 1);
    else ++it->second;
  }
  void CloseGiven() {
    for (const auto& [key, lifts] : given_) {
      const auto most = std::max_element(lifts.begin(), lifts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
      lobes_[key] = most->first;
    }
  }
  // A lobe of ours is new only where no list of any ratio has one of its
  // duration: the lists of other ratios grind the same lobe.
  void AddOurs(const std::string& code, int rocker, int duration, int lift) {
    for (int other : kListRocker)
      if (lobes_.count({code, other, duration})) return;
    lobes_.emplace(Key{code, rocker, duration}, lift);
  }
  std::optional<int> Lift(const std::string& code, int rocker, int duration) const {
    if (const auto it = lobes_.find({code, rocker, duration}); it != lobes_.end()) return it->second;
    for (int other : kListRocker)
      if (const auto it = lobes_.find({code, other, duration}); it != lobes_.end())
        return static_cast<int>(std::lround(double(it->second) * rocker / other));
    return std::nullopt;
  }

 private:
  using Key = std::tuple<std::string, int, int>;
  std::map<Key, std::vector<std::pair<int, int>>> given_;
  std::map<Key, int> lobes_;
};

// ---- Lists drawn whole ----------------------------------------------------
//
// A make whose .rows file says "draw <seed>" has no rows of ours written out:
// each of its lists is drawn whole, lifter group by lifter group, the way the
// maker grinds its own. The maker's file states each lifter group of a list
// (its rows and the span of each figure); the maker's printed rows stand at
// their places, as do the rows a list shares with another ("same" lines of
// the maker's file: a row the maker prints, or one drawn in an earlier list,
// which while it is drawn keeps to the later lists too; where the file states
// only how many texts lists share, "shared" lines, the texts of ours that make
// up those counts are given places first, see "Texts several lists share, by
// count" below); each run of places between them is drawn:
//   - intake durations spread over the run, between the printed rows around
//     it (or the group's stated ends), even or odd about as often as the
//     maker's; a row whose intake duration its list states stands at it
//     first, the rows around it spread to it;
//   - each exhaust duration the intake plus a split the make's own printed
//     rows of that lifter code use;
//   - each lift the lobe of that duration from the make's lobe library times
//     the list's rocker ratio: the printed lobes first, and for a duration the
//     make prints none of, a lobe of ours on the line through the make's
//     printed lobes of that lifter code (of its flat tappet code where the
//     make prints no roller of it), ground to a whole thousandth; a group
//     the maker's file says grinds lobes of its own ("own lobes") has them
//     on the line of its stated spans, and the make's lobes of a code it
//     prints none of lie on the line the list states of the group; where the
//     maker's file says "lobes fit the stated lifts", the lobes of ours
//     ground to the lifts a group states where the library's lift past them;
//   - an exhaust lobe no shorter than the intake lifting no less, but as the
//     make's own rows allow: a long roller where the make's own long rollers
//     lift it less, a longer exhaust by no greater a share of the intake
//     lift than the make's own (wherever the intake lift may not come down,
//     or everywhere where the maker's file says "longer exhausts lifting
//     less"), and a single-pattern grind at the end of the intake lifts
//     where the list's exhaust lifts end below it (the one row of ours with
//     the longest intake, drawn single-pattern); where the maker's file says
//     "exhaust lifts at most the intake", no exhaust lifting more than its
//     intake instead, a single-pattern grind both alike and a dual-pattern
//     one less about as often as the make's own and by no more;
//   - centerlines and lobe separation as the list states them of every row
//     of ours (or both on the separation, where it says so), or as one of
//     the make's printed rows of that lifter code near the row's intake
//     duration grinds them (the wider for a short cam, where the maker's
//     file says "short cams on wide separations");
//   - where the printed rows do not reach a stated end of a span, the drawn
//     row nearest it stands at it (for a lift, again after lift is held to
//     duration);
//   - where the make's file says so, odd intake durations, single-pattern
//     grinds and both centerlines alike as often over all our rows of the
//     make as over the maker's own, whatever the lifter codes ("... as often
//     over the make"), and every lobe of ours rounded to .010 in. ("lobe
//     lifts ending in 0");
//   - a row whose list states both its lifts, the exhaust's lower, no
//     single-pattern grind; and where the make's file says "shorter exhausts
//     all printed", no row of ours at the intake of a known row with an
//     exhaust no longer than its intake just after it;
//   - where the make's file says "grinds kept to later lists' exhausts", a
//     row of ours a later list shares takes its exhaust within that list's
//     lifter group's span as it draws it (single-pattern where it stands
//     first in a group whose shortest exhaust is its shortest intake);
//   - where the make's file says "equal durations on later centerlines", a
//     row of ours with the durations of the row before it that would nearly
//     twin it stands a degree or two later;
//   - where only the maker's rows hold an end of the make's spans ("ends
//     printed", "printed end"), no row of ours at it: none takes the
//     centerlines of a printed row there or is put there to reach its
//     group's end, and a run after the row with the make's longest exhaust
//     stays above its intake.
// A drawn group is kept only when it holds every stated span end to end,
// the order of the list, lift that follows duration, no row that nearly
// twins another of its list, no text another list or row of the make
// holds, no grind another list holds at other lobe lifts (nor one that a
// later lifter group's stated ends fix at other lifts), no row of a kind
// the make's lists name every one of ("... all printed") and, where the
// maker's file says "centerline pairs the maker's", no row of ours beside
// one that differs from it in its centerlines alone; otherwise the group is
// drawn again. The draws come from one seeded
// generator, so the same files give the same lists.
//
// A make's file may state counts over all the rows of its lists, the
// maker's and ours (how many rows stand at each lobe separation, how many
// texts have a shorter or an equal exhaust, how many neighbouring rows share
// an intake duration, how many sets of rows share an intake lift, how the
// lifts go between neighbours of equal durations), the places
// where a figure falls or two rows stand one field apart, a figure of a row it
// does not print, and that only the maker's rows reach the ends of the make's
// spans (every end, or those it names). Then, before any list is drawn, what the printed rows leave of each
// count is dealt out among the lifter groups (see "A make's stated counts"
// below), and each group is drawn to hold its share and its stated places
// exactly. A make that states none of these draws as it did without them.

// A seeded generator whose sequence the standard fixes (mt19937's raw output).
class Draws {
 public:
  explicit Draws(std::uint32_t seed) : gen_(seed) {}
  int Below(int n) { return static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }
  double Unit() { return static_cast<double>(gen_()) / 4294967296.0; }

 private:
  std::mt19937 gen_;
};

struct Grind {
  int f[7] = {};  // intake/exhaust duration, intake/exhaust lift, intake/exhaust centerline, lobe separation
  std::string code;
  bool ours = false;
  bool apartFromLift = false;  // a row the make's file sets apart from lift following duration
  bool liftsStated = false;    // a row of ours whose lifts its list states
  int figureStated = 0;        // the fields (bits) of a row of ours its list states
  bool separationDealt = false;  // a row of ours several lists share, its separation dealt before drawing
  bool apartFromRoller = false;  // a row the make's file sets apart from rollers lifting no less than flat tappets
};
enum Field { kIntDur, kExhDur, kIntLift, kExhLift, kIntCL, kExhCL, kSep };

Grind GrindOf(std::string_view row) {
  const plemvar::CamRowFields r = plemvar::readCamRow(row);
  Grind g;
  const double v[7] = {r.IntDur, r.ExhDur, r.IntLift, r.ExhLift, r.IntCL, r.ExhCL, r.LobeSep};
  for (int k = 0; k < 7; ++k) g.f[k] = static_cast<int>(v[k]);
  g.code = std::string(r.LifterCode);
  return g;
}

std::string TextOf(const Grind& g) {
  return plemvar::BuildCamRow({double(g.f[0]), double(g.f[1]), double(g.f[2]), double(g.f[3]), double(g.f[4]),
                               double(g.f[5]), double(g.f[6])},
                              g.code)
      .value();
}

// The flat tappet code a roller code grinds its lobes after, where the make
// prints none of the roller's own: "H " for "HR", "S " for "R ".
std::string Kin(const std::string& code) {
  if (code == "HR") return "H ";
  if (code == "R ") return "S ";
  return code;
}

// The make's lobes of one lifter code: each printed lobe (valve lift over the
// list's rocker ratio), and the line our lobes lie on.
class DrawnLobes {
 public:
  DrawnLobes(const printed::PrintedCamMake& make, const LobeLibrary& printedLifts)
      : printedLifts_(printedLifts) {
    int roundLifts = 0;
    for (const printed::PrintedCamRow& r : make.rows) {
      // A row the make's file sets apart from lift following duration grinds
      // no lobe of the library.
      if (std::any_of(make.apart.begin(), make.apart.end(), [&](const printed::CamApart& a) {
            return a.rule == printed::CamRule::LiftAndDuration && a.group == r.group && a.index == r.index;
          }))
        continue;
      const Grind g = GrindOf(r.row);
      const double rocker = RockerOf(r.group) / 100.0;
      lobes_[g.code][g.f[kIntDur]].push_back(g.f[kIntLift] / rocker);
      lobes_[g.code][g.f[kExhDur]].push_back(g.f[kExhLift] / rocker);
      all_.emplace_back(g.f[kIntDur], g.f[kIntLift] / rocker);
      all_.emplace_back(g.f[kExhDur], g.f[kExhLift] / rocker);
      roundLifts += g.f[kIntLift] % 10 == 0;
    }
    roundsLifts_ = roundLifts * 5 >= static_cast<int>(make.rows.size());
  }
  // The valve lift of the lobe of `duration` at `rocker` (hundredths).
  int Valve(const std::string& code, int rocker, int duration) const {
    if (const std::optional<int> lift = printedLifts_.Lift(code, rocker, duration); lift && Printed(code, duration))
      return *lift;
    // A lobe of ours, ground to a whole thousandth as the makers grind
    // theirs, its valve lift that lobe at the ratio; the valve lift rounded
    // to .010 in. where that moves it .002 in. or less, as the makers round
    // theirs; a make whose printed intake lifts end in 0 less often than one
    // in five rounds only where that moves it .001 in.
    const int lift = static_cast<int>(std::lround(std::round(Lobe(code, duration)) * rocker / 100.0));
    const int round = (lift + 5) / 10 * 10;
    return std::abs(round - lift) <= (roundsLifts_ ? 2 : 1) ? round : lift;
  }
  // Whether the make's own rows give the lobe of that code and duration.
  bool Given(const std::string& code, int rocker, int duration) const {
    return printedLifts_.Lift(code, rocker, duration).has_value();
  }
  // Whether the make prints a lobe of that code and duration, or of that code at all.
  bool Printed(const std::string& code, int duration) const {
    const auto it = lobes_.find(code);
    return it != lobes_.end() && it->second.count(duration);
  }
  bool PrintsCode(const std::string& code) const { return lobes_.count(code) > 0; }

 private:
  // A lobe of ours: on the line through the make's printed lobes of the code
  // (each duration at the mean of its lifts); past their ends along the slope
  // of all its lobes.
  double Lobe(const std::string& code, int duration) const {
    std::vector<std::pair<int, double>> line;
    if (!lobes_.count(code) && code != Kin(code)) return Lobe(Kin(code), duration);
    if (const auto it = lobes_.find(code); it != lobes_.end())
      for (const auto& [d, lifts] : it->second) {
        double mean = 0;
        for (double l : lifts) mean += l / static_cast<double>(lifts.size());
        line.emplace_back(d, mean);
      }
    const double slope = Slope();
    if (line.empty()) return 0;
    if (duration <= line.front().first) return line.front().second - slope * (line.front().first - duration);
    if (duration >= line.back().first) return line.back().second + slope * (duration - line.back().first);
    for (std::size_t k = 1; k < line.size(); ++k)
      if (duration <= line[k].first) {
        const double t = double(duration - line[k - 1].first) / (line[k].first - line[k - 1].first);
        return line[k - 1].second + t * (line[k].second - line[k - 1].second);
      }
    return line.back().second;
  }
  // Lobe lift per degree over every printed lobe of the make.
  double Slope() const {
    double mx = 0, my = 0;
    for (const auto& [d, l] : all_) {
      mx += d / double(all_.size());
      my += l / double(all_.size());
    }
    double sxy = 0, sxx = 0;
    for (const auto& [d, l] : all_) {
      sxy += (d - mx) * (l - my);
      sxx += (d - mx) * (d - mx);
    }
    return sxx > 0 ? sxy / sxx : 1.5;
  }

  const LobeLibrary& printedLifts_;
  bool roundsLifts_ = true;
  std::map<std::string, std::map<int, std::vector<double>>> lobes_;
  std::vector<std::pair<int, double>> all_;
};

// Two rows a builder would take for one cam: within 2 degrees of both
// durations, .008 in. of both lifts and 1 degree of lobe separation.
bool NearTwins(const Grind& a, const Grind& b) {
  return a.code == b.code && std::abs(a.f[kIntDur] - b.f[kIntDur]) <= 2 && std::abs(a.f[kExhDur] - b.f[kExhDur]) <= 2 &&
         std::abs(a.f[kIntLift] - b.f[kIntLift]) <= 8 && std::abs(a.f[kExhLift] - b.f[kExhLift]) <= 8 &&
         std::abs(a.f[kSep] - b.f[kSep]) <= 1;
}


// A lifter group no drawing holds, with the places the shared texts of ours
// were given: the make is drawn again with other places.
struct PlacesHoldNoDrawing {
  std::string what;
};

class MakeDrawing {
 public:
  MakeDrawing(const printed::PrintedCamMake& make, const LobeLibrary& printedLifts, std::uint32_t seed,
              std::optional<std::map<int, std::pair<int, int>>> setsDrawn = std::nullopt)
      : make_(make), lobes_(make, printedLifts), draws_(seed), fitLobes_(make.Says("lobes fit the stated lifts")),
        setsDrawn_(std::move(setsDrawn)) {
    int dual = 0, lower = 0;
    for (const printed::PrintedCamRow& r : make.rows) {
      const Grind g = GrindOf(r.row);
      printedOf_[g.code].push_back(g);
      texts_.insert(r.row);
      // A longer exhaust lobe lifting less than the intake, as the maker grinds some.
      if (g.f[kExhDur] > g.f[kIntDur] && g.f[kExhLift] < g.f[kIntLift]) {
        const double less = double(g.f[kIntLift] - g.f[kExhLift]) / g.f[kIntLift];
        lessBy_ = std::max(lessBy_.value_or(0.0), less);
        if (g.code == "R ") rollersFrom_ = std::min(rollersFrom_.value_or(g.f[kIntDur]), g.f[kIntDur]);
      }
      grinds_[GrindKey(g)].emplace_back(r.group, g);
      cams_[CamKey(g)].emplace_back(r.group, r.row);
      singleShare_ += (g.f[kIntDur] == g.f[kExhDur]) / double(make.rows.size());
      equalCLShare_ += (g.f[kIntCL] == g.f[kExhCL]) / double(make.rows.size());
      oddShare_ += (g.f[kIntDur] % 2 != 0) / double(make.rows.size());
      printedAt_[{r.group, r.index}] = g;
      // How often a dual-pattern row of the make's own lifts its exhaust less.
      if (g.f[kIntDur] != g.f[kExhDur]) {
        ++dual;
        lower += g.f[kExhLift] < g.f[kIntLift];
      }
    }
    lowerShare_ = dual ? double(lower) / dual : 0;
    // The rows two lists share, joined into one text each.
    for (const printed::SameCamRows& s : make.same) Join({s.first, s.firstIndex}, {s.second, s.secondIndex});
    makeSpan_.fill({1000, -1});
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups)
      for (int f = 0; f < 7; ++f) {
        const auto [lo, hi] = l.spans[static_cast<std::size_t>(f)];
        makeSpan_[f] = {std::min(makeSpan_[f].first, lo), std::max(makeSpan_[f].second, hi)};
      }
    for (const printed::PrintedCamRow& r : make.rows) {
      const Grind g = GrindOf(r.row);
      for (int f = 0; f < 7; ++f) {
        if (g.f[f] == makeSpan_[f].first) printedEnds_.insert({f, false});
        if (g.f[f] == makeSpan_[f].second) printedEnds_.insert({f, true});
      }
    }
    if (make.counts.sharedLine) ShareTextsByCount();
    // A lifter group whose printed rows reach none of the four low (or high)
    // ends of its durations and lifts, on one stated pair of centerlines,
    // grinds its row of ours at those ends: a list drawn before it holds
    // that grind only at those lifts.
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
      const std::size_t start = FirstPlace(l);
      std::size_t printed = 0;
      std::array<std::set<int>, 4> given;
      for (const printed::PrintedCamRow& r : make.rows)
        if (r.group == l.group && r.index >= start && r.index < start + l.rows) {
          const Grind g = GrindOf(r.row);
          for (int f = 0; f < 4; ++f) given[f].insert(g.f[f]);
          ++printed;
        }
      const auto& sp = l.spans;
      if (printed == l.rows || sp[kIntCL].first != sp[kIntCL].second || sp[kExhCL].first != sp[kExhCL].second) continue;
      // (A group whose every row but the printed ones is a row of an earlier
      // list grinds none of its own: those rows are ground there.)
      bool own = false;
      for (std::size_t j = start; j < start + l.rows && !own; ++j) {
        const std::vector<Place> members = Members({l.group, j});
        own = !printedAt_.count({l.group, j}) &&
              std::none_of(members.begin(), members.end(), [&](const Place& m) { return m.first < l.group; });
      }
      if (!own) continue;
      for (const bool high : {false, true}) {
        Grind end{{0, 0, 0, 0, sp[kIntCL].first, sp[kExhCL].first, (sp[kIntCL].first + sp[kExhCL].first) / 2}, l.code};
        bool open = true;
        for (int f = 0; f < 4; ++f) {
          end.f[f] = high ? sp[f].second : sp[f].first;
          open = open && !given[f].count(end.f[f]);
        }
        if (open) endGrinds_[GrindKey(end)].emplace_back(l.group, end);
      }
    }
    const printed::StatedCamCounts& c = make_.counts;
    if (!make_.equalLifts.empty() && !c.equalDurationLifts)
      Fail(make_.file + ":" + std::to_string(make_.equalLifts.front().line),
           "pairs alike stand only beside the lifts of equal durations (\"equal durations lifts rise ...\")");
    if (!c.separations.empty() || c.exhausts || c.equalIntakes || c.liftSets || c.equalDurationLifts || !make_.falls.empty() ||
        !make_.twins.empty() || !c.centerlinePairs.empty() || !c.listSeparations.empty())
      Plan();
    ReserveSharedStarts();
  }
  // The list of `g`, its printed rows at their places and the others drawn.
  std::vector<std::string> List(CatalogEngineGroup g, const std::string& where) {
    const std::size_t size = make_.sizes[static_cast<std::size_t>(g)];
    std::vector<std::optional<Grind>> list(size);
    for (const printed::PrintedCamRow& r : make_.rows)
      if (r.group == g) {
        list[r.index] = GrindOf(r.row);
        list[r.index]->apartFromRoller = Apart(printed::CamRule::RollerLift, g, r.index);
      }
    // A row the list shares with a row the maker prints, or with a list drawn
    // before, stands as that row.
    for (std::size_t i = 0; i < size; ++i)
      if (!list[i])
        if (const std::optional<Grind> fixed = Fixed({g, i})) list[i] = *fixed;
    if (!make_.same.empty()) PlaceBounds(g, where);
    std::size_t at = 0;
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
      if (l.group != g) continue;
      bool drawn = false;
      faults_.clear();
      for (int attempt = 0; attempt < 20000 && !drawn; ++attempt) drawn = DrawGroup(l, at, list, g);
      if (!drawn && std::getenv("CAMROWS_SURVEY")) {
        std::cerr << make_.file << ":" << l.line << " " << NamesOf(g).label << " " << l.code << ": " << FaultsText() << "\n";
        for (std::size_t i = at; i < at + l.rows; ++i)
          if (!list[i]) {
            Grind d;
            for (int f = 0; f < 7; ++f) d.f[f] = l.spans[static_cast<std::size_t>(f)].first;
            d.code = l.code;
            d.ours = true;
            list[i] = d;
          }
        drawn = true;
      }
      if (!drawn && make_.counts.sharedLine)
        throw PlacesHoldNoDrawing{make_.file + ":" + std::to_string(l.line) + ": no drawing of the \"" + l.code +
                                  "\" rows holds what the list states of them (" + FaultsText() + ")"};
      if (!drawn)
        Fail(make_.file + ":" + std::to_string(l.line),
             "no drawing of the \"" + l.code + "\" rows holds what the list states of them (" + FaultsText() + ")");
      at += l.rows;
    }
    if (at != size) Fail(where, std::string(NamesOf(g).label) + ": the make's file states no lifter groups of it");
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < size; ++i) drawnAt_[{g, i}] = *list[i];
    for (const std::optional<Grind>& r : list) {
      rows.push_back(TextOf(*r));
      texts_.insert(rows.back());
      if (r->ours) grinds_[GrindKey(*r)].emplace_back(g, *r);
      if (r->ours) cams_[CamKey(*r)].emplace_back(g, rows.back());
    }
    return rows;
  }

  // The sets of rows sharing an intake lift, and the falling ones, of each
  // lifter group (by line) of the lists drawn.
  std::map<int, std::pair<int, int>> LiftSetsDrawn() const {
    std::map<int, std::pair<int, int>> sets;
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
      std::vector<Grind> rows;
      for (std::size_t i = FirstPlace(l); i < FirstPlace(l) + l.rows; ++i)
        if (const auto it = drawnAt_.find({l.group, i}); it != drawnAt_.end()) rows.push_back(it->second);
      sets[l.line] = LiftSetsOf(rows);
    }
    return sets;
  }

 private:
  // ---- Rows two lists share ----
  //
  // A row the maker prints gives every row shared with it its text; a list
  // drawn before gives its shared rows to the lists drawn after it. While a
  // list is drawn, each of its rows shared with a later list also keeps to
  // that list: its figures within the spans of its lifter group there, and its
  // intake duration between the rows around it there that are known (printed,
  // or shared with a list drawn before), as every list runs from its lifter
  // group's shortest intake to its longest. Two shared rows that stand in one
  // order here and in the other there hold the rows between them to one
  // pair of durations.
  using Place = std::pair<CatalogEngineGroup, std::size_t>;

  Place Find(Place p) {
    const auto it = parent_.find(p);
    if (it == parent_.end() || it->second == p) return p;
    return it->second = Find(it->second);
  }
  void Join(Place a, Place b) {
    a = Find(a);
    b = Find(b);
    parent_.emplace(a, a);
    if (a != b) parent_[b] = a;
  }
  // The places that are one text with `p`, `p` among them.
  std::vector<Place> Members(Place p) {
    std::vector<Place> members{p};
    const Place root = Find(p);
    std::vector<Place> keys;
    for (const auto& [k, v] : parent_) keys.push_back(k);
    for (const Place& k : keys)
      if (k != p && Find(k) == root) members.push_back(k);
    return members;
  }
  // Whether a row of grind `r` at place `p` would stand beside a known row
  // of its lifter group (places `first` to `end`) with its durations.
  bool EqualBesideKnown(Place p, const Grind& r, std::size_t first, std::size_t end) {
    for (const std::size_t j : {p.second - 1, p.second + 1})
      if (j >= first && j < end)
        if (const std::optional<Grind> o = Fixed({p.first, j});
            o && o->f[kIntDur] == r.f[kIntDur] && o->f[kExhDur] == r.f[kExhDur])
          return true;
    return false;
  }
  // The row a place stands as before it is drawn: the maker's, or a drawn
  // list's shared with it.
  std::optional<Grind> Fixed(Place p) {
    const std::vector<Place> members = Members(p);
    for (const Place& m : members)
      if (const auto it = printedAt_.find(m); it != printedAt_.end()) return it->second;
    for (const Place& m : members)
      if (const auto it = drawnAt_.find(m); it != drawnAt_.end()) {
        Grind g = it->second;
        g.ours = false;
        g.apartFromLift = false;
        return g;
      }
    return std::nullopt;
  }
  // A row several lists share, dealt its separation before drawing, that
  // starts its lifter group in every list it stands in, where each group
  // starts its durations and its lifts at one figure and no row of ours has
  // an exhaust shorter than its intake, is that single-pattern grind at the
  // groups' lowest lifts on its separation: a list drawn before it holds
  // that grind only at those lifts (as a group's ends fix, above).
  void ReserveSharedStarts() {
    if (!noShorterOfOurs_ && !shorterAllPrinted_) return;
    for (const auto& [p, sep] : sharedSeparations_) {
      std::optional<std::array<int, 4>> ends;
      bool starts = true;
      for (const Place& m : Members(p)) {
        const auto [ml, at] = LifterGroupAt(m);
        if (!ml || m.second != at || printedAt_.count(m)) {
          starts = false;
          break;
        }
        const auto& sp = ml->spans;
        const std::array<int, 4> low{sp[kIntDur].first, sp[kExhDur].first, sp[kIntLift].first, sp[kExhLift].first};
        starts = low[0] == low[1] && low[2] == low[3] && (!ends || *ends == low) && sp[kIntCL].first <= sep &&
                 sep <= sp[kIntCL].second && sp[kExhCL].first <= sep && sep <= sp[kExhCL].second;
        if (!starts) break;
        ends = low;
      }
      if (!starts || !ends) continue;
      const Grind start{{(*ends)[0], (*ends)[1], (*ends)[2], (*ends)[3], sep, sep, sep}, LifterGroupAt(p).first->code};
      endGrinds_[GrindKey(start)].emplace_back(p.first, start);
    }
  }
  // Whether two rows of ours stand side by side in lifter group `l`: places
  // that neither `known` holds nor a list drawn before shares.
  bool OursSideBySide(const printed::StatedCamLifterGroup& l, const std::vector<printed::PrintedCamRow>& known) {
    const std::size_t first = FirstPlace(l);
    const auto ours = [&](std::size_t j) {
      if (std::any_of(known.begin(), known.end(), [&](const printed::PrintedCamRow& r) { return r.group == l.group && r.index == j; }))
        return false;
      const std::vector<Place> members = Members({l.group, j});
      return std::none_of(members.begin(), members.end(), [&](const Place& m) { return m.first < l.group; });
    };
    for (std::size_t j = first + 1; j < first + l.rows; ++j)
      if (ours(j - 1) && ours(j)) return true;
    return false;
  }
  // Whether intake `d` keeps row `i` of the group being drawn within the
  // intakes of the lifter groups of the later lists that share it: a row of
  // ours takes a neighbour's intake, to make a pair of equal intakes, only
  // where those lists leave it that intake.
  bool LaterSpanHolds(std::size_t i, int d) const {
    if (make_.same.empty() || drawStart_ + i >= rowSpans_.size()) return true;
    const auto [lo, hi] = rowSpans_[drawStart_ + i][kIntDur];
    return d >= lo && d <= hi;
  }
  // Whether row `i` of the group being drawn, a row of ours that later lists
  // share, leaves a longer exhaust than its intake within those lists'
  // exhausts, where no row of ours has a shorter one: a row of its intake
  // before it would need one.
  bool LongerExhaustRoom(const std::vector<Grind>& rows, std::size_t i) const {
    if (make_.same.empty() || !rows[i].ours || !(noShorterOfOurs_ || shorterAllPrinted_) || drawStart_ + i >= rowSpans_.size())
      return true;
    return rowSpans_[drawStart_ + i][kExhDur].second > rows[i].f[kIntDur];
  }
  // The lifter group stated at a place, and the place it starts at.
  // The intake durations of lifter group `l`'s rows that `known` gives, its
  // first and last at the group's stated ends where none is known.
  std::vector<std::optional<int>> KnownIntakes(const printed::StatedCamLifterGroup& l,
                                               const std::vector<printed::PrintedCamRow>& known) const {
    const std::size_t first = FirstPlace(l);
    std::vector<std::optional<int>> intake(l.rows);
    for (const printed::PrintedCamRow& r : known)
      if (r.group == l.group && r.index >= first && r.index < first + l.rows) intake[r.index - first] = GrindOf(r.row).f[kIntDur];
    if (!intake.front()) intake.front() = l.spans[kIntDur].first;
    if (!intake.back()) intake.back() = l.spans[kIntDur].second;
    return intake;
  }
  // Whether `value` of figure `f` is an end of the make's span that a printed
  // row holds and, where the make's file says so, only printed rows may.
  bool PrintedEnd(int f, int value) const {
    return (value == makeSpan_[f].first && EndPrinted(f, false)) || (value == makeSpan_[f].second && EndPrinted(f, true));
  }
  // Whether an end of a figure's span over the make's lists that a printed
  // row holds stays the printed rows', where the make's file says so of
  // every end ("ends printed") or of that one ("printed end").
  bool EndPrinted(int f, bool high) const {
    return printedEnds_.count({f, high}) &&
           (make_.Says("ends printed") || std::any_of(make_.printedEnds.begin(), make_.printedEnds.end(), [&](const printed::StatedCamEnd& e) {
              return e.field == f && e.high == high;
            }));
  }
  // Whether one of the figures `fields` of a row stands at an end of the
  // make's span that only printed rows hold (see EndPrinted).
  bool AtPrintedEnd(const Grind& r, std::initializer_list<int> fields) const {
    return std::any_of(fields.begin(), fields.end(), [&](int f) { return PrintedEnd(f, r.f[f]); });
  }
  // The place of lifter group `l`'s first row in its list.
  std::size_t FirstPlace(const printed::StatedCamLifterGroup& l) const {
    std::size_t first = 0;
    for (const printed::StatedCamLifterGroup& o : make_.lifterGroups) {
      if (&o == &l) break;
      if (o.group == l.group) first += o.rows;
    }
    return first;
  }
  std::pair<const printed::StatedCamLifterGroup*, std::size_t> LifterGroupAt(Place p) const {
    std::size_t at = 0;
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
      if (l.group != p.first) continue;
      if (p.second >= at && p.second < at + l.rows) return {&l, at};
      at += l.rows;
    }
    return {nullptr, 0};
  }

  // ---- Texts several lists share, by count ----
  //
  // Where the make's file states how many texts each pair of lists has in
  // common ("shared" lines), and how many texts stand in each number of
  // lists, what the maker's rows and the stated shared rows leave of those
  // counts is made up of texts of ours. First the sets of lists each such
  // text stands in (the larger sets first, as many as the counts allow);
  // then, text by text in a seeded order, a lifter code every list of its
  // set grinds, an intake duration within those groups' spans, and in each
  // list the free place of ours whose intake, as the known rows around it
  // lead, is nearest it (or, as often, the text of a row the maker prints in
  // one of the lists alone, at its intake). The places are joined as a
  // "same" line joins them: the text is drawn in its first list and stands
  // in the later ones. Where the make states its pairs of equal intakes, a
  // place of ours in a later list stands beside no row known there before
  // its group is drawn, so that each such pair holds a row of ours and is
  // counted. Two texts stand in one order in every list that holds both,
  // and every text keeps an intake duration its lists leave it. Where a
  // group then holds no drawing, the make is drawn again from the next seed.
  void ShareTextsByCount() {
    const printed::StatedCamCounts& c = make_.counts;
    const std::string where = make_.file + ":" + std::to_string(c.sharedLine);
    using Lists = std::vector<CatalogEngineGroup>;
    // The lists each known text stands in: the maker's rows by text, the
    // stated shared rows of ours by their first place.
    std::map<std::string, std::set<CatalogEngineGroup>> printedLists;
    std::map<Place, std::string> printedText;
    for (const printed::PrintedCamRow& r : make_.rows) {
      printedLists[r.row].insert(r.group);
      if (parent_.count({r.group, r.index})) printedText[Find({r.group, r.index})] = r.row;
    }
    std::map<Place, std::set<CatalogEngineGroup>> oursLists;
    for (const auto& [p, parent] : parent_) {
      const Place root = Find(p);
      if (const auto t = printedText.find(root); t != printedText.end()) printedLists[t->second].insert(p.first);
      else oursLists[root].insert(p.first);
    }
    std::map<std::pair<CatalogEngineGroup, CatalogEngineGroup>, int> needPair;
    for (const auto& [pair, n] : c.sharedPairs) needPair[pair] = n;
    std::map<std::size_t, int> needSize;
    for (const auto& [k, n] : c.sharedInLists) needSize[std::size_t(k)] = n;
    auto count = [&](const std::set<CatalogEngineGroup>& lists) {
      if (lists.size() < 2) return;
      for (CatalogEngineGroup a : lists)
        for (CatalogEngineGroup b : lists)
          if (a < b && --needPair[{a, b}] < 0)
            Fail(where, std::string(NamesOf(a).label) + " and " + std::string(NamesOf(b).label) + " share more texts than stated");
      if (!c.sharedInLists.empty() && --needSize[lists.size()] < 0)
        Fail(where, "more texts stand in " + std::to_string(lists.size()) + " lists than stated");
    };
    for (const auto& [text, lists] : printedLists) count(lists);
    for (const auto& [root, lists] : oursLists) count(lists);
    if (c.sharedInLists.empty())
      for (const auto& [pair, n] : needPair) needSize[2] += n;
    // The sets of lists the texts of ours stand in: every set whose pairs
    // all have texts left to share, the larger first, each as often as it
    // can be while the rest still add up.
    Lists involved;
    for (const auto& [pair, n] : needPair)
      if (n > 0)
        for (CatalogEngineGroup g : {pair.first, pair.second})
          if (std::find(involved.begin(), involved.end(), g) == involved.end()) involved.push_back(g);
    std::sort(involved.begin(), involved.end());
    std::vector<Lists> candidates;
    for (unsigned mask = 0; mask < (1u << involved.size()); ++mask) {
      Lists lists;
      for (std::size_t k = 0; k < involved.size(); ++k)
        if (mask & (1u << k)) lists.push_back(involved[k]);
      bool open = lists.size() >= 2 && needSize[lists.size()] > 0;
      for (std::size_t i = 0; open && i < lists.size(); ++i)
        for (std::size_t j = i + 1; open && j < lists.size(); ++j) open = needPair[{lists[i], lists[j]}] > 0;
      if (open) candidates.push_back(lists);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Lists& a, const Lists& b) { return a.size() > b.size(); });
    std::vector<Lists> texts;
    int round = 0;
    std::function<bool(std::size_t)> solve = [&](std::size_t k) {
      if (k == candidates.size())
        return std::all_of(needPair.begin(), needPair.end(), [](const auto& n) { return n.second == 0; }) &&
               std::all_of(needSize.begin(), needSize.end(), [](const auto& n) { return n.second == 0; });
      const Lists& lists = candidates[k];
      int most = needSize[lists.size()], least = 0;
      for (std::size_t i = 0; i < lists.size(); ++i)
        for (std::size_t j = i + 1; j < lists.size(); ++j) most = std::min(most, needPair[{lists[i], lists[j]}]);
      // A pair's texts left once the larger sets are chosen are its own.
      if (lists.size() == 2) least = needPair[{lists[0], lists[1]}];
      std::vector<int> tries;
      for (int m = most; m >= least; --m) tries.push_back(m);
      // (A later round takes the counts in a seeded order.)
      if (round > 0)
        for (std::size_t i = tries.size(); i > 1; --i) std::swap(tries[i - 1], tries[std::size_t(draws_.Below(int(i)))]);
      for (const int m : tries) {
        auto take = [&](int by) {
          for (std::size_t i = 0; i < lists.size(); ++i)
            for (std::size_t j = i + 1; j < lists.size(); ++j) needPair[{lists[i], lists[j]}] -= by;
          needSize[lists.size()] -= by;
        };
        take(m);
        texts.insert(texts.end(), std::size_t(m), lists);
        if (solve(k + 1)) return true;
        texts.resize(texts.size() - std::size_t(m));
        take(-m);
      }
      return false;
    };
    // A place whose row the make's file states in part, or one the maker prints.
    auto stated = [&](Place p) {
      auto at = [&](const auto& v) {
        return std::any_of(v.begin(), v.end(), [&](const auto& s) { return s.group == p.first && s.index == p.second; });
      };
      return printedAt_.count(p) || at(make_.lifts) || at(make_.durations) || at(make_.figures) || at(make_.falls) ||
             std::any_of(make_.twins.begin(), make_.twins.end(), [&](const printed::StatedCamTwins& t) {
               return t.group == p.first && (t.first == p.second || t.second == p.second);
             });
    };
    // Known in its list before that list is drawn: printed, stated, or shared with an earlier list.
    auto knownBefore = [&](Place p) {
      if (stated(p)) return true;
      const std::vector<Place> members = Members(p);
      return std::any_of(members.begin(), members.end(), [&](const Place& m) { return m.first < p.first || printedAt_.count(m); });
    };
    // The intake a place of a lifter group is led to by the known rows around it.
    auto leadIntake = [&](const printed::StatedCamLifterGroup& l, std::size_t first, std::size_t j) {
      std::size_t a = first, b = first + l.rows - 1;
      double da = l.spans[kIntDur].first, db = l.spans[kIntDur].second;
      for (std::size_t k = first; k < first + l.rows; ++k)
        if (const auto it = printedAt_.find({l.group, k}); it != printedAt_.end()) {
          if (k <= j && k >= a) a = k, da = it->second.f[kIntDur];
          if (k >= j && k <= b) {
            b = k, db = it->second.f[kIntDur];
            break;
          }
        }
      return b == a ? da : da + (db - da) * double(j - a) / double(b - a);
    };
    // Each round chooses the sets and places them all, from the places the
    // make's file leaves; the first round that places every text stands.
    const auto joined = parent_;
    const auto printedBefore = printedLists;
    const auto needPairBefore = needPair;
    const auto needSizeBefore = needSize;
    std::string unplaced;
    // (A survey keeps the round that placed the most texts, and names the
    // rest, to draw the lists on from there.)
    std::size_t most = 0;
    auto mostJoined = joined;
    std::string mostUnplaced;
    for (; round < 60; ++round) {
      parent_ = joined;
      printedLists = printedBefore;
      // (each round deals the whole counts again)
      needPair = needPairBefore;
      needSize = needSizeBefore;
      texts.clear();
      if (!solve(0)) Fail(where, "no sets of lists make up the shared texts the known rows leave");
      for (std::size_t k = texts.size(); k > 1; --k) std::swap(texts[k - 1], texts[std::size_t(draws_.Below(int(k)))]);
      unplaced.clear();
      std::size_t placed = 0;
      for (const Lists& lists : texts) {
        if (!PlaceText(lists, round >= 10 ? 1 : 3, stated, knownBefore, leadIntake, printedLists)) {
          for (CatalogEngineGroup g : lists) unplaced += std::string(unplaced.empty() ? "" : " + ") + std::string(NamesOf(g).label);
          break;
        }
        ++placed;
      }
      if (unplaced.empty()) return;
      if (placed >= most) {
        most = placed;
        mostJoined = parent_;
        mostUnplaced =
            std::to_string(texts.size() - placed) + " of " + std::to_string(texts.size()) + ", first " + unplaced;
      }
    }
    if (PlaceTextsByRoom(candidates, needPairBefore, needSizeBefore, joined, printedBefore, stated, leadIntake, printedLists))
      return;
    if (std::getenv("CAMROWS_SURVEY")) {
      std::cerr << where << ": shared texts of ours left unplaced: " << mostUnplaced << "\n";
      parent_ = mostJoined;
      return;
    }
    Fail(where, "no places of ours hold a text of " + unplaced);
  }

  // ---- Texts several lists share, by room ----
  //
  // Where no round above places every text, the rounds start again with the
  // room of each list in view. Each round takes one way of making up the
  // counts with sets of lists (of all the ways, at random), and gives every
  // text a lifter code all its lists grind (or the text of a row the maker
  // prints in one of them alone, only where the room needs it) so that no
  // list's group of a code holds more texts than it has free places; then
  // it places the texts all at once, each at its code (see PlaceInOrder). A
  // place whose row its list states by the intake duration alone is free
  // too, for a text that every list holding it holds to that intake. A
  // make whose texts the rounds above place is drawn as it was.
  template <typename Stated, typename LeadIntake>
  bool PlaceTextsByRoom(const std::vector<std::vector<CatalogEngineGroup>>& candidates,
                        const std::map<std::pair<CatalogEngineGroup, CatalogEngineGroup>, int>& needPairBefore,
                        const std::map<std::size_t, int>& needSizeBefore, const std::map<Place, Place>& joined,
                        const std::map<std::string, std::set<CatalogEngineGroup>>& printedBefore, const Stated& stated,
                        const LeadIntake& leadIntake, std::map<std::string, std::set<CatalogEngineGroup>>& printedLists) {
    using Lists = std::vector<CatalogEngineGroup>;
    parent_ = joined;
    // (A place stated by its intake alone is free here.)
    auto held = [&](Place p) { return stated(p) && !IntakeStatedOnly(p); };
    // Every way the candidate sets make up the counts, as many texts of each.
    std::vector<std::vector<int>> ways;
    {
      auto pairs = needPairBefore;
      auto sizes = needSizeBefore;
      std::vector<int> counts(candidates.size());
      std::function<void(std::size_t)> all = [&](std::size_t k) {
        if (ways.size() >= 5000) return;
        if (k == candidates.size()) {
          if (std::all_of(pairs.begin(), pairs.end(), [](const auto& n) { return n.second == 0; }) &&
              std::all_of(sizes.begin(), sizes.end(), [](const auto& n) { return n.second == 0; }))
            ways.push_back(counts);
          return;
        }
        const Lists& lists = candidates[k];
        int most = sizes[lists.size()];
        for (std::size_t i = 0; i < lists.size(); ++i)
          for (std::size_t j = i + 1; j < lists.size(); ++j) most = std::min(most, pairs[{lists[i], lists[j]}]);
        const int least = lists.size() == 2 ? pairs[{lists[0], lists[1]}] : 0;
        for (int m = most; m >= least; --m) {
          auto take = [&](int by) {
            for (std::size_t i = 0; i < lists.size(); ++i)
              for (std::size_t j = i + 1; j < lists.size(); ++j) pairs[{lists[i], lists[j]}] -= by;
            sizes[lists.size()] -= by;
          };
          take(m);
          counts[k] = m;
          all(k + 1);
          take(-m);
        }
        counts[k] = 0;
      };
      all(0);
    }
    if (ways.empty()) return false;
    // The free places of each list's group of each code (a place the known
    // rows hold to intakes no other list that shares texts with it grinds
    // in its group of the code is no room).
    std::map<std::pair<CatalogEngineGroup, std::string>, int> room;
    const IntakeOrder bounds = IntakeBounds();
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups)
      for (std::size_t j = FirstPlace(l); j < FirstPlace(l) + l.rows; ++j) {
        if (held({l.group, j}) || parent_.count({l.group, j})) continue;
        const std::pair<int, int> b = bounds.bound.at(Find({l.group, j}));
        room[{l.group, l.code}] += std::any_of(make_.lifterGroups.begin(), make_.lifterGroups.end(), [&](const printed::StatedCamLifterGroup& o) {
          const auto pair = std::minmax(l.group, o.group);
          const auto need = needPairBefore.find({pair.first, pair.second});
          return o.code == l.code && o.group != l.group && need != needPairBefore.end() && need->second > 0 &&
                 o.spans[kIntDur].first <= b.second && o.spans[kIntDur].second >= b.first;
        });
      }
    struct Kind {
      std::string code;
      std::optional<Place> printedAt;
    };
    // What a text of `lists` may be: a code every list grinds, with an
    // intake all their groups of it hold; or a printed row's text.
    auto kindsOf = [&](const Lists& lists) {
      std::vector<Kind> kinds;
      for (const std::string_view code : printed::kCamLifterCodes) {
        std::pair<int, int> intake{0, 999};
        std::size_t grinding = 0;
        for (const printed::StatedCamLifterGroup& l : make_.lifterGroups)
          if (l.code == code && std::count(lists.begin(), lists.end(), l.group)) {
            ++grinding;
            intake = {std::max(intake.first, l.spans[kIntDur].first), std::min(intake.second, l.spans[kIntDur].second)};
          }
        if (grinding != lists.size()) continue;
        if (intake.first <= intake.second) kinds.push_back({std::string(code), std::nullopt});
        for (const printed::PrintedCamRow& r : make_.rows)
          if (r.row.substr(38) == code && std::count(lists.begin(), lists.end(), r.group) &&
              printedBefore.at(r.row).size() == 1 && Copyable(GrindOf(r.row), lists))
            kinds.push_back({std::string(code), Place{r.group, r.index}});
      }
      return kinds;
    };
    for (int round = 0; round < 60; ++round) {
      parent_ = joined;
      printedLists = printedBefore;
      const std::vector<int>& way = ways[std::size_t(draws_.Below(int(ways.size())))];
      std::vector<Lists> texts;
      for (std::size_t k = 0; k < candidates.size(); ++k) texts.insert(texts.end(), std::size_t(way[k]), candidates[k]);
      for (std::size_t k = texts.size(); k > 1; --k) std::swap(texts[k - 1], texts[std::size_t(draws_.Below(int(k)))]);
      // Each text's kind, the texts with the fewest kinds first, no group
      // given more than its room.
      std::vector<std::vector<Kind>> kinds;
      for (const Lists& lists : texts) kinds.push_back(kindsOf(lists));
      std::vector<std::size_t> order(texts.size());
      for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return kinds[a].size() < kinds[b].size(); });
      std::vector<std::optional<Kind>> chosen(texts.size());
      auto left = room;
      std::set<Place> copied;
      long steps = 0;
      std::function<bool(std::size_t)> assign = [&](std::size_t i) {
        if (i == order.size()) return true;
        if (++steps > 200000) return false;
        const std::size_t t = order[i];
        std::vector<std::size_t> tries(kinds[t].size());
        for (std::size_t k = 0; k < tries.size(); ++k) tries[k] = k;
        for (std::size_t k = tries.size(); k > 1; --k) std::swap(tries[k - 1], tries[std::size_t(draws_.Below(int(k)))]);
        // (A text of ours before a printed row's, the code whose groups
        // have the most room left first.)
        auto least = [&](const Kind& kind) {
          int n = 1 << 20;
          for (CatalogEngineGroup g : texts[t])
            if (!(kind.printedAt && kind.printedAt->first == g)) n = std::min(n, left[{g, kind.code}]);
          return n;
        };
        std::stable_sort(tries.begin(), tries.end(), [&](std::size_t a, std::size_t b) {
          const Kind &x = kinds[t][a], &y = kinds[t][b];
          if (bool(x.printedAt) != bool(y.printedAt)) return !x.printedAt;
          return least(x) > least(y);
        });
        for (const std::size_t k : tries) {
          const Kind& kind = kinds[t][k];
          if (kind.printedAt && copied.count(*kind.printedAt)) continue;
          bool fits = true;
          for (CatalogEngineGroup g : texts[t])
            if (!(kind.printedAt && kind.printedAt->first == g)) fits = fits && left[{g, kind.code}] > 0;
          if (!fits) continue;
          for (CatalogEngineGroup g : texts[t])
            if (!(kind.printedAt && kind.printedAt->first == g)) --left[{g, kind.code}];
          if (kind.printedAt) copied.insert(*kind.printedAt);
          chosen[t] = kind;
          if (assign(i + 1)) return true;
          for (CatalogEngineGroup g : texts[t])
            if (!(kind.printedAt && kind.printedAt->first == g)) ++left[{g, kind.code}];
          if (kind.printedAt) copied.erase(*kind.printedAt);
        }
        return false;
      };
      if (!assign(0)) continue;
      std::vector<std::pair<std::string, std::optional<Place>>> kindOf;
      for (const std::optional<Kind>& k : chosen) kindOf.emplace_back(k->code, k->printedAt);
      bool all = false;
      for (int attempt = 0; attempt < 200 && !all; ++attempt) all = PlaceInOrder(texts, kindOf, held, leadIntake);
      if (all) {
        for (std::size_t t = 0; t < texts.size(); ++t)
          if (const std::optional<Place>& at = kindOf[t].second)
            for (const printed::PrintedCamRow& r : make_.rows)
              if (r.group == at->first && r.index == at->second) printedLists[r.row].insert(texts[t].begin(), texts[t].end());
        return true;
      }
    }
    parent_ = joined;
    printedLists = printedBefore;
    return false;
  }

  // Places every text of `texts` at once, each of `lists` at its kind (a
  // lifter code, and the place of the maker's row whose text it is, where it
  // is one): each text takes an intake within what its lists' groups of
  // the code hold (a printed row's, its own), and in each list the texts of
  // a group stand in the order of those intakes, each at the free place
  // (in that order) nearest it as the known rows around lead. So no text
  // stands on two sides of another. The texts of ours keep some room, as
  // above; a pair of equal intakes one makes beside a known row of a later
  // list counts in the share of the group that draws it (see "Neighbours in
  // a later list"). Whether the places hold; where not, none is taken.
  template <typename Held, typename LeadIntake>
  bool PlaceInOrder(const std::vector<std::vector<CatalogEngineGroup>>& texts,
                    const std::vector<std::pair<std::string, std::optional<Place>>>& kinds, const Held& held,
                    const LeadIntake& leadIntake) {
    const auto before = parent_;
    const IntakeOrder was = IntakeBounds();
    auto freeOf = [&](const printed::StatedCamLifterGroup& l) {
      std::vector<std::size_t> free;
      for (std::size_t j = FirstPlace(l); j < FirstPlace(l) + l.rows; ++j)
        if (!held(Place{l.group, j}) && !parent_.count({l.group, j})) free.push_back(j);
      return free;
    };
    // (Each text of ours an intake that a free place of one of its lists,
    // at random, leaves it, within the spans of them all.)
    std::vector<int> intake(texts.size());
    for (std::size_t t = 0; t < texts.size(); ++t) {
      const auto& [code, printedAt] = kinds[t];
      if (printedAt) {
        intake[t] = printedAt_.at(*printedAt).f[kIntDur];
        continue;
      }
      std::pair<int, int> span{0, 999};
      std::vector<const printed::StatedCamLifterGroup*> groups;
      for (const printed::StatedCamLifterGroup& l : make_.lifterGroups)
        if (l.code == code && std::count(texts[t].begin(), texts[t].end(), l.group)) {
          span = {std::max(span.first, l.spans[kIntDur].first), std::min(span.second, l.spans[kIntDur].second)};
          groups.push_back(&l);
        }
      bool drawn = false;
      for (int tries = 0; tries < 20 && !drawn; ++tries) {
        const printed::StatedCamLifterGroup& l = *groups[std::size_t(draws_.Below(int(groups.size())))];
        const std::vector<std::size_t> free = freeOf(l);
        if (free.empty()) continue;
        const auto [lo, hi] = was.bound.at(Find({l.group, free[std::size_t(draws_.Below(int(free.size())))]}));
        const int from = std::max(lo, span.first), to = std::min(hi, span.second);
        if (from > to) continue;
        intake[t] = from + draws_.Below(to - from + 1);
        drawn = true;
      }
      if (!drawn) return false;
    }
    std::vector<std::size_t> order(texts.size());
    for (std::size_t t = 0; t < order.size(); ++t) order[t] = t;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return intake[a] < intake[b]; });
    std::map<std::size_t, std::vector<Place>> at;  // each text's places
    for (std::size_t t = 0; t < texts.size(); ++t)
      if (kinds[t].second) at[t].push_back(*kinds[t].second);
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
      std::vector<std::size_t> here;
      for (const std::size_t t : order)
        if (kinds[t].first == l.code && std::count(texts[t].begin(), texts[t].end(), l.group) &&
            !(kinds[t].second && kinds[t].second->first == l.group))
          here.push_back(t);
      if (here.empty()) continue;
      const std::size_t first = FirstPlace(l);
      const std::vector<std::size_t> free = freeOf(l);
      if (free.size() < here.size()) return false;
      // The places in order nearest the intakes: cost[i][k], the least sum
      // for the first i texts over the first k places.
      const std::size_t n = here.size(), m = free.size();
      std::vector<std::vector<double>> cost(n + 1, std::vector<double>(m + 1, 1e18));
      for (std::size_t k = 0; k <= m; ++k) cost[0][k] = 0;
      // (A place whose known rows leave it no such intake is none.)
      for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t k = i; k <= m; ++k) {
          const auto [lo, hi] = was.bound.at(Find({l.group, free[k - 1]}));
          const int d = intake[here[i - 1]];
          cost[i][k] = cost[i][k - 1];
          if (d >= lo && d <= hi) cost[i][k] = std::min(cost[i][k], cost[i - 1][k - 1] + std::abs(leadIntake(l, first, free[k - 1]) - d));
        }
      if (cost[n][m] >= 1e17) return false;
      for (std::size_t i = n, k = m; i > 0; --k)
        if (cost[i][k] != cost[i][k - 1]) {
          at[here[i - 1]].emplace_back(l.group, free[k - 1]);
          --i;
        }
    }
    for (const auto& [t, places] : at)
      for (std::size_t j = 1; j < places.size(); ++j) Join(places.front(), places[j]);
    // No text on two sides of another (a printed row's own place stands where it is).
    bool holds = true;
    for (auto a = at.begin(); a != at.end() && holds; ++a)
      for (auto b = std::next(a); b != at.end() && holds; ++b) {
        int side = 0;
        for (const Place& p : a->second)
          for (const Place& q : b->second)
            if (p.first == q.first && LifterGroupAt(p).first == LifterGroupAt(q).first) {
              const int s = p.second < q.second ? -1 : 1;
              holds = holds && (side == 0 || s == side);
              side = s;
            }
      }
    if (holds) {
      const IntakeOrder bounds = IntakeBounds();
      holds = std::all_of(bounds.bound.begin(), bounds.bound.end(), [](const auto& b) { return b.second.first <= b.second.second; }) &&
              std::all_of(at.begin(), at.end(), [&](const auto& text) {
                const auto b = bounds.bound.at(Find(text.second.front()));
                return kinds[text.first].second || b.second - b.first >= 2 || AtGroupEnd(text.second);
              }) &&
              StatedIntakesHold();
    }
    if (!holds) parent_ = before;
    return holds;
  }

  // Whether one of `places` is its lifter group's first or last, or one
  // whose intake its list states: a text there is held to that intake.
  bool AtGroupEnd(const std::vector<Place>& places) const {
    return std::any_of(places.begin(), places.end(), [&](const Place& p) {
      const auto [l, start] = LifterGroupAt(p);
      return StatedIntakeAt(p) || (l && (p.second == start || p.second + 1 == start + l->rows));
    });
  }

  // Whether the make's file states the row at `p` by its intake duration alone.
  bool IntakeStatedOnly(Place p) const {
    auto at = [&](const auto& v) {
      return std::any_of(v.begin(), v.end(), [&](const auto& s) { return s.group == p.first && s.index == p.second; });
    };
    if (!StatedIntakeAt(p) || printedAt_.count(p) || at(make_.lifts) || at(make_.durations) || at(make_.falls) ||
        std::any_of(make_.twins.begin(), make_.twins.end(), [&](const printed::StatedCamTwins& t) {
          return t.group == p.first && (t.first == p.second || t.second == p.second);
        }))
      return false;
    return std::none_of(make_.figures.begin(), make_.figures.end(), [&](const printed::StatedCamFigure& f) {
      return f.group == p.first && f.index == p.second && f.field != kIntDur;
    });
  }
  // Whether every text of ours at a place stated by its intake alone is held
  // to that intake in every list that holds it.
  bool StatedIntakesHold() {
    const IntakeOrder order = IntakeBounds();
    for (const printed::StatedCamFigure& f : make_.figures) {
      const Place p{f.group, f.index};
      if (f.field != kIntDur || !parent_.count(p)) continue;
      const auto b = order.bound.at(Find(p));
      if (b.first != f.value || b.second != f.value) return false;
    }
    return true;
  }

  // Places one text of ours in `lists` (see above); whether it found places.
  template <typename Stated, typename KnownBefore, typename LeadIntake>
  bool PlaceText(const std::vector<CatalogEngineGroup>& lists, int roomiest, const Stated& stated,
                 const KnownBefore& knownBefore, const LeadIntake& leadIntake,
                 std::map<std::string, std::set<CatalogEngineGroup>>& printedLists) {
    const printed::StatedCamCounts& c = make_.counts;
    std::vector<std::string> codes;
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups)
      if (l.group == lists.front() &&
          std::all_of(lists.begin(), lists.end(), [&](CatalogEngineGroup g) {
            return std::any_of(make_.lifterGroups.begin(), make_.lifterGroups.end(),
                               [&](const printed::StatedCamLifterGroup& o) { return o.group == g && o.code == l.code; });
          }))
        codes.push_back(l.code);
    // A text of ours in a code every list grinds, each code as likely as
    // the fewest free places its lists' groups of it have (none with
    // fewer than three in the first rounds: those it keeps for its own
    // stated ends); or the text of a row the maker prints in one of the
    // lists alone, each as likely as one free place.
    struct Option {
      std::string code;
      std::optional<Place> printedAt;
      int weight;
    };
    std::vector<Option> options;
    int weights = 0;
    for (const std::string& code : codes) {
      // The fewest free places of the code's groups in the lists but one.
      auto fewest = [&](std::optional<CatalogEngineGroup> but) {
        int least = 1 << 20;
        for (const printed::StatedCamLifterGroup& l : make_.lifterGroups)
          if (l.code == code && l.group != but && std::count(lists.begin(), lists.end(), l.group)) {
            int n = 0;
            for (std::size_t j = FirstPlace(l); j < FirstPlace(l) + l.rows; ++j) n += !stated({l.group, j}) && !parent_.count({l.group, j});
            least = std::min(least, n);
          }
        return least >= roomiest ? least : 0;
      };
      options.push_back({code, std::nullopt, fewest(std::nullopt)});
      for (const printed::PrintedCamRow& r : make_.rows)
        if (r.row.substr(38) == code && std::count(lists.begin(), lists.end(), r.group) && printedLists[r.row].size() == 1 &&
            Copyable(GrindOf(r.row), lists))
          options.push_back({code, Place{r.group, r.index}, fewest(r.group) ? 1 : 0});
    }
    for (const Option& o : options) weights += o.weight;
    bool placed = false;
    for (int attempt = 0; attempt < 300 && !placed && weights > 0; ++attempt) {
      int pick = draws_.Below(weights);
      std::size_t k = 0;
      while (pick >= options[k].weight) pick -= options[k++].weight;
      const Option& o = options[k];
      std::pair<int, int> intake{0, 999};
      for (const printed::StatedCamLifterGroup& l : make_.lifterGroups)
        if (l.code == o.code && std::count(lists.begin(), lists.end(), l.group))
          intake = {std::max(intake.first, l.spans[kIntDur].first), std::min(intake.second, l.spans[kIntDur].second)};
      if (intake.first > intake.second) continue;
      const int d = o.printedAt ? printedAt_.at(*o.printedAt).f[kIntDur]
                                : intake.first + draws_.Below(intake.second - intake.first + 1);
      std::vector<Place> at;
      std::vector<std::pair<Place, Place>> apartFrom;  // places whose intakes may not be equal
      // The texts placed so far, each with its places; and whether a place
      // with those chosen so far would stand on two sides of one of them
      // (a list's places are taken only where none would).
      std::map<Place, std::vector<Place>> textsAt;
      for (const auto& [p, parent] : parent_) textsAt[Find(p)].push_back(p);
      auto crossing = [&](const Place& candidate) {
        for (const auto& [root, members] : textsAt) {
          int side = 0;
          for (const Place& m : members) {
            std::vector<Place> heres(at);
            heres.push_back(candidate);
            for (const Place& here : heres)
              if (m.first == here.first && m != here && LifterGroupAt(m).first == LifterGroupAt(here).first) {
                const int s = m.second < here.second ? -1 : 1;
                if (side != 0 && s != side) return true;
                side = s;
              }
          }
        }
        return false;
      };
      for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
        if (l.code != o.code || !std::count(lists.begin(), lists.end(), l.group)) continue;
        if (o.printedAt && o.printedAt->first == l.group) {
          at.push_back(*o.printedAt);
          continue;
        }
        const std::size_t first = FirstPlace(l);
        // (Beside a known row, a row of ours drawn in an earlier list
        // would make a pair of equal intakes no drawing counts: such a
        // place only where no other is left, and only beside known rows
        // whose intakes, as the rows known then bound them, cannot be its
        // own.)
        const bool besideNone = !o.printedAt && l.group != lists.front() && c.equalIntakes.has_value();
        std::optional<std::size_t> best, bestBeside;
        double nearest = 1e9, nearestBeside = 1e9;
        for (std::size_t j = first; j < first + l.rows; ++j) {
          const Place p{l.group, j};
          if (stated(p) || parent_.count(p) || crossing(p)) continue;
          // (A printed row's text stands beside no known row of its durations:
          // such a pair would be counted nowhere.)
          if (o.printedAt && l.group != o.printedAt->first && EqualBesideKnown(p, printedAt_.at(*o.printedAt), first, first + l.rows))
            continue;
          const double off = std::abs(leadIntake(l, first, j) - d);
          if (besideNone &&
              ((j > first && knownBefore({l.group, j - 1})) || (j + 1 < first + l.rows && knownBefore({l.group, j + 1})))) {
            if (off < nearestBeside) nearestBeside = off, bestBeside = j;
            continue;
          }
          if (off < nearest) nearest = off, best = j;
        }
        if (!best && bestBeside) {
          best = bestBeside;
          for (const std::size_t j : {*best - 1, *best + 1})
            if (j >= first && j < first + l.rows && knownBefore({l.group, j})) apartFrom.emplace_back(Place{l.group, *best}, Place{l.group, j});
        }
        if (!best) break;
        at.emplace_back(l.group, *best);
      }
      if (at.size() != lists.size()) continue;
      const auto before = parent_;
      // The texts of ours placed before, with room.
      std::set<Place> roomy;
      {
        const IntakeOrder was = IntakeBounds();
        for (const auto& [p, parent] : parent_)
          if (const Place root = Find(p); !roomy.count(root) && was.bound.at(root).second - was.bound.at(root).first >= 2 && !Fixed(root))
            roomy.insert(root);
      }
      for (std::size_t j = 1; j < at.size(); ++j) Join(at.front(), at[j]);
      const IntakeOrder order = IntakeBounds();
      // (A text of ours keeps some room: held to one intake between known
      // rows, its exhaust and lifts would be held too; so does every text
      // of ours placed before that had room.)
      const auto room = order.bound.at(Find(at.front()));
      placed = std::all_of(order.bound.begin(), order.bound.end(), [](const auto& b) { return b.second.first <= b.second.second; }) &&
               (o.printedAt || room.second - room.first >= 2) && std::all_of(roomy.begin(), roomy.end(), [&](const Place& r) {
                 const auto b = order.bound.at(Find(r));
                 return Fixed(r) || b.second - b.first >= 2;
               }) && std::all_of(apartFrom.begin(), apartFrom.end(), [&](const std::pair<Place, Place>& p) {
                 const auto a = order.bound.at(Find(p.first)), b = order.bound.at(Find(p.second));
                 return a.second < b.first || b.second < a.first;
               });
      if (!placed) parent_ = before;
      if (placed && o.printedAt)
        for (const printed::PrintedCamRow& r : make_.rows)
          if (r.group == o.printedAt->first && r.index == o.printedAt->second) printedLists[r.row].insert(lists.begin(), lists.end());
    }
    return placed;
  }

  // Whether a row the maker prints may stand in every list of `lists` too:
  // within the spans of each list's lifter group of its code, at no end of
  // the make's spans that only the printed rows where it stands hold, and no
  // shorter exhaust where the make counts those (its catalog names them).
  bool Copyable(const Grind& g, const std::vector<CatalogEngineGroup>& lists) const {
    if (AtPrintedEnd(g, {kIntDur, kExhDur, kIntLift, kExhLift, kIntCL, kExhCL, kSep})) return false;
    if (make_.counts.exhausts && g.f[kExhDur] < g.f[kIntDur]) return false;
    return std::all_of(make_.lifterGroups.begin(), make_.lifterGroups.end(), [&](const printed::StatedCamLifterGroup& l) {
      if (l.code != g.code || !std::count(lists.begin(), lists.end(), l.group)) return true;
      for (int f = 0; f < 7; ++f)
        if (g.f[f] < l.spans[f].first || g.f[f] > l.spans[f].second) return false;
      return true;
    });
  }

  // Each text's intake durations (by its first place), as the lifter groups
  // of every list that holds it and the rows known before drawing bound
  // them, and the texts each stands no longer than.
  struct IntakeOrder {
    std::map<Place, std::pair<int, int>> bound;
    std::map<Place, std::vector<Place>> next;
  };
  IntakeOrder IntakeBounds() {
    IntakeOrder order;
    auto& [bound, next] = order;
    for (CatalogEngineGroup h : kCatalogEngineGroups) {
      std::size_t at = 0;
      for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
        if (l.group != h) continue;
        const auto [a, b] = l.spans[kIntDur];
        for (std::size_t j = at; j < at + l.rows; ++j) {
          const Place n = Find({h, j});
          auto& [lo, hi] = bound.try_emplace(n, 0, 999).first->second;
          lo = std::max(lo, j + 1 == at + l.rows ? b : a);
          hi = std::min(hi, j == at ? a : b);
          if (const std::optional<Grind> c = Fixed({h, j})) {
            lo = std::max(lo, c->f[kIntDur]);
            hi = std::min(hi, c->f[kIntDur]);
          }
          if (j + 1 < at + l.rows) next[n].push_back(Find({h, j + 1}));
        }
        at += l.rows;
      }
    }
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& [a, bs] : next)
        for (const Place& b : bs) {
          auto& [alo, ahi] = bound[a];
          auto& [blo, bhi] = bound[b];
          if (alo > blo) blo = alo, moved = true;
          if (bhi < ahi) ahi = bhi, moved = true;
        }
    }
    return order;
  }
  // What the lists drawn after `g` hold its shared rows to (see above).
  void PlaceBounds(CatalogEngineGroup g, const std::string& where) {
    auto [bound, next] = IntakeBounds();
    const std::size_t size = make_.sizes[static_cast<std::size_t>(g)];
    std::vector<std::set<Place>> reachFrom(size);
    durBound_.assign(size, {0, 999});
    rowSpans_.assign(size, {});
    equalTo_.assign(size, 0);
    for (std::size_t i = 0; i < size; ++i) {
      durBound_[i] = bound[Find({g, i})];
      if (durBound_[i].first > durBound_[i].second) {
        const std::string what = std::string(NamesOf(g).label) + " " + Digits(static_cast<int>(i)) + ": the rows it shares leave it no intake duration";
        // (A survey names it and goes on, the row held to the lower bound.)
        if (!std::getenv("CAMROWS_SURVEY")) Fail(where, what);
        std::cerr << where << ": " << what << "\n";
        durBound_[i].second = durBound_[i].first;
      }
      rowSpans_[i] = LifterGroupAt({g, i}).first->spans;
      for (const Place& m : Members({g, i}))
        if (const auto [l, at] = LifterGroupAt(m); l) {
          for (int f = 0; f < 7; ++f) {
            rowSpans_[i][f].first = std::max(rowSpans_[i][f].first, l->spans[f].first);
            rowSpans_[i][f].second = std::min(rowSpans_[i][f].second, l->spans[f].second);
          }
          // A group whose shortest exhaust is its shortest intake starts with
          // a single-pattern row; one whose longest exhaust is its longest
          // intake ends with one.
          if (m.second == at && l->spans[kExhDur].first == l->spans[kIntDur].first)
            rowSpans_[i][kExhDur].second = std::min(rowSpans_[i][kExhDur].second, l->spans[kExhDur].first);
          if (m.second + 1 == at + l->rows && l->spans[kExhDur].second == l->spans[kIntDur].second)
            rowSpans_[i][kExhDur].first = std::max(rowSpans_[i][kExhDur].first, l->spans[kExhDur].second);
        }
      // The texts no shorter than this row's.
      equalTo_[i] = i;
      std::set<Place>& reached = reachFrom[i];
      std::vector<Place> todo{Find({g, i})};
      while (!todo.empty()) {
        const Place n = todo.back();
        todo.pop_back();
        for (const Place& b : next[n])
          if (reached.insert(b).second) todo.push_back(b);
      }
    }
    // A row after another of its group whose text the shared rows hold no
    // longer than that one's: the rows from that one to it are held to its
    // durations, and each keeps the first of them.
    for (std::size_t k = 0; k < size; ++k)
      for (std::size_t i = 0; i < k; ++i)
        if (LifterGroupAt({g, i}).first == LifterGroupAt({g, k}).first && reachFrom[k].count(Find({g, i})))
          for (std::size_t m = i; m <= k; ++m) equalTo_[m] = std::min(equalTo_[m], equalTo_[i]);
    // The later lists' lifter groups: each row known before, or the row of
    // this list it shares.
    later_.clear();
    for (CatalogEngineGroup h : kCatalogEngineGroups) {
      if (h <= g) continue;
      std::size_t at = 0;
      for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
        if (l.group != h) continue;
        Later later{&l, at, {}, {}};
        bool shares = false;
        for (std::size_t j = at; j < at + l.rows; ++j) {
          later.fixed.push_back(Fixed({h, j}));
          later.here.emplace_back();
          if (!later.fixed.back())
            for (const Place& m : Members({h, j}))
              if (m.first == g) later.here.back() = m.second, shares = true;
        }
        if (shares) later_.push_back(std::move(later));
        at += l.rows;
      }
    }
  }

  // A later list's lifter group sharing rows with this list: each row known
  // before, or the row of this list it shares.
  struct Later {
    const printed::StatedCamLifterGroup* group;
    std::size_t at;  // its first place in its list
    std::vector<std::optional<Grind>> fixed;
    std::vector<std::optional<std::size_t>> here;
  };

  // What a later list's lifter group knows once the group drawn at `start`
  // is: the rows of ours of this group it shares (`mine`), every row of it
  // known then, and whether that is all of its rows.
  struct KnownRows {
    std::vector<std::size_t> mine;
    std::vector<const Grind*> known;
    bool whole = true;
  };
  static KnownRows KnownOf(const Later& later, const std::vector<Grind>& rows, const std::vector<std::size_t>& ours,
                           std::size_t start) {
    KnownRows k;
    for (std::size_t j = 0; j < later.fixed.size(); ++j) {
      if (later.fixed[j]) {
        k.known.push_back(&*later.fixed[j]);
      } else if (later.here[j] && *later.here[j] >= start && *later.here[j] < start + rows.size() &&
                 std::count(ours.begin(), ours.end(), *later.here[j] - start)) {
        k.mine.push_back(*later.here[j] - start);
        k.known.push_back(&rows[k.mine.back()]);
      } else {
        k.whole = false;
      }
    }
    return k;
  }

  // Where a later list's lifter group gets its last unknown rows from the
  // group drawn at `start` and no row of it stands at an end of a span of
  // figure `f` there, the shared row of ours nearest that end stands at it.
  void LaterEnds(std::vector<Grind>& rows, const std::vector<std::size_t>& ours, std::size_t start, int f) const {
    const int by = f == kIntLift ? kIntDur : f == kExhLift ? kExhDur : f;
    for (const Later& later : later_) {
      const auto [mine, known, whole] = KnownOf(later, rows, ours, start);
      if (mine.empty()) continue;
      for (const bool low : {true, false}) {
        const int end = low ? later.group->spans[f].first : later.group->spans[f].second;
        if (std::any_of(known.begin(), known.end(), [&](const Grind* r) { return r->f[f] == end; })) continue;
        // A group with rows still to draw: its first row of ours stands at a
        // low end of its lifts, its last at a high end, as its own drawing
        // would put them.
        std::vector<std::size_t> able = mine;
        if (!whole) {
          const std::size_t j = low ? 0 : later.here.size() - 1;
          const bool lift = f == kIntLift || f == kExhLift;
          if (!lift || later.fixed[j] || !later.here[j] || *later.here[j] < start ||
              *later.here[j] >= start + rows.size() || !std::count(ours.begin(), ours.end(), *later.here[j] - start))
            continue;
          able = {*later.here[j] - start};
        }
        std::optional<std::size_t> best;
        for (std::size_t i : able) {
          const auto [lo, hi] = rowSpans_[start + i][f];
          if (end < lo || end > hi) continue;
          if (!best || (by == f ? std::abs(rows[i].f[f] - end) < std::abs(rows[*best].f[f] - end)
                                : (low ? rows[i].f[by] < rows[*best].f[by] : rows[i].f[by] > rows[*best].f[by])))
            best = i;
        }
        if (best) rows[*best].f[f] = end;
      }
    }
  }

  // Whether the rows of the group drawn at `start` keep to the later lists
  // that share them: within their spans and order there, and every span end
  // reached of a lifter group they complete.
  bool LaterHolds(std::size_t start, const std::vector<Grind>& rows) const {
    for (const Later& later : later_) {
      const Grind* last = nullptr;
      bool lastKnown = false;
      std::vector<const Grind*> window;
      std::vector<std::size_t> windowAt;
      bool whole = true;
      std::array<std::pair<int, int>, 7> reach;
      reach.fill({999, 0});
      std::vector<const Grind*> seen(later.fixed.size());
      for (std::size_t j = 0; j < later.fixed.size(); ++j) {
        const Grind* r = later.fixed[j] ? &*later.fixed[j] : nullptr;
        if (!r && later.here[j] && *later.here[j] >= start && *later.here[j] < start + rows.size())
          r = &rows[*later.here[j] - start];
        seen[j] = r;
        if (!r) {
          whole = false;
          window.clear();
          windowAt.clear();
          continue;
        }
        for (int f = 0; f < 7; ++f) {
          if (r->f[f] < later.group->spans[f].first || r->f[f] > later.group->spans[f].second)
            return Broke("off a later list's spans");
          reach[f] = {std::min(reach[f].first, r->f[f]), std::max(reach[f].second, r->f[f])};
        }
        // (Two known rows there stand in the maker's order, whatever it is.)
        if (last && !(lastKnown && later.fixed[j]) &&
            std::pair{r->f[kIntDur], r->f[kExhDur]} < std::pair{last->f[kIntDur], last->f[kExhDur]})
          return Broke("a later list's order");
        last = r;
        lastKnown = later.fixed[j].has_value();
        // No five known neighbouring rows there whose lifts pile up.
        window.push_back(r);
        windowAt.push_back(j);
        if (window.size() > 5) window.erase(window.begin()), windowAt.erase(windowAt.begin());
        if (window.size() == 5 && window.back()->f[kIntDur] - window.front()->f[kIntDur] >= 12 &&
            !Apart(printed::CamRule::PileUp, later.group->group, later.at + windowAt.front()))
          for (int f : {kIntLift, kExhLift}) {
            int lo = 999, hi = 0;
            for (const Grind* w : window) lo = std::min(lo, w->f[f]), hi = std::max(hi, w->f[f]);
            if (hi - lo <= 12) return Broke("lifts piled up in a later list");
          }
      }
      // Where the make states how the lifts of equal durations go, a pair of
      // them a row of this group makes there lifts its second intake more,
      // as every pair no group of that list counts (but at a stated fall).
      if (make_.counts.equalDurationLifts)
        for (std::size_t j = 1; j < seen.size(); ++j) {
          const Grind *a = seen[j - 1], *b = seen[j];
          if (!a || !b || (later.fixed[j - 1] && later.fixed[j]) || a->f[kIntDur] != b->f[kIntDur] || a->f[kExhDur] != b->f[kExhDur])
            continue;
          const bool falls = std::any_of(make_.falls.begin(), make_.falls.end(), [&](const printed::StatedCamFall& f) {
            return f.group == later.group->group && f.index == later.at + j;
          });
          if (falls ? b->f[kIntLift] >= a->f[kIntLift] : b->f[kIntLift] <= a->f[kIntLift]) return Broke("a later list's equal durations");
        }
      if (whole && reach != later.group->spans) return Broke("a later list's spans");
      if (!whole && !DurationEndsInReach(*later.group, seen, reach)) return Broke("a later list's ends out of reach");
      // Where the make states its pairs of equal intakes, the rows a later
      // list draws between two known rows there, one of them this group's,
      // keep room for intakes of their own (the pairs they make are dealt).
      if (make_.counts.equalIntakes && !whole) {
        std::optional<std::size_t> before;
        for (std::size_t j = 0; j < seen.size(); ++j) {
          if (!seen[j]) continue;
          if (before && j > *before + 1 && (!later.fixed[j] || !later.fixed[*before]) &&
              seen[j]->f[kIntDur] - seen[*before]->f[kIntDur] < int(j - *before))
            return Broke("a later list's rows between without room");
          before = j;
        }
      }
    }
    return true;
  }

  // Whether a lifter group with rows still to draw can still reach each end
  // of its durations its known rows (`seen`, none where still to draw; their
  // spans `reach`) leave open: some row still to draw may stand at it in the
  // order of the known rows around it (rows of ours draw no shorter exhaust
  // but where the group's share of the make's counts holds some).
  bool DurationEndsInReach(const printed::StatedCamLifterGroup& l, const std::vector<const Grind*>& seen,
                           const std::array<std::pair<int, int>, 7>& reach) const {
    const auto shareIt = shares_.find(l.line);
    const bool shorter = shareIt != shares_.end() && shareIt->second.exhausts && shareIt->second.shorter > 0;
    for (const int f : {kIntDur, kExhDur})
      for (const bool low : {true, false}) {
        const int end = low ? l.spans[f].first : l.spans[f].second;
        if ((low ? reach[f].first : reach[f].second) == end) continue;
        if (f == kExhDur && low && shorter) continue;
        bool can = false;
        const Grind* prev = nullptr;
        for (std::size_t j = 0; j < seen.size() && !can; ++j) {
          if (seen[j]) {
            prev = seen[j];
            continue;
          }
          const Grind* next = nullptr;
          for (std::size_t k = j + 1; k < seen.size() && !next; ++k) next = seen[k];
          // The row's durations: the end, and the other as near the rows around it as it may be.
          int in = prev ? prev->f[kIntDur] : l.spans[kIntDur].first, ex = in;
          if (f == kIntDur) {
            in = end;
            ex = std::max(end, prev && prev->f[kIntDur] == end ? prev->f[kExhDur] : end);
          } else {
            ex = end;
            if (prev && in == prev->f[kIntDur] && ex < prev->f[kExhDur]) ++in;
            if (in > ex) continue;
          }
          can = (!prev || std::pair{in, ex} >= std::pair{prev->f[kIntDur], prev->f[kExhDur]}) &&
                (!next || std::pair{in, ex} <= std::pair{next->f[kIntDur], next->f[kExhDur]});
        }
        if (!can) return false;
      }
    return true;
  }

  // Draws the rows of ours of one lifter group into `list`; false when the
  // drawing does not hold what the list states.
  bool DrawGroup(const printed::StatedCamLifterGroup& l, std::size_t start, std::vector<std::optional<Grind>>& list,
                 CatalogEngineGroup g) {
    const std::size_t end = start + l.rows;
    drawing_ = {g, start, l.line};
    const Share* share = shares_.count(l.line) ? &shares_.at(l.line) : nullptr;
    // Each step of the share runs only for what the make's file states: the
    // exhausts for stated exhaust kinds, pairs of equal intakes, falls or
    // twins; the separations for stated separations.
    const Share* exhaustShare =
        share && (share->exhausts || share->pairs || !share->falls.empty() || !share->twins.empty()) ? share : nullptr;
    const Share* separationShare = share && !share->separations.empty() ? share : nullptr;
    std::vector<Grind> rows(l.rows);
    std::vector<std::size_t> ours;
    for (std::size_t i = start; i < end; ++i) {
      if (list[i] && !list[i]->ours) {
        rows[i - start] = *list[i];
        rows[i - start].apartFromLift = Apart(printed::CamRule::LiftAndDuration, g, i);
      } else {
        ours.push_back(i - start);
        rows[i - start].code = l.code;
        rows[i - start].ours = true;
        rows[i - start].apartFromRoller = Apart(printed::CamRule::RollerLift, g, i);
        // (a row of ours the make's file sets apart holds its stated lifts)
        rows[i - start].apartFromLift = Apart(printed::CamRule::LiftAndDuration, g, i);
      }
    }
    if (ours.empty()) {
      laterPairs_ = LaterPairs(rows);
      return Holds(l, rows, g, start);
    }
    const std::vector<Grind>& printedRows =
        printedOf_.count(l.code) ? printedOf_.at(l.code) : printedOf_[Kin(l.code)];
    const auto span = [&](int field) { return l.spans[static_cast<std::size_t>(field)]; };
    // A row's own spans: its lifter group's, and those of the later lists'
    // rows it shares.
    const bool shared = !make_.same.empty();
    const auto rowSpan = [&](std::size_t i, int field) {
      return shared ? rowSpans_[start + i][static_cast<std::size_t>(field)] : span(field);
    };
    // Where the make's file says no row of ours lifts its exhaust above its intake.
    const bool atMostIntake = make_.Says("exhaust lifts at most the intake");
    int even = 0;
    for (const Grind& p : printedRows) even += p.f[kIntDur] % 2 == 0;
    const double evenShare = printedRows.empty() ? 0.8 : double(even) / printedRows.size();
    // Intake durations: each run of our places spread between its neighbours;
    // where the make's file says so, odd as often as the make's own rows are
    // over all our rows of the make so far.
    const bool oddsOverTheMake = make_.Says("odd intake durations as often over the make");
    double oddDrawn = drawn_, odds = odds_;
    // (A row whose intake its list states stands at it, and the runs of ours
    // around it spread to it.)
    std::vector<std::size_t> spread;
    for (std::size_t i : ours)
      if (const std::optional<int> d = StatedIntakeAt({g, start + i})) rows[i].f[kIntDur] = *d;
      else spread.push_back(i);
    for (std::size_t k = 0; k < spread.size();) {
      std::size_t runEnd = k;
      while (runEnd + 1 < spread.size() && spread[runEnd + 1] == spread[runEnd] + 1) ++runEnd;
      const std::size_t first = spread[k], last = spread[runEnd], n = runEnd - k + 1;
      const int lo = first == 0 ? span(kIntDur).first : rows[first - 1].f[kIntDur];
      const int hi = last + 1 == rows.size() ? span(kIntDur).second : rows[last + 1].f[kIntDur];
      std::vector<int> durations;
      for (std::size_t i = 0; i < n; ++i) {
        const double step = double(hi - lo) / double(n + 1);
        int d = lo;
        const bool odd = oddsOverTheMake && draws_.Unit() < oddShare_ + 2 * (oddShare_ * oddDrawn - odds);
        // A duration the printed rows leave a lift for, where one is drawn.
        for (int t = 0; t < 40; ++t) {
          d = static_cast<int>(std::lround(lo + step * double(i + 1) + (draws_.Unit() * 2 - 1) * step * 0.45));
          // A duration of the parity the make's rows of the code use less
          // often moves to the other as often as they use that one (or,
          // where the make's file says so, to the parity drawn over the make).
          if (oddsOverTheMake ? (d % 2 != 0) != odd
                              : evenShare >= 0.5 ? d % 2 != 0 && draws_.Unit() < evenShare
                                                 : d % 2 == 0 && draws_.Unit() < 1 - evenShare)
            d += draws_.Unit() < 0.5 ? -1 : 1;
          d = std::clamp(d, lo, hi);
          if (shared) d = std::clamp(d, durBound_[start + first + i].first, durBound_[start + first + i].second);
          const auto [liftLo, liftHi] = LiftRoom(rows, list, l.code, kIntDur, kIntLift, d, span(kIntLift));
          if (liftLo <= liftHi) break;
        }
        durations.push_back(d);
        oddDrawn += 1;
        odds += d % 2 != 0;
      }
      std::sort(durations.begin(), durations.end());
      // A row of ours just before a known row of its intake would take an
      // exhaust below that row's: where the make's file says every shorter
      // exhaust is the maker's own, a run before a row with an exhaust no
      // longer than its intake stays below that intake.
      if (noShorterOfOurs_ && last + 1 < rows.size() && rows[last + 1].f[kExhDur] <= hi)
        for (int& d : durations) d = std::min(d, std::max(lo, hi - 1));
      // ...and after a known row of its intake it would take an exhaust no
      // shorter than that row's: after the make's longest exhaust, where only
      // printed rows stand at it, the run stays above that intake.
      if (first > 0 && rows[first - 1].f[kExhDur] == makeSpan_[kExhDur].second && EndPrinted(kExhDur, true))
        for (int& d : durations) d = std::max(d, std::min(hi, lo + 1));
      if (first == 0) durations.front() = lo;
      if (last + 1 == rows.size()) durations.back() = hi;
      for (std::size_t i = 0; i < n; ++i) rows[first + i].f[kIntDur] = durations[i];
      k = runEnd + 1;
    }
    if (shared)
      for (std::size_t i : ours) {
        const auto [dlo, dhi] = durBound_[start + i];
        rows[i].f[kIntDur] = std::clamp(rows[i].f[kIntDur], dlo, dhi);
        if (equalTo_[start + i] >= start && equalTo_[start + i] < start + i)
          rows[i].f[kIntDur] = rows[equalTo_[start + i] - start].f[kIntDur];
      }
    // Where the lifter group's exhaust lifts end below its intake lifts, no
    // printed row lifts the intake at its end and no longer exhaust of the
    // make may lift that much less, the row of ours that will (the longest
    // intake) is single-pattern, its exhaust lifting less (see
    // LeastExhaustLift); a group drawn to its share of the make's stated
    // counts draws its exhausts to that share instead.
    std::optional<std::size_t> intakeTop;
    if (!exhaustShare && span(kIntLift).second > span(kExhLift).second &&
        std::none_of(rows.begin(), rows.end(),
                     [&](const Grind& r) { return !r.ours && r.f[kIntLift] == span(kIntLift).second; })) {
      std::size_t longest = ours.front();
      for (std::size_t i : ours)
        if (rows[i].f[kIntDur] > rows[longest].f[kIntDur]) longest = i;
      if (SingleAtIntakeTop(l, rows[longest])) intakeTop = longest;
    }
    if (exhaustShare) {
      drawStart_ = start;
      if (!DrawShared(*exhaustShare, rows, ours, printedRows, span(kExhDur))) return false;
    } else {
      // Exhaust durations: a split the make's printed rows of the code use; or,
      // where the make's file says so, single-pattern as often as the make's
      // own rows are over all our rows of the make so far (a share behind it
      // makes the next one likelier).
      const bool singlesOverTheMake = make_.Says("single-pattern as often over the make");
      double drawn = drawn_, singles = singles_;
      for (std::size_t i : ours) {
        const int intakeLo = LiftRoom(rows, list, l.code, kIntDur, kIntLift, rows[i].f[kIntDur], rowSpan(i, kIntLift)).first;
        const bool single =
            singlesOverTheMake && draws_.Unit() < singleShare_ + 2 * (singleShare_ * drawn - singles);
        std::optional<int> roomy;  // the first exhaust with lift room, near twin or not
        for (int t = 0; t < 40; ++t) {
          int split = 0;
          if (!printedRows.empty() && !(single && t < 20) && i != intakeTop) {
            const Grind& p = printedRows[draws_.Below(int(printedRows.size()))];
            split = std::max(0, p.f[kExhDur] - p.f[kIntDur]);
          }
          rows[i].f[kExhDur] = std::clamp(rows[i].f[kIntDur] + split, rowSpan(i, kExhDur).first, rowSpan(i, kExhDur).second);
          // An exhaust the printed rows leave a lift for, no lower than the intake's.
          const auto [liftLo, liftHi] =
              LiftRoom(rows, list, l.code, kExhDur, kExhLift, rows[i].f[kExhDur], rowSpan(i, kExhLift));
          // ...and one that makes the row no near twin of a printed row or a
          // row of ours before it.
          bool twin = false;
          for (std::size_t j = 0; j < rows.size(); ++j)
            if (j != i && (!rows[j].ours || j < i) && std::abs(rows[j].f[kIntDur] - rows[i].f[kIntDur]) <= 2 &&
                std::abs(rows[j].f[kExhDur] - rows[i].f[kExhDur]) <= 2)
              twin = true;
          if (atMostIntake) {
            // An exhaust lobe that may lift no more than the intake: one of the
            // intake's duration lifts as much as it.
            const int intakeHi =
                LiftRoom(rows, list, l.code, kIntDur, kIntLift, rows[i].f[kIntDur], rowSpan(i, kIntLift)).second;
            const bool singlePattern = rows[i].f[kExhDur] == rows[i].f[kIntDur];
            // ...and no lower than a shared row of ours 8 degrees shorter leaves it.
            int heldLo = intakeLo;
            if (shared)
              for (std::size_t j : ours)
                if (rows[j].f[kIntDur] <= rows[i].f[kIntDur] - 8) heldLo = std::max(heldLo, rowSpan(j, kIntLift).first - 10);
            const bool room = singlePattern ? std::max({liftLo, heldLo}) <= std::min(liftHi, intakeHi)
                                     : liftLo <= std::min(liftHi, intakeHi);
            if (room && !twin) break;
            if (room && !roomy) roomy = rows[i].f[kExhDur];
            if (t == 39 && roomy) rows[i].f[kExhDur] = *roomy;
            continue;
          }
          if (std::max(liftLo, intakeLo) <= liftHi && !twin) break;
        }
        drawn += 1;
        singles += rows[i].f[kExhDur] == rows[i].f[kIntDur];
      }
      // Rows of equal intake duration stand in the order of their exhausts.
      for (std::size_t k = 0; k < ours.size();) {
        std::size_t runEnd = k;
        while (runEnd + 1 < ours.size() && ours[runEnd + 1] == ours[runEnd] + 1) ++runEnd;
        const auto from = rows.begin() + static_cast<std::ptrdiff_t>(ours[k]);
        const auto to = rows.begin() + static_cast<std::ptrdiff_t>(ours[runEnd]) + 1;
        std::sort(from, to, [](const Grind& a, const Grind& b) {
          return std::pair{a.f[kIntDur], a.f[kExhDur]} < std::pair{b.f[kIntDur], b.f[kExhDur]};
        });
        if (ours[k] > 0 && rows[ours[k] - 1].f[kIntDur] == from->f[kIntDur])
          from->f[kExhDur] = std::max(from->f[kExhDur], rows[ours[k] - 1].f[kExhDur]);
        if (ours[runEnd] + 1 < rows.size() && rows[ours[runEnd] + 1].f[kIntDur] == (to - 1)->f[kIntDur])
          (to - 1)->f[kExhDur] = std::min((to - 1)->f[kExhDur], rows[ours[runEnd] + 1].f[kExhDur]);
        k = runEnd + 1;
      }
    }
    // The durations the list states of a row of ours.
    for (const printed::StatedCamDurations& d : make_.durations)
      if (d.group == g && d.index >= start && d.index < end) {
        rows[d.index - start].f[kIntDur] = d.intDur;
        rows[d.index - start].f[kExhDur] = d.exhDur;
      }
    if (shared)
      for (std::size_t i : ours)
        if (equalTo_[start + i] >= start && equalTo_[start + i] < start + i)
          rows[i].f[kExhDur] = rows[equalTo_[start + i] - start].f[kExhDur];
    // (The single-pattern row at the intake lifts' end stays so.)
    std::vector<std::size_t> exhaustMovable(ours);
    if (intakeTop) std::erase(exhaustMovable, *intakeTop);
    if (!exhaustMovable.empty())
      ReachEnds(rows, exhaustMovable, kExhDur, span(kExhDur), shared ? &rowSpans_ : nullptr, start, shorterAllPrinted_);
    if (shared) LaterEnds(rows, ours, start, kExhDur);
    // Lifts: the lobes of the library at the list's rocker ratio; where the
    // make prints no lobe of the code, or the make's file says the group
    // grinds lobes of its own, lobes on the line the list states (from the
    // shortest duration at its lowest lift to the longest at its highest;
    // one lobe for a single-pattern grind of its own lobes).
    for (std::size_t i : ours)
      for (const auto& [dur, lift] : {std::pair{kIntDur, kIntLift}, std::pair{kExhDur, kExhLift}}) {
        const int d = rows[i].f[dur];
        if (lobes_.PrintsCode(l.code) && l.ownLobes.empty()) {
          rows[i].f[lift] = lobes_.Valve(l.code, RockerOf(g), d);
          // Where the library's lobes over the group's durations lift past
          // the lifts it states, the lobes of ours between them are ground
          // to the stated lifts (no pile-up at a bound).
          const auto [dlo, dhi] = span(dur);
          const auto [llo, lhi] = span(lift);
          const int vlo = lobes_.Valve(l.code, RockerOf(g), dlo), vhi = lobes_.Valve(l.code, RockerOf(g), dhi);
          if (fitLobes_ && (vlo < llo || vhi > lhi) && vhi > vlo && !lobes_.Printed(l.code, d)) {
            const int tlo = std::clamp(vlo, llo, lhi), thi = std::clamp(vhi, llo, lhi);
            const int v = static_cast<int>(std::lround(tlo + double(rows[i].f[lift] - vlo) * (thi - tlo) / (vhi - vlo)));
            const int round = (v + 5) / 10 * 10;
            rows[i].f[lift] = std::abs(round - v) <= 2 ? round : v;
          }
        } else if (lift == kExhLift && d == rows[i].f[kIntDur] && !l.ownLobes.empty()) {
          rows[i].f[lift] = rows[i].f[kIntLift];  // one lobe of a single-pattern grind
        } else {
          const auto [dlo, dhi] = span(dur);
          const auto [llo, lhi] = span(lift);
          rows[i].f[lift] = dhi == dlo ? lhi : static_cast<int>(std::lround(llo + double(lhi - llo) * (d - dlo) / (dhi - dlo)));
        }
        // Where the make's file says so, every lobe of ours rounded to .010 in.
        if (make_.Says("lobe lifts ending in 0") &&
            (!lobes_.PrintsCode(l.code) || !l.ownLobes.empty() || !lobes_.Given(l.code, RockerOf(g), d)))
          rows[i].f[lift] = (rows[i].f[lift] + 5) / 10 * 10;
      }
    ReachEnds(rows, ours, kIntLift, span(kIntLift), shared ? &rowSpans_ : nullptr, start);
    ReachEnds(rows, ours, kExhLift, span(kExhLift), shared ? &rowSpans_ : nullptr, start);
    if (shared)
      for (int f : {kIntLift, kExhLift}) LaterEnds(rows, ours, start, f);
    ExhaustLowBelowIntakes(l, rows, ours);
    // A lobe lift a neighbour 8 degrees or more shorter or longer leaves no
    // room for is held where lift still follows duration, and the exhaust
    // lobe, no shorter, lifts no less.
    // The rows of ours go shortest first, each held by the rows before it and
    // by the printed rows longer than it.
    std::vector<int> intakeLo(rows.size());
    for (const auto& [dur, lift] : {std::pair{kIntDur, kIntLift}, std::pair{kExhDur, kExhLift}}) {
      std::vector<std::size_t> byDuration(ours);
      std::stable_sort(byDuration.begin(), byDuration.end(),
                       [&, dur = dur](std::size_t a, std::size_t b) { return rows[a].f[dur] < rows[b].f[dur]; });
      for (std::size_t i : byDuration) {
        int lo = rowSpan(i, lift).first, hi = rowSpan(i, lift).second;
        // (A flat tappet lobe lifts no more than a roller group of its list still to draw may beside it.)
        if (!rows[i].apartFromRoller) hi = std::min(hi, RollerCap(l, dur, lift, rows[i].f[dur]));
        // A single-pattern grind of a make whose exhausts lift no more than
        // their intakes lifts its intake no higher than its exhaust may.
        if (lift == kIntLift && atMostIntake && rows[i].f[kExhDur] == rows[i].f[kIntDur])
          hi = std::min(hi, rowSpan(i, kExhLift).second);
        // ...and no lower than its exhaust must lift.
        if (lift == kIntLift && atMostIntake)
          lo = std::max(lo, LiftRoom(rows, list, l.code, kExhDur, kExhLift, rows[i].f[kExhDur], rowSpan(i, kExhLift)).first);
        for (const Grind& o : rows) {
          if (o.apartFromLift || rows[i].apartFromLift) continue;  // (neither row held where set apart)
          if (o.f[dur] <= rows[i].f[dur] - 8) lo = std::max(lo, o.f[lift] - 10);
          if (!o.ours && o.f[dur] >= rows[i].f[dur] + 8) hi = std::min(hi, o.f[lift] + 10);
        }
        // The exhaust lobe, no shorter, lifts no less: an intake lift above
        // what the exhaust may lift comes down to it where the intake may;
        // where it may not, the exhaust lifts less as the make's own rows
        // allow (see LeastExhaustLift).
        // A make whose exhausts lift no more than their intakes: a
        // single-pattern grind lifts both alike; a dual-pattern one lifts the
        // exhaust less about as often as the make's own, by no more than they
        // do, unless the list's exhaust lifts end below that.
        if (lift == kExhLift && atMostIntake) {
          const int intake = rows[i].f[kIntLift];
          const bool singlePattern = rows[i].f[kExhDur] == rows[i].f[kIntDur];
          const int put = rows[i].f[kExhLift];
          rows[i].f[kExhLift] = intake;
          // An end of the list's exhaust lifts stays where it was put.
          if (!singlePattern && put < intake && (put == span(kExhLift).first || put == span(kExhLift).second))
            rows[i].f[kExhLift] = put;
          else if (!singlePattern && draws_.Unit() < lowerShare_)
            rows[i].f[kExhLift] =
                intake - std::max(1, static_cast<int>(std::lround(draws_.Unit() * lessBy_.value_or(0.0) * intake)));
          hi = std::min(hi, intake);
          lo = std::max(lo, std::min(LeastExhaustLift(l, rows[i]), hi));
        } else if (lift == kExhLift && rows[i].f[kExhDur] >= rows[i].f[kIntDur]) {
          if (rows[i].f[kIntLift] > hi && intakeLo[i] <= hi) rows[i].f[kIntLift] = hi;
          // An exhaust put at the low end of the group's exhaust lifts brings
          // the intake down to it where the intake may come down that far.
          // (Where the make's file says so.)
          const int low = span(kExhLift).first;
          if (make_.Says("intakes down to the lowest exhaust lift") && rows[i].f[kExhLift] == low && low >= lo &&
              rows[i].f[kIntLift] > low && intakeLo[i] <= low)
            rows[i].f[kIntLift] = low;
          lo = std::max(lo, rows[i].f[kIntLift] <= hi && !make_.Says("longer exhausts lifting less") &&
                                    !AtExhaustLowBelowIntakes(l, rows[i])
                                ? rows[i].f[kIntLift]
                                : LeastExhaustLift(l, rows[i]));
        }
        // A roller lifts no less than a flat tappet of the list within 4
        // degrees of its duration, a flat tappet no more than such a roller
        // (but for a row the make's file sets apart from that rule).
        for (const std::optional<Grind>& o : list) {
          if (rows[i].apartFromRoller) break;
          if (!o || o->apartFromRoller || std::abs(o->f[dur] - rows[i].f[dur]) > 4) continue;
          if (Kin(l.code) != l.code && o->code == Kin(l.code)) lo = std::max(lo, o->f[lift]);
          if (Kin(o->code) != o->code && Kin(o->code) == l.code) hi = std::min(hi, o->f[lift]);
        }
        if (lo > hi) return Broke("no lift room");
        rows[i].f[lift] = std::clamp(rows[i].f[lift], lo, hi);
        if (lift == kIntLift) intakeLo[i] = lo;
        // The one row at the end of the stated intake lift span, where it
        // ends above the exhaust's, holds that end.
        if (lift == kIntLift && rows[i].f[kIntLift] == span(kIntLift).second &&
            span(kExhLift).second < span(kIntLift).second &&
            std::count_if(rows.begin(), rows.end(),
                          [&](const Grind& o) { return o.f[kIntLift] == span(kIntLift).second; }) == 1)
          intakeLo[i] = rows[i].f[kIntLift];
      }
    }
    // Where the make's file says the lists' lift ends stand on rows of ours,
    // an end of a lift's span the holding moved every row off is reached
    // again, by the row of ours with the shortest or longest lobe.
    if (make_.Says("lift ends on rows of ours")) {
      ReachEnds(rows, ours, kIntLift, span(kIntLift), shared ? &rowSpans_ : nullptr, start);
      ReachEnds(rows, ours, kExhLift, span(kExhLift), shared ? &rowSpans_ : nullptr, start);
    }
    // The lifts the list states of a row of ours.
    for (const printed::StatedCamLifts& s : make_.lifts)
      if (s.group == g && s.index >= start && s.index < end) {
        rows[s.index - start].f[kIntLift] = s.intLift;
        rows[s.index - start].f[kExhLift] = s.exhLift;
        rows[s.index - start].liftsStated = true;
      }
    // The figures the list states of a row of ours.
    for (const printed::StatedCamFigure& s : make_.figures)
      if (s.group == g && s.index >= start && s.index < end) {
        rows[s.index - start].f[s.field] = s.value;
        rows[s.index - start].figureStated |= 1 << s.field;
      }
    // The separation dealt a row of ours several lists share.
    for (const auto& [p, sep] : sharedSeparations_)
      if (p.first == g && p.second >= start && p.second < end) {
        rows[p.second - start].f[kSep] = sep;
        rows[p.second - start].separationDealt = true;
      }
    if (share && share->equalDurationLifts && !ShareEqualDurationLifts(*share, rows, list, l)) return false;
    if (make_.Says("equal durations lifting more in turn")) {
      LiftInTurn(share, rows, span(kIntLift), span(kExhLift));
      ReachEnds(rows, ours, kIntLift, span(kIntLift), shared ? &rowSpans_ : nullptr, start);
      ReachEnds(rows, ours, kExhLift, span(kExhLift), shared ? &rowSpans_ : nullptr, start);
    }
    if (share && !ShareLifts(*share, rows, ours, span(kIntLift))) return false;
    if (separationShare) HoldOnlyFreeSeparation(*separationShare, rows, ours, g);
    if (separationShare) {
      if (!ShareSeparations(*separationShare, rows, ours, printedRows)) return false;
    } else {
      // Centerlines and separation as the list states them of every row of
      // ours, or as a printed row near the intake duration grinds them.
      const auto statedCL = std::find_if(make_.centerlines.begin(), make_.centerlines.end(),
                                         [&](const printed::StatedCamCenterlines& c) { return c.group == g; });
      const printed::StatedCamCenterlines* stated =
          statedCL != make_.centerlines.end() && !statedCL->alike ? &*statedCL : nullptr;
      // ...or states both centerlines of each row on its separation.
      const bool alike = statedCL != make_.centerlines.end() && statedCL->alike;
      // Where the make's file says so, both centerlines alike as often as
      // among the make's own rows, over all our rows of the make so far: the
      // printed rows that grind them so are taken, or the row's centerlines
      // both put on its separation where the spans allow.
      const bool centerlinesOverTheMake = make_.Says("unequal centerlines as often over the make");
      double clDrawn = drawn_, equalCLs = equalCLs_;
      for (std::size_t i : ours) {
        clDrawn += 1;
        if (stated) {
          rows[i].f[kIntCL] = stated->intCL;
          rows[i].f[kExhCL] = stated->exhCL;
          rows[i].f[kSep] = (stated->intCL + stated->exhCL) / 2;
          equalCLs += stated->intCL == stated->exhCL;
          continue;
        }
        std::vector<const Grind*> near;
        for (const Grind& p : printedRows)
          if (p.f[kIntCL] >= rowSpan(i, kIntCL).first && p.f[kIntCL] <= rowSpan(i, kIntCL).second &&
              p.f[kExhCL] >= rowSpan(i, kExhCL).first && p.f[kExhCL] <= rowSpan(i, kExhCL).second &&
              p.f[kSep] >= rowSpan(i, kSep).first && p.f[kSep] <= rowSpan(i, kSep).second &&
              !AtPrintedEnd(p, {kIntCL, kExhCL, kSep}))  // (not at an end only printed rows hold)
            near.push_back(&p);
        const bool equal = centerlinesOverTheMake &&
                           draws_.Unit() < equalCLShare_ + 2 * (equalCLShare_ * (clDrawn - 1) - equalCLs);
        if (centerlinesOverTheMake && std::any_of(near.begin(), near.end(), [&](const Grind* p) {
              return (p->f[kIntCL] == p->f[kExhCL]) == equal;
            }))
          std::erase_if(near, [&](const Grind* p) { return (p->f[kIntCL] == p->f[kExhCL]) != equal; });
        if (near.empty()) {
          rows[i].f[kIntCL] = rowSpan(i, kIntCL).first + draws_.Below(rowSpan(i, kIntCL).second - rowSpan(i, kIntCL).first + 1);
          rows[i].f[kExhCL] = std::clamp(rows[i].f[kIntCL], rowSpan(i, kExhCL).first, rowSpan(i, kExhCL).second);
          rows[i].f[kSep] = std::clamp((rows[i].f[kIntCL] + rows[i].f[kExhCL]) / 2, rowSpan(i, kSep).first, rowSpan(i, kSep).second);
          continue;
        }
        std::stable_sort(near.begin(), near.end(), [&](const Grind* a, const Grind* b) {
          return std::abs(a->f[kIntDur] - rows[i].f[kIntDur]) < std::abs(b->f[kIntDur] - rows[i].f[kIntDur]);
        });
        // The make's printed rows of the code in a drawn order (the nearest
        // four where its short cams stand on wide separations, below), the
        // first that makes the row no near twin of a row before it: a maker
        // grinds a cam on the centerlines of its family, not on a line over
        // the duration. A drawn row's lobe separation is the mean of its
        // centerlines, as the makers' rows have it but for the few they print
        // otherwise.
        const bool shortOnWide = make_.Says("short cams on wide separations");
        const int n = int(shortOnWide ? std::min<std::size_t>(near.size(), 4) : near.size());
        int first = draws_.Below(n);
        // Where the make's file says its short cams stand on wide separations,
        // of two drawn a cam shorter than the middle of its group's span takes
        // the wider, a longer one the tighter.
        if (shortOnWide) {
          const int second = draws_.Below(n);
          const int a = near[static_cast<std::size_t>(first)]->f[kSep], b = near[static_cast<std::size_t>(second)]->f[kSep];
          const bool shortCam = 2 * rows[i].f[kIntDur] < span(kIntDur).first + span(kIntDur).second;
          if (shortCam ? b > a : b < a) first = second;
        }
        for (int t = 0; t < n; ++t) {
          const Grind& p = *near[static_cast<std::size_t>((first + t) % n)];
          if ((p.f[kIntCL] + p.f[kExhCL]) % 2 != 0) continue;
          for (int f : {kIntCL, kExhCL}) rows[i].f[f] = p.f[f];
          rows[i].f[kSep] = (p.f[kIntCL] + p.f[kExhCL]) / 2;
          if ((equal || alike) && rows[i].f[kSep] >= std::max(span(kIntCL).first, span(kExhCL).first) &&
              rows[i].f[kSep] <= std::min(span(kIntCL).second, span(kExhCL).second))
            rows[i].f[kIntCL] = rows[i].f[kExhCL] = rows[i].f[kSep];
          if (std::none_of(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i),
                           [&](const Grind& o) { return NearTwins(o, rows[i]); }))
            break;
        }
        // A row the shared rows hold to another's durations: the separation
        // nearest the drawn one that makes it neither a near twin of a row
        // before it nor the same grind.
        const auto twinBefore = [&] {
          return std::any_of(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i), [&](const Grind& o) {
            return NearTwins(o, rows[i]) || GrindKey(o) == GrindKey(rows[i]);
          });
        };
        if (shared && equalTo_[start + i] != start + i && twinBefore()) {
          const int was = rows[i].f[kSep];
          for (int by = 1; by <= 6 && twinBefore(); ++by)
            for (const int sep : {was - by, was + by}) {
              if (sep < rowSpan(i, kSep).first || sep > rowSpan(i, kSep).second || rows[i].f[kIntCL] != rows[i].f[kExhCL] ||
                  sep < rowSpan(i, kIntCL).first || sep > rowSpan(i, kIntCL).second || sep < rowSpan(i, kExhCL).first ||
                  sep > rowSpan(i, kExhCL).second)
                continue;
              rows[i].f[kIntCL] = rows[i].f[kExhCL] = rows[i].f[kSep] = sep;
              if (!twinBefore()) break;
              rows[i].f[kIntCL] = rows[i].f[kExhCL] = rows[i].f[kSep] = was;
            }
        }
        // Where the make's file says so, a row of ours with the durations of
        // the row before it that would nearly twin it stands on centerlines a
        // degree or two later.
        if (equalsOnLaterCenterlines_ && i > 0 && rows[i - 1].f[kIntDur] == rows[i].f[kIntDur] &&
            rows[i - 1].f[kExhDur] == rows[i].f[kExhDur] && !rows[i].figureStated)
          for (int by = 1, in = rows[i].f[kIntCL], ex = rows[i].f[kExhCL]; by <= 2 && twinBefore(); ++by) {
            if ((in + ex) / 2 + by > rowSpan(i, kSep).second || in + by > rowSpan(i, kIntCL).second || ex + by > rowSpan(i, kExhCL).second)
              break;
            rows[i].f[kIntCL] = in + by;
            rows[i].f[kExhCL] = ex + by;
            rows[i].f[kSep] = (in + ex) / 2 + by;
          }
        // Centerlines stated alike may move to another separation of the span
        // where another list holds the grind at other lifts.
        for (int s = span(kSep).first; alike && GrindClash(rows[i], g) && s <= span(kSep).second; ++s)
          if (s >= std::max(span(kIntCL).first, span(kExhCL).first) && s <= std::min(span(kIntCL).second, span(kExhCL).second))
            rows[i].f[kIntCL] = rows[i].f[kExhCL] = rows[i].f[kSep] = s;
        if (rows[i].f[kSep] * 2 != rows[i].f[kIntCL] + rows[i].f[kExhCL]) return Broke("separation not the mean");
        equalCLs += rows[i].f[kIntCL] == rows[i].f[kExhCL];
      }
      // Where no row stands at an end of a stated centerline or separation span,
      // a row of ours stands there (a short cam at a wide end, a long one at a
      // narrow end, of those it makes no grind another list holds at other
      // lobe lifts), its centerlines split as one of the make's printed rows of
      // the code splits them, or as near that as the spans allow.
      std::map<std::size_t, std::vector<std::pair<int, int>>> fixed;  // a row's centerline figures held at an end
      // So too for a later list's lifter group that this group's shared rows complete.
      std::vector<std::tuple<std::array<std::pair<int, int>, 7>, std::vector<std::size_t>, std::vector<const Grind*>>> ends;
      {
        std::vector<const Grind*> all;
        for (const Grind& r : rows) all.push_back(&r);
        ends.emplace_back(l.spans, ours, all);
      }
      if (shared)
        for (const Later& later : later_) {
          const auto [mine, known, whole] = KnownOf(later, rows, ours, start);
          if (whole && !mine.empty()) ends.emplace_back(later.group->spans, mine, known);
        }
      for (const auto& [spans, candidates, known] : ends)
      for (int f : {kSep, kIntCL, kExhCL})
        for (const bool low : {false, true}) {
          const int end = low ? spans[f].first : spans[f].second;
          // (Stated centerlines leave the ends to the printed rows, as does
          // an end of the make's span only printed rows hold...)
          if (stated || PrintedEnd(f, end)) continue;
          // (...and one a figure the list states of a row of this group
          // holds: a separation stated alone puts both centerlines on it.)
          if (&spans == &std::get<0>(ends.front()) &&
              std::any_of(make_.figures.begin(), make_.figures.end(), [&](const printed::StatedCamFigure& s) {
                return s.group == g && s.index >= start && s.index < start + l.rows && s.value == end &&
                       (s.field == f || s.field == kSep);
              }))
            continue;
          if (std::any_of(known.begin(), known.end(), [&](const Grind* r) { return r->f[f] == end; })) continue;
          // The rows of ours in the order they are tried: those holding no end
          // yet, a short cam first for a wide end, a long one for a narrow end.
          std::vector<std::size_t> order(candidates);
          std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (fixed.count(a) != fixed.count(b)) return fixed.count(a) < fixed.count(b);
            return low ? rows[a].f[kIntDur] > rows[b].f[kIntDur] : rows[a].f[kIntDur] < rows[b].f[kIntDur];
          });
          const int split = printedRows.empty() ? 0 : [&] {
            const Grind& p = printedRows[draws_.Below(int(printedRows.size()))];
            return p.f[kExhCL] - p.f[kIntCL];
          }();
          bool placed = false;
          for (std::size_t row : order) {
            std::vector<std::pair<int, int>> held = fixed[row];
            held.emplace_back(f, end);
            std::optional<std::pair<int, int>> best;
            for (int icl = rowSpan(row, kIntCL).first; icl <= rowSpan(row, kIntCL).second; ++icl)
              for (int ecl = std::max(icl, rowSpan(row, kExhCL).first); ecl <= rowSpan(row, kExhCL).second; ++ecl) {
                if (alike && ecl != icl) continue;
                const int sep = (icl + ecl) / 2;
                if ((icl + ecl) % 2 != 0 || sep < rowSpan(row, kSep).first || sep > rowSpan(row, kSep).second) continue;
                const int v[7] = {0, 0, 0, 0, icl, ecl, sep};
                if (std::any_of(held.begin(), held.end(), [&](const auto& h) { return v[h.first] != h.second; })) continue;
                // ...and no grind another list holds at other lobe lifts.
                Grind placed = rows[row];
                std::tie(placed.f[kIntCL], placed.f[kExhCL], placed.f[kSep]) = std::tuple{icl, ecl, sep};
                if (GrindClash(placed, g)) continue;
                if (!best || std::abs(ecl - icl - split) < std::abs(best->second - best->first - split)) best = {icl, ecl};
              }
            if (!best) {
              if (fixed[row].empty()) fixed.erase(row);
              continue;
            }
            rows[row].f[kIntCL] = best->first;
            rows[row].f[kExhCL] = best->second;
            rows[row].f[kSep] = (best->first + best->second) / 2;
            fixed[row] = held;
            placed = true;
            break;
          }
          if (!placed) return Broke("no centerline end placed");
        }
    }
    // Where the make's file states its centerline pairs, the group's stand
    // on its rows of ours.
    if (share && share->centerlinePairsStated &&
        !ShareCenterlinePairs(*share, rows, ours, l.spans, separationShare == nullptr, g, start))
      return false;
    // The centerlines and separation the list states of a row of ours; a
    // separation stated without either centerline puts both on it.
    for (const printed::StatedCamFigure& s : make_.figures)
      if (s.group == g && s.index >= start && s.index < end && s.field >= kIntCL) {
        Grind& r = rows[s.index - start];
        r.f[s.field] = s.value;
        if (s.field == kSep && !(r.figureStated & (1 << kIntCL | 1 << kExhCL))) r.f[kIntCL] = r.f[kExhCL] = s.value;
      }
    if (share && share->equalDurationLifts && equalsOnLaterCenterlines_ &&
        !AlikeOnLaterCenterlines(*share, rows, ours, shared ? &rowSpans_ : nullptr, l.spans, g, start))
      return false;
    // A grind another list holds: its lobes at this list's rocker ratio.
    if (fitLobes_)
      for (std::size_t i : ours)
        if (const auto it = grinds_.find(GrindKey(rows[i]));
            it != grinds_.end() && it->second.front().first != g && GrindClash(rows[i], g)) {
          const auto& [og, o] = it->second.front();
          const double k = double(RockerOf(g)) / RockerOf(og);
          rows[i].f[kIntLift] = static_cast<int>(std::lround(o.f[kIntLift] * k));
          rows[i].f[kExhLift] = static_cast<int>(std::lround(o.f[kExhLift] * k));
        }
    // (An intake centerline past the exhaust's only as a pair of centerlines
    // the make's file counts.)
    const auto statedSplit = [&](const Grind& r) {
      return std::any_of(make_.counts.centerlinePairs.begin(), make_.counts.centerlinePairs.end(),
                         [&](const auto& p) { return p.first == std::pair{r.f[kIntCL], r.f[kExhCL]}; });
    };
    for (std::size_t i : ours)
      if ((rows[i].f[kIntCL] > rows[i].f[kExhCL] && !statedSplit(rows[i])) ||
          rows[i].f[kSep] * 2 != rows[i].f[kIntCL] + rows[i].f[kExhCL] ||
          (rows[i].f[kExhDur] < rows[i].f[kIntDur] && !(share && share->exhausts)) ||
          (rows[i].f[kExhDur] >= rows[i].f[kIntDur] && rows[i].f[kExhLift] < LeastExhaustLift(l, rows[i])) ||
          (atMostIntake && (rows[i].f[kExhLift] > rows[i].f[kIntLift] ||
                            (rows[i].f[kExhDur] == rows[i].f[kIntDur] && rows[i].f[kExhLift] != rows[i].f[kIntLift]))))
        return Broke("row out of shape");
    // Where the make's file says so, a row of ours whose text the make holds
    // already takes another lobe of its durations.
    if (make_.Says("several lobes of a duration"))
      for (std::size_t i : ours)
        if (!LiftsHeld(rows[i]) && texts_.count(TextOf(rows[i]))) AnotherLobe(rows[i], l.spans, [] { return true; });
    if (shared && !LaterHolds(start, rows)) return false;
    laterPairs_ = LaterPairs(rows);
    if (!Holds(l, rows, g, start)) return false;
    // Where the group's share of the make's counts moved lifts after they
    // were held, a roller of ours still lifts no less than a flat tappet of
    // the list within 4 degrees of its duration, a flat tappet of ours no
    // more than such a roller (but for a row the make's file sets apart).
    for (std::size_t i : ours)
      for (const std::optional<Grind>& o : list)
        for (const auto& [dur, lift] : {std::pair{kIntDur, kIntLift}, std::pair{kExhDur, kExhLift}}) {
          if (!share || !o || rows[i].apartFromRoller || o->apartFromRoller || std::abs(o->f[dur] - rows[i].f[dur]) > 4)
            continue;
          if (Kin(l.code) != l.code && o->code == Kin(l.code) && rows[i].f[lift] < o->f[lift])
            return Broke("roller below a flat tappet");
          if (Kin(o->code) != o->code && Kin(o->code) == l.code && rows[i].f[lift] > o->f[lift])
            return Broke("roller below a flat tappet");
        }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      list[start + i] = rows[i];
      if (!rows[i].ours) continue;
      drawn_ += 1;
      singles_ += rows[i].f[kIntDur] == rows[i].f[kExhDur];
      equalCLs_ += rows[i].f[kIntCL] == rows[i].f[kExhCL];
      odds_ += rows[i].f[kIntDur] % 2 != 0;
    }
    return true;
  }

  // ---- A make's stated counts, dealt out before its lists are drawn ----
  //
  // Where the make's file states counts over all the rows of its lists (how
  // many rows stand at each lobe separation, how many texts have a shorter or
  // an equal exhaust, how many pairs of equal intakes have a larger or an
  // equal exhaust, how many sets of rows share an intake lift and how many of
  // those fall), what the maker's printed rows leave of each count is dealt
  // out among the lifter groups before any is drawn, each group's share in
  // proportion to its rows of ours, and every drawing of a group holds its
  // share exactly, with the falls and twins the list states at their places.
  // A make that states no such count draws as before.
  struct Share {
    std::vector<int> separations;  // the lobe separations of its rows of ours, rising; empty: not stated
    bool exhausts = false;         // stated: its rows of ours with a shorter, with an equal exhaust
    int shorter = 0, equal = 0;
    bool pairs = false;  // stated: its pairs of equal intakes holding a row of ours, larger or equal exhaust
    int pairsLarger = 0, pairsEqual = 0;
    bool liftSets = false;  // stated: its sets of rows sharing an intake lift, and those falling
    int sets = 0, falling = 0;
    std::vector<std::size_t> falls;              // where the list states the intake lift falls, in the group
    std::vector<printed::StatedCamTwins> twins;  // the rows it states one field apart, in the group
    std::vector<int> statedSeparations;          // the separations the list states of its rows of ours
    bool centerlinePairsStated = false;          // stated: its rows of ours at unequal centerlines
    std::vector<std::pair<int, int>> centerlinePairs;
    // Stated: how the lifts of its pairs of equal durations go (see "Lifts of
    // equal durations" below): the places the list states, in the group, and
    // how many of the others lift both intakes alike.
    bool equalDurationLifts = false;
    std::vector<std::pair<std::size_t, printed::StatedCamEqualLifts::How>> equalLifts;
    int liftsEqual = 0;
  };

  // Where the make's file says its lift sets are held over its lists ("sets
  // of one intake lift held over the lists"), each lifter group holds the
  // sets and falling sets a drawing of the lists without them made of it
  // (`setsDrawn_`; none at all while that drawing is made), a set more or
  // less in the groups that can spare or take one, one group after
  // another (the most rows of ours first), until the make's counts hold.
  void SetsOverTheLists(const std::map<int, std::pair<int, int>>& printedSets, const std::map<int, int>& oursOf) {
    const printed::StatedCamCounts& c = make_.counts;
    if (setsDrawn_->empty()) {
      for (auto& [g, s] : shares_) s.liftSets = false;
      return;
    }
    int sets = 0, falling = 0;
    for (auto& [g, s] : shares_) {
      std::tie(s.sets, s.falling) = setsDrawn_->at(g);
      sets += s.sets;
      falling += s.falling;
    }
    const auto printedOf = [&](int g) {
      const auto it = printedSets.find(g);
      return it == printedSets.end() ? std::pair{0, 0} : it->second;
    };
    std::vector<int> order;
    for (const auto& [g, n] : oursOf)
      if (n > 0) order.push_back(g);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return oursOf.at(a) > oursOf.at(b); });
    // One set more or less in the next group that may take it: a set no
    // fewer than the printed rows make alone, nor fewer sets than falling.
    const auto step = [&](int& have, int want, auto may, auto move) {
      for (std::size_t k = 0, idle = 0; have != want && idle < order.size(); k = (k + 1) % order.size()) {
        Share& s = shares_[order[k]];
        if (!may(s, order[k], want > have ? 1 : -1)) {
          ++idle;
          continue;
        }
        idle = 0;
        move(s, want > have ? 1 : -1);
        have += want > have ? 1 : -1;
      }
      if (have != want) Fail(make_.file + ":" + std::to_string(c.liftSetsLine), "the lifter groups cannot hold the make's lift sets");
    };
    step(
        sets, c.liftSets->first,
        [&](const Share& s, int g, int by) {
          return s.sets + by >= std::max(printedOf(g).first, s.falling) && s.sets + by <= oursOf.at(g) / 2 + printedOf(g).first;
        },
        [](Share& s, int by) { s.sets += by; });
    step(
        falling, c.liftSets->second,
        [&](const Share& s, int g, int by) {
          return s.falling + by >= printedOf(g).second && s.falling + by <= s.sets;
        },
        [](Share& s, int by) { s.falling += by; });
  }

  // The lobe separations the make's printed rows of `code` with a shorter exhaust use.
  std::set<int> ShorterSeparations(const std::string& code) const {
    std::set<int> seps;
    if (const auto it = printedOf_.find(code); it != printedOf_.end())
      for (const Grind& p : it->second)
        if (p.f[kExhDur] < p.f[kIntDur]) seps.insert(p.f[kSep]);
    return seps;
  }

  // `total` dealt among the lifter groups (by line) in proportion to their
  // weights, the largest remainders taking what the whole parts leave (the
  // earlier group of equals first).
  static std::map<int, int> Deal(int total, const std::map<int, double>& weights) {
    double sum = 0;
    for (const auto& [g, w] : weights) sum += w;
    std::map<int, int> dealt;
    std::vector<std::pair<double, int>> remainders;
    int given = 0;
    for (const auto& [g, w] : weights) {
      const double exact = sum > 0 ? total * w / sum : 0;
      dealt[g] = int(exact);
      given += dealt[g];
      remainders.emplace_back(-(exact - int(exact)), g);
    }
    std::stable_sort(remainders.begin(), remainders.end());
    for (std::size_t k = 0; given < total; ++k, ++given) ++dealt[remainders[k % remainders.size()].second];
    return dealt;
  }

  // Whether the separations `left` (and `othersLeft` rows at separations not
  // stated) can still fill every group from `g` on in `order` within its
  // span, each with the ends of its span it must take (`endsOf`): each
  // separation, narrowest first, goes to the group of the lowest upper end
  // that holds it and still wants rows.
  static bool LeftFits(const std::map<int, int>& left, int othersLeft, const std::vector<int>& order, int g,
                       const std::map<int, std::vector<int>>& dealt, const std::map<int, int>& oursOf,
                       const std::map<int, const printed::StatedCamLifterGroup*>& groupOf,
                       const std::map<int, std::set<int>>& endsOf) {
    std::vector<std::array<int, 3>> want;  // upper end, lower end, rows
    for (auto it = std::find(order.begin(), order.end(), g); it != order.end(); ++it) {
      const auto d = dealt.find(*it);
      const std::vector<int> none;
      const std::vector<int>& has = d == dealt.end() ? none : d->second;
      int n = oursOf.at(*it) - int(has.size());
      if (const auto e = endsOf.find(*it); e != endsOf.end())
        for (const int end : e->second)
          if (n > 0 && std::count(has.begin(), has.end(), end) == 0) want.push_back({end, end, 1}), --n;
      const auto [lo, hi] = groupOf.at(*it)->spans[kSep];
      if (n > 0) want.push_back({hi, lo, n});
    }
    std::sort(want.begin(), want.end());
    for (const auto& [sep, n] : left)
      for (int k = 0; k < n; ++k)
        for (auto& w : want)
          if (w[2] > 0 && w[1] <= sep && sep <= w[0]) {
            --w[2];
            break;
          }
    int short_ = 0;
    for (const auto& w : want) short_ += w[2];
    return short_ <= othersLeft;
  }

  // ---- Neighbours in a later list, in a make's stated pairs of equal intakes ----
  //
  // The stated pairs of equal intakes count list rows: two neighbours of a
  // later list's lifter group that are both rows other lists draw (or one of
  // them a known row) count there too, though no row of that group is drawn
  // with them. Such a pair counts in the share of the group that draws the
  // later of its rows, and that group is drawn to hold its share with them.
  struct LaterRow {
    std::optional<Grind> known;  // a known row's grind, or
    Place drawnAt;               // the place the row is drawn at
  };
  void FindLaterPairs(const std::vector<printed::PrintedCamRow>& known) {
    std::map<Place, Grind> knownAt;
    for (const printed::PrintedCamRow& r : known) knownAt[{r.group, r.index}] = GrindOf(r.row);
    const auto rowOf = [&](Place p) {
      LaterRow r;
      if (const auto it = knownAt.find(p); it != knownAt.end()) {
        r.known = it->second;
        return r;
      }
      r.drawnAt = p;
      for (const Place& m : Members(p))
        if (m.first < r.drawnAt.first) r.drawnAt = m;
      return r;
    };
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
      const std::size_t first = FirstPlace(l);
      for (std::size_t i = first + 1; i < first + l.rows; ++i) {
        const LaterRow a = rowOf({l.group, i - 1}), b = rowOf({l.group, i});
        if (a.known && b.known) continue;
        // (A row this group draws makes the pair its own.)
        if ((!a.known && a.drawnAt.first == l.group) || (!b.known && b.drawnAt.first == l.group)) continue;
        int drawer = 0;
        for (const LaterRow* r : {&a, &b})
          if (!r->known) drawer = std::max(drawer, LifterGroupAt(r->drawnAt).first->line);
        laterPairsOf_[drawer].emplace_back(a, b);
      }
    }
  }
  // The pairs of equal intakes, with a larger and with an equal exhaust, that
  // the group being drawn (`rows`) makes in later lists.
  std::pair<int, int> LaterPairs(const std::vector<Grind>& rows) const {
    std::pair<int, int> n{0, 0};
    const auto it = laterPairsOf_.find(drawing_.line);
    if (it == laterPairsOf_.end()) return n;
    const auto grindOf = [&](const LaterRow& r) -> const Grind* {
      if (r.known) return &*r.known;
      if (r.drawnAt.first == drawing_.group && r.drawnAt.second >= drawing_.start &&
          r.drawnAt.second < drawing_.start + rows.size())
        return &rows[r.drawnAt.second - drawing_.start];
      const auto d = drawnAt_.find(r.drawnAt);
      return d == drawnAt_.end() ? nullptr : &d->second;
    };
    for (const auto& [a, b] : it->second) {
      const Grind *x = grindOf(a), *y = grindOf(b);
      if (!x || !y || x->f[kIntDur] != y->f[kIntDur]) continue;
      if (y->f[kExhDur] > x->f[kExhDur]) ++n.first;
      if (y->f[kExhDur] == x->f[kExhDur]) ++n.second;
    }
    return n;
  }

  // A group dealt more pairs of equal intakes than its rows can make (each
  // row but the first may share the intake of the row before it, but for
  // the steps its known intakes and the ends of its span force, and but for
  // the pairs its known rows make alone, and the later lists' pairs it draws)
  // gives the rest to groups with room, those with the most room first:
  // first its dealt pairs of equal exhausts, then of larger ones.
  void MovePairsToRoom(const std::vector<printed::PrintedCamRow>& known, const std::map<int, int>& oursOf,
                       const std::map<int, const printed::StatedCamLifterGroup*>& groupOf, std::map<int, int>& fewest,
                       std::map<int, int>& statedEqual, std::map<int, int>& larger, std::map<int, int>& equal) {
    std::map<int, int> room;
    for (const auto& [g, n] : oursOf) {
      if (n == 0) continue;
      const printed::StatedCamLifterGroup& l = *groupOf.at(g);
      const std::size_t first = FirstPlace(l);
      std::vector<std::optional<int>> intake = KnownIntakes(l, known);
      std::set<int> steps;
      int knownPairs = 0;
      for (std::size_t i = 0; i < intake.size(); ++i) {
        if (intake[i]) steps.insert(*intake[i]);
        const bool bothKnown = i > 0 && std::any_of(known.begin(), known.end(), [&](const printed::PrintedCamRow& r) {
                                 return r.group == l.group && r.index == first + i;
                               }) && std::any_of(known.begin(), known.end(), [&](const printed::PrintedCamRow& r) {
                                 return r.group == l.group && r.index == first + i - 1;
                               });
        knownPairs += bothKnown && intake[i] == intake[i - 1];
      }
      const auto later = laterPairsOf_.find(g);
      room[g] = int(l.rows) - int(steps.size()) - knownPairs + (later == laterPairsOf_.end() ? 0 : int(later->second.size())) -
                larger[g] - equal[g];
    }
    for (auto& [g, r] : room)
      while (r < 0) {
        int to = 0;
        for (const auto& [o, ro] : room)
          if (o != g && ro > 0 && (to == 0 || ro > room[to])) to = o;
        if (to == 0) return;  // (the drawing finds the group over its share)
        if (equal[g] > statedEqual[g]) {
          --equal[g];
          ++equal[to];
        } else if (larger[g] > fewest[g]) {
          --larger[g];
          ++larger[to];
        } else {
          return;
        }
        ++r;
        --room[to];
      }
  }

  // Where the make states how the lifts of equal durations go: a group whose
  // every row of ours stands in a later list too makes each of its pairs
  // there as well, so no count of pairs of one kind but a sum of such
  // repeats; its pairs of equal exhausts (but the stated ones) go to the
  // group with the most rows of ours of its own, for as many of that
  // group's larger ones.
  void TradeRepeatedEqualPairs(const std::map<int, int>& oursOf,
                               const std::map<int, const printed::StatedCamLifterGroup*>& groupOf,
                               const std::map<int, int>& statedEqual, std::map<int, int>& larger, std::map<int, int>& equal) {
    std::map<int, bool> repeated;
    std::map<int, int> own;
    for (const auto& [g, n] : oursOf) {
      const printed::StatedCamLifterGroup& l = *groupOf.at(g);
      const std::size_t first = FirstPlace(l);
      int alone = 0;
      for (std::size_t j = first; j < first + l.rows; ++j) {
        if (printedAt_.count({l.group, j})) continue;
        const std::vector<Place> members = Members({l.group, j});
        if (std::any_of(members.begin(), members.end(), [&](const Place& m) { return m.first < l.group; })) continue;
        alone += std::none_of(members.begin(), members.end(), [&](const Place& m) { return m.first > l.group; });
      }
      repeated[g] = n > 1 && alone == 0;
      own[g] = alone;
    }
    for (const auto& [g, r] : repeated) {
      const int stated = statedEqual.count(g) ? statedEqual.at(g) : 0;
      if (!r || equal[g] <= stated) continue;
      int to = 0;
      for (const auto& [o, n] : own)
        if (!repeated[o] && larger[o] > 0 && (to == 0 || n > own[to])) to = o;
      if (to == 0) continue;
      const int n = std::min(equal[g] - stated, larger[to]);
      equal[g] -= n;
      larger[g] += n;
      equal[to] += n;
      larger[to] -= n;
    }
  }

  // ---- What a list states of its own rows' separations ----
  //
  // Where the make's file states how many rows of a list stand at a
  // separation, the list's lifter groups take that many rows there, less
  // those its known rows and the rows it shares with a list drawn before
  // hold: first a group whose span ends there and holds it by no known
  // row, then groups drawn in proportion to the rows of ours they still
  // want; no other row of the list is dealt that separation, and no row
  // several lists share stands at it.
  bool ListCounts(CatalogEngineGroup g, int sep) const {
    for (const printed::StatedCamCounts::ListSeparations& ls : make_.counts.listSeparations)
      if (ls.group == g)
        for (const auto& [s, n] : ls.separations)
          if (s == sep) return true;
    return false;
  }
  bool ListStates(const std::vector<Place>& members, int sep) const {
    return std::any_of(members.begin(), members.end(), [&](const Place& m) { return ListCounts(m.first, sep); });
  }
  template <typename Take>
  bool DealListSeparations(const std::vector<int>& order, std::map<int, int>& oursOf,
                           const std::map<int, const printed::StatedCamLifterGroup*>& groupOf,
                           const std::map<int, std::set<int>>& endsOf,
                           const std::map<std::pair<CatalogEngineGroup, int>, int>& listHeld,
                           std::map<int, std::vector<int>>& dealt, Take take) {
    for (const printed::StatedCamCounts::ListSeparations& ls : make_.counts.listSeparations)
      for (const auto& [sep, n] : ls.separations) {
        int need = n;
        if (const auto it = listHeld.find({ls.group, sep}); it != listHeld.end()) need -= it->second;
        std::vector<int> groups;
        for (int g : order)
          if (groupOf.at(g)->group == ls.group) {
            need -= int(std::count(dealt[g].begin(), dealt[g].end(), sep));
            const auto [lo, hi] = groupOf.at(g)->spans[kSep];
            if (oursOf[g] > 0 && sep >= lo && sep <= hi) groups.push_back(g);
          }
        if (need < 0) return Broke("a list's separations");
        for (int g : groups)
          if (need > 0 && endsOf.count(g) && endsOf.at(g).count(sep) && std::count(dealt[g].begin(), dealt[g].end(), sep) == 0 &&
              int(dealt[g].size()) < oursOf[g]) {
            if (!take(g, sep)) return Broke("a list's separations");
            --need;
          }
        for (; need > 0; --need) {
          int room = 0;
          for (int g : groups) room += std::max(0, oursOf[g] - int(dealt[g].size()));
          if (room == 0) return Broke("a list's separations");
          int pick = draws_.Below(room);
          for (int g : groups) {
            const int free = std::max(0, oursOf[g] - int(dealt[g].size()));
            if (pick < free) {
              if (!take(g, sep)) return Broke("a list's separations");
              break;
            }
            pick -= free;
          }
        }
      }
    return true;
  }

  // ---- Rows several lists share, in a make's stated separations ----
  //
  // The stated separations count list rows: a row of ours that several lists
  // share counts once in each, but is drawn once, in the first of them.
  // Before the rest are dealt, each such row takes its separation (the one a
  // list states of it, or one drawn from what the counts leave, in
  // proportion, of those that leave each of its lists a row, within the
  // separations of its lifter group in each list), and `pool` gives up the
  // rows it stands at in the later lists; it is then dealt to the group it
  // is drawn in like any row of ours there. Returns the separations these
  // rows hold in each lifter group they stand in (by its line).
  std::map<int, std::set<int>> SharedRowSeparations(const std::vector<printed::PrintedCamRow>& known,
                                                    const std::map<int, int>& oursOf, std::map<int, int>& pool) {
    std::map<int, std::set<int>> heldIn;
    const printed::StatedCamCounts& c = make_.counts;
    const std::string where = make_.file + ":" + std::to_string(c.separationsLine);
    std::set<Place> knownAt;
    for (const printed::PrintedCamRow& r : known) knownAt.insert({r.group, r.index});
    // (The separations the lists state of rows of ours stay theirs.)
    std::map<int, int> statedOf;
    for (const printed::StatedCamFigure& f : make_.figures)
      if (f.field == kSep && !knownAt.count({f.group, f.index})) ++statedOf[f.value];
    int slots = 0;
    for (const auto& [g, n] : oursOf) slots += n;
    // Whether `sep` is an end of group `o`'s span that neither a known row
    // nor a row several lists share holds yet.
    const auto endOpen = [&](const printed::StatedCamLifterGroup& o, int sep) {
      return (sep == o.spans[kSep].first || sep == o.spans[kSep].second) && !heldIn[o.line].count(sep) &&
             std::none_of(known.begin(), known.end(), [&](const printed::PrintedCamRow& r) {
               return r.group == o.group && r.row.substr(38) == o.code && GrindOf(r.row).f[kSep] == sep;
             });
    };
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
      const std::size_t first = FirstPlace(l);
      for (std::size_t j = first; j < first + l.rows; ++j) {
        if (knownAt.count({l.group, j})) continue;
        const std::vector<Place> members = Members({l.group, j});
        // The other groups with rows of ours that still want a row at `sep` for an end of their span.
        const auto othersWant = [&](int sep) {
          int n = 0;
          for (const printed::StatedCamLifterGroup& o : make_.lifterGroups)
            n += oursOf.count(o.line) && oursOf.at(o.line) > 0 && endOpen(o, sep) &&
                 std::none_of(members.begin(), members.end(), [&](const Place& m) { return LifterGroupAt(m).first == &o; });
          return n;
        };
        if (members.size() < 2 ||
            std::any_of(members.begin(), members.end(), [&](const Place& m) { return m.first < l.group; }))
          continue;
        const int more = int(members.size()) - 1;  // the later lists it stands in
        std::optional<int> sep;
        for (const printed::StatedCamFigure& f : make_.figures)
          if (f.field == kSep && f.group == l.group && f.index == j) sep = f.value;
        if (!sep) {
          int lo = 0, hi = 999;
          for (const Place& m : members)
            if (const auto [ml, at] = LifterGroupAt(m); ml) {
              lo = std::max(lo, ml->spans[kSep].first);
              hi = std::min(hi, ml->spans[kSep].second);
            }
          // Each separation in proportion to the rows the counts leave at it;
          // stated of some only, the others as often as the rest of ours.
          int pooled = 0;
          for (const auto& [s, n] : pool) pooled += n;
          std::vector<int> open;
          for (int s = lo; s <= hi; ++s)
            if (!PrintedEnd(kSep, s) && !pool.count(s) && c.separationsInPart) open.push_back(s);
          // (A separation leaves a row at it to each other group that wants
          // it for an end, where any does.)
          std::vector<std::pair<int, double>> weights;
          double sum = 0;
          for (const bool leaving : {true, false}) {
            for (const auto& [s, n] : pool)
              if (s >= lo && s <= hi && n - statedOf[s] > more + (leaving ? othersWant(s) : 0) && !PrintedEnd(kSep, s) &&
                  !ListStates(members, s))
                weights.emplace_back(s, n - statedOf[s]), sum += n - statedOf[s];
            if (!weights.empty()) break;
          }
          for (int s : open) weights.emplace_back(s, double(std::max(0, slots - pooled)) / open.size()), sum += weights.back().second;
          if (sum <= 0) Fail(where, "the stated separations leave no row " + std::string(NamesOf(l.group).label) + " " +
                                        Digits(int(j)) + " can stand at in each list that shares it");
          double pick = draws_.Unit() * sum;
          sep = weights.back().first;
          for (const auto& [s, w] : weights)
            if ((pick -= w) < 0) {
              sep = s;
              break;
            }
          // ...but first an end of a span of its lifter groups no known row
          // holds, the one that most of them leave open.
          int most = 0;
          for (const auto& [s, w] : weights) {
            // (A group with no row of ours has its ends only from rows it shares.)
            int ends = 0;
            for (const Place& m : members)
              if (const auto [ml, at] = LifterGroupAt(m); ml && endOpen(*ml, s))
                ends += oursOf.count(ml->line) && oursOf.at(ml->line) > 0 ? 1 : 100;
            if (pool.count(s) && ends > most) most = ends, sep = s;
          }
          shares_[l.line].statedSeparations.push_back(*sep);
          sharedSeparations_[{l.group, j}] = *sep;
          ++statedOf[*sep];  // (its row in the first list, dealt with the group's)
        }
        if (pool.count(*sep) && (pool[*sep] -= more) < 0)
          Fail(where, "the rows several lists share hold more rows at " + Digits(*sep) + " than stated");
        for (const Place& m : members)
          if (const auto [ml, at] = LifterGroupAt(m); ml) heldIn[ml->line].insert(*sep);
      }
    }
    return heldIn;
  }

  void Plan() {
    const printed::StatedCamCounts& c = make_.counts;
    // The rows known before drawing: the maker's, and each row another list
    // shares with one the maker prints, which is no row of ours.
    std::vector<printed::PrintedCamRow> known = make_.rows;
    for (const auto& [p, root] : parent_)
      if (!printedAt_.count(p))
        if (const std::optional<Grind> g = Fixed(p)) known.push_back({p.first, p.second, TextOf(*g), 0});
    std::map<int, int> oursOf;  // each lifter group's rows of ours, by its line
    std::map<int, std::pair<int, int>> printedSets;  // its sets of printed rows sharing an intake lift, and falling
    std::map<int, const printed::StatedCamLifterGroup*> groupOf;
    std::set<int> oursApart;  // the groups none of whose rows of ours stands beside another
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
      const std::size_t first = FirstPlace(l);
      int printedIn = 0;
      for (const printed::PrintedCamRow& r : known) printedIn += r.group == l.group && r.index >= first && r.index < first + l.rows;
      // A row shared with a list drawn before (the lists are drawn in their
      // order) is drawn there, in that list's share, not this one's.
      int drawnBefore = 0;
      for (std::size_t j = first; j < first + l.rows; ++j)
        if (std::none_of(known.begin(), known.end(), [&](const printed::PrintedCamRow& r) { return r.group == l.group && r.index == j; })) {
          const std::vector<Place> members = Members({l.group, j});
          drawnBefore += std::any_of(members.begin(), members.end(), [&](const Place& m) { return m.first < l.group; });
        }
      oursOf[l.line] = int(l.rows) - printedIn - drawnBefore;
      groupOf[l.line] = &l;
      if (!OursSideBySide(l, known)) oursApart.insert(l.line);
      Share& share = shares_[l.line];
      for (const printed::StatedCamFall& f : make_.falls)
        if (f.group == l.group && f.index > first && f.index < first + l.rows) share.falls.push_back(f.index - first);
      for (const printed::StatedCamEqualLifts& e : make_.equalLifts)
        if (e.group == l.group && e.index > first && e.index < first + l.rows && !KnownPair(known, e.group, e.index))
          share.equalLifts.emplace_back(e.index - first, e.how);
      for (const printed::StatedCamFigure& f : make_.figures)
        if (f.field == kSep && f.group == l.group && f.index >= first && f.index < first + l.rows)
          share.statedSeparations.push_back(f.value);
      for (printed::StatedCamTwins t : make_.twins)
        if (t.group == l.group && t.first >= first && t.second < first + l.rows) {
          t.first -= first;
          t.second -= first;
          share.twins.push_back(t);
        }
      // The sets of printed rows alone that share an intake lift.
      std::map<int, std::vector<int>> exhaustsOf;
      for (const printed::PrintedCamRow& r : known)
        if (r.group == l.group && r.index >= first && r.index < first + l.rows) {
          const Grind g = GrindOf(r.row);
          exhaustsOf[g.f[kIntLift]].push_back(g.f[kExhLift]);
        }
      for (const auto& [lift, exhausts] : exhaustsOf)
        if (exhausts.size() > 1) {
          ++printedSets[l.line].first;
          for (std::size_t k = 1; k < exhausts.size(); ++k)
            if (exhausts[k] < exhausts[k - 1]) {
              ++printedSets[l.line].second;
              break;
            }
        }
    }
    // `total` dealt among the groups by `weight` (see Deal).
    auto deal = [&](int total, int line, const std::string& what, auto weight) {
      std::map<int, double> weights;
      double sum = 0;
      for (const auto& [g, n] : oursOf) sum += weights[g] = weight(g);
      if (total < 0 || (total > 0 && sum == 0))
        Fail(make_.file + ":" + std::to_string(line), "the rows of ours cannot hold the " + what + " the printed rows leave");
      return Deal(total, weights);
    };
    // The printed rows' part of each count.
    std::map<int, int> printedSeps;
    std::set<std::string> shorterTexts, equalTexts;
    std::map<std::string, int> shorterRowsOf;  // by lifter code
    int pairsLarger = 0, pairsEqual = 0;
    for (const printed::PrintedCamRow& r : known) {
      const Grind g = GrindOf(r.row);
      ++printedSeps[g.f[kSep]];
      if (g.f[kExhDur] < g.f[kIntDur]) {
        shorterTexts.insert(r.row);
        ++shorterRowsOf[g.code];
      }
      if (g.f[kExhDur] == g.f[kIntDur]) equalTexts.insert(r.row);
      for (const printed::PrintedCamRow& o : known)
        if (o.group == r.group && o.index + 1 == r.index) {
          const Grind p = GrindOf(o.row);
          // (A pair whose exhaust falls, as a list may print one, is neither.)
          if (p.code == g.code && p.f[kIntDur] == g.f[kIntDur] && g.f[kExhDur] >= p.f[kExhDur])
            (g.f[kExhDur] > p.f[kExhDur] ? pairsLarger : pairsEqual) += 1;
        }
    }
    if (c.exhausts) {
      shorterAllPrinted_ = c.exhausts->first == int(shorterTexts.size());
      // Our shorter exhausts go to the code the maker prints most of them in.
      std::string code;
      for (const auto& [k, n] : shorterRowsOf)
        if (code.empty() || n > shorterRowsOf[code]) code = k;
      const auto shorter = deal(c.exhausts->first - int(shorterTexts.size()), c.exhaustsLine, "shorter exhausts",
                                [&](int g) { return groupOf[g]->code == code ? double(oursOf[g]) : 0.0; });
      // (Equal exhausts not stated: none dealt, each group's -1.)
      const bool equalStated = c.exhausts->second >= 0;
      const auto equal = equalStated ? deal(c.exhausts->second - int(equalTexts.size()), c.exhaustsLine, "equal exhausts",
                                            [&](int g) { return double(oursOf[g]); })
                                     : std::map<int, int>{};
      for (auto& [g, s] : shares_) {
        s.exhausts = true;
        s.shorter = shorter.at(g);
        s.equal = equalStated ? equal.at(g) : -1;
        if (s.shorter + std::max(0, s.equal) > oursOf[g])
          Fail(make_.file + ":" + std::to_string(c.exhaustsLine), "a lifter group has too few rows of ours for its exhausts");
      }
    }
    if (c.equalIntakes && !make_.same.empty()) FindLaterPairs(known);
    if (c.equalIntakes) {
      // A run of our rows between two printed rows holds as many pairs as
      // there are more steps in it than degrees between them; each group
      // takes those first, as pairs with a larger exhaust.
      std::map<int, int> fewest;
      int forced = 0;
      for (const auto& [g, n] : oursOf) {
        const printed::StatedCamLifterGroup& l = *groupOf[g];
        std::vector<std::optional<int>> intake = KnownIntakes(l, known);
        std::size_t last = 0;
        for (std::size_t i = 1; i < intake.size(); ++i)
          if (intake[i]) {
            fewest[g] += std::max(0, int(i - last) - (*intake[i] - *intake[last]));
            last = i;
          }
        forced += fewest[g];
      }
      // ...and the pairs the list states: its falls and its twins.
      std::map<int, int> statedEqual;
      int forcedEqual = 0;
      for (auto& [g, s] : shares_) {
        statedEqual[g] += oursOf[g] > 0 ? int(s.falls.size()) : 0;
        statedEqual[g] += int(s.equalLifts.size());
        for (const printed::StatedCamTwins& t : s.twins) {
          if (t.field == 1) ++fewest[g], ++forced;
          if (t.field >= 2) ++statedEqual[g];
        }
        forcedEqual += statedEqual[g];
      }
      auto larger = deal(c.equalIntakes->first - pairsLarger - forced, c.equalIntakesLine, "pairs of equal intakes",
                         [&](int g) { return double(oursOf[g]); });
      for (auto& [g, n] : larger) n += fewest[g];
      // (A group none of whose rows of ours stands beside another takes no
      // pair of equal durations: each would take a known row's durations
      // again, a grind the make holds already, at other lifts.)
      auto equal = deal(c.equalIntakes->second - pairsEqual - forcedEqual, c.equalIntakesLine, "pairs of equal intakes",
                        [&](int g) { return oursApart.count(g) ? 0.0 : double(oursOf[g]); });
      for (auto& [g, n] : equal) n += statedEqual[g];
      MovePairsToRoom(known, oursOf, groupOf, fewest, statedEqual, larger, equal);
      if (c.equalDurationLifts) TradeRepeatedEqualPairs(oursOf, groupOf, statedEqual, larger, equal);
      for (auto& [g, s] : shares_) {
        s.pairs = true;
        s.pairsLarger = larger.at(g);
        s.pairsEqual = equal.at(g);
      }
    }
    if (c.equalDurationLifts) DealEqualDurationLifts(known);
    if (c.liftSets) {
      int sets = 0, falling = 0;
      for (const auto& [g, n] : printedSets) {
        sets += n.first;
        falling += n.second;
      }
      const auto dealtSets = deal(c.liftSets->first - sets, c.liftSetsLine, "lift sets", [&](int g) { return double(oursOf[g]); });
      const auto dealtFalling =
          deal(c.liftSets->second - falling, c.liftSetsLine, "falling lift sets", [&](int g) { return double(oursOf[g]); });
      for (auto& [g, s] : shares_) {
        s.liftSets = true;
        s.sets = printedSets[g].first + dealtSets.at(g);
        s.falling = printedSets[g].second + dealtFalling.at(g);
      }
      if (setsDrawn_) SetsOverTheLists(printedSets, oursOf);
    }
    if (!c.centerlinePairs.empty()) DealCenterlinePairs(known, oursOf, groupOf);
    if (c.separations.empty()) {
      if (!c.listSeparations.empty())
        Fail(make_.file + ":" + std::to_string(c.listSeparations.front().line),
             "a list's separations stand only beside the make's (\"separations <sep>:<rows> ...\")");
      return;
    }
    // The separations: each group first takes the ends of its span no
    // printed row of it holds and, for its shorter exhausts, the separations
    // the maker's shorter rows of the code use; then the groups of the
    // narrowest spans first draw the rest from what is left, in proportion.
    const std::string where = make_.file + ":" + std::to_string(c.separationsLine);
    std::map<int, int> pool;
    int pooled = 0, slots = 0;
    for (const auto& [sep, n] : c.separations) pool[sep] = n;
    for (const auto& [sep, n] : printedSeps) {
      if (c.separationsInPart && !pool.count(sep)) continue;
      if ((pool[sep] -= n) < 0) Fail(where, "the printed rows hold more rows at " + Digits(sep) + " than stated");
    }
    const std::map<int, std::set<int>> heldByShared = SharedRowSeparations(known, oursOf, pool);
    const auto sharedHolds = [&](int g, int sep) {
      const auto it = heldByShared.find(g);
      return it != heldByShared.end() && it->second.count(sep) > 0;
    };
    for (const auto& [sep, n] : pool) pooled += n;
    for (const auto& [g, n] : oursOf) slots += n;
    // Stated of some separations only, the rows of ours the stated ones
    // leave stand at others, each at one the make's printed rows use as
    // often as they use it (any other the lifter group's span holds where
    // they use none of those).
    const bool inPart = c.separationsInPart;
    const std::set<int> stated = [&] {
      std::set<int> seps;
      for (const auto& [sep, n] : c.separations) seps.insert(sep);
      return seps;
    }();
    std::vector<int> printedOthers;
    for (const auto& [sep, n] : printedSeps)
      if (!stated.count(sep)) printedOthers.insert(printedOthers.end(), std::size_t(n), sep);
    if (inPart ? pooled > slots : pooled != slots)
      Fail(where, "the printed rows leave " + std::to_string(pooled) + " separations to " + std::to_string(slots) + " rows of ours");
    std::vector<int> order;
    for (const auto& [g, n] : oursOf) order.push_back(g);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const auto sa = groupOf[a]->spans[kSep], sb = groupOf[b]->spans[kSep];
      return sa.second - sa.first < sb.second - sb.first;
    });
    // Each list's rows at each separation before any is dealt: the known
    // rows, and those several lists share that another list draws.
    std::map<std::pair<CatalogEngineGroup, int>, int> listHeld;
    if (!c.listSeparations.empty()) {
      for (const printed::PrintedCamRow& r : known) ++listHeld[{r.group, GrindOf(r.row).f[kSep]}];
      std::map<Place, int> sharedAt(sharedSeparations_.begin(), sharedSeparations_.end());
      for (const printed::StatedCamFigure& f : make_.figures)
        if (f.field == kSep) sharedAt.emplace(Place{f.group, f.index}, f.value);
      for (const auto& [p, sep] : sharedAt)
        for (const Place& m : Members(p))
          if (m != p) ++listHeld[{m.first, sep}];
    }
    // The ends of each group's span no known row of it holds (each group takes them first).
    std::map<int, std::set<int>> endsOf;
    for (int g : order)
      for (const int end : {groupOf[g]->spans[kSep].first, groupOf[g]->spans[kSep].second})
        if (std::none_of(known.begin(), known.end(), [&](const printed::PrintedCamRow& r) {
              return r.group == groupOf[g]->group && r.row.substr(38) == groupOf[g]->code && GrindOf(r.row).f[kSep] == end;
            }) && !sharedHolds(g, end))
          endsOf[g].insert(end);
    for (int attempt = 0;; ++attempt) {
      // (A survey names it and draws on without the stated separations.)
      if (attempt == 4000 && std::getenv("CAMROWS_SURVEY")) {
        std::cerr << where << ": no dealing of the separations fits the lifter groups' spans\n";
        return;
      }
      if (attempt == 4000) Fail(where, "no dealing of the separations fits the lifter groups' spans");
      // Where no plain dealing fits, each draw keeps what is left enough for
      // the groups still to draw (see LeftFits).
      const bool guarded = attempt >= 2000;
      std::map<int, int> left = pool;
      int othersLeft = inPart ? slots - pooled : 0;
      std::map<int, std::vector<int>> dealt;
      bool fits = true;
      auto take = [&](int g, int sep) {
        if (inPart && !stated.count(sep)) {
          if (othersLeft == 0) return false;
          --othersLeft;
        } else {
          if (left[sep] == 0) return false;
          --left[sep];
        }
        dealt[g].push_back(sep);
        return true;
      };
      // A separation the statement leaves open, within `lo`-`hi`.
      // (An end of the make's span a printed row holds stays the printed
      // rows' where the make's file says so.)
      auto other = [&](int lo, int hi) -> std::optional<int> {
        std::vector<int> open;
        for (int sep : printedOthers)
          if (sep >= lo && sep <= hi && !PrintedEnd(kSep, sep)) open.push_back(sep);
        if (open.empty())
          for (int sep = lo; sep <= hi; ++sep)
            if (!stated.count(sep) && !PrintedEnd(kSep, sep)) open.push_back(sep);
        if (open.empty()) return std::nullopt;
        return open[static_cast<std::size_t>(draws_.Below(int(open.size())))];
      };
      // One separation for group `g`: one of `able` (each as often as the rows
      // left at it), or one the statement leaves open as often as the rows
      // at those; false where none is left.
      auto drawOne = [&](int g, const std::vector<std::pair<int, int>>& able, int lo, int hi) {
        int within = 0;
        for (const auto& [sep, n] : able) within += n;
        const std::optional<int> open = othersLeft > 0 ? other(lo, hi) : std::nullopt;
        if (open) within += othersLeft;
        if (within == 0) return false;
        int pick = draws_.Below(within);
        if (open && pick >= within - othersLeft) return take(g, *open);
        for (const auto& [sep, n] : able) {
          if (pick < n) return take(g, sep);
          pick -= n;
        }
        return true;
      };
      // (What the lists state of a group's rows goes to it before any group
      // draws from what is left.)
      for (int g : order) {
        if (oursOf[g] == 0) continue;
        for (const int sep : shares_[g].statedSeparations) fits = fits && take(g, sep);
        for (const auto& [in, ex] : shares_[g].centerlinePairs) fits = fits && take(g, (in + ex) / 2);
      }
      if (fits && !c.listSeparations.empty()) fits = DealListSeparations(order, oursOf, groupOf, endsOf, listHeld, dealt, take);
      for (int g : order) {
        if (oursOf[g] == 0) continue;
        const printed::StatedCamLifterGroup& l = *groupOf[g];
        const auto [lo, hi] = l.spans[kSep];
        for (const int end : {lo, hi}) {
          const bool held = std::any_of(known.begin(), known.end(), [&](const printed::PrintedCamRow& r) {
            return r.group == l.group && r.row.substr(38) == l.code && GrindOf(r.row).f[kSep] == end;
          }) || sharedHolds(g, end);
          if (!held && std::count(dealt[g].begin(), dealt[g].end(), end) == 0 && !ListCounts(l.group, end))
            fits = fits && take(g, end);
        }
        const std::set<int> shorterSeps = ShorterSeparations(l.code);
        for (int k = 0; k < shares_[g].shorter && fits; ++k) {
          std::vector<int> open;
          for (int sep : shorterSeps)
            if (left[sep] > 0) open.push_back(sep);
          fits = !open.empty() && take(g, open[static_cast<std::size_t>(draws_.Below(int(open.size())))]);
        }
        while (!guarded && fits && int(dealt[g].size()) < oursOf[g]) {
          std::vector<std::pair<int, int>> able;  // each separation the draw may take, and its rows left
          for (const auto& [sep, n] : left)
            if (sep >= lo && sep <= hi && !ListCounts(l.group, sep)) able.emplace_back(sep, n);
          fits = drawOne(g, able, lo, hi);
        }
        if (int(dealt[g].size()) > oursOf[g]) fits = false;
      }
      // (In the guarded round the groups fill together, a row at a time, each
      // group drawn in proportion to the rows it still wants.)
      while (guarded && fits) {
        int wanted = 0;
        for (int o : order) wanted += std::max(0, oursOf[o] - int(dealt[o].size()));
        if (wanted == 0) break;
        int which = draws_.Below(wanted);
        int g = order.back();
        for (int o : order) {
          const int n = std::max(0, oursOf[o] - int(dealt[o].size()));
          if (which < n) {
            g = o;
            break;
          }
          which -= n;
        }
        const auto [lo, hi] = groupOf[g]->spans[kSep];
        std::vector<std::pair<int, int>> able;  // each separation the draw may take, and its rows left
        for (const auto& [sep, rows] : left) {
          const int n = rows;
          if (sep < lo || sep > hi || n == 0 || ListCounts(groupOf[g]->group, sep)) continue;
          --left[sep];
          dealt[g].push_back(sep);
          if (LeftFits(left, othersLeft, order, order.front(), dealt, oursOf, groupOf, endsOf)) able.emplace_back(sep, n);
          dealt[g].pop_back();
          ++left[sep];
        }
        fits = drawOne(g, able, lo, hi);
      }
      if (!fits) continue;
      for (auto& [g, seps] : dealt) {
        std::sort(seps.begin(), seps.end());
        shares_[g].separations = seps;
      }
      return;
    }
  }

  // The intake duration the list states of a row it does not print.
  std::optional<int> StatedIntakeAt(Place p) const {
    for (const printed::StatedCamFigure& f : make_.figures)
      if (f.group == p.first && f.index == p.second && f.field == kIntDur) return f.value;
    return std::nullopt;
  }

  // Both lifts the list states of a row it does not print, where it states both.
  std::optional<std::pair<int, int>> StatedLiftsAt(Place p) const {
    for (const printed::StatedCamLifts& s : make_.lifts)
      if (s.group == p.first && s.index == p.second) return std::pair{s.intLift, s.exhLift};
    std::optional<int> in, ex;
    for (const printed::StatedCamFigure& f : make_.figures)
      if (f.group == p.first && f.index == p.second) {
        if (f.field == kIntLift) in = f.value;
        if (f.field == kExhLift) ex = f.value;
      }
    if (in && ex) return std::pair{*in, *ex};
    return std::nullopt;
  }

  // Whether a row of ours at the intake of the known row `next` after it
  // has no exhaust to take: below `next`'s, which is no longer than its
  // intake, where the share holds neither a shorter exhaust nor a pair of
  // equal exhausts.
  static bool NoExhaustBelow(const Share& s, const Grind& next) {
    return !next.ours && next.f[kExhDur] <= next.f[kIntDur] && s.exhausts && s.shorter == 0 && s.pairsEqual == 0;
  }

  // The pairs of equal intakes of a group's share, and the exhausts of its
  // rows of ours: exactly its share of pairs, of shorter and of equal
  // exhausts, each split one the maker's printed rows of the code use.
  bool DrawShared(const Share& s, std::vector<Grind>& rows, const std::vector<std::size_t>& ours,
                  const std::vector<Grind>& printedRows, std::pair<int, int> exhSpan) {
    // An end of the make's whole span that a printed row holds stays the printed row's.
    if (exhSpan.first == makeSpan_[kExhDur].first && EndPrinted(kExhDur, false)) ++exhSpan.first;
    if (exhSpan.second == makeSpan_[kExhDur].second && EndPrinted(kExhDur, true)) --exhSpan.second;
    auto involved = [&](std::size_t i) { return i > 0 && (rows[i].ours || rows[i - 1].ours); };
    auto pairsNow = [&] {
      int n = 0;
      for (std::size_t i = 1; i < rows.size(); ++i) n += involved(i) && rows[i].f[kIntDur] == rows[i - 1].f[kIntDur];
      const auto [larger, equal] = LaterPairs(rows);
      return n + larger + equal;
    };
    // The rows the list states: twins one intake apart take their intakes,
    // the rows between them and the rows around them keeping the order;
    // other twins and the rows of a stated fall share one intake.
    std::set<std::size_t> locked;
    for (std::size_t i : ours)
      if (StatedIntakeAt({drawing_.group, drawStart_ + i})) locked.insert(i);
    auto share = [&](std::size_t a, std::size_t b) {
      if (rows[b].ours) rows[b].f[kIntDur] = rows[a].f[kIntDur];
      else rows[a].f[kIntDur] = rows[b].f[kIntDur];
      locked.insert({a, b});
    };
    for (const printed::StatedCamTwins& t : s.twins) {
      if (t.field != 0) {
        share(t.first, t.second);
        continue;
      }
      for (std::size_t k : ours) {
        if (k < t.first) rows[k].f[kIntDur] = std::min(rows[k].f[kIntDur], t.firstValue);
        if (k > t.first && k < t.second) rows[k].f[kIntDur] = std::clamp(rows[k].f[kIntDur], t.firstValue, t.secondValue);
        if (k > t.second) rows[k].f[kIntDur] = std::max(rows[k].f[kIntDur], t.secondValue);
      }
      rows[t.first].f[kIntDur] = t.firstValue;
      rows[t.second].f[kIntDur] = t.secondValue;
      locked.insert({t.first, t.second});
    }
    for (std::size_t p : s.falls)
      if (rows[p].ours || rows[p - 1].ours) share(p - 1, p);
    // (A stated pair that ends the group keeps the intake at its end.)
    for (const auto& [p, how] : s.equalLifts)
      if (p + 1 == rows.size() && rows[p - 1].ours) {
        rows[p - 1].f[kIntDur] = rows[p].f[kIntDur];
        locked.insert({p - 1, p});
      } else if (rows[p].ours || rows[p - 1].ours) {
        share(p - 1, p);
      }
    if (s.pairs) {
      const int want = s.pairsLarger + s.pairsEqual;
      // (Where the make's file says pairs of one intake are drawn where their
      // exhausts fit, a row of ours drawn to the intake of a known row after
      // it that leaves it no exhaust moves below that intake first.)
      if (make_.Says("pairs of one intake drawn where their exhausts fit"))
        for (std::size_t i : ours)
          if (i > 0 && i + 1 < rows.size() && !locked.count(i) && rows[i].f[kIntDur] == rows[i + 1].f[kIntDur] &&
              NoExhaustBelow(s, rows[i + 1])) {
            const int lo = rows[i - 1].f[kIntDur], hi = rows[i + 1].f[kIntDur];
            rows[i].f[kIntDur] = hi - lo >= 2 ? lo + 1 + draws_.Below(hi - lo - 1) : lo;
          }
      // A row of ours between two others of the same intake moves to one
      // between theirs where there is room...
      for (int t = 0; t < 400 && pairsNow() > want; ++t) {
        const std::size_t i = ours[static_cast<std::size_t>(draws_.Below(int(ours.size())))];
        if (i == 0 || i + 1 >= rows.size() || locked.count(i)) continue;
        const int lo = rows[i - 1].f[kIntDur], hi = rows[i + 1].f[kIntDur];
        if ((rows[i].f[kIntDur] != lo && rows[i].f[kIntDur] != hi) || hi - lo < 2) continue;
        rows[i].f[kIntDur] = lo + 1 + draws_.Below(hi - lo - 1);
      }
      // ...and a row of ours takes the intake of the row before or after it
      // (where the make's file says so, of a known row after it only where
      // its exhaust may stand below that row's).
      const bool fitting = make_.Says("pairs of one intake drawn where their exhausts fit");
      for (int t = 0; t < 400 && pairsNow() < want; ++t) {
        const std::size_t i = ours[static_cast<std::size_t>(draws_.Below(int(ours.size())))];
        if (locked.count(i)) continue;
        if (draws_.Below(2) == 0) {
          if (i > 0 && i + 1 < rows.size() && LaterSpanHolds(i, rows[i - 1].f[kIntDur])) rows[i].f[kIntDur] = rows[i - 1].f[kIntDur];
        } else if (i > 0 && i + 1 < rows.size() && LaterSpanHolds(i, rows[i + 1].f[kIntDur]) && LongerExhaustRoom(rows, i + 1) &&
                   !(noShorterOfOurs_ && !rows[i + 1].ours && rows[i + 1].f[kExhDur] <= rows[i + 1].f[kIntDur]) &&
                   !(fitting && NoExhaustBelow(s, rows[i + 1]))) {
          // (not the intake of a known row with an exhaust no longer, where
          // no row of ours has a shorter one: see DrawGroup)
          rows[i].f[kIntDur] = rows[i + 1].f[kIntDur];
        }
      }
      // A row of ours that took the intake of a known row after it whose
      // exhaust is no longer would need a shorter exhaust: where the make's
      // shorter exhausts are all printed, it steps back a degree where the
      // row before leaves room.
      const auto beforeShorter = [&](std::size_t i) {
        return shorterAllPrinted_ && i + 1 < rows.size() && !rows[i + 1].ours &&
               rows[i + 1].f[kIntDur] == rows[i].f[kIntDur] && rows[i + 1].f[kExhDur] <= rows[i + 1].f[kIntDur];
      };
      for (std::size_t i : ours)
        if (beforeShorter(i) && !locked.count(i) && i > 0 && rows[i - 1].f[kIntDur] < rows[i].f[kIntDur]) --rows[i].f[kIntDur];
      // Pairs a later list counts too move the count by more than one: where
      // the two steps above leave it off, rows of ours leave or join pairs
      // one at a time until it holds.
      for (int t = 0; t < 400 && pairsNow() != want; ++t) {
        const std::size_t i = ours[static_cast<std::size_t>(draws_.Below(int(ours.size())))];
        if (i == 0 || i + 1 >= rows.size() || locked.count(i)) continue;
        const int lo = rows[i - 1].f[kIntDur], hi = rows[i + 1].f[kIntDur], was = rows[i].f[kIntDur];
        const int before = pairsNow();
        if (before > want) {
          if ((was != lo && was != hi) || hi - lo < 2) continue;
          rows[i].f[kIntDur] = lo + 1 + draws_.Below(hi - lo - 1);
        } else {
          rows[i].f[kIntDur] = draws_.Below(2) == 0 ? lo : hi;
          if (beforeShorter(i) || !LaterSpanHolds(i, rows[i].f[kIntDur]) ||
              (rows[i].f[kIntDur] == hi && !LongerExhaustRoom(rows, i + 1)))
            rows[i].f[kIntDur] = was;
        }
        // (A step that passes the count the other way is taken back.)
        if ((before > want) != (pairsNow() >= want) && pairsNow() != want) rows[i].f[kIntDur] = was;
      }
      if (pairsNow() > want) return Broke("equal intakes over the share");
      if (pairsNow() < want) return Broke("equal intakes under the share");
    }
    std::vector<std::size_t> pairs;  // the second row of each
    for (std::size_t i = 1; i < rows.size(); ++i)
      if (involved(i) && rows[i].f[kIntDur] == rows[i - 1].f[kIntDur]) pairs.push_back(i);
    // The pairs of equal exhausts: the stated ones, then others drawn.
    std::vector<bool> equalPair(rows.size()), largerPair(rows.size());
    int equalPairs = 0;
    for (std::size_t p : s.falls)
      if (rows[p].ours || rows[p - 1].ours) equalPair[p] = true, ++equalPairs;
    for (const auto& [p, how] : s.equalLifts)
      if (rows[p].ours || rows[p - 1].ours) equalPair[p] = true, ++equalPairs;
    for (const printed::StatedCamTwins& t : s.twins) {
      if (t.field >= 2) equalPair[t.second] = true, ++equalPairs;
      if (t.field == 1) largerPair[t.second] = true;
    }
    {
      // (A row whose list states its lifts stands on other durations than a
      // row beside it that would lift the intake more before it or less
      // after it, a row of ours lifting its lobe of the library: the intake
      // lift falls only where the list says so.)
      const auto intakeLift = [&](std::size_t i) {
        if (const auto stated = StatedLiftsAt({drawing_.group, drawStart_ + i}); stated && rows[i].ours) return stated->first;
        return rows[i].ours ? lobes_.Valve(rows[i].code, RockerOf(drawing_.group), rows[i].f[kIntDur]) : rows[i].f[kIntLift];
      };
      const auto fallsOnStated = [&](std::size_t i) {
        const bool stated = (rows[i].ours && StatedLiftsAt({drawing_.group, drawStart_ + i})) ||
                            (rows[i - 1].ours && StatedLiftsAt({drawing_.group, drawStart_ + i - 1}));
        return stated && intakeLift(i) < intakeLift(i - 1);
      };
      // (Where every shorter exhaust is the maker's own, no row of ours takes
      // the exhaust of a known row with one.)
      const auto shorter = [&](std::size_t i) { return !rows[i].ours && rows[i].f[kExhDur] < rows[i].f[kIntDur]; };
      std::vector<std::size_t> order;
      for (std::size_t i : pairs)
        if (!equalPair[i] && !largerPair[i] && !fallsOnStated(i) && !(noShorterOfOurs_ && (shorter(i - 1) || shorter(i))))
          order.push_back(i);
      for (std::size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[static_cast<std::size_t>(draws_.Below(int(k)))]);
      // (A pair a later list holds too counts there as well, where that keeps to the share.)
      const auto counted = [&](std::size_t i) {
        int n = 1;
        if (const auto it = laterPairsOf_.find(drawing_.line); it != laterPairsOf_.end())
          for (const auto& [a, b] : it->second)
            n += !a.known && !b.known && a.drawnAt == Place{drawing_.group, drawStart_ + i - 1} &&
                 b.drawnAt == Place{drawing_.group, drawStart_ + i};
        return n;
      };
      // (Where the make's shorter exhausts are all printed, no row of ours
      // joins the exhaust of a known row shorter than its intake; where it
      // states how the lifts of equal durations go, nor that of a known row
      // set apart from lift following duration, whose lifts no lobe of ours
      // could follow.)
      const auto shorterKnown = [&](std::size_t i) {
        return std::any_of(rows.begin() + std::ptrdiff_t(i) - 1, rows.begin() + std::ptrdiff_t(i) + 1, [&](const Grind& r) {
          return !r.ours && ((shorterAllPrinted_ && r.f[kExhDur] < r.f[kIntDur]) || (s.equalDurationLifts && r.apartFromLift));
        });
      };
      for (std::size_t k = 0; equalPairs < s.pairsEqual && k < order.size(); ++k) {
        const int n = counted(order[k]);
        if ((n > 1 && equalPairs + n > s.pairsEqual) || shorterKnown(order[k])) continue;
        equalPair[order[k]] = true;
        equalPairs += n;
      }
    }
    // Chains of rows one exhaust joins; a chain holding a printed row takes its exhaust.
    std::vector<std::size_t> head(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) head[i] = i > 0 && equalPair[i] ? head[i - 1] : i;
    std::map<std::size_t, std::vector<std::size_t>> chains;
    for (std::size_t i = 0; i < rows.size(); ++i) chains[head[i]].push_back(i);
    auto kindOf = [](const Grind& r) { return r.f[kExhDur] < r.f[kIntDur] ? 0 : r.f[kExhDur] == r.f[kIntDur] ? 1 : 2; };
    int want[3] = {s.shorter, s.equal, int(ours.size()) - s.shorter - s.equal};
    std::vector<std::size_t> free;
    std::map<std::size_t, int> kind;
    for (const auto& [h, members] : chains) {
      const auto printedRow = std::find_if(members.begin(), members.end(), [&](std::size_t i) { return !rows[i].ours; });
      if (printedRow == members.end()) {
        free.push_back(h);
        continue;
      }
      kind[h] = kindOf(rows[*printedRow]);
      for (std::size_t i : members)
        if (rows[i].ours) {
          rows[i].f[kExhDur] = rows[*printedRow].f[kExhDur];
          --want[kind[h]];
        }
    }
    // A free chain takes a kind its span leaves room for, and after or
    // before a printed row of its intake one that leaves its exhaust larger
    // or smaller than that row's.
    std::map<std::size_t, std::pair<int, int>> kinds;
    for (std::size_t h : free) {
      const std::size_t last = chains[h].back();
      const int intake = rows[h].f[kIntDur];
      int lo = intake > exhSpan.first ? 0 : intake == exhSpan.first ? 1 : 2;
      int hi = intake < exhSpan.second ? 2 : intake == exhSpan.second ? 1 : 0;
      // (The group's first row, at the shortest exhaust where no known row
      // holds it, holds it single-pattern.)
      if (h == 0 && intake == exhSpan.first &&
          std::none_of(rows.begin(), rows.end(), [&](const Grind& r) { return !r.ours && r.f[kExhDur] == exhSpan.first; }))
        hi = std::min(hi, 1);
      // (...and so does a row of a later list's group there, where the
      // make's file says so: see LaterExhaustSpan.)
      for (std::size_t i : chains[h]) {
        const auto [rlo, rhi] = LaterExhaustSpan(i);
        if (rhi <= intake) hi = std::min(hi, rhi < intake ? 0 : 1);
        if (rlo >= intake) lo = std::max(lo, rlo > intake ? 2 : 1);
      }
      if (h > 0 && !rows[h - 1].ours && rows[h - 1].f[kIntDur] == intake) lo = std::max(lo, kindOf(rows[h - 1]) == 0 ? 0 : 2);
      if (last + 1 < rows.size() && !rows[last + 1].ours && rows[last + 1].f[kIntDur] == intake)
        hi = std::min(hi, kindOf(rows[last + 1]) == 2 ? 2 : 0);
      // A row whose list states its exhaust lifting less than its intake is
      // no single-pattern grind: one lobe lifts alike.
      for (std::size_t i : chains[h])
        if (const auto lifts = StatedLiftsAt({drawing_.group, drawStart_ + i}); lifts && lifts->second < lifts->first) {
          if (lo <= 1 && hi == 2) lo = 2;
          else if (hi == 1) hi = 0;
        }
      kinds[h] = {lo, hi};
    }
    for (std::size_t k = free.size(); k > 1; --k) std::swap(free[k - 1], free[static_cast<std::size_t>(draws_.Below(int(k)))]);
    std::stable_sort(free.begin(), free.end(), [&](std::size_t a, std::size_t b) {
      return kinds[a].second - kinds[a].first < kinds[b].second - kinds[b].first;
    });
    // Each run of one intake holds one chain of equal durations at most.
    auto runOf = [&](std::size_t i) {
      while (i > 0 && rows[i - 1].f[kIntDur] == rows[i].f[kIntDur]) --i;
      return i;
    };
    std::set<std::size_t> runsEqual;
    for (const auto& [h, k] : kind)
      if (k == 1) runsEqual.insert(runOf(h));
    // Where only the shorter exhausts are stated, the chains that may be
    // shorter are drawn to them as often as the share still wants.
    int mayBeShorter = 0;
    for (std::size_t h : free) mayBeShorter += kinds[h].first == 0;
    for (std::size_t h : free) {
      int k = 2;
      if (s.exhausts && s.equal < 0) {
        const int n = int(chains[h].size());
        const bool may = kinds[h].first == 0;
        mayBeShorter -= may;
        if (may && (kinds[h].second == 0 || (n <= want[0] && draws_.Unit() * (mayBeShorter + 1) < want[0]))) {
          if (n > want[0]) return Broke("exhausts off the share");
          want[0] -= n;
          kind[h] = 0;
          continue;
        }
      }
      if ((!s.exhausts || s.equal < 0) && !printedRows.empty()) {
        // Kinds not stated: a split one of the make's printed rows of the
        // code uses (no shorter exhaust, which only a stated count allows),
        // within what the chain's span leaves.
        const Grind& p = printedRows[static_cast<std::size_t>(draws_.Below(int(printedRows.size())))];
        const int lo = std::max(1, kinds[h].first);
        k = std::clamp(p.f[kExhDur] > p.f[kIntDur] ? 2 : 1, lo, std::max(lo, kinds[h].second));
        if (k == 1 && runsEqual.count(runOf(h))) k = 2;
        if (k == 1) runsEqual.insert(runOf(h));
      }
      if (s.exhausts && s.equal >= 0) {
        const int n = int(chains[h].size());
        k = -1;
        for (int c = kinds[h].first; c <= kinds[h].second && k < 0; ++c)
          if (n <= want[c] && !(c == 1 && runsEqual.count(runOf(h)))) k = c;
        if (k == 1) runsEqual.insert(runOf(h));
        if (k < 0) return Broke("exhausts off the share");
        want[k] -= n;
      }
      kind[h] = k;
    }
    if (s.exhausts && (want[0] != 0 || (s.equal >= 0 && (want[1] != 0 || want[2] != 0)))) return Broke("exhausts off the share");
    // Among rows of one intake the exhausts rise: the free chains of each
    // such run take their kinds shortest first.
    for (std::size_t i = 0; i < rows.size();) {
      std::size_t j = i;
      while (j + 1 < rows.size() && rows[j + 1].f[kIntDur] == rows[i].f[kIntDur]) ++j;
      std::vector<std::size_t> heads;
      std::vector<int> ks;
      for (std::size_t k = i; k <= j; ++k)
        if (head[k] == k && kind.count(k) && std::find(free.begin(), free.end(), k) != free.end()) {
          heads.push_back(k);
          ks.push_back(kind[k]);
        }
      std::sort(ks.begin(), ks.end());
      if (std::count(ks.begin(), ks.end(), 1) > 1) return Broke("exhausts off the share");
      for (std::size_t k = 0; k < heads.size(); ++k) {
        kind[heads[k]] = ks[k];
        if (ks[k] < kinds[heads[k]].first || ks[k] > kinds[heads[k]].second) return Broke("exhausts off the share");
      }
      i = j + 1;
    }
    // The splits the printed rows of the code use, by kind.
    // The splits the printed rows of the code use, by kind, and those of all
    // the make's printed rows where none of the code's fits.
    std::vector<int> splits[3], anySplits[3];
    for (const Grind& p : printedRows) splits[kindOf(p)].push_back(p.f[kExhDur] - p.f[kIntDur]);
    for (const auto& [code, printed] : printedOf_)
      for (const Grind& p : printed) anySplits[kindOf(p)].push_back(p.f[kExhDur] - p.f[kIntDur]);
    splits[1].assign(1, 0);
    // Each chain in list order takes a split of its kind that keeps it
    // within the span and the second of each pair of equal intakes the
    // larger exhaust.
    for (const auto& [h, members] : chains) {
      if (std::find(free.begin(), free.end(), h) == free.end()) continue;
      const std::size_t last = members.back();
      int lo = exhSpan.first, hi = exhSpan.second;
      if (h > 0 && rows[h].f[kIntDur] == rows[h - 1].f[kIntDur]) lo = std::max(lo, rows[h - 1].f[kExhDur] + 1);
      if (last + 1 < rows.size() && !rows[last + 1].ours && rows[last + 1].f[kIntDur] == rows[last].f[kIntDur])
        hi = std::min(hi, rows[last + 1].f[kExhDur] - 1);
      // Where the make's file says runs of one intake end in printed rows,
      // below the next known row of its intake by a degree a chain between
      // them (but the known row's own).
      if (make_.Says("runs of one intake end in printed rows"))
        for (std::size_t k = last + 1, between = 0; k < rows.size() && rows[k].f[kIntDur] == rows[last].f[kIntDur]; ++k) {
          if (!rows[k].ours) {
            hi = std::min(hi, rows[k].f[kExhDur] - 1 - int(between) + (head[k] > last && head[k] != k));
            break;
          }
          between += head[k] == k;
        }
      // Where the make states how the lifts of its many neighbours of equal
      // durations go, a degree below the span's end is left for each chain
      // after it of its intake.
      if (s.equalDurationLifts) {
        int after = 0;
        for (std::size_t k = last + 1; k < rows.size() && rows[k].f[kIntDur] == rows[last].f[kIntDur]; ++k) after += head[k] == k;
        hi = std::min(hi, exhSpan.second - after);
      }
      // ...and within what the later lists that share it hold it to.
      for (std::size_t i : members) {
        const auto [laterLo, laterHi] = LaterExhausts(drawStart_ + i, rows[i].f[kIntDur]);
        lo = std::max(lo, laterLo);
        hi = std::min(hi, laterHi);
        lo = std::max(lo, LaterExhaustSpan(i).first);
        hi = std::min(hi, LaterExhaustSpan(i).second);
      }
      bool found = false;
      for (int t = 0; t < 40 && !found; ++t) {
        const std::vector<int>& from = t < 20 && !splits[kind[h]].empty() ? splits[kind[h]] : anySplits[kind[h]];
        if (from.empty()) break;
        const int exh = rows[h].f[kIntDur] + from[static_cast<std::size_t>(draws_.Below(int(from.size())))];
        if (exh < lo || exh > hi) continue;
        for (std::size_t i : members) rows[i].f[kExhDur] = exh;
        found = true;
      }
      // A larger exhaust the splits do not reach: a step or two above the one before.
      for (int t = 0; t < 4 && !found; ++t) {
        const int exh = lo + 2 * draws_.Below(3);
        if (exh > hi || kindOf(Grind{{rows[h].f[kIntDur], exh}, {}}) != kind[h]) continue;
        for (std::size_t i : members) rows[i].f[kExhDur] = exh;
        found = true;
      }
      // Where the make's file says so, a larger exhaust no split reaches below
      // the top of its span: the least one above the intake.
      if (!found && kind[h] == 2 && make_.Says("longer exhausts just past the intake") &&
          std::max(lo, rows[h].f[kIntDur] + 1) <= hi) {
        for (std::size_t i : members) rows[i].f[kExhDur] = std::max(lo, rows[h].f[kIntDur] + 1);
        found = true;
      }
      // ...or, where the make's file says so and the splits leave it
      // far below its intake (a long cam near the top of a short exhaust
      // span), a step or two above the intake itself.
      if (!found && kind[h] == 2 && make_.Says("longer exhausts a step past the intake"))
        for (int t = 0; t < 4 && !found; ++t) {
          const int exh = std::max(lo, rows[h].f[kIntDur] + 1) + 2 * draws_.Below(3);
          if (exh > hi) continue;
          for (std::size_t i : members) rows[i].f[kExhDur] = exh;
          found = true;
        }
      if (!found) return Broke("no exhaust of its kind within its span");
    }
    // Twins one exhaust apart take their exhausts; others share one.
    for (const printed::StatedCamTwins& t : s.twins) {
      rows[t.second].f[kExhDur] = rows[t.first].f[kExhDur];
      if (t.field == 1) {
        rows[t.first].f[kExhDur] = t.firstValue;
        rows[t.second].f[kExhDur] = t.secondValue;
      }
    }
    return true;
  }

  // Whether the list states a lift of the row of ours.
  static bool LiftsHeld(const Grind& r) { return r.liftsStated || (r.figureStated & (1 << kIntLift | 1 << kExhLift)); }

  // Where the make grinds several lobes of one duration: the row takes
  // another lobe of its durations, both lifts .010 to .025 in. up (or else
  // down), within the group's lift spans and where `keeps` holds of it.
  template <class Keeps>
  bool AnotherLobe(Grind& r, const std::array<std::pair<int, int>, 7>& spans, Keeps keeps) {
    const int was[2] = {r.f[kIntLift], r.f[kExhLift]};
    const int by = 10 + draws_.Below(16);
    for (const int d : {by, -by}) {
      r.f[kIntLift] = was[0] + d;
      r.f[kExhLift] = was[1] + d;
      if (r.f[kIntLift] >= spans[kIntLift].first && r.f[kIntLift] <= spans[kIntLift].second &&
          r.f[kExhLift] >= spans[kExhLift].first && r.f[kExhLift] <= spans[kExhLift].second && keeps())
        return true;
    }
    r.f[kIntLift] = was[0];
    r.f[kExhLift] = was[1];
    return false;
  }

  // ---- Several lobes of one duration ----
  //
  // Where the make's file says so, a run of neighbouring rows of a lifter
  // group with equal durations grinds a lobe of its own for each row, each
  // lifting more than the one before it (as the maker's own such rows do,
  // but where the list states a fall, drawn after this): a row of ours
  // after a known row of the run lifts more than it, one before the run's
  // first known row less, by .010 to .025 in. on both lobes, within the
  // group's lift spans.
  void LiftInTurn(const Share* share, std::vector<Grind>& rows, std::pair<int, int> intakeSpan,
                  std::pair<int, int> exhaustSpan) {
    // (A stated fall takes its lifts after: the row before it then lifts
    // more than it, and each row of the run has a lobe of its own.)
    const auto same = [&](std::size_t i, std::size_t j) {
      return rows[i].f[kIntDur] == rows[j].f[kIntDur] && rows[i].f[kExhDur] == rows[j].f[kExhDur] &&
             !(share && std::any_of(share->twins.begin(), share->twins.end(), [&](const printed::StatedCamTwins& t) {
               return std::minmax(i, j) == std::minmax(t.first, t.second);
             }));
    };
    const auto free = [&](const Grind& r) { return r.ours && !LiftsHeld(r); };
    const auto within = [&](int in, int ex) {
      return in >= intakeSpan.first && in <= intakeSpan.second && ex >= exhaustSpan.first && ex <= exhaustSpan.second;
    };
    for (std::size_t a = 0; a < rows.size();) {
      std::size_t b = a;
      while (b + 1 < rows.size() && same(b, b + 1)) ++b;
      // The run's first known row, or its first row where none is known.
      std::size_t from = a;
      while (from <= b && free(rows[from])) ++from;
      const bool known = from <= b;
      if (!known) from = a;
      std::vector<int> by(b + 1, 0);
      for (std::size_t i = a; i <= b; ++i) by[i] = 10 + draws_.Below(16);
      // (A run of rows of ours alone comes down as a whole where its last
      // row would lift past the spans, leaving room above for a stated fall
      // in it, whose row before lifts up to .028 in. more than it.)
      int down = 0;
      if (!known) {
        int in = rows[a].f[kIntLift], ex = rows[a].f[kExhLift];
        for (std::size_t i = a + 1; i <= b; ++i) in += by[i], ex += by[i];
        for (std::size_t i = a + 1; share && i <= b; ++i)
          if (std::count(share->falls.begin(), share->falls.end(), i)) in += 23, ex += 28;
        down = std::max({0, in - intakeSpan.second, ex - exhaustSpan.second});
        if (!within(rows[a].f[kIntLift] - down, rows[a].f[kExhLift] - down)) down = 0;
        rows[a].f[kIntLift] -= down, rows[a].f[kExhLift] -= down;
      }
      for (std::size_t i = from + 1; i <= b && free(rows[i]); ++i)
        if (within(rows[i - 1].f[kIntLift] + by[i], rows[i - 1].f[kExhLift] + by[i]))
          rows[i].f[kIntLift] = rows[i - 1].f[kIntLift] + by[i], rows[i].f[kExhLift] = rows[i - 1].f[kExhLift] + by[i];
      for (std::size_t i = from; i > a && free(rows[i - 1]); --i)
        if (within(rows[i].f[kIntLift] - by[i], rows[i].f[kExhLift] - by[i]))
          rows[i - 1].f[kIntLift] = rows[i].f[kIntLift] - by[i], rows[i - 1].f[kExhLift] = rows[i].f[kExhLift] - by[i];
      a = b + 1;
    }
  }

  // The lifts the list states of a group's rows and its share of the lift
  // sets: twins take the lifts of the first of them (but the one they differ
  // in); the row of a stated fall lifts less than the one before it on both
  // lobes, as the maker's own falling rows do; then rows of ours leave a set
  // for a lobe lift of their own or join a row near them in one until the
  // group holds its share of sets and of falling sets.
  bool ShareLifts(const Share& s, std::vector<Grind>& rows, const std::vector<std::size_t>& ours,
                  std::pair<int, int> intakeSpan) {
    std::set<std::size_t> locked;
    for (std::size_t i : ours)
      if (rows[i].liftsStated || rows[i].figureStated) locked.insert(i);
    for (const printed::StatedCamTwins& t : s.twins) {
      for (int f : {kIntLift, kExhLift}) rows[t.second].f[f] = rows[t.first].f[f];
      if (t.field >= 2) {
        rows[t.first].f[t.field] = t.firstValue;
        rows[t.second].f[t.field] = t.secondValue;
      }
      // A lobe no shorter than the other lifts no less.
      const int most = std::max(rows[t.second].f[kIntLift], rows[t.first].f[kIntLift]);
      const int least = std::min(rows[t.second].f[kExhLift], rows[t.first].f[kExhLift]);
      if (rows[t.first].f[kExhDur] >= rows[t.first].f[kIntDur] && least < most) {
        if (t.field == kExhLift) {
          for (std::size_t i : {t.first, t.second}) rows[i].f[kIntLift] = least;
        } else {
          for (std::size_t i : {t.first, t.second}) rows[i].f[kExhLift] = std::max(rows[i].f[kExhLift], most);
        }
      }
      locked.insert({t.first, t.second});
    }
    for (std::size_t p : s.falls) {
      if (!rows[p].ours && !rows[p - 1].ours) continue;
      // (the exhaust, no shorter, moving so that it still lifts no less)
      const int intake = 8 + draws_.Below(16), more = draws_.Below(6);
      if (rows[p].ours && !rows[p - 1].ours) {
        rows[p].f[kIntLift] = rows[p - 1].f[kIntLift] - intake;
        rows[p].f[kExhLift] = rows[p - 1].f[kExhLift] - std::max(4, intake - more);
      } else {
        rows[p - 1].f[kIntLift] = rows[p].f[kIntLift] + intake;
        rows[p - 1].f[kExhLift] = rows[p].f[kExhLift] + intake + more;
      }
      locked.insert({p - 1, p});
    }
    if (!s.liftSets) return true;
    // Whether row `i` may take the intake lift `v`: no fall beside a row of
    // its durations, and the longer lobe lifting no less.
    auto mayLift = [&](std::size_t i, int v) {
      const Grind& r = rows[i];
      if (v < intakeSpan.first || v > intakeSpan.second) return false;
      if ((r.f[kExhDur] >= r.f[kIntDur] && v > r.f[kExhLift] && !LongRoller(r)) ||
          (r.f[kExhDur] < r.f[kIntDur] && v < r.f[kExhLift]))
        return false;
      auto same = [&](std::size_t j) {
        return rows[j].f[kIntDur] == rows[i].f[kIntDur] && rows[j].f[kExhDur] == rows[i].f[kExhDur];
      };
      return !(i > 0 && same(i - 1) && v < rows[i - 1].f[kIntLift]) && !(i + 1 < rows.size() && same(i + 1) && v > rows[i + 1].f[kIntLift]);
    };
    for (int t = 0; t < 300; ++t) {
      std::map<int, std::vector<std::size_t>> byLift;
      for (std::size_t i = 0; i < rows.size(); ++i) byLift[rows[i].f[kIntLift]].push_back(i);
      std::vector<const std::vector<std::size_t>*> fallingSets, steadySets;
      for (const auto& [lift, set] : byLift) {
        if (set.size() < 2) continue;
        bool falls = false;
        for (std::size_t k = 1; k < set.size(); ++k) falls = falls || rows[set[k]].f[kExhLift] < rows[set[k - 1]].f[kExhLift];
        (falls ? fallingSets : steadySets).push_back(&set);
      }
      const int sets = int(fallingSets.size() + steadySets.size()), falling = int(fallingSets.size());
      if (sets == s.sets && falling == s.falling) return true;
      // A row of ours of the set leaves it for a lobe lift of its own.
      auto leave = [&](const std::vector<const std::vector<std::size_t>*>& from) {
        if (from.empty()) return false;
        std::vector<std::size_t> free;
        for (std::size_t i : *from[static_cast<std::size_t>(draws_.Below(int(from.size())))])
          if (rows[i].ours && !locked.count(i)) free.push_back(i);
        if (free.empty()) return false;
        const std::size_t i = free[static_cast<std::size_t>(draws_.Below(int(free.size())))];
        for (int d : {1, -1, 2, -2, 3, -3}) {
          const int v = rows[i].f[kIntLift] + (draws_.Below(2) ? d : -d);
          if (byLift.count(v) || !mayLift(i, v)) continue;
          rows[i].f[kIntLift] = v;
          return true;
        }
        return false;
      };
      // A row of ours in no set takes the intake lift of a row near it in none.
      auto join = [&](bool falls) {
        for (int k = 0; k < 60; ++k) {
          const std::size_t i = ours[static_cast<std::size_t>(draws_.Below(int(ours.size())))];
          const std::size_t j = std::size_t(std::clamp<long>(long(i) + draws_.Below(7) - 3, 0, long(rows.size()) - 1));
          if (i == j || locked.count(i) || byLift[rows[i].f[kIntLift]].size() > 1 || byLift[rows[j].f[kIntLift]].size() > 1 ||
              std::abs(rows[i].f[kIntLift] - rows[j].f[kIntLift]) > 8 || !mayLift(i, rows[j].f[kIntLift]))
            continue;
          const bool fall = j < i ? rows[i].f[kExhLift] < rows[j].f[kExhLift] : rows[j].f[kExhLift] < rows[i].f[kExhLift];
          if (fall != falls) continue;
          rows[i].f[kIntLift] = rows[j].f[kIntLift];
          return true;
        }
        return false;
      };
      if (falling > s.falling) leave(fallingSets);
      else if (falling < s.falling) join(true);
      else if (sets > s.sets) leave(steadySets);
      else join(false);
    }
    return Broke("lift sets off the share");
  }

  // The sets of rows that share an intake lift, and how many of them hold a
  // row whose exhaust lifts less than the one of the set before it.
  static std::pair<int, int> LiftSetsOf(const std::vector<Grind>& rows) {
    std::map<int, std::vector<int>> exhaustsOf;
    for (const Grind& r : rows) exhaustsOf[r.f[kIntLift]].push_back(r.f[kExhLift]);
    int sets = 0, falling = 0;
    for (const auto& [lift, exhausts] : exhaustsOf) {
      if (exhausts.size() < 2) continue;
      ++sets;
      for (std::size_t k = 1; k < exhausts.size(); ++k)
        if (exhausts[k] < exhausts[k - 1]) {
          ++falling;
          break;
        }
    }
    return {sets, falling};
  }

  // The lobe separations of a group's share given to its rows of ours: its
  // shorter exhausts first take those the maker's shorter rows of the code
  // use, the others the rest in a drawn order; no two rows of equal
  // durations within a degree of each other. The centerlines split about the
  // separation as one of the make's printed rows of the code splits them.
  bool ShareSeparations(const Share& s, std::vector<Grind>& rows, const std::vector<std::size_t>& ours,
                        const std::vector<Grind>& printedRows) {
    std::vector<int> left = s.separations;
    if (left.size() != ours.size()) return Broke("separations off the share");
    const std::set<int> shorterSeps = ShorterSeparations(rows.empty() ? std::string() : rows[0].code);
    std::vector<std::size_t> rest;
    for (std::size_t i : ours) {
      // A separation the list states of the row, or dealt it as a row
      // several lists share, is its own.
      if ((rows[i].figureStated & (1 << kSep)) || rows[i].separationDealt) {
        const auto it = std::find(left.begin(), left.end(), rows[i].f[kSep]);
        if (it == left.end()) return Broke("separations off the share");
        left.erase(it);
        continue;
      }
      if (rows[i].f[kExhDur] >= rows[i].f[kIntDur]) {
        rest.push_back(i);
        continue;
      }
      const auto it = std::find_if(left.begin(), left.end(), [&](int sep) { return shorterSeps.count(sep) > 0; });
      if (it == left.end()) return Broke("separations off the share");
      rows[i].f[kSep] = *it;
      left.erase(it);
    }
    // The shorter the cam, the wider its separation, as the makers lean:
    // the widest to the row whose intake rank, drawn loose, is the lowest.
    std::sort(left.rbegin(), left.rend());
    std::vector<std::pair<double, std::size_t>> loose;
    for (std::size_t k = 0; k < rest.size(); ++k)
      loose.emplace_back(double(k) + (draws_.Unit() * 2 - 1) * double(rest.size()) * 0.6, rest[k]);
    std::sort(loose.begin(), loose.end());
    for (std::size_t k = 0; k < loose.size(); ++k) rows[loose[k].second].f[kSep] = left[k];
    auto twins = [&](std::size_t i, std::size_t j) {
      return std::any_of(s.twins.begin(), s.twins.end(), [&](const printed::StatedCamTwins& t) {
        return std::minmax(i, j) == std::minmax(t.first, t.second);
      }) || SeparatedAlike(s, i, j);
    };
    // (Where the make grinds several lobes of one duration, rows of equal
    // durations on lobes of their own may share a separation.)
    const bool inTurn = make_.Says("equal durations lifting more in turn");
    const bool severalLobes = make_.Says("several lobes of a duration");
    // (`nearTwins` false: a clash but for near twins.)
    auto clash = [&](std::size_t i, bool nearTwins = true) {
      for (std::size_t j = 0; j < rows.size(); ++j) {
        if (j == i || twins(i, j)) continue;
        int differ = 0;
        for (int f : {kIntDur, kExhDur, kIntLift, kExhLift}) differ += rows[i].f[f] != rows[j].f[f];
        // (Neighbours of equal durations whose lifts the make states go as stated.)
        const bool liftsStated = s.equalDurationLifts && (i + 1 == j || j + 1 == i) &&
                                 rows[i].f[kIntDur] == rows[j].f[kIntDur] && rows[i].f[kExhDur] == rows[j].f[kExhDur];
        if ((nearTwins && NearTwins(rows[i], rows[j])) || (differ <= 1 && rows[i].f[kSep] == rows[j].f[kSep] && !liftsStated))
          return true;
      }
      if (s.equalDurationLifts) return !EqualLiftsSeparated(s, rows, i);
      for (std::size_t j = 0; j < rows.size(); ++j)
        if (j != i && !twins(i, j) && rows[j].f[kIntDur] == rows[i].f[kIntDur] && rows[j].f[kExhDur] == rows[i].f[kExhDur] &&
            std::abs(rows[j].f[kSep] - rows[i].f[kSep]) < 2 && !(inTurn && rows[j].f[kIntLift] != rows[i].f[kIntLift]))
          return true;
      return false;
    };
    // Twins take the separation of the first of them, another row of ours
    // the one that leaves; they keep it.
    std::set<std::size_t> kept;
    for (const printed::StatedCamTwins& t : s.twins) {
      const auto other = std::find_if(rest.begin(), rest.end(), [&](std::size_t k) {
        return k != t.first && k != t.second && !kept.count(k) && rows[k].f[kSep] == rows[t.first].f[kSep];
      });
      if (rows[t.second].f[kSep] != rows[t.first].f[kSep]) {
        if (other == rest.end()) return Broke("twins apart in separation");
        std::swap(rows[*other].f[kSep], rows[t.second].f[kSep]);
      }
      kept.insert({t.first, t.second});
    }
    // A row that nearly twins another, or stands one figure from it, swaps
    // its separation with a row of ours where that leaves neither so and the
    // group still leaning.
    std::vector<std::size_t> movable;
    for (std::size_t i : rest)
      if (!kept.count(i)) movable.push_back(i);
    auto leans = [&] {
      if (ours.size() < 5) return true;
      std::vector<int> d, v;
      for (std::size_t i : ours) {
        if (rows[i].separationDealt || (rows[i].figureStated & (1 << kSep))) continue;  // (kept where stated)
        d.push_back(rows[i].f[kIntDur]);
        v.push_back(rows[i].f[kSep]);
      }
      if (d.size() < 5) return true;
      const std::optional<double> rho = printed::RankCorrelation(d, v);
      return rho && *rho <= -0.1 && *rho >= -0.6;
    };
    std::set<std::size_t> nearAsTheMakers;
    for (int t = 0; t < 100 && !movable.empty(); ++t) {
      const auto it = std::find_if(movable.begin(), movable.end(), [&](std::size_t i) { return !nearAsTheMakers.count(i) && clash(i); });
      if (it == movable.end()) break;
      bool swapped = false;
      for (int k = 0; k < 30 && !swapped; ++k) {
        const std::size_t other = movable[static_cast<std::size_t>(draws_.Below(int(movable.size())))];
        if (rows[other].f[kSep] == rows[*it].f[kSep]) continue;
        std::swap(rows[*it].f[kSep], rows[other].f[kSep]);
        swapped = !clash(*it) && !clash(other) && leans();
        if (!swapped) std::swap(rows[*it].f[kSep], rows[other].f[kSep]);
      }
      // ...or, where no drawn partner does and the make states how the lifts
      // of its many neighbours of equal durations go, the first row of ours
      // in list order that does.
      for (std::size_t k = 0; s.equalDurationLifts && k < movable.size() && !swapped; ++k) {
        const std::size_t other = movable[k];
        if (rows[other].f[kSep] == rows[*it].f[kSep]) continue;
        std::swap(rows[*it].f[kSep], rows[other].f[kSep]);
        swapped = !clash(*it) && !clash(other) && leans();
        if (!swapped) std::swap(rows[*it].f[kSep], rows[other].f[kSep]);
      }
      // Where the make states places where its rows of equal durations
      // stand apart in their separation alone, as crowded lists hold them, a
      // near twin no swap parts is left to the group's count of near twins
      // (see Holds).
      if (!swapped && !make_.equalLifts.empty() && !clash(*it, false)) {
        nearAsTheMakers.insert(*it);
        continue;
      }
      // ...or, where the make grinds several lobes of a duration, takes
      // another lobe of its durations where that leaves it so.
      if (!swapped && severalLobes && !LiftsHeld(rows[*it]))
        swapped = AnotherLobe(rows[*it], LifterGroupAt({drawing_.group, drawing_.start}).first->spans,
                              [&] { return !clash(*it); });
      if (!swapped) return Broke("separations clash");
    }
    for (std::size_t i : ours) {
      int split = 0;
      if (!printedRows.empty()) {
        const Grind& p = printedRows[static_cast<std::size_t>(draws_.Below(int(printedRows.size())))];
        if ((p.f[kExhCL] - p.f[kIntCL]) % 2 == 0) split = p.f[kExhCL] - p.f[kIntCL];
      }
      rows[i].f[kIntCL] = rows[i].f[kSep] - split / 2;
      rows[i].f[kExhCL] = rows[i].f[kSep] + split / 2;
    }
    for (const printed::StatedCamTwins& t : s.twins)
      for (int f : {kIntCL, kExhCL}) rows[t.second].f[f] = rows[t.first].f[f];
    return true;
  }

  // ---- Lifts of equal durations ----
  //
  // Where the make's file states how the lifts go between neighbours of one
  // lifter group with both durations equal ("equal durations lifts rise ..."),
  // the second row of such a pair grinds a second lobe of that duration: its
  // intake lifts more than the first's, as the maker's lifts rise between
  // rows of one duration; or both lift their intakes alike, the second lifting
  // its exhaust more. What the printed rows and the places the list states
  // ("alike" and "falls" lines) leave of the pairs alike is dealt out
  // among the groups by their pairs of equal exhausts; at a stated place the
  // two rows lift alike and differ as stated, in a tighter or a wider lobe
  // separation alone, or in an exhaust lifting less.

  // Whether both rows of the pair ending at `index` are known before drawing.
  static bool KnownPair(const std::vector<printed::PrintedCamRow>& known, CatalogEngineGroup g, std::size_t index) {
    auto at = [&](std::size_t i) {
      return std::any_of(known.begin(), known.end(), [&](const printed::PrintedCamRow& r) { return r.group == g && r.index == i; });
    };
    return at(index - 1) && at(index);
  }

  void DealEqualDurationLifts(const std::vector<printed::PrintedCamRow>& known) {
    const printed::StatedCamCounts& c = make_.counts;
    const std::string where = make_.file + ":" + std::to_string(c.equalDurationLiftsLine);
    if (!c.equalIntakes) Fail(where, "the lifts of equal durations stand only beside the pairs of equal intakes");
    // The printed pairs alike at no stated place.
    int printedAlike = 0;
    for (const printed::PrintedCamRow& r : known)
      for (const printed::PrintedCamRow& o : known)
        if (o.group == r.group && o.index + 1 == r.index) {
          const Grind a = GrindOf(o.row), b = GrindOf(r.row);
          if (a.code != b.code || a.f[kIntDur] != b.f[kIntDur] || a.f[kExhDur] != b.f[kExhDur] || a.f[kIntLift] != b.f[kIntLift])
            continue;
          printedAlike += std::none_of(make_.equalLifts.begin(), make_.equalLifts.end(), [&](const printed::StatedCamEqualLifts& e) {
            return e.group == r.group && e.index == r.index;
          });
        }
    // ...and the twins the lists state apart in the exhaust lift alone.
    for (const printed::StatedCamTwins& t : make_.twins) printedAlike += t.field == kExhLift && t.second == t.first + 1;
    if (c.equalDurationLifts->first + c.equalDurationLifts->second + int(make_.falls.size()) != c.equalIntakes->second)
      Fail(where, "the pairs of equal durations rising, alike and falling add up to other than the " +
                      std::to_string(c.equalIntakes->second) + " pairs of equal exhausts");
    const int left = c.equalDurationLifts->second - int(make_.equalLifts.size()) - printedAlike;
    std::map<int, double> weights;
    for (auto& [g, s] : shares_) {
      s.equalDurationLifts = true;
      int twins = 0;
      for (const printed::StatedCamTwins& t : s.twins) twins += t.field >= 2;
      weights[g] = std::max(0, s.pairsEqual - int(s.falls.size()) - int(s.equalLifts.size()) - twins);
    }
    if (left < 0) Fail(where, "the printed rows and the stated places hold more pairs alike than stated");
    for (const auto& [g, n] : Deal(left, weights)) {
      if (n > weights[g]) Fail(where, "a lifter group has too few pairs of equal durations for its pairs alike");
      shares_[g].liftsEqual = n;
    }
  }

  // Whether the list states the rows of the pair ending at row `i` of a group twins.
  static bool TwinsStated(const Share& s, std::size_t i) {
    return std::any_of(s.twins.begin(), s.twins.end(), [&](const printed::StatedCamTwins& t) {
      return std::minmax(t.first, t.second) == std::minmax(i - 1, i);
    });
  }

  // How the pair ending at row `i` of a group goes: a stated place's way, or
  // none (-1) where the list states nothing of it.
  static int EqualLiftsAt(const Share& s, std::size_t i) {
    for (const auto& [p, how] : s.equalLifts)
      if (p == i) return how;
    return -1;
  }

  // The pairs of equal durations of a group drawn to lift as its share says.
  bool ShareEqualDurationLifts(const Share& s, std::vector<Grind>& rows, const std::vector<std::optional<Grind>>& list,
                               const printed::StatedCamLifterGroup& l) {
    using How = printed::StatedCamEqualLifts;
    enum { kRises = 10, kExhaustRises = 11 };
    std::vector<std::size_t> free;
    std::map<std::size_t, int> how;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const Grind &a = rows[i - 1], &b = rows[i];
      if (!(a.ours || b.ours) || a.f[kIntDur] != b.f[kIntDur] || a.f[kExhDur] != b.f[kExhDur]) continue;
      if (std::count(s.falls.begin(), s.falls.end(), i) > 0 || TwinsStated(s, i)) continue;
      if (const int stated = EqualLiftsAt(s, i); stated >= 0) how[i] = stated;
      else free.push_back(i);
    }
    if (int(free.size()) < s.liftsEqual) return Broke("equal lifts off the share");
    for (std::size_t k = free.size(); k > 1; --k) std::swap(free[k - 1], free[static_cast<std::size_t>(draws_.Below(int(k)))]);
    for (std::size_t k = 0; k < free.size(); ++k) how[free[k]] = int(k) < s.liftsEqual ? kExhaustRises : kRises;
    // The lift a lobe of row `k` may take: within the group's span, lift
    // following duration over every other row of the group, and a roller no
    // lower than a flat tappet of the list (see LiftRoom).
    auto room = [&](std::size_t k, int dur, int lift) {
      auto [lo, hi] = LiftRoom(rows, list, l.code, dur, lift, rows[k].f[dur], l.spans[static_cast<std::size_t>(lift)]);
      if (!rows[k].apartFromRoller) hi = std::min(hi, RollerCap(l, dur, lift, rows[k].f[dur]));
      for (std::size_t j = 0; j < rows.size(); ++j) {
        if (j == k || !rows[j].ours) continue;
        if (rows[j].f[dur] <= rows[k].f[dur] - 8) lo = std::max(lo, rows[j].f[lift] - 10);
        if (rows[j].f[dur] >= rows[k].f[dur] + 8) hi = std::min(hi, rows[j].f[lift] + 10);
      }
      return std::pair{lo, hi};
    };
    // Whether row `k` alone holds an end of the group's span of `lift`.
    auto holdsEnd = [&](std::size_t k, int lift) {
      const auto [lo, hi] = l.spans[static_cast<std::size_t>(lift)];
      const int v = rows[k].f[lift];
      return (v == lo || v == hi) &&
             std::count_if(rows.begin(), rows.end(), [&](const Grind& r) { return r.f[lift] == v; }) == 1;
    };
    // The second row of the pair lifts `lift` by `by` more than the first
    // (alike for 0, less for a negative `by`), a row of ours of the pair
    // moving within its room: the second where it can, else the first. A
    // rise is by .009 in. at least, no near twin, but for a row of ours
    // between two known rows of its durations where no more fits.
    auto put = [&](std::size_t i, int lift, int by) {
      const int dur = lift == kIntLift ? kIntDur : kExhDur;
      for (const int least : {std::min(by, 9), 1}) {
        auto holds = [&] {
          const int d = rows[i].f[lift] - rows[i - 1].f[lift];
          return by == 0 ? d == 0 : by > 0 ? d >= least : d < 0;
        };
        // (An exhaust falling moves the first row's up, as the second's lobe
        // may not lift less than its intake.)
        for (const std::size_t k : by < 0 ? std::array{i - 1, i} : std::array{i, i - 1}) {
          if (!rows[k].ours || holdsEnd(k, lift) || rows[k].liftsStated || (rows[k].figureStated & (1 << lift))) continue;
          const auto [lo, hi] = room(k, dur, lift);
          if (lo > hi) continue;
          const int was = rows[k].f[lift];
          rows[k].f[lift] = std::clamp(k == i ? rows[i - 1].f[lift] + by : rows[i].f[lift] - by, lo, hi);
          if (holds()) return true;
          rows[k].f[lift] = was;
        }
        if (holds() || by <= 0) return holds();
      }
      return false;
    };
    for (const auto& [i, way] : how) {
      const int step = 9 + draws_.Below(8);
      bool fits = put(i, kIntLift, way == kRises ? step : 0);
      // (Where the make's pairs alike stand on later centerlines, they lift both lobes alike.)
      if (way == kExhaustRises && equalsOnLaterCenterlines_) fits = put(i, kExhLift, 0) && fits;
      else if (way == kRises || way == kExhaustRises) fits = put(i, kExhLift, step) && fits;
      else if (way == How::kExhaustFalls) fits = (SingleBeforeExhaustFall(rows, i, room) || put(i, kExhLift, -step)) && fits;
      else fits = put(i, kExhLift, 0) && fits;
      if (!fits) return Broke("no lift room");
    }
    return true;
  }

  // Where the stated pair ending at `i` lifts its intakes alike and its
  // exhausts less in the second row, a single-pattern row of ours first
  // grinds one lobe for both, lifting its exhaust as its intake, where that
  // is more than the second row's exhaust and within its room.
  template <typename Room>
  static bool SingleBeforeExhaustFall(std::vector<Grind>& rows, std::size_t i, const Room& room) {
    Grind& a = rows[i - 1];
    if (!a.ours || a.f[kIntDur] != a.f[kExhDur] || a.f[kIntLift] <= rows[i].f[kExhLift]) return false;
    const auto [lo, hi] = room(i - 1, kExhDur, kExhLift);
    if (a.f[kIntLift] < lo || a.f[kIntLift] > hi) return false;
    a.f[kExhLift] = a.f[kIntLift];
    return true;
  }

  // Whether the pairs of equal durations of a drawn group lift as its share says.
  bool HoldsEqualDurationLifts(const Share& s, const std::vector<Grind>& rows) const {
    using How = printed::StatedCamEqualLifts;
    int alike = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const Grind &a = rows[i - 1], &b = rows[i];
      if (!(a.ours || b.ours) || a.f[kIntDur] != b.f[kIntDur] || a.f[kExhDur] != b.f[kExhDur]) continue;
      if (std::count(s.falls.begin(), s.falls.end(), i) > 0 || TwinsStated(s, i)) continue;
      const int stated = EqualLiftsAt(s, i);
      bool holds = b.f[kIntLift] >= a.f[kIntLift];
      if (stated == How::kTighter || stated == How::kWider || stated == How::kEarlier)
        holds = std::equal(a.f, a.f + kIntCL, b.f) && AlikeCenterlines(stated, a, b);
      else if (stated == How::kExhaustFalls)
        holds = b.f[kIntLift] == a.f[kIntLift] && b.f[kExhLift] < a.f[kExhLift];
      else if (b.f[kIntLift] == a.f[kIntLift] && equalsOnLaterCenterlines_)
        holds = b.f[kExhLift] == a.f[kExhLift] && AlikeCenterlines(-1, a, b) && ++alike > 0;
      else if (b.f[kIntLift] == a.f[kIntLift])
        holds = b.f[kExhLift] > a.f[kExhLift] && ++alike > 0;
      if (!holds) return Broke("equal lifts off the share");
    }
    if (alike != s.liftsEqual) return Broke("equal lifts off the share");
    return true;
  }

  // Whether the centerlines of `b`, the second row of a pair alike, go from
  // `a`'s as the list states (`how`): a tighter or a wider separation, an
  // earlier intake centerline with a separation no tighter; or, where it
  // states nothing (-1), a later intake centerline with a separation no
  // tighter.
  static bool AlikeCenterlines(int how, const Grind& a, const Grind& b) {
    using How = printed::StatedCamEqualLifts;
    if (how == How::kTighter) return b.f[kSep] < a.f[kSep];
    if (how == How::kWider) return b.f[kSep] > a.f[kSep];
    if (how == How::kEarlier) return b.f[kIntCL] < a.f[kIntCL] && b.f[kSep] >= a.f[kSep];
    return b.f[kIntCL] > a.f[kIntCL] && b.f[kSep] >= a.f[kSep];
  }

  // Where the make's file says "equal durations on later centerlines" too,
  // the second row of a pair alike in durations and lifts stands on a later
  // intake centerline, and not so near the first that it twins it; at a
  // place an "alike" line states, tighter, wider, or on an earlier intake
  // centerline with a separation no tighter. A row of ours of the pair
  // trades its centerlines with another row of ours of the group (which
  // keeps every count of centerline pairs and separations; an unequal pair
  // only to a row no later list shares), or, where no trade holds, moves
  // alone to both centerlines on a separation its spans leave.
  bool AlikeOnLaterCenterlines(const Share& s, std::vector<Grind>& rows, const std::vector<std::size_t>& ours,
                               const std::vector<std::array<std::pair<int, int>, 7>>* sharedSpans,
                               const std::array<std::pair<int, int>, 7>& spans, CatalogEngineGroup g, std::size_t start) {
    const auto free = [&](std::size_t i) {
      return rows[i].ours && !(rows[i].figureStated & (1 << kIntCL | 1 << kExhCL | 1 << kSep));
    };
    const auto holds = [&](std::size_t i) {
      const int stated = EqualLiftsAt(s, i);
      return AlikeCenterlines(stated, rows[i - 1], rows[i]) && (stated >= 0 || !NearTwins(rows[i - 1], rows[i]));
    };
    std::vector<std::size_t> pairs;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const Grind &a = rows[i - 1], &b = rows[i];
      if ((a.ours || b.ours) && std::equal(a.f, a.f + kIntCL, b.f) && !std::count(s.falls.begin(), s.falls.end(), i) &&
          !TwinsStated(s, i))
        pairs.push_back(i);
    }
    const auto trade = [&](std::size_t k, std::size_t o) {
      for (const int f : {kIntCL, kExhCL, kSep}) std::swap(rows[k].f[f], rows[o].f[f]);
    };
    const auto centerlines = [](Grind& r) { return std::tie(r.f[kIntCL], r.f[kExhCL], r.f[kSep]); };
    // (An unequal pair of centerlines stands on a row no later list shares.)
    const auto placeable = [&](std::size_t i) {
      return rows[i].f[kIntCL] == rows[i].f[kExhCL] || Members({g, start + i}).size() == 1;
    };
    for (int pass = 0; pass < 4; ++pass) {
      bool all = true;
      for (const std::size_t i : pairs) {
        if (holds(i)) continue;
        all = false;
        std::vector<std::pair<std::size_t, std::size_t>> trades;
        for (const std::size_t k : {i - 1, i})
          if (free(k))
            for (const std::size_t o : ours)
              if (o != k && free(o)) {
                trade(k, o);
                if (holds(i) && placeable(k) && placeable(o)) trades.emplace_back(k, o);
                trade(k, o);
              }
        if (!trades.empty()) {
          const auto [k, o] = trades[static_cast<std::size_t>(draws_.Below(int(trades.size())))];
          trade(k, o);
          continue;
        }
        for (const std::size_t k : {i, i - 1}) {
          if (!free(k)) continue;
          const auto span = [&](int f) { return sharedSpans ? (*sharedSpans)[start + k][static_cast<std::size_t>(f)] : spans[static_cast<std::size_t>(f)]; };
          std::vector<int> able;
          const auto was = std::tuple{rows[k].f[kIntCL], rows[k].f[kExhCL], rows[k].f[kSep]};
          for (int v = std::max({span(kIntCL).first, span(kExhCL).first, span(kSep).first});
               v <= std::min({span(kIntCL).second, span(kExhCL).second, span(kSep).second}); ++v) {
            centerlines(rows[k]) = std::tuple{v, v, v};
            if (holds(i)) able.push_back(v);
          }
          centerlines(rows[k]) = was;
          if (able.empty()) continue;
          const int v = able[static_cast<std::size_t>(draws_.Below(int(able.size())))];
          centerlines(rows[k]) = std::tuple{v, v, v};
          break;
        }
      }
      if (all) return true;
    }
    return Broke("centerlines of pairs alike off the share");
  }

  // Whether the list states rows `i` and `j` of a group a pair apart in
  // their separation alone (as near as the maker's own such pairs may be).
  static bool SeparatedAlike(const Share& s, std::size_t i, std::size_t j) {
    using How = printed::StatedCamEqualLifts;
    return std::any_of(s.equalLifts.begin(), s.equalLifts.end(), [&](const auto& e) {
      return (e.second == How::kTighter || e.second == How::kWider) && std::minmax(i, j) == std::minmax(e.first - 1, e.first);
    });
  }

  // Whether row `i`, where it stands in a pair at a place the list states
  // apart in its separation, stands apart from its partner that way.
  static bool EqualLiftsSeparated(const Share& s, const std::vector<Grind>& rows, std::size_t i) {
    using How = printed::StatedCamEqualLifts;
    for (const auto& [p, how] : s.equalLifts)
      if ((p == i || p == i + 1) && ((how == How::kTighter && rows[p].f[kSep] >= rows[p - 1].f[kSep]) ||
                                     (how == How::kWider && rows[p].f[kSep] <= rows[p - 1].f[kSep])))
        return false;
    return true;
  }

  // ---- Centerline pairs a make states ----
  //
  // Where the make's file states how many rows stand at each pair of unequal
  // centerlines, what the known rows (the maker's, and rows shared with
  // them) leave of each count is dealt out among the lifter groups whose
  // spans hold the pair and its mean as separation (and of a lifter code the
  // known rows grind the pair for, where they grind it): first to a group whose
  // known rows reach an end of its centerline spans that only such a pair
  // can, then in proportion to the groups' rows of ours. Each of a group's
  // pairs stands on a row of ours at its mean (the separations dealt out
  // hold it); every other row of ours has both centerlines on its separation.
  // The rows of ours whose list states both their centerlines, unequal.
  std::map<Place, std::pair<int, int>> StatedCenterlinePairs() const {
    std::map<Place, std::pair<int, int>> in, ex, pairs;
    for (const printed::StatedCamFigure& f : make_.figures)
      if (f.field == kIntCL || f.field == kExhCL) (f.field == kIntCL ? in : ex)[{f.group, f.index}] = {f.value, 0};
    for (const auto& [place, v] : in)
      if (const auto it = ex.find(place); it != ex.end() && it->second.first != v.first) pairs[place] = {v.first, it->second.first};
    return pairs;
  }

  void DealCenterlinePairs(const std::vector<printed::PrintedCamRow>& known, const std::map<int, int>& oursOf,
                           const std::map<int, const printed::StatedCamLifterGroup*>& groupOf) {
    const printed::StatedCamCounts& c = make_.counts;
    const std::string where = make_.file + ":" + std::to_string(c.centerlinePairsLine);
    std::map<std::pair<int, int>, int> left;
    for (const auto& [pair, n] : c.centerlinePairs) left[pair] = n;
    for (const printed::PrintedCamRow& r : known) {
      const Grind g = GrindOf(r.row);
      if (g.f[kIntCL] == g.f[kExhCL]) continue;
      const auto it = left.find({g.f[kIntCL], g.f[kExhCL]});
      if (it == left.end())
        Fail(where, "a printed row stands at " + Digits(g.f[kIntCL]) + "/" + Digits(g.f[kExhCL]) + ", a pair not stated");
      if (--it->second < 0)
        Fail(where, "the printed rows hold more rows at " + Digits(g.f[kIntCL]) + "/" + Digits(g.f[kExhCL]) + " than stated");
    }
    // A pair the known rows grind goes to groups of the lifter codes they grind it for.
    std::map<std::pair<int, int>, std::set<std::string>> codesOf;
    for (const printed::PrintedCamRow& r : known) {
      const Grind g = GrindOf(r.row);
      if (g.f[kIntCL] != g.f[kExhCL]) codesOf[{g.f[kIntCL], g.f[kExhCL]}].insert(g.code);
    }
    // So does a pair the list states of a row of ours: it is no share's.
    for (const auto& [place, pair] : StatedCenterlinePairs()) {
      const auto it = left.find(pair);
      if (it == left.end() || --it->second < 0)
        Fail(where, "the rows stated at " + Digits(pair.first) + "/" + Digits(pair.second) + " are more than the count");
      if (const auto [l, at] = LifterGroupAt(place); l) codesOf[pair].insert(l->code);
    }
    const auto fits = [&](const printed::StatedCamLifterGroup& l, std::pair<int, int> pair) {
      const auto within = [&](int f, int v) { return v >= l.spans[f].first && v <= l.spans[f].second; };
      return within(kIntCL, pair.first) && within(kExhCL, pair.second) && within(kSep, (pair.first + pair.second) / 2) &&
             (!codesOf.count(pair) || codesOf.at(pair).count(l.code));
    };
    std::map<int, int> taken;
    auto take = [&](int g, std::pair<int, int> pair) {
      --left[pair];
      ++taken[g];
      shares_[g].centerlinePairs.push_back(pair);
    };
    for (auto& [g, s] : shares_) s.centerlinePairsStated = true;
    // The ends of a group's centerline spans its known rows leave to a pair.
    for (const printed::StatedCamLifterGroup& l : make_.lifterGroups) {
      const std::size_t first = FirstPlace(l);
      if (oursOf.at(l.line) == 0) continue;
      for (const int f : {kIntCL, kExhCL})
        for (const int end : {l.spans[f].first, l.spans[f].second}) {
          const bool held = std::any_of(known.begin(), known.end(), [&](const printed::PrintedCamRow& r) {
            return r.group == l.group && r.index >= first && r.index < first + l.rows && GrindOf(r.row).f[f] == end;
          });
          const int other = f == kIntCL ? kExhCL : kIntCL;
          const bool alike = end >= l.spans[kSep].first && end <= l.spans[kSep].second && end >= l.spans[other].first &&
                             end <= l.spans[other].second;
          const bool dealt = std::any_of(shares_[l.line].centerlinePairs.begin(), shares_[l.line].centerlinePairs.end(),
                                         [&](std::pair<int, int> p) { return (f == kIntCL ? p.first : p.second) == end; });
          if (held || alike || dealt) continue;
          for (const auto& [pair, n] : c.centerlinePairs)
            if (left[pair] > 0 && (f == kIntCL ? pair.first : pair.second) == end && fits(l, pair) &&
                taken[l.line] < oursOf.at(l.line)) {
              take(l.line, pair);
              break;
            }
        }
    }
    // The rest in proportion to the rows of ours of the groups that hold the
    // pair, the largest remainders taking what the whole parts leave.
    for (const auto& [pair, n] : c.centerlinePairs) {
      std::map<int, double> weights;
      double sum = 0;
      for (const auto& [g, ours] : oursOf)
        if (fits(*groupOf.at(g), pair)) sum += weights[g] = ours - taken[g];
      const int total = left[pair];
      if (total > 0 && sum <= 0) Fail(where, "no lifter group's rows of ours can hold the rows at " + Digits(pair.first) + "/" + Digits(pair.second));
      if (total <= 0) continue;
      for (const auto& [g, k] : Deal(total, weights))
        for (int i = 0; i < k; ++i) take(g, pair);
    }
    for (const auto& [g, ours] : oursOf)
      if (taken[g] > ours) Fail(where, "a lifter group has too few rows of ours for its centerline pairs");
  }

  // A group's rows of ours at its centerline pairs: each pair on a row of
  // ours no later list shares whose separation is its mean (or, where `anySeparation`, any row of
  // ours whose spans hold it, its separation then the mean); every other row
  // of ours with both centerlines on its separation.
  bool ShareCenterlinePairs(const Share& s, std::vector<Grind>& rows, const std::vector<std::size_t>& ours,
                            const std::array<std::pair<int, int>, 7>& spans, bool anySeparation, CatalogEngineGroup g,
                            std::size_t start) {
    // (A separation the list states without either centerline puts both on it.)
    const auto stated = [&](std::size_t i) { return (rows[i].figureStated & (1 << kIntCL | 1 << kExhCL | 1 << kSep)) != 0; };
    for (std::size_t i : ours)
      if (!stated(i)) rows[i].f[kIntCL] = rows[i].f[kExhCL] = rows[i].f[kSep];
    std::set<std::size_t> split;
    for (const auto& [in, ex] : s.centerlinePairs) {
      std::vector<std::size_t> able;
      // (A row a later list shares would stand at the pair in each list: the
      // pairs go to rows of this list alone.)
      for (std::size_t i : ours)
        if (!stated(i) && !split.count(i) && Members({g, start + i}).size() == 1 && (anySeparation ? spans[kSep].first <= (in + ex) / 2 && (in + ex) / 2 <= spans[kSep].second
                                                            : rows[i].f[kSep] == (in + ex) / 2))
          able.push_back(i);
      if (able.empty()) return Broke("centerline pairs off the share");
      const std::size_t i = able[static_cast<std::size_t>(draws_.Below(int(able.size())))];
      rows[i].f[kIntCL] = in;
      rows[i].f[kExhCL] = ex;
      rows[i].f[kSep] = (in + ex) / 2;
      split.insert(i);
    }
    return true;
  }

  // Whether a drawn group holds its share of the make's stated counts, and
  // keeps what the make states of all its rows: no lift that falls between
  // rows of equal durations, no two rows one figure apart.
  bool HoldsShare(const Share& s, const std::vector<Grind>& rows) const {
    std::vector<int> seps;
    int kinds[3] = {}, larger = 0, equal = 0;
    for (const Grind& r : rows) {
      if (!r.ours) continue;
      seps.push_back(r.f[kSep]);
      ++kinds[r.f[kExhDur] < r.f[kIntDur] ? 0 : r.f[kExhDur] == r.f[kIntDur] ? 1 : 2];
    }
    std::sort(seps.begin(), seps.end());
    if (!s.separations.empty() && seps != s.separations) return Broke("separations off the share");
    if (s.centerlinePairsStated) {
      std::vector<std::pair<int, int>> pairs, want = s.centerlinePairs;
      for (const Grind& r : rows)
        if (r.ours && r.f[kIntCL] != r.f[kExhCL] && !(r.figureStated & (1 << kIntCL | 1 << kExhCL)))
          pairs.emplace_back(r.f[kIntCL], r.f[kExhCL]);
      std::sort(pairs.begin(), pairs.end());
      std::sort(want.begin(), want.end());
      if (pairs != want) return Broke("centerline pairs off the share");
    }
    if (s.exhausts && (kinds[0] != s.shorter || (s.equal >= 0 && kinds[1] != s.equal))) return Broke("exhausts off the share");
    if (s.exhausts && !rows.empty()) {
      const std::set<int> shorterSeps = ShorterSeparations(rows[0].code);
      for (const Grind& r : rows)
        if (r.ours && r.f[kExhDur] < r.f[kIntDur] && !shorterSeps.count(r.f[kSep])) return Broke("exhausts off the share");
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const Grind &a = rows[i - 1], &b = rows[i];
      if (!(a.ours || b.ours) || a.f[kIntDur] != b.f[kIntDur]) continue;
      (b.f[kExhDur] > a.f[kExhDur] ? larger : equal) += 1;
      const bool stated = std::count(s.falls.begin(), s.falls.end(), i) > 0;
      // (Where the make's file states its falls, they are the only ones.)
      if (!make_.falls.empty() && b.f[kExhDur] == a.f[kExhDur] && (b.f[kIntLift] < a.f[kIntLift]) != stated)
        return Broke("intake lift falls");
    }
    if (s.liftSets && LiftSetsOf(rows) != std::pair{s.sets, s.falling}) return Broke("lift sets off the share");
    if (s.pairs && (larger + laterPairs_.first != s.pairsLarger || equal + laterPairs_.second != s.pairsEqual))
      return Broke("equal intakes off the share");
    if (s.equalDurationLifts && !HoldsEqualDurationLifts(s, rows)) return false;
    // Five rows of ours or more lean as the makers' do, short cams on wide
    // separations, but not as a ruler.
    // (A row several lists share keeps the separation dealt it before, a row
    // its list states the separation of that one.)
    std::vector<int> durs, oursSeps;
    for (const Grind& r : rows)
      if (r.ours && !r.separationDealt && !(r.figureStated & (1 << kSep))) {
        durs.push_back(r.f[kIntDur]);
        oursSeps.push_back(r.f[kSep]);
      }
    // (A share of one separation alone leans no way.)
    if (!s.separations.empty() && durs.size() >= 5 &&
        std::adjacent_find(oursSeps.begin(), oursSeps.end(), std::not_equal_to<>()) != oursSeps.end()) {
      const std::optional<double> rho = printed::RankCorrelation(durs, oursSeps);
      if (!rho || *rho > -0.1 || *rho < -0.6) return Broke("separations lean off");
    }
    for (const Grind& r : rows)
      if (r.ours && r.f[kExhDur] < r.f[kIntDur] && r.f[kExhLift] > r.f[kIntLift]) return Broke("shorter exhaust lifts more");
    // (Where the make's file states its twins, they are the only rows one figure apart.)
    for (std::size_t i = 0; i < rows.size() && !make_.twins.empty(); ++i)
      for (std::size_t j = i + 1; j < rows.size(); ++j) {
        if (!rows[i].ours && !rows[j].ours) continue;
        int differ = 0, field = 0;
        for (int f = 0; f < 7; ++f)
          if (rows[i].f[f] != rows[j].f[f]) ++differ, field = f;
        const auto twin = std::find_if(s.twins.begin(), s.twins.end(), [&](const printed::StatedCamTwins& t) {
          return t.first == i && t.second == j;
        });
        if (twin == s.twins.end() ? differ == 1
                                  : differ != 1 || field != twin->field || rows[i].f[field] != twin->firstValue ||
                                        rows[j].f[field] != twin->secondValue)
          return Broke("one figure apart");
      }
    return true;
  }

  // The lifts the printed rows leave a lobe of ours of duration `d`: a row 8
  // degrees or more shorter lifts at most .010 more, one 8 or more longer at
  // most .010 less; a roller no less than a flat tappet of the list within 4
  // degrees, a flat tappet no more than such a roller (a row the make's file
  // sets apart from that bounds none); within the span.
  static std::pair<int, int> LiftRoom(const std::vector<Grind>& rows, const std::vector<std::optional<Grind>>& list,
                                      const std::string& code, int dur, int lift, int d, std::pair<int, int> span) {
    int lo = span.first, hi = span.second;
    for (const Grind& o : rows) {
      if (o.ours || o.apartFromLift) continue;
      if (o.f[dur] <= d - 8) lo = std::max(lo, o.f[lift] - 10);
      if (o.f[dur] >= d + 8) hi = std::min(hi, o.f[lift] + 10);
    }
    for (const std::optional<Grind>& o : list) {
      if (!o || o->apartFromRoller || std::abs(o->f[dur] - d) > 4) continue;
      if (Kin(code) != code && o->code == Kin(code)) lo = std::max(lo, o->f[lift]);
      if (Kin(o->code) != o->code && Kin(o->code) == code) hi = std::min(hi, o->f[lift]);
    }
    return {lo, hi};
  }

  // The most a flat tappet lobe of lifter group `l` at duration `d` may
  // lift beside the roller groups of its list still to draw (a roller lifts
  // no less than a flat tappet within 4 degrees of its duration): their
  // lowest lift near their shortest lobe, their highest near any of theirs.
  int RollerCap(const printed::StatedCamLifterGroup& l, int dur, int lift, int d) const {
    int hi = 999;
    for (const printed::StatedCamLifterGroup& r : make_.lifterGroups)
      if (r.group == l.group && FirstPlace(r) > FirstPlace(l) && Kin(r.code) != r.code && Kin(r.code) == l.code) {
        const auto [shortest, longest] = r.spans[static_cast<std::size_t>(dur)];
        const auto [least, most] = r.spans[static_cast<std::size_t>(lift)];
        if (std::abs(shortest - d) <= 4) hi = std::min(hi, least);
        if (d >= shortest - 4 && d <= longest + 4) hi = std::min(hi, most);
      }
    return hi;
  }

  // Why the drawings of a group were not kept: each fault with how often, the commonest first.
  std::string FaultsText() const {
    std::vector<std::pair<int, std::string>> byCount;
    for (const auto& [why, n] : faults_) byCount.emplace_back(n, why);
    std::sort(byCount.rbegin(), byCount.rend());
    std::string text;
    for (const auto& [n, why] : byCount) text += (text.empty() ? "" : ", ") + why + " " + std::to_string(n);
    return text;
  }

  // Notes why the last drawing of a group was not kept.
  bool Broke(const char* why) const {
    ++faults_[why];
    return false;
  }

  // Whether the make's file sets row `i` of list `g` apart from `rule`.
  bool Apart(printed::CamRule rule, CatalogEngineGroup g, std::size_t i) const {
    return std::any_of(make_.apart.begin(), make_.apart.end(), [&](const printed::CamApart& a) {
      return a.rule == rule && a.group == g && a.index == i;
    });
  }

  // Where no row stands at an end of a stated span, the row of ours nearest
  // that end stands at it (for a lift, the row of ours with the shortest or
  // longest lobe); every row of ours keeps within the span.
  // Rows whose own spans (`rowSpans`, from `start`) leave them no room for
  // an end stand at none, nor (`noShorterExhaust`, where the make's shorter
  // exhausts are all printed) a row at an exhaust end below its intake.
  static void ReachEnds(std::vector<Grind>& rows, const std::vector<std::size_t>& ours, int f,
                        std::pair<int, int> span,
                        const std::vector<std::array<std::pair<int, int>, 7>>* rowSpans = nullptr,
                        std::size_t start = 0, bool noShorterExhaust = false) {
    const int by = f == kIntLift ? kIntDur : f == kExhLift ? kExhDur : f;
    for (std::size_t i : ours) rows[i].f[f] = std::clamp(rows[i].f[f], span.first, span.second);
    for (const bool low : {true, false}) {
      const int end = low ? span.first : span.second;
      if (std::any_of(rows.begin(), rows.end(), [&](const Grind& r) { return r.f[f] == end; })) continue;
      std::vector<std::size_t> able;
      for (std::size_t i : ours)
        if ((!rowSpans || ((*rowSpans)[start + i][f].first <= end && end <= (*rowSpans)[start + i][f].second)) &&
            !(noShorterExhaust && f == kExhDur && end < rows[i].f[kIntDur]))
          able.push_back(i);
      if (able.empty()) continue;
      std::size_t best = able.front();
      for (std::size_t i : able)
        if (by == f ? std::abs(rows[i].f[f] - end) < std::abs(rows[best].f[f] - end)
                    : (low ? rows[i].f[by] < rows[best].f[by] : rows[i].f[by] > rows[best].f[by]))
          best = i;
      rows[best].f[f] = end;
    }
  }

  // Whether a drawn group holds what its list states and reads as the make's rows.
  bool Holds(const printed::StatedCamLifterGroup& l, const std::vector<Grind>& rows, CatalogEngineGroup g,
             std::optional<std::size_t> start = std::nullopt) const {
    for (int f = 0; f < 7; ++f) {
      int lo = rows[0].f[f], hi = rows[0].f[f];
      for (const Grind& r : rows) {
        lo = std::min(lo, r.f[f]);
        hi = std::max(hi, r.f[f]);
      }
      if (std::pair{lo, hi} != l.spans[static_cast<std::size_t>(f)]) return Broke("spans");
    }
    // An end of the make's whole span that a printed row holds no row of ours reaches.
    for (const Grind& r : rows)
      for (int f = 0; f < 7 && r.ours; ++f)
        if (PrintedEnd(f, r.f[f]))
          if (!((f == kIntLift || f == kExhLift) && r.liftsStated) && !(r.figureStated & (1 << f)) &&
              !((f == kIntCL || f == kExhCL) && r.figureStated == (r.figureStated & ~(1 << kIntCL | 1 << kExhCL)) &&
                (r.figureStated & (1 << kSep))))  // (a separation stated alone puts both centerlines on it)
            return Broke("the make's printed end");
    if (shares_.count(l.line) && !HoldsShare(shares_.at(l.line), rows)) return false;
    // No five neighbouring rows, one of them ours, whose durations grow by 12
    // degrees or more while a lift stays within .012 in.
    for (std::size_t s = 0; s + 5 <= rows.size(); ++s) {
      if (std::none_of(rows.begin() + s, rows.begin() + s + 5, [](const Grind& r) { return r.ours; })) continue;
      if (start && Apart(printed::CamRule::PileUp, g, *start + s)) continue;
      if (rows[s + 4].f[kIntDur] - rows[s].f[kIntDur] < 12) continue;
      for (int f : {kIntLift, kExhLift}) {
        int lo = rows[s].f[f], hi = rows[s].f[f];
        for (std::size_t k = s; k < s + 5; ++k) {
          lo = std::min(lo, rows[k].f[f]);
          hi = std::max(hi, rows[k].f[f]);
        }
        if (hi - lo <= 12) return Broke("lifts piled up");
      }
    }
    // Near twins stay as rare as in the makers' own lists: no two neighbouring
    // rows of ours both have one, and at most one row of ours in ten.
    std::size_t twins = 0, ourRows = 0;
    bool lastTwin = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i].ours) {
        lastTwin = false;
        continue;
      }
      ++ourRows;
      bool twin = false;
      for (std::size_t j = 0; j < rows.size(); ++j) twin = twin || (j != i && NearTwins(rows[i], rows[j]) && !StatedTwins(l, i, j));
      if (twin && lastTwin) return Broke("near twins side by side");
      twins += twin;
      lastTwin = twin;
    }
    if (twins > std::max<std::size_t>(1, ourRows / 10)) return Broke("too many near twins");
    // Kinds of row the make's lists name every one of.
    if (make_.Says("equal durations side by side all printed"))
      for (std::size_t i = 1; i < rows.size(); ++i)
        if ((rows[i].ours || rows[i - 1].ours) && rows[i].f[kIntDur] == rows[i - 1].f[kIntDur] &&
            rows[i].f[kExhDur] == rows[i - 1].f[kExhDur])
          return Broke("equal durations side by side");
    const bool otherCenterlines = make_.Says("cams at other centerlines all printed");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Grind& r = rows[i];
      if (i > 0) {
        const Grind& p = rows[i - 1];
        // (Two known rows stand in the order the list prints them.)
        if ((r.ours || p.ours) && (r.f[kIntDur] < p.f[kIntDur] || (r.f[kIntDur] == p.f[kIntDur] && r.f[kExhDur] < p.f[kExhDur])))
          return Broke("list order");
        // Neighbours that differ in their centerlines alone are the maker's
        // own, where the make's file says so.
        if (make_.Says("centerline pairs the maker's") && (r.ours || p.ours) && std::equal(r.f, r.f + kIntCL, p.f))
          return Broke("centerlines alone apart");
      }
      if (!r.ours) continue;
      // Of two neighbouring rows of ours (but those whose lifts the list
      // states), the longer lobe lifts at most .040 in. less.
      if (i > 0 && rows[i - 1].ours && !r.liftsStated && !rows[i - 1].liftsStated)
        for (const auto& [dur, lift] : {std::pair{kIntDur, kIntLift}, std::pair{kExhDur, kExhLift}})
          if (r.f[dur] > rows[i - 1].f[dur] && r.f[lift] < rows[i - 1].f[lift] - 40) return Broke("neighbour lifts less");
      const std::string text = TextOf(r);
      if (texts_.count(text) || !seen.insert(text).second) return Broke("text twice");
      if (const auto it = cams_.find(CamKey(r)); otherCenterlines && it != cams_.end())
        for (const auto& [og, o] : it->second)
          if (og != g && o != text) return Broke("a cam at other centerlines");
      if (const char* why = GrindClash(r, g)) return Broke(why);
      if (r.f[kExhLift] < LeastExhaustLift(l, r) && r.f[kExhDur] >= r.f[kIntDur]) return Broke("lower exhaust lift");
      if (!r.apartFromRoller && (r.f[kIntLift] > RollerCap(l, kIntDur, kIntLift, r.f[kIntDur]) ||
                                 r.f[kExhLift] > RollerCap(l, kExhDur, kExhLift, r.f[kExhDur])))
        return Broke("lifts past a later roller's");
      for (std::size_t j = 0; j < rows.size() && !r.apartFromLift; ++j) {
        if (j == i) continue;
        const Grind& o = rows[j];
        if (o.apartFromLift) continue;
        // Lift follows duration: 8 degrees or more longer lifts at most .010 less.
        for (const auto& [a, b] : {std::pair{&r, &o}, std::pair{&o, &r}}) {
          if (b->f[kIntDur] >= a->f[kIntDur] + 8 && b->f[kIntLift] < a->f[kIntLift] - 10) return Broke("lift follows duration (intake)");
          if (b->f[kExhDur] >= a->f[kExhDur] + 8 && b->f[kExhLift] < a->f[kExhLift] - 10) return Broke("lift follows duration (exhaust)");
        }
      }
    }
    return true;
  }

  // Whether the list states rows `i` and `j` of a lifter group one field apart.
  bool StatedTwins(const printed::StatedCamLifterGroup& l, std::size_t i, std::size_t j) const {
    const auto it = shares_.find(l.line);
    return it != shares_.end() && (std::any_of(it->second.twins.begin(), it->second.twins.end(), [&](const auto& t) {
                                     return std::minmax(i, j) == std::minmax(t.first, t.second);
                                   }) || SeparatedAlike(it->second, i, j));
  }

  // Why a grind of ours in list `g` may not stand beside the make's grinds so
  // far: a grind another list of the make holds quotes one lobe lift times
  // each list's rocker ratio, and a list holds a grind once. None when it may.
  const char* GrindClash(const Grind& r, CatalogEngineGroup g) const {
    if (const auto it = grinds_.find(GrindKey(r)); it != grinds_.end()) {
      // (A list that holds the grind at several lifts agrees where one of them does.)
      std::map<CatalogEngineGroup, bool> agrees;
      for (const auto& [og, o] : it->second) {
        if (og == g) return "grind twice in the list";
        agrees[og] = agrees[og] || !OffTheRatio(r, g, o, og);
      }
      for (const auto& [og, a] : agrees)
        if (!a && !make_.Says("grinds of other lists at any lobe lift")) return "grind off the rocker ratio";
    }
    if (const auto it = endGrinds_.find(GrindKey(r)); it != endGrinds_.end())
      for (const auto& [og, o] : it->second)
        if (og != g && OffTheRatio(r, g, o, og)) return "grind off a later list's ends";
    return nullptr;
  }
  // Whether grind `r` of list `g` quotes other lobe lifts than grind `o` of list `og`.
  static bool OffTheRatio(const Grind& r, CatalogEngineGroup g, const Grind& o, CatalogEngineGroup og) {
    const double k = double(RockerOf(g)) / RockerOf(og);
    return std::abs(r.f[kIntLift] / (o.f[kIntLift] * k) - 1) > 0.012 ||
           std::abs(r.f[kExhLift] / (o.f[kExhLift] * k) - 1) > 0.012;
  }

  // The least exhaust lift of a grind of ours in lifter group `l` whose
  // exhaust lobe is no shorter than its intake: the intake's lift, but where
  // the make's own rows lift a longer exhaust less, by as much as the most of
  // them does (a share of the intake lift), and a roller as long as the
  // shortest of the make's rollers that do so, as little as its span allows;
  // a single-pattern grind lifting the intake at the end of the group's
  // intake lifts, where no longer exhaust may lift its exhausts' end, that
  // end.
  int LeastExhaustLift(const printed::StatedCamLifterGroup& l, const Grind& r) const {
    if (r.f[kExhDur] == r.f[kIntDur] && r.f[kIntLift] == l.spans[kIntLift].second && SingleAtIntakeTop(l, r))
      return l.spans[kExhLift].second;
    if (r.f[kExhDur] <= r.f[kIntDur]) return r.f[kIntLift];
    const int least = LongRoller(r) ? 0
                      : lessBy_     ? static_cast<int>(std::ceil(r.f[kIntLift] * (1 - *lessBy_) - 1e-6))
                                    : r.f[kIntLift];
    // Where the make's exhausts lift at most the intake, a longer exhaust may
    // stand at the end of its list's exhaust lifts however much less it lifts.
    return make_.Says("exhaust lifts at most the intake") ? std::min(least, l.spans[kExhLift].second) : least;
  }
  // Whether the row of ours lifting the intake at the end of a lifter
  // group's intake lifts is single-pattern: where the group's exhaust lifts
  // end below that and no longer exhaust lobe of the make, as long as `r`,
  // may lift that much less than its intake.
  bool SingleAtIntakeTop(const printed::StatedCamLifterGroup& l, const Grind& r) const {
    const int in = l.spans[kIntLift].second, ex = l.spans[kExhLift].second;
    return ex < in && !make_.Says("exhaust lifts at most the intake") && !LongRoller(r) &&
           !(lessBy_ && std::ceil(in * (1 - *lessBy_) - 1e-6) <= ex);
  }
  // Where a lifter group's stated exhaust lifts start below its intake lifts,
  // a longer exhaust lobe of ours lifts at that start, less than its intake
  // as the make's own longer exhausts lift less (see LeastExhaustLift): the
  // one lifting its intake least, where no row holds the start but one whose
  // exhaust is no longer than its intake, which must lift both alike.
  bool AtExhaustLowBelowIntakes(const printed::StatedCamLifterGroup& l, const Grind& r) const {
    return lessBy_ && l.spans[kExhLift].first < l.spans[kIntLift].first && r.f[kExhDur] > r.f[kIntDur] &&
           r.f[kExhLift] == l.spans[kExhLift].first;
  }
  void ExhaustLowBelowIntakes(const printed::StatedCamLifterGroup& l, std::vector<Grind>& rows,
                              const std::vector<std::size_t>& ours) const {
    const int low = l.spans[kExhLift].first;
    if (!lessBy_ || low >= l.spans[kIntLift].first ||
        std::any_of(rows.begin(), rows.end(), [&](const Grind& r) { return r.f[kExhLift] == low && r.f[kExhDur] > r.f[kIntDur]; }))
      return;
    std::optional<std::size_t> best;
    for (std::size_t i : ours)
      if (rows[i].f[kExhDur] > rows[i].f[kIntDur] &&
          (!best || std::pair{rows[i].f[kIntLift], rows[i].f[kExhDur]} < std::pair{rows[*best].f[kIntLift], rows[*best].f[kExhDur]}))
        best = i;
    if (best && std::ceil(rows[*best].f[kIntLift] * (1 - *lessBy_) - 1e-6) <= low) rows[*best].f[kExhLift] = low;
  }
  // Where the list states both centerlines of each row on its separation, a
  // row of ours that the grinds of its durations the make holds leave one of
  // its group's dealt separations alone (at every other one such a grind
  // stands at other lobe lifts) keeps that one, as a separation dealt it
  // before (it neither counts in how the group's separations lean nor swaps).
  void HoldOnlyFreeSeparation(const Share& s, std::vector<Grind>& rows, const std::vector<std::size_t>& ours,
                              CatalogEngineGroup g) const {
    if (std::none_of(make_.centerlines.begin(), make_.centerlines.end(),
                     [&](const printed::StatedCamCenterlines& c) { return c.group == g && c.alike; }))
      return;
    std::multiset<int> left(s.separations.begin(), s.separations.end());
    for (std::size_t i : ours)
      if (rows[i].separationDealt || (rows[i].figureStated & (1 << kSep)))
        if (const auto it = left.find(rows[i].f[kSep]); it != left.end()) left.erase(it);
    // (The group's first and last rows, at its stated ends, first.)
    std::vector<std::size_t> order(ours);
    std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return i == 0 || i + 1 == rows.size(); });
    for (std::size_t i : order) {
      if (rows[i].separationDealt || (rows[i].figureStated & (1 << kSep))) continue;
      std::vector<int> free;
      bool clashes = false;
      for (const int sep : std::set<int>(left.begin(), left.end())) {
        Grind r = rows[i];
        r.f[kIntCL] = r.f[kExhCL] = r.f[kSep] = sep;
        if (GrindClash(r, g)) clashes = true;
        else free.push_back(sep);
      }
      if (clashes && free.size() == 1) {
        rows[i].f[kIntCL] = rows[i].f[kExhCL] = rows[i].f[kSep] = free.front();
        rows[i].separationDealt = true;
        left.erase(left.find(free.front()));
      }
    }
  }
  // Whether a grind is a roller at least as long as the shortest of the
  // make's own rollers that lift a longer exhaust lobe less than the intake.
  bool LongRoller(const Grind& r) const { return r.code == "R " && rollersFrom_ && r.f[kIntDur] >= *rollersFrom_; }

  // A cam: its durations, lifts and lifter code.
  static std::string CamKey(const Grind& g) { return TextOf(g).substr(0, 18) + g.code; }

  // A grind: its durations, centerlines and lifter code (a lobe separation
  // printed otherwise than their mean is the same grind).
  static std::string GrindKey(const Grind& g) {
    return TextOf(Grind{{g.f[0], g.f[1], 0, 0, g.f[4], g.f[5], 0}, g.code});
  }

  const printed::PrintedCamMake& make_;
  DrawnLobes lobes_;
  std::map<std::string, std::vector<std::pair<CatalogEngineGroup, Grind>>> grinds_;  // each grind's rows so far
  std::map<std::string, std::vector<std::pair<CatalogEngineGroup, Grind>>> endGrinds_;  // grinds a group's ends fix
  Draws draws_;
  std::map<std::string, std::vector<Grind>> printedOf_;
  std::set<std::string> texts_;  // every text of the make so far
  std::map<std::string, std::vector<std::pair<CatalogEngineGroup, std::string>>> cams_;  // each cam's rows so far
  // The make's own rows single-pattern, with both centerlines alike, of an odd intake duration.
  double singleShare_ = 0, equalCLShare_ = 0, oddShare_ = 0;
  double drawn_ = 0, singles_ = 0, equalCLs_ = 0, odds_ = 0;  // our rows of the make so far, and of them those
  std::optional<double> lessBy_;    // the most a printed row's longer exhaust lifts less, a share of its intake lift
  std::optional<int> rollersFrom_;  // the shortest printed roller whose longer exhaust lifts less
  mutable std::map<std::string, int> faults_;  // why the drawings of a group were not kept, how often
  std::map<Place, Place> parent_;             // the rows two lists share, joined
  std::map<Place, Grind> printedAt_;           // the maker's rows at their places
  std::map<Place, Grind> drawnAt_;             // the rows of the lists drawn so far
  // Of the list being drawn, each row: its intake durations, the spans of its
  // figures, the first row of the run held to its durations.
  std::vector<std::pair<int, int>> durBound_;
  std::vector<std::array<std::pair<int, int>, 7>> rowSpans_;
  std::vector<std::size_t> equalTo_;
  std::vector<Later> later_;
  std::size_t drawStart_ = 0;  // the first place of the lifter group DrawShared draws
  // The exhausts a row of ours (place `at` of its list) may take, as the known
  // rows of its intake just before and after it in the later lists that
  // share it hold it.
  // Where the make's file says "grinds kept to later lists' exhausts", the
  // exhausts the row of ours at place `i` of the group being drawn may take
  // as the groups of the later lists that share it hold them: within their
  // spans, and single-pattern at the first row of one whose shortest exhaust
  // is its shortest intake (or the last of one whose longest is its
  // longest; see PlaceBounds).
  std::pair<int, int> LaterExhaustSpan(std::size_t i) const {
    if (!exhaustsKeptToLater_ || drawStart_ + i >= rowSpans_.size()) return {0, 999};
    return rowSpans_[drawStart_ + i][kExhDur];
  }
  std::pair<int, int> LaterExhausts(std::size_t at, int intake) const {
    std::pair<int, int> b{0, 999};
    for (const Later& later : later_)
      for (std::size_t j = 0; j < later.here.size(); ++j) {
        if (later.here[j] != at) continue;
        for (std::size_t k = j; k-- > 0;)
          if (later.fixed[k]) {
            if (later.fixed[k]->f[kIntDur] == intake) b.first = std::max(b.first, later.fixed[k]->f[kExhDur]);
            break;
          }
        for (std::size_t k = j + 1; k < later.fixed.size(); ++k)
          if (later.fixed[k]) {
            if (later.fixed[k]->f[kIntDur] == intake) b.second = std::min(b.second, later.fixed[k]->f[kExhDur]);
            break;
          }
      }
    return b;
  }
  bool fitLobes_;  // the lobes of ours ground to each group's stated lifts
  bool noShorterOfOurs_ = make_.Says("shorter exhausts all printed");  // no row of ours has a shorter exhaust
  bool equalsOnLaterCenterlines_ = make_.Says("equal durations on later centerlines");
  // The lift sets a drawing of the lists without them made, by lifter group
  // (see SetsOverTheLists).
  std::optional<std::map<int, std::pair<int, int>>> setsDrawn_;
  bool exhaustsKeptToLater_ = make_.Says("grinds kept to later lists' exhausts");
  double lowerShare_ = 0;   // the share of the make's dual-pattern rows lifting the exhaust less
  std::map<int, Share> shares_;  // each lifter group's share of the make's stated counts, by its line
  std::map<Place, int> sharedSeparations_;
  struct Drawing {
    CatalogEngineGroup group = CatalogEngineGroup::SBChevy;
    std::size_t start = 0;
    int line = 0;
  } drawing_;  // the lifter group being drawn
  bool shorterAllPrinted_ = false;  // the make states its shorter exhausts, every one a printed row
  std::map<int, std::vector<std::pair<LaterRow, LaterRow>>> laterPairsOf_;  // by the line of the group that draws them
  std::pair<int, int> laterPairs_{0, 0};  // those the group being drawn makes, larger and equal  // the separations dealt rows of ours several lists share, at their first places
  std::array<std::pair<int, int>, 7> makeSpan_;  // each figure's span over the make's lists
  std::set<std::pair<int, bool>> printedEnds_;   // the ends of those spans a printed row holds (true: the high end)
};

// Our row's text, its lifts from the library where it leaves them there.
std::string OurRow(const ShortRow& r, const LobeLibrary& library, int rocker) {
  auto lift = [&](const std::optional<int>& given, int duration) {
    if (given) return *given;
    const std::optional<int> lobe = library.Lift(r.code, rocker, duration);
    if (!lobe) Fail(r.where, "the make grinds no \"" + r.code + "\" lobe of " + Digits(duration) + " degrees");
    return *lobe;
  };
  const int intLift = lift(r.intLift, r.intDur), exhLift = lift(r.exhLift, r.exhDur);
  if (intLift > 999 || exhLift > 999) Fail(r.where, "a lift from the library has more than three digits");
  // The program's own row builder; the lifter code comes from the row's last
  // two columns. Figures of three digits always fit their columns.
  return plemvar::BuildCamRow({static_cast<double>(r.intDur), static_cast<double>(r.exhDur),
                               static_cast<double>(intLift), static_cast<double>(exhLift),
                               static_cast<double>(r.intCL), static_cast<double>(r.exhCL),
                               static_cast<double>(r.lobeSep)},
                              r.code)
      .value();
}

struct OurList {
  std::vector<std::string> comment;  // lines written above the list
  std::vector<ShortRow> rows;        // our rows, in list order
};

struct MakeData {
  std::string make, source, function;
  bool lifterRuns = false;
  std::optional<std::uint32_t> drawSeed;  // "draw <seed>": every list drawn whole
  std::vector<std::string> opening;  // the source's opening comment
  std::map<CatalogEngineGroup, OurList> lists;
  // A list two groups share: the second group's list is the first's.
  std::map<CatalogEngineGroup, CatalogEngineGroup> sharedWith;
  std::map<CatalogEngineGroup, std::string> sharedArray;
};

std::optional<CatalogEngineGroup> GroupLabelled(std::string_view label) {
  for (CatalogEngineGroup g : kCatalogEngineGroups)
    if (NamesOf(g).label == label) return g;
  return std::nullopt;
}

// A name of letters, digits and "_" that does not start with a digit.
bool IsIdentifier(std::string_view name) {
  return !name.empty() && !(name[0] >= '0' && name[0] <= '9') &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
         });
}

MakeData ReadMakeData(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail(file.string(), "cannot be read");
  MakeData data;
  std::optional<CatalogEngineGroup> list;
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    const std::string where = file.filename().string() + ":" + std::to_string(lineNo);
    if (!line.empty() && line.back() == '\r') Fail(where, "the line ends in a carriage return");
    if (!printed::IsUtf8(line)) Fail(where, "a byte that is not UTF-8");
    if (line.empty() || line.starts_with("#")) continue;
    if (line.find('\t') != std::string::npos) Fail(where, "a tab");
    if (line.starts_with("//")) {
      if (line.find("*/") != std::string::npos) Fail(where, "a comment may not hold \"*/\"");
      (list ? data.lists[*list].comment : data.opening).push_back(line);
      continue;
    }
    const std::size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    auto once = [&](std::string& value, bool wellFormed) {
      if (!value.empty()) Fail(where, "\"" + key + "\" stands twice");
      if (!wellFormed) Fail(where, "\"" + key + " " + rest + "\" is no " + key + " of a cam table");
      value = rest;
    };
    if (list && (key == "make" || key == "source" || key == "function" || key == "draw" || line == "lifter runs"))
      Fail(where, "\"" + key + "\" after the first list");
    if (key == "make") {
      once(data.make, !rest.empty() && rest.front() != ' ' && rest.back() != ' ' &&
                          rest.find_first_of("\"\\") == std::string::npos);
    } else if (key == "source") {
      once(data.source, rest.ends_with("_cams.cpp") && IsIdentifier(rest.substr(0, rest.size() - 4)));
    } else if (key == "function") {
      once(data.function, IsIdentifier(rest));
    } else if (key == "draw") {
      if (data.drawSeed) Fail(where, "\"draw\" stands twice");
      if (rest.empty() || rest.size() > 9 || rest.find_first_not_of("0123456789") != std::string::npos)
        Fail(where, "\"draw " + rest + "\" is no draw: \"draw <seed>\", a whole number");
      data.drawSeed = static_cast<std::uint32_t>(std::stoul(rest));
    } else if (line == "lifter runs") {
      if (data.lifterRuns) Fail(where, "\"lifter runs\" stands twice");
      data.lifterRuns = true;
    } else if (key == "list") {
      std::string label = rest;
      std::optional<CatalogEngineGroup> second;
      std::string array;
      if (const std::size_t plus = rest.find(" + "); plus != std::string::npos) {
        const std::size_t as = rest.find(" as ", plus);
        if (as == std::string::npos) Fail(where, "a shared list is \"list <label> + <label> as <array name>\"");
        label = rest.substr(0, plus);
        const std::string other = rest.substr(plus + 3, as - plus - 3);
        array = rest.substr(as + 4);
        second = GroupLabelled(other);
        if (!second) Fail(where, "no group is labelled \"" + other + "\"");
        if (!IsIdentifier(array)) Fail(where, "the shared list's array name \"" + array + "\"");
      }
      list = GroupLabelled(label);
      if (!list) Fail(where, "no group is labelled \"" + label + "\"");
      if (data.lists.count(*list)) Fail(where, "the list of " + label + " stands twice");
      data.lists[*list];
      if (second) {
        if (data.lists.count(*second) || data.sharedWith.count(*second) || *second == *list)
          Fail(where, "the list of " + std::string(NamesOf(*second).label) + " stands twice");
        data.sharedWith[*second] = *list;
        data.sharedArray[*list] = array;
      }
    } else if (list) {
      data.lists[*list].rows.push_back(ReadShortRow(line, where));
    } else if (line[0] >= '0' && line[0] <= '9') {
      Fail(where, "a row before the first list");
    } else {
      Fail(where, "an unknown line");
    }
  }
  if (in.bad() || !in.eof()) Fail(file.string(), "could not be read to its end");
  if (data.make.empty() || data.source.empty() || data.function.empty())
    Fail(file.string(), "make, source and function must be named");
  return data;
}

const printed::PrintedCamMake& PrintedMake(const std::vector<printed::PrintedCamMake>& makes, const std::string& make,
                                           const std::string& where) {
  for (const printed::PrintedCamMake& m : makes)
    if (m.make == make) return m;
  Fail(where, "no printed rows of the make \"" + make + "\"");
}

// The places of the maker's rows of one list as "0, 2, 16-17, 24".
std::string PlacesText(const std::vector<std::size_t>& places) {
  std::string text;
  for (std::size_t k = 0; k < places.size();) {
    std::size_t end = k;
    while (end + 1 < places.size() && places[end + 1] == places[end] + 1) ++end;
    if (!text.empty()) text += ", ";
    text += Digits(static_cast<int>(places[k]));
    if (end > k) text += "-" + Digits(static_cast<int>(places[end]));
    k = end + 1;
  }
  return text;
}

// The opening comment, "{maker's rows}" filled in: a paragraph whose words
// are refilled around the places.
std::vector<std::string> Opening(const MakeData& data, const std::map<CatalogEngineGroup, std::vector<std::size_t>>& own) {
  static constexpr std::string_view kMark = "{maker's rows}";
  std::string places;
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    const auto it = own.find(g);
    if (it == own.end() || it->second.empty()) continue;
    if (!places.empty()) places += "; ";
    std::string label(NamesOf(g).label);
    std::replace(label.begin(), label.end(), ' ', tablegen::kUnbroken);  // a label stays on one line
    places += label + " " + PlacesText(it->second);
  }
  std::vector<std::string> out;
  std::vector<std::string> paragraph;
  auto flush = [&] {
    std::string text;
    bool marked = false;
    for (const std::string& l : paragraph) {
      text += " " + l.substr(2);
      marked = marked || l.find(kMark) != std::string::npos;
    }
    if (marked) {
      text.replace(text.find(kMark), kMark.size(), places);
      for (const std::string& l : tablegen::CommentLines(text)) out.push_back(l);
    } else {
      out.insert(out.end(), paragraph.begin(), paragraph.end());
    }
    paragraph.clear();
  };
  for (const std::string& line : data.opening) {
    if (line == "//") {
      flush();
      out.push_back(line);
    } else {
      paragraph.push_back(line);
    }
  }
  flush();
  return out;
}

// The name of a lifter code's run in a list.
std::string RunName(std::string_view code) {
  if (code == "H ") return "hydraulic";
  if (code == "HR") return "hydraulic roller";
  if (code == "R ") return "roller";
  if (code == "S ") return "solid";
  return "\"" + std::string(code) + "\"";
}

std::string Source(const MakeData& data, const std::string& fileName,
                   const std::vector<printed::PrintedCamMake>& printedMakes) {
  const std::string& where = fileName;
  const printed::PrintedCamMake& make = PrintedMake(printedMakes, data.make, where);
  if (make.whole) Fail(where, "the maker prints every row of \"" + data.make + "\": no rows of ours belong there");
  std::map<CatalogEngineGroup, std::vector<std::size_t>> own;
  std::map<std::pair<CatalogEngineGroup, std::size_t>, std::string_view> ownRow;
  for (const printed::PrintedCamRow& r : make.rows) {
    own[r.group].push_back(r.index);
    ownRow[{r.group, r.index}] = r.row;
  }
  for (auto& [g, places] : own) std::sort(places.begin(), places.end());

  std::ostringstream out;
  for (const std::string& line : Opening(data, own)) out << line << '\n';
  out << "//\n";
  std::string command = "(cmake --build build --target camrows_write).";
  std::replace(command.begin(), command.end(), ' ', tablegen::kUnbroken);  // the command stays on one line
  for (const std::string& line : tablegen::CommentLines("Written by tools/camrows from tools/camrows/" + fileName +
                                                        ": change that file and write this source again " + command))
    out << line << '\n';
  out << "\n#include \"catalogs/cams/cam_tables.h\"\n\nnamespace plemvar::cam_tables {\n\nnamespace {\n";
  // The make's lobe library: its own rows' lobes, then the new lobes of ours.
  LobeLibrary library;
  for (const printed::PrintedCamRow& r : make.rows) {
    const plemvar::CamRowFields f = plemvar::readCamRow(r.row);
    const std::string code(f.LifterCode);
    library.AddGiven(code, RockerOf(r.group), static_cast<int>(f.IntDur), static_cast<int>(f.IntLift));
    library.AddGiven(code, RockerOf(r.group), static_cast<int>(f.ExhDur), static_cast<int>(f.ExhLift));
  }
  library.CloseGiven();
  for (const auto& [g, ours] : data.lists)
    for (const ShortRow& r : ours.rows) {
      if (r.intLift) library.AddOurs(r.code, RockerOf(g), r.intDur, *r.intLift);
      if (r.exhLift) library.AddOurs(r.code, RockerOf(g), r.exhDur, *r.exhLift);
    }
  // The list of each group, our rows at the places the maker's leave.
  std::map<CatalogEngineGroup, std::vector<std::string>> lists;
  if (data.drawSeed) {
    for (const auto& [g, ours] : data.lists)
      if (!ours.rows.empty()) Fail(where, "the make's lists are drawn whole: it gives no rows of ours");
    // Where a group holds no drawing with the places the shared texts of
    // ours were given, the make is drawn again from the next seed, which
    // places them anew.
    for (std::uint32_t attempt = 0;; ++attempt) {
      try {
        const auto drawAll = [&](MakeDrawing& drawing) {
          for (CatalogEngineGroup g : kCatalogEngineGroups) {
            const std::size_t size = make.sizes[static_cast<std::size_t>(g)];
            if (size == 0 && data.lists.count(g)) Fail(where, "the make has no " + std::string(NamesOf(g).label) + " list");
            // A list two groups share is drawn once, for the first of them.
            if (const auto shared = data.sharedWith.find(g); shared != data.sharedWith.end()) lists[g] = lists[shared->second];
            else if (size > 0) lists[g] = drawing.List(g, where);
          }
        };
        // (Where the make's lift sets are held over its lists, the lists are
        // first drawn without them, to learn the sets each group's drawing
        // makes.)
        std::optional<std::map<int, std::pair<int, int>>> setsDrawn;
        if (make.Says("sets of one intake lift held over the lists")) {
          MakeDrawing first(make, library, *data.drawSeed + attempt, std::map<int, std::pair<int, int>>{});
          drawAll(first);
          setsDrawn = first.LiftSetsDrawn();
        }
        MakeDrawing drawing(make, library, *data.drawSeed + attempt, setsDrawn);
        drawAll(drawing);
        break;
      } catch (const PlacesHoldNoDrawing& e) {
        if (attempt == 9) Fail(e.what.substr(0, e.what.find(": ")), e.what.substr(e.what.find(": ") + 2) + ", wherever the shared texts stand");
      }
    }
  }
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    const std::size_t size = make.sizes[static_cast<std::size_t>(g)];
    const std::string label(NamesOf(g).label);
    if (data.drawSeed) continue;
    const auto shared = data.sharedWith.find(g);
    const auto it = data.lists.find(shared == data.sharedWith.end() ? g : shared->second);
    if (size == 0) {
      if (it != data.lists.end()) Fail(where, "the make has no " + label + " list");
      continue;
    }
    if (it == data.lists.end()) Fail(where, "no list of " + label);
    const OurList& ours = it->second;
    const std::size_t given = own.count(g) ? own[g].size() : 0;
    if (given + ours.rows.size() != size)
      Fail(make.file + ":" + std::to_string(make.sizeLines[static_cast<std::size_t>(g)]),
           label + " states " + std::to_string(size) + " rows, but " + std::to_string(given) + " of the maker's and " +
               std::to_string(ours.rows.size()) + " of ours in " + fileName + " make " +
               std::to_string(given + ours.rows.size()));
    std::vector<std::string>& rows = lists[g];
    std::size_t next = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const auto row = ownRow.find({g, i});
      rows.push_back(row != ownRow.end() ? std::string(row->second) : OurRow(ours.rows[next++], library, RockerOf(it->first)));
    }
  }
  // The lifts and durations a list states of a row of ours are the ones it is written with.
  const auto statedPair = [&](const auto& stated, const char* what, double inRow, double exRow, int in, int ex) {
    if (inRow != in || exRow != ex)
      Fail(make.file + ":" + std::to_string(stated.line),
           std::string(NamesOf(stated.group).label) + " " + Digits(static_cast<int>(stated.index)) + " states the " +
               what + " " + Digits(in) + "/" + Digits(ex) + ", but " + fileName + " gives the row " +
               Digits(static_cast<int>(inRow)) + "/" + Digits(static_cast<int>(exRow)));
  };
  for (const printed::StatedCamLifts& l : make.lifts) {
    const plemvar::CamRowFields f = plemvar::readCamRow(lists[l.group].at(l.index));
    statedPair(l, "lifts", f.IntLift, f.ExhLift, l.intLift, l.exhLift);
  }
  for (const printed::StatedCamDurations& d : make.durations) {
    const plemvar::CamRowFields f = plemvar::readCamRow(lists[d.group].at(d.index));
    statedPair(d, "durations", f.IntDur, f.ExhDur, d.intDur, d.exhDur);
  }
  for (const printed::StatedCamFigure& s : make.figures) {
    const plemvar::CamRowFields f = plemvar::readCamRow(lists[s.group].at(s.index));
    const double figures[7] = {f.IntDur, f.ExhDur, f.IntLift, f.ExhLift, f.IntCL, f.ExhCL, f.LobeSep};
    if (figures[s.field] != s.value)
      Fail(make.file + ":" + std::to_string(s.line), std::string(NamesOf(s.group).label) + " " +
                                                         Digits(static_cast<int>(s.index)) + " states the figure " +
                                                         Digits(s.value) + ", but " + fileName + " gives the row otherwise");
  }
  // The rows two lists share are one text.
  for (const printed::SameCamRows& s : make.same) {
    const std::vector<std::string>& a = lists[s.first];
    const std::vector<std::string>& b = lists[s.second];
    if (s.firstIndex >= a.size() || s.secondIndex >= b.size() || a[s.firstIndex] != b[s.secondIndex])
      Fail(make.file + ":" + std::to_string(s.line),
           std::string(NamesOf(s.first).label) + " " + Digits(static_cast<int>(s.firstIndex)) + " and " +
               std::string(NamesOf(s.second).label) + " " + Digits(static_cast<int>(s.secondIndex)) +
               " are one row, but " + fileName + " gives them apart");
  }
  // (A list drawn once for two groups holds the second's printed rows too.)
  for (const auto& [second, first] : data.sharedWith)
    if (lists[second] != lists[first] ||
        std::any_of(ownRow.begin(), ownRow.end(), [&, second = second, first = first](const auto& own) {
          return own.first.first == second &&
                 (own.first.second >= lists[first].size() || lists[first][own.first.second] != own.second);
        }))
      Fail(where, std::string(NamesOf(first).label) + " and " + std::string(NamesOf(second).label) +
                      " share one list, but the maker's rows of the two differ");
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    if (!lists.count(g) || data.sharedWith.count(g)) continue;
    const std::vector<std::string>& rows = lists[g];
    const auto array = data.sharedArray.find(g);
    if (array == data.sharedArray.end()) {
      out << "\n// " << NamesOf(g).label << ", " << rows.size() << (rows.size() == 1 ? " row.\n" : " rows.\n");
    } else {
      std::string other;
      for (const auto& [second, first] : data.sharedWith)
        if (first == g) other = NamesOf(second).label;
      out << "\n// " << NamesOf(g).label << " and " << other << ", one list of " << rows.size() << " rows.\n";
    }
    if (const auto ours = data.lists.find(g); ours != data.lists.end())
      for (const std::string& line : ours->second.comment) out << line << '\n';
    out << "constexpr std::string_view "
        << (array == data.sharedArray.end() ? std::string(NamesOf(g).array) : array->second) << "[] = {\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string_view code = plemvar::camLifterCode(rows[i]);
      if (data.lifterRuns && (i == 0 || plemvar::camLifterCode(rows[i - 1]) != code)) {
        std::size_t end = i;
        while (end < rows.size() && plemvar::camLifterCode(rows[end]) == code) ++end;
        out << "    // " << RunName(code) << ", " << end - i << (end - i == 1 ? " row\n" : " rows\n");
      }
      out << "    \"" << rows[i] << "\",\n";
    }
    out << "};\n";
  }
  out << "\n}  // namespace\n\nconst CamCatalog& " << data.function << "() {\n  static constexpr CamCatalog catalog{\n";
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    out << "      ." << NamesOf(g).field << " = ";
    if (!lists.count(g)) {
      out << "{},  // no " << NamesOf(g).label << " list\n";
      continue;
    }
    const auto shared = data.sharedWith.find(g);
    const CatalogEngineGroup owner = shared == data.sharedWith.end() ? g : shared->second;
    const auto array = data.sharedArray.find(owner);
    out << (array == data.sharedArray.end() ? std::string(NamesOf(owner).array) : array->second) << ",\n";
  }
  out << "  };\n  return catalog;\n}\n\n}  // namespace plemvar::cam_tables\n";
  return out.str();
}

// Writes `text` to `path` and reads it back: a source that did not land whole
// stops the generator.
void Write(const std::filesystem::path& path, const std::string& text) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) Fail(path.string(), "could not be written");
  }
  std::ifstream back(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(back), std::istreambuf_iterator<char>()};
  if (!back.good() && !back.eof()) Fail(path.string(), "could not be read back");
  if (written != text) Fail(path.string(), "does not hold what was written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: camrows <repository folder> <folder to write the sources to> [<make's .rows file name>...]\n";
    return 2;
  }
  // (Named .rows files: only those makes' sources are written.)
  const std::set<std::string> only(argv + 3, argv + argc);
  const std::filesystem::path from = std::filesystem::path(argv[1]) / "tools" / "camrows", to = argv[2];
  const printed::PrintedCamMakes printedMakes = printed::ReadPrintedCamMakes(std::filesystem::path(argv[1]) / "makers" / "cams");
  if (!printedMakes.fault.empty()) Fail("makers/cams", printedMakes.fault);
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error))
    if (entry->path().extension() == ".rows") files.push_back(entry->path());
  if (error) Fail(from.string(), error.message());
  if (!std::filesystem::is_directory(to, error)) Fail(to.string(), "is no folder to write to");
  std::sort(files.begin(), files.end());
  std::vector<MakeData> makes;
  std::map<std::string, std::string> fileOfMake, fileOfSource;
  for (const std::filesystem::path& file : files) {
    MakeData data = ReadMakeData(file);
    const std::string name = file.filename().string();
    if (!fileOfMake.emplace(data.make, name).second)
      Fail(name, "the make \"" + data.make + "\" is also in " + fileOfMake[data.make]);
    if (!fileOfSource.emplace(data.source, name).second)
      Fail(name, data.source + " is also written from " + fileOfSource[data.source]);
    makes.push_back(std::move(data));
  }
  // Every make with rows of ours has its file.
  for (const printed::PrintedCamMake& m : printedMakes.makes)
    if (!m.whole && !fileOfMake.count(m.make))
      Fail(from.string(), "holds no .rows file of the make \"" + m.make + "\"");
  std::vector<std::pair<std::filesystem::path, std::string>> sources;
  surveyingMake = std::getenv("CAMROWS_SURVEY") != nullptr;
  for (std::size_t k = 0; k < makes.size(); ++k)
    try {
      if (!only.empty() && !only.count(files[k].filename().string())) continue;
      sources.emplace_back(to / makes[k].source, Source(makes[k], files[k].filename().string(), printedMakes.makes));
    } catch (int) {  // a make that stopped, in a survey
    }
  surveyingMake = false;
  for (const auto& [path, text] : sources) {
    Write(path, text);
    std::cout << path.string() << '\n';
  }
  return 0;
}
