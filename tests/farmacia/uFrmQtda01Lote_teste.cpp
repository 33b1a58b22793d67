/*
 * Runs the lot screen TfrmQtda01Lote against a demo database with no user present. A test
 * registers a handler with ModalTeste that plays the user, then calls Abrir; the handler fills the
 * boxes and clicks a button, and control comes back with Abrir's result. The form outlives the
 * modal run, so the chosen lot is read from its getters afterwards, while SQL through mestre shows
 * what reached the tables and gravador holds the messages. Tests that expect no screen register no
 * handler, and some of them check that no form was shown. The last test needs neither database nor
 * form and checks the conversion between unit Ids and reference codes.
 */
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDBGrid.h"
#include "farmacia/uFrmQtda01Lote.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace farmacia;

// The demo database: product 00014 controls lots, with L2601A (18) and L2603B (12) in store 01.
class TelaDeLotes : public ComOsMestres {
protected:
    // GoogleTest calls this once, before the first test of the suite. The tests still count on the
    // demo's figures: one sells 2 of L2601A, another expects to find its 18 untouched.
    static void SetUpTestSuite() { modelo = BancoDeTeste::NovoComDemo(); }

    void SetUp() override
    {
        // The base comes first because the lot Ids below are read through mestre.
        ComOsMestres::SetUp();
        shell::vCfg_LojaNum = 1;
        // State of store 1, which the screen offers for a prescriber it does not find; the test of
        // the new prescriber expects this same "35".
        shell::vLoja01_COD_UF[1] = "35";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        // The Ids are read, not fixed, and by store as well as number, since the same lot number
        // may stand in several stores. A lot absent from the demo gives no number, and std::stoi
        // then throws and fails the test here.
        loteA = std::stoi(mestre->Ler("select ID from QTDA01LOTE where NLOTE = 'L2601A' and LOJA = '01'"));
        loteB = std::stoi(mestre->Ler("select ID from QTDA01LOTE where NLOTE = 'L2603B' and LOJA = '01'"));
    }

    // The form has no owner, so the unique_ptr is what frees it. It stays alive after Abrir
    // returns, which lets the tests read the getters and boxes once the screen is closed.
    std::unique_ptr<TfrmQtda01Lote> Tela() { return std::unique_ptr<TfrmQtda01Lote>(NovoForm<TfrmQtda01Lote>(nullptr)); }
    bool AbrirVenda(TfrmQtda01Lote& t, const std::string& loja = "01")
    {
        // The closing 0 is the quantity. A sale goes through without one, whereas a transfer of 0
        // is refused.
        return t.Abrir(nullptr, TpVenda, "00014", "001", loja, "", 0);
    }
    std::string Estoque(int id) { return mestre->Ler("select ESTOQUE from QTDA01LOTE where ID = " + std::to_string(id)); }
    std::vector<std::string> Numeros(TDataSet& lista)
    {
        // Walks the whole list and leaves the cursor at its end, so a caller that needs a certain
        // row must Locate it afterwards. The sorting makes the comparison independent of the
        // grid's order, and a number listed twice comes back twice.
        std::vector<std::string> r;
        for (lista.First(); !lista.Eof(); lista.Next())
            r.push_back(lista.FieldByName("nLote").AsString());
        std::sort(r.begin(), r.end());
        return r;
    }
    // A new prescriber typed in: council CRM, the number, then the name.
    static void PrescritorNovo(TfrmQtda01Lote& f, const std::string& numero, const std::string& nome)
    {
        f.edtPrescritor_ProfNRegistro->Text(numero);
        // Setting the text does not stand for leaving the box, so the exit is called by hand. It
        // looks up the council and number and decides whether the name box opens, hence the name
        // is filled in only after it.
        f.edtPrescritor_ProfNRegistroExit();
        f.edtPrescritor_Nome->Text(nome);
    }

    static void ChaveDefinirLoja(TfrmQtda01Lote& f) { f.ChaveDefinir(f.Edt_Loja, "01"); }

    // GoogleTest builds a new fixture object for each test, so this scope lasts exactly one test.
    ModalTeste::Escopo modal;
    int loteA = 0, loteB = 0;
};

