// uDmTrnCentre.cpp
#include "farmacia/uDmTrnCentre.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/windows/Pastas.h"

namespace farmacia {

TDmTrnCentre* DmTrnCentre = nullptr;

namespace {

const char* const cOperacao[] = {"PreAuto", "Efetiv", "Pgto", "Confirm", "Anula"};

} // namespace

TDmTrnCentre::TDmTrnCentre(TComponent* AOwner) : TDmConvenioPreAuto(AOwner, "DmTrnCentre", "TrnCentre", true) {}

TDmTrnCentre::~TDmTrnCentre()
{
    if (DmTrnCentre == this)
        DmTrnCentre = nullptr;
}

std::string TDmTrnCentre::Pasta()
{
    return Convenio_Pasta("TrnCentre_Pasta", "C:\\TrnCentr");
}

std::string TDmTrnCentre::RespostaCopia(TTrnCentre_Transasao pOperacao)
{
    return std::string("C:\\Mervan\\CnvTrnCentr_") + cOperacao[pOperacao] + ".Txt";
}

TConvenioTroca TDmTrnCentre::Troca(TTrnCentre_Transasao pOperacao)
{
    const std::string pasta = Pasta();
    return TConvenioTroca({pasta + "\\Req\\IntPos", pasta + "\\Req\\IntPos.001", pasta + "\\Resp\\IntPos.001",
                           RespostaCopia(pOperacao), ""});
}

bool TDmTrnCentre::IniciarPrograma()
{
    return Convenio_ArquivoApagar(Troca(TrPreAuto).Arquivos().Resposta);
}

bool TDmTrnCentre::AnularPendencia(TForm* pChamadoPeloForm, TIBCQuery&)
{
    if (!FileExists(RespostaCopia(TrEfetiv)))
        return true;
    // A sale the program effected is still open with it: the sales screen waits until it is annulled.
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    return Convenio_TrocaIndisponivel(pChamadoPeloForm, Programa());
}

bool TDmTrnCentre::EfetivarTransasao(TForm* pForm, TIBCQuery&, const std::string& pCupomFiscal)
{
    return Transacao && Transacao(pForm, pCupomFiscal);
}

bool TDmTrnCentre::VendaPrintCupom(TForm* pChamadoPeloForm, TIBCQuery&, const std::string&)
{
    if (!ConsultaFeita(pChamadoPeloForm, false))
        return true;
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    return Convenio_TrocaIndisponivel(pChamadoPeloForm, Programa());
}

void TDmTrnCentre::RespostaApagaPendente()
{
    Convenio_ArquivoApagar(Troca(TrEfetiv).Arquivos().Resposta);
    Convenio_ArquivoApagar(RespostaCopia(TrEfetiv));
}

} // namespace farmacia
