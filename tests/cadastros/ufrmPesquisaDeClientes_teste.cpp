/*
 * Tests the customer search from its text helpers up to the routine other screens call to pick a
 * customer. The first tests check the escaping, the zero filling and the built statement without a
 * database. The others write a small set of customers and drive the dialog with scripts registered
 * before each showing; Procurar, Codigos and Banner do the typing and reading. One dialog object
 * serves several showings within a test, so what is reset, kept or dropped between two showings is
 * part of what is checked.
 */
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/uDialogosDaVenda.h"
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "core/bibliotecaDBGrid.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// The escaping puts a backslash before "%", "_" and the backslash itself, so these stand for
// themselves in a LIKE. Zeros are added up to six places, after trimming, and only under the code
// key; a longer text such as "1234567" is not cut.
TEST(PesquisaDeClientes, LikeEZeros)
{
    EXPECT_EQ(PesquisaDeClientes_LikeTexto("50%_A\\B"), "50\\%\\_A\\\\B");
    EXPECT_EQ(PesquisaDeClientes_PreencheComZero(pcCodigo, "37"), "000037");
    EXPECT_EQ(PesquisaDeClientes_PreencheComZero(pcCodigo, " 37 "), "000037");
    EXPECT_EQ(PesquisaDeClientes_PreencheComZero(pcCodigo, "1234567"), "1234567");
    EXPECT_EQ(PesquisaDeClientes_PreencheComZero(pcNome, "37"), "37");
}

// The value must not appear in the statement, just in the parameters. The casts are sized by the
// finished pattern: "O'B%" has 4 characters and "%O'B%" has 5, hence varchar(4) and varchar(5).
// The name is matched from its beginning, the trade name anywhere.
TEST(PesquisaDeClientes, ValoresSoComoParametros)
{
    core::TSqlParametros p;
    TPesquisaDeClientesFiltro f;
    f.Chave = pcNome;
    f.Valor = "O'B";
    const std::string sql = PesquisaDeClientes_Sql(f, p);
    EXPECT_EQ(sql.find("O'B"), std::string::npos);
    EXPECT_NE(sql.find(" and (c.Nome like cast(:VALOR as varchar(4) character set UTF8) escape '\\' or c.fantasia "
                       "like cast(:FANTASIA as varchar(5) character set UTF8) escape '\\')ORDER BY c.Nome"),
              std::string::npos)
        << sql;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].second.AsString(), "O'B%");
    EXPECT_EQ(p[1].second.AsString(), "%O'B%");
}

