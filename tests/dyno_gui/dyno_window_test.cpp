/*
 * Exercises the dyno window through the DynoTest fixture: each test sets fields of the main
 * window's combination, shows or activates the window, and then checks the recorded line drawing
 * operations, the captions of the table and value labels, the messages answered, the printer job
 * and the window's stored curves. The previous-run comparison and the locked baseline depend on
 * the order of runs, so several tests rely on what an earlier activation in the same test left
 * behind. Coordinates follow the plot mapping that the tests assume: x is 0.07 per rpm, and y
 * comes from PlotY of a value, which is 512.5 minus 0.625 times it.
 */
#include <algorithm>
#include <functional>

#include "app/geometry_checks.h"
#include "dyno_fixture.h"

using namespace plemvar;
using dynotest::PlotY;

namespace {

// Fixture helpers that read the window's labels. Each TEST_F builds a new fixture, so no run state
// is carried from one test to the next.
class DynoWindow : public dynotest::DynoTest {
 protected:
  // The texts of the six value labels of a row.
  std::vector<std::string> captions(const std::array<ui::Label*, 6>& row) {
    std::vector<std::string> out;
    for (ui::Label* l : row) out.push_back(l->caption());
    return out;
  }
  // Every table entry is preceded by a carriage return, so the number of '\r' characters equals
  // the number of entries. For example, "\r 2000\r 2200" counts 2.
  int lineCount(const std::string& table) { return static_cast<int>(std::count(table.begin(), table.end(), '\r')); }
  // Gathers the three table labels and all four value rows, current and compared, so a refused run
  // can be checked for leaked non-finite numbers in any caption.
  void expectNoStrangeText() {
    std::vector<const ui::Label*> all{&k().txtTblRPM, &k().txtTblPower, &k().txtTblTorque};
    for (auto* l : k().HP) all.push_back(l);
    for (auto* l : k().T) all.push_back(l);
    for (auto* l : k().OldHP) all.push_back(l);
    for (auto* l : k().OldT) all.push_back(l);
    for (const ui::Label* l : all) {
      std::string c = l->caption();
      // Lowercasing lets a single search catch "nan", "NaN", "inf" or "INF", whichever spelling
      // the number formatting produces.
      std::transform(c.begin(), c.end(), c.begin(), ::tolower);
      EXPECT_EQ(c.find("nan"), std::string::npos) << l->name();
      EXPECT_EQ(c.find("inf"), std::string::npos) << l->name();
    }
  }
};

// Reference combination figures in the order of the six value labels. The first matches the 2000
// rpm table entry and the fourth the 5000 rpm one. The leading space is where a minus sign would
// go.
const std::vector<std::string> kRefHP{" 129.7", " 209.4", " 292.2", " 348.9", " 347.3", " 274.8"};
const std::vector<std::string> kRefTQ{" 340.6", " 366.7", " 383.6", " 366.5", " 304.0", " 206.1"};

TEST_F(DynoWindow, FirstRunDrawsGridCurvesTablesAndLabels) {
  openDyno();
  ASSERT_TRUE(dyno().shown());
  EXPECT_EQ(dyno().caption(), "Dyno Run");
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_FALSE(comparisonShown());

  // Axes in the foreground grey, six navy rows, six teal columns, then one red
  // and one blue segment between each pair of the 56 points.
  const auto& d = ops();
  // There are 56 points, 2000 to 7500 rpm in steps of 100, and so 55 segments per curve. The total
  // is 2 axes + 6 + 6 grid lines + 110 segments = 124.
  ASSERT_EQ(d.size(), 2u + 6 + 6 + 55 * 2);
  EXPECT_EQ(d[0].color, ui::kGrey);
  EXPECT_EQ((std::array{d[0].x1, d[0].y1, d[0].x2, d[0].y2}), (std::array{40.f, 10.f, 40.f, 450.f}));
  EXPECT_EQ((std::array{d[1].x1, d[1].y1, d[1].x2, d[1].y2}), (std::array{40.f, 450.f, 540.f, 450.f}));
  // Row lines are 62.5 apart. Columns are 70 apart, which is 1000 rpm at 0.07 per rpm, so 140 is
  // 2000 rpm and 490 is 7000 rpm.
  const float rows[] = {75, 137.5, 200, 262.5, 325, 387.5};
  const float cols[] = {140, 210, 280, 350, 420, 490};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(d[2 + j].color, ui::kNavy);
    EXPECT_EQ((std::array{d[2 + j].x1, d[2 + j].y1, d[2 + j].x2, d[2 + j].y2}), (std::array{40.f, rows[j], 540.f, rows[j]}));
    EXPECT_EQ(d[8 + j].color, ui::kTeal);
    EXPECT_EQ((std::array{d[8 + j].x1, d[8 + j].y1, d[8 + j].x2, d[8 + j].y2}), (std::array{cols[j], 450.f, cols[j], 10.f}));
  }
  const DynoRun run = modelRun();
  for (int s = 0; s < 55; ++s) {
    const auto& hp = d[14 + 2 * s];
    const auto& tq = d[15 + 2 * s];
    EXPECT_EQ(hp.color, ui::kRed);
    EXPECT_EQ(tq.color, ui::kBlue);
    // Segment s runs from 2000+100s to 2100+100s rpm. Horsepower is checked at its end point (s+1)
    // and torque at its start point (s).
    EXPECT_FLOAT_EQ(hp.x1, 0.07f * (2000 + 100 * s));
    EXPECT_FLOAT_EQ(hp.x2, 0.07f * (2100 + 100 * s));
    EXPECT_FLOAT_EQ(hp.y2, PlotY(run.points[s + 1].HP));
    EXPECT_FLOAT_EQ(tq.y1, PlotY(run.points[s].TQ));
  }
  // 5000 rpm: 348.909 hp and 366.502 lb-ft.
  EXPECT_NEAR(d[14 + 2 * 29].y2, 512.5 - 0.625 * 348.909, 1e-3);
  // Step 29 ends at 2000+100·30 = 5000 rpm. For horsepower, 512.5 − 0.625·348.909 ≈ 294.43.
  EXPECT_NEAR(d[15 + 2 * 29].y2, 512.5 - 0.625 * 366.502, 1e-3);
  EXPECT_NEAR(d.back().x2, 525, 1e-4);  // 7500 rpm is plotted

