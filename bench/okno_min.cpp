// The floor for the game window: a bare Qt main window with a menu bar and one text pane,
// built with the same compiler, flags and Qt. With KRAVALON_BENCH_FIRST_PAINT=1 it quits
// after its first paint through the same hook as the game, so both are timed alike.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "ui/qt/prvni_vykresleni.h"

namespace {

class Okno : public QMainWindow {
public:
    Okno() {
        menuBar()->addMenu("Hra")->addAction("Konec", this, &QWidget::close);
        setCentralWidget(new QPlainTextEdit(this));
        resize(800, 600);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kravalon::PrvniVykresleni::hlidej(app);
    Okno okno;
    okno.show();
    return app.exec();
}
