/*
 * Fills the closing window with two text panes, three labels and a picture, but only once they are
 * needed. The constructor sets just the caption, look and size; zajisti() then runs postav() on
 * the Polish event or from setVisible(true). Memo1_ doubles as the mark that the controls exist,
 * so later calls build nothing.
 */
#include "ui/qt/posledni_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>

#include "game/hra.h"
#include "game/texty.h"
#include "ui/qt/vzhled.h"

using namespace vzhled;
namespace texty = kravalon::texty;

namespace {
// Outer size: klientOkna() takes off 8 and 27, which leaves a client area of 611 by 382.
const QSize vnejsi(619, 409);

// The window stands beside the main window as a dialog does: a screen reader is told so.
QAccessibleInterface* jakoDialog(const QString& trida, QObject* o) {
    if (trida != QLatin1String("Tposledni_form") || !o || !o->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Dialog);
}
}  // namespace

// `hra` is kept by reference and read in postav(), so it must still exist when the controls are
// made.
Tposledni_form::Tposledni_form(const kravalon::Hra& hra, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      hra_(hra) {
    priprav(this, kravalon::popis::posledniOkno(), klientOkna(vnejsi));
    QAccessible::installFactory(jakoDialog);
}

// Qt posts a PolishRequest to a new widget; swallowing it while Memo1_ is null keeps the event
// loop from building the controls too early.
bool Tposledni_form::event(QEvent* e) {
    // Polished on its first showing or after the main window's first frame (NastrojoveOkno).
    if (e->type() == QEvent::PolishRequest && !Memo1_) return true;
    if (e->type() == QEvent::Polish) zajisti();
    return QWidget::event(e);
}

void Tposledni_form::zajisti() {
    if (!Memo1_) postav();
}

void Tposledni_form::setVisible(bool viditelne) {
    if (viditelne) zajisti();
    QWidget::setVisible(viditelne);
}

void Tposledni_form::postav() {
    // Both texts can be edited; nothing reads them back.
    const auto prvek = [](std::string_view jmeno) -> const auto& {
        return kravalon::popis::prvek("posledni_form", jmeno);
    };
    Memo1_ = memo(this, {"Memo1", {0, 0, width(), 305}, {texty::konec.begin(), texty::konec.end()},
                         pismo("MS Sans Serif", 16), tlacitkova(), Qt::AlignHCenter, false, false, cerna});
    popis(Memo1_, prvek("Memo1"));
    popisek(this, "Label1", {0, 317}, q(prvek("Label1").text), pismo("MS Sans Serif", 13));
    popisek(this, "Label2", {38, 314}, q(texty::heslo), pismo("MS Sans Serif", 16, true), cervena);
    popis(memo(this, {"Memo2", {80, 304, 529, 41}, {texty::soutez.begin(), texty::soutez.end()}, zakladni(),
                      tlacitkova(), Qt::AlignLeft, false, false, cerna}),
          prvek("Memo2"));
    popisek(this, "Label3", {8, 360}, q(texty::nashledanou), pismo("MS Sans Serif", 11, false, true));
    popis(obrazek(this, "Image1", {168, 352, 425, 25}, hra_.obrazek(kravalon::Obrazek::ksop).c_str()), prvek("Image1"));
}

void Tposledni_form::showEvent(QShowEvent* e) {
    // A spontaneous show comes from the window system, as on restoring a minimised window, and
    // must not move it back to the centre.
    if (!e->spontaneous()) naStred(this);
    QWidget::showEvent(e);
}

// The ending keeps to the top edge across the whole width.
void Tposledni_form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A resize can arrive before postav() has made the pane.
    if (Memo1_) Memo1_->resize(width(), Memo1_->height());
}
