#include "vendas/uFrmVendasPreVenda.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

namespace vendas {

using cadastros::TMovi01_DescontoTipo;

std::vector<std::string> vPedidosCarregados;
Currency vPedidosCarregadosDesconto;
Currency vPedidosCarregadosFrete;

namespace {

const char* const kSqlQPlaca =
    "select p.PEDIDO, p.data, p.Dta_Proc, p.Dta_Producao, p.Dta_Fatu,\r\n"
    "       p.entr_endereco, p.entr_contato, p.entr_fone, p.entr_km, p.entr_taxa_entrega,\r\n"
    "       p.TRANSP,\r\n"
    "       p.vl_fatu, p.NF, p.NumNota, p.VENDEDOR, p.CODFORN, v.NOMEVEND, c.NOME, p.CODACES, p.Bruto,\r\n"
    "       (coalesce(P.Desconto, 0)+coalesce(P.Frete, 0)) as Desconto,\r\n"
    "       coalesce(P.Frete, 0) as Frete,\r\n"
    "       p.condicao, p.tpg, t.DESCRICAO, p.TPVENDA, p.CliePromoId\r\n"
    "from PEDI01 p\r\n"
    "left join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
    "left join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n"
    "left join TIPO_DOC t on (t.CODIGO = p.tpg)\r\n"
    "where (p.tipo = 'B')\r\n"
    "  and (p.PEDIDO = :pedido)";

const char* const kMsgDeadlock =
    "Falha ao gravar os dados. Outro usuário está utilizando recursos\rNecessários para finalizar a sua "
    "transação.Aguarde um momento e tente novamente.";

// The item writes run straight on the sale query: a failure must reach the rollback of AdicionaFisicamente with
// the engine's own text (a lock conflict says "deadlock"), not end in the SQL layer's box.
void Rodar(TIBCQuery& q, const std::string& sql, const core::TSqlParametros& parametros, bool abrir)
{
    q.Close();
    q.SQL(sql);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).Value(valor);
    if (abrir)
        q.Open();
    else
        q.ExecSQL();
}

TValor Dia(TDateTime d)
{
    return d == 0 ? TValor::Null() : TValor::Data(std::floor(d));
}

TValor TextoOuNull(const std::string& t)
{
    return t.empty() ? TValor::Null() : TValor(t);
}

// The database error of a write, in the words shown to the cashier.
EPreVendaGravar Falha(const std::exception& e)
{
    const std::string mensagem = e.what();
    if (LowerCase(mensagem).find("deadlock") != std::string::npos)
        return EPreVendaGravar(kMsgDeadlock);
    return EPreVendaGravar("Falha gravar os dados:\r\n" + mensagem);
}

} // namespace

// ---------------------------------------------------------------- tables

FiltroTemporario::FiltroTemporario(TDataSet& ds, const std::string& filtro)
    : m_ds(ds), m_texto(ds.Filter()), m_filtrado(ds.Filtered()), m_marca(ds.GetBookmark())
{
    m_ds.Filtered(false);
    m_ds.Filter(filtro);
    m_ds.Filtered(true);
}

FiltroTemporario::~FiltroTemporario()
{
    m_ds.Filtered(false);
    m_ds.Filter(m_texto);
    m_ds.Filtered(m_filtrado);
    if (m_marca >= 0)
        m_ds.GotoBookmark(m_marca);
}

void TFrmVendasTabelas::Movi01_Alimentar(const std::string& pOp, const TMovi01Item& i)
{
    if (i.Qtdade <= Currency())
        return;
    TVirtualTable& t = cdsMovi01;
    if (t.Locate("CodProd;Numero", {TValor(i.CodProd), TValor(i.Numero)}, 0)) {
        t.Edit();
    } else {
        t.Append();
        t.FieldByName("CodProd").AsString(i.CodProd);
        t.FieldByName("Numero").AsString(i.Numero);
        t.FieldByName("lkCodprodNumero").AsString(i.CodProd + i.Numero);
        t.FieldByName("lkProd01Descr").AsString(i.Descr);
        t.FieldByName("lkProd01Refe").AsString(i.Refe);
        t.FieldByName("PromoId").AsInteger(i.PromoId);
        t.FieldByName("CodArtigo").AsString(i.CodArtigo);
        t.FieldByName("Qtdade").AsFloat(0);
    }
    const double atual = t.FieldByName("Qtdade").AsFloat();
    const double q = i.Qtdade.ToDouble();
    t.FieldByName("Qtdade").AsFloat(pOp == "+" ? atual + q : pOp == "-" ? atual - q : q);
    t.FieldByName("Preco").AsCurrency(i.Preco);
    t.FieldByName("lkProd01Custo").AsCurrency(i.Custo);
    t.FieldByName("lkProd01Venda").AsCurrency(i.Venda);
    if (i.DescProdMax != Currency(-1))
        t.FieldByName("DescProdMax").AsCurrency(i.DescProdMax);
    if (i.Promocao != Currency(-1))
        t.FieldByName("lkProd01Promocao").AsCurrency(i.Promocao);
    t.Post();
}

