// The command list window: fourteen labels and one button.
#pragma once
#include "ui/qt/nastrojove_okno.h"

class Tprikazy_form : public NastrojoveOkno {
    Q_OBJECT
public:
    explicit Tprikazy_form(QWidget* parent = nullptr);

protected:
    void postav() override;
};
