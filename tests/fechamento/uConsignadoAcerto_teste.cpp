// The settlement of a consignment with its sale: the marked quantities brought in line with the sale, the settlement
// written in the caller's transaction (the full closing's single commit, the quick save's scope), the return
// receipt at both widths and as the printers received it.
#include "fechamento/uConsignadoAcerto.h"
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "fechamento/ufrmFecharVenda.h"
#include "VendaDeTeste.h"
#include "vendas/uCupomFiscal.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/ReciboDeTeste.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendas.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace fechamento;
using VendaDeTeste::M;

namespace uConsignadoAcerto_teste {

constexpr const char* cConsignado = "0100000900";

// A consigned row as the return page leaves it.
struct Linha {
    int nroItem;
    const char* codigo;  // product and grade
    double qtdade, devolvido;
    const char* preco;
    const char* descr = "CANETA AZUL ESFEROGRAFICA";
};

// The consignment 0100000900 of customer 000123 pending on the return form, with its rows loaded.
class Acerto : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        Venda::SetUp();
        form = std::make_unique<TFrmVendasConsignadoDelvol>(nullptr);
        FrmVendasConsignadoDelvol = form.get();
        TVirtualTable& p = form->cdsPedi01;
        for (const char* pedido : {"0100000800", cConsignado}) {
            p.Append();
            p.FieldByName("Pedido").AsString(pedido);
            p.FieldByName("Loja").AsString("01");
            p.FieldByName("Tipo").AsString("K");
            p.FieldByName("CodForn").AsString("000123");
            p.FieldByName("lkClie01_Nome").AsString("JOSE");
            p.FieldByName("lkClie01_CnpjCpf").AsString("123.456.789-09");
            p.Post();
        }
        form->vPedido = cConsignado;
    }
    void TearDown() override
    {
        FrmVendasConsignadoDelvol = nullptr;
        form.reset();
        Venda::TearDown();
    }
    void Carregar(std::initializer_list<Linha> linhas)
    {
        // The working state cleared as the form clears it; the rows then post through the form's row rules.
        const std::string pedido = form->vPedido;
        form->ConsignadoLimpar();
        form->vPedido = pedido;
        TVirtualTable& m = form->cdsMovi01;
        for (const Linha& l : linhas) {
            const std::string codigo = l.codigo;
            m.Append();
            m.FieldByName("Pedido").AsString(cConsignado);
            m.FieldByName("NroItem").AsInteger(l.nroItem);
            m.FieldByName("Tipo").AsString("K");
            m.FieldByName("lkCodigo").AsString(codigo);
            m.FieldByName("CodProd").AsString(codigo.substr(0, 5));
            m.FieldByName("Numero").AsString(codigo.substr(5, 3));
            m.FieldByName("lkProd01_Descr").AsString(l.descr);
            m.FieldByName("Preco").AsCurrency(M(l.preco));
            m.FieldByName("Qtdade").AsFloat(l.qtdade);
            m.FieldByName("QtdadeDevolvido").AsFloat(l.devolvido);
            m.FieldByName("QtdadeSol").AsFloat(l.qtdade - l.devolvido);
            m.FieldByName("TotalDevolvido").AsCurrency(Currency::DeDouble(l.devolvido) * M(l.preco));
            m.Post();
        }
    }
    // The consignment in the database: header and its K rows by item number.
    void Gravar(std::initializer_list<Linha> linhas)
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('") + cConsignado +
                         "', 'K', '01', '000123')");
        for (const Linha& l : linhas) {
            const std::string codigo = l.codigo;
            mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) "
                             "values ('" + std::string(cConsignado) + "', '01', 'K', " + std::to_string(l.nroItem) +
                             ", '" + codigo.substr(0, 5) + "', '" + codigo.substr(5, 3) + "', " +
                             std::to_string(l.qtdade) + ", " + l.preco + ")");
        }
        Carregar(linhas);
    }
    // The current header row on the pending consignment.
    void NoConsignado() { ASSERT_TRUE(form->cdsPedi01.Locate("Pedido", TValor(cConsignado))); }
    std::string Cabecalho()
    {
        return Ler(std::string("select coalesce(CODACES, '-') || '|' || coalesce(PEDIDOORIGEM, '-') || '|' || "
                               "coalesce(BANCO, '-') || '|' || coalesce(cast(DTA_PROC as date), '') from PEDI01 "
                               "where PEDIDO = '") + cConsignado + "'");
    }
    std::vector<std::string> Itens()
    {
        return Linhas(std::string("select NROITEM, coalesce(QTDADESOL, -1), coalesce(PEDIDOORIGEM, '-') from MOVI01 "
                                  "where PEDIDO = '") + cConsignado + "' order by NROITEM");
    }
    // Item number, returned and kept quantities of each loaded row.
    std::vector<std::string> Marcas()
    {
        std::vector<std::string> r;
        TVirtualTable& m = form->cdsMovi01;
        for (m.First(); !m.Eof(); m.Next())
            r.push_back(m.FieldByName("NroItem").AsString() + "|" +
                        core::FloatParaTexto(m.FieldByName("QtdadeDevolvido").AsFloat()) + "|" +
                        core::FloatParaTexto(m.FieldByName("QtdadeSol").AsFloat()));
        return r;
    }
    std::vector<std::string> Vender()
    {
        std::vector<std::string> r;
        TVirtualTable& v = form->cdsMovi01Vender;
        for (v.First(); !v.Eof(); v.Next())
            r.push_back(v.FieldByName("lkCodigo").AsString() + "|" + v.FieldByName("Tipo").AsString() + "|" +
                        core::FloatParaTexto(v.FieldByName("QtdadeSol").AsFloat()) + "|" +
                        core::CurrParaTexto(v.FieldByName("TotalSol").AsCurrency()));
        return r;
    }

    std::unique_ptr<TFrmVendasConsignadoDelvol> form;
};