void TFrmVendasTabelas::Movi01_Quantidades(const TCupomFiscal& pCupom, const TCupomFiscal::TRecalculo& r)
{
    if (cdsMovi01.IsEmpty())
        return;
    TField& qtdade = cdsMovi01.FieldByName("Qtdade");
    const auto definir = [&](const std::string& pItem) {
        const double q = pCupom.QuantidadeRecalculada(pItem).ToDouble();
        if (qtdade.AsFloat() == q)
            return;
        cdsMovi01.Edit();
        qtdade.AsFloat(q);
        cdsMovi01.Post();
    };
    if (r.Todos) {
        TField& codProd = cdsMovi01.FieldByName("CodProd");
        TField& numero = cdsMovi01.FieldByName("Numero");
        for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next())
            definir(codProd.AsString() + numero.AsString());
        return;
    }
    for (const auto& [item, q] : r.Itens)
        if (item.size() >= 5 &&
            cdsMovi01.Locate("CodProd;Numero", {TValor(item.substr(0, 5)), TValor(item.substr(5))}, 0))
            definir(item);
}

void TFrmVendasTabelas::Prod01NP_Registrar(const std::string& pCodProd, TDateTime pIni, TDateTime pFim,
                                           Currency pPromocao)
{
    if (cdsProd01NP.Locate("CodProd", TValor(pCodProd))) {
        cdsProd01NP.Edit();
    } else {
        cdsProd01NP.Append();
        cdsProd01NP.FieldByName("CodProd").AsString(pCodProd);
    }
    cdsProd01NP.FieldByName("Promocao").AsCurrency(pPromocao);
    cdsProd01NP.FieldByName("IniProm").AsDateTime(pIni);
    cdsProd01NP.FieldByName("FimProm").AsDateTime(pFim);
    cdsProd01NP.Post();
}

TFrmVendasTabelas::TFrmVendasTabelas()
{
    cdsMovi01.Name("cdsMovi01");
    cdsMovi01.CriarComCampos({{"CodProd", ftString, 5},         {"Numero", ftString, 3},
                              {"lkCodprodNumero", ftString, 8}, {"lkProd01Descr", ftString, 80},
                              {"lkProd01Refe", ftString, 20},   {"Qtdade", ftFloat},
                              {"Preco", ftCurrency},            {"lkTotalPreco", ftCurrency},
                              {"Promocao", ftBoolean},          {"DescProdMax", ftCurrency},
                              {"PromoId", ftInteger},           {"lkProd01Custo", ftCurrency},
                              {"lkProd01Venda", ftCurrency},    {"lkProd01Promocao", ftCurrency},
                              {"lkProd01ProdIcm", ftFloat},     {"lkProd01Icmi", ftCurrency},
                              {"lkProd01Sit_Trib", ftString, 4}, {"CodArtigo", ftString, 4}});
    cdsProd01NP.Name("cdsProd01NP");
    cdsProd01NP.CriarComCampos(
        {{"CodProd", ftString, 5}, {"Promocao", ftCurrency}, {"IniProm", ftDateTime}, {"FimProm", ftDateTime}});
    CdsProd01PromoTmp.Name("CdsProd01PromoTmp");
    CdsProd01PromoTmp.CriarComCampos(
        {{"Id", ftInteger}, {"Qtdade", ftFloat}, {"DescPerc", ftCurrency}, {"Tipo", ftString, 1}});
    cdsProd01_Promo.Name("cdsProd01_Promo");
    cdsProd01_Promo.CriarComCampos({{"Id", ftInteger},
                                    {"Descricao", ftString, 60},
                                    {"DataIni", ftDateTime},
                                    {"DataFim", ftDateTime},
                                    {"Tipo", ftString, 1}});
    cdsProd01_PromoDesc.Name("cdsProd01_PromoDesc");
    cdsProd01_PromoDesc.CriarComCampos({{"PromoId", ftInteger}, {"Qtdade", ftInteger}, {"DescPerc", ftCurrency}});
    cdsPedi01Sel.Name("cdsPedi01Sel");
    cdsPedi01Sel.CriarComCampos({{"Pedido", ftString, 20},
                                 {"NF", ftString, 6},
                                 {"TpVenda", ftString, 1},
                                 {"Vendedor", ftString, 4},
                                 {"NomeVend", ftString, 80},
                                 {"CodForn", ftString, 6},
                                 {"lkClie01Nome", ftString, 80},
                                 {"CodAcess", ftString, 3},
                                 {"Condicao", ftString, 3},
                                 {"Tp", ftString, 2},
                                 {"lkTipo_docDescricao", ftString, 20},
                                 {"Bruto", ftCurrency},
                                 {"Desconto", ftCurrency},
                                 {"Frete", ftCurrency},
                                 {"ValorLiguido", ftCurrency},
                                 {"Rece01Resto", ftCurrency},
                                 {"NumNota", ftString, 10},
                                 {"CliePromoId", ftInteger}});
    cdsPedi01Sel.FieldByName("lkClie01Nome").DisplayLabel("Cliente");
    cdsFrenteDeCaixaDescCampEmPromDesc.Name("cdsFrenteDeCaixaDescCampEmPromDesc");
    cdsFrenteDeCaixaDescCampEmPromDesc.CriarComCampos(
        {{"PromoId", ftInteger}, {"Qtdade", ftInteger}, {"DescPerc", ftCurrency}});
}

