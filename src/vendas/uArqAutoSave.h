// uArqAutoSave.h - the crash-recovery files of the pre-sale and sales screens.
#pragma once

namespace vendas {

// Whether each recovery file was there at the last check.
extern bool vArqAutoSave_PreVendaExiste;
extern bool vArqAutoSave_VendaExiste;

// Notes whether the recovery files exist; once after each login. The files themselves come with the sales
// screen: until then none is known.
void ArqAutoSave_VerificarArquivos();

} // namespace vendas
