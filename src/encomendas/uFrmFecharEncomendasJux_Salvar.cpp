// uFrmFecharEncomendasJux_Salvar.cpp - OK of the order closing: the controls read into the save's inputs, the save,
// and what follows a saved order (PIX receipts, the print, the rating request, the authorisation e-mail).
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "core/bibliotecaPerguntas.h"
#include "encomendas/uAutorizacaoDescontoEmail.h"
#include "encomendas/uEncomendasJuxSalvar.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"
#include "core/bibliotecaFormsDialogs.h"
#include "vendas/uFrmVendas.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "pagamentos/uFrmVendas_PIX.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <memory>

namespace encomendas {

// Collects the closing screen's controls into one input record, saves the order from it and runs
// what depends on a saved order. spOKClick validates the fields and checks credit, calls
// PedidoSalvar, then asks for the rating and sends the discount e-mail. PedidoSalvar fills the
// record through EntradaLer, runs the save and prints. The shared state is vPedido: it goes in as
// the order being closed and is replaced by the saved number, which the PIX receipt, the print,
// the rating and the e-mail read, so they must come after the save.
std::string TipoDocEscolhido(const TFrmFecharEncomendasJux& f)
{
    const int i = f.cbxFormaDePagto->ItemIndex();
    if (f.cbxFormaDePagto->Visible() && i >= 0 && size_t(i) < f.vFormaDePagtoCodigos.size()) {
        // The combo's codes sit in a parallel list under the same index. An entry may carry more
        // after "|" or ";": "07;X" gives "07", and an entry with no separator is kept whole
        // because substr accepts npos.
        const std::string& entrada = f.vFormaDePagtoCodigos[size_t(i)];
        return Trim(entrada.substr(0, entrada.find_first_of("|;")));
    }
    // With the combo hidden, nothing chosen (index -1) or an index past the list, the code already
    // held by the form is used.
    return f.vPedi01_Tpg;
}

namespace {

// Every value the save reads, from the controls, the orders screen's list and the station.
TEncomendaSalvarEntrada EntradaLer(TFrmFecharEncomendasJux& f)
{
    TEncomendaSalvarEntrada e;
    e.TipoTela = f.pForm_TipoTela;
    // A vPedido of "-" goes to the save as an empty order number.
    e.Pedido = f.vPedido == "-" ? std::string() : f.vPedido;
    e.PedidoOrigem = f.vPedidoOrigem;
    e.UnificarPedido = f.vUnificarPedido;
    e.PedirAutorizacao = f.vFrmWebPedirAutorizacao;
    e.Vendedor = Trim(f.CodVendedor->Text());
    e.CodForn = Trim(f.edCodClie->Text());
    e.CodUsuarioDesconto = f.vCodUsuario_Desconto;
    e.RespTecnico = Trim(f.EdtRespTecnico->Text());
    e.NumNota = f.vNumNota;
    e.ObsOrcamento = vendas::vOrcamentoAbertoObs;
    e.Obsp1 = f.edNome2->Text();
    e.Loja = shell::vCfg_LOJA;
    e.Operador = std::to_string(shell::vCodUsr);
    e.UfCliente = Trim(f.Lbl_Uf->Caption());
    e.Versao = shell::vVersao;
    e.ModoPrograma = shell::vModoPrograma;
    // The same function feeds the credit checks in spOKClick, so the checks and the save work with
    // the same payment code.
    e.TipoDoc = TipoDocEscolhido(f);
    e.Condicao.Condicao = Trim(f.CodCondicao->Text());
    e.Bruto = f.vBruto;
    e.BrutoComDiariaMaisTaxas = f.vBrutoComDiariaMaisTaxas;
    // One reading fills both fields, so they start out equal.
    e.Desconto = e.EdDesconto = f.edDesconto->Value();
    e.DescontoMarketing = f.edMarketingDesconto->Value();
    e.Frete = f.VlFrete->Value();
    e.TotalLiquido = f.TotalLiquido->Value();
    // Hoje is the session's date and Agora the station's clock; the two may fall on different
    // days.
    e.Hoje = shell::vDataHoje;
    e.Agora = Now();
    e.Dta_Proc = f.EdtDataEventoIni->Date();
    e.Dta_Producao = f.EdtDataEventoFim->Date();
    e.Entr_QtDiaria = f.EdtEntrQtDiaria->AsInteger();
    e.Entr_Km = f.EdtEntrKm->Value();
    e.Entr_Taxa_Entrega = f.EdtEntrTaxaEntrega->Value();
    e.Entr_Endereco = f.EdtEntrEndereco->Text();
    e.Entr_Contato = f.EdtEntrContato->Text();
    e.Entr_Fone = f.EdtEntrFone->Text();
    e.CliePromoId = f.vCliePromoId;
    e.TipoComissao = shell::vPar_Venda_TipoComissao;
    e.FechamentoRapido = shell::vLojaPar_FrenteDeCaixaFechamentoRapido;
    e.TelaSimplificada = shell::vPar_Venda_HabilitarTelaSimplificada;
    e.ParcelasNoEditor = shell::vPar_TpNegAutoEscola || shell::vLojaMod_frmEncomendasFechaInfParc;
    // The callback holds the form by reference, so the record must not outlive the form.
    // PedidoSalvar keeps it within one call.
    e.ParcelasEditor = [&f](TIBCQuery& pSql, const TEncomendaParcelasEntrada& p) {
        return Parcelas_Gravar(&f, pSql, p, true);
    };
    // Tells the save which list was filled: Itens when the orders screen exists, ItensLocacao when
    // the rows come from CdsMovi01.
    e.ItensDaLista = frmEncomendasJux != nullptr;
    if (frmEncomendasJux) {
        const vendas::TCupomFiscal& cupom = frmEncomendasJux->Cupom;
        for (int i = 0; i < cupom.Count(); ++i) {
            TEncomendaSalvarItem item;
            item.Linha = const_cast<vendas::TCupomFiscal&>(cupom).Linha(i);
            // Starts at zero for each line, so a stock figure never carries over from the previous
            // product.
            double estoque = 0;
            frmEncomendasJux->Prod01_EstoqueLocate(item.Linha.Codigo, estoque, item.CodUsr_EstAut);
            item.Estoque = Currency::DeDouble(estoque);
            // An empty type stays empty. Any other goes from text to the enum and back, so the
            // save receives the spelling that Movi01_DescontoTipoToStr gives.
            item.DescontoTipo = item.Linha.DescontoTipo.empty()
                                    ? std::string()
                                    : cadastros::Movi01_DescontoTipoToStr(
                                          cadastros::Movi01_StrToDescontoTipo(item.Linha.DescontoTipo));
            e.Itens.push_back(item);
        }
    } else if (f.CdsMovi01.Active()) {
        // With no orders screen open, the items are the rental rows in the form's own CdsMovi01.
        // The walk leaves its cursor at the end.
        for (f.CdsMovi01.First(); !f.CdsMovi01.Eof(); f.CdsMovi01.Next()) {
            TEncomendaSalvarLocacaoItem i;
            i.CodProd = f.CdsMovi01.FieldByName("CodProd").AsString();
            i.Numero = f.CdsMovi01.FieldByName("Numero").AsString();
            i.Ambiente = f.CdsMovi01.FieldByName("Ambiente").AsString();
            i.Qtdade = f.CdsMovi01.FieldByName("Qtdade").AsCurrency();
            i.QtdadeDevolvida = f.CdsMovi01.FieldByName("QtdadeDevolvida").AsCurrency();
            i.Preco_Bruto = f.CdsMovi01.FieldByName("Preco_Bruto").AsCurrency();
            i.PCusto = f.CdsMovi01.FieldByName("PCusto").AsCurrency();
            i.Preco = f.CdsMovi01.FieldByName("Preco").AsCurrency();
            e.ItensLocacao.push_back(i);
        }
    }
    return e;
}

} // namespace

void TFrmFecharEncomendasJux::spOKClick()
{
    // OK, Cancel and the form stay disabled for the whole step, so a second OK cannot start while one runs.
    struct TReabilitar {
        TFrmFecharEncomendasJux& f;
        ~TReabilitar()
        {
            // Runs on every way out, an early return or an exception included.
            f.spOK->Enabled(true);
            f.BitBtnCancelar->Enabled(true);
            f.Enabled(true);
            Screen->Cursor(crDefault);
        }
    } reabilitar{*this};
    spOK->Enabled(false);
    BitBtnCancelar->Enabled(false);
    Screen->Cursor(crHourGlass);

    if (!ValidarCampos())
        return;
    const std::string tipoDoc = TipoDocEscolhido(*this);
    // A rental return skips both credit checks. Without the data module they are skipped too, and
    // PedidoSalvar then refuses the save.
    if (pForm_TipoTela != "LocacaoDevolucao" && shell::DMMaster) {
        TIBCQuery& q = shell::DMMaster->Consulta;
        if (shell::DMMaster->CondicaoInvalidaQdoLimiteCredito(this, q, tipoDoc, Trim(CodCondicao->Text()))) {
            // The guard only acts on return, which is after the focus call, and a disabled form
            // cannot give focus to its controls.
            Enabled(true);
            CodCondicao->SetFocus();
            return;
        }
        if (shell::DMMaster->ClienteComRestricao(this, q, TotalLiquido->Value(), tipoDoc, Trim(edCodClie->Text()),
                                                 false)) {
            Enabled(true);
            cbxFormaDePagto->SetFocus();
            return;
        }
    }
    // The campaign row chosen on screen must reach vCliePromoId before PedidoSalvar, because
    // EntradaLer copies it from there.
    if (pnlRetornoPelaCampanha->Enabled() && cdsClie01Promo_TipoM.Active() && !cdsClie01Promo_TipoM.IsEmpty())
        vCliePromoId = cdsClie01Promo_TipoM.FieldByName("Id").AsInteger();

    // On false the form stays open for another try, unless PedidoSalvar has set mrCancel.
    if (!PedidoSalvar(this, 5))
        return;
    AvaliacaoPedir();
    // Its result is not used: the order is saved by now, and the form closes with mrOk whether or
    // not the e-mail went out.
    AutorizacaoDescontoEmail();
    ModalResult(mrOk);
}

// Saves the order with up to pTentativas passed on as the attempt count, then prints. False does
// not by itself mean that nothing was saved: the PIX step also returns false, after the commit and
// with vPedido already set.
bool TFrmFecharEncomendasJux::PedidoSalvar(TForm* pForm, int pTentativas)
{
    if (!shell::DMMaster)
        return false;
    // Remembers whether this call disabled the form, so a form that came in disabled stays so.
    // With a null pForm the flag is false and the guard never touches the pointer.
    const bool desabilitou = pForm && pForm->Enabled();
    if (desabilitou)
        pForm->Enabled(false);
    struct TFim {
        TForm* f;
        bool reabilitar;
        ~TFim()
        {
            if (reabilitar)
                f->Enabled(true);
        }
    } fim{pForm, desabilitou};
    core::TPerguntasCaixas perguntas(this);
    TEncomendaSalvarEntrada e = EntradaLer(*this);
    if (!PedidoSalvar_Complementar(shell::DMMaster->Consulta, e))
        return false;
    // The unique_ptr owns the editor and the global only points at it. It exists during the save
    // and is destroyed right after it, before any printing.
    std::unique_ptr<TFrmFecharEncomendasJux_Parcela> editor(NovoForm<TFrmFecharEncomendasJux_Parcela>(this));
    FrmFecharEncomendasJux_Parcela = editor.get();
    TEncomendaSalvar salvar(shell::DMMaster->IBServer, e, perguntas);
    const TEncomendaSalvarResultado r = salvar.PedidoSalvar(pTentativas);
    editor.reset();
    // A cancelled save closes the form; one that merely failed leaves it open with its values.
    if (r.Cancelar) {
        ModalResult(mrCancel);
        return false;
    }
    if (!r.Gravado)
        return false;
    vPedido = r.Pedido;

    // After the commit: the order stays saved whatever follows.
    if (!pagamentos::TFrmVendas_PIX::ImprimirQrCodeQ(this, shell::vLojaPar_PixPrintNaPreVenda,
                                                     shell::DMMaster->Consulta, vPedido))
        return false;
    // These profiles and this brand go straight to the order print. For the others, when
    // Enviar_ImprimirNFCe returns false the step ends here as a success, with no order print and
    // vImpressaoPasso left as it was.
    const bool sempre = shell::Empresa_PerfilEntre({"QOX", "QJG", "WXQ"}) || shell::Empresa_Marca("QOJ YIQ");
    if (!sempre && nfe::FBibliotecaACBrNFe && !nfe::FBibliotecaACBrNFe->Enviar_ImprimirNFCe(this))
        return true;
    core::Aguarde_Mensagem("Salvando ");
    ImprimeCdsPreencher();
    // The restaurant setting wins over the driving-school one when both are on; the plain order
    // print is the fallback.
    bool impresso = true;
    if (shell::vLojaMod_FrmRestaurante)
        impresso = ImprimeComandaArtigos();
    else if (shell::vPar_TpNegAutoEscola)
        impresso = ImprimeContratoAutoEscola(this, shell::vCfg_COPIAS_ORCAMENTO);
    else
        impresso = ImprimeEncomendas(vPedido);
    core::Aguarde_Exibir(false);
    // Saved, printed or not.
    vImpressaoPasso = impresso ? "Impresso" : "Erro ao imprimir";
    // Pending events are handled while the guard still holds pForm disabled, so queued clicks do
    // not reach it.
    Application->ProcessMessages();
    return true;
}

void TFrmFecharEncomendasJux::AvaliacaoPedir()
{
    core::TPerguntasCaixas perguntas(this);
    EncomendaAvaliacao_Pedir(perguntas, vPedido, edCliente->Text(), TotalLiquido->Value(), Vendedor->Text());
}

// Returns true when there is nothing to send: no authorisation requested, no address configured or
// no data module.
bool TFrmFecharEncomendasJux::AutorizacaoDescontoEmail()
{
    const std::string emails = Trim(shell::vPar_Venda_PedidoConfirmacaoEmail);
    if (!vFrmWebPedirAutorizacao || emails.empty() || !shell::DMMaster)
        return true;
    TAutorizacaoDescontoPedido p;
    p.Pedido = vPedido;
    p.Vendedor = Vendedor->Text();
    p.Data = shell::vDataHoje;
    p.Cliente = edCliente->Text();
    p.Desconto = edDesconto->Value();
    // The item lines come from the orders screen alone; a rental closed without it sends the
    // totals with no items set here.
    if (frmEncomendasJux)
        p.Itens = AutorizacaoDesconto_Itens(frmEncomendasJux->Cupom);
    return AutorizacaoDescontoEnviar(this, shell::DMMaster->Consulta, emails, p);
}

} // namespace encomendas
