// bibliotecaEcf.cpp
#include "fiscal/bibliotecaEcf.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"

namespace fiscal {

TFBibliotecaEcf* FBibliotecaEcf = nullptr;

TFBibliotecaEcf::TFBibliotecaEcf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaEcf");
}

bool TFBibliotecaEcf::Ecf_CartaoValePresente(TForm*, TIBCQuery&, const std::string&)
{
    return true;
}

TFBibliotecaEcf::~TFBibliotecaEcf()
{
    if (FBibliotecaEcf == this)
        FBibliotecaEcf = nullptr;
}

namespace {

// The text of a result code; empty for success and the codes without one.
std::string RetornoTextoDoCodigo(int pCodigo)
{
    std::string pTexto;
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
    return pTexto;
}

struct TBitStatus {
    int* byte;
    int valor;
    const char* texto;
};

} // namespace


std::string Ecf_RetornoTexto(TForm* pForm, bool pMostrar)
{
    const std::string texto = RetornoTextoDoCodigo(vEcf_Retorno);
    if (pMostrar && !texto.empty())
        core::Msg_ErroForm(pForm, texto, core::cCaixaPadrao);
    return texto;
}

std::string Ecf_StatusTexto(bool pMostrar, bool pTestarPoucoPapel, bool pInformarCupomAberto)
{
    vEcf_FimDePapel = vEcf_PoucoPapel = vEcf_CupomAberto = false;
    if (pTestarPoucoPapel) {
        bool pouco = false;
        Ecf_Guardado([&] { pouco = ImpressoraFiscal_Atual().PoucoPapel(); });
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

} // namespace fiscal
