// ResumoNormal.cpp
#include "relatorios/ResumoNormal.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/LayoutRelatorio.h"
#include "relatorios/uRelatTotalDeVendasPorArea.h"
#include "shell/uSessao.h"
#include <memory>

namespace relatorios {

namespace {

constexpr int kResumoNormalFonte = 6;
constexpr int kResumoNormalX0 = 40;     // the first amount column, after the date
constexpr int kResumoNormalPasso = 56;  // from one amount column to the next
constexpr int kResumoNormalLargura = 55;

std::string ResumoNormalDoc(int i)  // "01" .. "10"
{
    return (i < 9 ? "0" : "") + IntToStr(i + 1);
}

int ResumoNormalX(int pColuna)  // 0: the first document column
{
    return kResumoNormalX0 + kResumoNormalPasso * pColuna;
}

std::string ResumoNormalValor(Currency v)
{
    return core::FormataCurrCasas(2, v, true);
}

} // namespace

TResumoNormalCalculo ResumoNormal_Calcular(const Currency (&pDocs)[10], Currency pDevolucao, Currency pCusto)
{
    TResumoNormalCalculo c;
    for (const Currency& d : pDocs)
        c.Total += d;
    c.Total += pDevolucao;
    c.Liquido = core::DiferencaCurr(c.Total, pCusto);
    c.PercentualCusto = core::PercentualMarkup(c.Total, pCusto);
    c.PercentualLucro = core::PercentualMargem(c.Total, pCusto);
    return c;
}

int ResumoNormal_Coluna(const std::string (&pDoc_Codigo)[10], const std::string& pTipoDoc)
{
    for (int i = 0; i < 10; ++i)
        if (pDoc_Codigo[i] == pTipoDoc)
            return i;
    return 9;
}

TResumoNormal::TResumoNormal(TComponent* AOwner) : TComponent(AOwner)
{
    cdsResumo.Name("cdsResumo");
    cdsResumo.CriarComCampos({{"Data", ftDate}});
    cdsResumo.Close();
    for (int i = 0; i < 10; ++i)
        cdsResumo.AddField("Doc_Codigo_" + ResumoNormalDoc(i), ftString, 2);
    for (int i = 0; i < 10; ++i)
        cdsResumo.AddField("Doc_" + ResumoNormalDoc(i), ftCurrency);
    for (const char* c : {"Devolucao", "Total", "Custo", "Liquido", "PercentualCusto"})
        cdsResumo.AddField(c, ftCurrency);
    cdsResumo.AddField("percentual_lucro", ftFloat);
    cdsResumo.AddField("QtItens", ftFloat);
    cdsResumo.AddField("QtVendas", ftInteger);
    cdsResumo.Open();
    cdsResumo.IndexFieldNames("Data");
    cdsResumo.BeforePost = [this](TDataSet& d) { cdsResumoBeforePost(d); };
    cdsResumo.AfterInsert = [](TDataSet& d) {
        d.FieldByName("QtItens").AsFloat(0);
        d.FieldByName("QtVendas").AsInteger(0);
    };
    cdsCustoDevolucao.Name("cdsCustoDevolucao");
    cdsCustoDevolucao.CriarComCampos({{"Data", ftDate}, {"VlCusto", ftCurrency}});

    MontarQuickRep1();
    MontarQuickRep3();
    QRCompositeReportResumoMensal = new TQRCompositeReport(this);
    QRCompositeReportResumoMensal->Name("QRCompositeReportResumoMensal");
    QRCompositeReportResumoMensal->OnAddReports = [this](TObject*) {
        for (TQuickRep* r : vRelatorios)
            QRCompositeReportResumoMensal->Reports().Add(r);
    };
}

TResumoNormal::~TResumoNormal() = default;

void TResumoNormal::cdsResumoBeforePost(TDataSet& d)
{
    Currency docs[10];
    for (int i = 0; i < 10; ++i)
        docs[i] = d.FieldByName("Doc_" + ResumoNormalDoc(i)).AsCurrency();
    const TResumoNormalCalculo c =
        ResumoNormal_Calcular(docs, d.FieldByName("Devolucao").AsCurrency(), d.FieldByName("Custo").AsCurrency());
    Liquido = c.Liquido;
    percentual_custo = c.PercentualCusto;
    percentual_lucro = c.PercentualLucro;
    d.FieldByName("Total").AsCurrency(c.Total);
    d.FieldByName("Liquido").AsCurrency(Liquido);
    d.FieldByName("PercentualCusto").AsCurrency(percentual_custo);
    d.FieldByName("percentual_lucro").AsFloat(percentual_lucro.ToDouble());
}

void TResumoNormal::Passo(const std::string& pNome)
{
    if (OnPasso)
        OnPasso(pNome);
}

void TResumoNormal::Dia(TDateTime pData, bool pCopiarColunas)
{
    if (cdsResumo.Locate("Data", TValor::Data(pData))) {
        cdsResumo.Edit();
        return;
    }
    cdsResumo.Append();
    cdsResumo.FieldByName("Data").AsDateTime(pData);
    if (pCopiarColunas)
        for (int i = 0; i < 10; ++i)
            cdsResumo.FieldByName("Doc_Codigo_" + ResumoNormalDoc(i)).AsString(Doc_Codigo[i]);
}

bool TResumoNormal::Gerar(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro)
{
    cdsResumo.Open();
    cdsResumo.EmptyDataSet();
    cdsCustoDevolucao.Open();
    cdsCustoDevolucao.EmptyDataSet();
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(pConexao, q))
        return false;
    const TResumoNormalSql sql = ResumoNormal_Comandos(pFiltro);

