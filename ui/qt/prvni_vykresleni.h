// For the start-up benchmark (scripts/bench.sh): with KRAVALON_BENCH_FIRST_PAINT=1 in the
// environment, the program writes "first paint" to stderr once its first frame is painted
// and quits right after. Without the variable nothing is installed.
#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>

namespace kravalon {

class PrvniVykresleni : public QObject {
public:
    static void hlidej(QCoreApplication& aplikace) {
        if (qEnvironmentVariableIntValue("KRAVALON_BENCH_FIRST_PAINT"))
            aplikace.installEventFilter(new PrvniVykresleni(&aplikace));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !hotovo_) {
            hotovo_ = true;
            // The rest of this paint pass and its flush run before a zero timer fires.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                std::fputs("first paint\n", stderr);
                std::fflush(stderr);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    explicit PrvniVykresleni(QObject* rodic) : QObject(rodic) {}
    bool hotovo_ = false;
};

}  // namespace kravalon
