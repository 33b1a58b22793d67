/*
 * Runs the supplier rules against the demo database and reads the tables back with separate SQL,
 * so what counts is the stored row and not only what the dataset shows. A row comes from Novo or
 * Carregar, is changed through its fields, passes VerificarAntesDeSalvar and is written by Gravar.
 * Refusals come back as values carrying a message, the field at fault and whether the user may go
 * on anyway. Checking and loading can themselves change the row, which several expectations here
 * depend on. The first test needs no database; the others share one rules object and one set of
 * station data, rebuilt for each test.
 */
#include "estoque/uCadastroDeFornecedoresRegras.h"
#include "core/bibliotecaDBFireDAC.h"
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

TEST(CadastroDeFornecedores, CodigoNovoEMensagemDasFaltas)
{
    TFornAmbiente a;
    a.Loja = "3";
    a.LjCodCli = true;
    // With LjCodCli on, store "3" leads the number 17 padded to four digits, giving 30017. With it
    // off the store plays no part and 17 is padded to six digits.
    EXPECT_EQ(Forn01_CodigoNovo(17, a), "30017");
    a.LjCodCli = false;
    EXPECT_EQ(Forn01_CodigoNovo(17, a), "000017");
    // Missing fields and errors form separate blocks, each with its own heading and a closing
    // blank line. A block whose list is empty loses its heading too, as this case and the next
    // show from either side.
    EXPECT_EQ(Forn01_MensagemFaltas({"* CNPJ", "* UF"}, {}), "Falta(m) preencher o(s) campo(s):\r\n* CNPJ\r\n* UF\r\n\r\n");
    EXPECT_EQ(Forn01_MensagemFaltas({}, {"* CEP tem que ter 8 números"}), "Erro:\r\n* CEP tem que ter 8 números\r\n\r\n");
    EXPECT_EQ(Forn01_UfsRepresentante().size(), 27u);
    // The two iterators come from separate calls, so the comparison is valid only while the
    // function returns a reference to one lasting list; a list returned by value would give
    // iterators of two different objects.
    EXPECT_TRUE(std::is_sorted(Forn01_UfsRepresentante().begin(), Forn01_UfsRepresentante().end()));
}

// Keeps a rules object on the main connection over the demo's master data. The station is store 01
// and the registration date is fixed at 14/03/2026, so stored dates can be compared as plain text.
class CadastroFornecedores : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        regras = std::make_unique<TCadastroDeFornecedoresRegras>(core::SqlFD_ConexaoPrincipal());
        ambiente.Loja = "01";
        ambiente.DataCad = EncodeDate(2026, 3, 14);
    }
    void TearDown() override
    {
        // The rules object holds the main connection and an open dataset, so it goes before the
        // base class takes the environment down.
        regras.reset();
        ComOsMestresDaDemo::TearDown();
    }
    TDataSet& Row() { return regras->QryForn01; }
    void Campo(const char* nome, const std::string& valor)
    {
        // An empty value becomes null, not an empty text, so "" in the tables of cases stands for
        // a field that nobody filled in.
        if (valor.empty())
            Row().FieldByName(nome).Clear();
        else
            Row().FieldByName(nome).AsString(valor);
    }
    // A new supplier that passes every check.
    void NovoCompleto(bool transportadora = false)
    {
        regras->Novo(transportadora);
        // The name has blanks around it and the state registration has its dots on purpose: the
        // first test expects both to be cleaned on the way to the table. The city 3550308 belongs
        // to state 35; changing one without the other is refused.
        for (const auto& [c, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"NOME", "  TECIDOS D'ÁGUA LTDA "}, {"FANTASIA", "D'ÁGUA"}, {"CGC", "11222333000181"},
                 {"INSCR", "110.042.490.114"}, {"COD_UF", "35"}, {"COD_CIDA", "3550308"}, {"CEP", "01001000"},
                 {"ENDE", "RUA DA SEDA, 9"}, {"BAIRRO", "SÉ"}})
            Campo(c, v);
    }
    std::unique_ptr<TCadastroDeFornecedoresRegras> regras;
    TFornAmbiente ambiente;
};

