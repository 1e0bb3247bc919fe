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
// file) must carry them. Each reader stops at a line it does not understand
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

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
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

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::cerr << "camrows: " << where << ": " << what << '\n';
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
    if (list && (key == "make" || key == "source" || key == "function" || line == "lifter runs"))
      Fail(where, "\"" + key + "\" after the first list");
    if (key == "make") {
      once(data.make, !rest.empty() && rest.front() != ' ' && rest.back() != ' ' &&
                          rest.find_first_of("\"\\") == std::string::npos);
    } else if (key == "source") {
      once(data.source, rest.ends_with("_cams.cpp") && IsIdentifier(rest.substr(0, rest.size() - 4)));
    } else if (key == "function") {
      once(data.function, IsIdentifier(rest));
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
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    const std::size_t size = make.sizes[static_cast<std::size_t>(g)];
    const std::string label(NamesOf(g).label);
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
  // The lifts a list states of a row of ours are the lifts it is written with.
  for (const printed::StatedCamLifts& l : make.lifts) {
    const plemvar::CamRowFields f = plemvar::readCamRow(lists[l.group].at(l.index));
    if (f.IntLift != l.intLift || f.ExhLift != l.exhLift)
      Fail(make.file + ":" + std::to_string(l.line),
           std::string(NamesOf(l.group).label) + " " + Digits(static_cast<int>(l.index)) + " states the lifts " +
               Digits(l.intLift) + "/" + Digits(l.exhLift) + ", but " + fileName + " gives the row " +
               Digits(static_cast<int>(f.IntLift)) + "/" + Digits(static_cast<int>(f.ExhLift)));
  }
  for (const auto& [second, first] : data.sharedWith)
    if (lists[second] != lists[first])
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
    for (const std::string& line : data.lists.at(g).comment) out << line << '\n';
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
  if (argc != 3) {
    std::cerr << "usage: camrows <repository folder> <folder to write the sources to>\n";
    return 2;
  }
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
  for (std::size_t k = 0; k < makes.size(); ++k)
    sources.emplace_back(to / makes[k].source, Source(makes[k], files[k].filename().string(), printedMakes.makes));
  for (const auto& [path, text] : sources) {
    Write(path, text);
    std::cout << path.string() << '\n';
  }
  return 0;
}