// ---------------------------------------------------------------- the marks brought in line with the sale

TEST_F(Acerto, MarcasAcertadasPelaVenda)
{
    using Itens = std::vector<TConsignadoItemDaVenda>;
    const struct Caso {
        const char* nome;
        std::initializer_list<Linha> linhas;
        Itens venda;
        std::vector<std::string> marcas, vender;
    } casos[] = {
        {"fewer units sold than kept: the difference comes back",
         {{1, "00002001", 3, 0, "5"}},
         Itens{{"00002001", M("2"), M("5")}},
         {"1|1|2"},
         {"00002001|1|2|10"}},
        {"an item taken out of the sale comes back whole",
         {{1, "00001001", 2, 0, "10"}, {2, "00002001", 3, 1, "5"}},
         Itens{{"00001001", M("2"), M("10")}},
         {"1|0|2", "2|3|0"},
         {"00001001|1|2|20"}},
        {"a returned line of the sale lowers the kept quantity",
         {{1, "00002001", 3, 0, "5"}},
         Itens{{"00002001", M("3"), M("5")}, {"00002001", M("-1"), M("5")}},
         {"1|1|2"},
         {"00002001|1|2|10"}},
        {"sold and returned alike: everything comes back",
         {{1, "00002001", 3, 0, "5"}},
         Itens{{"00002001", M("1"), M("5")}, {"00002001", M("-1"), M("5")}},
         {"1|3|0"},
         {"00002001|1|0|0"}},
        {"a return line first makes a return row",
         {{1, "00002001", 3, 0, "5"}},
         Itens{{"00002001", M("-1"), M("5")}},
         {"1|3|0"},
         {"00002001|5|-1|-5"}},
        {"units sold beyond a fully kept item are an ordinary sale",
         {{1, "00002001", 3, 0, "5"}},
         Itens{{"00002001", M("5"), M("5")}},
         {"1|0|3"},
         {"00002001|1|5|25"}},
        {"a marked return the sale keeps after all is undone",
         {{1, "00002001", 3, 2, "5"}},
         Itens{{"00002001", M("3"), M("5")}},
         {"1|0|3"},
         {"00002001|1|3|15"}},
        {"a partial return the sale keeps in part",
         {{1, "00002001", 3, 2, "5"}},
         Itens{{"00002001", M("2"), M("5")}},
         {"1|1|2"},
         {"00002001|1|2|10"}},
        {"products outside the consignment are not its business",
         {{1, "00002001", 3, 0, "5"}},
         Itens{{"00002001", M("3"), M("5")}, {"00009001", M("1"), M("7")}},
         {"1|0|3"},
         {"00002001|1|3|15"}},
        // One product consigned twice: the sold quantity is shared over its rows in order, not compared with each.
        {"two rows of one product share one unit less",
         {{1, "00001001", 2, 0, "10"}, {2, "00001001", 1, 0, "10"}},
         Itens{{"00001001", M("2"), M("10")}},
         {"1|0|2", "2|1|0"},
         {"00001001|1|2|20"}},
        {"two rows of one product share three units less",
         {{1, "00001001", 2, 0, "10"}, {2, "00001001", 3, 0, "10"}},
         Itens{{"00001001", M("2"), M("10")}},
         {"1|0|2", "2|3|0"},
         {"00001001|1|2|20"}},
        {"two rows of one product all kept",
         {{1, "00001001", 2, 0, "10"}, {2, "00001001", 1, 0, "10"}},
         Itens{{"00001001", M("3"), M("10")}},
         {"1|0|2", "2|0|1"},
         {"00001001|1|3|30"}},
        {"two rows, the first marked returned but kept by the sale",
         {{1, "00001001", 2, 2, "10"}, {2, "00001001", 1, 0, "10"}},
         Itens{{"00001001", M("3"), M("10")}},
         {"1|0|2", "2|0|1"},
         {"00001001|1|3|30"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Carregar(c.linhas);
        TConsignadoAcerto acerto({form->vPedido, form->vPedidoVenda, form->cdsPedi01, form->cdsMovi01,
                                  form->cdsMovi01Vender});
        acerto.VendaConfirmar(c.venda, true, shell::vDataHoje);
        EXPECT_EQ(Marcas(), c.marcas);
        EXPECT_EQ(Vender(), c.vender);
        EXPECT_FALSE(form->cdsMovi01.ControlsDisabled());
        // The corrections went through the row rules: amounts and the running sums follow the rows.
        double devolvido = 0, sol = 0;
        Currency totalDevolvido;
        TVirtualTable& m = form->cdsMovi01;
        for (m.First(); !m.Eof(); m.Next()) {
            devolvido += m.FieldByName("QtdadeDevolvido").AsFloat();
            sol += m.FieldByName("QtdadeSol").AsFloat();
            EXPECT_EQ(m.FieldByName("TotalDevolvido").AsCurrency(),
                      Currency::DeDouble(m.FieldByName("QtdadeDevolvido").AsFloat()) *
                          m.FieldByName("Preco").AsCurrency());
            totalDevolvido += m.FieldByName("TotalDevolvido").AsCurrency();
        }
        EXPECT_DOUBLE_EQ(form->vSomaQtdadeDevolvido, devolvido);
        EXPECT_DOUBLE_EQ(form->vSomaQtdadeSol, sol);
        EXPECT_EQ(form->vSomaTotalDevolvido, totalDevolvido);
    }
}

TEST_F(Acerto, SemAcertoOuSemConsignadoNadaMuda)
{
    Carregar({{1, "00002001", 3, 0, "5"}});
    TConsignadoAcerto acerto({form->vPedido, form->vPedidoVenda, form->cdsPedi01, form->cdsMovi01,
                              form->cdsMovi01Vender});
    // Without correcting, only the list of what the sale sells is made.
    acerto.VendaConfirmar({{"00002001", M("1"), M("5")}}, false, EncodeDate(2026, 3, 14));
    EXPECT_EQ(Marcas(), std::vector<std::string>{"1|0|3"});
    ASSERT_EQ(Vender(), std::vector<std::string>{"00002001|1|1|5"});
    TVirtualTable& v = form->cdsMovi01Vender;
    EXPECT_EQ(v.FieldByName("Pedido").AsString(), cConsignado);
    EXPECT_EQ(v.FieldByName("CodProd").AsString(), "00002");
    EXPECT_EQ(v.FieldByName("Numero").AsString(), "001");
    EXPECT_EQ(v.FieldByName("Dta_Ped").AsDateTime(), EncodeDate(2026, 3, 14));
    // The form reads the sales screen's lines: the caption's first 8 characters, the quantity and the price.
    vendas::TCupomFiscal cupom;
    for (auto [codigo, qt] : {std::pair{"00002001XYZ", "2"}, std::pair{"00001001", "1"}}) {
        vendas::TCupomLinha l;
        l.Codigo = codigo;
        l.Qtdade = M(qt);
        l.Preco = M("5");
        cupom.Adicionar(l, 0);
    }
    ASSERT_TRUE(form->ConsignadoVendaConfirmCds(nullptr, cupom, true));
    EXPECT_EQ(Marcas(), std::vector<std::string>{"1|1|2"});
    EXPECT_EQ(Vender(), std::vector<std::string>{"00002001|1|2|10"});
    // Nothing pending: the lists stay as they are.
    form->vPedido.clear();
    acerto.VendaConfirmar({}, true, EncodeDate(2026, 3, 14));
    EXPECT_EQ(Marcas(), std::vector<std::string>{"1|1|2"});
    EXPECT_EQ(Vender(), std::vector<std::string>{"00002001|1|2|10"});
}

// The sales screen's hook before a closing: the consignment returned with the sale is brought in line with the
// screen's coupon; while the screen holds none, nothing changes.
TEST_F(Acerto, GanchoDaTelaDeVendasLeOCupom)
{
    Registrar();
    std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
    std::unique_ptr<vendas::TfrmVendas> tela(NovoForm<vendas::TfrmVendas>(nullptr));
    FrmVendasConsignadoDelvol = form.get();  // the screen made its own dialog; the test's stands in for it
    Carregar({{1, "00002001", 3, 0, "5"}});
    vendas::TCupomLinha l;
    l.Codigo = "00002001";
    l.Qtdade = M("2");
    l.Preco = M("5");
    tela->Cupom.Adicionar(l, 0);
    ASSERT_TRUE(vendas::VendasFechamento().ConsignadoVendaConfirmCds);
    EXPECT_TRUE(vendas::VendasFechamento().ConsignadoVendaConfirmCds(tela.get()));
    EXPECT_EQ(Marcas(), std::vector<std::string>{"1|0|3"});
    tela->vPedidoConsignadoDelvolver = cConsignado;
    EXPECT_TRUE(vendas::VendasFechamento().ConsignadoVendaConfirmCds(tela.get()));
    EXPECT_EQ(Marcas(), std::vector<std::string>{"1|1|2"});
    // Another screen is no sales screen: nothing to do.
    TForm outra(nullptr);
    EXPECT_TRUE(vendas::VendasFechamento().ConsignadoVendaConfirmCds(&outra));
    tela.reset();
    std::filesystem::remove(CaminhoReal(vendas::VendaAberta_Arquivo()));
}

// ---------------------------------------------------------------- the settlement in the caller's transaction

// Two rows of one product and a second product: each row gets its own kept quantity, the header the sale, the day
// and the user.
TEST_F(Acerto, CadaLinhaGravadaPeloSeuItem)
{
    Gravar({{1, "00001001", 2, 0, "10"}, {2, "00002001", 3, 1, "5"}, {3, "00001001", 1, 1, "10"}});
    NoConsignado();
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return form->ConsignadoConcluirSalvar(q, "0100000777"); }));
    EXPECT_EQ(form->vPedidoVenda, "0100000777");
    EXPECT_EQ(Cabecalho(), "F|0100000777|5|2026-03-14");
    EXPECT_EQ(Itens(), (std::vector<std::string>{"1|2|0100000777", "2|2|0100000777", "3|0|0100000777"}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

// Settled on the return page itself (everything back): no sale order is written anywhere.
TEST_F(Acerto, SemVendaNaoGravaPedidoOrigem)
{
    Gravar({{1, "00001001", 2, 2, "10"}, {2, "00002001", 3, 3, "5"}});
    NoConsignado();
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return form->ConsignadoConcluirSalvar(q, ""); }));
    EXPECT_EQ(Cabecalho(), "F|-|5|2026-03-14");
    EXPECT_EQ(Itens(), (std::vector<std::string>{"1|0|-", "2|0|-"}));
}