// Customers, a prescriber and an active seller with a customer's CPF.
class PesquisaDeClientesBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // CODCLIE, NOME, FANTASIA, SIGLA, TPCLIENT, TPFARMAC, CPF, CPFCLI, CGC, TELE, TELE2, CIDA, DOCCLIE
        for (const char* linha : {
                 "'000037', 'CASA DAS TINTAS', null, 'A', 'S', null, null, null, '12345678000195', '1133334444', "
                 "null, 'CAMPINAS', '777'",
                 "'000137', 'BAR DO ZE', 'A CASA DO ZE', 'A', null, null, '12345678909', null, null, null, "
                 "'11987654321', 'SANTOS', null",
                 "'000200', 'MINHA CASA', null, 'I', 'S', null, null, '98765432100', null, null, null, 'CAMPINAS', "
                 "null",
                 "'000201', 'CASARAO ANTIGO', null, 'E', 'S', null, null, null, null, null, null, null, null",
                 "'000300', 'DR. CASAGRANDE', null, 'A', 'N', 'S', null, null, null, null, null, null, null",
                 "'000400', 'LOJA 50% OFF', null, 'A', 'S', null, '11122233344', null, null, null, null, null, null",
                 "'000401', 'LOJA 50X OFF', null, 'A', 'S', null, null, null, null, null, null, null, null",
                 "'000402', 'JOÃO ÇAPATEIRO', null, 'A', 'S', null, null, null, null, null, null, null, null"})
            mestre->Escrever(std::string("insert into CLIE01 (CODCLIE, NOME, FANTASIA, SIGLA, TPCLIENT, TPFARMAC, "
                                         "CPF, CPFCLI, CGC, TELE, TELE2, CIDA, DOCCLIE, FRETEPORCONTA) values (") +
                             linha + ", 'N')");
        // Seller 0001 shares the CPF of customer 000137 and is active; seller 0002 shares that of
        // 000400 and is inactive. The pair decides who is shown as an employee.
        mestre->Escrever("insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO) values "
                         "('0001', 'ZE', '12345678909', 'A')");
        mestre->Escrever("insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO) values "
                         "('0002', 'EX', '11122233344', 'I')");
        frmPesquisaDeClientes = NovoForm<TfrmPesquisaDeClientes>(nullptr);
    }
    void TearDown() override
    {
        delete frmPesquisaDeClientes;
        ComOsMestres::TearDown();
    }

    // Setting ItemIndex from code does not fire OnChange in the VCL, so the handler is called as a
    // user's choice would do. Enter in the edit then runs the search.
    static void Procurar(TfrmPesquisaDeClientes& f, int chave, const std::string& texto)
    {
        f.cbOpcoes->ItemIndex(chave);
        f.cbOpcoes->OnChange(f.cbOpcoes);
        f.edPesquisa->Text(texto);
        f.edPesquisa->SetFocus();
        f.edPesquisa->PressionarTecla(VK_RETURN);
    }
    static Lista Codigos(TfrmPesquisaDeClientes& f)
    {
        Lista r;
        for (f.QPesquisaCliente.First(); !f.QPesquisaCliente.Eof(); f.QPesquisaCliente.Next())
            r.push_back(f.QPesquisaCliente.FieldByName("CODCLIE").AsString());
        // Goes back to the first row, since callers read fields of the current row or press Enter
        // on it after listing the codes.
        f.QPesquisaCliente.First();
        return r;
    }
    static std::string Banner(TfrmPesquisaDeClientes& f)
    {
        // A hidden banner counts as empty text, even if the label still holds the last message.
        return f.vMsgScreenDialogs->pnlMsgScreen->Visible() ? f.vMsgScreenDialogs->lbllMsgScreen->Caption() : "";
    }

    ModalTeste::Escopo escopo;
};

TEST_F(PesquisaDeClientesBanco, ChavesDeProcura)
{
    ModalTeste::Registrar<TfrmPesquisaDeClientes>([](TfrmPesquisaDeClientes& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Pesquisa de clientes");
        ASSERT_EQ(f.cbOpcoes->Items().Count(), 7);
        EXPECT_EQ(f.cbOpcoes->Items().Strings(6), "Cartão Fidelidade");
        EXPECT_EQ(f.cbOpcoes->ItemIndex(), pcNome);
        EXPECT_TRUE(f.cbMostrarSoAtivos->Checked());
        EXPECT_FALSE(f.btnCadClientes->Visible());
        EXPECT_EQ(core::DBGrid_IndiceColuna(f.DBGrid1, "FANTASIA"), -1);
        // The lists are in order of name, which is why 000137, BAR DO ZE, comes before 000037,
        // CASA DAS TINTAS. Customer 000137 has no TPCLIENT and is found all the same: null counts
        // as a customer. CAMP leaves out 000200, also from CAMPINAS, because it is inactive. A
        // telephone is compared by its digits, "(11) 98765-4321" as 11987654321.
        const struct { int chave; const char* valor; Lista codigos; } casos[] = {
            {pcCodigo, "37", {"000037"}},                  // exactly 000037, not 000137
            {pcNome, "CASA", {"000137", "000037"}},        // names beginning with it and trade names holding it
            {pcAproximada, "CASA", {"000137", "000037"}},  // MINHA CASA is inactive, the prescriber no customer
            {pcCgcCpf, "12345678909", {"000137"}},
            {pcCgcCpf, "12345678000195", {"000037"}},
            {pcCgcCpf, "12345", {"000137", "000037"}},     // documents beginning with it
            {pcCidade, "CAMP", {"000037"}},
            {pcTelefone, "(11) 98765-4321", {"000137"}},   // TELE2
            {pcCartao, "777", {"000037"}},
            {pcNome, "LOJA 50%", {"000400"}},              // "%" is a character to look for
            {pcNome, "LOJA 50_", {}},
            {pcNome, "JOÃO Ç", {"000402"}},
            {pcNome, "' OR '1'='1", {}},
            {pcNome, "X' OR 1=1 --", {}},
        };
        // All cases run in one showing, so every search has to replace the rows of the one before.
        // An empty result speaks in the banner; otherwise the focus moves to the grid, ready for
        // Enter.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.valor);
            Procurar(f, c.chave, c.valor);
            EXPECT_EQ(Codigos(f), c.codigos);
            if (c.codigos.empty())
                EXPECT_EQ(Banner(f), "Não foi possível encontrar informações para essa consulta!");
            else
                EXPECT_TRUE(f.DBGrid1->Focused());
        }
        // The edit shows the code filled with zeros after the search. The lk fields are made for
        // display: 12345678000195 reads 12.345.678/0001-95.
        Procurar(f, pcCodigo, "37");
        EXPECT_EQ(f.edPesquisa->Text(), "000037");
        EXPECT_EQ(f.QPesquisaCliente.FieldByName("lkCgcCpf").AsString(), "12.345.678/0001-95");
        EXPECT_EQ(f.QPesquisaCliente.FieldByName("lkTele").AsString(), "(11) 3333 4444");
        EXPECT_EQ(f.QPesquisaCliente.FieldByName("lkFuncionario").AsString(), "Cliente");
        f.DBGrid1->PressionarTecla(VK_RETURN);
    });
    EXPECT_EQ(core::MostraModal(&principal.principal, frmPesquisaDeClientes, true), mrOk);
    // Read after the dialog has closed: Enter in the grid must leave the query open on the chosen
    // row.
    EXPECT_EQ(frmPesquisaDeClientes->QPesquisaClienteCODCLIE().AsString(), "000037");
    EXPECT_TRUE(gravador.Caixas().empty()) << "the dialog speaks in its banner";
}

