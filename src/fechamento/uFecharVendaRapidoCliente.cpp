// uFecharVendaRapidoCliente.cpp
#include "fechamento/uFecharVendaRapidoCliente.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaRapidoCredito.h"
#include "fechamento/uFecharVendaTotais.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"

namespace fechamento {

// Reads the seller, the customer and the customer's credits for a quick closing, and hands the
// outcome back as values and notices. Typed customer text is classified by Cliente_Preparar and
// looked up by Clie01_SqlLocalizar; RapidoCliente_Localizar wraps that in a transaction scope and
// may register an unknown number and read it back. Both credit offers go through
// Credito_LerEAjustar before they ask the cashier anything. Station settings and store tables come
// from the shell globals, so those must be loaded before the DaEstacao functions run.
bool RapidoVendedor_Ler(TIBCQuery& q, const std::string& pCodigo, const std::string& pLoja, bool pQualquerFilial,
                        std::string& pNome, Currency& pComissao)
{
    // A typed "7" is looked up as "0007"; text still longer than four characters is turned away
    // before any SQL runs.
    const std::string codigo = core::ZerosEsquerda(Trim(pCodigo), 4);
    // No seller code is longer than its column.
    if (core::TextoTamanho(codigo) > 4)
        return false;
    // The caller's query may still be open on another statement, so it is closed before its text
    // is replaced.
    q.Close();
    q.SQL(std::string("select VENDEDOR, NOMEVEND, COMISSAOVE from VEND01\r\n"
                      "where (SITUACAO='A') and (TipoVend is null)\r\n") +
          (pQualquerFilial ? "" : "  and (LOJAVEND=:LOJAVEND)\r\n") +
          "  and (VENDEDOR = :VENDEDOR) \r\n order by NOMEVEND ");
    // The parameter exists only when the store clause was put in the text above, so both tests
    // must stay the same.
    if (!pQualquerFilial)
        q.ParamByName("LOJAVEND").AsString(pLoja);
    q.ParamByName("VENDEDOR").AsString(codigo);
    q.Open();
    const bool achou = !q.Eof();
    // The fields belong to the open row, so they are copied before Close. Without a row the
    // caller's name and commission keep their earlier values.
    if (achou) {
        pNome = Trim(q.FieldByName("NOMEVEND").AsString());
        pComissao = q.FieldByName("COMISSAOVE").AsCurrency();
    }
    q.Close();
    return achou;
}

bool RapidoVendedor_DaEstacao(const std::string& pCodigo, std::string& pNome)
{
    if (!shell::DMMaster)
        return false;
    // RapidoVendedor_Ler has to fill a commission, but this caller wants the name alone and drops
    // it.
    Currency comissao;
    try {
        return RapidoVendedor_Ler(shell::DMMaster->Consulta, pCodigo, shell::vCfg_LOJA,
                                  shell::vPar_VendedorTrabQualquerFilial, pNome, comissao);
    } catch (const EDatabaseError&) {
        return false;
    }
}

namespace {

// A customer credit's balance read and its applied part capped to the net; false without a customer (the balance
// would be every customer's) or without a balance.
bool Credito_LerEAjustar(TIBCQuery& q, const TFecharVendaRapidoCreditoEntrada& e,
                         bool (*pLer)(TIBCQuery&, const std::string&, Currency&),
                         Currency (*pAjustar)(Currency, Currency, Currency), Currency& pMaximo, Currency& pAplicado)
{
    if (Trim(e.CodClie).empty() || !pLer(q, Trim(e.CodClie), pMaximo))
        return false;
    // Runs only after a balance was read, since the cap needs pMaximo; on the false path pAplicado
    // is left as the caller had it.
    pAplicado = pAjustar(e.Aplicado, e.Liquido, pMaximo);
    return true;
}
} // namespace

bool Clie01_SqlLocalizar(TIBCQuery& pQuery, const std::string& pDigitado)
{
    // The padding is done here, so callers pass the text as typed: "123" is searched as "000123".
    const TFecharVendaClienteBusca b = Cliente_Preparar(RapidoCliente_Texto(pDigitado));
    if (b.Tipo == TFecharVendaClienteBusca::Vazio) {
        // Closing drops the row of an earlier lookup, which a caller could otherwise take for the
        // answer to the empty text.
        pQuery.Close();
        return false;
    }
    return Cliente_Abrir(pQuery, b);
}

TFecharVendaClienteRegras RapidoCliente_RegrasDaEstacao()
{
    TFecharVendaClienteRegras regras;
    regras.CpfComoClienteAuto = shell::vPar_Venda_CpfComoClienteAuto;
    regras.PerfilWQY = shell::Empresa_Perfil("WQY");
    regras.PerfilJX = shell::Empresa_Perfil("-JX");
    // One store number indexes four parallel tables, which must all reach it; at() raises for a
    // number outside them.
    const size_t loja = size_t(shell::vCfg_LojaNum);
    regras.CodCida = shell::vLoja01_COD_CIDA.at(loja);
    regras.CodUf = shell::vLoja01_COD_UF.at(loja);
    regras.Cidade = shell::vLoja01_CIDADE.at(loja);
    regras.UF = shell::vLoja01_UF.at(loja);
    return regras;
}

TFecharVendaRapidoClienteResposta RapidoCliente_Localizar(TIBCTransaction& pVenda, const std::string& pDigitado,
                                                          const TFecharVendaClienteRegras& pRegras,
                                                          const std::function<std::string()>& pNovoCodigo)
{
    using R = TFecharVendaRapidoClienteResposta;
    // The result starts as Vazio, so empty text returns that answer before a transaction is
    // opened.
    R r;
    const TFecharVendaClienteBusca b = Cliente_Preparar(pDigitado);
    if (b.Tipo == TFecharVendaClienteBusca::Vazio)
        return r;
    r.Documento = b.Texto;
    // This lambda and aceitar fill the captured r and return a copy of it, so every exit below
    // must go through r for its fields to arrive.
    const auto naoEncontradoDepois = [&] {
        r.Resultado = R::CadastroFalhou;
        r.Aviso = Aviso("Cliente não encontrado!", {350, 220}, fcCliente);
        return r;
    };
    core::TTransacaoEscopo leitura(pVenda);
    if (!leitura.Iniciada())
        return naoEncontradoDepois();
    TIBCQuery& q = leitura.Query();
    const auto aceitar = [&] {
        // A row was found, but the customer may still be refused: the notice then comes from
        // Cliente_AceitarLinha and the typed code is cleared.
        if (!Cliente_AceitarLinha(q, r.Cliente, r.Aviso)) {
            r.Resultado = R::Bloqueado;
            r.LimparCodigo = true;
            return r;
        }
        r.Resultado = R::Aceito;
        return r;
    };
    try {
        if (Clie01_SqlLocalizar(q, pDigitado))
            return aceitar();
        q.Close();
    } catch (const EDatabaseError&) {
        // A read that failed is no proof that the customer is missing: nothing is registered on it.
        q.Close();
        return naoEncontradoDepois();
    }

    const std::string& d = b.Texto;
    // Texto is empty when a code was typed, and a code is never registered automatically. A
    // 14-digit CNPJ also skips this block and ends as NaoEncontrado with the registration opened
    // and no message.
    if (!d.empty() && core::TextoTamanho(d) <= 11) {
        const bool cpf = core::CnpjCpfValido(nullptr, d, false);
        // Eleven digits that fail the CPF check are registered only under PerfilWQY, as a phone,
        // which is what !cpf tells Cliente_CadastrarNumero. Other profiles register valid CPFs
        // alone.
        if (pRegras.CpfComoClienteAuto && (cpf || pRegras.PerfilWQY)) {
            const std::string codigo = Cliente_CadastrarNumero(
                pVenda, d, !cpf, pRegras, [&](TIBCQuery&) { return pNovoCodigo ? pNovoCodigo() : std::string(); });
            // An absent pNovoCodigo supplies an empty code, and an empty code coming back leaves
            // nothing to read, so it ends as CadastroFalhou.
            if (codigo.empty())
                return naoEncontradoDepois();
            // Read in a scope of its own: a commit whose answer was lost has dropped the reading's link.
            TFecharVendaClienteBusca porCodigo;
            // The search goes by the new code and not by the typed number, because a phone may
            // belong to more than one customer.
            porCodigo.Tipo = TFecharVendaClienteBusca::PorCodigo;
            porCodigo.Codigo = codigo;
            core::TTransacaoEscopo releitura(pVenda);
            if (!releitura.Iniciada())
                return naoEncontradoDepois();
            TIBCQuery& q2 = releitura.Query();
            try {
                if (!Cliente_Abrir(q2, porCodigo))
                    return naoEncontradoDepois();
            } catch (const EDatabaseError&) {
                return naoEncontradoDepois();
            }
            // Loaded directly, without the Cliente_AceitarLinha test that found customers pass,
            // and before Close drops the row.
            r.Cliente = Cliente_Carregar(q2);
            q2.Close();
            r.PrimeiraCompra = true;
            r.Documento.clear();
            r.Resultado = R::Aceito;
            return r;
        }
        r.MensagemCadastro = pRegras.PerfilJX ? "" : "Cliente não encontrado!";
    } else if (d.empty()) {
        r.Aviso = Aviso("Código do cliente não encontrado!", {350, 220}, fcCliente);
    }
    r.Resultado = R::NaoEncontrado;
    // A code not found is cleared and gets the notice above; a CPF, CNPJ or phone is kept and
    // opens the registration instead.
    r.LimparCodigo = d.empty();
    r.AbrirCadastro = !d.empty();
    return r;
}

TFecharVendaRapidoCadastroArgumento RapidoCliente_CadastroArgumento(const std::string& pDigitado)
{
    TFecharVendaRapidoCadastroArgumento a;
    const std::string t = Trim(pDigitado);
    // Empty text becomes "-1", which is two characters long and so goes out under CODCLIE. "1"
    // becomes "000001" and is refused just below, so padding must come before that test.
    a.Argumento = t.empty() ? "-1" : core::ZerosEsquerda(t, 6);
    if (a.Argumento == "000001") {
        a.Aviso = Aviso("Cliente \"" + a.Argumento + "-Consumidor Final\" não pode ser alterado!", {500, 220});
        return a;
    }
    const int tamanho = core::TextoTamanho(a.Argumento);
    if (tamanho <= 6) {
        a.Campo = "CODCLIE";
    } else if (tamanho > 13) {
        if (tamanho != 14) {
            a.Aviso = Aviso("Campo muito grande para ser um CPF!", {500, 220}, fcNenhum, true);
            return a;
        }
        a.Campo = "CNPJ";
        a.ConferirCnpj = true;
    } else {
        // Seven to 13 characters reach this line: a valid CPF is searched as one, and an 11-digit
        // number that fails the check is taken as a phone.
        a.Campo = core::CpfValido(nullptr, a.Argumento, false) ? "CPF" : "TELE";
    }
    a.Abrir = true;
    return a;
}

std::string RapidoCliente_Texto(const std::string& pDigitado)
{
    const std::string t = Trim(pDigitado);
    // Empty text stays empty; padded to "000000" it would pass for a code and Clie01_SqlLocalizar
    // would no longer see it as Vazio.
    return !t.empty() && core::TextoTamanho(t) < 6 ? core::ZerosEsquerda(t, 6) : t;
}

bool RapidoCrediario_PodeVender(bool pCadastroCompleto, const std::string& pCamposEmBranco, int pTpDoc,
                                TFecharVendaAviso& pAviso)
{
    // Cleared first so that a refusal from an earlier customer does not outlive an approval.
    pAviso = {};
    if (pCadastroCompleto || pTpDoc != 13)
        return true;
    pAviso = Aviso("Não é possível vender no crediário para esse cliente:\r\n\r\n" + pCamposEmBranco +
                       "\r\n\r\nVerifique o cadastro do cliente!",
                   {500, 220});
    return false;
}

TFecharVendaRapidoTrocaResultado RapidoCreditoTroca_Oferecer(TIBCQuery& pQuery,
                                                             const TFecharVendaRapidoCreditoEntrada& e,
                                                             core::TPerguntas& pPerguntas)
{
    TFecharVendaRapidoTrocaResultado r;
    r.Lido = Credito_LerEAjustar(pQuery, e, &CreditoTroca_Ler, &CreditoTroca_Ajustar, r.Maximo, r.Aplicado);
    if (!r.Lido)
        return r;
    const TFecharVendaRapidoTrocaOferta o = RapidoCreditoTroca_Oferta(r.Maximo, e.MaximoAnterior, r.Aplicado);
    // The question is put only when the offer calls for it; otherwise the credit counts as
    // accepted without bothering the cashier.
    r.Aceito = !o.Perguntar || pPerguntas.Confirmacao(o.Pergunta, {400, 220});
    return r;
}

TFecharVendaRapidoVlConcedido
RapidoVlConcedido_Oferecer(TIBCQuery& pQuery, const TFecharVendaRapidoCreditoEntrada& e,
                           const std::function<TFecharVendaVlConcedidoEntrada()>& pEntrada,
                           core::TPerguntas& pPerguntas)
{
    TFecharVendaRapidoVlConcedido r;
    r.Lido = Credito_LerEAjustar(pQuery, e, &VlConcedido_Ler, &VlConcedido_Ajustar, r.Maximo, r.Aplicado);
    if (!r.Lido)
        return r;
    // With 50.00 before and 50.00 now nothing is asked again. A drop from 50.00 to 0 sets Mudou
    // but leaves Decidido false, so the caller can tell a lost credit from an unchanged one.
    r.Mudou = r.Maximo != e.MaximoAnterior;
    if (!r.Mudou || !(r.Maximo > Currency()))
        return r;
    TFecharVendaVlConcedidoEntrada entrada = pEntrada ? pEntrada() : TFecharVendaVlConcedidoEntrada{};
    // Whatever credit pEntrada filled in is replaced by the balance just read, so the decision
    // rests on the current customer.
    entrada.Credito = r.Maximo;
    // The question is asked inside VlConcedido_Decidir through this callback; the notices it
    // returns are shown afterwards, in their order.
    r.Resposta = VlConcedido_Decidir(
        entrada, [&pPerguntas](const std::string& t, core::TCaixa c) { return pPerguntas.Confirmacao(t, c); });
    r.Decidido = true;
    for (const TFecharVendaAviso& a : r.Resposta.Avisos) {
        if (a.Erro)
            pPerguntas.Erro(a.Texto, a.Caixa);
        else
            pPerguntas.Informacao(a.Texto, a.Caixa);
    }
    return r;
}

} // namespace fechamento
