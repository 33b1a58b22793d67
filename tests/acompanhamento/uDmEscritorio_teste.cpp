// The office data module on a real database: its connection from the station's record, the document types in
// their order, the generator and the read that never throws.
#include "acompanhamento/uDmEscritorio.h"
#include "acompanhamento/uDmMaster.h"
#include "acompanhamento/uFrmAtualVud.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace acompanhamento {
namespace {

// Fixture for the office module: the base class supplies the test database, its writer mestre and
// the test clock relogio; each test that needs the module makes it with Criar.
class Escritorio : public ComOsMestres {
protected:
    void TearDown() override
    {
        // The module goes before the base fixture tears down what it was built on.
        delete DmEscritorio;
        ComOsMestres::TearDown();
    }
    TDmEscritorio& Criar()
    {
        // The global is set before DoCreate runs, so TearDown still deletes the module when
        // DoCreate throws.
        DmEscritorio = new TDmEscritorio(nullptr);
        DmEscritorio->DoCreate();
        return *DmEscritorio;
    }
};

TEST_F(Escritorio, TiposDeDocumentoNaOrdemDoCaixa)
{
    // Codes are inserted out of order, with two rows of TP_DOC 4, one unlisted type and one null,
    // so neither insertion order nor code order alone gives the expected list.
    for (const char* sql : {"delete from TIPO_DOC",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('09', 'OUTRO', 7, 'S')",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('02', 'CHEQUE', 2, 'S')",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('05', 'POS', 3, 'S')",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('04', 'TEF', 4, 'S')",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('03', 'TEF 2', 4, 'S')",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'S')",
                            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('00', 'VALE', null, 'S')"})
        mestre->Escrever(sql);
    TDmEscritorio& dm = Criar();
    ASSERT_NE(DmMaster, nullptr);
    // Creation leaves the connection closed, yet the types can be read below from the client
    // dataset.
    EXPECT_FALSE(dm.ConexaoPrincipal.Connected());
    std::string ordem;
    for (TClientDataSet& t = DmMaster->cdsTipo_Doc; !t.Eof(); t.Next())
        ordem += t.FieldByName("Codigo").AsString() + "/" + t.FieldByName("LkIdOrder").AsString() + " ";
    // TP_DOC 1, 4, 3, 2 rank 1, 2, 3, 4; type 7 and null both rank 10. Ties go by code, so 03
    // precedes 04 though inserted after it.
    EXPECT_EQ(ordem, "01/1 03/2 04/2 05/3 02/4 00/10 09/10 ");
}

// Without the station configuration the connect is abandoned with the error box and the program told to end.
TEST_F(Escritorio, SemConfiguracaoDaEstacaoNaoConecta)
{
    ModalTeste::Escopo escopo;
    shell::vCfgCarregada = false;
    std::string aviso;
    // Registered before DoCreate, because the box is modal and is answered while DoCreate runs.
    ModalTeste::Registrar<TCaixaDeMensagem>([&](TCaixaDeMensagem& c) {
        aviso = c.Titulo() + ": " + c.Mensagem();
        c.Responder(IDOK);
    });
    auto* dm = new TDmEscritorio(nullptr);
    EXPECT_THROW(dm->DoCreate(), EAbort);
    delete dm;
    EXPECT_EQ(aviso, std::string("Erro: ") + cMsgErroDadosConexao);
    EXPECT_TRUE(Application->Terminated());
    // Process-wide state, put back for later tests; the checks above are EXPECT, so a failed one
    // still reaches these lines.
    shell::vCfgCarregada = true;
    Application->Reiniciar();
}

TEST_F(Escritorio, GeradorLidoSemMoverComIncrementoZero)
{
    TDmEscritorio& dm = Criar();
    TFDQuery q(dm.ConexaoPrincipal);
    dm.ConexaoPrincipal.Connect();
    // Values are compared with the one read here, since a Firebird generator is not undone by a
    // rollback.
    const int antes = DmMaster->GeneratorValue("GEN_CLIE01", 0, q);
    EXPECT_EQ(DmMaster->GeneratorValue("GEN_CLIE01", 0, q), antes);
    EXPECT_EQ(DmMaster->GeneratorValue("GEN_CLIE01", 5, q), antes + 5);
    EXPECT_FALSE(q.Active());
    // A name is never statement text.
    EXPECT_THROW(DmMaster->GeneratorValue("GEN_CLIE01, 1) FROM RDB$DATABASE --", 1, q), Exception);
    // The refused call moved nothing, though it asked for an increment of 1.
    EXPECT_EQ(DmMaster->GeneratorValue("GEN_CLIE01", 0, q), antes + 5);
}

// Three attempts a second apart, then the last failure in the log and false; rows come back as true.
TEST_F(Escritorio, ConsultaCdsNuncaLanca)
{
    mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1)");
    TDmEscritorio& dm = Criar();
    TFrmAtualVud form(nullptr);
    FrmAtualVud = &form;
    dm.ConexaoPrincipal.Connect();
    TFDQuery q(dm.ConexaoPrincipal);
    TClientDataSet cds;
    const long long antes = relogio.Dormido();
    EXPECT_FALSE(DmMaster->ConsultaCds(q, cds, "select * from TABELA_QUE_NAO_EXISTE"));
    // 3000 ms is three waits, so the last failed attempt is followed by one too.
    EXPECT_EQ(relogio.Dormido() - antes, 3000);
    EXPECT_NE(form.Memo1->Text().find("TABELA_QUE_NAO_EXISTE"), std::string::npos);
    EXPECT_TRUE(DmMaster->ConsultaCds(q, cds, "select CODIGO from TIPO_DOC"));
    // No rows also gives false, so false alone does not mean an error.
    EXPECT_FALSE(DmMaster->ConsultaCds(q, cds, "select CODIGO from TIPO_DOC where 1 = 0"));
    // Cleared before the local form it points to is destroyed.
    FrmAtualVud = nullptr;
}

} // namespace
} // namespace acompanhamento
