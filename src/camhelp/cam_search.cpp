#include "camhelp/cam_search.h"

#include <algorithm>

#include "base/numtext.h"
#include "catalogs/cams/cam_catalog.h"

namespace plemvar {

std::string_view LifterCodeOf(LifterType lifter) {
  switch (lifter) {
    case LifterType::Hydraulic: return "H ";
    case LifterType::Solid: return "S ";
    case LifterType::Roller: return "R ";
    case LifterType::HydraulicRoller: return "HR";
  }
  return "H ";
}

std::vector<int> FindLifterGroup(CamList rows, LifterType lifter) {
  const std::string_view code = LifterCodeOf(lifter);
  std::vector<int> group;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].size() >= 2 && rows[i].substr(rows[i].size() - 2) == code) group.push_back(static_cast<int>(i));
  return group;
}

SearchMessage MessageOf(SearchNote note) {
  switch (note) {
    case SearchNote::None: return {"", ""};
    case SearchNote::MissingData: return {kMissingDataText, kMissingDataTitle};
    case SearchNote::NoLifterType: return {kNoLifterTypeText, kNoLifterTypeTitle};
    case SearchNote::MildestTooRadical: return {kMildestText, kMildestTitle};
    case SearchNote::TooMuchLift: return {kTooMuchLiftText, kTooMuchLiftTitle};
    case SearchNote::SearchFailed: return {kSearchFailedText, kSearchFailedTitle};
  }
  return {"", ""};
}

namespace {

SearchOutcome Note(SearchNote note, int row = -1) {
  SearchOutcome o;
  o.note = note;
  o.row = row;
  o.keepHighlight = note == SearchNote::MissingData;
  return o;
}

SearchOutcome Highlight(int row) {
  SearchOutcome o;
  o.row = row;
  return o;
}

double Field(std::string_view row, CamColumns c) { return ColumnValue(row, c.from, c.to); }
std::string Text(std::string_view row, CamColumns c) { return Columns(row, c.from, c.to); }

// Among rows (list indices, in their order) and their values: the first whose
// value equals `wanted`, else the one with the greatest value below it, else
// the one with the smallest value; the earliest wins among equal values.
int Nearest(const std::vector<int>& rows, const std::vector<double>& values, double wanted) {
  int exact = -1, below = -1, smallest = -1;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const double v = values[k];
    if (v == wanted) {
      exact = static_cast<int>(k);
      break;
    }
    if (v < wanted && (below < 0 || v > values[below])) below = static_cast<int>(k);
    if (smallest < 0 || v < values[smallest]) smallest = static_cast<int>(k);
  }
  const int k = exact >= 0 ? exact : below >= 0 ? below : smallest;
  return rows[k];
}

}  // namespace

SearchOutcome DurSearch(CamList rows, LifterType lifter, std::string_view intDurText, std::string_view exhDurText) {
  if (intDurText.empty() || exhDurText.empty()) return Note(SearchNote::MissingData);
  const std::vector<int> group = FindLifterGroup(rows, lifter);
  if (group.empty()) return Note(SearchNote::NoLifterType);

  const double wantedInt = LeadingValue(intDurText);
  const double wantedExh = LeadingValue(exhDurText);

  // The group's rows are visited in order until one after its first row has a
  // longer intake duration than wanted; the row before it is the nearest at or
  // below the wanted one (the group's last row when none is longer).
  std::size_t stop = group.size() - 1;
  for (std::size_t k = 1; k < group.size(); ++k)
    if (wantedInt < Field(rows[group[k]], kCamIntDur)) {
      stop = k - 1;
      break;
    }
  const int nearest = group[stop];
  if (wantedInt < Field(rows[nearest], kCamIntDur)) {
    // Even the group's first row is longer than wanted.
    SearchOutcome o = Note(SearchNote::MildestTooRadical, nearest);
    o.clearAfterNote = true;
    return o;
  }

  // The rows up to there with exactly the wanted intake duration.
  std::vector<int> same;
  std::vector<double> exhaust;
  for (std::size_t k = 0; k <= stop; ++k)
    if (Field(rows[group[k]], kCamIntDur) == wantedInt) {
      same.push_back(group[k]);
      exhaust.push_back(Field(rows[group[k]], kCamExhDur));
    }
  if (same.size() <= 1) return Highlight(nearest);
  return Highlight(Nearest(same, exhaust, wantedExh));
}

LiftSearchOutcome LiftSearch(CamList rows, LifterType lifter, std::string_view intLiftText,
                             std::string_view exhLiftText) {
  LiftSearchOutcome out;
  auto with = [&out](const SearchOutcome& o) -> LiftSearchOutcome& {
    static_cast<SearchOutcome&>(out) = o;
    return out;
  };
  if (intLiftText.empty() || exhLiftText.empty()) return with(Note(SearchNote::MissingData));
  const std::vector<int> group = FindLifterGroup(rows, lifter);
  if (group.empty()) return with(Note(SearchNote::NoLifterType));

  // The rows whose intake lift reads exactly as typed.
  std::vector<int>& candidates = out.candidates;
  for (int i : group)
    if (Text(rows[i], kCamIntLift) == intLiftText) candidates.push_back(i);
  if (candidates.size() > kMaxLiftCandidates) {
    // The search visited every row of the group and stops on the last.
    return with(Note(SearchNote::SearchFailed, group.back()));
  }

  // None: the earliest row with the greatest intake lift below the typed one.
  if (candidates.empty()) {
    std::string best;  // the empty text is below every other
    int bestRow = -1;
    for (int i : group) {
      std::string lift = Text(rows[i], kCamIntLift);
      if (lift > best && lift < intLiftText) {
        best = std::move(lift);
        bestRow = i;
      }
    }
    if (bestRow < 0) return with(Note(SearchNote::TooMuchLift));
    candidates.push_back(bestRow);
  }
  if (candidates.size() == 1) return with(Highlight(candidates.front()));

  // Several: in ascending order of their exhaust lift text (list order among
  // equal texts), then the nearest exhaust lift at or below the typed one.
  std::stable_sort(candidates.begin(), candidates.end(), [&rows](int a, int b) {
    return Text(rows[a], kCamExhLift) < Text(rows[b], kCamExhLift);
  });
  const double wantedExh = LeadingValue(exhLiftText);
  int chosen = candidates.back();
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const double exh = Field(rows[candidates[k]], kCamExhLift);
    if (wantedExh == exh) {
      chosen = candidates[k];
      break;
    }
    if (wantedExh < exh) {
      chosen = candidates[k == 0 ? 0 : k - 1];
      break;
    }
  }
  return with(Highlight(chosen));
}

}  // namespace plemvar
