// EstacaoDeBench.h - a benchmark's database made from db/ and the station's record pointing at it, as the program
// has them after its start (no machine login).
#pragma once
#include "esquema/Esquema.h"
#include "esquema/Pastas.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <string>

// The database file of the folder, created from the schema without demo rows.
inline std::string Bench_BancoCriar(const char* pasta)
{
    const std::string arquivo = shell::Conexao_ArquivoBanco(pasta);
    esquema::Banco_Criar(arquivo, {"SYSDBA", ""}, esquema::Pastas_De(esquema::Pastas_RaizDoFonte()), false);
    return arquivo;
}

// config, kept by the caller for the run, becomes the station's connection record.
inline void Bench_EstacaoLigar(shell::TConfigServer& config, const char* pasta)
{
    config.Database = pasta;
    config.UserName = "SYSDBA";
    shell::vCfgCarregada = true;
    shell::vConfigServer = &config;
    shell::vIdMacLogin = -1;
}
