// uRelatMapaDeVendas.cpp
#include "relatorios/uRelatMapaDeVendas.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include <cstdio>
#include <memory>

namespace relatorios {

TRelatMapaDeVendas* RelatMapaDeVendas = nullptr;

namespace {

constexpr int kMapaResumidoFonte = 8;

// Sums of the filled table, for the summary band.
struct TMapaResumidoTotais {
    double pecas = 0;
    int vendas = 0;
    Currency venda, comissao;
    double troca = 0, liquido = 0;
};

TMapaResumidoTotais MapaResumido_Totais(TVirtualTable& t)
{
    TMapaResumidoTotais s;
    const int registro = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) {
        s.pecas += t.FieldByName("QtProd").AsFloat();
        s.vendas += t.FieldByName("QtVendas").AsInteger();
        s.venda += t.FieldByName("VlrVenda").AsCurrency();
        s.troca += t.FieldByName("VlrTroca").AsFloat();
        s.liquido += t.FieldByName("VlrLiquido").AsFloat();
        s.comissao += t.FieldByName("VlrComissao").AsCurrency();
    }
    if (registro > 0)
        t.RecNo(registro);
    return s;
}

} // namespace

std::string MapaResumido_Sql(const TMapaResumidoFiltro& pFiltro, core::TSqlParametros& pParametros)
{
    pParametros.push_back({"BRINDE", TValor(std::string(kMapaResumidoTextoBrinde))});
    std::string sql =
        "with MapaDeVendas as (\r\n"
        "select p0.PEDIDO, p0.DATA, p0.LOJA, p0.VENDEDOR, v.NOMEVEND as LKVEND01_NOME, v.LOJAVEND as LKVEND01_LOJA,\r\n"
        " v.COMISSAOVE as LKVEND01_COMISSAO,\r\n"
        " case when p0.TIPO = '1' then 1 else 0 end as QTVENDAS,\r\n"
        " coalesce((select sum(m.QTDADE) from MOVI01 m where (m.PEDIDO = p0.PEDIDO) and (m.TIPO = '1')\r\n"
        "   and (coalesce(m.AMBIENTE, '') <> :BRINDE)), 0) as QTPROD,\r\n"
        " case when p0.TIPO = '1' then coalesce((select sum(r.VL_DEVI) from RECE01 r where (r.PEDIDO = p0.PEDIDO)),"
        " 0) else 0 end as VLRVENDA,\r\n"
        " case when p0.TIPO = '5' then coalesce(p0.BRUTO, 0) - coalesce(p0.DESCONTO, 0) else 0 end as VLRTROCA,\r\n"
        " case when p0.TIPO = '1' then coalesce(p0.VCOMISSAO, 0) else -coalesce(p0.VCOMISSAO, 0) end"
        " as VLRCOMISSAO\r\n"
        "from PEDI01 p0\r\n"
        "inner join VEND01 v on (v.VENDEDOR = p0.VENDEDOR)\r\n"
        "where (p0.TIPO in ('1', '5')) and (p0.DATA between " +
        Filtro_Dia("MRINI", pFiltro.DataIni, pParametros) + " and " +
        Filtro_Dia("MRFIM", pFiltro.DataFim, pParametros) + ")";
    if (!pFiltro.MostrarInativos)
        sql += "\r\n AND (v.Situacao='A')";
    sql += Filtro_E("v.VENDEDOR", "MRVEND", pFiltro.Vendedores, pParametros);
    sql += Filtro_E("p0.LOJA", "MRLOJA", pFiltro.Lojas, pParametros);
    sql += "\r\n)\r\n"
           "select VENDEDOR, LKVEND01_NOME, LKVEND01_LOJA, LKVEND01_COMISSAO, sum(QTVENDAS) as QTVENDAS,\r\n"
           " sum(QTPROD) as QTPROD, sum(VLRVENDA) as VLRVENDA, sum(VLRTROCA) as VLRTROCA,\r\n"
           " sum(VLRCOMISSAO) as VLRCOMISSAO,\r\n"
           " case when (sum(VLRVENDA) - sum(VLRTROCA)) > 0 then (sum(VLRCOMISSAO) * 100) /"
           " (sum(VLRVENDA) - sum(VLRTROCA)) else 0 end as PERCCOMISSAO\r\n"
           "from MapaDeVendas\r\n"
           "group by VENDEDOR, LKVEND01_NOME, LKVEND01_LOJA, LKVEND01_COMISSAO";
    return sql;
}

