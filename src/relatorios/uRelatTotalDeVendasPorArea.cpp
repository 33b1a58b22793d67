// uRelatTotalDeVendasPorArea.cpp
#include "relatorios/uRelatTotalDeVendasPorArea.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uSessao.h"

namespace relatorios {

TRelatTotalDeVendasPorArea* RelatTotalDeVendasPorArea = nullptr;

namespace {

constexpr int kTotalAreaFonte = 8;

// A count of the query, ",0".
std::string TotalAreaContagem(double pValor)
{
    return core::FormataCurrCasas(0, Currency::DeDouble(pValor), true);
}

} // namespace

TRelatTotalDeVendasPorArea::TRelatTotalDeVendasPorArea(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatTotalDeVendasPorArea");
    QVendasPorArea.Name("QVendasPorArea");
    TDataSet* ds = &QVendasPorArea;

    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->ReportTitle("Total por área");
    QuickRep1->DataSet(ds);
    QuickRep1->Page().Width = 215.9;
    QuickRep1->Page().Length = 279.4;

    TQRBand* titulo = Relatorio_Banda(QuickRep1, rbTitle, 22);
    Relatorio_Rotulo(this, titulo, 0, 4, "ÁREA", 0, taLeftJustify, kTotalAreaFonte, true);
    Relatorio_Rotulo(this, titulo, 330, 4, "Total Ped.", 90, taRightJustify, kTotalAreaFonte, true);
    Relatorio_Rotulo(this, titulo, 430, 4, "Valor", 100, taRightJustify, kTotalAreaFonte, true);
    TQRBand* detalhe = Relatorio_Banda(QuickRep1, rbDetail, 16);
    Relatorio_Campo(this, detalhe, ds, 0, 320, "LOCAL", kTotalAreaFonte);
    Relatorio_Campo(this, detalhe, ds, 330, 90, "QTDADE", kTotalAreaFonte, taRightJustify)->OnPrint =
        [ds](TObject*, std::string& v) {
            if (ds->Active() && !ds->IsEmpty())
                v = TotalAreaContagem(ds->FieldByName("QTDADE").AsFloat());
        };
    Relatorio_CampoValor(this, detalhe, ds, 430, 100, "VALOR", kTotalAreaFonte);
    // The operator line closes the summary band.
    TQRBand* resumo = Relatorio_Banda(QuickRep1, rbSummary, 40);
    Relatorio_Rotulo(this, resumo, 0, 4, "Totais:", 0, taLeftJustify, kTotalAreaFonte, true);
    Relatorio_Soma(this, resumo, ds, 330, 90, "QTDADE", kTotalAreaFonte)->OnPrint = [ds](TObject*, std::string& v) {
        v = TotalAreaContagem(ds->Active() ? ds->Agregado("SUM", "QTDADE").AsFloat() : 0);
    };
    Relatorio_Soma(this, resumo, ds, 430, 100, "VALOR", kTotalAreaFonte);
    QRLabel18 = Relatorio_Rotulo(this, resumo, 0, 24, "Operador:", 0, taLeftJustify, kTotalAreaFonte, false);
    QRLabel18->OnPrint = [this](TObject* s, std::string& v) { QRLabel18Print(s, v); };
    Relatorio_LinhasAlternadas(*QuickRep1, *detalhe);
}

TRelatTotalDeVendasPorArea::~TRelatTotalDeVendasPorArea()
{
    if (RelatTotalDeVendasPorArea == this)
        RelatTotalDeVendasPorArea = nullptr;
}

bool TRelatTotalDeVendasPorArea::Abrir(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro)
{
    QVendasPorArea.Close();
    QVendasPorArea.Connection(&pConexao);
    core::TSqlParametros parametros;
    const std::string sql = SqlTotalPorArea(pFiltro, parametros);
    return core::Sql_Abrir(QVendasPorArea, sql, parametros, true);
}

bool TRelatTotalDeVendasPorArea::TemLinhas() const
{
    return QVendasPorArea.Active() && !QVendasPorArea.IsEmpty();
}

void TRelatTotalDeVendasPorArea::QRLabel18Print(TObject*, std::string& Value)
{
    Value = "Operador: " + shell::vNomeUsr;
}

} // namespace relatorios
