// The side windows: their frames, sizes, controls, fonts, colours and texts, the help window
// that keeps reloading its file, and the buttons that close the modal ones.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <memory>

#include "game/hra.h"
#include "game/texty.h"
#include "ui/qt/about_form.h"
#include "ui/qt/napoveda_form.h"
#include "ui/qt/posledni_form.h"
#include "ui/qt/pribeh_form.h"
#include "ui/qt/prikazy_form.h"

namespace {

// The length is passed along, so the view need not end in a zero byte; the bytes are read as
// UTF-8, which the accented texts need.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

const QColor cervena(255, 0, 0), zelena(0, 128, 0), kastanova(128, 0, 0), modra(0, 0, 255),
    zluta(255, 255, 0);
// The windows keep a light palette of their own, whatever the desktop's.
QColor tlacitkova() { return {0xEF, 0xEF, 0xEF}; }
QColor okenni() { return {0xFF, 0xFF, 0xFF}; }
// Drops the vertical flags, so that a text set to AlignHCenter | AlignVCenter still compares equal
// to AlignHCenter. The int gives QCOMPARE a plain type on both sides.
int vodorovne(Qt::Alignment a) { return int(a & Qt::AlignHorizontal_Mask); }

// Picks both the caption height that klient() takes off and the set of title-bar flags that
// windows() demands, so a new value needs a branch in each.
enum class Ramecek { nastroj, napoveda, posledni };

// One expected window: jmeno is the object name that okno() looks for, vnejsi the size with its
// frame. Tests compare with klient(), since QWidget::size() leaves the frame out.
struct OknoPripad {
    const char* jmeno;
    const char* nadpis;
    QSize vnejsi;
    Ramecek ramecek;
};

// The outer sizes include a frame: a 4-pixel border all round and a caption of 16 pixels on
// tool windows, 19 on the others.
QSize klient(const OknoPripad& o) {
    // The height lost is 4 + 4 + 16 = 24 for tool windows and 4 + 4 + 19 = 27 for the rest. The
    // help window's 472 x 295 becomes 464 x 268, exactly the rectangle of its RichEdit1 in
    // ovladace().
    return o.vnejsi - QSize(8, o.ramecek == Ramecek::nastroj ? 24 : 27);
}

// The order matters: resizing() takes entries 1, 3 and 4 by number to give the story, about and
// final windows their size back. Add new windows at the end.
const OknoPripad okna[] = {
    {"napoveda_form", "Kravalon - Nápověda", {472, 295}, Ramecek::napoveda},
    {"pribeh_form", "Jak to všechno začalo", {447, 320}, Ramecek::nastroj},
    {"prikazy_form", "Seznam příkazů", {295, 260}, Ramecek::nastroj},
    {"about_form", "Kravalon - About", {514, 398}, Ramecek::nastroj},
    {"posledni_form", "A jak to skončí ....", {619, 409}, Ramecek::posledni},
};

// One control: a rectangle of width 0 checks the position only (labels take their caption's
// size); a font family of null, an invalid colour or a null text is not checked.
struct Ovladac {
    const char* okno;
    const char* jmeno;
    QRect r;
    const char* rodina;
    // Pixels, not points. This and styl are compared only when rodina is set.
    int px;
    const char* styl;  // any of 'b', 'i', 'u'
    QColor text;
    QColor pozadi;
    // {} makes a null string, which skips the check; an empty but non-null string would be
    // compared and demand an empty control.
    QString obsah;
};

// The list is built afresh on each call: controls_data() hands out indexes and controls() builds
// the list again to look one up. Both calls must therefore give the same entries in the same
// order.
std::vector<Ovladac> ovladace() {
    const char* ms = "Liberation Sans";  // the installed face of MS Sans Serif's metrics
    const QColor nic;
    return {
        // help
        {"napoveda_form", "RichEdit1", {0, 0, 464, 268}, ms, 11, "", nic, zluta, {}},
        // story
        {"pribeh_form", "Memo1", {8, 8, 425, 249}, ms, 11, "", nic, okenni(), {}},
        {"pribeh_form", "Button1", {8, 266, 425, 25}, nullptr, 0, "", nic, nic, "Už je mi to jasný"},
        // command list
        {"prikazy_form", "Label1", {32, 0, 0, 0}, ms, 19, "", cervena, nic, "s - sever"},
        {"prikazy_form", "Label2", {48, 24, 0, 0}, ms, 19, "", cervena, nic, "j - jih"},
        {"prikazy_form", "Label3", {32, 48, 0, 0}, ms, 19, "", cervena, nic, "v - východ"},
        {"prikazy_form", "Label4", {40, 72, 0, 0}, ms, 19, "", cervena, nic, "z - západ"},
        {"prikazy_form", "Label5", {32, 96, 0, 0}, ms, 19, "", cervena, nic, "n - nahoru "},
        {"prikazy_form", "Label6", {40, 120, 0, 0}, ms, 19, "", cervena, nic, "d - dolů"},
        {"prikazy_form", "Label7", {200, 0, 0, 0}, ms, 19, "", cervena, nic, "seber"},
        {"prikazy_form", "Label8", {192, 24, 0, 0}, ms, 19, "", cervena, nic, "zkoumej"},
        {"prikazy_form", "Label9", {200, 48, 0, 0}, ms, 19, "", cervena, nic, "použij"},
        {"prikazy_form", "Label10", {200, 72, 0, 0}, ms, 19, "", cervena, nic, "daruj"},
        {"prikazy_form", "Label11", {200, 96, 0, 0}, ms, 19, "", cervena, nic, "otevři"},
        {"prikazy_form", "Label12", {204, 120, 0, 0}, ms, 19, "", cervena, nic, "mluv"},
        {"prikazy_form", "Label13", {88, 144, 0, 0}, ms, 19, "", cervena, nic, "sestroj bombu"},
        {"prikazy_form", "Label14", {80, 168, 0, 0}, ms, 19, "", cervena, nic, "nainstaluj bombu"},
        {"prikazy_form", "Button1", {8, 200, 273, 25}, nullptr, 0, "", nic, nic, "Budu si to pamatovat"},
        // about
        {"about_form", "Bevel1", {0, 0, 506, 153}, nullptr, 0, "", nic, nic, {}},
        {"about_form", "Image1", {40, 8, 425, 25}, nullptr, 0, "", nic, nic, {}},
        {"about_form", "Image2", {200, 45, 108, 19}, nullptr, 0, "", nic, nic, {}},
        {"about_form", "Image3", {88, 88, 334, 36}, nullptr, 0, "", nic, nic, {}},
        {"about_form", "Label2", {72, 136, 0, 0}, ms, 11, "b", zelena, nic, "Námět: "},
        {"about_form", "Label3", {112, 136, 0, 0}, ms, 11, "", kastanova, nic, {}},
        {"about_form", "Label4", {216, 136, 0, 0}, ms, 11, "b", zelena, nic, "scénář a programování:"},
        {"about_form", "Label5", {352, 136, 0, 0}, ms, 11, "u", kastanova, nic, q(kravalon::texty::autor)},
        {"about_form", "StaticText1", {128, 160, 0, 0}, ms, 11, "", nic, nic,
         "Tuto hru a mnoho dalších zajímavostí naleznete na"},
        {"about_form", "Label6", {157, 176, 0, 0}, ms, 16, "bu", modra, nic, {}},
        {"about_form", "Label1", {80, 216, 0, 0}, ms, 11, "", nic, nic,
         "Tuto hru a mnoho dalších českých a slovenských TEXTOVEK naleznete na"},
        {"about_form", "Label7", {184, 232, 0, 0}, ms, 16, "bu", modra, nic, {}},
        {"about_form", "Bevel2", {0, 272, 505, 65}, nullptr, 0, "", nic, nic, {}},
        {"about_form", "Memo2", {8, 280, 377, 49}, ms, 11, "", nic, tlacitkova(), " \n \n"},
        {"about_form", "Memo1", {384, 280, 113, 49}, ms, 11, "", nic, nic, {}},
        {"about_form", "Button1", {0, 344, 505, 25}, nullptr, 0, "", nic, nic, "Tak fajn"},
        // final window
        {"posledni_form", "Memo1", {0, 0, 611, 305}, ms, 16, "", nic, tlacitkova(), {}},
        {"posledni_form", "Label1", {0, 317, 0, 0}, ms, 13, "", nic, nic, "Heslo:"},
        {"posledni_form", "Label2", {38, 314, 0, 0}, ms, 16, "b", cervena, nic, "ROŽ"},
        {"posledni_form", "Memo2", {80, 304, 529, 41}, ms, 11, "", nic, tlacitkova(), {}},
        {"posledni_form", "Label3", {8, 360, 0, 0}, ms, 11, "i", nic, nic, "Na další setkání s Vámi se těší"},
        {"posledni_form", "Image1", {168, 352, 425, 25}, nullptr, 0, "", nic, nic, {}},
    };
}

// QPlainTextEdit and QTextEdit are not derived from each other, so each needs its own cast. Any
// other widget, or a null pointer, gives a null string.
QString text(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* m = qobject_cast<QTextEdit*>(w)) return m->toPlainText();
    return {};
}

