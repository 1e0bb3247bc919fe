// Cam rows an engine builder would believe. The rows the makers print are
// what they are; the typical rows we supply between them follow seven rules of
// real grinds, over every list of every cam make:
//   lift follows duration, also from one row of ours to the next; rollers lift
//   no less than flat tappets; the longer lobe lifts more; short cams sit on
//   wide lobe separations, within each lifter group and over the whole make;
//   lifts do not pile up at one figure while durations grow; lifts are rounded
//   as makers round them; and each make grinds single-pattern cams about as
//   often in our rows as in its own.
// And three more, read off the makers' own rows: a grind listed for several
// engines quotes one lobe lift times each engine's rocker ratio; no lobe of
// ours lifts more than the makers' greatest of its lifter code; and each habit
// of a make's grinds (odd separations and intake durations, round lifts,
// single-pattern cams and their lifts, shorter or lower exhausts, split
// centerlines) is no rarer or commoner in our rows than a Fisher test allows.
// A pair or row counts only when one of its rows is ours. Printed rows that go
// against a rule, and rows of ours a stated figure holds in place, are set
// apart in the makers' files (makers/cams), each with its reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cam_rows_kept.h"
#include "cam_rows_printed.h"
#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;


// One row of a list with its numbers, and whether the maker prints it there.
struct Row {
  std::size_t index;
  int intDur, exhDur, intLift, exhLift, lobeSep;
  std::string code;
  bool printed;
  int intCL = 0, exhCL = 0;
};

// The one fact of the makers' files (a row set apart, stated lifts) that the
// rules leave out of account while the test of the facts asks whether it is
// needed; none while the rules run as they stand.
const void* gLeftOut = nullptr;

const cam_rows_printed::PrintedCamMake* MakersFile(std::string_view make) {
  for (const cam_rows_printed::PrintedCamMake& m : cam_rows_printed::PrintedMakes())
    if (m.make == make) return &m;
  return nullptr;
}

// Whether row `i` of list `g` is the one whose stated lifts are left out: it
// then counts as a row of ours like any other, set apart from no rule.
bool StatedLiftsLeftOut(const cam_rows_printed::PrintedCamMake& m, G g, std::size_t i) {
  return std::any_of(m.lifts.begin(), m.lifts.end(),
                     [&](const StatedCamLifts& l) { return &l == gLeftOut && l.group == g && l.index == i; });
}

// Whether the make's file sets row `i` of list `g` apart from `rule`.
bool Apart(CamRule rule, std::string_view make, G g, std::size_t i) {
  const cam_rows_printed::PrintedCamMake* m = MakersFile(make);
  if (m && StatedLiftsLeftOut(*m, g, i)) return false;
  return m && std::any_of(m->apart.begin(), m->apart.end(), [&](const CamApart& a) {
           return &a != gLeftOut && a.rule == rule && a.group == g && a.index == i;
         });
}

// A row the maker prints, or whose lifts its list states.
bool Printed(std::string_view make, G g, std::size_t i) {
  const cam_rows_printed::PrintedCamMake* m = MakersFile(make);
  if (!m) return false;
  for (const cam_rows_printed::PrintedCamRow& r : m->rows)
    if (r.group == g && r.index == i) return true;
  return std::any_of(m->lifts.begin(), m->lifts.end(), [&](const StatedCamLifts& l) {
    return &l != gLeftOut && l.group == g && l.index == i;
  });
}

std::vector<Row> ListRows(std::string_view make, G g) {
  std::vector<Row> rows;
  const auto texts = camRows(make, g);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const CamRowFields f = readCamRow(texts[i]);
    rows.push_back({i, static_cast<int>(f.IntDur), static_cast<int>(f.ExhDur), static_cast<int>(f.IntLift),
                    static_cast<int>(f.ExhLift), static_cast<int>(f.LobeSep), std::string(f.LifterCode),
                    Printed(make, g, i), static_cast<int>(f.IntCL), static_cast<int>(f.ExhCL)});
  }
  return rows;
}

// The lifter groups of a list, each its rows in list order.
std::map<std::string, std::vector<Row>> LifterGroups(const std::vector<Row>& rows) {
  std::map<std::string, std::vector<Row>> groups;
  for (const Row& r : rows) groups[r.code].push_back(r);
  return groups;
}

std::string Where(std::string_view make, G g, std::size_t i) { return CamListName(make, g) + " #" + std::to_string(i); }

