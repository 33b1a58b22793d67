// uFrmVendasCancelamento.cpp
#include "vendas/uFrmVendasCancelamento.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "estado/ConfiguracaoEstacao.h"
#include "fidelidade/WebServECommerce.h"
#include "fiscal/uDmEcf.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFContigencia.h"
#include "nfe/ufrmCancelaNotas.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include <memory>
#include <optional>

namespace vendas {

using estado::estacao;

namespace {

bool ModeloEletronico(const std::string& pModelo) { return pModelo == "55" || pModelo == "65"; }

} // namespace

TVendasCancelamentoGanchos& VendasCancelamentoGanchos()
{
    static TVendasCancelamentoGanchos g = [] {
        TVendasCancelamentoGanchos r;
        r.NF_Cancela = [](TForm* pDono, TIBCQuery& q, const std::string& pLoja, const std::string& pPedido,
                          const std::string& pNumNota, const std::string& pJustificativa, bool pShowMsg,
                          bool pShowAguarde, std::string& pMensagem) {
            nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
            if (!host)
                return false;
            const bool ok =
                host->NF_Cancela(pDono, q, pLoja, pPedido, pNumNota, pJustificativa, pShowMsg, pShowAguarde);
            pMensagem = host->vNF_CancelaMsg;
            return ok;
        };
        r.NF_CanceladaNaAutoridade = [](TIBCQuery& q, const std::string& pPedido, const std::string& pNumNota) {
            return nfe::FBibliotecaACBrNFe && nfe::FBibliotecaACBrNFe->NF_CanceladaNaAutoridade(q, pPedido, pNumNota);
        };
        return r;
    }();
    return g;
}

TCancelamentoVenda Cancelamento_VendaDaPesquisa(cadastros::TfrmPesquisaDeVendas& pPesquisa)
{
    TClientDataSet& t = pPesquisa.cdsPedi01;
    TCancelamentoVenda v;
    if (t.IsEmpty())
        return v;
    v.Pedido = Trim(t.FieldByName("PEDIDO").AsString());
    v.Modelo = Trim(t.FieldByName("PEDIDOIMP").AsString());
    if (ModeloEletronico(v.Modelo) || v.Modelo == "59")
        v.NF = Trim(t.FieldByName("NF").AsString());
    v.Data = t.FieldByName("DATA").AsDateTime();
    v.Loja = Trim(t.FieldByName("LOJA").AsString());
    v.Tipo = Trim(t.FieldByName("TIPO").AsString());
    v.ObsP3 = t.FieldByName("OBSP3").AsString();
    return v;
}

bool Cancelamento_DocumentoEletronico(const TCancelamentoVenda& pVenda, const std::string& pTipoTela)
{
    return pTipoTela == shell::TipoTela_VendaFrenteCaixa && estacao.vCfg_NFCe && ModeloEletronico(pVenda.Modelo) &&
           !pVenda.NF.empty();
}

bool Cancelamento_DocumentoJaCancelado(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero)
{
    const auto& cancelada = VendasCancelamentoGanchos().NF_CanceladaNaAutoridade;
    return cancelada && cancelada(pQuery, pPedido, pNumero);
}

bool Cancelamento_PrazoVencido(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero,
                               TDateTime pAgora)
{
    if (!core::Sql_Abrir(pQuery, "select Data, Hora from Nota01 where (Pedido=:PEDIDO) and (Numero=:NUMERO)",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNumero)}}))
        return false;
    TDateTime emissao = 0;
    if (!pQuery.Eof() && !pQuery.FieldByName("Data").IsNull()) {
        const TDateTime hora = core::Hora_DoTexto(pQuery.FieldByName("Hora").AsString());
        // A document without its time counts from the start of its day: never later than it was issued.
        emissao = std::floor(pQuery.FieldByName("Data").AsDateTime()) + hora;
    }
    pQuery.Close();
    return emissao != 0 && pAgora - emissao > 1.0;
}

std::string Cancelamento_VendaFalhouMensagem(bool pDocumentoCancelado)
{
    if (!pDocumentoCancelado)
        return "A venda não foi cancelada!";
    return "O documento fiscal foi cancelado,\r\nmas a venda não foi cancelada!\r\nCancele a venda novamente.";
}

std::string Cancelamento_DocumentoFalhouMensagem(const std::string& pAutoridade)
{
    const std::string texto = Trim(pAutoridade);
    return texto.empty() ? Cancelamento_VendaFalhouMensagem(false)
                         : texto + "\r\n\r\n" + Cancelamento_VendaFalhouMensagem(false);
}

