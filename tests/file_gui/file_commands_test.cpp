// File > New, Open, Save, Delete and Exit driven through the main window's
// menu with scripted answers, and the state each leaves behind.
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <csignal>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "app/gui/file_commands.h"
#include "dyno/gui/analysis.h"
#include "file_gui_test.h"
#include "ui/form.h"
#include "ui/process.h"

using namespace plemvar;
using filegui::FileGuiTest;
using filegui::FullChevy;
using filegui::SomeFord;

namespace {

const char* const kFilter = "engines(*.plm)|*.plm";
const char* const kOpenError =
    "An error has occured while opening this file.  Please check that the file is a valid Plemvar data file.";
const char* const kSaveError = "An error has occured while saving this file.";
const char* const kDeleteError = "An error has occured while trying to delete this file.";
const char* const kNewQuestion = "Would you like to save the current data before opening a new file?";
const char* const kExitQuestion = "Do you wish to save your work before ending?";

const std::string kStartUpFile =
    "\"\",0,0,0,0\r\n"
    "\"\",\"\",\"\",\"\"\r\n"
    "\"\",\"\",0,0,\"\",0\r\n"
    "0,0,0,0,0,\"\"\r\n"
    "\"\",0,\"\",0,0,0\r\n"
    "\"\",0,0,0\r\n"
    "\"stock\",\"street\",\"gasoline\"\r\n";

std::string EngineFiles() { return ui::programFolder() + "/engine files/"; }

void ExpectMessage(const ui::MessageCall& m, const std::string& text, const std::string& title, ui::MsgButtons b,
                   bool exclamation) {
  EXPECT_EQ(m.text, text);
  EXPECT_EQ(m.title, title);
  EXPECT_EQ(m.buttons, b);
  EXPECT_EQ(m.exclamation, exclamation);
}

// The main window after reset with no engine type change: what New leaves.
void ExpectReset(MainWindow& w, const std::string& enginetype) {
  EXPECT_EQ(w.enginetype, enginetype);
  EXPECT_EQ(w.BORE, 0.0f);
  EXPECT_EQ(w.STROKE, 0.0f);
  EXPECT_EQ(w.CAM, "");
  EXPECT_EQ(w.CamMfg, "");
  EXPECT_EQ(w.Intake, "stock");
  EXPECT_EQ(w.Fuel, "gasoline");
  EXPECT_EQ(w.Exhaust, "street");
  EXPECT_TRUE(w.c().mnuFuelGas->checked());
  EXPECT_TRUE(w.c().mnuExhStreet->checked());
  EXPECT_EQ(w.c().sumCR.caption(), " 0 : 1");
  EXPECT_EQ(w.c().sumCID.caption(), " 0");
  EXPECT_EQ(w.c().sumEngType.caption(), enginetype);
  EXPECT_FALSE(w.c().frmParts.enabled());
  EXPECT_EQ(w.c().btnCarbs.backColor(), ui::kUnlit);
  EXPECT_FALSE(w.c().mnuCamSel->enabled());
  EXPECT_FALSE(w.Disabled);
}

}  // namespace

// ---- Save ---------------------------------------------------------------------------

TEST_F(FileGuiTest, SaveAfterStartUpWritesTheSevenLines) {
  MainWindow& w = Form1();
  answers.files.push_back(path("start.plm"));
  w.c().mnuSave->click();

  EXPECT_EQ(readFile(path("start.plm")), kStartUpFile);
  EXPECT_EQ(w.Lfile, path("start.plm"));
  EXPECT_EQ(w.c().sumFile.caption(), path("start.plm"));
  EXPECT_FALSE(w.Disabled);
  EXPECT_TRUE(answers.messages.empty());
  ASSERT_EQ(answers.fileDialogs.size(), 1u);
  const ui::FileDialogCall& d = answers.fileDialogs[0];
  EXPECT_EQ(d.kind, ui::FileDialogKind::Save);
  EXPECT_EQ(d.title, "");
  EXPECT_EQ(d.filter, kFilter);
  EXPECT_EQ(d.initDir, EngineFiles());
  EXPECT_EQ(d.defaultExt, "plm");
  EXPECT_EQ(d.fileName, "");
}

// A name typed without an extension is saved with ".plm", so the Open
// dialog's filter lists it again; a name with its own extension is kept.
TEST_F(FileGuiTest, SavedNamesGetThePlmExtensionUnlessTheyHaveOne) {
  MainWindow& w = WindowWith(SomeFord());
  answers.files = {path("sbc350"), path("sbc350.txt"), path("ford.v8")};
  for (int i = 0; i < 3; ++i) w.c().mnuSave->click();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_TRUE(exists(path("sbc350.plm")));
  EXPECT_FALSE(exists(path("sbc350")));
  EXPECT_TRUE(exists(path("sbc350.txt")));
  EXPECT_TRUE(exists(path("ford.v8")));
  EXPECT_EQ(QDir(tmp.path()).entryList({"*.plm"}, QDir::Files), QStringList{"sbc350.plm"});
  EXPECT_EQ(ui::WithDefaultExtension("/x/engine files/sbc350", "plm"), "/x/engine files/sbc350.plm");
  EXPECT_EQ(ui::WithDefaultExtension("/x/v8.dir/sbc350", "plm"), "/x/v8.dir/sbc350.plm");
  EXPECT_EQ(ui::WithDefaultExtension("/x/sbc350", ""), "/x/sbc350");
  // Saved under the plain name, it opens again.
  answers.files = {path("sbc350.plm")};
  answers.answers = {ui::MsgAnswer::No};
  w.c().mnuNew->click();
  answers.files = {path("sbc350.plm")};
  w.c().mnuOpen->click();
  EXPECT_EQ(StoredFieldsOf(w), SomeFord());
  EXPECT_EQ(w.Lfile, path("sbc350.plm"));
}

