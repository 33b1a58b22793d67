/*
 * Checks the short customer form used during a sale, at two levels. The first tests call the rules
 * object without a window: finding or starting a record, reactivation, validation, saving with an
 * audit trail, dependants and purchase history. The later ones run the real dialog through
 * ConsultaCliente, with handlers that type and click while it is modal. Both share one seeded
 * database and read it back through its file, so they see what was really stored. The data module
 * and the dialog are globals, replaced for each test and released in reverse order.
 */
#include "UFrmVenda_CadCliente_Resumido_teste.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "estado/LojaParametros.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Linhas = std::vector<std::string>;

// Customers of every status, a seller with an inactive customer's CPF, states and cities, and the station's
// store in São Paulo.
class CadClienteBanco : public ComOsMestres {
protected:
    // The base fixture comes first because it provides the database. The settings and the data
    // module must be in place before any rules object or dialog is built on them.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'São Paulo', 'SP')",
                 "insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('33', 'Rio de Janeiro', 'RJ')",
                 "insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values "
                 "('3550308', '35', 'SÃO PAULO')",
                 "insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values "
                 "('3509502', '35', 'CAMPINAS')",
                 "insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values "
                 "('3304557', '33', 'RIO DE JANEIRO')",
                 "insert into AREA01 (CODAREA, LOCAL) values ('002', 'NORTE')",
                 "insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO')",
                 "insert into GCLI01 (CODGCLI, GCLI) values ('007', 'VAREJO')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO) values ('0001', 'ZE', '52998224725', "
                 "'A')",
             })
            mestre->Escrever(sql);
        // CODCLIE, NOME, SIGLA, CPF, CGC, TELE, TELE2, TELE3, COD_UF, COD_CIDA
        for (const char* linha : {
                 "'000010', 'MARIA DA SILVA', 'A', '11144477735', null, '11987654321', null, null, '35', '3550308'",
                 "'000011', 'JOSE INATIVO', 'I', '39053344705', null, null, null, '1133334444', '35', '3550308'",
                 "'000012', 'CASA APAGADA LTDA', 'E', null, '11222333000181', null, null, null, '35', '3509502'",
                 "'000013', 'ZE VENDEDOR', 'I', '52998224725', null, null, null, null, '35', '3550308'",
             })
            mestre->Escrever(std::string("insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, CGC, TELE, TELE2, TELE3, "
                                         "COD_UF, COD_CIDA, FRETEPORCONTA, TPCLIENT, TPFARMAC) values (") +
                             linha + ", 'E', 'S', 'N')");
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        const size_t loja = size_t(estado::Loja_Indice("01"));
        // The store arrays are indexed by position and not by code, so the index is obtained from
        // "01". These values are the source of the state, city and address defaults of a new
        // customer.
        estado::loja.vLoja01_COD_UF[loja] = "35";
        estado::loja.vLoja01_COD_CIDA[loja] = "3550308";
        estado::loja.vLoja01_CEP[loja] = "01001000";
        estado::loja.vLoja01_BAIRRO[loja] = "SE";
        estado::loja.vLoja01_ENDERECO[loja] = "PRACA DA SE, 1";
        shell::vLojaPar_FrmVenda_CadCliente_Resumido_Clie01Dep = true;
        dm.reset(NovoForm<TDMMasterClie01>(nullptr));
        // The previous module is remembered so that TearDown can put it back.
        dmAntes = DMMasterClie01;
        DMMasterClie01 = dm.get();
        dm->PreencheTableTipoDep();
        // Fixes the numbering: the next customer saved gets 000100, which several tests expect
        // literally. It also stays clear of the seeded codes 000010 to 000013.
        mestre->Escrever("alter sequence GEN_CLIE01 restart with 99");
    }
    void TearDown() override
    {
        // The global is restored before the module it pointed to is destroyed, and the database
        // goes last because the module was built on it.
        DMMasterClie01 = dmAntes;
        dm.reset();
        ComOsMestres::TearDown();
    }

    // Builds a rules object whose messages and questions go to lists instead of windows. The
    // answer is read when the question is asked, so a test can change resposta between two
    // searches on the same object. The callbacks capture the fixture, so the object must not
    // outlive the test.
    std::unique_ptr<TVenda_CadCliente_ResumidoRegras> Regras()
    {
        auto r = std::make_unique<TVenda_CadCliente_ResumidoRegras>(shell::DMMaster->IBServer);
        r->Avisar = [this](const std::string& t) { avisos.push_back(t); };
        r->Perguntar = [this](const std::string& t) {
            perguntas.push_back(t);
            return resposta;
        };
        r->Clie01DepVerificar();
        return r;
    }
    // Reads by the database file and not through the rules' own tables. Each row comes back as one
    // text with its columns joined by "|", and a null appears as <null>.
    Linhas Ler(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }

    std::unique_ptr<TDMMasterClie01> dm;
    TDMMasterClie01* dmAntes = nullptr;
    Linhas avisos, perguntas;
    bool resposta = true;
};

TEST(CadCliente_SqlLocaliza, ChavesTextosECampoInvalido)
{
    std::string sql;
    // The field name is accepted in any case and a quote in the value is doubled, so O'X stays
    // inside its literal.
    ASSERT_TRUE(CadCliente_SqlLocaliza("codclie", "O'X", sql));
    EXPECT_EQ(sql, "select * \r\nfrom CLIE01 \r\n where codclie = 'O''X'\r\n");
    ASSERT_TRUE(CadCliente_SqlLocaliza("CNPJ", "11222333000181", sql));
    EXPECT_EQ(sql, "select * \r\nfrom CLIE01 \r\n where CGC     = '11222333000181'\r\n");
    // The phone is reduced to its digits, "(11) 9876-5432" to 1198765432, and compared with all
    // three phone columns, because a customer may have given the number as any of them.
    ASSERT_TRUE(CadCliente_SqlLocaliza("Tele", "(11) 9876-5432", sql));
    EXPECT_EQ(sql, "select * \r\nfrom CLIE01 \r\n where (Tele='1198765432' or Tele2='1198765432' or "
                   "Tele3='1198765432')");
    EXPECT_FALSE(CadCliente_SqlLocaliza("NOME", "X", sql));
    EXPECT_EQ(CadCliente_MsgCampoInvalido("NOME"), "Não é possível fazer consulta pelo campo \"'NOME'\"!");
}