TEST_F(TelaDeLotes, VendaListaOsLotesDaLojaComVencidosEVaziosEOsDadosDoProduto)
{
    // Expired against the business date of 14.03.2026 and with stock 0, so a filter on either
    // would drop it from the list.
    mestre->Escrever("insert into QTDA01LOTE (CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL, ESTOQUE) "
                     "values ('00014', '001', '01', 'L2401X', '2024-01-01', '2025-01-01', 0)");
    // Same lot number as one of store 01: without the store filter L2601A would come twice in the
    // list.
    mestre->Escrever("insert into QTDA01LOTE (CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL, ESTOQUE) "
                     "values ('00014', '001', '02', 'L2601A', '2026-01-10', '2028-01-09', 7)");
    auto t = Tela();
    // The checks inside the handler count only if it runs. Abrir also returns false when it
    // refuses before showing anything, so this flag tells the two apart.
    bool mostrada = false;
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        mostrada = true;
        EXPECT_EQ(f.Caption(), "Selecionar lote da mercadoria");
        EXPECT_TRUE(f.PnlConsultarLote->Visible());
        EXPECT_FALSE(f.PnlLoteSelQt->Visible());
        // The expired, empty lot is listed; the other store's is not.
        EXPECT_EQ(Numeros(f.cdsQtda01Lote), (std::vector<std::string>{"L2401X", "L2601A", "L2603B"}));
        EXPECT_EQ(f.edtDescr->Text(), "DIPIRONA SÓDICA 500MG 10 COMPRIMIDOS");
        EXPECT_EQ(f.edtProd01_RegistroMS->Text(), "1000000000011");
        EXPECT_EQ(f.Chave(f.edtProd01_UnFarm), "1");  // reference code "6": box
        EXPECT_EQ(f.Chave(f.edtProd01_UsoMedicamento), "1");
        EXPECT_EQ(f.Chave(f.edtProd01_Receituario), "");  // 0 is no prescription type
        EXPECT_EQ(f.Chave(f.edtProd01_ClasseTerapeutica), "2");  // stored "02"
        EXPECT_EQ(f.Chave(f.edtPrescritor_ProfConselho), "CRM");
        // The search box finds by the beginning of the lot number, in upper case.
        f.EdtCons_nLote->Digitar("l2603");
        EXPECT_EQ(f.EdtCons_nLote->Text(), "L2603");
        EXPECT_EQ(f.cdsQtda01Lote.FieldByName("nLote").AsString(), "L2603B");
        ModalTeste::Clicar(*f.btnCancelar);
    });
    // Cancelling gives false and no lot, although the search had left the cursor on L2603B.
    EXPECT_FALSE(AbrirVenda(*t));
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(t->getIdLote(), "");
    EXPECT_EQ(t->vTipoTela, TpNda);  // closing resets the mode
}

// One sale from start to end: the lot is picked, an unknown prescriber is refused twice and then
// accepted, and OK saves the prescriber and the changed product data together with the choice of
// the lot.
TEST_F(TelaDeLotes, LoteEscolhidoComReceitaDeUmPrescritorNovo)
{
    auto t = Tela();
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        // An ASSERT that fails in here leaves only the handler, not the test; the body after Abrir
        // still runs, which is why Abrir's result is asserted there too.
        ASSERT_TRUE(f.cdsQtda01Lote.Locate("nLote", TValor("L2603B")));
        PrescritorNovo(f, "777001", "");
        // Not found: name and state open, the state the store's.
        EXPECT_TRUE(f.edtPrescritor_Nome->Enabled());
        EXPECT_EQ(f.Chave(f.edtPrescritor_UF), "35");
        EXPECT_EQ(f.edtPrescritor_IdPrescritor->Text(), "");
        const struct {
            const char* nome;
            const char* mensagem;
        } recusados[] = {{"  ", "É necessário preencher o nome do prescritor!"},
                         {"ANA", "O nome do prescritor não pode ser tão curto!"}};
        for (const auto& r : recusados) {
            SCOPED_TRACE(r.nome);
            // Forgets the messages of the previous round, so that the comparison below sees
            // exactly one.
            gravador.Esquecer();
            f.edtPrescritor_Nome->Text(r.nome);
            ModalTeste::Clicar(*f.btnOK);
            ASSERT_EQ(gravador.Textos(), std::vector<std::string>{r.mensagem});
            // With mrNone the form stays open, and the next name can be tried in the same run.
            EXPECT_EQ(f.ModalResult(), mrNone);
        }
        f.edtPrescritor_Nome->Text("ANA SOUZA");
        f.edtPaciente_Cid->Text("J45");
        f.edtSngpc_NNotifMed->Text("4455");
        f.edtSngpc_DPrescrMed->Date(EncodeDate(2026, 3, 10));
        f.ChaveDefinir(f.edtSngpc_usoProlongado, "S");
        f.edtProd01_RegistroMS->Text("2000000000022");
        // Drops the refusal of "ANA", so the check after the click covers the accepted OK alone.
        gravador.Esquecer();
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_TRUE(gravador.Caixas().empty());
    });
    ASSERT_TRUE(AbrirVenda(*t));
    EXPECT_EQ(t->getIdLote(), std::to_string(loteB));
    EXPECT_EQ(t->getnLote(), "L2603B");
    EXPECT_EQ(t->getdVal(), EncodeDate(2028, 3, 1));
    EXPECT_EQ(t->Chave(t->edtSngpc_usoProlongado), "S");
    // The code is given to the prescriber during the save and put back in the box; the query below
    // uses it to find the new row.
    const std::string codigo = t->edtPrescritor_IdPrescritor->Text();
    ASSERT_FALSE(codigo.empty());
    EXPECT_EQ(mestre->Ler("select NOME, TPFARMAC, VALOR4, PROFCONSELHO, PROFNREGISTRO, COD_UF from CLIE01 "
                          "where CODCLIE = '" + codigo + "'"),
              "ANA SOUZA|S|1058|CRM|777001|35");
    // The edited registration is saved, the ANVISA code is not touched; only changed columns are audited (the
    // demo's prescription type 0 is none of the list).
    EXPECT_EQ(mestre->Ler("select REGISTROMS, CPRODANVISA, UN, FARMUSO, CLASSETERAPEUTICA from PROD01 "
                          "where CODPROD = '00014'"),
              "2000000000022|1000000000011|6|1|2");
    // Two rows, in the order of the column names: FARMREC went from 0 to null because no entry was
    // chosen in its box, REGISTROMS got the typed number. UN, FARMUSO and CLASSETERAPEUTICA were
    // written back equal and leave no row.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO from AD_GERAL_TEXTO "
                                              "where NOME_TABELA = 'PROD01' order by NOME_CAMPO"),
              (std::vector<std::string>{"FARMREC|0|<null>", "REGISTROMS|'1000000000011'|'2000000000022'"}));
}

