/*
 * Lists the commands as fourteen red labels at fixed places above one button. postav() pairs
 * caption i with position i, so both tables must keep the same order.
 */
#include "ui/qt/prikazy_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "game/texty.h"
#include "ui/qt/vzhled.h"

using namespace vzhled;

namespace {
const QSize vnejsi(295, 260);
// Label1..Label14, the captions in the order of texty::prikazy: directions left, verbs right,
// the two bomb commands below them.
constexpr QPoint pozice[14] = {
    {32, 0}, {48, 24}, {32, 48}, {40, 72}, {32, 96}, {40, 120},
    {200, 0}, {192, 24}, {200, 48}, {200, 72}, {200, 96}, {204, 120},
    {88, 144}, {80, 168},
};
}  // namespace

Tprikazy_form::Tprikazy_form(QWidget* parent)
    : NastrojoveOkno(parent, vnejsi) {
    priprav(this, kravalon::popis::okno(kravalon::Vedlejsi::prikazy), klientNastroje(vnejsi));
}

void Tprikazy_form::postav() {
    const QFont f = pismo("MS Sans Serif", 19);
    for (int i = 0; i < 14; ++i) {
        // Names run one ahead of the index: i = 0 makes Label1.
        const QByteArray jmeno = "Label" + QByteArray::number(i + 1);
        // The label takes the size of its caption, so the table holds only top left corners.
        popisek(this, jmeno.constData(), pozice[i], q(kravalon::texty::prikazy[i]), f, cervena);
    }
    auto* b = tlacitko(this, "Button1", {8, 200, 273, 25}, kravalon::popis::okno(kravalon::Vedlejsi::prikazy).tlacitko);
    connect(b, &QPushButton::clicked, this, &Tprikazy_form::Button1Click);
}