  EXPECT_EQ(captions(k().HP), kRefHP);
  EXPECT_EQ(captions(k().T), kRefTQ);
  const std::string& rpm = k().txtTblRPM.caption();
  // The table lists every 200 rpm from 2000 to 7400, which is (7400−2000)/200+1 = 28 entries. That
  // is why the last rpm is 7400, though the curve reaches 7500.
  EXPECT_EQ(lineCount(rpm), 28);
  EXPECT_EQ(rpm.substr(0, 12), "\r 2000\r 2200");
  EXPECT_EQ(rpm.substr(rpm.size() - 6), "\r 7400");
  EXPECT_EQ(lineCount(k().txtTblPower.caption()), 28);
  EXPECT_EQ(k().txtTblPower.caption().substr(0, 7), "\r 129.7");
  EXPECT_EQ(k().txtTblTorque.caption().substr(0, 7), "\r 340.6");
  EXPECT_NE(k().txtTblPower.caption().find("\r 348.9\r"), std::string::npos);  // 5000 rpm
  EXPECT_EQ(dyno().oldenginetype, "SB Chevy - small journal");
  // curX is indexed from 1 for 2000 rpm, so index i is 2000+100(i−1) rpm. Index 1 gives 0.07·2000
  // = 140.
  EXPECT_EQ(dyno().curX()[1], 140);
  // After a single run, the stored previous curve is the run just drawn.
  EXPECT_EQ(dyno().prevHPY(), dyno().curHPY());
  EXPECT_EQ(dyno().baseHPY()[20], 0);  // not locked: no baseline
}