// Labels draw with the WindowText role and edit fields with Text; asking a label for Text would
// read a colour it does not use. The widget must not be null.
QColor barvaTextu(QWidget* w) {
    return w->palette().color(qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text);
}

// Replaces the whole file, and closes it on return, so the window that opens next reads the full
// contents. A failed QVERIFY here is recorded but leaves just this helper: the calling test goes
// on.
void zapis(const QString& soubor, const QByteArray& obsah) {
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
}

}  // namespace

// The core behind the windows: it loads the help and names the pictures; its error boxes
// are recorded.
struct Jadro : kravalon::Host {
    // Grows with every reported error and is shared by all tests through jadro_, so a test that
    // counts messages clears it first.
    QStringList chyby;
    bool otazka(std::string_view) override { return false; }
    void chyba(std::string_view zprava) override { chyby << q(zprava); }
    void vedlejsi(kravalon::Vedlejsi) override {}
    void posledni() override {}
    void zavri() override {}
};

// The five windows are made once and shared by the tests, so a test that changes a size, the
// palette or the current folder has to leave things as it found them; cleanup() takes care of
// visibility and the folder. Members are destroyed in reverse order, so the windows go before
// hra_, and hra_ before jadro_.
class SideWindows : public QObject {
    Q_OBJECT

    Jadro jadro_;
    // Declared after jadro_ because it is built from it; swapping the two would hand over an
    // object not yet constructed.
    kravalon::Hra hra_{jadro_};
    std::unique_ptr<Tnapoveda_form> napoveda_;
    std::unique_ptr<Tpribeh_form> pribeh_;
    std::unique_ptr<Tprikazy_form> prikazy_;
    std::unique_ptr<Tabout_form> about_;
    std::unique_ptr<Tposledni_form> posledni_;
    // The absolute path of the starting folder. The help tests move into temporary folders, and
    // cleanup() comes back here.
    QString koren_;

