// The final window: the ending, the contest password and the contest note. Shown without
// blocking the main window and never closed by the program.
#pragma once
#include <QWidget>

class QPlainTextEdit;

namespace kravalon {
class Hra;
}

class Tposledni_form : public QWidget {
    Q_OBJECT
public:
    // The pictures are where `hra` says.
    explicit Tposledni_form(const kravalon::Hra& hra, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPlainTextEdit* Memo1_ = nullptr;
};
