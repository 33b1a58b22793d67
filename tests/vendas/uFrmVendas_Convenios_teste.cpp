// The benefit programs on the sales screen: the scanned lines re-priced from a program's answer, closed
// agreements, and the authorised items imported as coupon lines.
#include "CupomEntradaDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "core/bibliotecaTexto.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace uFrmVendas_Convenios_teste {

Currency M(const char* t) { return Currency::Ler(t); }

TEST(ConvItem_Dividir, ParteAutorizadaEORestoAoPrecoDoCupom)
{
    const struct {
        const char *q, *autorizada;
        std::vector<std::string> partes;  // quantity@price, "*" authorised
    } casos[] = {
        {"3", "3", {"3@7,50*"}},
        {"3", "5", {"3@7,50*"}},
        {"3", "1", {"1@7,50*", "2@10,00"}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> r;
        for (const TConvParte& p : ConvItem_Dividir(M(c.q), M(c.autorizada), M("7,5"), M("10")))
            r.push_back(p.Qtdade.Formatar(0) + "@" + p.Preco.Formatar(2) + (p.Autorizado ? "*" : ""));
        EXPECT_EQ(r, c.partes) << c.q << " " << c.autorizada;
    }
}

class Convenios : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        vidalink.reset(NovoForm<farmacia::TDmVidaLink>(nullptr));
        trn.reset(NovoForm<farmacia::TDmTrnCentre>(nullptr));
        funcional.reset(NovoForm<farmacia::TDmFuncional>(nullptr));
        epharma.reset(NovoForm<farmacia::TDmEPharmaWeb>(nullptr));
        farmacia::DmVidaLink = vidalink.get();
        farmacia::DmTrnCentre = trn.get();
        farmacia::DmFuncional = funcional.get();
        farmacia::DmEPharmaWeb = epharma.get();
        form->Show();
    }
    void TearDown() override
    {
        TelaDeVendasDeTeste::TearDown();
        vidalink.reset();
        trn.reset();
        funcional.reset();
        epharma.reset();
    }

    void Linha(const std::string& codigo, const char* qt, const char* preco)
    {
        auto e = CupomEntradaDeTeste(codigo, "REMEDIO " + codigo.substr(0, 5), "UN", M(qt), M(preco), M(preco));
        e.Custo = M("4");
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }
    // The Vidalink answer of the prescription: its kind and the items it authorises.
    void Vidalink(const char* tipo, std::initializer_list<std::pair<const char*, const char*>> itens)
    {
        farmacia::Convenio_LinhaAcrescentar(vidalink->CdsConsulta, {{"Resposta", true}, {"TipoAutorizacao", tipo}});
        for (const auto& [codigo, qt] : itens)
            farmacia::Convenio_LinhaAcrescentar(
                vidalink->CdsConsultaItem,
                {{"CodProd", TValor(std::string(codigo).substr(0, 5))}, {"Numero", TValor(std::string(codigo).substr(5))},
                 {"Ean", "7891000100103"}, {"QTAutorizada", atoi(qt)}, {"Pmc", M("12")}, {"PrecoDeVenda", M("7,5")},
                 {"PrecoClienteAVista", M("2")}, {"PrecoClienteAReceber", M("5,5")}, {"Subsidio", M("1")},
                 {"Reembolso", M("0,5")}});
        form->ConvSelecionado = shell::cFarmVidalink;
    }
    void RespostaPreAuto(farmacia::TDmConvenioPreAuto& dm, const std::string& codprod, const std::string& numero,
                         const char* qt, const char* liquido, const char* bruto, const char* aVista)
    {
        if (dm.CdsConsulta.IsEmpty())
            farmacia::Convenio_LinhaAcrescentar(dm.CdsConsulta, {{"Resposta", true}});
        farmacia::Convenio_LinhaAcrescentar(
            dm.CdsConsultaItem,
            {{"CodProd", TValor(codprod)}, {"Numero", TValor(numero)}, {"Ean", "7891000100103"}, {"U", "1"},
             {"Qtdade", atoi(qt)}, {"PrecoLiquido", M(liquido)}, {"PrecoBruto", M(bruto)},
             {"VlRecolherAVista", M(aVista)}, {"Desconto", M("10")}, {"Preco", M(bruto)},
             {"TblProd01_Descr", TValor("REMEDIO " + codprod)}, {"TblProd01_Venda", M(bruto)},
             {"TblProd01_Custo", M("3")}, {"TblProd01_Desconto", M("5")}, {"TblProd01_Ncm", "30049099"}});
    }

    std::unique_ptr<farmacia::TDmVidaLink> vidalink;
    std::unique_ptr<farmacia::TDmTrnCentre> trn;
    std::unique_ptr<farmacia::TDmFuncional> funcional;
    std::unique_ptr<farmacia::TDmEPharmaWeb> epharma;
};

