// File errors: they end the running command, and the front end shows them in the error box.
#pragma once
#include <stdexcept>
#include <string>

namespace kravalon {

class Chyba : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of the error box for a message: the box ends it with a full stop unless a full
// stop or another character up to '.' already ends it ("File not found" -> "File not found.").
inline std::string textChyby(std::string zprava) {
    if (!zprava.empty() && static_cast<unsigned char>(zprava.back()) > '.') zprava += '.';
    return zprava;
}

}  // namespace kravalon
