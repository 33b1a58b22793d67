// uFecharVendaAbertura.cpp
#include "fechamento/uFecharVendaAbertura.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>

namespace fechamento {

namespace {

// "TP_DOC in (...)" of the kinds; "1<>1" offers none.
std::string TpDocEm(const std::vector<int>& pTipos)
{
    // An empty list would give "in ()", which is not valid SQL; the false comparison keeps the
    // statement running and returns no row.
    if (pTipos.empty())
        return "1<>1";
    std::string s = "t.TP_DOC in (";
    // The comma goes before each kind but the first: {1, 2, 9} becomes "t.TP_DOC in (1,2,9)".
    for (size_t i = 0; i < pTipos.size(); ++i)
        s += (i ? "," : "") + std::to_string(pTipos[i]);
    return s + ")";
}

// TRN Centre and ePharma: the common documents unless the subsidy pays the whole net price, plus the program's.
std::vector<int> TiposDoSubsidio(const TFecharVendaConvenio& c, int pDoPrograma)
{
    // With program kind 9, a subsidy of 30 on a net price of 100 gives {1,2,3,4,9}, and a subsidy
    // of 100 on 100 gives {9} alone. Zero for both gives an empty list, which TpDocEm turns into
    // no document.
    std::vector<int> t;
    if (c.Subsidio < c.PrecoLiquido)
        t = {1, 2, 3, 4};
    if (c.Subsidio != Currency())
        t.push_back(pDoPrograma);
    return t;
}

} // namespace

// The text is a bare condition on the alias t, so it only fits a statement that names Tipo_Doc as
// t. It carries no outer parentheses; Abertura_Documentos adds them.
std::string Abertura_TipoDocRestricao(const TFecharVendaConvenio& c)
{
    switch (c.Programa) {
    case TFecharVendaConvenio::Vidalink: {
        std::vector<int> t{1, 2, 3, 4};
        if (c.VidalinkTotal > Currency())
            t.push_back(7);
        return TpDocEm(t);
    }
    case TFecharVendaConvenio::TrnCentre:
        return TpDocEm(TiposDoSubsidio(c, 9));
    case TFecharVendaConvenio::EPharma:
        return TpDocEm(TiposDoSubsidio(c, 14));
    case TFecharVendaConvenio::Funcional: {
        // The two amounts count independently: ValorVista 50 with ValorCartao 20 gives kinds 1, 2,
        // 3, 4 and 10, while ValorCartao alone gives only 10.
        std::vector<int> t;
        if (c.ValorVista != Currency())
            t = {1, 2, 3, 4};
        if (c.ValorCartao != Currency())
            t.push_back(10);
        return TpDocEm(t);
    }
    case TFecharVendaConvenio::Nenhum:
        break;
    }
    // Without a program the rule excludes instead of listing, so a new TP_DOC value is offered
    // without a change here. A null TP_DOC fails "not in" and its row is left out.
    return "t.TP_DOC not in (7,9,14)";
}

TFecharVendaDocumentos Abertura_Documentos(TIBCQuery& pQuery, const TFecharVendaConvenio& pConvenio,
                                           bool pLojaTemPOS)
{
    // The restriction is built from fixed kinds only: nothing typed reaches the statement.
    pQuery.Close();
    // "order by 1" sorts by the computed rank: kinds 1, 4, 3, 2 rank 1 to 4 and the others share
    // 10, with description and code settling ties. The parentheses keep the restriction a single
    // term among the "and" conditions.
    pQuery.SQL("select case t.tp_doc when 1 then 1 when 4 then 2 when 3 then 3 when 2 then 4 else 10 end as "
               "LKIDORDER, t.CODIGO, t.DESCRICAO, t.TP_DOC, t.CARTAO\r\n"
               "from Tipo_Doc t\r\n"
               "where (t.ATIVO='A') and (t.VER_VENDA='S') and (" +
               Abertura_TipoDocRestricao(pConvenio) + ")\r\norder by 1, t.DESCRICAO, t.CODIGO");
    pQuery.Open();
    TFecharVendaDocumentos r;
    for (; !pQuery.Eof(); pQuery.Next()) {
        TFecharVendaDocumento d;
        d.Codigo = Trim(pQuery.FieldByName("CODIGO").AsString());
        d.Descricao = pQuery.FieldByName("DESCRICAO").AsString();
        d.TpDoc = pQuery.FieldByName("TP_DOC").AsInteger();
        d.Cartao = pQuery.FieldByName("CARTAO").AsString();
        // The skip comes before the lists are filled, so a document left out here reaches neither
        // list and cannot become the exchange document either.
        if (d.TpDoc == 3 && !pLojaTemPOS)
            continue;
        // Kinds 7 and 8 stay in Lista, so positions differ between the two lists: kinds 1, 7, 4
        // put the last one at index 2 of Lista but index 1 of PickList.
        if (d.TpDoc != 7 && d.TpDoc != 8)
            r.PickList.push_back(d.Descricao);
        // The first match in the query's order wins; later ones are passed over once a code is
        // held.
        if (r.CodigoTroca.empty() && cadastros::TipoDoc_TpDocToTipo(d.Descricao, d.TpDoc) == 0)
            r.CodigoTroca = d.Codigo;
        r.Lista.push_back(d);
    }
    pQuery.Close();
    return r;
}

TFecharVendaConvenio Abertura_ConvenioDaVenda()
{
    // The first program that answers wins, in the order of the tests, and the others are not
    // asked. Each module pointer is tested before its call because it may be null. Amounts that a
    // branch does not fill keep their defaults.
    TFecharVendaConvenio c;
    if (farmacia::DmVidaLink && farmacia::DmVidaLink->ConsultaFeita(false)) {
        c.Programa = TFecharVendaConvenio::Vidalink;
        c.PrecoConv = farmacia::DmVidaLink->vVendaSoma_PrecoConvVidalink;
    } else if (farmacia::DmTrnCentre && farmacia::DmTrnCentre->ConsultaFeita(nullptr, false)) {
        c.Programa = TFecharVendaConvenio::TrnCentre;
        c.PrecoConv = farmacia::DmTrnCentre->vVendaSoma_PrecoConvVidalink;
        c.Subsidio = farmacia::DmTrnCentre->vVendaSoma_Subsidio;
        c.PrecoLiquido = farmacia::DmTrnCentre->vVendaSoma_PrecoLiquido;
    } else if (farmacia::DmEPharmaWeb && farmacia::DmEPharmaWeb->ConsultaFeita(nullptr, false)) {
        // The documents offered depend on the program's share against the net price: both are needed.
        c.Programa = TFecharVendaConvenio::EPharma;
        c.Subsidio = farmacia::DmEPharmaWeb->vVendaSoma_Subsidio;
        c.PrecoLiquido = farmacia::DmEPharmaWeb->vVendaSoma_PrecoLiquido;
    } else if (farmacia::DmFuncional && farmacia::DmFuncional->ConsultaFeita(nullptr, false)) {
        c.Programa = TFecharVendaConvenio::Funcional;
    }
    return c;
}

bool Abertura_CondicaoDoConvenio(TIBCQuery& pQuery, const std::string& pArea, std::string& pCondicao)
{
    pQuery.Close();
    pQuery.SQL("select condicao, descr from cond01 \r\nwhere (codarea=:CODAREA) and (pagto=99)");
    pQuery.ParamByName("CODAREA").AsString(pArea);
    pQuery.Open();
    // Eof and the field are read before the close, since the closed query no longer holds the row.
    // Without a row, pCondicao keeps what the caller had in it.
    const bool achou = !pQuery.Eof();
    if (achou)
        pCondicao = Trim(pQuery.FieldByName("CONDICAO").AsString());
    pQuery.Close();
    return achou;
}

bool Abertura_BoletoVisivel(bool pTelaSimplificada)
{
    return !pTelaSimplificada && shell::Empresa_PerfilEntre({"ZUV", "QUV", "QJX", "KWZ"});
}

bool Abertura_LocacaoVisivel(const std::string& pTipoTela) { return pTipoTela == cTipoTela_LocacaoLocacao; }

TFecharVendaAberturaTela Abertura_DaEstacao(const std::string& pTipoTela)
{
    TFecharVendaAberturaTela t;
    // The store number indexes the per-store lists, so it must be a valid position in them
    // whenever a branch below reads one.
    const size_t loja = size_t(shell::vCfg_LojaNum);
    t.RespTecnico = shell::Empresa_Perfil("QOV");
    t.Locacao = Abertura_LocacaoVisivel(pTipoTela);
    if (t.Locacao)
        t.TaxaEntrega = shell::vLoja01_Taxa_Entrega.at(loja);
    t.DescontoBloqueado = shell::vPar_FrenteDeCaixa_BloquearDarDesconto;
    // The screen kind is tested first, and the store's state is looked up only when NFC-e is off
    // and the driving-school parameter is on.
    t.CertificadoConferir = pTipoTela == cTipoTela_VendaFrenteCaixa &&
                            (shell::vCfg_NFCe || (shell::vPar_TpNegAutoEscola && shell::vLoja01_UF.at(loja) == "DF"));
    t.Boleto = Abertura_BoletoVisivel(shell::vPar_Venda_HabilitarTelaSimplificada);
    t.UsuarioDescontoManter = shell::vLojaMod_FrenteDeCaixa_DescontoNoItem;
    t.PreVenda = shell::vLojaMod_frmEncomendas || pTipoTela == cTipoTela_LocacaoLocacao;
    return t;
}

TFecharVendaPadroesEntrada Abertura_PadroesDaEstacao()
{
    TFecharVendaPadroesEntrada e;
    e.PreVendaLigada = shell::vLojaMod_frmEncomendas;
    e.FixarVendedor0001 = shell::vPar_FixarVendedor0001;
    e.PerfilWQY = shell::FecharVenda_PerfilWQY();
    return e;
}

TFecharVendaPadroes Abertura_Padroes(const TFecharVendaPadroesEntrada& e)
{
    // The initializer fills the fields by position, so it must follow their order in
    // TFecharVendaPadroes. What the screen already holds wins; the pre-sale's value and then the
    // station's default only fill blanks.
    TFecharVendaPadroes p{e.Vendedor, e.Cliente, e.Condicao, e.Documento, true};
    if (p.Vendedor.empty() && !e.PreVendaLigada) {
        if (!e.PreVendaVendedor.empty())
            p.Vendedor = e.PreVendaVendedor;
        else if (e.FixarVendedor0001)
            p.Vendedor = "0001";
    }
    // This runs after the blanks are filled, so a seller just supplied locks the field too. With
    // the pre-sale module on nothing was supplied, and an empty seller stays open for typing.
    if (e.FixarVendedor0001)
        p.VendedorHabilitado = p.Vendedor.empty();
    // Unlike the other three fields, the customer gets a default even with the pre-sale module on:
    // then the pre-sale's customer is ignored and the station's is used.
    if (p.Cliente.empty())
        p.Cliente = !e.PreVendaLigada && !e.PreVendaCliente.empty() ? e.PreVendaCliente : e.ClientePadrao;
    if (p.Condicao.empty() && !e.PreVendaLigada)
        p.Condicao = !e.PreVendaCondicao.empty() ? e.PreVendaCondicao : (e.PerfilWQY ? "01" : "");
    if (p.Documento.empty() && !e.PreVendaLigada)
        p.Documento = !e.PreVendaDocumento.empty() ? e.PreVendaDocumento : (e.PerfilWQY ? "DINHEIRO" : "");
    return p;
}

TFecharVendaCampo Abertura_PrimeiroCampo(const std::vector<TFecharVendaCampo>& pUsaveis, bool pPerfilWQY)
{
    const auto usavel = [&](TFecharVendaCampo c) {
        return std::find(pUsaveis.begin(), pUsaveis.end(), c) != pUsaveis.end();
    };
    if (pPerfilWQY && usavel(fcVrPago))
        return fcVrPago;
    // The order of this list decides, not that of pUsaveis: {fcDesconto, fcCliente} gives
    // fcCliente. Fields absent from it, such as fcOK and the rental ones, are never returned.
    for (TFecharVendaCampo c : {fcVendedor, fcRespTecnico, fcCliente, fcCondicao, fcDesconto, fcVrPago, fcNumNota,
                                fcDocumento})
        if (usavel(c))
            return c;
    return fcNenhum;
}

} // namespace fechamento