TEST(CadCliente_SintegraEndereco, SoHttpEHttps)
{
    EXPECT_EQ(CadCliente_SintegraEndereco(" https://sintegra.exemplo/consulta "), "https://sintegra.exemplo/consulta");
    EXPECT_EQ(CadCliente_SintegraEndereco("HTTP://sintegra.exemplo"), "HTTP://sintegra.exemplo");
    for (const char* ruim : {"", "file:///etc/passwd", "javascript:alert(1)", "C:\\sintegra.exe", "https://",
                             "ftp://x"})
        EXPECT_EQ(CadCliente_SintegraEndereco(ruim), "") << ruim;
}

TEST_F(CadClienteBanco, NovoRegistroComPadroesDoPerfil)
{
    // The profile changes only the default sex here. The remaining defaults in the list below must
    // be the same for all three.
    const struct { const char* perfil; const char* sexo; } casos[] = {{"", "M"}, {"XZK", "F"}, {"WJQ", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        estado::empresa.vEmpresaIni = c.perfil;
        auto r = Regras();
        // The code "-1" asks for a new record, which leaves the table in insert state with its
        // defaults filled in.
        ASSERT_TRUE(r->LocalizaCliente("CODCLIE", "-1"));
        TVirtualTable& t = r->CLIE01;
        EXPECT_EQ(t.State(), dsInsert);
        // Area 002 was inserted before 001, yet 001 is the default, so the choice does not follow
        // the order of insertion. State and city come from the store.
        const std::pair<const char*, const char*> esperados[] = {
            {"TPCLIENT", "S"}, {"TPFARMAC", "N"}, {"COD_UF", "35"}, {"COD_CIDA", "3550308"}, {"SEXO", c.sexo},
            {"CIVIL", "S"},    {"SIGLA", "A"},    {"CODAREA", "001"}, {"CODGCLI", "007"},  {"FRETEPORCONTA", "E"},
            {"NOTIFICA", "S"}, {"DESCVENDA", "0"}};
        for (const auto& [campo, valor] : esperados)
            EXPECT_EQ(t.FieldByName(campo).AsString(), valor) << campo;
        EXPECT_TRUE(r->vPessoaFisica);
        EXPECT_FALSE(r->vCampoObrigatorio_Endereco);
    }
    estado::empresa.vEmpresaIni = "QOX";
    auto r = Regras();
    ASSERT_TRUE(r->LocalizaCliente("CODCLIE", "-1"));
    EXPECT_EQ(r->CLIE01.FieldByName("CEP").AsString(), "01001000") << "QOX takes the store's address";
    EXPECT_EQ(r->CLIE01.FieldByName("ENDE").AsString(), "PRACA DA SE, 1");
}

TEST_F(CadClienteBanco, LocalizaPorCodigoCpfCnpjETelefone)
{
    auto r = Regras();
    TVirtualTable& t = r->CLIE01;
    // A customer that exists is opened for editing. The lkTele field shows the stored digits
    // 11987654321 as "(11) 98765 4321".
    ASSERT_TRUE(r->LocalizaCliente("cpf", "11144477735"));
    EXPECT_EQ(t.FieldByName("CODCLIE").AsString(), "000010");
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(t.FieldByName("lkTele").AsString(), "(11) 98765 4321");
    ASSERT_TRUE(r->LocalizaCliente("TELE", "(11) 3333-4444"));
    EXPECT_EQ(t.FieldByName("CODCLIE").AsString(), "000011") << "the third phone matches too";
    EXPECT_EQ(t.FieldByName("SIGLA").AsString(), "I") << "found by phone: opened unchanged";

    // A valid search without a match is still a success: it opens a new record that already
    // carries the document or phone looked for.
    ASSERT_TRUE(r->LocalizaCliente("CNPJ", "11444777000161"));
    EXPECT_EQ(t.State(), dsInsert);
    EXPECT_EQ(t.FieldByName("CGC").AsString(), "11444777000161");
    EXPECT_FALSE(r->vPessoaFisica) << "a new record by CNPJ is a legal person";
    EXPECT_TRUE(r->vCampoObrigatorio_Endereco);
    // The same object goes back from legal to natural person, so the flag is set by each new
    // record and does not stick from the CNPJ search before it.
    ASSERT_TRUE(r->LocalizaCliente("CPF", "93541134780"));
    EXPECT_EQ(t.FieldByName("CPF").AsString(), "93541134780");
    EXPECT_TRUE(r->vPessoaFisica);
    ASSERT_TRUE(r->LocalizaCliente("TELE", "(21) 99999-0000"));
    EXPECT_EQ(t.FieldByName("TELE").AsString(), "(21) 99999-0000") << "stored as typed until the save cleans it";

    // Only an unsupported field makes the search return false, and the reason is passed to Avisar.
    EXPECT_FALSE(r->LocalizaCliente("NOME", "MARIA"));
    EXPECT_EQ(avisos, (Linhas{"Não é possível fazer consulta pelo campo \"'NOME'\"!"}));
}

TEST_F(CadClienteBanco, ReativacaoPorDocumentoVendedorECancelamento)
{
    {
        auto r = Regras();
        // The way a customer is found decides: by code the inactive record opens as it is, by CPF
        // it is set active. The change exists only in the record being edited until it is saved.
        ASSERT_TRUE(r->LocalizaCliente("CODCLIE", "000011"));
        EXPECT_EQ(r->CLIE01.FieldByName("SIGLA").AsString(), "I") << "by code: unchanged";
        ASSERT_TRUE(r->LocalizaCliente("CPF", "39053344705"));
        EXPECT_EQ(r->CLIE01.FieldByName("SIGLA").AsString(), "A") << "inactive: without a question";
        EXPECT_TRUE(perguntas.empty());
    }
    EXPECT_EQ(Ler("select SIGLA from CLIE01 where CODCLIE = '000011'"), (Linhas{"I"}))
        << "a dialog that never saved leaves the reactivation undone";

    // Status E, unlike I, asks before it recovers the customer, and the answer starts as no.
    resposta = false;
    auto r = Regras();
    ASSERT_TRUE(r->LocalizaCliente("CNPJ", "11222333000181"));
    EXPECT_EQ(perguntas, (Linhas{"O cliente cadastrado sobre esse CPF/CNPJ\r\nfoi apagado, deseja recuperar esse "
                                 "cadastro?"}));
    EXPECT_EQ(r->CLIE01.State(), dsInsert) << "no: a new record";
    // The refused CNPJ is not carried into the new record. This differs from a CNPJ that matched
    // nothing, which is filled in.
    EXPECT_TRUE(r->CLIE01.FieldByName("CGC").IsNull());
    resposta = true;
    ASSERT_TRUE(r->LocalizaCliente("CNPJ", "11222333000181"));
    EXPECT_EQ(r->CLIE01.FieldByName("CODCLIE").AsString(), "000012");
    EXPECT_EQ(r->CLIE01.FieldByName("SIGLA").AsString(), "A");

    // Customer 000013 shares this CPF with seller 0001, so it is neither reactivated nor opened.
    // The user is warned and gets a new record.
    ASSERT_TRUE(r->LocalizaCliente("CPF", "52998224725"));
    EXPECT_EQ(avisos.back(), "O cliente cadastrado sobre esse CPF/CNPJ não está ativo,\r\npor está associado a um "
                             "vendedor é necessário verificar com o escritório!!");
    EXPECT_EQ(r->CLIE01.State(), dsInsert) << "a seller's customer is never reopened";
}

TEST_F(CadClienteBanco, ValidaCamposTextosEDecisao)
{
    auto r = Regras();
    ASSERT_TRUE(r->LocalizaCliente("CODCLIE", "-1"));
    TVirtualTable& t = r->CLIE01;
    // Runs the validation again on the record as it stands and keeps only the text lines, so each
    // check below sees just the changes made before it.
    auto linhas = [&r] {
        Linhas l;
        for (const auto& e : r->ValidaCampos_Erros())
            l.push_back(e.Linha);
        return l;
    };
    // One fault for each rule: a two-letter name, an identity number without its issuing body, no
    // sex, and a postal code of four digits instead of eight.
    t.FieldByName("NOME").AsString("AB");
    t.FieldByName("IDENT").AsString("123");
    t.FieldByName("SEXO").Clear();
    t.FieldByName("CEP").AsString("0100");
    EXPECT_EQ(linhas(), (Linhas{"* Não existe \"Nome\" tão pequeno.", "* Org.Exp.", "* Sexo",
                                "* \"CEP\" deve ter 8 números"}));
    t.FieldByName("NOME").AsString("");
    t.FieldByName("IDENT").Clear();
    t.FieldByName("SEXO").AsString("F");
    t.FieldByName("CEP").Clear();
    // State and city are required even for a natural person, while postal code, district and
    // street may be empty.
    t.FieldByName("COD_CIDA").Clear();
    t.FieldByName("COD_UF").Clear();
    EXPECT_EQ(linhas(), (Linhas{"* Nome", "* UF", "* Cidade"})) << "a natural person's empty address is no error";

    // Turns the record into a legal person with the invoice module on. CamposObrigatorios must run
    // after these changes, because it works out anew which fields are required, and the address
    // now joins them.
    r->PessoaFisica(false);
    shell::vLojaMod_UtilizarNFe = true;
    r->CamposObrigatorios();
    t.FieldByName("NOME").AsString("CASA NOVA LTDA");
    t.FieldByName("COD_UF").AsString("35");
    // 3304557 is Rio de Janeiro, in state 33, while the record says state 35.
    // CidadeNaoCorrespondeUF reports the mismatch; the error list does not mention it.
    t.FieldByName("COD_CIDA").AsString("3304557");
    t.FieldByName("INSCR").AsString(" ISENTO ");
    EXPECT_TRUE(r->CidadeNaoCorrespondeUF()) << "a city of another state";
    EXPECT_EQ(linhas(), (Linhas{"* CNPJ", "* CEP", "* Bairro", "* Endereço"}))
        << "ISENTO passes without the registration check";
    // The validation also writes to the record: " ISENTO " has lost its blanks.
    EXPECT_EQ(t.FieldByName("INSCR").AsString(), "ISENTO");
    t.FieldByName("INSCR").AsString("123");
    EXPECT_EQ(linhas()[1], "* \"Inscrição estadual\" não é válida");

    std::string texto;
    // The decision is a static function of the errors, the warnings and the profile. Errors win
    // over warnings: the result is Erro, and the warnings follow under their own heading in the
    // same text.
    EXPECT_EQ(TVenda_CadCliente_ResumidoRegras::ValidaCampos_Decidir({{"NOME", "* Nome"}, {"UF", "* UF"}}, "ADV",
                                                                     texto),
              TCadClienteDecisao::Erro);
    EXPECT_EQ(texto, "O(s) campo(s) abaixo possui erro no preenchimento:\r\n* Nome\r\n* UF\r\n\r\nAdvertência(s):\r\nADV");
}

TEST_F(CadClienteBanco, AdvertenciasDeMarketingPorPerfil)
{
    auto r = Regras();
    ASSERT_TRUE(r->LocalizaCliente("CODCLIE", "000010"));
    // Each marketing flag adds its fields to the warnings. The seeded customer has no e-mail,
    // postal code, district, street or birth date, so all five are named, in this order.
    shell::vPar_Clie01Marketing = true;
    shell::vPar_Clie01MarketingEmail = true;
    shell::vPar_Clie01MarketingNascimento = true;
    shell::vPar_Clie01MarketingEndereco = true;
    const std::string adv = r->ValidaCampos_Advertencias();
    EXPECT_EQ(adv, "O(s) seguinte(s) campo(s) é(são) necessário(s):\r\n * Email; \r\n * CEP; \r\n * Bairro; \r\n "
                   "* Endereco; \r\n * Dt. Nasc.");
    std::string texto;
    EXPECT_EQ(TVenda_CadCliente_ResumidoRegras::ValidaCampos_Decidir({}, adv, texto), TCadClienteDecisao::Perguntar);
    EXPECT_EQ(texto, adv + "\r\n\r\nDeseja continuar assim mesmo?");
    // The same warnings end differently by profile. Normally the user may go on after a question,
    // but WJQ refuses until the fields are filled. With neither errors nor warnings, the save
    // proceeds even there.
    estado::empresa.vEmpresaIni = "WJQ";
    EXPECT_EQ(TVenda_CadCliente_ResumidoRegras::ValidaCampos_Decidir({}, adv, texto), TCadClienteDecisao::Recusar);
    EXPECT_EQ(texto, adv + "\r\n\r\nPreencha os campos corretamente!");
    EXPECT_EQ(TVenda_CadCliente_ResumidoRegras::ValidaCampos_Decidir({}, "", texto), TCadClienteDecisao::Seguir);
}

TEST_F(CadClienteBanco, SalvarNovoEAlteradoComAuditoria)
{
    auto r = Regras();
    ASSERT_TRUE(r->LocalizaCliente("CODCLIE", "-1"));
    TVirtualTable& t = r->CLIE01;
    // The blanks and the phone's punctuation are there to be removed by the save, while the
    // accents must survive it.
    t.FieldByName("NOME").AsString("  JOÃO ÇAPATEIRO ");
    t.FieldByName("CPF").AsString("93541134780");
    t.FieldByName("TELE").AsString("(11) 91234-5678");
    std::string campo;
    ASSERT_TRUE(r->Salvar(campo));
    EXPECT_TRUE(r->vNovoCliente);
    EXPECT_EQ(t.FieldByName("CODCLIE").AsString(), "000100");
    // Besides the typed values, the save fills INSCR with ISENTO, the state and city names from
    // their codes, CONTACLI with the station's store and DATA_CAD with the business date.
    EXPECT_EQ(Ler("select NOME, INSCR, TELE, UF, CIDA, CONTACLI, NOTIFICA, cast(DATA_CAD as date) from CLIE01 where "
                  "CODCLIE = '000100'"),
              (Linhas{"JOÃO ÇAPATEIRO|ISENTO|11912345678|SP|SÃO PAULO|01|S|14/03/2026"}));
    EXPECT_EQ(Ler("select OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE from AD_GERAL_TEXTO"),
              (Linhas{"I|CLIE01|CODCLIE='000100'"}));

    // Edited: one row per changed column of the list, and the business date again.
    shell::vDataHoje = EncodeDate(2026, 3, 15);
    t.FieldByName("NOME").AsString("JOAO SAPATEIRO");
    t.FieldByName("TELE2").AsString("1133334444");
    // OBSPARENTE is saved but is not among the audited columns, so it gives no audit row. Only
    // NOME and TELE2 do, with their old and new values.
    t.FieldByName("OBSPARENTE").AsString("FORA DA LISTA");
    ASSERT_TRUE(r->Salvar(campo));
    EXPECT_TRUE(r->vNovoCliente) << "inserted by this dialog's first save";
    EXPECT_EQ(Ler("select NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO from AD_GERAL_TEXTO where OPERACAO = 'U' "
                  "order by NOME_CAMPO"),
              (Linhas{"NOME|'JOÃO ÇAPATEIRO'|'JOAO SAPATEIRO'", "TELE2|''|'1133334444'"}));
    EXPECT_EQ(Ler("select cast(DATA_CAD as date), OBSPARENTE from CLIE01 where CODCLIE = '000100'"),
              (Linhas{"15/03/2026|FORA DA LISTA"}));

    // A phone the cleaner refuses blocks the save and nothing of it is written.
    t.FieldByName("TELE3").AsString("12-345");
    t.FieldByName("NOME").AsString("OUTRO NOME");
    EXPECT_FALSE(r->Salvar(campo));
    // The refused field is named through the out parameter, so that a caller can lead the user to
    // it.
    EXPECT_EQ(campo, "TELE3");
    EXPECT_EQ(Ler("select NOME from CLIE01 where CODCLIE = '000100'"), (Linhas{"JOAO SAPATEIRO"}));
    // Still three: one insert and two updates from the earlier saves. The refused save added no
    // audit row, and the record stays in edit state so the phone can be corrected.
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO"), (Linhas{"3"}));
    EXPECT_EQ(t.State(), dsEdit);
}

TEST_F(CadClienteBanco, DependentesIdsGravadosUmaVez)
{
    // The existing id is 4 and not 1, so the expected 5 and 6 show that new dependants continue
    // after the customer's highest id and do not count rows.
    mestre->Escrever("insert into CLIE01_DEP (CODCLIE, ID_DEP, NOME, TIPO_DEP, DATA_CAD) values "
                     "('000010', 4, 'ANTIGO', 1, '2020-01-01')");
    auto r = Regras();
    ASSERT_TRUE(r->vExisteTabelaClie01_Dep);
    ASSERT_TRUE(r->LocalizaCliente("CODCLIE", "000010"));
    TVirtualTable& d = r->CdsClie01_Dep;
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.FieldByName("lkTipo_Dep").AsString(), "Conjugue");
    for (const char* nome : {"FILHO UM", "FILHO DOIS"}) {
        d.Append();
        d.FieldByName("NOME").AsString(nome);
        d.FieldByName("TIPO_DEP").AsInteger(2);
        d.Post();
    }
    d.Append();  // still being edited, with neither name nor birth date: left out
    // Settles the row still being edited before a save. Without a name or a birth date it is
    // dropped, so one old and two new rows remain and not four.
    r->Clie01DepFinalizarEdicao();
    EXPECT_EQ(d.RecordCount(), 3);
    std::string campo;
    ASSERT_TRUE(r->Salvar(campo));
    EXPECT_FALSE(r->vNovoCliente);
    EXPECT_EQ(Ler("select ID_DEP, NOME, TIPO_DEP from CLIE01_DEP where CODCLIE = '000010' order by ID_DEP"),
              (Linhas{"4|ANTIGO|1", "5|FILHO UM|2", "6|FILHO DOIS|2"}));
    // The second save of one dialog (labels, then save) updates the new rows instead of inserting them again.
    d.Last();
    d.Edit();
    d.FieldByName("NOME").AsString("FILHO DOIS JR");
    d.Post();
    ASSERT_TRUE(r->Salvar(campo));
    EXPECT_EQ(Ler("select ID_DEP, NOME from CLIE01_DEP where CODCLIE = '000010' order by ID_DEP"),
              (Linhas{"4|ANTIGO", "5|FILHO UM", "6|FILHO DOIS JR"}));

    // A saved dependant leaves the database at once.
    d.First();
    // Deleting takes two steps: Clie01DepApagarAtual removes the current row from the database,
    // and Delete then removes it from the table on screen. No Salvar is involved, so this is not
    // undone by leaving the form.
    ASSERT_TRUE(r->Clie01DepApagarAtual());
    d.Delete();
    EXPECT_EQ(Ler("select count(*) from CLIE01_DEP where ID_DEP = 4"), (Linhas{"0"}));
}

