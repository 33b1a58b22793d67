// uDmTrnCentre.cpp
#include "farmacia/uDmTrnCentre.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "farmacia/uFrmVendas_TrnCentre.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <fstream>
#include <iterator>
#include <sstream>

namespace farmacia {

TDmTrnCentre* DmTrnCentre = nullptr;

namespace {

const char* const cOperacao[] = {"PreAuto", "Efetiv", "Pgto", "Confirm", "Anula"};
// The copies in the order they are removed.
const TTrnCentre_Transasao cCopias[] = {TrEfetiv, TrPreAuto, TrPgto, TrConfirm, TrAnulacao};

const char* const cSemResposta = "O TransactionCentre não respondeu a tempo,\r\nverifique se ele está em execução!";

// The lines of a file, back from the code page to the program's text unless pBytes; false when it cannot be read.
bool LinhasLer(const std::string& pArquivo, std::vector<std::string>& pLinhas, bool pBytes = false)
{
    pLinhas.clear();
    std::ifstream f(CaminhoReal(pArquivo), std::ios::binary);
    if (!f)
        return false;
    const std::string bruto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::istringstream s(pBytes ? bruto : Cp1252ParaUtf8(bruto));
    for (std::string l; std::getline(s, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        pLinhas.push_back(l);
    }
    return true;
}

using TAguarde = TConvenioAguarde;

bool Protegido(TForm* pChamadoPeloForm, const std::function<bool()>& pPassos)
{
    return Convenio_Protegido(pChamadoPeloForm, "TransactionCentre", pPassos);
}

} // namespace

TDmTrnCentre::TDmTrnCentre(TComponent* AOwner) : TDmConvenioPreAuto(AOwner, "DmTrnCentre", "TrnCentre", true)
{
    cdsOperadoras.Name("cdsOperadoras");
    TrnCentre_CriarOperadoras(cdsOperadoras);
}

TDmTrnCentre::~TDmTrnCentre()
{
    if (DmTrnCentre == this)
        DmTrnCentre = nullptr;
}

std::string TDmTrnCentre::Pasta()
{
    return Convenio_Pasta("TrnCentre_Pasta", "C:\\Mervan\\TrnCentr");
}

std::string TDmTrnCentre::ArquivoOperadoras()
{
    return Pasta() + "\\" + cTrnCentreOperadoras;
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
    return RespostaApaga();
}

bool TDmTrnCentre::RespostaApaga()
{
    return Convenio_ArquivoApagar(Troca(TrPreAuto).Arquivos().Resposta);
}

bool TDmTrnCentre::RespostaApagaPendente()
{
    for (TTrnCentre_Transasao op : cCopias)
        if (!Convenio_ArquivoApagar(RespostaCopia(op)))
            return false;
    return RespostaApaga();
}

bool TDmTrnCentre::RespostaAguarda(const std::string& pAguarde)
{
    return Troca(TrPreAuto).RespostaAguarda(pAguarde);
}

TTrnCentreEnvio TDmTrnCentre::Envio() const
{
    const int loja = shell::Loja_Indice(shell::vCfg_LOJA);
    return {loja > 0 ? shell::vLoja01_CNPJ[size_t(loja)] : std::string(), Now()};
}

bool TDmTrnCentre::OperadorasCarregar(TForm* pChamadoPeloForm)
{
    const std::string pasta = Pasta(), arquivo = ArquivoOperadoras();
    if (!DirectoryExists(pasta)) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "A pasta \"" + pasta + "\" não foi encontrado,\r\n"
                                 "verifique se foi instalado o TransactionCentre!",
                                 core::cCaixaPadrao);
        return false;
    }
    std::vector<std::string> linhas;
    if (!FileExists(arquivo) || !LinhasLer(arquivo, linhas, true)) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "O arquivo \"" + arquivo + "\" não foi encontrado,\r\n"
                                 "verifique se foi instalado o TransactionCentre!",
                                 core::cCaixaPadrao);
        return false;
    }
    TrnCentre_OperadorasCarregar(linhas, cdsOperadoras);
    return true;
}

bool TDmTrnCentre::Requisicao(TTrnCentre_Transasao pOperacao, const std::vector<std::string>& pLinhas)
{
    const TConvenioTroca troca = Troca(pOperacao);
    return troca.RespostaApaga() && troca.RequisicaoGrava(pLinhas);
}

