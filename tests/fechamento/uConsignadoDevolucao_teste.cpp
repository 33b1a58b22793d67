// The consignment return over a real database, as the sales screen opens it: the search by each key (typed values
// bound, never pasted), the items of the consignment chosen, the returned quantities typed or read by barcode, and
// OK settling at once or handing the kept items to the sale.
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaTeclas.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Parametros.h"
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uConsignadoDevolucao.h"
#include "fechamento/uConsignadoPesquisa.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "vendas/uFrmVendas.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace fechamento;

namespace {

// The seeding insert spells this same text with the quote doubled for SQL, so the stored name and
// this typed value agree character for character. It serves as a customer name that must be found
// and, on the return page, as a code that must match no barcode.
const char* const kOBrien = "AÇÃO O'BRIEN @ ;:!";

// Store 01, business day 14.03.2026: K1 pending of JOSE (three rows, product 00001 twice), K2 settled of the
// customer with quotes in the name, K3 pending of store 02, K4 pending of January, and a sale of type 1.
class Consignado : public ComOsMestres {
protected:
    // The base class goes first because modelo's connection is used right after it. The exact
    // lists, counts and sums expected below are worked out from these rows, so a row added here
    // can change the result of several tests at once.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        // The amounts are chosen to be checked by hand. K1 is 2 x 10 + 1 x 5 + 1 x 10 = 35, the
        // same as its BRUTO. K2 has 3 pieces of which 1 was sold, so 2 came back, and its 30 less
        // a discount of 2 leaves 28.
        for (const std::string& sql : std::vector<std::string>{
                 "insert into PROD01 (CODPROD, DESCR, REFE, UN) values ('00001', 'CANETA', 'C1', 'U')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, UN) values ('00002', 'LAPIS', 'L1', 'U')",
                 "insert into PROD01 (CODPROD, DESCR) values ('00003', 'BORRACHA')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, TOTAL) values ('00001', '001', '7891000000017', 9)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, TOTAL) values ('00002', '001', '7891000000024', 9)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, TOTAL) values ('00003', '001', '7891000000031', 9)",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00002', '001', '2000000000022')",
                 "insert into CLIE01 (CODCLIE, NOME, CPF, FRETEPORCONTA) values ('000123', 'JOSE', '12345678909', 'D')",
                 std::string("insert into CLIE01 (CODCLIE, NOME, CGC, FRETEPORCONTA) values ('000124', '") + "AÇÃO O''BRIEN @ ;:!" +
                     "', '11222333000181', 'D')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND) values ('7', 'JOAO')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO) values "
                 "('K000000001', 'K', '2026-03-10', '01', '000123', '7', 35, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO, CODACES) values "
                 "('K000000002', 'K', '2026-03-05', '01', '000124', '7', 30, 2, 'F')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO) values "
                 "('K000000003', 'K', '2026-03-11', '02', '000123', '7', 10, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO) values "
                 "('K000000004', 'K', '2026-01-10', '01', '000123', '7', 10, 0)",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO) values "
                 "('V000000001', '1', '2026-03-12', '01', '000123', '7', 10, 0)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, DTA_PED) values "
                 "('K000000001', '01', 'K', 1, '00001', '001', 2, 10, '2026-03-10')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, DTA_PED) values "
                 "('K000000001', '01', 'K', 2, '00002', '001', 1, 5, '2026-03-10')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, DTA_PED) values "
                 "('K000000001', '01', 'K', 3, '00001', '001', 1, 10, '2026-03-10')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, QTDADESOL, PRECO) values "
                 "('K000000002', '01', 'K', 1, '00001', '001', 3, 1, 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values "
                 "('K000000003', '01', 'K', 1, '00001', '001', 1, 10)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values "
                 "('K000000004', '01', 'K', 1, '00002', '001', 1, 5)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values "
                 "('V000000001', '01', '1', 1, '00001', '001', 1, 10)",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    // Runs before each test. The station's settings and the product data module are in place
    // before the dialog is created, and Registrar comes before VendasFechamento is asked for that
    // dialog.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The profile and the two switches are global and some tests change them, so their values
        // are kept here for TearDown to put back.
        antesEmpresa = estado::empresa;
        antesGradeUnica = estado::parametros.vPar_GRADE_UNICA;
        antesFracionado = shell::vCfg_QTD_FRACIONADA;
        shell::vCfg_LOJA = "01";
        // A fixed business day keeps the default period constant: the tests expect it to run from
        // 01.02.2026 to 14.03.2026, which takes in K1, K2 and K3 but leaves out K4 of 10 January.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_QTD_FRACIONADA = false;
        estado::parametros.vPar_GRADE_UNICA = false;
        estado::empresa.vEmpresaIni = "LOJ";
        estado::empresa.vEmpresa = "LOJA";
        prod.reset(NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr));
        // The data module is also reached through this global. The fixture owns the object and the
        // global only points at it.
        cadastros::DmMasterProd01Qtda01 = prod.get();
        Registrar();
        dialogo.reset(vendas::VendasFechamento().ConsignadoCriar());
        ASSERT_NE(dialogo, nullptr);
    }
    void TearDown() override
    {
        // The dialog goes before the data module it was created after, and each global pointer is
        // cleared so that none is left pointing at a form of the finished test.
        dialogo.reset();
        FrmVendasConsignadoDelvol = nullptr;
        cadastros::DmMasterProd01Qtda01 = nullptr;
        prod.reset();
        estado::empresa = antesEmpresa;
        estado::parametros.vPar_GRADE_UNICA = antesGradeUnica;
        shell::vCfg_QTD_FRACIONADA = antesFracionado;
        ComOsMestres::TearDown();
    }

