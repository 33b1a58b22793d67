// uDmEcf.h - the installation's sequence counters, coupon cancellation and the fiscal-printer records; one
// instance, made by the program block at start and kept to the end.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace fiscal {

// The reason dialog of a cancellation offers its Cancel button; the sales screen turns it off while it hands a sale
// to the closing screens.
extern bool vMotivoCancelamento_PermitirCancelar;

// The cancellation under way: (no COO, order) while the order is being cancelled, (COO, order) while that coupon
// is being cancelled on the printer; empty when nothing is pending. Kept in the PAF-ECF registration file, section
// "ECF_PEND" (keys "CancelarPedi01Coo", "CancelarPedi01Pedido", "CancelarPedi01Cod_Usr"), so that a cancellation a
// crash interrupted is finished at the next start.
extern std::string vCancelarPedi01Coo, vCancelarPedi01Pedido;
extern int vCancelarPedi01Cod_Usr;
// Sets the three values and writes them at once into the registration file last read or written; before any, they
// stay in memory. False when the file could not be written.
bool Cancelamento_PendenciaGravar(const std::string& pCoo, const std::string& pPedido, int pUsuario);
// The section "ECF_PEND" of the registration file read into memory (missing keys keep the values in memory) and
// written from it; both remember the file for Cancelamento_PendenciaGravar. The writer's false: not written.
bool Cancelamento_PendenciaLer(const std::string& pArquivo);
bool Cancelamento_PendenciaEscrever(const std::string& pArquivo);
// The registration file the pending record is kept in; empty before any reading or writing.
extern std::string vCancelarPedi01Arquivo;

// The types an order may be cancelled from ("B", "1", "E", "5", "Z", "H") and the form each takes.
bool Cancelamento_TipoCancelavel(const std::string& pTipo);

// The WhatsApp notice of a cancelled sale to each phone of the managers' list, when the notices are on (the
// loyalty subsystem's hooks; unset, nothing is sent). The text as Cancelamento_AvisoTexto gives it.
void Cancelamento_AvisoWhatsApp(TForm* pForm, const std::string& pPedido, TDateTime pData, Currency pValor);
std::string Cancelamento_AvisoTexto(const std::string& pPedido, TDateTime pData, Currency pValor);

// The code (AC_ECF.CODIGO) of the station's fiscal printer, the key of its counters; 0 until it is identified.
extern int vEcf_Codigo;

// The design-time texts of the record queries ("Select * from" the table), kept when the data module is made;
// every search appends " where (1=1)" and its conditions.
extern std::string vSqlAcEcf, vSqlAcEcfDia, vSqlAcEcfDiaDetalhe, vSqlAcEcfPedi01, vSqlAcEcfRece01;

// Identifies the station's fiscal printer before cash-desk work: its ECF number, CNPJ, IE and version read when
// missing, its AC_ECF row (found by brand and the installed model and serial) edited or made, vEcf_Codigo set,
// the printer's date checked, and the day row of its movement date opened (AcEcfDia_Abrir). A station without
// fiscal printer: true. vEcf_Codigo stays 0 on a false answer given before the row is kept.
bool Ecf_Identificar(TForm* pForm, bool pMostrarMsg);
// Records the printer's last Z reduction in its fiscal-day row and its totalizers (AcEcfDia_ReducaoZGravar); a
// printer reading that fails shows the printer's text and answers false.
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
// Draws refused for a held counter row and asked again in this run (a till's figures under load).
extern long vGeraSeq_Recusas;

class TDmEcf : public TDataModule {
public:
    explicit TDmEcf(TComponent* AOwner);
    ~TDmEcf() override;

    // Its own transaction on the main connection (closes by rolling back with retention) and its query: the
    // counters never touch the sale transaction.
    TIBCTransaction IbTransaction;
    TIBCQuery QryExecuta;

    // The fiscal-printer records, each query on the main connection and left on the row last searched or
    // written. Every row written is committed on its own at once, in a transaction of its own: a document the
    // printer printed stays recorded whatever happens to the sale after it. A row that exists is never changed
    // (the printer's own row and an open day's Z values aside).
    TIBCQuery QryAcEcf, QryAcEcfDia, QryAcEcfDiaDetalhe, QryAcEcfPedi01, QryAcEcfRece01;