// ---------------------------------------------------------------- order header

void QPlaca_Limpar(TQPlaca& pQPlaca)
{
    pQPlaca = TQPlaca();
    const TDateTime hoje = shell::vDataHoje;
    pQPlaca.vQPlacaData = pQPlaca.vQPlacaDta_Proc = pQPlaca.vQPlacaDta_Producao = pQPlaca.vQPlacaDta_Fatu = hoje;
    pQPlaca.vQPlacaCliePromoId = -1;
    pQPlaca.vQplacaIsEmpty = true;
}

namespace {

void QPlaca_Copiar(TIBCQuery& pQuery, TQPlaca& q)
{
    auto texto = [&](const char* c) { return pQuery.FieldByName(c).AsString(); };
    auto valor = [&](const char* c) { return pQuery.FieldByName(c).AsCurrency(); };
    auto data = [&](const char* c) { return pQuery.FieldByName(c).AsDateTime(); };
    q.vQPlacaPEDIDO = texto("PEDIDO");
    q.vQPlacaData = data("data");
    q.vQPlacaDta_Proc = data("Dta_Proc");
    q.vQPlacaDta_Producao = data("Dta_Producao");
    q.vQPlacaDta_Fatu = data("Dta_Fatu");
    q.vQPlacaEntrEndereco = texto("entr_endereco");
    q.vQPlacaEntrContato = texto("entr_contato");
    q.vQPlacaEntrFone = texto("entr_fone");
    q.vQPlacaEntrKm = valor("entr_km");
    q.vQPlacaEntrTaxaEntrega = valor("entr_taxa_entrega");
    q.vQPlacaTRANSP = texto("TRANSP");
    q.vQPlacaVL_FATU = valor("vl_fatu");
    q.vQPlacaNF = texto("NF");
    q.vQPlacaNumNota = texto("NumNota");
    q.vQPlacaVENDEDOR = texto("VENDEDOR");
    q.vQPlacaCODFORN = texto("CODFORN");
    q.vQPlacaNOMEVEND = texto("NOMEVEND");
    q.vQPlacaNOME = texto("NOME");
    q.vQPlacaCODACES = texto("CODACES");
    q.vQPlacaBruto = valor("Bruto");
    q.vQPlacaDESCONTO = valor("Desconto");
    q.vQPlacaFrete = valor("Frete");
    q.vQPlacaCONDICAO = texto("condicao");
    q.vQPlacaTPG = texto("tpg");
    q.vQPlacaDESCRICAO = texto("DESCRICAO");
    q.vQPlacaTPVENDA = texto("TPVENDA");
    const TField& campanha = pQuery.FieldByName("CliePromoId");
    q.vQPlacaCliePromoId = campanha.IsNull() ? -1 : campanha.AsInteger();
    q.vQplacaIsEmpty = false;
}

} // namespace

bool ConsultaQPlaca(TIBCQuery& pQuery, const std::string& pPedido, TQPlaca& pQPlaca)
{
    if (!core::Sql_Abrir(pQuery, kSqlQPlaca, {{"pedido", pPedido}}, true) || pQuery.Eof()) {
        pQPlaca.vQplacaIsEmpty = true;
        return false;
    }
    QPlaca_Copiar(pQuery, pQPlaca);
    return true;
}

void Pedi01Sel_ValorLiguidoCalcular(TDataSet& pSel)
{
    pSel.FieldByName("ValorLiguido")
        .AsCurrency(pSel.FieldByName("Bruto").AsCurrency() + pSel.FieldByName("Frete").AsCurrency() -
                    pSel.FieldByName("Desconto").AsCurrency());
}

bool TFrmVendasPreVenda::ConsultaQPlaca(const std::string& pPedido)
{
    QPlaca_Limpar(m_qplaca);
    if (!shell::DMMaster)
        return false;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
    // A read that failed leaves the grouping table as it was.
    if (!core::Sql_Abrir(*q, kSqlQPlaca, {{"pedido", pPedido}}, true))
        return false;
    TVirtualTable& sel = m_tabelas.cdsPedi01Sel;
    if (!sel.Active())
        sel.Open();
    while (sel.Locate("Pedido", TValor(pPedido)))
        sel.Delete();
    if (q->Eof())
        return false;
    auto texto = [&](const char* c) { return q->FieldByName(c).AsString(); };
    auto valor = [&](const char* c) { return q->FieldByName(c).AsCurrency(); };
    sel.Append();
    sel.FieldByName("Pedido").AsString(pPedido);
    for (const char* c : {"NF", "NumNota"})
        sel.FieldByName(c).AsString(texto(c));
    sel.FieldByName("TpVenda").AsString(texto("TPVENDA"));
    sel.FieldByName("Vendedor").AsString(texto("VENDEDOR"));
    sel.FieldByName("NomeVend").AsString(texto("NOMEVEND"));
    sel.FieldByName("CodForn").AsString(texto("CODFORN"));
    sel.FieldByName("lkClie01Nome").AsString(texto("NOME"));
    sel.FieldByName("CodAcess").AsString(texto("CODACES"));
    sel.FieldByName("Condicao").AsString(texto("condicao"));
    sel.FieldByName("Tp").AsString(texto("tpg"));
    sel.FieldByName("lkTipo_docDescricao").AsString(texto("DESCRICAO"));
    for (const char* c : {"Bruto", "Desconto", "Frete"})
        sel.FieldByName(c).AsCurrency(valor(c));
    const TField& campanha = q->FieldByName("CliePromoId");
    sel.FieldByName("CliePromoId").AsInteger(campanha.IsNull() ? -1 : campanha.AsInteger());
    sel.Post();
    QPlaca_Copiar(*q, m_qplaca);
    return true;
}