bool TDmTrnCentre::RespostaLe(TForm* pChamadoPeloForm, TIBCQuery& pQuery, TTrnCentre_Transasao pOperacao,
                              bool pProdutos)
{
    std::vector<std::string> linhas;
    {
        TAguarde aguarde("Aguardando a resposta");
        if (!Troca(pOperacao).RespostaLe(linhas)) {
            Limpar();
            return false;
        }
    }
    std::string erro;
    if (!TrnCentre_RespostaLer(linhas, *this, erro)) {
        core::Msg_InformacaoForm(pChamadoPeloForm, erro, core::cCaixaPadrao);
        return false;
    }
    if (!Trim(vInstrucaoParaAtendente).empty())
        core::Msg_InformacaoForm(pChamadoPeloForm, vInstrucaoParaAtendente, core::cCaixaPadrao);
    switch (TrnCentre_StatusRegra(TrnCentre_Status(*this))) {
    case TTrnCentreStatus::NaoEfetivada:
        RespostaApagaPendente();
        core::Msg_InformacaoForm(pChamadoPeloForm, "Transação não efetivada.", core::cCaixaPadrao);
        return false;
    case TTrnCentreStatus::Recusada:
        if (Trim(vInstrucaoParaAtendente).empty())
            core::Msg_InformacaoForm(pChamadoPeloForm, "Transação foi recusada!", core::cCaixaPadrao);
        return false;
    case TTrnCentreStatus::Aceita:
        break;
    }
    if (!CdsConsulta_Add())
        return false;
    return !pProdutos || CdsProdutos_Add(pChamadoPeloForm, pQuery);
}

bool TDmTrnCentre::Trocar(TForm* pChamadoPeloForm, TIBCQuery& pQuery, TTrnCentre_Transasao pOperacao,
                          const std::vector<std::string>& pLinhas, const std::string& pAguardeEnvio,
                          const std::string& pAguardeResposta, bool pProdutos)
{
    {
        TAguarde aguarde(pAguardeEnvio);
        if (!Requisicao(pOperacao, pLinhas))
            return false;
    }
    if (!RespostaAguarda(pAguardeResposta)) {
        core::Msg_InformacaoForm(pChamadoPeloForm, cSemResposta, core::cCaixaPadrao);
        return false;
    }
    return RespostaLe(pChamadoPeloForm, pQuery, pOperacao, pProdutos);
}

bool TDmTrnCentre::CdsConsulta_Add()
{
    Convenio_LinhaAcrescentar(CdsConsulta, {{"Seguencia", 1},
                                            {"IdFuncao", 1},
                                            {"Resposta", true},
                                            {"MensagemDeErro", TValor(vInstrucaoParaAtendente.substr(0, 40))},
                                            {"ConvenioCpnj", TValor(vCnpjEstabelecimento.substr(0, 14))},
                                            {"NsuEstabelecimento", vNsuEstabelecimento},
                                            {"NsuAdministradora", TValor(vNsuAdministradora)},
                                            {"VMS", TValor(vVMS)},
                                            {"Cartao", TValor(vCartao)}});
    return true;
}

bool TDmTrnCentre::CdsProdutos_Add(TForm* pChamadoPeloForm, TIBCQuery& pQuery)
{
    if (vItensQtAprovados <= 0)
        return true;
    struct TFechar {
        TIBCQuery& q;
        ~TFechar() { q.Close(); }
    } fechar{pQuery};
    for (int i = 0; i < vItensQtAprovados && i < cTrnCentreItens; ++i) {
        const size_t s = size_t(i);
        if (!Convenio_ProdutoItemAcrescentar(pChamadoPeloForm, pQuery, CdsConsultaItem,
                                             {vEan[s], vU[s], vStatus[s].substr(0, 2), vQt[s], vPrecoBruto[s],
                                              vPrecoLiquido[s], vValorRecolherAVista[s], vDesconto[s]},
                                             vCodProd[s], vNumero[s]))
            return false;
    }
    return true;
}

bool TDmTrnCentre::AbrirPreAuto(TForm* pChamadoPeloForm, TDataSet& pQuery)
{
    return Protegido(pChamadoPeloForm, [&] { return AbrirPreAutoPassos(pChamadoPeloForm, pQuery); });
}

