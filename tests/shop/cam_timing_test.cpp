#include "shop/cam_timing.h"

#include <gtest/gtest.h>

#include <string>

using namespace plemvar;

namespace plemvar {
void PrintTo(const CamToolBoxes& b, std::ostream* os) {
  for (CamToolBox box : kCamToolBoxOrder) *os << '[' << BoxText(b, box) << ']';
}
}  // namespace plemvar

namespace {

// One cam timing in its three descriptions, as the boxes show results.
struct Timing {
  const char *intDur, *exhDur, *intCL, *exhCL, *lobeSep, *advance;
  const char *intOpen, *intClose, *exhOpen, *exhClose;
};

const Timing kTimings[] = {
    // The worked example.
    {" 260", " 260", " 108", " 116", " 112", " 4", " 22", " 58", " 66", " 14"},
    {" 268", " 280", " 106", " 114", " 110", " 4", " 28", " 60", " 74", " 26"},
    // Odd durations and centerlines give half degrees.
    {" 255", " 261", " 106", " 115", " 110.5", " 4.5", " 21.5", " 53.5", " 65.5", " 15.5"},
    // Retarded cam: negative advance.
    {" 240", " 240", " 114", " 110", " 112", "-2", " 6", " 54", " 50", " 10"},
    // Events before/after the dead centres going negative.
    {" 200", " 200", " 110", " 110", " 110", " 0", "-10", " 30", " 30", "-10"},
};

CamToolBoxes AllOf(const Timing& t) {
  return {t.intDur, t.exhDur, t.intCL, t.exhCL, t.lobeSep, t.advance,
          t.intOpen, t.intClose, t.exhOpen, t.exhClose};
}

}  // namespace

TEST(CamTiming, ConversionsInEveryDirection) {
  for (const Timing& t : kTimings) {
    const CamToolBoxes want = AllOf(t);
    SCOPED_TRACE(t.intDur + std::string("/") + t.exhDur + " on " + t.intCL + "/" + t.exhCL);

    // Durations and centerlines typed: Enter in a centerline box.
    CamToolBoxes b{t.intDur, t.exhDur, t.intCL, t.exhCL};
    CamToolEnter(b, CamToolBox::ExhCL);
    EXPECT_EQ(b, want);

    // Durations, lobe separation and advance typed: Enter in the advance box.
    b = CamToolBoxes{t.intDur, t.exhDur, "", "", t.lobeSep, t.advance};
    CamToolEnter(b, CamToolBox::Advance);
    EXPECT_EQ(b, want);

    // The four valve events typed: leaving the last event box.
    b = CamToolBoxes{};
    b.txtIntOpen = t.intOpen;
    b.txtIntClose = t.intClose;
    b.txtExhOpen = t.exhOpen;
    b.txtExhClose = t.exhClose;
    CamToolLeave(b, CamToolBox::ExhClose);
    EXPECT_EQ(b, want);
  }
}

TEST(CamTiming, EmptyBoxesStopEachStep) {
  // No cam: durations alone give no events until both centerlines exist.
  CamToolBoxes b{"260", "260"};
  CamToolEnter(b, CamToolBox::ExhDur);
  EXPECT_EQ(b, (CamToolBoxes{"260", "260"}));
  b.txtLobeSep = "112";
  CamToolEnter(b, CamToolBox::LobeSep);  // advance still empty
  EXPECT_EQ(b.txtIntCL, "");
  b.txtAdvance = "4";
  CamToolEnter(b, CamToolBox::LobeSep);
  EXPECT_EQ(b, (CamToolBoxes{"260", "260", " 108", " 116", "112", "4", " 22", " 58", " 66", " 14"}));

  // Emptying a duration (Enter as the first key) empties the four events.
  b.txtIntDur.clear();
  CamToolEnter(b, CamToolBox::IntDur);
  EXPECT_EQ(b.txtIntOpen + b.txtIntClose + b.txtExhOpen + b.txtExhClose, "");
  EXPECT_EQ(b.txtIntCL, " 108");

  // An empty event box: CalcDur changes nothing.
  CamToolBoxes events{};
  events.txtIntOpen = "22";
  events.txtIntClose = "58";
  events.txtExhOpen = "66";
  const CamToolBoxes before = events;
  CamToolLeave(events, CamToolBox::ExhOpen);
  EXPECT_EQ(events, before);

  // An empty centerline: CalcLSAdv changes nothing, and the events are emptied.
  CamToolBoxes cl{"260", "260", "108", "", "1", "2", "x", "x", "x", "x"};
  CamToolLeave(cl, CamToolBox::IntCL);
  EXPECT_EQ(cl, (CamToolBoxes{"260", "260", "108", "", "1", "2"}));

  // Letters read as 0 but are not empty.
  CamToolBoxes letters{"abc", "260", "108", "116"};
  CamToolEnter(letters, CamToolBox::IntCL);
  EXPECT_EQ(letters.txtIntOpen, "-108");
}