    // A window's controls are made before it is first shown, when it is polished.
    QWidget* okno(const char* jmeno) {
        // The element type is spelled out because the pointers are of five different classes, from
        // which the compiler could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{napoveda_.get(), pribeh_.get(), prikazy_.get(), about_.get(),
                                                           posledni_.get()})
            if (w->objectName() == jmeno) {
                // Tests may look for controls in a window that has not been shown yet. On a window
                // already polished this does nothing, so calling it at each lookup is fine.
                w->ensurePolished();
                return w;
            }
        return nullptr;
    }
    // Null when the window is unknown, the control is absent, or it is there but not of class T.
    // The search covers nested children too. controls() is the test that reports a missing name;
    // other tests use the pointer directly.
    template <class T = QWidget>
    T* prvek(const char* oknoJmeno, const char* jmeno) {
        QWidget* o = okno(oknoJmeno);
        return o ? o->findChild<T*>(jmeno) : nullptr;
    }
    QTextEdit* richEdit() { return prvek<QTextEdit>("napoveda_form", "RichEdit1"); }

    // Opens the help window as the main window's menu would, and lets it settle.
    void otevriNapovedu() {
        // The window reads its file when it opens, by a name relative to the current folder, so
        // callers write napoveda.hlp and change the folder before this. It must be hidden at this
        // point: show() on a visible window opens nothing. cleanup() hides it between tests, and a
        // test that opens it twice hides it itself.
        napoveda_->show();
        QVERIFY(QTest::qWaitForWindowExposed(napoveda_.get()));
        QCoreApplication::processEvents();
    }