TEST_F(CadastroFornecedores, NovoAlteradoEApagadoLogicamente)
{
    NovoCompleto();
    // The check also tidies the row while it is in edit: the dots of INSCR are gone before
    // anything is saved.
    const TFornRecusa r = regras->VerificarAntesDeSalvar(ambiente);
    ASSERT_FALSE(r.Recusado) << r.Mensagem;
    EXPECT_EQ(Row().FieldByName("INSCR").AsString(), "110042490114");
    ASSERT_EQ(regras->Gravar(ambiente, false).Resultado, TFornGravado::Gravado);
    // The demo's generator stands at 6: the next code is 7, and the lists' texts are copied.
    EXPECT_EQ(regras->CodForn(), "000007");
    // SIGLA, L04, L05 and L07 were not filled in by the test, so F, 1058, 3 and 0 are what a new
    // ordinary supplier gets by itself. UF and CIDA hold the names behind codes 35 and 3550308,
    // and the date is the one set in ambiente.
    EXPECT_EQ(mestre->Ler("select NOME, FANTASIA, SIGLA, UF, CIDA, L04, L05, L07, cast(DATA_CAD as date) from FORN01 "
                          "where CODFORN = '000007'"),
              "TECIDOS D'ÁGUA LTDA|D'ÁGUA|F|SP|São Paulo|1058|3|0|14/03/2026");

    // Gravar leaves the saved row current, so it can be edited again without a new Carregar, and
    // the second save keeps the code 000007.
    regras->Alterar();
    Campo("NOME", "TECIDOS DA ÁGUA");
    ASSERT_EQ(regras->Gravar(ambiente, false).Resultado, TFornGravado::Gravado);
    EXPECT_EQ(mestre->Ler("select NOME from FORN01 where CODFORN = '000007'"), "TECIDOS DA ÁGUA");

    EXPECT_FALSE(regras->ExcluirVerificar("TECIDOS DA ÁGUA").Recusado);
    // Excluding is a mark and not a delete: SIGLA becomes E and the row remains. That is why
    // Carregar still finds the code afterwards and Apagado has to be asked separately.
    ASSERT_EQ(regras->Excluir(ambiente).Resultado, TFornGravado::Gravado);
    EXPECT_EQ(mestre->Ler("select SIGLA from FORN01 where CODFORN = '000007'"), "E");
    TFornRecusa recusa;
    ASSERT_TRUE(regras->Carregar(TFornBusca::Codigo, "000007", recusa));
    EXPECT_TRUE(regras->Apagado());

    // A supplier that products name is refused.
    mestre->Escrever("update PROD01 set CODFORN = '000004' where CODPROD = (select min(CODPROD) from PROD01)");
    ASSERT_TRUE(regras->Carregar(TFornBusca::Codigo, "000004", recusa));
    // The name passed in is used for the message, while the product row updated above is what
    // makes the supplier count as in use.
    const TFornRecusa usado = regras->ExcluirVerificar("DISTRIBUIDORA FARMA SAÚDE LTDA");
    EXPECT_EQ(usado.Mensagem, "O fornecedor DISTRIBUIDORA FARMA SAÚDE LTDA não pode ser excluído.\r\n"
                              "pois está sendo usado no cadastro de produtos");
    // With no row current the check stops at once and asks for a selection, whatever name it is
    // given.
    regras->Esvaziar();
    EXPECT_EQ(regras->ExcluirVerificar("").Mensagem, "Você deve primeiro selecionar um fornecedor !");
}

