// ufrmFecharDevolucao.cpp
#include "fechamento/ufrmFecharDevolucao.h"
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "cadastros/ufrmPesquisaGeral.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "fechamento/uFecharDevolucao.h"
#include "fechamento/uFecharVendaRapidoCliente.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "fechamento/uFecharVendaRecibos.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/ufrmFecharVenda.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uVendasRecibos.h"
#include <memory>

namespace fechamento {

// Drives the dialog that closes a product return: the user picks condition, customer, seller,
// payment form and what happens to the value, and OK saves it and prints the slips. FormShow
// resets the fields from the sales screen's coupon, and the key and exit handlers look records up
// and move the focus along. ValorFimDefinir keeps the radio buttons, the net value and m_escolha
// in step. spOKClick validates, fills Sessao through SessaoLer and hands it with
// Devolucao_Escolhas to Devolucao_Confirmar; printing follows only a recorded save. The current
// record of DMMaster's cdsCOND01 is shared state: CondicaoLocalizar positions it and the save
// reads it.
TfrmFecharDevolucao* frmFecharDevolucao = nullptr;

namespace {

// These names both create the notebook pages and select them later through ActivePage, so the two
// uses must match.
const char* const cDevPaginaEntrada = "Default";
const char* const cDevPaginaMensagem = "Message";

template <class C>
C* DevCriar(TWinControl* pai, const char* nome, int x, int y, int l, int a)
{
    // The parent container is passed as the owner too, so the controls go away with the form and
    // its destructor has none to delete.
    C* c = new C(pai);
    c->Parent(pai);
    c->Name(nome);
    c->SetBounds(x, y, l, a);
    return c;
}

TLabel* DevRotulo(TWinControl* pai, const char* texto, int x, int y, int l = 130)
{
    TLabel* r = new TLabel(pai);
    r->Parent(pai);
    r->Caption(texto);
    // Centres the 18-pixel label against the 24-pixel edits of the same row: 3 above, 18 of text,
    // 3 below.
    r->SetBounds(x, y + 3, l, 18);
    return r;
}

} // namespace

TfrmFecharDevolucao::TfrmFecharDevolucao(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFecharDevolucao");
    Caption("Devolução");
    Position(poScreenCenter);
    // The frame has to be mounted first, because Partes hands out the caption and button panels
    // that later serve as parents for btnClose, spOK and BitBtnCancelar.
    Moldura.Montar(this, {.Largura = 560, .Altura = 440, .DentroDaTela = true});
    std::tie(FormModerno, pnlCaption, lblPnlCaption, PainelBotoes) = Moldura.Partes();
    btnClose = DevCriar<TSpeedButton>(pnlCaption, "btnClose", 0, 0, 25, 25);
    btnClose->Caption("X");
    btnClose->Flat(true);
    TPanel* conteudo = Moldura.CriarConteudo("pnlConteudo");
    Notebook1 = DevCriar<TNotebook>(conteudo, "Notebook1", 0, 0, 560, 378);
    Notebook1->Align(alClient);
    Notebook1->Pages().Add(cDevPaginaEntrada);
    Notebook1->Pages().Add(cDevPaginaMensagem);
    // The indexes rely on the order of the two Add calls above: 0 is the input page, 1 the waiting
    // message.
    TPage* entrada = Notebook1->Page(0);
    TPage* mensagem = Notebook1->Page(1);

    pnlInput = DevCriar<TPanel>(entrada, "pnlInput", 0, 0, 560, 378);
    pnlInput->Align(alClient);
    pnlMsgVendaNeg = DevCriar<TPanel>(pnlInput, "pnlMsgVendaNeg", 8, 6, 518, 48);
    lblMsgVendaNeg = DevCriar<TLabel>(pnlMsgVendaNeg, "lblMsgVendaNeg", 0, 0, 518, 48);
    lblMsgVendaNeg->Align(alClient);
    lblMsgVendaNeg->Alignment(taCenter);
    lblMsgVendaNeg->Caption("Essa venda possui um valor menor ou igual a zero,\r\n\r\nnão será impresso Cupom!");
    Timer1 = new TTimer(this);
    Timer1->Interval(3000);

    // y is the running top of the current row, so inserting a row shifts those below it. The rows
    // land at 62, 92, 122, 154 (option group), 236, 266 and 296 (note), and the last ends at 324
    // inside the 378-high panel.
    int y = 62;
    DevRotulo(pnlInput, "Condição", 8, y);
    CodCondicao = DevCriar<TEdit>(pnlInput, "CodCondicao", 140, y, 40, 24);
    CodCondicao->MaxLength(2);
    edtCond01Descr = DevCriar<TEdit>(pnlInput, "edtCond01Descr", 186, y, 340, 24);
    y += 30;
    DevRotulo(pnlInput, "Cliente", 8, y);
    edCodClie = DevCriar<TEdit>(pnlInput, "edCodClie", 140, y, 130, 24);
    edCodClie->MaxLength(14);
    btnPesquisar = DevCriar<TSpeedButton>(pnlInput, "btnPesquisar", 274, y, 24, 24);
    btnPesquisar->Caption("...");
    Btn_CadastroCliente = DevCriar<TSpeedButton>(pnlInput, "Btn_CadastroCliente", 300, y, 24, 24);
    Btn_CadastroCliente->Caption("+");
    Btn_CadastroCliente->Hint("Cadastrar Novo Cliente");
    edtClie01Nome = DevCriar<TEdit>(pnlInput, "edtClie01Nome", 328, y, 198, 24);
    y += 30;
    DevRotulo(pnlInput, "Vendedor", 8, y);
    CodVendedor = DevCriar<TEdit>(pnlInput, "CodVendedor", 140, y, 60, 24);
    CodVendedor->MaxLength(4);
    btnPesqVend = DevCriar<TSpeedButton>(pnlInput, "btnPesqVend", 204, y, 24, 24);
    btnPesqVend->Caption("...");
    edtVend01Nome = DevCriar<TEdit>(pnlInput, "edtVend01Nome", 232, y, 294, 24);
    y += 32;
    gbValorFim = DevCriar<TGroupBox>(pnlInput, "gbValorFim", 8, y, 518, 74);
    gbValorFim->Caption("Finalizar");
    rbValorFimDevolver = DevCriar<TRadioButton>(gbValorFim, "rbValorFimDevolver", 10, 20, 200, 22);
    rbValorFimDevolver->Caption("Devolver valor");
    rbValorFimSem = DevCriar<TRadioButton>(gbValorFim, "rbValorFimSem", 270, 20, 200, 22);
    rbValorFimSem->Caption("Zerar Valor");
    rbValorFimCredito = DevCriar<TRadioButton>(gbValorFim, "rbValorFimCredito", 10, 44, 200, 22);
    rbValorFimCredito->Caption("Criar credito");
    rbValorFimEnviarParaAnalise = DevCriar<TRadioButton>(gbValorFim, "rbValorFimEnviarParaAnalise", 270, 44, 260, 22);
    rbValorFimEnviarParaAnalise->Caption("Enviar produto para análise");
    y += 82;
    // Invisible holder of the coupon total. It keeps the original amount while TotalLiquido shows
    // what the chosen option makes of it, so switching options can start again from the same
    // figure.
    TotalBruto = DevCriar<TCurrencyEdit>(pnlInput, "TotalBruto", 0, 0, 10, 10);
    TotalBruto->Visible(false);
    TotalBruto->Enabled(false);
    DevRotulo(pnlInput, "Valor", 8, y);
    TotalLiquido = DevCriar<TCurrencyEdit>(pnlInput, "TotalLiquido", 140, y, 130, 24);
    TotalLiquido->DecimalPlaces(2);
    Pnl_Boleto = DevCriar<TPanel>(pnlInput, "Pnl_Boleto", 280, y - 2, 246, 28);
    DevRotulo(Pnl_Boleto, "Nº do Boleto", 4, 2, 96);
    Edt_NumNota = DevCriar<TEdit>(Pnl_Boleto, "Edt_NumNota", 104, 2, 136, 24);
    Edt_NumNota->MaxLength(9);
    y += 30;
    DevRotulo(pnlInput, "Forma de Pagamento", 8, y);
    cbxFormaDePagto = DevCriar<TComboBox>(pnlInput, "cbxFormaDePagto", 140, y, 250, 24);
    cbxFormaDePagto->Style(csDropDownList);
    y += 30;
    pnlPedi01Obs = DevCriar<TPanel>(pnlInput, "pnlPedi01Obs", 8, y, 518, 28);
    DevRotulo(pnlPedi01Obs, "Observação", 0, 2);
    edtPedi01Obs = DevCriar<TEdit>(pnlPedi01Obs, "edtPedi01Obs", 132, 2, 384, 24);
    edtPedi01Obs->MaxLength(80);
    edtPedi01Obs->CharCase(ecUpperCase);

    lblInformacao = DevCriar<TLabel>(mensagem, "lblInformacao", 8, 40, 518, 24);
    lblInformacao->Alignment(taCenter);
    lblInformacao->Caption("Informação");
    Lbl_Message = DevCriar<TLabel>(mensagem, "Lbl_Message", 8, 90, 518, 60);
    Lbl_Message->Alignment(taCenter);

    spOK = DevCriar<TBitBtn>(PainelBotoes, "spOK", 0, 3, 100, 31);
    spOK->Caption("OK");
    BitBtnCancelar = DevCriar<TBitBtn>(PainelBotoes, "BitBtnCancelar", 0, 3, 100, 31);
    BitBtnCancelar->Caption("Cancelar");
    BitBtnCancelar->Cancel(true);
    BitBtnCancelar->ModalResult(mrCancel);

    // Both calls stay at the end of the constructor, since they dereference the controls created
    // above.
    EventosLigar();
    FormCreate(this);
}

void TfrmFecharDevolucao::EventosLigar()
{
    OnShow = [this](TObject* s) { FormShow(s); };
    spOK->OnClick = [this](TObject* s) { spOKClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    rbValorFimDevolver->OnClick = [this](TObject* s) { rbValorFimDevolverClick(s); };
    rbValorFimSem->OnClick = [this](TObject* s) { rbValorFimSemClick(s); };
    rbValorFimCredito->OnClick = [this](TObject* s) { rbValorFimCreditoClick(s); };
    rbValorFimEnviarParaAnalise->OnClick = [this](TObject* s) { rbValorFimEnviarParaAnaliseClick(s); };
    CodCondicao->OnKeyPress = [this](TObject* s, Char& k) { CodCondicaoKeyPress(s, k); };
    edCodClie->OnExit = [this](TObject* s) { edCodClieExit(s); };
    edCodClie->OnKeyPress = [this](TObject* s, Char& k) { edCodClieKeyPress(s, k); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    Btn_CadastroCliente->OnClick = [this](TObject* s) { Btn_CadastroClienteClick(s); };
    CodVendedor->OnExit = [this](TObject* s) { CodVendedorExit(s); };
    CodVendedor->OnKeyPress = [this](TObject* s, Char& k) { CodVendedorKeyPress(s, k); };
    btnPesqVend->OnClick = [this](TObject* s) { btnPesqVendClick(s); };
    edtPedi01Obs->OnKeyPress = [this](TObject* s, Char& k) { edtPedi01ObsKeyPress(s, k); };
    Edt_NumNota->OnKeyPress = [this](TObject* s, Char& k) { Edt_NumNotaKeyPress(s, k); };
    TotalBruto->OnKeyPress = [this](TObject* s, Char& k) { TotalBrutoKeyPress(s, k); };
    // The combo shares the handler of TotalBruto, which tells the two apart by Sender.
    cbxFormaDePagto->OnKeyPress = [this](TObject* s, Char& k) { TotalBrutoKeyPress(s, k); };
    TotalLiquido->OnKeyPress = [this](TObject* s, Char& k) { TotalLiquidoKeyPress(s, k); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

TfrmFecharDevolucao::~TfrmFecharDevolucao()
{
    // Clears the global only when it points at this instance, so destroying another instance
    // leaves a live pointer alone.
    if (frmFecharDevolucao == this)
        frmFecharDevolucao = nullptr;
}

void TfrmFecharDevolucao::FormCreate(TObject*)
{
    // These edits show looked-up or computed values, so typing is blocked and Tab skips them. The
    // cast gives the braced list a single element type, as TotalLiquido is a TCurrencyEdit.
    for (TEdit* e : {edtCond01Descr, edtClie01Nome, edtVend01Nome, static_cast<TEdit*>(TotalLiquido)}) {
        e->ReadOnly(true);
        e->TabStop(false);
    }
    for (TPanel* p : {pnlMsgVendaNeg, Pnl_Boleto, pnlPedi01Obs, pnlInput})
        p->BevelOuter(bvNone);
    for (TSpeedButton* b : {btnPesquisar, Btn_CadastroCliente, btnPesqVend})
        b->Flat(true);
}

void TfrmFecharDevolucao::Focar(TWinControl* c)
{
    // Accepts null and ignores controls that cannot take focus now, such as one on a hidden panel,
    // where SetFocus could raise an exception.
    if (c && c->CanFocus())
        c->SetFocus();
}

void TfrmFecharDevolucao::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({btnClose}, {BitBtnCancelar, spOK});
    // The open closing screen's item list describes this coupon (its exchange list and value too).
    if (vendas::frmVendas) {
        bool ok = true;
        // frmFecharVenda takes precedence if both closing screens exist. With neither open, ok
        // stays true and the dialog carries on without loading a list.
        if (frmFecharVenda)
            ok = frmFecharVenda->Movi01List(this);
        else if (FrmFecharVendaRapido)
            ok = FrmFecharVendaRapido->Movi01List(this);
        // A failed list load marks the dialog as cancelled before any field is reset, so the rest
        // of the set-up is skipped.
        if (!ok) {
            ModalResult(mrCancel);
            return;
        }
    }
    edtPedi01Obs->Text("");
    Edt_NumNota->Text("");
    // This visibility is read again later: it decides where Enter moves the focus and whether the
    // typed number goes into the save.
    Pnl_Boleto->Visible(shell::Empresa_PerfilEntre({"ZUV", "QUV", "QJX"}));
    // Rounded to two decimals to match what is displayed; without a sales screen the total is
    // zero.
    const Currency total = vendas::frmVendas
                               ? core::ArredondaCurr(vendas::frmVendas->Cupom.Totais.TotalDoCupom, 2)
                               : Currency();
    TotalBruto->Value(total);
    TotalLiquido->Value(total);
    // Has to come after TotalBruto is filled, because the option's result is computed from that
    // value.
    ValorFimDefinir(vfZerar);
    Notebook1->ActivePage(cDevPaginaEntrada);
    for (TEdit* e : {CodCondicao, edtCond01Descr, edCodClie, edtClie01Nome, CodVendedor, edtVend01Nome})
        e->Text("");
    cbxFormaDePagto->Items().Clear();
    // Only the descriptions go into the list; the code is found again from the chosen text by
    // TipoDocCodigoLer when saving.
    if (shell::DMMaster)
        for (const auto& [codigo, descricao] : Devolucao_TiposDoc(shell::DMMaster->Consulta))
            cbxFormaDePagto->Items().Add(descricao);
    // Nothing is preselected, so until the user chooses, SessaoLer reports an empty payment
    // description.
    cbxFormaDePagto->ItemIndex(-1);
    Timer1->Enabled(true);
    Focar(CodCondicao);
}

// Every change of option goes through here. Devolucao_ValorFim receives the total and the
// requested option and returns the complete state, whose Escolha is the one applied, even if it
// differs from pIndice.
void TfrmFecharDevolucao::ValorFimDefinir(int pIndice)
{
    const TDevolucaoValorFimEstado e = Devolucao_ValorFim(TotalBruto->Value(), pIndice);
    // Stored before Checked is changed below: if that fires the button's OnClick, the handler
    // finds m_escolha already equal and does not come back in here.
    m_escolha = e.Escolha;
    // Indexed by Escolha, so the order must follow the values of vfDevolver, vfZerar, vfCredito
    // and vfAnalise. ValidarCampos has an array with the same order.
    TRadioButton* botoes[] = {rbValorFimDevolver, rbValorFimSem, rbValorFimCredito, rbValorFimEnviarParaAnalise};
    for (TRadioButton* b : botoes)
        b->Enabled(e.Habilitados);
    if (!botoes[e.Escolha]->Checked())
        botoes[e.Escolha]->Checked(true);
    TotalLiquido->Value(e.TotalLiquido);
    pnlPedi01Obs->Visible(e.ObservacaoVisivel);
    // A visible note gets the focus at once. A hidden one is emptied, so text typed for an earlier
    // option does not travel with the save.
    if (e.ObservacaoVisivel)
        Focar(edtPedi01Obs);
    else
        edtPedi01Obs->Text("");
}

// The comparison in these four handlers stops a click on the current option, or one raised by
// ValorFimDefinir itself, from applying the state twice.
void TfrmFecharDevolucao::rbValorFimDevolverClick(TObject*) { if (m_escolha != vfDevolver) ValorFimDefinir(vfDevolver); }
void TfrmFecharDevolucao::rbValorFimSemClick(TObject*) { if (m_escolha != vfZerar) ValorFimDefinir(vfZerar); }
void TfrmFecharDevolucao::rbValorFimCreditoClick(TObject*) { if (m_escolha != vfCredito) ValorFimDefinir(vfCredito); }
void TfrmFecharDevolucao::rbValorFimEnviarParaAnaliseClick(TObject*)
{
    if (m_escolha != vfAnalise)
        ValorFimDefinir(vfAnalise);
}

// ---- condition

bool TfrmFecharDevolucao::CondicaoLocalizar(const std::string& pCodigo)
{
    if (!shell::DMMaster)
        return false;
    TClientDataSet& condicoes = shell::DMMaster->cdsCOND01;
    // Both paths use this open. With a typed code the result must hold a record; with an empty
    // code the dataset feeds the search dialog, and abriu is not consulted.
    const bool abriu = shell::DMMaster->cdsCond01Abrir("001", pCodigo, true, "1");
    if (!pCodigo.empty()) {
        if (!abriu || condicoes.IsEmpty()) {
            CodCondicao->Text("");
            edtCond01Descr->Text("");
            core::TrazJanelaParaFrente(this);
            core::Msg_InformacaoForm(this, "Condição não encontrada!", {400, 220});
            Focar(CodCondicao);
            return false;
        }
    } else {
        // The dialog works directly on cdsCOND01, so the row the user stops on is still current
        // when the fields are read below.
        const int r = core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaGeral>(
            cadastros::frmPesquisaGeral, this, core::TModalComo::SobreChamadorSombra,
            [&](cadastros::TfrmPesquisaGeral& p) {
                p.Caption("Pesquisa de Condição de Pagto");
                p.Pesquisa(&condicoes, "CONDICAO", "DESCR");
                return true;
            });
        // Leaving the search without a choice keeps the texts already shown and returns to the
        // code field.
        if (r != mrOk || !condicoes.Active() || condicoes.IsEmpty()) {
            Focar(CodCondicao);
            return false;
        }
    }
    // The edits are for display. SessaoLer and Devolucao_Escolhas take the condition from the
    // dataset's current record, so that record must stay in place until the save.
    CodCondicao->Text(Trim(condicoes.FieldByName("CONDICAO").AsString()));
    edtCond01Descr->Text(condicoes.FieldByName("DESCR").AsString());
    Focar(edCodClie);
    return true;
}

void TfrmFecharDevolucao::CodCondicaoKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Swallows the key so the edit does not process Enter as well; the other key handlers do the
    // same.
    Key = core::TECLA_NULA;
    std::string codigo = Trim(CodCondicao->Text());
    // Pads a short code before the lookup, for example "1" becomes "01". An empty code is left
    // empty, because that is what opens the search.
    if (!codigo.empty())
        codigo = core::ZerosEsquerda(codigo, 2);
    CondicaoLocalizar(codigo);
}

// ---- customer

void TfrmFecharDevolucao::edCodClieExit(TObject*)
{
    // Skips the lookup while the dialog is closing, so Cancel raises no message about a half-typed
    // code, and while the form is disabled for the registration window.
    if (ModalResult() != mrNone || !Enabled())
        return;
    // Cleared before the lookup so that a failed search does not leave the previous customer's
    // name beside a new code.
    edtClie01Nome->Text("");
    if (!shell::DMMaster || Trim(edCodClie->Text()).empty())
        return;
    const TDevolucaoCliente c = Devolucao_ClienteLocalizar(shell::DMMaster->Consulta, edCodClie->Text());
    switch (c.Resultado) {
    case TDevolucaoCliente::Achado:
        edCodClie->Text(c.CodClie);
        edtClie01Nome->Text(c.Nome);
        return;
    case TDevolucaoCliente::DocumentoInvalido:
        core::CnpjCpfValido(nullptr, c.Entrada, true);  // its own message
        edCodClie->Text("");
        Focar(edCodClie);
        return;
    case TDevolucaoCliente::CodigoNaoEncontrado:
        core::Msg_InformacaoForm(this, "Código do cliente não encontrado !", {350, 220});
        edCodClie->Text("");
        Focar(edCodClie);
        return;
    case TDevolucaoCliente::DocumentoNaoEncontrado:
        // The profile test suppresses just the notice; registration opens in either case, taking
        // the document still typed in edCodClie.
        if (!shell::Empresa_PerfilEntre({"-JX"}))
            core::Msg_InformacaoForm(this, "CNPJ/CPF não está cadastrado!", {350, 220});
        Btn_CadastroClienteClick(this);
        return;
    case TDevolucaoCliente::Vazio:
        return;
    }
}

void TfrmFecharDevolucao::edCodClieKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // Enter does not look the customer up itself. With text in the field it moves the focus on,
    // and leaving the field triggers edCodClieExit.
    if (Trim(edCodClie->Text()).empty())
        btnPesquisarClick(this);
    else
        Focar(CodVendedor);
}

void TfrmFecharDevolucao::btnPesquisarClick(TObject*)
{
    cadastros::TPesquisaDeClientesOpcoes opcoes;
    opcoes.OcultarSoAtivos = false;
    cadastros::TPesquisaDeClientesEscolha c;
    if (cadastros::PesquisaDeClientes_Escolher(this, opcoes, c)) {
        edCodClie->Text(Trim(c.Codigo));
        edtClie01Nome->Text(c.Nome);
        Focar(CodVendedor);
    } else {
        Focar(edCodClie);
    }
}

void TfrmFecharDevolucao::Btn_CadastroClienteClick(TObject*)
{
    // Decides from the typed text whether registration may open, and with which search field and
    // argument. A refused CPF or CNPJ is reported first, then Abrir settles whether to continue.
    const TDevolucaoCadastro a = Devolucao_CadastroArgumento(edCodClie->Text());
    if (a.DocumentoRecusado == TDevolucaoCadastro::Cpf)
        core::CpfValido(nullptr, a.Entrada, true);  // the check's own message
    else if (a.DocumentoRecusado == TDevolucaoCadastro::Cnpj)
        core::CnpjValido(nullptr, a.Entrada, true);
    // Tests the text as the user left it, before the next line replaces it with the normalised
    // entry.
    if (Trim(edCodClie->Text()).empty())
        edtClie01Nome->Text("");
    edCodClie->Text(a.Entrada);
    if (!a.Abrir) {
        // Recusa may be empty, in which case the focus simply goes back to the field.
        if (!a.Recusa.empty()) {
            if (a.Erro)
                core::Msg_ErroForm(this, a.Recusa, {500, 220});
            else
                core::Msg_InformacaoForm(this, a.Recusa, {500, 220});
        }
        Focar(edCodClie);
        return;
    }
    // While the form is disabled, the exit handlers of customer and seller return at once, so
    // focus changes around the registration window start no lookups.
    Enabled(false);
    Btn_CadastroCliente->Enabled(false);
    // Restores both controls on every way out, including the early return and exceptions. Being
    // declared before cad, it is destroyed after it, so the form is enabled again once the
    // registration window is gone.
    struct Voltar {
        TfrmFecharDevolucao* f;
        ~Voltar()
        {
            f->Enabled(true);
            f->Btn_CadastroCliente->Enabled(true);
        }
    } voltar{this};
    std::unique_ptr<cadastros::TFrmVenda_CadCliente_Resumido> cad(
        NovoForm<cadastros::TFrmVenda_CadCliente_Resumido>(this));
    if (!cad->ConsultaCliente(this, a.Campo, a.Argumento, false)) {
        Focar(edCodClie);
        return;
    }
    edCodClie->Text(cad->getCodclie());
    edtClie01Nome->Text(cad->getNome());
    // Runs the normal lookup on the returned code. The form must be enabled first, otherwise
    // edCodClieExit would return immediately. If the field has the focus, the lookup waits until
    // the user leaves it.
    if (!edCodClie->Focused()) {
        Enabled(true);
        Btn_CadastroCliente->Enabled(true);
        edCodClieExit(this);
    }
}

// ---- seller

void TfrmFecharDevolucao::CodVendedorExit(TObject*)
{
    // Same guard as for the customer: no lookup while the dialog is closing or disabled.
    if (ModalResult() != mrNone || !Enabled())
        return;
    edtVend01Nome->Text("");
    const std::string codigo = Trim(CodVendedor->Text());
    if (codigo.empty() || !shell::DMMaster)
        return;
    // The padded code is both shown and used in the search, so "12" is looked up as "0012".
    CodVendedor->Text(core::ZerosEsquerda(codigo, 4));
    std::string nome;
    Currency comissao;
    // The store and the any-branch parameter go into the search together. The commission is
    // returned as well, but this dialog uses just the name.
    if (RapidoVendedor_Ler(shell::DMMaster->Consulta, CodVendedor->Text(), shell::vCfg_LOJA,
                           shell::vPar_VendedorTrabQualquerFilial, nome, comissao)) {
        edtVend01Nome->Text(nome);
        return;
    }
    core::Msg_InformacaoForm(this, "Código não encontrado !", {500, 220});
    CodVendedor->Text("");
    Focar(CodVendedor);
}

void TfrmFecharDevolucao::CodVendedorKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // Empty opens the seller search; otherwise the focus goes to the boleto number if its panel is
    // visible, or straight to the payment form. Moving away triggers CodVendedorExit.
    if (Trim(CodVendedor->Text()).empty())
        btnPesqVendClick(this);
    else
        Focar(Pnl_Boleto->Visible() ? static_cast<TWinControl*>(Edt_NumNota) : cbxFormaDePagto);
}

void TfrmFecharDevolucao::btnPesqVendClick(TObject*)
{
    using cadastros::frmPesquisaDeVendedoresAtivos;
    core::Form_CriarSeNil(frmPesquisaDeVendedoresAtivos, 3);
    if (!frmPesquisaDeVendedoresAtivos)
        return;
    frmPesquisaDeVendedoresAtivos->setTipoVend(shell::tpVendedor);
    frmPesquisaDeVendedoresAtivos->AbrirVend01("");
    const int r = core::MostraModal(this, frmPesquisaDeVendedoresAtivos, true);
    // The global is tested again after the modal run because it may have changed meanwhile. The
    // chosen row has to be copied before the delete, since the dataset belongs to that window.
    if (frmPesquisaDeVendedoresAtivos) {
        TDataSet& v = frmPesquisaDeVendedoresAtivos->cdsPesquisaVendedores;
        if (r == mrOk && !v.IsEmpty()) {
            CodVendedor->Text(Trim(v.FieldByName("Vendedor").AsString()));
            edtVend01Nome->Text(Trim(v.FieldByName("NomeVend").AsString()));
        }
        delete frmPesquisaDeVendedoresAtivos;
    }
    Focar(CodVendedor);
}

// ---- keys

void TfrmFecharDevolucao::edtPedi01ObsKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    Focar(Pnl_Boleto->Visible() ? static_cast<TWinControl*>(Edt_NumNota) : cbxFormaDePagto);
}

