/*
 * Runs one Jw_cad exchange: reads the exchange file, finds the named figure and opens its dialog
 * seeded with defaults, remembered texts and the picked direction. status_ stays empty while the
 * dialog is open, and Draw, Leave or Cancel set it. RunJwSession runs messages until it is set.
 * Open returns a status only when the run ends before the dialog is up.
 */
#include "win/jw_session.h"

#include "dialogs/write_failure_text.h"
#include "jwcad/exchange_answer.h"
#include "jwcad/exchange_writer.h"
#include "jwcad/external_bat.h"
#include "platform/atomic_file.h"
#include "win/messages.h"
#include "win/remembered_values.h"

namespace kobaru::win {
namespace {

constexpr const char* kTitle = "Kobaru 外部変形";

// The run's status for a trouble of the shared reading or answer.
int StatusOf(const jw::ExchangeTrouble& trouble) {
  // Kind Failure maps to kWinFailure; every other kind maps to kWinNothingDrawn.
  return trouble.kind == jw::ExchangeTrouble::Kind::Failure ? kWinFailure : kWinNothingDrawn;
}

}  // namespace

JwSession::JwSession(std::string figure, std::string path) : figureName_(std::move(figure)), path_(std::move(path)) {}

JwSession::~JwSession() = default;

// The message goes over the dialog where one exists, else it has no owner; setting status_ is what
// ends the message loop.
int JwSession::Fail(int status, const std::string& message) {
  ShowMessage(dialog_ ? dialog_->hwnd() : nullptr, kTitle, message);
  status_ = status;
  return status;
}

bool JwSession::Write(const std::string& bytes) {
  platform::WriteFailure failure;
  // On failure the caller sets kWinFailure directly, since the reason has already been shown here.
  if (platform::WriteFileAtomically(path_, bytes, failure)) return true;
  ShowMessage(dialog_ ? dialog_->hwnd() : nullptr, kTitle,
              "交換ファイル「" + path_ + "」に書けません。\n\n理由: " + WriteFailureJapanese(failure).reason);
  return false;
}

std::optional<int> JwSession::Open(bool show) {
  const jw::ExchangeReading read = jw::ReadExchangeFile(path_);
  if (!read.file) {
    const jw::ExchangeTrouble& trouble = read.trouble;
    // With no answer text the file is left untouched.
    if (!trouble.answer) {
      // Nothing is written to a file that could not be read, or that Jw_cad is not waiting for.
      const std::string why = trouble.kind == jw::ExchangeTrouble::Kind::Failure
                                  ? "交換ファイル「" + path_ + "」を読めません。何も書いていません。"
                                  : "「" + path_ + "」は Jw_cad が待っている交換ファイルではありません（" +
                                        trouble.terminal + "）。何も書いていません。";
      return Fail(StatusOf(trouble), why);
    }
    // The refusal is written before the message is shown; if that write fails only the write error
    // is shown.
    if (!Write(jw::RefusalBytes(*trouble.answer))) return status_ = kWinFailure;
    return Fail(StatusOf(trouble), *trouble.answer);
  }
  file_ = *read.file;
  figure_ = FindFigure(figureName_);
  if (!figure_) {
    const std::string why = "図形「" + figureName_ + "」はありません（kobaru figures で一覧）";
    if (!Write(jw::RefusalBytes(why))) return status_ = kWinFailure;
    return Fail(kWinUsage, why);
  }
  const DialogSpec& descriptor = *figure_->dialog;
  FieldTexts start = DefaultFieldTexts(descriptor);
  const bool remember = RememberValues();
  if (remember) {
    if (auto kept = RememberedTexts(descriptor)) {
      // Each kept text overrides its default; controls not kept keep the default.
      for (const auto& [control, text] : kept->All()) start.Set(control, text);
    }
  }
  // The picked direction is the figure's angle, as the command line takes it.
  jw::ExchangeTrouble trouble;
  // Taken after the remembered texts, so a picked direction replaces a remembered angle.
  if (!jw::TakePickedDirection(*figure_, *file_, start, trouble)) {
    if (!Write(jw::RefusalBytes(*trouble.answer))) return status_ = kWinFailure;
    return Fail(kWinNothingDrawn, *trouble.answer);
  }
  DialogWindow::Actions actions;
  // The exchange file carries no tags: a DRAW gives Jw_cad the figure's command texts alone.
  actions.draw = [this](std::size_t figure, const FieldTexts& fields, const auto&) { return Draw(figure, fields); };
  actions.leave = [this](const FieldTexts& fields) { Leave(fields); };
  dialog_ = std::make_unique<DialogWindow>(descriptor, std::move(actions));
  // A window that cannot be made still answers the file, as a cancellation.
  if (!dialog_->Open(nullptr, &start, show)) {
    if (!Write(jw::CancelledBytes())) return status_ = kWinFailure;
    return Fail(kWinFailure, "画面を開けません。何も作図していません。");
  }
  if (remember) {
    if (auto choice = RememberedChoice(descriptor)) dialog_->SetRuleChoice(*choice);
  }
  // With point 1 present the angle comes from the pick, so its field is made read-only.
  if (file_->points.count(1) != 0 && !AngleControl(descriptor).empty()) dialog_->LockField(AngleControl(descriptor));
  return std::nullopt;
}

bool JwSession::Draw(std::size_t figure, const FieldTexts& fields) {
  // The dialog's figure (a dialog of several draws the one whose DRAW was pressed).
  const FigureRef chosen{figure_->dialog, figure};
  const jw::FigureAnswer answer = jw::AnswerFigure(chosen, fields, *file_, false);
  if (answer.trouble) {
    const std::string message = answer.trouble->answer.value_or(answer.trouble->terminal);
    // For a refusal, false keeps the dialog open and status_ unset, so the user can change the
    // text and press DRAW again.
    if (answer.trouble->kind == jw::ExchangeTrouble::Kind::Refused) {
      // A text the figure cannot take: the dialog stays for the user to change it.
      ShowMessage(dialog_->hwnd(), dialog_->descriptor().caption, message);
      return false;
    }
    // Each path below returns true, which closes the dialog, and sets status_ so the loop ends.
    if (answer.trouble->answer && !Write(jw::RefusalBytes(*answer.trouble->answer))) {
      status_ = kWinFailure;
      return true;
    }
    Fail(kWinFailure, message);
    return true;
  }
  if (!Write(answer.bytes)) {
    status_ = kWinFailure;
    return true;
  }
  // Texts are remembered only once the answer bytes are written.
  Remember(fields);
  status_ = kWinDone;
  return true;
}

void JwSession::Cancel() {
  // Answers only when nothing has set a status and the file was read, so a finished DRAW or an
  // earlier leave is never overwritten by a cancellation.
  if (!status_ && file_) Leave(dialog_ ? dialog_->model().fields() : FieldTexts{});
}

void JwSession::Leave(const FieldTexts& fields) {
  Remember(fields);
  status_ = Write(jw::CancelledBytes()) ? kWinNothingDrawn : kWinFailure;
}

void JwSession::Remember(const FieldTexts& fields) {
  // Skipped when remembering is off or no dialog was made.
  if (!RememberValues() || !dialog_) return;
  std::string error;
  const bool checks = dialog_->descriptor().checks != nullptr;
  if (!RememberTexts(dialog_->descriptor(), fields,
                     checks ? std::optional<std::size_t>(dialog_->RuleChoice()) : std::nullopt, error)) {
    ShowMessage(dialog_->hwnd(), kTitle, "前回の値を保存できません: " + error);
  }
}

int RunJwSession(const std::string& figure, const std::string& path) {
  JwSession session(figure, path);
  if (auto status = session.Open(true)) return *status;
  // Ends when status_ is set, or earlier on WM_QUIT.
  RunMessages([&] { return session.status().has_value(); });
  // A run that ended otherwise (WM_QUIT) still answers the file: nothing drawn.
  session.Cancel();
  return session.status().value_or(kWinNothingDrawn);
}

}  // namespace kobaru::win