    // The dialog shown once over the screen; acao plays the cashier. The answer of the hook.
    bool Abrir(std::function<void(TFrmVendasConsignadoDelvol&)> acao)
    {
        // The action has to be registered before the dialog opens, because it is played while
        // ConsignadoAbrir is running. By the time Abrir returns the action is over, which is why
        // the tests can capture their locals by reference.
        ModalTeste::Registrar<TFrmVendasConsignadoDelvol>(std::move(acao));
        // A test may open the dialog several times, so what an earlier opening handed to the sale
        // is wiped first.
        d = {};
        return vendas::VendasFechamento().ConsignadoAbrir(dialogo.get(), &tela, d);
    }
    // The enumerator's number is used as the position in the combo, so the two orders must agree.
    // The change handler is called by hand after the index is set, so the screen reacts as it
    // would to the cashier's choice.
    static void Chave(TFrmVendasConsignadoDelvol& f, TConsignadoChave c)
    {
        f.cbxOpcoes->ItemIndex(int(c));
        f.cbxOpcoesChange(f.cbxOpcoes);
    }
    // Gives the order numbers in the order the list shows them, and leaves the cursor on the row
    // it was on, since the items on display depend on the selected consignment.
    static std::vector<std::string> Pedidos(TFrmVendasConsignadoDelvol& f)
    {
        std::vector<std::string> r;
        const int marca = f.cdsPedi01.GetBookmark();
        f.cdsPedi01.DisableControls();  // a look at the list, not the cashier scrolling
        for (f.cdsPedi01.First(); !f.cdsPedi01.Eof(); f.cdsPedi01.Next())
            r.push_back(f.cdsPedi01.FieldByName("Pedido").AsString());
        // The cursor goes back while the controls are still disabled. Enabling them first would
        // make this jump look like a scroll by the cashier.
        f.cdsPedi01.GotoBookmark(marca);
        f.cdsPedi01.EnableControls();
        return r;
    }
    // Messages of the search appear in this strip of the screen, while refusals elsewhere open a
    // box kept by gravador. Reading them apart lets a test tell one kind from the other.
    static std::string Faixa(TFrmVendasConsignadoDelvol& f)
    {
        return f.MsgScreenDialogs()->lbllMsgScreen->Caption();
    }
    // Pending consignments of JOSE in the default period, the first (K1) opened on the return page.
    static void AbrirK1(TFrmVendasConsignadoDelvol& f)
    {
        // JOSE also has K3 in store 02, K4 of January and a plain sale. The store, the default
        // period and the order type must each drop one of them for K1 to be alone in the list.
        f.Procura->Text("JOSE");
        ModalTeste::Clicar(*f.btnPesquisar);
        // A fatal assertion leaves only this helper, not the action that called it, so after a
        // failure here the later checks of the test may fail as well.
        ASSERT_EQ(Pedidos(f), std::vector<std::string>{"K000000001"});
        ModalTeste::Clicar(*f.btnOK);
        ASSERT_EQ(f.Notebook1->PageIndex(), 1);
    }
    // The code typed on the return page, then Enter (a "*" ends a quantity factor instead).
    static void Ler(TFrmVendasConsignadoDelvol& f, const std::string& pTexto)
    {
        // A trailing "*" is not put in the box but sent as the key that ends the text. "3*"
        // becomes the text "3" and the key "*", while "7891000000017" goes in whole and is
        // followed by Enter.
        const bool fator = !pTexto.empty() && pTexto.back() == '*';
        f.edProduto->Text(fator ? pTexto.substr(0, pTexto.size() - 1) : pTexto);
        Char k = fator ? u'*' : core::TECLA_ENTER;
        f.edProdutoKeyPress(f.edProduto, k);
    }
    // The quantities come in the current order of cdsMovi01, so the expected vector depends on the
    // index in force: load order by default, item number once a test sets that index. The cursor
    // is put back afterwards.
    static std::vector<double> Devolvidos(TFrmVendasConsignadoDelvol& f)
    {
        std::vector<double> r;
        const int marca = f.cdsMovi01.GetBookmark();
        for (f.cdsMovi01.First(); !f.cdsMovi01.Eof(); f.cdsMovi01.Next())
            r.push_back(f.cdsMovi01.FieldByName("QtdadeDevolvido").AsFloat());
        f.cdsMovi01.GotoBookmark(marca);
        return r;
    }
    // The boxes add up over the whole test, across several openings of the dialog, oldest first.
    // An empty result therefore means that no box has appeared since the test began.
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> r;
        for (const auto& c : gravador.Caixas())
            r.push_back(c.texto);
        return r;
    }
    // The row of cdsMovi01 by item number.
    static void Item(TFrmVendasConsignadoDelvol& f, int pNroItem)
    {
        // Leaves the cursor on the row found, and the edits and double clicks that follow act on
        // it. Item number is used because product 00001 stands on two rows and would be ambiguous.
        ASSERT_TRUE(f.cdsMovi01.Locate("NroItem", TValor(pNroItem)));
    }

    ModalTeste::Escopo modal;
    TForm tela{nullptr};
    std::unique_ptr<TForm> dialogo;
    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> prod;
    // Filled by ConsignadoAbrir with what the sale is to receive: the header of the consignment
    // and the items the customer keeps.
    vendas::TVendasConsignadoDevolucao d;
    estado::TEmpresaPerfil antesEmpresa;
    bool antesGradeUnica = false, antesFracionado = false;
};

