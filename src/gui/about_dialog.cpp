#include "gui/about_dialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "dialogs/about_dialog_model.h"
#include "gui/app.h"
#include "gui/fonts.h"
#include "gui/look.h"

namespace kobaru::gui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* AddLabel(QWidget* parent, const char* name, const std::string& text, const QFont& font, const char* colour,
                 QRect where, Qt::Alignment alignment) {
  auto* label = new QLabel(Q(text), parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
  label->setGeometry(where);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(App& app) : QDialog(nullptr, FixedWindowFlags()), app_(app) {
  const AboutTexts& texts = AboutDialogTexts();
  setObjectName("frmAbout");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(Q(texts.caption));
  setWindowIcon(ProgramIcon());
  setFixedSize(Px(5070), Px(2430));

  auto* icon = new QLabel(this);
  icon->setObjectName("picIcon");
  icon->setGeometry(Px(240), Px(240), Px(1140), Px(1140));
  icon->setAlignment(Qt::AlignCenter);
  icon->setPixmap(ProgramIcon().pixmap(Px(1140), Px(1140)));

  ShadowedTitle(this, Q(texts.title), DesignFont(kTitleFace, 18, true, true),
                QRect(Px(1920), Px(120), Px(2400), Px(450)), QPoint(Px(30), Px(30)), "Label1", "Label6");
  AddLabel(this, "Label2", texts.version, DesignFont(kVersionFace, 15.75, true, true), "blue",
           QRect(Px(2250), Px(570), Px(1800), Px(390)), Qt::AlignCenter);
  const QFont body = DesignFont(kProportionalGothic, 11.25, true);
  AddLabel(this, "lblDescription", texts.description, body, "black", QRect(Px(1500), Px(960), Px(3300), Px(300)),
           Qt::AlignCenter);
  AddLabel(this, "Label3", texts.purpose, body, "black", QRect(Px(1560), Px(1260), Px(3200), Px(300)), Qt::AlignCenter);

  // The etched rule: a grey line and a white line two pixels wide at the same place.
  auto* grey = new QFrame(this);
  grey->setObjectName("Line1(0)");
  grey->setGeometry(Px(180), Px(1560), Px(4980) - Px(180), 1);
  grey->setStyleSheet("background: grey;");
  auto* white = new QFrame(this);
  white->setObjectName("Line1(1)");
  white->setGeometry(Px(180), Px(1560) + 1, Px(4980) - Px(180), 2);
  white->setStyleSheet("background: white;");

  AddLabel(this, "Label4", texts.footer, DesignFont(kProportionalGothic, 12, true, true), "grey",
           QRect(Px(240), Px(1620), Px(4700), Px(360)), Qt::AlignLeft | Qt::AlignVCenter);

  auto* ok = new QPushButton(Q(texts.okCaption), this);
  ok->setObjectName("cmdOK");
  ok->setToolTip(Q(texts.okTooltip));
  ok->setFont(DesignFont(kProportionalGothic, 9, true));
  ok->setGeometry(Px(4080), Px(2040), Px(960), Px(345));
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &AboutDialog::PressOk);
}

void AboutDialog::PressOk() {
  app_.ShowMain();
  close();
}

void AboutDialog::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  if (event->isAccepted()) app_.WindowClosed(this);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
  // OK is also the cancel button: Esc presses it. (The close box closes without it.)
  if (event->key() == Qt::Key_Escape) {
    PressOk();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kobaru::gui