TEST_F(CadastroFornecedores, VerificacoesAntesDeSalvar)
{
    // Each case starts from a complete supplier and spoils only the fields it lists, so the
    // refusal comes from that change. The wrong registration 110042490115 differs from the valid
    // one in its last digit alone.
    const struct {
        const char* caso;
        std::vector<std::pair<const char*, std::string>> mudar;
        bool transportadora;
        const char* mensagem;
        // Names one field even when several are wrong. With a four-digit CEP, no address and a
        // one-letter district, the message lists all three but the field is CEP.
        const char* campo;
        // True when the save may still go ahead if the user agrees; the message then ends with the
        // question. The same missing address is a plain refusal for an ordinary supplier or a
        // carrier, but a question for an expense.
        bool pergunta;
    } casos[] = {
        {"cidade de outra UF", {{"COD_CIDA", "4314902"}}, false,
         "Cidade não corresponde a UF selecionada,\r\nVerifique!", "COD_CIDA", false},
        {"tipo apagado", {{"SIGLA", "E"}}, false, "É necessário informar o tipo de fornecedor!", "SIGLA", false},
        {"despesa sem fixa ou variável", {{"SIGLA", "D"}, {"L06", ""}}, false,
         "É necessário informar se é despesa fixa ou variável!", "L06", false},
        {"nome em branco", {{"NOME", "   "}}, false, "É necessário informar o nome do fornecedor", "NOME", false},
        {"inscrição que não é de SP", {{"INSCR", "110042490115"}}, false, "Inscrição Estadual inválida!", "INSCR",
         false},
        {"inscrição sem UF", {{"COD_UF", ""}, {"COD_CIDA", ""}}, false,
         "É necessário preencher a UF\r\npara validação da \"Inscrição Estadual\"!", "INSCR", false},
        {"fornecedor sem endereço",
         {{"CEP", "0100"}, {"ENDE", ""}, {"BAIRRO", "X"}},
         false,
         "Falta(m) preencher o(s) campo(s):\r\n* Endereço\r\n\r\nErro:\r\n* CEP tem que ter 8 números\r\n"
         "* Não existe \"Bairro\" tão pequeno.\r\n\r\n",
         "CEP", false},
        {"CPF sem inscrição, sem documento nenhum",
         {{"CGC", ""}, {"INSCR", ""}},
         false,
         "Falta(m) preencher o(s) campo(s):\r\n* CNPJ\r\n\r\n", "CGC", false},
        {"transportadora sem endereço: recusada como o fornecedor", {{"ENDE", ""}}, true,
         "Falta(m) preencher o(s) campo(s):\r\n* Endereço\r\n\r\n", "ENDE", false},
        {"despesa sem endereço: pergunta",
         {{"SIGLA", "D"}, {"L06", "1"}, {"CEP", ""}, {"ENDE", ""}},
         false,
         "Falta(m) preencher o(s) campo(s):\r\n* CEP\r\n* Endereço\r\n\r\nDeseja gravar assim mesmo?", "CEP", true},
    };
    for (const auto& c : casos) {
        NovoCompleto(c.transportadora);
        for (const auto& [campo, valor] : c.mudar)
            Campo(campo, valor);
        const TFornRecusa r = regras->VerificarAntesDeSalvar(ambiente);
        EXPECT_TRUE(r.Recusado) << c.caso;
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.caso;
        EXPECT_EQ(r.Campo, c.campo) << c.caso;
        EXPECT_EQ(r.Pergunta, c.pergunta) << c.caso;
        // Drops the spoiled row, so none of its values reach the next case.
        regras->Cancelar();
    }

    // A CNPJ with wrong check digits: the document check shows its own message; a CPF needs no registration.
    NovoCompleto();
    Campo("CGC", "11222333000182");
    TFornRecusa r = regras->VerificarAntesDeSalvar(ambiente);
    EXPECT_TRUE(r.DocumentoInvalido);
    EXPECT_EQ(r.Campo, "CGC");
    NovoCompleto();
    // Eleven digits make the document a CPF. The registration is then neither validated nor
    // cleaned, and 12.345.678-9 keeps its punctuation, whereas beside a CNPJ the dots were
    // removed.
    Campo("CGC", "12345678909");
    Campo("INSCR", "12.345.678-9");
    r = regras->VerificarAntesDeSalvar(ambiente);
    EXPECT_FALSE(r.Recusado) << r.Mensagem;
    EXPECT_EQ(Row().FieldByName("INSCR").AsString(), "12.345.678-9");
    regras->Cancelar();

    // An expense account without state or city takes the station store's.
    NovoCompleto();
    for (const char* c : {"COD_UF", "COD_CIDA", "CGC", "INSCR"})
        Campo(c, "");
    Campo("SIGLA", "D");
    Campo("L06", "0");
    // Taken from the store's own row, so the expectation follows the demo data. The result joins
    // the columns with "|", and the two fields below are joined the same way.
    const std::string loja = mestre->Ler("select COD_UF, COD_CIDA from LOJA01 where CODLOJA = '01'");
    // The check itself writes the store's state and city into the row, so they no longer count as
    // missing. The document does, which leaves the question.
    r = regras->VerificarAntesDeSalvar(ambiente);
    EXPECT_EQ(Row().FieldByName("COD_UF").AsString() + "|" + Row().FieldByName("COD_CIDA").AsString(), loja);
    EXPECT_TRUE(r.Pergunta);
    EXPECT_EQ(r.Mensagem, "Falta(m) preencher o(s) campo(s):\r\n* CNPJ\r\n\r\nDeseja gravar assim mesmo?");
    // Answered yes: saved as an expense without a document.
    ASSERT_EQ(regras->Gravar(ambiente, true).Resultado, TFornGravado::Gravado);
    // coalesce shows a null document as "-", so a null can be told from an empty text in the
    // result.
    EXPECT_EQ(mestre->Ler("select SIGLA, L06, coalesce(CGC, '-') from FORN01 where CODFORN = '" + regras->CodForn() + "'"),
              "D|0|-");
}