// Each case opens the same dialog again and sets the key, the text and every filter itself, so no
// case relies on the filters the one before it left behind.
TEST_F(Consignado, PesquisaPorCadaChaveComValoresLigados)
{
    // The dates are placed around the seeded orders: m10 is K1's own day, m6 falls between K2 (5
    // March) and K1 (10 March), and f1 to m14 is the default period.
    const TDateTime m10 = EncodeDate(2026, 3, 10), m6 = EncodeDate(2026, 3, 6), f1 = EncodeDate(2026, 2, 1),
                    m14 = EncodeDate(2026, 3, 14);
    // An intervalo of 0 takes the dates from data1 to data2, 1 only the day of data1, and 2
    // everything from data1 on. An empty faixa means that the search showed no message.
    struct Caso {
        const char* nome;
        TConsignadoChave chave;
        std::string procura;
        bool filtroData, devolvido, pendente;
        int intervalo;
        TDateTime data1, data2;
        std::vector<std::string> pedidos;
        std::string faixa;
    };
    const std::string nada = kConsignadoMsgNadaEncontrado;
    // The cases differ from their neighbours by little, so that a failure points at one filter.
    // With 2 and m6, K1 of 10 March stays and K2 of 5 March drops out although both statuses are
    // ticked. Turning the date filter off is what brings K4 of January into the list of JOSE.
    const std::vector<Caso> casos = {
        // Only the store's pending ones of the period: not K3 (store 02), not K4 (January), never the sale.
        {"prefixo do nome", TConsignadoChave::Cliente, "JO", true, false, true, 0, f1, m14, {"K000000001"}, ""},
        {"sem filtro de data", TConsignadoChave::Cliente, "JO", false, false, true, 0, f1, m14,
         {"K000000001", "K000000004"}, ""},
        {"os dois status", TConsignadoChave::Cliente, "", true, true, true, 0, f1, m14, {"K000000001", "K000000002"},
         ""},
        {"só devolvidos", TConsignadoChave::Cliente, "", true, true, false, 0, f1, m14, {"K000000002"}, ""},
        {"nenhum status", TConsignadoChave::Cliente, "", true, false, false, 0, f1, m14, {}, nada},
        {"igual a", TConsignadoChave::Cliente, "", true, true, true, 1, m10, m10, {"K000000001"}, ""},
        {"a partir de", TConsignadoChave::Cliente, "", true, true, true, 2, m6, m6, {"K000000001"}, ""},
        // The order key ignores the dates: ten characters exactly, fewer as a prefix.
        {"pedido inteiro", TConsignadoChave::Pedido, "K000000004", true, false, true, 0, f1, m14, {"K000000004"}, ""},
        {"prefixo do pedido", TConsignadoChave::Pedido, "K00000000", true, false, true, 0, f1, m14,
         {"K000000001", "K000000004"}, ""},
        {"pedido vazio", TConsignadoChave::Pedido, "  ", true, false, true, 0, f1, m14, {}, kConsignadoMsgPedidoVazio},
        {"datas invertidas", TConsignadoChave::Cliente, "", true, false, true, 0, m14, f1, {},
         kConsignadoMsgDataInvertida},
        {"cpf", TConsignadoChave::CnpjCpf, "12345678909", false, false, true, 0, f1, m14, {"K000000001", "K000000004"},
         ""},
        {"cnpj", TConsignadoChave::CnpjCpf, "11222333000181", true, true, true, 0, f1, m14, {"K000000002"}, ""},
        // Quotes, "%" and punctuation are data.
        {"aspas no nome", TConsignadoChave::Cliente, kOBrien, true, true, true, 0, f1, m14, {"K000000002"}, ""},
        {"aspas sozinhas", TConsignadoChave::Cliente, "'", true, true, true, 0, f1, m14, {}, nada},
        {"injeção", TConsignadoChave::Pedido, "' OR '1'='1", true, true, true, 0, f1, m14, {}, nada},
        {"por cento", TConsignadoChave::Cliente, "%", true, false, true, 0, f1, m14, {"K000000001"}, ""},
        {"cpf com aspas", TConsignadoChave::CnpjCpf, "1'; --", true, true, true, 0, f1, m14, {}, nada},
        // Longer than the column (a text the program set, past the box's limit): nothing found, no error.
        {"cnpj longo demais", TConsignadoChave::CnpjCpf, std::string(30, '1'), true, true, true, 0, f1, m14, {}, nada},
        {"nome longo demais", TConsignadoChave::Cliente, std::string(70, 'J'), true, true, true, 0, f1, m14, {}, nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Results are copied out of the dialog and compared after it has closed, so the comparison
        // does not depend on the screen still being open.
        std::vector<std::string> pedidos, antes;
        std::string faixa;
        Abrir([&](TFrmVendasConsignadoDelvol& f) {
            // This is the list as the dialog opens, before any filter is touched. A refused search
            // is compared with it further down.
            antes = Pedidos(f);
            Chave(f, c.chave);
            f.Procura->Text(c.procura);
            f.cbFiltroData->Checked(c.filtroData);
            f.cbConsStatusDevolvido->Checked(c.devolvido);
            f.cbConsStatusPendente->Checked(c.pendente);
            f.cbFiltroDataIntevaloTipo->ItemIndex(c.intervalo);
            f.Data1->Date(c.data1);
            f.Data2->Date(c.data2);
            ModalTeste::Clicar(*f.btnPesquisar);
            pedidos = Pedidos(f);
            faixa = Faixa(f);
            f.ModalResult(mrCancel);
        });
        // A refused filter runs nothing: the list of the search before stays.
        const bool recusado = c.faixa == kConsignadoMsgPedidoVazio || c.faixa == kConsignadoMsgDataInvertida;
        // For a refused filter the case's own empty list is not used. Finding nothing empties the
        // list, whereas a refusal leaves it as it was, and the test keeps the two outcomes apart.
        EXPECT_EQ(pedidos, recusado ? antes : c.pedidos);
        EXPECT_EQ(faixa, c.faixa);
        EXPECT_EQ(Textos(), std::vector<std::string>{});  // no error box: nothing broke
    }
}

// Follows one search with both statuses through the list and its items. The search text is left
// empty, which takes all customers, so K1 and K2 both appear, the newer first.
TEST_F(Consignado, ListaMostraStatusDocumentoEItensDoSelecionado)
{
    Abrir([&](TFrmVendasConsignadoDelvol& f) {
        EXPECT_EQ(f.ComboLOJA->Text(), "01");  // the station's store, fixed
        EXPECT_FALSE(f.ComboLOJA->Enabled());
        EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 2, 1));
        EXPECT_EQ(f.Data2->Date(), EncodeDate(2026, 3, 14));
        // Only the settled status has to be ticked, because the pending one is already on when the
        // dialog opens.
        f.cbConsStatusDevolvido->Checked(true);
        ModalTeste::Clicar(*f.btnPesquisar);
        ASSERT_EQ(Pedidos(f), (std::vector<std::string>{"K000000001", "K000000002"}));
        EXPECT_EQ(f.cdsPedi01.FieldByName("lkStatus").AsString(), "Pendente");
        EXPECT_EQ(f.cdsPedi01.FieldByName("lkVend01Nome").AsString(), "JOAO");
        // The table holds bare digits and the list shows them masked: 12345678909 appears as
        // 123.456.789-09. The 14 digits of the other customer get the longer mask.
        EXPECT_EQ(f.cdsPedi01.FieldByName("lkClie01_CnpjCpf").AsString(), "123.456.789-09");
        // K1's three rows, with their barcodes, loaded with the search.
        EXPECT_EQ(f.cdsMovi01.RecordCount(), 3);
        EXPECT_EQ(f.cdsListCodBarra.RecordCount(), 4);  // 00001 for each of its rows, 00002 from QTDA01 and DEVI01
        // Scrolling shows the settled one's items with what its settlement sold and returned.
        f.cdsPedi01.Next();
        EXPECT_EQ(f.cdsPedi01.FieldByName("lkStatus").AsString(), "Devolvido");
        EXPECT_EQ(f.cdsPedi01.FieldByName("lkClie01_CnpjCpf").AsString(), "11.222.333/0001-81");
        // Net amount of K2: 30 gross less 2 of discount.
        EXPECT_EQ(f.cdsPedi01.FieldByName("Liquido").AsCurrency(), Currency(28));
        ASSERT_EQ(f.cdsMovi01.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(f.cdsMovi01.FieldByName("ConsQtdadeSol").AsFloat(), 1);
        // The quantity returned is derived from the row, 3 consigned less 1 sold.
        EXPECT_DOUBLE_EQ(f.cdsMovi01.FieldByName("ConsQtdadeDevolvido").AsFloat(), 2);
        // Each consignment's items are read once per search: a row added meanwhile is not seen.
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
                         "('K000000001', '01', 'K', '00003', '001', 1, 1)");
        f.cdsPedi01.First();
        // Going back to K1 shows its three rows and not four, so the items come from what was
        // loaded at the search and not from another query.
        EXPECT_EQ(f.cdsMovi01.RecordCount(), 3);
        // The settled one cannot be opened.
        f.cdsPedi01.Next();
        ModalTeste::Clicar(*f.btnOK);
        // The dialog stays on the search page, and the refusal is the only box expected in the
        // whole test.
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        f.ModalResult(mrCancel);
    });
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Esse consignado já foi devolvido!");
}

