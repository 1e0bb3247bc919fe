// The "Wolverine" camshaft lists: sizes, lifter groups and their bounds, the
// rows at their places, the cams that stand in several lists, and the few
// rows that break the make's habits (lobe separation off the mean, intake
// centerline above the exhaust, exhaust lift below the intake).

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

#include "catalog_facts.h"
#include "catalogs/cams/cam_catalog.h"

using namespace plemvar;
using namespace plemvar::catalog_facts;

namespace {

using G = CatalogEngineGroup;
using Places = std::vector<CamPlace>;
constexpr std::string_view kMake = "Wolverine";

}  // namespace

// The nine list sizes add up to 165 rows, which CamsSharedBetweenListsAndDistinctTexts accounts
// for with its 136 texts.
TEST(CatalogsWolverineCams, ListSizesAndLifterGroupBounds) {
  ExpectCamListSizes(kMake, {
      {G::SBChevy, 42},
      {G::BBChevy, 21},
      {G::Ford289_302, 20},
      {G::Ford351W, 11},
      {G::Ford351_400, 13},
      {G::FordFE, 17},
      {G::Ford429_460, 7},
      {G::MoparA, 16},
      {G::MoparBRB, 18},
  });
  // Within each list the lifter-group counts add up to the list's size; for SB Chevy, 21 + 7 + 5 +
  // 9 = 42. Unlike the Ultradyne bounds, the last three ranges of a group need not be equal here.
  ExpectCamBounds(kMake, {
      {G::SBChevy, "H ", 21, {184, 244}, {194, 254}, {368, 510}, {398, 533}, {104, 114}, {104, 118}, {104, 114}},
      {G::SBChevy, "HR", 7, {202, 224}, {212, 232}, {437, 491}, {462, 510}, {107, 110}, {117, 120}, {112, 115}},
      {G::SBChevy, "R ", 5, {250, 280}, {250, 292}, {570, 672}, {570, 630}, {104, 110}, {104, 110}, {104, 110}},
      {G::SBChevy, "S ", 9, {218, 270}, {228, 273}, {395, 578}, {401, 578}, {105, 110}, {111, 122}, {108, 116}},
      {G::BBChevy, "H ", 12, {196, 244}, {196, 254}, {398, 578}, {398, 603}, {105, 114}, {111, 120}, {109, 116}},
      {G::BBChevy, "R ", 2, {253, 256}, {253, 270}, {595, 723}, {595, 705}, {106, 108}, {108, 114}, {108, 110}},
      {G::BBChevy, "S ", 7, {218, 264}, {222, 270}, {518, 595}, {520, 621}, {105, 110}, {114, 120}, {110, 114}},
      {G::Ford289_302, "H ", 11, {184, 234}, {187, 244}, {368, 520}, {381, 544}, {103, 114}, {104, 119}, {108, 113}},
      {G::Ford289_302, "R ", 2, {250, 270}, {250, 270}, {608, 664}, {608, 664}, {104, 106}, {104, 114}, {104, 110}},
      {G::Ford289_302, "S ", 7, {218, 254}, {222, 258}, {477, 571}, {477, 571}, {102, 108}, {110, 120}, {106, 114}},
      {G::Ford351W, "H ", 9, {184, 234}, {194, 244}, {392, 520}, {424, 544}, {105, 107}, {114, 119}, {110, 113}},
      {G::Ford351W, "S ", 2, {228, 238}, {228, 248}, {477, 512}, {477, 536}, {107, 108}, {117, 120}, {112, 114}},
      {G::Ford351_400, "H ", 8, {194, 234}, {204, 244}, {458, 562}, {484, 588}, {105, 108}, {115, 120}, {110, 114}},
      {G::Ford351_400, "R ", 2, {250, 274}, {250, 274}, {657, 709}, {657, 709}, {105, 106}, {105, 114}, {105, 110}},
      {G::Ford351_400, "S ", 3, {238, 278}, {248, 278}, {554, 657}, {580, 657}, {103, 105}, {111, 113}, {108, 108}},
      {G::FordFE, "H ", 11, {184, 244}, {194, 244}, {424, 588}, {458, 588}, {105, 110}, {111, 118}, {109, 112}},
      {G::FordFE, "S ", 6, {238, 278}, {245, 278}, {524, 657}, {524, 657}, {105, 114}, {111, 119}, {108, 114}},
      {G::Ford429_460, "H ", 7, {194, 234}, {204, 244}, {458, 563}, {484, 588}, {105, 107}, {114, 117}, {110, 112}},
      {G::MoparA, "H ", 12, {184, 234}, {194, 244}, {368, 488}, {398, 510}, {105, 112}, {111, 118}, {109, 114}},
      {G::MoparA, "S ", 4, {218, 248}, {228, 258}, {457, 503}, {479, 525}, {103, 109}, {113, 119}, {108, 114}},
      {G::MoparBRB, "H ", 13, {184, 244}, {194, 244}, {368, 510}, {398, 510}, {103, 113}, {111, 118}, {108, 115}},
      {G::MoparBRB, "R ", 1, {278, 278}, {278, 278}, {600, 600}, {600, 600}, {108, 108}, {108, 108}, {108, 108}},
      {G::MoparBRB, "S ", 4, {218, 276}, {228, 276}, {457, 519}, {479, 519}, {105, 112}, {112, 116}, {110, 112}},
  });
}

