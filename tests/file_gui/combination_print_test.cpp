// The "Print" button of the summary panel: the combination sheet on the
// recorded printer, its cancel and failures, and one real page as a PDF.
#include <QStandardPaths>
#include <algorithm>
#include <sstream>

#include "app/combination_sheet.h"
#include "file_gui_test.h"
#include "pdf_print.h"

using namespace plemvar;
using filegui::FileGuiTest;
using filegui::FullChevy;

namespace {

const char* const kPrintError = "Encountered an error while printing";

// Notes whether the main window showed the hourglass while the page printed.
class BusyWatch : public ui::RecordingPrinterBackend {
 public:
  bool busyWhilePrinting = false;
  void print(const ui::PrintDocument& doc) override {
    busyWhilePrinting = Form1().busy();
    RecordingPrinterBackend::print(doc);
  }
};

// A line with its blanks collapsed and trimmed, to compare with extracted text.
std::string Words(const std::string& line) {
  std::istringstream in(line);
  std::string word, out;
  while (in >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

std::vector<std::string> NonEmptyWords(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (!Words(l).empty()) out.push_back(Words(l));
  return out;
}

}  // namespace

TEST_F(FileGuiTest, PrintCancelledPrintsNothing) {
  MainWindow& w = Form1();
  answers.printerAnswers = {false};
  w.c().btnPrint.click();
  EXPECT_EQ(answers.printerDialogs, 1);
  EXPECT_TRUE(printed.documents.empty());
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_FALSE(ui::printer().jobOpen());
  EXPECT_FALSE(w.busy());
}

TEST_F(FileGuiTest, PrintAfterStartUpGivesTheEmptySheet) {
  BusyWatch watch;
  ui::setPrinterBackend(&watch);
  MainWindow& w = Form1();
  w.c().btnPrint.click();
  ui::setPrinterBackend(&printed);

  ASSERT_EQ(watch.documents.size(), 1u);
  const std::vector<std::string> lines = watch.documents[0].texts();
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[2], " ");
  EXPECT_EQ(lines[4], "  Deck Height:  0 ");
  EXPECT_EQ(lines[5], "  Bore:  0   Stroke:  0   CID:  0 ");
  EXPECT_EQ(lines[6], "  Compression Ratio: ");  // the summary is empty until its first refresh
  EXPECT_EQ(lines[25], "  Chamber Volume: ");
  EXPECT_EQ(lines[34], "  CFM:  0 ");
  // One page, top left, one line below the other, no scale of its own.
  EXPECT_EQ(watch.documents[0].scaleWidth, ui::kPageWidthTwips);
  EXPECT_EQ(watch.documents[0].ops[0].y, 0);
  EXPECT_EQ(watch.documents[0].ops[34].y, 34 * ui::kLineTwips);
  EXPECT_TRUE(watch.busyWhilePrinting);
  EXPECT_FALSE(w.busy());
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(FileGuiTest, PrintShowsTheCombinationAndTheSummarysRatio) {
  MainWindow& w = WindowWith(FullChevy());
  w.Lfile = "/home/user/engine files/350.plm";
  w.UpdateSum();
  w.c().btnPrint.click();

  ASSERT_EQ(printed.documents.size(), 1u);
  const std::vector<std::string> lines = printed.documents[0].texts();
  EXPECT_EQ(lines, CombinationSheetLines(w, w.c().sumCR.caption()));
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[0], "/home/user/engine files/350.plm");
  EXPECT_EQ(lines[6], "  Compression Ratio: " + w.c().sumCR.caption());
  EXPECT_NE(w.c().sumCR.caption(), " 0 : 1");
  EXPECT_EQ(lines[11], "  Dome Volume: -5 ");
  EXPECT_EQ(lines[21], "        " + filegui::kCamRow);
  EXPECT_EQ(StoredFieldsOf(w), FullChevy());  // printing changes nothing
}

TEST_F(FileGuiTest, PrintFailureIsReportedAndTheNextSheetStartsClean) {
  struct Case {
    const char* name;
    int failAtOp;
    bool failAtEnd;
  };
  const Case cases[] = {{"first line", 0, false},
                        {"after ten lines", 10, false},
                        {"last line", 34, false},
                        {"end of document", -1, true}};
  MainWindow& w = WindowWith(FullChevy());
  w.UpdateSum();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    printed.documents.clear();
    printed.failAtOp = c.failAtOp;
    printed.failAtEnd = c.failAtEnd;
    w.c().btnPrint.click();

    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, kPrintError);
    EXPECT_EQ(answers.messages[0].title, "Error");
    EXPECT_EQ(answers.messages[0].buttons, ui::MsgButtons::OK);
    EXPECT_FALSE(answers.messages[0].exclamation);
    EXPECT_TRUE(printed.documents.empty());
    EXPECT_FALSE(ui::printer().jobOpen());
    EXPECT_FALSE(w.busy());

