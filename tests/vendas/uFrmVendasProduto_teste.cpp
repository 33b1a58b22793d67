#include "vendas/uFrmVendasProduto.h"
#include "TelaDeVendasDeTeste.h"
#include "core/bibliotecaNumeros.h"
#include "shell/uEmpresaPerfil.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace uFrmVendasProduto_teste {

Currency M(const char* t) { return Currency::Ler(t); }

// ---------------------------------------------------------------- rules without the screen

TEST(Vendas_ColunaEstoque, SoAsSessentaColunasDaLista)
{
    EXPECT_EQ(Vendas_ColunaEstoque(1), "LOJA1");
    EXPECT_EQ(Vendas_ColunaEstoque(60), "LOJA60");
    for (int fora : {0, -1, 61, 1000})
        EXPECT_EQ(Vendas_ColunaEstoque(fora), "") << fora;
}

TEST(Kit_Precos, ParteDoPrecoPorComponenteComORestoNoUltimo)
{
    const auto componente = [](const char* perc, double qt) {
        TKitComponente c;
        c.Percentual = M(perc);
        c.Qtdade = qt;
        return c;
    };
    const struct {
        const char* nome;
        const char *venda, *promocao;
        std::vector<TKitComponente> itens;
        std::vector<std::string> vendaUn, promocaoUn;
    } casos[] = {
        {"três terços", "10", "0", {componente("33,33", 1), componente("33,33", 1), componente("33,33", 1)},
         {"3,33", "3,33", "3,34"}, {"0,00", "0,00", "0,00"}},
        // The promotion share has no remainder rule: the last takes its own percentage.
        {"com promoção", "10", "9", {componente("33,33", 1), componente("33,33", 1), componente("33,34", 1)},
         {"3,33", "3,33", "3,34"}, {"3,00", "3,00", "3,00"}},
        // Two units of a component share its part at a unit price of two decimals.
        {"duas unidades", "10", "0", {componente("50", 2), componente("50", 1)}, {"2,50", "5,00"}, {"0,00", "0,00"}},
        {"unidade indivisível", "10", "0", {componente("50", 3), componente("50", 1)}, {"1,67", "4,99"}, {"0,00", "0,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> venda, promocao;
        for (const TKitPrecoComponente& p : Kit_Precos(M(c.venda), M(c.promocao), c.itens, 2)) {
            venda.push_back(p.VendaUn.Formatar(2));
            promocao.push_back(p.PromocaoUn.Formatar(2));
        }
        EXPECT_EQ(venda, c.vendaUn);
        EXPECT_EQ(promocao, c.promocaoUn);
    }
}

TEST(Vendas_QuantidadeAceita, FracaoSoComQuantidadeFracionada)
{
    const struct {
        const char* q;
        bool fracionada, aceita;
    } casos[] = {{"1", false, true}, {"3", false, true}, {"0,5", false, false}, {"0,5", true, true},
                 {"0", true, false}, {"-2", true, false}, {"-0,5", true, false}};
    for (const auto& c : casos)
        EXPECT_EQ(Vendas_QuantidadeAceita(M(c.q), c.fracionada), c.aceita) << c.q << " " << c.fracionada;
}

TEST(Vendas_PromocaoDoItem, DaLojaDoProdutoOuDoBrinde)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    TVendasProdutoLinha l;
    l.Promocao = M("8");
    l.IniProm = EncodeDate(2026, 3, 1);
    l.FimProm = EncodeDate(2026, 3, 31);
    l.PromoId = 7;
    TVendasPromocao p = Vendas_PromocaoDoItem(l, hoje, false);
    EXPECT_EQ(p.PromoId, 7);
    EXPECT_EQ(p.Promocao, M("8"));
    // Out of its days the price is gone, the campaign stays.
    p = Vendas_PromocaoDoItem(l, EncodeDate(2026, 4, 1), false);
    EXPECT_EQ(p.Promocao, Currency());
    // The store's own price brings the store's promotion and campaign.
    l.tblVenda = M("11");
    l.tblPromocaoNula = false;
    l.tblPromocao = M("9");
    l.tblPromocaoIni = EncodeDate(2026, 3, 10);
    l.tblPromocaoFim = EncodeDate(2026, 3, 20);
    p = Vendas_PromocaoDoItem(l, hoje, false);
    EXPECT_EQ(p.PromoId, -1);
    EXPECT_EQ(p.Promocao, M("9"));
    l.tblPromoIdNulo = false;
    l.tblPromoId = 3;  // a store campaign prices the item when it is added
    p = Vendas_PromocaoDoItem(l, hoje, false);
    EXPECT_EQ(p.PromoId, 3);
    EXPECT_EQ(p.Promocao, Currency());
    p = Vendas_PromocaoDoItem(l, hoje, true);
    EXPECT_EQ(p.PromoId, -1);
    EXPECT_EQ(p.Promocao, Currency());
    EXPECT_EQ(p.Ini, hoje - 1);
}

TEST(TProd01EstoqueLista, PorCodigoDoItem)
{
    TProd01EstoqueLista l;
    l.Adicionar("00001001:L=7", "", 5);
    l.Adicionar("00001001", "", 9);  // the first reading stays
    l.Usuario("00001001k00010001;001", "10");
    double estoque = -1;
    std::string usr = "x";
    l.Locate("00001001", estoque, usr);
    EXPECT_EQ(estoque, 5);
    EXPECT_EQ(usr, "10");
    l.Locate("00002001", estoque, usr);
    EXPECT_EQ(estoque, 0);
    EXPECT_EQ(usr, "");
}

TEST(Vendas_CodBalancaDecodificar, PesoOuPrecoDaEtiqueta)
{
    const TVendasEtiquetaBalanca peso{1, 7, 6, 3}, preco{2, 6, 7, 2};
    const struct {
        const char* nome;
        const char* etiqueta;
        const TVendasEtiquetaBalanca* e;
        const char* precoUnitario;
        TVendasBalancaLeitura leitura;
        const char *quantidade, *resultado;
    } casos[] = {
        {"preço de 12,34 a 24,68 o quilo", "2000100012345", &preco, "24,68", blLida, "0,5", "12,34"},
        {"preço arredondado a 4 casas", "2000100001004", &preco, "3", blLida, "0,3333", "1"},
        {"peso de 1,25 kg", "2000010012503", &peso, "10", blLida, "1,25", "10"},
        {"peso de 0,001 guarda a quantidade digitada", "2000010000012", &peso, "10", blLida, "3", "10"},
        // A price label over a price of 0 would divide by 0: it is refused, the quantity untouched.
        {"preço sem preço unitário", "2000100012345", &preco, "0", blSemPreco, "3", "0"},
        {"não começa com 2", "7891000000014", &preco, "10", blNaoEtiqueta, "3", "0"},
        {"curta", "200010001234", &preco, "10", blNaoEtiqueta, "3", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Currency quantidade = M("3"), resultado = M("99");
        EXPECT_EQ(Vendas_CodBalancaDecodificar(c.etiqueta, *c.e, M(c.precoUnitario), quantidade, resultado),
                  c.leitura);
        EXPECT_EQ(quantidade, M(c.quantidade));
        EXPECT_EQ(resultado, M(c.resultado));
    }
}

TEST(Vendas_AtacadoDividir, PacotesFechadosEORestoPeloPrecoDeVenda)
{
    const TVendasAtacado ambos{true, true, 6, 9}, soAtacado{true, false, 6, 9}, semEmbalagem{true, true, 0, 9};
    const struct {
        const char* nome;
        const TVendasAtacado* a;
        const char* codigo;
        bool balanca, devolucao;
        int linhas;
        const char *qtLinha, *qt;
        bool atacado;
        const char *primeira, *resto;
    } casos[] = {
        {"14 em pacotes de 6", &ambos, "00001001", false, false, 0, "0", "14", true, "12", "2"},
        {"código marcado f", &ambos, "00001001f", false, false, 0, "0", "12", true, "12", "0"},
        {"menos de um pacote", &ambos, "00001001", false, false, 0, "0", "5", false, "5", "0"},
        {"sem fardo fechado", &soAtacado, "00001001", false, false, 0, "0", "14", false, "14", "0"},
        // A product without pack size has no whole packs instead of a division by 0.
        {"sem embalagem", &semEmbalagem, "00001001", false, false, 0, "0", "14", false, "14", "0"},
        {"com lote", &ambos, "00001001:L=3", false, false, 0, "0", "14", false, "14", "0"},
        {"etiqueta de balança", &ambos, "00001001", true, false, 0, "0", "14", false, "14", "0"},
        {"devolução abaixo da linha de um item em duas", &ambos, "00001001", false, true, 2, "12", "7", true, "12",
         "-5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TVendasAtacadoDivisao d =
            Vendas_AtacadoDividir(*c.a, c.balanca, c.codigo, c.devolucao, c.linhas, M(c.qtLinha), M(c.qt));
        EXPECT_EQ(d.Atacado, c.atacado);
        EXPECT_EQ(d.Primeira, M(c.primeira));
        EXPECT_EQ(d.Resto, M(c.resto));
    }
    // The wholesale price from a pack up, below the price only; the kind follows it.
    cadastros::TMovi01_DescontoTipo tipo = cadastros::tdSemDesc;
    EXPECT_EQ(Vendas_PrecoAtacado(soAtacado, false, 2, M("10"), M("5"), tipo), M("10"));
    EXPECT_EQ(tipo, cadastros::tdSemDesc);
    EXPECT_EQ(Vendas_PrecoAtacado(soAtacado, true, 2, M("10"), M("14"), tipo), M("10"));
    EXPECT_EQ(Vendas_PrecoAtacado(soAtacado, false, 2, M("8"), M("14"), tipo), M("8"));
    EXPECT_EQ(tipo, cadastros::tdSemDesc);
    EXPECT_EQ(Vendas_PrecoAtacado(soAtacado, false, 2, M("10"), M("14"), tipo), M("9"));
    EXPECT_EQ(tipo, cadastros::tdPrecoDeAtacado);
}

// ---------------------------------------------------------------- reads of the product's rows

class ProdutoNoBanco : public ComOsMestres {};

TEST_F(ProdutoNoBanco, CartaoPresenteAtivoOuInativoPeloEstoque)
{
    mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00020', '001', '1', 0)");
    mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00020', '002', '2', 1)");
    mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00020', '003', '3', -1)");
    const char* ativo = "Esse cartão já está ativo!";
    const char* inativo = "Esse cartão não pode ser devolvido, já está inativo!";
    const struct {
        const char *descr, *codigo;
        bool devolucao;
        const char* recusa;
    } casos[] = {
        {"CARTAO PRESENTE", "00020001", false, ativo},   {"CARTAO PRESENTE", "00020001", true, ""},
        {"CARTAO PRESENTE", "00020002", false, ""},      {"CARTAO PRESENTE", "00020002", true, inativo},
        {"CARTAO PRESENTE", "00020003", false, ativo},   {"CARTAO PRESENTE", "00020003", true, ""},
        {"CARTAO PRESENTE", "00020009", false, ativo},   {"CARTAO PRESENTE", "00020009", true, ""},
        {"PRESENTE CARTAO", "00020001", false, ""},      {"ARROZ", "00020002", true, ""},
    };
    TIBCQuery q(shell::DMMaster->IBServer);
    for (const auto& c : casos)
        EXPECT_EQ(Vendas_CartaoPresenteRecusa(q, c.descr, c.codigo, c.devolucao), c.recusa)
            << c.descr << " " << c.codigo << (c.devolucao ? " devolvido" : " vendido");
}

TEST_F(ProdutoNoBanco, FotoComoGuardada)
{
    const std::string bytes("\xFF\xD8\x00\x10JFIF\x00\xFF\xD9", 11);
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        q.SQL("insert into PROD01_FOTO (CODPROD, FOTO) values ('00001', :FOTO)");
        q.ParamByName("FOTO").AsBlob(bytes);
        q.ExecSQL();
    }
    mestre->Escrever("insert into PROD01_FOTO (CODPROD, FOTO) values ('00002', null)");
    const struct {
        const char* codProd;
        std::string foto;
    } casos[] = {{"00001", bytes}, {"00002", ""}, {"00003", ""}};
    TIBCQuery q(shell::DMMaster->IBServer);
    for (const auto& c : casos)
        EXPECT_EQ(Vendas_ProdutoFoto(q, c.codProd), c.foto) << c.codProd;
}

// ---------------------------------------------------------------- the product field on the screen

class EntradaDeProduto : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        Escrever({
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO, NCM, DESCONTO, QTDAEMB, MDMEDIO) "
            "values ('00001', 'ARROZ', '1', 10, 0, 6, '10063021', 10, 6, 8.5)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO) values ('00002', 'FEIJAO', '1', 8, 0, 5)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, CUSTO) values ('00003', 'SAL', '1', 2, 0, 1)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, DTEC2) values ('00004', 'CAFE DA LOJA VIRTUAL', '1', 20, 'S')",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO) values ('00010', 'CESTA', 'G', 10, 0)",
            "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO, VENDERPORPESO) "
            "values ('00005', 'PAO FRANCES KG', '0', 14.90, 0, 'S')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00005', '001', '2000001000007', 30, 30)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00001', '001', '7891000000014', 2, 2)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00002', '001', '7891000000021', 50, 50)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00003', '001', '7891000000038', 50, 50)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00004', '001', '7891000000045', 5, 5)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00010', '001', '7891000000106', 5, 5)",
            // The box of twelve packs of beans.
            "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00002', '001', '17891000000028', 12)",
            "insert into RECEITA (CODPROD, NUMERO, TIPO) values ('00010', '001', 'K')",
            "insert into REC_ITENS (CODPROD, NUMERO, CODCOMP, NUMCOMP, QTDADE, CUSTO) values ('00010', '001', '00001', '001', 1, 33.33)",
            "insert into REC_ITENS (CODPROD, NUMERO, CODCOMP, NUMCOMP, QTDADE, CUSTO) values ('00010', '001', '00002', '001', 1, 33.33)",
            "insert into REC_ITENS (CODPROD, NUMERO, CODCOMP, NUMCOMP, QTDADE, CUSTO) values ('00010', '001', '00003', '001', 1, 33.33)",
            "insert into PROD01_NCM (NCM, CEST) values ('10063021', '1700100')",
            "insert into PROD01_NCMTAXA (NCM, UF, FCP, VIGENCIAINICIO, VIGENCIAFIM) "
            "values ('10063021', 'SP', 2, '2026-01-01', '2026-12-31')",
        });
        form->Show();
    }
};

