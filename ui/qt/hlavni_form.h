// The main window: the panes, the command line and the menu, drawn from the game's window model.
// Every key and menu click becomes one call into the core; afterwards the widgets are brought
// up to date from `Hra::okno`.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/hra.h"
#include "ui/historie.h"
#include "ui/sledovani.h"

class QAction;
class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QWindow;

// The side windows the core may ask for; any of them may be missing.
struct VedlejsiOkna {
    QDialog* about = nullptr;
    QDialog* napoveda = nullptr;
    QDialog* pribeh = nullptr;
    QDialog* prikazy = nullptr;
    QWidget* posledni = nullptr;  // the final window, shown without blocking
};

class Thlavni_form : public QMainWindow, public kravalon::Host {
    Q_OBJECT
public:
    // The game's files are where `mista` says.
    explicit Thlavni_form(kravalon::Mista mista = {}, QWidget* parent = nullptr);

    void pripoj(const VedlejsiOkna& okna);
    kravalon::Hra& hra() { return hra_; }

    bool otazka(std::string_view text) override;
    void chyba(std::string_view zprava) override;
    void vedlejsi(kravalon::Vedlejsi okno) override;
    void posledni() override;
    void zavri() override;

    void setVisible(bool viditelne) override;

signals:
    // The window's first frame is painted (sent at the next pass of the event loop after it).
    void prvniSnimek();

public slots:
    // The error box.
    void chybaOkno(const QString& zprava);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // A pane widget and what of its model it shows.
    struct Zobrazeni {
        QPlainTextEdit* widget;
        const kravalon::Pane* model;
        bool konecNaDohled;  // false for the description pane, which is read from the top
        kravalon::Sledovani sledovani;
    };

    void postavOkno();
    void postavMenu();
    template <class F> void volej(F&& f);
    void obnov();
    void obnovPane(Zobrazeni& z);
    std::string odpoved(const kravalon::Revize& log, const std::vector<std::string>& popis) const;
    void precti(QPlainTextEdit* w);
    int zacatekCteni(const QPlainTextEdit* w) const;
    void oznam(const kravalon::Revize& log, const std::vector<std::string>& popis);
    void zmenaFokusu(QWindow* okno);

    kravalon::Hra hra_;
    VedlejsiOkna okna_;
    std::vector<Zobrazeni> pane_;
    QPlainTextEdit* Memo4_ = nullptr;
    QLineEdit* Edit1_ = nullptr;
    QWidget* oznameni_ = nullptr;
    std::size_t odpovedOd_ = 0;  // the log's line where the latest answer begins
    QAction* Novhra1_ = nullptr;
    QAction* Uloitstvajchru1_ = nullptr;
    Historie historie_;
    bool aktivovano_ = false;
    bool zobrazeno_ = false;
    bool vykresleno_ = false;
    QPointer<QWindow> posledniFokus_;
};
