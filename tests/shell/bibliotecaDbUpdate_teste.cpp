/*
 * Checks the audit rows written when a user enters and leaves the program, and the update routine
 * when no column is registered. Login_AuditoriaEntrada inserts a row and keeps its key in the
 * vLoginAuditoria globals; Login_AuditoriaSaida uses that key to write the exit moment into the
 * same row. The clock moves only when a test calls Passar, so the expected moments can be computed
 * beforehand.
 */
#include "MestreDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/bibliotecaDbUpdate.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

using namespace shell;

namespace {

TEST(DbUpdate_Atualizar, SemColunaRegistradaVerdadeiroSemComando)
{
    TDMMaster* antes = DMMaster;
    DMMaster = nullptr;  // no connection: any statement would fail
    EXPECT_TRUE(DbUpdate_Atualizar("7Kd"));
    // The pointer is global and shared with other tests, so it is put back.
    DMMaster = antes;
}

// Logins and logouts of one run, the clock moving between them and never on a whole second.
class LoginAuditoria : public ComOsMestres {
protected:
    LoginAuditoria() : ComOsMestres(0.7) {}

    // The key globals outlive a test; a key left from an earlier one would make the logout without
    // a login look for a row.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        vLoginAuditoria_EndMac.clear();
        vLoginAuditoria_Versao.clear();
        vLoginAuditoria_Operacao.clear();
        vLoginAuditoria_Data = 0;
    }

    // The moment of the clock as the rows write it.
    std::string Momento() { return core::Sql_DataHoraTexto(relogio.Agora()); }
    // A TDateTime counts days, so seconds are divided by 86400: 61 seconds move it by about
    // 0.0007.
    void Passar(int segundos) { relogio.Avancar(segundos / 86400.0); }
};

TEST_F(LoginAuditoria, DuasTrocasDeUsuarioCadaSaidaNaSuaLinha)
{
    // No login row in this run: the logout changes nothing.
    mestre->Escrever("insert into AD_GERAL_TEXTO (COD_USR, NOME_TABELA, NOME_CAMPO, VALOR_NOVO) values "
                     "(0, 'LOGIN', 'ACESSO', null)");
    // The row inserted above has an open exit but belongs to no login of this run, so it shows
    // whether a logout without a key touches rows it should not.
    Login_AuditoriaSaida();
    EXPECT_EQ(mestre->Ler("select count(*) from AD_GERAL_TEXTO where VALOR_NOVO is not null"), "0");
    mestre->Escrever("delete from AD_GERAL_TEXTO");

    std::vector<std::string> entradas, saidas;
    for (int usuario : {1, 2, 3}) {
        vCodUsr = usuario;
        // Must come before the entry: the fixture starts with vIdMacLogin at -1, and the rows are
        // expected to hold an id above 0.
        ASSERT_TRUE(Login_RegistrarMac());
        entradas.push_back(Momento());
        ASSERT_TRUE(Login_AuditoriaEntrada());
        EXPECT_EQ(vLoginAuditoria_Operacao, "U");
        EXPECT_EQ(vLoginAuditoria_Versao, "7Kd1.2.3.0");
        EXPECT_EQ(vLoginAuditoria_Data, relogio.Agora());
        Passar(61);
        saidas.push_back(Momento());
        Login_AuditoriaSaida();  // the change of user, then the close
        Passar(1);
    }
    // Read only after the third logout, so that a later exit written over an earlier row would
    // show.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mestre->Ler("select OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, NOME_CAMPO, VALOR_ANTERIOR, "
                              "VALOR_NOVO, case when IDMACLOGIN > 0 then 'id' end from AD_GERAL_TEXTO "
                              "where COD_USR = " + std::to_string(i + 1)),
                  "U|LOGIN|7KD|ACESSO|" + entradas[size_t(i)] + "|" + saidas[size_t(i)] + "|id");
    }
    EXPECT_EQ(mestre->Ler("select count(*) from AD_GERAL_TEXTO"), "3");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(LoginAuditoria, LinhaQueNaoSeGravaDeixaAChaveAnterior)
{
    vCodUsr = 1;
    ASSERT_TRUE(Login_AuditoriaEntrada());
    const TDateTime data = vLoginAuditoria_Data;
    // Moves the clock so that a key taken from the failed entry would differ from the first one.
    Passar(5);
    FBibliotecaAuditoria = nullptr;  // nowhere to build the row
    EXPECT_FALSE(Login_AuditoriaEntrada());
    FBibliotecaAuditoria = host.get();
    EXPECT_EQ(vLoginAuditoria_Data, data);
    Login_AuditoriaSaida();
    // The exit lands in the first user's row, five seconds after its entry, because the failed
    // attempt left the key alone.
    EXPECT_EQ(mestre->Ler("select VALOR_NOVO from AD_GERAL_TEXTO"), Momento());
}

} // namespace