// Whether a pair of rows is checked against a pair rule: one of them is ours,
// and neither is set apart from the rule (a printed row at odds with it, or a
// row of ours a stated figure keeps where it is).
bool PairChecked(std::string_view make, G g, const Row& a, const Row& b, CamRule rule) {
  if (a.printed && b.printed) return false;
  for (const Row* r : {&a, &b})
    if (Apart(rule, make, g, r->index)) return false;
  return true;
}

// R1: within one lifter group a cam 8 degrees or more longer lifts at most 10
// thousandths less, on the intake and on the exhaust.
std::vector<std::string> LiftFollowsDuration(std::string_view make) {
  std::vector<std::string> breaks;
  for (G g : kCatalogEngineGroups)
    for (const auto& [code, rows] : LifterGroups(ListRows(make, g)))
      for (const Row& a : rows)
        for (const Row& b : rows) {
          if (!PairChecked(make, g, a, b, CamRule::LiftAndDuration)) continue;
          if (b.intDur >= a.intDur + 8 && b.intLift < a.intLift - 10)
            breaks.push_back(Where(make, g, b.index) + " intake below #" + std::to_string(a.index));
          if (b.exhDur >= a.exhDur + 8 && b.exhLift < a.exhLift - 10)
            breaks.push_back(Where(make, g, b.index) + " exhaust below #" + std::to_string(a.index));
        }
  return breaks;
}

// R1 between neighbours: of two neighbouring rows of ours in one lifter group,
// the one with the longer lobe lifts at most 40 thousandths less on it.
std::vector<std::string> NeighboursLiftFollowDuration(std::string_view make) {
  std::vector<std::string> breaks;
  for (G g : kCatalogEngineGroups)
    for (const auto& [code, rows] : LifterGroups(ListRows(make, g)))
      for (std::size_t k = 1; k < rows.size(); ++k) {
        const Row& a = rows[k - 1];
        const Row& b = rows[k];
        if (a.printed || b.printed) continue;
        if (b.intDur > a.intDur && b.intLift < a.intLift - 40)
          breaks.push_back(Where(make, g, b.index) + " intake below #" + std::to_string(a.index));
        if (b.exhDur > a.exhDur && b.exhLift < a.exhLift - 40)
          breaks.push_back(Where(make, g, b.index) + " exhaust below #" + std::to_string(a.index));
      }
  return breaks;
}

// R2: a hydraulic roller lifts at least as much as a hydraulic flat tappet
// within 4 degrees of its duration, a roller as much as a solid.
std::vector<std::string> RollersNotBelowFlatTappets(std::string_view make) {
  std::vector<std::string> breaks;
  for (G g : kCatalogEngineGroups) {
    const auto groups = LifterGroups(ListRows(make, g));
    for (auto [roller, flat] : {std::pair{"HR", "H "}, std::pair{"R ", "S "}}) {
      if (!groups.count(roller) || !groups.count(flat)) continue;
      for (const Row& r : groups.at(roller))
        for (const Row& f : groups.at(flat)) {
          if (!PairChecked(make, g, r, f, CamRule::RollerLift)) continue;
          if (std::abs(r.intDur - f.intDur) <= 4 && r.intLift < f.intLift)
            breaks.push_back(Where(make, g, r.index) + " intake below #" + std::to_string(f.index));
          if (std::abs(r.exhDur - f.exhDur) <= 4 && r.exhLift < f.exhLift)
            breaks.push_back(Where(make, g, r.index) + " exhaust below #" + std::to_string(f.index));
        }
    }
  }
  return breaks;
}

// The shortest intake duration from which a make's own printed rollers lift
// the longer exhaust lobe less than the intake; none: no such printed roller.
std::optional<int> RollersWithLessExhaustLiftFrom(std::string_view make) {
  std::optional<int> from;
  for (G g : kCatalogEngineGroups)
    for (const Row& r : ListRows(make, g))
      if (r.printed && r.code == "R " && r.exhDur > r.intDur && r.exhLift < r.intLift)
        from = std::min(from.value_or(r.intDur), r.intDur);
  return from;
}