TEST_F(CadClienteBanco, DependenteQueFalhaImpedeOCommit)
{
    auto r = Regras();
    ASSERT_TRUE(r->LocalizaCliente("CODCLIE", "000010"));
    TVirtualTable& d = r->CdsClie01_Dep;
    d.Append();
    d.FieldByName("NOME").AsString("NOVO");
    d.FieldByName("TIPO_DEP").AsInteger(2);
    d.Post();
    r->CLIE01.FieldByName("NOME").AsString("MARIA ALTERADA");
    // The database refuses the new dependant.
    mestre->EscreverEsquema("create exception E_DEP 'dependente recusado'");
    mestre->EscreverEsquema("create trigger CLIE01_DEP_RECUSA for CLIE01_DEP before insert as begin "
                            "exception E_DEP; end");
    std::string campo;
    // Customer, audit and dependants are saved together or not at all: neither the new name nor an
    // audit row may remain.
    EXPECT_FALSE(r->Salvar(campo));
    EXPECT_EQ(Ler("select NOME from CLIE01 where CODCLIE = '000010'"), (Linhas{"MARIA DA SILVA"}));
    EXPECT_EQ(Ler("select count(*) from AD_GERAL_TEXTO"), (Linhas{"0"}));
    EXPECT_TRUE(d.FieldByName("ID_DEP").IsNull()) << "no id for a row that was not written";
    // With the trigger gone, the same object saves without anything being typed again. The
    // dependant then gets id 1, so the failed attempt used up no number.
    mestre->EscreverEsquema("drop trigger CLIE01_DEP_RECUSA");
    ASSERT_TRUE(r->Salvar(campo));
    EXPECT_EQ(Ler("select C.NOME, D.ID_DEP from CLIE01 C join CLIE01_DEP D on D.CODCLIE = C.CODCLIE"),
              (Linhas{"MARIA ALTERADA|1"}));
}

