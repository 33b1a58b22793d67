// uDmEPharmaWeb.cpp
#include "farmacia/uDmEPharmaWeb.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"

namespace farmacia {

TDmEPharmaWeb* DmEPharmaWeb = nullptr;

namespace {

const char* const cArquivo[] = {"ePhConsulta04", "ePhVenda03", "ePhFechamento10_20"};

// The request's number: the counter's last four digits.
bool SequenciaNova(std::string& pSeq)
{
    if (!fiscal::DmEcf || !fiscal::DmEcf->Gera_Seq_Inc(fiscal::IdEPharmaWeb, 1))
        return false;
    const std::string n = IntToStr(fiscal::DmEcf->vGera_Seq_IncId);
    pSeq = core::ZerosEsquerda(n.size() > 4 ? n.substr(n.size() - 4) : n, 4);
    return true;
}

} // namespace

TDmEPharmaWeb::TDmEPharmaWeb(TComponent* AOwner) : TDmConvenioPreAuto(AOwner, "DmEPharmaWeb", "ePharma", false) {}

TDmEPharmaWeb::~TDmEPharmaWeb()
{
    if (DmEPharmaWeb == this)
        DmEPharmaWeb = nullptr;
}

std::string TDmEPharmaWeb::Pasta()
{
    return Convenio_Pasta("EPharma_Pasta", "C:\\e-PharmaPlugin");
}

std::string TDmEPharmaWeb::Arquivo(TePharma_Transasao pOperacao)
{
    return std::string(cArquivo[pOperacao]) + ".Txt";
}

TConvenioTroca TDmEPharmaWeb::Troca(TePharma_Transasao pOperacao)
{
    const std::string nome = Arquivo(pOperacao), pasta = Pasta();
    const TDateTime agora = Now();
    const TDataPartes d = DecodeDate(agora);
    const THoraPartes h = DecodeTime(agora);
    const std::string momento = core::IntParaStrZeros(d.ano % 100, 2) + core::IntParaStrZeros(d.mes, 2) +
                                core::IntParaStrZeros(d.dia, 2) + "_" + core::IntParaStrZeros(h.hora, 2) +
                                core::IntParaStrZeros(h.minuto, 2) + core::IntParaStrZeros(h.segundo, 2) + "_";
    // The plug-in gets its request moved in whole from a name it does not watch.
    return TConvenioTroca({pasta + "\\Env\\~" + nome, pasta + "\\Env\\" + nome, pasta + "\\Rec\\" + nome,
                           "C:\\Mervan\\ePharma\\Rec\\" + momento + nome, "C:\\Mervan\\ePharma\\Env\\" + momento + nome});
}

bool TDmEPharmaWeb::ePharmaExiste() const
{
    const std::string pasta = Pasta();
    return !pasta.empty() && DirectoryExists(pasta);
}

bool TDmEPharmaWeb::IniciarPrograma()
{
    vConv_Pedido.clear();
    vConv_NFCe_Chav.clear();
    vConv_NumDocFiscal.clear();
    vNumPdv = 0;
    return RespostaApagaPendente();
}

bool TDmEPharmaWeb::RespostaApagaPendente()
{
    bool apagadas = true;
    for (TePharma_Transasao op : {ePhConsulta04, ePhVenda03, ePhFechamento10_20})
        apagadas = Convenio_ArquivoApagar(Troca(op).Arquivos().Resposta) && apagadas;
    return apagadas;
}

bool TDmEPharmaWeb::Venda(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pNumCupom,
                          const std::string& pNFCe_Chave)
{
    vConv_Pedido = pPedido;
    vConv_NFCe_Chav = pNFCe_Chave;
    if (!Trim(pNFCe_Chave).empty()) {
        vNumPdv = 0;
        vConv_NumDocFiscal.clear();
    } else {
        vNumPdv = shell::vCfg_Caixa_Num;
        vConv_NumDocFiscal = pNumCupom;
    }
    if (!ConsultaFeita(pChamadoPeloForm, false))
        return true;
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    return Convenio_TrocaIndisponivel(pChamadoPeloForm, Programa());
}

bool TDmEPharmaWeb::VendaPrintCupom(TForm* pChamadoPeloForm, const std::string&, const std::string&)
{
    if (!ConsultaFeita(pChamadoPeloForm, false))
        return true;
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    return Convenio_TrocaIndisponivel(pChamadoPeloForm, Programa());
}

bool TDmEPharmaWeb::RespostaConfere(TForm* pChamadoPeloForm, const std::vector<std::string>& pLinhas,
                                    const std::string& pSeq, const std::string& pFuncao)
{
    for (const std::string& l : pLinhas) {
        if (l.empty())
            continue;
        if (l.substr(std::min<size_t>(6, l.size()), 2) != "OK") {
            const std::string msg = Trim(l.size() > 8 ? l.substr(8, 40) : std::string());
            if (!msg.empty())
                core::Msg_InformacaoForm(pChamadoPeloForm, msg, {350, 220});
            else
                core::Msg_InformacaoForm(pChamadoPeloForm, "Ocorreu um erro ao recuperar a resposta!",
                                         core::cCaixaPadrao);
            return false;
        }
        if (l.substr(0, 4) != pSeq) {
            core::Msg_InformacaoForm(pChamadoPeloForm,
                                     "O seqüenciador do arquivo de resposta não confere com a da requisição!",
                                     core::cCaixaPadrao);
            return false;
        }
        if (l.substr(4, 2) != pFuncao) {
            core::Msg_InformacaoForm(pChamadoPeloForm,
                                     "A Função do arquivo de resposta não confere com a da requisição!",
                                     core::cCaixaPadrao);
            return false;
        }
    }
    return true;
}

bool TDmEPharmaWeb::FechamentoDoDia(TForm* pChamadoPeloForm)
{
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    const TConvenioTroca troca = Troca(ePhFechamento10_20);
    std::string seq;
    if (!troca.RespostaApaga() || !SequenciaNova(seq))
        return false;
    std::vector<std::string> resposta;
    switch (troca.Trocar({seq + "10" + "20"}, "Aguardando resposta", resposta)) {
    case TConvenioTrocaFim::NaoGravada:
        return false;
    case TConvenioTrocaFim::SemResposta:
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "Não foi possível recuperar o retorno do ePharma,\r\ntente mais tarde!", {350, 220});
        return false;
    case TConvenioTrocaFim::Respondida:
        break;
    }
    return RespostaConfere(pChamadoPeloForm, resposta, seq, "10");
}

void TDmEPharmaWeb::Adm_Abrir(TForm*)
{
    if (!ePharmaExiste())
        core::Msg_Informacao("O plug-in do ePharma não está instalado nesta estação.", core::cCaixaPadrao);
}

} // namespace farmacia