TEST(CamTiming, AdvanceClampsOnLeaveOnly) {
  CamToolBoxes b{"260", "260", "", "", "112", "12"};
  CamToolEnter(b, CamToolBox::Advance);
  EXPECT_EQ(b.txtAdvance, "12");
  EXPECT_EQ(b.txtIntCL, " 100");
  EXPECT_EQ(b.txtExhCL, " 124");
  CamToolLeave(b, CamToolBox::Advance);
  EXPECT_EQ(b.txtAdvance, "8");
  EXPECT_EQ(b.txtIntCL, " 104");
  EXPECT_EQ(b.txtExhCL, " 120");
  EXPECT_EQ(b.txtIntOpen, " 26");

  struct Case { std::string typed, left; };
  const Case cases[] = {{"-9.5", "-8"}, {"8", "8"}, {"-8", "-8"}, {"8.01", "8"}, {"abc", "abc"},
                        {"", ""},       {"3", "3"},
                        // Beyond any double, yet above 8 or below -8 all the same.
                        {std::string(400, '9'), "8"}, {"-" + std::string(400, '9'), "-8"}};
  for (const auto& c : cases) {
    CamToolBoxes box{};
    box.txtAdvance = c.typed;
    ClampAdvance(box);
    EXPECT_EQ(box.txtAdvance, c.left) << c.typed;
  }

  // Leaving a duration box recalculates nothing.
  CamToolBoxes dur{"270", "260", "108", "116", "112", "4", " 22", " 58", " 66", " 14"};
  const CamToolBoxes before = dur;
  CamToolLeave(dur, CamToolBox::IntDur);
  EXPECT_EQ(dur, before);
}

TEST(CamTiming, ValuesThatAreNotFiniteNeverReachABox) {
  const std::string huge(400, '9');                        // beyond any double
  const std::string big = "1" + std::string(308, '0');     // a double; two of them overflow a sum
  const std::string minusBig = "-" + big;

  // A duration of hundreds of digits is an entry the conversions cannot use:
  // it counts as 0, as letters do, and stays in its box as typed.
  CamToolBoxes b{huge, "260", "", "", "112", "4"};
  CamToolEnter(b, CamToolBox::IntDur);
  EXPECT_EQ(b, (CamToolBoxes{huge, "260", " 108", " 116", "112", "4", "-108", "-72", " 66", " 14"}));

  // Events whose sums overflow: the durations and the advance show 0.
  b = CamToolBoxes{"", "", "", "", "", "", big, big, minusBig, minusBig};
  CamToolLeave(b, CamToolBox::ExhClose);
  EXPECT_EQ(b.txtIntDur, " 0");
  EXPECT_EQ(b.txtExhDur, " 0");
  EXPECT_EQ(b.txtIntCL, "-" + big);
  EXPECT_EQ(b.txtExhCL, " " + big);
  EXPECT_EQ(b.txtLobeSep, " 0");
  EXPECT_EQ(b.txtAdvance, " 0");

  // Every step of every box, from boxes holding such values.
  struct Case { const char* name; CamToolBoxes boxes; };
  const Case cases[] = {
      {"huge durations", {huge, "-" + huge, "108", "116", "112", "4"}},
      {"huge centerlines", {"260", "260", huge, "-" + huge}},
      {"huge separation and advance", {"260", "260", "", "", huge, "-" + huge}},
      {"huge events", {"", "", "", "", "", "", huge, "-" + huge, huge, huge}},
      {"centerlines whose difference overflows", {"260", "260", minusBig, big}},
      {"separation and advance whose sum overflows", {big, big, "", "", big, big}},
      {"events whose sums overflow", {"", "", "", "", "", "", big, big, minusBig, minusBig}},
  };
  for (const auto& c : cases) {
    for (CamToolBox box : kCamToolBoxOrder) {
      for (bool enter : {true, false}) {
        CamToolBoxes after = c.boxes;
        enter ? CamToolEnter(after, box) : CamToolLeave(after, box);
        for (CamToolBox shown : kCamToolBoxOrder) {
          const std::string& text = BoxText(after, shown);
          EXPECT_TRUE(text.find("Inf") == std::string::npos && text.find("NaN") == std::string::npos)
              << c.name << ", " << (enter ? "Enter in box " : "leaving box ") << static_cast<int>(box)
              << ": box " << static_cast<int>(shown) << " shows " << text.substr(0, 12);
        }
      }
    }
  }
}

