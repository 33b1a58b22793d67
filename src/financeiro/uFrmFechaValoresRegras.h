// uFrmFechaValoresRegras.h - a cash desk's day closed by values: the day's figures per payment document, what the
// drawer should hold against what was counted, the save of the counted amounts (CHEQ01) with the float row's
// stamp, the notice file and the notices that follow a save. No widget: the closing screen and the tests call it.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

class TForm;

namespace financeiro {

// One row of the closing grid (DgValores), one per payment document.
struct TFechaValoresLinha {
    int lkIdOrder = 10;
    std::string CODG_FORMA;
    std::string DOCUMENTO;
    int lkTipo_Doc_Tp_Doc = 0;
    Currency VlrDigCaixa;
    Currency VlrDiaValor;
    Currency VlrDiaFundoDeCaixa;
    Currency VlrDiaFundoDeCaixaTransp;
    Currency VlrDiaSangria;
    Currency VlrDiaSuprimento;
    Currency VlrDiaDespesas;
    Currency VlrDiaVales;
    Currency VlrDiaDeposito;
    Currency VlrDiaFrete;
    Currency VlrDiaLiquido;
    Currency VlrDifCaixa;
};

// The sort key of a document kind: cash, TEF cards, stand-alone cards, payment links, cheques, the rest.
int FechaValores_IdOrder(int pTpDoc);
// The row check before a post: its sort key, the expected amount and the difference. False with the refusal
// text for a negative count (nothing is then to be posted).
bool FechaValores_Calcular(TFechaValoresLinha& pLinha, std::string& pMensagem);
inline constexpr const char* kFechaValoresNegativo = "Não é possível entrar com um documento negativo";

// The totals under the grid: a row being inserted adds its values, an edited one its change.
struct TFechaValoresTotais {
    Currency VlrDigCaixa, VlrDiaLiquido, VlrDifCaixa;
    void Zerar() { *this = {}; }
    void Postar(const TFechaValoresLinha& pLinha, const TFechaValoresLinha* pAnterior);
};

// What the screen chose: the day, the store as two-digit text, the cashier's user code as text and his name as
// the operator list shows it.
struct TFechaValoresSelecao {
    TDateTime Data = 0;
    std::string Loja;
    std::string Operador;
    std::string OperadorNome;
};

// A loaded day.
struct TFechaValoresDia {
    std::vector<TFechaValoresLinha> Linhas;  // in lkIdOrder, DOCUMENTO order
    int vVendasCanceladasQt = 0;
    Currency vVendasDesconto;
    Currency Frete;         // the freight box
    Currency Deposito;      // the deposit box: every document's deposits
    // The day's float row: order, closing moment as "dd/mm/yyyy hh:nn" and the closing user.
    std::string FundoPedido;
    std::string FundoDtaProc;
    std::string FundoCodUsr;
    std::string FundoUsuarioNome;
    Currency FundoDeCaixa, FundoDeCaixaTransp;
    bool ReservaRegistrada = false;
    bool Finalizado = false;    // a stored row marked "S", "C" or "T"
    bool vDigitadoCaixa = false;  // stored counted amounts
};

enum class TFechaValoresCarga { Carregado, Parado, Falhou };

enum class TFechaValoresGravacao {
    Gravado,
    Cancelado,     // the authorisation was cancelled or refused (told when the user was wrong)
    JaFechado,     // another station closed the desk after the load; nothing written
    NaoGravado,    // a statement failed, already told; rolled back
};

// What a save tells (the notice file and the WhatsApp text).
inline constexpr const char* kFechaValoresSemValores =
    "Não foi informado valores para\r\no fechamento de caixa,\r\ndeseja fechar assim mesmo?";
inline constexpr const char* kFechaValoresOperadorErrado =
    "A senha informada tem que ser a do \"OPERADOR - CAIXA\" selecionado!";
inline constexpr const char* kFechaValoresJaFechado =
    "Este caixa já foi fechado em outra estação.\r\nOs valores digitados não foram gravados.";

// The manager's consent: true with the authorising user's code when one consented; false when cancelled or
// refused.
using TFechaValoresAutorizar = std::function<bool(TForm* pForm, const std::string& pTexto, std::string& pUsuario)>;
// The day closing screen for the day: true when it ended with OK.
using TFechaValoresFecharDia = std::function<bool(TForm* pForm, TDateTime pData)>;

// The two screens by default: the manager form (its outcome read, a refusal is none) and "Fecha dia"; bound by
// the subsystem's wiring (RegistroFinanceiro.cpp).
extern TFechaValoresAutorizar vFechaValoresAutorizar;
extern TFechaValoresFecharDia vFechaValoresFecharDia;

class TFechaValoresRegras {
public:
    explicit TFechaValoresRegras(TIBCConnection& pBanco);

    // Consent through the manager form (its outcome read, a refusal is none), by default.
    TFechaValoresAutorizar Autorizar;
    // The day closing screen "Fecha dia", by default.
    TFechaValoresFecharDia FecharDia;

    // Loads the day of the selection; Parado when the day closing asked by the reserve rule was not done.
    TFechaValoresCarga Carregar(TForm* pForm, const TFechaValoresSelecao& pSel, TFechaValoresDia& pDia);

    // Saves the counted amounts of pDia's rows (already checked) with the float stamp in one transaction, then
    // the notice file, the pharmacy day closing and the WhatsApp notice. pDia takes the stamp and the typed state.
    // A refusal or a failure after the commit is told through pPerguntas; pForm is handed on to the screens.
    TFechaValoresGravacao Gravar(core::TPerguntas& pPerguntas, TForm* pForm, const TFechaValoresSelecao& pSel,
                                 TFechaValoresDia& pDia);

    // The float values of the day (step of the load that the reserve check repeats).
    bool FundoValores(const TFechaValoresSelecao& pSel, TFechaValoresDia& pDia);

private:
    bool Escrever(const TFechaValoresSelecao& pSel, TFechaValoresDia& pDia, TDateTime pAgora, bool& pJaFechado);
    bool FechamentoGravado(const TFechaValoresSelecao& pSel);
    TIBCConnection& m_banco;
};

// A cashier who sold, supplied, withdrew or opened a float other than zero at the store on the day.
struct TFechaValoresOperador {
    std::string Operador, Nome, Loja;
};
// The operator list (QryOperador) by name; false when the read failed (already told).
bool FechaValores_Operadores(TIBCConnection& pBanco, TDateTime pData, const std::string& pLoja,
                             std::vector<TFechaValoresOperador>& pLista);

// The WhatsApp text of a saved closing.
std::string FechaValores_AvisoTexto(const TFechaValoresSelecao& pSel, Currency pDigitado, Currency pSistema,
                                    Currency pDiferenca);

// ---- the closing notice file "<store><yymmdd><operator>.APD" in the outgoing folder

// The outgoing-files folder (Windows path), created when missing.
std::string FechamentoApd_Pasta();
// The file's path without its extension; the three values are kept for FechamentoApd_Gravar.
std::string FechamentoApd_NomeArquivo(const std::string& pLoja, int pOperador, TDateTime pData);
std::string FechamentoApd_Extensao();
// Writes section "Dados" (Operador, Data, Loja) at the path, then puts it in place of the ".APD" file of that name.
bool FechamentoApd_Gravar(const std::string& pArquivo);

} // namespace financeiro
