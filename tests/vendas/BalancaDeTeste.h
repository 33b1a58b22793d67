// BalancaDeTeste.h - for the tests of the scale reading: a station whose scale is the emulator on its
// pseudo-terminal (model setting 4), and products sold by weight or not. The test main puts the station back.
#pragma once
#include "fakes/EmuladorBalanca.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <string>

// Long enough for an answer on a loaded machine; an answered reading returns at once.
constexpr int cBalancaEsperaResposta = 5000;

inline void Estacao_ComBalanca(const std::string& pPorta, int pTimeOut = cBalancaEsperaResposta)
{
    shell::vCfg_POSSUI_BALANCA = true;
    shell::vCfg_BalancaModelo = 4;
    shell::vCfg_BalancaPorta = pPorta;
    shell::vCfg_BalancaBaud = 9600;
    shell::vCfg_BalancaData = 8;
    shell::vCfg_BalancaParity = 0;
    shell::vCfg_BalancaStop = 0;
    shell::vCfg_BalancaHandShake = 0;
    shell::vCfg_BalancaTimeOut = pTimeOut;
    shell::vCfg_BalancaMonitorar = false;
}

// Product 00001 sold by weight ("S"); 00002 "N", 00003 empty, 00004 null and 00005 "s" are not.
class ComProdutosPorPeso : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {"insert into PROD01 (CODPROD, DESCR, VENDERPORPESO) values ('00001', 'QUEIJO', 'S')",
                                "insert into PROD01 (CODPROD, DESCR, VENDERPORPESO) values ('00002', 'LEITE', 'N')",
                                "insert into PROD01 (CODPROD, DESCR, VENDERPORPESO) values ('00003', 'PAO', '')",
                                "insert into PROD01 (CODPROD, DESCR) values ('00004', 'CAFE')",
                                "insert into PROD01 (CODPROD, DESCR, VENDERPORPESO) values ('00005', 'UVA', 's')"})
            mestre->Escrever(sql);
    }
};