TEST_F(FileGuiTest, SaveReplacesAnExistingFileWhole) {
  writeFile(path("a.plm"), std::string(5000, 'x'));
  MainWindow& w = WindowWith(FullChevy());
  answers.files.push_back(path("a.plm"));
  w.c().mnuSave->click();
  EXPECT_EQ(readFile(path("a.plm")), WriteCombinationFile(FullChevy()));
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(FileGuiTest, SaveDialogCancelledChangesNothing) {
  MainWindow& w = WindowWith(FullChevy());
  w.Lfile = "before.plm";
  answers.files.push_back(std::nullopt);
  w.c().mnuSave->click();
  EXPECT_EQ(w.Lfile, "before.plm");
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_FALSE(w.Disabled);
  EXPECT_TRUE(QDir(tmp.path()).isEmpty());
}

// What stands at a path, seen without opening it: the kind and identity of
// the name itself and, through a link, of what it points at.
static std::string WhatStands(const std::string& path) {
  auto of = [](int result, const struct stat& st) {
    if (result != 0) return std::string("nothing");
    return std::to_string(st.st_mode & S_IFMT) + "#" + std::to_string(st.st_ino);
  };
  struct stat name {}, target {};
  const int n = lstat(path.c_str(), &name);
  const int t = stat(path.c_str(), &target);
  return of(n, name) + " -> " + of(t, target);
}

// A Unix socket bound at `path`: a file of another kind that anyone can make.
// It is bound by its name inside its folder, which keeps the address short
// whatever folder the temporary files are in.
static bool MakeSocket(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  const std::string name = info.fileName().toStdString();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.size() >= sizeof address.sun_path) return false;
  std::copy(name.begin(), name.end(), address.sun_path);
  const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  const QString before = QDir::currentPath();
  bool bound = QDir::setCurrent(info.path());
  bound = bound && bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  QDir::setCurrent(before);
  close(s);
  return bound;
}

// Every link in `folder` and what it points at, as written in the link.
static std::map<std::string, std::string> Links(const QString& folder) {
  std::map<std::string, std::string> links;
  const auto every = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
  for (const QFileInfo& f : QDir(folder).entryInfoList(every)) {
    const std::string name = f.absoluteFilePath().toStdString();
    char to[4096];
    const ssize_t n = readlink(name.c_str(), to, sizeof to);
    if (n >= 0) links[f.fileName().toStdString()] = std::string(to, static_cast<size_t>(n));
  }
  return links;
}

// Save writes only where a regular file or nothing stands; anything else
// (a folder, a pipe, a socket, a link to one of them, a loop of links) gets
// the save error and stays as it was, never replaced by the new file that is
// renamed into place.
TEST_F(FileGuiTest, SaveFailureIsReported) {
  struct Case {
    const char* name;
    std::function<std::string()> target;
    std::function<void(MainWindow&)> spoil;
  };
  const Case cases[] = {
      {"a folder as the file", [&] { return makeDir("folder.plm"); }, [](MainWindow&) {}},
      {"a missing folder", [&] { return path("nowhere/a.plm"); }, [](MainWindow&) {}},
      {"a pipe as the file",
       [&] {
         EXPECT_EQ(mkfifo(path("pipe.plm").c_str(), 0644), 0);
         return path("pipe.plm");
       },
       [](MainWindow&) {}},
      {"a link to a pipe",
       [&] {
         EXPECT_EQ(mkfifo(path("linked pipe").c_str(), 0644), 0);
         EXPECT_TRUE(QFile::link(QString::fromStdString(path("linked pipe")),
                                 QString::fromStdString(path("link.plm"))));
         return path("link.plm");
       },
       [](MainWindow&) {}},
      {"a loop of links",
       [&] {
         EXPECT_EQ(symlink(path("b.plm").c_str(), path("a.plm").c_str()), 0);
         EXPECT_EQ(symlink(path("a.plm").c_str(), path("b.plm").c_str()), 0);
         return path("a.plm");
       },
       [](MainWindow&) {}},
      {"a link into a loop",
       [&] {
         EXPECT_EQ(symlink("d.plm", path("c.plm").c_str()), 0);
         EXPECT_EQ(symlink("c.plm", path("d.plm").c_str()), 0);
         EXPECT_EQ(symlink("c.plm", path("into loop.plm").c_str()), 0);
         return path("into loop.plm");
       },
       [](MainWindow&) {}},
      {"a socket as the file",
       [&] {
         EXPECT_TRUE(MakeSocket(path("socket.plm")));
         return path("socket.plm");
       },
       [](MainWindow&) {}},
      {"a number that cannot be written", [&] { return path("inf.plm"); },
       [](MainWindow& w) { w.DECK = std::numeric_limits<float>::infinity(); }},
      {"a file too large to open again", [&] { return path("big.plm"); },
       [](MainWindow& w) {
         w.Manifold = std::string(kCombinationTextLimit, 'x');
         w.CamMfg = std::string(kCombinationTextLimit, 'y');
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::destroyAllForms();
    answers.clear();
    MainWindow& w = WindowWith(FullChevy());
    c.spoil(w);
    w.Lfile = "before.plm";
    w.UpdateSum();
    const std::string target = c.target();
    const std::string before = WhatStands(target);
    const auto linksBefore = Links(tmp.path());
    answers.files.push_back(target);
    w.c().mnuSave->click();

    EXPECT_EQ(answers.texts(), std::vector<std::string>{kSaveError});
    if (!answers.messages.empty())
      ExpectMessage(answers.messages[0], kSaveError, "Error", ui::MsgButtons::OK, true);
    EXPECT_EQ(w.Lfile, target);  // names the file it tried to write
    EXPECT_EQ(w.c().sumFile.caption(), "before.plm");
    EXPECT_FALSE(w.Disabled);
    EXPECT_FALSE(QFileInfo(QString::fromStdString(target)).isFile());
    EXPECT_EQ(WhatStands(target), before) << "what stood there changed";
    EXPECT_EQ(Links(tmp.path()), linksBefore) << "a link changed";
  }
  // Nothing half-written is left behind.
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks).size(), 0);
}

