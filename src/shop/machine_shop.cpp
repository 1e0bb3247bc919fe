#include "shop/machine_shop.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "base/numtext.h"
#include "shop/cam_row.h"

namespace plemvar {
namespace {

// A box value as a single-precision quantity, or nullopt when it does not fit
// one (the arithmetic would overflow).
std::optional<float> ToSingle(double value) {
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) return std::nullopt;
  return static_cast<float>(value);
}

// Writes `text` into columns from..to of a fixed-column row, blank-filled to
// the field's width (a shorter text leaves no characters of the old value)
// and cut to it. The row never grows; false when the field starts past its end.
bool WriteField(std::string& row, int from, int to, std::string text) {
  text.resize(static_cast<size_t>(to - from + 1), ' ');
  return OverwriteColumns(row, from, text);
}

// The centerline as the shop shows it: a value below 100 without its
// leading column (" 98" shows as "98").
std::string CenterlineText(std::string_view cam, int from, int to) {
  std::string text = Columns(cam, from, to);
  return LeadingValue(text) < 100 ? Right(text, 2) : text;
}

bool IsBigBlockChevy(std::string_view type) {
  return type == "BB Chevy - Aluminum" || type == "BB Chevy - cast iron";
}

}  // namespace

std::string& BoxText(ShopBoxes& b, ShopBox box) {
  switch (box) {
    case ShopBox::Hvol: return b.txtCustHvol;
    case ShopBox::HInt: return b.txtCustHInt;
    case ShopBox::HExh: return b.txtCustHExh;
    case ShopBox::Stroke: return b.txtCustStroke;
    case ShopBox::Rod: return b.txtCustRod;
    case ShopBox::Dome: return b.txtCustDome;
    case ShopBox::CH: return b.txtCustCH;
    case ShopBox::Bore: return b.txtCustBore;
    case ShopBox::IDur: return b.txtCustIDur;
    case ShopBox::EDur: return b.txtCustEDur;
    case ShopBox::ILift: return b.txtCustILift;
    case ShopBox::ELift: return b.txtCustELift;
    case ShopBox::ICL: return b.txtCustICL;
    case ShopBox::ECL: return b.txtCustECL;
    case ShopBox::Deck: return b.txtCustDeck;
    case ShopBox::Gask: return b.txtCustGask;
    case ShopBox::Ratio: return b.txtCustRatio;
  }
  return b.txtCustHvol;
}

const std::string& BoxText(const ShopBoxes& b, ShopBox box) {
  return BoxText(const_cast<ShopBoxes&>(b), box);
}

void MarkShopBoxChanged(MachineShopFields& f, ShopBox box) {
  switch (box) {
    case ShopBox::Hvol:
    case ShopBox::HInt:
    case ShopBox::HExh:
      f.TempHeadMfg = kCustomMaker;
      break;
    case ShopBox::Rod:
      f.TempRodMfg = kCustomMaker;
      break;
    case ShopBox::Dome:
    case ShopBox::CH:
    case ShopBox::Bore:
      f.TempPistonMfg = kCustomMaker;
      break;
    case ShopBox::IDur:
    case ShopBox::EDur:
    case ShopBox::ILift:
    case ShopBox::ELift:
    case ShopBox::ICL:
    case ShopBox::ECL:
      f.TempCamMfg = kCustomMaker;
      break;
    case ShopBox::Stroke:
    case ShopBox::Deck:
    case ShopBox::Gask:
    case ShopBox::Ratio:
      break;
  }
}

bool ShopBoxMarks(ShopBox box) {
  return box != ShopBox::Stroke && box != ShopBox::Deck && box != ShopBox::Gask &&
         box != ShopBox::Ratio;
}

void ClearShopMarks(MachineShopFields& f) {
  f.TempCamMfg.clear();
  f.TempPistonMfg.clear();
  f.TempHeadMfg.clear();
  f.TempRodMfg.clear();
}

