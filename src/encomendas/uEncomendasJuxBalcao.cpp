// uEncomendasJuxBalcao.cpp
#include "encomendas/uEncomendasJuxBalcao.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <cmath>
#include <memory>

namespace encomendas {

// Trimming comes before the padding, since blanks left in would take up some of the 4 places: " 12
// " becomes "0012".
std::string EncomendasJux_VendedorCodigo(const std::string& pTexto)
{
    return core::Str_ZerosAEsquerda(Trim(pTexto), 4);
}

// "123" becomes "000123". ClienteVerificar compares and looks up the code in this form, so an
// accepted code kept for a later call has to be kept padded as well.
std::string EncomendasJux_ClienteCodigo(const std::string& pTexto)
{
    return core::Str_ZerosAEsquerda(Trim(pTexto), 6);
}

// The first check that fails decides both the message and the date that gets the focus. Dias is 0
// in every refusal and at least 1 when the period is accepted.
TEventoPeriodo EncomendasJux_EventoVerificar(std::optional<TDateTime> pInicio, std::optional<TDateTime> pFim,
                                            TDateTime pHoje)
{
    const auto recusa = [](const char* texto, TEventoCampo campo) { return TEventoPeriodo{texto, campo, 0}; };
    if (!pInicio)
        return recusa("Selecione a data de inicio do evento!", TEventoCampo::Inicio);
    if (!pFim)
        return recusa("Selecione a data de final do evento!", TEventoCampo::Fim);
    // Whole days: a time of day on either side changes neither the check nor the count.
    const double ini = std::floor(double(*pInicio)), fim = std::floor(double(*pFim)), hoje = std::floor(double(pHoje));
    if (ini < hoje)
        return recusa("Data de inicio do evento não pode ser inferior a data atual!", TEventoCampo::Inicio);
    // The start is already known not to lie before today, so an end before today also lies before
    // the start. Testing it first sends the focus to the end date: with today 100 and start 102,
    // an end of 99 stops here and an end of 101 at the next check.
    if (fim < hoje)
        return recusa("Data de final do evento não pode ser inferior a data atual!", TEventoCampo::Fim);
    if (fim < ini)
        return recusa("A data inicial não pode ser superior a data final!", TEventoCampo::Inicio);
    // The difference of the days is charged, not the number of days touched: 100 to 103 gives 3. A
    // period of 100 to 100 would give 0 and is raised to 1, the same as 100 to 101.
    const int dias = int(fim - ini);
    return TEventoPeriodo{"", TEventoCampo::Nenhum, dias == 0 ? 1 : dias};
}

bool EncomendasJux_ComandaTeclaAceita(char16_t pTecla, bool pRestaurante)
{
    // Control keys (Enter, backspace, the clipboard's) always pass.
    return !pRestaurante || pTecla < u' ' || (pTecla >= u'0' && pTecla <= u'9');
}

std::string EncomendasJux_ComandaNormalizar(const std::string& pTexto)
{
    return core::TiraZerosEsquerda(Trim(pTexto), true);
}

std::string EncomendasJux_ComandaLimiteMensagem(const std::string& pComanda, int pQtMesas)
{
    if (pQtMesas <= 0)
        return "";
    // The field holds at most 10 characters: any number of them fits.
    long long numero = 0;
    // std::stoll throws on text without a number and on a value out of range. Digits only and at
    // most 18 of them rule out both, as the largest such number still fits a long long.
    const bool numerico = !pComanda.empty() && pComanda.size() <= 18 &&
                          pComanda.find_first_not_of("0123456789") == std::string::npos;
    if (numerico)
        numero = std::stoll(pComanda);
    // The last table itself is allowed: with 20 tables, tab 20 passes and tab 21 gets the message.
    if (numero <= pQtMesas)
        return "";
    return "O estabelecimento tem apenas '" + std::to_string(pQtMesas) + "' mesas!";
}

std::string EncomendasJux_UnificarPergunta(const std::string& pDeComanda, const std::string& pParaComanda)
{
    return "Deseja incluir os produtos da Comanda \"" + pDeComanda + "\"\r\n" + "para a Comanda \"" + pParaComanda +
           "\"?\r\n\r\n" + "Apenas o gerente tem autorização!";
}

std::string EncomendasJux_ClienteAtrasoPergunta(Currency pAtrasado)
{
    return "Cliente  com contas em atrazo \r\n(valor de " + pAtrasado.Formatar(2, true) + ")\r" +
           "É necessário autorização do gerente!";
}

// Both arguments are kept as references, so the connection and the customer module must outlive
// this object.
TEncomendasJuxBalcao::TEncomendasJuxBalcao(TIBCConnection& pBanco, cadastros::TDMMasterClie01& pClientes)
    : m_banco(pBanco), m_clientes(pClientes)
{
}

// The tests go from cheap to costly: blank text, the code accepted last, the lookup, then the
// supervisor. The supervisor is asked only when something is overdue.
TBalcaoCliente TEncomendasJuxBalcao::ClienteVerificar(const std::string& pCodigo, const std::string& pAntigo,
                                                      TBalcaoClienteLido& pLido)
{
    // The result is cleared before pAntigo is read, so pAntigo must not refer to pLido.Codigo.
    // Such a call would compare the new code with itself and always answer Mesmo.
    pLido = TBalcaoClienteLido();
    if (Trim(pCodigo).empty())
        return TBalcaoCliente::Vazio;
    pLido.Codigo = EncomendasJux_ClienteCodigo(pCodigo);
    // Only Codigo is filled on this path; the name and the overdue value stay empty, so a caller
    // keeps what it already shows.
    if (pLido.Codigo == pAntigo)
        return TBalcaoCliente::Mesmo;
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(m_banco, q) || !m_clientes.SetPesquisarClie01(*q, pLido.Codigo) ||
        m_clientes.GetAtivo() != "A")
        return TBalcaoCliente::NaoEncontrado;
    pLido.Nome = m_clientes.GetNome();
    pLido.Atrasado = m_clientes.GetRece01Atrazada();
    // An unset Autorizar counts as a refusal. Nome and Atrasado stay filled after Recusado, so the
    // returned value and not the contents of pLido tells whether the customer was accepted.
    if (pLido.Atrasado > Currency() &&
        !(Autorizar && Autorizar(EncomendasJux_ClienteAtrasoPergunta(pLido.Atrasado))))
        return TBalcaoCliente::Recusado;
    return TBalcaoCliente::Aceito;
}