// 136 different texts; exactly these 22 stand in more than one list, at
// these rows (none of them in the BB Chevy list), and no list holds a text
// twice or a row coded "M ".
TEST(CatalogsWolverineCams, CamsSharedBetweenListsAndDistinctTexts) {
  // Each text puts its lobe separation at the mean of the pair before it: (105 + 115) / 2 = 110,
  // (108 + 120) / 2 = 114. Fifteen texts sit in two lists and seven in three, and every Ford
  // 289/302 text here is paired with the 351W list.
  const std::map<std::string_view, Places> expected = {
      {" 184/194   368/398   105/115   110    H ", {{G::MoparA, 0}, {G::MoparBRB, 0}}},
      {" 194/204   398/420   105/115   110    H ", {{G::MoparA, 1}, {G::MoparBRB, 1}}},
      {" 194/204   424/448   105/115   110    H ", {{G::Ford289_302, 2}, {G::Ford351W, 1}}},
      {" 194/204   458/484   105/115   110    H ", {{G::Ford351_400, 0}, {G::FordFE, 1}, {G::Ford429_460, 0}}},
      {" 204/214   420/443   107/117   112    H ", {{G::MoparA, 3}, {G::MoparBRB, 2}}},
      {" 204/214   448/472   107/117   112    H ", {{G::Ford289_302, 3}, {G::Ford351W, 2}}},
      {" 204/214   484/510   107/117   112    H ", {{G::Ford351_400, 1}, {G::FordFE, 2}, {G::Ford429_460, 1}}},
      {" 214/214   510/510   105/115   110    H ", {{G::Ford351_400, 2}, {G::FordFE, 4}}},
      {" 214/224   443/465   107/117   112    H ", {{G::SBChevy, 9}, {G::MoparA, 6}, {G::MoparBRB, 4}}},
      {" 214/224   472/496   107/117   112    H ", {{G::Ford289_302, 5}, {G::Ford351W, 3}}},
      {" 214/224   510/536   107/117   112    H ", {{G::Ford351_400, 3}, {G::FordFE, 5}, {G::Ford429_460, 3}}},
      {" 218/218   458/458   105/115   110    H ", {{G::SBChevy, 10}, {G::MoparA, 7}, {G::MoparBRB, 6}}},
      {" 218/218   488/488   105/115   110    H ", {{G::Ford289_302, 6}, {G::Ford351W, 4}}},
      {" 218/218   528/528   105/115   110    H ", {{G::Ford351_400, 4}, {G::FordFE, 6}, {G::Ford429_460, 4}}},
      {" 218/228   457/479   108/116   112    S ", {{G::MoparA, 12}, {G::MoparBRB, 14}}},
      {" 224/234   465/488   107/117   112    H ", {{G::SBChevy, 14}, {G::MoparBRB, 9}}},
      {" 224/234   496/520   107/117   112    H ", {{G::Ford289_302, 8}, {G::Ford351W, 7}}},
      {" 228/228   477/477   108/120   114    S ", {{G::Ford289_302, 15}, {G::Ford351W, 9}}},
      {" 228/228   479/479   106/114   110    S ", {{G::SBChevy, 34}, {G::MoparA, 13}}},
      {" 230/230   480/480   107/111   109    H ", {{G::SBChevy, 16}, {G::MoparA, 9}, {G::MoparBRB, 10}}},
      {" 234/244   520/544   107/117   112    H ", {{G::Ford289_302, 10}, {G::Ford351W, 8}}},
      {" 238/248   512/536   107/117   112    S ", {{G::Ford289_302, 16}, {G::Ford351W, 10}}},
  };
  ExpectNoCamListHoldsATextTwice(kMake);
  // The expected result is an empty Places, so no row in any of the make's lists may carry the "M
  // " code.
  EXPECT_EQ(CamPlacesWhere(kMake, [](const CamRowFields& f) { return f.LifterCode == "M "; }), Places{});
  EXPECT_EQ(CamTextsInSeveralLists(kMake), expected);
  // Texts and rows agree. The 22 shared texts fill 15 × 2 + 7 × 3 = 51 places, 29 more than their
  // count, and 136 + 29 = 165, the sum of the list sizes.
  EXPECT_EQ(DistinctCamTexts(kMake), 136u);
}

