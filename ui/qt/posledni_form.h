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
    // Makes the controls unless they are made.
    void zajisti();
    void setVisible(bool viditelne) override;

protected:
    // The controls are made when the window is first polished or shown, or after the main
    // window's first frame, whichever comes first.
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void postav();
    const kravalon::Hra& hra_;
    QPlainTextEdit* Memo1_ = nullptr;
};
