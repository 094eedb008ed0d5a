#include "ui/qt/posledni_form.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>

#include "game/hra.h"
#include "game/texty.h"
#include "ui/qt/vzhled.h"

using namespace vzhled;
namespace texty = kravalon::texty;

namespace {
const QSize vnejsi(619, 409);
}  // namespace

Tposledni_form::Tposledni_form(const kravalon::Hra& hra, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    priprav(this, "posledni_form", texty::nadpisPosledni, klientOkna(vnejsi));
    // Both texts can be edited; nothing reads them back.
    Memo1_ = memo(this, {"Memo1", {0, 0, width(), 305}, {texty::konec.begin(), texty::konec.end()},
                         pismo("MS Sans Serif", 16), tlacitkova(), Qt::AlignHCenter, false, false});
    popisek(this, "Label1", {0, 317}, "Heslo:", pismo("MS Sans Serif", 13));
    popisek(this, "Label2", {38, 314}, q(texty::heslo), pismo("MS Sans Serif", 16, true), cervena);
    memo(this, {"Memo2", {80, 304, 529, 41}, {texty::soutez.begin(), texty::soutez.end()}, zakladni(), tlacitkova(),
                Qt::AlignLeft, false, false});
    popisek(this, "Label3", {8, 360}, q(texty::nashledanou), pismo("MS Sans Serif", 11, false, true));
    obrazek(this, "Image1", {168, 352, 425, 25}, hra.obrazek(kravalon::Obrazek::ksop).c_str());
}

void Tposledni_form::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) naStred(this, vnejsi);
    QWidget::showEvent(e);
}

// The ending keeps to the top edge across the whole width.
void Tposledni_form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Memo1_->resize(width(), Memo1_->height());
}
