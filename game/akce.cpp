// The verb actions. Taking, examining, opening, talking, giving and the bomb
// follow in their own files; until then the verbs are recognised and do nothing.
#include "game/hra.h"

namespace kravalon {

void Hra::seber() {}
void Hra::zkoumej() {}
void Hra::otevri() {}
void Hra::pouzij() {}
void Hra::mluv() {}
void Hra::daruj() {}
void Hra::sesbomb() {}
void Hra::nabomb() {}

}  // namespace kravalon