bool ShopNeedsEngine(const EngineCombination& e) { return e.BORE == 0.0f || e.STROKE == 0.0f; }

void FillMachineShop(const EngineCombination& e, ShopBoxes& b, MachineShopFields& f) {
  b.txtCustStroke = SignedText(e.STROKE);
  f.HEAD = e.HEAD;
  if (ColumnValue(f.HEAD, 3, 6) != 0) {
    b.txtCustHvol = Columns(f.HEAD, 2, 9);
    b.txtCustHInt = Columns(f.HEAD, 18, 21);
    b.txtCustHExh = Columns(f.HEAD, 31, 34);
  }
  b.txtCustRod = SignedText(e.ROD);
  b.txtCustDome = SignedText(e.VOLP);
  b.txtCustCH = SignedText(e.CH);
  b.txtCustBore = SignedText(e.BORE);
  if (ColumnValue(e.CAM, 2, 4) == 0) {
    b.txtCustIDur.clear();
    b.txtCustEDur.clear();
    b.txtCustILift.clear();
    b.txtCustELift.clear();
    b.txtCustICL.clear();
    b.txtCustECL.clear();
  } else {
    b.txtCustIDur = Columns(e.CAM, 2, 4);
    b.txtCustEDur = Columns(e.CAM, 6, 8);
    b.txtCustICL = CenterlineText(e.CAM, 22, 24);
    b.txtCustECL = CenterlineText(e.CAM, 26, 28);
    b.txtCustILift = Columns(e.CAM, 12, 14);
    b.txtCustELift = Columns(e.CAM, 16, 18);
  }
  b.txtCustGask = SignedText(e.GASKET);
  b.txtCustRatio = SignedText(e.ROCKER);
  b.txtCustDeck = SignedText(e.DECK);
  ClearShopMarks(f);
}

std::string DefaultHeadRow(std::string_view type) {
  std::string_view figure;
  if (type == "SB Chevy - small journal" || type == "SB Chevy - big journal") figure = ".470";
  else if (type == "BB Chevy - cast iron" || type == "BB Chevy - Aluminum") figure = ".555";
  else if (type == "Ford 289-302") figure = ".520";
  else if (type == "Ford 351W") figure = ".470";
  else if (type == "Ford 351-400") figure = ".495";
  else if (type == "Ford FE block") figure = ".470";
  else if (type == "Ford 429-460") figure = ".495";
  else if (type == "Mopar A block") figure = ".515";
  else if (type == "Mopar B block" || type == "Mopar RB Block") figure = ".470";
  else return {};
  return std::string(47, ' ') + std::string(figure);
}