void TfrmFecharDevolucao::Edt_NumNotaKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        Focar(cbxFormaDePagto);
        return;
    }
    // Lets digits and Backspace through and cancels other characters: '7' is kept, '-' becomes the
    // null key.
    if (!((Key >= '0' && Key <= '9') || Key == core::TECLA_BACKSPACE))
        Key = core::TECLA_NULA;
}

void TfrmFecharDevolucao::TotalBrutoKeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // From the payment combo the next stop is OK; from TotalBruto it is the net value.
    if (Sender == cbxFormaDePagto)
        Focar(spOK);
    else
        Focar(TotalLiquido);
}

void TfrmFecharDevolucao::TotalLiquidoKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    Focar(Pnl_Boleto->Visible() ? static_cast<TWinControl*>(Edt_NumNota) : cbxFormaDePagto);
}

void TfrmFecharDevolucao::Timer1Timer(TObject*)
{
    // Each timer tick, every 3000 ms, swaps the warning between red and maroon.
    m_piscar = !m_piscar;
    lblMsgVendaNeg->Font().Color(m_piscar ? clRed : clMaroon);
}

void TfrmFecharDevolucao::btnCloseClick(TObject*) { ModalResult(mrCancel); }

// ---- the save

std::string TfrmFecharDevolucao::TipoDocCodigoLer()
{
    if (!shell::DMMaster)
        return "";
    // The qualification is required: inside the class the bare name finds this parameterless
    // method, which hides the namespace function.
    return fechamento::TipoDocCodigoLer(shell::DMMaster->Consulta, cbxFormaDePagto->Text());
}