// How far below its intake lift, as a share of it, the make's own rows lift
// a longer exhaust lobe at most; none: no row of its own does.
std::optional<double> LongerExhaustLiftsLessBy(std::string_view make) {
  std::optional<double> most;
  for (G g : kCatalogEngineGroups)
    for (const Row& r : ListRows(make, g))
      if (r.printed && r.exhDur > r.intDur && r.exhLift < r.intLift)
        most = std::max(most.value_or(0.0), double(r.intLift - r.exhLift) / r.intLift);
  return most;
}

// R3: the lobe with the longer duration has the larger lift; the make's long
// rollers may lift the longer exhaust less where its printed rollers do, and
// any grind of a make whose own rows lift a longer exhaust less may do so by
// no more than they do (how often, the habit rule below keeps to the maker's
// own share).
std::vector<std::string> ExhaustLiftFollowsExhaustDuration(std::string_view make) {
  std::vector<std::string> breaks;
  const std::optional<int> rollersFrom = RollersWithLessExhaustLiftFrom(make);
  const std::optional<double> lessBy = LongerExhaustLiftsLessBy(make);
  for (G g : kCatalogEngineGroups)
    for (const Row& r : ListRows(make, g)) {
      if (r.printed || Apart(CamRule::ExhaustLift, make, g, r.index)) continue;
      if (r.code == "R " && rollersFrom && r.intDur >= *rollersFrom) continue;
      if (lessBy && r.exhDur > r.intDur && r.exhLift < r.intLift &&
          double(r.intLift - r.exhLift) / r.intLift <= *lessBy + 1e-9)
        continue;
      if ((r.exhDur > r.intDur && r.exhLift < r.intLift) || (r.exhDur < r.intDur && r.exhLift > r.intLift))
        breaks.push_back(Where(make, g, r.index));
    }
  return breaks;
}


// Whether a lifter group's rows lean as R4 asks: the longer the cam the
// tighter its lobe separation, a rank correlation of -0.3 or below.
bool LeansShortOnWide(const std::vector<int>& dur, const std::vector<int>& sep) {
  const std::optional<double> rho = cam_rows_printed::RankCorrelation(dur, sep);
  return rho && *rho <= -0.3;
}

// The share of the makers' own lifter groups, five or more printed rows of
// one list, that do not lean as R4 asks (over every make: 37 of 69).
double PrintedGroupsNotLeaning() {
  int groups = 0, notLeaning = 0;
  for (const cam_rows_printed::PrintedCamMake& m : cam_rows_printed::PrintedMakes())
    for (G g : kCatalogEngineGroups) {
      std::map<std::string, std::pair<std::vector<int>, std::vector<int>>> byCode;
      for (const cam_rows_printed::PrintedCamRow& r : m.rows)
        if (r.group == g) {
          const CamRowFields f = readCamRow(r.row);
          byCode[std::string(f.LifterCode)].first.push_back(static_cast<int>(f.IntDur));
          byCode[std::string(f.LifterCode)].second.push_back(static_cast<int>(f.LobeSep));
        }
      for (const auto& [code, ds] : byCode)
        if (ds.first.size() >= 5) {
          ++groups;
          notLeaning += !LeansShortOnWide(ds.first, ds.second);
        }
    }
  return groups == 0 ? 0 : double(notLeaning) / groups;
}

// R4: over our rows of each lifter group of a list, five or more of them,
// the longer the cam the tighter its lobe separation (a rank correlation of
// -0.3 or below) as often as in the makers' own lists: of a make's such
// groups, no greater a share leans less than of the makers' own printed
// lifter groups of five rows or more (37 of 69 of those do not). A group
// whose one separation the list states, or the make's file sets apart, does
// not count.
std::vector<std::string> ShortCamsOnWideSeparations(std::string_view make) {
  static const double printedShare = PrintedGroupsNotLeaning();
  std::vector<std::string> notLeaning;
  int groups = 0;
  for (G g : kCatalogEngineGroups)
    for (const auto& [code, rows] : LifterGroups(ListRows(make, g))) {
      std::vector<int> dur, sep;
      for (const Row& r : rows)
        if (!r.printed) {
          dur.push_back(r.intDur);
          sep.push_back(r.lobeSep);
        }
      if (dur.size() < 5) continue;
      const cam_rows_printed::PrintedCamMake* m = MakersFile(make);
      const bool kept = m && std::any_of(m->apart.begin(), m->apart.end(), [&, code = code](const CamApart& a) {
                          return &a != gLeftOut && a.rule == CamRule::Separations && a.group == g && a.code == code;
                        });
      const bool stated = m && std::any_of(m->lifterGroups.begin(), m->lifterGroups.end(),
                                           [&, code = code](const cam_rows_printed::StatedCamLifterGroup& l) {
                                             return l.group == g && l.code == code &&
                                                    l.spans[6].first == l.spans[6].second;
                                           });
      if (kept || stated) continue;
      ++groups;
      if (!LeansShortOnWide(dur, sep)) {
        const std::optional<double> rho = cam_rows_printed::RankCorrelation(dur, sep);
        notLeaning.push_back(CamListName(make, g) + " \"" + code + "\" " + (rho ? std::to_string(*rho) : "one value"));
      }
    }
  if (notLeaning.size() <= printedShare * groups) return {};
  notLeaning.push_back(std::to_string(notLeaning.size()) + " of " + std::to_string(groups) + " groups");
  return notLeaning;
}