TEST_F(EntradaDeProduto, TresVezesOCodigoDeBarras)
{
    Digitar("3*", false);
    EXPECT_EQ(form->lblQt->Caption(), "X 3");
    EXPECT_EQ(form->edProduto->Text(), "");  // the accepted multiplier empties the field
    EXPECT_TRUE(form->btnQtUpdateMenos->Enabled());
    Digitar("7891000000014");
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(Coluna(ccCodigo), std::vector<std::string>{"00001001"});
    EXPECT_EQ(Coluna(ccQt), std::vector<std::string>{"3"});
    EXPECT_EQ(Coluna(ccVlUni), std::vector<std::string>{"10,00"});
    EXPECT_EQ(Coluna(ccEan), std::vector<std::string>{"7891000000014"});
    EXPECT_EQ(Coluna(ccNcmCest), std::vector<std::string>{"1700100"});
    EXPECT_EQ(Coluna(ccNcmTaxaFcp), std::vector<std::string>{"2"});
    EXPECT_EQ(Coluna(ccDescProdMax), std::vector<std::string>{"3,00"});  // 10 % of 30,00
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("30"));
    // The multiplier goes back to 1 and the field is free for the next item.
    EXPECT_EQ(form->Quantidade, Currency(1));
    EXPECT_EQ(form->lblQt->Caption(), "X 1");
    EXPECT_FALSE(form->btnQtUpdateMenos->Enabled());
    EXPECT_EQ(form->edProduto->Text(), "");
    EXPECT_TRUE(form->edProduto->Enabled());
    // The stock read is kept for the closing.
    double estoque = 0;
    std::string usr = "x";
    form->Prod01_EstoqueLocate("00001001", estoque, usr);
    EXPECT_EQ(estoque, 2);
    EXPECT_EQ(usr, "");
    EXPECT_TRUE(gravador.Caixas().empty());

    // By product code and grade, once more: one unit.
    Digitar("00002001");
    ASSERT_EQ(form->Cupom.Count(), 2);
    EXPECT_EQ(form->Cupom.Texto(1, ccQt), "1");
}