TEST_F(CadastroFornecedores, EscritaRecusadaNadaGrava)
{
    // gen_id with a step of 0 reads the generator without moving it. Comparing it along with the
    // row count shows that a refused save draws no code and leaves no gap in the numbering.
    const std::string antes = mestre->Ler("select count(*), gen_id(GEN_FORN01, 0) from FORN01");
    const struct {
        const char* campo;
        const char* valor;
        const char* mensagem;
    } casos[] = {
        {"COD_UF", "", "É necessário o preencimento do campo \"UF\"!"},
        {"COD_CIDA", "", "É necessário o preencimento do campo \"Cidade\"!"},
        {"GRUPO_FORN", "99", "Você deve selecionar um grupo de fornecedor válido!"},
    };
    for (const auto& c : casos) {
        NovoCompleto();
        Campo(c.campo, c.valor);
        // Goes straight to Gravar without VerificarAntesDeSalvar: the write has its own checks and
        // must hold even when the caller skips the earlier one.
        const TFornGravacao g = regras->Gravar(ambiente, false);
        EXPECT_EQ(g.Resultado, TFornGravado::Recusado) << c.campo;
        EXPECT_EQ(g.Recusa.Mensagem, c.mensagem);
        EXPECT_TRUE(g.Recusa.Erro);
        // After a refusal the user can correct the field and save again, so the edit is kept open.
        // A failure in the database, further down, ends it.
        EXPECT_TRUE(regras->Editando()) << "the row stays in edit";
        regras->Cancelar();
    }
    EXPECT_EQ(mestre->Ler("select count(*), gen_id(GEN_FORN01, 0) from FORN01"), antes);

    // A code drawn that another row already holds: the database's refusal is told, the edit cancelled, nothing kept.
    mestre->Escrever("alter sequence GEN_FORN01 restart with 0");
    NovoCompleto();
    const TFornGravacao g = regras->Gravar(ambiente, false);
    // Here the text is in the result's own Mensagem; a refusal by the rules puts it in Recusa
    // instead, so a caller has to look at Resultado first.
    EXPECT_EQ(g.Resultado, TFornGravado::ErroBanco);
    EXPECT_FALSE(g.Mensagem.empty());
    EXPECT_FALSE(regras->Editando());
    // Both sides are checked: the row that already held the code keeps its name, and the new
    // supplier exists under no code at all.
    EXPECT_EQ(mestre->Ler("select NOME from FORN01 where CODFORN = '000001'"), "MALHARIA BOA VISTA LTDA");
    EXPECT_EQ(mestre->Ler("select count(*) from FORN01 where NOME starting with 'TECIDOS'"), "0");
}