bool TEncomendasJuxBalcao::ComandaPedidoLer(const std::string& pLoja, const std::string& pComanda,
                                            TComandaPedido& pPedido)
{
    pPedido = TComandaPedido();
    // Longer than the column: no tab of that number can exist.
    if (core::TextoTamanho(pComanda) > 10)
        return false;
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(m_banco, q))
        return false;
    // The store and the tab typed are values, bound.
    const bool achou = core::Sql_Abrir(*q,
                                       "select p.Pedido, p.Vendedor, v.NomeVend as lkVend01_Nome\r\n"
                                       "from Pedi01 p\r\n"
                                       "     left join Vend01 v on (v.Vendedor=p.Vendedor)\r\n"
                                       "where (p.Tipo='B') and (p.Loja=:LOJA)\r\n"
                                       "  and (p.NumNota=:NUMNOTA)",
                                       {{"LOJA", pLoja}, {"NUMNOTA", pComanda}}, true) &&
                       !q->Eof();
    // The values are copied out before the query is closed. The seller comes through a left join,
    // so an order whose seller has no record is still found.
    if (achou) {
        pPedido.Pedido = q->FieldByName("Pedido").AsString();
        pPedido.Vendedor = q->FieldByName("Vendedor").AsString();
        pPedido.VendedorNome = q->FieldByName("lkVend01_Nome").AsString();
    }
    q->Close();
    return achou;
}

} // namespace encomendas