TEST_F(EntradaDeProduto, MultiplicadorRecusadoOuFracionado)
{
    const struct {
        const char* texto;
        bool fracionada;
        const char* rotulo;
        const char* mensagem;
    } casos[] = {
        // a fraction waits for the product (a weighed one takes it; another one is refused at the scan)
        {"0,5", false, "X 0,5", nullptr},
        {"0,5", true, "X 0,5", nullptr},
        {"0,350", false, "X 0,35", nullptr},
        // a lone dot is the decimal point, never a thousands' mark that makes 350 of 0,350
        {"0.350", false, "X 0,35", nullptr},
        {"1.500,5", true, "X 1500,5", nullptr},
        {"1.2.3", false, "X 1", "A quantidade informada não é válida !"},
        {"2,12345", false, "X 1", "A quantidade informada não é válida !"},
        {"0", true, "X 1", "A quantidade 0 não é válida!"},
        {"-2", true, "X 1", "A quantidade -2 não é válida!"},
        {"2,1234", false, "X 2,1234", nullptr},
        // Not a number: the current multiplier stays.
        {"ABC", false, "X 1", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        shell::vCfg_QTD_FRACIONADA = c.fracionada;
        form->Quantidade_Definir(true, Currency(1));
        gravador.Esquecer();
        Digitar(std::string(c.texto) + "*", false);
        EXPECT_EQ(form->lblQt->Caption(), c.rotulo);
        if (c.mensagem) {
            ASSERT_EQ(gravador.Textos().size(), 1u);
            EXPECT_EQ(gravador.Textos()[0], c.mensagem);
            EXPECT_EQ(gravador.Caixas()[0].largura, std::string(c.mensagem).find("informada") != std::string::npos ? 350 : 250);
        } else {
            EXPECT_TRUE(gravador.Textos().empty());
        }
    }
    EXPECT_TRUE(form->Cupom.Vazio());
    // The buttons add and take away one, never below 1.
    form->Quantidade_Definir(true, Currency(1));
    ModalTeste::Clicar(*form->btnQtUpdateMais);
    ModalTeste::Clicar(*form->btnQtUpdateMais);
    EXPECT_EQ(form->lblQt->Caption(), "X 3");
    ModalTeste::Clicar(*form->btnQtUpdateMenos);
    ModalTeste::Clicar(*form->btnQtUpdateMenos);
    EXPECT_EQ(form->Quantidade, Currency(1));
    form->Quantidade_Botao('-');
    EXPECT_EQ(form->Quantidade, Currency(1));
}

// Sold by weight on a station without a scale: the weight typed before the code, never 1 KG unasked; a fraction
// for a product sold by the unit only where the station sells fractions.
TEST_F(EntradaDeProduto, PesoDigitadoAntesDoCodigo)
{
    shell::vCfg_POSSUI_BALANCA = false;
    shell::vCfg_QTD_FRACIONADA = false;
    Digitar("7891000000038");  // a unit sold by the unit: one
    Digitar("2000001000007");
    EXPECT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{kVendasPesoNaoInformado});
    gravador.Esquecer();
    Digitar("0,350*", false);
    Digitar("2000001000007");
    ASSERT_EQ(form->Cupom.Count(), 2);
    EXPECT_EQ(form->Cupom.Texto(1, ccQt), "0,35");
    EXPECT_EQ(form->Cupom.Texto(1, ccVlUni), "14,90");
    // the keypad's dot: the same weight, not 350 KG
    Digitar("0.350*", false);
    Digitar("2000001000007");
    ASSERT_EQ(form->Cupom.Count(), 3);
    EXPECT_EQ(form->Cupom.Texto(2, ccQt), "0,35");
    EXPECT_TRUE(gravador.Textos().empty());
    // half a pack of salt: refused at the scan, the multiplier back to 1
    Digitar("0,5*", false);
    Digitar("7891000000038");
    EXPECT_EQ(form->Cupom.Count(), 3);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"A quantidade 0,5 não é válida!"});
    EXPECT_EQ(form->Quantidade, Currency(1));
    gravador.Esquecer();
    shell::vCfg_QTD_FRACIONADA = true;
    Digitar("0,5*", false);
    Digitar("7891000000038");
    EXPECT_EQ(form->Cupom.Count(), 4);
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(EntradaDeProduto, CodigoDeBarrasDaCaixaComDozeUnidades)
{
    const struct {
        const char* nome;
        bool atacado;
        const char* multiplicador;
        const char *qt, *qtdaAtacado, *vendaAtacado;
    } casos[] = {
        {"sem atacado", false, nullptr, "12", "1", "0,00"},
        {"duas caixas", false, "2", "24", "1", "0,00"},
        // FEIJAO has no package quantity: without one the wholesale values are those of a unit.
        {"atacado sem embalagem", true, nullptr, "12", "1", "0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        shell::vLojaMod_Prod01UsarPrecoAtacado = c.atacado;
        form->Inicializar(form.get(), false, false);
        if (c.multiplicador)
            Digitar(std::string(c.multiplicador) + "*", false);
        Digitar("17891000000028");
        ASSERT_EQ(form->Cupom.Count(), 1);
        EXPECT_EQ(form->Cupom.Texto(0, ccCodigo), "00002001");
        EXPECT_EQ(form->Cupom.Texto(0, ccQt), c.qt);
        EXPECT_EQ(form->Cupom.Texto(0, ccQtdaAtacado), c.qtdaAtacado);
        EXPECT_EQ(form->Cupom.Texto(0, ccVendaAtacado), c.vendaAtacado);
        EXPECT_EQ(form->Quantidade, Currency(1));
    }
    // With wholesale prices, a product of six per pack keeps its pack and wholesale price; six units take it.
    shell::vLojaMod_Prod01UsarPrecoAtacado = true;
    form->Inicializar(form.get(), false, false);
    Digitar("6*", false);
    Digitar("7891000000014");
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->Cupom.Texto(0, ccQtdaAtacado), "6");
    EXPECT_EQ(form->Cupom.Texto(0, ccVendaAtacado), "8,50");
    EXPECT_EQ(form->Cupom.Texto(0, ccVlUni), "8,50");
}

