// The coupon tables of the sales screen: the open sale handed to the closing screens, and a saved sale reloaded
// for a reprint.
#include "CupomEntradaDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "financeiro/uDmRece01.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace uFrmVendas_CupomTabelas_teste {

Currency M(const char* t) { return Currency::Ler(t); }

// Each row's fields joined by "|".
std::vector<std::string> Linhas(TDataSet& t, std::initializer_list<const char*> campos)
{
    std::vector<std::string> r;
    for (t.First(); !t.Eof(); t.Next()) {
        std::string l;
        for (const char* c : campos)
            l += (l.empty() ? "" : "|") + t.FieldByName(c).AsString();
        r.push_back(l);
    }
    return r;
}

class CupomTabelas : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        form->Show();
    }
    void Linha(const std::string& codigo, const char* qt, const char* preco, const char* venda)
    {
        const Currency p = M(preco);
        auto e = CupomEntradaDeTeste(codigo, "ITEM " + codigo.substr(0, 5), "UN", M(qt), p, M(venda));
        e.Ncm = "10063021";
        e.NcmCest = "1700100";
        e.Ean = "7891000000014";
        e.SitTrib = "0102";
        e.ProdIcm = 18;
        e.Icmi = 18;
        e.Promocao = p < M(venda) ? p : Currency();
        e.Custo = M("4");
        e.NcmTaxaFcp = 2;
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }
};

TEST_F(CupomTabelas, ItensDaListaParaOFechamento)
{
    Linha("00001001", "2", "9", "10");    // a promotion
    Linha("00002001", "-1", "8", "8");    // a returned item
    Linha("00003001", "1", "12", "10");   // charged above the list price
    TVirtualTable itens;
    CupomTabelas_CriarMovi01(itens);
    ASSERT_TRUE(form->cdsCupomMovi01_ListViewToCds(form.get(), form->Cupom, itens, "0100077"));
    EXPECT_EQ(Linhas(itens, {"Pedido", "Tipo", "CodProd", "Numero", "Qtdade", "Preco", "PrecoTotal", "Preco_Bruto",
                             "Pro", "lkProd01_Un"}),
              (std::vector<std::string>{"0100077|1|00001|001|2|9|18|10|True|2",
                                        "0100077|5|00002|001|1|8|-8|8|False|2",
                                        "0100077|1|00003|001|1|12|12|12|False|2"}));
    itens.First();
    EXPECT_EQ(itens.FieldByName("lkProd01_Ncm").AsString(), "10063021");
    EXPECT_EQ(itens.FieldByName("lkProd01_Ncm_Cest").AsString(), "1700100");
    EXPECT_EQ(itens.FieldByName("lkQtda01_CodBarra").AsString(), "7891000000014");
    EXPECT_EQ(itens.FieldByName("lkProd01_Sit_Trib").AsString(), "0102");
    EXPECT_EQ(itens.FieldByName("lkProd01_Icmi").AsFloat(), 18);
    EXPECT_EQ(itens.FieldByName("lkProd01NcmTaxa_Fcp").AsCurrency(), M("2"));
    EXPECT_TRUE(itens.FieldByName("NroItem").IsNull());
}

TEST_F(CupomTabelas, PagamentosDoMesmoDocumentoERetornoSomados)
{
    TVirtualTable parcelas, pagamentos;
    parcelas.CriarComCampos({{"Vencimento", ftDate}, {"TefNomeBandeiraCartao", ftString, 60},
                             {"TefTipoDaTransacao", ftString, 2}, {"NomeTipoDoc", ftString, 30},
                             {"Retorno30", ftString, 90}, {"Valor", ftCurrency}});
    const struct {
        const char *doc, *retorno, *valor;
    } linhas[] = {{"CARTAO", "NSU 1", "10"}, {"CARTAO", "NSU 1", "15"}, {"CARTAO", "NSU 2", "5"},
                  {"cartao", "NSU 1", "1"}, {"DINHEIRO", "", "20"}};
    for (const auto& l : linhas) {
        parcelas.Append();
        parcelas.FieldByName("Vencimento").AsDateTime(EncodeDate(2026, 3, 14));
        parcelas.FieldByName("NomeTipoDoc").AsString(l.doc);
        parcelas.FieldByName("Retorno30").AsString(l.retorno);
        parcelas.FieldByName("Valor").AsCurrency(M(l.valor));
        parcelas.Post();
    }
    CupomTabelas_CriarRece01(pagamentos);
    ASSERT_TRUE(form->cdsCupomRece01_ListViewToCds(form.get(), parcelas, pagamentos, "0100077"));
    EXPECT_EQ(Linhas(pagamentos, {"Pedido", "Parcela", "lkTipoDoc_Descricao", "Retorno30", "Vl_Devi"}),
              (std::vector<std::string>{"0100077|0|CARTAO|NSU 1|25", "0100077|1|CARTAO|NSU 2|5",
                                        "0100077|2|cartao|NSU 1|1", "0100077|3|DINHEIRO||20"}));
}