void TfrmFecharDevolucao::SessaoLer()
{
    TFecharVendaSessaoCabecalho& c = Sessao.Cabecalho;
    c.Pedido = vPedido;
    c.TelaVendasAberta = vendas::frmVendas != nullptr;
    // Emptied first, so that when no condition record can be read, validation sees a blank and not
    // the condition of an earlier attempt.
    c.Condicao.clear();
    cadastros::TCond01 cond;
    if (shell::DMMaster && shell::DMMaster->cdsCOND01.Active() && cond.Preenche(shell::DMMaster->cdsCOND01))
        c.Condicao = cond.fCondicao;
    c.CondicaoDescricao = edtCond01Descr->Text();
    c.CodClie = Trim(edCodClie->Text());
    c.ClienteNome = edtClie01Nome->Text();
    c.Vendedor = Trim(CodVendedor->Text());
    c.VendedorNome = edtVend01Nome->Text();
    // An index of -1 means no choice, and is passed on as an empty description.
    c.TipoDocDescricao = cbxFormaDePagto->ItemIndex() >= 0 ? cbxFormaDePagto->Text() : std::string();
    // During validation this is still the code from before the current click; spOKClick replaces
    // it in Sessao once the lookup is done.
    c.TipoDocCodigo = vFormaDePagto;
    c.Bruto = TotalBruto->Value();
    c.Liquido = TotalLiquido->Value();
    Sessao.Itens = FecharVendaItens_DaTelaDeVendas();
}

