// uMenuMDFeAdm.h - the store's manifest list of the MDF-e administration page and the operations on it: the search
// of a period, ticking, the three events (closing, cancellation, driver inclusion) sent for each ticked row through
// the MDF-e service, the prints of the manifests and their events, and the deletion of a manifest the tax authority
// never authorised. No widget: the screen reads its controls, calls these, and shows what they tell through the
// notice callback and the documents they hand over.
#pragma once
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Graphics.h"
#include <functional>
#include <string>

namespace nfeadm {

inline constexpr const char* cMDFeAdmSemRegistros = "Não existe informações para essa seleção!";
inline constexpr const char* cMDFeAdmApagado = "\"NFe/NFCe\" foi removida com sucesso!";
inline constexpr const char* cMDFeAdmApagarFalhou = "Não foi possível remover a \"NFe/NFCe\"!";

// The list row's text colour by status (2 red, 4 blue, 9 green, else black) and its background (light yellow for a
// signed manifest the authority has not authorised, else white).
TColor MDFeAdm_CorDoTexto(int pNSeq);
TColor MDFeAdm_CorDeFundo(bool pTemXml, bool pTemXmlDest);

// The number as the messages and the list show it: left-padded with "0" to six digits.
std::string MDFeAdm_Numero(const std::string& pNumero);

// One list row as the checks read it.
struct TMDFeAdmLinha {
    int Id = 0, NSeq = 0;
    std::string Numero;
    bool TemXml = false, TemXmlDest = false;
    static TMDFeAdmLinha Ler(TDataSet& pLista);
};

// Why the row takes no event of the kind; empty when it passes.
std::string MDFeAdm_EventoRecusa(dfe::TTipoEventoMDFe pTipo, const TMDFeAdmLinha& pLinha);
// Why the row is not printed; empty when it passes.
std::string MDFeAdm_ImpressaoRecusa(const TMDFeAdmLinha& pLinha);

// What an operation tells the user, one message at a time (the screen shows each, 500 by 220).
using TMDFeAdmAviso = std::function<void(const std::string& pTexto)>;
// A print produced for a row: the screen previews it, a test writes it as a PDF.
using TMDFeAdmDocumento = std::function<void(const TQRDocumento& pDocumento, const std::string& pNome)>;

// The outcome of a deletion.
struct TMDFeAdmApagamento {
    bool Apagado = false;
    std::string Mensagem;  // to tell; empty when the authorisation answer kept the row and was told already
    bool Estreita = false;  // told in the narrow box (350 by 220) of the success
};

class TMenuMDFeAdm {
public:
    explicit TMenuMDFeAdm(TIBCConnection& pConexao);
    ~TMenuMDFeAdm();
    TMenuMDFeAdm(const TMenuMDFeAdm&) = delete;
    TMenuMDFeAdm& operator=(const TMenuMDFeAdm&) = delete;

    // The list (Checar, lk_Checar, Id, Tipo, Data, Loja, NSeq, lkNSeq_Descricao, Numero, Modelo, Serie, QtPedido,
    // Justificativa, Xml, XmlDest, XmlStatus, DataFim); posting a row sets its status text, padded number and tick
    // mark.
    TVirtualTable cdsNota01Hist;

    // The list emptied and filled with the store's manifests from the first day at 00:00:00 to the last at
    // 23:59:59; false when none was found (cMDFeAdmSemRegistros is the screen's to tell).
    bool Pesquisar(TDateTime pDataIni, TDateTime pDataFim, const std::string& pLoja);

    // Toggles the current row's tick; its new state (false without a row).
    bool AlternarChecar();

    // The event for every ticked row in list order, the current row restored at the end. Refused rows are told
    // and skipped; a row the authority did not accept keeps its status and is told with the answer. The component's
    // errors end the loop at that row and pass to the caller, the current row restored. Cancellation takes
    // pJustificativa; a driver inclusion the name and CPF given.
    void EventosExecutar(TForm* pForm, TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL* pDamdfe, dfe::TTipoEventoMDFe pTipo,
                         const std::string& pJustificativa, const std::string& pCondutorNome,
                         const std::string& pCondutorCpf, const TMDFeAdmAviso& pAvisar);
    // One event for the current row; true when the authority accepted it and the list took it.
    bool EventoExecutar(TForm* pForm, TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL* pDamdfe, dfe::TTipoEventoMDFe pTipo,
                        const std::string& pJustificativa, const TMDFeAdmAviso& pAvisar);

    // The print of every ticked row in list order (the manifest at status 2, its event at 3, 4 and 9), the current
    // row restored; refused rows told and skipped; the component's errors pass.
    void Imprimir(TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL& pDamdfe, const TMDFeAdmAviso& pAvisar,
                  const TMDFeAdmDocumento& pDocumento);

    // "Apagar MDFe não aprovada" is offered: the list has a current row without XmlDest.
    bool ApagarDisponivel();
    // Deletes the current row's manifest and its document lines in one transaction when the authority never
    // authorised it. A manifest sent without an answer is first asked for by its key: authorised, its protocol is
    // stored, the row kept and updated in the list, and the user told; the query's errors pass, nothing deleted.
    TMDFeAdmApagamento Apagar(TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL* pDamdfe, const TMDFeAdmAviso& pAvisar);

private:
    void AntesDeGravar(TDataSet& pDataSet);
    TIBCConnection& m_conexao;
};

} // namespace nfeadm