TQRBand* MapaDeVendas_CabecalhoPagina(TComponent* pDono, TQuickRep* pRelatorio, int pDireita, const std::string& pTitulo,
                                      std::function<void(std::string&)> pSubtitulo)
{
    const auto rotulo = [pDono](TQRCustomBand* b, int x, int y, int w, TAlignment a, bool negrito) {
        return Relatorio_Rotulo(pDono, b, x, y, "", w, a, kMapaResumidoFonte, negrito);
    };
    TQRBand* cab = Relatorio_Banda(pRelatorio, rbPageHeader, 76);
    rotulo(cab, 0, 2, pDireita - 160, taLeftJustify, false)->OnPrint = [](TObject*, std::string& v) {
        if (shell::DMMaster)
            shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, v, false);
    };
    rotulo(cab, pDireita - 150, 2, 150, taRightJustify, false)->OnPrint = [pRelatorio](TObject*, std::string& v) {
        v = "Folha: " + IntToStr(pRelatorio->PageCount());
    };
    rotulo(cab, pDireita - 150, 16, 150, taRightJustify, false)->OnPrint = [](TObject*, std::string& v) {
        v = "Data: " + core::Data_Texto(Date());
    };
    rotulo(cab, pDireita - 150, 30, 150, taRightJustify, false)->OnPrint = [](TObject*, std::string& v) {
        const THoraPartes h = DecodeTime(Now());
        char texto[16];
        std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
        v = std::string("Hora: ") + texto;
    };
    TQRLabel* titulo = rotulo(cab, 0, 32, 0, taLeftJustify, true);
    titulo->Caption(pTitulo);
    titulo->Font().Size(12);
    rotulo(cab, 0, 54, pDireita - 160, taLeftJustify, false)->OnPrint =
        [pSubtitulo](TObject*, std::string& v) { pSubtitulo(v); };
    return cab;
}

double MapaResumido_PecasPorVenda(double pQtProd, int pQtVendas)
{
    return pQtVendas != 0 ? pQtProd / pQtVendas : pQtProd;
}

TRelatMapaDeVendas::TRelatMapaDeVendas(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatMapaDeVendas");
    Caption("Mapa de vendas");
    TVirtualTable& t = CdsMapa_PorVendedor_Resumido;
    t.Name("CdsMapa_PorVendedor_Resumido");
    t.CriarComCampos({{"Vendedor", ftString, 4},
                      {"lkVend01_Nome", ftString, 40},
                      {"lkVend01_Loja", ftString, 2},
                      {"lkVend01_Comissao", ftFloat},
                      {"QtProd", ftInteger},
                      {"QtVendas", ftInteger},
                      {"QtPecasPorVenda", ftFloat},
                      {"VlrVenda", ftCurrency},
                      {"VlrTroca", ftFloat},
                      {"VlrLiquido", ftFloat},
                      {"VlrComissao", ftCurrency},
                      {"PercComissao", ftFloat}});
    const struct {
        const char *campo, *rotulo, *formato;
    } rotulos[] = {{"lkVend01_Nome", "Vendedor", ""},         {"QtProd", "Num. Peças", ",0"},
                   {"QtVendas", "Num. Vendas", ",0"},          {"QtPecasPorVenda", "Peças/ Vendas", ",0.00"},
                   {"VlrVenda", "Valor Vendas", ",0.00"},      {"VlrTroca", "Valor Devolução", ",0.00"},
                   {"VlrLiquido", "Valor Líquido", ",0.00"},   {"VlrComissao", "Valor Comissão", ",0.00"},
                   {"PercComissao", "%", ",0.00 %"}};
    for (const auto& r : rotulos) {
        TField& f = t.FieldByName(r.campo);
        f.DisplayLabel(r.rotulo);
        if (*r.formato)
            f.DisplayFormat(r.formato);
    }
    t.BeforePost = [this](TDataSet& d) { CdsMapa_PorVendedor_ResumidoBeforePost(d); };
    CriarQuickRep1();
}

TRelatMapaDeVendas::~TRelatMapaDeVendas()
{
    if (RelatMapaDeVendas == this)
        RelatMapaDeVendas = nullptr;
}

void TRelatMapaDeVendas::setFiltro_Vend01(const std::string& pCaption, const std::vector<std::string>& pFiltro)
{
    vCaption_Vend01 = pCaption;
    vFiltro_Vend01 = pFiltro;
}