// ---------------------------------------------------------------- the order in work, on disk

std::string VendaAberta_Arquivo()
{
    return shell::vPastaRaiz + "\\VendaAberta.txt";
}

std::string VendaAberta_Ler()
{
    std::ifstream f(CaminhoReal(VendaAberta_Arquivo()), std::ios::binary);
    std::string linha;
    if (!f || !std::getline(f, linha))
        return "";
    return Trim(Cp1252ParaUtf8(linha));
}

bool VendaAberta_Gravar(const std::string& pPedido)
{
    return core::ArquivoTexto_Salvar(VendaAberta_Arquivo(), pPedido, true);
}

bool VendaAberta_Apagar()
{
    return core::Arquivo_Apagar(VendaAberta_Arquivo(), false);
}

// ---------------------------------------------------------------- the screen's pre-sale

TFrmVendasPreVenda::TFrmVendasPreVenda(TFrmVendasTabelas& pTabelas, TQPlaca& pQPlaca)
    : m_tabelas(pTabelas), m_qplaca(pQPlaca)
{
}

int TFrmVendasPreVenda::IdTab() const
{
    return vPedi01IdTab ? vPedi01IdTab() : -1;
}

bool TFrmVendasPreVenda::AdicionaFisicamente(
    TMovi01_DescontoTipo& pDescontoTipo, TFrmVendasOperacaoTipo, const std::string& pPedido,
    const std::string& pCodProd, Currency pQtda, Currency pPrecoCusto, Currency pVrUnitario, Currency pPreco_Bruto,
    Currency pPercentualPromocao, const std::string&, std::string& pIdLote, std::string& pPrescritor,
    std::string& pCid, std::string& pNNotifMed, std::string& pDPrescrMed, std::string& pUsoProlongado,
    std::string& pPedidoTroca, std::string& pProd01_Dtec1)
{
    return Mudanca_Gravar(pDescontoTipo, pPedido, pCodProd, pQtda, pPrecoCusto, pVrUnitario, pPreco_Bruto,
                          pPercentualPromocao, pIdLote, pPrescritor, pCid, pNNotifMed, pDPrescrMed, pUsoProlongado,
                          pPedidoTroca, pProd01_Dtec1, false);
}

bool TFrmVendasPreVenda::RetiraFisicamente(const TCupomLinha& pLinha, const std::string& pPedido, Currency pQtda)
{
    TMovi01_DescontoTipo tipo = cadastros::Movi01_StrToDescontoTipo(pLinha.DescontoTipo);
    return Mudanca_Gravar(tipo, pPedido, pLinha.Codigo, -pQtda, pLinha.Custo, pLinha.Preco, pLinha.Venda, Currency(),
                          pLinha.IdLote, pLinha.Prescritor, pLinha.Cid, pLinha.NNotifMed, pLinha.DPrescrMed,
                          pLinha.UsoProlongado, pLinha.PedidoTroca, pLinha.ProdPai, true);
}