TEST_F(DynoWindow, SecondRunComparesWithThePreviousRun) {
  openDyno();
  activate();
  EXPECT_TRUE(comparisonShown());
  EXPECT_EQ(k().lblHPprev.caption(), "Prev HP");
  EXPECT_EQ(k().lblTQprev.caption(), "Prev TQ");
  EXPECT_EQ(captions(k().OldHP), kRefHP);
  EXPECT_EQ(captions(k().OldT), kRefTQ);
  // Each step: comparison horsepower (teal) and torque (grey), then the run's
  // own; the previous curve lies under the current one.
  const auto& d = ops();
  // Fourteen grid lines, then four segments per step once a previous curve exists: 14 + 220 = 234.
  ASSERT_EQ(d.size(), 14u + 55 * 4);
  for (int s = 0; s < 55; ++s) {
    const auto* step = &d[14 + 4 * s];
    EXPECT_EQ(step[0].color, ui::kTeal);
    EXPECT_EQ(step[1].color, ui::kGrey);
    EXPECT_EQ(step[2].color, ui::kRed);
    EXPECT_EQ(step[3].color, ui::kBlue);
    // With an unchanged combination, the comparison segments coincide exactly with the current
    // ones.
    EXPECT_EQ((std::array{step[0].x1, step[0].y1, step[0].x2, step[0].y2}),
              (std::array{step[2].x1, step[2].y1, step[2].x2, step[2].y2}));
    EXPECT_EQ((std::array{step[1].x1, step[1].y1, step[1].x2, step[1].y2}),
              (std::array{step[3].x1, step[3].y1, step[3].x2, step[3].y2}));
  }

  // A changed combination: the comparison shows the earlier figures.
  main().Exhaust = "race";
  activate();
  EXPECT_EQ(captions(k().OldHP), kRefHP);
  EXPECT_NE(captions(k().HP), kRefHP);
  // The first six teal lines are the grid columns. The next 55 are the previous horsepower curve,
  // so index 6+29 is the segment ending at 5000 rpm.
  const auto teal = linesIn(ui::kTeal);
  ASSERT_EQ(teal.size(), 6u + 55);
  EXPECT_NEAR(teal[6 + 29].y2, PlotY(348.909), 1e-3);  // the street-exhaust curve at 5000 rpm
}

TEST_F(DynoWindow, EngineTypeChangeDropsThePreviousCurve) {
  openDyno();
  main().enginetype = "SB Chevy - big journal";
  activate();
  EXPECT_FALSE(comparisonShown());
  // 110 is only the current curves, with no comparison segments.
  EXPECT_EQ(ops().size(), 14u + 110);
  // The stored engine type follows the new run, so the next run of the same type compares again.
  EXPECT_EQ(dyno().oldenginetype, "SB Chevy - big journal");
  activate();
  EXPECT_TRUE(comparisonShown());

  // The main window's reset empties the engine type of the last run.
  main().clear();
  EXPECT_EQ(dyno().oldenginetype, "");
  dynotest::SetReference(main());
  main().enginetype = "SB Chevy - big journal";
  activate();
  // oldenginetype is empty after the reset, so it no longer matches the next run's type and no
  // comparison is drawn, though a run had been drawn before.
  EXPECT_FALSE(comparisonShown());
  EXPECT_EQ(linesIn(ui::kTeal).size(), 6u);
}

TEST_F(DynoWindow, LockWithNoBaselineCapturesTheNextRun) {
  openDyno();
  // The menu handler toggles Baseline_Fixed. Here it switches from unlocked to locked.
  main().mnuOptBase_Click();
  ASSERT_TRUE(main().Baseline_Fixed);
  activate();
  EXPECT_EQ(k().lblHPprev.caption(), "Base HP");
  EXPECT_EQ(k().lblTQprev.caption(), "Base TQ");
  EXPECT_FALSE(comparisonShown());  // no baseline yet
  // Locking with no stored baseline makes the next run's curve the baseline.
  EXPECT_EQ(dyno().baseHPY(), dyno().curHPY());
  // baseHP is indexed like the labels, from 2 for 2000 rpm, so index 5 is 5000 rpm and index 7 is
  // 7000 rpm.
  EXPECT_EQ(dyno().baseHP()[5], " 348.9");
  EXPECT_EQ(dyno().baseTQ()[7], " 206.1");

  main().Exhaust = "race";
  activate();
  EXPECT_TRUE(comparisonShown());
  EXPECT_EQ(captions(k().OldHP), kRefHP);
  // Locked, both comparison curves are teal.
  EXPECT_EQ(linesIn(ui::kTeal).size(), 6u + 110);
  // Only the two axes remain grey, since the locked torque comparison is not drawn grey.
  EXPECT_EQ(linesIn(ui::kGrey).size(), 2u);
  EXPECT_EQ(dyno().baseHP()[5], " 348.9");  // kept

  // The baseline outlives a change of engine type.
  main().enginetype = "SB Chevy - big journal";
  activate();
  EXPECT_TRUE(comparisonShown());
  EXPECT_EQ(captions(k().OldHP), kRefHP);
}