bool TfrmFecharDevolucao::ValidarCampos()
{
    edtPedi01Obs->Text(Trim(edtPedi01Obs->Text()));
    // Sessao must be refreshed before the check, because the validated fields are built from it
    // and not from the controls.
    SessaoLer();
    TRadioButton* botoes[] = {rbValorFimDevolver, rbValorFimSem, rbValorFimCredito, rbValorFimEnviarParaAnalise};
    // Converts to false when nothing is wrong. Otherwise it carries the message, its box size and
    // the field to correct, which gets the focus after the message closes.
    const TDevolucaoAviso a = Devolucao_Validar(Devolucao_CamposDaSessao(Sessao, m_escolha, botoes[m_escolha]->Caption()));
    if (!a)
        return true;
    core::Msg_InformacaoForm(this, a.Texto, a.Caixa);
    switch (a.Foco) {
    case dcCondicao: Focar(CodCondicao); break;
    case dcCliente: Focar(edCodClie); break;
    case dcVendedor: Focar(CodVendedor); break;
    case dcFormaPagto: Focar(cbxFormaDePagto); break;
    case dcNenhum: break;
    }
    return false;
}

TDevolucaoEscolhas TfrmFecharDevolucao::Devolucao_Escolhas()
{
    TDevolucaoEscolhas e;
    e.PreVenda = shell::vLojaMod_frmEncomendas;
    e.Escolha = m_escolha;
    // Takes the total from the coupon, rounded as in FormShow, and falls back on the hidden field
    // when the sales screen is absent.
    e.TotalDoCupom = vendas::frmVendas ? core::ArredondaCurr(vendas::frmVendas->Cupom.Totais.TotalDoCupom, 2)
                                       : TotalBruto->Value();
    cadastros::TCond01 cond;
    // The condition's commission and payment terms come from the current record; without one they
    // keep the defaults of TDevolucaoEscolhas.
    if (shell::DMMaster && shell::DMMaster->cdsCOND01.Active() && cond.Preenche(shell::DMMaster->cdsCOND01)) {
        e.PercComis = cond.fPerc_Comis;
        e.Pagto = cond.fPagto;
        e.Int = cond.fInt;
    }
    e.Obs = Trim(edtPedi01Obs->Text());
    // A hidden boleto panel yields an empty number, whatever the edit contains.
    e.NumNota = Pnl_Boleto->Visible() ? Trim(Edt_NumNota->Text()) : std::string();
    // Gives the save a callback that handles gift vouchers with the transaction and order number
    // it receives. The second step runs only if the first returns true, and the combined result
    // goes back to the caller. It captures this, so it must not outlive the form.
    if (vendas::frmVendas)
        e.ValesPresente = [this](TIBCTransaction& tr, const std::string& pPedido) {
            return vendas::TFrmVendaValePresente::ECF_ValePresenteVirtual_Venda(this, pPedido, tr) &&
                   vendas::TFrmVendaValePresente::ECF_ValePresenteVirtual_Devolve(this, pPedido, tr);
        };
    // Carries over the order number of a previous attempt whose outcome was unknown, or an empty
    // string.
    e.PedidoIncerto = m_pedidoIncerto;
    return e;
}

