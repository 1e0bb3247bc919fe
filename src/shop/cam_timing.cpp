#include "shop/cam_timing.h"

#include <cmath>

#include "base/numtext.h"
#include "shop/cam_row.h"

namespace plemvar {
namespace {

// A box's value in the conversions. A number too large for a double (a
// duration of hundreds of digits) reads as infinite: the box cannot use it,
// and it counts as 0, like text without a number.
double Val(const std::string& text) {
  const double value = LeadingValue(text);
  return std::isfinite(value) ? value : 0;
}
// A result that is not finite (typed values so large that a sum overflows)
// never shows as "Inf" or "NaN": the box gets 0, as for an entry it cannot use.
void Put(std::string& box, double value) { box = SignedText(std::isfinite(value) ? value : 0.0); }

}  // namespace

std::string& BoxText(CamToolBoxes& b, CamToolBox box) {
  switch (box) {
    case CamToolBox::IntDur: return b.txtIntDur;
    case CamToolBox::ExhDur: return b.txtExhDur;
    case CamToolBox::IntCL: return b.txtIntCL;
    case CamToolBox::ExhCL: return b.txtExhCL;
    case CamToolBox::LobeSep: return b.txtLobeSep;
    case CamToolBox::Advance: return b.txtAdvance;
    case CamToolBox::IntOpen: return b.txtIntOpen;
    case CamToolBox::IntClose: return b.txtIntClose;
    case CamToolBox::ExhOpen: return b.txtExhOpen;
    case CamToolBox::ExhClose: return b.txtExhClose;
  }
  return b.txtIntDur;
}

const std::string& BoxText(const CamToolBoxes& b, CamToolBox box) {
  return BoxText(const_cast<CamToolBoxes&>(b), box);
}

void CalcEvents(CamToolBoxes& b) {
  if (b.txtIntDur.empty() || b.txtExhDur.empty() || b.txtIntCL.empty() || b.txtExhCL.empty()) {
    b.txtIntOpen.clear();
    b.txtIntClose.clear();
    b.txtExhOpen.clear();
    b.txtExhClose.clear();
    return;
  }
  Put(b.txtIntOpen, Val(b.txtIntDur) / 2 - Val(b.txtIntCL));
  Put(b.txtIntClose, Val(b.txtIntDur) / 2 + Val(b.txtIntCL) - 180);
  Put(b.txtExhOpen, Val(b.txtExhDur) / 2 + Val(b.txtExhCL) - 180);
  Put(b.txtExhClose, Val(b.txtExhDur) / 2 - Val(b.txtExhCL));
}

void CalcDur(CamToolBoxes& b) {
  if (b.txtIntOpen.empty() || b.txtIntClose.empty() || b.txtExhOpen.empty() ||
      b.txtExhClose.empty())
    return;
  Put(b.txtIntDur, Val(b.txtIntOpen) + 180 + Val(b.txtIntClose));
  Put(b.txtExhDur, Val(b.txtExhOpen) + 180 + Val(b.txtExhClose));
  // The durations are read back from their boxes, as written.
  Put(b.txtIntCL, Val(b.txtIntDur) / 2 - Val(b.txtIntOpen));
  Put(b.txtExhCL, Val(b.txtExhDur) / 2 - Val(b.txtExhClose));
  CalcLSAdv(b);
}

void CalcCL(CamToolBoxes& b) {
  if (b.txtLobeSep.empty() || b.txtAdvance.empty()) return;
  Put(b.txtIntCL, Val(b.txtLobeSep) - Val(b.txtAdvance));
  Put(b.txtExhCL, Val(b.txtLobeSep) + Val(b.txtAdvance));
}

void CalcLSAdv(CamToolBoxes& b) {
  if (b.txtIntCL.empty() || b.txtExhCL.empty()) return;
  Put(b.txtLobeSep, (Val(b.txtIntCL) + Val(b.txtExhCL)) / 2);
  Put(b.txtAdvance, (Val(b.txtExhCL) - Val(b.txtIntCL)) / 2);
}

void ClampAdvance(CamToolBoxes& b) {
  // Read as typed: a number too large for a double is above 8 too.
  if (LeadingValue(b.txtAdvance) > 8) b.txtAdvance = "8";
  if (LeadingValue(b.txtAdvance) < -8) b.txtAdvance = "-8";
}

void CamToolEnter(CamToolBoxes& b, CamToolBox box) {
  switch (box) {
    case CamToolBox::IntDur:
    case CamToolBox::ExhDur:
    case CamToolBox::LobeSep:
    case CamToolBox::Advance:
      CalcCL(b);
      CalcEvents(b);
      break;
    case CamToolBox::IntCL:
    case CamToolBox::ExhCL:
      CalcLSAdv(b);
      CalcEvents(b);
      break;
    case CamToolBox::IntOpen:
    case CamToolBox::IntClose:
    case CamToolBox::ExhOpen:
    case CamToolBox::ExhClose:
      CalcDur(b);
      break;
  }
}

void CamToolLeave(CamToolBoxes& b, CamToolBox box) {
  switch (box) {
    case CamToolBox::IntDur:
    case CamToolBox::ExhDur:
      break;  // leaving a duration recalculates nothing
    case CamToolBox::Advance:
      ClampAdvance(b);
      CamToolEnter(b, box);
      break;
    default:
      CamToolEnter(b, box);
      break;
  }
}

void CamToolPaintFill(CamToolBoxes& b, std::string_view cam) {
  if (!cam.empty()) {
    b.txtIntDur = Columns(cam, 2, 4);
    b.txtExhDur = Columns(cam, 6, 8);
    b.txtIntCL = Columns(cam, 22, 24);
    b.txtExhCL = Columns(cam, 26, 28);
    Put(b.txtLobeSep, (Val(b.txtIntCL) + Val(b.txtExhCL)) / 2);
    Put(b.txtAdvance, (Val(b.txtExhCL) - Val(b.txtIntCL)) / 2);
  } else {
    b.txtIntDur.clear();
    b.txtExhDur.clear();
    b.txtIntCL.clear();
    b.txtExhCL.clear();
    b.txtLobeSep.clear();
    b.txtAdvance.clear();
  }
  CalcEvents(b);
}

UseCamResult UseThisCam(const CamToolBoxes& b, std::string_view cam) {
  if (b.txtIntDur.empty() || b.txtExhDur.empty() || b.txtIntCL.empty() || b.txtExhCL.empty())
    return {UseCamOutcome::NothingToDo, {}};
  // With no cam chosen there is no row to rewrite, and a row that ends before
  // the lobe separation's first column has no place for it: the camshaft error.
  if (cam.size() < static_cast<size_t>(kCamLobeSep.from)) return {UseCamOutcome::Failed, {}};
  // Read as typed: a value too large for the row, infinite ones included, is
  // the camshaft error.
  CamRowValues v;
  v.IntDur = LeadingValue(b.txtIntDur);
  v.ExhDur = LeadingValue(b.txtExhDur);
  v.IntLift = ColumnValue(cam, 12, 14);
  v.ExhLift = ColumnValue(cam, 16, 18);
  v.IntCL = LeadingValue(b.txtIntCL);
  v.ExhCL = LeadingValue(b.txtExhCL);
  v.LobeSep = (v.IntCL + v.ExhCL) / 2;
  auto row = BuildCamRow(v, cam);
  if (!row) return {UseCamOutcome::Failed, {}};
  return {UseCamOutcome::Stored, std::move(*row)};
}

CamToolFigure TimingFigure() {
  constexpr double cx = 2760, cy = 3360;
  return CamToolFigure{
      {{{cx, cy, 600, 4.0, 1.94, kFigureBlue}, {cx, cy, 800, 1.2, 5.4, kFigureRed}}},
      {{{cx, cy, 2391, 2363, kFigureBlue},
        {cx, cy, 2116, 4125, kFigureBlue},
        {cx, cy, 3129, 2363, kFigureRed},
        {cx, cy, 3404, 4125, kFigureRed}}},
  };
}

}  // namespace plemvar
