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
    void postav() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    const kravalon::Hra& hra_;
    QFrame* Bevel1_ = nullptr;
};