TEST_F(PesquisaDeClientesBanco, InativosFuncionarioEPrescritor)
{
    ModalTeste::Registrar<TfrmPesquisaDeClientes>([](TfrmPesquisaDeClientes& f) {
        // Without the box, erased and inactive customers join the list, still in order of name.
        // The erased one, with status 'E', reads "?", for only 'A' and 'I' have a text here.
        f.cbMostrarSoAtivos->Checked(false);
        Procurar(f, pcAproximada, "CASA");
        EXPECT_EQ(Codigos(f), (Lista{"000137", "000037", "000201", "000200"}));
        Lista situacoes;
        for (f.QPesquisaCliente.First(); !f.QPesquisaCliente.Eof(); f.QPesquisaCliente.Next())
            situacoes.push_back(f.QPesquisaCliente.FieldByName("lkAtivo").AsString());
        EXPECT_EQ(situacoes, (Lista{"Ativo", "Ativo", "?", "Inativo"}));
        Procurar(f, pcCgcCpf, "98765432100");
        EXPECT_EQ(Codigos(f), (Lista{"000200"})) << "an 11-digit document is also looked for in CPFCLI";
        // The employee mark comes from an active seller with the same CPF. Customer 000137 matches
        // seller 0001; 000400 matches seller 0002, who is inactive, and stays "Cliente".
        Procurar(f, pcCodigo, "137");
        EXPECT_EQ(f.QPesquisaCliente.FieldByName("lkFuncionario").AsString(), "Funcionário");
        EXPECT_EQ(f.QPesquisaCliente.FieldByName("lkCgcCpf").AsString(), "123.456.789-09");
        Procurar(f, pcCodigo, "400");
        EXPECT_EQ(f.QPesquisaCliente.FieldByName("lkFuncionario").AsString(), "Cliente") << "an inactive seller";

        // An empty edit is refused before any search, whatever rows the last one left.
        f.edPesquisa->Clear();
        f.edPesquisa->SetFocus();
        f.edPesquisa->PressionarTecla(VK_RETURN);
        EXPECT_EQ(Banner(f), "Preenchimento de filtro é obrigatório para realização da pesquisa!");
        f.edPesquisa->Digitar("x");
        EXPECT_EQ(Banner(f), "") << "any key closes the banner";
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(frmPesquisaDeClientes->ShowModal(), mrCancel);

    // Switches the same dialog to prescribers, which changes both the title and the filter. DR.
    // CASAGRANDE, left out so far, becomes the one match for CASA.
    frmPesquisaDeClientes->SetTipo(TpFarmac);
    ModalTeste::Registrar<TfrmPesquisaDeClientes>([](TfrmPesquisaDeClientes& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Pesquisa de prescritor de receita");
        EXPECT_TRUE(f.edPesquisa->Text().empty()) << "a new show starts clean";
        EXPECT_TRUE(f.QPesquisaCliente.IsEmpty());
        Procurar(f, pcAproximada, "CASA");
        EXPECT_EQ(Codigos(f), (Lista{"000300"}));
        f.DBGrid1->PressionarTecla(VK_ESCAPE);
    });
    EXPECT_EQ(frmPesquisaDeClientes->ShowModal(), mrCancel);
}

TEST_F(PesquisaDeClientesBanco, CartaoFidelidadeDuraUmaExibicao)
{
    // Set before the showing it applies to. Of the two active customers matching CASA, only 000037
    // has a card number in DOCCLIE.
    frmPesquisaDeClientes->SetSoCartFidelidade(true);
    ModalTeste::Registrar<TfrmPesquisaDeClientes>([](TfrmPesquisaDeClientes& f) {
        Procurar(f, pcNome, "CASA");
        EXPECT_EQ(Codigos(f), (Lista{"000037"})) << "only customers with a card";
        ModalTeste::Clicar(*f.btnClose);
    });
    EXPECT_EQ(frmPesquisaDeClientes->ShowModal(), mrCancel);

    // With this parameter on, a CPF counts as a card, so 000137 joins without having a number in
    // DOCCLIE.
    shell::vPar_Fidelidade_CnpjCpf = true;
    frmPesquisaDeClientes->SetSoCartFidelidade(true);
    ModalTeste::Registrar<TfrmPesquisaDeClientes>([](TfrmPesquisaDeClientes& f) {
        Procurar(f, pcNome, "CASA");
        EXPECT_EQ(Codigos(f), (Lista{"000137", "000037"})) << "a CPF also identifies the card holder";
        ModalTeste::Clicar(*f.btnClose);
    });
    EXPECT_EQ(frmPesquisaDeClientes->ShowModal(), mrCancel);

    // This time the filter is not asked for. Customer 000401 has neither card nor document, so
    // finding it shows that the filter is off, although the parameter above is still on.
    ModalTeste::Registrar<TfrmPesquisaDeClientes>([](TfrmPesquisaDeClientes& f) {
        Procurar(f, pcNome, "LOJA");
        EXPECT_EQ(Codigos(f), (Lista{"000400", "000401"})) << "the filter ended with the last showing";
        ModalTeste::Clicar(*f.btnClose);
    });
    EXPECT_EQ(frmPesquisaDeClientes->ShowModal(), mrCancel);
}

TEST_F(PesquisaDeClientesBanco, ChaveInicialDasInstalacoes)
{
    // Two installations start with a key of their own; any other, like OUTRA here, starts with the
    // name.
    const struct { const char* empresa; const char* perfil; int chave; } casos[] = {
        {"ZOJA MATERIAIS", "ZOJ", pcTelefone}, {"QUALQUER", "QOJ", pcCidade}, {"OUTRA", "OUT", pcNome}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        // The dialog was made in SetUp, before these values are set, so the initial key has to be
        // chosen at each showing and not when the form is created.
        shell::vEmpresa = c.empresa;
        estado::empresa.vEmpresaIni = c.perfil;
        ModalTeste::Registrar<TfrmPesquisaDeClientes>([&c](TfrmPesquisaDeClientes& f) {
            EXPECT_EQ(f.cbOpcoes->ItemIndex(), c.chave);
            ModalTeste::Clicar(*f.btnCancelar);
        });
        EXPECT_EQ(frmPesquisaDeClientes->ShowModal(), mrCancel);
    }
}

// The one routine the screens open the search through: the kept dialog or one of its own, its box and filter as
// asked, the chosen row read before the dialog goes, the kept dialog's key as it was.
TEST_F(PesquisaDeClientesBanco, EscolherConformeAsOpcoes)
{
    using core::TModalComo;
    // The owner passed to the routine. Its Enabled state tells whether the dialog was shown over
    // it or by itself.
    TForm& dono = principal.principal;
    // Options not named keep their defaults: the kept dialog, with the box for active customers
    // hidden and the owner disabled. The third case asks for a dialog of its own and customers
    // with a card, so the first match changes from 000137 to 000037.
    const struct {
        const char* nome;
        TPesquisaDeClientesOpcoes opcoes;
        bool propria, soAtivosVisivel, donoDesabilitado;
        const char* codigo;
        const char* nomeCliente;
    } casos[] = {
        {"padrão", {}, false, false, true, "000137", "BAR DO ZE"},
        {"mostrado por si, com a caixa", {.Como = TModalComo::Proprio, .OcultarSoAtivos = false}, false, true,
         false, "000137", "BAR DO ZE"},
        {"próprio, só cartão", {.Como = TModalComo::SobreChamador, .OcultarSoAtivos = false,
                                .SoCartFidelidade = true, .Propria = true},
         true, true, true, "000037", "CASA DAS TINTAS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Box and key get known values that differ from what the routine and the script will set,
        // so a missing change or a missing restore becomes visible.
        frmPesquisaDeClientes->cbMostrarSoAtivos->Visible(true);
        frmPesquisaDeClientes->cbOpcoes->ItemIndex(pcCodigo);
        bool propria = false, soAtivosVisivel = false, donoDesabilitado = false;
        std::string tele, tele2, tele3;
        ModalTeste::Registrar<TfrmPesquisaDeClientes>([&](TfrmPesquisaDeClientes& f) {
            // Compares addresses: a dialog other than the global one was made just for this call.
            // It may be gone when the routine returns, so everything needed from it is copied out
            // inside the script.
            propria = &f != frmPesquisaDeClientes;
            soAtivosVisivel = f.cbMostrarSoAtivos->Visible();
            donoDesabilitado = !dono.Enabled();
            Procurar(f, pcNome, "CASA");
            // The search leaves the query on the first match, the row that Enter then takes, so
            // these are the telephones the answer must carry.
            tele = f.QPesquisaCliente.FieldByName("lkTele").AsString();
            tele2 = f.QPesquisaCliente.FieldByName("lkTele2").AsString();
            tele3 = f.QPesquisaCliente.FieldByName("lkTele3").AsString();
            f.DBGrid1->PressionarTecla(VK_RETURN);
        });
        TPesquisaDeClientesEscolha e;
        ASSERT_TRUE(PesquisaDeClientes_Escolher(&dono, c.opcoes, e));
        EXPECT_EQ(propria, c.propria);
        EXPECT_EQ(soAtivosVisivel, c.soAtivosVisivel);
        EXPECT_EQ(donoDesabilitado, c.donoDesabilitado);
        EXPECT_EQ(e.Codigo, c.codigo);
        EXPECT_EQ(e.Nome, c.nomeCliente);
        // Guards the three comparisons that follow: with blank telephones they would pass without
        // proving anything.
        EXPECT_FALSE(tele.empty() && tele2.empty()) << "both rows have a phone";
        EXPECT_EQ(e.Telefone, tele);
        EXPECT_EQ(e.Telefone2, tele2);
        EXPECT_EQ(e.Telefone3, tele3);
        // The script switched the key to the name, so the routine has to put the former key back
        // after the choice.
        EXPECT_EQ(frmPesquisaDeClientes->cbOpcoes->ItemIndex(), pcCodigo) << "the kept dialog's key as it was";
        EXPECT_TRUE(dono.Enabled());
    }

    // The same holds for a cancelled search, here through the form of the routine that takes just
    // code and name. The two strings start with marks so that any write to them would show.
    ModalTeste::Registrar<TfrmPesquisaDeClientes>([](TfrmPesquisaDeClientes& f) {
        Procurar(f, pcNome, "CASA");
        ModalTeste::Clicar(*f.btnCancelar);
    });
    std::string codigo = "x", nome = "y";
    EXPECT_FALSE(PesquisaDeClientes_Escolher(&dono, codigo, nome));
    EXPECT_EQ(codigo + nome, "xy") << "a cancelled search leaves the answer as it was";
    EXPECT_EQ(frmPesquisaDeClientes->cbOpcoes->ItemIndex(), pcCodigo);
}

} // namespace