TEST_F(TelaDeLotes, VenderSemLoteConfirmaSemLoteENadaGrava)
{
    auto t = Tela();
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        // A changed value that OK would save. The button for going without a lot closes with
        // success too, but must drop it: the product keeps its old number and the audit stays
        // empty.
        f.edtProd01_RegistroMS->Text("5000000000055");
        ModalTeste::Clicar(*f.btnOkSemLote);
    });
    ASSERT_TRUE(AbrirVenda(*t));
    EXPECT_TRUE(t->cdsQtda01Lote.IsEmpty());
    EXPECT_EQ(t->getIdLote(), "");
    EXPECT_EQ(mestre->Ler("select REGISTROMS from PROD01 where CODPROD = '00014'"), "1000000000011");
    EXPECT_EQ(mestre->Ler("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'PROD01'"), "0");
}

TEST_F(TelaDeLotes, PrescritorSemMarcaEMarcadoECarregadoSemNovoCadastro)
{
    // Already registered under CRM 9988 but with TPFARMAC 'N', and from state 29, unlike the
    // store's 35.
    mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, PROFCONSELHO, PROFNREGISTRO, COD_UF, TPFARMAC, FRETEPORCONTA) "
                     "values ('000777', 'DR CARLOS LIMA', 'CRM', '9988', '29', 'N', 'E')");
    // Counted before the sale; the same count afterwards shows that the row was updated and no
    // second client made.
    const std::string clientes = mestre->Ler("select count(*) from CLIE01");
    auto t = Tela();
    // Given before Abrir, as the sale would pass it. The screen then opens with the prescriber
    // loaded and the name locked, without the handler leaving any box.
    t->setPrescritor_Conselho("CRM", "9988");
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        EXPECT_EQ(f.edtPrescritor_IdPrescritor->Text(), "000777");
        EXPECT_EQ(f.edtPrescritor_Nome->Text(), "DR CARLOS LIMA");
        EXPECT_EQ(f.Chave(f.edtPrescritor_UF), "29");
        EXPECT_FALSE(f.edtPrescritor_Nome->Enabled());
        ModalTeste::Clicar(*f.btnOK);
    });
    ASSERT_TRUE(AbrirVenda(*t));
    EXPECT_EQ(mestre->Ler("select TPFARMAC from CLIE01 where CODCLIE = '000777'"), "S");
    EXPECT_EQ(mestre->Ler("select count(*) from CLIE01"), clientes);
}

