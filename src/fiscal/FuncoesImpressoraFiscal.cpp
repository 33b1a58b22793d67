// FuncoesImpressoraFiscal.cpp
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDisco.h"
#include "plataforma/windows/Pastas.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"

namespace fiscal {

int vEcf_Retorno = 1;
int vEcf_ACK = 0, vEcf_ST1 = 0, vEcf_ST2 = 0;
std::string vEcf_UltimoErro;
bool vEcf_FimDePapel = false, vEcf_PoucoPapel = false, vEcf_CupomAberto = false;
TDateTime vEcf_Data = 0, vEcf_Hora = 0, vEcf_CupomData = 0, vEcf_CupomHora = 0;
std::string vEcf_COO, vEcf_PedidoDoCoo;

namespace {

// One command: the state cleared, the printer's refusal mapped; the result code.
template <class F>
int Comando(F&& f)
{
    Ecf_RetornoLimpar();
    Ecf_Guardado(std::forward<F>(f));
    return vEcf_Retorno;
}

TImpressoraFiscal& Impressora()
{
    return ImpressoraFiscal_Atual();
}

} // namespace

void Ecf_RetornoLimpar()
{
    vEcf_Retorno = 1;
    vEcf_ACK = vEcf_ST1 = vEcf_ST2 = 0;
}

void Ecf_ErroTratar(const std::string& pMensagem)
{
    using core::ContemTexto;
    if (ContemTexto(pMensagem, "Impressora") && ContemTexto(pMensagem, "não está em linha"))
        vEcf_Retorno = -6;
    if (ContemTexto(pMensagem, "Erro ao carregar a função:") || ContemTexto(pMensagem, "Erro retornado pela impressora:")) {
        core::Msg_Erro(pMensagem, core::cCaixaPadrao);
        vEcf_Retorno = -1;
    } else if (ContemTexto(pMensagem, "Forma de Pagamento:") && ContemTexto(pMensagem, "inválida")) {
        vEcf_Retorno = -24;
    } else if (ContemTexto(pMensagem, "Não existe nenhum Comprovante Não Fiscal cadastrado como:")) {
        vEcf_Retorno = -25;
    } else {
        if (SameText(pMensagem, kImpressoraFiscal_FimDePapel))
            vEcf_ST1 |= 128;
        if (SameText(pMensagem, kImpressoraFiscal_CupomAberto))
            vEcf_ST1 |= 2;
        if (vEcf_ST1 != 0)
            vEcf_ACK = 6;
    }
}

bool Ecf_RetornoVerificar(TForm* pForm, bool pTentar, bool pTestarPoucoPapel, bool pInformarCupomAberto)
{
    if (shell::vCfg_POSSUI_IF != "S")
        return true;
    if (Ecf_RetornoConferir(pForm, false, pTestarPoucoPapel, pInformarCupomAberto))
        return true;
    if (!pTentar) {
        core::Msg_InformacaoForm(pForm, vEcf_UltimoErro, core::cCaixaPadrao);
        return false;
    }
    if (!core::Msg_Confirmacao(pForm, vEcf_UltimoErro + "\r\nTenta novamente?", core::cCaixaMedia))
        return false;
    // The command is not sent again; the printer's status is read anew, else a failed command's code would
    // stay and every Sim would ask again.
    Ecf_Status();
    return Ecf_RetornoConferirMsg(pForm, true);
}

bool Ecf_RetornoConferirMsg(TForm* pForm, bool pTentar)
{
    return Ecf_RetornoVerificar(pForm, pTentar, true, true);
}

int Ecf_Status()
{
    return Comando([] { Impressora().PoucoPapel(); });
}

int Ecf_StatusPapel()
{
    return Ecf_Status();
}

int Ecf_DataHora()
{
    TDateTime agora = 0;
    const int r = Comando([&] { agora = Impressora().DataHora(); });
    if (r == 1 && agora != 0) {
        vEcf_Data = core::Data_SoData(agora);
        vEcf_Hora = core::Data_SoHora(agora);
    }
    return r;
}

int Ecf_NumCupom(std::string& pNumCupom)
{
    int coo = 0;
    bool lido = false;
    const int r = Comando([&] {
        coo = Impressora().NumCupom();
        lido = true;
    });
    if (lido)
        pNumCupom = core::IntParaStrZeros(coo, 6);
    return r;
}

int Ecf_COO()
{
    vEcf_COO = "      ";
    return Ecf_NumCupom(vEcf_COO);
}

int Ecf_PedidoDoCoo(TIBCQuery& pQuery, bool pExigir)
{
    vEcf_PedidoDoCoo.clear();
    const int r = Ecf_COO();
    if (Trim(vEcf_COO).empty())
        return r;
    if (core::Sql_Abrir(pQuery, "select PEDIDO from PEDI01 where NF = :NF and LOJA = :LOJA and DATA = :DATA",
                        {{"NF", vEcf_COO},
                         {"LOJA", shell::vCfg_LOJA},
                         {"DATA", TValor::Data(core::Data_SoData(shell::vDataHoje))}})) {
        if (!pQuery.Eof())
            vEcf_PedidoDoCoo = pQuery.FieldByName("PEDIDO").AsString();
        pQuery.Close();
    }
    if (pExigir && vEcf_PedidoDoCoo.empty())
        return cEcf_RetornoNaoEncontrado;
    return r;
}

int Ecf_AbrirCupom(const std::string&, const std::string& pCpfCnpj, const std::string& pNome,
                   const std::string& pEndereco)
{
    const std::string documento = core::FormataCnpjCpf(pCpfCnpj);
    std::string nome = core::TextoCopia(pNome, 1, 30);
    std::string endereco = core::TextoCopia(pEndereco, 1, 80);
    int r = Ecf_DataHora();
    if (r != 1)
        return r;
    if (Trim(documento).empty()) {
        nome.clear();
        endereco.clear();
    }
    r = Comando([&] { Impressora().AbreCupom(documento, nome, endereco); });
    if (r != 1)
        return r;
    vEcf_CupomData = vEcf_Data;
    vEcf_CupomHora = vEcf_Hora;
    return 1;
}

int Ecf_CancelarCupom()
{
    return Comando([] { Impressora().CancelaCupom(); });
}

int Ecf_VenderItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pAliquota,
                   double pQtdade, Currency pPrecoUnitario, Currency pDesconto, const std::string& pUnidade)
{
    PafEcf_ArqRegistroAtualizar();
    return Comando([&] {
        Impressora().VendeItem(pCodigo, pDescricao, pAliquota, core::FormataFloatCasas(3, pQtdade),
                               core::FormataCurrCasas(2, pPrecoUnitario), core::FormataCurrCasas(2, pDesconto),
                               pUnidade);
    });
}

