// Writes the cam table sources of the makes whose lists the makers print only
// in part: each list is the maker's own rows at their places (the rows the
// tests hold in tests/catalogs/cam_rows_printed_*.h) with our typical rows in
// the places between, read in order from the make's file beside this one.
//
//   camrows <folder of the .rows files> <folder to write the sources to>
//
// A .rows file holds, line by line:
//   # ...                     a note on the data, not written out
//   make <caption>            the make, as its printed rows name it
//   source <file name>        the table source to write
//   function <name>           the function that returns the make's catalog
//   // ...                    before the first list: the source's opening
//                             comment; after a list line: a comment above it
//   list <group label>        the list of that group follows (labels as
//                             catalogEngineGroupLabel gives them)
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
// Running it again over unchanged files writes the same sources byte for
// byte; the test CamRowsGenerated keeps the committed sources so.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/numtext.h"
#include "cam_rows_printed_makes.h"
#include "comment_lines.h"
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

// A whole number of three digits at most, written with digits only.
int Figure(const std::string& text, const std::string& where) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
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

// One of our rows from its short form.
std::string OurRow(std::string_view line, const std::string& where) {
  const std::vector<std::string> w = Words(line);
  if (w.size() != 4 && w.size() != 5) Fail(where, "a row is durations, lifts, centerlines, [separation,] lifter");
  const auto [intDur, exhDur] = FigurePair(w[0], where);
  const auto [intLift, exhLift] = FigurePair(w[1], where);
  const auto [intCL, exhCL] = FigurePair(w[2], where);
  int lobeSep = 0;
  if (w.size() == 5) {
    lobeSep = Figure(w[3], where);
  } else {
    if ((intCL + exhCL) % 2 != 0) Fail(where, "the centerlines have no whole mean: give the lobe separation");
    lobeSep = (intCL + exhCL) / 2;
  }
  const std::string& code = w.back();
  if (code != "H" && code != "HR" && code != "R" && code != "S") Fail(where, "lifter code \"" + code + "\"");
  // The program's own row builder; the lifter code comes from the row's last
  // two columns.
  const std::optional<std::string> row =
      plemvar::BuildCamRow({static_cast<double>(intDur), static_cast<double>(exhDur), static_cast<double>(intLift),
                            static_cast<double>(exhLift), static_cast<double>(intCL), static_cast<double>(exhCL),
                            static_cast<double>(lobeSep)},
                           code.size() == 1 ? code + " " : code);
  if (!row) Fail(where, "a figure does not fit its three columns");
  return *row;
}

struct OurList {
  std::vector<std::string> comment;  // lines written above the list
  std::vector<std::string> rows;     // our rows, in list order
};

struct MakeData {
  std::string make, source, function;
  std::vector<std::string> opening;  // the source's opening comment
  std::map<CatalogEngineGroup, OurList> lists;
};

MakeData ReadMakeData(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) Fail(file.string(), "cannot be read");
  MakeData data;
  std::optional<CatalogEngineGroup> list;
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    const std::string where = file.filename().string() + ":" + std::to_string(lineNo);
    if (line.empty() || line.starts_with("#")) continue;
    if (line.starts_with("//")) {
      (list ? data.lists[*list].comment : data.opening).push_back(line);
      continue;
    }
    const std::size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (key == "make") {
      data.make = rest;
    } else if (key == "source") {
      data.source = rest;
    } else if (key == "function") {
      data.function = rest;
    } else if (key == "list") {
      list.reset();
      for (CatalogEngineGroup g : kCatalogEngineGroups)
        if (NamesOf(g).label == rest) list = g;
      if (!list) Fail(where, "no group is labelled \"" + rest + "\"");
      if (data.lists.count(*list)) Fail(where, "the list of " + rest + " stands twice");
      data.lists[*list];
    } else if (list) {
      data.lists[*list].rows.push_back(OurRow(line, where));
    } else {
      Fail(where, "a row before the first list");
    }
  }
  if (data.make.empty() || data.source.empty() || data.function.empty())
    Fail(file.string(), "make, source and function must be named");
  return data;
}

const printed::PrintedCamMake& PrintedMake(const std::string& make, const std::string& where) {
  for (const printed::PrintedCamMake* m : printed::kPrintedCamMakes)
    if (m->make == make) return *m;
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

std::string Source(const MakeData& data, const std::string& fileName) {
  const std::string& where = fileName;
  const printed::PrintedCamMake& make = PrintedMake(data.make, where);
  std::map<CatalogEngineGroup, std::vector<std::size_t>> own;
  std::map<std::pair<CatalogEngineGroup, std::size_t>, std::string_view> ownRow;
  for (const printed::PrintedCamRow& r : make.rows) {
    own[r.group].push_back(r.index);
    ownRow[{r.group, r.index}] = r.row;
  }
  for (auto& [g, places] : own) std::sort(places.begin(), places.end());

  std::ostringstream out;
  for (const std::string& line : Opening(data, own)) out << line << '\n';
  out << "//\n// Written by tools/camrows from tools/camrows/" << fileName
      << ": change that file\n// and write this source again (cmake --build build --target camrows_write).\n";
  out << "\n#include \"catalogs/cams/cam_tables.h\"\n\nnamespace plemvar::cam_tables {\n\nnamespace {\n";
  for (CatalogEngineGroup g : kCatalogEngineGroups) {
    const std::size_t size = make.sizes[static_cast<std::size_t>(g)];
    const auto it = data.lists.find(g);
    if (size == 0) {
      if (it != data.lists.end()) Fail(where, "the make has no " + std::string(NamesOf(g).label) + " list");
      continue;
    }
    const OurList empty;
    const OurList& ours = it == data.lists.end() ? empty : it->second;
    const std::size_t given = own.count(g) ? own[g].size() : 0;
    if (given + ours.rows.size() != size)
      Fail(where, std::string(NamesOf(g).label) + ": " + std::to_string(given) + " of the maker's rows and " +
                      std::to_string(ours.rows.size()) + " of ours make no list of " + std::to_string(size));
    out << "\n// " << NamesOf(g).label << ", " << size << " rows.\n";
    for (const std::string& line : ours.comment) out << line << '\n';
    out << "constexpr std::string_view " << NamesOf(g).array << "[] = {\n";
    std::size_t next = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const auto row = ownRow.find({g, i});
      out << "    \"" << (row != ownRow.end() ? std::string(row->second) : ours.rows[next++]) << "\",\n";
    }
    out << "};\n";
  }
  out << "\n}  // namespace\n\nconst CamCatalog& " << data.function << "() {\n  static constexpr CamCatalog catalog{\n";
  for (CatalogEngineGroup g : kCatalogEngineGroups)
    if (make.sizes[static_cast<std::size_t>(g)] != 0)
      out << "      ." << NamesOf(g).field << " = " << NamesOf(g).array << ",\n";
  out << "  };\n  return catalog;\n}\n\n}  // namespace plemvar::cam_tables\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: camrows <folder of the .rows files> <folder to write the sources to>\n";
    return 2;
  }
  const std::filesystem::path from = argv[1], to = argv[2];
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(from))
    if (entry.path().extension() == ".rows") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) Fail(from.string(), "holds no .rows file");
  for (const std::filesystem::path& file : files) {
    const MakeData data = ReadMakeData(file);
    const std::string text = Source(data, file.filename().string());
    std::ofstream(to / data.source, std::ios::binary) << text;
    std::cout << (to / data.source).string() << '\n';
  }
  return 0;
}