// When the store has no lot of the product there is nothing to pick, so Abrir decides without the
// screen. It asks whether to go on, and Yes gives true, No gives false; with
// setMovimentarSemLote(true) it returns true without asking. In either case no lot Id results.
TEST_F(TelaDeLotes, ProdutoSemLoteNaLojaPerguntaOuPassaSemMostrarATela)
{
    const struct {
        TFrmQtda01LoteTela modo;
        bool semLote;
        core::TMyButtons resposta;  // tmbNaoDefinido: no question
        bool resultado;
    } casos[] = {
        {TpVenda, false, core::tmbSim, true},
        {TpVenda, false, core::tmbNao, false},
        {TpTransferencia, true, core::tmbNaoDefinido, true},
        {TpDevolucaoParaFabrica, false, core::tmbSim, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(TipoTela_Acao(c.modo));
        gravador.Esquecer();
        // The answer must be waiting before Abrir, because the question comes up inside that call.
        if (c.resposta != core::tmbNaoDefinido)
            gravador.Responder(c.resposta);
        auto t = Tela();
        t->setMovimentarSemLote(c.semLote);
        // The lots are in store 01 only.
        EXPECT_EQ(t->Abrir(nullptr, c.modo, "00014", "001", "02", "", 3), c.resultado);
        EXPECT_TRUE(t->cdsQtda01Lote.IsEmpty());
        EXPECT_EQ(t->getIdLote(), "");
        if (c.resposta == core::tmbNaoDefinido)
            EXPECT_TRUE(gravador.Caixas().empty());
        else
            EXPECT_EQ(gravador.Textos(),
                      std::vector<std::string>{"Lotes não encontrados,\r\n" + TipoTela_Acao(c.modo) + " assim mesmo?"});
    }
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

// Each row has a single wrong argument, so its message can come from that check alone. The code
// needs 5 digits, the grade 3 and the store 2; a blank code such as " " is reported as not filled
// in, while "0014" is reported for its length.
TEST_F(TelaDeLotes, EntradasRecusadasAntesDaTela)
{
    const struct {
        TFrmQtda01LoteTela modo;
        const char *codProd, *numero, *loja;
        double qt;
        const char* mensagem;
    } casos[] = {
        {TpNda, "00014", "001", "01", 0, "Não foi selecionada tipo de tela a ser usada!"},
        {TpTransferencia, "00014", "001", "01", 0, "A quantidade ser não pode ser zero!"},
        {TpVenda, " ", "001", "01", 0, "Código do produto não foi preenchido!"},
        {TpVenda, "0014", "001", "01", 0, "Código do produto tem que possuir 5 dígitos!"},
        {TpVenda, "00014", "", "01", 0, "Número da grade não foi preenchido!"},
        {TpVenda, "00014", "01", "01", 0, "Número da grade tem que possuir 3 dígitos!"},
        {TpVenda, "00014", "001", "", 0, "Loja não foi preenchido!"},
        {TpVenda, "00014", "001", "1", 0, "Código da Loja tem que possuir 2 dígitos!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        gravador.Esquecer();
        auto t = Tela();
        EXPECT_FALSE(t->Abrir(nullptr, c.modo, c.codProd, c.numero, c.loja, "", c.qt));
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.mensagem});
        EXPECT_EQ(gravador.Ultima().largura, 500);
    }
    // No handler was registered, and none was needed: the refusals all come before the form is
    // shown.
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

// The quantities typed beside the lots must add up to the 4 asked for. 1.5 + 2.5 is accepted, 1 +
// 2 = 3 is refused with both figures in the message, and -2 with 2 is accepted because the sign is
// dropped and the sum becomes 4.
TEST_F(TelaDeLotes, TransferenciaEspalhaAQuantidadePelosLotes)
{
    const struct {
        double qtA, qtB;
        const char* recusa;  // empty: accepted
    } casos[] = {
        {1.5, 2.5, ""},
        {1, 2, "Foi digitado \"3\" deverá informar \"4\",  verifique!"},
        {-2, 2, ""},  // typed negative, taken as 2
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.qtA) + " + " + std::to_string(c.qtB));
        gravador.Esquecer();
        auto t = Tela();
        // Going without a lot is allowed, but store 01 does have lots, so the screen is shown all
        // the same.
        t->setMovimentarSemLote(true);
        ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
            EXPECT_EQ(f.Caption(), "Selecionar lote/Qt. da mercadoria");
            EXPECT_TRUE(f.PnlLoteSelQt->Visible());
            EXPECT_TRUE(core::DBGrid_ColunaVisivel(f.DBGrid2, "Qtdade"));
            for (auto [lote, qt] : {std::pair{loteA, c.qtA}, {loteB, c.qtB}}) {
                ASSERT_TRUE(f.cdsQtda01Lote.Locate("Id", TValor(lote)));
                f.cdsQtda01Lote.Edit();
                // No Post is called here, so the quantity of the second lot is still being edited
                // when the button is clicked.
                f.cdsQtda01Lote.FieldByName("Qtdade").AsFloat(qt);
            }
            ModalTeste::Clicar(*f.SpeedButton2);  // the pending edit is posted first
            if (*c.recusa) {
                EXPECT_EQ(gravador.Textos(), std::vector<std::string>{c.recusa});
                EXPECT_EQ(f.ModalResult(), mrNone);
                // The refused form is still open, and Abrir returns only once it closes; this
                // button gives it up, so the result is false.
                ModalTeste::Clicar(*f.SpeedButton1);
            }
        });
        // The transfer's own order of the arguments, as its screen passes them.
        EXPECT_EQ(t->Abrir(nullptr, TpTransferencia, 4.0, "", "01", "001", "00014"), !*c.recusa);
        if (*c.recusa)
            continue;
        EXPECT_TRUE(gravador.Caixas().empty());
        ASSERT_TRUE(t->cdsQtda01Lote.Locate("Id", TValor(loteA)));
        // For the row typed as -2 the list itself must hold 2, since the caller reads the
        // quantities from it.
        EXPECT_DOUBLE_EQ(t->cdsQtda01Lote.FieldByName("Qtdade").AsFloat(), std::fabs(c.qtA));
    }
}