int Ecf_SubtotalizarCupom(const std::string& pTipo, Currency pValor)
{
    return Comando([&] { Impressora().SubtotalizaCupom(pTipo, core::FormataCurrCasas(2, pValor)); });
}

int Ecf_EfetuarPagamento(const std::string& pFormaPagamento, Currency pValor)
{
    return Comando([&] { Impressora().EfetuaPagamento(pFormaPagamento, core::FormataCurrCasas(2, pValor)); });
}

int Ecf_FecharCupom(const std::string& pMensagem)
{
    return Comando([&] { Impressora().FechaCupom(pMensagem); });
}

bool Ecf_CupomFiscalAberto(TForm*)
{
    Ecf_RetornoLimpar();
    try {
        Impressora().TestaPodeAbrirCupom();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        return SameText(e.Message(), kImpressoraFiscal_CupomAberto);
    }
    return false;
}

int Ecf_FecharRelatorio()
{
    return Comando([] { Impressora().FechaRelatorio(); });
}

bool Ecf_EstornarCupomVinculado()
{
    Comando([] { Impressora().EstornaCCD(); });
    return Ecf_RetornoConferir(nullptr, false, false, false);
}

int Ecf_AbrirRelatorioGerencial()
{
    return Comando([] { Impressora().AbreRelatorioGerencial(1); });
}

int Ecf_LinhaRelatorioGerencial(const std::string& pLinha)
{
    return Comando([&] { Impressora().LinhaRelatorioGerencial(pLinha, 0); });
}

bool Ecf_RelatorioGerencialImprimir(TForm*, const std::vector<std::string>& pLinhas, int pCopias)
{
    return Comando([&] {
        TImpressoraFiscal& ecf = Impressora();
        ecf.FechaRelatorio();
        ecf.AbreRelatorioGerencial(1);
        for (int c = 0; c < pCopias; ++c)
            for (const std::string& linha : pLinhas)
                ecf.LinhaRelatorioGerencial(linha, 0);
        ecf.FechaRelatorio();
    }) == 1;
}

int Ecf_AbrirGaveta()
{
    return Comando([] {
        if (!Impressora().GavetaAberta())
            Impressora().AbreGaveta();
    });
}

int Ecf_AutenticarDocumento(const std::string&, const std::string&, Currency)
{
    return Ecf_AutenticacaoPronta();
}