class Reimpressao : public CupomTabelas {
protected:
    void SetUp() override
    {
        CupomTabelas::SetUp();
        Escrever({
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, NCM, SIT_TRIB, ICMI) values ('00001', 'ARROZ', '1', 10, '10063021', '0102', 18)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, NCM) values ('00002', 'FEIJAO', '1', 8, '10063021')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00001', '001', '7891000000014', 9, 9)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00002', '001', '7891000000021', 9, 9)",
            "insert into PROD01_NCM (NCM, CEST) values ('10063021', '1700100')",
            // The rate of the sale's day and the one of today.
            "insert into PROD01_NCMTAXA (NCM, UF, FCP, VIGENCIAINICIO, VIGENCIAFIM) values ('10063021', 'SP', 1, '2025-01-01', '2025-12-31')",
            "insert into PROD01_NCMTAXA (NCM, UF, FCP, VIGENCIAINICIO, VIGENCIAFIM) values ('10063021', 'RJ', 2, '2026-01-01', '2026-12-31')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('0100050', '1', '2025-06-01', '01')",
            "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) "
            "values ('0100050', '1', '01', 1, '00001', '001', 2, 9, 10)",
            "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) "
            "values ('0100050', '1', '01', 2, '00002', '001', 1, 0, 8)",
            "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) "
            "values ('0100050', '5', '01', 3, '00002', '001', 1, 8, 8)",
            "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('1', 'DINHEIRO')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO) values ('3', 'CARTAO')",
            "insert into RECE01 (PEDIDO, PARCELA, DTA_VENCI, TIPODOC, RETORNO30, VL_DEVI) values ('0100050', '1', '2025-06-01', '3', 'NSU 9', 5)",
            "insert into RECE01 (PEDIDO, PARCELA, DTA_VENCI, TIPODOC, RETORNO30, VL_DEVI) values ('0100050', '2', '2025-07-01', '3', 'NSU 9', 5)",
            "insert into RECE01 (PEDIDO, PARCELA, DTA_VENCI, TIPODOC, VL_DEVI) values ('0100050', '3', '2025-06-01', '1', 0)",
            "insert into RECE01_CPL (PEDIDO, PARCELA, MODULO, CAMPO, VALOR) values ('0100050', '1', 'TEF', 'CUPOM', 'VIA DO CLIENTE')",
            "insert into RECE01_CPL (PEDIDO, PARCELA, MODULO, CAMPO, VALOR) values ('0100050', '1', 'PIX', 'CUPOM', 'OUTRO')",
        });
        shell::vLoja01_UF.at(1) = "SP";
        VendasFechamento().TrocaLista_Ini = [this] { troca.push_back("ini"); };
        VendasFechamento().TrocaLista_AddTitulo = [this](TForm*) { troca.push_back("titulo"); };
        VendasFechamento().TrocaLista_AddItem = [this](TForm*, const std::string& codigo, Currency total, Currency preco,
                                                       double qt, const std::string& descr) {
            troca.push_back(codigo + "|" + total.Formatar(2) + "|" + preco.Formatar(2) + "|" + std::to_string(int(qt)) +
                            "|" + descr);
        };
    }
    std::vector<std::string> troca;
};