void TRelatMapaDeVendas::setFiltro_Loja01(const std::string& pCaption, const std::vector<std::string>& pFiltro)
{
    vCaption_Loja01 = pCaption;
    vFiltro_Loja01 = pFiltro;
}

void TRelatMapaDeVendas::CdsMapa_PorVendedor_ResumidoBeforePost(TDataSet& d)
{
    d.FieldByName("QtPecasPorVenda").AsFloat(
        MapaResumido_PecasPorVenda(d.FieldByName("QtProd").AsFloat(), d.FieldByName("QtVendas").AsInteger()));
    d.FieldByName("VlrLiquido").AsFloat(d.FieldByName("VlrVenda").AsFloat() - d.FieldByName("VlrTroca").AsFloat());
}

bool TRelatMapaDeVendas::Carregar()
{
    core::Vt_Abrir(CdsMapa_PorVendedor_Resumido, true);
    if (!shell::DmMasterFireDAC)
        return false;
    TMapaResumidoFiltro f;
    f.DataIni = vFiltro_DataIni;
    f.DataFim = vFiltro_DataFim;
    f.Vendedores = vFiltro_Vend01;
    f.Lojas = vFiltro_Loja01;
    f.MostrarInativos = vFiltro_MostrarInativos;
    core::TSqlParametros par;
    const std::string sql = MapaResumido_Sql(f, par);
    core::TSqlFDQueryLocal q(shell::DmMasterFireDAC->ConexaoPrincipal);
    if (!core::SqlFD_Abrir(*q, sql, par, false, true))
        return false;
    core::Vt_CarregarFD(*q, CdsMapa_PorVendedor_Resumido, true);
    q->Close();
    return !CdsMapa_PorVendedor_Resumido.IsEmpty();
}

bool TRelatMapaDeVendas::GerarCdsMapaResum_PorVendedor(TForm*)
{
    if (!Carregar())
        return false;
    if (vFiltro_ExportarExcel)
        ExportarExcel();
    else
        core::QuickRep_VisualizarModal(*QuickRep1);
    return true;
}

bool TRelatMapaDeVendas::ExportarExcel()
{
    TVirtualTable& t = CdsMapa_PorVendedor_Resumido;
    struct Mostrar {
        TVirtualTable& t;
        ~Mostrar()
        {
            for (const char* c : {"Vendedor", "lkVend01_Loja", "lkVend01_Comissao"})
                t.FieldByName(c).Visible(true);
        }
    } mostrar{t};
    for (const char* c : {"Vendedor", "lkVend01_Loja", "lkVend01_Comissao"})
        t.FieldByName(c).Visible(false);
    if (!core::Excel_Abre())
        return false;
    int linha = 1;
    if (!core::Excel_EscreveCelula(linha, 1, kMapaResumidoTitulo, 3))
        return false;
    ++linha;
    if (!core::Excel_EscrevePeriodo(linha, 1, "Período de : ", vFiltro_DataIni, vFiltro_DataFim))
        return false;
    if (!vCaption_Vend01.empty() && !core::Excel_EscreveRotuloValor(++linha, 1, "Vendedor(es):", vCaption_Vend01))
        return false;
    if (!vCaption_Loja01.empty() && !core::Excel_EscreveRotuloValor(++linha, 1, "Loja(s):", vCaption_Loja01))
        return false;
    linha += 2;
    if (!core::Excel_ExportaVirtualTable(linha, 1, t, true, true))
        return false;
    // The ratios of the totals instead of the sums of the sellers' ratios.
    const int totais = linha + t.RecordCount() + 2;
    const std::string r = IntToStr(totais);
    if (!core::Excel_EscreveFormula(totais, 4, "=( B" + r + "/C" + r + ")", 2) ||
        !core::Excel_EscreveFormula(totais, 9, "=((H" + r + "*100)/G" + r + ")", 2))
        return false;
    const bool ok = core::Excel_Mostra(true);
    t.First();
    return ok;
}

void TRelatMapaDeVendas::QRLabel12Print(TObject*, std::string& Value)
{
    Value = "Período de " + core::Data_Texto(vFiltro_DataIni) + " até " + core::Data_Texto(vFiltro_DataFim);
    if (!vCaption_Loja01.empty())
        Value += " - Loja(s)" + vCaption_Loja01;
    if (!vCaption_Vend01.empty())
        Value += " - Vendedor(es) " + vCaption_Vend01;
}

