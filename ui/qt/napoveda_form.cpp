#include "ui/qt/napoveda_form.h"

#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include "game/chyba.h"
#include "game/rtf.h"
#include "game/texty.h"
#include "ui/qt/rtf_dokument.h"
#include "ui/qt/vedlejsi_vzhled.h"

using namespace vzhled;
namespace texty = kravalon::texty;

namespace {
const QSize vnejsi(472, 295);
}  // namespace

Tnapoveda_form::Tnapoveda_form(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    priprav(this, "napoveda_form", texty::nadpisNapoveda, klientOkna(vnejsi));
    RichEdit1_ = new QTextEdit(this);
    RichEdit1_->setObjectName("RichEdit1");
    RichEdit1_->setFont(zakladni());
    RichEdit1_->document()->setDefaultFont(zakladni());
    barvy(RichEdit1_, zluta, cerna);
    RichEdit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1_->setAcceptRichText(false);  // what is pasted goes away at once anyway
    RichEdit1_->setUndoRedoEnabled(false);
    auto* plocha = new QVBoxLayout(this);
    plocha->setContentsMargins(0, 0, 0, 0);
    plocha->addWidget(RichEdit1_);
    connect(RichEdit1_, &QTextEdit::textChanged, this, &Tnapoveda_form::RichEdit1Change);
}

void Tnapoveda_form::RichEdit1Change() {
    kravalon::rtf::Dokument d;
    try {
        d = kravalon::rtf::nacti(std::string(texty::napovedaSoubor));
    } catch (const kravalon::Chyba& e) {
        emit chyba(QString::fromUtf8(e.what()));
        return;
    }
    const QSignalBlocker ticho(RichEdit1_);
    naplnDokument(*RichEdit1_->document(), d);
    RichEdit1_->setTextCursor(QTextCursor(RichEdit1_->document()));
}

void Tnapoveda_form::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        naStred(this, vnejsi);
        otevreno_ = true;
    }
    QDialog::showEvent(e);
}

// Only the activation that follows opening the window reloads: the error box that a missing
// file brings up gives the focus back when it closes, and that must not ask again.
bool Tnapoveda_form::event(QEvent* e) {
    const bool vysledek = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && otevreno_) {
        otevreno_ = false;
        RichEdit1Change();
    }
    return vysledek;
}
