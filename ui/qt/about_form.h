// The about window: the maker's banners, the credits, two web addresses and the author's address.
#pragma once
#include "ui/qt/nastrojove_okno.h"

class QFrame;

namespace kravalon {
class Hra;
}

class Tabout_form : public NastrojoveOkno {
    Q_OBJECT
public:
    // The pictures are where `hra` says.
    explicit Tabout_form(const kravalon::Hra& hra, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QFrame* Bevel1_ = nullptr;
};
