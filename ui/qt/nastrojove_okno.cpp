#include "ui/qt/nastrojove_okno.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "ui/qt/vzhled.h"

NastrojoveOkno::NastrojoveOkno(QWidget* parent, QSize vnejsi)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), vnejsi_(vnejsi) {}

bool NastrojoveOkno::event(QEvent* e) {
    // Every new widget asks to be polished at the first pass of the event loop, which comes
    // before the main window's first frame; this window is polished on its first showing or
    // when the main window asks, after its first frame.
    if (e->type() == QEvent::PolishRequest && !postaveno_) return true;
    if (e->type() == QEvent::Polish && !vzhled::odlozitOkna) zajisti();
    return QDialog::event(e);
}

void NastrojoveOkno::zajisti() {
    if (postaveno_) return;
    postaveno_ = true;
    postav();
}

void NastrojoveOkno::setVisible(bool viditelne) {
    if (viditelne) zajisti();
    QDialog::setVisible(viditelne);
}

void NastrojoveOkno::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) vzhled::naStred(this);
    QDialog::showEvent(e);
}

// The window has no cancel button, so Escape closes nothing; it closes with its button.
void NastrojoveOkno::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return e->accept();
    QDialog::keyPressEvent(e);
}

void NastrojoveOkno::Button1Click() { accept(); }
