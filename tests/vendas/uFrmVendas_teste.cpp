/*
 * Checks the sales screen at two levels: functions that work out buttons and messages from
 * settings alone, and the form itself driven on a test database. On the form, an item passes
 * through CupomFiscal_AddListView into the in-memory sale, and the tests then compare the visible
 * list, totals, labels, per-product table and recovery file with it. The settings are globals
 * shared by all of this, so each must be set before the step that reads it. A screen that still
 * holds items is put away with TelaDeVendas_FecharNoFim, because a plain Close() would ask about
 * the sale.
 */
#include "vendas/uFrmVendas.h"
#include "CupomEntradaDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "fiscal/EcfDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendasPreVenda.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using namespace vendas;

namespace uFrmVendas_teste {

// Amounts are written as the cashier types them, with a decimal comma: M("1,5") is one and a half.
Currency M(const char* t) { return Currency::Ler(t); }

// ---------------------------------------------------------------- the buttons, without the screen

class BotoesDaTela : public ::testing::Test {
protected:
    // Store 1 and profile ABC are the plain starting point; a row that needs a special profile
    // sets it on its own.
    void SetUp() override
    {
        shell::vCfg_LojaNum = 1;
        estado::empresa.vEmpresaIni = "ABC";
    }
};

// Each row changes some globals, computes the buttons for a sale with or without items on a named
// screen, and checks only the buttons that this state decides. The screen name matters as much as
// the settings: the same station shows other buttons under "LocacaoLocacao" or "Orcamento".
TEST_F(BotoesDaTela, PorEstadoEConfiguracao)
{
    struct Caso {
        const char* nome;
        // Changes the globals only; it runs after the state was saved, so whatever it sets is gone
        // before the next row.
        std::function<void()> configurar;
        bool itens;
        const char* tela;
        std::function<void(const TVendasBotoes&)> conferir;
    };
    const Caso casos[] = {
        {"venda vazia", [] {}, false, "VendaFrenteCaixa",
         [](const TVendasBotoes& b) {
             // TbExcluir and TbCancelar take turns: with no items there is nothing to delete and a
             // finished coupon may be cancelled; with items it is the other way round, and the
             // same holds for Bevel2 and Bevel4.
             EXPECT_FALSE(b.TbNovo);
             EXPECT_FALSE(b.TbExcluir);
             EXPECT_TRUE(b.TbCancelar);
             EXPECT_TRUE(b.TbDevolucao);
             EXPECT_TRUE(b.btnValePresenteVirtual);
             EXPECT_TRUE(b.btnBrinde);
             EXPECT_TRUE(b.btnNFeReimprimir);
             EXPECT_FALSE(b.BtnEncomenda);
             EXPECT_TRUE(b.TbCadClie);
             EXPECT_FALSE(b.TbAutenticar);
             EXPECT_TRUE(b.Bevel1 && b.Bevel3 && b.Bevel4);
             EXPECT_FALSE(b.Bevel2);
         }},
        {"venda com itens", [] {}, true, "VendaFrenteCaixa",
         [](const TVendasBotoes& b) {
             EXPECT_TRUE(b.TbNovo);
             EXPECT_TRUE(b.TbFecharDevolucao);
             EXPECT_TRUE(b.TbExcluir);
             EXPECT_TRUE(b.BtnConferir);
             EXPECT_FALSE(b.TbCancelar);
             EXPECT_FALSE(b.btnNFeReimprimir);
             EXPECT_FALSE(b.Bevel4);
             EXPECT_TRUE(b.Bevel2);
         }},
        {"tela simplificada", [] { shell::vPar_Venda_HabilitarTelaSimplificada = true; }, true, "VendaFrenteCaixa",
         [](const TVendasBotoes& b) {
             // The row has items, which would normally bring up these buttons, so it shows that
             // the simplified screen overrides the state of the sale.
             EXPECT_FALSE(b.TbExcluir);
             EXPECT_FALSE(b.TbDevolucao);
             EXPECT_FALSE(b.TbFecharDevolucao);
             EXPECT_FALSE(b.btnValePresenteVirtual);
             EXPECT_FALSE(b.BtnConferir);
         }},
        {"locação", [] {}, false, "LocacaoLocacao",
         [](const TVendasBotoes& b) {
             // The rental screen gets the order button without the pre-sale module being on; here
             // the screen name alone brings it.
             EXPECT_TRUE(b.BtnEncomenda);
             EXPECT_TRUE(b.Reserva);
             EXPECT_TRUE(b.BtnLocacaoContrato);
             EXPECT_TRUE(b.BtnLocacaoTermoVistoria);
             EXPECT_FALSE(b.TbDevolucao);
             EXPECT_FALSE(b.btnValePresenteVirtual);
             EXPECT_FALSE(b.btnBrinde);
         }},
        {"pré-venda QOX", [] {
             shell::vLojaMod_frmEncomendas = true;
             estado::empresa.vEmpresaIni = "QOX";
         },
         false, "VendaFrenteCaixa",
         [](const TVendasBotoes& b) {
             EXPECT_TRUE(b.BtnEncomenda);
             EXPECT_TRUE(b.PainelEncomendas);
             EXPECT_FALSE(b.Reserva);
             EXPECT_FALSE(b.btnValePresenteVirtual);  // no items in pre-sale
             EXPECT_FALSE(b.btnDevolverConsignado);
         }},
        {"devolução só com F5", [] { shell::vLojaPar_FrmDevolucaoDeCliente = true; }, true, "VendaFrenteCaixa",
         [](const TVendasBotoes& b) {
             // Both return buttons go, though there are items; the next row adds the _F5 setting
             // and TbDevolucao comes back.
             EXPECT_FALSE(b.TbDevolucao);
             EXPECT_FALSE(b.TbFecharDevolucao);
         }},
        {"devolução com a variante F5", [] {
             shell::vLojaPar_FrmDevolucaoDeCliente = true;
             shell::vLojaPar_FrmDevolucaoDeCliente_F5 = true;
         },
         true, "VendaFrenteCaixa", [](const TVendasBotoes& b) { EXPECT_TRUE(b.TbDevolucao); }},
        {"ZKX sem ZOFRE", [] {
             estado::empresa.vEmpresaIni = "ZKX";
             // The vector is indexed by store number, and store 1 is the one set in SetUp, so this
             // is the name of the station's own store.
             shell::vLoja01_RAZAO_SOCIAL.at(1) = "COMERCIAL TESTE";
         },
         true, "VendaFrenteCaixa", [](const TVendasBotoes& b) { EXPECT_FALSE(b.TbDevolucao); }},
        {"ZKX da ZOFRE", [] {
             estado::empresa.vEmpresaIni = "ZKX";
             // Written in mixed case on purpose: the name must be recognised as ZOFRE whatever its
             // capitals, and the return button comes back for this profile.
             shell::vLoja01_RAZAO_SOCIAL.at(1) = "Zofre Comercio";
         },
         true, "VendaFrenteCaixa", [](const TVendasBotoes& b) { EXPECT_TRUE(b.TbDevolucao); }},
        {"estação com impressora fiscal", [] { shell::vCfg_POSSUI_IF = "S"; }, false, "VendaFrenteCaixa",
         [](const TVendasBotoes& b) { EXPECT_TRUE(b.EcfMenus); }},
        {"impressora fiscal fora da frente de caixa", [] { shell::vCfg_POSSUI_IF = "S"; }, false, "Orcamento",
         [](const TVendasBotoes& b) { EXPECT_FALSE(b.EcfMenus); }},
        {"estação sem impressora fiscal", [] { shell::vCfg_POSSUI_IF = "N"; }, false, "VendaFrenteCaixa",
         [](const TVendasBotoes& b) { EXPECT_FALSE(b.EcfMenus); }},
        {"imprimir na balança com NFC-e", [] {
             // All three settings are put on together with items in the sale; the row proves the
             // combination, not what each one does alone.
             shell::vLojaMod_frmEncomendas = true;
             shell::vCfg_POSSUI_BALANCA = true;
             shell::vCfg_NFCe = true;
         },
         true, "VendaFrenteCaixa", [](const TVendasBotoes& b) { EXPECT_TRUE(b.btnPreVendaImprimir); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Saved before configurar and put back after the checks. A failed EXPECT does not leave
        // the loop body, so the restore is still reached and one bad row cannot spoil the next.
        const auto restaurar = EstadoDeTeste_Salvar();
        c.configurar();
        c.conferir(Vendas_Botoes(c.itens, c.tela, false));
        restaurar();
    }
}

TEST_F(BotoesDaTela, MensagemDeFechamentoPorLojaETela)
{
    // The position is the store number, while the callers pass text: "02" and "2" both lead to
    // entry 2. Stores 01 and 99 have no message and give an empty text, not an error.
    shell::vLojaPar_FrenteDeCaixaFechamentoMsgF10.at(2) = "Ofereça a garantia estendida";
    EXPECT_EQ(Vendas_MensagemDaTela("VendaFrenteCaixa", "02"), "Ofereça a garantia estendida");
    EXPECT_EQ(Vendas_MensagemDaTela("Encomenda", "2"), "Ofereça a garantia estendida");
    EXPECT_EQ(Vendas_MensagemDaTela("Orcamento", "02"), "");
    EXPECT_EQ(Vendas_MensagemDaTela("VendaFrenteCaixa", "01"), "");
    EXPECT_EQ(Vendas_MensagemDaTela("VendaFrenteCaixa", "99"), "");
    shell::vLojaMod_frmEncomendas = true;  // the till in pre-sale keeps it for the orders screen
    EXPECT_EQ(Vendas_MensagemDaTela("VendaFrenteCaixa", "02"), "");
}

// The two counts are added, with a negative one taken as zero: 1 and -3 give 1 and the singular, 2
// and 3 give 5 and the plural. With the last argument true only the first count is used, so 2 and
// 3 give 2, and the text speaks of NFe alone.
TEST_F(BotoesDaTela, PendenciasDeNFCe)
{
    EXPECT_EQ(Vendas_MsgNFCeTexto(0, 0, false), "");
    EXPECT_EQ(Vendas_MsgNFCeTexto(1, -3, false), "Existe 1 NFe/NFCe com pendência");
    EXPECT_EQ(Vendas_MsgNFCeTexto(2, 3, false), "Existem 5 NFe/NFCe com pendência");
    EXPECT_EQ(Vendas_MsgNFCeTexto(2, 3, true), "Existem 2 NFe com pendência");
}

// ---------------------------------------------------------------- the screen on a database

class TelaDeVendas : public ComOsMestres {
protected:
    void SetUp() override
    {
        // Must come first: the inserts below go through mestre, which belongs to the base fixture.
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        // A fixed day, so that the caption and the recovery file can be compared with 14/03/2026.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vNomeUsr = "ANA";
        // Pre-sale takes no operator for each sale unless a test says so (the stores' default asks for one).
        shell::vLojaPar_frmEncomendasVendaInformaOperador.fill(false);
        // The sale writes its files under this folder, so it has to exist before a form is shown.
        std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
        for (const char* sql : {
                 "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO) values ('00001', 'ARROZ', '1', 10, 0)",
                 "insert into PROD01 (CODPROD, DESCR, UN, VENDA, PROMOCAO) values ('00002', 'FEIJAO', '2', 8, 0)",
             })
            mestre->Escrever(sql);
        // Answers as if the closing screen had been made and notes which kind was wanted, so the
        // tests can check the choice without that screen.
        VendasFechamento().Criar = [this](bool rapido) {
            criados.push_back(rapido);
            return true;
        };
        VendasFechamento().OperadorDefinir = [this](bool rapido, int operador) {
            operadores.push_back({rapido, operador});
        };
        // The order module and its global are in place before the form is made, and TearDown takes
        // them away in the opposite order.
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dmPedido.get();
        form.reset(NovoForm<TfrmVendas>(nullptr));
        frmVendas = form.get();
    }
    void TearDown() override
    {
        // The form goes while DmPedido still points to a live module; only then is the global
        // cleared and the module destroyed.
        form.reset();
        shell::DmPedido = nullptr;
        dmPedido.reset();
        // An open order left in this file would be loaded by the next test's Show(). Removing a
        // file that is not there is no error.
        std::filesystem::remove(CaminhoReal(VendaAberta_Arquivo()));
        ComOsMestres::TearDown();
    }

    // One item as the product entry adds it.
    bool Adicionar(const std::string& codigo, const char* qt, const char* preco, const char* venda = nullptr)
    {
        // Without a list price the item is sold at its full price; with one above the price, the
        // difference counts as the customer's saving.
        auto e = CupomEntradaDeTeste(codigo, "PRODUTO " + codigo.substr(0, 5), "UN", M(qt), M(preco),
                                     M(venda ? venda : preco));
        e.DB = "DB";
        return form->CupomFiscal_AddListView(e);
    }

    // Declared before the form, so that even without TearDown the form would be destroyed first.
    std::unique_ptr<shell::TDmPedido> dmPedido;
    std::unique_ptr<TfrmVendas> form;
    // One flag for each closing screen asked for, true meaning the quick one.
    std::vector<bool> criados;
    std::vector<std::pair<bool, int>> operadores;
};

TEST_F(TelaDeVendas, AberturaSemPreVenda)
{
    form->Show();
    // Comparing the whole vector shows that opening asks for exactly one closing screen, the
    // normal one.
    EXPECT_EQ(criados, std::vector<bool>{false});
    // With the quick closing off, no operator is handed over on opening.
    EXPECT_TRUE(operadores.empty());
    EXPECT_EQ(form->Caption(), "Frente de Caixa - 01 - 14/03/2026");
    EXPECT_EQ(form->LblTitleVenda->Caption(), "Cupom Fiscal");
    EXPECT_EQ(form->vloja, "loja1");
    EXPECT_EQ(form->lblOperador->Caption(), "5 ANA");
    EXPECT_FALSE(form->pnCodigoBarra->Visible());
    EXPECT_FALSE(form->TbNovo->Visible());
    EXPECT_TRUE(form->TbCancelar->Visible());
    EXPECT_FALSE(form->Estornacupomvinculado1->Visible());
    EXPECT_FALSE(form->Cancelacupom1->Visible());
    EXPECT_EQ(shell::vPesquisa_TipoTela, "VendaFrenteCaixa");
    form->Close();
}

TEST_F(TelaDeVendas, AberturaComPreVendaEFechamentoRapido)
{
    shell::vLojaMod_frmEncomendas = true;
    shell::vLojaPar_FrenteDeCaixaFechamentoRapido = true;
    form->Show();
    EXPECT_EQ(criados, std::vector<bool>{true});
    // The quick closing screen takes the logged-in user as its operator.
    ASSERT_FALSE(operadores.empty());
    // Only the first call matters here, and the assertion above keeps front() from being used on
    // an empty vector. The 5 is the code of the logged-in user.
    EXPECT_EQ(operadores.front(), std::make_pair(true, 5));
    EXPECT_TRUE(form->pnCodigoBarra->Visible());
    EXPECT_FALSE(form->pnOperador->Visible());
    form->Close();
}

TEST_F(TelaDeVendas, PreVendaPendenteRecarregadaSemPerguntarAoGerente)
{
    EstacaoComEcf ecf;
    shell::vLojaMod_frmEncomendas = true;
    // Header and line agree: quantity 2 at 10 makes the BRUTO of 20. Both must be stored before
    // Show(), which loads the order from the database.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODACES, BRUTO, CODFORN, DESC2) "
                     "values ('0100007', 'B', '2026-03-14', '01', 'A', 20, '000001', 'X')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO, QTDADE, PRECO) "
                     "values ('0100007', 'B', '01', '00001', '001', 2, 10)");
    // Only the order number is kept in the file. Show() finds it there and reads the order's items
    // from the tables.
    ASSERT_TRUE(VendaAberta_Gravar("0100007"));
    bool perguntou = false;
    // Should the manager's prompt appear after all, it is cancelled at once, so the test fails on
    // the flag and does not wait for an answer.
    ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
        [&](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& f) {
            perguntou = true;
            f.ModalResult(mrCancel);
        });
    form->Show();
    EXPECT_FALSE(perguntou);
    EXPECT_EQ(form->FPedido, "0100007");
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->Cupom.Texto(0, ccCodigo), "00001001");
    EXPECT_EQ(form->Cupom.Texto(0, ccQt), "2");
    EXPECT_EQ(form->lblUltimaVenda->Caption(), "0100007");
    EXPECT_EQ(form->cdsPedi01Sel.RecordCount(), 1);
    // Taking the order up does not use up the file: it must still name the order, so that a second
    // interruption can be recovered too.
    EXPECT_EQ(VendaAberta_Ler(), "0100007");
    EXPECT_TRUE(form->TbNovo->Visible());
    gravador.Responder(core::tmbSim);  // leaving asks about the grouped order
    form->Close();
}