// A save to a link writes the file the link leads to and leaves the link a
// link: also when that file is not there yet (a link whose file is gone),
// as a save to a new name would. Where the link leads into a missing
// folder, the save error; the link stays.
TEST_F(FileGuiTest, SaveToALinkWritesWhereItLeads) {
  struct Case {
    const char* name;
    const char* leadsTo;  // where the link points, in the temporary folder
    bool saved;
  };
  const Case cases[] = {
      {"a link to a file", "file.plm", true},
      {"a link whose file is gone", "gone.plm", true},
      {"a link into a missing folder", "nowhere/a.plm", false},
  };
  writeFile(path("file.plm"), "old contents");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::destroyAllForms();
    answers.clear();
    const std::string link = path(std::string("link to ") + c.leadsTo[0] + ".plm");
    ASSERT_EQ(symlink(path(c.leadsTo).c_str(), link.c_str()), 0);
    MainWindow& w = WindowWith(SomeFord());
    answers.files = {link};
    w.c().mnuSave->click();

    EXPECT_EQ(answers.texts(), c.saved ? std::vector<std::string>{} : std::vector<std::string>{kSaveError});
    EXPECT_EQ(readFile(path(c.leadsTo)), c.saved ? WriteCombinationFile(SomeFord()) : "<unreadable>");
    EXPECT_EQ(Links(tmp.path())[QFileInfo(QString::fromStdString(link)).fileName().toStdString()], path(c.leadsTo));
  }
}

// A save that cannot be written whole, as on a full disk or under a quota
// (here the process may write no file beyond 64 bytes, whoever runs it), is
// reported and leaves the old file as it was, with nothing half-written beside
// it. The process is set up as the program sets itself up at start: without
// that, the write past the limit would end the process (and lose the work on
// screen) instead of failing.
TEST_F(FileGuiTest, SaveThatCannotBeWrittenWholeKeepsTheOldFile) {
  const std::string file = path("a.plm");
  writeFile(file, "old contents");
  MainWindow& w = WindowWith(FullChevy());
  ASSERT_GT(WriteCombinationFile(FullChevy()).size(), 64u);
  answers.files.push_back(file);
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 64;
  struct sigaction oldSignal {};
  ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &oldSignal), 0);
  ui::prepareProcess();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  w.c().mnuSave->click();
  setrlimit(RLIMIT_FSIZE, &before);
  sigaction(SIGXFSZ, &oldSignal, nullptr);

  ASSERT_EQ(answers.texts(), std::vector<std::string>{kSaveError});
  EXPECT_EQ(readFile(file), "old contents");
  EXPECT_EQ(w.Lfile, file);
  EXPECT_FALSE(w.Disabled);
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.plm"});
}

// ---- Open ---------------------------------------------------------------------------