TEST_F(EntradaDeProduto, KitDeTresComponentesNaProporcaoDoPreco)
{
    Digitar("7891000000106");
    ASSERT_EQ(form->Cupom.Count(), 3);
    EXPECT_EQ(Coluna(ccCodigo), (std::vector<std::string>{"00001001k00010001;001", "00002001k00010001;001",
                                                          "00003001k00010001;001"}));
    EXPECT_EQ(Coluna(ccVlUni), (std::vector<std::string>{"3,33", "3,33", "3,34"}));
    EXPECT_EQ(Coluna(ccDescricao)[0], "ARROZ [CESTA]");
    EXPECT_EQ(Coluna(ccDescontoTipo)[2], "K:00010001;001");
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("10"));
    EXPECT_EQ(form->vMovi01KiTSeq, 1);
    EXPECT_EQ(form->Quantidade, Currency(1));
    // A second kit takes the next sequence; two of them bring two of each component.
    Digitar("2*", false);
    Digitar("7891000000106");
    ASSERT_EQ(form->Cupom.Count(), 6);
    EXPECT_EQ(form->Cupom.Texto(3, ccCodigo), "00001001k00010001;002");
    EXPECT_EQ(form->Cupom.Texto(5, ccQt), "2");
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("30"));
    // A kit is never given away.
    gravador.Esquecer();
    Tecla(VK_F6);
    Digitar("7891000000106");
    EXPECT_EQ(form->Cupom.Count(), 6);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Não é possível dar um KIT como brinde!",
                                                  "Não é possível dar um KIT como brinde!",
                                                  "Não é possível dar um KIT como brinde!"}));
    EXPECT_FALSE(form->pF6Press);
    // A kit whose composition is gone sells nothing and says so.
    gravador.Esquecer();
    mestre->Escrever("delete from REC_ITENS where CODPROD = '00010'");
    Digitar("7891000000106");
    EXPECT_EQ(form->Cupom.Count(), 6);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não foi possível recuperar a composição do KIT!"});
}

