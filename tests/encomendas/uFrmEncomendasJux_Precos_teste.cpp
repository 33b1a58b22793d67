// The orders screen's quantity tiers and kits on the demo database: the polo shirt's promotion (5% from 3 units,
// 10% from 6) re-prices every row of it as the quantity grows and falls, a fixed-price tier, a row with its own
// discount and a gift left alone; the breakfast kit (75% coffee, 25% sugar of 21,90) listed as its components,
// twice without merging, and abandoned whole when its stock question is refused; the payment preview and the price
// table.
#include "EncomendasJuxNaTela.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaNumeros.h"
#include "vendas/uFrmVendas_TabelaPreco.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include "estado/Sessao.h"
#include <gtest/gtest.h>

using namespace encomendas;
using namespace vendas;

namespace uFrmEncomendasJux_Precos_teste {

Currency M(const char* t) { return Currency::Ler(t); }

class PrecosNaTela : public encomendas_teste::EntradaNaTela {
protected:
    std::vector<std::string> Precos()
    {
        std::vector<std::string> r;
        for (int i = 0; i < f->Cupom.Count(); ++i)
            r.push_back(f->Cupom.Texto(i, ccVlUni) + "/" + f->Cupom.Texto(i, ccVlTotal));
        return r;
    }
};

TEST_F(PrecosNaTela, FaixasDaPromocaoReprecificamAsLinhas)
{
    const std::string campanha = cadastros::Movi01_DescontoTipoToStr(cadastros::tdCampanha);
    Digitar("2", u'*');
    Digitar("00010001");
    EXPECT_EQ(Precos(), std::vector<std::string>{"89,90/179,80"}) << "below the first tier";
    Digitar("00010001");
    EXPECT_EQ(Precos(), (std::vector<std::string>{"85,40/170,80", "85,40/85,40"})) << "3 units: 5% off";
    EXPECT_EQ(f->Cupom.Texto(0, ccDescontoTipo), campanha);
    EXPECT_EQ(f->TotalDoCupom, M("256,20"));

    // A gift of the same product stays free; a row with its own discount keeps its price.
    estado::sessao.V_OPERADOR = 1;
    f->pF6Press = true;
    Digitar("00010001");
    f->Cupom.Linha(1).DescItemSN = "S";
    Digitar("2", u'*');
    Digitar("00010001");
    EXPECT_EQ(Precos(), (std::vector<std::string>{"80,91/161,82", "85,40/85,40", "0,00/0,00", "80,91/161,82"}))
        << "6 units: 10% off";

    // Returned units bring the quantity under the tiers again: the rows go back to the list price.
    f->pF5Press = true;
    Digitar("4", u'*');
    Digitar("00010001");
    ASSERT_EQ(f->Cupom.Count(), 5);
    EXPECT_EQ(f->Cupom.Texto(0, ccVlUni), "89,90");
    EXPECT_EQ(f->Cupom.Texto(2, ccVlUni), "0,00");
}

TEST_F(PrecosNaTela, FaixaDePrecoFixo)
{
    mestre->Escrever("update PROD01_PROMO set TIPO = '$' where ID = 1");
    mestre->Escrever("update PROD01_PROMODESC set DESCPERC = 70 where PROMOID = 1 and QTDADE = 3");
    Digitar("3", u'*');
    Digitar("00010001");
    EXPECT_EQ(Precos(), std::vector<std::string>{"70,00/210,00"});
}

TEST_F(PrecosNaTela, PreviaDasCondicoesDePagamento)
{
    shell::vCfg_EXIBE_CONDPAGTO = true;
    // A condition saved without installments: its adjusted total as one installment, never a division by zero.
    f->cdsCOND01.Append();
    f->cdsCOND01.FieldByName("pagto").AsInteger(0);
    f->cdsCOND01.FieldByName("PERCENTUAL").AsFloat(5);
    f->cdsCOND01.FieldByName("PROMOCAO").AsString("S");
    f->cdsCOND01.FieldByName("DESCR").AsString("SEM PARCELAS");
    f->cdsCOND01.Post();
    Digitar("00010001");
    std::vector<std::string> previa;
    for (f->cdsPagto.First(); !f->cdsPagto.Eof(); f->cdsPagto.Next())
        previa.push_back(f->cdsPagto.FieldByName("Descricao").AsString() + "|" +
                         f->cdsPagto.FieldByName("parcela").AsString() + "|" +
                         f->cdsPagto.FieldByName("promocao").AsString());
    const std::vector<std::string> esperada{
        "30 DIAS|1X" + core::FormataMoeda(M("89,90")) + "|-1",
        "30/60/90 DIAS|3X" + core::FormataMoeda(M("29,9667")) + "|-1",
        "SEM PARCELAS|0X" + core::FormataMoeda(M("94,40")) + "|0",
        "VÁRIAS FORMAS|99X" + core::FormataMoeda(M("0,9081")) + "|-1",
        "À VISTA|1X" + core::FormataMoeda(M("89,90")) + "|-1"};
    EXPECT_EQ(previa, esperada);
}

TEST_F(PrecosNaTela, TabelaDePrecosReprecificaALista)
{
    // The price reads of the program's product module.
    struct TModulo {
        std::unique_ptr<cadastros::TDmMasterProd01Qtda01> dm{NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr)};
        TModulo() { cadastros::DmMasterProd01Qtda01 = dm.get(); }
        ~TModulo() { cadastros::DmMasterProd01Qtda01 = nullptr; }
    } modulo;
    Digitar("00010001");
    ModalTeste::Registrar<TFrmVendas_TabelaPreco>([](TFrmVendas_TabelaPreco& d) {
        for (int i = 0; i < d.dbPedi01_IdTab->Items().Count(); ++i)
            if (d.dbPedi01_IdTab->Items()[i] == "ATACADO")
                d.dbPedi01_IdTab->ItemIndex(i);
        ModalTeste::Clicar(*d.btnOk);
    });
    Digitar("3", u'*');
    f->btnTabelaPrecoClick(f->btnTabelaPreco);
    EXPECT_EQ(f->vPedi01IdTab, 1);
    EXPECT_EQ(f->vPedi01IdTab_Nome, "ATACADO");
    EXPECT_EQ(Precos(), std::vector<std::string>{"74,90/74,90"});
    EXPECT_EQ(f->TotalDoCupom, M("74,90"));
    EXPECT_EQ(f->Quantidade, Currency(1)) << "the pending quantity back to 1";
}

