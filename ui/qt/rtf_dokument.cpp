#include "ui/qt/rtf_dokument.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

using namespace kravalon;

namespace {

Qt::Alignment zarovnani(rtf::Zarovnani z) {
    switch (z) {
        case rtf::Zarovnani::naStred: return Qt::AlignHCenter;
        case rtf::Zarovnani::vpravo: return Qt::AlignRight;
        case rtf::Zarovnani::doBloku: return Qt::AlignJustify;
        case rtf::Zarovnani::vlevo: break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat format(const rtf::Format& f) {
    QTextCharFormat c;
    c.setFontWeight(f.tucne ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.kurziva);
    c.setFontUnderline(f.podtrzeno);
    // Half-points at 96 dots per inch: 16 half-points are 8 points, 11 pixels.
    if (f.velikost > 0) c.setProperty(QTextFormat::FontPixelSize, static_cast<int>(std::lround(f.velikost * 2.0 / 3.0)));
    if (f.barva) c.setForeground(QColor(f.barva->r, f.barva->g, f.barva->b));
    return c;
}

}  // namespace

void naplnDokument(QTextDocument& cil, const rtf::Dokument& zdroj) {
    cil.clear();
    QTextCursor kurzor(&cil);
    kurzor.beginEditBlock();
    bool prvni = true;
    for (const rtf::Odstavec& o : zdroj.odstavce) {
        QTextBlockFormat b;
        b.setAlignment(zarovnani(o.zarovnani));
        // Twips at 96 dots per inch: 15 twips a pixel. A negative first-line indent hangs the
        // first line out to the left, so that a bullet stands before lines that wrap under the text.
        b.setLeftMargin(o.odsazeni / 15.0);
        b.setTextIndent(o.prvniRadek / 15.0);
        const QTextCharFormat znakOdstavce = o.useky.empty() ? QTextCharFormat() : format(o.useky.front().format);
        if (prvni) {
            kurzor.setBlockFormat(b);
            kurzor.setBlockCharFormat(znakOdstavce);
            prvni = false;
        } else {
            kurzor.insertBlock(b, znakOdstavce);
        }
        for (const rtf::Usek& u : o.useky)
            kurzor.insertText(QString::fromUtf8(u.text.data(), static_cast<qsizetype>(u.text.size())), format(u.format));
    }
    kurzor.endEditBlock();
}