TEST_F(DynoWindow, BaselineButtonWithoutBaselineLocksAndCaptures) {
  openDyno();
  // The operation count of the activation's run, to compare with the redraw the button adds.
  const std::size_t before = ops().size();
  k().btnBase.click();
  EXPECT_TRUE(main().Baseline_Fixed);
  EXPECT_TRUE(main().c().mnuOptBase->checked());
  EXPECT_FALSE(comparisonShown());
  EXPECT_EQ(k().lblHPprev.caption(), "Prev HP");  // as the activation set it
  // The button disables itself after capturing. The next activation enables it again.
  EXPECT_FALSE(k().btnBase.enabled());
  EXPECT_FALSE(dyno().busy());
  // The capture redraws a full run on top without clearing, so the count doubles.
  EXPECT_EQ(ops().size(), 2 * before);  // drawn over the activation's run
  EXPECT_EQ(dyno().baseHP()[2], " 129.7");
  EXPECT_NE(dyno().baseHPY()[20], 0);

  activate();
  EXPECT_TRUE(k().btnBase.enabled());
  EXPECT_EQ(k().lblHPprev.caption(), "Base HP");
  EXPECT_TRUE(comparisonShown());
}

TEST_F(DynoWindow, BaselineButtonWithBaselineOnlyLocks) {
  openDyno();
  k().btnBase.click();  // the reference becomes the baseline
  const auto baseline = dyno().baseHPY();
  // Unlocking keeps the captured baseline. The later press of the button brings it back.
  main().mnuOptBase_Click();  // unlock
  main().Exhaust = "race";
  activate();
  // Two race-exhaust runs, so the previous run is no longer the reference.
  activate();
  EXPECT_EQ(k().lblHPprev.caption(), "Prev HP");
  EXPECT_NE(captions(k().OldHP), kRefHP);  // the previous run: race exhaust
  // With a baseline already stored, the button locks and draws the comparison from that baseline
  // instead of capturing the run on screen.
  k().btnBase.click();
  EXPECT_TRUE(main().Baseline_Fixed);
  EXPECT_EQ(dyno().baseHPY(), baseline);
  EXPECT_TRUE(comparisonShown());
  EXPECT_EQ(captions(k().OldHP), kRefHP);
  EXPECT_EQ(k().lblHPprev.caption(), "Prev HP");  // left as the activation set it

  // Pressed while locked: the lock ends on all the same.
  activate();
  k().btnBase.click();
  // After the second press, Baseline_Fixed still reads true and the stored curve is unchanged.
  EXPECT_TRUE(main().Baseline_Fixed);
  EXPECT_EQ(dyno().baseHPY(), baseline);
}

TEST_F(DynoWindow, UnlockRunAndLockAgainBringsTheSameBaseline) {
  openDyno();
  main().mnuOptBase_Click();
  activate();  // the reference becomes the baseline
  main().mnuOptBase_Click();
  // Runs made while unlocked change the previous run but not the stored baseline.
  main().Exhaust = "cast";
  activate();
  activate();
  EXPECT_NE(captions(k().OldHP), kRefHP);  // the previous run: cast exhaust
  // Relocking brings back the baseline taken from the reference run, not the cast-exhaust runs
  // since.
  main().mnuOptBase_Click();
  main().Exhaust = "race";
  activate();
  EXPECT_EQ(k().lblHPprev.caption(), "Base HP");
  EXPECT_EQ(captions(k().OldHP), kRefHP);
  EXPECT_EQ(captions(k().OldT), kRefTQ);
}

