// The about window: the maker's banners, the credits, two web addresses and the author's address.
#pragma once
#include <QDialog>

class Tabout_form : public QDialog {
    Q_OBJECT
public:
    explicit Tabout_form(QWidget* parent = nullptr);

private slots:
    void Button1Click();
};
