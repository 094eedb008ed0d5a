// The help window: shows "napoveda.hlp" and reloads it on activation and on every change,
// so whatever the player types is replaced by the file's contents again.
#pragma once
#include <QDialog>
#include <QString>

class QTextEdit;

class Tnapoveda_form : public QDialog {
    Q_OBJECT
public:
    explicit Tnapoveda_form(QWidget* parent = nullptr);

signals:
    // Emitted with "Cannot open file napoveda.hlp" when the file cannot be opened; the
    // window keeps the text it had.
    void chyba(const QString& zprava);

public slots:
    // Replaces the text with the file's contents; the replacement itself is no change.
    void RichEdit1Change();

protected:
    // The text area is made when the window is first polished, before its first showing.
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void postav();
    QTextEdit* RichEdit1_ = nullptr;
};
