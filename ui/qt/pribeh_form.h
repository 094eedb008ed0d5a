// The story window: how it all began.
#pragma once
#include <QDialog>

class QPushButton;

class Tpribeh_form : public QDialog {
    Q_OBJECT
public:
    explicit Tpribeh_form(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void Button1Click();

private:
    QPushButton* Button1_ = nullptr;
};