bool TDmTrnCentre::AbrirPreAutoPassos(TForm* pChamadoPeloForm, TDataSet& pQuery)
{
    auto* query = dynamic_cast<TIBCQuery*>(&pQuery);
    if (!query || !OperadorasCarregar(pChamadoPeloForm))
        return false;
    std::string operadora, cartao;
    const int r = core::Form_MostrarModalELiberar<TFrmVendas_TrnCentre>(
        FrmVendas_TrnCentre, pChamadoPeloForm, core::TModalComo::Proprio,
        [this](TFrmVendas_TrnCentre& f) {
            f.cdsOperadoras = &cdsOperadoras;
            return true;
        },
        [&](TFrmVendas_TrnCentre& f) {
            operadora = f.Operadora();
            cartao = f.EdtCartao->Text();
        });
    if (r != mrOk)
        return false;

    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    bool ok = false;
    {
        IniciarConsulta();
        if (fiscal::DmEcf && fiscal::DmEcf->Gera_Seq_Inc(fiscal::IdTrnCentre, 1)) {
            const int sequencia = fiscal::DmEcf->vGera_Seq_IncId;
            vCartao = cartao;
            for (int continuacoes = 0;; ++continuacoes) {
                if (continuacoes > cTrnCentreContinuacoesMax) {
                    core::Msg_InformacaoForm(pChamadoPeloForm,
                                             "O TransactionCentre não concluiu a resposta da \"pré-autorização\","
                                             "\r\ntente novamente!",
                                             core::cCaixaPadrao);
                    break;
                }
                if (!Trocar(pChamadoPeloForm, *query, TrPreAuto,
                            TrnCentre_Req0100(Envio(), sequencia, operadora, cartao),
                            "Consultando uma \"pré-autorização\"", "Aguardando resposta da \"pré-autorização\"",
                            true))
                    break;
                if (vItensQtAprovados <= 0 && Trim(vInstrucaoParaAtendente).empty()) {
                    core::Msg_InformacaoForm(pChamadoPeloForm,
                                             "Não existe produtos registrados no portal\r\ndo \"TrCentre\" para esse "
                                             "cliente, verifique!",
                                             core::cCaixaPadrao);
                    break;
                }
                if (Trim(vIndicadorDeContinuacao) != "1") {
                    ok = true;
                    break;
                }
            }
        }
    }
    RespostaApaga();
    if (!ok)
        Iniciar(pChamadoPeloForm);
    return ok;
}

TTrnCentreTransacao TDmTrnCentre::TransacaoDaConsulta()
{
    TTrnCentreTransacao t;
    if (CdsConsulta.IsEmpty())
        return t;
    CdsConsulta.First();
    t.NsuEstabelecimento = CdsConsulta.FieldByName("NsuEstabelecimento").AsInteger();
    t.NsuAdministradora = CdsConsulta.FieldByName("NsuAdministradora").AsString();
    t.VMS = CdsConsulta.FieldByName("VMS").AsString();
    t.Cartao = CdsConsulta.FieldByName("Cartao").AsString();
    return t;
}

bool TDmTrnCentre::EfetivarTransasao(TForm* pChamadoPeloForm, TIBCQuery& pQuery,
                                     const std::string& pNumDoDocumentoFiscal)
{
    return Protegido(pChamadoPeloForm,
                     [&] { return EfetivarTransasaoPassos(pChamadoPeloForm, pQuery, pNumDoDocumentoFiscal); });
}

bool TDmTrnCentre::EfetivarTransasaoPassos(TForm* pChamadoPeloForm, TIBCQuery& pQuery,
                                               const std::string& pNumDoDocumentoFiscal)
{
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    if (!ConsultaFeita(pChamadoPeloForm, false))
        return true;
    TAguarde aguarde("Efetivando venda \"TrnCentre\"");
    const TTrnCentreTransacao transacao = TransacaoDaConsulta();
    vNumDoDocumentoFiscal = pNumDoDocumentoFiscal;
    const std::string documento = TrnCentre_Documento(pNumDoDocumentoFiscal);
    CdsConsultaItem.EmptyDataSet();
    Limpar();
    std::vector<TTrnCentreItemEnvio> lote;
    TClientDataSet& v = CdsVendaItem;
    v.First();
    while (!v.Eof()) {
        lote.push_back({v.FieldByName("Ean").AsString(), v.FieldByName("Qtdade").AsInteger(),
                        v.FieldByName("Pmc").AsCurrency(), v.FieldByName("PrecoDeVenda").AsCurrency()});
        v.Next();
        const bool ultimo = v.Eof();
        if (int(lote.size()) < cTrnCentreItens && !ultimo)
            continue;
        if (!Trocar(pChamadoPeloForm, pQuery, TrEfetiv, TrnCentre_Req0200(Envio(), transacao, documento, !ultimo, lote),
                    "Efetivando venda \"TrnCentre\"", "Aguardando a resposta", true))
            return false;
        lote.clear();
    }
    return true;
}