TEST_F(CadClienteBanco, HistoricoComDevolucoesNegativas)
{
    for (const char* sql : {
             "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO) values ('0002', 'ANA', 'A')",
             "insert into PROD01 (CODPROD, DESCR, REFE) values ('00001', 'CAMISA', 'R1')",
             "insert into PEDI01 (PEDIDO, DATA, VENDEDOR, CODFORN, TIPO) values ('P1', '2026-03-01', '0002', "
             "'000010', '1')",
             "insert into PEDI01 (PEDIDO, DATA, VENDEDOR, CODFORN, TIPO) values ('P2', '2026-03-05', '0002', "
             "'000010', '1')",
             "insert into PEDI01 (PEDIDO, DATA, VENDEDOR, CODFORN, TIPO) values ('P3', '2026-03-06', '9999', "
             "'000010', '1')",
             "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE, PRECO) values ('P1', '01', '00001', '001', '1', 2, "
             "10.5)",
             "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE, PRECO) values ('P2', '01', '00001', '001', '5', 1, "
             "10.5)",
             "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE, PRECO) values ('P3', '01', '00001', '001', '1', 1, "
             "10.5)",
         })
        mestre->Escrever(sql);
    // Item type 5 is a return and counts negative: P2 shows -1 and -10,50, while P1 is a sale of 2
    // * 10.5 = 21,00. P3 has seller 9999, who is not in VEND01, and so drops out of the history.
    auto r = Regras();
    ASSERT_TRUE(r->LocalizaCliente("CODCLIE", "000010"));
    Linhas l;
    TVirtualTable& v = r->cdsVendaItem;
    for (v.First(); !v.Eof(); v.Next())
        l.push_back(v.FieldByName("Pedido").AsString() + "|" + v.FieldByName("lkCodigo").AsString() + "|" +
                    v.FieldByName("lkVend01_Nome").AsString() + "|" + v.FieldByName("Qtdade").AsString() + "|" +
                    v.FieldByName("lkPrecoTotal").DisplayText());
    EXPECT_EQ(l, (Linhas{"P2|00001001|ANA|-1|-10,50", "P1|00001001|ANA|2|21,00"}))
        << "newest first; an order whose seller is unknown is not listed";
}

