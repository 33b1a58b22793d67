// uFrmValesRegras.h - employee advances (salary advances paid at the till): the rules an advance must pass, its
// listing, and its save and deletion in the advances screen's transaction, with or without receivable instalments.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <cstdint>
#include <string>
#include <vector>

namespace financeiro {

// The type of every advance this program writes: the salary advance.
inline constexpr const char* kValesObsTipo = "01";
// What an instalment of an advance says in RECE01.
inline constexpr const char* kValesObsRece01 = "VALE DE FUNCIONÁRIO";

// A pending instalment of the entry (CdsRece01DoVale).
struct TValeParcela {
    TDateTime Data = 0;       // the advance date
    TDateTime Dta_Venci = 0;
    Currency Vl_Devi;
};

// What the screen hands over for a save.
struct TValeEntrada {
    TDateTime Data = 0;
    std::string Vendedor;     // VEND01.VENDEDOR, four characters
    Currency Valor;
    std::string Obs;          // the note as typed (upper case, at most 57 characters)
    int Operador = 0;         // the user whose cash counts the advance
    int CodUsuario = -1;      // the user who authorised the opening of the screen
    std::vector<TValeParcela> Parcelas;
    std::string CodClie;      // the customer and document of the instalments (Vales_ValidarGeracaoParcelas)
    std::string TipoDoc;
};

// The field a refusal sends the cursor back to.
enum class TValeCampo { Nenhum, Data, Vendedor, Valor, Parcelas };

// A refused check: the system's message (empty when the routine it called has already told the user).
struct TValeRecusa {
    std::string Mensagem;
    TValeCampo Campo = TValeCampo::Nenhum;
    bool Erro = false;  // the database refused the commit: an error box, the screen goes on as after a save
};

// The days of the month on which advances may be made: true, or false with the refusal for the server's date.
bool Vales_DiaPermitido(TDateTime pDataServidor, std::string& pMensagem);

// The checks of an advance without instalments, in order; the ceiling through ValesLimite (which may tell the user
// itself).
bool Vales_Validar(TForm* pForm, const TValeEntrada& pEntrada, TValeRecusa& pRecusa);

// The seller's monthly ceiling for the month of pData; pMensagem empty when ValesLimite has already told the user.
bool Vales_ValidarLimiteMes(TForm* pForm, const std::string& pVendedor, Currency pValor, TDateTime pData,
                            std::string& pMensagem);
// The refusal text of the ceiling, amounts padded to 12 (four lines of figures with separate limits).
std::string Vales_MensagemLimite(Currency pLimite, Currency pRece01AReceber, Currency pValesMes, Currency pValor,
                                 Currency pDisponivel, bool pLimitesSeparados);

// Before instalments are made: the date window around vDataHoje, the seller's customer and the advance document.
bool Vales_ValidarGeracaoParcelas(TIBCConnection& pConexao, const TValeEntrada& pEntrada, std::string& pCodClie,
                                  std::string& pTipoDoc, TValeRecusa& pRecusa);
// CLIE01.CODCLIE of the first customer with the seller's CPF; empty without one.
std::string Vales_ClienteDoVendedor(TIBCConnection& pConexao, const std::string& pVendedor);
// The first active payment document of kind 5; empty without one.
std::string Vales_DocumentoVale(TIBCConnection& pConexao);
// vDataHoje plus one month; profile KWX: the 5th of the next month.
TDateTime Vales_VencimentoPadrao();
// "VALE" and the code in at least six digits.
std::string Vales_PedidoRece01(int64_t pCodVale);
// An instalment amount: above zero, brought to cents; false with the refusal otherwise.
bool Vales_ParcelaValor(Currency pValor, Currency& pArredondado, std::string& pMensagem);
// The instalments' sum per month of their due date, in the order the months first appear: {first day, sum}.
std::vector<std::pair<TDateTime, Currency>> Vales_ParcelasPorMes(const std::vector<TValeParcela>& pParcelas);
// The instalments add up to the advance amount exactly.
bool Vales_ConferirTotalParcelas(const TValeEntrada& pEntrada, TValeRecusa& pRecusa);

// The code of a new advance, drawn through the save's query (so in its transaction): an off-line station with a
// local server adds its store times 10000.
int64_t Vales_NovoCodigo(TIBCQuery& pQuery);
// The VALES row and its audit row, in the caller's step of pTransVale; false when the insert was refused.
bool Vales_GravarVale(TIBCQuery& pQuery, int64_t pCodVale, const TValeEntrada& pEntrada);
// The whole save: the checks, then the row, its audit row and its instalments in one step of pTransVale, committed
// only when all were written. pCodVale gets the code; false with pRecusa for a refused check (nothing stored), an
// empty one for a refused write (rolled back, already told) or one with Erro for a refused commit (rolled back).
bool Vales_Gravar(TForm* pForm, TIBCTransaction& pTransVale, const TValeEntrada& pEntrada, int64_t& pCodVale,
                  TValeRecusa& pRecusa);
// Deletes the advance with its instalments and an audit row in one step of pTransVale; an advance with a settled
// instalment is refused with pMensagem. A refused commit puts the database's text in pMensagem too, and sets
// *pErro when given (an error box, not a refusal of the rule).
bool Vales_Excluir(TIBCTransaction& pTransVale, int64_t pCodVale, std::string& pMensagem, bool* pErro = nullptr);

// The list's filters: stores and sellers as codes (empty sellers: all).
struct TValesFiltro {
    TDateTime Data1 = 0, Data2 = 0;
    std::vector<std::string> Lojas;
    std::vector<std::string> Vendedores;
};
// The list's statement on the VALES derived table with its ObsTipo; every value bound.
std::string Vales_SqlLista(const TValesFiltro& pFiltro, core::TSqlParametros& pParametros);
// Capitals, accented letters too ("ação" -> "AÇÃO").
std::string Vales_Maiusculas(const std::string& pTexto);
// The note shown to users: OBS without its type prefix.
std::string Vales_ObsSemTipo(const std::string& pObs);

} // namespace financeiro