TEST_F(Reimpressao, ItensDaVendaComATaxaDoDiaDaVenda)
{
    TVirtualTable itens;
    CupomTabelas_CriarMovi01(itens);
    ASSERT_TRUE(form->cdsCupomMovi01_Abrir(form.get(), itens, "0100050"));
    EXPECT_EQ(Linhas(itens, {"Tipo", "NroItem", "CodProd", "Qtdade", "Preco", "Preco_Bruto", "PrecoTotal",
                             "lkProd01_Descr", "lkQtda01_CodBarra", "lkProd01_Ncm_Cest", "lkProd01NcmTaxa_Fcp"}),
              (std::vector<std::string>{"1|1|00001|2|9|10|18|ARROZ|7891000000014|1700100|1",
                                        "1|2|00002|1|0|8|0|FEIJAO|7891000000021|1700100|1",
                                        "5|3|00002|1|8|8|8|FEIJAO|7891000000021|1700100|1"}));
    const TCupomTotais& t = form->Cupom.Totais;
    EXPECT_EQ(t.TotalDoCupom, M("26"));
    EXPECT_EQ(t.TotalDoCupomNormal, M("36"));
    EXPECT_EQ(t.TotalDoCupomPromocao, M("26"));
    EXPECT_EQ(t.TotalDoDescPorPromo, M("10"));
    EXPECT_EQ(t.TotalDoCupomSoPromocao, M("18"));
    EXPECT_EQ(t.TotalDaQtLnSoPromo, 1);
    EXPECT_EQ(t.TotalDaQtLnBrinde, 1);
    EXPECT_EQ(troca, (std::vector<std::string>{"ini", "titulo", "00002001|8,00|8,00|1|FEIJAO"}));
}

TEST_F(Reimpressao, PagamentosAgrupadosEComplementosDoTef)
{
    TVirtualTable pagamentos, tef;
    CupomTabelas_CriarRece01(pagamentos);
    CupomTabelas_CriarRece01CplTEF(tef);
    ASSERT_TRUE(form->cdsCupomRece01_Abrir(form.get(), pagamentos, "0100050"));
    EXPECT_EQ(Linhas(pagamentos, {"Pedido", "Parcela", "TipoDoc", "lkTipoDoc_Descricao", "Retorno30", "Vl_Devi"}),
              (std::vector<std::string>{"0100050|0|3|CARTAO|NSU 9|10", "0100050|1|1|DINHEIRO||0"}));
    ASSERT_TRUE(form->cdsCupomRece01CplTEF_Abrir(form.get(), tef, "0100050"));
    EXPECT_EQ(Linhas(tef, {"Pedido", "Parcela", "Valor"}), std::vector<std::string>{"0100050|1|VIA DO CLIENTE"});
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Reimpressao, VendaSemParcelasOuSemItens)
{
    TVirtualTable pagamentos, itens, tef;
    CupomTabelas_CriarRece01(pagamentos);
    CupomTabelas_CriarMovi01(itens);
    CupomTabelas_CriarRece01CplTEF(tef);
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('0100051', '1', '2025-06-01', '01')");
    EXPECT_FALSE(form->cdsCupomRece01_Abrir(form.get(), pagamentos, "0100051"));
    EXPECT_FALSE(form->cdsCupomMovi01_Abrir(form.get(), itens, "0100051"));
    EXPECT_FALSE(form->cdsCupomRece01CplTEF_Abrir(form.get(), tef, "0100051"));  // no message for this one
    EXPECT_EQ(gravador.Textos(),
              (std::vector<std::string>{"Não foram encontrados parcelas de contas a receber para a venda '0100051'!",
                                        "Não foram encontrados itens para a venda '0100051'!"}));
    EXPECT_TRUE(troca.empty());
}

TEST(Rece01Cpl_SqlConsulta, ParcelaSoQuandoDada)
{
    EXPECT_EQ(financeiro::Rece01Cpl_SqlConsulta("01'5", "", financeiro::rcTef, "Cupom"),
              "select Pedido, Parcela, Valor\r\nfrom Rece01_Cpl\r\nwhere (Pedido='01''5')\r\n"
              "  and (Modulo='TEF')\r\n  and (Campo='CUPOM')\r\norder by Data desc, Pedido desc, Parcela");
    EXPECT_NE(financeiro::Rece01Cpl_SqlConsulta("015", "2", financeiro::rcPix, "x").find("  and (Parcela='2')\r\n"),
              std::string::npos);
    EXPECT_EQ(financeiro::Rece01Cpl_ModuloParaStr(financeiro::rcConciliacaoOFX), "CONCILIACAOOFX");
}

} // namespace uFrmVendas_CupomTabelas_teste
