// DMMasterDeTeste.h - the main data module with the station's connection record in place, for the tests of the
// module and of what the levels above hang on it.
#pragma once
#include "MestreDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

// The module with the station's connection record in place; the record and the module go at the end.
class DMMasterTeste : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        core::Sql_ErroModoPadrao(true);
        shell::vContadorConexaoPerdida = 0;
        antesCarregada = shell::vCfgCarregada;
        antesConfig = shell::vConfigServer;
        shell::vCfgCarregada = true;
        shell::vConfigServer = &config;
        // A form that earlier tests left as the main one would end the program when the wait panel closes.
        antesPrincipal = Application->MainForm();
        Application->MainForm(nullptr);
    }
    void TearDown() override
    {
        dm.reset();
        shell::vCfgCarregada = antesCarregada;
        shell::vConfigServer = antesConfig;
        Application->MainForm(antesPrincipal);
        Relogio::Definir(nullptr);
        core::Sql_ErroModoPadrao(true);
        Application->Reiniciar();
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
    bool antesCarregada = false;
    shell::TConfigServer* antesConfig = nullptr;
    TForm* antesPrincipal = nullptr;
};