// R4 over a whole make: all our rows of its lists taken together lean, the
// longer cam on the tighter separation (a rank correlation below 0), as every
// make printed whole leans over its lists (from -0.04 to -0.60).
std::vector<std::string> MakeLeansLikeItsPrintedRows(std::string_view make) {
  std::vector<int> dur, sep;
  for (G g : kCatalogEngineGroups)
    for (const Row& r : ListRows(make, g))
      if (!r.printed) {
        dur.push_back(r.intDur);
        sep.push_back(r.lobeSep);
      }
  if (dur.size() < 5) return {};
  const std::optional<double> rho = cam_rows_printed::RankCorrelation(dur, sep);
  if (rho && *rho < 0) return {};
  return {std::string(make) + ": " + (rho ? std::to_string(*rho) : "one value") + " not below 0"};
}

// R5: no five neighbouring rows of a lifter group whose durations grow by 12
// degrees or more while their intake (or exhaust) lifts stay within 12.
std::vector<std::string> NoLiftsPiledUp(std::string_view make) {
  std::vector<std::string> breaks;
  for (G g : kCatalogEngineGroups)
    for (const auto& [code, rows] : LifterGroups(ListRows(make, g)))
      for (std::size_t s = 0; s + 5 <= rows.size(); ++s) {
        const auto w = std::span(rows).subspan(s, 5);
        if (std::all_of(w.begin(), w.end(), [](const Row& r) { return r.printed; })) continue;
        if (Apart(CamRule::PileUp, make, g, w.front().index)) continue;
        if (w.back().intDur - w.front().intDur < 12) continue;
        for (int Row::*lift : {&Row::intLift, &Row::exhLift}) {
          const auto [lo, hi] =
              std::minmax_element(w.begin(), w.end(), [&](const Row& a, const Row& b) { return a.*lift < b.*lift; });
          if ((*hi).*lift - (*lo).*lift <= 12)
            breaks.push_back(Where(make, g, w.front().index) + (lift == &Row::intLift ? " intake" : " exhaust"));
        }
      }
  return breaks;
}

// R6: at least a quarter of our lift figures end in 0, as makers round them;
// of a make whose own printed figures end in 0 less often (Crower's 23 of
// 136), at least as large a share as of those.
std::vector<std::string> LiftsRoundedLikeMakers(std::string_view make) {
  int figures = 0, round = 0, printedFigures = 0, printedRound = 0;
  for (G g : kCatalogEngineGroups)
    for (const Row& r : ListRows(make, g)) {
      (r.printed ? printedFigures : figures) += 2;
      (r.printed ? printedRound : round) += (r.intLift % 10 == 0) + (r.exhLift % 10 == 0);
    }
  if (figures == 0 || round * 4 >= figures) return {};
  if (printedFigures > 0 && printedRound * 4 < printedFigures &&
      double(round) / figures >= double(printedRound) / printedFigures)
    return {};
  return {std::string(make) + ": " + std::to_string(round) + " of " + std::to_string(figures) + " end in 0"};
}

