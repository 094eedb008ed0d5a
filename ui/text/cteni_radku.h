// Where the terminal front end gets its lines from: a stream, or the line editor when a
// person types at a terminal.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace kravalon {

class CteniRadku {
public:
    virtual ~CteniRadku() = default;
    // A command line without its line end; empty at the end of input.
    virtual std::optional<std::string> prikaz(std::string_view vyzva) = 0;
    // The answer to a Yes/No box; it has no prompt of its own and is no command to recall.
    virtual std::optional<std::string> odpoved() = 0;
    // After an empty answer: the input failed (errno's value), 0 for its end.
    virtual int chyba() const { return 0; }
    // Whether the next line has come in already, so that reading it will not wait: what was
    // written before need not be sent yet.
    virtual bool maRadek() { return false; }
};

// Lines of a stream, LF or CR LF. The prompt goes to `vyzvy` when there is one.
class CteniZProudu : public CteniRadku {
public:
    CteniZProudu(std::istream& vstup, std::ostream* vyzvy);
    std::optional<std::string> prikaz(std::string_view vyzva) override;
    std::optional<std::string> odpoved() override;
    int chyba() const override { return chyba_; }
    bool maRadek() override;

private:
    int chyba_ = 0;
    std::string prijato_;  // bytes taken from the stream's buffer, the beginning of the next lines
    std::istream& in_;
    std::ostream* vyzvy_;
};

}  // namespace kravalon