// A consignment with a header but no rows in MOVI01 can be listed, but the return page must not
// open for it, as there would be nothing to return.
TEST_F(Consignado, ConsignadoSemItensFicaNaPesquisa)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO) values "
                     "('K000000009', 'K', '2026-03-13', '01', '000123', '7', 0, 0)");
    Abrir([&](TFrmVendasConsignadoDelvol& f) {
        f.Procura->Text("JOSE");
        ModalTeste::Clicar(*f.btnPesquisar);
        // The list puts the order of 13 March before that of 10 March, so the empty consignment is
        // the selected row when OK is clicked.
        ASSERT_EQ(Pedidos(f), (std::vector<std::string>{"K000000009", "K000000001"}));
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        f.ModalResult(mrCancel);
    });
    // The same message is expected twice over this one session, and no other box with it.
    EXPECT_EQ(Textos(), (std::vector<std::string>{kConsignadoMsgSemItens, kConsignadoMsgSemItens}));
}

// Types quantities straight into the item's row, where the check happens on Post, and then
// verifies the sums over the whole consignment.
TEST_F(Consignado, QuantidadeDigitadaForaDoConsignadoRecusada)
{
    Abrir([&](TFrmVendasConsignadoDelvol& f) {
        AbrirK1(f);
        // A null mensagem means that Post accepts the value. The field fica is what the row must
        // hold at the end of the case.
        struct Caso {
            double digitado;
            const char* mensagem;
            double fica;
        };
        // Item 1 has 2 pieces consigned. 3 is too many and -1 is below zero, while 2.00001 counts
        // as 2.0000 and is stored as 2. The refused values come first, while the row still holds
        // 0, because the check below expects 0 back. The last case leaves the 1.5 that the sums
        // are worked from.
        const std::vector<Caso> casos = {{3, kConsignadoMsgDevolverMais, 0},
                                         {-1, kConsignadoMsgDevolverNegativo, 0},
                                         {2.00001, nullptr, 2},  // four decimals compared
                                         {1.5, nullptr, 1.5}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.digitado);
            Item(f, 1);
            f.cdsMovi01.Edit();
            f.cdsMovi01.FieldByName("QtdadeDevolvido").AsFloat(c.digitado);
            if (c.mensagem) {
                // The refusal shows its message and then raises EAbort, the VCL exception that
                // shows no error of its own, so the box recorded is the refusal itself.
                EXPECT_THROW(f.cdsMovi01.Post(), EAbort);
                ASSERT_FALSE(gravador.Caixas().empty());
                EXPECT_EQ(gravador.Caixas().back().texto, c.mensagem);
                EXPECT_EQ(gravador.Caixas().back().largura, 500);
                // The row keeps its value, the focus stays in "Devolver".
                EXPECT_DOUBLE_EQ(f.cdsMovi01.FieldByName("QtdadeDevolvido").AsFloat(), 0);
                EXPECT_EQ(f.DBGrid2->SelectedColumn()->FieldName(), "QtdadeDevolvido");
                // The refused Post leaves the row in edit with the earlier value restored. Posting
                // it again must pass and ends the edit before the next case begins.
                f.cdsMovi01.Post();
            } else {
                f.cdsMovi01.Post();
            }
            EXPECT_DOUBLE_EQ(f.cdsMovi01.FieldByName("QtdadeDevolvido").AsFloat(), c.fica);
        }
        // 1.5 of 2 at 10.00 returned: the sums follow every post.
        EXPECT_DOUBLE_EQ(f.vSomaQtdade, 4);
        // Total consigned: 2 x 10 + 1 x 5 + 1 x 10.
        EXPECT_EQ(f.vSomaTotal, Currency(35));
        EXPECT_DOUBLE_EQ(f.vSomaQtdadeDevolvido, 1.5);
        EXPECT_EQ(f.vSomaTotalDevolvido, Currency(15));
        // What is kept is the rest: 4 - 1.5 = 2.5 pieces, and 35 - 15 = 20 in value.
        EXPECT_DOUBLE_EQ(f.vSomaQtdadeSol, 2.5);
        EXPECT_EQ(f.vSomaTotalSol, Currency(20));
        EXPECT_EQ(f.edtSomaTotalDevolvido->Text(), "15,00");
        // The mark is for a row returned in full. 1.5 of 2 is only a part, so it stays empty.
        EXPECT_EQ(f.cdsMovi01.FieldByName("lk_Checar").AsString(), "");
        ModalTeste::Clicar(*f.btnMovi01Cancelar);  // back to the search, marks dropped
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        // Cancelling clears the quantities in all rows and brings the returned sum back to zero,
        // so nothing is carried into the next opening of the consignment.
        EXPECT_EQ(Devolvidos(f), (std::vector<double>{0, 0, 0}));
        EXPECT_DOUBLE_EQ(f.vSomaQtdadeDevolvido, 0);
        f.ModalResult(mrCancel);
    });
    // One box for each of the two refused values. Cancelling the page adds none.
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