TEST_F(FileGuiTest, OpenGivesBackTheSavedCombination) {
  MainWindow& w = WindowWith(FullChevy());
  w.Stock_Rocker = 1.5f;
  w.mnuOptBase_Click();     // baseline locked
  w.mnuOptInsOff_Click();   // instructions off
  answers.files.push_back(path("350.plm"));
  w.c().mnuSave->click();

  answers.answers = {ui::MsgAnswer::No};
  w.c().mnuNew->click();
  ExpectReset(w, "SB Chevy - big journal");

  answers.clear();
  answers.files.push_back(path("350.plm"));
  answers.answers = {ui::MsgAnswer::No};
  w.c().mnuOpen->click();

  EXPECT_EQ(StoredFieldsOf(w), FullChevy());
  EXPECT_EQ(w.Lfile, path("350.plm"));
  EXPECT_EQ(w.Stock_Rocker, 1.5f);
  EXPECT_TRUE(w.Baseline_Fixed);
  EXPECT_FALSE(w.helpON);
  // Menus and port options follow the file.
  EXPECT_TRUE(w.c().mnuFuelMeth->checked());
  EXPECT_FALSE(w.c().mnuFuelGas->checked());
  EXPECT_TRUE(w.c().mnuExhRace->checked());
  EXPECT_FALSE(w.c().mnuExhStreet->checked());
  EXPECT_FALSE(w.c().mnuExhCast->checked());
  EXPECT_TRUE(w.c().optPortClean.value());
  // Summary and states.
  EXPECT_EQ(w.c().sumFile.caption(), path("350.plm"));
  EXPECT_EQ(w.c().sumCID.caption(), " 349.8");
  EXPECT_EQ(w.c().sumCamData.caption(), filegui::kCamRow.substr(0, 34));
  EXPECT_FALSE(w.Disabled);
  EXPECT_TRUE(w.c().frmParts.enabled());
  EXPECT_TRUE(w.c().frmDyno.enabled());
  EXPECT_EQ(w.c().btnAnalGraph.backColor(), ui::kLit);
  EXPECT_TRUE(w.c().mnuCamSel->enabled());

  ASSERT_EQ(answers.messages.size(), 1u);
  ExpectMessage(answers.messages[0], kNewQuestion, "Warning", ui::MsgButtons::YesNoCancel, true);
  ASSERT_EQ(answers.fileDialogs.size(), 1u);
  const ui::FileDialogCall& d = answers.fileDialogs[0];
  EXPECT_EQ(d.kind, ui::FileDialogKind::Open);
  EXPECT_EQ(d.title, "");
  EXPECT_EQ(d.filter, kFilter);
  EXPECT_EQ(d.initDir, EngineFiles());
  EXPECT_EQ(d.fileName, "");
  // Open ran New, which empties the name the dialog offers next.
  EXPECT_EQ(w.CommonDialog1.fileName, "");
}

// The largest file Save writes (its texts adding up to the size Open reads at
// most) opens again: saved work can always be reopened.
TEST_F(FileGuiTest, TheLargestFileSaveWritesOpensAgain) {
  MainWindow& w = WindowWith(FullChevy());
  w.Manifold.clear();
  w.CamMfg.clear();
  const std::size_t rest = WriteCombinationFile(w).size();
  w.Manifold = std::string(kCombinationTextLimit, 'x');
  w.CamMfg = std::string(kCombinationFileSizeLimit - rest - kCombinationTextLimit, 'y');
  const StoredFields saved = StoredFieldsOf(w);
  answers.files = {path("largest.plm")};
  w.c().mnuSave->click();
  ASSERT_EQ(QFileInfo(QString::fromStdString(path("largest.plm"))).size(),
            static_cast<qint64>(kCombinationFileSizeLimit));

  answers.files = {path("largest.plm")};
  answers.answers = {ui::MsgAnswer::No};
  w.c().mnuOpen->click();
  EXPECT_EQ(answers.texts(), std::vector<std::string>{kNewQuestion});  // no open error
  EXPECT_EQ(StoredFieldsOf(w), saved);
  EXPECT_EQ(w.Lfile, path("largest.plm"));
}

// The stock rocker ratio is not in the file: an Open sets the opened engine
// type's, so a stock engine gives no valve-clearance warning after it.
TEST_F(FileGuiTest, OpenSetsTheOpenedEngineTypesStockRockerRatio) {
  StoredFields fe = SomeFord();
  fe.enginetype = "Ford FE block";
  fe.BORE = 4.23f;
  fe.STROKE = 3.78f;
  fe.ROCKER = 1.73f;
  writeFile(path("427.plm"), WriteCombinationFile(fe));
  writeFile(path("350.plm"), WriteCombinationFile(FullChevy()));

  MainWindow& w = Form1();  // just started: no engine type confirmed yet
  ASSERT_EQ(w.Stock_Rocker, 0.0f);
  answers.files = {path("427.plm")};
  w.c().mnuOpen->click();
  EXPECT_EQ(w.Stock_Rocker, 1.73f);
  w.Check_Clearance();
  EXPECT_FALSE(w.c().frmWarnCollide.visible());

  answers.files = {path("350.plm")};
  answers.answers = {ui::MsgAnswer::No};
  w.c().mnuOpen->click();
  EXPECT_EQ(w.Stock_Rocker, 1.5f);
  w.Check_Clearance();
  EXPECT_FALSE(w.c().frmWarnCollide.visible());
}

