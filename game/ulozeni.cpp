// Saving and loading the one save slot.
#include "game/hra.h"

namespace kravalon {

void Hra::Uloitstvajchru1Click() {}
void Hra::Nastuloenouhru1Click() {}

}  // namespace kravalon