TEST_F(Acerto, CabecalhoQueNaoEOConsignadoRecusado)
{
    Gravar({{1, "00001001", 2, 0, "10"}});
    ASSERT_TRUE(form->cdsPedi01.Locate("Pedido", TValor("0100000800")));
    gravador.Esquecer();  // what scrolling to it said of its items
    EXPECT_FALSE(NaVenda([&](TIBCQuery& q) { return form->ConsignadoConcluirSalvar(q, "0100000777"); }));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Cabecalho não foi encontrado");
    EXPECT_EQ(Cabecalho(), "-|-|-|");
    EXPECT_EQ(form->vPedidoVenda, "");
    // Nothing pending: true, nothing written, nothing asked.
    form->vPedido.clear();
    EXPECT_TRUE(NaVenda([&](TIBCQuery& q) { return form->ConsignadoConcluirSalvar(q, "0100000777"); }));
    EXPECT_EQ(Cabecalho(), "-|-|-|");
}

// A failing update answers false inside the sale's save (never ending the program) and the header written before
// it goes with the rollback.
TEST_F(Acerto, AtualizacaoQueFalhaDesfazTudo)
{
    Gravar({{1, "00001001", 2, 0, "10"}, {2, "00002001", 3, 1, "5"}});
    NoConsignado();
    for (const char* tabela : {"PEDI01", "MOVI01"}) {
        SCOPED_TRACE(tabela);
        mestre->EscreverEsquema(std::string("create or alter trigger T_FALHA for ") + tabela +
                                " active before update position 0 as begin if (old.TIPO = 'K') then exception "
                                "EXC_VALORINVALIDO 'falha de teste'; end");
        GravadorMensagens g;
        bool ok = true;
        EXPECT_NO_THROW(ok = NaVenda([&](TIBCQuery& q) { return form->ConsignadoConcluirSalvar(q, "0100000777"); }));
        EXPECT_FALSE(ok);
        EXPECT_FALSE(g.Caixas().empty());  // the SQL routine told the error
        EXPECT_EQ(Cabecalho(), "-|-|-|");
        EXPECT_EQ(Itens(), (std::vector<std::string>{"1|-1|-", "2|-1|-"}));
        mestre->EscreverEsquema("drop trigger T_FALHA");
    }
}

