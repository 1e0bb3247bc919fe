// The cross reference's two searches over one make's camshaft list: the
// duration search and the lift search, each within the rows of one lifter
// type, and the lifter-group scan both begin with.
//
// A list is given as its rows in list order (cam rows, see
// catalogs/cams/cam_catalog.h). A search reads the typed texts of the boxes it
// needs and answers with the row to highlight and the message to show; it
// changes nothing itself. The catalog lists keep the rows of one lifter code
// together and, inside that run, intake durations that never fall; the
// searches give the same answers on any list, visiting a group's rows in list
// order wherever they stand, and never index past the list's end.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plemvar {

// The four lifter types a search can ask for, with their lifter codes:
// "H ", "S ", "R " and "HR". "M ", "HM" and a blank followed by "R" belong to
// none of them.
enum class LifterType { Hydraulic, Solid, Roller, HydraulicRoller };

std::string_view LifterCodeOf(LifterType lifter);

using CamList = std::span<const std::string_view>;

// The rows of a list whose last two characters equal the lifter's code
// exactly, in list order. The catalog lists hold them as one unbroken run.
std::vector<int> FindLifterGroup(CamList rows, LifterType lifter);

// What a search asks the window to show.
enum class SearchNote {
  None,
  MissingData,       // a box the search needs is empty
  NoLifterType,      // the list holds no row of the lifter type
  MildestTooRadical, // every row of the group has a longer intake duration
  TooMuchLift,       // every row of the group has an intake lift above the typed one
  SearchFailed,      // the lift search found too many rows with the typed lift
};

struct SearchMessage {
  std::string_view text;
  std::string_view title;
};
// The message of a note (empty text for SearchNote::None).
SearchMessage MessageOf(SearchNote note);

inline constexpr std::string_view kMissingDataText =
    "You must enter your Cam's lobe lifts in order to search the database.";
inline constexpr std::string_view kMissingDataTitle = "Missing Data";
inline constexpr std::string_view kNoLifterTypeText =
    "There are no cams of that lifter type made by this manufacturer";
inline constexpr std::string_view kNoLifterTypeTitle = "Error";
inline constexpr std::string_view kMildestText =
    "The mildest cam available from that manufaturer is still too radical for your application";
inline constexpr std::string_view kMildestTitle = "Choose another manufaturer";
inline constexpr std::string_view kTooMuchLiftText = "All of the cams from this manufacturer have too much lift";
inline constexpr std::string_view kTooMuchLiftTitle = "";
inline constexpr std::string_view kSearchFailedText =
    "An error occured while searching for a camshaft.  Please check your data and try again.";
inline constexpr std::string_view kSearchFailedTitle = "Error";

// The answer of a search. The window sets the highlight to `row` (-1: none)
// unless `keepHighlight`, then shows the note's message, and after the
// message clears the highlight when `clearAfterNote`.
struct SearchOutcome {
  bool keepHighlight = false;
  int row = -1;
  SearchNote note = SearchNote::None;
  bool clearAfterNote = false;

  bool operator==(const SearchOutcome&) const = default;
};

// The duration search: within the lifter group, the row whose intake duration
// equals the typed one D, or else the nearest row below D; a wanted duration
// above every row gives the group's last row. The typed exhaust duration E
// only chooses among several rows with intake duration D: the first with
// exhaust duration E, else the one with the greatest exhaust duration below E,
// else (every one above E) the one with the smallest. Both boxes must hold
// text; they are read with LeadingValue.
SearchOutcome DurSearch(CamList rows, LifterType lifter, std::string_view intDurText, std::string_view exhDurText);

// The lift search's answer also carries its candidates, in the order the
// choice visited them.
struct LiftSearchOutcome : SearchOutcome {
  std::vector<int> candidates;
};

// The most rows with the typed intake lift the search will choose among; more
// is reported as a failed search.
inline constexpr std::size_t kMaxLiftCandidates = 49;

// The lift search: the rows of the group whose intake lift text (columns
// 12-14) equals the typed text T exactly; with none, the earliest row with the
// greatest intake lift text below T (texts compare character by character by
// code). Among several, ordered by their exhaust lift text, the one whose
// exhaust lift equals the typed one X (LeadingValue), else the greatest below
// X, else the smallest.
LiftSearchOutcome LiftSearch(CamList rows, LifterType lifter, std::string_view intLiftText,
                             std::string_view exhLiftText);

}  // namespace plemvar