// The first line sells 2 at 9 with a list price of 10, the second 1,5 at 8. The total is 18 + 12 =
// 30, and the saving is 2 x (10 - 9) = 2, since the second line has no separate list price.
TEST_F(TelaDeVendas, ItensNaListaComTotaisERotulos)
{
    form->Show();
    ASSERT_TRUE(Adicionar("00001001", "2", "9", "10"));
    ASSERT_TRUE(Adicionar("00002001", "1,5", "8"));
    EXPECT_EQ(form->CupomFiscal->ItemsCount(), 2);
    EXPECT_EQ(form->CupomFiscal->Texto(1, ccQt), "1,5");
    EXPECT_EQ(form->CupomFiscal->Texto(0, ccDB), "DB");  // an added line carries the value its adder gives
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("30"));
    EXPECT_NE(form->lbTotalDoCupom->Caption().find("2 registro(s)"), std::string::npos);
    EXPECT_NE(form->lbTotalDoCupom->Caption().find("30,00"), std::string::npos);
    EXPECT_EQ(form->lbTotalPromocaoDesconto->Caption(), "Você economizou \"2,00\"");
    // Fourteen characters take in the blank after the code, so a longer code would not pass.
    EXPECT_EQ(form->pnlProduto->Caption().substr(0, 14), "PRODUTO 00002 ");
    EXPECT_TRUE(form->TbNovo->Visible());
    EXPECT_FALSE(form->TbCancelar->Visible());
    // The per-product table follows the lines.
    ASSERT_TRUE(form->cdsMovi01.Locate("CodProd;Numero", {TValor("00001"), TValor("001")}));
    // The table splits the list's code: "00001001" is found as CodProd 00001 and Numero 001, with
    // the quantity as a number.
    EXPECT_EQ(form->cdsMovi01.FieldByName("Qtdade").AsFloat(), 2.0);
    TelaDeVendas_FecharNoFim(*form);
}

