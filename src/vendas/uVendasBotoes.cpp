// uVendasBotoes.cpp
#include "vendas/uVendasBotoes.h"
#include "estado/ConfiguracaoEstacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include <algorithm>

namespace vendas {

using estado::estacao;

// Decides what the sales screen shows (buttons, separators, menus, title and messages) and returns
// it as plain values, without touching a control. The rules combine the arguments with global
// settings of the shell and the station and with hooks, read anew at each call, so the caller has
// to ask again when the item list or a setting changes. Vendas_Botoes is the centre and builds on
// the small predicates before it; the text functions after it stand alone.
bool Vendas_TelaSimples() { return shell::vPar_Venda_HabilitarTelaSimplificada; }
bool Vendas_PreVendaLigada() { return shell::vLojaMod_frmEncomendas; }
bool Vendas_EstacaoEcf() { return estacao.vCfg_POSSUI_IF == "S"; }

int Vendas_LojaNumero(const std::string& pLoja)
{
    // Blank or non-numeric text gives store 1, while "0" or "75" pass through as they are;
    // Vendas_MensagemDaTela checks the range itself.
    return StrToIntDef(Trim(pLoja), 1);
}

// A chain of vetoes: the first one that applies answers false, and the ZKX profile is looked at
// only when none did.
bool DevolucaoPermitida()
{
    if (Vendas_TelaSimples())
        return false;
    if (shell::vLojaPar_FrmDevolucaoDeCliente && !shell::vLojaPar_FrmDevolucaoDeCliente_F5)
        return false;
    if (Ganchos_TefHomologado())
        return false;
    if (shell::Empresa_Perfil("ZKX")) {
        // The name is raised to upper case so that the search ignores case. at() throws if the
        // station's store number is outside the array.
        const std::string nome = UpperCase(shell::vLoja01_RAZAO_SOCIAL.at(size_t(estacao.vCfg_LojaNum)));
        return nome.find("ZOFRE") != std::string::npos;
    }
    return true;
}

bool Vendas_PainelFarmaciaVisivel(const std::string& pTipoTela)
{
    return shell::vLojaMod_FrmFarmacia && (Vendas_EstacaoEcf() || estacao.vCfg_NFCe) && pTipoTela == shell::TipoTela_VendaFrenteCaixa &&
           !Vendas_PreVendaLigada();
}

TVendasBotoes Vendas_Botoes(bool pItens, const std::string& pTipoTela, bool pFarmacia)
{
    // Every flag starts false, so a button not mentioned for a case stays hidden.
    TVendasBotoes b{};
    const bool simples = Vendas_TelaSimples();
    const bool preVenda = Vendas_PreVendaLigada();
    const bool locacao = pTipoTela == shell::TipoTela_LocacaoLocacao;
    const bool devolucao = DevolucaoPermitida();

    b.TbNovo = pItens;
    // ZKX outside ZOFRE allows no return, so neither button shows there.
    b.TbFecharDevolucao = pItens && devolucao;
    b.BtnEncomenda = preVenda && shell::Empresa_Perfil("QOX");
    // Copied before the rental case below, which turns on the button alone: a rental screen gets
    // it as a reservation, without the panel.
    b.PainelEncomendas = b.BtnEncomenda;
    if (!b.BtnEncomenda && locacao && !simples) {
        b.BtnEncomenda = true;
        b.Reserva = true;
    }
    b.TbExcluir = pItens && !simples && !Ganchos_TefHomologado();
    b.btnTabelaPreco = shell::vPar_Prod01UsarTabelaDePreco && shell::vPar_Prod01UsarTabelaDePrecoNoCabecalho &&
                       !pFarmacia && !simples;
    b.TbDevolucao = devolucao && !locacao;
    // With pre-sale on, an empty list hides this button and the first item brings it back; with
    // pre-sale off the list does not matter.
    b.btnValePresenteVirtual = !simples && (pItens || !preVenda) && !locacao;
    b.btnBrinde = b.btnValePresenteVirtual;
    b.btnDescProd = pItens && !simples && shell::vLojaMod_FrenteDeCaixa_DescontoNoItem;
    b.TbCancelar = !pItens && !simples;
    b.TbFidelidade = !pItens && shell::vPar_Fidelidade && shell::Acesso_Modulo("frmCadastroDeClientesFidelidade");
    b.BtnConferir = pItens && !simples;
    b.BtnLocacaoContrato = locacao;
    b.BtnLocacaoTermoVistoria = locacao;
    b.TbCadClie = true;
    b.TbAutenticar = false;
    b.BtnVales = !pItens && shell::vPar_UsarCadVales;
    b.BtnDespesaLoja = !pItens && shell::Acesso_Modulo("Paga01DespesasDaLoja");
    b.BtnCrediario = estacao.vCfg_CREDIARIO;
    b.BtnImportaCompra = !pItens && shell::vLojaMod_FrenteDeCaixaImportarCompras && !preVenda;
    b.btnDevolverConsignado = !pItens && !preVenda && shell::vConsignacaoAtiva;
    // The profiles replace the general rule instead of adding to it: ZQK shows the button in every
    // state, WQY only with an empty list outside pre-sale, and the others only with items in
    // pre-sale on a station that meets both equipment conditions.
    if (shell::Empresa_Perfil("ZQK"))
        b.btnPreVendaImprimir = true;
    else if (shell::Empresa_Perfil("WQY"))
        b.btnPreVendaImprimir = !pItens && !preVenda;
    else
        b.btnPreVendaImprimir = pItens && preVenda && (estacao.vCfg_POSSUI_BALANCA || shell::vLojaMod_FrmRestaurante) &&
                                (estacao.vCfg_NFCe || estacao.vCfg_SAT || Vendas_EstacaoEcf());
    b.btnNFeReimprimir = !pItens;
    b.btnSair = true;
    b.btnCupomPresente = Ganchos_ConsultaPedidosVisivel();

    // Each separator shows when a button of its group does, so these lines must follow all the
    // button rules, and a new button has to be added to its group here. Bevel3 is always on
    // because TbCadClie is.
    b.Bevel2 = b.TbNovo || b.TbFecharDevolucao || b.BtnEncomenda;
    b.Bevel1 = b.TbExcluir || b.btnTabelaPreco || b.TbDevolucao || b.btnValePresenteVirtual || b.btnBrinde ||
               b.btnDescProd || b.TbCancelar || b.TbFidelidade || b.BtnConferir || b.BtnLocacaoContrato ||
               b.BtnLocacaoTermoVistoria;
    b.Bevel3 = b.TbCadClie || b.TbAutenticar || b.BtnVales || b.BtnDespesaLoja;
    b.Bevel5 = b.BtnImportaCompra || b.btnDevolverConsignado || b.btnPreVendaImprimir;
    b.Bevel4 = b.btnNFeReimprimir;

    b.EcfMenus = pTipoTela == shell::TipoTela_VendaFrenteCaixa && Vendas_EstacaoEcf();
    b.TefMenu = pTipoTela == shell::TipoTela_VendaFrenteCaixa && (estacao.vCfg_TIPO_TEF == 0 || estacao.vCfg_TIPO_TEF == 1);
    return b;
}

std::string Vendas_MensagemDaTela(const std::string& pTipoTela, const std::string& pLoja)
{
    const int loja = Vendas_LojaNumero(pLoja);
    // Checked before the array is indexed; a store outside 1 to 60 has no message.
    if (loja < 1 || loja > 60)
        return {};
    const std::string msg = shell::vLojaPar_FrenteDeCaixaFechamentoMsgF10.at(size_t(loja));
    if (Trim(msg).empty())
        return {};
    const bool frente = pTipoTela == shell::TipoTela_VendaFrenteCaixa && !Vendas_PreVendaLigada();
    // The order screen gets the message even with pre-sale on, the front counter only with it off.
    // Other screens get an empty text.
    return frente || pTipoTela == shell::TipoTela_Encomenda ? msg : std::string();
}

// pGrid is written for the front counter only; for other screens it keeps the caller's text. An
// unknown screen type gives an empty title.
std::string Vendas_Titulo(const std::string& pTipoTela, std::string& pGrid)
{
    if (pTipoTela == shell::TipoTela_VendaFrenteCaixa) {
        pGrid = "Cupom Fiscal";
        return "Frente de Caixa";
    }
    if (pTipoTela == shell::TipoTela_Orcamento)
        return "Orçamento";
    return pTipoTela == shell::TipoTela_LocacaoLocacao ? "Locação" : std::string();
}

std::string Vendas_MsgNFCeTexto(int pNFe, int pNFCe, bool pSoNFe)
{
    // Negative counts are taken as 0 so they cannot reduce the other one: -1 and 3 give "Existem 3
    // NFe/NFCe com pendência". With pSoNFe the second count is ignored.
    const int total = std::max(0, pNFe) + (pSoNFe ? 0 : std::max(0, pNFCe));
    if (total <= 0)
        return {};
    return std::string(total == 1 ? "Existe " : "Existem ") + IntToStr(total) +
           (pSoNFe ? " NFe com pendência" : " NFe/NFCe com pendência");
}

} // namespace vendas