TEST_F(Convenios, ReceitaDeUmaUnidadeNumaLinhaDeTres)
{
    Linha("00001001", "3", "10");
    Vidalink("1", {{"00001001", "1"}});
    ASSERT_TRUE(form->Convenio_AplicarAutorizacao());
    // One authorised part of 1 at the program's price and 2 at the coupon's price.
    TVirtualTable& t = form->CdsTmpMovi01;
    ASSERT_EQ(t.RecordCount(), 2);
    t.First();
    EXPECT_EQ(t.FieldByName("Qtdade").AsFloat(), 1);
    EXPECT_EQ(t.FieldByName("Preco").AsCurrency(), M("7,5"));
    EXPECT_TRUE(t.FieldByName("Vitalink").AsBoolean());
    t.Next();
    EXPECT_EQ(t.FieldByName("Qtdade").AsFloat(), 2);
    EXPECT_EQ(t.FieldByName("Preco").AsCurrency(), M("10"));
    EXPECT_FALSE(t.FieldByName("Vitalink").AsBoolean());
    // The program's sale holds the authorised part only.
    ASSERT_EQ(vidalink->CdsVendaItem.RecordCount(), 1);
    EXPECT_EQ(vidalink->CdsVendaItem.FieldByName("Qtdade").AsInteger(), 1);
    EXPECT_EQ(vidalink->GetVendaSoma_PrecoClienteAReceber(), M("5,5"));
    // The line shows the program's price.
    EXPECT_EQ(form->Cupom.Texto(0, ccVlUni), "7,50");
    EXPECT_EQ(form->Cupom.Texto(0, ccVlTotal), "22,50");
    EXPECT_EQ(form->Cupom.Texto(0, ccPro), "");
    EXPECT_EQ(form->Cupom.Texto(0, ccDescProdMax), "0,00");
    EXPECT_EQ(form->Cupom.Totais.Conv_TotalDoCupom, M("27,5"));
    EXPECT_EQ(form->Cupom.Totais.Conv_TPrecoClienteAReceber, M("5,5"));
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("22,5"));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Convenios, ConvenioFechadoRecusaItensNaoAutorizados)
{
    const struct {
        const char *tipo, *inicio;
    } casos[] = {{"2", "\"Convênio Fechado\",\r\n"}, {"4", "\"Vidalink Fechado\",\r\n"}, {"1", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        form->Inicializar(form.get(), false, false);
        gravador.Esquecer();
        Linha("00001001", "1", "10");
        Linha("00002001", "2", "8");
        Vidalink(c.tipo, {{"00001001", "1"}});
        const bool aceito = form->Convenio_AplicarAutorizacao();
        if (!c.inicio) {
            EXPECT_TRUE(aceito);
            EXPECT_TRUE(gravador.Caixas().empty());
            continue;
        }
        EXPECT_FALSE(aceito);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        const std::string esperado = std::string(c.inicio) +
                                     "não é permitido incluir itens \"não autorizados\" nesse cupom fiscal!\r\n\r\n"
                                     "Apague o(s):\r\nProduto: 00002001 " +
                                     core::CompletaEspacosDireita("REMEDIO 00002", 50) + " Qt.:     2\r\n";
        EXPECT_EQ(gravador.Caixas()[0].texto, esperado);
        EXPECT_EQ(form->Cupom.Count(), 2);  // the cashier deletes them
    }
}

TEST_F(Convenios, TrnCentreMostraOPrecoBrutoSoComLiquidoMenor)
{
    Linha("00001001", "2", "10");
    Linha("00002001", "1", "10");
    Linha("00003001", "1", "10");  // not in the answer
    RespostaPreAuto(*trn, "00001", "001", "2", "6", "12", "4");
    RespostaPreAuto(*trn, "00002", "001", "1", "11", "13", "5");  // net above the coupon's price
    form->ConvSelecionado = shell::cFarmTrnCentre;
    ASSERT_TRUE(form->Convenio_AplicarAutorizacao());
    EXPECT_EQ(Coluna(ccVlUni), (std::vector<std::string>{"12,00", "10,00", "10,00"}));
    EXPECT_EQ(Coluna(ccVlTotal), (std::vector<std::string>{"24,00", "10,00", "10,00"}));
    EXPECT_EQ(Coluna(ccConvQt), (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(Coluna(ccConvPmc), (std::vector<std::string>{"12", "13", "0"}));
    EXPECT_EQ(Coluna(ccConvPrecoLiq), (std::vector<std::string>{"6", "11", "0"}));
    EXPECT_EQ(Coluna(ccConvPrecoARecNaLoja), (std::vector<std::string>{"4", "5", "0"}));
    // The recalculation counts the program's discount and subsidy from those columns.
    EXPECT_EQ(form->Cupom.Totais.Conv_TDesconto, M("14"));   // (12 - 6) x 2 + (13 - 11) x 1
    EXPECT_EQ(form->Cupom.Totais.Conv_TSubsidio, M("10"));   // (6 - 4) x 2 + (11 - 5) x 1
    EXPECT_EQ(trn->CdsVendaItem.RecordCount(), 2);
    EXPECT_EQ(form->CdsTmpMovi01.RecordCount(), 3);
}

TEST_F(Convenios, ImportacaoSemItemRecusadoPeloConvenio)
{
    RespostaPreAuto(*trn, "00001", "001", "2", "6", "12", "4");
    // An answer line whose barcode matched no product of the store.
    RespostaPreAuto(*trn, "", "", "1", "6", "12", "4");
    form->ConvSelecionado = shell::cFarmTrnCentre;
    ASSERT_TRUE(form->ConvTrnCentre_Importar());
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->Cupom.Texto(0, ccCodigo), "00001001");
    EXPECT_EQ(form->Cupom.Texto(0, ccQt), "2");
    EXPECT_EQ(form->Cupom.Texto(0, ccVlUni), "12,00");
    EXPECT_EQ(form->Cupom.Texto(0, ccConvPrecoLiq), "6");
    EXPECT_EQ(form->Cupom.Texto(0, ccConvDescPerc), "10");
    EXPECT_EQ(form->Cupom.Texto(0, ccNcm), "30049099");
    EXPECT_EQ(trn->CdsVendaItem.RecordCount(), 1);
    EXPECT_EQ(form->CdsTmpMovi01.RecordCount(), 1);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto,
              "O convênio recusou o item  - REMEDIO:\r\nele não foi incluído no cupom fiscal!");
    EXPECT_EQ(form->Cupom.Totais.Conv_TDesconto, M("12"));
    EXPECT_EQ(form->Quantidade, Currency(1));
}

TEST_F(Convenios, FuncionalImportaEBloqueiaNovosItens)
{
    farmacia::Convenio_LinhaAcrescentar(
        funcional->cdsConsultaItem,
        {{"CodProd", "00001"}, {"Numero", "001"}, {"Ean", "7891000100103"}, {"U", "1"}, {"Qtdade", 1},
         {"PrecoLiquido", M("6")}, {"PrecoBruto", M("12")}, {"Preco", M("12")}, {"TblProd01_Descr", "REMEDIO"},
         {"TblProd01_Venda", M("12")}});
    funcional->vRealizada = true;
    form->ConvSelecionado = shell::cFarmFuncional;
    ASSERT_TRUE(form->ConvFuncional_Importar());
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(funcional->cdsVendaItem.RecordCount(), 1);
    // Nothing more is typed into a sale of this program.
    Digitar("00002001");
    EXPECT_EQ(form->Cupom.Count(), 1);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto,
              "Não é possível acrescentar mais itens para uma venda realiza pelo Convênio Funcional!");
    // Without its consultation the import adds nothing.
    form->Inicializar(form.get(), false, false);
    ASSERT_TRUE(form->ConvEPharma_Importar());
    EXPECT_TRUE(form->Cupom.Vazio());
}

} // namespace uFrmVendas_Convenios_teste
