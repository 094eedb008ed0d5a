// Shows what the help reader read in a Qt text document.
#pragma once
#include "help/rtf.h"

class QTextDocument;

// Replaces the document's contents with the paragraphs and runs. Sizes in half-points become
// pixel heights at 96 dots per inch; runs without size or colour keep the document's own.
void naplnDokument(QTextDocument& cil, const kravalon::rtf::Dokument& zdroj);