// ---- the dialog

class CadClienteTela : public CadClienteBanco {
protected:
    // The dialog is created after the base SetUp because it needs the database and the customer
    // data module that are made there.
    void SetUp() override
    {
        CadClienteBanco::SetUp();
        FrmVenda_CadCliente_Resumido = NovoForm<TFrmVenda_CadCliente_Resumido>(nullptr);
    }
    void TearDown() override
    {
        // The dialog goes first, while the data module and the database it uses still exist.
        delete FrmVenda_CadCliente_Resumido;
        CadClienteBanco::TearDown();
    }
    // Replaces the whole text of a control at once, without key events. Nothing that reacts to
    // leaving a field happens by itself, so the tests call the exit handlers where they need them.
    static void Digitar(TWinControl* c, const std::string& texto)
    {
        c->SetFocus();
        c->Text(texto);
    }

    ModalTeste::Escopo escopo;
};

// Keys typed into the grid's own cell editor, as the keyboard sends them.
void TeclarNaCelula(TDBGrid* g, const std::string& texto)
{
    ASSERT_TRUE(g->Editor());
    for (const QChar ch : QString::fromStdString(texto)) {
        // For Latin-1 characters Qt's key code equals the capital letter's code: "o" gives 0x4F
        // and "ã" gives 0xC3. Other characters go as an unknown key, and the event's text carries
        // the real character either way.
        const char16_t m = ch.toUpper().unicode();
        const int tecla = ch == u' ' ? int(Qt::Key_Space) : m < 0x100 ? int(m) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(g->Editor(), &press);
        QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(g->Editor(), &solta);
    }
}

void EnterNaCelula(TDBGrid* g)
{
    ASSERT_TRUE(g->Editor());
    // Only the press is sent. The grid leaves the cell on it and, in these tests, the date editor
    // takes over the focus, so a release would be meant for a control no longer in use.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(g->Editor(), &press);
}

