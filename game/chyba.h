// File errors: they end the running command, and the front end shows them in the error box.
#pragma once
#include <stdexcept>
#include <string>

namespace kravalon {

class Chyba : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kravalon
