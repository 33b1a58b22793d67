// DMMasterDeTeste.h - the main data module with the station's connection record in place, for the tests of the
// module and of what the levels above hang on it.
#pragma once
#include "MestreDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

// The module with the station's connection record in place; the module goes at the end (the test main puts the
// record back).
class DMMasterTeste : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        core::Sql_ErroModoPadrao(true);
        shell::vContadorConexaoPerdida = 0;
        shell::vCfgCarregada = true;
        shell::vConfigServer = &config;
    }
    void TearDown() override
    {
        dm.reset();
        Relogio::Definir(nullptr);
    }
    shell::TDMMaster& Modulo()
    {
        dm.reset(NovoForm<shell::TDMMaster>(nullptr));
        return *dm;
    }
    // The database file of a fresh test database, copied as the station's MERVAN.GDB.
    void BancoEmbutido()
    {
        banco = BancoDeTeste::Novo();
        banco->Conexao().Disconnect();
        std::filesystem::copy_file(banco->Caminho(), pasta.path().toStdString() + "/MERVAN.GDB");
        config.Server.clear();
        config.Database = pasta.path().toStdString();
        config.UserName = banco->Usuario();
        config.PassWord = banco->Senha();
    }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    GravadorMensagens gravador;
    shell::TConfigServer config;
    QTemporaryDir pasta;
    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<shell::TDMMaster> dm;
    PrincipalDoPrograma principal;  // the wait panel is never the main form
};
