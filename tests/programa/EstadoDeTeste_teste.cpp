// The test state of the test main over every level this program stands on: what a test changes goes back.
#include "apoio/EstadoDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "programa/uFrmSplash.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(EstadoDeTeste, CadaNivelVoltaComoEstavaAntes)
{
    for (const char* parte : {"Relogio", "Application", "Screen", "estado", "core: SQL", "core: ganchos",
                              "core: valores", "shell: modulos", "shell: ganchos", "shell: valores", "programa"}) {
        const auto partes = EstadoDeTeste_Partes();
        EXPECT_NE(std::find(partes.begin(), partes.end(), parte), partes.end()) << parte;
    }

    Relogio* const relogioAntes = &Relogio::Atual();
    const bool terminadoAntes = Application->Terminated();
    TForm* const principalAntes = Application->MainForm();
    const TCursor cursorAntes = Screen->Cursor();
    const auto tabelasAntes = shell::vDbTabelas;
    const int cacheAntes = core::Sql_ServidorLeiturasCache;
    const bool mensagensAntes = core::Sql_ErroMensagens;
    const auto* moduloAntes = shell::DMMaster;
    const auto* configAntes = shell::vConfigServer;
    const std::string lojaAntes = shell::vCfg_LOJA;
    const int usuarioAntes = shell::vCodUsr;
    const bool ganchoAntes = bool(core::Db_ConexaoPrincipal);

    const auto restaurar = EstadoDeTeste_Salvar();
    RelogioDeTeste relogio(46000);
    Relogio::Definir(&relogio);
    Application->Terminate();
    TForm principal(nullptr);
    Application->MainForm(&principal);
    Screen->Cursor(crHourGlass);
    shell::vDbTabelas = {"TABELA_DE_OUTRO_BANCO"};
    core::Sql_ServidorLeiturasCache = 7;
    core::Sql_ErroMensagens = !mensagensAntes;
    shell::TDMMaster dm(nullptr);
    shell::DMMaster = &dm;
    shell::TConfigServer config;
    shell::vConfigServer = &config;
    shell::vCfg_LOJA = "99";
    shell::vCodUsr = 4321;
    core::Db_ConexaoPrincipal = nullptr;
    if (!ganchoAntes)
        core::Db_ConexaoPrincipal = [] { return static_cast<TIBCConnection*>(nullptr); };
    restaurar();

    EXPECT_EQ(&Relogio::Atual(), relogioAntes);
    EXPECT_EQ(Application->Terminated(), terminadoAntes);
    EXPECT_EQ(Application->MainForm(), principalAntes);
    EXPECT_EQ(Screen->Cursor(), cursorAntes);
    EXPECT_EQ(shell::vDbTabelas, tabelasAntes);
    EXPECT_EQ(core::Sql_ServidorLeiturasCache, cacheAntes);
    EXPECT_EQ(core::Sql_ErroMensagens, mensagensAntes);
    EXPECT_EQ(shell::DMMaster, moduloAntes);
    EXPECT_EQ(shell::vConfigServer, configAntes);
    EXPECT_EQ(shell::vCfg_LOJA, lojaAntes);
    EXPECT_EQ(shell::vCodUsr, usuarioAntes);
    EXPECT_EQ(bool(core::Db_ConexaoPrincipal), ganchoAntes);
}

} // namespace
