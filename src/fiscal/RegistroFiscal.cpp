// RegistroFiscal.cpp
#include "fiscal/RegistroFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaEcf_MovimentoPorECF.h"
#include "fiscal/bibliotecaEcf_VendasPorPeriodo.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/uFrmConverterCat52.h"
#include "fiscal/uFrmSintegra.h"
#include "fiscal/uFrmMenuFiscal.h"
#include "fiscal/uFrmMenuFiscal_RegistrosDoPafEcf.h"
#include "fiscal/uFrmSangriaFiscal.h"
#include "pagamentos/TefDedicado.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"

namespace fiscal {

namespace {

// A fiscal-printer station with the file-exchange TEF (not the API one): its TEF is recovered at start.
bool TefDeArquivos()
{
    return shell::vCfg_TIPO_TEF == 0 && !shell::Loja_TefApiCappta() && shell::vCfg_POSSUI_IF == "S";
}

// The main form's TEF component, made at the first recovery.
pagamentos::TTefDedicado& TefDoPrincipal(TForm* dono)
{
    if (auto* tef = dynamic_cast<pagamentos::TTefDedicado*>(dono->FindComponent("TefDedicado")))
        return *tef;
    auto* tef = new pagamentos::TTefDedicado(dono);
    tef->DiretorioDeTrabalho("C:\\Mervan");
    tef->Tag(shell::Config_TipoTef());
    return *tef;
}

// Whether the sale of the marker was saved with the pending card.
bool VendaGravadaComCartao(const std::string& pedido, const std::string& nsu)
{
    return shell::DMMaster && pagamentos::Tef_VendaGravadaComCartao(shell::DMMaster->IBServer, pedido, nsu);
}

// The TEF of a fiscal-printer station after a stop: the manager active, the saved answer put back, a pending
// transaction settled (confirmed when its sale was saved with it, else cancelled and told), the answers
// cleared, the printer answering.
void TefRecuperar(TForm* dono)
{
    pagamentos::TTefDedicado& tef = TefDoPrincipal(dono);
    // Only activating the manager lets the cashier out of this loop.
    while (!pagamentos::VerificarGerenciadorTefAtivo(dono, true, tef.NovoID()));
    tef.Tag(shell::Config_TipoTef());

    const std::string pasta = tef.PastaTef();
    const std::string guardada = pasta + "\\RESP_Backup\\INTPOS.001", resposta = pasta + "\\RESP\\INTPOS.001";
    while (FileExists(guardada) && !FileExists(resposta)) {
        core::Arquivo_CopiarTentar(guardada, resposta, false);
        if (!FileExists(resposta))
            Relogio::Atual().Dormir(100);
    }

    const std::string marcador = tef.ArquivoMarcador();
    if (FileExists(marcador)) {
        std::vector<std::string> linhas;
        try {
            linhas = core::ArquivoTexto_LerLinhas(marcador);
        } catch (const Exception&) {
        }
        linhas.resize(2);
        Ecf_FecharRelatorio();
        const std::string finalizacao = tef.Finalizacao(), rede = tef.Rede(), nsu = tef.NSU();
        const bool gravada = !linhas[1].empty() && linhas[1] != "0" && VendaGravadaComCartao(linhas[0], nsu);
        const pagamentos::TTefPendenteAcao acao =
            pagamentos::Tef_PendenteAcao(linhas[1], finalizacao, rede, nsu, gravada);
        if (acao != pagamentos::TTefPendenteAcao::Nenhuma) {
            const bool confirmar = acao == pagamentos::TTefPendenteAcao::Confirmar;
            const std::string id = tef.NovoID();
            if (!(confirmar ? tef.CNF(id) : tef.NCN(id)))
                core::Msg_Informacao(pagamentos::kTef_ErroComunicacao, core::cCaixaPadrao);
            else if (!confirmar) {
                Currency valor;
                try {
                    valor = tef.Valor();
                } catch (const Exception&) {
                }  // an unreadable amount is left out of the message
                const int64_t centavos =
                    tef.Tag() == 1 ? valor.Bruto() / (Currency::Escala / 100) : valor.Bruto() / Currency::Escala;
                core::Msg_Informacao(pagamentos::Tef_MensagemCancelada(rede, nsu, centavos), core::cCaixaPadrao);
            }
        }
        tef.TerminaTransacaoTEF();
    }
    tef.ApagaResposta();
    tef.ApagaResposta();

    int codigo = 0;
    std::string mensagem;
    do {
        Ecf_FecharRelatorio();
        codigo = Ecf_StatusPapel();
        const std::string retorno = Ecf_RetornoTexto(dono, false);
        const std::string status = Ecf_StatusTexto(false, false, true);
        mensagem = retorno.empty() ? status : retorno + "\r\n" + status;
        if (codigo == 1 && mensagem.empty())
            break;
    } while (core::Msg_Confirmacao(dono, mensagem + "Impressora não responde. Tentar novamente?", core::cCaixaMedia));
}

std::string PafEcf_Identificacao(const std::string& pastaPrograma)
{
    return "IDENTIFICACAO DO PAF-ECF:\r\n  NOME......: " + vPafEcf_Nome + "\r\n  EXECUTAVEL: " +
           vPafEcf_Executavel + "\r\n  PATH......: " + pastaPrograma + "\r\n  MD5.......: " + MD5 +
           "\r\n\r\nARQUIVO TEXTO QUE CONTÉM A LISTA DE ARQUIVOS AUTENTICADOS\r\n  NOME ARQ..: " +
           ECF_ArqListaMD5_Nome + "\r\n  MD5.......: " + ECF_ArqListaMD5_MD5;
}

// The receipt routines of the TEF router (the wallet receipt of the TEF component).
void TefRecibosLigar()
{
    pagamentos::TTefGanchos& g = pagamentos::TefGanchos();
    g.ImpTexto_Cabecalho = ImpTexto_Cabecalho;
    g.ImpTexto_Rodape = ImpTexto_Rodape;
    g.ImpTexto_Centralizar = ImpTexto_Centralizar;
    g.ImpTexto_Negrito = [](const std::string& pTexto) { return ImpTexto_Negrito(pTexto); };
    g.NFCePrint_Colunas = NFCePrint_Colunas;
    g.NFCePrint_Imprimir = NFCePrint_Imprimir;
    g.Ecf_RelatorioGerencialImprimir = Ecf_RelatorioGerencialImprimir;
    g.Ecf_FecharRelatorio = Ecf_FecharRelatorio;
    g.Ecf_AbrirRelatorioGerencial = Ecf_AbrirRelatorioGerencial;
    g.Ecf_LinhaRelatorioGerencial = Ecf_LinhaRelatorioGerencial;
    g.Ecf_Retorno = [] { return vEcf_Retorno; };
    g.Ecf_RetornoConferirMsg = Ecf_RetornoConferirMsg;
    g.Ecf_StatusTexto = [] { return Ecf_StatusTexto(false, false, true); };
}

} // namespace

void Registrar()
{
    Ganchos_Ligar();
    TefRecibosLigar();
    // The printer is switched on once the station's configuration is read, and off when the main form closes.
    shell::vConfig_EcfAtivar = Ecf_Ativar;
    using core::TModalComo;
    shell::TRegistro& r = shell::Registro();
    // Made at most once: the printer may have been switched on, with its tables loaded, before.
    r.Residente("FBibliotecaEcf", [] { BibliotecaEcf(); });
    r.Residente("DmEcf", [] { Application->CreateForm(DmEcf); });
    r.Residente("FBibliotecaImpressoraTexto", [] { Application->CreateForm(FBibliotecaImpressoraTexto); });
    r.Residente("FBibliotecaEcf_MovimentoPorECF", [] { Application->CreateForm(FBibliotecaEcf_MovimentoPorECF); });
    r.Residente("FBibliotecaEcf_VendasPorPeriodo", [] { Application->CreateForm(FBibliotecaEcf_VendasPorPeriodo); });
    r.Residente("FrmMenuFiscal_RegistrosDoPafEcf", [] { Application->CreateForm(FrmMenuFiscal_RegistrosDoPafEcf); });

    r.Verificacao("Ecf_Verificar", [](TForm* dono) { return Ecf_Verificar(dono, true, false); });
    // True when the Z reduction of the day was issued; the user is told.
    r.Verificacao("Ecf_ReducaoZJaEmitida", [](TForm* dono) { return Ecf_ReducaoZJaEmitida(dono, true); });
    r.Acao("MenuSuprimento", [](TForm* dono) { SangriaFiscal_Abrir(dono, 0); });
    r.Acao("MenuSangria", [](TForm* dono) { SangriaFiscal_Abrir(dono, 1); });
    r.Acao("ConverterCat521",
           [](TForm* dono) { core::Form_MostrarModalELiberar(FrmConverterCat52, dono, TModalComo::Proprio); });
    r.Acao("Sintegra2", [](TForm* dono) { core::Form_MostrarModalELiberar(FrmSintegra, dono, TModalComo::Proprio); });
    r.Acao("MenuFiscal",
           [](TForm* dono) { core::Form_MostrarModalELiberar(FrmMenuFiscal, dono, TModalComo::Proprio); });
    // texto "S": the PAF-ECF homologation build.
    r.Verificacao("PafEcf_Inicializar", [](TForm* dono, const std::string& homologado) {
        return PafEcf_Inicializar(dono, homologado == "S");
    });
    // texto: the program's folder.
    r.Texto("PafEcf_Identificacao", PafEcf_Identificacao);

    // A coupon left open by a stop is cancelled before anything else is sold.
    r.PassoDeInicio({"If", "Verifica se o cupom está aberto...", "If", [] { return shell::vCfg_POSSUI_IF == "S"; },
                     [](TForm* dono) {
                         if (Ecf_CupomFiscalAberto(dono) && DmEcf &&
                             !DmEcf->DbEcfCupomFiscal_CancelaOUltimo(dono, shell::DMMaster->executa, true,
                                                                     shell::vCodUsr,
                                                                     shell::DMMaster->IBCTransaction_Venda)) {
                             core::Msg_Erro("Ocorreu um erro durante o cancelamento da venda!", core::cCaixaPadrao);
                             Abort();
                         }
                         return true;
                     }});
    // Without the TEF's exchange folder the station is not ready: its pending card cannot be settled. The cashier
    // is told what is missing instead of being left with "Sair" alone.
    r.PassoDeInicio({"Pasta do TEF", {}, "", TefDeArquivos, [](TForm* dono) {
                         if (DirectoryExists("C:\\TEF_DIAL"))
                             return true;
                         core::Msg_InformacaoForm(dono, pagamentos::kTef_GerenciadorPadraoInativo, core::cCaixaPadrao);
                         return false;
                     }});
    r.PassoDeInicio({"Verifica TEF", "Verifica TEF", "If TEF", TefDeArquivos, [](TForm* dono) {
                         TefRecuperar(dono);
                         return true;
                     }});
    r.PassoDeInicio({"Fim do TEF", "Carregando ...", "", TefDeArquivos, {}});
}

} // namespace fiscal