void TfrmFecharDevolucao::EntradaHabilitar(bool pSim)
{
    // Disabled before the message pump below runs, so a second click on OK waiting in the queue
    // cannot start another save.
    spOK->Enabled(pSim);
    BitBtnCancelar->Enabled(pSim);
    pnlInput->Enabled(pSim);
    if (pSim) {
        Notebook1->ActivePage(cDevPaginaEntrada);
        Lbl_Message->Caption("");
        Screen->Cursor(crDefault);
    } else {
        Notebook1->ActivePage(cDevPaginaMensagem);
        Lbl_Message->Caption("Aguarde... Salvando pedido");
        Screen->Cursor(crHourGlass);
        // Lets the waiting page be painted, as the save that follows occupies this thread.
        Application->ProcessMessages();
    }
}

void TfrmFecharDevolucao::spOKClick(TObject*)
{
    // ValidarCampos goes first because it also fills Sessao, which the save uses.
    if (!ValidarCampos() || !shell::DMMaster)
        return;
    // Looked up after validation, when a payment form has been checked, and then copied into
    // Sessao, which SessaoLer filled with the earlier value.
    vFormaDePagto = TipoDocCodigoLer();
    Sessao.Cabecalho.TipoDocCodigo = vFormaDePagto;
    EntradaHabilitar(false);
    TResultadoFechamento r;
    try {
        r = Devolucao_Confirmar(shell::DMMaster->IBCTransaction_Venda, Sessao, Devolucao_Escolhas());
    } catch (...) {
        EntradaHabilitar(true);
        throw;  // a write routine ended the program after its message
    }
    // Kept only for an uncertain result so the next OK can pass it on; a recorded or plainly
    // failed attempt clears it.
    m_pedidoIncerto = r.Estado == TResultadoFechamento::Incerta ? r.Pedido : std::string();
    if (r.Estado != TResultadoFechamento::Gravada) {
        // The input comes back before the message and before Focar, which would skip a control on
        // a disabled panel.
        EntradaHabilitar(true);
        core::Msg_ErroForm(this, r.Mensagem, r.Caixa);
        Focar(CodCondicao);
        return;
    }
    vPedido = r.Pedido;
    // The closing screen that is open also receives the number, with the same precedence as in
    // FormShow.
    if (frmFecharVenda)
        frmFecharVenda->FPedido = vPedido;
    else if (FrmFecharVendaRapido)
        FrmFecharVendaRapido->FPedido = vPedido;
    // After the commit: the slips and receipts of the saved return.
    CupomTrocaImprimir();
    // Without a sales screen there is no coupon to pass, so the pointer is null.
    Recibos_ValesPresente(this, vPedido, vendas::frmVendas ? &vendas::frmVendas->Cupom : nullptr);
    ComprovantesImprimir();
    if (vendas::frmVendas)
        vendas::frmVendas->lblUltimaVenda->Caption(vPedido);
    // Restores the page and cursor after printing; mrOk comes last, so the caller sees success
    // once the slips have been dealt with.
    EntradaHabilitar(true);
    ModalResult(mrOk);
}