void TRelatMapaDeVendas::QRLblDadosFiliais_2Print(TObject*, std::string& Value)
{
    if (shell::DMMaster)
        shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, Value, false);
}

void TRelatMapaDeVendas::CriarQuickRep1()
{
    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->ReportTitle(kMapaResumidoTitulo);
    QuickRep1->Page().Width = 215.9;
    QuickRep1->Page().Length = 279.4;
    QuickRep1->Page().Orientation = poLandscape;
    TDataSet* ds = &CdsMapa_PorVendedor_Resumido;
    QuickRep1->DataSet(ds);
    const auto rotulo = [this](TQRCustomBand* b, int x, int y, const std::string& t, int w = 0,
                               TAlignment a = taLeftJustify, bool negrito = true) {
        return Relatorio_Rotulo(this, b, x, y, t, w, a, kMapaResumidoFonte, negrito);
    };
    MapaDeVendas_CabecalhoPagina(this, QuickRep1, 1000, kMapaResumidoTitulo,
                                 [this](std::string& v) { QRLabel12Print(this, v); });
    const struct {
        const char *cabeca, *campo;
        int x, largura;
    } colunas[] = {{"Vendedor", "lkVend01_Nome", 0, 250},     {"Num. Peças", "QtProd", 256, 80},
                   {"Num. Vendas", "QtVendas", 340, 80},       {"Peças/ Vendas", "QtPecasPorVenda", 424, 80},
                   {"Valor Vendas", "VlrVenda", 512, 95},      {"Valor Devolução", "VlrTroca", 611, 95},
                   {"Valor Líquido", "VlrLiquido", 710, 95},   {"Valor Comissão", "VlrComissao", 813, 95},
                   {"", "PercComissao", 912, 88}};
    TQRBand* cabCol = Relatorio_Banda(QuickRep1, rbColumnHeader, 16);
    TQRBand* detalhe = Relatorio_Banda(QuickRep1, rbDetail, 15);
    for (const auto& c : colunas) {
        const bool nome = c.campo == std::string("lkVend01_Nome");
        const TAlignment a = nome ? taLeftJustify : taRightJustify;
        if (*c.cabeca)
            rotulo(cabCol, c.x, 2, c.cabeca, c.largura, a);
        Relatorio_Campo(this, detalhe, ds, c.x, c.largura, c.campo, kMapaResumidoFonte, a);
    }
    // The rules after the name, after pieces per sale and after the net value.
    for (TQRBand* b : {cabCol, detalhe})
        for (int x : {253, 508, 808}) {
            auto* regua = new TQRShape(this);
            regua->Parent(b);
            regua->Shape(qrsVertLine);
            regua->SetBounds(x, 0, 1, b->Height());
        }
    TQRBand* resumo = Relatorio_Banda(QuickRep1, rbSummary, 20);
    rotulo(resumo, 0, 3, "Totais:");
    for (const auto& c : colunas) {
        if (c.campo == std::string("lkVend01_Nome"))
            continue;
        const std::string campo = c.campo;
        rotulo(resumo, c.x, 3, "", c.largura, taRightJustify)->OnPrint = [this, campo](TObject*, std::string& v) {
            const TMapaResumidoTotais s = MapaResumido_Totais(CdsMapa_PorVendedor_Resumido);
            if (campo == "QtProd")
                v = core::FormataFloatCasas(0, s.pecas, true);
            else if (campo == "QtVendas")
                v = core::FormataFloatCasas(0, s.vendas, true);
            else if (campo == "QtPecasPorVenda")
                v = core::FormataFloatCasas(2, MapaResumido_PecasPorVenda(s.pecas, s.vendas), true);
            else if (campo == "VlrVenda")
                v = s.venda.Formatar(2, true);
            else if (campo == "VlrTroca")
                v = core::FormataFloatCasas(2, s.troca, true);
            else if (campo == "VlrLiquido")
                v = core::FormataFloatCasas(2, s.liquido, true);
            else if (campo == "VlrComissao")
                v = s.comissao.Formatar(2, true);
            else  // no percent of a net total of zero
                v = s.liquido != 0 ? core::FormataFloatCasas(2, s.comissao.ToDouble() * 100 / s.liquido, true) + " %"
                                   : "";
        };
    }
    Relatorio_LinhasAlternadas(*QuickRep1, *detalhe);
}

} // namespace relatorios
