// uRelatVendasPorCondPagto.cpp
#include "relatorios/uRelatVendasPorCondPagto.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uDMMaster.h"

namespace relatorios {

TRelatVendasPorCondPagto* RelatVendasPorCondPagto = nullptr;

namespace {

constexpr int kFonteCondPagto = 8;

TQRLabel* RotuloCondPagto(TComponent* dono, TQRCustomBand* b, int x, int y, const std::string& texto,
                          int largura = 0, TAlignment alinhamento = taLeftJustify, bool negrito = true)
{
    return Relatorio_Rotulo(dono, b, x, y, texto, largura, alinhamento, kFonteCondPagto, negrito);
}

// The pieces of the day's sales whose items are of the kinds given.
std::string SqlPecasCondPagto(const char* pColuna, const char* pItens, const std::string& pDia)
{
    return std::string("select coalesce(sum(m.QTDADE), 0) as ") + pColuna +
           "\r\nfrom PEDI01 p\r\n inner join MOVI01 m on (m.PEDIDO = p.PEDIDO)\r\n"
           "where ((p.TIPO in ('1', '5')) or (p.TIPO = 'B' and (p.CODACES = 'L' or p.TPVENDA = 'X')))\r\n"
           " and (" + pItens + ")\r\n and (p.DATA = " + pDia + ")";
}

} // namespace

TRelatVendasPorCondPagtoSql RelatVendasPorCondPagto_Comandos(TDateTime pDia, const std::vector<std::string>& pLojas,
                                                             const std::string& pOperador)
{
    TRelatVendasPorCondPagtoSql c;
    // The condition's own area: a condition code repeats over the areas and would count a sale once per area.
    c.VendasPorCondPagto =
        "select p.CONDICAO, c.DESCR, a.LOCAL, count(*) as QTD\r\n"
        "from PEDI01 p\r\n"
        " inner join COND01 c on (c.CONDICAO = p.CONDICAO) and (c.CODAREA = p.CODAREA)\r\n"
        " inner join AREA01 a on (a.CODAREA = p.CODAREA)\r\n"
        "where ((p.TIPO = '1') or (p.TIPO = 'B' and (p.CODACES = 'L' or p.TPVENDA = 'X')))";
    if (!pOperador.empty())
        c.VendasPorCondPagto += Filtro_E("p.OPERADOR", "OPERADOR", std::vector<std::string>{pOperador},
                                         c.ParametrosVendas);
    c.VendasPorCondPagto += Filtro_E("p.LOJA", "LOJA", pLojas, c.ParametrosVendas);
    c.VendasPorCondPagto += " and (p.DATA = " + Filtro_Dia("DIA", pDia, c.ParametrosVendas) +
                            ")\r\ngroup by p.CONDICAO, c.DESCR, a.LOCAL";
    const std::string dia = Filtro_Dia("DIA", pDia, c.ParametrosTotais);
    c.TotalDeSaida = SqlPecasCondPagto(
        "TOTAL_SAIDA", "m.TIPO = '1' or (m.TIPO = 'B' and coalesce(m.PEDIDOORIGEM, '') <> 'T5')", dia);
    c.TotalDeEntradaPorTroca =
        SqlPecasCondPagto("TOTAL_ENTRADO", "m.TIPO = '5' or (m.TIPO = 'B' and m.PEDIDOORIGEM = 'T5')", dia);
    return c;
}

TRelatVendasPorCondPagto::TRelatVendasPorCondPagto(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatVendasPorCondPagto");
    QVendasPorCondPagto.Name("QVendasPorCondPagto");
    QTotalDeSaida.Name("QTotalDeSaida");
    QTotalDeEntradaPorTroca.Name("QTotalDeEntradaPorTroca");
    if (shell::DMMaster)
        for (TIBCQuery* q : {&QVendasPorCondPagto, &QTotalDeSaida, &QTotalDeEntradaPorTroca})
            q->Connection(&shell::DMMaster->IBServer);

    TDataSet* ds = &QVendasPorCondPagto;
    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->ReportTitle("VENDAS POR CONDIÇÃO DE PAGAMENTO");
    QuickRep1->DataSet(ds);

    TQRBand* titulo = Relatorio_Banda(QuickRep1, rbTitle, 22);
    RotuloCondPagto(this, titulo, 0, 4, "QTDADE", 50, taRightJustify);
    RotuloCondPagto(this, titulo, 70, 4, "TIPO DE VENDA", 300);
    RotuloCondPagto(this, titulo, 380, 4, "ÁREA", 200);
    TQRBand* detalhe = Relatorio_Banda(QuickRep1, rbDetail, 15);
    Relatorio_Campo(this, detalhe, ds, 0, 50, "QTD", kFonteCondPagto, taRightJustify);
    Relatorio_Campo(this, detalhe, ds, 70, 300, "DESCR", kFonteCondPagto);
    Relatorio_Campo(this, detalhe, ds, 380, 200, "LOCAL", kFonteCondPagto);
    TQRBand* resumo = Relatorio_Banda(QuickRep1, rbSummary, 52);
    RotuloCondPagto(this, resumo, 70, 4, "Total de VENDAS");
    RotuloCondPagto(this, resumo, 0, 4, "", 50, taRightJustify)->OnPrint = [ds](TObject*, std::string& v) {
        v = IntToStr(ds->Active() ? ds->Agregado("SUM", "QTD").AsInteger() : 0);
    };
    const struct {
        const char* rotulo;
        TIBCQuery* q;
        const char* campo;
        int y;
    } totais[] = {{"Total de Saídas............:", &QTotalDeSaida, "TOTAL_SAIDA", 20},
                  {"Total de Entradas por Troca:", &QTotalDeEntradaPorTroca, "TOTAL_ENTRADO", 34}};
    for (const auto& t : totais) {
        RotuloCondPagto(this, resumo, 70, t.y, t.rotulo);
        TIBCQuery* q = t.q;
        const std::string campo = t.campo;
        RotuloCondPagto(this, resumo, 250, t.y, "", 80, taRightJustify)->OnPrint =
            [q, campo](TObject*, std::string& v) {
                v = q->Active() && !q->IsEmpty() ? core::FloatParaTexto(q->FieldByName(campo).AsFloat()) : "0";
            };
    }
    Relatorio_LinhasAlternadas(*QuickRep1, *detalhe);
}

TRelatVendasPorCondPagto::~TRelatVendasPorCondPagto()
{
    if (RelatVendasPorCondPagto == this)
        RelatVendasPorCondPagto = nullptr;
}

} // namespace relatorios