TEST_F(TelaDeLotes, TransferenciaSemQuantidadesLevaOLoteDaLinha)
{
    auto t = Tela();
    // Without typed quantities the column is hidden and the sum is not compared; the lot is then
    // the one on the current row, and the 0 passed as quantity is accepted for this mode.
    t->setLoteSelQt_HabDig(false);
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        EXPECT_FALSE(core::DBGrid_ColunaVisivel(f.DBGrid2, "Qtdade"));
        ASSERT_TRUE(f.cdsQtda01Lote.Locate("Id", TValor(loteB)));
        f.ChaveDefinir(f.edtSngpcItem_PerdaTipo2, "3");
        ModalTeste::Clicar(*f.SpeedButton2);
    });
    ASSERT_TRUE(t->Abrir(nullptr, TpDevolucaoParaFabrica, "00014", "001", "01", "", 0));
    EXPECT_EQ(t->getIdLote(), std::to_string(loteB));
    EXPECT_EQ(t->getSngpcItem_PerdaTipo(), "3");
}

// Finds, for a lot leaving one store, the lot of the same number in the receiving store, and makes
// it when there is none. The getters then describe the lot of the receiving store, not the one
// passed in.
TEST_F(TelaDeLotes, Tipo3ToTipo4AchaOuCopiaOLoteNaLojaDeDestino)
{
    // Store 02 has L2601A with other dates: it is taken as it is.
    mestre->Escrever("insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL, ESTOQUE) "
                     "values (901, '00014', '001', '02', 'L2601A', '2025-12-01', '2027-12-01', 5)");
    auto t = Tela();  // never shown
    ASSERT_TRUE(t->Lote_Tipo3ToTipo4(loteA, "02"));
    EXPECT_EQ(t->getIdLote(), "901");
    // The date is that of lot 901, not the 09.01.2028 of the origin: the match goes by the number,
    // and different dates neither prevent it nor are overwritten.
    EXPECT_EQ(t->getdVal(), EncodeDate(2027, 12, 1));

    // Store 03 has none: a copy with the origin's number and dates, its Id from the database; a second call finds it.
    ASSERT_TRUE(t->Lote_Tipo3ToTipo4(loteB, "03"));
    // Kept to compare with the second call, which must return this same lot and add no row.
    const std::string copia = t->getIdLote();
    EXPECT_NE(copia, std::to_string(loteB));
    EXPECT_EQ(t->getnLote(), "L2603B");
    EXPECT_EQ(t->getdFab(), EncodeDate(2026, 3, 2));
    // The copy begins without stock, null or 0 alike; the goods are counted only when the movement
    // itself is written.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select ID, LOJA, NLOTE, DFAB, DVAL, coalesce(ESTOQUE, 0) from QTDA01LOTE "
                                              "where LOJA = '03'"),
              (std::vector<std::string>{copia + "|03|L2603B|02/03/2026|01/03/2028|0"}));
    ASSERT_TRUE(t->Lote_Tipo3ToTipo4(loteB, "03"));
    EXPECT_EQ(t->getIdLote(), copia);
    EXPECT_EQ(mestre->Ler("select count(*) from QTDA01LOTE where LOJA = '03'"), "1");

    // An origin that does not exist gives false and also clears the Id left by the call before, so
    // a caller cannot take the old lot for the new one.
    EXPECT_FALSE(t->Lote_Tipo3ToTipo4(999999, "03"));
    EXPECT_EQ(t->getIdLote(), "");
}

// Looks a lot up with no screen. Product, grade, store and Id must all match; the last argument
// says only whether a failed search is told to the user, the result being false either way.
TEST_F(TelaDeLotes, PesquisarSoAchaOLoteDaLoja)
{
    auto t = Tela();
    ASSERT_TRUE(t->Pesquisar(nullptr, "00014", "001", "01", std::to_string(loteA), true));
    EXPECT_EQ(Numeros(t->cdsQtda01Lote), std::vector<std::string>{"L2601A"});
    EXPECT_EQ(t->cdsQtda01Lote.FieldByName("dVal").AsDateTime(), EncodeDate(2028, 1, 9));
    EXPECT_TRUE(gravador.Caixas().empty());

    // The first pair is a real lot asked for in the wrong store, the second an Id that is not a
    // number; both end as not found, with an empty list and no error raised.
    for (const auto& [loja, id] : {std::pair<std::string, std::string>{"02", std::to_string(loteA)}, {"01", "L1"}}) {
        SCOPED_TRACE(loja + "/" + id);
        gravador.Esquecer();
        EXPECT_FALSE(t->Pesquisar(nullptr, "00014", "001", loja, id, true));
        EXPECT_TRUE(t->cdsQtda01Lote.IsEmpty());
        EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Lotes não encontrados!"});
    }
    gravador.Esquecer();
    EXPECT_FALSE(t->Pesquisar(nullptr, "00014", "001", "02", std::to_string(loteA), false));
    EXPECT_TRUE(gravador.Caixas().empty());
    // The transfer's order of the arguments: product, show flag, lot, store, grade.
    ASSERT_TRUE(t->Pesquisar(nullptr, "00014", false, std::to_string(loteB), "01", "001"));
    EXPECT_EQ(Numeros(t->cdsQtda01Lote), std::vector<std::string>{"L2603B"});
}