TEST_F(DynoWindow, PointsBelow35HorsepowerAreListedButNotPlotted) {
  dynotest::SetSmallEngine(main());
  openDyno();
  // 2000 ... 2300 rpm make less than 35 hp: listed, labelled, not plotted.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(dyno().curX()[i], 0) << i;
  // 168 = 0.07·2400, the first plotted point.
  EXPECT_FLOAT_EQ(static_cast<float>(dyno().curX()[5]), 168.f);
  EXPECT_EQ(k().HP2000.caption(), " 28.68");
  EXPECT_EQ(k().txtTblPower.caption().substr(0, 7), "\r 28.68");
  EXPECT_EQ(lineCount(k().txtTblRPM.caption()), 28);
  const auto red = linesIn(ui::kRed);
  // There are 52 plotted points, 2400 to 7500 rpm, joined by 51 segments.
  ASSERT_EQ(red.size(), 51u);
  EXPECT_FLOAT_EQ(red[0].x1, 168.f);  // the curve starts at the first plotted point
  // No segment reaches back to an unplotted point at x 0.
  for (const auto& l : red) EXPECT_NE(l.x1, 0.f);

  // A weak carburetor: from 7000 rpm on under 35 hp, and below 0 from 7200.
  dynotest::SetReference(main());
  main().VENTAREA = 0.8f;
  activate();
  EXPECT_EQ(k().HP7000.caption(), " 28.32");
  // The table lists values below zero too, as at 7200 rpm here.
  EXPECT_NE(k().txtTblPower.caption().find("\r-2.355\r"), std::string::npos);  // 7200 rpm
  EXPECT_EQ(k().txtTblPower.caption().substr(k().txtTblPower.caption().size() - 7), "\r-33.29");
  // Indices 51 to 56 are 7000 to 7500 rpm.
  for (int i = 51; i <= 56; ++i) EXPECT_EQ(dyno().curX()[i], 0) << i;
  const auto red2 = linesIn(ui::kRed);
  // The reference engine plots 2000 to 6900 rpm: 50 points and 49 segments.
  ASSERT_EQ(red2.size(), 49u);
  EXPECT_FLOAT_EQ(red2.back().x2, 483.f);  // ends at 6900 rpm
  // The small engine's run compares where both runs have points.
  EXPECT_EQ(linesIn(ui::kTeal).size(), 6u + 45);
}

TEST_F(DynoWindow, RunWithEveryPointBelow35DrawsOnlyTheGrid) {
  dynotest::SetSmallEngine(main());
  main().BORE = 1.2f;
  openDyno();
  EXPECT_TRUE(answers.messages.empty());
  // Only the axes and grid are drawn, and no message is shown.
  EXPECT_EQ(ops().size(), 14u);
  EXPECT_EQ(lineCount(k().txtTblPower.caption()), 28);
  EXPECT_FALSE(k().HP5000.caption().empty());
  // Nothing was plotted, so the next run has no previous run to show.
  dynotest::SetReference(main());
  activate();
  EXPECT_FALSE(comparisonShown());
  EXPECT_EQ(ops().size(), 14u + 110);
  // The previous-run texts are still stored, even though no previous curve is drawn.
  EXPECT_FALSE(dyno().prevHP()[2].empty());
}

TEST_F(DynoWindow, ShortBlockGuardWarnsAndHides) {
  main().DECK = 8.99f;
  ASSERT_TRUE(ShortBlockTooTall(main()));  // the main window warns of it too
  // A print job opened beforehand shows that the guard discards it.
  ui::printer().print("a job begun");
  openDyno();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text,
            "You need to select a different short block combination for this engine to run.");
  EXPECT_EQ(answers.messages[0].title, "Problem");
  EXPECT_EQ(answers.messages[0].buttons, ui::MsgButtons::OK);
  EXPECT_FALSE(answers.messages[0].exclamation);
  EXPECT_FALSE(dyno().shown());
  EXPECT_FALSE(ui::printer().jobOpen());
  EXPECT_TRUE(ops().empty());
  EXPECT_EQ(k().txtTblRPM.caption(), "");
  // A refused short block leaves the stored engine type of the last run unchanged.
  EXPECT_EQ(dyno().oldenginetype, "SB Chevy - small journal");
  // Shown again: the message again, until the combination changes.
  openDyno();
  EXPECT_EQ(answers.messages.size(), 2u);
  EXPECT_FALSE(dyno().shown());
  // With the deck raised, the guard passes and the window shows with no new message.
  main().DECK = 9.025f;
  openDyno();
  EXPECT_EQ(answers.messages.size(), 2u);
  EXPECT_TRUE(dyno().shown());

  // At the edge the guard and the main window's warning agree: 1.75 + 1.6 +
  // 5.65 makes 9 in single precision.
  main().STROKE = 3.5f;
  main().CH = 1.6f;
  main().ROD = 5.65f;
  main().DECK = 9.0f;
  EXPECT_FALSE(ShortBlockTooTall(main()));
  activate();
  EXPECT_EQ(answers.messages.size(), 2u);
  EXPECT_TRUE(dyno().shown());
}