TEST_F(EntradaDeProduto, EstoqueInsuficienteComAutorizacaoDoSupervisor)
{
    shell::vCfg_CONSISTIR_ESTOQUE = true;
    Supervisor("frmVendasConsisteEstoque");
    Digitar("2*", false);
    Digitar("7891000000014");  // 2 in stock: sold without asking
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());

    Supervisor_Responder(supervisor, "", "");  // the supervisor does not come
    Digitar("7891000000014");
    EXPECT_EQ(supervisor.modulo, "frmVendasConsisteEstoque");
    EXPECT_EQ(supervisor.texto, "Mercadoria em estoque insuficiente!!!");
    EXPECT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->Quantidade, Currency(1));

    Supervisor_Responder(supervisor, "10", "123");
    Digitar("7891000000014");
    ASSERT_EQ(form->Cupom.Count(), 2);
    double estoque = 0;
    std::string usr;
    form->Prod01_EstoqueLocate("00001001", estoque, usr);
    EXPECT_EQ(usr, "10");

    // Returns never ask; a new sale forgets the list.
    shell::vUsrGerente = "S";
    Tecla(VK_F5);
    Digitar("7891000000014");
    EXPECT_EQ(form->Cupom.Count(), 3);
    form->Inicializar(form.get(), false, false);
    form->Prod01_EstoqueLocate("00001001", estoque, usr);
    EXPECT_EQ(estoque, 0);
    EXPECT_EQ(usr, "");
}