// The lines are inserted straight into MOVI01 and no screen code runs before the stock is read, so
// the lot's stock follows the insert. TIPO gives the direction: '1' and '3' take the quantity off,
// '4' adds it, and '@' adds it with its own sign.
TEST_F(TelaDeLotes, EstoqueDoLoteSegueAVendaATransferenciaEOBalanco)
{
    // A sale of 2 from L2601A.
    mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IDLOTE) "
                     "values ('0100900', '1', '01', 1, '00014', '001', 2, 9.9, " + std::to_string(loteA) + ")");
    EXPECT_EQ(Estoque(loteA), "16");

    // A transfer of 3 of it to store 02, whose lot the screen makes.
    auto t = Tela();
    // The lot in store 02 must exist before the movement is written, because the line of TIPO '4'
    // carries its Id.
    ASSERT_TRUE(t->Lote_Tipo3ToTipo4(loteA, "02"));
    const std::string destino = t->getIdLote();
    mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, IDLOTE) "
                     "values ('0100901', '3', '01', 1, '00014', '001', 3, " + std::to_string(loteA) + ")");
    mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, IDLOTE) "
                     "values ('0100901', '4', '02', 1, '00014', '001', 3, " + destino + ")");
    // 18 less the 2 sold and the 3 transferred; the new lot in store 02 goes from none to 3.
    EXPECT_EQ(Estoque(loteA), "13");
    EXPECT_EQ(Estoque(std::stoi(destino)), "3");

    // A count line found one box of L2603B missing: the lot moves, the store column does not.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('0100902', 'A', '01')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, IDLOTE) "
                     "values ('0100902', '@', '01', 1, '00014', '001', -1, " + std::to_string(loteB) + ")");
    // 12 less the 1 missing, as the line's quantity is -1.
    EXPECT_EQ(Estoque(loteB), "11");
    // 25 is the 18 + 12 of both lots less the 2 sold and 3 transferred. Had the count line moved
    // the store column too, it would be 24.
    EXPECT_EQ(mestre->Ler("select LOJA1, LOJA2 from QTDA01 where CODPROD = '00014' and NUMERO = '001'"), "25|3");

    // The sale screen shows the lots' stock as it stands.
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        ASSERT_TRUE(f.cdsQtda01Lote.Locate("Id", TValor(loteA)));
        EXPECT_DOUBLE_EQ(f.cdsQtda01Lote.FieldByName("Estoque").AsFloat(), 13);
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_FALSE(AbrirVenda(*t));
}

// Registering the prescriber comes last and on its own. When it fails the user is told, the box
// for the code is emptied and the sale goes on, with the lot and the product data already saved.
TEST_F(TelaDeLotes, CadastroDoPrescritorQueFalhaDesfazAvisaEAVendaSegue)
{
    // Makes the database refuse just this name, so the failure happens at the insert itself, after
    // the screen's own checks on the name have passed.
    mestre->EscreverEsquema("create trigger CLIE01_TESTE_RECUSA for CLIE01 active before insert position 0 as "
                            "begin if (new.NOME = 'DR RECUSADO') then exception EXC_VALORINVALIDO; end");
    const std::string clientes = mestre->Ler("select count(*) from CLIE01");
    auto t = Tela();
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        ASSERT_TRUE(f.cdsQtda01Lote.Locate("Id", TValor(loteA)));
        PrescritorNovo(f, "5555", "DR RECUSADO");
        f.edtProd01_RegistroMS->Text("3000000000033");
        ModalTeste::Clicar(*f.btnOK);
    });
    ASSERT_TRUE(AbrirVenda(*t));
    EXPECT_FALSE(Application->Terminated());
    // Told, not saved, and the item gets no code of a prescriber that does not exist.
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(t->edtPrescritor_IdPrescritor->Text(), "");
    EXPECT_EQ(mestre->Ler("select count(*) from CLIE01"), clientes);
    // The lot and the product's data, saved before, stand.
    EXPECT_EQ(t->getIdLote(), std::to_string(loteA));
    EXPECT_EQ(mestre->Ler("select REGISTROMS from PROD01 where CODPROD = '00014'"), "3000000000033");
}

// The counterpart of the previous test: when the product data cannot be saved, OK does not close
// the form, and neither the audit rows nor the new prescriber remain.
TEST_F(TelaDeLotes, GravacaoRecusadaDeixaATelaAbertaSemNadaGravado)
{
    mestre->EscreverEsquema("create trigger PROD01_TESTE_RECUSA for PROD01 active before update position 0 as "
                            "begin if (new.REGISTROMS = '4000000000044') then exception EXC_VALORINVALIDO; end");
    auto t = Tela();
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        PrescritorNovo(f, "6666", "DR FULANO");
        f.edtProd01_RegistroMS->Text("4000000000044");
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_FALSE(gravador.Caixas().empty());
        // OK was refused, so the form is closed by cancelling, which makes Abrir return false.
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_FALSE(AbrirVenda(*t));
    EXPECT_EQ(t->getIdLote(), "");
    EXPECT_EQ(mestre->Ler("select REGISTROMS from PROD01 where CODPROD = '00014'"), "1000000000011");
    EXPECT_EQ(mestre->Ler("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'PROD01'"), "0");
    EXPECT_EQ(mestre->Ler("select count(*) from CLIE01 where PROFNREGISTRO = '6666'"), "0");
}