// In pre-sale a repeated product adds to its line, so 1 + 1 becomes one line with 2. A negative
// quantity takes away from it, and 1 - 1 = 0 removes the line. What remains is 2 x 10 = 20, while
// the removed product is still remembered for the message.
TEST_F(TelaDeVendas, PreVendaJuntaOProdutoEMostraOsRemovidos)
{
    shell::vLojaMod_frmEncomendas = true;
    form->Show();
    ASSERT_TRUE(Adicionar("00001001", "1", "10"));
    ASSERT_TRUE(Adicionar("00001001", "1", "10"));
    ASSERT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->Cupom.Texto(0, ccQt), "2");
    ASSERT_TRUE(Adicionar("00002001", "1", "8"));
    ASSERT_TRUE(Adicionar("00002001", "-1", "8"));
    EXPECT_EQ(form->Cupom.Count(), 1);
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("20"));
    EXPECT_TRUE(form->T5IgualT1_Mostrar());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    // The removed items are shown as an HTML message, so the checks look for pieces of the text
    // and not for the whole of it.
    EXPECT_TRUE(gravador.Caixas()[0].html);
    EXPECT_NE(gravador.Caixas()[0].texto.find("00002001"), std::string::npos);
    EXPECT_NE(gravador.Caixas()[0].texto.find("foram removidos da tabela"), std::string::npos);
    TelaDeVendas_FecharNoFim(*form);
}

