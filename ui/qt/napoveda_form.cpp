#include "ui/qt/napoveda_form.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

#include "game/hra.h"
#include "game/texty.h"
#include "ui/qt/rtf_dokument.h"
#include "ui/qt/vzhled.h"

using namespace vzhled;
namespace texty = kravalon::texty;

namespace {
const QSize vnejsi(472, 295);
}  // namespace

Tnapoveda_form::Tnapoveda_form(kravalon::Hra& hra, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      hra_(hra) {
    priprav(this, kravalon::popis::okno(kravalon::Vedlejsi::napoveda), klientOkna(vnejsi));
}

bool Tnapoveda_form::event(QEvent* e) {
    // Polished on its first showing or after the main window's first frame (NastrojoveOkno).
    if (e->type() == QEvent::PolishRequest && !RichEdit1_) return true;
    if (e->type() == QEvent::Polish && !vzhled::odlozitOkna) zajisti();
    return QDialog::event(e);
}

void Tnapoveda_form::setVisible(bool viditelne) {
    if (viditelne) zajisti();
    QDialog::setVisible(viditelne);
}

void Tnapoveda_form::zajisti() {
    if (RichEdit1_) return;
    RichEdit1_ = new QTextEdit(this);
    RichEdit1_->setObjectName("RichEdit1");
    RichEdit1_->setFont(zakladni());
    RichEdit1_->document()->setDefaultFont(zakladni());
    barvy(RichEdit1_, zluta, cerna);
    RichEdit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1_->setAcceptRichText(false);  // what is pasted goes away at once anyway
    RichEdit1_->setUndoRedoEnabled(false);
    RichEdit1_->setGeometry(rect());  // the whole client area
    popis(RichEdit1_, kravalon::popis::prvek("napoveda_form", "RichEdit1"));
    connect(RichEdit1_, &QTextEdit::textChanged, this, &Tnapoveda_form::RichEdit1Change);
}

void Tnapoveda_form::RichEdit1Change() {
    zajisti();
    const std::optional<kravalon::rtf::Dokument> d = hra_.RichEdit1Change();
    if (!d) return;
    const QSignalBlocker ticho(RichEdit1_);
    naplnDokument(*RichEdit1_->document(), *d);
    RichEdit1_->setTextCursor(QTextCursor(RichEdit1_->document()));
}

// Opening the window activates it, and that reloads the text, once per opening: when the
// error box of a missing file closes and gives the focus back, nothing is asked again. The
// reload waits until the window is up, so that an error box has a window to stand over.
void Tnapoveda_form::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        naStred(this);
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) RichEdit1Change();
        });
    }
    QDialog::showEvent(e);
}

// The window is closed from its title bar only: Escape closes nothing.
void Tnapoveda_form::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return e->accept();
    QDialog::keyPressEvent(e);
}

void Tnapoveda_form::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (RichEdit1_) RichEdit1_->setGeometry(rect());
}
