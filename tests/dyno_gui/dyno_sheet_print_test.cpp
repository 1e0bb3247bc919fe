#include <QImage>
#include <QPageLayout>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <set>

#include "dyno_fixture.h"
#include "pdf_print.h"

using namespace plemvar;

namespace {

// One printed line of the printer's font on the sheet's 1024-unit page.
constexpr double kLine = ui::kLineTwips * 1024 / ui::kPageHeightTwips;

// A printed page as pixels: the sheet's 640 x 1024 units laid over the
// printable area of the paper, rendered without smoothing so that every line
// keeps its own colour.
struct PagePixels {
  static constexpr double kDotsPerInch = 100;
  QImage image;
  QRectF area;  // the printable area on the paper, in points

  QPoint pixel(double x, double y) const {
    const double dots = kDotsPerInch / 72;
    return QPointF((area.left() + x * area.width() / 640) * dots, (area.top() + y * area.height() / 1024) * dots)
        .toPoint();
  }
  // The colours within two pixels of a sheet position: a line drawn through
  // it shows there whatever the rounding of its ends.
  std::set<std::array<int, 3>> colorsNear(double x, double y) const {
    std::set<std::array<int, 3>> out;
    const QPoint p = pixel(x, y);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (image.valid(p.x() + dx, p.y() + dy)) {
          const QColor c = image.pixelColor(p.x() + dx, p.y() + dy);
          out.insert({c.red(), c.green(), c.blue()});
        }
    return out;
  }
  ::testing::AssertionResult shows(ui::Rgb color, double x, double y) const {
    const auto near = colorsNear(x, y);
    if (near.count({color.r, color.g, color.b})) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << "no " << color.r << "," << color.g << "," << color.b << " near (" << x << ", " << y << "), only";
    for (const auto& c : near) failure << " " << c[0] << "," << c[1] << "," << c[2];
    return failure;
  }
};

class DynoSheet : public dynotest::DynoTest {
 protected:
  void print(bool choosePrinter = true) {
    answers.printerAnswers.push_back(choosePrinter);
    k().btnPrint.click();
  }
  // Prints the sheet through the session's printer into a PDF file; gives
  // the printable area on the paper, in points.
  QRectF printToPdf(const QString& pdf) {
    QRectF area;
    PrintToPdf(pdf, &printed, [&] {
      print();
      area = ui::sessionPrinter().pageLayout().paintRect(QPageLayout::Point);
    });
    return area;
  }
  // The printed sheet's pixels, through pdftoppm (an empty image when it
  // failed).
  PagePixels printedPage(const QString& pdftoppm) {
    PagePixels page;
    QTemporaryDir dir;
    if (!dir.isValid()) return page;
    const QString pdf = dir.filePath("dyno.pdf");
    page.area = printToPdf(pdf);
    QProcess run;
    run.start(pdftoppm, {"-png", "-singlefile", "-r", QString::number(PagePixels::kDotsPerInch), "-aa", "no",
                         "-aaVector", "no", pdf, dir.filePath("page")});
    if (run.waitForFinished(30000) && run.exitCode() == 0) page.image.load(dir.filePath("page.png"));
    return page;
  }
  static std::vector<ui::PrinterOp> linesOf(const ui::PrintDocument& doc, ui::Rgb color) {
    std::vector<ui::PrinterOp> out;
    for (const auto& op : doc.ops)
      if (op.kind == ui::PrinterOp::Kind::Line && op.color == color) out.push_back(op);
    return out;
  }
  static void expectText(const ui::PrinterOp& op, double x, double y, const std::string& text) {
    EXPECT_EQ(op.kind, ui::PrinterOp::Kind::Text) << text;
    EXPECT_EQ(op.text, text);
    EXPECT_DOUBLE_EQ(op.x, x) << text;
    EXPECT_NEAR(op.y, y, 1e-9) << text;
  }
  static void expectLine(const ui::PrinterOp& op, double x1, double y1, double x2, double y2, ui::Rgb c) {
    EXPECT_EQ(op.kind, ui::PrinterOp::Kind::Line);
    EXPECT_EQ((std::array{op.x, op.y, op.x2, op.y2}), (std::array{x1, y1, x2, y2}));
    EXPECT_EQ(op.color, c);
  }
};

TEST_F(DynoSheet, ReferenceRunPrintsItsPage) {
  main().Lfile = "/home/user/engine files/350.plm";
  openDyno();
  print();
  EXPECT_EQ(answers.printerDialogs, 1);
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_FALSE(dyno().busy());
  EXPECT_FALSE(ui::printer().jobOpen());
  ASSERT_EQ(printed.documents.size(), 1u);
  const ui::PrintDocument doc = printed.documents[0];
  EXPECT_EQ(doc.scaleWidth, 640);
  EXPECT_EQ(doc.scaleHeight, 1024);
  const auto& o = doc.ops;
  // Table 84, captions 6, axes 2, rows 12, "RPM" 1, columns 12, curves 110,
  // value rows 12; no comparison after a first run.
  ASSERT_EQ(o.size(), 239u);

  // The table: rpm, horsepower, torque, one line each from y 580.
  expectText(o[0], 25, 580, " 2000 ");
  expectText(o[27], 25, 580 + 27 * kLine, " 7400 ");
  expectText(o[28], 100, 580, "129.7");
  expectText(o[28 + 15], 100, 580 + 15 * kLine, "348.9");  // 5000 rpm
  expectText(o[56], 175, 580, "340.6");
  expectText(o[56 + 20], 175, 580 + 20 * kLine, "304.0");  // 6000 rpm keeps its trailing 0
  expectText(o[84], 25, 560, "RPM");
  expectText(o[85], 85, 560, "Horse Power");
  expectText(o[86], 175, 560, "Torque");
  expectText(o[87], 0, 525, "File: /home/user/engine files/350.plm");
  expectText(o[88], 0, 505, "Torque");
  expectText(o[89], 0, 485, "Horse Power");
  expectLine(o[90], 40, 10, 40, 450, ui::kBlack);
  expectLine(o[91], 40, 450, 600, 450, ui::kBlack);
  const double rows[] = {75, 137.5, 200, 262.5, 325, 387.5};
  const char* rowLabels[] = {"700", "600", "500", "400", "300", "200"};
  for (int j = 0; j < 6; ++j) {
    expectLine(o[92 + 2 * j], 40, rows[j], 600, rows[j], ui::kNavy);
    expectText(o[93 + 2 * j], 0, rows[j], rowLabels[j]);
  }
  expectText(o[104], 0, 465, "RPM");
  for (int j = 0; j < 6; ++j) {
    const double x = 140 + 70 * j;
    expectLine(o[105 + 2 * j], x, 450, x, 10, ui::kTeal);
    expectText(o[106 + 2 * j], x - 10, 465, std::to_string(2000 + 1000 * j));
  }
  // The curves: the screen's points, horsepower then torque for each pair.
  for (int s = 0; s < 55; ++s) {
    expectLine(o[117 + 2 * s], dyno().curX()[s + 1], dyno().curHPY()[s + 1], dyno().curX()[s + 2],
               dyno().curHPY()[s + 2], ui::kRed);
    expectLine(o[118 + 2 * s], dyno().curX()[s + 1], dyno().curTQY()[s + 1], dyno().curX()[s + 2],
               dyno().curTQY()[s + 2], ui::kBlue);
  }
  const char* hp[] = {"129.7", "209.4", "292.2", "348.9", "347.3", "274.8"};
  const char* tq[] = {"340.6", "366.7", "383.6", "366.5", " 304", "206.1"};
  for (int j = 0; j < 6; ++j) {
    expectText(o[227 + j], 130 + 70 * j, 485, hp[j]);
    expectText(o[233 + j], 130 + 70 * j, 505, tq[j]);
  }

  // Printed again without a new run: the same page.
  print();
  ASSERT_EQ(printed.documents.size(), 2u);
  EXPECT_EQ(printed.documents[1].texts(), doc.texts());
  EXPECT_EQ(printed.documents[1].ops.size(), doc.ops.size());
}

// The 28 table lines run down from y 580 and must all stand on the page: the
// last one's line ends within the 1024 units, and on a real page every word
// lies inside the printable area.
TEST_F(DynoSheet, TheTableEndsOnThePrintableArea) {
  openDyno();
  print();
  ASSERT_EQ(printed.documents.size(), 1u);
  const auto& o = printed.documents[0].ops;
  for (int last : {27, 55, 83}) {
    EXPECT_EQ(o[last].kind, ui::PrinterOp::Kind::Text);
    EXPECT_LE(o[last].y + kLine, 1024) << o[last].text;
  }

  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("dyno.pdf");
  const QRectF area = printToPdf(pdf);
  ASSERT_TRUE(answers.messages.empty());

  const QString boxes = PdfText(pdftotext, pdf, {"-bbox"});
  static const QRegularExpression word(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)<)re");
  int words = 0;
  bool sawLastLine = false;
  for (auto m = word.globalMatch(boxes); m.hasNext();) {
    const auto w = m.next();
    ++words;
    EXPECT_GE(w.captured(1).toDouble(), area.top() - 0.01) << w.captured(3).toStdString();
    EXPECT_LE(w.captured(2).toDouble(), area.bottom() + 0.01) << w.captured(3).toStdString();
    if (w.captured(3) == "7400") sawLastLine = true;
  }
  EXPECT_GT(words, 100);
  EXPECT_TRUE(sawLastLine);
}

