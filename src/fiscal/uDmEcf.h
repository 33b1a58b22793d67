// uDmEcf.h - the installation's sequence counters and coupon cancellation; one instance, made by the program block
// at start and kept to the end.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fiscal {

// The reason dialog of a cancellation offers its Cancel button; the sales screen turns it off while it hands a sale
// to the closing screens.
extern bool vMotivoCancelamento_PermitirCancelar;

// The cancellation under way: (no COO, order) while the order is being cancelled, (COO, order) while that coupon
// is being cancelled on the printer; empty when nothing is pending. Kept in memory until the PAF-ECF registration
// file keeps it.
extern std::string vCancelarPedi01Coo, vCancelarPedi01Pedido;
extern int vCancelarPedi01Cod_Usr;
void Cancelamento_PendenciaGravar(const std::string& pCoo, const std::string& pPedido, int pUsuario);

// The code (AC_ECF.CODIGO) of the station's fiscal printer, the key of its counters; 0 until it is identified.
extern int vEcf_Codigo;

// Identifies the station's fiscal printer before cash-desk work: its ECF number, CNPJ, IE and version are read.
// Keeping its AC_ECF row and opening its fiscal day come with the fiscal-printer records; until then a printer is
// never identified (false, vEcf_Codigo 0). A station without fiscal printer: true.
bool Ecf_Identificar(TForm* pForm, bool pMostrarMsg);
// Records the printer's last Z reduction in its fiscal-day row; until those rows exist nothing is recorded: false.
bool AcEcfDia_ReducaoZ(TForm* pForm);

// Counters of a store (GERA_SEQ), by module.
enum TGera_SeqModulo { IdNFe, IdNFCe, IdMDFe, IdSAT, IdTrnCentre, IdEPharmaWeb, IdTp3Pontual };
// Counters of a fiscal printer (GERA_SEQECF), by module.
enum TGera_SeqEcfModulo { IdTef, IdVidalink };

// The module's key in GERA_SEQ.MODULO: "NFE", "NFCE", "MDFE", "SAT", "TRNCENTRE", "EPHARMAWEB", "TP3.PONTUAL".
std::string GeraSeq_ModuloToStr(TGera_SeqModulo IdModulo);

// A draw refused because another station holds the counter row is asked again every GERA_SEQ_PAUSA_MS, for
// about GERA_SEQ_LIMITE_MS, on the program's clock.
inline constexpr int GERA_SEQ_PAUSA_MS = 100;
inline constexpr int GERA_SEQ_LIMITE_MS = 5000;

class TDmEcf : public TDataModule {
public:
    explicit TDmEcf(TComponent* AOwner);
    ~TDmEcf() override;

    // Its own transaction on the main connection (closes by rolling back with retention) and its query: the
    // counters never touch the sale transaction.
    TIBCTransaction IbTransaction;
    TIBCQuery QryExecuta;
    // The last value drawn or read; -1 while a draw runs and after one that failed.
    int vGera_Seq_IncId = -1;
    int vGera_SeqEcf_IncId = -1;

    // Adds pIncremento to the counter of the station's store (LOJA) and the module, creating its row at the
    // first increment, and leaves the value that this very increment produced in vGera_Seq_IncId; 0 only
    // reads it (0 for a counter without a row, none created). A negative increment is refused with a message
    // and leaves vGera_Seq_IncId as it was.
    // False, vGera_Seq_IncId -1 and the counter unchanged, when the draw failed: the row held by other stations
    // for the whole retry time (the last refusal shown, the program goes on) or a failed commit. A caller in the
    // middle of a sale then stops its own step only: the sale stays saved with its document pending, and taking
    // the document up again draws anew.
    bool Gera_Seq_Inc(TGera_SeqModulo IdModulo, int pIncremento);
    // Adds 1 to the counter of the station's fiscal printer (vEcf_Codigo) and the module, as Gera_Seq_Inc does,
    // into vGera_SeqEcf_IncId.
    bool Gera_SeqEcf_Inc(TGera_SeqEcfModulo IdModulo);

    // Cancels the last fiscal coupon in the printer and, when it belongs to an order of the day, marks its fiscal
    // document row and the order cancelled, committing pTransacao with retention; false on failure (the
    // printer's texts shown with pMostrarErros, nothing written). A coupon of no order is only cancelled.
    bool DbEcfCupomFiscal_CancelaOUltimo(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErros, int pUsuario,
                                         TIBCTransaction& pTransacao);

    // Cancels a whole sale: its fiscal-printer coupon when it is still the printer's last one (the database alone
    // otherwise), the order and its rows in their cancelled forms, committing pTransacao with retention. With the
    // store's reason dialog on, the reason is asked (its Cancel: false, nothing changed); else an empty reason is
    // "CANCELADO PELO TEF". A sale that no fiscal document of its own records gets the cancellation receipt, built
    // from its rows before they change and printed after the commit. False, with the message shown, for an order
    // that is not given or not found, a printer that refused, or a statement that failed (rolled back).
    bool DbPedi01_CancelarVendaTotal(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErro, int pUsuario,
                                     const std::string& pObsp3, const std::string& pMotivo,
                                     const std::string& pPedido, TIBCTransaction& pTransacao);
    // Finishes a cancellation left pending ("A venda "<order>" será cancelada!"); true when nothing was pending
    // or it was finished.
    bool DbEcfPedi01_CancelarPendencia(TForm* pForm, TIBCQuery& pQuery, TIBCTransaction& pTransacao);

    // The statements of an order's cancellation on pQuery's transaction, stopping at the first that fails; no
    // commit. The order's type takes its cancelled form ("B" -> "W", "1", "E", "Z" -> "Z", "5" -> "Y"; a grouped
    // "H" turns its member orders into "Z"), and its history copy is stamped with the user, the business date,
    // the time, the type before and pMotivo. Any other type: the error and a silent abort.
    bool DbPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                    const std::string& pMotivo);
    // The order's fiscal-printer document rows marked cancelled by the user, then DbPedi01_CancelarRegistros.
    bool DbAcEcfPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                         const std::string& pMotivo);

private:
    // Adds pIncremento to the counter row of (CHAVE, MODULO) of the table inside IbTransaction, committed with
    // retention; the value that increment produced in valor.
    bool ContadorSortear(const std::string& tabela, const std::string& colunaChave,
                         const core::TSqlParametros& parametros, int pIncremento, int& valor);
};

extern TDmEcf* DmEcf;

} // namespace fiscal
