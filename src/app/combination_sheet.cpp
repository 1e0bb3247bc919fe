/*
 * Builds the printed sheet's lines from the combination in one fixed order: the file path, a blank
 * line, the engine type, then a block for each part with its heading and indented items, with
 * blank lines between blocks. Numbers go through Item, texts are used as they stand. The
 * compression ratio is not computed here; the caller passes in the summary's text.
 */
#include "app/combination_sheet.h"

#include "base/numtext.h"

namespace plemvar {
namespace {

// A number item: its SignedText and one blank.
std::string Item(float value) { return SignedText(value) + " "; }

}  // namespace

std::vector<std::string> CombinationSheetLines(const EngineCombination& e, std::string_view sumCRText) {
  std::vector<std::string> lines;
  // The pushes below make exactly kCombinationSheetLineCount lines, so adding or dropping a line
  // means changing that count as well.
  lines.reserve(kCombinationSheetLineCount);
  lines.push_back(e.Lfile);
  lines.emplace_back();
  lines.push_back(" " + e.enginetype);
  lines.push_back(" Block Dimentions:");
  lines.push_back("  Deck Height: " + Item(e.DECK));
  lines.push_back("  Bore: " + Item(e.BORE) + "  Stroke: " + Item(e.STROKE) + "  CID: " + Item(e.CID));
  lines.push_back("  Compression Ratio: " + std::string(sumCRText));
  lines.emplace_back();
  lines.push_back(" Pistons:");
  lines.push_back("  Manufacturer: " + e.PistonMfg);
  lines.push_back("  Compression Height: " + Item(e.CH));
  lines.push_back("  Dome Volume: " + Item(e.VOLP));
  lines.emplace_back();
  lines.push_back(" Rods:");
  lines.push_back("  Manufacturer: " + e.RodMfg);
  lines.push_back("  Length: " + Item(e.ROD));
  lines.emplace_back();
  lines.push_back(" Camshaft:");
  lines.push_back("  Manufacturer: " + e.CamMfg);
  lines.push_back("  Specs: Duration    Lift    Centers   Lobe Lifter");
  lines.push_back("         int/exh   int/exh   int/exh   Sep   Type");
  lines.push_back("        " + e.CAM);
  lines.emplace_back();
  lines.push_back(" Heads:");
  lines.push_back("  Manufacturer: " + e.HeadMfg);
  // The head row is cut at fixed positions: 2 to 9 for the chamber, and 18 to 21 and 31 to 34 for
  // the valves, the same valve positions UpdateSummary uses.
  lines.push_back("  Chamber Volume: " + Columns(e.HEAD, 2, 9));
  lines.push_back("  Intake Valve Diameter: " + Columns(e.HEAD, 18, 21));
  lines.push_back("  Exhaust Valve Diameter: " + Columns(e.HEAD, 31, 34));
  lines.emplace_back();
  lines.push_back(" Manifold:");
  lines.push_back("  " + e.Manifold);
  lines.emplace_back();
  lines.push_back(" Carburetor:");
  lines.push_back("  Manufacturer: " + e.CarbMfg);
  lines.push_back("  CFM: " + Item(e.CARBCFM));
  return lines;
}

}  // namespace plemvar