// A path too long for the page is printed shortened in the middle of its
// folders after "File: ", the file's own name whole on the page.
TEST_F(DynoSheet, ALongPathShowsTheFileNameOnThePage) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  std::string folders = "/home/user/engine files";
  for (int i = 0; i < 12; ++i) folders += "/deeper folder " + std::to_string(i);
  main().Lfile = folders + "/sbc 350 street.plm";
  openDyno();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("dyno.pdf");
  printToPdf(pdf);
  ASSERT_TRUE(answers.messages.empty());

  const QString text = PdfText(pdftotext, pdf, {"-layout"});
  const QString line = text.mid(text.indexOf("File: ")).section('\n', 0, 0).trimmed();
  EXPECT_TRUE(line.startsWith("File: /home/user/engin")) << line.toStdString();
  EXPECT_TRUE(line.contains(QChar(0x2026))) << line.toStdString();
  EXPECT_TRUE(line.endsWith("/sbc 350 street.plm")) << line.toStdString();
}

TEST_F(DynoSheet, PrintsTheComparisonTheScreenShows) {
  openDyno();
  main().Exhaust = "race";
  activate();  // compared with the street-exhaust run
  print();
  ASSERT_EQ(printed.documents.size(), 1u);
  const auto& o = printed.documents[0].ops;
  ASSERT_EQ(o.size(), 239u + 110);
  const auto& shown = dyno().comparisonSegments();
  ASSERT_EQ(shown.size(), 110u);
  // Between the grid and the run's curves, segment for segment as drawn.
  for (std::size_t j = 0; j < shown.size(); ++j) {
    expectLine(o[117 + j], shown[j].x1, shown[j].y1, shown[j].x2, shown[j].y2, shown[j].color);
    EXPECT_EQ(shown[j].color, j % 2 == 0 ? ui::kTeal : ui::kGrey);
  }
  EXPECT_NEAR(o[117 + 2 * 29].y2, 512.5 - 0.625 * 348.909, 1e-3);  // the street run's 5000 rpm
  EXPECT_EQ(o[117 + 110].color, ui::kRed);
  // The comparison is the earlier run, not this one laid under itself.
  EXPECT_NE(o[117 + 2 * 29].y2, o[117 + 110 + 2 * 29].y2);

  // Locked: the baseline, both curves teal.
  k().btnBase.click();  // locks; this (race) run becomes the baseline
  main().Exhaust = "cast";
  activate();
  print();
  ASSERT_EQ(printed.documents.size(), 2u);
  const auto teal = linesOf(printed.documents[1], ui::kTeal);
  ASSERT_EQ(teal.size(), 6u + 110);
  EXPECT_FLOAT_EQ(static_cast<float>(teal[6 + 58].y2), static_cast<float>(dyno().baseHPY()[31]));
  EXPECT_FLOAT_EQ(static_cast<float>(teal[6 + 59].y2), static_cast<float>(dyno().baseTQY()[31]));
  EXPECT_EQ(linesOf(printed.documents[1], ui::kGrey).size(), 0u);
}