    // The discarded job leaves nothing behind: a second try counts its
    // lines from the first again and fails at the same place.
    w.c().btnPrint.click();
    EXPECT_EQ(answers.texts(), (std::vector<std::string>{kPrintError, kPrintError}));
    EXPECT_TRUE(printed.documents.empty());

    printed.failAtOp = -1;
    printed.failAtEnd = false;
    w.c().btnPrint.click();
    ASSERT_EQ(printed.documents.size(), 1u);
    EXPECT_EQ(printed.documents[0].texts(), CombinationSheetLines(w, w.c().sumCR.caption()));
  }
}

TEST_F(FileGuiTest, PrintToPdfLaysOutTheSheet) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";

  const QString pdf = QString::fromStdString(path("sheet.pdf"));
  MainWindow& w = WindowWith(FullChevy());
  w.Lfile = "/home/user/engine files/350.plm";
  w.UpdateSum();
  PrintToPdf(pdf, &printed, [&] { w.c().btnPrint.click(); });
  const std::vector<std::string> sheet = CombinationSheetLines(w, w.c().sumCR.caption());
  EXPECT_TRUE(answers.messages.empty());

  auto extract = [&](const QStringList& options) {
    const QString text = PdfText(pdftotext, pdf, options);
    EXPECT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    std::vector<std::string> lines;
    std::istringstream in(text.toStdString());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  };

  // Every printed line, in order, on one page.
  const std::vector<std::string> layout = extract({"-layout"});
  EXPECT_EQ(NonEmptyWords(layout), NonEmptyWords(sheet));
  EXPECT_EQ(std::count_if(layout.begin(), layout.end(),
                          [](const std::string& l) { return l.find('\f') != std::string::npos; }),
            1);

  // In a fixed pitch the cam row stands under its column headings as in the
  // sheet's text (the page margin shifts all lines alike).
  const std::vector<std::string> fixed = extract({"-fixed", "6"});
  auto line = [&](const std::string& wanted) {
    for (const auto& l : fixed)
      if (Words(l) == Words(wanted)) return l;
    return std::string();
  };
  const std::string heading = line(sheet[19]), camRow = line(sheet[21]);
  ASSERT_FALSE(heading.empty());
  ASSERT_FALSE(camRow.empty());
  const std::pair<const char*, const char*> columns[] = {
      {"Duration", "260/260"}, {"Lift", "447/447"}, {"Centers", "108/116"}, {"Lobe", "112"}, {"Lifter", "H"}};
  for (const auto& [head, value] : columns) {
    SCOPED_TRACE(head);
    const auto offset = [head = head, value = value](const std::string& h, const std::string& c) {
      return static_cast<long>(c.find(value, 8)) - static_cast<long>(h.find(head));
    };
    EXPECT_EQ(offset(heading, camRow), offset(sheet[19], sheet[21]));
  }
}

// A path too long for the page is printed shortened in the middle of its
// folders: the file's own name stands whole on the page. The program keeps
// the whole path.
TEST_F(FileGuiTest, PrintedSheetShowsTheFileNameOfALongPath) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  const QString pdf = QString::fromStdString(path("sheet.pdf"));
  MainWindow& w = WindowWith(FullChevy());
  std::string folders = "/home/user/engine files";
  for (int i = 0; i < 12; ++i) folders += "/deeper folder " + std::to_string(i);
  w.Lfile = folders + "/sbc 350 street.plm";
  w.UpdateSum();
  PrintToPdf(pdf, &printed, [&] { w.c().btnPrint.click(); });
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(w.Lfile, folders + "/sbc 350 street.plm");

  std::istringstream in(PdfText(pdftotext, pdf, {"-layout"}).toStdString());
  std::string first;
  while (Words(first).empty() && std::getline(in, first)) {
  }
  first = Words(first);
  EXPECT_EQ(first.substr(0, 16), "/home/user/engin") << first;
  EXPECT_NE(first.find("…"), std::string::npos) << first;
  EXPECT_TRUE(first.ends_with("/sbc 350 street.plm")) << first;
}