// The full closing's single commit: the sale and the settlement land together, or neither does.
TEST_F(Acerto, FechamentoGravaVendaEAcertoNumaConfirmacao)
{
    Gravar({{1, "00001001", 3, 1, "10"}, {2, "00002001", 2, 1, "10"}});
    NoConsignado();
    auto cab = VendaDeTeste::Cabecalho();
    cab.ConsignadoDevolvendo = true;

    mestre->EscreverEsquema("create or alter trigger T_FALHA for MOVI01 active before update position 0 as begin "
                            "if (old.TIPO = 'K') then exception EXC_VALORINVALIDO 'falha de teste'; end");
    {
        GravadorMensagens g;
        TFecharVendaResultado r;
        std::vector<TFecharVendaItem> itens = VendaDeTeste::Itens();
        EXPECT_NO_THROW(r = FecharVenda_Gravar(Venda_(), cab, itens, VendaDeTeste::Parcelas()));
        EXPECT_FALSE(r.Gravada);
        EXPECT_EQ(Ler("select count(*) from PEDI01"), "1");  // only the consignment
        EXPECT_EQ(Ler("select count(*) from RECE01"), "0");
        EXPECT_EQ(Cabecalho(), "-|-|-|");
        EXPECT_EQ(Itens(), (std::vector<std::string>{"1|-1|-", "2|-1|-"}));
    }
    mestre->EscreverEsquema("drop trigger T_FALHA");

    std::vector<TFecharVendaItem> itens = VendaDeTeste::Itens();
    const TFecharVendaResultado r = FecharVenda_Gravar(Venda_(), cab, itens, VendaDeTeste::Parcelas());
    ASSERT_TRUE(r.Gravada) << r.Mensagem;
    EXPECT_EQ(Cabecalho(), "F|" + r.Pedido + "|5|2026-03-14");
    EXPECT_EQ(Itens(), (std::vector<std::string>{"1|2|" + r.Pedido, "2|1|" + r.Pedido}));
    EXPECT_EQ(Ler("select count(*) from MOVI01 where PEDIDO = '" + r.Pedido + "'"), "2");
}

