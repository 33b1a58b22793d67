#include "relatorios/ResumoNormal.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/RelatoriosDeTeste.h"
#include "relatorios/ResumoMensalSql.h"
#include "relatorios/uRelatTotalDeVendasPorArea.h"
#include "shell/uDMMaster.h"
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using namespace relatorios;

namespace {

TEST(ResumoNormal, TheRowsFiguresBeforePost)
{
    const struct {
        int doc1, doc2, devolucao, custo;
        const char *total, *liquido, *markup, *margem;
    } casos[] = {
        {110, 50, 0, 70, "160,00", "90,00", "128,5714", "56,2500"},
        {80, 0, 0, 0, "80,00", "80,00", "0,0000", "100,0000"},     // no cost: markup 0
        {0, 0, -30, -10, "-30,00", "-20,00", "200,0000", "0,0000"},  // returns only: margin 0
        {0, 0, 0, 0, "0,00", "0,00", "0,0000", "0,0000"},
    };
    for (const auto& c : casos) {
        Currency docs[10];
        docs[0] = Currency(c.doc1);
        docs[9] = Currency(c.doc2);
        const TResumoNormalCalculo r = ResumoNormal_Calcular(docs, Currency(c.devolucao), Currency(c.custo));
        EXPECT_EQ(r.Total.Formatar(2, false), c.total) << c.total;
        EXPECT_EQ(r.Liquido.Formatar(2, false), c.liquido) << c.total;
        EXPECT_EQ(r.PercentualCusto.Formatar(4, false), c.markup) << c.total;
        EXPECT_EQ(r.PercentualLucro.Formatar(4, false), c.margem) << c.total;
    }
    const std::string codigos[10] = {"01", "03", "", "", "", "", "", "", "", "O"};
    EXPECT_EQ(ResumoNormal_Coluna(codigos, "03"), 1);
    EXPECT_EQ(ResumoNormal_Coluna(codigos, "07"), 9) << "a document without a column goes to \"Outros\"";
}

// March 2026 in two stores and two areas: sales on the 10th (V1 with a cash and a POS installment, a gift item
// and a fiscal document; V2 of store 02 in the south; V4 of an area that AREA01 does not know), on the 11th a sale
// without cost (V3) and a return with an installment (D2); on the 12th a return without installments (D1);
// a pre-sale with an installment on the 13th and a sale in April.
class ResumoMensal : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        estado::empresa.vEmpresa = "LOJAS MERCURIO";
        Escrever({
            "insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO NORTE')",
            "insert into AREA01 (CODAREA, LOCAL) values ('002', 'SUL')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('V1', '1', '10.03.2026', '01', '001', 100, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('V2', '1', '10.03.2026', '02', '002', 50, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('V4', '1', '10.03.2026', '01', '099', 10, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('V3', '1', '11.03.2026', '01', '001', 80, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('D2', '5', '11.03.2026', '01', '001', 20, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('D1', '5', '12.03.2026', '01', '001', 35, 5)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('B1', 'B', '13.03.2026', '01', '001', 25, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, DESCONTO) values ('X1', '1', '01.04.2026', '01', '001', 99, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('V1', '001', '01', '01', '10.03.2026', 60)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('V1', '002', '01', '03', '10.03.2026', 40)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('V2', '001', '02', '01', '10.03.2026', 50)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('V4', '001', '01', '02', '10.03.2026', 10)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('V3', '001', '01', '04', '11.03.2026', 80)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('D2', '001', '01', '01', '11.03.2026', -20)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('B1', '001', '01', '01', '13.03.2026', 25)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('X1', '001', '01', '05', '01.04.2026', 99)",
            "insert into NOTA01 (PEDIDO, NUMERO, DATA, MOTIVO) values ('V1', '1', '10.03.2026', '')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PCUSTO) values ('V1', '01', '1', 1, '00001', '001', '10.03.2026', 2, 20)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PCUSTO, AMBIENTE) values ('V1', '01', '1', 2, '00002', '002', '10.03.2026', 1, 5, 'BRINDE')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PCUSTO) values ('V2', '02', '1', 1, '00001', '001', '10.03.2026', 1, 30)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PCUSTO) values ('V3', '01', '1', 1, '00003', '001', '11.03.2026', 1, null)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PCUSTO) values ('D1', '01', '5', 1, '00001', '001', '12.03.2026', 1, 10)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PCUSTO) values ('B1', '01', 'B', 1, '00001', '001', '13.03.2026', 1, 12)",
        });
        resumo.reset(new TResumoNormal(nullptr));
        areas.reset(new TRelatTotalDeVendasPorArea(nullptr));
        filtro.Data1 = EncodeDate(2026, 3, 1);
        filtro.Data2 = EncodeDate(2026, 3, 31);
    }

    // "dd doc01/doc02/.../doc10 dev total custo liquido markup margem itens vendas" for every day.
    std::string Dias()
    {
        std::string r;
        TClientDataSet& t = resumo->cdsResumo;
        for (t.First(); !t.Eof(); t.Next()) {
            r += (r.empty() ? "" : " | ") + IntToStr(DecodeDate(t.FieldByName("Data").AsDateTime()).dia) + " ";
            for (int i = 1; i <= 10; ++i)
                r += (i > 1 ? "/" : "") + t.FieldByName(std::string("Doc_") + (i < 10 ? "0" : "") + IntToStr(i))
                                              .AsCurrency()
                                              .Formatar(0, false);
            for (const char* c : {"Devolucao", "Total", "Custo", "Liquido", "PercentualCusto"})
                r += " " + t.FieldByName(c).AsCurrency().Formatar(2, false);
            r += " " + Currency::DeDouble(t.FieldByName("percentual_lucro").AsFloat()).Formatar(2, false);
            r += " " + IntToStr(int(t.FieldByName("QtItens").AsFloat())) + " " +
                 IntToStr(t.FieldByName("QtVendas").AsInteger());
        }
        return r;
    }

    std::string Areas()
    {
        std::string r;
        TIBCQuery& q = areas->QVendasPorArea;
        for (q.First(); !q.Eof(); q.Next())
            r += (r.empty() ? "" : " | ") + q.FieldByName("CODAREA").AsString() + " " +
                 q.FieldByName("LOCAL").AsString() + " " + q.FieldByName("QTDADE").AsString() + " " +
                 (q.FieldByName("VALOR").IsNull() ? std::string("null")
                                                  : q.FieldByName("VALOR").AsCurrency().Formatar(2, false));
        return r;
    }

    TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }

    std::unique_ptr<TResumoNormal> resumo;
    std::unique_ptr<TRelatTotalDeVendasPorArea> areas;
    TResumoMensalFiltro filtro;
};

