/*
 * Reads a cam row's fixed columns into the cross reference's box texts, maps the row's last two
 * characters to a lifter type, and picks which make's list to load.
 */
#include "camhelp/crossref_fill.h"

#include "base/numtext.h"
#include "catalogs/cams/cam_catalog.h"

namespace plemvar {

CrossRefBoxes CrossRefBoxesFromRow(std::string_view camRow) {
  auto text = [camRow](CamColumns c) { return Columns(camRow, c.from, c.to); };
  CrossRefBoxes b;
  b.IntDur = text(kCamIntDur);
  b.ExhDur = text(kCamExhDur);
  b.IntCL = text(kCamIntCL);
  b.ExhCL = text(kCamExhCL);
  // Centerlines "108" and "116" give a mean of 112, written " 112" with the blank sign column.
  b.LobeSep = SignedText((LeadingValue(b.IntCL) + LeadingValue(b.ExhCL)) / 2);
  b.IntLift = text(kCamIntLift);
  b.ExhLift = text(kCamExhLift);
  return b;
}

LifterType LifterTypeOfRow(std::string_view camRow) {
  const std::string_view code = camRow.size() >= 2 ? camRow.substr(camRow.size() - 2) : std::string_view{};
  // Each code is compared whole, so "M ", "HM" and " R" all fall through to Hydraulic.
  if (code == "S ") return LifterType::Solid;
  if (code == "HR") return LifterType::HydraulicRoller;
  if (code == "R ") return LifterType::Roller;
  return LifterType::Hydraulic;
}

std::string_view CrossRefMakeFor(std::string_view camMfg) {
  const CamMake* make = findCamMake(camMfg);
  return make ? make->caption : std::string_view("OEM");
}

}  // namespace plemvar