bool TFrmVendasPreVenda::Mudanca_Gravar(
    TMovi01_DescontoTipo& pDescontoTipo, const std::string& pPedido, const std::string& pCodProd, Currency pQtda,
    Currency pPrecoCusto, Currency pVrUnitario, Currency pPreco_Bruto, Currency pPercentualPromocao,
    const std::string& pIdLote, const std::string& pPrescritor, const std::string& pCid,
    const std::string& pNNotifMed, const std::string& pDPrescrMed, const std::string& pUsoProlongado,
    const std::string& pPedidoTroca, const std::string& pProd01_Dtec1, bool pDescontoZerar)
{
    if (!shell::vLojaMod_frmEncomendas)
        return true;
    if (!shell::DMMaster)
        return false;
    try {
        // Inside the caller's transaction its owner commits or rolls back every write at once; alone, the call is
        // a step of the sale transaction, cleaned by a commit first.
        std::optional<core::TTransacaoEscopo> passo;
        if (!m_transacaoDoChamador) {
            passo.emplace(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
            if (!passo->Iniciada())
                return false;
            passo->Reter();
        }
        Currency total;
        const bool gravou =
            Movi01_RegravarItem(pDescontoTipo, pPedido, pCodProd, pQtda, pPrecoCusto, pVrUnitario, pPreco_Bruto,
                                pPercentualPromocao, pIdLote, pPrescritor, pCid, pNNotifMed, pDPrescrMed,
                                pUsoProlongado, pPedidoTroca, pProd01_Dtec1) &&
            Pedi01_Totalizar(pPedido, total) && (!pDescontoZerar || Pedi01_DescontoZerar(pPedido)) &&
            (Ganchos_PafEcfHomologado() || Rece01_Ratear(pPedido, total));
        // The product's row is already deleted in the transaction: nothing of this call may be committed by the
        // next one (leaving the step rolls it back).
        if (!gravou)
            return false;
        if (!passo)
            return true;
        passo->Confirmar();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Falha(e);
    }
    Cabecalho_Recarregar(pPedido);
    return true;
}

void TFrmVendasPreVenda::Cabecalho_Recarregar(const std::string& pPedido)
{
    ConsultaQPlaca(pPedido);
}

// ---------------------------------------------------------------- the caller's transaction

TPreVendaTransacao::TPreVendaTransacao(TFrmVendasPreVenda& pPreVenda) : m_preVenda(pPreVenda)
{
    if (!shell::vLojaMod_frmEncomendas) {
        m_iniciada = true;
        return;
    }
    if (!shell::DMMaster)
        return;
    try {
        auto passo = std::make_unique<core::TTransacaoEscopo>(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        if (!passo->Iniciada())
            return;
        // What ran before in the sale transaction is not part of these writes.
        passo->Reter();
        m_passo = std::move(passo);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Falha(e);
    }
    m_iniciada = true;
    m_preVenda.m_transacaoDoChamador = true;
}

TPreVendaTransacao::~TPreVendaTransacao()
{
    // Not confirmed: the step rolls back with m_passo.
    if (m_passo)
        m_preVenda.m_transacaoDoChamador = false;
}

void TPreVendaTransacao::Confirmar(const std::string& pPedido)
{
    if (!m_passo)
        return;
    m_preVenda.m_transacaoDoChamador = false;
    const auto passo = std::move(m_passo);
    try {
        passo->Confirmar();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Falha(e);
    }
    m_preVenda.Cabecalho_Recarregar(pPedido);
}

bool TFrmVendasPreVenda::Movi01_RegravarItem(
    TMovi01_DescontoTipo pDescontoTipo, const std::string& pPedido, const std::string& pCodProd, Currency pQtda,
    Currency pPrecoCusto, Currency pVrUnitario, Currency pPreco_Bruto, Currency pPercentualPromocao,
    const std::string& pIdLote, const std::string& pPrescritor, const std::string& pCid,
    const std::string& pNNotifMed, const std::string& pDPrescrMed, const std::string& pUsoProlongado,
    const std::string& pPedidoTroca, const std::string& pProd01_Dtec1)
{
    TIBCQuery& q = shell::DMMaster->executa;
    const std::string codProd = pCodProd.substr(0, 5);
    const std::string numero = pCodProd.size() > 5 ? pCodProd.substr(5, 3) : std::string();
    const core::TSqlParametros item{{"PEDIDO", pPedido}, {"CODPROD", codProd}, {"NUMERO", numero}};

    Currency comissao;
    const bool comissaoDoProduto = shell::vPar_Venda_TipoComissao == 1;
    if (comissaoDoProduto) {
        if (!core::Sql_Abrir(q, "select p.Comissao from Prod01 p where p.CodProd=:CODPROD", {{"CODPROD", codProd}},
                             true))
            return false;
        if (!q.Eof())
            comissao = q.FieldByName("Comissao").AsCurrency();
    }

    // Returned items ("B" marked T5, and "5") count against the sold ones. The item's statements keep the product
    // out of the index choice (|| ''): its rows are found among the order's, never through the product's history.
    Rodar(q,
          "select sum(case when (m.tipo = 'B' and m.pedidoorigem is not distinct from 'T5') or (m.tipo = '5')\r\n"
          "                then -m.qtdade else m.qtdade end) as Qtdade\r\n"
          "from movi01 m\r\n"
          "where (m.pedido = :PEDIDO) and (m.codprod || '' = :CODPROD) and (m.numero || '' = :NUMERO)\r\n"
          "  and (m.tipo in ('B', '1', '5'))",
          item, true);
    const Currency liquida = q.FieldByName("Qtdade").AsCurrency() + pQtda;
    q.Close();

    Rodar(q,
          "delete from movi01 m\r\n"
          "where (m.pedido = :PEDIDO) and (m.codprod || '' = :CODPROD) and (m.numero || '' = :NUMERO)\r\n"
          "  and (m.tipo in ('B', '1', '5'))",
          item, false);
    if (liquida == Currency())
        return true;

    std::string descontoTipo;
    TDateTime promoIni = 0, promoFim = 0;
    DescontoTipoTexto(pDescontoTipo, codProd, numero, pCodProd, descontoTipo, promoIni, promoFim);

    shell::TMovi01Item m;
    m.Pedido = pPedido;
    m.PedidoOrigem = liquida < Currency() ? "T5" : "";
    m.Ambiente = LblAmbiente ? LblAmbiente() : std::string();
    m.Loja = shell::vCfg_LOJA;
    m.Tipo = "B";
    m.CodProd = codProd;
    m.Numero = numero;
    m.Dta_Ped = shell::vDataHoje;
    m.Qtdade = liquida < Currency() ? -liquida : liquida;
    m.Preco = pVrUnitario;
    m.PCusto = pPrecoCusto;
    m.Preco_Bruto = pPreco_Bruto;
    m.Desconto = pPercentualPromocao;
    m.IdLote = pIdLote;
    m.IdPrescritor = pPrescritor;
    m.Cid = pCid;
    m.NNotifMed = pNNotifMed;
    m.DPrescrMed = pDPrescrMed;
    m.UsoProlongado = pUsoProlongado;
    m.PedidoTroca = pPedidoTroca;
    m.ProdPai = pProd01_Dtec1;
    m.DescontoTipo = descontoTipo;
    if (!shell::Movi01_Incluir(q, m))
        return false;

    if (comissaoDoProduto)
        Rodar(q,
              "update movi01 m set m.ipi = (select p.comissao from prod01 p where p.codprod = m.codprod)\r\n"
              "where (m.pedido = :PEDIDO) and (m.tipo = 'B')\r\n"
              "  and (m.codprod || '' = :CODPROD) and (m.numero || '' = :NUMERO)",
              item, false);

    core::TSqlParametros tabela = item;
    tabela.push_back({"IPI", comissao});
    std::string idTab = "null";
    if (IdTab() > 0) {
        idTab = "(select ptpi.idtab from Prod01_TabPrecoItem ptpi\r\n"
                "            where (ptpi.idtab = :IDTAB) and (ptpi.codprod = m.codprod))";
        tabela.push_back({"IDTAB", IdTab()});
    }
    Rodar(q,
          "update movi01 m set m.ipi = :IPI, m.IdTab = " + idTab +
              "\r\nwhere (m.pedido = :PEDIDO) and (m.codprod || '' = :CODPROD) and (m.numero || '' = :NUMERO)",
          tabela, false);

    if (pDescontoTipo == cadastros::tdCampanha) {
        // Every item of the same campaign carries its current tier.
        Rodar(q,
              "update movi01 m set m.DescontoTipo = :DESCONTOTIPO, m.PromoIni = :PROMOINI, m.PromoFim = :PROMOFIM\r\n"
              "where (m.pedido = :PEDIDO) and (m.tipo in ('1', '5', 'B'))\r\n"
              "  and (m.codprod in (select p.codprod from prod01 p\r\n"
              "                     where p.promoid = (select p2.promoid from prod01 p2\r\n"
              "                                        where p2.codprod = :CODPROD)))",
              {{"DESCONTOTIPO", TextoOuNull(descontoTipo)}, {"PROMOINI", Dia(promoIni)}, {"PROMOFIM", Dia(promoFim)},
               {"PEDIDO", pPedido}, {"CODPROD", codProd}},
              false);
    } else {
        core::TSqlParametros desconto = item;
        desconto.push_back({"DESCONTOTIPO", TextoOuNull(descontoTipo)});
        std::string datas;
        if (promoIni != 0) {
            datas += ", m.PromoIni = :PROMOINI";
            desconto.push_back({"PROMOINI", Dia(promoIni)});
        }
        if (promoFim != 0) {
            datas += ", m.PromoFim = :PROMOFIM";
            desconto.push_back({"PROMOFIM", Dia(promoFim)});
        }
        Rodar(q,
              "update movi01 m set m.DescontoTipo = :DESCONTOTIPO" + datas +
                  "\r\nwhere (m.pedido = :PEDIDO) and (m.codprod || '' = :CODPROD) and (m.numero || '' = :NUMERO)",
              desconto, false);
    }
    return true;
}

void TFrmVendasPreVenda::DescontoTipoTexto(TMovi01_DescontoTipo pDescontoTipo, const std::string& pCodProd,
                                           const std::string& pNumero, const std::string& pCodigoCompleto,
                                           std::string& pTexto, TDateTime& pIni, TDateTime& pFim)
{
    pTexto = cadastros::Movi01_DescontoTipoToStr(pDescontoTipo);
    pIni = pFim = 0;
    switch (pDescontoTipo) {
    case cadastros::tdPromocao: {
        TVirtualTable& np = m_tabelas.cdsProd01NP;
        pIni = np.Lookup("CodProd", {pCodProd}, "IniProm").AsDateTime();
        pFim = np.Lookup("CodProd", {pCodProd}, "FimProm").AsDateTime();
        break;
    }
    case cadastros::tdCampanha: {
        const TValor id = m_tabelas.cdsMovi01.Lookup("CodProd;Numero", {pCodProd, pNumero}, "PromoId");
        if (id.IsNull())
            break;
        const std::string filtroId = "Id = " + IntToStr(id.AsInteger());
        double quantidade = 0;
        {
            FiltroTemporario f(m_tabelas.CdsProd01PromoTmp, filtroId);
            if (m_tabelas.CdsProd01PromoTmp.IsEmpty())
                break;
            m_tabelas.CdsProd01PromoTmp.First();
            quantidade = m_tabelas.CdsProd01PromoTmp.FieldByName("Qtdade").AsFloat();
        }
        // The highest tier the campaign's quantity reaches; 0 while it reaches none.
        int faixa = 0;
        {
            TVirtualTable& faixas = m_tabelas.cdsProd01_PromoDesc;
            FiltroTemporario f(faixas, "PromoId = " + IntToStr(id.AsInteger()));
            for (faixas.First(); !faixas.Eof(); faixas.Next()) {
                const int qt = faixas.FieldByName("Qtdade").AsInteger();
                if (qt <= quantidade && qt > faixa)
                    faixa = qt;
            }
        }
        pTexto += ":" + IntToStr(id.AsInteger()) + ";" + IntToStr(faixa);
        TVirtualTable& promo = m_tabelas.cdsProd01_Promo;
        FiltroTemporario f(promo, filtroId);
        if (!promo.IsEmpty()) {
            promo.First();
            pIni = promo.FieldByName("DataIni").AsDateTime();
            pFim = promo.FieldByName("DataFim").AsDateTime();
        }
        break;
    }
    case cadastros::tdKit:
        // The kit's own code and sequence after the component's "k".
        pTexto += ":" + (pCodigoCompleto.size() > 9 ? pCodigoCompleto.substr(9, 12) : std::string());
        break;
    default:
        break;
    }
}

bool TFrmVendasPreVenda::Pedi01_Totalizar(const std::string& pPedido, Currency& pTotal)
{
    TIBCQuery& q = shell::DMMaster->executa;
    Rodar(q,
          "select coalesce(sum(case when m.pedidoorigem is not distinct from 'T5' then -(m.preco * m.qtdade)\r\n"
          "                         else m.preco * m.qtdade end), 0) as Total\r\n"
          "from movi01 m\r\n"
          "where (m.pedido = :PEDIDO) and (m.tipo = 'B')",
          {{"PEDIDO", pPedido}}, true);
    pTotal = q.FieldByName("Total").AsCurrency();
    q.Close();
    const int idTab = IdTab();
    Rodar(q, "update pedi01 p set p.bruto = :TOTAL, p.vl_fatu = :TOTAL, p.idtab = :IDTAB where p.pedido = :PEDIDO",
          {{"TOTAL", pTotal}, {"IDTAB", idTab > 0 ? TValor(idTab) : TValor::Null()}, {"PEDIDO", pPedido}}, false);
    return true;
}

bool TFrmVendasPreVenda::Pedi01_DescontoZerar(const std::string& pPedido)
{
    Rodar(shell::DMMaster->executa, "update pedi01 p set p.desconto = 0 where p.pedido = :PEDIDO",
          {{"PEDIDO", pPedido}}, false);
    return true;
}

bool TFrmVendasPreVenda::Rece01_Ratear(const std::string& pPedido, Currency pTotal)
{
    TIBCQuery& q = shell::DMMaster->executa;
    Rodar(q,
          "select coalesce(p.desconto, 0) as Desconto,\r\n"
          "       (select count(*) from rece01 r where r.pedido = p.pedido) as Parcelas,\r\n"
          "       (select coalesce(sum(r.vl_devi), 0) from rece01 r where r.pedido = p.pedido) as Soma\r\n"
          "from pedi01 p\r\n"
          "where (p.pedido = :PEDIDO)",
          {{"PEDIDO", pPedido}}, true);
    if (q.Eof()) {
        q.Close();
        return true;
    }
    const Currency valor = pTotal - q.FieldByName("Desconto").AsCurrency();
    const int quantas = q.FieldByName("Parcelas").AsInteger();
    const Currency soma = q.FieldByName("Soma").AsCurrency();
    q.Close();
    if (quantas <= 0 || valor == soma)
        return true;

    // In installment-number order (the numbers are texts: shorter ones first), so the first ones take the cents.
    Rodar(q,
          "select r.parcela, r.vl_pago from rece01 r where (r.pedido = :PEDIDO)\r\n"
          "order by char_length(trim(r.parcela)), trim(r.parcela)",
          {{"PEDIDO", pPedido}}, true);
    struct Parcela {
        std::string numero;
        bool paga;
    };
    std::vector<Parcela> lidas;
    for (; !q.Eof(); q.Next())
        lidas.push_back({q.FieldByName("parcela").AsString(), q.FieldByName("vl_pago").AsCurrency() > Currency()});
    q.Close();
    // Equal parts, each cut to whole cents, the cents left over one each to the first installments.
    const std::vector<Currency> valores =
        core::Valor_Ratear(valor, std::vector<Currency>(lidas.size(), Currency(1)), Currency(int(lidas.size())),
                           core::TRateioResto::CentavosAosPrimeiros);
    for (size_t i = 0; i < lidas.size(); ++i) {
        // A paid installment keeps its payment equal to what it owes.
        Rodar(q,
              std::string("update rece01 set vl_devi = :VALOR") + (lidas[i].paga ? ", vl_pago = :VALOR" : "") +
                  " where (pedido = :PEDIDO) and (parcela = :PARCELA)",
              {{"VALOR", valores[i]}, {"PEDIDO", pPedido}, {"PARCELA", lidas[i].numero}}, false);
    }
    return true;
}

// ---------------------------------------------------------------- loading orders

void TFrmVendasPreVenda::Encomenda_ComandaResolver(std::string& pPedido)
{
    if (!shell::DMMaster)
        return;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
    if (core::Sql_Abrir(*q,
                        "select p.Pedido from Pedi01 p\r\n"
                        "where (p.Tipo = 'B') and (p.Loja = :LOJA) and (p.NumNota = :NUMNOTA)",
                        {{"LOJA", shell::vCfg_LOJA}, {"NUMNOTA", pPedido}}, true) &&
        !q->Eof())
        pPedido = q->FieldByName("Pedido").AsString();
}

bool TFrmVendasPreVenda::Encomenda_Carregar(TForm* pChamadoPeloForm, std::string& pPedido, bool pVerificarAberta,
                                            bool pResolverComanda)
{
    if (!shell::DMMaster || !shell::DmPedido)
        return false;
    if (shell::vCfg_POSSUI_BALANCA && pResolverComanda)
        Encomenda_ComandaResolver(pPedido);

    if (m_tabelas.cdsPedi01Sel.Active() && !m_tabelas.cdsPedi01Sel.Lookup("Pedido", {pPedido}, "Pedido").IsNull()) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Não é possível agrupar esse pedido, ele já consta agrupado!",
                                 core::cCaixaPadrao);
        return false;
    }

    if (!shell::vPar_Venda_HabilitarTelaSimplificada && pVerificarAberta &&
        shell::DmPedido->VerificaPedi01VendaAberta(shell::DMMaster->Consulta, pPedido) &&
        !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            pChamadoPeloForm, "cbGerente",
            "Essa encomenda consta aberta\r\nem outro terminal.\r\nApenas o gerente tem autorização!", true))
        return false;

    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
    if (!vendas::ConsultaQPlaca(*q, pPedido, m_qplaca)) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Pedido não encontrado!", core::cCaixaPadrao);
        if (CodigoBarra_Limpar)
            CodigoBarra_Limpar(true, true);
        return false;
    }
    if (m_qplaca.vQPlacaCODACES != "A" && m_qplaca.vQPlacaCODACES != "L") {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Pedido não encontrado!", core::cCaixaPadrao);
        if (CodigoBarra_Limpar)
            CodigoBarra_Limpar(true, false);
        return false;
    }

    if (!CarregarListView || !CarregarListView(pPedido)) {
        if (Inicializar)
            Inicializar();
        return false;
    }

    FPedido = pPedido;
    if (std::find(vPedidosCarregados.begin(), vPedidosCarregados.end(), pPedido) == vPedidosCarregados.end())
        vPedidosCarregados.push_back(pPedido);
    Comanda_Mostrar(m_qplaca.vQPlacaNumNota);
    vPedidosCarregadosDesconto += m_qplaca.vQPlacaDESCONTO;
    vPedidosCarregadosFrete += m_qplaca.vQPlacaFrete;
    if (CodigoBarra_PainelEsconder)
        CodigoBarra_PainelEsconder();
    if (LblUltimaVenda)
        LblUltimaVenda(pPedido);
    if (CodigoBarra_Limpar)
        CodigoBarra_Limpar(false, false);
    VendaAberta_Gravar(pPedido);
    return true;
}