// Open with an engine chosen asks New's question. Yes saves first and the file
// chosen in the open dialog is read after that save (also when the save went
// over it); Cancel skips the reset and still opens; when the save does not
// happen the Open stops and the unsaved work stays.
TEST_F(FileGuiTest, OpenAnswers) {
  struct Case {
    const char* name;
    ui::MsgAnswer answer;
    std::optional<std::string> saveTo;  // the save dialog's answer after Yes
    bool opens, reset;
    StoredFields holds;  // what the window holds afterwards
    std::string lfile;
    std::vector<std::string> messages;
  };
  const std::string chosen = path("chevy.plm");
  const std::string elsewhere = path("ford.plm");
  const std::string folder = makeDir("folder.plm");
  const Case cases[] = {
      {"No", ui::MsgAnswer::No, std::nullopt, true, true, FullChevy(), chosen, {kNewQuestion}},
      {"Cancel", ui::MsgAnswer::Cancel, std::nullopt, true, false, FullChevy(), chosen, {kNewQuestion}},
      {"Yes, saved elsewhere", ui::MsgAnswer::Yes, elsewhere, true, true, FullChevy(), chosen, {kNewQuestion}},
      {"Yes, saved over the chosen file", ui::MsgAnswer::Yes, chosen, true, true, SomeFord(), chosen, {kNewQuestion}},
      {"Yes, save dialog cancelled", ui::MsgAnswer::Yes, std::nullopt, false, false, SomeFord(), "kept.plm",
       {kNewQuestion}},
      {"Yes, save failed", ui::MsgAnswer::Yes, folder, false, false, SomeFord(), "kept.plm", {kNewQuestion, kSaveError}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::destroyAllForms();
    answers.clear();
    writeFile(chosen, WriteCombinationFile(FullChevy()));
    QFile::remove(QString::fromStdString(elsewhere));
    MainWindow& w = WindowWith(SomeFord());
    w.Lfile = "kept.plm";
    analysis().oldenginetype = "Ford 351W";
    answers.files = {chosen};
    if (c.answer == ui::MsgAnswer::Yes) answers.files.push_back(c.saveTo);
    answers.answers = {c.answer};
    w.c().mnuOpen->click();

    EXPECT_EQ(answers.texts(), c.messages);
    ExpectMessage(answers.messages[0], kNewQuestion, "Warning", ui::MsgButtons::YesNoCancel, true);
    EXPECT_EQ(answers.fileDialogs.size(), c.answer == ui::MsgAnswer::Yes ? 2u : 1u);
    if (answers.fileDialogs.size() == 2) EXPECT_EQ(answers.fileDialogs[1].kind, ui::FileDialogKind::Save);
    EXPECT_EQ(StoredFieldsOf(w), c.holds);
    EXPECT_EQ(w.Lfile, c.lfile);
    EXPECT_EQ(analysis().oldenginetype, c.reset ? "" : "Ford 351W");
    if (c.saveTo) EXPECT_EQ(readFile(*c.saveTo), c.opens ? WriteCombinationFile(SomeFord()) : "<unreadable>");
    if (c.opens) {
      EXPECT_EQ(w.c().sumFile.caption(), chosen);
      EXPECT_EQ(w.c().sumEngType.caption(), c.holds.enginetype);
      // Port work and exhaust marks follow the file read.
      EXPECT_EQ(w.c().optPortProf.value(), c.holds.Intake == "prof");
      EXPECT_EQ(w.c().mnuExhCast->checked(), c.holds.Exhaust == "cast");
      // New's reset empties the name the dialog offers next; without it the name stays.
      EXPECT_EQ(w.CommonDialog1.fileName, c.reset ? "" : chosen);
    } else {
      // The Open stopped: the file name is what it was, in the summary too.
      w.UpdateSum();
      EXPECT_EQ(w.c().sumFile.caption(), c.lfile);
      EXPECT_TRUE(w.c().frmParts.enabled());
    }
    EXPECT_FALSE(w.Disabled);
  }
}

TEST_F(FileGuiTest, OpenDialogCancelledShowsNothing) {
  MainWindow& w = WindowWith(SomeFord());
  w.Lfile = "before.plm";
  answers.files = {std::nullopt};
  w.c().mnuOpen->click();
  EXPECT_EQ(StoredFieldsOf(w), SomeFord());
  EXPECT_EQ(w.Lfile, "before.plm");
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_FALSE(w.Disabled);
}

TEST_F(FileGuiTest, OpenRefusesMalformedFilesAndKeepsEverything) {
  const std::string good = WriteCombinationFile(FullChevy());
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  struct Case {
    const char* name;
    std::function<std::string()> make;  // returns the path to open
  };
  auto file = [&](const char* name, std::string text) {
    return [this, name, text] {
      writeFile(path(name), text);
      return path(name);
    };
  };
  const Case cases[] = {
      {"33 fields", file("short.plm", replaced(",\"methanol\"\r\n", "\r\n"))},
      {"an empty file", file("empty.plm", "")},
      {"a number field that is not a number", file("nan.plm", replaced("9.025", "nine"))},
      {"an unterminated quote", file("quote.plm", replaced("\"methanol\"\r\n", "\"methanol\r\n"))},
      {"a barrel count out of range", file("int16.plm", replaced(",4,4\r\n", ",40000,4\r\n"))},
      {"a number too large for a single", file("huge.plm", replaced("9.025", "1" + std::string(40, '0')))},
      {"a file over the size cap", file("big.plm", good + std::string(64 * 1024, ' '))},
      {"NUL bytes inside a quoted text",
       file("nul.plm", replaced("\"methanol\"", std::string("\"meth\0\0anol\"", 12)))},
      {"a folder", [&] { return makeDir("folder.plm"); }},
      {"a missing file", [&] { return path("missing.plm"); }},
      {"a pipe", [&] {
         const std::string p = path("pipe.plm");
         EXPECT_EQ(mkfifo(p.c_str(), 0644), 0);
         return p;
       }},
      // A regular file that opens but cannot be read, whoever runs the test: the
      // process's own memory read from address 0, which is never mapped.
      {"a file whose reading fails", [] { return std::string("/proc/self/mem"); }},
  };

  MainWindow& w = WindowWith(SomeFord());
  w.Lfile = "before.plm";
  w.UpdateSum();
  const std::string crBefore = w.c().sumCR.caption();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    answers.answers = {ui::MsgAnswer::No};
    answers.files = {c.make()};
    w.c().mnuOpen->click();

    ASSERT_EQ(answers.messages.size(), 1u);  // no save question: nothing is thrown away
    ExpectMessage(answers.messages[0], kOpenError, "Error", ui::MsgButtons::OK, true);
    EXPECT_EQ(StoredFieldsOf(w), SomeFord());
    EXPECT_EQ(w.Lfile, "before.plm");
    EXPECT_EQ(w.c().sumFile.caption(), "before.plm");
    EXPECT_EQ(w.c().sumEngType.caption(), "Ford 351W");
    EXPECT_EQ(w.c().sumCR.caption(), crBefore);
    EXPECT_FALSE(w.Disabled);
    EXPECT_TRUE(w.c().frmParts.enabled());
  }
  // The file is not left open: the next Open of a good file works.
  writeFile(path("good.plm"), good);
  answers.clear();
  answers.answers = {ui::MsgAnswer::No};
  answers.files = {path("good.plm")};
  w.c().mnuOpen->click();
  EXPECT_EQ(StoredFieldsOf(w), FullChevy());
}