// The quick save's shape: the settlement joins the scope the save holds open on the sale transaction and commits
// only with it; left unconfirmed, nothing of it stays.
TEST_F(Acerto, NoEscopoDoChamadorNadaEConfirmadoAntes)
{
    Gravar({{1, "00001001", 2, 1, "10"}});
    NoConsignado();
    for (bool confirmar : {false, true}) {
        SCOPED_TRACE(confirmar);
        {
            core::TTransacaoEscopo venda(Venda_(), core::Retendo);
            ASSERT_TRUE(venda.Iniciada());
            {
                core::TTransacaoEscopo acerto(Venda_());
                EXPECT_FALSE(acerto.Propria());
                ASSERT_TRUE(form->ConsignadoConcluirSalvar(acerto.Query(), "0100000777"));
                EXPECT_TRUE(acerto.Confirmar());  // joined: the owner decides
            }
            EXPECT_TRUE(Venda_().Active());
            EXPECT_EQ(Cabecalho(), "-|-|-|");  // another attachment sees nothing yet
            EXPECT_EQ(Itens(), std::vector<std::string>{"1|-1|-"});
            if (confirmar) {
                ASSERT_TRUE(venda.Confirmar());
            }
        }
        EXPECT_EQ(Cabecalho(), confirmar ? "F|0100000777|5|2026-03-14" : "-|-|-|");
        EXPECT_EQ(Itens(), std::vector<std::string>{confirmar ? "1|1|0100000777" : "1|-1|-"});
    }
}

