/*
 * Lays out the about window at fixed pixel positions. The constructor prepares the empty window
 * and postav() makes the controls in a separate step, so code that can run between the two must
 * cope without them. The captions of the links come from the control table in ui/popis_okna, the
 * credits and notes from texty, and the pictures from hra_.
 */
#include "ui/qt/about_form.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "game/hra.h"
#include "game/texty.h"
#include "ui/qt/vzhled.h"

using namespace vzhled;
namespace texty = kravalon::texty;

namespace {
// The outer size. The client area that klientNastroje derives from it must still hold the lowest
// control, Button1, which ends at 344 + 25 = 369.
const QSize vnejsi(514, 398);
}  // namespace

Tabout_form::Tabout_form(const kravalon::Hra& hra, QWidget* parent)
    : NastrojoveOkno(parent, vnejsi), hra_(hra) {
    priprav(this, kravalon::popis::okno(kravalon::Vedlejsi::about), klientNastroje(vnejsi));
}

void Tabout_form::postav() {
    // The band across the top: banners and credits.
    Bevel1_ = bevel(this, "Bevel1", {0, 0, width(), 153});
    // Fixes the window name for the lookups below. The const auto& return type keeps each call
    // from copying the row with its string.
    const auto prvek = [](std::string_view jmeno) -> const auto& { return kravalon::popis::prvek("about_form", jmeno); };
    popis(obrazek(this, "Image1", {40, 8, 425, 25}, hra_.obrazek(kravalon::Obrazek::ksop).c_str()), prvek("Image1"));
    popis(obrazek(this, "Image2", {200, 45, 108, 19}, hra_.obrazek(kravalon::Obrazek::presents).c_str()),
          prvek("Image2"));
    popis(obrazek(this, "Image3", {88, 88, 334, 36}, hra_.obrazek(kravalon::Obrazek::titul).c_str()), prvek("Image3"));
    const QFont tucne = pismo("MS Sans Serif", 11, true);
    popisek(this, "Label2", {72, 136}, q(texty::namet), tucne, zelena);
    popisek(this, "Label3", {112, 136}, q(texty::nametKdo), zakladni(), kastanova);
    popisek(this, "Label4", {216, 136}, q(texty::scenar), tucne, zelena);
    odkaz(popisek(this, "Label5", {352, 136}, q(prvek("Label5").text), pismo("MS Sans Serif", 11, false, false, true),
                  kastanova),
          prvek("Label5"));

    // The two invitations, each above its web address.
    const QFont adresa = pismo("MS Sans Serif", 16, true, false, true);
    // Lines of texty::about are taken by position: 5 and 7 are the invitations, 9 to 11 the note,
    // and 12 to the end the address. A line inserted there shifts what these controls show.
    popisek(this, "StaticText1", {128, 160}, q(texty::about[5]), zakladni());
    odkaz(popisek(this, "Label6", {157, 176}, q(prvek("Label6").text), adresa, modra), prvek("Label6"));
    popisek(this, "Label1", {80, 216}, q(texty::about[7]), zakladni());
    odkaz(popisek(this, "Label7", {184, 232}, q(prvek("Label7").text), adresa, modra), prvek("Label7"));

    // The box at the bottom: a note and the author's postal address.
    bevel(this, "Bevel2", {0, 272, 505, 65});
    // The note holds blanks only: it takes no focus, so the window's first focus is the address.
    QWidget* poznamka = memo(this, {"Memo2", {8, 280, 377, 49}, {texty::about.begin() + 9, texty::about.begin() + 12},
                                    zakladni(), tlacitkova(), Qt::AlignLeft, true, true, cerna});
    poznamka->setFocusPolicy(Qt::NoFocus);
    popis(poznamka, prvek("Memo2"));
    popis(memo(this, {"Memo1", {384, 280, 113, 49}, {texty::about.begin() + 12, texty::about.end()}, zakladni(),
                      okenni(), Qt::AlignLeft, true, true, cerna}),
          prvek("Memo1"));

    auto* b = tlacitko(this, "Button1", {0, 344, 505, 25}, kravalon::popis::okno(kravalon::Vedlejsi::about).tlacitko);
    connect(b, &QPushButton::clicked, this, &Tabout_form::Button1Click);
}

// The band keeps to the top edge across the whole width.
void Tabout_form::resizeEvent(QResizeEvent* e) {
    NastrojoveOkno::resizeEvent(e);
    // Bevel1_ is null until postav() has run, and a resize can come earlier. Only the width
    // follows the window; the height stays 153.
    if (Bevel1_) Bevel1_->resize(width(), Bevel1_->height());
}