TEST_F(TelaDeVendas, PrimeiroItemComecaOArquivoDeRecuperacao)
{
    form->Show();
    // Set before the first item, because that item starts the file and the header record takes the
    // order number from here.
    form->FPedido = "0100009";
    ASSERT_TRUE(Adicionar("00001001", "1", "10"));
    ASSERT_TRUE(Adicionar("00002001", "2", "8"));
    std::string nome;
    ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, nome);
    nome = CaminhoReal(nome);
    std::ifstream arquivo(nome);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(arquivo, l);)
        linhas.push_back(l);
    // One opening record, one order header and one record per item. The second item only appends;
    // it does not write the first two records again.
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0].rfind("Ini|Data:=", 0), 0u);
    EXPECT_EQ(linhas[1].rfind("Pedi01|Pedido:=0100009|Data:=14/03/2026", 0), 0u);
    EXPECT_EQ(linhas[2].rfind("Movi01|Codigo:=00001001|", 0), 0u);
    EXPECT_EQ(linhas[3].rfind("Movi01|Codigo:=00002001|", 0), 0u);
    // A new sale empties it.
    form->Inicializar(form.get(), false, false);
    // The new sale removes the file altogether, so the next start finds nothing to take up.
    EXPECT_FALSE(std::filesystem::exists(nome));
    form->Close();
}