// The paper itself: each line in its colour, where the sheet's coordinates
// put it on the printable area. The run with race exhaust stands over the
// street run, as on the screen.
TEST_F(DynoSheet, ThePrintedPageShowsEveryLineInItsColourAndPlace) {
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
  openDyno();
  main().Exhaust = "race";
  activate();
  const PagePixels page = printedPage(pdftoppm);
  ASSERT_FALSE(page.image.isNull()) << "the printed page could not be rendered";
  ASSERT_TRUE(answers.messages.empty());

  // The axes in the page's own black.
  for (double y : {30.0, 240.0, 440.0}) EXPECT_TRUE(page.shows(ui::kBlack, 40, y));
  for (double x : {60.0, 315.0, 590.0}) EXPECT_TRUE(page.shows(ui::kBlack, x, 450));
  // The rows in dark blue, level from the axis to the far end.
  for (double y : {75.0, 137.5, 200.0, 262.5, 325.0, 387.5})
    for (double x : {45.0, 320.0, 595.0}) EXPECT_TRUE(page.shows(ui::kNavy, x, y));
  // The rpm columns in dark cyan, upright.
  for (double x : {140.0, 210.0, 280.0, 350.0, 420.0, 490.0})
    for (double y : {20.0, 100.0, 170.0}) EXPECT_TRUE(page.shows(ui::kTeal, x, y));

  // Each curve half way between two of its points (2500 and 2600 rpm, 4500
  // and 4600, 6500 and 6600), clear of the grid: this run's horsepower red,
  // its torque blue, the street run's in dark cyan and light grey.
  const auto& shown = dyno().comparisonSegments();
  ASSERT_EQ(shown.size(), 110u);
  const auto& x = dyno().curX();
  for (int i : {6, 26, 46}) {
    SCOPED_TRACE(1900 + 100 * i);
    const double mid = (x[i] + x[i + 1]) / 2;
    const double hp = (dyno().curHPY()[i] + dyno().curHPY()[i + 1]) / 2;
    const double tq = (dyno().curTQY()[i] + dyno().curTQY()[i + 1]) / 2;
    EXPECT_TRUE(page.shows(ui::kRed, mid, hp));
    EXPECT_TRUE(page.shows(ui::kBlue, mid, tq));
    const auto& prevHP = shown[2 * (i - 1)];
    const auto& prevTQ = shown[2 * (i - 1) + 1];
    ASSERT_NEAR(prevHP.x1, x[i], 1e-3);
    const double prevHPY = (prevHP.y1 + prevHP.y2) / 2.0, prevTQY = (prevTQ.y1 + prevTQ.y2) / 2.0;
    // The street run lies apart from this one there, so its own colour shows.
    ASSERT_GT(std::abs(prevHPY - hp), 4);
    ASSERT_GT(std::abs(prevTQY - tq), 4);
    EXPECT_TRUE(page.shows(ui::kTeal, mid, prevHPY));
    EXPECT_TRUE(page.shows(ui::kGrey, mid, prevTQY));
  }
}

