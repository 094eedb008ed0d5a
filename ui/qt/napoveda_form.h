// The help window: shows the help the core loads, again on activation and on every change,
// so whatever the player types is replaced by the file's contents again.
#pragma once
#include <QDialog>

class QTextEdit;
namespace kravalon {
class Hra;
}

class Tnapoveda_form : public QDialog {
    Q_OBJECT
public:
    explicit Tnapoveda_form(kravalon::Hra& hra, QWidget* parent = nullptr);
    // Makes the text area unless it is made.
    void zajisti();
    void setVisible(bool viditelne) override;

public slots:
    // Replaces the text with the file's contents; the replacement itself is no change. When
    // the file cannot be read, the core shows the error box and the text stays as it was.
    void RichEdit1Change();

protected:
    // The text area is made when the window is first polished or shown, or after the main
    // window's first frame, whichever comes first.
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    kravalon::Hra& hra_;
    QTextEdit* RichEdit1_ = nullptr;
};