bool TDmTrnCentre::Anular(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const TTrnCentreTransacao& pTransacao)
{
    RespostaApaga();
    if (TrnCentre_Status(*this) == 99) {
        RespostaApagaPendente();
        return false;
    }
    if (!Trocar(pChamadoPeloForm, pQuery, TrAnulacao, TrnCentre_Req0420(Envio(), pTransacao, vNsuAdministradora),
                "Anulando a venda \"TrnCentre\"", "Aguardando a resposta", false))
        return false;
    RespostaApagaPendente();
    core::Msg_InformacaoForm(pChamadoPeloForm, "001 - Operação anterior cancelada com sucesso", core::cCaixaPadrao);
    return true;
}

bool TDmTrnCentre::VendaPrintCupom(TForm* pChamadoPeloForm, TIBCQuery& pQuery,
                                   const std::string& pNumDoDocumentoFiscal)
{
    return Protegido(pChamadoPeloForm,
                     [&] { return VendaPrintCupomPassos(pChamadoPeloForm, pQuery, pNumDoDocumentoFiscal); });
}

bool TDmTrnCentre::VendaPrintCupomPassos(TForm* pChamadoPeloForm, TIBCQuery& pQuery,
                                        const std::string& pNumDoDocumentoFiscal)
{
    if (!ConsultaFeita(pChamadoPeloForm, false))
        return true;
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    vNumDoDocumentoFiscal = pNumDoDocumentoFiscal;
    const TTrnCentreTransacao transacao = TransacaoDaConsulta();
    bool impresso = false;
    {
        TAguarde aguarde("Imprimindo cupom de DmTrnCentre.\r\nAguarde ....");
        fiscal::TFBibliotecaEcf* ecf = fiscal::BibliotecaEcf();
        if (ecf) {
            ecf->Ecf_RG_Ini();
            for (int i = 0; i < vComprovanteQtLn && i < cTrnCentreComprovanteLinhas; ++i)
                ecf->Ecf_RG_AddLinha(vComprovanteTexto[size_t(i)]);
            impresso = ecf->ECF_RG_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, 2);
        }
    }
    if (!impresso) {
        Anular(pChamadoPeloForm, pQuery, transacao);
        return false;
    }
    // The confirmation awaits no answer: once it is in place the sale is no longer pending.
    if (Requisicao(TrConfirm, TrnCentre_Req0202(Envio(), transacao)))
        RespostaApagaPendente();
    return true;
}

bool TDmTrnCentre::AnularPendencia(TForm* pChamadoPeloForm, TIBCQuery& pQuery)
{
    return Protegido(pChamadoPeloForm, [&] { return AnularPendenciaPassos(pChamadoPeloForm, pQuery); });
}

bool TDmTrnCentre::AnularPendenciaPassos(TForm* pChamadoPeloForm, TIBCQuery& pQuery)
{
    if (!FileExists(RespostaCopia(TrEfetiv)))
        return true;
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    IniciarConsulta();
    // The pending sale is annulled from the NSU and VMS of its last answer alone: neither its barcodes nor a
    // refusal in that answer can keep the sales screen shut.
    std::vector<std::string> linhas;
    std::string erro;
    if (!LinhasLer(RespostaCopia(TrEfetiv), linhas) || !TrnCentre_RespostaLer(linhas, *this, erro)) {
        if (!erro.empty())
            core::Msg_InformacaoForm(pChamadoPeloForm, erro, core::cCaixaPadrao);
        IniciarConsulta();
        return false;
    }
    if (TrnCentre_Status(*this) == 99) {
        RespostaApagaPendente();
        core::Msg_InformacaoForm(pChamadoPeloForm, "Transação não efetivada.", core::cCaixaPadrao);
        IniciarConsulta();
        return false;
    }
    CdsConsulta_Add();
    const bool r = Anular(pChamadoPeloForm, pQuery, TransacaoDaConsulta());
    IniciarConsulta();
    return r;
}

} // namespace farmacia