TEST_F(TelaDeLotes, ManutencaoCorrigeOEstoqueDeUmLoteDaListaEFicaAbertaParaOProximo)
{
    auto t = Tela();
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        EXPECT_EQ(f.Caption(), "Manutenção de lotes");
        EXPECT_EQ(f.btnSalvarCancelar->Caption(), "Fechar");
        EXPECT_TRUE(f.Edt_Estoque->Visible());
        EXPECT_TRUE(f.DBGrid1->Visible());
        EXPECT_FALSE(f.Panel4->Visible());
        ASSERT_TRUE(f.cdsQtda01Lote.Locate("Id", TValor(loteA)));
        // Loads the row under the cursor into the boxes. The lot number is locked because the row
        // is already registered, while its dates may still be corrected.
        f.DBGrid1DblClick();
        EXPECT_EQ(f.Edt_nLote->Text(), "L2601A");
        EXPECT_EQ(f.Edt_Estoque->Text(), "18");
        EXPECT_FALSE(f.Edt_nLote->Enabled());
        EXPECT_TRUE(f.Edt_dFab->Enabled());
        f.Edt_Estoque->Text("15");
        ModalTeste::Clicar(*f.btnSalvarOK);
        // Saving keeps the form open with the boxes cleared and the number unlocked again, ready
        // for another lot.
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(f.Edt_nLote->Text(), "");
        EXPECT_TRUE(f.Edt_nLote->Enabled());
        ModalTeste::Clicar(*f.btnSalvarCancelar);
    });
    // Maintenance is left through the close button and returns false even though a correction was
    // saved; here the result does not tell whether anything changed.
    EXPECT_FALSE(t->Abrir(nullptr, TpCadProduto, "00014", "001", "", "", 0));
    EXPECT_EQ(Estoque(loteA), "15");
    // The stock is not just overwritten: a count line records the difference, 15 typed less the 18
    // there was, giving -3.
    EXPECT_EQ(mestre->Ler("select QTDADE, QTDADESOL, CUSTO from MOVI01 where TIPO = '@' and IDLOTE = " +
                          std::to_string(loteA)),
              "-3|15|18");
}

TEST_F(TelaDeLotes, EntradaRegistraUmLoteNovoOuTravaAsDatasDeUmExistente)
{
    // The computer's own date, not the fixed business date of SetUp, so the dates typed below are
    // set relative to it and stay valid on whatever day the test runs.
    const TDateTime hoje = Date();
    auto t = Tela();
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        EXPECT_EQ(f.Caption(), "Salvar lote da mercadoria");
        EXPECT_FALSE(f.Edt_Estoque->Visible());
        EXPECT_FALSE(f.Edt_Loja->Enabled());
        // An existing lot of the store: its dates, locked.
        f.Edt_nLote->Text("L2603B");
        // Leaving the box is what looks the number up; here it finds the store's lot, fills in its
        // dates and locks them.
        f.Edt_nLoteExit();
        EXPECT_FALSE(f.Edt_dFab->Enabled());
        EXPECT_NE(f.Edt_dFab->Text(), "");
        // Clears the form without saving, so the next number starts from open boxes and not from
        // the locked dates of L2603B.
        ModalTeste::Clicar(*f.btnSalvarLimpar);
        f.Edt_nLote->Text("l77-novo");
        f.Edt_nLoteExit();
        EXPECT_TRUE(f.Edt_dFab->Enabled());
        f.Edt_dFab->Date(hoje - 30);
        f.Edt_dVal->Date(hoje + 700);
        ModalTeste::Clicar(*f.btnSalvarOK);
    });
    ASSERT_TRUE(t->Abrir(nullptr, TpEntrada, "00014", "001", "01", "", 0));
    ASSERT_NE(t->getIdLote(), "");
    EXPECT_EQ(t->getnLote(), "L77-NOVO");
    EXPECT_EQ(mestre->Ler("select LOJA, NLOTE from QTDA01LOTE where ID = " + t->getIdLote()), "01|L77-NOVO");
    // An entry has no stock box, so registering the lot must not create a count either; the stock
    // comes from the goods received.
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = 'A'"), "0");
}

