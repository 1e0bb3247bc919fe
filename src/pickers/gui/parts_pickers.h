// The six parts pickers: hidden frames of the main window ("Camshafts",
// "Pistons", "Rods", "Heads", "Manifolds", "Carburetors"), each with one
// option per make (one group), a list of catalog rows in a fixed-pitch font,
// OK and Cancel.
//
// A picker is opened by its "Parts Catalogs" button (the main window's
// btnCams_Click ... btnCarbs_Click, defined with the pickers), which puts the
// main window in its disabled state, enables the makes that serve the engine,
// lists the default make's rows and shows the frame. A make option's click
// refills the list with that make's rows for the current engine. OK reads the
// highlighted row into the engine combination with the picker's own messages
// and checks; Cancel closes the frame and changes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace plemvar {

class MainWindow;

// One picker frame: its make options (in the order they are shown), the
// column header where the picker has one, the list, OK and Cancel.
struct CatalogPicker {
  ui::Frame frame;
  std::vector<std::unique_ptr<ui::OptionButton>> options;
  std::unique_ptr<ui::Label> header;
  ui::ListBox list;
  ui::Button ok, cancel;

  // The option captioned `caption`, or null.
  ui::OptionButton* option(std::string_view caption) const;
  // The caption of the selected option; "" when none is selected.
  std::string selectedCaption() const;
  // The captions of the enabled options, in the order they are shown.
  std::vector<std::string> enabledCaptions() const;
  // Every option disabled except the one captioned `keep`.
  void disableAllBut(std::string_view keep);
  // The heading lines over the list, their words over the list's columns.
  void addHeader(const char* name, std::string text, ui::Twips place);

  // Built by PartsPickers, which also places the options and the header.
  CatalogPicker(ui::Container& parent, const char* frameName, const char* caption, ui::Twips place,
                const char* listName, ui::Twips listPlace, const char* okName, ui::Twips okPlace,
                const char* cancelName, ui::Twips cancelPlace);
};

class PartsPickers {
 public:
  // The six frames of the main window, each built hidden and in its start
  // state when first needed; a frame keeps its state from then on.
  explicit PartsPickers(MainWindow& w);
  ~PartsPickers();
  PartsPickers(const PartsPickers&) = delete;
  PartsPickers& operator=(const PartsPickers&) = delete;

  CatalogPicker& cams();     // frmCams, lstCam, lblCam1, btnCamOK, btnCamCancel
  CatalogPicker& pistons();  // frmPistons, lstPistons, lblPistons, btnPistOK, btnPistCancel
  CatalogPicker& rods();     // frmRods, lstRod, btnRodOK, btnRodCancel
  CatalogPicker& heads();    // frmHeads, lstHead, lblHead1, btnHeadsOK, btnHeadCancel
  CatalogPicker& man();      // frmMan, lstMan, btnManOK, btnManCancel
  CatalogPicker& carb();     // frmCarb, lstCrb, btnCrbOK, btnCarbCancel
  // True when the frame has been built.
  bool built(const char* frameName) const;

  // ---- Openers (the "Parts Catalogs" buttons)
  void openCams();
  void openPistons();
  void openRods();
  void openHeads();
  void openMan();
  void openCarbs();

  // ---- Catalog loaders: a make option's click; also run by the openers.
  void wire(CatalogPicker& p, void (PartsPickers::*load)(std::string_view), void (PartsPickers::*ok)(),
            void (PartsPickers::*cancel)());
  void loadCams(std::string_view make);
  void loadPistons(std::string_view make);
  void loadRods(std::string_view make);
  void loadHeads(std::string_view make);
  void loadMan(std::string_view make);
  void loadCarbs(std::string_view make);

  // ---- OK and Cancel
  void btnCamOK_Click();
  void btnCamCancel_Click();
  void btnPistOK_Click();
  void btnPistCancel_Click();
  void btnRodOK_Click();
  void btnRodCancel_Click();
  void btnHeadsOK_Click();
  void btnHeadCancel_Click();
  void btnManOK_Click();
  void btnManCancel_Click();
  void btnCrbOK_Click();
  void btnCarbCancel_Click();

 private:
  // The engine test of every opener but the carburetors': false (after the
  // message and frmEnable) when no engine is chosen.
  bool engineChosen();
  // Steps 5 to 8 of an opener: the default make's list, its option selected,
  // the parts instruction, the frame shown.
  void finishOpening(CatalogPicker& p, std::string_view defaultMake, void (PartsPickers::*load)(std::string_view));
  void close(CatalogPicker& p);

  // The frames as designed, each hidden in its start state.
  void buildCams();
  void buildPistons();
  void buildRods();
  void buildHeads();
  void buildMan();
  void buildCarb();
  CatalogPicker& picker(std::unique_ptr<CatalogPicker>& p, void (PartsPickers::*build)());

  MainWindow& w_;
  std::unique_ptr<CatalogPicker> cams_, pistons_, rods_, heads_, man_, carb_;
};

}  // namespace plemvar
