// uQtda01LoteDados.h - the lot screen's work without widgets: the modes, the checks of product, grade and store,
// the product's pharmacy columns, the lots of a grade, the prescriber lookup and registration, the sum of a
// transfer spread over lots, the save of the pharmacy values and the copy of a lot into another store.
// The stock of a lot (QTDA01LOTE.ESTOQUE) is never written here: the database moves it with the MOVI01 rows that
// carry the lot's Id.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>

namespace farmacia {

// What the screen is opened for, in this order.
enum TFrmQtda01LoteTela { TpEntrada, TpVenda, TpTransferencia, TpDevolucaoParaFabrica, TpCadProduto, TpNda };

// The mode's verb of the question "Lotes não encontrados, <verb> assim mesmo?".
std::string TipoTela_Acao(TFrmQtda01LoteTela pTipoTela);
// Transfer and return to the supplier spread a quantity over lots.
bool TipoTela_SelecionaQuantidades(TFrmQtda01LoteTela pTipoTela);

// The message of a product code or grade that cannot be searched, empty when both pass (trimmed; longer codes
// pass). The same for a store.
std::string Qtda01Lote_ProdutoConferir(const std::string& pCodProd, const std::string& pNumero);
std::string Qtda01Lote_LojaConferir(const std::string& pLoja);

// The product's texts and pharmacy columns as stored (number columns as their shortest text, empty when null).
struct TQtda01LoteProduto {
    bool Achado = false;
    std::string Descr, Refe, cProdANVISA, RegistroMS, Un, FarmRec, FarmUso, ClasseTerapeutica;
};
// False when the read failed (already reported); a product not found answers true with Achado false.
bool Qtda01Lote_ProdutoLer(TIBCConnection& pConexao, const std::string& pCodProd, TQtda01LoteProduto& pProduto);

// The fields of the lot list, in order: Id, Loja, nLote, dFab, dVal, Estoque, Qtdade.
void Qtda01Lote_ListaCriar(TVirtualTable& pLista);
// Empties pLista and fills it with the lots of the product and grade, of store pLoja (every store when empty),
// in the order the database gives them: empty and expired lots too. False when the read failed.
bool Qtda01Lote_LotesLer(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                         const std::string& pLoja, TVirtualTable& pLista);
// The one lot pIdLote of that product, grade and store (a text that is not a number finds nothing).
bool Qtda01Lote_LotePesquisar(TIBCConnection& pConexao, const std::string& pCodProd, const std::string& pNumero,
                              const std::string& pLoja, const std::string& pIdLote, TVirtualTable& pLista);
// Places the list on the lot of that Id (a text that is not a number counts as -1); false leaves it where it was.
bool Qtda01Lote_LocalizarId(TDataSet& pLista, const std::string& pIdLote);
// Places the list on the first lot whose number begins with the trimmed text (case counts); an empty text goes to
// the first row.
bool Qtda01Lote_LocalizarNumero(TDataSet& pLista, const std::string& pTexto);

// A lot chosen: "" as Id when none; dates 0 when null.
struct TQtda01LoteEscolhido {
    std::string IdLote, Loja, nLote;
    TDateTime dFab = 0, dVal = 0;
    double Estoque = 0;
};
// The list's current row; Id "" in an empty list.
TQtda01LoteEscolhido Qtda01Lote_LinhaAtual(TDataSet& pLista);

// Transfer mode: the quantities typed per lot (their absolute values) must add up to the quantity to move.
// Empty when they do, else "Foi digitado "<sum>" deverá informar "<max>",  verifique!".
std::string Qtda01Lote_QuantidadesConferir(TDataSet& pLista, double pQtMax);

// The pharmacy values of the product as the screen saves them; the codes as number texts, empty for null.
struct TQtda01LoteFarmacia {
    std::string cProdANVISA, RegistroMS, Un, FarmRec, FarmUso, ClasseTerapeutica, SngpcItem_PerdaTipo;
};
// Writes the values to the product inside the caller's transaction (pQuery belongs to it): nothing when all are
// empty; cProdANVISA only with pComANVISA (the registration panel). One audit row per column that changed from
// what was loaded (pCarregados). False when the update or an audit row failed (reported); the caller rolls back.
bool Qtda01Lote_Prod01FarmaciaGravar(TIBCQuery& pQuery, const std::string& pCodProd,
                                     const TQtda01LoteFarmacia& pNovos, const TQtda01LoteFarmacia& pCarregados,
                                     bool pComANVISA);
// The screen's save: the product's pharmacy values in one transaction, whole or absent.
bool Qtda01Lote_DadosGravar(TIBCConnection& pConexao, const std::string& pCodProd, const TQtda01LoteFarmacia& pNovos,
                            const TQtda01LoteFarmacia& pCarregados, bool pComANVISA);

// A prescriber: a customer row marked TpFarmac "S", found by council and registration number.
struct TPrescritor {
    std::string Id, Conselho, NRegistro, Nome, CodUf;
};
enum class TPrescritorBusca { Achado, NaoAchado, Falhou };
// The customer of that council and number (both trimmed and not empty); an unmarked one is marked first.
TPrescritorBusca Prescritor_Pesquisar(TIBCConnection& pConexao, const std::string& pConselho,
                                      const std::string& pNRegistro, TPrescritor& pPrescritor);
// Registers a new prescriber in a transaction of its own: pPrescritor.Id takes the code pNovoCodigo draws, and
// keeps it only when saved. False, rolled back and reported, when the write failed; nothing else ends.
bool Prescritor_Cadastrar(TIBCConnection& pConexao, TPrescritor& pPrescritor, TDateTime pDataCad,
                          const std::function<std::string()>& pNovoCodigo);

// Finds in store pTipo4Loja the lot with the product, grade and lot number of lot pTipo3IdLote (the dates are not
// compared), or makes a copy of it there; pLote takes it. False when it could neither find nor make it.
bool Qtda01Lote_Tipo3ToTipo4(TIBCConnection& pConexao, int pTipo3IdLote, const std::string& pTipo4Loja,
                             TQtda01LoteEscolhido& pLote);

// The screen's own copies of the lookup lists: the product data module's units (Id, Descr, UnRef), councils (Sigla,
// Nome, Ordem), prescription types and uses (only rows with a description), therapeutic classes and prolonged use,
// the order data module's loss reasons, and the states (UF_COD_IBGE, NOME_ESTADO, UF). A module that is not alive
// lends its fixed rows through one made for the purpose; the states come from the database then.
struct TQtda01LoteListas {
    TVirtualTable &UnFarm, &Conselho, &Receituario, &UsoMedicamento, &ClasseTerapeutica, &UsoProlongado, &MotivoPerda,
        &UF;
};
void Qtda01Lote_ListasCopiar(TIBCConnection* pConexao, const TQtda01LoteListas& pListas);

// The pharmaceutical unit's Id of a reference code ("6" box, "2" bottle) through the unit list (Id, UnRef); a code
// not listed gives 1 for "6" and 2 for anything else. And back: an Id not listed gives "6" for 1, else "2".
int UnFarm_UnRefParaId(TDataSet& pUnidades, const std::string& pUnRef);
std::string UnFarm_IdParaUnRef(TDataSet& pUnidades, int pId);

} // namespace farmacia
