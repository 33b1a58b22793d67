// uFecharVendaCondicao.h - the dialogs of a payment condition on the closing screens: the condition search over the
// data module's condition list and the surcharge calculator of a multiple condition.
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <cstddef>
#include <functional>
#include <string>

namespace fechamento {

// The width of a condition's code (COND01.CONDICAO): a longer code typed is no condition.
inline constexpr size_t cCondicaoTamanho = 2;

// "Pesquisa de Condição de Pagto" over pCondicoes, shaded over pChamador; true when a row was chosen (the list
// stands on it).
bool Condicao_Pesquisar(TForm* pChamador, TClientDataSet& pCondicoes);
// The surcharge calculator for a sale of pBruto; true when confirmed, with its surcharge in pPercentual.
bool Condicao_AcrescimoPerguntar(TForm* pChamador, Currency pBruto, double& pPercentual);

inline constexpr const char* kCondicaoNaoEncontrada = "Condição não encontrada!";

// The code as the cashier left the field: the same as before (nothing to do), none (the condition cleared) or a
// code to pick, zero-padded to the column's width.
struct TCondicaoCodigo {
    enum TAcao { Mesma, Limpar, Escolher } Acao = Mesma;
    std::string Codigo;
};
TCondicaoCodigo Condicao_CodigoSaida(const std::string& pTexto, const std::string& pAnterior);

// What a pick needs of the screen. Atual: the code the field shows, compared with Anterior (the last accepted) to
// keep a condition already applied.
struct TCondicaoPedido {
    std::string Area, Codigo, Atual, Anterior;
    bool PromocaoMultipla = false;  // the store's promotion by condition: a multiple condition asks its surcharge
};
// The screen's two dialogs.
struct TCondicaoDialogos {
    std::function<bool(TClientDataSet&)> Pesquisar;
    std::function<bool(Currency, double&)> AcrescimoPerguntar;
};
// The screen's dialogs of a pick, shaded over pChamador.
TCondicaoDialogos Condicao_Dialogos(TForm* pChamador);
// The data module's condition list reloaded for the area and the code, as the till shows it.
bool Condicao_Abrir(const std::string& pArea, const std::string& pCodigo);

// What the pick came to; Escolhida carries the condition for the screen to show and accept before its surcharge
// is asked (the calculator takes the focus out of the code: the accepted code keeps that exit from asking again).
struct TCondicaoEscolha {
    enum TResultado { Mantida, Escolhida, NaoEncontrada, Desistiu } Resultado = Desistiu;
    cadastros::TCond01 Cond;
    std::string DescontoMaximo;  // the largest discount of the condition, as the discount check reads it
    double Percentual = 0;       // the condition's surcharge, or the one confirmed on the calculator
    bool AcrescimoDevido = false;  // a multiple condition under the promotion: its surcharge is asked
};
// The condition typed (looked up over pCondicoes, which pAbrir reloads for an area and a code) or, with no code,
// searched for.
TCondicaoEscolha Condicao_Escolher(const TCondicaoPedido& pPedido, TClientDataSet& pCondicoes,
                                   const std::function<bool(const std::string&, const std::string&)>& pAbrir,
                                   const TCondicaoDialogos& pDialogos);
// The surcharge of a chosen condition asked when due; false when the cashier cancelled it (the condition is then
// shown but not accepted, so the next exit asks again).
bool Condicao_AcrescimoConfirmar(TCondicaoEscolha& pEscolha, Currency pBruto, const TCondicaoDialogos& pDialogos);

} // namespace fechamento