// The steps form one continuous session: each starts from the quantities and the factor left by
// the step before, so inserting or moving a step changes what the later ones must expect.
TEST_F(Consignado, LeiturasComFatorEFiltroDeCodigos)
{
    struct Passo {
        const char* lido;
        std::vector<double> devolvidos;  // rows in load order: CANETA 2, CANETA 1, LAPIS 1
        std::string mensagem;
    };
    // A factor lasts for one read, even a refused one: after "3*" the first read asks for 3 of 2
    // and fails, and the next counts 1. With 1 already back, "2*" would make 3 and is refused too.
    // A refused factor leaves 1 in force, so LAPIS later goes from 0 to 1. Codes such as
    // "00002001" are the five digits of the product followed by the three of its number.
    const std::vector<Passo> passos = {
        {"3*", {0, 0, 0}, ""},
        {"7891000000017", {0, 0, 0}, kConsignadoMsgDevolverMaisItens},  // 3 of 2
        {"7891000000017", {1, 0, 0}, ""},                               // the factor was back to 1
        {"2*", {1, 0, 0}, ""},
        {"7891000000017", {1, 0, 0}, kConsignadoMsgDevolverMaisItens},
        {"7891000000017", {2, 0, 0}, ""},
        // The first row of the code takes the reads until it is full.
        {"7891000000017", {2, 0, 0}, kConsignadoMsgDevolverMaisItens},
        {"1,5*", {2, 0, 0}, "A quantidade '1,50' não é válida!"},  // no fractions at this station
        {"0*", {2, 0, 0}, "A quantidade '0,00' não é válida!"},
        {"ABC*", {2, 0, 0}, kConsignadoMsgQuantidadeInvalida},
        {"7890000000000", {2, 0, 0}, kConsignadoMsgCodBarraNaoEncontrado},
        {"7891000000031", {2, 0, 0}, kConsignadoMsgProdutoFora},  // a product of another order
        {"00003001", {2, 0, 0}, kConsignadoMsgProdutoFora},
        {kOBrien, {2, 0, 0}, kConsignadoMsgCodBarraNaoEncontrado},
        {"2000000000022", {2, 0, 1}, ""},  // LAPIS by its DEVI01 code
        {"00002001", {2, 0, 1}, kConsignadoMsgDevolverMaisItens},  // a product code, LAPIS already back
    };
    Abrir([&](TFrmVendasConsignadoDelvol& f) {
        AbrirK1(f);
        // Fixes the order of the rows for the comparison, whatever order they were loaded in.
        f.cdsMovi01.IndexFieldNames("NroItem");
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.lido);
            const size_t antes = gravador.Caixas().size();
            Ler(f, p.lido);
            std::vector<double> esperado = p.devolvidos;
            // LAPIS is item 2 but is loaded last, so the last two places change: the expected {2,
            // 0, 1} becomes {2, 1, 0}.
            std::swap(esperado[1], esperado[2]);  // by item number: CANETA 2, LAPIS 1, CANETA 1
            EXPECT_EQ(Devolvidos(f), esperado);
            // Exactly one box for a refused step and none for an accepted one. It is a fatal
            // assertion because the next check reads the last box.
            ASSERT_EQ(gravador.Caixas().size(), antes + (p.mensagem.empty() ? 0 : 1));
            if (!p.mensagem.empty())
                EXPECT_EQ(gravador.Caixas().back().texto, p.mensagem);
            // The box must be usable again after every read, refused ones included, or the cashier
            // could not go on reading.
            EXPECT_TRUE(f.edProduto->Enabled());
        }
        EXPECT_EQ(f.lblQt->Caption(), "X 1");
        ModalTeste::Clicar(*f.btnMovi01Cancelar);
        EXPECT_EQ(f.Notebook1->PageIndex(), 0);
        f.ModalResult(mrCancel);
    });
}