TEST(CatalogsWolverineCams, RowsThatBreakTheMakersHabits) {
  // Pairs a label for failure messages with a predicate and the exact places it must match. A
  // plain function pointer is enough because the lambdas below capture nothing.
  struct Case {
    const char* what;
    bool (*pred)(const CamRowFields&);
    Places rows;
  };
  // Ford 289/302 row 0 is the only row whose intake centerline lies above its exhaust centerline;
  // five rows across three lists have an exhaust lift below their intake lift.
  const Case cases[] = {
      {"IntCL above ExhCL", [](const CamRowFields& f) { return f.IntCL > f.ExhCL; }, {{G::Ford289_302, 0}}},
      {"ExhLift below IntLift",
       [](const CamRowFields& f) { return f.ExhLift < f.IntLift; },
       {{G::SBChevy, 29}, {G::SBChevy, 30}, {G::SBChevy, 32}, {G::BBChevy, 13}, {G::MoparBRB, 3}}},
  };
  // Vectors compare element by element in order, so the places must come back in the listed order
  // as well as in the listed number.
  for (const Case& c : cases) EXPECT_EQ(CamPlacesWhere(kMake, c.pred), c.rows) << c.what;
  // The same cam with LobeSep 107 in the SB Chevy list and 112 in both Mopar lists.
  const CamRowFields sb = readCamRow(camRows(kMake, G::SBChevy)[4]);
  // Row 3 of Mopar A and row 2 of Mopar B/RB are both the shared text " 204/214   420/443
  // 107/117   112    H " from the map above, whose separation is the mean of its centerlines.
  const CamRowFields a = readCamRow(camRows(kMake, G::MoparA)[3]);
  const CamRowFields brb = readCamRow(camRows(kMake, G::MoparBRB)[2]);
  // 107 is off that mean of 112, so this SB Chevy row does not match the Mopar text and is missing
  // from the shared map.
  EXPECT_EQ(sb.LobeSep, 107);
  EXPECT_EQ(a.LobeSep, 112);
  EXPECT_EQ(brb.LobeSep, 112);
  // The first 30 characters run through both centerlines and stop before the lobe separation,
  // which begins at column 31. The two rows therefore agree on durations, lifts and centerlines
  // while their separations differ.
  EXPECT_EQ(camRows(kMake, G::SBChevy)[4].substr(0, 30), camRows(kMake, G::MoparA)[3].substr(0, 30));
}

// Where a lifter group begins the intake duration starts over.
TEST(CatalogsWolverineCams, IntakeDurationStartsOverWithTheHydraulicRollers) {
  // Going by the 21 "H " rows of SB Chevy, row 20 is the last of them and holds that group's
  // largest durations, 244/254. Row 21 opens the "HR" rows at their smallest, 202/212, both as in
  // the bounds above.
  EXPECT_EQ(readCamRow(camRows(kMake, G::SBChevy)[20]).IntDur, 244);
  EXPECT_EQ(readCamRow(camRows(kMake, G::SBChevy)[20]).ExhDur, 254);
  EXPECT_EQ(readCamRow(camRows(kMake, G::SBChevy)[21]).IntDur, 202);
  EXPECT_EQ(readCamRow(camRows(kMake, G::SBChevy)[21]).ExhDur, 212);
}