// R7: a make grinds single-pattern cams (one duration for both lobes) about
// as often in our rows as in its own: with 20 or more printed list rows, the
// share of single-pattern rows among ours lies within 15 points of the share
// among the printed ones. Every list row counts, a text in several lists once
// in each.
std::vector<std::string> SinglePatternAsOftenAsPrinted(std::string_view make) {
  int printed = 0, printedSingle = 0, ours = 0, oursSingle = 0;
  for (G g : kCatalogEngineGroups)
    for (const Row& r : ListRows(make, g)) {
      (r.printed ? printed : ours) += 1;
      (r.printed ? printedSingle : oursSingle) += r.intDur == r.exhDur;
    }
  if (printed < 20 || ours == 0) return {};
  const double printedShare = 100.0 * printedSingle / printed, ourShare = 100.0 * oursSingle / ours;
  if (std::abs(ourShare - printedShare) <= 15) return {};
  return {std::string(make) + ": " + std::to_string(oursSingle) + " of " + std::to_string(ours) +
          " of ours single-pattern (" + std::to_string(ourShare) + " %), " + std::to_string(printedSingle) + " of " +
          std::to_string(printed) + " printed (" + std::to_string(printedShare) + " %)"};
}

// The rocker ratio each list's valve lifts are quoted for, as the generator
// quotes them.
double RockerOf(G g) { return cam_rows_printed::RockerOf(g) / 100.0; }

// Two rows of one grind (durations, centerlines, lifter code) in the lists of
// two engines quote one lobe lift when each valve lift, divided by its list's
// rocker ratio, is within 1.2 % of the other's.
bool SameGrind(const Row& a, const Row& b) {
  return a.intDur == b.intDur && a.exhDur == b.exhDur && a.intCL == b.intCL && a.exhCL == b.exhCL && a.code == b.code;
}
// One text in both lists: a row the lists share, as the make's lists state it.
bool SameText(const Row& a, const Row& b) {
  return SameGrind(a, b) && a.intLift == b.intLift && a.exhLift == b.exhLift && a.lobeSep == b.lobeSep;
}
bool ScalesBy(const Row& a, const Row& b, double k) {
  return std::abs(b.intLift / (a.intLift * k) - 1) <= 0.012 && std::abs(b.exhLift / (a.exhLift * k) - 1) <= 0.012;
}
// The ratios by which the make's own rows of one grind go from list `as` to
// list `bs`: where the maker quotes an engine at a ratio of its own, ours may
// follow it.
std::vector<double> PrintedRatios(const std::vector<Row>& as, const std::vector<Row>& bs) {
  std::vector<double> ratios;
  for (const Row& a : as)
    for (const Row& b : bs)
      if (a.printed && b.printed && SameGrind(a, b) && !SameText(a, b))
        ratios.push_back((double(b.intLift) / a.intLift + double(b.exhLift) / a.exhLift) / 2);
  return ratios;
}
bool OneLobeLift(const Row& a, G ga, const Row& b, G gb, const std::vector<double>& printedRatios) {
  if (ScalesBy(a, b, RockerOf(gb) / RockerOf(ga))) return true;
  return std::any_of(printedRatios.begin(), printedRatios.end(), [&](double k) { return ScalesBy(a, b, k); });
}

// R8: a grind of ours that another engine's list of the make also holds quotes
// one lobe lift times each engine's rocker ratio (or by the ratio the maker's
// own rows of the two lists go by): it agrees with at least one row of that
// grind in each such list (the maker's own rows where they fix it), or that
// list, quoted at the same rocker ratio, holds the row's own text. Lists that
// share one array count once, and a text two lists share is one row of the
// make, not a pair.
// The make's lists, each with its rows; lists that share one array count once.
std::vector<std::pair<G, std::vector<Row>>> DistinctLists(std::string_view make) {
  std::vector<std::pair<G, std::vector<Row>>> lists;
  for (G g : kCatalogEngineGroups) {
    const auto texts = camRows(make, g);
    bool again = false;
    for (G other : kCatalogEngineGroups)
      if (other < g && !texts.empty() && camRows(make, other).data() == texts.data()) again = true;
    if (!again && !texts.empty()) lists.emplace_back(g, ListRows(make, g));
  }
  return lists;
}

std::vector<std::string> GrindsScaleWithTheRocker(std::string_view make) {
  std::vector<std::string> breaks;
  const auto lists = DistinctLists(make);
  for (const auto& [g, rows] : lists)
    for (const Row& r : rows) {
      if (r.printed || Apart(CamRule::RockerScaling, make, g, r.index)) continue;
      for (const auto& [og, others] : lists) {
        if (og == g) continue;
        const std::vector<double> printedRatios = PrintedRatios(others, rows);
        bool partnered = false, agrees = false;
        for (const Row& o : others) {
          if (!SameGrind(r, o)) continue;
          // A list at the same rocker ratio that holds the row's own text
          // quotes its lobe lift already.
          if (SameText(r, o)) {
            agrees = agrees || RockerOf(og) == RockerOf(g);
            continue;
          }
          partnered = true;
          agrees = agrees || OneLobeLift(o, og, r, g, printedRatios);
        }
        if (partnered && !agrees)
          breaks.push_back(Where(make, g, r.index) + " against " + std::string(catalogEngineGroupLabel(og)));
      }
    }
  return breaks;
}