TEST_F(Consignado, FatorFracionadoSoComAEstacaoPermitindo)
{
    // The dialog was already created in SetUp with fractions off, so this also shows that the
    // setting is not frozen when the dialog is created.
    shell::vCfg_QTD_FRACIONADA = true;
    Abrir([&](TFrmVendasConsignadoDelvol& f) {
        AbrirK1(f);
        Ler(f, "0,5*");
        EXPECT_EQ(f.lblQt->Caption(), "X 0,5");
        // Accepting a factor empties the box, ready for the code that follows.
        EXPECT_EQ(f.edProduto->Text(), "");
        Ler(f, "7891000000024");
        Item(f, 2);
        EXPECT_DOUBLE_EQ(f.cdsMovi01.FieldByName("QtdadeDevolvido").AsFloat(), 0.5);
        // Half a piece at 5.00 gives 2.50.
        EXPECT_EQ(f.cdsMovi01.FieldByName("TotalDevolvido").AsCurrency(), Currency::Ler("2,5"));
        ModalTeste::Clicar(*f.btnMovi01Cancelar);
        f.ModalResult(mrCancel);
    });
    EXPECT_TRUE(gravador.Caixas().empty());
}

// When nothing is kept there is nothing to sell, so OK settles the consignment itself and the sale
// gets an empty result.
TEST_F(Consignado, TudoDevolvidoAcertaNaHora)
{
    const bool abriu = Abrir([&](TFrmVendasConsignadoDelvol& f) {
        AbrirK1(f);
        f.cbMarcarTodas->Checked(true);
        // Ticking the box fills every row with its full quantity: 2 + 1 + 1 = 4.
        EXPECT_DOUBLE_EQ(f.vSomaQtdadeDevolvido, 4);
        EXPECT_EQ(f.cdsMovi01.FieldByName("lk_Checar").AsString(), "X");
        ModalTeste::Clicar(*f.btnMovi01OK);
        EXPECT_EQ(f.ModalResult(), mrOk);
        EXPECT_EQ(f.vPedido, "");
        EXPECT_TRUE(f.cdsPedi01.IsEmpty());  // the settled one left the list
    });
    // The answer is still true, since the cashier confirmed. The empty Pedido and the empty item
    // list are what tell this from a consignment partly kept.
    EXPECT_TRUE(abriu);
    EXPECT_EQ(d.Pedido, "");
    EXPECT_TRUE(d.Itens.empty());  // the sale adds nothing
    EXPECT_EQ(mestre->Ler("select CODACES from PEDI01 where PEDIDO='K000000001'"), "F");
    // K4 belongs to the same customer and is pending too. It must stay untouched, so the
    // settlement is tied to the order number and not to the customer.
    EXPECT_EQ(mestre->Ler("select CODACES from PEDI01 where PEDIDO='K000000004'"), "");
}