// Prints the exchange coupon through whichever closing screen is open: the customer code is placed
// there, its own exit handler loads the customer, and its ECF_CupomTroca prints vTroca_Vlr. With
// neither open nothing is printed.
void TfrmFecharDevolucao::CupomTrocaImprimir()
{
    const std::string codigo = Trim(edCodClie->Text());
    // The local variable shares the namespace's name, but a name before :: is looked up only among
    // namespaces and types, so vendas:: still works here. The pointer is passed as the handler's
    // sender and may be null.
    TForm* vendas = vendas::frmVendas;
    if (frmFecharVenda) {
        frmFecharVenda->edCodClie->Text(codigo);
        frmFecharVenda->edCodClieExit(vendas);
        frmFecharVenda->ECF_CupomTroca(this, "", frmFecharVenda->vTroca_Vlr);
        frmFecharVenda->edCliente->Text("");
    } else if (FrmFecharVendaRapido) {
        // A reference to the global setting, which is off just while edCodClieExit runs. Both the
        // catch and the normal path put the old value back: true becomes false for the call and
        // then true again.
        bool& crm = shell::vLojaPar_CrmBonusAutoChamar;
        const bool antes = crm;
        crm = false;
        FrmFecharVendaRapido->Btn_CadastroCliente->Enabled(true);
        FrmFecharVendaRapido->edCodClie->Text(codigo);
        try {
            FrmFecharVendaRapido->edCodClieExit(vendas);
        } catch (...) {
            crm = antes;
            throw;
        }
        crm = antes;
        FrmFecharVendaRapido->ECF_CupomTroca(this, "", FrmFecharVendaRapido->vTroca_Vlr);
        FrmFecharVendaRapido->edCliente->Text("");
    }
}