    Passo("Nome de colunas");
    for (int i = 0; i < 10; ++i)
        Doc_Codigo[i] = Doc_Nome[i] = "";
    if (core::Sql_Abrir(*q, sql.Colunas, sql.ParametrosColunas, true)) {
        int i = 0;
        for (q->First(); !q->Eof() && i < 9; q->Next(), ++i) {
            Doc_Codigo[i] = q->FieldByName("TIPODOC").AsString();
            Doc_Nome[i] = q->FieldByName("DESCRICAO").AsString();
        }
        q->Close();
    }
    Doc_Codigo[9] = "O";
    Doc_Nome[9] = "Outros";
    for (int i = 0; i < 10; ++i)
        QRLbl_Doc[i]->Caption(Doc_Nome[i]);

    Passo("Vendas");
    if (!core::Sql_Abrir(*q, sql.Vendas, sql.Parametros, true) || q->IsEmpty())
        return false;
    for (q->First(); !q->Eof(); q->Next()) {
        Dia(q->FieldByName("DATA").AsDateTime(), true);
        TField& f = cdsResumo.FieldByName(
            "Doc_" + ResumoNormalDoc(ResumoNormal_Coluna(Doc_Codigo, q->FieldByName("TIPODOC").AsString())));
        f.AsCurrency(f.AsCurrency() + q->FieldByName("TOTAL").AsCurrency());
        cdsResumo.FieldByName("Custo").AsCurrency(Currency());
        cdsResumo.Post();
    }
    q->Close();

    // Each later step adds what its query found; one that failed adds nothing.
    const auto porDia = [&](const std::string& pNome, const std::string& pSql,
                            const std::function<void(TIBCQuery&)>& pLinha,
                            const core::TSqlParametros* pParametros = nullptr) {
        Passo(pNome);
        if (!core::Sql_Abrir(*q, pSql, pParametros ? *pParametros : sql.Parametros, true))
            return;
        for (q->First(); !q->Eof(); q->Next()) {
            Passo(pNome + " " + core::Data_Texto(q->FieldByName("DATA").AsDateTime()));
            pLinha(*q);
        }
        q->Close();
    };
    porDia("Devolução", sql.Devolucoes, [&](TIBCQuery& l) {
        Dia(l.FieldByName("DATA").AsDateTime(), false);
        TField& f = cdsResumo.FieldByName("Devolucao");
        f.AsCurrency(f.AsCurrency() - l.FieldByName("TOTAL").AsCurrency());
        cdsResumo.Post();
    });
    porDia("Custos", sql.Custos, [&](TIBCQuery& l) {
        Dia(l.FieldByName("DATA").AsDateTime(), true);
        cdsResumo.FieldByName("Custo").AsCurrency(l.FieldByName("CUSTO").AsCurrency());
        cdsResumo.Post();
    });
    porDia("Contando itens", sql.Itens, [&](TIBCQuery& l) {
        Dia(l.FieldByName("DATA").AsDateTime(), true);
        TField& f = cdsResumo.FieldByName("QtItens");
        f.AsFloat(f.AsFloat() + l.FieldByName("QTITENS").AsFloat());
        cdsResumo.Post();
    });
    porDia("Contando vendas", sql.QtVendas, [&](TIBCQuery& l) {
        Dia(l.FieldByName("DATA").AsDateTime(), true);
        TField& f = cdsResumo.FieldByName("QtVendas");
        f.AsInteger(f.AsInteger() + l.FieldByName("QTVENDAS").AsInteger());
        cdsResumo.Post();
    });
    if (estado::Empresa_PerfilEntre({"WXK", "QZV", "QW ", "KQZ"}))
        porDia("Custo de devolução", sql.CustoDevolucao, [&](TIBCQuery& l) {
            cdsCustoDevolucao.Append();
            cdsCustoDevolucao.FieldByName("Data").AsDateTime(l.FieldByName("DATA").AsDateTime());
            cdsCustoDevolucao.FieldByName("VlCusto").AsCurrency(l.FieldByName("VLCUSTO").AsCurrency());
            cdsCustoDevolucao.Post();
        }, &sql.ParametrosCustoDevolucao);
    cdsResumo.First();
    cdsCustoDevolucao.First();

