/*
 * Builds the main window's six parts-catalog frames on first use, opens them, fills their lists
 * from the catalogs and copies the chosen row into the main window's combination. A "Parts
 * Catalogs" button calls an opener, which disables the main window, checks that an engine is set
 * (except for carburetors), enables the makes that serve the engine and loads the default make's
 * list. Clicking a make reloads the list from the main window's current engine type, bore or
 * barrels. OK reads the row into the main window's fields and refreshes the summary; Cancel only
 * hides. Every exit re-enables the main window except a refused carburetor, which keeps the picker
 * open.
 */
#include "pickers/gui/parts_pickers.h"

#include <algorithm>

#include "app/gui/main_window.h"
#include "catalogs/cams/cam_catalog.h"
#include "catalogs/pistons/piston_catalog.h"
#include "pickers/carb_catalog.h"
#include "pickers/head_catalog.h"
#include "pickers/manifold_catalog.h"
#include "pickers/piston_enabling.h"
#include "pickers/rod_catalog.h"
#include "pickers/row_readers.h"
#include "ui/responder.h"

namespace plemvar {

using ui::Twips;

namespace {

// Shown when bore or stroke is zero; the opener then re-enables the main window and shows no
// picker.
constexpr const char* kNoEngineMessage = "You must first select an engine";
constexpr const char* kNoCamMessage = "A cam was not selected";
constexpr const char* kNoPistonsMessage = "No pistons were selected";
// Shown as a warning only for one engine type, and only after a non-empty cam has been stored.
constexpr const char* kFordFeCamMessage =
    "All Ford FE cams do not interchange because of differences in the oil passages in the blocks.  Make sure "
    "that this cam will work with your engine.";

// Column headers, in the list's fixed-pitch type with each word over its
// column of the rows: a cam row has its durations at 2-8, lifts at 12-18,
// centerlines at 22-28, lobe separation at 32-34 and lifter code at 39-40; a
// piston row its bore at 2-6, compression height at 12-16, dome at 21-27 and
// typical ratio at 28-38.
constexpr const char* kCamHeader =
    ".050 Dur     Lift    Centers   Lobe Lifter\r"
    " Int/Exh   Int/Exh   Int/Exh   Sep   Type";
// One line, where the cam header is two lines joined by "\r"; each sits in a label placed just
// above its list.
constexpr const char* kPistonHeader = " Bore      C.H.      Dome    Typ. C.R.";

// One make option of a picker as designed: its control name and caption.
struct PickerOptionSpec {
  // The caption is shown and is also the key that option(), selectedCaption and the catalog
  // lookups compare against, so it must match the catalog's captions exactly.
  const char* name;
  std::string_view caption;
};

// The make options of each picker, in the order they are shown.
constexpr PickerOptionSpec kCamOptions[] = {
    {"optCamOEM", "OEM"},
    {"optCamCamM", "Cam Motion"},
    {"optCamCamT", "Cam Techniques"},
    {"optCamComp", "Competition Cams"},
    {"optCamCrane", "Crane"},
    {"optCamCrower", "Crower"},
    {"optCamEdle", "Edelbrock"},
    {"optCamIsky", "Isky"},
    {"optCamLunati", "Lunati"},
    {"optCamSchn", "Schneider"},
    {"optCamSSI", "Super Stock Industries"},
    {"optCamTRW", "TRW"},
    {"optCamUltra", "Ultradyne"},
    {"optCamWolv", "Wolverine"},
};
// Fifteen options in two columns make eight rows; the last starts at 240 + 7 × 255 = 2025 twips,
// above the header at 2400.
constexpr PickerOptionSpec kPistonOptions[] = {
    {"optPistOEM", "OEM"},
    {"optPistArias", "Arias"},
    {"OptpistBRC", "BRC"},
    {"optPistCA", "Childs and Albert"},
    {"optPistDia", "Diamond"},
    {"optPistJE", "JE Pistons"},
    {"optPistLunati", "Lunati"},
    {"optPistManley", "Manley"},
    {"OptpistProbe", "Probe"},
    {"optPistRoss", "Ross"},
    {"optPistSilvo", "Silv-O-Lite"},
    {"optPistSpeed", "Speed-Pro"},
    {"OptpistSRP", "SRP"},
    {"optPistTRW", "TRW"},
    {"optPistWiseco", "Wiseco"},
};
// Eleven options in one column starting at 300: the last ends at 300 + 11 × 255 = 3105, and each
// is 2100 wide from 120, ending at 2220, just left of the list at 2280.
constexpr PickerOptionSpec kRodOptions[] = {
    {"optRodOEM", "OEM"},
    {"optRodCallies", "Callies"},
    {"optRodCarri", "Carrillo"},
    {"optRodCA", "Childs  Albert"},
    {"optRodCrower", "Crower"},
    {"optRodFerrea", "Ferrea"},
    {"optRodLunati", "Lunati"},
    {"optRodManley", "Manley"},
    {"optRodMerch", "Merchart"},
    {"optRodOliver", "Oliver"},
    {"optRodProbe", "Probe"},
};
// Six options in three columns of 1920 make two rows, at 240 and 495, above the header at 885.
constexpr PickerOptionSpec kHeadOptions[] = {
    {"optHeadOEM", "OEM"},
    {"optHeadBrodix", "Brodix"},
    {"optHeadEdel", "Edelbrock"},
    {"optHeadTwist", "Trick Flow Spl ."},
    {"optHeadAFR", "Air Flow Res"},
    {"optHeadWorld", "World"},
};
// Five options in three columns of 1740 make two rows, the second holding two options.
constexpr PickerOptionSpec kManOptions[] = {
    {"optManOEM", "OEM"},
    {"optManEdel", "Edelbrock"},
    {"optManHolley", "Holley"},
    {"optManOffen", "Offenhauser"},
    {"optManWei", "Weiand"},
};
// Four options in four columns of 1380 make one row at lefts 120, 1500, 2880 and 4260, above the
// list at 600.
constexpr PickerOptionSpec kCarbOptions[] = {
    {"optCrbCarter", "Carter"},
    {"optCrbEdel", "Edelbrock"},
    {"optCrbHolley", "Holley"},
    {"optCrbRoch", "Rochester"},
};

// Option buttons in `columns` columns of `columnWidth`, filled row by row
// from the frame's top left.
template <std::size_t N>
void AddOptions(CatalogPicker& p, const PickerOptionSpec (&specs)[N], int columns, int columnWidth, int top = 240) {
  // The row step and the option height are the same, so rows of options touch without a gap.
  constexpr int kPitch = 255;
  // Example: index 5 in two columns of 3000 gives column 1, row 2, so the option sits at left
  // 3120, top 750, width 2940.
  for (std::size_t i = 0; i < N; ++i) {
    int col = static_cast<int>(i) % columns;
    int row = static_cast<int>(i) / columns;
    p.options.push_back(std::make_unique<ui::OptionButton>(
        p.frame, specs[i].name, std::string(specs[i].caption),
        Twips{120 + col * columnWidth, top + row * kPitch, columnWidth - 60, kPitch}));
  }
}

// Clearing first makes a make change replace the list; an empty span leaves it empty.
void Fill(ui::ListBox& list, std::span<const std::string_view> rows) {
  list.clear();
  for (std::string_view row : rows) list.addItem(std::string(row));
}

// Captions are compared whole and with case.
bool HasCaption(const std::vector<std::string_view>& captions, std::string_view caption) {
  return std::find(captions.begin(), captions.end(), caption) != captions.end();
}

}  // namespace

// ---- CatalogPicker -------------------------------------------------------------

CatalogPicker::CatalogPicker(ui::Container& parent, const char* frameName, const char* caption, Twips place,
                             const char* listName, Twips listPlace, const char* okName, Twips okPlace,
                             const char* cancelName, Twips cancelPlace)
    : frame(parent, frameName, caption, place),
      list(frame, listName, listPlace),
      ok(frame, okName, "OK", okPlace),
      cancel(frame, cancelName, "Cancel", cancelPlace) {
  // The frame hides what lies under it; the list keeps its white ground.
  frame.setBackColor(ui::kGrey);
  list.setBackColor(ui::kWhite);
  // A fixed-pitch list keeps each row's fields under the header words laid out for its columns.
  list.setMonospace(true);
  // Opened, the list has the focus; closed, the picker's launcher gets it back.
  frame.setPopUp();
}

// Gives the first option with exactly this caption, or nullptr; buildRods uses the result without
// a test, so the caption it asks for must stay in kRodOptions.
ui::OptionButton* CatalogPicker::option(std::string_view caption) const {
  for (const auto& o : options)
    if (o->caption() == caption) return o.get();
  return nullptr;
}

// The first option whose value is set; an empty string when none is, which the make lookups treat
// as unknown.
std::string CatalogPicker::selectedCaption() const {
  for (const auto& o : options)
    if (o->value()) return o->caption();
  return {};
}

// In option order, with the captions copied out.
std::vector<std::string> CatalogPicker::enabledCaptions() const {
  std::vector<std::string> out;
  for (const auto& o : options)
    if (o->enabled()) out.push_back(o->caption());
  return out;
}

// Only disables: the kept option keeps whatever enabled state it had, and the openers enable the
// others afterwards.
void CatalogPicker::disableAllBut(std::string_view keep) {
  for (const auto& o : options)
    if (o->caption() != keep) o->setEnabled(false);
}

// Replaces any earlier header and aligns it with the list's columns.
void CatalogPicker::addHeader(const char* name, std::string text, ui::Twips place) {
  header = std::make_unique<ui::Label>(frame, name, std::move(text), place);
  header->headColumnsOf(list);
}

// ---- The frames as designed -------------------------------------------------------

PartsPickers::PartsPickers(MainWindow& w) : w_(w) {}

// Builds on first access through the main window's addControls; the build member must fill p
// before it is dereferenced, and each build does so with make_unique.
CatalogPicker& PartsPickers::picker(std::unique_ptr<CatalogPicker>& p, void (PartsPickers::*build)()) {
  if (!p) w_.addControls([this, build] { (this->*build)(); });
  return *p;
}

// Each accessor pairs its member with its build step, so any use of a picker builds it first.
CatalogPicker& PartsPickers::cams() { return picker(cams_, &PartsPickers::buildCams); }
CatalogPicker& PartsPickers::pistons() { return picker(pistons_, &PartsPickers::buildPistons); }
CatalogPicker& PartsPickers::rods() { return picker(rods_, &PartsPickers::buildRods); }
CatalogPicker& PartsPickers::heads() { return picker(heads_, &PartsPickers::buildHeads); }
CatalogPicker& PartsPickers::man() { return picker(man_, &PartsPickers::buildMan); }
CatalogPicker& PartsPickers::carb() { return picker(carb_, &PartsPickers::buildCarb); }

// Reports whether a frame of this name exists without building one; the names are compared as
// text.
bool PartsPickers::built(const char* frameName) const {
  for (const auto* p : {&cams_, &pistons_, &rods_, &heads_, &man_, &carb_})
    if (*p && (*p)->frame.name() == frameName) return true;
  return false;
}

// As designed: "OEM" selected, "Carter" for the carburetors; the rods start
// on "Oliver", disabled, with "OEM" enabled but not selected. The opener
// sets every make's enabled state. Every frame starts hidden.

void PartsPickers::buildCams() {
  // Every frame is placed at the main window's top left, its list, OK and Cancel at fixed twip
  // places inside it.
  cams_ = std::make_unique<CatalogPicker>(w_, "frmCams", "Camshafts", Twips{0, 0, 6135, 4935}, "lstCam",
                                          Twips{120, 2460, 4455, 2295}, "btnCamOK", Twips{4800, 2460, 1215, 375},
                                          "btnCamCancel", Twips{4800, 2955, 1215, 375});
  CatalogPicker& p = *cams_;
  AddOptions(p, kCamOptions, 2, 3000);
  p.addHeader("lblCam1", kCamHeader, Twips{120, 2025, 4455, 420});
  p.options.front()->setValue(true);
  p.disableAllBut("OEM");
  wire(p, &PartsPickers::loadCams, &PartsPickers::btnCamOK_Click, &PartsPickers::btnCamCancel_Click);
}

void PartsPickers::buildPistons() {
  pistons_ = std::make_unique<CatalogPicker>(w_, "frmPistons", "Pistons", Twips{0, 0, 6015, 4935}, "lstPistons",
                                             Twips{120, 2640, 4335, 2115}, "btnPistOK", Twips{4680, 2640, 1215, 375},
                                             "btnPistCancel", Twips{4680, 3135, 1215, 375});
  CatalogPicker& p = *pistons_;
  AddOptions(p, kPistonOptions, 2, 3000);
  p.addHeader("lblPistons", kPistonHeader, Twips{120, 2400, 4335, 225});
  p.options.front()->setValue(true);
  p.disableAllBut("OEM");
  wire(p, &PartsPickers::loadPistons, &PartsPickers::btnPistOK_Click, &PartsPickers::btnPistCancel_Click);
}

void PartsPickers::buildRods() {
  rods_ = std::make_unique<CatalogPicker>(w_, "frmRods", "Rods", Twips{0, 0, 5295, 3735}, "lstRod",
                                          Twips{2280, 300, 2895, 2745}, "btnRodOK", Twips{2280, 3180, 1215, 375},
                                          "btnRodCancel", Twips{3960, 3180, 1215, 375});
  CatalogPicker& p = *rods_;
  AddOptions(p, kRodOptions, 1, 2160, 300);
  // The rods start on a make other than the first, and only the "OEM" option stays enabled until
  // the opener runs.
  p.option("Oliver")->setValue(true);
  p.disableAllBut("OEM");
  wire(p, &PartsPickers::loadRods, &PartsPickers::btnRodOK_Click, &PartsPickers::btnRodCancel_Click);
}

void PartsPickers::buildHeads() {
  heads_ = std::make_unique<CatalogPicker>(w_, "frmHeads", "Heads", Twips{0, 0, 5730, 4755}, "lstHead",
                                           Twips{120, 1320, 5490, 2775}, "btnHeadsOK", Twips{2880, 4215, 1215, 375},
                                           "btnHeadCancel", Twips{4395, 4215, 1215, 375});
  CatalogPicker& p = *heads_;
  AddOptions(p, kHeadOptions, 3, 1920);
  // The header text comes from the head catalog, so it follows that catalog's row layout.
  p.addHeader("lblHead1", std::string(kHeadColumnHeader), Twips{120, 885, 5490, 420});
  p.options.front()->setValue(true);
  p.disableAllBut("OEM");
  wire(p, &PartsPickers::loadHeads, &PartsPickers::btnHeadsOK_Click, &PartsPickers::btnHeadCancel_Click);
}

void PartsPickers::buildMan() {
  man_ = std::make_unique<CatalogPicker>(w_, "frmMan", "Manifolds", Twips{0, 0, 5175, 3990}, "lstMan",
                                         Twips{120, 840, 4935, 2535}, "btnManOK", Twips{2280, 3480, 1215, 375},
                                         "btnManCancel", Twips{3840, 3480, 1215, 375});
  CatalogPicker& p = *man_;
  AddOptions(p, kManOptions, 3, 1740);
  // The list shows a manifold's name and runner type; the data part of the
  // row lies beyond its right edge.
  p.list.setHorizontalScroll(false);
  p.options.front()->setValue(true);
  p.disableAllBut("OEM");
  wire(p, &PartsPickers::loadMan, &PartsPickers::btnManOK_Click, &PartsPickers::btnManCancel_Click);
}

void PartsPickers::buildCarb() {
  carb_ = std::make_unique<CatalogPicker>(w_, "frmCarb", "Carburetors", Twips{0, 0, 6270, 3735}, "lstCrb",
                                          Twips{120, 600, 4695, 3015}, "btnCrbOK", Twips{4935, 600, 1215, 375},
                                          "btnCarbCancel", Twips{4935, 1095, 1215, 375});
  CatalogPicker& p = *carb_;
  // No disableAllBut here, so every carburetor make stays enabled from the start.
  AddOptions(p, kCarbOptions, 4, 1380);
  p.options.front()->setValue(true);
  wire(p, &PartsPickers::loadCarbs, &PartsPickers::btnCrbOK_Click, &PartsPickers::btnCarbCancel_Click);
}

// Defined here, where CatalogPicker is a complete type, as the unique_ptr members need.
PartsPickers::~PartsPickers() = default;

// The make options load their lists, OK and Cancel run their steps; the
// frame starts hidden. Wired after the start selection, which loads nothing.
void PartsPickers::wire(CatalogPicker& p, void (PartsPickers::*load)(std::string_view), void (PartsPickers::*ok)(),
                        void (PartsPickers::*cancel)()) {
  // Each lambda captures its option's caption by value when wired, so a click loads that make's
  // list whatever is selected later.
  for (const auto& o : p.options) o->onClick = [this, load, c = o->caption()] { (this->*load)(c); };
  p.ok.onClick = [this, ok] { (this->*ok)(); };
  p.cancel.onClick = [this, cancel] { (this->*cancel)(); };
  // Hidden until finishOpening shows it.
  p.frame.setVisible(false);
}

// ---- Common steps -------------------------------------------------------------------

bool PartsPickers::engineChosen() {
  // Compared exactly with zero: a negative bore or stroke passes.
  if (w_.BORE == 0 || w_.STROKE == 0) {
    // The main window was disabled by the opener; re-enabling here undoes that, since no picker
    // will open.
    ui::MsgBox(kNoEngineMessage, "Error");
    w_.frmEnable();
    return false;
  }
  return true;
}

void PartsPickers::finishOpening(CatalogPicker& p, std::string_view defaultMake,
                                 void (PartsPickers::*load)(std::string_view)) {
  (this->*load)(defaultMake);
  // Raises the option's click (the same list again) only when another make
  // was selected.
  if (ui::OptionButton* o = p.option(defaultMake)) o->setValue(true);
  w_.ShowPartsIns();
  // Over anything else open in the main window (the Machine Shop may open
  // the manifolds beside another picker).
  p.frame.bringToFront();
  // Shown last, after the list is filled and the frame raised.
  p.frame.setVisible(true);
}

void PartsPickers::close(CatalogPicker& p) {
  // Re-enables the main window disabled by the opener; the combination is left untouched.
  w_.frmEnable();
  p.frame.setVisible(false);
}

// ---- Openers ------------------------------------------------------------------------

void PartsPickers::openCams() {
  // Disabled before the engine test; engineChosen re-enables the main window when it fails.
  w_.frmDisable();
  if (!engineChosen()) return;
  // Exactly the makes with cams filed for the engine's group.
  cams().disableAllBut("OEM");
  for (const auto& o : cams().options)
    if (!camRows(o->caption(), w_.enginetype).empty()) o->setEnabled(true);
  finishOpening(cams(), "OEM", &PartsPickers::loadCams);
}

void PartsPickers::openPistons() {
  w_.frmDisable();
  if (!engineChosen()) return;
  // The picker's own table by engine type and bore; it may disable "OEM".
  std::vector<std::string_view> on = PistonMakesEnabled(w_.enginetype, w_.BORE);
  // Every option is set either way, so unlike the other pickers this one can disable "OEM" or
  // enable makes left disabled from earlier.
  for (const auto& o : pistons().options) o->setEnabled(HasCaption(on, o->caption()));
  // The default make also depends on engine type and bore; if it names no option, the selection
  // stays as it was.
  finishOpening(pistons(), defaultPistonMake(w_.enginetype, w_.BORE), &PartsPickers::loadPistons);
}

void PartsPickers::openRods() {
  w_.frmDisable();
  if (!engineChosen()) return;
  rods().disableAllBut("OEM");
  std::vector<std::string_view> on = RodMakesServing(w_.enginetype);
  for (const auto& o : rods().options)
    if (HasCaption(on, o->caption())) o->setEnabled(true);
  finishOpening(rods(), "OEM", &PartsPickers::loadRods);
}

void PartsPickers::openHeads() {
  w_.frmDisable();
  if (!engineChosen()) return;
  heads().disableAllBut("OEM");
  std::vector<std::string_view> on = HeadMakesServing(w_.enginetype);
  for (const auto& o : heads().options)
    if (HasCaption(on, o->caption())) o->setEnabled(true);
  finishOpening(heads(), "OEM", &PartsPickers::loadHeads);
}

void PartsPickers::openMan() {
  w_.frmDisable();
  if (!engineChosen()) return;
  man().disableAllBut("OEM");
  std::vector<std::string_view> on = ManifoldMakesServing(w_.enginetype);
  for (const auto& o : man().options)
    if (HasCaption(on, o->caption())) o->setEnabled(true);
  finishOpening(man(), "OEM", &PartsPickers::loadMan);
}

void PartsPickers::openCarbs() {
  // No engine test: the carburetors serve every engine, and every make is
  // always enabled.
  w_.frmDisable();
  // The default make is the first of the carburetor options.
  finishOpening(carb(), "Carter", &PartsPickers::loadCarbs);
}

// ---- Catalog loaders ------------------------------------------------------------------

void PartsPickers::loadCams(std::string_view make) { Fill(cams().list, camRows(make, w_.enginetype)); }
// Loaders read the main window's fields at each call, so a later change of engine, bore or barrels
// shows in the next list.
void PartsPickers::loadPistons(std::string_view make) {
  Fill(pistons().list, pistonRows(make, w_.enginetype, w_.BORE));
}
void PartsPickers::loadRods(std::string_view make) { Fill(rods().list, RodRows(make, w_.enginetype)); }
void PartsPickers::loadHeads(std::string_view make) { Fill(heads().list, HeadRows(make, w_.enginetype, w_.BORE)); }
void PartsPickers::loadMan(std::string_view make) {
  // The manifold rows depend on the barrels of the carburetor chosen, so choosing a carburetor
  // first narrows this list.
  Fill(man().list, ManifoldRows(make, w_.enginetype, w_.Barrels));
}
void PartsPickers::loadCarbs(std::string_view make) { Fill(carb().list, CarbRows(make)); }

// ---- Camshafts --------------------------------------------------------------------------

void PartsPickers::btnCamOK_Click() {
  std::string row = cams().list.text();
  if (row.empty()) ui::MsgBox(kNoCamMessage, "");
  // CamMfg changes only when the selected caption names a known cam make.
  if (const CamMake* make = findCamMake(cams().selectedCaption())) w_.CamMfg = std::string(make->makerName);
  w_.CAM = row;
  w_.frmEnable();
  cams().frame.setVisible(false);
  // The clearance check runs after CAM is stored, so it sees the new cam.
  w_.Check_Clearance();
  w_.UpdateSum();
  // The warning comes after the picker is hidden and the summary refreshed.
  if (!w_.CAM.empty() && w_.enginetype == "Ford FE block") ui::MsgBox(kFordFeCamMessage, "Warning");
}

void PartsPickers::btnCamCancel_Click() { close(cams()); }

// ---- Pistons ------------------------------------------------------------------------------

void PartsPickers::btnPistOK_Click() {
  std::string row = pistons().list.text();
  if (row.empty()) ui::MsgBox(kNoPistonsMessage, "");
  if (const PistonMake* make = findPistonMake(pistons().selectedCaption()))
    w_.PistonMfg = std::string(make->makerName);
  pistons().frame.setVisible(false);
  if (row.empty()) {
    w_.frmEnable();
    return;
  }
  PistonRowFields f = readPistonRow(row);
  // Bore, compression height and dome volume come from the row, and the displacement is recomputed
  // from the new bore with the current stroke.
  w_.BORE = f.PistonBore;
  w_.CH = f.CompHeight;
  w_.VOLP = f.DomeVolume;
  w_.CID = ComputeCID(w_.BORE, w_.STROKE);
  // Checks the new dome volume against the head already chosen.
  if (HeadClosedChamberWarning(w_.HEAD, w_.VOLP, w_.enginetype))
    ui::MsgBox(std::string(kClosedChamberMessage), "Warning");
  // The deck check follows every change of bore or compression height, as it follows a change of
  // rod length in btnRodOK_Click.
  w_.CheckDeck();
  w_.frmEnable();
  w_.Check_Clearance();
  w_.UpdateSum();
}

void PartsPickers::btnPistCancel_Click() { close(pistons()); }

// ---- Rods -----------------------------------------------------------------------------------

void PartsPickers::btnRodOK_Click() {
  std::string row = rods().list.text();
  if (row.empty()) ui::MsgBox(std::string(kNoRodsMessage), "");
  std::string_view name = RodMakerName(rods().selectedCaption());
  // RodMfg changes only when the selected caption names a known rod make.
  if (!name.empty()) w_.RodMfg = std::string(name);
  rods().frame.setVisible(false);
  // The rod length is read from the row text before the deck is checked against it.
  w_.ROD = ReadRodLength(row);
  w_.CheckDeck();
  w_.frmEnable();
  w_.UpdateSum();
}

void PartsPickers::btnRodCancel_Click() { close(rods()); }

// ---- Heads ----------------------------------------------------------------------------------

void PartsPickers::btnHeadsOK_Click() {
  std::string row = heads().list.text();
  // An empty row hides the picker and re-enables the main window without touching the combination.
  if (row.empty()) {
    ui::MsgBox(std::string(kNoHeadsMessage), "");
    heads().frame.setVisible(false);
    w_.frmEnable();
    return;
  }
  // A refused head exits the same way, leaving the head, its maker and the port work unchanged.
  if (HeadRefused(row, w_.enginetype)) {
    ui::MsgBox(std::string(kHeadRefusedMessage), "");
    heads().frame.setVisible(false);
    w_.frmEnable();
    return;
  }
  heads().frame.setVisible(false);
  std::string caption = heads().selectedCaption();
  std::string_view name = HeadMakerName(caption);
  // Port work is changed only for a known make; both the click step and the option's value are
  // set, so the stored choice and the shown option agree.
  if (!name.empty()) {
    w_.HeadMfg = std::string(name);
    // The port work follows the make: stock castings for OEM heads, cleaned
    // ports with a three-angle valve job for every other make.
    if (HeadPortWork(caption) == "stock") {
      w_.optPortStock_Click();
      w_.c().optPortStock.setValue(true);
    } else {
      w_.optPortClean_Click();
      w_.c().optPortClean.setValue(true);
    }
  }
  w_.HEAD = row;
  // The chamber volume comes from the same row stored in HEAD.
  w_.VCD = ReadHeadRow(row).VCD;
  // Checks the new head against the pistons already chosen, then against the manifold maker.
  if (HeadClosedChamberWarning(w_.HEAD, w_.VOLP, w_.enginetype))
    ui::MsgBox(std::string(kClosedChamberMessage), "Warning");
  if (HeadManifoldWarning(w_.ManMfg, w_.helpON, w_.enginetype))
    ui::MsgBox(std::string(kHeadManifoldMessage), "Warning");
  w_.frmEnable();
  w_.UpdateSum();
}

void PartsPickers::btnHeadCancel_Click() { close(heads()); }

// ---- Manifolds ------------------------------------------------------------------------------

void PartsPickers::btnManOK_Click() {
  std::string row = man().list.text();
  if (row.empty()) {
    ui::MsgBox(std::string(kNoManifoldMessage), "");
    // An empty row takes the cancel path: the picker is hidden and the main window re-enabled.
    btnManCancel_Click();
    return;
  }
  if (ManifoldEngineWarning(w_.helpON, w_.enginetype)) ui::MsgBox(std::string(kManifoldEngineMessage), "Warning");
  std::string_view name = ManifoldMakerName(man().selectedCaption());
  // ManMfg is stored before the row is read because ReadManifoldRow takes it as an argument.
  if (!name.empty()) w_.ManMfg = std::string(name);
  man().frame.setVisible(false);
  ManifoldReading r = ReadManifoldRow(row, w_.ManMfg);
  w_.ManBarrels = r.ManBarrels;
  w_.PLNMCOEFF = r.PLNMCOEFF;
  w_.HEAT = r.HEAT;
  w_.RCD = r.RCD;
  w_.Manifold = r.Manifold;
  // The summary refreshes before the main window is re-enabled, the reverse of the other OK steps.
  w_.UpdateSum();
  w_.frmEnable();
}

void PartsPickers::btnManCancel_Click() { close(man()); }

// ---- Carburetors ----------------------------------------------------------------------------

void PartsPickers::btnCrbOK_Click() {
  std::string row = carb().list.text();
  if (row.empty()) ui::MsgBox(std::string(kNoCarbMessage), "");
  CarbReading r = ReadCarbRow(row);
  // The barrels are set first because CarbRefused compares them with the manifold's barrels; on
  // refusal the old value is put back.
  const std::int16_t kept = w_.Barrels;
  w_.Barrels = r.Barrels;
  if (CarbRefused(w_.Barrels, w_.ManBarrels)) {
    // The picker stays open in the disabled state for another choice.
    ui::MsgBox(std::string(kCarbRefusedMessage), "Warning");
    w_.Barrels = kept;
    // Returns with the frame still shown and the main window disabled, and with no carburetor
    // field changed.
    return;
  }
  std::string_view name = CarbMakerName(carb().selectedCaption());
  if (!name.empty()) w_.CarbMfg = std::string(name);
  // Flow, flow-loss coefficient and venturi area change only after the carburetor is accepted.
  w_.CARBCFM = r.CARBCFM;
  w_.CCD = r.CCD;
  w_.VENTAREA = r.VENTAREA;
  carb().frame.setVisible(false);
  w_.UpdateSum();
  w_.frmEnable();
}

void PartsPickers::btnCarbCancel_Click() { close(carb()); }

// ---- The main window's "Parts Catalogs" buttons -------------------------------------------

void MainWindow::btnCarbs_Click() {
  // Each button step does nothing while the main window's controls do not exist, so no picker is
  // built then.
  if (hasControls()) pickers().openCarbs();
}
void MainWindow::btnCams_Click() {
  if (hasControls()) pickers().openCams();
}
void MainWindow::btnPistons_Click() {
  if (hasControls()) pickers().openPistons();
}
void MainWindow::btnMan_Click() {
  if (hasControls()) pickers().openMan();
}
void MainWindow::btnRods_Click() {
  if (hasControls()) pickers().openRods();
}
void MainWindow::btnHeads_Click() {
  if (hasControls()) pickers().openHeads();
}

}  // namespace plemvar
