#pragma once
#include <QWidget>

class QTextBrowser;

namespace kobaru::gui {

// The help: the pages of the program's help folder in a browser window, opened at the topic
// of a context number. A figure's topic lists its dialog's fields and options from the
// dialog's own description, so the page always matches the dialog.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  HelpWindow();
  // Shows the topic of a context number; false (with the reason shown) when the page is missing.
  bool ShowContext(int context);
  // Shows a page of the help folder; false (with the reason shown) when it is missing.
  bool ShowPage(const QString& page);
  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

// The HTML of a help page: the file's text with its dialog's fields and options put in where it
// says <!--dialog:FORM-->.
QString HelpPageHtml(const QString& path);

}  // namespace kobaru::gui