TEST_F(DynoSheet, NegativeAndUnplottedFigures) {
  main().VENTAREA = 0.8f;  // under 35 hp from 7000 rpm on, below 0 from 7200
  openDyno();
  print();
  ASSERT_EQ(printed.documents.size(), 1u);
  const auto& doc = printed.documents[0];
  const auto& o = doc.ops;
  expectText(o[28 + 26], 100, 580 + 26 * kLine, "-2.355");  // 7200 rpm
  expectText(o[28 + 27], 100, 580 + 27 * kLine, "-33.29");
  expectText(o[56 + 26], 175, 580 + 26 * kLine, "-1.717");
  expectText(o[56 + 27], 175, 580 + 27 * kLine, "-23.63");
  const auto texts = doc.texts();
  EXPECT_EQ(texts[texts.size() - 7], "28.32");  // 7000 rpm horsepower
  EXPECT_EQ(texts.back(), "21.25");
  // The curves end at the last plotted point; nothing runs to the origin.
  const auto red = linesOf(doc, ui::kRed);
  ASSERT_EQ(red.size(), 49u);
  EXPECT_DOUBLE_EQ(red.back().x2, dyno().curX()[50]);
  for (const auto& l : red) EXPECT_NE(l.x, 0);
}

TEST_F(DynoSheet, RunWithNoPlottedPointPrintsGridTextsAndTableOnly) {
  dynotest::SetSmallEngine(main());
  main().BORE = 1.2f;  // under 35 hp at every speed
  ASSERT_TRUE(main().Lfile.empty());
  openDyno();
  print();
  ASSERT_EQ(printed.documents.size(), 1u);
  const auto& doc = printed.documents[0];
  EXPECT_TRUE(linesOf(doc, ui::kRed).empty());
  EXPECT_TRUE(linesOf(doc, ui::kBlue).empty());
  EXPECT_EQ(linesOf(doc, ui::kNavy).size(), 6u);
  EXPECT_EQ(linesOf(doc, ui::kTeal).size(), 6u);
  // Table 84, captions 6, axes 2, rows 12, "RPM" 1, columns 12, value rows 12.
  ASSERT_EQ(doc.ops.size(), 129u);
  expectText(doc.ops[87], 0, 525, "File: ");
  expectText(doc.ops[27], 25, 580 + 27 * kLine, " 7400 ");
}

