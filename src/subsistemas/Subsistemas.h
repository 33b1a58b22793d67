// Subsistemas.h - the subsystems of Caldrivo, registered with the program layer in the levels' order. The
// program block and the tests of the whole program call this one list.
#pragma once

namespace caldrivo {

// Each subsystem's Registrar(), lowest level first; calling it again registers the same entries again.
void Subsistemas_Registrar();

} // namespace caldrivo