TEST_F(TelaDeVendas, VendaDoArquivoDeRecuperacaoVoltaComAmbienteEDescontoMaximo)
{
    form->Show();
    // An added line takes the room shown in the label at that moment, so the caption is set before
    // each item and the two lines differ.
    form->LblAmbiente->Caption("COZINHA");
    auto arroz = CupomEntradaDeTeste("00001001", "ARROZ", "1", M("2"), M("10"), M("10"));
    // The fraction becomes an amount over the whole line: 0.1 of 2 x 10 is 2,00, the text expected
    // after the recovery.
    arroz.DescProdMax = 0.1;
    ASSERT_TRUE(form->CupomFiscal_AddListView(arroz));
    form->LblAmbiente->Caption("SALA");
    ASSERT_TRUE(Adicionar("00002001", "1", "8"));
    // Puts the screen away without dropping the recovery file, which the second form needs. The
    // old form is destroyed before the new one is made.
    TelaDeVendas_FecharNoFim(*form);
    form.reset();

    // The program stopped in the middle of the sale: the next showing takes the sale up again.
    vArqAutoSave_FrenteDeCaixaPendente = true;
    form.reset(NovoForm<TfrmVendas>(nullptr));
    frmVendas = form.get();
    form->Show();
    ASSERT_EQ(form->Cupom.Count(), 2);
    EXPECT_EQ(form->Cupom.Texto(0, ccCodigo), "00001001");
    EXPECT_EQ(form->Cupom.Texto(0, ccAmbiente), "COZINHA");
    EXPECT_EQ(form->Cupom.Texto(0, ccDescProdMax), "2,00");
    EXPECT_EQ(form->Cupom.Texto(1, ccAmbiente), "SALA");
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("28"));
    // Taking the sale up clears the flag, so that a later showing does not load the same sale
    // again.
    EXPECT_FALSE(vArqAutoSave_FrenteDeCaixaPendente);
    TelaDeVendas_FecharNoFim(*form);
}