private slots:
    // Runs once, before the first test. The windows that take hra_ share that one core.
    void initTestCase() {
        koren_ = QDir::currentPath();  // the source root: the pictures are in data/
        napoveda_ = std::make_unique<Tnapoveda_form>(hra_);
        pribeh_ = std::make_unique<Tpribeh_form>();
        prikazy_ = std::make_unique<Tprikazy_form>();
        about_ = std::make_unique<Tabout_form>(hra_);
        posledni_ = std::make_unique<Tposledni_form>(hra_);
    }
    // Runs after every test, also after one that a failed check ended early, which is why the
    // hiding and the change of folder are here and not at the end of the tests. By now a test's
    // temporary folder is already deleted; the absolute path in koren_ still leads back.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        QDir::setCurrent(koren_);
    }

    // Rows carry an index, because a column's type must be known to Qt's meta-type system and int
    // already is. The row is named after the window, so a failure tells which one.
    void windows_data() {
        QTest::addColumn<int>("i");
        for (int i = 0; i < static_cast<int>(std::size(okna)); ++i) QTest::newRow(okna[i].jmeno) << i;
    }
    void windows() {
        QFETCH(int, i);
        const OknoPripad& o = okna[i];
        QWidget* w = okno(o.jmeno);
        QVERIFY(w);
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowTitle(), QString::fromUtf8(o.nadpis));
        QCOMPARE(w->size(), klient(o));
        QCOMPARE(w->font().family(), QString("Liberation Sans"));
        // pixelSize() is -1 for a font set in points, so this also demands that the size was given
        // in pixels and does not follow the screen's DPI.
        QCOMPARE(w->font().pixelSize(), 11);
        QCOMPARE(w->palette().color(QPalette::Window), tlacitkova());

        const Qt::WindowFlags f = w->windowFlags();
        const auto ma = [&](Qt::WindowType t) { return f.testFlag(t); };
        // With this hint Qt adds no title-bar buttons by default, so the flags tested below are
        // the ones asked for explicitly.
        QVERIFY(ma(Qt::CustomizeWindowHint));
        QVERIFY(ma(Qt::WindowTitleHint));
        QVERIFY(!ma(Qt::WindowMinimizeButtonHint));
        switch (o.ramecek) {
            case Ramecek::nastroj:
                // The whole type is compared, not single bits: Qt::Tool contains the bits of
                // Qt::Dialog, and both contain those of Qt::Window, so testFlag() could not tell
                // them apart.
                QCOMPARE(w->windowType(), Qt::Tool);
                QVERIFY(!ma(Qt::WindowSystemMenuHint));
                QVERIFY(!ma(Qt::WindowCloseButtonHint));
                QVERIFY(!ma(Qt::WindowMaximizeButtonHint));
                break;
            case Ramecek::napoveda:
                QCOMPARE(w->windowType(), Qt::Dialog);
                QVERIFY(ma(Qt::WindowSystemMenuHint));
                QVERIFY(ma(Qt::WindowCloseButtonHint));
                QVERIFY(ma(Qt::WindowMaximizeButtonHint));
                break;
            case Ramecek::posledni:
                QCOMPARE(w->windowType(), Qt::Window);
                // The type flag alone does not settle the class: a QDialog can be given Qt::Window
                // as well. The ending must be a plain window, without a dialog's exec() and Escape
                // handling.
                QVERIFY(!qobject_cast<QDialog*>(w));
                QVERIFY(ma(Qt::WindowSystemMenuHint));
                QVERIFY(ma(Qt::WindowCloseButtonHint));
                QVERIFY(!ma(Qt::WindowMaximizeButtonHint));
                break;
        }
        // Every side window is sizeable.
        QVERIFY(w->minimumSize() != w->maximumSize());
    }

    // Rows are named window.control, such as "about_form.Label5", since names like Label1 and
    // Memo1 occur in more than one window.
    void controls_data() {
        QTest::addColumn<int>("i");
        const auto v = ovladace();
        for (int i = 0; i < static_cast<int>(v.size()); ++i)
            QTest::newRow((QByteArray(v[i].okno) + "." + v[i].jmeno).constData()) << i;
    }
    void controls() {
        QFETCH(int, i);
        const Ovladac o = ovladace()[i];
        QWidget* w = prvek(o.okno, o.jmeno);
        QVERIFY2(w, o.jmeno);
        // The position is relative to the control's parent, which for a control placed directly in
        // the window is the client area's corner.
        QCOMPARE(w->pos(), o.r.topLeft());
        if (o.r.width() > 0) QCOMPARE(w->size(), o.r.size());
        if (o.rodina) {
            const QFont f = w->font();
            QCOMPARE(f.family(), QString(o.rodina));
            QCOMPARE(f.pixelSize(), o.px);
            // An empty style is a check too: bold, italic and underline must then all be off. "bu"
            // demands bold and underline, and no italic.
            const QByteArray styl(o.styl);
            QCOMPARE(f.bold(), styl.contains('b'));
            QCOMPARE(f.italic(), styl.contains('i'));
            QCOMPARE(f.underline(), styl.contains('u'));
        }
        if (o.text.isValid()) QCOMPARE(barvaTextu(w), o.text);
        if (o.pozadi.isValid()) QCOMPARE(w->palette().color(QPalette::Base), o.pozadi);
        // isNull() and not isEmpty(), so that the table can still ask for an empty text.
        if (!o.obsah.isNull()) QCOMPARE(text(w), o.obsah);
    }

    void storyText() {
        // Each piece is a paragraph of the text, not a line as wrapped on the screen, so the count
        // of 18 does not depend on the memo's width. Spaces at the ends of lines are part of the
        // expected text.
        const QStringList radky = prvek<QPlainTextEdit>("pribeh_form", "Memo1")->toPlainText().split('\n');
        QCOMPARE(radky.size(), 18);
        QCOMPARE(radky[0], QString("Chodíš do čtvrtého ročníku na jednu střední školu a tvým spolužákem je "));
        QCOMPARE(radky[6], QString("to trklo - BOMBA. Ano to je ono, pořádně silná nálož, ale jak takovou bombu vyrobit ?  "));
        QCOMPARE(radky[14], QString("nachází pomocí příkazu \"nainstaluj bombu\" bombu umísit."));
        // A null QString equals an empty one, so this asks for a blank line before the closing
        // wish.
        QCOMPARE(radky[16], QString());
        QCOMPARE(radky[17], QString("Hodně štěstí a Zorkymu smrt."));
        auto* m = prvek<QPlainTextEdit>("pribeh_form", "Memo1");
        QVERIFY(m->isReadOnly());
        // The alignment is read from the document's default option, which holds for all its
        // paragraphs, rather than from a single block.
        QCOMPARE(vodorovne(m->document()->defaultTextOption().alignment()), int(Qt::AlignHCenter));
    }

    // Both memos are compared by paragraph as in storyText(): 15 for the ending, 3 for the note
    // below it. Sampling the first, a middle and the last paragraph shows a lost or shifted line.
    void finalWindowTexts() {
        auto* m1 = prvek<QPlainTextEdit>("posledni_form", "Memo1");
        const QStringList konec = m1->toPlainText().split('\n');
        QCOMPARE(konec.size(), 15);
        QCOMPARE(konec[0], QString("Položil jsi bombu na podlahu, aktivoval jsi ji a koštětem jsi ji "));
        QCOMPARE(konec[8], QString("Když jsi mohl opět otevřít oči a prách klesl k zemi, viděl jsi jen obrovký "));
        QCOMPARE(konec[14], QString("všech studentů, ....... jo a taky Tě zavřou."));
        QCOMPARE(vodorovne(m1->document()->defaultTextOption().alignment()), int(Qt::AlignHCenter));
        auto* m2 = prvek<QPlainTextEdit>("posledni_form", "Memo2");
        QCOMPARE(m2->toPlainText().split('\n').size(), 3);
        QVERIFY(m2->toPlainText().contains("kvelt-software.cz"));
        // The player may edit both texts; nothing reads them.
        QVERIFY(!m1->isReadOnly());
        QVERIFY(!m2->isReadOnly());
        QCOMPARE(m1->frameShape(), QFrame::NoFrame);
        QCOMPARE(m2->frameShape(), QFrame::NoFrame);
    }

    // The terminal prints the about window as lines; both show the same words.
    void aboutMatchesTheTerminal() {
        const auto& a = kravalon::texty::about;
        const auto popisek = [&](const char* jmeno) { return prvek<QLabel>("about_form", jmeno)->text(); };
        // Label2 already ends in a space ("Námět: "), so the two parts are joined as they are;
        // Label4 on the next line has none and gets one in between.
        QCOMPARE(popisek("Label2") + popisek("Label3"), q(a[3]));
        QCOMPARE(popisek("Label4") + " " + popisek("Label5"), q(a[4]));
        QCOMPARE(popisek("StaticText1"), q(a[5]));
        QCOMPARE(popisek("Label6"), q(a[6]));
        QCOMPARE(popisek("Label1"), q(a[7]));
        QCOMPARE(popisek("Label7"), q(a[8]));
        QCOMPARE(prvek<QPlainTextEdit>("about_form", "Memo1")->toPlainText(),
                 q(a[12]) + "\n" + q(a[13]) + "\n" + q(a[14]));
        // The links show a hand and a hint; the author's name hints the e-mail address.
        for (const char* jmeno : {"Label5", "Label6", "Label7"}) {
            QCOMPARE(prvek<QLabel>("about_form", jmeno)->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!prvek<QLabel>("about_form", jmeno)->toolTip().isEmpty());
        }
        QCOMPARE(prvek<QLabel>("about_form", "Label5")->toolTip(), q(kravalon::texty::email));
    }

    void pictures() {
        // The sizes are those of the pictures themselves and equal the label rectangles in
        // ovladace(), so each picture fills its place without scaling.
        const struct {
            const char* okno;
            const char* jmeno;
            QSize velikost;
        } obrazky[] = {
            {"about_form", "Image1", {425, 25}},
            {"about_form", "Image2", {108, 19}},
            {"about_form", "Image3", {334, 36}},
            {"posledni_form", "Image1", {425, 25}},
        };
        for (const auto& o : obrazky) {
            const QPixmap p = prvek<QLabel>(o.okno, o.jmeno)->pixmap();
            // Comes first so that a picture that did not load is reported by its control's name,
            // not as a difference in size.
            QVERIFY2(!p.isNull(), o.jmeno);
            QCOMPARE(p.size(), o.velikost);
        }
        // The emblem the main window shows: two colours where it is not transparent.
        const QImage znak("data/znak.png");
        // The path is relative to the source root. An image that cannot be loaded is null with a
        // size of 0 x 0, so a missing file fails here and the loop below never sees it.
        QCOMPARE(znak.size(), QSize(169, 154));
        // QRgb includes the alpha, so a half-transparent shade at an edge would count as a further
        // colour. Just fully transparent pixels are left out.
        QSet<QRgb> barvy;
        for (int y = 0; y < znak.height(); ++y)
            for (int x = 0; x < znak.width(); ++x)
                if (qAlpha(znak.pixel(x, y)) != 0) barvy.insert(znak.pixel(x, y));
        QCOMPARE(barvy.size(), 2);
    }

    // A picture's file that is a FIFO or no picture at all (too big to be one) leaves the place
    // blank: the window opens, without waiting for a writer that never comes.
    void picturesThatAreNoPictureFilesLeaveThePlaceBlank() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Opening a FIFO for reading normally blocks until someone opens it for writing, and
        // nobody does here.
        for (const char* f : {"ksop.png", "presents.png"}) QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(f)).constData(), 0644), 0);
        // One byte above the limit nejvicObrazku, the smallest size that must be refused. resize()
        // extends the file without the test having to write that much.
        QFile velky(dir.filePath("titul.png"));
        QVERIFY(velky.open(QIODevice::WriteOnly));
        QVERIFY(velky.resize(qint64(kravalon::nejvicObrazku) + 1));
        velky.close();
        kravalon::Mista mista;
        mista.obrazky = QFile::encodeName(dir.path()).toStdString() + "/";
        // A separate core whose pictures come from the temporary folder; hra_ and the shared
        // windows keep theirs. It is declared before the two windows built from it, so it outlives
        // them.
        kravalon::Hra hra(jadro_, mista);
        ::alarm(60);  // an open that blocks on a FIFO would otherwise hang the test run
        // Construction and polishing both happen while the alarm is set, so a blocking read in
        // either is caught. If the time runs out, SIGALRM ends the process; alarm(0) cancels it
        // once both windows are ready.
        Tabout_form about(hra);
        Tposledni_form posledni(hra);
        about.ensurePolished();
        posledni.ensurePolished();
        ::alarm(0);
        for (QWidget* w : std::initializer_list<QWidget*>{&about, &posledni})
            for (const QLabel* l : w->findChildren<QLabel*>(QRegularExpression("^Image")))
                QVERIFY2(l->pixmap().isNull(), qPrintable(w->objectName() + " " + l->objectName()));
        // The loop above would pass just as well if it found no labels, so this makes sure that
        // the about window's three picture labels exist.
        QCOMPARE(about.findChildren<QLabel*>(QRegularExpression("^Image")).size(), 3);
    }

    // The story's button keeps its distance to the bottom edge; the about band and the
    // ending keep the whole width.
    void resizing() {
        // The windows have to be on screen: for a hidden widget Qt puts off the resize event until
        // it is shown, and the controls would not have moved yet.
        for (QWidget* w : std::initializer_list<QWidget*>{pribeh_.get(), about_.get(), posledni_.get()}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        // From 439 x 296 the window grows by 61 in width and 100 in height. The button moves down
        // by the 100, from 266 to 366, and keeps its width of 425; the memo stays as it was.
        pribeh_->resize(500, 396);
        auto* b = prvek<QPushButton>("pribeh_form", "Button1");
        QCOMPARE(b->geometry(), QRect(8, 366, 425, 25));
        QCOMPARE(prvek("pribeh_form", "Memo1")->geometry(), QRect(8, 8, 425, 249));
        // Back to the designed size, since the other tests use the same window. The button must
        // return to its old place too, so moving it is reversible.
        pribeh_->resize(klient(okna[1]));
        QCOMPARE(b->geometry(), QRect(8, 266, 425, 25));

        // 606 is 100 more than the client width of 506, with the height of 374 unchanged: the band
        // widens by 100 and keeps its height of 153.
        about_->resize(606, 374);
        QCOMPARE(prvek("about_form", "Bevel1")->geometry(), QRect(0, 0, 606, 153));
        about_->resize(klient(okna[3]));
        // The same for the ending: the client size is 611 x 382, so the memo goes from 611 to 711
        // in width and stays 305 high.
        posledni_->resize(711, 382);
        QCOMPARE(prvek("posledni_form", "Memo1")->geometry(), QRect(0, 0, 711, 305));
        posledni_->resize(klient(okna[4]));
    }

    void buttonsClose_data() {
        QTest::addColumn<QString>("jmeno");
        QTest::newRow("story") << "pribeh_form";
        QTest::newRow("command list") << "prikazy_form";
        QTest::newRow("about") << "about_form";
    }
    void buttonsClose() {
        QFETCH(QString, jmeno);
        // The cast is part of the test: exec() below needs a QDialog. The temporary byte array
        // lives until the end of this statement, long enough for the lookup.
        auto* d = qobject_cast<QDialog*>(okno(jmeno.toLatin1().constData()));
        QVERIFY(d);
        auto* b = d->findChild<QPushButton*>("Button1");
        // Escape does not close a window that has only its one button.
        QTimer::singleShot(0, d, [d, b] {
            // Queued before exec(), which does not return until the dialog closes, and run by the
            // dialog's own event loop. A failed check in here leaves just the lambda, so the click
            // is skipped and the five-second timer ends the dialog.
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(d->isVisible());
            b->click();
        });
        // The result -1 differs from Accepted, so a dialog closed this way fails the comparison
        // below instead of passing for a click.
        QTimer::singleShot(5000, d, [d] { d->done(-1); });  // a broken button would block the run
        QCOMPARE(d->exec(), int(QDialog::Accepted));
        QVERIFY(!d->isVisible());
        // It can be shown again.
        QTimer::singleShot(0, b, &QPushButton::click);
        // The second round uses the same object, so closing must hide the dialog and not delete
        // it.
        QCOMPARE(d->exec(), int(QDialog::Accepted));
    }

    // Under a dark desktop palette every side window keeps its light one: each text stays
    // readable against what it is drawn on.
    void darkDesktopPalette() {
        // The palette belongs to the whole application, so it is kept here and put back at the end
        // for the tests that follow.
        const QPalette puvodni = QApplication::palette();
        // The two arguments are the button and the window colour. With ButtonText then set to the
        // same light grey as Button, a button that took its colours from the desktop would have a
        // contrast of 1:1 and fail.
        QPalette tmava(QColor(0xE0, 0xE0, 0xE0), QColor(0x42, 0x42, 0x45));
        for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            tmava.setColor(r, QColor(0xE0, 0xE0, 0xE0));
        tmava.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2D));
        QApplication::setPalette(tmava);
        QCoreApplication::processEvents();  // the windows are told of the change
        // Relative luminance as WCAG defines it: k turns an sRGB channel from 0 to 1 into linear
        // light, and the weights add up to 1, so black gives 0 and white 1.
        const auto jas = [](const QColor& c) {
            const auto k = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * k(c.redF()) + 0.7152 * k(c.greenF()) + 0.0722 * k(c.blueF());
        };
        // The lighter colour goes on top, so the order of the arguments does not matter. The ratio
        // runs from 1 for equal colours to 21 for black and white: (1 + 0.05) / (0 + 0.05).
        const auto kontrast = [&](const QColor& a, const QColor& b) {
            const double x = jas(a), y = jas(b);
            return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
        };
        for (const OknoPripad& o : okna) {
            QWidget* w = okno(o.jmeno);
            QCOMPARE(w->palette().color(QPalette::Window), tlacitkova());
            for (QLabel* l : w->findChildren<QLabel*>()) {
                if (l->text().isEmpty()) continue;  // a picture
                // The label's text is measured against the window's background, on which it is
                // drawn. The limit is 3 and not 4.5 because the red of the command list on
                // 0xEFEFEF reaches only about 3.5.
                const double k = kontrast(l->palette().color(QPalette::WindowText), w->palette().color(QPalette::Window));
                QVERIFY2(k >= 3, qPrintable(QString("%1.%2: %3:1").arg(o.jmeno, l->objectName()).arg(k, 0, 'f', 2)));
            }
            // Edit fields paint their own background, so Text is compared with the field's Base
            // and not with the window's colour.
            for (QPlainTextEdit* m : w->findChildren<QPlainTextEdit*>())
                QVERIFY2(kontrast(m->palette().color(QPalette::Text), m->palette().color(QPalette::Base)) >= 4.5,
                         qPrintable(QString("%1.%2").arg(o.jmeno, m->objectName())));
            for (QPushButton* b : w->findChildren<QPushButton*>())
                QVERIFY(kontrast(b->palette().color(QPalette::ButtonText), b->palette().color(QPalette::Button)) >= 4.5);
        }
        QApplication::setPalette(puvodni);
        QCoreApplication::processEvents();
    }

    // The window is opened with show(), not exec(). That no modal widget is active means the
    // ending does not block the program's other windows.
    void finalWindowIsNotModal() {
        posledni_->show();
        QVERIFY(QTest::qWaitForWindowExposed(posledni_.get()));
        QVERIFY(!posledni_->isModal());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // --- the help window -----------------------------------------------------------------

    void helpShowsTheFileWithItsFormatting() {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        // Sizes in RTF are half-points: \fs28 is 14 points, at 96 DPI 18.67 pixels, rounded to 19;
        // \fs16 is 8 points, 10.67, rounded to 11. In code page 1250 the bytes e1 and ec are á and
        // ě. The last \par ends the paragraph and adds no empty one.
        zapis("napoveda.hlp",
              "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 MS Sans Serif;}}{\\colortbl;\\red255\\green0\\blue0;}"
              "\\qc{\\b\\fs28\\cf1 N\\'e1pov\\'ecda}\\par\\pard\\fs16 Text {\\i kurz\\'edva}\\par}");
        otevriNapovedu();
        QTextEdit* e = richEdit();
        QCOMPARE(e->toPlainText(), QString("Nápověda\nText kurzíva"));
        QTextCursor c(e->document());
        // charFormat() describes the character before the cursor, so position 1 reads the format
        // of the first letter.
        c.setPosition(1);
        const QTextCharFormat nadpis = c.charFormat();
        QCOMPARE(nadpis.fontWeight(), int(QFont::Bold));
        QCOMPARE(nadpis.foreground().color(), cervena);
        QCOMPARE(nadpis.property(QTextFormat::FontPixelSize).toInt(), 19);
        QCOMPARE(vodorovne(c.blockFormat().alignment()), int(Qt::AlignHCenter));
        // Seven characters into "Text kurzíva" the cursor stands behind the "u", inside the italic
        // group.
        c.setPosition(e->document()->findBlockByNumber(1).position() + 7);
        QVERIFY(c.charFormat().fontItalic());
        // Bold and the large size must have ended with the heading's group, and the centring with
        // \pard.
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Normal));
        QCOMPARE(c.charFormat().property(QTextFormat::FontPixelSize).toInt(), 11);
        QCOMPARE(vodorovne(c.blockFormat().alignment()), int(Qt::AlignLeft));
        QVERIFY(!e->isReadOnly());
    }

    // A paragraph's left and first-line indents are kept: a bullet's wrapped lines stay under
    // its text, not at the margin.
    void helpKeepsIndents() {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        // The long run of words forces the second paragraph to wrap, which the layout checks below
        // need. \pard before the third clears the hanging indent, which would otherwise carry
        // over.
        zapis("napoveda.hlp",
              "{\\rtf1\\ansi\\ansicpg1250 Bez odsazen\\'ed\\par"
              "\\li360\\fi-240 - odr\\'e1\\'9eka " + QByteArray("slovo ").repeated(80) + "\\par"
              "\\pard\\li720 dal\\'9a\\'ed\\par}");
        otevriNapovedu();
        QTextDocument* d = richEdit()->document();
        QCOMPARE(d->blockCount(), 3);
        // RTF indents are in twips, 1440 to the inch, so 15 make a pixel at 96 DPI: \li360 gives
        // 24, \fi-240 gives -16 and \li720 gives 48.
        const struct {
            double vlevo, prvni;
        } cekane[] = {{0, 0}, {24, -16}, {48, 0}};
        for (int i = 0; i < 3; ++i) {
            const QTextBlockFormat f = d->findBlockByNumber(i).blockFormat();
            QCOMPARE(f.leftMargin(), cekane[i].vlevo);
            QCOMPARE(f.textIndent(), cekane[i].prvni);
        }
        // Laid out, the bullet stands out to the left of the lines that wrap under it.
        const QTextBlock odrazka = d->findBlockByNumber(1);
        QTextLayout* l = odrazka.layout();
        // Must hold before lineAt(1) is asked for.
        QVERIFY(l->lineCount() > 1);
        // The first line starts at 24 - 16 = 8 and the wrapped one at 24. Taking the difference
        // leaves out any offset that both share.
        QCOMPARE(l->lineAt(1).x() - l->lineAt(0).x(), 16.0);
        // All wrapped lines share one edge. With just two lines the second is compared with
        // itself, so the index stays in range.
        QCOMPARE(l->lineAt(1).x(), l->lineAt(2 < l->lineCount() ? 2 : 1).x());
    }

    void typingIsUndoneAtOnce() {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        zapis("napoveda.hlp", "{\\rtf1 Prvn\\'ed\\par druh\\'fd\\par}");
        otevriNapovedu();
        QTextEdit* e = richEdit();
        const QString obsah = "První\ndruhý";
        QCOMPARE(e->toPlainText(), obsah);
        // Connected after the file has loaded, so the first load is not counted.
        QSignalSpy zmeny(e, &QTextEdit::textChanged);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_X);
        QCOMPARE(e->toPlainText(), obsah);
        // The count of 4 below needs this key to remove something, so after the reload the cursor
        // must not stand at the end of the text.
        QTest::keyClick(e, Qt::Key_Delete);
        QCOMPARE(e->toPlainText(), obsah);
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(e->toPlainText(), obsah);
        // A change made from code takes the same path as typing: the reload answers to the text
        // changing, not to the keys.
        e->insertPlainText("vloženo");
        QCOMPARE(e->toPlainText(), obsah);
        // Only the player's four changes count; the reloads are no changes themselves.
        QCOMPARE(zmeny.count(), 4);
    }

    void newContentsWhenOpenedAgain() {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        zapis("napoveda.hlp", "{\\rtf1 star\\'e1\\par}");
        otevriNapovedu();
        QCOMPARE(richEdit()->toPlainText(), QString("stará"));
        // Without hiding it first, the second show() would do nothing and the old text would stay.
        napoveda_->hide();
        zapis("napoveda.hlp", "{\\rtf1 nov\\'e1\\par}");
        otevriNapovedu();
        QCOMPARE(richEdit()->toPlainText(), QString("nová"));
    }

    void plainTextFile() {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        // No RTF header, so the bytes are shown as text in code page 1250: FD is ý and 9A is š.
        // Each CR LF becomes one line break, and the last adds no empty line. A hex escape
        // swallows following hex digits, so the letter after it must not be one of a to f.
        zapis("napoveda.hlp", "Prost\xFD text\r\n\r\n\x9Akola\r\n");
        otevriNapovedu();
        QCOMPARE(richEdit()->toPlainText(), QString("Prostý text\n\nškola"));
    }

    void missingFileReportsAndKeepsTheText() {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        // This header names no code page, yet f8 must come out as ř, so 1250 is also the default
        // for RTF.
        zapis("napoveda.hlp", "{\\rtf1 p\\'f8edt\\'edm\\par}");
        otevriNapovedu();
        QCOMPARE(richEdit()->toPlainText(), QString("předtím"));
        napoveda_->hide();
        QVERIFY(QFile::remove("napoveda.hlp"));

        // Earlier tests share the recorder, and the comparison below wants exactly one message.
        jadro_.chyby.clear();
        otevriNapovedu();
        QCOMPARE(jadro_.chyby, QStringList{"Cannot open file napoveda.hlp."});
        QCOMPARE(richEdit()->toPlainText(), QString("předtím"));

        // The error box hands the focus back when it closes: that is no new opening.
        QWidget jine;
        // Another window takes the activation, so that the help window can get it back while still
        // visible. Each step waits until the change has really happened; otherwise the last check
        // could pass before anything was delivered.
        jine.show();
        jine.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&jine));
        napoveda_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(napoveda_.get()));
        // Still the one message from the opening: an activation that reloaded the file would have
        // added a second.
        QCOMPARE(jadro_.chyby.size(), 1);
    }

    void helpFileShipped() {
        // From the source root, the help window finds the help the game ships.
        otevriNapovedu();
        const QString text = richEdit()->toPlainText();
        QVERIFY(text.startsWith("Kravalon 3 – Nápověda"));
        QVERIFY(text.contains("nainstaluj bombu"));
    }
};

// Makes a QApplication, which widgets need, and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SideWindows)
#include "side_windows_test.moc"
