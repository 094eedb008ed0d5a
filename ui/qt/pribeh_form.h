// The story window: how it all began.
#pragma once
#include "ui/qt/nastrojove_okno.h"

class QPushButton;

class Tpribeh_form : public NastrojoveOkno {
    Q_OBJECT
public:
    explicit Tpribeh_form(QWidget* parent = nullptr);

protected:
    void postav() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPushButton* Button1_ = nullptr;
};