TEST_F(TelaDeVendas, ReinicioEsvaziaAVendaEOCacheDeFotosDepoisDeCem)
{
    shell::vPar_Prod01CadastrarFoto = true;  // the store shows product photos
    form->Show();
    ASSERT_TRUE(Adicionar("00001001", "1", "10"));
    // With the row that the item itself brought in, the photo table ends up with 101 rows.
    for (int i = 0; i < 100; ++i) {
        form->cdsProd01Foto.Append();
        form->cdsProd01Foto.FieldByName("CodProd").AsString(std::to_string(10000 + i));
        form->cdsProd01Foto.Post();
    }
    // The limit looks at the current row and not at the number of rows: on row 99 all 101 are
    // kept, on row 100 the restart empties the table.
    form->cdsProd01Foto.RecNo(99);
    form->Inicializar(form.get(), false, false);
    EXPECT_TRUE(form->Cupom.Vazio());
    EXPECT_EQ(form->CupomFiscal->ItemsCount(), 0);
    EXPECT_EQ(form->lbTotalDoCupom->Caption(), "");
    EXPECT_TRUE(form->cdsMovi01.IsEmpty());
    EXPECT_EQ(form->cdsProd01Foto.RecordCount(), 101);  // row 99: kept (the photo of the item too)
    form->cdsProd01Foto.RecNo(100);
    form->Inicializar(form.get(), false, false);
    EXPECT_TRUE(form->cdsProd01Foto.IsEmpty());
    EXPECT_TRUE(form->TbCancelar->Visible());
    form->Close();
}

