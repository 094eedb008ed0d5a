/*
 * Shows the story in a read-only pane above a button. postav() makes both, and resizeEvent() keeps
 * the button at a fixed distance from the bottom edge.
 */
#include "ui/qt/pribeh_form.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "game/texty.h"
#include "ui/qt/vzhled.h"

using namespace vzhled;

namespace {
const QSize vnejsi(447, 320);
// At the starting client height of 320 - 24 = 296 this gives 266, the same top that postav() sets.
constexpr int odspodu = 30;  // the button's top, measured from the client area's bottom edge
}  // namespace

Tpribeh_form::Tpribeh_form(QWidget* parent)
    : NastrojoveOkno(parent, vnejsi) {
    priprav(this, kravalon::popis::okno(kravalon::Vedlejsi::pribeh), klientNastroje(vnejsi));
}

void Tpribeh_form::postav() {
    popis(memo(this, {"Memo1", {8, 8, 425, 249}, {kravalon::texty::pribeh.begin(), kravalon::texty::pribeh.end()},
                      zakladni(), okenni(), Qt::AlignHCenter, true, true, cerna}),
          kravalon::popis::prvek("pribeh_form", "Memo1"));
    Button1_ = tlacitko(this, "Button1", {8, 266, 425, 25}, kravalon::popis::okno(kravalon::Vedlejsi::pribeh).tlacitko);
    connect(Button1_, &QPushButton::clicked, this, &Tpribeh_form::Button1Click);
}

void Tpribeh_form::resizeEvent(QResizeEvent* e) {
    NastrojoveOkno::resizeEvent(e);
    // Null until postav() has run, which a resize can precede.
    if (Button1_) Button1_->move(Button1_->x(), height() - odspodu);
}