    const std::string periodo = core::Data_Texto(pFiltro.Data1) + " até " + core::Data_Texto(pFiltro.Data2);
    QRLblTitulo->Caption(" Resumo de vendas  de " + periodo + " - " +
                         (vLojaTitulo.empty() ? std::string("TODAS AS LOJAS") : "Loja(s) " + vLojaTitulo));
    return true;
}

std::vector<TQuickRep*> TResumoNormal::Relatorios(TRelatTotalDeVendasPorArea* pAreas)
{
    vRelatorios = {QuickRep1};
    if (cdsCustoDevolucao.Active() && !cdsCustoDevolucao.IsEmpty())
        vRelatorios.push_back(QuickRep3);
    if (pAreas && pAreas->TemLinhas())
        vRelatorios.push_back(pAreas->QuickRep1);
    return vRelatorios;
}

// ---------------------------------------------------------------- layouts

void TResumoNormal::MontarQuickRep1()
{
    TDataSet* ds = &cdsResumo;
    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->ReportTitle("Resumo de vendas");
    QuickRep1->DataSet(ds);
    QuickRep1->Page().Orientation = poLandscape;

    TQRBand* cabecalho = Relatorio_Banda(QuickRep1, rbPageHeader, 40);
    Relatorio_Rotulo(this, cabecalho, 0, 2, "", 600, taLeftJustify, 9, true)->OnPrint =
        [](TObject*, std::string& v) { v = estado::empresa.vEmpresa; };
    QRLblTitulo = Relatorio_Rotulo(this, cabecalho, 0, 20, "", 800, taLeftJustify, 8, true);
    Relatorio_Rotulo(this, cabecalho, 820, 2, "", 200, taRightJustify, 7, false)->OnPrint =
        [this](TObject*, std::string& v) { v = "Folha: " + IntToStr(QuickRep1->PageCount()); };
    Relatorio_Rotulo(this, cabecalho, 820, 20, "", 200, taRightJustify, 7, false)->OnPrint =
        [](TObject*, std::string& v) { v = core::Data_TextoComHora(Now()); };

    const char* finais[] = {"Devol", "Total", "Custo", "Líquido", "Mrg. Lucro", "Lucro Bruto", "Qt. Vend",
                            "Qt. Itens"};
    TQRBand* colunas = Relatorio_Banda(QuickRep1, rbColumnHeader, 16);
    Relatorio_Rotulo(this, colunas, 0, 2, "Data", 38, taLeftJustify, kResumoNormalFonte, true);
    for (int i = 0; i < 10; ++i)
        QRLbl_Doc[i] =
            Relatorio_Rotulo(this, colunas, ResumoNormalX(i), 2, "", kResumoNormalLargura, taRightJustify,
                             kResumoNormalFonte, true);
    for (int i = 0; i < 8; ++i)
        Relatorio_Rotulo(this, colunas, ResumoNormalX(10 + i), 2, finais[i], kResumoNormalLargura, taRightJustify,
                         kResumoNormalFonte, true);

    TQRGroup* grupo = Relatorio_Grupo(QuickRep1, "Data", 1);
    TQRBand* detalhe = Relatorio_Banda(QuickRep1, rbDetail, 14);
    Relatorio_Campo(this, detalhe, ds, 0, 38, "Data", kResumoNormalFonte)->OnPrint = [ds](TObject*, std::string& v) {
        if (ds->Active() && !ds->IsEmpty()) {
            const std::string d = core::Data_Texto(ds->FieldByName("Data").AsDateTime());
            v = d.substr(0, 6) + d.substr(8, 2);
        }
    };
    // A document column without a name prints nothing.
    for (int i = 0; i < 10; ++i) {
        TQRDBText* t = Relatorio_CampoValor(this, detalhe, ds, ResumoNormalX(i), kResumoNormalLargura,
                                            ("Doc_" + ResumoNormalDoc(i)).c_str(), kResumoNormalFonte);
        const auto valor = t->OnPrint;
        t->OnPrint = [this, i, valor](TObject* o, std::string& v) {
            if (Doc_Nome[i].empty())
                v.clear();
            else
                valor(o, v);
        };
    }
    const char* valores[] = {"Devolucao", "Total", "Custo", "Liquido"};
    for (int i = 0; i < 4; ++i)
        Relatorio_CampoValor(this, detalhe, ds, ResumoNormalX(10 + i), kResumoNormalLargura, valores[i],
                             kResumoNormalFonte);
    const char* percentuais[] = {"PercentualCusto", "percentual_lucro"};
    for (int i = 0; i < 2; ++i) {
        const std::string campo = percentuais[i];
        Relatorio_Campo(this, detalhe, ds, ResumoNormalX(14 + i), kResumoNormalLargura, percentuais[i],
                        kResumoNormalFonte, taRightJustify)
            ->OnPrint = [ds, campo](TObject*, std::string& v) {
            if (ds->Active() && !ds->IsEmpty())
                v = core::FormataCurrCasas(2, Currency::DeDouble(ds->FieldByName(campo).AsFloat()), false);
        };
    }
    Relatorio_Campo(this, detalhe, ds, ResumoNormalX(16), kResumoNormalLargura, "QtVendas", kResumoNormalFonte,
                    taRightJustify);
    Relatorio_Campo(this, detalhe, ds, ResumoNormalX(17), kResumoNormalLargura, "QtItens", kResumoNormalFonte,
                    taRightJustify);

    // The running line: the detail adds its row as it prints.
    const auto zerar = [this] {
        for (Currency& c : vAcumDocs)
            c = Currency();
        vAcumDevolucao = vAcumTotal = vAcumCusto = vAcumLiquido = Currency();
        vAcumItens = 0;
        vAcumVendas = 0;
    };
    QuickRep1->BeforePrint = [this, zerar](TQuickRep*, bool&) {
        zerar();
        for (int i = 0; i < 10; ++i)
            QRLbl_Doc[i]->Caption(Doc_Nome[i]);
    };
    detalhe->BeforePrint = [this, ds](TQRCustomBand*, bool& imprimir) {
        if (!imprimir || !ds->Active() || ds->IsEmpty())
            return;
        for (int i = 0; i < 10; ++i)
            vAcumDocs[i] += ds->FieldByName("Doc_" + ResumoNormalDoc(i)).AsCurrency();
        vAcumDevolucao += ds->FieldByName("Devolucao").AsCurrency();
        vAcumTotal += ds->FieldByName("Total").AsCurrency();
        vAcumCusto += ds->FieldByName("Custo").AsCurrency();
        vAcumLiquido += ds->FieldByName("Liquido").AsCurrency();
        vAcumItens += ds->FieldByName("QtItens").AsFloat();
        vAcumVendas += ds->FieldByName("QtVendas").AsInteger();
    };
    auto* rodape = new TQRBand(QuickRep1, rbGroupFooter);
    rodape->Height(14);
    grupo->FooterBand(rodape);
    const auto imprimirAcumulado = [this](TQRCustomBand*, bool& imprimir) { imprimir = vAcumulado; };
    grupo->BeforePrint = imprimirAcumulado;
    rodape->BeforePrint = imprimirAcumulado;
    Relatorio_Rotulo(this, rodape, 0, 1, "Acumulado", 38, taLeftJustify, kResumoNormalFonte, true);
    TQRBand* resumo = Relatorio_Banda(QuickRep1, rbSummary, 18);
    Relatorio_Rotulo(this, resumo, 0, 3, "TOTAL", 38, taLeftJustify, kResumoNormalFonte, true);

    // The footer's running values and the summary's sums, column by column; a document column without a name
    // prints nothing.
    const auto valor = [this](TQRCustomBand* b, int coluna, std::function<std::string()> texto) {
        TQRLabel* l = Relatorio_Rotulo(this, b, ResumoNormalX(coluna), 2, "",
                                       kResumoNormalLargura, taRightJustify, kResumoNormalFonte, true);
        l->OnPrint = [texto](TObject*, std::string& v) { v = texto(); };
        return l;
    };
    const auto soma = [ds](const std::string& campo) {
        return ds->Active() ? ds->Agregado("SUM", campo).AsCurrency() : Currency();
    };
    for (int i = 0; i < 10; ++i) {
        const std::string campo = "Doc_" + ResumoNormalDoc(i);
        valor(rodape, i, [this, i] { return Doc_Nome[i].empty() ? "" : ResumoNormalValor(vAcumDocs[i]); });
        valor(resumo, i, [this, i, soma, campo] { return Doc_Nome[i].empty() ? "" : ResumoNormalValor(soma(campo)); });
    }
    valor(rodape, 10, [this] { return ResumoNormalValor(vAcumDevolucao); });
    valor(rodape, 11, [this] { return ResumoNormalValor(vAcumTotal); });
    valor(rodape, 12, [this] { return ResumoNormalValor(vAcumCusto); });
    valor(rodape, 13, [this] { return ResumoNormalValor(vAcumLiquido); });
    valor(rodape, 14, [this] { return ResumoNormalValor(core::PercentualMarkup(vAcumTotal, vAcumCusto)); });
    valor(rodape, 15, [this] { return ResumoNormalValor(core::PercentualMargem(vAcumTotal, vAcumCusto)); });
    valor(rodape, 16, [this] { return IntToStr(vAcumVendas); });
    valor(rodape, 17, [this] { return core::FormataCurrCasas(0, Currency::DeDouble(vAcumItens), true); });
    const char* somados[] = {"Devolucao", "Total", "Custo", "Liquido"};
    for (int i = 0; i < 4; ++i) {
        const std::string campo = somados[i];
        valor(resumo, 10 + i, [soma, campo] { return ResumoNormalValor(soma(campo)); });
    }
    valor(resumo, 14, [soma] { return ResumoNormalValor(core::PercentualMarkup(soma("Total"), soma("Custo"))); });
    valor(resumo, 15, [soma] { return ResumoNormalValor(core::PercentualMargem(soma("Total"), soma("Custo"))); });
    valor(resumo, 16, [ds] { return ds->Active() ? IntToStr(ds->Agregado("SUM", "QtVendas").AsInteger()) : "0"; });
    valor(resumo, 17, [ds] {
        return core::FormataCurrCasas(0, Currency::DeDouble(ds->Active() ? ds->Agregado("SUM", "QtItens").AsFloat() : 0),
                                      true);
    });
    Relatorio_LinhasAlternadas(*QuickRep1, *detalhe, {colunas});
}