TEST_F(FileGuiTest, OpenTakesUnknownTextsAsTheyAreAndLineFeedsAlone) {
  StoredFields odd = FullChevy();
  odd.Fuel = "Methanol";
  odd.Exhaust = "turbo";
  odd.Intake = "ported";
  std::string text = WriteCombinationFile(odd);
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  writeFile(path("odd.plm"), text);

  // Cancel to the save question: no reset, so the marks are those set here.
  MainWindow& w = WindowWith(SomeFord());
  w.mnuExhRace_Click();
  w.mnuFuelMeth_Click();
  w.c().optPortProf.click();
  answers.files = {path("odd.plm")};
  answers.answers = {ui::MsgAnswer::Cancel};
  w.c().mnuOpen->click();

  EXPECT_EQ(w.Fuel, "gasoline");  // anything but "methanol" is gasoline
  EXPECT_TRUE(w.c().mnuFuelGas->checked());
  EXPECT_FALSE(w.c().mnuFuelMeth->checked());
  EXPECT_EQ(w.Exhaust, "turbo");  // kept as read, the marks unchanged
  EXPECT_TRUE(w.c().mnuExhRace->checked());
  EXPECT_EQ(w.Intake, "ported");
  EXPECT_TRUE(w.c().optPortProf.value());
  EXPECT_EQ(w.CAM, filegui::kCamRow);
  EXPECT_EQ(w.GASKET, 0.038f);
  EXPECT_EQ(answers.texts(), std::vector<std::string>{kNewQuestion});
}

// After Cancel to the save question nothing is reset: the Exhaust menu and
// the port-work options are checked as the user left them. Each exhaust and
// port work the opened file holds is then the one checked, whatever was
// checked before.
TEST_F(FileGuiTest, OpenAfterCancelChecksWhatTheFileHolds) {
  struct Choice {
    const char* exhaust;
    const char* intake;
  };
  const Choice choices[] = {{"cast", "stock"}, {"race", "clean"}, {"street", "prof"}};
  for (const Choice& before : choices)
    for (const Choice& held : choices) {
      if (&before == &held) continue;
      SCOPED_TRACE(std::string("checked ") + before.exhaust + ", " + before.intake + "; the file holds " +
                   held.exhaust + ", " + held.intake);
      ui::destroyAllForms();
      answers.clear();
      StoredFields file = SomeFord();
      file.Exhaust = held.exhaust;
      file.Intake = held.intake;
      writeFile(path("held.plm"), WriteCombinationFile(file));
      StoredFields earlier = FullChevy();
      earlier.Exhaust = before.exhaust;
      earlier.Intake = before.intake;
      MainWindow& w = WindowWith(earlier);
      auto& k = w.c();
      const std::string e = before.exhaust, i = before.intake;
      (e == "cast" ? k.mnuExhCast : e == "race" ? k.mnuExhRace : k.mnuExhStreet)->click();
      (i == "stock" ? k.optPortStock : i == "clean" ? k.optPortClean : k.optPortProf).click();
      answers.files = {path("held.plm")};
      answers.answers = {ui::MsgAnswer::Cancel};
      k.mnuOpen->click();

      EXPECT_EQ(StoredFieldsOf(w), file);
      EXPECT_EQ(k.mnuExhCast->checked(), w.Exhaust == "cast");
      EXPECT_EQ(k.mnuExhRace->checked(), w.Exhaust == "race");
      EXPECT_EQ(k.mnuExhStreet->checked(), w.Exhaust == "street");
      EXPECT_EQ(k.optPortStock.value(), w.Intake == "stock");
      EXPECT_EQ(k.optPortClean.value(), w.Intake == "clean");
      EXPECT_EQ(k.optPortProf.value(), w.Intake == "prof");
    }
}

// ---- New ----------------------------------------------------------------------------

TEST_F(FileGuiTest, NewWithNoEngineAsksNothing) {
  MainWindow& w = Form1();
  w.Lfile = "kept.plm";
  w.CommonDialog1.fileName = "offered.plm";
  w.c().mnuNew->click();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(w.CommonDialog1.fileName, "");
  EXPECT_EQ(w.Lfile, "kept.plm");
  EXPECT_EQ(w.c().sumFile.caption(), "kept.plm");
  EXPECT_EQ(w.c().lblInst.caption(), kInsBegin);
  ExpectReset(w, "");
}