TEST_F(DynoSheet, NegativeValueRows) {
  main().VENTAREA = 0.5f;  // below 0 from 5500 rpm
  openDyno();
  EXPECT_EQ(k().HP6000.caption(), "-87.61");
  print();
  ASSERT_EQ(printed.documents.size(), 1u);
  const auto texts = printed.documents[0].texts();
  EXPECT_EQ(texts[texts.size() - 8], "-87.61");  // 6000 rpm horsepower
  EXPECT_EQ(texts[texts.size() - 7], "-145.1");
  EXPECT_EQ(texts[texts.size() - 2], "-76.69");
}

TEST_F(DynoSheet, CancelPrintsNothingAndSaysNothing) {
  openDyno();
  print(false);
  EXPECT_EQ(answers.printerDialogs, 1);
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_TRUE(printed.documents.empty());
  EXPECT_FALSE(ui::printer().jobOpen());
  EXPECT_FALSE(dyno().busy());
}

TEST_F(DynoSheet, PrinterFailureShowsTheMessageAndDiscardsThePage) {
  openDyno();
  printed.failAtOp = 40;
  print();
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text, "Problem encountered while trying to print");
  EXPECT_EQ(answers.messages[0].title, "Error");
  EXPECT_EQ(answers.messages[0].buttons, ui::MsgButtons::OK);
  EXPECT_FALSE(answers.messages[0].exclamation);
  EXPECT_TRUE(printed.documents.empty());
  EXPECT_FALSE(ui::printer().jobOpen());
  EXPECT_FALSE(dyno().busy());

  printed.failAtOp = -1;
  printed.failAtEnd = true;
  print();
  EXPECT_EQ(answers.messages.size(), 2u);
  EXPECT_TRUE(printed.documents.empty());
  EXPECT_FALSE(ui::printer().jobOpen());

  printed.failAtEnd = false;
  print();
  EXPECT_EQ(printed.documents.size(), 1u);
  EXPECT_EQ(answers.messages.size(), 2u);
}

TEST_F(DynoSheet, NoRunToPrintAfterAnIncompleteCombination) {
  openDyno();
  main().CAM.clear();
  activate();
  print();
  EXPECT_EQ(answers.printerDialogs, 1);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].text, "Problem encountered while trying to print");
  EXPECT_EQ(answers.messages[0].title, "Error");
  EXPECT_TRUE(printed.documents.empty());
  EXPECT_FALSE(ui::printer().jobOpen());
}

}  // namespace
