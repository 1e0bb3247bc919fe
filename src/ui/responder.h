// Message boxes and the common dialogs go through one replaceable responder:
// the real one shows Qt's modal boxes, the scripted one (tests) records each
// call and returns prepared answers, so nothing blocks without a screen.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace ui {

enum class MsgButtons { OK, YesNo, YesNoCancel };
enum class MsgAnswer { OK, Yes, No, Cancel };

struct MessageCall {
  std::string text;   // lines broken by a carriage return
  std::string title;  // may be empty
  MsgButtons buttons = MsgButtons::OK;
  bool exclamation = false;
};

enum class FileDialogKind { Open, Save };

struct FileDialogCall {
  FileDialogKind kind = FileDialogKind::Open;
  std::string title;        // empty: the platform's default title
  std::string filter;       // "description|pattern[|description|pattern...]"
  std::string initDir;
  std::string defaultExt;
  std::string fileName;     // offered name
  std::string acceptLabel;  // the accept button's caption; empty: the platform's own
};

// A filter as the file dialog shows it: "description (pattern)" for each
// pair, joined by ";;"; a description that already shows its pattern, as in
// "engines(*.plm)", is shown as it stands.
std::string QtNameFilter(const std::string& filter);

// A path as a save dialog returns it: a file name without an extension gets
// `ext` (when not empty); one with its own extension is kept as typed.
std::string WithDefaultExtension(const std::string& path, const std::string& ext);

// The file dialog the real responder shows, set up from `call` and not yet
// shown. Its detail view widens its columns to show every name, size, type
// and date whole as the folder's files arrive, and the dialog widens with
// them, never past the screen.
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogCall& call, QWidget* parent);

class Responder {
 public:
  virtual ~Responder() = default;
  virtual MsgAnswer message(const MessageCall& call) = 0;
  // The chosen path, or nullopt when the user cancelled.
  virtual std::optional<std::string> fileDialog(const FileDialogCall& call) = 0;
  // True when the user chose a printer and pressed Print; false on cancel.
  // The choice is kept in the session printer (see printer.h).
  virtual bool printerDialog() = 0;
};

// The responder in use; the real one unless a test installed another.
Responder& responder();
// Installs `r` (not owned); nullptr restores the real responder.
void setResponder(Responder* r);

// Shows a message box through the responder and returns the answer. After it
// closes, windows that refill on Paint get a Paint.
MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, const std::string& title,
                 bool exclamation = false);
inline MsgAnswer MsgBox(const std::string& text, const std::string& title) {
  return MsgBox(text, MsgButtons::OK, title, false);
}

// The responder for tests: records every call; answers from queues.
class ScriptedResponder : public Responder {
 public:
  std::vector<MessageCall> messages;
  std::vector<FileDialogCall> fileDialogs;
  int printerDialogs = 0;

  std::deque<MsgAnswer> answers;                         // for questions
  // Names as the user types them (nullopt = cancel); a save dialog adds its
  // default extension to a name without one.
  std::deque<std::optional<std::string>> files;
  std::deque<bool> printerAnswers;                       // false = cancel
  MsgAnswer defaultQuestionAnswer = MsgAnswer::Cancel;   // when `answers` is empty

  MsgAnswer message(const MessageCall& call) override;
  std::optional<std::string> fileDialog(const FileDialogCall& call) override;
  bool printerDialog() override;

  // The texts of the recorded messages, in order.
  std::vector<std::string> texts() const;
  void clear();
};

}  // namespace ui