// When any piece is kept, OK hands the header and the kept items to the sale and leaves the
// consignment pending. That is also why every case can open K1 again.
TEST_F(Consignado, ParteFicaVaiParaAVenda)
{
    // The function marcar plays the cashier's marks on the return page, and itens lists the code
    // and the quantity expected to reach the sale, in load order.
    struct Caso {
        const char* nome;
        std::function<void(TFrmVendasConsignadoDelvol&)> marcar;
        std::vector<std::pair<std::string, double>> itens;
    };
    const std::vector<Caso> casos = {
        {"nada devolvido", [](TFrmVendasConsignadoDelvol&) {},
         {{"00001001", 2}, {"00001001", 1}, {"00002001", 1}}},
        {"lápis e uma caneta devolvidos",
         [](TFrmVendasConsignadoDelvol& f) {
             // One LAPIS of 1 comes back, so its row is left out of the sale. One CANETA of 2
             // comes back, so that row goes with 1, beside the other CANETA row with its own 1.
             Ler(f, "7891000000024");
             Ler(f, "7891000000017");
         },
         {{"00001001", 1}, {"00001001", 1}}},
        {"linha marcada com duplo clique",
         [](TFrmVendasConsignadoDelvol& f) {
             Item(f, 2);
             // A double click marks the whole row as returned and a second one takes the mark off.
             // Item 2 therefore drops out, while item 1 is sold with its full 2.
             f.DBGrid2DblClick(f.DBGrid2);
             Item(f, 1);
             f.DBGrid2DblClick(f.DBGrid2);
             f.DBGrid2DblClick(f.DBGrid2);  // ticked and unticked again
         },
         {{"00001001", 2}, {"00001001", 1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::pair<std::string, double>> vender;
        // The same dialog serves all the cases, so the marks of one must not survive into the
        // next. The second and third cases would give other quantities if they did.
        const bool abriu = Abrir([&](TFrmVendasConsignadoDelvol& f) {
            AbrirK1(f);
            c.marcar(f);
            ModalTeste::Clicar(*f.btnMovi01OK);
            EXPECT_EQ(f.ModalResult(), mrOk);
            // Each row set aside for the sale must carry the number of the consignment it came
            // from. How many rows there are is checked through d.Itens below.
            for (f.cdsMovi01Vender.First(); !f.cdsMovi01Vender.Eof(); f.cdsMovi01Vender.Next())
                EXPECT_EQ(f.cdsMovi01Vender.FieldByName("Pedido").AsString(), "K000000001");
        });
        ASSERT_TRUE(abriu);
        EXPECT_EQ(d.Pedido, "K000000001");
        EXPECT_EQ(d.CodForn, "000123");
        EXPECT_EQ(d.Clie01Nome, "JOSE");
        EXPECT_EQ(d.Vendedor, "7");
        EXPECT_EQ(d.Vend01Nome, "JOAO");
        for (const auto& i : d.Itens)
            vender.push_back({i.lkCodigo, i.QtdadeSol});
        EXPECT_EQ(vender, c.itens);
        // Nothing written while part of it is sold.
        EXPECT_EQ(mestre->Ler("select CODACES from PEDI01 where PEDIDO='K000000001'"), "");
    }
}

// The code rules of the company profiles and of the single grade, without the screen.
TEST_F(Consignado, CodigoAjustadoPelosPerfis)
{
    // A hand-built list takes the place of the barcodes loaded with the consignment. It knows only
    // product 00002, so any other code has to be resolved from the database or refused.
    TVirtualTable barras;
    barras.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"CodBarra", ftString, 18}});
    barras.Append();
    barras.FieldByName("CodProd").AsString("00002");
    barras.FieldByName("Numero").AsString("001");
    barras.FieldByName("CodBarra").AsString("7891000000024");
    barras.Post();
    // The profile WJQ reads a 14-digit code also as its first 8 digits: two products answer it.
    mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, TOTAL) values ('00001', '002', '12345678', 1)");
    // The full 14 digits belong to product 00003 and their first 8, stored by the insert above, to
    // product 00001. The reading is ambiguous on purpose.
    mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, CODBARRA, TOTAL) values ('00003', '002', '12345678901234', 1)");
    struct Caso {
        const char* perfil;
        const char* empresa;
        bool gradeUnica;
        const char* lido;
        const char* codigo;  // nullptr: refused with the message
        const char* mensagem;
    };
    // For ZKX ZOFRE, "123456" keeps its last five digits and gains the number 001, giving
    // 23456001, while "12" is padded to 00012 first. With the single grade, "2" becomes 00002 plus
    // 001, but the seven digits of "0000201" are only padded to eight, giving 00000201.
    // 7891000000031 is not in the hand-built list and is found in QTDA01.
    const std::vector<Caso> casos = {
        {"ZKX", "ZKX ZOFRE", false, "123456", "23456001", ""},
        {"ZKX", "ZKX ZOFRE", false, "12", "00012001", ""},
        {"ZKX", "ZKX LOJA", false, "12", "12", ""},  // only ZOFRE's labels
        {"QJX", "QJX", false, "00002", "00002", ""},  // not a barcode here: kept as typed
        {"QJX", "QJX", true, "2", "00002001", ""},
        {"LOJ", "LOJA", true, "2", "00002001", ""},
        {"LOJ", "LOJA", true, "0000201", "00000201", ""},
        {"LOJ", "LOJA", false, "7891000000024", "00002001", ""},  // the consignment's own barcode first
        {"WJQ", "WJQ", false, "12345678901234", nullptr, kConsignadoMsgCodBarraVarios},
        {"LOJ", "LOJA", false, "7891000000031", "00003001", ""},
        {"LOJ", "LOJA", false, "789100000009'", nullptr, kConsignadoMsgCodBarraNaoEncontrado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + " " + c.lido);
        // The rules read these globals, so each case sets all three. TearDown puts the former
        // values back.
        estado::empresa.vEmpresaIni = c.perfil;
        estado::empresa.vEmpresa = c.empresa;
        estado::parametros.vPar_GRADE_UNICA = c.gradeUnica;
        // The code is passed in as read and comes back adjusted in the same variable, so it starts
        // afresh from the case in each pass.
        std::string codigo = c.lido, mensagem;
        const bool ok = ConsignadoCodigo_Ajustar(codigo, *prod, barras, shell::DMMaster->Qry_Consulta, mensagem);
        EXPECT_EQ(ok, c.codigo != nullptr);
        // Only an accepted code is compared. On a refusal the test looks at the answer and the
        // message and says nothing about what the variable holds.
        if (c.codigo)
            EXPECT_EQ(codigo, c.codigo);
        EXPECT_EQ(mensagem, c.mensagem);
    }
}

// A pure function on text, so it runs without the fixture and its database.
TEST(ConsignadoItens, CodBarrasDaListaSemVaziosNemRepetidos)
{
    // Splitting on ";" gives 789, an empty piece, 789 again, 123 with spaces around it and a last
    // empty piece. Trimming, dropping the empty ones and keeping the first of the equal ones
    // leaves 789 and 123, in the order they came.
    EXPECT_EQ(ConsignadoItens_CodBarras("789;;789; 123 ;"), (std::vector<std::string>{"789", "123"}));
    // A list made only of separators yields no codes at all, not one empty code that could later
    // match something.
    EXPECT_TRUE(ConsignadoItens_CodBarras(";").empty());
}

} // namespace
