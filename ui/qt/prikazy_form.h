// The command list window: fourteen labels and one button.
#pragma once
#include <QDialog>

class Tprikazy_form : public QDialog {
    Q_OBJECT
public:
    explicit Tprikazy_form(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void Button1Click();
};
