// ResumoDoDiaSql.h - what the day summary screen reads and prints, apart from its controls: the day's window by
// company profile, the statements of the sales by seller and of the receipt-width totals (every code and date
// bound), the seller report's filter caption, the order of the pages of both composite reports and the lines of
// the receipt-width summary with their way to the station's printer.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace relatorios {

// The kind of report the menu asks the screen for; OK runs a report only with it.
inline constexpr const char* kResumoDoDiaTipo = "ResumoDiarioOperador";
inline constexpr const char* kResumoDoDiaSemFormas = "É obrigatorio selecionar uma ou mais \"Formas de Pagto\"!";
inline constexpr const char* kResumoDoDiaSemInformacoes = "Não existem informações para gerar esse relatório!";
inline constexpr const char* kResumoDoDiaImpresso = "Foi impresso comprovante?";
inline constexpr const char* kResumoDoDiaEnviado = "O relatório foi enviado para a impressora!";

// The oldest day the company profile lets the summary show: "-JX" two days before the working date, "XW " and
// "XW." 60 days before the computer's own date. Empty when pDia is allowed, else the message to show.
std::string ResumoDoDia_JanelaDeData(TDateTime pDia, TDateTime pDataTrabalho, TDateTime pHoje);

// The choice of the screen as the statements take it.
struct TResumoDoDiaEscolha {
    TDateTime Dia = 0;
    std::string Loja;                   // empty: every store
    std::string Operador;               // USUARIO.CODIGO; empty: every operator
    std::vector<std::string> TiposDoc;  // the ticked payment documents (never empty when a report runs)
    bool Detalhe = false;               // the items of every sale under it
    bool SomenteComDesconto = false;    // with Detalhe: only sales with a discount
};

// The sales of the period by seller, one row per sale (pDetalhe) or per installment of a sale: stores pLojas
// (none: every store), operator pOperador (empty: every one), payment documents pFiltroTipo_Doc (none: all), a
// non-manager seeing only sales with a fiscal document.
std::string SqlVendasPorVendedor(const std::vector<std::string>& pLojas, const std::string& pOperador,
                                 const std::vector<std::string>& pFiltroTipo_Doc, TDateTime pDataI,
                                 TDateTime pDataF, bool pDetalhe, bool pSomenteComDesconto,
                                 core::TSqlParametros& pParametros);

// The seller report's filter caption: the store, the operator (pOperadorTexto as the combo shows it) and, on a
// second line, the descriptions of the ticked documents, or the word "VáRIOS" for ten or more.
std::string FiltroDescricao(const std::string& pLoja, const std::string& pOperadorTexto,
                            const std::vector<std::string>& pDescricoes);

// The pages a composite report may hold, and which of their datasets have rows.
enum class TResumoDoDiaPagina {
    VendedorDetalhe, VendedorTotais, Movimento, Bandeira, Adquirente, Despesas, FundoDeCaixa, Sangria, Vales,
    Recebidos, Depositos, Devolucoes, Saldo, CondPagto, Canceladas, CanceladasResumo, CartaoPorCond
};
struct TResumoDoDiaComLinhas {
    bool Movimento = false, Bandeira = false, Adquirente = false, Despesas = false, FundoDeCaixa = false,
         Sangria = false, Vales = false, Recebidos = false, Depositos = false, Devolucoes = false, CondPagto = false,
         Canceladas = false, CanceladasResumo = false, CartaoPorCond = false;
};
// The pages of the full summary (pSoMovimento false) or of the movement summary, in print order.
std::vector<TResumoDoDiaPagina> ResumoDoDia_Paginas(bool pSoMovimento, const TResumoDoDiaComLinhas& pComLinhas,
                                                    bool pZUV, bool pMostraCtaPagas, bool pDetalharRecebidas);

// ---- The receipt-width summary.

// pA padded (or cut) to 29 characters, a blank and pB padded on the left to 11, centred in pLargura.
std::string ResumoDoDia_Col(const std::string& pA, const std::string& pB, int pLargura);
// The amount as the summary writes it: four decimals kept, shown as ",0.00".
std::string ResumoDoDia_Valor(Currency pValor);

// The seller totals (VENDEDOR, NOMEVEND, VR_RECEBIDO) and the totals per payment document (DESCRICAO, TOTAL) of
// the day; the second counts sales and returns only, the first released pre-sales too.
std::string ResumoDoDia_SqlVendedores(const TResumoDoDiaEscolha& pEscolha, core::TSqlParametros& pParametros);
std::string ResumoDoDia_SqlDocumentos(const TResumoDoDiaEscolha& pEscolha, core::TSqlParametros& pParametros);

struct TResumoDoDiaTotal {
    std::string Texto;
    Currency Valor;
};
struct TResumoDoDiaTexto {
    int Largura = 48;
    std::string PossuiIF;        // the station's POSSUI_IF
    TDateTime Dia = 0;
    std::string Loja;            // empty: every store
    std::string LojaDaEstacao;   // whose header a station without fiscal printer prints
    std::string OperadorTexto;   // empty: every operator
    std::string Usuario;         // the logged-in user's name
    std::vector<TResumoDoDiaTotal> Vendedores, Documentos;
};
// The lines of the receipt-width summary; empty without seller totals.
std::vector<std::string> ResumoDoDia_Linhas(TForm* pForm, const TResumoDoDiaTexto& pTexto);

// Where the station prints the summary: the receipt printer, the fiscal printer's management report or the local
// port.
enum class TResumoDoDiaDestino { Recibo, Fiscal, Porta };
TResumoDoDiaDestino ResumoDoDia_Destino();

// Sends the lines once to the station's printer: the local port (with two line breaks and ESC "w" on a station
// without fiscal or receipt printer; written with the end-on-failure flag), the receipt printer or the fiscal
// printer's management report. True when sent.
bool ResumoDoDia_Enviar(TForm* pForm, std::vector<std::string> pLinhas);

// The day's totals of the choice read into pTexto (pOperadorTexto as the combo shows the operator). False without
// seller totals: nothing to print.
bool ResumoDoDia_Ler(TForm* pForm, const TResumoDoDiaEscolha& pEscolha, const std::string& pOperadorTexto,
                     TResumoDoDiaTexto& pTexto);

} // namespace relatorios