TEST_F(ResumoMensal, OneLinePerDayWithTheDocumentColumnsReturnsCostsAndCounts)
{
    std::vector<std::string> passos;
    resumo->OnPasso = [&passos](const std::string& p) { passos.push_back(p); };
    ASSERT_TRUE(resumo->Gerar(Conexao(), filtro));
    const std::string codigos[] = {"01", "02", "03", "04", "", "", "", "", "", "O"};
    const std::string nomes[] = {"DINHEIRO", "CHEQUE", "CARTAO POS", "CARTAO TEF", "", "", "", "", "", "Outros"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(resumo->Doc_Codigo[i], codigos[i]) << i;
        EXPECT_EQ(resumo->Doc_Nome[i], nomes[i]) << i;
        EXPECT_EQ(resumo->QRLbl_Doc[i]->Caption(), nomes[i]) << i;
    }
    // The 10th: gift left out of cost and items; the 11th: the return with an installment in its column, a sale
    // without cost; the 12th: the return without installments in "Devol", its goods' cost negative.
    EXPECT_EQ(Dias(), "10 110/10/40/0/0/0/0/0/0/0 0,00 160,00 70,00 90,00 128,57 56,25 3 3"
                      " | 11 -20/0/0/80/0/0/0/0/0/0 0,00 60,00 0,00 60,00 0,00 100,00 1 0"
                      " | 12 0/0/0/0/0/0/0/0/0/0 -30,00 -30,00 -10,00 -20,00 200,00 0,00 -1 -1");
    resumo->cdsResumo.First();
    EXPECT_EQ(resumo->cdsResumo.FieldByName("Doc_Codigo_02").AsString(), "02");
    EXPECT_EQ(resumo->cdsResumo.FieldByName("Doc_Codigo_10").AsString(), "O");
    EXPECT_EQ(resumo->QRLblTitulo->Caption(), " Resumo de vendas  de 01/03/2026 até 31/03/2026 - TODAS AS LOJAS");
    EXPECT_EQ(passos.front(), "Nome de colunas");
    EXPECT_NE(std::find(passos.begin(), passos.end(), "Devolução 12/03/2026"), passos.end());
    EXPECT_TRUE(resumo->cdsCustoDevolucao.IsEmpty()) << "only four installations see the returned goods' cost";
    EXPECT_EQ(resumo->Relatorios(nullptr).size(), 1u);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ResumoMensal, TheFiltersNarrowTheDays)
{
    const struct {
        const char* nome;
        std::function<void(TResumoMensalFiltro&)> ajustar;
        bool gera;
        const char* dias;
    } casos[] = {
        {"store 02", [](TResumoMensalFiltro& f) { f.Lojas = {"02"}; }, true,
         "10 50/0/0/0/0/0/0/0/0/0 0,00 50,00 30,00 20,00 66,67 40,00 1 1"},
        {"area 002", [](TResumoMensalFiltro& f) { f.Areas = {"002"}; }, true,
         "10 50/0/0/0/0/0/0/0/0/0 0,00 50,00 30,00 20,00 66,67 40,00 1 1"},
        {"pre-sales too", [](TResumoMensalFiltro& f) { f.PreVenda = true; }, true, nullptr},
        {"only \"Pedido\"", [](TResumoMensalFiltro& f) { f.Orcamento = false; }, true,
         "10 60/0/40/0/0/0/0/0/0/0 0,00 100,00 40,00 60,00 150,00 60,00 2 1"},
        {"neither kind", [](TResumoMensalFiltro& f) { f.Venda = false; }, false, nullptr},
        {"a period without sales", [](TResumoMensalFiltro& f) { f.Data1 = f.Data2 = EncodeDate(2026, 3, 20); },
         false, nullptr},
        {"start after end", [](TResumoMensalFiltro& f) { std::swap(f.Data1, f.Data2); }, false, nullptr},
    };
    for (const auto& c : casos) {
        TResumoMensalFiltro f = filtro;
        c.ajustar(f);
        EXPECT_EQ(resumo->Gerar(Conexao(), f), c.gera) << c.nome;
        if (c.dias) {
            EXPECT_EQ(Dias(), c.dias) << c.nome;
        }
    }
    // The pre-sale with an installment adds its day.
    TResumoMensalFiltro f = filtro;
    f.PreVenda = true;
    ASSERT_TRUE(resumo->Gerar(Conexao(), f));
    EXPECT_NE(Dias().find("| 13 25/0/0/0/0/0/0/0/0/0 0,00 25,00 12,00 13,00"), std::string::npos) << Dias();
    EXPECT_TRUE(gravador.Caixas().empty()) << "every statement ran";
}

