// uValidaDesconto.cpp
#include "shell/uValidaDesconto.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uSessao.h"
#include <memory>

namespace shell {

// Tells a refusal for lack of permission from one caused by the amounts, which leaves it false.
// ValidaDesconto resets it on entry.
bool vDescontoNegado = false;
std::string vDescontoUltimaMensagem;
// Highest percentage, as text, for the payment condition check; "" or "0" means no limit.
std::string vDescontoMaxCondicao;

namespace {

using TAutorizacao = TfrmCadastroDeSenhaDeNivelPersonalizado;

std::string Valor(Currency v)
{
    return core::FormataCurrCasas(2, v, true);
}

// The highest discount of the user on the total; 0 without the main data module.
Currency DescontoMaximoDoUsuario(int pCodUsr, Currency pTotal)
{
    std::unique_ptr<TIBCQuery> q;
    // A result of 0 makes any positive discount exceed the limit, so a missing connection leads to
    // the authorisation prompt, not to a free pass.
    if (!DMMaster || !core::Sql_QueryCriar(DMMaster->IBServer, q))
        return Currency();
    return Usuario_DescVendaValor(*q, pCodUsr, pTotal);
}

const std::string cLiberarQualquerDesconto = "frmVendasLiberarQualquerDesconto";
const std::string cGerente = "cbGerente";

} // namespace

void ValidaDesconto_Mensagem(TForm* pForm, bool pMostrarMsg, const std::string& pMensagem)
{
    // Kept even when nothing is shown, so a caller that passes pMostrarMsg false can still read
    // the reason.
    vDescontoUltimaMensagem = pMensagem;
    if (pMostrarMsg)
        core::Msg_InformacaoForm(pForm, pMensagem, core::cCaixaPadrao);
}

// The cheap checks come first, then exactly one limit is applied: products, user or condition.
// pUsuarioAutorizou is written only by the first two, when somebody's authorisation is involved,
// so it is not reset on the other paths.
bool ValidaDesconto(TForm* pForm, std::string& pUsuarioAutorizou, bool pMostrarMsg, Currency pTotal,
                    Currency pDesconto, Currency pLimiteProdutos)
{
    vDescontoNegado = false;
    vDescontoUltimaMensagem.clear();
    // No discount needs no permission, so this stands before the access check.
    if (pDesconto == Currency())
        return true;
    if (!Acesso_ModuloDireito("frmVendas", "ALTERAR")) {
        vDescontoNegado = true;
        ValidaDesconto_Mensagem(pForm, pMostrarMsg, "Não foi possível autorizar \"Desconto\" para esse usuário!");
        return false;
    }
    // A negative discount needs the access right but skips the total and limit checks.
    if (pDesconto < Currency())
        return true;
    if (pTotal <= Currency()) {
        ValidaDesconto_Mensagem(pForm, pMostrarMsg, "Não é possível dar desconto para essa venda!");
        return false;
    }
    // Equality is refused too: on a total of 100.00, a discount of 100.00 stops here and 99.99
    // goes on.
    if (pDesconto >= pTotal) {
        ValidaDesconto_Mensagem(pForm, pMostrarMsg,
                                "O valor do desconto tem que ser menor que \"" + Valor(pTotal) + "\"!");
        return false;
    }
    // When both settings are on, the product limit wins and the user limit is not consulted.
    if (vLojaMod_PARAM_DESC_PROD_MAX)
        return ValidaDesconto_LimiteProdutos(pForm, pUsuarioAutorizou, pMostrarMsg, pTotal, pDesconto,
                                             pLimiteProdutos);
    if (vLojaMod_PARAM_DESC_USUARIO_MAX)
        return ValidaDesconto_LimiteUsuario(pForm, pUsuarioAutorizou, pMostrarMsg, pTotal, pDesconto);
    return ValidaDesconto_LimiteCondicao(pForm, pMostrarMsg, pTotal, pDesconto);
}

bool ValidaDesconto_LimiteProdutos(TForm* pForm, std::string& pUsuarioAutorizou, bool pMostrarMsg, Currency,
                                   Currency pDesconto, Currency pLimiteProdutos)
{
    // Rounded to cents, the precision of the amounts shown: a limit of 12.348 becomes 12.35, so a
    // discount of 12.35 is within it.
    const Currency limite = Currency::DeDouble(core::Arredonda(pLimiteProdutos.ToDouble(), 2));
    if (pDesconto <= limite) {
        // Within the limit the discount normally passes unasked. Only the profile tested here,
        // unless vEmpresa contains the second text, still needs the manager.
        if (!Empresa_Perfil("ZKX") || vEmpresa.find("ZOFRE") != std::string::npos)
            return true;
        if (!TAutorizacao::VerificaAcesso(pForm, cGerente,
                                          "Para conceder desconto é\r\nnecessário autorização do gerente!", true)) {
            // Removes a name left from an earlier authorisation, so a refusal names nobody.
            pUsuarioAutorizou.clear();
            return false;
        }
        pUsuarioAutorizou = frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario;
        return true;
    }
    if (TAutorizacao::VerificaAcesso(pForm, cLiberarQualquerDesconto,
                                     "O desconto acima do máximo permitido\r\nnecessário autorização de nível\r\n"
                                     "\"Liberar desconto\"!",
                                     false)) {
        pUsuarioAutorizou = frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario;
        return true;
    }
    const TAutorizacao* f = frmCadastroDeSenhaDeNivelPersonalizado;
    // The form pointer may be null at this point, so both reads are guarded.
    vDescontoNegado = f && f->vNegado;
    const std::string erro = f ? f->vMsgErro : std::string();
    // With discounts per item, a refusal without an error text shows no message and leaves the
    // last message as it was.
    if (vLojaMod_FrenteDeCaixa_DescontoNoItem) {
        if (!Trim(erro).empty())
            ValidaDesconto_Mensagem(pForm, pMostrarMsg, erro);
    } else if (limite != Currency()) {
        // The limit is quoted only when it isn't zero; otherwise the message just says the
        // discount was not authorised.
        ValidaDesconto_Mensagem(pForm, pMostrarMsg,
                                erro + "\r\n" + "\r\n" + "O desconto máximo permitido é \"" + Valor(limite) + "\"," +
                                    "\r\n" + "verifique!");
    } else {
        ValidaDesconto_Mensagem(pForm, pMostrarMsg,
                                erro + "\r\n" + "\r\n" + "O desconto não foi autorizado," + "\r\n" + "verifique!");
    }
    return false;
}

// Passing the prompt is not enough, since the authorising user's own limit applies as well. With
// limits of 5.00 for the logged-in user and 20.00 for the authoriser, 15.00 passes after the
// prompt, while 25.00 is refused with 20.00 quoted.
bool ValidaDesconto_LimiteUsuario(TForm* pForm, std::string& pUsuarioAutorizou, bool pMostrarMsg, Currency pTotal,
                                  Currency pDesconto)
{
    if (pDesconto <= DescontoMaximoDoUsuario(vCodUsr, pTotal))
        return true;
    if (!TAutorizacao::VerificaAcesso(pForm, cLiberarQualquerDesconto,
                                      "O desconto acima do máximo permitido\r\nnecessário autorização de usuário\r\n"
                                      "\"Liberar desconto\"!",
                                      true))
        return false;
    const std::string autorizou = frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario;
    // V_Usuario is used as a user code here; a text that is not a number becomes code 0.
    const Currency maximo = DescontoMaximoDoUsuario(core::StrParaInteiroPadrao(autorizou, 0), pTotal);
    if (pDesconto <= maximo) {
        pUsuarioAutorizou = autorizou;
        return true;
    }
    vDescontoNegado = true;
    ValidaDesconto_Mensagem(pForm, pMostrarMsg,
                            "O desconto máximo permitido é \"" + Valor(maximo) + "\"," + "\r\n" + "verifique!");
    return false;
}

bool ValidaDesconto_LimiteCondicao(TForm* pForm, bool, Currency pTotal, Currency pDesconto)
{
    const std::string texto = vDescontoMaxCondicao;
    // Only the exact text "0" is exempt; "0,00" goes on to the comparison as zero percent, where a
    // positive discount needs the manager.
    if (texto == "0" || texto.empty())
        return true;
    // discount / total x 100 against the percentage, on the exact amounts (total is above zero here).
    const Currency percentual = core::StrParaCurrency(texto);
    // Cross-multiplying avoids a division and its rounding. Bruto is the amount times Escala; the
    // right side multiplies two such values, so the left takes an extra Escala. At 5 % on 200.00,
    // a discount of 10.00 gives equality and passes, while 10.01 asks for the manager. The 128-bit
    // type keeps the products from overflowing 64 bits.
    if (__int128(pDesconto.Bruto()) * 100 * Currency::Escala <= __int128(percentual.Bruto()) * pTotal.Bruto())
        return true;
    // The manager's answer is the result; neither the name nor vDescontoNegado is recorded on this
    // path.
    return TAutorizacao::VerificaAcesso(pForm, cGerente,
                                        "O desconto máximo é \"" + texto + " %\"" + " sobre o valor de \"" +
                                            Valor(pTotal) + "\"," + "\r\n" + "é necessário autorização do gerente!",
                                        true);
}

} // namespace shell
