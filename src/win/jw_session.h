#pragma once
// `kobaru-win --jw FIGURE FILE`: one external transformation of Jw_cad through the figure's
// dialog. The exchange file is read first; the dialog opens with the presets and, where
// "前回の値で開く" is on, the texts it was last left with (the angle from the picked direction
// hp1, locked, in a figure that turns). DRAW writes the file as `kobaru jw FIGURE FILE` with the
// same texts writes it; BACK, Esc and the close box write the notice `h#` (nothing drawn). A file
// Jw_cad is waiting for never keeps its line `hq`: every way out answers it. A missing or
// unreadable file is named in a message and nothing is written.
#include <memory>
#include <optional>
#include <string>

#include "figures/registry.h"
#include "jwcad/exchange_file.h"
#include "win/dialog_window.h"

namespace kobaru::win {

// The exit statuses of the program, as the command line's.
inline constexpr int kWinDone = 0;
inline constexpr int kWinFailure = 1;  // a file could not be read or written
inline constexpr int kWinUsage = 2;
inline constexpr int kWinNothingDrawn = 3;  // refused, or cancelled by the user

class JwSession {
 public:
  JwSession(std::string figure, std::string path);
  ~JwSession();

  // Reads the file and opens the dialog (shown or not). The status where the run ended at once.
  std::optional<int> Open(bool show);
  // The dialog while it is open.
  DialogWindow* dialog() { return dialog_.get(); }
  // Ends an open run as BACK does (the notice `h#`), where it has not ended yet.
  void Cancel();
  // The run's status once it has ended (the dialog closed), else none.
  std::optional<int> status() const { return status_; }

 private:
  bool Draw(std::size_t figure, const FieldTexts& fields);
  void Leave(const FieldTexts& fields);
  int Fail(int status, const std::string& message);
  bool Write(const std::string& bytes);
  void Remember(const FieldTexts& fields);

  std::string figureName_;
  std::string path_;
  std::optional<FigureRef> figure_;
  std::optional<jw::ExchangeFile> file_;
  std::unique_ptr<DialogWindow> dialog_;
  std::optional<int> status_;
};

// Runs a session to its end: the program's status.
int RunJwSession(const std::string& figure, const std::string& path);

}  // namespace kobaru::win
