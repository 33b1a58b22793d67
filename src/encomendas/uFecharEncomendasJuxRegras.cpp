// uFecharEncomendasJuxRegras.cpp
#include "encomendas/uFecharEncomendasJuxRegras.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <algorithm>
#include <cctype>
#include <cmath>

namespace encomendas {

namespace {

// Rounds to the two decimals money is shown with. TotalLiquido and Validar both go through it, so
// that a total taken from the screen and the one worked out again can be compared for equality.
Currency Cent(Currency v) { return core::ArredondaCurr(v, 2); }

Currency Absoluto(Currency v) { return v < Currency() ? -v : v; }

// The whole part of a date is its day and the fraction its time, so two values of one day become
// equal whatever their hour.
TDateTime Trunc(TDateTime d) { return std::floor(d); }

// The text without "/" and blanks is empty: a date edit left blank.
bool DataEmBranco(const std::string& pTexto)
{
    // An empty text also counts as blank, since all_of is true on an empty range. "  /  /    " and
    // "__/__/____" are blank; a single digit typed makes the text non-blank.
    return std::all_of(pTexto.begin(), pTexto.end(), [](char c) { return c == '/' || c == ' ' || c == '_'; });
}

} // namespace

TFecharEncomendasJuxBrutos FecharEncomendasJux_BrutoComDiaria(const std::string& pTipoTela, Currency pBruto,
                                                              Currency pBrutoBcDesc, Currency pQtDiaria,
                                                              Currency pTaxaEntrega,
                                                              bool pNaoPermitirDescontoEmPromocao)
{
    TFecharEncomendasJuxBrutos r;
    // Rounded before it multiplies, so that the gross agrees with a day count shown to two
    // decimals.
    const Currency diarias = Cent(pQtDiaria);
    Currency bcDesc;
    if (pTipoTela == shell::TipoTela_LocacaoReserva) {
        r.ComDiariaMaisTaxas = diarias * pBruto + pTaxaEntrega;
        // The delivery fee enters the discountable gross too, so a percentage discount based on it
        // also covers the fee.
        bcDesc = diarias * pBrutoBcDesc + pTaxaEntrega;
    } else if (pTipoTela == shell::TipoTela_LocacaoDevolucao) {
        r.ComDiariaMaisTaxas = diarias * pBruto;
        bcDesc = diarias * pBrutoBcDesc;
    } else {
        r.ComDiariaMaisTaxas = pBruto;
        bcDesc = pBrutoBcDesc;
    }
    // With the flag off both results are the same amount and pBrutoBcDesc has no effect.
    r.BcDescComDiariaMaisTaxas = pNaoPermitirDescontoEmPromocao ? bcDesc : r.ComDiariaMaisTaxas;
    return r;
}

Currency FecharEncomendasJux_TotalLiquido(Currency pFrete, Currency pBrutoComDiariaMaisTaxas, Currency pDesconto,
                                          Currency pDescontoMarketing)
{
    return Cent(Absoluto(Cent(pFrete)) + pBrutoComDiariaMaisTaxas - (Cent(pDesconto) + pDescontoMarketing));
}

Currency FecharEncomendasJux_DescontoPercentual(Currency pDesconto, Currency pTotalBruto)
{
    // The zero gross is caught here because it is the divisor below.
    if (pDesconto == Currency() || pTotalBruto == Currency())
        return Currency();
    // A discount of 15.00 on 300.00 gives 15 x 100 / 300 = 5.00; a negative discount gives a
    // negative percentage.
    return core::ProporcaoCurr(pDesconto, Currency(100), pTotalBruto, 2);
}

std::string FecharEncomendasJux_DescontoRotulo(const std::string& pPalavra, Currency pPercentual)
{
    // The test is on the percentage as received. One from DescontoPercentual is already rounded,
    // so 0.01 off 1000.00 is 0.001%, becomes 0 and shows the plain word.
    if (pPercentual == Currency())
        return pPalavra + "      ";
    return pPalavra + " (" + pPercentual.Formatar(2, true) + "%)";
}

Currency FecharEncomendasJux_AumentoCondicao(Currency pBrutoBcDesc, Currency pPercAumento)
{
    // The sign is turned so that an increase can travel as a discount: 10% on 200.00 gives -20.00,
    // which TotalLiquido subtracts and so adds 20.00 to the net.
    return core::ProporcaoCurr(pBrutoBcDesc, -pPercAumento, Currency(100), 2, true);
}

// Tells a missing condition from a failed read. pPercentual is written only when the answer is
// Lida and otherwise keeps the caller's value, so the answer must be looked at first.
TFecharLeitura FecharEncomendasJux_CondicaoPercentualLer(TIBCConnection& pBanco, const std::string& pCodCondicao,
                                                         Currency& pPercentual)
{
    try {
        TIBCQuery q(pBanco);
        // The code is compared as text, so "1" has to become "01" to find its row.
        const std::string codigo = core::Str_ZerosAEsquerda(pCodCondicao, 2);
        q.SQL("select c1.PERCENTUAL as perc_aumento \r\n from cond01 c1 where c1.condicao = " +
              cadastros::Clie01_ParametroTexto("CONDICAO", codigo));
        q.ParamByName("CONDICAO").AsString(codigo);
        q.Open();
        if (q.Eof())
            return TFecharLeitura::NaoEncontrada;
        pPercentual = q.FieldByName("perc_aumento").AsCurrency();
        return TFecharLeitura::Lida;
    } catch (const EDatabaseError&) {
        // Only database errors become Falhou; any other exception goes on to the caller.
        return TFecharLeitura::Falhou;
    }
}

bool FecharEncomendasJux_CondicaoAceitar(bool pEncontrada, bool pComDescontoOcultar, Currency pPercentual,
                                         std::string& pMensagem)
{
    // The message is also the answer: it is cleared first so that an old text cannot refuse a good
    // condition. A condition not found is reported before the percentage is looked at, as there is
    // then no percentage to judge.
    pMensagem.clear();
    if (!pEncontrada)
        pMensagem = "Condição não encontrada!";
    else if (pComDescontoOcultar && pPercentual != Currency())
        pMensagem = "Condição indisponível!";
    return pMensagem.empty();
}

// Has no catch of its own, so a database error reaches the caller, unlike in
// CondicaoPercentualLer.
std::string FecharEncomendasJux_CondicaoUnica(TIBCConnection& pBanco)
{
    TIBCQuery q(pBanco);
    // Two rows are enough to tell one condition from several without reading the table.
    q.SQL("select first 2 CONDICAO from COND01");
    q.Open();
    if (q.Eof())
        return "";
    // Taken before Next, which moves the query off the row.
    const std::string condicao = q.FieldByName("CONDICAO").AsString();
    q.Next();
    return q.Eof() ? condicao : "";
}

int FecharEncomendasJux_DiariasPeriodo(TDateTime pInicio, TDateTime pFim)
{
    // Times are dropped first: from the 10th at 22:00 to the 12th at 08:00 is 2 days. An end
    // before the start gives a negative count; Validar refuses such a period for a reservation.
    const int dias = int(Trunc(pFim) - Trunc(pInicio));
    return dias == 0 ? 1 : dias;
}

Currency FecharEncomendasJux_TaxaEntrega(Currency pTaxaPorKm, Currency pKm)
{
    // A rate of 1.50 over 12.5 km gives 18.75.
    return Cent(pTaxaPorKm * pKm);
}

void FecharEncomendasJux_CampanhasEstrutura(TVirtualTable& pTabela)
{
    // A table that already has fields is left alone, so loading the channels again does not add
    // them twice.
    if (pTabela.FieldCount() > 0)
        return;
    pTabela.AddField("Id", ftInteger);
    pTabela.AddField("Nome", ftString, 80);
    pTabela.AddField("VlVendaMin", ftCurrency);
    pTabela.AddField("Tipo", ftString, 2);
    pTabela.AddField("lkTipoDesc", ftString, 1);
    pTabela.AddField("Desconto", ftCurrency);
    pTabela.AddField("lkDesconto", ftString, 8);
}

std::string FecharEncomendasJux_CampanhaDescontoTexto(const std::string& pTipoDesc, Currency pDesconto)
{
    const std::string valor = pDesconto.Formatar(2, true);
    // Any kind other than "%", an empty one included, is shown as money.
    return pTipoDesc == "%" ? valor + " %" : "R$ " + valor;
}

namespace {

// Adds one channel row and derives its two lk fields from the kind and the discount, so the fixed
// first row and those read from the database are built alike.
void CampanhaIncluir(TVirtualTable& t, int id, const std::string& nome, Currency vendaMin, const std::string& tipo,
                     Currency desconto)
{
    t.Append();
    t.FieldByName("Id").AsInteger(id);
    t.FieldByName("Nome").AsString(nome);
    t.FieldByName("VlVendaMin").AsCurrency(vendaMin);
    t.FieldByName("Tipo").AsString(tipo);
    const std::string tipoDesc = cadastros::Clie01Promo_TipoToTipoDesc(tipo);
    t.FieldByName("lkTipoDesc").AsString(tipoDesc);
    t.FieldByName("Desconto").AsCurrency(desconto);
    t.FieldByName("lkDesconto").AsString(FecharEncomendasJux_CampanhaDescontoTexto(tipoDesc, desconto));
    t.Post();
}

} // namespace

// The order matters: the fields must exist before the table opens, and it must be open before it
// is emptied and filled. It may be called again to reload. Database errors are not caught, and
// since the old rows go first, a failed read leaves only the "Nenhuma campanha" row.
void FecharEncomendasJux_CampanhasCarregar(TIBCConnection& pBanco, TVirtualTable& pTabela, TDateTime pHoje)
{
    FecharEncomendasJux_CampanhasEstrutura(pTabela);
    if (!pTabela.Active())
        pTabela.Open();
    pTabela.FieldByName("Nome").DisplayLabel("Canal de Marketing");
    pTabela.EmptyDataSet();
    // With minimum sale 0 and discount 0 this row gives no discount as a percentage or as a value.
    CampanhaIncluir(pTabela, -1, "Nenhuma campanha", Currency(), "M%", Currency());
    TIBCQuery q(pBanco);
    // A null start or end leaves that side of the period open, and both end days are included.
    q.SQL("select ID, NOME, VLVENDAMIN, TIPO, DESCONTO from CLIE01_PROMO\r\n"
          "where ATIVO = 'A' and TIPO in ('M', 'M%', 'M$')\r\n"
          "  and (DATAINI is null or DATAINI <= :HOJE) and (DATAFIM is null or DATAFIM >= :HOJE2)\r\n"
          "order by NOME, ID");
    // The day goes in without its time; otherwise a campaign ending today would drop out after
    // midnight. The same day is bound under two names, one for each comparison.
    q.ParamByName("HOJE").AsDate(Trunc(pHoje));
    q.ParamByName("HOJE2").AsDate(Trunc(pHoje));
    q.Open();
    for (; !q.Eof(); q.Next())
        CampanhaIncluir(pTabela, q.FieldByName("ID").AsInteger(), q.FieldByName("NOME").AsString(),
                        q.FieldByName("VLVENDAMIN").AsCurrency(), q.FieldByName("TIPO").AsString(),
                        q.FieldByName("DESCONTO").AsCurrency());
    q.Close();
    // Leaves the cursor on "Nenhuma campanha", the row added first.
    pTabela.First();
}

Currency FecharEncomendasJux_CampanhaDesconto(const std::string& pTipoDesc, Currency pDesconto, Currency pVendaMin,
                                              Currency pTotalBruto, Currency pAtual)
{
    // A gross equal to the minimum qualifies: a minimum of 500.00 is met by 500.00 but not by
    // 499.99.
    if (pVendaMin > pTotalBruto)
        return Currency();
    // 5 on a gross of 1000.00 gives 50.00.
    if (pTipoDesc == "%")
        return core::ProporcaoCurr(pTotalBruto, pDesconto, Currency(100), 2);
    if (pTipoDesc == "$")
        return pDesconto;
    // A kind that is neither "%" nor "$" leaves the present marketing discount as it was, once the
    // minimum is met.
    return pAtual;
}

// The filter brings its own "where", so the statement passed in must not have one in its main
// query.
std::string FecharEncomendasJux_SqlTipoDocVenda(const std::string& pSqlInicial)
{
    const std::string filtro = "\r\n where ativo='A' and VER_VENDA = 'S' \r\n";
    // The filter goes before the statement's order, which stays the list's order.
    const std::string maiusculo = UpperCase(pSqlInicial);
    // The search runs on the upper-case copy to find the clause in any case, while the cuts below
    // use the original text at the same position. The last occurrence is taken, so an earlier one
    // in a subquery is not mistaken for the list's order.
    const size_t ordem = maiusculo.rfind("ORDER BY");
    if (ordem == std::string::npos)
        return pSqlInicial + filtro;
    return pSqlInicial.substr(0, ordem) + filtro + pSqlInicial.substr(ordem);
}

std::vector<TFecharFormaDePagto> FecharEncomendasJux_FormasDePagto(TDataSet& pTipoDoc, bool pLojaTemPOS)
{
    std::vector<TFecharFormaDePagto> r;
    // A closed table gives an empty list, for which FormaDePagtoIndice answers -1.
    if (!pTipoDoc.Active())
        return r;
    for (pTipoDoc.First(); !pTipoDoc.Eof(); pTipoDoc.Next()) {
        if (!pLojaTemPOS && pTipoDoc.FieldByName("TP_DOC").AsInteger() == 3)
            continue;
        r.push_back({pTipoDoc.FieldByName("CODIGO").AsString(), pTipoDoc.FieldByName("DESCRICAO").AsString()});
    }
    // The loop ran the table to its end; the cursor goes back to the first row, not to where the
    // caller had it.
    pTipoDoc.First();
    return r;
}

int FecharEncomendasJux_FormaDePagtoIndice(const std::vector<TFecharFormaDePagto>& pLista,
                                           const std::string& pCodigo)
{
    if (pLista.empty())
        return -1;
    // An empty code is never matched, even against a row whose code is blank, and falls to the
    // first entry. The comparison is exact, without trimming or padding.
    for (size_t i = 0; i < pLista.size(); ++i)
        if (!pCodigo.empty() && pLista[i].Codigo == pCodigo)
            return int(i);
    return 0;
}

// Returns at the first failure, so the order of the tests decides which message and field the user
// gets. An empty result, with Campo at Nenhum, means all passed. Missing entries give information
// boxes; a differing total and the rental checks give error boxes.
TFecharFalha FecharEncomendasJux_Validar(const TFecharEncomendasJuxCampos& c)
{
    auto info = [](TFecharCampo campo, const char* texto) { return TFecharFalha{campo, texto, false}; };
    auto erro = [](TFecharCampo campo, const char* texto) { return TFecharFalha{campo, texto, true}; };
    if (c.RespTecnicoObrigatorio && Trim(c.RespTecnico).empty())
        return info(TFecharCampo::RespTecnico, "O \"Responsável técnico\" deve preenchido!");
    if (Trim(c.CondicaoDescricao).empty())
        return info(TFecharCampo::Condicao, "Você deve informar a condição de pagamento!");
    if (Trim(c.CodClie).empty())
        return info(TFecharCampo::Cliente, "Selecione o cliente!");
    if (Trim(c.VendedorNome).empty())
        return info(TFecharCampo::Vendedor, "Você deve informar o vendedor!");
    if (Trim(c.FormaDePagto).empty())
        return info(TFecharCampo::FormaDePagto, "Selecione uma forma de pagamento!");
    // The total held by the screen is compared with one worked out again from its parts, which
    // catches a part changed without the total following. With parts that make 305.00, a screen
    // total of 300.00 is refused.
    if (Cent(c.TotalLiquido) !=
        FecharEncomendasJux_TotalLiquido(c.Frete, c.BrutoComDiariaMaisTaxas, c.Desconto, c.DescontoMarketing))
        return erro(TFecharCampo::Desconto, "Existe divergência entre no valor liquido!!");
    // The event checks below are for reservations; a return or a plain order ends here.
    if (c.TipoTela != shell::TipoTela_LocacaoReserva)
        return {};
    const TDateTime hoje = Trunc(c.DataHoje);
    // The typed text is tested before the dates, because a blank field would otherwise be reported
    // as a date before today.
    if (DataEmBranco(c.DataEventoIniTexto))
        return erro(TFecharCampo::DataEventoIni, "Selecione a data de inicio do evento!");
    if (DataEmBranco(c.DataEventoFimTexto))
        return erro(TFecharCampo::DataEventoFim, "Selecione a data de final do evento!");
    // Compared by day, so an event starting today is accepted at any hour.
    if (Trunc(c.DataEventoIni) < hoje)
        return erro(TFecharCampo::DataEventoIni, "Data de inicio do evento não pode ser inferior a data atual!");
    if (Trunc(c.DataEventoFim) < hoje)
        return erro(TFecharCampo::DataEventoFim, "Data de final do evento não pode ser inferior a data atual!");
    // The same day for start and end passes; DiariasPeriodo counts it as one day.
    if (Trunc(c.DataEventoFim) < Trunc(c.DataEventoIni))
        return erro(TFecharCampo::DataEventoIni, "A data inicial não pode ser superior a data final!");
    // The daily count multiplies the gross, so with 0 a reservation would come down to the
    // delivery fee alone.
    if (c.QtDiaria <= Currency())
        return erro(TFecharCampo::EntrQtDiaria, "O campo Qt.Dias não pode ser menor ou igual a zero!");
    if (c.Km < Currency())
        return erro(TFecharCampo::EntrKm, "O campo km não pode ser negativo!");
    return {};
}

// Builds the statement in parts and binds just the parameters those parts contain. pNome is
// cleared first, so it stays empty when nobody is found. Database errors pass to the caller.
bool FecharEncomendasJux_VendedorLocalizar(TIBCConnection& pBanco, const std::string& pCodigo, bool pRespTecnico,
                                           std::string& pNome)
{
    pNome.clear();
    TIBCQuery q(pBanco);
    std::string sql = " select VENDEDOR, NOMEVEND, COMISSAOVE  from VEND01 ";
    if (pRespTecnico)
        sql += " where (SITUACAO='A')    and (TipoVend is not null) and (TipoVend='RT')";
    else {
        sql += " where SITUACAO='A' ";
        if (!shell::vPar_VendedorTrabQualquerFilial)
            sql += " and LOJAVEND = :LOJA";
    }
    // "12" is looked up as "0012", the width the seller codes are compared in.
    const std::string codigo = core::Str_ZerosAEsquerda(pCodigo, 4);
    sql += " and VENDEDOR = " + cadastros::Clie01_ParametroTexto("VENDEDOR", codigo) + " order by NOMEVEND ";
    q.SQL(sql);
    // This must mirror the test that added the store condition above: LOJA exists in the statement
    // only then.
    if (!pRespTecnico && !shell::vPar_VendedorTrabQualquerFilial)
        q.ParamByName("LOJA").AsString(shell::vCfg_LOJA);
    q.ParamByName("VENDEDOR").AsString(codigo);
    q.Open();
    if (q.Eof())
        return false;
    pNome = q.FieldByName("NOMEVEND").AsString();
    return true;
}

TFecharClienteBusca FecharEncomendasJux_ClienteBuscaTipo(const std::string& pTexto, std::string& pValor)
{
    // A code is compared as typed; the document and phone branches below replace this value.
    pValor = pTexto;
    // The length is taken before trimming, so blanks around the text count. ClienteBuscar trims
    // and pads beforehand.
    if (pTexto.size() < 7)
        return TFecharClienteBusca::Codigo;
    const std::string aparado = Trim(pTexto);
    if (core::CnpjCpfValido(nullptr, aparado, false)) {
        pValor = aparado;
        return aparado.size() > 13 ? TFecharClienteBusca::Cnpj : TFecharClienteBusca::Cpf;
    }
    // Reached by any text of 7 or more characters that fails as a document, so a mistyped CPF or
    // CNPJ is searched as a phone.
    pValor = core::LimpaTelefone(pTexto, false);
    return TFecharClienteBusca::Telefone;
}

// Normalises the text, lets ClienteBuscaTipo choose the column, reads the customer and grades it
// by SIGLA. pCliente is filled for inactive and blocked customers too, so the caller must go by
// the result and not by whether there is data.
TFecharClienteResultado FecharEncomendasJux_ClienteBuscar(TIBCConnection& pBanco, const std::string& pTexto,
                                                          TFecharCliente& pCliente)
{
    // Emptied first so that a search that finds nobody does not leave the previous customer
    // behind.
    pCliente = {};
    std::string texto = Trim(pTexto);
    if (texto.empty())
        return TFecharClienteResultado::Ativo;
    // "123" becomes "000123"; at 6 characters it stays under the limit of 7 in ClienteBuscaTipo
    // and is searched as a code.
    if (texto.size() <= 6)
        texto = core::Str_ZerosAEsquerda(texto, 6);
    std::string valor;
    const TFecharClienteBusca tipo = FecharEncomendasJux_ClienteBuscaTipo(texto, valor);
    // Gives the parameter text to put in the condition; the typed value itself is bound further
    // down.
    auto v = [&valor](const char* nome) { return cadastros::Clie01_ParametroTexto(nome, valor); };
    std::string condicao;
    switch (tipo) {
    case TFecharClienteBusca::Codigo: condicao = "WHERE  (codclie=" + v("VALOR") + ")"; break;
    case TFecharClienteBusca::Cnpj: condicao = "WHERE  (c.CGC=" + v("VALOR") + ")"; break;
    case TFecharClienteBusca::Cpf: condicao = "where (c.CPF=" + v("VALOR") + ")"; break;
    case TFecharClienteBusca::Telefone:
        // One phone is sought in three columns, under three parameter names that each need their
        // own binding.
        condicao = "where (c.Tele=" + v("VALOR") + " or Tele2=" + v("VALOR2") + " or Tele3=" + v("VALOR3") + ")";
        break;
    }
    try {
        TIBCQuery q(pBanco);
        // A customer without state or city (the final consumer) is still found; its own UF and city stand.
        q.SQL("SELECT codclie, NOME, TELE, TELE2, TELE3, CPF, CGC, SIGLA, DOCCLIE, LIMITE, ENDE, BAIRRO, "
              "coalesce(cc.nome_municipio, c.CIDA) as Cida, coalesce(cf.uf, c.UF) as UF, CEP\r\n"
              "FROM Clie01 c\r\n"
              "     left join Cad_Uf cf on cf.uf_cod_ibge=c.cod_uf\r\n"
              "     left join Cad_Cidade cc on cc.municipio_cod_ibge=c.cod_cida\r\n" +
              condicao + "\r\n");
        q.ParamByName("VALOR").AsString(valor);
        // VALOR2 and VALOR3 are in the statement only for a phone search.
        if (tipo == TFecharClienteBusca::Telefone) {
            q.ParamByName("VALOR2").AsString(valor);
            q.ParamByName("VALOR3").AsString(valor);
        }
        q.Open();
        // The kind of search decides the answer: an unknown code is reported as such, while an
        // unknown document or phone can lead to a registration. When several customers share a
        // phone, the first row returned is used.
        if (q.Eof())
            return tipo == TFecharClienteBusca::Codigo ? TFecharClienteResultado::CodigoNaoEncontrado
                                                       : TFecharClienteResultado::DocumentoNaoEncontrado;
        auto campo = [&q](const char* nome) { return q.FieldByName(nome).AsString(); };
        pCliente.CodClie = campo("CODCLIE");
        pCliente.Nome = campo("NOME");
        pCliente.Tele = campo("TELE");
        pCliente.Tele2 = campo("TELE2");
        pCliente.Tele3 = campo("TELE3");
        pCliente.Cpf = campo("CPF");
        pCliente.Cgc = campo("CGC");
        pCliente.Sigla = campo("SIGLA");
        pCliente.DocClie = campo("DOCCLIE");
        pCliente.Limite = q.FieldByName("LIMITE").AsCurrency();
        pCliente.Ende = campo("ENDE");
        pCliente.Bairro = campo("BAIRRO");
        pCliente.Cida = campo("CIDA");
        pCliente.Uf = campo("UF");
        pCliente.Cep = campo("CEP");
        q.Close();
    } catch (const EDatabaseError&) {
        return TFecharClienteResultado::FalhaLeitura;
    }
    // The comparison is exact, so a blank SIGLA counts as blocked.
    if (pCliente.Sigla == "A")
        return TFecharClienteResultado::Ativo;
    return pCliente.Sigla == "I" ? TFecharClienteResultado::Inativo : TFecharClienteResultado::Bloqueado;
}

std::string FecharEncomendasJux_ClienteMensagem(TFecharClienteResultado pResultado)
{
    switch (pResultado) {
    case TFecharClienteResultado::CodigoNaoEncontrado: return "\"Código\" do cliente não encontrado !";
    case TFecharClienteResultado::DocumentoNaoEncontrado:
        // Under this profile the text is empty although nobody was found, so callers must test the
        // result and not the message.
        return shell::Empresa_Perfil("-JX") ? "" : "Cliente não encontrado!";
    case TFecharClienteResultado::Inativo: return "Cliente Inativo - Venda bloqueada !!!";
    case TFecharClienteResultado::Bloqueado: return "Cliente não encontrado - Venda bloqueada !!!";
    // A failed read also ends here with no text, as does an active customer.
    default: return "";
    }
}

std::string FecharEncomendasJux_ClienteDocumento(const TFecharCliente& pCliente)
{
    // Recognised by name, not by cClienteConsumidorFinal, ignoring case and outer blanks.
    if (UpperCase(Trim(pCliente.Nome)) == "CONSUMIDOR FINAL")
        return "";
    // A CNPJ of blanks only counts as absent and gives way to the CPF.
    return core::FormataCnpjCpf(Trim(pCliente.Cgc).empty() ? pCliente.Cpf : pCliente.Cgc);
}

bool FecharEncomendasJux_MesmoCliente(const std::string& pCodigo1, const std::string& pCodigo2)
{
    // "000123" and "123" are the same customer, and so are two empty codes.
    return core::TiraZerosEsquerda(pCodigo1, true) == core::TiraZerosEsquerda(pCodigo2, true);
}

TFecharCadastroBusca FecharEncomendasJux_CadastroBusca(const std::string& pTexto, std::string& pTipo,
                                                       std::string& pArgumento)
{
    // A blank field becomes "-1", which is short enough to end as a CODCLIE search.
    pArgumento = Trim(pTexto).empty() ? "-1" : core::ZerosEsquerda(pTexto, 6);
    // The padded length picks the kind: up to 6 a code, 14 a CNPJ if valid, more than 14 refused
    // as too long. From 7 to 13 a valid CPF is a CPF and the rest a phone. pTipo and pArgumento
    // are set even when the answer is a refusal, so only Pronta means they may be searched with.
    if (pArgumento.size() > 6 && Trim(pArgumento).size() > 13) {
        pTipo = "CNPJ";
        if (pArgumento.size() != 14)
            return TFecharCadastroBusca::CampoGrande;
        if (!core::CnpjValido(nullptr, pArgumento, false))
            return TFecharCadastroBusca::CnpjInvalido;
    } else if (pArgumento.size() > 6)
        pTipo = core::CpfValido(nullptr, pArgumento, false) ? "CPF" : "TELE";
    else
        pTipo = "CODCLIE";
    return TFecharCadastroBusca::Pronta;
}

} // namespace encomendas