TEST_F(EntradaDeProduto, DevolucaoComF5SoParaOProximoItem)
{
    // Kept as the screen always did: the manager's mark passes without the returns module's right.
    shell::vUsrGerente = "S";
    Tecla(VK_F5);
    EXPECT_TRUE(form->pF5Press);
    Digitar("7891000000021");
    Digitar("7891000000021");
    EXPECT_EQ(Coluna(ccQt), (std::vector<std::string>{"-1", "1"}));
    EXPECT_FALSE(form->pF5Press);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());

    // Anyone else without the right needs the supervisor.
    shell::vUsrGerente = "N";
    Supervisor_Responder(supervisor, "", "");
    Tecla(VK_F5);
    Digitar("7891000000021");
    EXPECT_EQ(supervisor.modulo, "frmDevolucaoDeProdutos");
    EXPECT_EQ(supervisor.texto, "Você não tem acesso ao módulo de \"Devoluções\"!");
    EXPECT_EQ(form->Cupom.Count(), 2);
    EXPECT_TRUE(form->edProduto->Enabled());
    EXPECT_EQ(form->edProduto->Text(), "7891000000021");  // left for the cashier to try again

    // F5 with a code in the field enters it at once as a return.
    shell::vUsrGerente = "S";
    form->ModoDevolucao_Definir(false);
    form->edProduto->Clear();
    Digitar("7891000000021", false);
    Tecla(VK_F5);
    ASSERT_EQ(form->Cupom.Count(), 3);
    EXPECT_EQ(form->Cupom.Texto(2, ccQt), "-1");
}

