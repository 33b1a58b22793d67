// The orders screen's product field on the demo database: a product typed by code, barcode or scale barcode
// becomes a row with all its columns; a refused quantity, rental or stock adds nothing and keeps the focus in the
// field; the TEF homologation box merges an entry into its row.
#include "EncomendasJuxNaTela.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Sessao.h"
#include "fiscal/GanchosFiscal.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;
using namespace vendas;

namespace uFrmEncomendasJux_Entrada_teste {

Currency M(const char* t) { return Currency::Ler(t); }

using encomendas_teste::EntradaNaTela;

TEST_F(EntradaNaTela, ProdutoPorCodigoViraLinhaComTodasAsColunas)
{
    Digitar("2", u'*');
    EXPECT_EQ(f->Quantidade, M("2"));
    EXPECT_EQ(f->edProduto->Text(), "") << "the quantity taken empties the field";
    Digitar("00003001");
    ASSERT_EQ(f->Cupom.Count(), 1);
    const std::string promocao = cadastros::Movi01_DescontoTipoToStr(cadastros::tdPromocao);
    const struct {
        int coluna;
        const char* texto;
    } colunas[] = {
        {ccCodigo, "00003001"},
        {ccDescricao, "CAFÉ TORRADO E MOÍDO 500G"},
        {ccUn, "UN"},
        {ccQt, "2"},
        {ccVlUni, "16,99"},          // its promotion of the day
        {ccVlTotal, "33,98"},
        {ccVenda, "18,49"},
        {ccPromocao, "16,99"},
        {ccCusto, "11,20"},
        {ccPro, "X"},
        {ccAmbiente, ""},
        {ccConvQt, "0"},
        {ccControlarLote, "N"},
        {ccIdLote, ""},
        {ccVlBonusPorProd01, "0"},
        {ccDescItemSN, "N"},
        {ccPedidoTroca, ""},
        {ccDescontoTipo, promocao.c_str()},
    };
    for (const auto& c : colunas) {
        SCOPED_TRACE(vendas::CupomColuna(c.coluna).Titulo);
        EXPECT_EQ(f->Cupom.Texto(0, c.coluna), c.texto);
    }
    EXPECT_EQ(f->TotalDoCupom, M("33,98"));
    EXPECT_EQ(f->pnlProduto->Caption(), "CAFÉ TORRADO E MOÍDO 500G  R$ 16,99   Preço normal :R$ 18,49");
    EXPECT_EQ(f->Quantidade, Currency(1));
    EXPECT_EQ(f->edProduto->Text(), "");
    EXPECT_TRUE(f->TbNovo->Visible()) << "the tool bar follows the list";
    ASSERT_TRUE(f->cdsMovi01.Locate("CodProd;Numero", {TValor("00003"), TValor("001")}, 0));
    EXPECT_DOUBLE_EQ(f->cdsMovi01.FieldByName("Qtdade").AsFloat(), 2);
    double estoque = 0;
    std::string usuario;
    ASSERT_TRUE(f->Prod01_EstoqueLocate("00003001", estoque, usuario));
    EXPECT_DOUBLE_EQ(estoque, 60);

    // By barcode, in gift mode: price 0, "b" on the key, the ambient's "BRINDE".
    f->pF6Press = true;
    estado::sessao.V_OPERADOR = 1;  // the demo manager: every right
    Digitar("7891000000106");
    ASSERT_EQ(f->Cupom.Count(), 2);
    EXPECT_EQ(f->Cupom.Texto(1, ccCodigo), "00010001b");
    EXPECT_EQ(f->Cupom.Texto(1, ccVlUni), "0,00");
    EXPECT_EQ(f->Cupom.Texto(1, ccAmbiente), "BRINDE");
    EXPECT_FALSE(f->pF6Press) << "the gift mode ends with the entry";
}

TEST_F(EntradaNaTela, RecusasNaoDeixamLinhaEMantemOFoco)
{
    shell::vCfg_QTD_FRACIONADA = false;
    Digitar("0,5", u'*');
    EXPECT_EQ(gravador.Ultima().texto, "A quantidade 0,5 não é válida!");
    EXPECT_EQ(f->Quantidade, Currency(1));
    EXPECT_TRUE(f->edProduto->Focused());

    mestre->Escrever("update PROD01 set DTEC2 = 'S' where CODPROD = '00002'");
    shell::vCfg_CONSISTIR_ESTOQUE = true;
    const struct {
        const char *caso, *quantidade, *codigo, *mensagem, *direito;
    } casos[] = {
        {"no such product", nullptr, "99999001", nullptr, nullptr},
        {"e-commerce only", nullptr, "00002001", "Produto está disponível somente para e-commerce.", nullptr},
        {"more than the stock, refused", "9", "00010001", nullptr, "frmVendasConsisteEstoque"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        pedidos.clear();
        Recusar(c.direito ? c.direito : "");
        if (c.quantidade)
            Digitar(c.quantidade, u'*');
        const size_t caixas = gravador.Caixas().size();
        Digitar(c.codigo);
        EXPECT_EQ(f->Cupom.Count(), 0);
        EXPECT_EQ(f->cdsMovi01.RecordCount(), 0);
        EXPECT_EQ(f->Quantidade, Currency(1));
        if (c.mensagem) {
            ASSERT_GT(gravador.Caixas().size(), caixas);
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        }
        EXPECT_EQ(pedidos.size(), c.direito ? 1u : 0u);
        EXPECT_TRUE(f->edProduto->Enabled());
        EXPECT_TRUE(f->edProduto->Focused());
    }
}

TEST_F(EntradaNaTela, LocacaoAlemDoPeriodoRecusada)
{
    Abrir(shell::TipoTela_LocacaoReserva);
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DTA_PROC, DTA_PRODUCAO) "
                     "values ('0100091', 'B', '01', 'L', '2026-03-01', '2026-03-31')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE) "
                     "values ('0100091', 'B', '01', 1, '00010', '001', 5)");
    Digitar("2", u'*');
    Digitar("00010001");
    ASSERT_EQ(f->Cupom.Count(), 1);
    EXPECT_EQ(f->Cupom.Texto(0, ccVlUni), "38,00") << "a rental's base price is the cost";
    EXPECT_EQ(f->Cupom.Texto(0, ccPro), "");
    // 8 in store, 5 held by the rental spanning the whole period, 2 listed: one more is one too many.
    Digitar("2", u'*');
    Digitar("00010001");
    EXPECT_EQ(gravador.Ultima().texto, "Não existe quantidade suficiente para atender essa locação!");
    EXPECT_EQ(f->Cupom.Count(), 1);
    EXPECT_TRUE(f->edProduto->Focused());
}