TEST_F(TelaDeVendas, ModosDeDevolucaoEBrinde)
{
    form->Show();
    // The colours warn the cashier that the next product goes in as a return.
    form->ModoDevolucao_Definir(true);
    EXPECT_TRUE(form->pF5Press);
    EXPECT_EQ(form->edProduto->Color(), clYellow);
    EXPECT_EQ(form->edProduto->Font().Color(), clRed);
    form->ModoBrinde_Definir(true);
    EXPECT_TRUE(form->pF6Press);
    // The two modes exclude each other: turning the gift mode on ends the return mode without a
    // separate call.
    EXPECT_FALSE(form->pF5Press);
    // A TColor holds blue, green and red from the high byte to the low one, so this is full green
    // with half red.
    EXPECT_EQ(form->edProduto->Color(), TColor(0x00FF80));
    form->ModoBrinde_Definir(false);
    EXPECT_EQ(form->edProduto->Color(), TColor(0xFFFFE0));  // the colour of the field at creation
    shell::vPar_Venda_HabilitarTelaSimplificada = true;  // returns not allowed
    form->ModoDevolucao_Definir(true);
    // The request is ignored, not reported, and the flag stays off, so callers have to look at
    // pF5Press to know the mode.
    EXPECT_FALSE(form->pF5Press);
    form->Close();
}

// The two refusals come in a fixed order: an empty sale is turned down first, then one whose total
// is above zero, here 10. Each shows its own box and returns false, and the item stays in the
// sale.
TEST_F(TelaDeVendas, FecharDevolucaoRecusaSemItensOuComTotalPositivo)
{
    form->Show();
    EXPECT_FALSE(form->FecharDevolucao_Executar());
    ASSERT_TRUE(Adicionar("00001001", "1", "10"));
    EXPECT_FALSE(form->FecharDevolucao_Executar());
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Não há venda registrada !");
    EXPECT_EQ(gravador.Caixas()[1].texto, "Para valores maiores que ZERO\rUtilize a opção 'Fechar Venda'");
    TelaDeVendas_FecharNoFim(*form);
}

TEST_F(TelaDeVendas, AutenticarSoParaOGerente)
{
    form->Show();
    // The manager flag alone decides; with "N" the click ends at the message and nothing more is
    // asked.
    shell::vUsrGerente = "N";
    form->TbAutenticarClick(nullptr);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Apenas o gerente tem autorização!");
    form->Close();
}

// "Clien&te " opens the quick registration on a new customer only with the customers module's right.
TEST_F(TelaDeVendas, ClienteAbreOCadastroRapidoPeloDireito)
{
    ModalTeste::Escopo escopo;
    form->Show();
    // The right is looked up for this operator, the same user 5 who receives the MODULO row
    // further down.
    estado::sessao.V_OPERADOR = 5;
    ModalTeste::Clicar(*form->TbCadClie);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Seu usuário não tem acesso ao \"cadastro de cliente\".");
    EXPECT_TRUE(ModalTeste::Mostrados().empty());

    // Entering the module is enough for the quick registration; no other right is granted here.
    // The click reads it afresh, without reopening the screen.
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'frmCadastroDeCliente', 'S')");
    bool novo = false;
    ModalTeste::Registrar<cadastros::TFrmVenda_CadCliente_Resumido>(
        [&novo](cadastros::TFrmVenda_CadCliente_Resumido& f) {
            // Read inside the handler, because the dialog is gone once the click returns. An empty
            // code means a new customer, not one being edited.
            novo = f.dbCodClie->Text().empty();
            ModalTeste::Clicar(*f.btnCancelar);
        });
    ModalTeste::Clicar(*form->TbCadClie);
    // A single name also confirms that the refused first click opened no dialog.
    EXPECT_EQ(ModalTeste::Mostrados(), (std::vector<std::string>{"cadastros::TFrmVenda_CadCliente_Resumido"}));
    EXPECT_TRUE(novo);
    EXPECT_EQ(cadastros::FrmVenda_CadCliente_Resumido, nullptr) << "released after use";
    EXPECT_TRUE(form->edProduto->Focused()) << "the cashier goes on scanning";
    form->Close();
}

} // namespace uFrmVendas_teste