TEST_F(CadClienteTela, DependenteDigitadoComEnterAteGravar)
{
    mestre->Escrever("insert into CLIE01_DEP (CODCLIE, ID_DEP, NOME, TIPO_DEP, DATA_CAD) values "
                     "('000010', 1, 'ANTIGO', 1, '2020-01-01')");
    // The handler is stored now and runs later, inside ConsultaCliente, while the dialog is modal.
    // It must close the dialog itself, here by the OK button at its end.
    ModalTeste::Registrar<TFrmVenda_CadCliente_Resumido>([](TFrmVenda_CadCliente_Resumido& f) {
        ASSERT_TRUE(f.PnlGrid2->Visible());
        TVirtualTable& d = f.Regras().CdsClie01_Dep;
        ASSERT_EQ(d.RecordCount(), 1);
        // The arrow on the last kept row appends nothing.
        f.DBGrid7->SetFocus();
        f.DBGrid7->PressionarTecla(VK_DOWN);
        EXPECT_EQ(d.RecordCount(), 1);
        EXPECT_EQ(d.State(), dsBrowse);
        f.DBGrid7->PressionarTecla(VK_DELETE, {ssCtrl});
        EXPECT_EQ(d.RecordCount(), 1) << "Ctrl+Delete deletes no row";

        ModalTeste::Clicar(*f.BtnClie01Dep_Novo);
        ASSERT_EQ(d.State(), dsInsert);
        EXPECT_EQ(f.DBGrid7->SelectedColumn()->FieldName(), "NOME") << "the id column is passed by";
        // The first key opens the cell editor upper-cased; the name is kept upper-cased whole.
        f.DBGrid7->PressionarTecla('J', {}, u'j');
        TeclarNaCelula(f.DBGrid7, "oão da conceição");
        EnterNaCelula(f.DBGrid7);
        ASSERT_TRUE(f.DBDateEdit1->Visible());
        EXPECT_TRUE(f.DBDateEdit1->Focused());
        f.DBDateEdit1->Digitar("01022015");
        // Enter leads from name to birth date to kind. Each editor hides as the next one appears
        // over its cell, which the checks on Visible and Focused follow.
        f.DBDateEdit1->PressionarTecla(VK_RETURN, {}, u'\r');
        EXPECT_FALSE(f.DBDateEdit1->Visible());
        ASSERT_TRUE(f.DBLookupComboBox1->Visible());
        EXPECT_TRUE(f.DBLookupComboBox1->Focused());
        EXPECT_EQ(f.DBLookupComboBox1->Text(), "Filho(a)") << "a new dependant starts as a child";
        // The suggested kind is emptied first so that the typed one replaces it. "NETO(A)" in
        // capitals still matches "Neto(a)", which is stored as kind 6.
        f.DBLookupComboBox1->Text("");
        f.DBLookupComboBox1->Digitar("NETO(A)");
        f.DBLookupComboBox1->PressionarTecla(VK_RETURN, {}, u'\r');
        EXPECT_FALSE(f.DBLookupComboBox1->Visible());
        EXPECT_EQ(d.State(), dsBrowse) << "Enter on the kind keeps the row";
        EXPECT_EQ(d.RecordCount(), 2);
        EXPECT_EQ(d.FieldByName("NOME").AsString(), "JOÃO DA CONCEIÇÃO");
        EXPECT_EQ(d.FieldByName("NASC").AsString(), "01/02/2015");
        EXPECT_EQ(d.FieldByName("lkTipo_Dep").AsString(), "Neto(a)");
        EXPECT_TRUE(f.BtnClie01Dep_Novo->Enabled());
        ModalTeste::Clicar(*f.btnOK);
    });
    EXPECT_TRUE(FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "CODCLIE", "000010", false));
    // The new dependant follows the existing id 1 as id 2. The older one comes back untouched, its
    // missing birth date still null.
    EXPECT_EQ(Ler("select ID_DEP, NOME, NASC, TIPO_DEP from CLIE01_DEP where CODCLIE = '000010' order by ID_DEP"),
              (Linhas{"1|ANTIGO|<null>|1", "2|JOÃO DA CONCEIÇÃO|01/02/2015|6"}));
}

TEST_F(CadClienteTela, TipoForaDaTabelaLimpoEEscFecha)
{
    ModalTeste::Registrar<TFrmVenda_CadCliente_Resumido>([](TFrmVenda_CadCliente_Resumido& f) {
        TVirtualTable& d = f.Regras().CdsClie01_Dep;
        ModalTeste::Clicar(*f.BtnClie01Dep_Novo);
        f.DBGrid7->PressionarTecla('A', {}, u'a');
        EnterNaCelula(f.DBGrid7);
        // Enter on an empty birth date goes on to the kind, so the date is not compulsory.
        f.DBDateEdit1->PressionarTecla(VK_RETURN, {}, u'\r');
        ASSERT_TRUE(f.DBLookupComboBox1->Focused());
        f.DBLookupComboBox1->Text("");
        f.DBLookupComboBox1->Digitar("TIO");
        f.DBLookupComboBox1Exit();  // the focus leaving it (no focus events offscreen)
        f.DBGrid7->SetFocus();
        EXPECT_FALSE(f.DBLookupComboBox1->Visible());
        EXPECT_EQ(d.State(), dsInsert);
        EXPECT_TRUE(d.FieldByName("TIPO_DEP").IsNull()) << "a kind not in the kinds table is cleared";
        EXPECT_EQ(d.FieldByName("lkTipo_Dep").AsString(), "");
        // Space on the kind column drops the list of kinds.
        core::DBGrid_SelecionaColuna(f.DBGrid7, "lkTipo_Dep");
        f.DBGrid7->PressionarTecla(VK_SPACE, {}, u' ');
        EXPECT_TRUE(f.DBLookupComboBox1->Focused());
        EXPECT_TRUE(f.DBLookupComboBox1->DroppedDown());
        f.DBLookupComboBox1->DroppedDown(false);
        f.DBGrid7->SetFocus();
        // Esc in the grid ends the whole dialog and not just the row being typed, so the
        // unfinished dependant must not reach the database.
        f.DBGrid7->PressionarTecla(VK_ESCAPE, {}, u'\x1b');
    });
    EXPECT_FALSE(FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "CODCLIE", "000010", false))
        << "Esc in the grid closes the dialog";
    EXPECT_EQ(Ler("select count(*) from CLIE01_DEP"), (Linhas{"0"}));
}