bool Cancelamento_NotaForaDeVigor(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero)
{
    return core::Sql_Executar(pQuery,
                              "update NOTA01 set MOTIVO = :MOTIVO where PEDIDO = :PEDIDO and NUMERO = :NUMERO and "
                              "MOTIVO is null",
                              {{"MOTIVO", TValor(std::string(nfe::cCancelaNotas_Justificativa))},
                               {"PEDIDO", TValor(pPedido)},
                               {"NUMERO", TValor(pNumero)}},
                              false, true);
}

namespace {

// The sale and its note as they stand; false when either is missing.
bool CanceladaNaLojaLer(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero, std::string& pTipo,
                        std::string& pLoja, bool& pNotaForaDeVigor)
{
    if (!core::Sql_Abrir(pQuery,
                         "select p.TIPO, p.LOJA, n.MOTIVO from PEDI01 p join NOTA01 n on n.PEDIDO = p.PEDIDO "
                         "where p.PEDIDO = :PEDIDO and n.NUMERO = :NUMERO",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNumero)}}))
        return false;
    const bool achou = !pQuery.Eof();
    if (achou) {
        pTipo = Trim(pQuery.FieldByName("TIPO").AsString());
        pLoja = Trim(pQuery.FieldByName("LOJA").AsString());
        pNotaForaDeVigor = !pQuery.FieldByName("MOTIVO").IsNull();
    }
    pQuery.Close();
    return achou;
}

// The cancelled forms the whole-sale cancellation leaves an order in.
bool VendaCancelada(const std::string& pTipo) { return pTipo == "Z" || pTipo == "Y" || pTipo == "W"; }

} // namespace

bool Cancelamento_CompletarDaAutoridade(TIBCQuery& pQuery, const nfe::TNFeCanceladaNaAutoridade& pNota)
{
    TIBCConnection* con = pQuery.Connection();
    if (!con)
        return false;
    std::optional<core::TTransacaoEscopo> escopo;
    if (TIBCTransaction* tr = pQuery.Transaction())
        escopo.emplace(*tr);
    else
        escopo.emplace(*con);
    core::TTransacaoEscopo& t = *escopo;
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    std::string tipo, loja;
    bool foraDeVigor = false;
    if (!CanceladaNaLojaLer(q, pNota.Pedido, pNota.Numero, tipo, loja, foraDeVigor))
        return false;
    const bool cancelar = !VendaCancelada(tipo);
    // A type the whole-sale cancellation does not take is left for the manager, untouched.
    if (cancelar && !fiscal::Cancelamento_TipoCancelavel(tipo))
        return false;
    if (!nfe::Nota01_CancelamentoHistGravar(q, loja, pNota) || !Cancelamento_NotaForaDeVigor(q, pNota.Pedido, pNota.Numero))
        return false;
    if (cancelar) {
        if (!fiscal::DmEcf)
            fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
        if (!fiscal::DmEcf->DbPedi01_CancelarRegistros(q, pNota.Pedido, shell::vCodUsr,
                                                        "CANCELAMENTO A PEDIDO DO CLIENTE"))
            return false;
    }
    if (t.Confirmar())
        return true;
    // The commit's answer may have been lost: the rows say whether it landed.
    TIBCQuery leitura(*con);
    return CanceladaNaLojaLer(leitura, pNota.Pedido, pNota.Numero, tipo, loja, foraDeVigor) && VendaCancelada(tipo) &&
           foraDeVigor;
}

TCancelamentoResultado Cancelamento_Executar(TForm* pDono, const TCancelamentoVenda& pVenda, int pUsuario,
                                             bool pEletronico, std::string& pMensagem)
{
    TIBCTransaction& tr = shell::DMMaster->IBCTransaction_Venda;
    TIBCQuery& q = shell::DMMaster->executa;
    pMensagem.clear();
    bool documentoCancelado = false;
    if (pEletronico) {
        core::TTransacaoEscopo::Manter(tr);
        core::TTransacaoEscopo documento(tr, core::Retendo);
        documentoCancelado = Cancelamento_DocumentoJaCancelado(q, pVenda.Pedido, pVenda.NF);
        if (!documentoCancelado) {
            const auto& cancela = VendasCancelamentoGanchos().NF_Cancela;
            if (!cancela || !cancela(pDono, q, estacao.vCfg_LOJA, pVenda.Pedido, pVenda.NF,
                                     nfe::cCancelaNotas_Justificativa, false, true, pMensagem))
                return crDocumentoFalhou;
        }
        // The document is out of force with the authority's answer, whatever happens to the sale below.
        if (!Cancelamento_NotaForaDeVigor(q, pVenda.Pedido, pVenda.NF))
            return crVendaFalhou;
        if (documento.Iniciada())
            documento.Confirmar();
        documentoCancelado = true;
    }
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    if (!fiscal::DmEcf->DbPedi01_CancelarVendaTotal(pDono, q, true, pUsuario, pVenda.ObsP3,
                                                    "CANCELAMENTO A PEDIDO DO CLIENTE", pVenda.Pedido, tr))
        return crVendaFalhou;
    return crCancelada;
}