TEST_F(PrecosNaTela, KitListadoComoComponentes)
{
    Digitar("00013001");
    ASSERT_EQ(f->Cupom.Count(), 2);
    EXPECT_EQ(f->Cupom.Texto(0, ccCodigo), "00003001k00013001;001");
    EXPECT_EQ(f->Cupom.Texto(1, ccCodigo), "00004001k00013001;001");
    EXPECT_EQ(f->Cupom.Linha(0).DescricaoProduto.find("[KIT CAFÉ DA MANHÃ]") != std::string::npos, true);
    EXPECT_EQ(Precos(), (std::vector<std::string>{"16,42/16,42", "5,48/5,48"})) << "the rows add up to the kit";
    EXPECT_EQ(f->Quantidade, Currency(1));
    EXPECT_EQ(f->edProduto->Text(), "");

    // A second kit, of two, never merges with the first; every kit typed brings its components.
    Digitar("2", u'*');
    Digitar("00013001");
    ASSERT_EQ(f->Cupom.Count(), 4);
    EXPECT_EQ(f->Cupom.Texto(2, ccCodigo), "00003001k00013001;002");
    EXPECT_EQ(f->Cupom.Texto(3, ccQt), "2");
    EXPECT_EQ(f->TotalDoCupom, M("65,70"));
}

TEST_F(PrecosNaTela, EstoqueDoKitRecusadoNaoLancaNada)
{
    shell::vCfg_CONSISTIR_ESTOQUE = true;
    Recusar("frmVendasConsisteEstoque");
    Digitar("11", u'*');
    Digitar("00013001");
    EXPECT_EQ(pedidos.size(), 1u) << "one question for the kit";
    EXPECT_EQ(f->Cupom.Count(), 0) << "neither its components nor the kit as one item";
    EXPECT_EQ(f->Quantidade, Currency(1));
    EXPECT_EQ(f->edProduto->Text(), "");
    EXPECT_TRUE(f->edProduto->Focused());
}

} // namespace uFrmEncomendasJux_Precos_teste