ShopWriteBackResult MachineShopWriteBack(const EngineCombination& e, const ShopBoxes& b,
                                         const MachineShopFields& f) {
  ShopWriteBackResult failed;
  failed.combination = e;
  failed.fields = f;
  failed.boxes = b;

  EngineCombination n = e;
  MachineShopFields nf = f;
  ShopBoxes nb = b;

  auto single = [](const std::string& text, float& out) {
    auto v = ToSingle(LeadingValue(text));
    if (v) out = *v;
    return v.has_value();
  };

  // Bore and stroke: 0 (an empty box, or one without a number) means no
  // engine to the rest of the program, so it is refused like any value that
  // cannot be stored.
  auto dimension = [&single](const std::string& text, float& out) { return single(text, out) && out != 0.0f; };

  // Stroke.
  if (!dimension(b.txtCustStroke, n.STROKE)) return failed;

  // Makers changed in the shop become "Custom".
  if (f.TempCamMfg == kCustomMaker) n.CamMfg = kCustomMaker;
  if (f.TempPistonMfg == kCustomMaker) n.PistonMfg = kCustomMaker;
  if (f.TempHeadMfg == kCustomMaker) n.HeadMfg = kCustomMaker;
  if (f.TempRodMfg == kCustomMaker) n.RodMfg = kCustomMaker;

  // Head row, built on the window's copy.
  std::string head = f.HEAD;
  if (head.empty()) head = DefaultHeadRow(e.enginetype);
  if (!b.txtCustHvol.empty() && !WriteField(head, 2, 9, b.txtCustHvol + " cc")) return failed;
  if (!b.txtCustHInt.empty() && !WriteField(head, 18, 21, b.txtCustHInt)) return failed;
  if (!b.txtCustHExh.empty() && !WriteField(head, 31, 34, b.txtCustHExh)) return failed;
  if (!single(Right(head, 5), n.VCD)) return failed;
  // A row with nothing before its flow figure is no head at all.
  if (LeadingValue(Left(head, 47)) == 0) head.clear();
  nf.HEAD = head;
  n.HEAD = head;

  if (!single(b.txtCustRod, n.ROD) || !single(b.txtCustDome, n.VOLP) ||
      !single(b.txtCustCH, n.CH) || !dimension(b.txtCustBore, n.BORE))
    return failed;

  // Cam row, only with all six cam boxes filled.
  if (!b.txtCustIDur.empty() && !b.txtCustEDur.empty() && !b.txtCustILift.empty() &&
      !b.txtCustELift.empty() && !b.txtCustICL.empty() && !b.txtCustECL.empty()) {
    // A lift below 1 was typed in inches: the box is rewritten in thousandths.
    auto thousandths = [](std::string& box) {
      const double lift = LeadingValue(box);
      if (lift < 1) {
        const double scaled = lift * 1000.0;
        if (!std::isfinite(scaled)) return false;
        box = SignedText(scaled);
      }
      return true;
    };
    if (!thousandths(nb.txtCustILift) || !thousandths(nb.txtCustELift)) return failed;
    CamRowValues v;
    v.IntDur = LeadingValue(nb.txtCustIDur);
    v.ExhDur = LeadingValue(nb.txtCustEDur);
    v.IntLift = LeadingValue(nb.txtCustILift);
    v.ExhLift = LeadingValue(nb.txtCustELift);
    v.IntCL = LeadingValue(nb.txtCustICL);
    v.ExhCL = LeadingValue(nb.txtCustECL);
    v.LobeSep = (v.IntCL + v.ExhCL) / 2;
    auto row = BuildCamRow(v, e.CAM);
    if (!row) return failed;
    n.CAM = std::move(*row);
  }

  if (!single(b.txtCustGask, n.GASKET) || !single(b.txtCustRatio, n.ROCKER) ||
      !single(b.txtCustDeck, n.DECK))
    return failed;

  ShopWriteBackResult r;
  r.ok = true;
  r.combination = std::move(n);
  r.fields = std::move(nf);
  r.boxes = std::move(nb);
  const EngineCombination& c = r.combination;
  auto& steps = r.followUps;
  steps.push_back({ShopStep::EnableMainWindow, {}, {}});
  steps.push_back({ShopStep::HideShop, {}, {}});
  if (c.ManBarrels == 2 && c.Barrels == 4) {
    steps.push_back({ShopStep::ShowMessage, std::string(kBadCombinationText),
                     std::string(kBadCombinationTitle)});
    steps.push_back({ShopStep::BtnManClick, {}, {}});
  }
  steps.push_back({ShopStep::CheckClearance, {}, {}});
  // An empty head row reads 0 and counts as closed.
  if (c.VOLP > 0.0f && LeadingValue(Left(c.HEAD, 4)) < 112 && IsBigBlockChevy(c.enginetype)) {
    steps.push_back({ShopStep::ShowMessage, std::string(kClosedChamberText),
                     std::string(kClosedChamberTitle)});
  }
  steps.push_back({ShopStep::CheckDeck, {}, {}});
  steps.push_back({ShopStep::UpdateSum, {}, {}});
  steps.push_back({ShopStep::FrmEnable, {}, {}});
  steps.push_back({ShopStep::DisableAndCloseShop, {}, {}});
  return r;
}

}  // namespace plemvar