void TfrmFecharDevolucao::ComprovantesImprimir()
{
    // Returning or zeroing the value produces no receipt here; only credit and analysis do.
    if (!vendas::frmVendas || (m_escolha != vfCredito && m_escolha != vfAnalise))
        return;
    std::vector<vendas::TCupomLinha> linhas;
    for (int i = 0; i < vendas::frmVendas->Cupom.Count(); ++i)
        linhas.push_back(vendas::frmVendas->Cupom.Linha(i));
    cadastros::TListaMovi01 itens;
    // A false result ends the method before any receipt is printed.
    if (!Devolucao_ItensDevolvidos(linhas, vPedido, shell::vDataHoje, itens))
        return;
    // A return has a negative total, so the sign is turned for the receipt: -50.00 is printed as
    // 50.00.
    const Currency valor = -TotalBruto->Value();
    // The credit receipt needs just the customer and amount; the analysis receipt also takes the
    // note and the returned items.
    if (m_escolha == vfCredito)
        vendas::ReciboCreditoDevolucao_Imprimir(this, vPedido, edtClie01Nome->Text(), valor);
    else
        vendas::ReciboEnvioAnalise_Imprimir(this, vPedido, edtPedi01Obs->Text(), edtClie01Nome->Text(), valor, itens);
}

} // namespace fechamento