bool TFrmVendasPreVenda::Encomenda_PesquisarECarregar(TForm* pChamadoPeloForm, const std::string& pPedido)
{
    std::string pedido = pPedido;
    if (pedido.empty() && (!PesquisarEncomenda || !PesquisarEncomenda(pChamadoPeloForm, pedido) || pedido.empty()))
        return false;
    return Encomenda_Carregar(pChamadoPeloForm, pedido, true, false);
}

void TFrmVendasPreVenda::Comanda_Mostrar(const std::string& pComanda)
{
    vQPlacaComanda = Trim(pComanda);
    if (LblComanda)
        LblComanda(vQPlacaComanda.empty() ? std::string() : "Comanda " + vQPlacaComanda);
}

// ---------------------------------------------------------------- grouped orders

bool TFrmVendasPreVenda::ExitePedi01All(TIBCQuery& pIBCQuery)
{
    if (!shell::DmPedido)
        return false;
    TVirtualTable& sel = m_tabelas.cdsPedi01Sel;
    if (!sel.Active())
        return true;
    const int marca = sel.GetBookmark();
    bool todos = true;
    for (sel.First(); todos && !sel.Eof(); sel.Next())
        todos = shell::DmPedido->ExitePedi01(pIBCQuery, sel.FieldByName("Pedido").AsString());
    if (marca >= 0)
        sel.GotoBookmark(marca);
    return todos;
}

