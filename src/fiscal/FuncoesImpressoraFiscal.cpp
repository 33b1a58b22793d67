// FuncoesImpressoraFiscal.cpp
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"

namespace fiscal {

bool Ecf_CupomFiscalAberto(TForm*)
{
    return false;
}

void Ecf_FecharRelatorio()
{
}

int Ecf_StatusPapel()
{
    return 1;
}

void Ecf_RetornoTexto(TForm*, int, std::string& pTexto)
{
    pTexto.clear();
}

void Ecf_StatusTexto(std::string& pTexto)
{
    pTexto.clear();
}

bool Ecf_Verificar(TForm*, bool, bool)
{
    return shell::vCfg_POSSUI_IF != "S" || Ecf_StatusPapel() == 1;
}

bool Ecf_ReducaoZJaEmitida(TForm* pForm, bool pMostrarMsg)
{
    // The printer layer keeps no reductions yet: none was issued.
    const bool emitida = false;
    if (emitida && pMostrarMsg) {
        const std::string dia = core::Data_Texto(shell::vDataHoje);
        core::Msg_InformacaoForm(pForm, "Já foi emitida a redução para o dia \"" + dia + "\"!", core::cCaixaPadrao);
    }
    return emitida;
}

} // namespace fiscal