TEST_F(EntradaNaTela, EtiquetaDaBalancaPelaDisposicaoDaLoja)
{
    // The installation whose labels carry the product in 5 digits from the second and the weight in grams from the
    // seventh.
    estado::empresa.vEmpresaIni = "WQY";
    shell::vBalanca_CodigoIni = 2;
    shell::vBalanca_CodigoTam = 5;
    shell::vBalanca_ValorTipo = 1;
    shell::vBalanca_ValorIni = 7;
    shell::vBalanca_ValorTam = 6;
    shell::vBalanca_ValorDecimais = 3;
    // Half a kilo of the bread at 14,90.
    Digitar("2000050005000");
    ASSERT_EQ(f->Cupom.Count(), 1);
    EXPECT_EQ(f->Cupom.Texto(0, ccCodigo), "00005001p");
    EXPECT_EQ(f->Cupom.Texto(0, ccQt), "0,5");
    EXPECT_EQ(f->Cupom.Texto(0, ccVlTotal), "7,45");
}

TEST_F(EntradaNaTela, HomologacaoTefSomaNaLinhaETrocaSubtrai)
{
    fiscal::vFiscalGanchos.HomologacaoTEF = [] { return true; };
    shell::vUsrGerente = "S";  // exchanges without a supervisor
    Digitar("00001001");
    Digitar("2", u'*');
    Digitar("00001001");
    ASSERT_EQ(f->Cupom.Count(), 1);
    EXPECT_EQ(f->Cupom.Texto(0, ccQt), "3");
    EXPECT_EQ(f->Cupom.Texto(0, ccVlTotal), "89,70");
    // Exchanges of the same product take it back, down to removing the row.
    f->pF5Press = true;
    Digitar("00001001");
    ASSERT_EQ(f->Cupom.Count(), 1);
    EXPECT_EQ(f->Cupom.Texto(0, ccQt), "2");
    f->pF5Press = true;
    Digitar("5", u'*');
    f->pF5Press = true;
    Digitar("00001001");
    EXPECT_EQ(gravador.Ultima().texto, "Esse produto não tem quantidade que deseja apagar, verifique!");
    EXPECT_EQ(f->Cupom.Texto(0, ccQt), "2");
    f->pF5Press = true;
    Digitar("2", u'*');
    f->pF5Press = true;
    Digitar("00001001");
    EXPECT_EQ(f->Cupom.Count(), 0);
}

} // namespace uFrmEncomendasJux_Entrada_teste