void TFrmVendasPreVenda::Pedi01Rece01RestoInicialAll()
{
    TVirtualTable& sel = m_tabelas.cdsPedi01Sel;
    if (!sel.Active())
        return;
    for (sel.First(); !sel.Eof(); sel.Next()) {
        sel.Edit();
        sel.FieldByName("Rece01Resto").AsCurrency(sel.FieldByName("ValorLiguido").AsCurrency());
        sel.Post();
    }
}

bool TFrmVendasPreVenda::Pedi01Sel_LiberarTodos()
{
    if (!shell::DMMaster || !shell::DmPedido)
        return false;
    TVirtualTable& sel = m_tabelas.cdsPedi01Sel;
    if (!sel.Active() || sel.IsEmpty())
        return true;
    // A mark that had to wait for this transaction (the row held elsewhere) is in it: all of them or none.
    core::TTransacaoEscopo t(shell::DMMaster->IBServer);
    if (!t.Iniciada())
        return false;
    bool liberou = true;
    for (sel.First(); liberou && !sel.Eof(); sel.Next())
        liberou = shell::DmPedido->Pedi01VendaAbrir(t.Query(), t.Transacao(), sel.FieldByName("Pedido").AsString(),
                                                    false);
    return liberou && t.Confirmar();
}

} // namespace vendas
