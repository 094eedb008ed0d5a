// The floor for the game window: a bare Qt main window with a menu bar and one text pane,
// built with the same compiler, flags and Qt. With KRAVALON_BENCH_FIRST_PAINT=1 it quits
// on its first paint, like the game, so that both are timed from process start to first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdlib>

namespace {

class Okno : public QMainWindow {
public:
    Okno() {
        menuBar()->addMenu("Hra")->addAction("Konec", this, &QWidget::close);
        setCentralWidget(new QPlainTextEdit(this));
        resize(800, 600);
        if (qEnvironmentVariableIntValue("KRAVALON_BENCH_FIRST_PAINT")) centralWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !hotovo_) {
            hotovo_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QMainWindow::eventFilter(o, e);
    }

private:
    bool hotovo_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Okno okno;
    okno.show();
    return app.exec();
}