TEST_F(DynoWindow, IncompleteCombinationEmptiesTablesAndLabels) {
  openDyno();
  // A zero HEAT empties the tables and labels without a message and leaves the window shown.
  main().HEAT = 0;
  activate();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_TRUE(dyno().shown());
  EXPECT_TRUE(ops().empty());
  EXPECT_EQ(k().txtTblRPM.caption(), "");
  EXPECT_EQ(k().txtTblPower.caption(), "");
  EXPECT_EQ(k().txtTblTorque.caption(), "");
  for (ui::Label* l : k().HP) EXPECT_EQ(l->caption(), "") << l->name();
  for (ui::Label* l : k().T) EXPECT_EQ(l->caption(), "") << l->name();
  // The last run that drew stays the previous run.
  EXPECT_TRUE(comparisonShown());
  // The previous curve from the first run stays in place.
  EXPECT_NE(dyno().prevHPY()[20], 0);
  main().HEAT = 1450;
  activate();
  EXPECT_TRUE(comparisonShown());
  EXPECT_EQ(captions(k().OldHP), kRefHP);
  EXPECT_EQ(captions(k().HP), kRefHP);
}

TEST_F(DynoWindow, RefusedInputsStopTheRunWithAMessage) {
  struct Case {
    const char* name;
    std::function<void(EngineCombination&)> change;
  };
  // Each case changes the reference combination in one way that the model rejects.
  const Case cases[] = {
      {"valve flow coefficient 0", [](EngineCombination& e) { e.VCD = 0; }},
      {"valve flow coefficient above 1", [](EngineCombination& e) { e.VCD = 1.5f; }},
      {"pressure ratio above 1", [](EngineCombination& e) { e.BORE = 0.5f; }},
      {"no clearance volume",
       [](EngineCombination& e) {
         e.HEAD = "   0.0 cc        2.02         1.60 #190        .547";
         e.VOLP = 20;
       }},
      {"charge temperature below 0", [](EngineCombination& e) { e.HEAT = -5000; }},
      {"rocker ratio 0", [](EngineCombination& e) { e.ROCKER = 0; }},
      {"cam of blanks", [](EngineCombination& e) { e.CAM = std::string(40, ' '); }},
      {"no air drawn at speed",
       [](EngineCombination& e) {
         e.VENTAREA = 0.3f;
         e.CAM = " 130/206   403/415   115/140   115    H ";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The messages are cleared on every pass, so each case must add exactly one.
    answers.clear();
    // Each case starts again from the reference combination, so earlier cases do not accumulate.
    dynotest::SetReference(main());
    openDyno();
    ASSERT_TRUE(dyno().shown());
    // Taken before the change, to show that a refused run leaves the previous curve untouched.
    const auto previous = dyno().prevHPY();
    c.change(main());
    // The expected text comes from the model itself on the changed combination.
    const std::string expected = modelRun().message;
    ui::printer().print("a job begun");
    activate();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, expected);
    // rfind with position 0 checks only whether the text starts with "Your ".
    EXPECT_EQ(answers.messages[0].text.rfind("Your ", 0), 0u);
    EXPECT_EQ(answers.messages[0].title, "Problem");
    EXPECT_FALSE(answers.messages[0].exclamation);
    EXPECT_FALSE(dyno().shown());
    EXPECT_FALSE(ui::printer().jobOpen());
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(k().txtTblPower.caption(), "");
    // The refused run must not replace the stored previous curve.
    EXPECT_EQ(dyno().prevHPY(), previous);
    expectNoStrangeText();
  }
}

TEST_F(DynoWindow, ReturnAndCloseBoxDiscardThePrintJobAndKeepTheRuns) {
  openDyno();
  ui::printer().print("a job begun");
  // Return hides the window but keeps it loaded, which keeps its runs.
  k().btnReturn.click();
  EXPECT_FALSE(dyno().shown());
  EXPECT_FALSE(ui::printer().jobOpen());
  EXPECT_TRUE(dyno().loaded());
  openDyno();  // a new activation: a new run
  EXPECT_TRUE(dyno().shown());
  EXPECT_TRUE(comparisonShown());

  ui::printer().print("a job begun");
  // Closing through the window's close box unloads the dialog and also discards the open job.
  dyno().window()->close();  // the close box, through Qt
  EXPECT_FALSE(dyno().loaded());
  EXPECT_FALSE(ui::printer().jobOpen());
  openDyno();  // rebuilt as designed; the window's runs are kept
  EXPECT_TRUE(dyno().shown());
  EXPECT_TRUE(comparisonShown());
  EXPECT_EQ(captions(k().OldHP), kRefHP);
}

}  // namespace