TEST_F(EntradaDeProduto, ProdutoRecusado)
{
    Digitar("7891000000045");  // sold only on the web shop
    Digitar("00099001");        // no such product
    EXPECT_EQ(form->edProduto->Text(), "00099001");
    // the refused code is selected, so the next scan takes its place
    EXPECT_EQ(form->edProduto->SelText(), "00099001");
    Digitar("00098001", false);
    EXPECT_EQ(form->edProduto->Text(), "00098001");
    form->edProduto->Clear();
    mestre->Escrever("update PROD01 set VENDA = 0 where CODPROD = '00003'");
    Digitar("7891000000038");  // without a price
    EXPECT_TRUE(form->Cupom.Vazio());
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{
                            "Produto está disponível somente para e-commerce.",
                            "Não foi possível encontrar esse produto!",
                            "O cadastro desse produto está incompleto é\r\nnescessario preecher o \"preço de venda\"!",
                        }));
    EXPECT_EQ(form->edProduto->Text(), "00003001");
    EXPECT_TRUE(form->edProduto->Enabled());
    // Inactive and erased products are not found by their code.
    gravador.Esquecer();
    mestre->Escrever("update PROD01 set DTECE = 'I' where CODPROD = '00002'");
    form->edProduto->Clear();
    Digitar("00002001");
    EXPECT_TRUE(form->Cupom.Vazio());
}