// R8's bound: a row of ours whose text another engine's list, quoted at
// another rocker ratio, holds as well, and which no other row of its grind
// there scales with, passes R8 on its text alone. Such rows may be no commoner
// among ours than among the maker's own rows, where a text stands in two
// lists of different rocker ratios as the maker prints it.
std::vector<std::string> TextsAcrossRockersNoCommonerThanPrinted(std::string_view make) {
  const auto lists = DistinctLists(make);
  int printed = 0, printedShared = 0, ours = 0, oursOnText = 0;
  for (const auto& [g, rows] : lists)
    for (const Row& r : rows) {
      bool onText = false;
      for (const auto& [og, others] : lists) {
        if (og == g || RockerOf(og) == RockerOf(g)) continue;
        bool sameText = false, partnered = false;
        for (const Row& o : others) {
          if (!SameGrind(r, o) || (r.printed && !o.printed)) continue;
          (SameText(r, o) ? sameText : partnered) = true;
        }
        onText = onText || (sameText && (r.printed || !partnered));
      }
      (r.printed ? printed : ours) += 1;
      (r.printed ? printedShared : oursOnText) += onText;
    }
  if (ours == 0 || oursOnText == 0 || (printed > 0 && double(oursOnText) / ours <= double(printedShared) / printed))
    return {};
  return {std::string(make) + ": " + std::to_string(oursOnText) + " of " + std::to_string(ours) +
          " of ours pass on their text alone, " + std::to_string(printedShared) + " of " + std::to_string(printed) +
          " of the maker's own stand so"};
}

// The greatest lobe lift (valve lift over its list's rocker ratio, either
// lobe) of the makers' own rows of each lifter code, over every make.
std::map<std::string, double> PrintedLobeLiftMaxima() {
  std::map<std::string, double> most;
  for (const CamMake& m : camMakes())
    for (G g : kCatalogEngineGroups)
      for (const Row& r : ListRows(m.caption, g))
        if (r.printed) {
          const double lobe = std::max(r.intLift, r.exhLift) / RockerOf(g);
          most[r.code] = std::max(most[r.code], lobe);
        }
  return most;
}

// R9: no lobe of ours lifts more than the makers' own lobes of its lifter code.
std::vector<std::string> LobeLiftsWithinTheMakers(std::string_view make) {
  static const std::map<std::string, double> most = PrintedLobeLiftMaxima();
  std::vector<std::string> breaks;
  for (G g : kCatalogEngineGroups)
    for (const Row& r : ListRows(make, g)) {
      if (r.printed || Apart(CamRule::LobeLift, make, g, r.index)) continue;
      const double lobe = std::max(r.intLift, r.exhLift) / RockerOf(g);
      const auto it = most.find(r.code);
      if (it == most.end() || lobe > it->second + 1e-9)
        breaks.push_back(Where(make, g, r.index) + " lobe " + std::to_string(lobe));
    }
  return breaks;
}

// Two-sided Fisher exact test of a 2x2 table (a b / c d): the chance, with
// the margins fixed, of a table as unlikely as this one or less.
double FisherP(int a, int b, int c, int d) {
  const int r1 = a + b, r2 = c + d, c1 = a + c, n = r1 + r2;
  auto lf = [](int k) { return std::lgamma(k + 1.0); };
  auto p = [&](int x) {
    return std::exp(lf(r1) + lf(r2) + lf(c1) + lf(n - c1) - lf(n) - lf(x) - lf(r1 - x) - lf(c1 - x) - lf(r2 - c1 + x));
  };
  const double seen = p(a);
  double total = 0;
  for (int x = std::max(0, c1 - r2); x <= std::min(r1, c1); ++x)
    if (const double px = p(x); px <= seen * (1 + 1e-7)) total += px;
  return std::min(1.0, total);
}

