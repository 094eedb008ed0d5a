// The about window: the maker's banners, the credits, two web addresses and the author's address.
#pragma once
#include <QDialog>

class QFrame;

class Tabout_form : public QDialog {
    Q_OBJECT
public:
    explicit Tabout_form(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void Button1Click();

private:
    QFrame* Bevel1_ = nullptr;
};