// Each row breaks one rule and must leave the form open, show a message and add no lot.
// Maintenance mode is used because it has the stock box that the last row needs.
TEST_F(TelaDeLotes, CadastroRecusadoDizPorqueENadaGrava)
{
    const TDateTime hoje = Date();
    struct Caso {
        const char* nome;
        TDateTime dFab, dVal;
        const char* estoque;
        const char* mensagem;
    } casos[] = {
        {"fabricado amanhã", hoje + 1, hoje + 300, "", "'Fabricação' não pode ser superior a hoje!"},
        {"vence em onze anos", hoje - 10, hoje + 11 * 366, "", nullptr},
        {"vence antes de fabricar", hoje - 10, hoje - 20, "", "A data de fabricação não pode ser superior a validade!"},
        {"estoque negativo", hoje - 10, hoje + 300, "-2", "Não é possível cadastrar estoque negativo!"},
    };
    const std::string lotes = mestre->Ler("select count(*) from QTDA01LOTE");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravador.Esquecer();
        auto t = Tela();
        ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
            // A store is chosen first, otherwise the refusal for a missing store would get in the
            // way of the one being tested.
            ChaveDefinirLoja(f);
            f.Edt_nLote->Text("LX1");
            f.Edt_dFab->Date(c.dFab);
            f.Edt_dVal->Date(c.dVal);
            f.Edt_Estoque->Text(c.estoque);
            ModalTeste::Clicar(*f.btnSalvarOK);
            EXPECT_EQ(f.ModalResult(), mrNone);
            ASSERT_FALSE(gravador.Caixas().empty());
            if (c.mensagem) {
                EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
            }
            ModalTeste::Clicar(*f.btnSalvarCancelar);
        });
        EXPECT_FALSE(t->Abrir(nullptr, TpCadProduto, "00014", "001", "", "", 0));
    }
    EXPECT_EQ(mestre->Ler("select count(*) from QTDA01LOTE"), lotes);
    // Lot data without a store, in maintenance, is refused too.
    auto t = Tela();
    ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
        // -1 is no choice in the box, so the lot number is typed but belongs to no store.
        f.Edt_Loja->ItemIndex(-1);
        f.Edt_nLote->Text("LX2");
        ModalTeste::Clicar(*f.btnSalvarOK);
        EXPECT_EQ(gravador.Ultima().texto, "Selectione uma loja");
        ModalTeste::Clicar(*f.btnSalvarCancelar);
    });
    EXPECT_FALSE(t->Abrir(nullptr, TpCadProduto, "00014", "001", "", "", 0));
}

// With no lot typed and the product's boxes emptied, OK has nothing to save. A pharmacy refuses
// that and stays open; another store closes with success, so there the handler has no need to
// cancel.
TEST_F(TelaDeLotes, EntradaSemNadaParaGravarSoNaFarmaciaERecusada)
{
    for (const bool farmacia : {true, false}) {
        SCOPED_TRACE(farmacia ? "pharmacy" : "other store");
        shell::vLojaMod_FrmFarmacia = farmacia;
        gravador.Esquecer();
        auto t = Tela();
        ModalTeste::Registrar<TfrmQtda01Lote>([&](TfrmQtda01Lote& f) {
            // The boxes come filled from the product's record, and a value left in them would
            // count as something to save.
            f.edt_cProdANVISA->Text("");
            f.edt_Prod01_RegistroMS->Text("");
            f.edt_Receituario->ItemIndex(-1);
            f.edt_UsoMedicamento->ItemIndex(-1);
            ModalTeste::Clicar(*f.btnSalvarOK);
            if (farmacia) {
                EXPECT_EQ(gravador.Ultima().texto, "Não foi selecionado informações para serem gravadas!");
                ModalTeste::Clicar(*f.btnSalvarCancelar);
            }
        });
        EXPECT_EQ(t->Abrir(nullptr, TpEntrada, "00014", "001", "01", "", 0), !farmacia);
    }
    // The flag is global and outlives the fixture, and the SetUp above does not set it, so it is
    // put back for the tests that follow.
    shell::vLojaMod_FrmFarmacia = false;
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = 'A'"), "0");
}

TEST(Qtda01LoteUnidades, CodigoDeReferenciaEIdComListaESemEla)
{
    // Stays without fields or rows, standing for a unit list that was not loaded; the functions
    // must then answer from their own fallback.
    TVirtualTable vazia;
    TVirtualTable lista;
    lista.CriarComCampos({{"Id", ftInteger}, {"Descr", ftString, 20}, {"UnRef", ftString, 1}});
    // The Ids skip from 2 to 7, so that a row's position cannot pass for its Id.
    for (auto [id, descr, ref] : {std::tuple{1, "CAIXA", "6"}, {2, "FRASCO", "2"}, {7, "AMPOLA", "9"}}) {
        lista.Append();
        lista.Fields(0).AsInteger(id);
        lista.Fields(1).AsString(descr);
        lista.Fields(2).AsString(ref);
        lista.Post();
    }
    EXPECT_EQ(UnFarm_UnRefParaId(lista, "9"), 7);
    EXPECT_EQ(UnFarm_IdParaUnRef(lista, 7), "9");
    // Without a list only two units are told apart: "6" is 1 and any other code tried, such as
    // "X", is 2. The way back mirrors it: 1 gives "6", and 5 gives "2".
    EXPECT_EQ(UnFarm_UnRefParaId(vazia, "6"), 1);
    EXPECT_EQ(UnFarm_UnRefParaId(vazia, "X"), 2);
    EXPECT_EQ(UnFarm_IdParaUnRef(vazia, 1), "6");
    EXPECT_EQ(UnFarm_IdParaUnRef(vazia, 5), "2");
}

} // namespace
