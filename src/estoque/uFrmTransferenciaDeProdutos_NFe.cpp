// uFrmTransferenciaDeProdutos_NFe.cpp - the NF-e buttons of the transfer screen: issue, print the DANFE again,
// cancel. The checks and the issue are uTransferenciaDeProdutosNFe's; here the screen is read and answered.
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaPerguntas.h"
#include "estoque/uFrmPedi01Cpl_SalvarValor.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "estoque/uTransferenciaDeProdutosNFe.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmCancelaNotas.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"

namespace estoque {

void TfrmTransferenciaDeProdutos::TbNFeClick(TObject*)
{
    // The screen stays disabled for the whole action and comes back, its grid on its list, on every way out.
    struct Acao {
        TfrmTransferenciaDeProdutos& f;
        nfe::TNFeResolver55 resolver;
        bool botaoVisivel;
        explicit Acao(TfrmTransferenciaDeProdutos& pF) : f(pF), botaoVisivel(pF.TbNFe->Visible())
        {
            f.Enabled(false);
            f.TbNFe->Visible(false);
            f.m_grade1->Desligar();
        }
        ~Acao()
        {
            f.m_grade1->Religar();
            // A reload shows the button by the rights; an action ended before it must not lose it.
            if (botaoVisivel && !f.TbNFe->Visible())
                f.TbNFe->Visible(true);
            f.Enabled(true);
        }
    } acao(*this);

    TDataSet& cabecalho = m_regras->QTransferenciaDeProdutos;
    if (!cabecalho.Active() || cabecalho.IsEmpty() || Trim(m_regras->Texto("PEDIDO")).empty()) {
        core::Msg_InformacaoForm(this, cMsgTransfNFeSemPedido, core::cCaixaPadrao);
        return;
    }
    if (pnlPedidoOrigem->Visible() && dbPedidoOrigem->Text().size() != 10) {
        if (!Editando())
            TbAlterarClick(TbAlterar);
        if (!PedidoOrigemValidar(true))
            return;
        TbGravarClick(TbGravar);
    }
    const std::string pedido = m_regras->Texto("PEDIDO");
    const std::string origem = Trim(m_regras->Texto("LOJA"));
    const std::string destino = Trim(m_regras->Texto("CONDICAO"));
    if (!nfe::FBibliotecaACBrNFe || !nfe::FBibliotecaACBrNFe->CertificadoConferido(this, origem, true)) {
        PesquisarTransferencia(pedido);
        return;
    }
    if (!TransfNFe_LojaDaEstacao(origem)) {
        core::Msg_InformacaoForm(this, cMsgTransfNFeOutraLoja, core::cCaixaPadrao);
        return;
    }
    const std::string problemas = TransfNFe_ProblemasDosItens(TransfNFe_ItensDaLista(m_regras->cdsMovi01));
    m_grade1->Religar();
    if (!problemas.empty()) {
        core::Msg_InformacaoForm(this, problemas, core::cCaixaPadrao);
        PesquisarTransferencia(pedido);
        return;
    }
    if (cadastros::DmMasterProd01Qtda01 && shell::DMMaster &&
        cadastros::DmMasterProd01Qtda01->ExisteProd01SemNcmPorPedido(shell::DMMaster->Consulta, pedido, true))
        return;
    const Currency total = Currency::DeDouble(m_regras->SomaTotal);
    if (!TransfNFe_PedeValorFinal(total)) {
        if (!core::Msg_Confirmacao(this, cMsgTransfNFeConfirmar, cCaixaTransfNFeConfirmar)) {
            PesquisarTransferencia(pedido);
            return;
        }
    } else if (!TFrmPedi01Cpl_SalvarValor::Abrir(this, pedido, total, shell::pcVenda_NFeComDescontoSimulado)) {
        PesquisarTransferencia(pedido);
        return;
    }
    core::TPerguntasCaixas caixas(this);
    TransfNFe_Emitir(caixas, this, pedido, origem, destino);
    // The number and the key show, whatever the document's fate.
    PesquisarTransferencia(pedido);
}

void TfrmTransferenciaDeProdutos::TbNFeImprimirDanfeClick(TObject*)
{
    nfe::TNFeResolver55 resolver;
    if (!nfe::FBibliotecaACBrNFe || !shell::DMMaster)
        return;
    nfe::FBibliotecaACBrNFe->NFeImprimirDanfe(this, shell::DMMaster->Consulta, m_regras->Texto("LOJA"),
                                              m_regras->Texto("PEDIDO"), m_regras->Texto("NUMNOTA"),
                                              m_regras->Texto("NFE_CHAVE"), nfe::NFePrintA4);
}

void TfrmTransferenciaDeProdutos::TbNFeCancelaClick(TObject*)
{
    nfe::CancelaNotas_Abrir(this, "3", shell::vLojaMod_UtilizarNFe);
}

} // namespace estoque
