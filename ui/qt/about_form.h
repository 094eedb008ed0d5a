// The about window: the maker's banners, the credits, two web addresses and the author's address.
#pragma once
#include "ui/qt/nastrojove_okno.h"

class QFrame;

class Tabout_form : public NastrojoveOkno {
    Q_OBJECT
public:
    explicit Tabout_form(QWidget* parent = nullptr);

protected:
    void postav() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QFrame* Bevel1_ = nullptr;
};