// A habit of a make's grinds: the rows it is counted over and whether a row has it.
struct CamHabit {
  std::string_view name;
  bool (*counted)(const Row&);
  bool (*has)(const Row&);
};
constexpr CamHabit kCamHabits[] = {
    {"odd lobe separation", [](const Row&) { return true; }, [](const Row& r) { return r.lobeSep % 2 != 0; }},
    {"odd intake duration", [](const Row&) { return true; }, [](const Row& r) { return r.intDur % 2 != 0; }},
    {"intake lift ending in 0", [](const Row&) { return true; }, [](const Row& r) { return r.intLift % 10 == 0; }},
    {"single-pattern", [](const Row&) { return true; }, [](const Row& r) { return r.intDur == r.exhDur; }},
    {"single-pattern with unequal lifts", [](const Row& r) { return r.intDur == r.exhDur; },
     [](const Row& r) { return r.intLift != r.exhLift; }},
    {"dual-pattern with a shorter exhaust", [](const Row& r) { return r.intDur != r.exhDur; },
     [](const Row& r) { return r.exhDur < r.intDur; }},
    {"dual-pattern with a lower exhaust lift", [](const Row& r) { return r.intDur != r.exhDur; },
     [](const Row& r) { return r.exhLift < r.intLift; }},
    {"unequal centerlines", [](const Row&) { return true; }, [](const Row& r) { return r.intCL != r.exhCL; }},
};

// R10: with 20 or more printed list rows, a make's rows of ours show each
// habit about as often as its own: a Fisher test of the two shares finds no
// difference at p < 0.01. Every list row counts, a text in several lists once
// in each.
std::vector<std::string> HabitsAsOftenAsPrinted(std::string_view make) {
  std::vector<std::string> breaks;
  for (const CamHabit& habit : kCamHabits) {
    const cam_rows_printed::PrintedCamMake* m = MakersFile(make);
    const bool stated = m && std::any_of(m->apart.begin(), m->apart.end(), [&](const CamApart& a) {
                          return &a != gLeftOut && a.rule == CamRule::Habit && a.habit == habit.name;
                        });
    int printed = 0, printedWith = 0, ours = 0, oursWith = 0;
    for (G g : kCatalogEngineGroups)
      for (const Row& r : ListRows(make, g)) {
        if (!habit.counted(r)) continue;
        (r.printed ? printed : ours) += 1;
        (r.printed ? printedWith : oursWith) += habit.has(r);
      }
    int printedRows = 0;
    for (G g : kCatalogEngineGroups)
      for (const Row& r : ListRows(make, g)) printedRows += r.printed;
    if (stated || printedRows < 20 || printed == 0 || ours == 0) continue;
    const double p = FisherP(printedWith, printed - printedWith, oursWith, ours - oursWith);
    if (p < 0.01)
      breaks.push_back(std::string(make) + " " + std::string(habit.name) + ": printed " + std::to_string(printedWith) +
                       " of " + std::to_string(printed) + ", ours " + std::to_string(oursWith) + " of " +
                       std::to_string(ours) + " (p " + std::to_string(p) + ")");
  }
  return breaks;
}

void ExpectEveryCheckedMake(std::vector<std::string> (*rule)(std::string_view)) {
  for (const CamMake& make : camMakes()) EXPECT_EQ(rule(make.caption), std::vector<std::string>{}) << make.caption;
}

}  // namespace

TEST(CatalogsCamRules, LiftFollowsDuration) { ExpectEveryCheckedMake(LiftFollowsDuration); }

TEST(CatalogsCamRules, NeighboursLiftFollowDuration) { ExpectEveryCheckedMake(NeighboursLiftFollowDuration); }

TEST(CatalogsCamRules, RollersLiftNoLessThanFlatTappets) { ExpectEveryCheckedMake(RollersNotBelowFlatTappets); }

TEST(CatalogsCamRules, TheLongerLobeLiftsMore) { ExpectEveryCheckedMake(ExhaustLiftFollowsExhaustDuration); }

TEST(CatalogsCamRules, ShortCamsOnWideLobeSeparations) { ExpectEveryCheckedMake(ShortCamsOnWideSeparations); }

TEST(CatalogsCamRules, ShortCamsOnWideLobeSeparationsOverEachMake) { ExpectEveryCheckedMake(MakeLeansLikeItsPrintedRows); }