TEST_F(CadClienteTela, NovoClienteSalvoPelaTela)
{
    ModalTeste::Registrar<TFrmVenda_CadCliente_Resumido>([](TFrmVenda_CadCliente_Resumido& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Dados do Cliente");
        // The defaults of a new record reach the controls: the codes 35 and 3550308 appear as
        // their names, and the customer code cannot be typed because the save assigns it.
        EXPECT_TRUE(f.NomeCliente->Focused());
        EXPECT_TRUE(f.cbPessoaFisica->Checked());
        EXPECT_EQ(f.dbCodUF->Text(), "SP");
        EXPECT_EQ(f.dbCodCida->Text(), "SÃO PAULO");
        EXPECT_EQ(f.dbSexo->ItemIndex(), 0);
        EXPECT_FALSE(f.dbCodClie->Enabled());
        Digitar(f.NomeCliente, "JOSÉ DA CONCEIÇÃO");
        // The punctuation of the CPF is for typing only; the database must receive the eleven
        // digits.
        Digitar(f.dbCpf, "935.411.347-80");
        Digitar(f.dbTele, "(11) 91234-5678");
        // Called directly because Digitar causes no exit. The formatted phone is for display, and
        // the value read after the save is digits again.
        f.dbTeleExit(f.dbTele);
        EXPECT_EQ(f.dbTele->Text(), "(11) 91234 5678") << "the phone shows formatted once left";
        ModalTeste::Clicar(*f.btnOK);
    });
    EXPECT_TRUE(FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "CODCLIE", "-1", true));
    // The results are read after the dialog has closed, so they must not depend on the form still
    // being shown.
    EXPECT_EQ(FrmVenda_CadCliente_Resumido->getCodclie(), "000100");
    EXPECT_EQ(FrmVenda_CadCliente_Resumido->getNome(), "JOSÉ DA CONCEIÇÃO");
    EXPECT_EQ(FrmVenda_CadCliente_Resumido->getTele(), "11912345678");
    EXPECT_TRUE(FrmVenda_CadCliente_Resumido->getNovoCliente());
    EXPECT_EQ(Ler("select CPF, INSCR, SEXO from CLIE01 where CODCLIE = '000100'"),
              (Linhas{"93541134780|ISENTO|M"}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CadClienteTela, ErrosNaCaixaEFocoNoPrimeiro)
{
    ModalTeste::Registrar<TFrmVenda_CadCliente_Resumido>([](TFrmVenda_CadCliente_Resumido& f) {
        Digitar(f.NomeCliente, "AB");
        Digitar(f.dbTele, "1133334444");
        // The focus is moved away from the name on purpose, so that finding it there after OK
        // proves that the error sent it back.
        f.dbCep->SetFocus();
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_TRUE(f.NomeCliente->Focused());
        // With errors the click on OK leaves the dialog open. It has to be cancelled explicitly,
        // otherwise the modal call would not end.
        EXPECT_EQ(f.ModalResult(), mrNone);
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_FALSE(FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "CODCLIE", "-1", false));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    // 52 characters are the heading's 50 plus its line break. The search that follows wants a
    // further "* " after the name error, so several errors must come in one box.
    EXPECT_EQ(gravador.Ultima().texto.substr(0, 52), "O(s) campo(s) abaixo possui erro no preenchimento:\r\n");
    EXPECT_NE(gravador.Ultima().texto.find("* Não existe \"Nome\" tão pequeno.\r\n* "), std::string::npos)
        << gravador.Ultima().texto;
    // The four seeded customers and no fifth: a refused record leaves nothing behind.
    EXPECT_EQ(Ler("select count(*) from CLIE01"), (Linhas{"4"}));
}

TEST_F(CadClienteTela, CancelarDesfazReativacao)
{
    ModalTeste::Registrar<TFrmVenda_CadCliente_Resumido>([](TFrmVenda_CadCliente_Resumido& f) {
        // The dialog already shows the customer as active, but this exists only in its uncommitted
        // edit. Cancelling must leave the stored status I.
        EXPECT_EQ(f.CLIE01().FieldByName("SIGLA").AsString(), "A");
        EXPECT_EQ(f.EditCNPJ->Text(), "39053344705");
        EXPECT_FALSE(f.EditCNPJ->Enabled());
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_FALSE(FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "CPF", "39053344705", false));
    EXPECT_EQ(Ler("select SIGLA from CLIE01 where CODCLIE = '000011'"), (Linhas{"I"}));

    // With the dialog still made, the row is free: another station can change it.
    Banco_Escrever(mestre->Arquivo(), "update CLIE01 set NOME = 'LIVRE' where CODCLIE = '000011'");

    // Closed by its caption button: the same.
    ModalTeste::Registrar<TFrmVenda_CadCliente_Resumido>([](TFrmVenda_CadCliente_Resumido& f) {
        // The second search reads the row again: it finds the name written from outside after the
        // first cancel, not the values the dialog held before.
        EXPECT_EQ(f.CLIE01().FieldByName("NOME").AsString(), "LIVRE");
        ModalTeste::Clicar(*f.btnClose);
    });
    EXPECT_FALSE(FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "CPF", "39053344705", false));
    // A write from outside succeeds again, so closing by the caption button has also released the
    // row. Name and status then show that nothing of the dialog's edit was stored.
    Banco_Escrever(mestre->Arquivo(), "update CLIE01 set NOME = 'LIVRE DE NOVO' where CODCLIE = '000011'");
    EXPECT_EQ(Ler("select SIGLA, NOME from CLIE01 where CODCLIE = '000011'"), (Linhas{"I|LIVRE DE NOVO"}));
}

TEST_F(CadClienteTela, CampoDeConsultaInvalidoNaoAbre)
{
    // The rules' message is shown, and EAbort then ends the call before the dialog opens, so a
    // caller must expect this exception besides the true and false results.
    EXPECT_THROW(FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "NOME", "X", false), EAbort);
    EXPECT_EQ(gravador.Textos(), (Linhas{"Não é possível fazer consulta pelo campo \"'NOME'\"!"}));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(CadClienteTela, CepPeloServicoCortaBairroEEndereco)
{
    ServidorHttpFalso http;
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString("WebServCep_Endereco", http.Url("/correio"));
    }
    // The answer is bound to the path with the digits only, so "13.010-000" must be asked for as
    // 13010000.
    http.Responder("/correio/ws/13010000/xml",
                   {200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>13010-000</cep>"
                         "<logradouro>Avenida Governador Doutor Ademar Pereira de Barros do Jardim Botânico Norte"
                         "</logradouro><bairro>Jardim Nossa Senhora Auxiliadora</bairro><cidade>Campinas</cidade>"
                         "<uf>SP</uf><ibge>3509502</ibge></xmlcep>"});
    ModalTeste::Registrar<TFrmVenda_CadCliente_Resumido>([](TFrmVenda_CadCliente_Resumido& f) {
        Digitar(f.dbCep, "13.010-000");
        // Leaving the postal code starts the lookup, which fills city, district and street before
        // the focus moves on to the street.
        f.dbCepExit(f.dbCep);
        EXPECT_EQ(f.dbCodCida->Text(), "CAMPINAS");
        // The texts are put in capitals and cut to what is kept: 20 characters of the district and
        // 60 of the street, both longer in the answer.
        EXPECT_EQ(f.dbBairro->Text(), "JARDIM NOSSA SENHORA");
        EXPECT_EQ(f.dbEnde->Text(),
                  "AVENIDA GOVERNADOR DOUTOR ADEMAR PEREIRA DE BARROS DO JARDIM");
        EXPECT_TRUE(f.dbEnde->Focused());
        EXPECT_TRUE(f.btnCep->Enabled());
        ModalTeste::Clicar(*f.btnCancelar);
    });
    FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "CODCLIE", "-1", false);
    // Exactly one request: the step from one field to the next and the cancel must not ask the
    // service again.
    EXPECT_EQ(http.Pedidos(), (Linhas{"/correio/ws/13010000/xml"}));
}