void TResumoNormal::MontarQuickRep3()
{
    TDataSet* ds = &cdsCustoDevolucao;
    QuickRep3 = new TQuickRep(this);
    QuickRep3->Name("QuickRep3");
    QuickRep3->ReportTitle("Devolução");
    QuickRep3->DataSet(ds);
    QuickRep3->Page().Width = 215.9;
    QuickRep3->Page().Length = 279.4;
    TQRBand* titulo = Relatorio_Banda(QuickRep3, rbTitle, 40);
    Relatorio_Rotulo(this, titulo, 0, 2, "Devolução", 0, taLeftJustify, 10, true);
    Relatorio_Rotulo(this, titulo, 0, 22, "Data", 80, taLeftJustify, 8, true);
    Relatorio_Rotulo(this, titulo, 90, 22, "Custo", 100, taRightJustify, 8, true);
    TQRBand* detalhe = Relatorio_Banda(QuickRep3, rbDetail, 15);
    Relatorio_Campo(this, detalhe, ds, 0, 80, "Data", 8)->OnPrint = [ds](TObject*, std::string& v) {
        if (ds->Active() && !ds->IsEmpty())
            v = core::Data_Texto(ds->FieldByName("Data").AsDateTime());
    };
    Relatorio_CampoValor(this, detalhe, ds, 90, 100, "VlCusto", 8);
    TQRBand* resumo = Relatorio_Banda(QuickRep3, rbSummary, 40);
    Relatorio_Rotulo(this, resumo, 0, 4, "Totais:", 0, taLeftJustify, 8, true);
    Relatorio_Soma(this, resumo, ds, 90, 100, "VlCusto", 8);
    Relatorio_Rotulo(this, resumo, 0, 24, "Operador:", 0, taLeftJustify, 8, false)->OnPrint =
        [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };
    Relatorio_LinhasAlternadas(*QuickRep3, *detalhe);
}

} // namespace relatorios
