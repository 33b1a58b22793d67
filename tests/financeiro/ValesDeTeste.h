// ValesDeTeste.h - the session the advances' tests work in: business and server date 14.03.2026, store 01, user 5.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"

inline void Vales_SessaoDeTeste()
{
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    shell::vDataServidor = EncodeDate(2026, 3, 14);
    shell::vCfg_LOJA = "01";
    shell::vCodUsr = 5;
}