TEST(CatalogsCamRules, NoLiftsPiledUpWhileDurationsGrow) { ExpectEveryCheckedMake(NoLiftsPiledUp); }

TEST(CatalogsCamRules, LiftsRoundedLikeMakers) { ExpectEveryCheckedMake(LiftsRoundedLikeMakers); }

TEST(CatalogsCamRules, SinglePatternAsOftenAsTheMakersOwn) { ExpectEveryCheckedMake(SinglePatternAsOftenAsPrinted); }

TEST(CatalogsCamRules, GrindsScaleWithTheRocker) { ExpectEveryCheckedMake(GrindsScaleWithTheRocker); }

TEST(CatalogsCamRules, TextsAcrossRockersNoCommonerThanTheMakersOwn) {
  ExpectEveryCheckedMake(TextsAcrossRockersNoCommonerThanPrinted);
}

TEST(CatalogsCamRules, LobeLiftsWithinTheMakersOwn) { ExpectEveryCheckedMake(LobeLiftsWithinTheMakers); }

TEST(CatalogsCamRules, HabitsAsOftenAsTheMakersOwn) { ExpectEveryCheckedMake(HabitsAsOftenAsPrinted); }

// Each row, lifter group or habit a makers' file sets apart from a rule is
// one that the rule would find at fault without it: left out, the rule breaks
// for its make.
TEST(CatalogsCamRules, EveryRowKeptIsNeeded) {
  using Rule = std::vector<std::string> (*)(std::string_view);
  const std::pair<CamRule, Rule> rules[] = {
      {CamRule::LiftAndDuration, LiftFollowsDuration},
      {CamRule::RollerLift, RollersNotBelowFlatTappets},
      {CamRule::ExhaustLift, ExhaustLiftFollowsExhaustDuration},
      {CamRule::PileUp, NoLiftsPiledUp},
      {CamRule::RockerScaling, GrindsScaleWithTheRocker},
      {CamRule::LobeLift, LobeLiftsWithinTheMakers},
      {CamRule::Separations, ShortCamsOnWideSeparations},
      {CamRule::Habit, HabitsAsOftenAsPrinted},
  };
  int facts = 0;
  for (const auto& [camRule, rule] : rules)
    for (const OfMake<CamApart>& a : CamApartFrom(camRule)) {
      ++facts;
      gLeftOut = a.fact;
      const bool breaks = !rule(a.make).empty();
      gLeftOut = nullptr;
      EXPECT_TRUE(breaks) << "makers/cams/" << a.file << ":" << a.fact->line << " is not needed";
    }
  EXPECT_GT(facts, 0);
}

// The lifts a list states of a row it does not print are the lifts of the
// row of ours at that place, and each is needed: counted as a row of ours
// like any other (set apart from no rule), a rule finds it at fault.
TEST(CatalogsCamRules, EveryStatedLiftHoldsAndIsNeeded) {
  using Rule = std::vector<std::string> (*)(std::string_view);
  const Rule rules[] = {LiftFollowsDuration, NeighboursLiftFollowDuration, RollersNotBelowFlatTappets,
                        ExhaustLiftFollowsExhaustDuration, ShortCamsOnWideSeparations, MakeLeansLikeItsPrintedRows,
                        NoLiftsPiledUp, LiftsRoundedLikeMakers, SinglePatternAsOftenAsPrinted,
                        GrindsScaleWithTheRocker, TextsAcrossRockersNoCommonerThanPrinted, LobeLiftsWithinTheMakers,
                        HabitsAsOftenAsPrinted};
  const auto stated = CamLiftsStated();
  EXPECT_FALSE(stated.empty());
  for (const OfMake<StatedCamLifts>& s : stated) {
    const std::string where = "makers/cams/" + std::string(s.file) + ":" + std::to_string(s.fact->line);
    const auto rows = camRows(s.make, s.fact->group);
    ASSERT_LT(s.fact->index, rows.size()) << where;
    const CamRowFields f = readCamRow(rows[s.fact->index]);
    EXPECT_EQ(f.IntLift, s.fact->intLift) << where;
    EXPECT_EQ(f.ExhLift, s.fact->exhLift) << where;
    gLeftOut = s.fact;
    const bool breaks = std::any_of(std::begin(rules), std::end(rules), [&](Rule r) { return !r(s.make).empty(); });
    gLeftOut = nullptr;
    EXPECT_TRUE(breaks) << where << " is not needed";
  }
}
