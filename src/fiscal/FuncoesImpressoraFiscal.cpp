// FuncoesImpressoraFiscal.cpp
#include "fiscal/FuncoesImpressoraFiscal.h"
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

// A printer's refusal goes into the result state; the silent abort is not the printer's.
template <class F>
void Guardado(F&& f)
{
    try {
        f();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Ecf_ErroTratar(e.Message());
    }
}

// One command: the state cleared, the printer's refusal mapped; the result code.
template <class F>
int Comando(F&& f)
{
    Ecf_RetornoLimpar();
    Guardado(std::forward<F>(f));
    return vEcf_Retorno;
}

TImpressoraFiscal& Impressora()
{
    return ImpressoraFiscal_Atual();
}

struct TBitStatus {
    int* byte;
    int valor;
    const char* texto;
};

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

void Ecf_RetornoTexto(TForm*, int pCodigo, std::string& pTexto)
{
    switch (pCodigo) {
    case 0: pTexto = "Erro de Comunicação !"; break;
    case -1: pTexto = "Erro de Execução na Função. Verifique!"; break;
    case -2: pTexto = "Parâmetro Inválido !"; break;
    case -3: pTexto = "Alíquota não programada !"; break;
    case -4: pTexto = "Arquivo BemaFI32.INI não encontrado. Verifique!"; break;
    case -5: pTexto = "Erro ao Abrir a Porta de Comunicação"; break;
    case -6: pTexto = "Impressora Desligada ou Desconectada"; break;
    case -7: pTexto = "Banco Não Cadastrado no Arquivo .ini da Impressora Fiscal "; break;
    case -8: pTexto = "Erro ao Criar ou Gravar no Arquivo Retorno.txt ou Status.txt"; break;
    case -18: pTexto = "Não foi possível abrir arquivo INTPOS.001 !"; break;
    case -19: pTexto = "Parâmetro diferentes !"; break;
    case -20: pTexto = "Transação cancelada pelo Operador !"; break;
    case -21: pTexto = "A Transação não foi aprovada !"; break;
    case -22: pTexto = "Não foi possível terminar a Impressão !"; break;
    case -23: pTexto = "Não foi possível terminar a Operação !"; break;
    case -24: pTexto = "Forma de pagamento não programada."; break;
    case -25: pTexto = "Totalizador não fiscal não programado."; break;
    case -26: pTexto = "Transação já Efetuada !"; break;
    case -27: pTexto = "Status da impressora diferente de 6,0,0,0 (Ack, St1, St2 e St3)"; break;
    case -28: pTexto = "Não há Informações para serem Impressas !"; break;
    default: pTexto.clear();
    }
}

std::string Ecf_RetornoTexto(TForm* pForm, bool pMostrar)
{
    std::string texto;
    Ecf_RetornoTexto(pForm, vEcf_Retorno, texto);
    if (pMostrar && !texto.empty())
        core::Msg_ErroForm(pForm, texto, core::cCaixaPadrao);
    return texto;
}

std::string Ecf_StatusTexto(bool pMostrar, bool pTestarPoucoPapel, bool pInformarCupomAberto)
{
    vEcf_FimDePapel = vEcf_PoucoPapel = vEcf_CupomAberto = false;
    if (pTestarPoucoPapel) {
        bool pouco = false;
        Guardado([&] { pouco = Impressora().PoucoPapel(); });
        if (pouco) {
            vEcf_ST1 |= 64;
            vEcf_ACK = 6;
        }
    }
    std::string texto;
    if (vEcf_ACK == 6) {
        const TBitStatus bits[] = {
            {&vEcf_ST1, 128, "Fim de Papel."},
            {&vEcf_ST1, 64, "Pouco Papel."},
            {&vEcf_ST1, 32, "Erro no relógio."},
            {&vEcf_ST1, 16, "Impressora em Erro."},
            {&vEcf_ST1, 8, "Primeiro Dado do Comando não foi ESC."},
            {&vEcf_ST1, 4, "Comando Inexistente."},
            {&vEcf_ST1, 2, "Cupom Aberto."},
            {&vEcf_ST1, 1, "Número de Parâmetro de Comando Inválido."},
            {&vEcf_ST2, 128, "Tipo de Parâmetro de Comando Inválido."},
            {&vEcf_ST2, 64, "Memória Fiscal Lotada."},
            {&vEcf_ST2, 32, "Erro na Memória RAM - CMOS não Volátil."},
            {&vEcf_ST2, 16, "Alíquota não Programada."},
            {&vEcf_ST2, 8, "Capacidade de Alíquotas Lotada."},
            {&vEcf_ST2, 4, "Cancelamento não Permitido."},
            {&vEcf_ST2, 2, "CNPJ/IE do Proprietário não Programados."},
            {&vEcf_ST2, 1, "Comando não Executado."},
        };
        for (const TBitStatus& b : bits) {
            if (!(*b.byte & b.valor))
                continue;
            *b.byte &= ~b.valor;
            bool informar = true;
            if (b.valor == 128 && b.byte == &vEcf_ST1)
                vEcf_FimDePapel = true;
            else if (b.valor == 64 && b.byte == &vEcf_ST1)
                informar = vEcf_PoucoPapel = pTestarPoucoPapel && !vEcf_FimDePapel;
            else if (b.valor == 2 && b.byte == &vEcf_ST1)
                informar = vEcf_CupomAberto = pInformarCupomAberto;
            if (informar)
                texto += std::string(b.texto) + "\r";
        }
    }
    if (pMostrar && !texto.empty())
        core::Msg_Informacao(texto, core::cCaixaPadrao);
    return texto;
}

void Ecf_StatusTexto(std::string& pTexto)
{
    pTexto = Ecf_StatusTexto(false, false, true);
}

bool Ecf_RetornoConferir(TForm* pForm, bool pMostrar, bool pTestarPoucoPapel, bool pInformarCupomAberto)
{
    vEcf_UltimoErro.clear();
    const std::string retorno = Ecf_RetornoTexto(pForm, false);
    const std::string status = Ecf_StatusTexto(false, pTestarPoucoPapel, pInformarCupomAberto);
    const std::string texto = retorno.empty() ? status : status.empty() ? retorno : retorno + "\r\n" + status;
    if (texto.empty())
        return true;
    core::Aguarde_Exibir(false);
    if (pMostrar)
        core::Msg_InformacaoForm(pForm, texto, core::cCaixaPadrao);
    vEcf_UltimoErro = texto;
    return false;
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

} // namespace fiscal
