/*
 * Tests the main window's start state, engine choice (family button, type option, list row, OK),
 * the lighting of the part, tool and dyno frames, the instruction panel and balloon tips,
 * plain-text labels and the handling of missing pictures. Every test reaches the window through
 * Form1 and its controls through c(), after SetUp has opened it by way of camtools(). Message
 * boxes are answered from answers.answers, which must be filled before the click that raises them.
 * Each box shown is recorded in answers.messages, so a test can check both its text and how many
 * appeared.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QToolButton>

#include "app/gui/deck_warning.h"
#include "app/gui/main_window.h"
#include "base/numtext.h"
#include "camhelp/gui/cam_select.h"
#include "camhelp/gui/crossref.h"
#include "dyno/gui/analysis.h"
#include "gui_test.h"
#include "pickers/gui/parts_pickers.h"
#include "shop/gui/camtools.h"
#include "shop/gui/machine_shop.h"

using namespace plemvar;

namespace {

// Fixture whose w() and k() shorten the paths to the main window and its controls, and whose
// chooseEngine runs the whole engine-type dialog in one call.
class MainWindowTest : public GuiTest {
 protected:
  MainWindow& w() { return Form1(); }
  MainWindow::Controls& k() { return Form1().c(); }
  void SetUp() override {
    GuiTest::SetUp();
    camtools();  // start-up: the toolkit's load step opens the main window
  }
  // A family button, option n, the row at `row` (-1: none), OK.
  void chooseEngine(const char* family, int option, int row) {
    // Any family other than "Chevy" or "Ford" falls to the Mopar button.
    ui::PictureButton& b = std::string(family) == "Chevy"  ? k().btnChevy
                           : std::string(family) == "Ford" ? k().btnFord
                                                           : k().btnMopar;
    b.click();
    // The option number is 1-based, so option 2 clicks optBS[1].
    k().optBS[static_cast<size_t>(option - 1)]->click();
    // A row of -1 leaves no row selected, so the OK that follows reports that no engine was
    // chosen.
    k().lstBS.setListIndex(row);
    k().btnBSok.click();
  }
};

const char* const kToolButtons[] = {"btnCarbs", "btnCams",   "btnPistons", "btnMan",     "btnRods",
                                    "btnHeads", "btnCustom", "btnCamTime", "btnCustInt", "btnAnalGraph"};

// The ten buttons in the part, machine-shop and dyno frames, with btnAnalGraph last; the tests
// treat that one apart because it lights only when every run part is set.
std::vector<ui::PictureButton*> ToolButtons(MainWindow::Controls& k) {
  return {&k.btnCarbs, &k.btnCams,   &k.btnPistons, &k.btnMan,     &k.btnRods,
          &k.btnHeads, &k.btnCustom, &k.btnCamTime, &k.btnCustInt, &k.btnAnalGraph};
}

TEST_F(MainWindowTest, StartsInTheNoEngineState) {
  EXPECT_TRUE(w().shown());
  EXPECT_FALSE(camtools().shown());
  EXPECT_EQ(k().lblInst.caption(), "Begin by selecting an Engine Family");
  EXPECT_TRUE(k().frmInst.visible());
  EXPECT_TRUE(w().helpON);
  EXPECT_FALSE(w().Disabled);
  EXPECT_TRUE(k().frmEngine.enabled());
  EXPECT_FALSE(k().frmParts.enabled());
  EXPECT_FALSE(k().frmMach.enabled());
  EXPECT_FALSE(k().frmDyno.enabled());
  for (auto* b : ToolButtons(k())) {
    EXPECT_EQ(b->backColor(), ui::kUnlit) << b->name();
    // A disabled look is a picture whose file name begins with "dis".
    EXPECT_EQ(b->pictureFile().substr(0, 3), "dis") << b->name();
    EXPECT_EQ(b->text(), "");
  }
  EXPECT_EQ(k().btnChevy.pictureFile(), "bowtie.bmp");
  EXPECT_EQ(k().imgInfo.pictureFile(), "help.bmp");
  EXPECT_FALSE(k().mnuCamSel->enabled());
  EXPECT_FALSE(k().mnuCrossRef->enabled());
  EXPECT_TRUE(k().mnuExhStreet->checked());
  EXPECT_TRUE(k().mnuFuelGas->checked());
  EXPECT_FALSE(k().mnuOptBase->checked());
  EXPECT_TRUE(k().mnuOptInsOn->checked());
  EXPECT_TRUE(k().optPortStock.value());
  EXPECT_EQ(w().Fuel, "gasoline");
  EXPECT_EQ(w().Exhaust, "street");
  EXPECT_EQ(w().Intake, "stock");
  EXPECT_EQ(k().sumCID.caption(), "");
  EXPECT_EQ(k().sumCR.caption(), "");
  EXPECT_FALSE(k().frmEngineType.visible());
  // No window but the main window and the hidden toolkit exists yet.
  EXPECT_FALSE(ui::formExists<AnalysisWindow>());
  EXPECT_FALSE(ui::formExists<MachineShopWindow>());
  EXPECT_FALSE(ui::formExists<CamSelectWindow>());
  EXPECT_FALSE(ui::formExists<CrossRefWindow>());
  EXPECT_FALSE(ui::formExists<DeckWarningWindow>());
  // The part, tool and dyno buttons lie in disabled frames: a click opens nothing
  // and leaves the window as it is. The family buttons respond.
  const std::string instructions = k().lblInst.caption();
  for (auto* b : ToolButtons(k())) {
    b->click();
    EXPECT_FALSE(w().Disabled) << b->name();
    EXPECT_TRUE(k().frmEngine.enabled()) << b->name();
    EXPECT_EQ(k().lblInst.caption(), instructions) << b->name();
  }
  // None of the clicks above raised a message box.
  EXPECT_TRUE(answers.messages.empty());
  auto& p = w().pickers();
  // None of the six part pickers opened its frame.
  for (auto* picker : {&p.cams(), &p.pistons(), &p.rods(), &p.heads(), &p.man(), &p.carb()})
    EXPECT_FALSE(picker->frame.visible()) << picker->frame.name();
  EXPECT_FALSE(k().frmCustInt.visible());
  EXPECT_FALSE(camtools().shown());
  EXPECT_FALSE(ui::formExists<AnalysisWindow>());
  EXPECT_FALSE(ui::formExists<MachineShopWindow>());
  EXPECT_FALSE(k().frmEngineType.visible());
  k().btnChevy.click();
  EXPECT_TRUE(k().frmEngineType.visible());
}

// One engine choice and the values it must set: family, option and row feed chooseEngine, key is
// the expected enginetype, and jour is the expected JOUR, empty outside the small-block Chevy
// types.
struct EngineCase {
  const char* family;
  int option, row;
  const char* key;
  float bore, stroke, cid, deck, gasket, rocker;
  const char* jour;
};

TEST_F(MainWindowTest, EngineChoiceAppliesTheTypeDefaults) {
  // The CIDs agree with eight cylinders of bore² × stroke × 0.7854, cut to one decimal: 4.0 × 4.0
  // × 3.48 × 0.7854 × 8 ≈ 349.85, listed as 349.8.
  const EngineCase cases[] = {
      {"Chevy", 1, 0, "SB Chevy - small journal", 3.875f, 3.0f, 283.0f, 9.025f, 0.016f, 1.5f, "B"},
      {"Chevy", 2, 4, "SB Chevy - big journal", 4.0f, 3.48f, 349.8f, 9.025f, 0.022f, 1.5f, "S"},
      {"Chevy", 2, 7, "SB Chevy - big journal", 4.125f, 3.25f, 347.4f, 9.025f, 0.038f, 1.5f, "S"},
      {"Chevy", 2, 2, "SB Chevy - big journal", 3.736f, 3.48f, 305.1f, 9.025f, 0.0f, 1.5f, "S"},  // no gasket given
      {"Chevy", 3, 0, "BB Chevy - cast iron", 4.094f, 3.76f, 395.9f, 9.8f, 0.022f, 1.7f, ""},
      {"Chevy", 3, 2, "BB Chevy - cast iron", 4.25f, 3.76f, 426.7f, 9.8f, 0.022f, 1.7f, ""},  // not above 4.25
      {"Chevy", 4, 0, "BB Chevy - Aluminum", 4.44f, 3.76f, 465.7f, 9.8f, 0.045f, 1.7f, ""},
      {"Chevy", 4, 2, "BB Chevy - Aluminum", 4.5f, 4.0f, 508.9f, 9.8f, 0.0f, 1.7f, ""},
      {"Ford", 1, 0, "Ford 289-302", 4.0f, 2.87f, 288.5f, 8.206f, 0.047f, 1.6f, ""},
      {"Ford", 1, 1, "Ford 289-302", 4.0f, 3.0f, 301.5f, 8.206f, 0.047f, 1.61f, ""},
      {"Ford", 2, 0, "Ford 351W", 4.0f, 3.5f, 351.8f, 9.503f, 0.038f, 1.6f, ""},
      {"Ford", 3, 0, "Ford 351-400", 4.0f, 3.5f, 351.8f, 9.206f, 0.047f, 1.73f, ""},
      {"Ford", 3, 1, "Ford 351-400", 4.0f, 4.0f, 402.1f, 10.302f, 0.038f, 1.73f, ""},
      {"Ford", 4, 0, "Ford FE block", 4.05f, 3.78f, 389.5f, 10.17f, 0.04f, 1.76f, ""},
      {"Ford", 4, 1, "Ford FE block", 4.23f, 3.78f, 424.9f, 10.17f, 0.04f, 1.73f, ""},
      {"Ford", 4, 2, "Ford FE block", 4.13f, 3.98f, 426.5f, 10.17f, 0.04f, 1.76f, ""},
      {"Ford", 5, 1, "Ford 429-460", 4.36f, 3.85f, 459.8f, 10.322f, 0.041f, 1.75f, ""},
      {"Mopar", 1, 1, "Mopar A block", 4.04f, 3.31f, 339.4f, 9.6f, 0.04f, 1.5f, ""},
      {"Mopar", 2, 3, "Mopar B block", 4.34f, 3.38f, 400.0f, 9.98f, 0.02f, 1.5f, ""},
      {"Mopar", 3, 1, "Mopar RB Block", 4.12f, 3.7f, 394.6f, 10.725f, 0.02f, 1.5f, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " row " + std::to_string(c.row));
    // From the second case on, an engine is already chosen, so the family button asks whether to
    // abandon it. The queued Yes lets the new choice go through.
    answers.answers.push_back(ui::MsgAnswer::Yes);  // abandon the engine chosen before
    chooseEngine(c.family, c.option, c.row);
    EXPECT_EQ(w().engine, c.family);
    EXPECT_EQ(w().enginetype, c.key);
    // EXPECT_EQ compares floats exactly, so each value must match the stored float, not merely
    // come close to it.
    EXPECT_EQ(w().BORE, c.bore);
    EXPECT_EQ(w().STROKE, c.stroke);
    EXPECT_EQ(w().CID, c.cid);
    EXPECT_EQ(w().DECK, c.deck);
    EXPECT_EQ(w().GASKET, c.gasket);
    EXPECT_EQ(w().ROCKER, c.rocker);
    EXPECT_EQ(w().Stock_Rocker, c.rocker);
    EXPECT_EQ(w().JOUR, c.jour);
    // The summary shows the CID through SignedText, the same formatting the window uses.
    EXPECT_EQ(k().sumCID.caption(), SignedText(c.cid));
    EXPECT_FALSE(k().frmEngineType.visible());
    // OK closes the engine-type frame and hides its option buttons.
    EXPECT_FALSE(k().optBS[0]->visible());
  }
}

TEST_F(MainWindowTest, EngineChosenLightsThePartsAndTools) {
  chooseEngine("Chevy", 2, 4);
  // Row 4 of the big-journal list is one of its ten rows.
  EXPECT_EQ(k().lstBS.listCount(), 10);
  EXPECT_TRUE(k().frmParts.enabled());
  EXPECT_TRUE(k().frmMach.enabled());
  EXPECT_FALSE(k().frmDyno.enabled());
  for (auto* b : ToolButtons(k())) {
    bool dyno = b == &k().btnAnalGraph;
    EXPECT_EQ(b->backColor(), dyno ? ui::kUnlit : ui::kLit) << b->name();
    // Only the dyno button keeps its "dis" picture.
    EXPECT_EQ(b->pictureFile().substr(0, 3) == "dis", dyno) << b->name();
  }
  EXPECT_TRUE(k().mnuCamSel->enabled());
  EXPECT_TRUE(k().mnuCrossRef->enabled());
  EXPECT_EQ(k().lblInst.caption(), kInsBuild);
  EXPECT_EQ(k().sumEngType.caption(), "SB Chevy - big journal");
  EXPECT_EQ(k().sumCR.caption(), " 0 : 1");
}

TEST_F(MainWindowTest, FamilyButtonListsTheFamilysTypes) {
  k().btnFord.click();
  EXPECT_EQ(w().enginetype, "Ford 289-302");
  EXPECT_EQ(k().lblInst.caption(), kInsEngineTypeFrame);
  // The window counts as disabled while the engine-type frame is open.
  EXPECT_TRUE(w().Disabled);
  std::vector<std::string> captions;
  for (auto& o : k().optBS)
    if (o->visible()) captions.push_back(o->caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"289 - 302", "351 Winsor", "351C, 351M, 400", "390, 427, 428",
                                                "429 - 460"}));
  // The family button selects the first option and its type before any option is clicked, but
  // leaves no row chosen.
  EXPECT_TRUE(k().optBS[0]->value());
  EXPECT_EQ(k().lstBS.items(), (std::vector<std::string>{" 289    4.000      2.870", " 302    4.000      3.000"}));
  EXPECT_EQ(k().lstBS.listIndex(), -1);
  k().optBS[1]->click();
  EXPECT_EQ(k().lstBS.items(), (std::vector<std::string>{" 351    4.000      3.50"}));
  // Option 1 again after another family: reselected, its list shown.
  k().btnBSCancel.click();
  k().btnMopar.click();
  EXPECT_EQ(w().enginetype, "Mopar A block");
  EXPECT_FALSE(k().optBS[3]->visible());
  EXPECT_EQ(k().lstBS.listCount(), 3);
}

TEST_F(MainWindowTest, OkWithoutARowAndCancel) {
  chooseEngine("Chevy", 3, -1);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text, "An engine was not selected");
  // This message has an empty title, unlike the abandon and cam-help errors.
  EXPECT_EQ(answers.messages[0].title, "");
  EXPECT_EQ(w().BORE, 0.0f);
  EXPECT_EQ(w().STROKE, 0.0f);
  EXPECT_EQ(w().CID, 0.0f);
  // Without a row, bore, stroke and CID stay zero, while deck, gasket and rocker take option 3's
  // type defaults (the BB Chevy cast-iron row of the table above).
  EXPECT_EQ(w().DECK, 9.8f);
  EXPECT_EQ(w().GASKET, 0.022f);
  EXPECT_EQ(w().ROCKER, 1.7f);
  EXPECT_FALSE(k().frmEngineType.visible());
  EXPECT_FALSE(k().frmParts.enabled());
  EXPECT_EQ(k().lblInst.caption(), kInsBegin);

  // Cancel after a family button keeps the engine and type the button set, but the parts frame
  // stays disabled.
  k().btnFord.click();
  k().btnBSCancel.click();
  EXPECT_EQ(w().engine, "Ford");
  EXPECT_EQ(w().enginetype, "Ford 289-302");
  EXPECT_FALSE(k().frmEngineType.visible());
  EXPECT_TRUE(k().frmEngine.enabled());
  EXPECT_FALSE(k().frmParts.enabled());
}

TEST_F(MainWindowTest, AbandonQuestionGuardsAChosenEngine) {
  chooseEngine("Chevy", 1, 0);
  w().CAM = " 260/ 260  447/ 447  108/ 116   112    H ";
  // No keeps the chosen engine and its bore, and the engine-type frame stays closed.
  answers.answers.push_back(ui::MsgAnswer::No);
  k().btnFord.click();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text, "Do you wish to abandon the current engine combination?");
  EXPECT_EQ(answers.messages[0].title, "Warning");
  EXPECT_EQ(answers.messages[0].buttons, ui::MsgButtons::YesNo);
  EXPECT_FALSE(answers.messages[0].exclamation);
  EXPECT_FALSE(k().frmEngineType.visible());
  EXPECT_EQ(w().BORE, 3.875f);
  EXPECT_EQ(w().engine, "Chevy");

  // Yes clears the combination: bore and cam go empty and the CID summary shows " 0".
  answers.answers.push_back(ui::MsgAnswer::Yes);
  k().btnFord.click();
  EXPECT_TRUE(k().frmEngineType.visible());
  EXPECT_EQ(w().BORE, 0.0f);
  EXPECT_EQ(w().CAM, "");
  EXPECT_EQ(k().sumCID.caption(), " 0");
  EXPECT_EQ(w().engine, "Ford");
}

TEST_F(MainWindowTest, DynoButtonLightsWithEveryRunPart) {
  chooseEngine("Chevy", 2, 4);
  w().CARBCFM = 600; w().ROD = 5.7f; w().CAM = " 260/ 260"; w().ManMfg = "OEM"; w().HEAD = "  76.0 cc";
  w().CarbMfg = "Holley"; w().RodMfg = "OEM"; w().HeadMfg = "OEM"; w().CamMfg = "OEM";
  w().frmDisable();
  w().frmEnable();
  // Every run part is set except CH, so the dyno frame stays off.
  EXPECT_FALSE(k().frmDyno.enabled());
  EXPECT_EQ(k().btnAnalGraph.backColor(), ui::kUnlit);
  w().CH = 1.56f;
  w().frmEnable();
  EXPECT_TRUE(k().frmDyno.enabled());
  EXPECT_EQ(k().btnAnalGraph.backColor(), ui::kLit);
  EXPECT_EQ(k().btnAnalGraph.pictureFile(), "analysis.bmp");
  // Every part but no piston maker (as from a file): lit until a picker opens.
  EXPECT_EQ(k().lblInst.caption(), kInsBuild);
  // frmDisable takes the lit look away, as opening a picker does. Once PistonMfg is set, the next
  // frmEnable moves the instruction on to the dyno step.
  w().frmDisable();
  EXPECT_EQ(k().btnAnalGraph.backColor(), ui::kUnlit);
  w().PistonMfg = "OEM";
  w().frmEnable();
  EXPECT_EQ(k().lblInst.caption(), kInsDyno);
}

TEST_F(MainWindowTest, InstructionsAndBalloonTips) {
  // Turning instructions off hides both the instruction frame and lblBSHelp.
  k().mnuOptInsOff->click();
  EXPECT_FALSE(w().helpON);
  EXPECT_FALSE(k().frmInst.visible());
  EXPECT_FALSE(k().lblBSHelp.visible());
  EXPECT_TRUE(k().mnuOptInsOff->checked());
  EXPECT_FALSE(k().mnuOptInsOn->checked());
  k().btnChevy.click();
  EXPECT_FALSE(k().frmInst.visible());
  // The instruction text keeps following the steps while hidden, so turning instructions back on
  // shows the current one.
  EXPECT_EQ(k().lblInst.caption(), kInsEngineTypeFamily);
  k().mnuOptInsOn->click();
  EXPECT_TRUE(k().frmInst.visible());
  EXPECT_EQ(k().lblInst.caption(), kInsEngineTypeFamily);
  EXPECT_FALSE(k().lblBSHelp.visible());  // once hidden it stays hidden

  std::string tip;
  bool show = true;
  // show is both input and output: it comes back false while the engine-type frame is open, and
  // for frames, which have no tip.
  w().BalloonRequest("btnCarbs", show, tip);  // the engine-type frame is open
  EXPECT_FALSE(show);
  k().btnBSCancel.click();
  w().BalloonRequest("btnAnalGraph", show, tip);
  EXPECT_TRUE(show);
  EXPECT_EQ(tip, "graph performance");
  w().BalloonRequest("frmParts", show, tip);
  EXPECT_FALSE(show);
  // balloonRequest gives the same answer as its return value instead of through a flag.
  EXPECT_TRUE(w().balloonRequest("btnChevy", tip));
  EXPECT_EQ(tip, "Chevy engines");
  // Hide Instructions leaves the Note frame as it is.
  k().frmInfo.setVisible(true);
  k().btnInstHide.click();
  EXPECT_TRUE(k().frmInfo.visible());
  k().mnuOptInsOff->click();
  EXPECT_FALSE(k().frmInfo.visible());
}

// Resting the pointer on a picture button shows its own tip: each of the
// thirteen, read from the tip shown.
TEST_F(MainWindowTest, EveryPictureButtonShowsItsOwnTip) {
  struct Case {
    ui::PictureButton& button;
    const char* tip;
  };
  const Case cases[] = {
      {k().btnChevy, "Chevy engines"},   {k().btnFord, "Ford engines"},     {k().btnMopar, "Mopar engines"},
      {k().btnCarbs, "carburetors"},     {k().btnCams, "camshafts"},        {k().btnPistons, "pistons"},
      {k().btnMan, "manifolds"},         {k().btnRods, "rods"},             {k().btnHeads, "heads"},
      {k().btnCustom, "customize parts"}, {k().btnCamTime, "cam timing"},   {k().btnCustInt, "modify intake ports"},
      {k().btnAnalGraph, "graph performance"},
  };
  processEvents();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button.name());
    QWidget* b = c.button.widget();
    const QPoint middle = b->rect().center();
    // A real ToolTip help event at the button's middle, as resting the pointer sends, so the tip
    // goes through Qt's own tooltip path.
    QHelpEvent rest(QEvent::ToolTip, middle, b->mapToGlobal(middle));
    QApplication::sendEvent(b, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    // The shown tip may be rich text, so it is reduced to plain text before it is compared.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().toStdString(), c.tip);
    // Hiding the tip keeps one button's tip from passing the next check.
    QToolTip::hideText();
  }
}

TEST_F(MainWindowTest, TextsAreNeverMarkup) {
  // A file name that contains markup must appear literally, because the summary label is set to
  // plain text.
  w().Lfile = "<b>x</b>.plm";
  w().UpdateSum();
  auto* label = qobject_cast<QLabel*>(k().sumFile.widget());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text().toStdString(), "<b>x</b>.plm");
}

TEST_F(MainWindowTest, MissingPictureGivesABlankPicture) {
  auto* tb = qobject_cast<QToolButton*>(k().btnChevy.widget());
  ASSERT_NE(tb, nullptr);
  ASSERT_FALSE(tb->icon().isNull());
  // From a folder that does not exist the picture cannot be found, and setPicture leaves a null
  // icon of empty size.
  ui::setProgramFolder("/nonexistent");
  k().btnChevy.setPicture("bowtie.bmp");
  // The real folder is restored before the checks, so a failed check does not leave later tests
  // without pictures.
  ui::setProgramFolder(PLEMVAR_SOURCE_DIR);
  EXPECT_TRUE(tb->icon().isNull());
  EXPECT_TRUE(tb->iconSize().isEmpty());
  // Found again, it shows again.
  k().btnChevy.setPicture("bowtie.bmp");
  EXPECT_FALSE(tb->icon().isNull());
}

}  // namespace
