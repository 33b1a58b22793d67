// MenuNfeAdmPendentes.h - the documents the administration screen finds pending (sent in contingency, or without a
// final answer): handed to the NF-e service's resend when the screen opens in NF-e mode, asked of the tax
// authority one by one with "Resolver", and the station's contingency handling started again when the screen
// closes. The resend, the consultation and the storing of its answer are the NF-e service's; these routines say
// what the screen passes and what it takes back.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace nfe {
class TFBibliotecaACBrNFe;
}

namespace nfeadm {

inline constexpr const char* kNfeAdmNaoResolvido = "Não foi possível resolver, verifique!";

// Opening in NF-e mode: the in-process resend stopped (none runs in this program), then, with the store's
// certificate usable and not marked expired, the station's pending documents queued for the resend on the event
// loop. An unusable certificate skips it without a word.
void MenuNfeAdm_ContingenciaEntregar(TForm* pChamadoPeloForm);

// Closing: the follow-up program started again (when it is not running) unless the certificate is marked expired
// or this is not the main program.
void MenuNfeAdm_ContingenciaReiniciar(TForm* pTela);

// What a run of "Resolver" did.
struct TMenuNfeAdmResolucao {
    bool Parou = false;       // a document could not be resolved: the run stopped there, kNfeAdmNaoResolvido
    int Consultados = 0;      // documents asked of the authority
    int Autorizados = 0;      // list rows that became authorised
};

// Every ticked pending row of the list (through its filter, from the first row) asked of the tax authority for
// the station's store, each answer committed on its own; a row becomes authorised only when the document read
// back by its order and number has an authorised XML: the service answers resolved also when the authority was
// out of reach, and such a document stays pending with its status text. The first document that cannot be
// resolved stops the run; the rows before it keep their new state.
TMenuNfeAdmResolucao MenuNfeAdm_Resolver(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TIBCConnection& pConexao,
                                         TDataSet& CdsNota01);

} // namespace nfeadm