void TbCancelar_DaVenda(TfrmVendas& v)
{
    const bool contingencia = v.pForm_TipoTela == shell::TipoTela_VendaFrenteCaixa && estacao.vCfg_NFCe;
    std::unique_ptr<cadastros::TfrmPesquisaDeVendas> pesquisa;
    struct Fim {
        TfrmVendas& v;
        bool contingencia;
        std::unique_ptr<cadastros::TfrmPesquisaDeVendas>& pesquisa;
        ~Fim()
        {
            if (contingencia)
                nfe::NFContigencia_Reiniciar(&v);
            pesquisa.reset();
            Application->ProcessMessages();
            v.BringToFront();
        }
    } fim{v, contingencia, pesquisa};
    core::TTransacaoEscopo::Manter(shell::DMMaster->IBCTransaction_Venda);
    nfe::NFContigencia_Parar(&v);

    pesquisa.reset(NovoForm<cadastros::TfrmPesquisaDeVendas>(nullptr));
    pesquisa->Caption("Pesquisa de Vendas");
    pesquisa->vVerTodasLojas = false;
    pesquisa->setVendaExcluirUsar(true);
    pesquisa->setChamadoPeloForm(&v);
    if (core::MostraModal(&v, pesquisa.get(), false) != mrOk)
        return;
    const TCancelamentoVenda venda = Cancelamento_VendaDaPesquisa(*pesquisa);
    if (venda.Pedido.empty())
        return;

    const bool eletronico = Cancelamento_DocumentoEletronico(venda, v.pForm_TipoTela);
    if (eletronico) {
        TIBCQuery q(shell::DMMaster->IBServer);
        // A document the authority already cancelled is past no deadline: only the sale is left to cancel.
        if (!Cancelamento_DocumentoJaCancelado(q, venda.Pedido, venda.NF) &&
            Cancelamento_PrazoVencido(q, venda.Pedido, venda.NF, Relogio::Atual().Agora())) {
            core::Msg_InformacaoForm(&v, "O prazo para cancelamento não pode ultrapassar 24hs!", core::cCaixaPadrao);
            return;
        }
    }
    using TAutorizacao = shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
    if (!TAutorizacao::VerificaAcesso(&v, "cbGerente",
                                      "Confirma exclusão da venda \"" + venda.Pedido +
                                          "\"?\r\rApenas o gerente tem autorização!",
                                      true))
        return;
    const int usuario = shell::frmCadastroDeSenhaDeNivelPersonalizado
                            ? core::StrParaInteiroPadrao(shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario,
                                                         shell::vCodUsr)
                            : shell::vCodUsr;
    fiscal::vMotivoCancelamento_PermitirCancelar = true;

    std::string autoridade;
    switch (Cancelamento_Executar(&v, venda, usuario, eletronico, autoridade)) {
    case crDocumentoFalhou:
        core::Msg_InformacaoForm(&v, Cancelamento_DocumentoFalhouMensagem(autoridade), {350, 220});
        return;
    case crVendaFalhou:
        core::Msg_InformacaoForm(&v, Cancelamento_VendaFalhouMensagem(eletronico), {350, 220});
        Abort();
    case crCancelada:
        break;
    }
    if (const auto& crm = VendasCancelamentoGanchos().CrmBonus_CancelarDoPedido)
        crm(&v, venda.Pedido);
    core::TPerguntasCaixas perguntas(&v);
    fidelidade::ECommerce_AtualizarEstoqueDoPedido(perguntas, venda.Pedido, 3);
}

void Cancelacupom_DaVenda(TfrmVendas& v)
{
    if (estacao.vCfg_CONFEITARIA) {
        core::Form_CriarSeNil(shell::frmSenhaNivel2, 3);
        const int r = shell::frmSenhaNivel2 ? core::MostraModal(&v, shell::frmSenhaNivel2, false) : mrCancel;
        if (shell::frmSenhaNivel2) {
            shell::frmSenhaNivel2->Release();
            shell::frmSenhaNivel2 = nullptr;
        }
        if (r == mrCancel) {
            core::Msg_InformacaoForm(&v, "Você não possui permissão para esta ação", core::cCaixaPadrao);
            return;
        }
    } else if (!shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
                   &v, "cbGerente", "Confirma cancelamanto?\r\rApenas o gerente tem autorização!", true))
        return;
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    if (!fiscal::DmEcf->DbEcfCupomFiscal_CancelaOUltimo(&v, shell::DMMaster->executa, true, shell::vCodUsr,
                                                        shell::DMMaster->IBCTransaction_Venda)) {
        core::Msg_ErroForm(&v, "Ocorreu um erro durante o cancelamento da venda!", core::cCaixaPadrao);
        Abort();
    }
}

} // namespace vendas
