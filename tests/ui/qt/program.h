// The program as the window tests start it, and what they read from its panes.
#pragma once
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <memory>
#include <string>

#include "game/hra.h"
#include "ui/qt/hlavni_form.h"
#include "ui/qt/okna.h"

inline QStringList radky(const QPlainTextEdit* m) {
    QStringList r;
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) r << b.text();
    return r;
}

// The program as it starts: all seven windows, with the save slot in a folder of its own.
struct Program {
    QTemporaryDir slozka;
    std::unique_ptr<Okna> okna;
    Thlavni_form* hlavni;

    explicit Program(const std::string& data = "data/") {
        okna = std::make_unique<Okna>(data, (slozka.path() + "/").toStdString());
        hlavni = &okna->hlavni_form();
    }
    // Shows the main window and gives it the focus, as the start of the message loop does.
    bool spust() {
        hlavni->show();
        if (!QTest::qWaitForWindowExposed(hlavni)) return false;
        return aktivuj(hlavni);
    }
    static bool aktivuj(QWidget* okno) {
        okno->activateWindow();
        return QTest::qWaitForWindowActive(okno);
    }
    template <class T = QWidget> T* w(const char* jmeno) const { return hlavni->findChild<T*>(jmeno); }
    QPlainTextEdit* memo(const char* jmeno) const { return w<QPlainTextEdit>(jmeno); }
    QLineEdit* edit() const { return w<QLineEdit>("Edit1"); }
    QAction* akce(const char* jmeno) const { return w<QAction>(jmeno); }
    kravalon::Hra& hra() { return hlavni->hra(); }
    std::string mistnost() { return hra().stav.mistnost; }

    // A key pressed while the focus is in the command line. A closed box leaves no window
    // active on this platform, where no window manager hands the focus back.
    void klavesa(Qt::Key k) {
        if (!hlavni->isActiveWindow()) aktivuj(hlavni);
        edit()->setFocus();
        QTest::keyClick(edit(), k);
    }
    // Letters outside ASCII go in as text of their own: the key simulation knows only ASCII.
    void pis(const QString& text) {
        edit()->setFocus();
        for (QChar c : text) {
            if (c.unicode() < 0x80) QTest::keyClick(edit(), c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void prikaz(const QString& text) {
        pis(text);
        QTest::keyClick(edit(), Qt::Key_Return);
    }
};
