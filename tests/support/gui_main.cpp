// Entry point of the window tests: a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

// Runs meant for one fixed-pitch face name it in PLEMVAR_MONOSPACE_FACE (the
// fontconfig file they run under puts it first): the face the program's
// fixed-pitch type resolves to must be that one, or the run measured another.
class MonospaceFace : public ::testing::Environment {
 public:
  void SetUp() override {
    const QString expected = qEnvironmentVariable("PLEMVAR_MONOSPACE_FACE");
    if (expected.isEmpty()) return;
    const QString got = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    EXPECT_EQ(got.toStdString(), expected.toStdString())
        << "the fixed-pitch face is not the one this run is for (is it installed?)";
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  ::testing::AddGlobalTestEnvironment(new MonospaceFace);
  return RUN_ALL_TESTS();
}