// ---------------------------------------------------------------- the return receipt

class Recibo : public Acerto {
protected:
    void SetUp() override
    {
        Acerto::SetUp();
        Recibo_EstacaoTermica();
        Carregar({{1, "00001001", 2, 1, "10"}, {2, "00002001", 3, 3, "2,5", "LAPIS"}, {3, "00003001", 1, 0, "9"}});
        NoConsignado();
    }
    std::vector<std::string> Montar(int largura)
    {
        TConsignadoAcerto acerto({form->vPedido, form->vPedidoVenda, form->cdsPedi01, form->cdsMovi01,
                                  form->cdsMovi01Vender});
        return ConsignadoAcerto_ReciboLinhas(acerto.Recibo(EncodeDate(2026, 3, 14), EncodeTime(9, 5, 7)),
                                             largura);
    }
};

TEST_F(Recibo, LarguraEColunasDosItens)
{
    const struct {
        bool nfce, sat;
        const char* perfil;
        int largura;
        const char *item1, *item2, *titulos, *total;
    } casos[] = {
        {true, false, "", 48, "00001001 CANETA AZUL ESFERO  10,00    1    10,00",
         "00002001 LAPIS                2,50    3     7,50", "Código   Produto             Preço  Qtd    Total",
         "         Total                        4    17,50"},
        {false, true, "", 48, "00001001 CANETA AZUL ESFERO  10,00    1    10,00",
         "00002001 LAPIS                2,50    3     7,50", "Código   Produto             Preço  Qtd    Total",
         "         Total                        4    17,50"},
        {false, false, "ZQK", 48, "00001001 CANETA AZUL ESFERO  10,00    1    10,00",
         "00002001 LAPIS                2,50    3     7,50", "Código   Produto             Preço  Qtd    Total",
         "         Total                        4    17,50"},
        {false, false, "", 40, "00001001 CANETA AZU  10,00    1    10,00", "00002001 LAPIS        2,50    3     7,50",
         "Código   Produto     Preço  Qtd    Total", "         Total                4    17,50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.largura);
        shell::vCfg_NFCe = c.nfce;
        shell::vCfg_SAT = c.sat;
        estado::empresa.vEmpresaIni = c.perfil;
        const int largura = ConsignadoAcerto_ReciboLargura();
        EXPECT_EQ(largura, c.largura);
        const std::vector<std::string> l = Recibo_Linhas(Montar(largura));
        for (const std::string& linha : {std::string(c.item1), std::string(c.item2)}) {
            EXPECT_EQ(core::TextoTamanho(linha), c.largura);
            EXPECT_TRUE(Recibo_Contem(l, linha)) << linha;
        }
        // Titles and total in bold; the row nothing came back of is left out.
        for (const char* negrito : {c.titulos, c.total}) {
            EXPECT_EQ(core::TextoTamanho(negrito), c.largura) << negrito;
            EXPECT_TRUE(Recibo_Contem(l, fiscal::ImpTexto_Negrito(negrito))) << negrito;
        }
        EXPECT_FALSE(Recibo_Contem(l, "00003001"));
        EXPECT_GE(Recibo_Comecam(l, std::string(size_t(c.largura), '-')), 5);  // the table's, header's and footer's
        EXPECT_EQ(Recibo_Comecam(l, "Pedido : 0100000900"), 1);
        EXPECT_EQ(Recibo_Comecam(l, "Cliente: JOSE"), 1);
        EXPECT_EQ(Recibo_Comecam(l, "CPF    : 123.456.789-09"), 1);
        EXPECT_TRUE(Recibo_Contem(l, std::string(26, '_')));
        EXPECT_TRUE(Recibo_Contem(l, "Nome Atendente"));
    }
    estado::empresa.vEmpresaIni.clear();
}

// A fiscal-printer station (or one without a receipt printer) heads the receipt itself with the day and the time.
TEST_F(Recibo, CabecalhoSemImpressoraDeRecibo)
{
    for (auto [possuiIf, drive] : {std::pair{"S", 3}, std::pair{"N", 0}}) {
        SCOPED_TRACE(possuiIf);
        shell::vCfg_POSSUI_IF = possuiIf;
        shell::vCfg_NFePrint_Drive = drive;
        const std::vector<std::string> l = Montar(40);
        ASSERT_GE(l.size(), 4u);
        EXPECT_EQ(l[0], "");
        EXPECT_EQ(l[1], fiscal::ImpTexto_Centralizar("DEVOLUÇÃO DE CONSIGNADO", 40));
        EXPECT_EQ(l[2], "");
        EXPECT_EQ(l[3], "Pedido : 0100000900     Data:14/03/2026 09:05");
        // The client without a document shows no CPF line.
        form->cdsPedi01.Edit();
        form->cdsPedi01.FieldByName("lkClie01_CnpjCpf").AsString("");
        form->cdsPedi01.Post();
        EXPECT_FALSE(Recibo_Contem(Montar(40), "CPF"));
        form->cdsPedi01.Edit();
        form->cdsPedi01.FieldByName("lkClie01_CnpjCpf").AsString("123.456.789-09");
        form->cdsPedi01.Post();
    }
}

// On the receipt printer, printed again until the operator says it came out.
TEST_F(Recibo, ImpressoraDeReciboAteConfirmar)
{
    TImpressoraReciboEmuladorEscopo impressora;
    gravador.Responder(core::tmbNao).Responder(core::tmbSim);
    ASSERT_TRUE(form->ConsignadoConcluirImprimir(form.get()));
    int perguntas = 0;
    for (const auto& c : gravador.Caixas())
        perguntas += c.texto == "Foi impresso comprovante?";
    EXPECT_EQ(perguntas, 2);
    const std::string& bytes = impressora->Bytes();
    // Two copies went out, each with the title and the item lines as the printer got them.
    size_t titulos = 0;
    for (size_t p = 0; (p = bytes.find("00001001 CANETA AZUL ESFERO  10,00", p)) != std::string::npos; ++p)
        ++titulos;
    EXPECT_EQ(titulos, 2u);
    EXPECT_NE(bytes.find("Pedido : 0100000900"), std::string::npos);
    EXPECT_NE(bytes.find("Nome Atendente"), std::string::npos);
}

TEST_F(Recibo, QuandoNadaSeImprime)
{
    TImpressoraReciboEmuladorEscopo impressora;
    // The parameter says not to print: built, not printed, true.
    shell::vPar_FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir = true;
    EXPECT_TRUE(form->ConsignadoConcluirImprimir(form.get()));
    shell::vPar_FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir = false;
    // Nothing came back, or nothing pending: nothing to print.
    Carregar({{1, "00001001", 2, 0, "10"}});
    EXPECT_TRUE(form->ConsignadoConcluirImprimir(form.get()));
    Carregar({{1, "00001001", 2, 2, "10"}});
    form->vPedido.clear();
    EXPECT_TRUE(form->ConsignadoConcluirImprimir(form.get()));
    EXPECT_EQ(impressora->Bytes(), "");
    EXPECT_TRUE(gravador.Caixas().empty());
}

// A fiscal-printer station prints it as a management report.
TEST_F(Recibo, ImpressoraFiscalRelatorioGerencial)
{
    EstacaoComEcf estacao;
    std::unique_ptr<fiscal::TFBibliotecaEcf> host(NovoForm<fiscal::TFBibliotecaEcf>(nullptr));
    fiscal::FBibliotecaEcf = host.get();
    shell::vCfg_NFCe = false;
    ASSERT_TRUE(form->ConsignadoConcluirImprimir(form.get()));
    std::string relatorio;
    for (const std::string& bloco : estacao.ecf.Relatorio())
        relatorio += bloco + "\n";
    EXPECT_NE(relatorio.find("DEVOLUÇÃO DE CONSIGNADO"), std::string::npos) << relatorio;
    EXPECT_NE(relatorio.find("00001001 CANETA AZU  10,00    1    10,00"), std::string::npos) << relatorio;
    fiscal::FBibliotecaEcf = nullptr;
}

// The full closing's slip of the consignment returned with the sale: the return's receipt on the sales screen's
// dialog, false when it did not print; nothing without a consignment on the screen.
TEST_F(Recibo, FechamentoImprimeADevolucaoDaTelaDeVendas)
{
    Registrar();
    std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
    std::unique_ptr<vendas::TfrmVendas> tela(NovoForm<vendas::TfrmVendas>(nullptr));
    vendas::frmVendas = tela.get();
    TForm* proprio = tela->vConsignadoDelvol;
    tela->vConsignadoDelvol = form.get();
    std::unique_ptr<TfrmFecharVenda> fechar(NovoForm<TfrmFecharVenda>(nullptr));
    TImpressoraReciboEmuladorEscopo impressora;

    EXPECT_TRUE(ECF_CupomDevolucaoConsignadoImprimir(fechar.get()));
    EXPECT_EQ(impressora->Bytes(), "");
    tela->vPedidoConsignadoDelvolver = cConsignado;
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(ECF_CupomDevolucaoConsignadoImprimir(fechar.get()));
    EXPECT_NE(impressora->Bytes().find("Pedido : 0100000900"), std::string::npos);
    // The operator gives up on a printer that does not answer.
    impressora->Reiniciar();
    impressora->Falhar("sem papel", -1);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(ECF_CupomDevolucaoConsignadoImprimir(fechar.get()));

    fechar.reset();
    tela->vConsignadoDelvol = proprio;
    vendas::frmVendas = nullptr;
    tela.reset();
    std::filesystem::remove(CaminhoReal(vendas::VendaAberta_Arquivo()));
}

// A sale paid without a card answer that settles a consignment and takes goods back: after its payments the
// return's receipt and the customer-return declaration print, on a receipt-printer station at once, on a
// fiscal-printer station only once its coupon is closed.
TEST_F(Recibo, AposOsPagamentosDaVendaQueAcertaOConsignado)
{
    Registrar();
    std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
    std::unique_ptr<vendas::TfrmVendas> tela(NovoForm<vendas::TfrmVendas>(nullptr));
    vendas::frmVendas = tela.get();
    TForm* proprio = tela->vConsignadoDelvol;
    tela->vConsignadoDelvol = form.get();
    tela->vPedidoConsignadoDelvolver = cConsignado;
    std::unique_ptr<TfrmFecharVenda> fechar(NovoForm<TfrmFecharVenda>(nullptr));
    fechar->FPedido = "0100000777";
    fechar->TrocaLista_Ini();
    TrocaLista_AddTitulo(fechar->Troca);
    TrocaLista_AddItem(fechar->Troca, "00002001", M("-5"), -1, "LAPIS");
    TImpressoraReciboEmuladorEscopo impressora;

    gravador.Responder(core::tmbSim);
    std::string recibo;
    ASSERT_TRUE(fechar->ProcessaPagamentos(recibo));
    const std::string& bytes = impressora->Bytes();
    const size_t devolucao = bytes.find("Pedido : 0100000900"), troca = bytes.find("art. 668 de dec. 1090-R/2002.");
    EXPECT_NE(devolucao, std::string::npos);
    EXPECT_NE(troca, std::string::npos);
    EXPECT_LT(devolucao, troca);

    // A fiscal-printer station of its own: the payments subtotal the coupon on the printer.
    EstacaoComEcf estacao;
    impressora->Reiniciar();
    ASSERT_TRUE(fechar->ProcessaPagamentos(recibo));
    EXPECT_EQ(EcfVezes(estacao.ecf, "SubtotalizaCupom"), 1);
    EXPECT_EQ(impressora->Bytes(), "");

    fechar.reset();
    tela->vConsignadoDelvol = proprio;
    vendas::frmVendas = nullptr;
    tela.reset();
    std::filesystem::remove(CaminhoReal(vendas::VendaAberta_Arquivo()));
}

// After the settlement the consignment leaves the list and the working state is clear.
TEST_F(Acerto, FimTiraOConsignadoDaLista)
{
    Carregar({{1, "00001001", 2, 1, "10"}});
    NoConsignado();
    form->vPedidoVenda = "0100000777";
    EXPECT_TRUE(form->ConsignadoConcluirFim());
    EXPECT_EQ(form->vPedido, "");
    EXPECT_EQ(form->vPedidoVenda, "");
    EXPECT_TRUE(form->cdsMovi01.IsEmpty());
    ASSERT_EQ(form->cdsPedi01.RecordCount(), 1);
    EXPECT_EQ(form->cdsPedi01.FieldByName("Pedido").AsString(), "0100000800");
    // Nothing pending: the list stays.
    EXPECT_TRUE(form->ConsignadoConcluirFim());
    EXPECT_EQ(form->cdsPedi01.RecordCount(), 1);
}

} // namespace uConsignadoAcerto_teste