TEST_F(CadastroFornecedores, CargaLimpaODocumentoEHostilNaoAcha)
{
    mestre->Escrever("update FORN01 set CGC = '33.444.555/0001-72', DATA_CAD = '2020-01-01' where CODFORN = '000001'");
    mestre->Escrever("update FORN01 set CGC = '123.456.789-09' where CODFORN = '000005'");  // no state: refused
    TFornRecusa recusa;
    // Loading can write. The punctuated document is reduced to its digits and stored back, and
    // DATA_CAD moves from 2020-01-01 to 14/03/2026.
    ASSERT_TRUE(regras->Carregar(TFornBusca::Codigo, "000001", recusa));
    EXPECT_FALSE(recusa.Recusado) << recusa.Mensagem;
    EXPECT_EQ(mestre->Ler("select CGC, cast(DATA_CAD as date) from FORN01 where CODFORN = '000001'"),
              "33444555000172|14/03/2026");
    // The return value says only that the row was found. The tidying write was refused for the
    // missing state, which is told through recusa; the stored document keeps its punctuation and
    // the row is not left in edit.
    ASSERT_TRUE(regras->Carregar(TFornBusca::Codigo, "000005", recusa));
    EXPECT_EQ(recusa.Mensagem, "É necessário o preencimento do campo \"UF\"!");
    EXPECT_EQ(mestre->Ler("select CGC from FORN01 where CODFORN = '000005'"), "123.456.789-09");
    EXPECT_FALSE(regras->Editando());

    ASSERT_TRUE(regras->Carregar(TFornBusca::Documento, "33444555000172", recusa));
    EXPECT_EQ(regras->CodForn(), "000001");
    // Both texts would match every row if they became part of the SQL. They have to be compared as
    // plain values, find nothing, and leave no row current, not even the one loaded just before.
    for (const char* hostil : {"' or 1=1 --", "000001' or '1'='1"})
        EXPECT_FALSE(regras->Carregar(TFornBusca::Documento, hostil, recusa)) << hostil;
    EXPECT_FALSE(regras->Carregado());

    // The document of another supplier, and the customer whose data a new one may take.
    EXPECT_EQ(regras->DocumentoDeOutro("33444555000172", ""), "000001");
    // The second argument is the code to leave out. Without it the holder 000001 is reported; with
    // it a supplier does not clash with its own document, and the empty result means that nobody
    // else has it.
    EXPECT_EQ(regras->DocumentoDeOutro("33444555000172", "000001"), "");
    mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FANTASIA, SIGLA, CGC, INSCR, TELE, COD_UF, COD_CIDA, CEP, "
                     "BAIRRO, ENDE, OBS8VUZEL, VALOR4, FRETEPORCONTA) values ('000777', 'LOJA AÇÚCAR', 'AÇÚCAR', 'I', "
                     "'11222333000181', '110042490114', '1133334444', '35', '3509502', '13000000', 'CENTRO', "
                     "'RUA DOCE, 1', 'doce@acucar.invalid', 1058, 'D')");
    TFornCliente cliente;
    ASSERT_TRUE(regras->ClientePorDocumento("11222333000181", cliente));
    EXPECT_FALSE(regras->ClientePorDocumento("00000000191", cliente));
    // Looked up again because the miss in between used the same structure, so the copy below
    // starts from a customer that was just found.
    ASSERT_TRUE(regras->ClientePorDocumento("11222333000181", cliente));
    regras->Novo(false);
    // Fills the row that Novo opened. The customer's OBS8VUZEL ends up in the supplier's EMAIL,
    // and the copied data is enough to pass the check before saving.
    regras->CopiarCliente(cliente);
    EXPECT_EQ(Row().FieldByName("NOME").AsString() + "|" + Row().FieldByName("CGC").AsString() + "|" +
                  Row().FieldByName("INSCR").AsString() + "|" + Row().FieldByName("COD_CIDA").AsString() + "|" +
                  Row().FieldByName("EMAIL").AsString(),
              "LOJA AÇÚCAR|11222333000181|110042490114|3509502|doce@acucar.invalid");
    EXPECT_FALSE(regras->VerificarAntesDeSalvar(ambiente).Recusado);
}

