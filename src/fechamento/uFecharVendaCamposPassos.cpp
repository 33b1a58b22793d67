// uFecharVendaCamposPassos.cpp
#include "fechamento/uFecharVendaCamposPassos.h"
#include "fechamento/uFecharVendaAvisos.h"
#include "fechamento/uFecharVendaCamposTela.h"
#include "fechamento/uFecharVendaCodigos.h"
#include "fechamento/uFecharVendaFormaPagto.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "fiscal/uDmEcf.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uEmpresaPerfil.h"
#include <utility>

namespace fechamento {

namespace {

// The quick registration's wait; Liberar gives the screen back before the customer's field is left.
class TCadastroEspera {
public:
    // Keeps references, not copies, so the controls and the hooks must outlive the wait.
    TCadastroEspera(TFecharVendaControles& c, const TFecharVendaCamposGanchos& g) : m_c(c), m_g(g)
    {
        m_g.JanelaHabilitar(false);
        m_c.Btn_CadastroCliente->Enabled(false);
        m_g.TelaHabilitar(false);
    }
    // Runs on a normal return and on an exception alike. The screen is enabled first because a
    // disabled control cannot take the keyboard.
    ~TCadastroEspera()
    {
        Liberar();
        m_g.Focar(m_c.edCodClie, true);
    }
    // A copy's destructor would give the screen back while the registration is still up.
    TCadastroEspera(const TCadastroEspera&) = delete;
    TCadastroEspera& operator=(const TCadastroEspera&) = delete;
    // May run twice, early from the confirmation and again from the destructor: it sets states and
    // toggles nothing, so the second run is harmless.
    void Liberar()
    {
        m_g.JanelaHabilitar(true);
        m_c.Btn_CadastroCliente->Enabled(true);
        m_g.TelaHabilitar(true);
    }

private:
    TFecharVendaControles& m_c;
    const TFecharVendaCamposGanchos& m_g;
};

} // namespace

// The hooks hold t by reference, so the returned set must not be used after the screen's entry
// points are gone.
TFecharVendaValoresGanchos FecharVenda_ValoresGanchos(TFecharVendaEntradasDaTela& t)
{
    TFecharVendaValoresGanchos g;
    g.TotaisRecalcular = [&t] { t.Totais_Recalcular(); };
    g.RotuloAtualizar = [&t] { t.AcrecDesc_LabelAtualizar(); };
    g.TrocoCalcular = [&t] { t.Troco_Calcular(); };
    g.CondicaoSelecionar = [&t](TObject* s, const std::string& pCondicao) {
        return t.CondicaoSelecionar(s, pCondicao);
    };
    g.ClienteCampoHabilitar = [&t](bool pHabilitado) { t.Cliente_CampoHabilitar(pHabilitado); };
    return g;
}

std::function<void(bool pEsperando)> FecharVenda_AutorizandoEspera(bool& pAutorizando,
                                                                   std::function<void(bool)> pTelaHabilitar)
{
    return [&pAutorizando, h = std::move(pTelaHabilitar)](bool pEsperando) {
        // The flag covers the whole switch: it goes up before the screen is turned off and comes
        // down after it is on again, so events fired by either change still see it set. The bool
        // is captured by reference and must outlive the returned function.
        if (pEsperando)
            pAutorizando = true;
        h(!pEsperando);
        if (!pEsperando)
            pAutorizando = false;
    };
}

// The context is copied, but its CodigoSaindo and Dias members are references, so writes through
// the copy still reach the screen's own values.
TFecharVendaCamposPassos::TFecharVendaCamposPassos(TFecharVendaControles& pControles,
                                                   TFecharVendaCamposEstado& pEstado,
                                                   TFecharVendaEntradasDaTela& pTela,
                                                   TFecharVendaCamposGanchos pGanchos,
                                                   const TFecharVendaCamposContexto& pContexto,
                                                   core::TPerguntas& pPerguntas)
    : c(pControles), s(pEstado), t(pTela), g(std::move(pGanchos)), m_contexto(pContexto), m_perguntas(pPerguntas)
{
}

// ---- seller and technician

void TFecharVendaCamposPassos::CodigoNaoEncontrado(bool pAvisar, const std::string& pTexto, TEdit* pCodigo,
                                                   TEdit* pNome, core::TCaixa pCaixa)
{
    // The name goes first and the code only after the message, so the cashier can still see the
    // rejected code while reading. The keyboard moves last, once the box is closed. Without
    // pAvisar both fields are just emptied.
    pNome->Text("");
    if (pAvisar) {
        g.Frente();
        m_perguntas.Informacao(pTexto, pCaixa);
    }
    pCodigo->Text("");
    if (pAvisar)
        g.Focar(pCodigo, true);
}

void TFecharVendaCamposPassos::CodVendedorExit()
{
    TSaidaUnica saida(m_contexto.CodigoSaindo);
    // The lookup also runs while the screen opens; an unknown code is then neither told nor
    // erased. The guard's flag is shared with the technician's exit, so the message and the focus
    // change cannot start either exit inside the other.
    if (saida.entrou && !FecharVenda_VendedorSair(c, s.vVend01Comissao) && !m_contexto.Abrindo)
        CodigoNaoEncontrado(true, cVendedorNaoEncontrado, c.CodVendedor, c.Vendedor);
}

void TFecharVendaCamposPassos::EdtRespTecnicoExit()
{
    TSaidaUnica saida(m_contexto.CodigoSaindo);
    // Unlike the seller's exit, this one does not look at Abrindo: an unknown technician is told
    // even during opening.
    if (saida.entrou && !FecharVenda_RespTecnicoSair(c))
        CodigoNaoEncontrado(true, cRespTecnicoNaoEncontrado, c.EdtRespTecnico, c.EdtRespTecnicoNome);
}

void TFecharVendaCamposPassos::EdtRespTecnicoKeyPress(Char& Key)
{
    if (Key == Char(VK_RETURN)) {
        Key = 0;
        // The keyboard goes on to the customer whether or not the search chose someone.
        if (Trim(c.EdtRespTecnico->Text()).empty())
            c.BtnRespTecnico->Click();
        g.Focar(c.edCodClie, true);
        return;
    }
    if (!Campos_TeclaDeCodigo(Key))
        Key = 0;
}

bool TFecharVendaCamposPassos::VendedorPesquisar(TBitBtn* pBotao, const TFecharVendaVendedorPesquisa& pPesquisa,
                                                 TEdit* pCodigo, TEdit* pNome, Currency* pComissao)
{
    if (!pBotao->Enabled())
        return false;
    TBotaoOcupado ocupado(pBotao);
    // The search fills locals, so giving up leaves the code, name and commission as they were.
    std::string codigo, nome;
    Currency comissao;
    if (!pPesquisa || !pPesquisa(codigo, nome, comissao))
        return false;
    pCodigo->Text(codigo);
    pNome->Text(nome);
    // Null when the caller has no commission to keep.
    if (pComissao)
        *pComissao = comissao;
    return true;
}

// ---- customer

std::optional<TFecharVendaRapidoCadastroArgumento>
TFecharVendaCamposPassos::ClienteCadastroArgumento(bool pDoBotao, const std::string& pMensagem)
{
    // Codes under 6 characters are padded, so "123" becomes "000123"; longer entries, such as an
    // 11-digit CPF, stay as typed. texto keeps the unpadded entry for the test below.
    const std::string texto = Trim(c.edCodClie->Text());
    if (texto.empty())
        g.Valores().Cliente_Limpar(false);
    else if (core::TextoTamanho(texto) < 6)
        c.edCodClie->Text(core::ZerosEsquerda(texto, 6));
    // With the keyboard still in the field its exit has not run, so the customer is resolved here.
    // The argument below reads the control again, not texto, to pick up the padding and whatever
    // the lookup put there.
    if (pDoBotao && c.edCodClie->Focused() && !texto.empty() && !t.ClienteResolver(m_contexto.Tela))
        return std::nullopt;
    TFecharVendaRapidoCadastroArgumento a = Cliente_ConsultaArgumento(c.edCodClie->Text(), pMensagem);
    if (a.Abrir)
        return a;
    g.Frente();
    Aviso_Mostrar(m_perguntas, a.Aviso);
    g.Focar(c.edCodClie, true);
    // Abort raises the silent exception, so on an error the caller gets no return value; the
    // notice has already been shown.
    if (a.Aviso.Erro)
        Abort();
    return std::nullopt;
}

bool TFecharVendaCamposPassos::ClienteCadastrar(TObject* pSender, const TFecharVendaCadastroMostrar& pMostrar)
{
    // Starts empty: if pMostrar never reports the window open, nothing was disabled and nothing is
    // given back. Once filled, it is undone when this method ends, by return or by exception.
    std::optional<TCadastroEspera> espera;
    return pMostrar([&] { espera.emplace(c, g); },
                    [&](const std::string& pCodigo, const std::string& pNome, bool pNovo) {
                        // The first-purchase mark changes only for a code other than the
                        // remembered one, so confirming the same customer keeps the cashier's
                        // choice. It is compared before the state is handed on for the fields to
                        // be filled.
                        if (s.vEdtCodClieOld != pCodigo)
                            c.cbPrimeiraCompra->Checked(pNovo);
                        g.TelaHabilitar(true);
                        g.Valores().Cliente_Limpar(false);
                        FecharVenda_ClienteCadastradoMostrar(c, s, pCodigo, pNome);
                        // Without the keyboard the field will fire no exit of its own, so it is
                        // run here, with the screen given back first. This relies on pMostrar
                        // calling pAberto before pConfirmado, since espera must hold a value.
                        if (!c.edCodClie->Focused()) {
                            espera->Liberar();
                            g.ClienteSair(pSender);
                        }
                    });
}

void TFecharVendaCamposPassos::CpfDoPinPad(TObject* pSender)
{
    if (!c.btnTefObtemCpf->Enabled())
        return;
    TBotaoOcupado ocupado(c.btnTefObtemCpf);
    std::string numero;
    // A failed or cancelled read leaves the customer's field and the keyboard untouched.
    if (!pagamentos::Tef_CpfDoPinPad(numero))
        return;
    g.Focar(c.edCodClie, true);
    c.edCodClie->Text(Trim(numero));
    // Setting the text does not fire the field's exit, so the lookup is started explicitly.
    g.ClienteSair(pSender);
}

bool TFecharVendaCamposPassos::FidelidadeAbrir(TObject* pSender)
{
    if (!Fidelidade_ClienteInformado(c.edCodClie->Text(), m_perguntas)) {
        g.Valores().Cliente_Limpar(false);
        return false;
    }
    // Moving off the discount makes its exit run before the dialog opens.
    if (c.edDesconto->Focused())
        g.Focar(c.VrPago, true);
    else
        g.Focar(c.edCodClie, true);
    // Resolves only when the customer's field really took the keyboard. Coming from the discount,
    // or with the field locked, the answer is true without another lookup.
    return !c.edCodClie->Focused() || t.ClienteResolver(pSender);
}

void TFecharVendaCamposPassos::FidelidadeBonusTomar(Currency pBonus)
{
    // Zero or less changes nothing, not even the locks.
    if (pBonus <= Currency())
        return;
    core::EstadoCampo(c.edCodClie, false, 0);
    g.ClienteBotoesHabilitar(false);
    c.edVlBonus->Value(pBonus);
    c.edDesconto->Value(pBonus);
    t.AcrecDesc_LabelAtualizar();
    g.Valores().DescontoHabilitar(false);
    // The order matters: the totals must include the new discount before the net is copied to the
    // paid value, and the change comes from that paid value. With a gross of 100.00, a bonus of
    // 15.00 and no other adjustment, the net and the paid value are both 85.00.
    t.Totais_Recalcular();
    c.VrPago->Value(c.TotalLiquido->Value());
    t.Troco_Calcular();
    s.vFidelidadeBonusRecuperado = true;
}

// ---- condition

bool TFecharVendaCamposPassos::CondicaoSelecionar(const std::string& pCondicao, const std::string& pArea,
                                                  const TCondicaoDialogos& pDialogos, TClientDataSet& pCondicoes)
{
    TCondicaoEscolha r =
        Condicao_Escolher(FecharVenda_CondicaoPedido(c, s, pArea, pCondicao), pCondicoes, Condicao_Abrir, pDialogos);
    // The condition already in force counts as success, and nothing is recalculated.
    if (r.Resultado == TCondicaoEscolha::Mantida)
        return true;
    if (r.Resultado == TCondicaoEscolha::NaoEncontrada) {
        // Drops the remembered code, so the state does not name a condition that was not applied.
        s.vEdtCodCondicaoOld.clear();
        CodigoNaoEncontrado(!m_contexto.Abrindo, kCondicaoNaoEncontrada, c.CodCondicao, c.Condicao, {400, 220});
        return false;
    }
    if (r.Resultado == TCondicaoEscolha::Desistiu)
        return false;
    // Shown before the confirmation, so the cashier answers with the condition and its days
    // already on the screen.
    FecharVenda_CondicaoMostrar(c, s, r, m_contexto.Dias);
    const bool aceito = Condicao_AcrescimoConfirmar(r, c.TotalBruto->Value(), pDialogos);
    // Stored before the answer is tested, so a refusal also leaves this percentage in the state;
    // only an accepted condition goes on to the recalculation.
    s.vCond01Percentual = r.Percentual;
    if (!aceito) {
        // Only a typed code pulls the keyboard back; after a search the caller decides where it
        // goes.
        if (!Trim(pCondicao).empty())
            g.Focar(c.CodCondicao, true);
        s.vEdtCodCondicaoOld.clear();
        return false;
    }
    g.Valores().CondicaoRecalcular();
    return true;
}

void TFecharVendaCamposPassos::CondicaoEscolhidaFocar()
{
    // A hidden or disabled control cannot take the keyboard, so each candidate is tested before
    // the next is tried.
    if (c.pnlEdDesconto->Enabled() && c.pnlEdDesconto->Visible())
        g.Focar(c.pnlEdDesconto, true);
    else if (c.VrPago->Enabled())
        g.Focar(c.VrPago, true);
    else
        g.Focar(c.edCodClie, true);
}

// ---- the close query

bool TFecharVendaCamposPassos::PodeFechar(int pModalResult, const std::string& pArea,
                                          std::function<bool()> pValidarCampos)
{
    const TFecharVendaPodeFechar r = FecharVenda_PodeFechar(c, pModalResult, pArea, std::move(pValidarCampos),
                                                            [this] { return t.ClienteResolver(m_contexto.Tela); });
    if (r.Pode) {
        // The condition's exit is only rerun here; its outcome does not take back the permission
        // to close.
        if (r.CondicaoReaplicar)
            g.Valores().CodCondicaoExit(c.CodCondicao, false);
        return true;
    }
    if (!r.Mensagem.empty())
        m_perguntas.Informacao(r.Mensagem, {500, 220});
    // No field for this refusal means the keyboard stays where it is.
    if (TWinControl* campo = FecharVenda_Campo(c, r.Foco, s.vRespTecnicoObrigatorio))
        g.Focar(campo, true);
    return false;
}

// ---- the close of a cancelled pre-sale closing

bool TFecharVendaCamposPassos::PreVendaAtualizar(const TFecharVendaPreVendaGanchos& h, const std::string& pPedido,
                                                 TIBCTransaction* pTransacao)
{
    TPreVendaAtualizacao a;
    // An empty order number is settled here without asking the sales screen.
    a.PedidoExiste = !pPedido.empty() && h.PedidoExiste();
    h.ParcelasPreparar(FecharVenda_ContasRecalcular(c, s));
    // Closing with the keyboard still in the condition means its exit has not run. It is applied
    // now, before the installments are rebuilt, so that they follow the code just typed.
    if (g.Ativo() == c.CodCondicao)
        g.Valores().CodCondicaoExit(c.CodCondicao, false);
    // Shown and closed at once: the installments rebuild their rows without waiting for the cashier.
    h.ParcelasRefazer();
    // Tested only after the rebuild: without a transaction the installments are still refreshed,
    // but nothing is written and the answer is false.
    if (!pTransacao)
        return false;
    a.Pedido = FecharVenda_Pedi01Fechamento(c, s, pPedido);
    a.ApenasUmPedido = h.ApenasUmPedido();
    // The header and the installments are collected only for an existing, single order; otherwise
    // they go on with their defaults.
    if (a.PedidoExiste && a.ApenasUmPedido) {
        a.Cabecalho = h.Cabecalho();
        a.Parcelas = h.Parcelas();
    }
    return FecharVenda_PreVendaAtualizar(*pTransacao, a) == pvaGravada;
}

void TFecharVendaCamposPassos::PreVendaFechar(const TFecharVendaPreVendaGanchos& h, const std::string& pPedido,
                                              TIBCTransaction* pTransacao, int pModalResult, bool pOKClicou)
{
    // A click on OK skips the update entirely. Otherwise any result but a written one, a missing
    // transaction included, also skips the receipt and the boletos.
    if (!pOKClicou && !PreVendaAtualizar(h, pPedido, pTransacao))
        return;
    // The flag is only raised here; no branch lowers it.
    if (Vida_MotivoCancelamentoLiberar(shell::Empresa_Perfil("ZKX"), shell::vEmpresa, pModalResult, pOKClicou))
        fiscal::vMotivoCancelamento_PermitirCancelar = true;
    h.CupomPresenteImprimir();
    h.BoletosGerar();
}

// ---- payment document

void TFecharVendaCamposPassos::cbxFormaDePagtoExit(const std::function<bool()>& pAutorizar, TIBCConnection* pBanco,
                                                   const std::string& pPedido, core::TPerguntas& pSemDono)
{
    const std::string escolhido = c.cbxFormaDePagto->Text();
    const TFormaPagtoMudanca m =
        FormaPagto_Mudar(s.sTipoDoc, escolhido, TipoDoc_SenhaDispensada(TipoDoc_SenhaDaEstacao()), pAutorizar,
                         pBanco, pPedido);
    // Three ways out: kept and written return at once, not found puts back only the keyboard, and
    // a refusal or failure leaves the switch to restore the old document below. The state takes
    // the new document only once the order holds it.
    switch (m.Acao) {
    case TFormaPagtoMudanca::Mantida:
        return;
    case TFormaPagtoMudanca::Gravada:
        s.sTipoDoc = escolhido;
        return;
    case TFormaPagtoMudanca::Indisponivel:
        if (c.spOK->CanFocus())
            c.spOK->SetFocus();
        // Raises the silent exception, so control never runs into the next case.
        Abort();
    case TFormaPagtoMudanca::NaoEncontrada:
        // Nothing was written: the box shows what the order still holds.
        m_perguntas.Erro(m.Texto, {500, 220});
        g.Focar(c.cbxFormaDePagto, false);
        return;
    case TFormaPagtoMudanca::SemAutorizacao:
        c.Notebook1->PageIndex(0);
        g.Frente();
        pSemDono.Informacao(m.Texto, {500, 220});
        break;
    case TFormaPagtoMudanca::Falhou:
        break;
    }
    // sTipoDoc still holds the previous document here. If the list lacks it, IndexOf gives -1 and
    // the box shows no choice.
    c.cbxFormaDePagto->ItemIndex(c.cbxFormaDePagto->Items().IndexOf(s.sTipoDoc));
    g.Focar(c.cbxFormaDePagto, false);
    // Thrown last, so the box and the keyboard are already restored when the error surfaces; a
    // failure without text ends quietly.
    if (m.Acao == TFormaPagtoMudanca::Falhou && !m.Texto.empty())
        throw EDatabaseError(m.Texto);
}

// ---- keys and entry

void TFecharVendaCamposPassos::cbxFormaDePagtoKeyPress(Char& Key)
{
    if (Key != Char(VK_RETURN))
        return;
    // CanFocus is asked first because SetFocus raises an error on a control that cannot take the
    // keyboard.
    if (c.pnlLocacao->Visible() && c.pnlLocacao->Enabled() && c.EdtDataEventoIni->CanFocus()) {
        c.EdtDataEventoIni->SetFocus();
        return;
    }
    // On to the buttons: OK.
    if (c.cbxFormaDePagto->Focused() && c.spOK->CanFocus())
        c.spOK->SetFocus();
}

void TFecharVendaCamposPassos::Edt_NumNotaKeyPress(Char& Key)
{
    if (Key == Char(VK_RETURN)) {
        Key = 0;
        // With neither the document box nor OK available, the keyboard stays in the note number.
        if (c.cbxFormaDePagto->Visible() && c.cbxFormaDePagto->Enabled())
            g.Focar(c.cbxFormaDePagto, false);
        else if (c.spOK->CanFocus())
            c.spOK->SetFocus();
        return;
    }
    Key = core::TeclaSomenteNumeros(Key, true, false);
}

void TFecharVendaCamposPassos::VrPagoEnter()
{
    // Only a blank text is filled in; a typed zero counts as a value and has its change computed.
    // A blank field with a net of 85.00 becomes 85.00 paid and zero change.
    if (Trim(c.VrPago->Text()).empty()) {
        c.VrPago->Value(c.TotalLiquido->Value());
        c.Troco->Value({});
    } else {
        t.Troco_Calcular();
    }
    // Done last, since setting the value would lose the selection; the next key typed then
    // replaces the whole amount.
    c.VrPago->SelectAll();
}

} // namespace fechamento
