// EstacaoDeBench.h - a benchmark's database made from db/ and the station's record pointing at it, as the program
// has them after its start (no machine login).
#pragma once
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "shell/uSessao.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>

// The database file of the folder, created from the schema without demo rows.
inline std::string Bench_BancoCriar(const char* pasta)
{
    const std::string arquivo = shell::Conexao_ArquivoBanco(pasta);
    esquema::Banco_Criar(arquivo, {"SYSDBA", ""}, esquema::Pastas_De(esquema::Pastas_RaizDoFonte()), false);
    return arquivo;
}

// config, kept by the caller for the run, becomes the station's connection record; the session is user 5 on
// store 01 on the benchmarks' business day, 2026-03-14.
inline void Bench_EstacaoLigar(shell::TConfigServer& config, const char* pasta)
{
    config.Database = pasta;
    config.UserName = "SYSDBA";
    shell::vCfgCarregada = true;
    shell::vConfigServer = &config;
    shell::vIdMacLogin = -1;
    shell::vCodUsr = 5;
    shell::vCfg_LOJA = "01";
    shell::vCfg_LojaNum = 1;
    shell::vDataHoje = EncodeDate(2026, 3, 14);
}

// The main data modules as the program's start leaves them: the main one connected, the second stack and the order
// module on its attachment, each in its global for the run; put back in the reverse order at the end, the station's
// connection record with them.
struct Bench_Modulos {
    std::unique_ptr<shell::TDMMaster> dm{NovoForm<shell::TDMMaster>(nullptr)};
    std::unique_ptr<shell::TDmMasterFireDAC> fd;
    std::unique_ptr<shell::TDmPedido> pedido;

    Bench_Modulos()
    {
        shell::DMMaster = dm.get();
        dm->IBServer.Connect();
        fd.reset(NovoForm<shell::TDmMasterFireDAC>(nullptr));
        shell::DmMasterFireDAC = fd.get();
        pedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = pedido.get();
    }
    ~Bench_Modulos()
    {
        shell::DmPedido = nullptr;
        pedido.reset();
        shell::DmMasterFireDAC = nullptr;
        fd.reset();
        dm->IBServer.Disconnect();
        shell::DMMaster = nullptr;
        dm.reset();
        shell::vConfigServer = nullptr;
    }
    Bench_Modulos(const Bench_Modulos&) = delete;
    Bench_Modulos& operator=(const Bench_Modulos&) = delete;
};