TEST(CamTiming, PaintRefillsFromTheCam) {
  CamToolBoxes b{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  CamToolPaintFill(b, " 255/261   465/488   106/115   112    HR");
  // The row's own lobe separation (112) is not used.
  EXPECT_EQ(b, (CamToolBoxes{"255", "261", "106", "115", " 110.5", " 4.5", " 21.5", " 53.5",
                             " 65.5", " 15.5"}));

  // A centerline below 100 keeps its leading blank.
  CamToolPaintFill(b, " 224/234   465/488    98/116   107    H ");
  EXPECT_EQ(b.txtIntCL, " 98");
  EXPECT_EQ(b.txtLobeSep, " 107");
  EXPECT_EQ(b.txtAdvance, " 9");

  CamToolPaintFill(b, "");
  EXPECT_EQ(b, CamToolBoxes{});
}

TEST(CamTiming, UseThisCamRebuildsTheRow) {
  const std::string cam = " 224/234   465/488   108/116   112    HR";
  CamToolBoxes b{"268", "280", "106", "114"};
  UseCamResult r = UseThisCam(b, cam);
  ASSERT_EQ(r.outcome, UseCamOutcome::Stored);
  EXPECT_EQ(r.cam, " 268/280   465/488   106/114   110    HR");

  // Odd values: half degrees rounded to even, short values in their own columns.
  b = CamToolBoxes{"255.5", "98", " 98", "115"};
  r = UseThisCam(b, cam);
  ASSERT_EQ(r.outcome, UseCamOutcome::Stored);
  EXPECT_EQ(r.cam, " 256/ 98   465/488    98/115   106    HR");  // (98+115)/2 = 106.5 -> 106
  EXPECT_EQ(r.cam.size(), 40u);

  // Any one of the four boxes empty: nothing happens.
  for (int i = 0; i < 4; ++i) {
    CamToolBoxes e{"268", "280", "106", "114", "110", "4"};
    BoxText(e, kCamToolBoxOrder[static_cast<size_t>(i)]).clear();
    EXPECT_EQ(UseThisCam(e, cam).outcome, UseCamOutcome::NothingToDo) << i;
  }
  // No cam chosen, or a value that cannot fit: the camshaft error, no row.
  EXPECT_EQ(UseThisCam({"268", "280", "106", "114"}, "").outcome, UseCamOutcome::Failed);
  // A row that ends before column 32 has no place for the lobe separation (or
  // for the centerlines): the same error. From column 32 on it is rebuilt whole.
  for (size_t length : {1u, 8u, 21u, 31u}) {
    r = UseThisCam({"268", "280", "106", "114"}, cam.substr(0, length));
    EXPECT_EQ(r.outcome, UseCamOutcome::Failed) << length;
    EXPECT_EQ(r.cam, "") << length;
  }
  r = UseThisCam({"268", "280", "106", "114"}, cam.substr(0, 32));
  ASSERT_EQ(r.outcome, UseCamOutcome::Stored);
  EXPECT_EQ(r.cam, " 268/280   465/488   106/114   110     1");
  // A value beyond any double is too large for the row as well.
  for (const std::string& bad : {std::string("1000"), std::string("-100"), std::string("999.5"),
                                 std::string(400, '9')}) {
    r = UseThisCam({bad, "280", "106", "114"}, cam);
    EXPECT_EQ(r.outcome, UseCamOutcome::Failed) << bad;
    EXPECT_EQ(r.cam, "");
  }
  // A lobe separation that overflows is caught too.
  const std::string huge = "1" + std::string(308, '0');
  EXPECT_EQ(UseThisCam({"268", "280", huge, huge}, cam).outcome, UseCamOutcome::Failed);
}
