#include "ui/qt/nastrojove_okno.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "ui/qt/vzhled.h"

NastrojoveOkno::NastrojoveOkno(QWidget* parent, QSize vnejsi)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), vnejsi_(vnejsi) {}

bool NastrojoveOkno::event(QEvent* e) {
    if (e->type() == QEvent::Polish && !postaveno_) {
        postaveno_ = true;
        postav();
    }
    return QDialog::event(e);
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
