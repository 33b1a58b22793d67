/*
 * Checks the store-credit screen from its opening to its printouts: the search for sales with open
 * instalments, the open balance, the receipt, the carnet and the contract. CrediarioPesquisa loads
 * customers, sales and instalments once per suite and builds an unshown screen for each test.
 * CrediarioImpressos adds an emulated receipt printer and searches customer 000020 beforehand,
 * because the printing methods work on the list that Pedi01Pesquisa filled. Output is read back
 * from the emulated printers, from files in a temporary folder and from the text of the documents.
 */
#include "financeiro/uFrmVendas_Crediario.h"
#include "financeiro/uFrmBaixaDeContasAreceber.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/ReciboDeTeste.h"
#include "core/bibliotecaTexto.h"
#include "estado/LojaParametros.h"
#include "plataforma/boleto/LeitorCodigoBarras.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/escritorio/Documento.h"
#include "plataforma/escritorio/DocxDeTeste.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace financeiro;

namespace {

// Both ways out, the button and Esc in the CPF field, have to give the same result. The title is
// copied out by the handler, so its comparison after the call also proves that the screen was
// really opened.
TEST(Crediario_Abrir, MostraParaPesquisaELibera)
{
    ModalTeste::Escopo modal;
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
    struct Caso {
        const char* nome;
        std::function<void(TfrmVendas_Crediario&)> acao;
    };
    const Caso casos[] = {
        {"Sair", [](TfrmVendas_Crediario& f) { ModalTeste::Clicar(*f.btnSair); }},
        {"Esc", [](TfrmVendas_Crediario& f) { f.edtCPF->PressionarTecla(VK_ESCAPE); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string titulo;
        ModalTeste::Registrar<TfrmVendas_Crediario>([&](TfrmVendas_Crediario& f) {
            titulo = f.Caption();
            EXPECT_EQ(f.lblCPF->Caption(), "Digite o Cpf do Cliente e tecle Enter:");
            c.acao(f);
        });
        // None of its buttons confirms.
        EXPECT_FALSE(Crediario_Abrir(chamador.get()));
        EXPECT_EQ(titulo, "Crediário");
        // The global pointer has to be null again after the call, or later code would find a
        // screen that no longer exists.
        EXPECT_EQ(frmVendas_Crediario, nullptr);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
}

// Customer 000010 (CPF 123.456.789-09): sale 0100000001 with two store-credit instalments, one paid and one
// with nothing owed; sale 0100000002 fully paid; sale 0100000003 in cash.
class CrediarioPesquisa : public ComOsMestres {
protected:
    // GoogleTest runs this once for each suite, so once for CrediarioPesquisa and again for
    // CrediarioImpressos, which inherits it. The rows go into the model database; a test that
    // changes data writes to the master's file instead.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        // Neighbouring literals join into one statement and a comma ends it, so a lost comma would
        // run two statements together. Where the SQL says update or insert with matching, Firebird
        // overwrites a row with the same code instead of adding a second one.
        for (const char* sql : {
                 "update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (7, 'BIA', '1', 'A') "
                 "matching (CODIGO)",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, CEP, FRETEPORCONTA) values ('000010', 'RITA', "
                 "'12345678909', '01001000', '0')",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, TAXA) values ('13', 'CREDIARIO', 13, 2) "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1) "
                 "matching (CODIGO)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, BRUTO, DESCONTO) values "
                 "('0100000001', '1', '2026-03-01', '01', '000010', 7, 300, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, BRUTO, DESCONTO) values "
                 "('0100000002', '1', '2026-03-02', '01', '000010', 7, 100, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, BRUTO, DESCONTO) values "
                 "('0100000003', '1', '2026-03-03', '01', '000010', 7, 50, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI, VL_PAGO) values "
                 "('0100000001', '001', '01', '13', 100, 100)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values "
                 "('0100000001', '002', '01', '13', 200)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values "
                 "('0100000001', '003', '01', '13', 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI, VL_PAGO) values "
                 "('0100000002', '001', '01', '13', 100, 100)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, VL_DEVI) values "
                 "('0100000003', '001', '01', '01', 50)",
                 // Customer 000020 (CPF 529.982.247-25): sale 0126073001 of 300.00 in three unpaid instalments,
                 // two items sold and one returned; sale 0126073002 with one instalment paid, one open.
                 "insert into CLIE01 (CODCLIE, NOME, CPF, CEP, FRETEPORCONTA, LIMITE, IDENT, ENDE, BAIRRO, CIDA, UF) "
                 "values ('000020', 'JOÃO D''ÁVILA', '52998224725', '13010000', '0', 1000, '123456789', "
                 "'RUA DAS FLORES 10', 'CENTRO', 'CAMPINAS', 'SP')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, BRUTO, DESCONTO) values "
                 "('0126073001', '1', '2026-03-10', '01', '000020', 7, 330, 30)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, OPERADOR, BRUTO, DESCONTO) values "
                 "('0126073002', '1', '2026-03-05', '01', '000020', 7, 100, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values "
                 "('0126073001', '001', '01', '13', '000020', '2026-04-10', 100)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values "
                 "('0126073001', '002', '01', '13', '000020', '2026-05-10', 100)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values "
                 "('0126073001', '003', '01', '13', '000020', '2026-06-10', 100)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI, VL_PAGO) "
                 "values ('0126073002', '001', '01', '13', '000020', '2026-04-05', 50, 50)",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI, VL_ACRESC) "
                 "values ('0126073002', '002', '01', '13', '000020', '2026-05-05', 50, 5)",
                 "update or insert into PROD01 (CODPROD, DESCR) values ('00001', 'CAMISA POLO') matching (CODPROD)",
                 "update or insert into PROD01 (CODPROD, DESCR) values ('00002', 'BERMUDA') matching (CODPROD)",
                 "update or insert into PROD01 (CODPROD, DESCR) values ('00003', 'MEIA') matching (CODPROD)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                 "('0126073001', '01', '1', '00001', '001', 2, 60)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                 "('0126073001', '01', '1', '00002', '002', 1, 210)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                 "('0126073001', '01', '5', '00003', '001', 1, 9)",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        form.reset(NovoForm<TfrmVendas_Crediario>(nullptr));
    }
    void TearDown() override
    {
        // The screen goes before the base closes down, since it works on the databases that the
        // base set up.
        form.reset();
        ComOsMestres::TearDown();
    }
    std::unique_ptr<TfrmVendas_Crediario> form;
};

TEST_F(CrediarioPesquisa, VendasComParcelasPendentes)
{
    // The CPF is typed with its mask while the column holds 12345678909, so the search has to drop
    // the punctuation before it compares.
    ASSERT_TRUE(form->Pedi01Pesquisa(form.get(), "Cpf", "123.456.789-09", true));
    TClientDataSet& t = form->cdsPedi01;
    // The checks below read the current row, so the test stops here if the list does not have the
    // one expected sale.
    ASSERT_EQ(t.RecordCount(), 1) << "paid and cash sales are not listed";
    EXPECT_EQ(t.FieldByName("Pedido").AsString(), "0100000001");
    EXPECT_EQ(t.FieldByName("lkClie01_Cpf").AsString(), "123.456.789-09");
    EXPECT_EQ(t.FieldByName("lkOperadorNome").AsString(), "BIA");
    // The instalment with nothing owed is not counted.
    EXPECT_EQ(t.FieldByName("QtParc").AsInteger(), 2);
    // Of the instalments of 100, 200 and 0, the first is paid and the last does not count. That
    // leaves one pending of 200,00, one paid, and a sale still worth 300,00.
    EXPECT_EQ(t.FieldByName("QtParcPed").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("QtParcPago").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("VlParcPed").AsCurrency(), Currency(200));
    EXPECT_EQ(t.FieldByName("VlVenda").AsCurrency(), Currency(300));
    // Blanks around the order number do not spoil the search.
    EXPECT_TRUE(form->Pedi01Pesquisa(form.get(), "PEDIDO", " 0100000001 ", true));
}

TEST_F(CrediarioPesquisa, FiltroVazioENadaEncontrado)
{
    // A blank filter is refused with a text that names the field, and two spaces count as blank.
    // Order 0100000002 exists but is fully paid, so it gives the same answer as an unknown one.
    // Searching by Nome finds nothing either, although RITA has a pending sale: CPF and order
    // number are the fields that lead to a result.
    const struct { const char* campo; const char* valor; const char* texto; } casos[] = {
        {"Cpf", "", "Não é possível realizar a pesquisa sem informar o CPF."},
        {"Pedido", "  ", "Não é possível realizar a pesquisa sem informar o Pedido."},
        {"Nome", "", "Não é possível realizar a pesquisa sem informar um filtro."},
        {"Cpf", "98765432100", "Não foi possível encontrar informações para essa consulta!"},
        {"Pedido", "0100000002", "Não foi possível encontrar informações para essa consulta!"},
        {"Nome", "RITA", "Não foi possível encontrar informações para essa consulta!"},
        // Longer than the column it is compared to: found nothing, not a database error.
        {"Cpf", "Ação O'Brien @ ;:!", "Não foi possível encontrar informações para essa consulta!"},
        {"Pedido", "01000000011", "Não foi possível encontrar informações para essa consulta!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor);
        EXPECT_FALSE(form->Pedi01Pesquisa(form.get(), c.campo, c.valor, true));
        EXPECT_EQ(form->vMsgScreenDialogs->lbllMsgScreen->Caption(), c.texto);
        EXPECT_TRUE(form->cdsPedi01.IsEmpty());
        // The text appears on the screen's own message panel; no message box is opened for any of
        // these cases.
        EXPECT_TRUE(gravador.Caixas().empty());
    }
}

TEST_F(CrediarioPesquisa, ImprimirDocumentosDeUmPedido)
{
    // The fixture's screen is not used here, because the function under test makes a hidden one of
    // its own.
    form.reset();
    Recibo_EstacaoTermica();
    TImpressoraReciboEmuladorEscopo impressora;
    const std::string pasta = Temporaria() + "/impressos";
    std::filesystem::create_directories(pasta);
    QR_ImpressaoDesviar(pasta);
    // The case that prints has to stay last. Jobs and files pile up over the loop, so a later case
    // expecting 0 would fail on what this one left behind.
    const struct { const char* pedido; bool resposta; const char* aviso; int impressos; } casos[] = {
        {" ", false, "Informe o numero de pedido para ser possível imprimir o Carnê/Contrato!", 0},
        {"0100000003", true, nullptr, 0},  // cash: nothing to print
        {"0100000002", true, nullptr, 0},  // credit, all paid
        // Without the contract's template the carnet and the receipt still print.
        {"0126073001", true, "Não foi encontrado o contrato para ser impresso!", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        gravador.Esquecer();
        // An order with nothing to print still answers true, and so does one whose contract
        // template is missing. Among these cases, the blank order number is the one that gives
        // false.
        EXPECT_EQ(Crediario_ImprimirDocumentos(nullptr, c.pedido), c.resposta);
        EXPECT_EQ(frmVendas_Crediario, nullptr) << "the hidden screen is freed";
        // The count is asserted before Ultima is read, since a case without a warning has no box
        // to look at.
        ASSERT_EQ(gravador.Caixas().size(), c.aviso ? 1u : 0u);
        if (c.aviso) {
            EXPECT_EQ(gravador.Ultima().texto, c.aviso);
        }
        EXPECT_EQ(impressora->Trabalhos().size(), size_t(c.impressos));
        EXPECT_EQ(!std::filesystem::is_empty(pasta), c.impressos > 0);
    }
    EXPECT_EQ(gravador.Ultima().largura, 350);
    EXPECT_TRUE(Recibo_Contem(Recibo_Linhas(impressora->Trabalhos()[0]), "Pedido        : 0126073001"));
    QR_ImpressaoDesviar("");
}

// The screen over customer 000020's two credit sales, on a station of store 01 with a thermal receipt printer.
class CrediarioImpressos : public CrediarioPesquisa {
protected:
    void SetUp() override
    {
        CrediarioPesquisa::SetUp();
        Recibo_EstacaoTermica();
        shell::vPar_NomeFantasia = "LOJA MODELO";
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test prints
        // from an empty list. TearDown still runs and clears the shop name, which is a global.
        ASSERT_TRUE(form->Pedi01Pesquisa(form.get(), "Cpf", "529.982.247-25", true));
        ASSERT_EQ(form->cdsPedi01.RecordCount(), 2);
    }
    void TearDown() override
    {
        shell::vPar_NomeFantasia.clear();
        CrediarioPesquisa::TearDown();
    }
    // With no such job the result is an empty list, so a missing printout shows up as a failed
    // expectation and not as an access past the end.
    std::vector<std::string> Impresso(size_t i = 0)
    {
        return i < impressora->Trabalhos().size() ? Recibo_Linhas(impressora->Trabalhos()[i])
                                                  : std::vector<std::string>{};
    }
    // As a member it exists before SetUp starts and outlives TearDown, so the emulator is in place
    // for as long as the screen exists.
    TImpressoraReciboEmuladorEscopo impressora;
};

// Compares entire lines, so the blanks that align a column are checked along with the text.
bool Tem(const std::vector<std::string>& l, const std::string& linha)
{
    return std::find(l.begin(), l.end(), linha) != l.end();
}

TEST(Crediario_LinhaSaldo, ColunasCortadasEAlinhadas)
{
    const struct { const char* pedido; const char* parcela; const char* data; const char* valor; const char* linha; }
        casos[] = {
            {"0126073001", "001", "10/04/2026", "100,00", "0126073001 001 10/04/2026   100,00"},
            {"Pedido", "Parc.", "Dta.Venc.", "Valor", "Pedido     Parc Dta.Venc.    Valor"},
            {"", "", "Total", "350,00", "                    Total   350,00"},
            {"01260730019", "0012", "10/04/2026", "0,50", "0126073001 001210/04/2026     0,50"},
            // An amount wider than its column keeps its leading digits.
            {"0126073001", "001", "10/04/2026", "1234567,89", "0126073001 001 10/04/2026  1234567,89"},
        };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(Crediario_LinhaSaldo(c.pedido, c.parcela, c.data, c.valor), c.linha);
    }
    EXPECT_EQ(Crediario_LinhaSaldo("0126073001", "001", "10/04/2026", "100,00").size(), 34u);
}

// The total is 100 + 100 + 100 + 50 = 350,00. The 5,00 in VL_ACRESC of the last instalment is not
// part of it, though the contract's pending amount does count it.
TEST_F(CrediarioImpressos, SaldoEmAbertoDasDuasVendas)
{
    ASSERT_TRUE(form->ImprimeSaldoEmAberto(form.get(), true, true));
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const std::vector<std::string> l = Impresso();
    EXPECT_TRUE(Recibo_Contem(l, "CREDIARIO"));
    EXPECT_TRUE(Recibo_Contem(l, "PARCELAS EM ABERTO"));
    EXPECT_TRUE(Tem(l, "Cliente       : JOÃO D'ÁVILA"));
    EXPECT_TRUE(Tem(l, "CPF           : 529.982.247-25"));
    const std::vector<std::string> esperadas = {
        std::string(48, '-'),
        "Pedido     Parc Dta.Venc.    Valor",
        std::string(48, '-'),
        "0126073001 001 10/04/2026   100,00",
        "0126073001 002 10/05/2026   100,00",
        "0126073001 003 10/06/2026   100,00",
        "0126073002 002 05/05/2026    50,00",
        std::string(48, '-'),
        "                    Total   350,00",
    };
    // Searches for the block as a whole, so another line between the rows, a different order or a
    // second total would make it fail.
    const auto inicio = std::search(l.begin(), l.end(), esperadas.begin(), esperadas.end());
    EXPECT_NE(inicio, l.end()) << "the rows of both sales, then one total";
    EXPECT_FALSE(Recibo_Contem(l, "0126073002 001")) << "a paid instalment is not open";
    EXPECT_EQ(form->cdsPedi01.FieldByName("Pedido").AsString(), "0126073001") << "back on the first sale";
}

TEST_F(CrediarioImpressos, CupomNaImpressoraTermicaENaFiscal)
{
    // The thermal pass has to run first: its single job is the one still counted after the loop,
    // which proves that the fiscal pass added none.
    for (const bool fiscal : {false, true}) {
        SCOPED_TRACE(fiscal);
        std::unique_ptr<EstacaoComEcf> ecf;
        if (fiscal) {
            shell::vCfg_NFCe = false;
            shell::vCfg_NFePrint_Drive = 0;
            // Lives for this pass of the loop alone, so the emulated fiscal printer is gone when
            // the pass ends.
            ecf = std::make_unique<EstacaoComEcf>();
        }
        ASSERT_TRUE(form->ImprimeCupom(form.get(), false, false));
        std::vector<std::string> l;
        // Line ends in the fiscal report are brought to one form before the text is split. Turning
        // CR LF into LF first is necessary; replacing LF directly would make CR CR LF out of an
        // existing pair.
        if (fiscal)
            for (const std::string& bloco : ecf->ecf.Relatorio())
                for (const std::string& x : Recibo_Linhas({core::SubstituiTexto(core::SubstituiTexto(bloco, "\r\n", "\n"), "\n", "\r\n")}))
                    l.push_back(x);
        else
            l = Impresso();
        for (const char* linha : {"Cliente       : JOÃO D'ÁVILA", "CPF           : 529.982.247-25",
                                  "Pedido        : 0126073001", "Data Compra   : 10/03/2026",
                                  "Valor         :     300,00", "Assinatura:_______________",
                                  "__________________________", "      Nome Atendente"})
            EXPECT_TRUE(Tem(l, linha)) << linha;
        // A fiscal-printer station heads it with the title alone.
        EXPECT_EQ(Recibo_Contem(l, "LOJA MODELO"), !fiscal);
        // The amount printed above is the net one: 330 gross less 30 discount gives 300,00.
        EXPECT_TRUE(Recibo_Contem(l, "CREDIARIO"));
        if (fiscal) {
            EXPECT_EQ(EcfVezes(ecf->ecf, "AbreRelatorioGerencial"), 1);
        }
    }
    EXPECT_EQ(impressora->Trabalhos().size(), 1u) << "the fiscal station printed nothing on the receipt printer";
}

TEST_F(CrediarioImpressos, CarneUmaFormaPorParcelaPendenteLidaPeloCodigoDeBarras)
{
    const std::string pasta = Temporaria() + "/carne";
    std::filesystem::create_directories(pasta);
    QR_ImpressaoDesviar(pasta);
    ASSERT_TRUE(form->ImprimeCarneCrediario(form.get(), false, false));
    QR_ImpressaoDesviar("");
    std::string pdf;
    // Keeps the last file it meets; one report is printed into this folder, and the check that
    // follows catches a folder left empty.
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        pdf = e.path().string();
    ASSERT_FALSE(pdf.empty());
    std::vector<std::string> lidos = LerCodigosDoPdf(pdf, zbar::ZBAR_CODE39);
    // The order in which the reader returns the codes says nothing about the carnet, so they are
    // sorted before the comparison. Each code is the 10 digits of the order followed by the 3 of
    // the instalment.
    std::sort(lidos.begin(), lidos.end());
    EXPECT_EQ(lidos, (std::vector<std::string>{"0126073001001", "0126073001002", "0126073001003"}));
    const std::string texto = form->QrCarne->Documento().Texto();
    EXPECT_EQ(core::ContaOcorrencias("RECIBO DO SACADO", texto), 3);
    EXPECT_EQ(core::ContaOcorrencias("Pagável no estabelecimento da compra", texto), 3);
    EXPECT_NE(texto.find("JOÃO D'ÁVILA"), std::string::npos);
    EXPECT_NE(texto.find("Após o vencimento será acrescentado 2,00% de juros ao mês."), std::string::npos);
    // The instalment table keeps the filter it had.
    EXPECT_EQ(form->cdsRece01.RecordCount(), 3);

    // A rate of zero or below prints no instruction at all. The 2,00% found in the carnet above
    // comes from TAXA of document type 13.
    const struct { double taxa; const char* texto; } instrucoes[] = {
        {0, ""}, {-1, ""}, {2.5, "Após o vencimento será acrescentado 2,50% de juros ao mês."}};
    for (const auto& c : instrucoes)
        EXPECT_EQ(Crediario_InstrucaoCarne(c.taxa), c.texto);
}

TEST_F(CrediarioImpressos, PagamentosAbreABaixaEReleAsParcelasDepois)
{
    // Printing the receipt loads the instalments of the current sale. Without that step the table
    // would be empty from the start, and the check after the payment screen would prove nothing.
    ASSERT_TRUE(form->ImprimeCupom(form.get(), false, false));
    ASSERT_FALSE(form->cdsRece01.IsEmpty());
    ModalTeste::Escopo modal;
    bool aberta = false;
    ModalTeste::Registrar<TfrmBaixaDeContasAreceber>([&](TfrmBaixaDeContasAreceber& f) {
        aberta = true;
        f.ModalResult(mrClose);
    });
    // The instalment is paid meanwhile.
    Banco_Escrever(mestre->Arquivo(), "update RECE01 set VL_PAGO = 100 where PEDIDO = '0126073001' and PARCELA = '001'");
    // Once the payment screen closes, the instalments held in memory are dropped, so a printout
    // cannot work from rows read before the payment.
    form->btnPagamentosClick(form->btnPagamentos);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(frmBaixaDeContasAreceber, nullptr);
    EXPECT_TRUE(form->cdsRece01.IsEmpty());
    EXPECT_TRUE(form->cdsRece01Pend.IsEmpty());
    // The list keeps its counts; the next printout reads the new state.
    EXPECT_EQ(form->cdsPedi01.FieldByName("QtParcPed").AsInteger(), 3);
    // Makes sure the current sale is 0126073001, the one with a payment. Its carnet now has two
    // forms, for instalments 002 and 003, while the list still says three pending.
    form->cdsPedi01.First();
    const std::string pasta = Temporaria() + "/carne2";
    std::filesystem::create_directories(pasta);
    QR_ImpressaoDesviar(pasta);
    ASSERT_TRUE(form->ImprimeCarneCrediario(form.get(), false, false));
    QR_ImpressaoDesviar("");
    EXPECT_EQ(core::ContaOcorrencias("RECIBO DO SACADO", form->QrCarne->Documento().Texto()), 2);
}

TEST_F(CrediarioImpressos, CarneSemParcelaPendenteAvisaSoComMensagem)
{
    // Paying exactly what is owed leaves no instalment pending, but the three rows remain.
    Banco_Escrever(mestre->Arquivo(), "update RECE01 set VL_PAGO = VL_DEVI where PEDIDO = '0126073001'");
    for (const bool mensagem : {false, true}) {
        SCOPED_TRACE(mensagem);
        gravador.Esquecer();
        // The result is false with or without the message; the flag decides just whether a box
        // appears.
        EXPECT_FALSE(form->ImprimeCarneCrediario(form.get(), false, mensagem));
        ASSERT_EQ(gravador.Caixas().size(), mensagem ? 1u : 0u);
        if (mensagem) {
            EXPECT_EQ(gravador.Ultima().texto, "Não foram encontradas parcelas pendentes para esse contrato!");
        }
    }
    // With nothing pending, a filter left on would give 0 here, so the 3 proves that it was
    // removed on the early way out too.
    EXPECT_EQ(form->cdsRece01.RecordCount(), 3) << "the filter is back";
}

TEST(Crediario_TagsContrato, ItensNumeradosEmLinhas)
{
    TCrediarioVenda v;
    v.Pedido = "0126073001";
    const TCrediarioItem camisa{"00001", "001", "CAMISA POLO", "1", 2, 60};
    const TCrediarioItem bermuda{"00002", "002", "BERMUDA", "1", 1, 210};
    const TCrediarioItem devolvido{"00003", "001", "MEIA", "5", 1, 9};
    // Entries have the form tag=value. Searching backwards from position 0 tests for a prefix, and
    // the equals sign belongs to it so that the tag has to match in full. Values come back in list
    // order, which is what the numbering checks rely on.
    const auto valor = [](const core::TDynamicStringArray& t, const std::string& tag) {
        std::vector<std::string> r;
        for (const std::string& e : t)
            if (e.rfind(tag + "=", 0) == 0)
                r.push_back(e.substr(tag.size() + 1));
        return r;
    };
    // The second item is of type 5, a return, and gets no line, so the single tag becomes number 0
    // and no further one follows.
    const core::TDynamicStringArray um = Crediario_TagsContrato(v, Currency(), {camisa, devolvido}, {});
    EXPECT_EQ(valor(um, "<Movi01List.Qtdade>"), (std::vector<std::string>{"<Movi01List.Qtdade0>"}));
    EXPECT_EQ(valor(um, "<Movi01List.Qtdade0>"), (std::vector<std::string>{"2"}));
    // With two items the first entry replaces the tag by number 0, a line break and the tag
    // itself; the second entry then turns that remaining tag into number 1. The entries therefore
    // have to be applied in this order, and the last one must not put the tag back.
    const core::TDynamicStringArray dois = Crediario_TagsContrato(v, Currency(), {bermuda, camisa}, {});
    EXPECT_EQ(valor(dois, "<Movi01List.Prod01.Codigo>"),
              (std::vector<std::string>{"<Movi01List.Prod01.Codigo0>\r<Movi01List.Prod01.Codigo>",
                                        "<Movi01List.Prod01.Codigo1>"}));
    EXPECT_EQ(valor(dois, "<Movi01List.Prod01.Descr1>"), (std::vector<std::string>{"CAMISA POLO" + std::string(34, ' ')}));
    // 1 x 210 + 2 x 60 = 330,00, the sum of the items before the discount of the sale.
    EXPECT_EQ(valor(dois, "<Movi01.SumPrecoTotal>"), (std::vector<std::string>{"330,00"}));
}

TEST_F(CrediarioImpressos, ContratoDoModeloEmDuasCopias)
{
    const std::string modelo = CaminhoReal(cCrediarioContrato);
    std::filesystem::create_directories(std::filesystem::path(modelo).parent_path());
    using docx_teste::Paragrafo;
    docx_teste::GravarDocx(modelo,
                           Paragrafo({"<Clie01.Nome> <Clie01.Cpf> <Clie01.Endereco>"}) +
                               Paragrafo({"<Movi01List.Prod01.CodigoComDescr>"}) +
                               Paragrafo({"<Movi01List.Qtdade>|<Movi01List.PrecoTotal>"}) +
                               Paragrafo({"<Movi01.SumPrecoTotal> <Pedi01.Liquido> <Pedi01.LiquidoExtenso>"}) +
                               Paragrafo({"<Rece01List.Parcela>"}) +
                               Paragrafo({"<Clie01.Limite> <Clie01.Rece01Pend> <Clie01.LimiteDisponivel>"}) +
                               Paragrafo({"<Loja01.Fantasia> <Loja01.Cidade>-<Loja01.UF> <Tipo_doc.Taxa>"}),
                           "");
    // An office suite that keeps the document it converts, and a printer that notes its arguments.
    const std::string bin = Temporaria() + "/bin", copia = Temporaria() + "/contrato.docx",
                      registro = Temporaria() + "/lp.txt";
    std::filesystem::create_directories(bin);
    // The file is closed before it gets the right to execute, since a script still open for
    // writing may refuse to start. The ASSERT leaves this lambda alone, not the test.
    const auto programa = [&](const std::string& nome, const std::string& corpo) {
        QFile f(QString::fromStdString(bin + "/" + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\n" + corpo).c_str());
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    };
    // The empty loop leaves the last argument in a, which is the document to convert. The script
    // copies it and writes a small file with the same name and the ending .pdf, so that the caller
    // finds a result to print.
    programa("soffice", "for a; do :; done\ncp \"$a\" '" + copia + "'\necho pdf > \"${a%.docx}.pdf\"\n");
    programa("lp", "printf '%s\\n' \"$*\" > '" + registro + "'\n");
    // Copied into a string before PATH changes, because the pointer from getenv may no longer hold
    // once setenv has run.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    estado::loja.vLoja01_CIDADE[1] = "CAMPINAS";
    estado::loja.vLoja01_UF[1] = "SP";
    // The result is kept and checked later, after PATH and the shop's city and state are back; an
    // ASSERT here would leave them changed for the tests that follow.
    const bool impresso = form->ImprimeContratoCrediario(form.get(), 2);
    setenv("PATH", path.c_str(), 1);
    estado::loja.vLoja01_CIDADE[1].clear();
    estado::loja.vLoja01_UF[1].clear();
    ASSERT_TRUE(impresso);
    QFile lp(QString::fromStdString(registro));
    ASSERT_TRUE(lp.open(QIODevice::ReadOnly));
    EXPECT_EQ(lp.readAll().left(5).toStdString(), "-n 2 ");
    escritorio::TDocumentoWord lido;
    lido.Open(copia);
    // Descriptions are padded to 45 characters: BERMUDA has 7 and gets 38 blanks, CAMISA POLO has
    // 11 and gets 34. In the pending credit, 100 + 100 + 100 + 50 + 5 = 355,00, which leaves
    // 645,00 of the limit.
    const std::string descrBermuda = "BERMUDA" + std::string(38, ' '), descrCamisa = "CAMISA POLO" + std::string(34, ' ');
    // 300,00 owed on the open instalments of both sales (one with 5,00 added): 355,00 of the 1000,00 limit.
    EXPECT_EQ(lido.Texto(),
              "JOÃO D'ÁVILA 529.982.247-25 RUA DAS FLORES 10 CENTRO CAMPINAS-SP CEP 13.010-000\n"
              "00002002 " + descrBermuda + "\n00001001 " + descrCamisa + "\n"
              // Tags on one line grow each into its own lines.
              "1\n2|210,00\n120,00\n"
              "330,00 300,00 trezentos reais\n"
              "001\n002\n003\n"
              "1.000,00 355,00 645,00\n"
              "LOJA MODELO CAMPINAS-SP 2,00\n");
    // Texto gives a newline for a paragraph end and for a line break alike, so the XML itself has
    // to be read to tell which of them separates the item lines.
    const std::string xml = docx_teste::Entrada(copia, "word/document.xml");
    EXPECT_NE(xml.find("<w:br/>"), std::string::npos) << "the lines are joined by line breaks";
}

} // namespace
