// Text as a terminal shows it: one column per character, lines wrapped at word boundaries.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "help/rtf.h"

namespace kravalon {

// UTF-8 to characters and back; a malformed byte becomes U+FFFD.
std::u32string znaky(std::string_view utf8);
std::string utf8(std::u32string_view znaky);
// One character's UTF-8 bytes appended to `s`.
void pridejUtf8(std::string& s, char32_t c);

// `radek` in rows of at most `sirka` characters, broken after the last blank that fits (the
// blanks at a break are dropped) and is not followed by a closing sign ("!", ",", "…"), a word
// longer than a row broken where the row ends.
// An empty line is one empty row; `sirka` below 1 counts as 1.
std::vector<std::u32string> zalom(std::u32string_view radek, int sirka);

// Lines of prose that their author wrapped at the text's own width (its longest line), joined
// where a line was broken only because the next word did not fit and the sentence goes on, so
// that a narrower pane wraps the sentences anew. Lines broken earlier, or after a full stop
// or a number before a capital, stay lines; for a pane as wide as the text nothing is joined.
std::vector<std::u32string> odstavce(const std::vector<std::u32string>& radky, int sirka);

// Lines of a text set by its author line by line (the story, the final window), joined where
// a line is wider than `sirka` with the lines after it up to an empty one or one that begins
// with a blank: a line that wraps anyway flows on, instead of leaving a word alone on a row.
// Lines that fit stay as the author set them.
std::vector<std::u32string> vety(const std::vector<std::u32string>& radky, int sirka);

// One row of a rich text laid out for the terminal: its characters, which of them are bold,
// and whether the row is centred in the width.
struct Sazba {
    std::u32string text;
    std::vector<bool> tucne;  // as long as `text`
    bool stred = false;
};

// The help's document in rows of at most `sirka` characters, as the help window lays it out:
// paragraphs that hold tabs, one after another, are a table with its columns aligned (or,
// wider than the rows, their cells two blanks apart); a paragraph's left and first-line indents
// in columns, a bullet's rows after the first under its text; a centred paragraph centred;
// bold runs bold. No control character is left.
std::vector<Sazba> sazba(const rtf::Dokument& dokument, int sirka);

}  // namespace kravalon