TEST_F(FileGuiTest, NewAnswers) {
  struct Case {
    const char* name;
    ui::MsgAnswer answer;
    std::optional<std::string> saveTo;  // the save dialog's answer after Yes
    bool reset;
    std::vector<std::string> messages;
  };
  const std::string folder = makeDir("folder.plm");
  const Case cases[] = {
      {"No", ui::MsgAnswer::No, std::nullopt, true, {kNewQuestion}},
      {"Cancel", ui::MsgAnswer::Cancel, std::nullopt, false, {kNewQuestion}},
      {"Yes and saved", ui::MsgAnswer::Yes, path("saved.plm"), true, {kNewQuestion}},
      {"Yes, save dialog cancelled", ui::MsgAnswer::Yes, std::nullopt, false, {kNewQuestion}},
      {"Yes, save failed", ui::MsgAnswer::Yes, folder, false, {kNewQuestion, kSaveError}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::destroyAllForms();
    answers.clear();
    MainWindow& w = WindowWith(SomeFord());
    w.c().optPortProf.click();
    w.Lfile = "kept.plm";
    answers.answers = {c.answer};
    if (c.answer == ui::MsgAnswer::Yes) answers.files = {c.saveTo};
    w.c().mnuNew->click();

    EXPECT_EQ(answers.texts(), c.messages);
    ExpectMessage(answers.messages[0], kNewQuestion, "Warning", ui::MsgButtons::YesNoCancel, true);
    if (c.reset) {
      ExpectReset(w, "Ford 351W");
      EXPECT_TRUE(w.c().optPortProf.value());  // the reset leaves the marks alone
    } else {
      EXPECT_EQ(StoredFieldsOf(w), SomeFord());
      EXPECT_FALSE(w.Disabled);
      EXPECT_TRUE(w.c().frmParts.enabled());
    }
  }
  EXPECT_EQ(readFile(path("saved.plm")), WriteCombinationFile(SomeFord()));
}

// ---- Delete -------------------------------------------------------------------------

TEST_F(FileGuiTest, DeleteBeforeAnyOpenOrSaveUsesTheInitialSettings) {
  writeFile(path("old.plm"), kStartUpFile);
  MainWindow& w = Form1();
  answers.files = {path("old.plm")};
  answers.answers = {ui::MsgAnswer::Yes};
  w.c().mnuDelete->click();

  EXPECT_FALSE(exists(path("old.plm")));
  ASSERT_EQ(answers.fileDialogs.size(), 1u);
  const ui::FileDialogCall& d = answers.fileDialogs[0];
  EXPECT_EQ(d.kind, ui::FileDialogKind::Open);
  EXPECT_EQ(d.title, "Delete");
  EXPECT_EQ(d.filter, "Plemvar Data Files|*.plm");
  EXPECT_EQ(d.initDir, "");
  ASSERT_EQ(answers.messages.size(), 1u);
  ExpectMessage(answers.messages[0], "Delete " + path("old.plm") + " ?", "Warning", ui::MsgButtons::YesNo, true);
  EXPECT_EQ(w.Lfile, path("old.plm"));
  EXPECT_EQ(w.CommonDialog1.fileName, "");
  EXPECT_FALSE(w.Disabled);
}

TEST_F(FileGuiTest, DeleteAfterSaveOffersTheSavedFileAndLeavesDefaultTitles) {
  MainWindow& w = WindowWith(SomeFord());
  answers.files = {path("a.plm")};
  w.c().mnuSave->click();

  answers.files = {path("a.plm")};
  answers.answers = {ui::MsgAnswer::No};
  w.Lfile = "elsewhere.plm";
  w.c().mnuDelete->click();
  ASSERT_EQ(answers.fileDialogs.size(), 2u);
  EXPECT_EQ(answers.fileDialogs[1].fileName, path("a.plm"));
  EXPECT_EQ(answers.fileDialogs[1].filter, kFilter);
  EXPECT_EQ(answers.fileDialogs[1].initDir, EngineFiles());
  EXPECT_TRUE(exists(path("a.plm")));  // answered No
  EXPECT_EQ(w.Lfile, path("a.plm"));
  EXPECT_EQ(w.c().sumFile.caption(), path("a.plm"));  // Delete runs no summary refresh

  answers.files = {std::nullopt, std::nullopt};
  w.c().mnuOpen->click();
  w.c().mnuSave->click();
  EXPECT_EQ(answers.fileDialogs[2].title, "");
  EXPECT_EQ(answers.fileDialogs[3].title, "");
}

// The dialogs as the program builds them from each command's settings: the
// accept button of Delete's reads "Delete", also with a file offered;
// Open's and Save's read their own.
TEST_F(FileGuiTest, DeleteDialogsButtonReadsDelete) {
  MainWindow& w = WindowWith(SomeFord());
  answers.files = {path("a.plm"), std::nullopt, std::nullopt, std::nullopt};
  w.c().mnuSave->click();
  w.c().mnuDelete->click();  // offers the saved file
  w.c().mnuOpen->click();
  w.c().mnuDelete->click();
  ASSERT_EQ(answers.fileDialogs.size(), 4u);
  const char* const buttons[] = {"Save", "Delete", "Open", "Delete"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::unique_ptr<QFileDialog> dialog = ui::MakeFileDialog(answers.fileDialogs[i], nullptr);
    dialog->show();
    processEvents();
    auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(box, nullptr);
    QPushButton* accept = nullptr;
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) accept = qobject_cast<QPushButton*>(b);
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->text().remove('&').toStdString(), buttons[i]);
    EXPECT_TRUE(accept->isVisible());
    dialog->hide();
  }
  EXPECT_EQ(answers.fileDialogs[1].fileName, path("a.plm"));
}