TEST_F(ResumoMensal, NineDocumentsGetColumnsAndTheRestGoesToOutros)
{
    Escrever({
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('07', 'PIX', 1, 'A', 'S')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('08', 'VALE', 1, 'A', 'S')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('09', 'BOLETO', 2, 'A', 'S')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('10', 'DEPOSITO', 2, 'A', 'S')",
        "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('11', 'CREDITO', 2, 'A', 'S')",
        "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO) values ('M1', '1', '20.03.2026', '01', '001', 110)",
    });
    for (int i = 1; i <= 11; ++i) {
        const std::string n = (i < 10 ? "0" : "") + IntToStr(i);
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('M1', '0" + n +
                         "', '01', '" + n + "', '20.03.2026', " + IntToStr(i) + ")");
    }
    ASSERT_TRUE(resumo->Gerar(Conexao(), filtro));
    EXPECT_EQ(resumo->Doc_Codigo[8], "09");
    EXPECT_EQ(resumo->Doc_Nome[8], "BOLETO");
    EXPECT_EQ(resumo->Doc_Codigo[9], "O");
    ASSERT_TRUE(resumo->cdsResumo.Locate("Data", TValor::Data(EncodeDate(2026, 3, 20))));
    EXPECT_EQ(resumo->cdsResumo.FieldByName("Doc_09").AsCurrency(), Currency(9));
    EXPECT_EQ(resumo->cdsResumo.FieldByName("Doc_10").AsCurrency(), Currency(21)) << "documents 10 and 11";
    EXPECT_EQ(resumo->cdsResumo.FieldByName("Total").AsCurrency(), Currency(66));
}