TEST_F(CadClienteTela, EtiquetasSalvaAntesOuSoAbre)
{
    Linhas chamadas;
    // The label window is replaced by a recorder. The brackets make an empty customer code visible
    // as "[]".
    CadCliente_Etiqueta = [&chamadas](TForm*, const std::string& cod) { chamadas.push_back("[" + cod + "]"); };
    ModalTeste::Registrar<TFrmVenda_CadCliente_Resumido>([](TFrmVenda_CadCliente_Resumido& f) {
        ModalTeste::Clicar(*f.btnEtiquetas);  // blank name: opens without saving
        Digitar(f.NomeCliente, "SEM DOCUMENTO");
        // With a name but neither CPF nor CNPJ the labels are refused with a message, so this
        // click adds no entry to chamadas.
        ModalTeste::Clicar(*f.btnEtiquetas);
        Digitar(f.dbCpf, "93541134780");
        // Now the click saves first and passes on the new code 000100. OK then saves the same
        // record a second time.
        ModalTeste::Clicar(*f.btnEtiquetas);
        ModalTeste::Clicar(*f.btnOK);
    });
    EXPECT_TRUE(FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "CODCLIE", "-1", false));
    EXPECT_EQ(chamadas, (Linhas{"[]", "[000100]"}));
    EXPECT_TRUE(FrmVenda_CadCliente_Resumido->getNovoCliente()) << "inserted by the labels' save, then updated";
    EXPECT_EQ(gravador.Textos(), (Linhas{"Não é possível imprimir etiqueta sem preencher o CPF ou CNPJ!"}));
    EXPECT_EQ(Ler("select count(*) from CLIE01 where NOME = 'SEM DOCUMENTO'"), (Linhas{"1"}))
        << "the second save updates the row the label save inserted";
    // The second save changed no audited column, so the insert remains the only audit row.
    EXPECT_EQ(Ler("select OPERACAO from AD_GERAL_TEXTO"), (Linhas{"I"}));
}

TEST_F(CadClienteTela, ConsultaWebPreencheEmpresaNova)
{
    ServidorHttpFalso http;
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString("WebServCnpj_Endereco", http.Url("/base"));
        reg.WriteString("WebServCep_Endereco", http.Url("/correio"));
    }
    http.Responder("/base/v1/cnpj/11444777000161",
                   {200, R"({"status": "OK", "message": "", "tipo": "MATRIZ", "nome": "CASA DAS TINTAS LTDA",
                      "fantasia": "CASA DAS TINTAS", "cnpj": "11.444.777/0001-61", "porte": "ME",
                      "natureza_juridica": "206-2", "cep": "01.001-000", "logradouro": "PRACA DA SE", "numero": "10",
                      "complemento": "", "bairro": "SE", "municipio": "SAO PAULO", "uf": "SP", "email": "a@b.com",
                      "telefone": "(11) 3333-4444", "situacao": "ATIVA"})"});
    http.Responder("/correio/ws/01001000/xml",
                   {200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>01001-000</cep><logradouro>Praça da "
                         "Sé</logradouro><bairro>Sé</bairro><cidade>São Paulo</cidade><uf>SP</uf><ibge>3550308</ibge>"
                         "</xmlcep>"});
    shell::vPar_ParticConsultaCnpjCpfNaReceita = true;
    // The dialog made in SetUp dates from before the setting was turned on, so it is replaced by a
    // new one. TearDown then deletes this new one through the same global.
    delete FrmVenda_CadCliente_Resumido;
    FrmVenda_CadCliente_Resumido = NovoForm<TFrmVenda_CadCliente_Resumido>(nullptr);
    ModalTeste::Registrar<TFrmVenda_CadCliente_Resumido>([](TFrmVenda_CadCliente_Resumido& f) {
        // A new company by its CNPJ is looked up at once.
        EXPECT_TRUE(f.pnlConsultaCnpjCpf->Visible());
        TVirtualTable& t = f.CLIE01();
        EXPECT_EQ(t.FieldByName("NOME").AsString(), "CASA DAS TINTAS LTDA");
        EXPECT_EQ(t.FieldByName("FANTASIA").AsString(), "CASA DAS TINTAS");
        EXPECT_EQ(t.FieldByName("CGC").AsString(), "11444777000161");
        // The company's data names the city without accents and has no code for it. 3550308 is the
        // code given in the postal code service's answer.
        EXPECT_EQ(t.FieldByName("COD_CIDA").AsString(), "3550308");
        EXPECT_EQ(t.FieldByName("TELE").AsString(), "1133334444");
        // The e-mail is kept in the column OBS8VUZEL, and the phone loses its punctuation already
        // when it is filled in.
        EXPECT_EQ(t.FieldByName("OBS8VUZEL").AsString(), "a@b.com");
        EXPECT_EQ(f.NomeCliente->Text(), "CASA DAS TINTAS LTDA");
        EXPECT_FALSE(f.cbPessoaFisica->Checked());
        EXPECT_TRUE(f.NomeCliente->Focused());
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_FALSE(FrmVenda_CadCliente_Resumido->ConsultaCliente(&principal.principal, "CNPJ", "11444777000161", false));
    // Only the first request is fixed: the company lookup comes before any postal code lookup.
    EXPECT_EQ(http.Pedidos().front(), "/base/v1/cnpj/11444777000161");
}

TEST_F(CadClienteTela, SintegraSoComEnderecoWeb)
{
    NavegadorCadCliente n;
    // Qt now hands addresses of these two schemes to the recorder instead of a browser. "file" is
    // registered as well, so that a wrongly opened local file would show up in the list.
    QDesktopServices::setUrlHandler("https", &n, "Abrir");
    QDesktopServices::setUrlHandler("file", &n, "Abrir");
    auto configurar = [](const std::string& v) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString("Sintegra_Endereco", v);
    };
    configurar("file:///bin/sh");
    FrmVenda_CadCliente_Resumido->imgSintegraClick(nullptr);
    configurar("https://sintegra.exemplo/consulta");
    FrmVenda_CadCliente_Resumido->imgSintegraClick(nullptr);
    // The handlers point to a local object and must be removed before it is destroyed at the end
    // of the test.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    // Two clicks but one opened address: the file address was dropped without reaching the
    // desktop.
    EXPECT_EQ(n.abertos, (Linhas{"https://sintegra.exemplo/consulta"}));
}

} // namespace