TEST_F(FileGuiTest, DeleteDialogCancelledChangesNothing) {
  MainWindow& w = Form1();
  w.Lfile = "before.plm";
  answers.files = {std::nullopt};
  w.c().mnuDelete->click();
  EXPECT_EQ(w.Lfile, "before.plm");
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_FALSE(w.Disabled);
}

// Delete removes a link itself, also one whose file is gone, and never the
// file a link points to.
TEST_F(FileGuiTest, DeleteRemovesLinksNotTheirFiles) {
  writeFile(path("kept.plm"), kStartUpFile);
  ASSERT_TRUE(QFile::link(QString::fromStdString(path("kept.plm")), QString::fromStdString(path("link.plm"))));
  ASSERT_TRUE(QFile::link(QString::fromStdString(path("gone.plm")), QString::fromStdString(path("dangling.plm"))));
  for (const std::string& link : {path("link.plm"), path("dangling.plm")}) {
    SCOPED_TRACE(link);
    answers.clear();
    MainWindow& w = Form1();
    answers.files = {link};
    answers.answers = {ui::MsgAnswer::Yes};
    w.c().mnuDelete->click();
    EXPECT_EQ(answers.texts(), std::vector<std::string>{"Delete " + link + " ?"});
    EXPECT_FALSE(QFileInfo(QString::fromStdString(link)).isSymLink());
    EXPECT_EQ(w.CommonDialog1.fileName, "");
    EXPECT_FALSE(w.Disabled);
  }
  EXPECT_EQ(readFile(path("kept.plm")), kStartUpFile);
}

TEST_F(FileGuiTest, DeleteFailureIsReported) {
  const std::string folder = makeDir("folder.plm");
  for (const std::string& target : {path("missing.plm"), folder}) {
    SCOPED_TRACE(target);
    ui::destroyAllForms();
    answers.clear();
    MainWindow& w = Form1();
    answers.files = {target};
    answers.answers = {ui::MsgAnswer::Yes};
    w.c().mnuDelete->click();
    ASSERT_EQ(answers.messages.size(), 2u);
    ExpectMessage(answers.messages[1], kDeleteError, "Error", ui::MsgButtons::OK, true);
    EXPECT_EQ(w.CommonDialog1.fileName, target);  // not emptied after a failure
    EXPECT_EQ(w.Lfile, target);
    EXPECT_FALSE(w.Disabled);
  }
  EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir());
}

// ---- Exit ---------------------------------------------------------------------------

TEST_F(FileGuiTest, ExitAnswers) {
  struct Case {
    const char* name;
    bool engine;
    ui::MsgAnswer answer;
    std::optional<std::string> saveTo;
    bool ends;
    std::vector<std::string> messages;
  };
  const std::string folder = makeDir("folder.plm");
  const Case cases[] = {
      {"no engine", false, ui::MsgAnswer::Cancel, std::nullopt, true, {}},
      {"No", true, ui::MsgAnswer::No, std::nullopt, true, {kExitQuestion}},
      {"Cancel", true, ui::MsgAnswer::Cancel, std::nullopt, false, {kExitQuestion}},
      {"Yes and saved", true, ui::MsgAnswer::Yes, path("exit.plm"), true, {kExitQuestion}},
      {"Yes, save dialog cancelled", true, ui::MsgAnswer::Yes, std::nullopt, false, {kExitQuestion}},
      {"Yes, save failed", true, ui::MsgAnswer::Yes, folder, false, {kExitQuestion, kSaveError}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::destroyAllForms();
    answers.clear();
    MainWindow& w = c.engine ? WindowWith(SomeFord()) : Form1();
    ui::printer().print("a page begun elsewhere");
    answers.answers = {c.answer};
    if (c.answer == ui::MsgAnswer::Yes) answers.files = {c.saveTo};
    w.c().mnuExit->click();

    EXPECT_EQ(answers.texts(), c.messages);
    if (!c.messages.empty())
      ExpectMessage(answers.messages[0], kExitQuestion, "Warning", ui::MsgButtons::YesNoCancel, true);
    EXPECT_EQ(!w.hasControls(), c.ends);
    EXPECT_EQ(!ui::printer().jobOpen(), c.ends);  // the job is discarded when the program ends
    if (!c.ends) {
      EXPECT_FALSE(w.Disabled);
      EXPECT_EQ(StoredFieldsOf(w), SomeFord());
    }
    ui::printer().killDoc();
  }
  EXPECT_TRUE(printed.documents.empty());
  EXPECT_EQ(readFile(path("exit.plm")), WriteCombinationFile(SomeFord()));
}