int Ecf_AutenticacaoPronta()
{
    if (shell::vCfg_IF == 0)
        core::Msg_Informacao("DLL BEMAFI32.DLL foi removida em 27/04/2020", core::cCaixaPadrao);
    vEcf_Retorno = -1;
    return -1;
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

namespace {

// The value of the set in force: the SAT station's setting, or the other one.
std::string SoftwareHouse_Valor(const std::string& pNome, const char* pPadrao = "")
{
    return Registro_EstacaoTexto(shell::vCfg_SAT ? pNome + kSoftwareHouse_SufixoSat : pNome, pPadrao);
}

} // namespace

std::string SoftwareHouse_Cnpj() { return SoftwareHouse_Valor("SoftwareHouse_Cnpj"); }
std::string SoftwareHouse_IE() { return SoftwareHouse_Valor("SoftwareHouse_IE", "ISENTO"); }
std::string SoftwareHouse_IM() { return SoftwareHouse_Valor("SoftwareHouse_IM", "ISENTO"); }
std::string SoftwareHouse_RazaoSocial() { return SoftwareHouse_Valor("SoftwareHouse_RazaoSocial"); }
std::string SoftwareHouse_Endereco() { return SoftwareHouse_Valor("SoftwareHouse_Endereco"); }
std::string SoftwareHouse_Cep() { return SoftwareHouse_Valor("SoftwareHouse_Cep"); }
std::string SoftwareHouse_Cidade() { return SoftwareHouse_Valor("SoftwareHouse_Cidade"); }
std::string SoftwareHouse_Telefone() { return SoftwareHouse_Valor(kSoftwareHouse_TelefoneValor, kSoftwareHouse_TelefonePadrao); }
std::string SoftwareHouse_Contato() { return SoftwareHouse_Valor("SoftwareHouse_Contato"); }
std::string SoftwareHouse_RespTecContato() { return SoftwareHouse_Valor("SoftwareHouse_RespTecContato"); }
std::string SoftwareHouse_Email() { return SoftwareHouse_Valor("SoftwareHouse_Email"); }
std::string SoftwareHouse_Site() { return SoftwareHouse_Valor("SoftwareHouse_Site"); }
std::string SoftwareHouse_AssistenteVirtual() { return SoftwareHouse_Valor("SoftwareHouse_AssistenteVirtual"); }

// ---- management report and non-fiscal receipt steps of the host, and the MFD download file

int Ecf_RGAbrir()
{
    Ecf_ModeloRemovido(true);
    return vEcf_Retorno;
}

int Ecf_RGFechar()
{
    Ecf_ModeloRemovido(true);
    return vEcf_Retorno;
}

int Ecf_CNFAbrir()
{
    Ecf_ModeloRemovido(false);
    return vEcf_Retorno;
}

int Ecf_CNFRegistrar(const std::string&, Currency)
{
    Ecf_ModeloRemovido(false);
    return vEcf_Retorno;
}

int Ecf_CNFSubtotalizar(Currency pDesconto, Currency pAcrescimo)
{
    if (pDesconto < Currency() || pAcrescimo < Currency()) {
        core::Msg_Erro("Acréscimo ou desconto negativo,\r\nverifique!", core::cCaixaPadrao);
        return -2;
    }
    Ecf_ModeloRemovido(false);
    return vEcf_Retorno;
}

int Ecf_CNFPagamento(const std::string&, const std::string&, Currency)
{
    Ecf_ModeloRemovido(false);
    return vEcf_Retorno;
}

int Ecf_CNFFechar(const std::string&)
{
    Ecf_ModeloRemovido(false);
    return vEcf_Retorno;
}

bool Ecf_DownloadMFD(TForm*, std::string& pArquivo, TDateTime pDataInicial, TDateTime pDataFinal)
{
    pArquivo.clear();
    if (Ecf_ModeloRemovido(false))
        return false;
    vEcf_Retorno = 1;
    const std::string trabalho = "C:\\Mervan\\download.mfd";
    core::Arquivo_Apagar(trabalho, true);
    const std::string pasta = "C:\\Mervan\\ArquivosFiscais\\DownloadMFD\\" +
                              core::IntParaStrZeros(DecodeDate(pDataInicial).ano, 4);
    core::Pasta_Criar(pasta, true, false, 5);
    const std::string arquivo = pasta + "\\download_" + NUMSERIE_ECF + "_" +
                                core::SubstituiTexto(core::Data_Texto(pDataInicial), "/", "") + "_" +
                                core::SubstituiTexto(core::Data_Texto(pDataFinal), "/", "") + ".mfd";
    if (FileExists(arquivo))
        pArquivo = arquivo;
    core::Arquivo_Apagar(trabalho, true);
    return true;
}

bool Ecf_MfdDiaLer(TForm*, const std::string&, TDateTime, TDateTime)
{
    core::Msg_Informacao(kEcf_RemovidaIf0, core::cCaixaPadrao);
    return false;
}

} // namespace fiscal
