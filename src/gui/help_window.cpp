#include "gui/help_window.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "dialogs/main_window_model.h"
#include "figures/registry.h"
#include "gui/look.h"

namespace kobaru::gui {
namespace {

QString H(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The table of a dialog's fields.
QString FieldTable(const DialogSpec& dialog) {
  QString html = QStringLiteral(
      "<h3>入力欄</h3><table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"
      "<tr><th>欄</th><th>内容</th><th>初期値</th></tr>");
  for (const FieldSpec& field : dialog.fields) {
    const QString label = field.label.empty() ? H(field.control) : H(field.label);
    html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td></tr>")
                .arg(label, H(field.tooltip), H(field.defaultText));
  }
  html += QStringLiteral("</table>");
  return html;
}

// An option as its group's list shows it: its caption (or, for a base point's option without one,
// the side of the symbol it stands for), the mark of the initial choice and its tooltip.
QString OptionItem(const OptionGroupSpec& group, std::size_t i) {
  static constexpr const char* kSymbolSides[] = {"上", "左", "右", "下"};
  const OptionSpec& option = group.options[i];
  QString caption = option.caption.empty()
                        ? QStringLiteral("（記号の%1）").arg(kSymbolSides[std::min<std::size_t>(i, 3)])
                        : H(option.caption);
  if (i == group.start) caption += QStringLiteral("（初期値）");
  if (!option.tooltip.empty()) caption += QStringLiteral("：") + H(option.tooltip);
  return QStringLiteral("<li>%1</li>").arg(caption);
}

// The list of a dialog's option groups, each with its options; empty where it has none.
QString OptionGroupList(const DialogSpec& dialog) {
  if (dialog.groups.empty()) return {};
  QString html = QStringLiteral("<h3>選択肢</h3><ul>");
  for (const OptionGroupSpec& group : dialog.groups) {
    QString options;
    for (std::size_t i = 0; i < group.options.size(); ++i) options += OptionItem(group, i);
    const QString title = group.caption.empty() ? QStringLiteral("基点の位置") : H(group.caption);
    const QString tip = group.tooltip.empty() ? QString() : QStringLiteral("（%1）").arg(H(group.tooltip));
    html += QStringLiteral("<li><b>%1</b>%2<ul>%3</ul></li>").arg(title, tip, options);
  }
  html += QStringLiteral("</ul>");
  return html;
}

// The table of a dialog's fields, the list of its option groups and the list of its buttons.
QString DialogSection(const DialogSpec& dialog) {
  QString html = FieldTable(dialog) + OptionGroupList(dialog);
  html += QStringLiteral("<h3>ボタン</h3><ul>");
  for (const ButtonSpec& button : dialog.buttons) {
    html += QStringLiteral("<li><b>%1</b>：%2</li>").arg(H(button.caption), H(button.tooltip));
  }
  html += QStringLiteral("</ul>");
  return html;
}

// A topic's link: the dialog's menu caption, or the figure's heading where it draws several.
QString TopicLink(const DialogSpec& dialog, const FigureSpec& figure) {
  const std::string& text = dialog.figures.size() > 1 ? figure.heading : dialog.menu.caption;
  return QStringLiteral("<li><a href=\"%1.html\">%2</a></li>\n").arg(H(figure.slug), H(text));
}

// The figures' topics as the Draw menu holds them: a heading and a list per sub-menu, and one
// per dialog that stands in the menu itself.
QString FigureIndex() {
  QString html;
  for (const MenuItem& item : DrawMenuItems(DialogRegistry())) {
    std::vector<const DialogSpec*> dialogs;
    if (item.kind == MenuItem::Kind::Submenu) {
      for (const MenuItem& entry : item.items) {
        if (entry.command == MainCommand::OpenDialog) dialogs.push_back(FindDialog(entry.opens));
      }
    } else if (item.command == MainCommand::OpenDialog) {
      dialogs.push_back(FindDialog(item.opens));
    }
    if (dialogs.empty()) continue;
    html += QStringLiteral("<h3>%1</h3><ul>\n").arg(H(item.caption));
    for (const DialogSpec* dialog : dialogs) {
      for (const FigureSpec& figure : dialog->figures) html += TopicLink(*dialog, figure);
    }
    html += QStringLiteral("</ul>\n");
  }
  return html;
}

}  // namespace

QString HelpPageHtml(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString html = QString::fromUtf8(file.readAll());
  html.replace(QStringLiteral("<!--figures-->"), FigureIndex());
  static const QRegularExpression marker(QStringLiteral("<!--dialog:([A-Za-z0-9_]+)-->"));
  QRegularExpressionMatch match;
  while ((match = marker.match(html)).hasMatch()) {
    const DialogSpec* dialog = FindDialog(match.captured(1).toStdString());
    html.replace(match.capturedStart(), match.capturedLength(), dialog != nullptr ? DialogSection(*dialog) : QString());
  }
  return html;
}

// Pages are read through HelpPageHtml, so links between them keep their dialog sections.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
      const QString html = HelpPageHtml(name.toLocalFile());
      if (!html.isEmpty()) return html;
    }
    return QTextBrowser::loadResource(type, name);
  }
};

HelpWindow::HelpWindow() : browser_(new HelpBrowser(this)) {
  setObjectName("help");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Kobaru ヘルプ"));
  setWindowIcon(ProgramIcon());
  browser_->setObjectName("helpBrowser");
  browser_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(720, 620);
}

bool HelpWindow::ShowContext(int context) { return ShowPage(QString::fromStdString(HelpPageForContext(context))); }

bool HelpWindow::ShowPage(const QString& page) {
  if (!QFileInfo::exists(page)) {
    browser_->setHtml(QStringLiteral("<p>ヘルプファイル「%1」が見つかりません。</p>").arg(page.toHtmlEscaped()));
    return false;
  }
  browser_->setSource(QUrl::fromLocalFile(page));
  return true;
}

}  // namespace kobaru::gui
