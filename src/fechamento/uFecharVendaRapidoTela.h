// uFecharVendaRapidoTela.h - the rules of the quick closing screen itself: its height, the guard of the quick
// payment keys, the Enter chain of the payment entry, the customer buttons' row, cancel and close, and the replay
// of an interrupted sale's payments. No widget: the form reads its controls, asks here and shows the answer.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "vendas/uArqAutoSave.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// The screen's height on a desktop of that height.
int FecharVendaRapido_Altura(int pAlturaTela);

// F12, F2, F4 and F5 share one guard: a press acts only two seconds or more after the previous press of any of
// them, counted on the time of day; every press, acted on or not, is the new previous one.
class TTeclasRapidasGuarda {
public:
    explicit TTeclasRapidasGuarda(TDateTime pInicio = 0) : m_ultima(pInicio) {}
    bool Pressionar(TDateTime pAgora);
    TDateTime Ultima() const { return m_ultima; }
    void Reiniciar(TDateTime pAgora) { m_ultima = pAgora; }

private:
    TDateTime m_ultima;
};

// The cancel button on a sale with that net and paid total.
enum TFecharVendaRapidoCancelar {
    fvrNaoCancela,  // fully paid: the button does nothing
    fvrCancela,     // nothing paid: cancelled at once
    fvrPergunta,    // payments taken: only when the operator confirms
};
TFecharVendaRapidoCancelar FecharVendaRapido_Cancelar(Currency pLiquido, Currency pPago);
// The window may close: finished, or nothing paid.
bool FecharVendaRapido_PodeFechar(int pModalResult, Currency pPago);

// What Cancel does on the screen: the TEF's wait cancelled (pEsperaTef), a saved sale's screen left as it is
// (its payments are its own: nothing undone, its document stays owed), nothing, or the payments cancelled, asked
// first when some were taken.
enum TRapidoCancelamento { rcEsperaTef, rcVendaGravada, rcFica, rcCancela };
TRapidoCancelamento FecharVendaRapido_Cancelamento(bool pEsperaTef, const std::string& pPedidoGravado,
                                                   const std::string& pPedido, Currency pLiquido, Currency pPago,
                                                   core::TPerguntas& pPerguntas);
// A payment of that document kind that needs a manager's word first (profile WQY: kinds 0, 5, 11 and 110), and
// the text the manager's prompt shows.
bool FecharVendaRapido_GerenteExigido(int pTpDoc);
inline constexpr const char* cFecharVendaRapido_GerenteTexto =
    "Para esse documento é\r\nnecessário autorização do gerente!";
// The window may close, or a saved sale's (its payments are its own); else the operator is told to finish.
bool FecharVendaRapido_FechamentoPode(int pModalResult, Currency pPago, bool pGravada, core::TPerguntas& pPerguntas);
// The instalments typed for a credit card, asked (pPerguntar, given the answer shown first) again until a valid
// number comes or the question is left; zero is told. False when left.
bool FecharVendaRapido_ParcelasPerguntar(int& pQtParcelas, const std::function<bool(std::string& pResposta)>& pPerguntar,
                                         core::TPerguntas& pPerguntas);

// The payment entry's Enter chain: the usable fields in chain order; the next usable one after pAtual (-1 for
// the start), or -1 past the end (the payment is then added).
int FecharVendaRapido_ProximoCampo(const std::vector<bool>& pUsaveis, int pAtual);

// The row of the customer buttons after the code box: the PIN-pad, loyalty and CRM buttons side by side from
// pEsquerda, the name frame after the visible ones, growing by the width of each hidden button and by 2 more
// when the loyalty or the CRM button is hidden.
struct TBotaoCliente {
    bool Visivel = true;
    int Largura = 0;
};
struct TClienteBotoesLinha {
    std::vector<int> Esquerdas;  // one per button, in order (a hidden one keeps the place it would have)
    int NomeEsquerda = 0;
    int NomeLargura = 0;
};
TClienteBotoesLinha FecharVendaRapido_ClienteBotoes(int pEsquerda, const TBotaoCliente& pTefCpf,
                                                  const TBotaoCliente& pFidelidade, const TBotaoCliente& pGiver,
                                                  int pNomeLargura);

// The hint of the balance button: the CRM bonus program when configured, else the loyalty balance service.
std::string FecharVendaRapido_DicaSaldo(bool pCrmBonusConfigurado);

// A payment amount as the payment box shows it: two decimals, "," and "." for thousands.
std::string FecharVendaRapido_ValorTexto(Currency pValor);

// One restored payment to add again: the document chosen, the amount typed and the wait panel's text.
struct TFecharVendaRapidoReposicao {
    std::string Documento;
    std::string Valor;
    std::string Mensagem;
};
// The payments restored from the sale's recovery file, in file order.
std::vector<TFecharVendaRapidoReposicao> FecharVendaRapido_Reposicao(TDataSet& pReopen);
// OK is offered after a replay only when payments were restored and they cover the net.
bool FecharVendaRapido_OKAposReposicao(int pRestaurados, Currency pPago, Currency pLiquido);

// A replayed payment takes back what the recovery file kept of it: the row pNroItem, when the file stands on the
// same record.
void FecharVendaRapido_ReposicaoLinha(TDataSet& pPagamentos, TDataSet& pReopen, int pNroItem);

// The recovery line of the payment row where the table stands.
vendas::TArqAutoSaveRece01 FormaPagamento_Rece01(TDataSet& pTabela);

// The paid total of the payment rows: every row not cancelled.
Currency FecharVendaRapido_Pago(TDataSet& pPagamentos);

// The screen's tables: the payment rows (the recovery line's fields with the grid's own), the documents offered
// and the marketing campaigns.
void FecharVendaRapido_TabelasCriar(TVirtualTable& pPagamentos, TVirtualTable& pTipoDoc, TVirtualTable& pCampanhas);

} // namespace fechamento