TEST_F(EntradaDeProduto, CartaoPresenteDaZuvPeloEstoque)
{
    estado::empresa.vEmpresaIni = "ZUV";
    Escrever({"insert into PROD01 (CODPROD, DESCR, UN, VENDA) values ('00020', 'CARTAO PRESENTE 50', '1', 50)",
              "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00020', '001', '7891000000502', 0)",
              "insert into PROD01 (CODPROD, DESCR, UN, VENDA) values ('00021', 'CARTAO PRESENTE 80', '1', 80)",
              "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00021', '001', '7891000000519', 1)"});
    const struct {
        const char* codigo;
        bool devolver;
        const char* recusa;
    } casos[] = {
        {"00020001", false, "Esse cartão já está ativo!"},
        {"00021001", true, "Esse cartão não pode ser devolvido, já está inativo!"},
        {"00021001", false, nullptr},
        {"00020001", true, nullptr},
    };
    int linhas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.devolver ? " devolvido" : " vendido"));
        gravador.Esquecer();
        if (c.devolver)
            Tecla(VK_F5);
        Digitar(c.codigo);
        if (c.recusa) {
            EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.recusa});
            EXPECT_EQ(form->edProduto->Text(), "");
        } else {
            ++linhas;
            EXPECT_TRUE(gravador.Caixas().empty());
        }
        EXPECT_EQ(form->Cupom.Count(), linhas);
    }
}

TEST_F(EntradaDeProduto, EscSemItensComecaDeNovo)
{
    shell::vCfg_ESC_PDV = true;
    // The cashier holds the right to delete the sale: his own confirmation.
    estado::sessao.V_OPERADOR = shell::vCodUsr;
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, EXCLUIR) values (5, 'frmVendas', 'S', 'S')");
    Digitar("7891000000021");
    ASSERT_EQ(form->Cupom.Count(), 1);
    gravador.Responder(core::tmbNao);
    Tecla(VK_ESCAPE);
    EXPECT_EQ(form->Cupom.Count(), 1);
    gravador.Responder(core::tmbSim);
    Tecla(VK_ESCAPE);
    EXPECT_TRUE(form->Cupom.Vazio());
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Cancelar venda?", "Cancelar venda?"}));
}

TEST_F(EntradaDeProduto, PreVendaGravaOItemDaLinha)
{
    form->Close();
    shell::vLojaMod_frmEncomendas = true;
    shell::vLojaMod_frmEncomendasDigitaMaisProdVenda = true;
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODACES, DESCONTO) values ('0100060', 'B', '01', 'A', 0)");
    form->Show();
    form->pnCodigoBarra->Visible(false);
    form->FPedido = "0100060";
    Digitar("2*", false);
    Digitar("7891000000021");
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select CODPROD || NUMERO, TIPO, cast(QTDADE as numeric(18,2)) from MOVI01 "
                                             "where PEDIDO = '0100060'"),
              std::vector<std::string>{"00002001|B|2"});

    // A write the database refuses leaves no row in the order; the line already shown stays in the list.
    mestre->EscreverEsquema("create exception E_TESTE_ENTRADA 'item travado pelo teste'");
    mestre->EscreverEsquema("create trigger T_TESTE_ENTRADA for MOVI01 before insert as begin "
                            "if (new.CODPROD = '00003') then exception E_TESTE_ENTRADA; end");
    Digitar("7891000000038");
    EXPECT_EQ(form->Cupom.Count(), 2);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Caixas()[0].texto.find("item travado pelo teste"), std::string::npos);
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select count(*) from MOVI01 where PEDIDO = '0100060'"),
              std::vector<std::string>{"1"});
    // A typed key is still refused while the ticket panel is up.
    form->pnCodigoBarra->Visible(true);
    Digitar("7891000000021");
    EXPECT_EQ(form->Cupom.Count(), 2);
    EXPECT_EQ(form->edProduto->Text(), "");
}

} // namespace uFrmVendasProduto_teste