TEST_F(ResumoMensal, TheAreaTotalsCountInstallmentsAndTheReturnDays)
{
    ASSERT_TRUE(areas->Abrir(Conexao(), filtro));
    // Area 001: V1's two installments, V3 and the return D2; V4's unknown area is left out; D1 is the one day
    // of returns without installments.
    EXPECT_EQ(Areas(), "001 CENTRO NORTE 4 160,00 | 002 SUL 1 50,00 | -01 Devolução -1 -30,00");
    TResumoMensalFiltro f = filtro;
    f.Orcamento = false;  // only orders with a fiscal document: the areas keep theirs, no return line is left
    ASSERT_TRUE(areas->Abrir(Conexao(), f));
    EXPECT_EQ(Areas(), "001 CENTRO NORTE 4 160,00 | 002 SUL 1 50,00 | -01 Devolução 0 null");
    f = filtro;
    f.Venda = false;
    ASSERT_TRUE(areas->Abrir(Conexao(), f));
    EXPECT_EQ(Areas(), "-01 Devolução -1 -30,00") << "no order kind admitted: only the returns line";
    f = filtro;
    f.Lojas = {"02"};
    f.Areas = {"002"};
    ASSERT_TRUE(areas->Abrir(Conexao(), f));
    EXPECT_EQ(Areas(), "002 SUL 1 50,00 | -01 Devolução 0 null");
}

TEST_F(ResumoMensal, TheLayoutsPrintTheirTitlesAndTotals)
{
    estado::empresa.vEmpresaIni = "WXK";
    shell::vNomeUsr = "JOÃO";
    resumo->vAcumulado = true;
    resumo->vLojaTitulo = "01 CENTRO";
    ASSERT_TRUE(resumo->Gerar(Conexao(), filtro));
    ASSERT_TRUE(areas->Abrir(Conexao(), filtro));
    EXPECT_EQ(resumo->cdsCustoDevolucao.RecordCount(), 1);
    const std::vector<TQuickRep*> lista = resumo->Relatorios(areas.get());
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[1], resumo->QuickRep3);
    EXPECT_EQ(lista[2], areas->QuickRep1);

    const std::string normal = Temporaria() + "/normal.pdf", devolucao = Temporaria() + "/devolucao.pdf",
                      area = Temporaria() + "/area.pdf", composto = Temporaria() + "/composto.pdf";
    resumo->QuickRep1->ExportToPDF(normal);
    resumo->QuickRep3->ExportToPDF(devolucao);
    areas->QuickRep1->ExportToPDF(area);
    resumo->QRCompositeReportResumoMensal->ExportToPDF(composto);
    const std::string n = LeitorPdf(normal).Texto(), d = LeitorPdf(devolucao).Texto(), a = LeitorPdf(area).Texto(),
                      c = LeitorPdf(composto).Texto();
    for (const char* trecho : {"LOJAS MERCURIO", "Resumo de vendas", "01/03/2026 até 31/03/2026", "Loja(s) 01 CENTRO",
                               "DINHEIRO", "CARTAO TEF", "Outros", "Mrg. Lucro", "Lucro Bruto", "Acumulado", "TOTAL",
                               "10/03/26", "190,00", "60,00", "130,00", "216,67", "68,42"})
        EXPECT_NE(n.find(trecho), std::string::npos) << trecho << "\n" << n;
    for (const char* trecho : {"Devolução", "Data", "Custo", "12/03/2026", "Totais:", "10,00", "Operador: JOÃO"})
        EXPECT_NE(d.find(trecho), std::string::npos) << trecho << "\n" << d;
    for (const char* trecho : {"ÁREA", "Total Ped.", "Valor", "CENTRO NORTE", "Devolução", "Totais:", "180,00",
                               "Operador: JOÃO"})
        EXPECT_NE(a.find(trecho), std::string::npos) << trecho << "\n" << a;
    for (const char* trecho : {"Resumo de vendas", "Totais:", "180,00", "12/03/2026"})
        EXPECT_NE(c.find(trecho), std::string::npos) << trecho << "\n" << c;

    EXPECT_EQ(n.find("0,00\n0,00\n0,00\n0,00\n0,00\n0,00"), std::string::npos)
        << "the columns without a document print nothing\n" << n;
    // Without "Acumulado" the running line is gone.
    resumo->vAcumulado = false;
    resumo->QuickRep1->ExportToPDF(normal);
    EXPECT_EQ(LeitorPdf(normal).Texto().find("Acumulado"), std::string::npos);
}

} // namespace