TEST_F(CadastroFornecedores, DireitosDoUsuarioEAtualizacao)
{
    // The rights are looked up in MODULO for this operator, so the row inserted below must carry
    // the same number.
    estado::sessao.V_OPERADOR = 5;
    // Without a row of the module, nothing is allowed.
    TFornDireitos d = CadastroDeFornecedores_Direitos();
    EXPECT_FALSE(d.Incluir || d.Alterar || d.Excluir || d.Pesquisar);
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) values "
                     "(5, 'frmCadastroDeFornecedores', 'N', 'S', 'N', 'N', 'S')");
    // ENTRAR is N in this row and the other rights still count, so they do not depend on it.
    d = CadastroDeFornecedores_Direitos();
    EXPECT_TRUE(d.Incluir);
    EXPECT_FALSE(d.Alterar);
    EXPECT_FALSE(d.Excluir);
    EXPECT_TRUE(d.Pesquisar);

    // The upgrade gives every existing row of the register the four rights it always had, and nothing else.
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR) values "
                     "(6, 'frmCadastroDeVendedores', 'N', 'N', 'N', 'N', 'N')");
    {
        // The script runs on a connection of its own, which is closed before the table is read
        // back through the demo's connection.
        TIBCConnection c;
        esquema::Banco_Conectar(c, mestre->Arquivo(), {"SYSDBA", ""});
        esquema::Script_Aplicar(c, esquema::Pastas_RaizDoFonte() / "db" / "atualizacoes" /
                                       "0013_direitos_cadastro_fornecedores.sql");
        c.Disconnect();
    }
    EXPECT_EQ(mestre->Ler("select ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR from MODULO where USUARIO = 5 and "
                          "MODULO = 'frmCadastroDeFornecedores'"),
              "N|S|S|S|S");
    // The row of another module must stay as it was; an update without a condition on the module
    // would show up here.
    EXPECT_EQ(mestre->Ler("select INCLUIR, ALTERAR from MODULO where USUARIO = 6"), "N|N");
    // The same call now gives all four rights without a new session, so they are read from the
    // table and not remembered from the earlier call.
    d = CadastroDeFornecedores_Direitos();
    EXPECT_TRUE(d.Incluir && d.Alterar && d.Excluir && d.Pesquisar);
}

TEST_F(CadastroFornecedores, FichaImpressaEmPdf)
{
    TFornRecusa recusa;
    ASSERT_TRUE(regras->Carregar(TFornBusca::Codigo, "000001", recusa));
    // The report prints from the dataset of the rules object, so the supplier has to be loaded
    // before it is built.
    TRelatCadastroDeFornecedores rel(nullptr, regras->QryForn01);
    // Date and time are added into one value. Hour 9, minute 5 and second 7 are single digits, so
    // the expected 09:05:07 also proves the padding.
    rel.Cabecalho(EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7), "LOJA DO CENTRO", "ANA");
    const std::string arquivo = Temporaria() + "/fornecedor.pdf";
    rel.QuickRep1->ExportToPDF(arquivo);
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), 1);
    const std::string texto = pdf.Texto();
    // Only the presence of each text is checked, not its place on the page; a failure prints the
    // whole extracted text to show what was there instead.
    for (const char* esperado : {"Cadastro do fornecedor", "Data: 14/03/2026", "Hora: 09:05:07", "LOJA DO CENTRO",
                                 "Operador: ANA", "MALHARIA BOA VISTA LTDA", "33.444.555/0001-72", "CAMPINAS",
                                 "Telefone-2 :", "Regime tributário", "Regime Normal", "Representante", "MARCOS"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

} // namespace