    // The day row of the station's printer for pData, made (gross sales and grand total 0, the logged-in user)
    // when missing. False, the query open empty, for a day not open (0, 01/01/1999, 01/01/2000) or a printer not
    // identified, each with its message when asked; false too when the search or the write failed.
    bool AcEcfDia_Abrir(bool pMostrarMsg, TDateTime pData);
    // The totalizer rows of the printer's day; only with the PAF-ECF homologated switch (false without it, nothing
    // opened).
    bool AcEcfDiaDetalhe_Abrir(TDateTime pData);
    // Writes the Z reduction into the day row of pDataMovimento and its totalizers, only while the day's CRZ, COO
    // and CRO are all empty: a day already closed keeps its values. False when the day row cannot be opened.
    bool AcEcfDia_ReducaoZGravar(TForm* pForm, const std::string& pCRZ, const std::string& pCOO, Currency pGTFinal,
                                 Currency pVendaBruta, const std::string& pCRO, TDateTime pHoraZ, TDateTime pDataZ,
                                 TDateTime pDataMovimento);
    // With the homologated switch, one row per partial totalizer of the last reduction that has a value ("00T" +
    // a numeric code; "In", "Fn", "Nn" for the 17th to 19th; any other code as it is); the last reduction is read
    // again when pCRZ is not the one in memory. A totalizer row already there is left as it is.
    bool AcEcfDiaDetalhe_Gravar(TForm* pForm, const std::string& pCRZ, TDateTime pDataMovimento);
    // The document row of an order on the station's printer, by order, COO, CCF and GNF; with pInserir and none
    // found, made with the user, pValorTotal, not cancelled, the denomination of pTipoDocumento ("+" and "-" "CN",
    // "=" "RG", "1" "RV", any other empty) and pDataHora. Without the homologated switch: true, nothing searched.
    bool AcEcfPedi01_Gravar(const std::string& pPedido, const std::string& pTipoDocumento, const std::string& pCOO,
                            bool pInserir, Currency pValorTotal, TDateTime pDataHora, const std::string& pGNF,
                            const std::string& pCCF);
    // The document row of an installment ("CC"), by order, installment, COO, GNF, GRG and CDC, as
    // AcEcfPedi01_Gravar does.
    bool AcEcfRece01_Gravar(const std::string& pPedido, const std::string& pParcela, const std::string& pCOO,
                            bool pInserir, TDateTime pDataHora, const std::string& pCDC, const std::string& pGRG,
                            const std::string& pGNF);
    // The printer's AC_ECF row kept (edited when found by brand, installed model and serial, else made) and its
    // CODIGO into vEcf_Codigo; false when the search or the write failed.
    bool AcEcf_Gravar(const std::string& pMarca);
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
    // The number a document uses, drawn as above, and pAnotar(query, value) run in the draw's own transaction
    // before its commit: what it writes lands with the draw or not at all. Its false undoes the draw (false).
    using TSorteioAnotar = std::function<bool(TIBCQuery& pQuery, int pValor)>;
    bool Gera_Seq_Inc(TGera_SeqModulo IdModulo, int pIncremento, const TSorteioAnotar& pAnotar);
    // Adds 1 to the counter of the station's fiscal printer (vEcf_Codigo) and the module, as Gera_Seq_Inc does,
    // into vGera_SeqEcf_IncId.
    bool Gera_SeqEcf_Inc(TGera_SeqEcfModulo IdModulo);

    // Cancels the last fiscal coupon in the printer and, when it belongs to an order of the day, marks its fiscal
    // document row and the order cancelled, committing pTransacao with retention; false on failure (the
    // printer's texts shown with pMostrarErros, nothing written). A coupon of no order is only cancelled. While
    // its rows are not committed the record pending keeps (COO, order).
    bool DbEcfCupomFiscal_CancelaOUltimo(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErros, int pUsuario,
                                         TIBCTransaction& pTransacao);

    // Cancels a whole sale: its fiscal-printer coupon when it is still the printer's last one (the database alone
    // otherwise), or its CF-e on the SAT unit, then the order and its rows in their cancelled forms, committing
    // pTransacao with retention. With the store's reason dialog on, the reason is asked (its Cancel: false,
    // nothing changed); else an empty reason is "CANCELADO PELO TEF". A sale that no fiscal document of its own
    // records gets the cancellation receipt, built from its rows before they change and printed after the
    // commit; a CF-e gets the unit's cancellation extract. Then the managers' WhatsApp notice.
    // The unit's answer is committed before the rows change; a retry that finds the CF-e cancelled, or a coupon
    // the record says was sent to the printer and that the printer no longer cancels, only finishes the database.
    // False, with the message shown, for an order that is not given or not found, a type without cancelled form
    // (its pending record dropped), a printer or unit that refused, or a statement that failed (rolled back, the
    // order left pending).
    bool DbPedi01_CancelarVendaTotal(TForm* pForm, TIBCQuery& pQuery, bool pMostrarErro, int pUsuario,
                                     const std::string& pObsp3, const std::string& pMotivo,
                                     const std::string& pPedido, TIBCTransaction& pTransacao);
    // Finishes a cancellation left pending ("A venda "<order>" será cancelada!"), with the reason "CANCELAMENTO DE
    // VENDA" and the pending user; true when nothing was pending or it was finished.
    bool DbEcfPedi01_CancelarPendencia(TForm* pForm, TIBCQuery& pQuery, TIBCTransaction& pTransacao);

    // The statements of an order's cancellation on pQuery's transaction, stopping at the first that fails; no
    // commit. The order's type takes its cancelled form ("B" -> "W", "1", "E", "Z" -> "Z", "5" -> "Y"; a grouped
    // "H" turns its member orders into "Z"), and its history copy is stamped with the user, the business date,
    // the time, the type before and pMotivo. Any other type: the error, its pending record dropped, and a silent
    // abort. A failing statement answers false; the program goes on.
    bool DbPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                    const std::string& pMotivo);
    // The order's fiscal-printer document rows marked cancelled by the user, then DbPedi01_CancelarRegistros.
    bool DbAcEcfPedi01_CancelarRegistros(TIBCQuery& pQuery, const std::string& pPedido, int pUsuario,
                                         const std::string& pMotivo);

private:
    // Searches pQuery: its design-time text, " where (1=1)" and the conditions, values bound.
    bool RegistroBuscar(TIBCQuery& pQuery, const std::string& pSql, const std::string& pCondicoes,
                        const core::TSqlParametros& pParametros);
    // One record row written and committed in a transaction of its own on the main connection. A commit whose
    // answer was lost is settled by pConferir, a search that finds the row only when the write landed.
    bool RegistroGravar(const std::string& pSql, const core::TSqlParametros& pParametros,
                        const std::function<bool()>& pConferir);

    // Adds pIncremento to the counter row of (CHAVE, MODULO) of the table inside IbTransaction, committed with
    // retention; the value that increment produced in valor. pAnotar, when set, runs before the commit.
    bool ContadorSortear(const std::string& tabela, const std::string& colunaChave,
                         const core::TSqlParametros& parametros, int pIncremento, int& valor,
                         const TSorteioAnotar& pAnotar = {});
};

extern TDmEcf* DmEcf;

} // namespace fiscal
