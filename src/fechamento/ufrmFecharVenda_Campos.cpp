// ufrmFecharVenda_Campos.cpp - the closing screen's seller, technician, customer, loyalty, condition and
// payment-document fields; their steps on the controls live in uFecharVendaCamposPassos (the rules behind them in
// uFecharVendaCamposRegras, uFecharVendaCondicao and uFecharVendaFormaPagto), the dialogs they open in
// cadastros/uDialogosDaVenda and uFecharVendaCondicao; these handlers call them.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaCamposEventos.h"
#include "fechamento/uFecharVendaCamposPassos.h"
#include "fechamento/uFecharVendaCamposTela.h"
#include "fechamento/uFecharVendaExibicao.h"
#include "cadastros/uDialogosDaVenda.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "pagamentos/bibliotecaTEF.h"
#include "shell/uDMMaster.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uParametros.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// The screen's own seller search shown over it (none without the search).
TFecharVendaVendedorPesquisa VendedorPesquisa(TForm* pDono, cadastros::TfrmPesquisaDeVendedoresAtivos* p, bool pSoOk)
{
    // The technician's search form may not exist, so a null form gives an empty callable here
    // instead of a lambda that would dereference it later; callers can pass the raw pointer
    // without testing it first.
    if (!p)
        return {};
    // The lambda keeps a bare pointer to a form that the screen's unique_ptr owns, so the callable
    // must be used within the handler that made it and not be stored. Code, name and commission
    // come back through the references.
    return [pDono, p, pSoOk](std::string& pCodigo, std::string& pNome, Currency& pComissao) {
        return cadastros::PesquisaDeVendedoresAtivos_Mostrar(pDono, *p, pSoOk, pCodigo, pNome, pComissao);
    };
}

} // namespace

fidelidade::TfrmVendasFidelidade* TfrmFecharVenda::FidelidadeDaVenda()
{
    return FecharVenda_FidelidadeDaVenda();
}

// A new steps object is built at each call, so whatever must last from one event to the next sits
// in the form: m_abrindo, m_codigoSaindo and vCond01Int are handed over with it. Its hooks capture
// this form, so the object must not outlive it.
TFecharVendaCamposPassos TfrmFecharVenda::Passos()
{
    TFecharVendaCamposGanchos g;
    g.Focar = [this](TWinControl* pControle, bool pSelecionar) { return Campo_Focar(pControle, pSelecionar); };
    g.Frente = [this] { core::TrazJanelaParaFrente(this); };
    g.JanelaHabilitar = [this](bool h) { Enabled(h); };
    g.TelaHabilitar = [this](bool h) { TelaHabilitar(*this, h); };
    g.ClienteBotoesHabilitar = [this](bool h) { Cliente_BotoesHabilitar(*this, h); };
    // Leaving the customer field by code goes through the same handler as the control's own exit,
    // which keeps a single path for resolving the customer.
    g.ClienteSair = [this](TObject* s) { edCodClieExit(s); };
    g.Valores = [this] { return Valores(); };
    // Asked at the moment of use, because focus can move between the building of the steps and the
    // question.
    g.Ativo = [this] { return ActiveControl(); };
    return {*this, *this, *this, std::move(g), {this, m_abrindo, m_codigoSaindo, vCond01Int}, m_perguntasValores};
}

void TfrmFecharVenda::CamposMontar()
{
    FecharVenda_CamposMontar(*this);
    FecharVenda_CamposEventosLigar(*this);
}

// Runs at each opening, but the null test makes the technician's search at most once. A search
// already made stays when the profile stops asking for a technician; only the flag passed to the
// buttons changes.
void TfrmFecharVenda::CamposAbrir()
{
    // A profile that asks for the technician only after the screen was made gets its search now.
    if (vRespTecnicoObrigatorio && !vFormPesquisaRespTec)
        cadastros::PesquisaDeVendedoresAtivos_Criar(vFormPesquisaRespTec, shell::tpResponsavelTecnico);
    FecharVenda_CamposBotoesMostrar(*this, vRespTecnicoObrigatorio, shell::vPar_Fidelidade,
                                    pagamentos::Tef_UsaCliSiTef());
}

// ---- seller and responsible technician

void TfrmFecharVenda::CodVendedorExit(TObject*) { Passos().CodVendedorExit(); }

// Focus moves on only when the search step answers true; otherwise it is left where that step put
// it. Unlike the technician's search, this one also fills the commission, vVend01Comissao.
void TfrmFecharVenda::btnPesqVendClick(TObject*)
{
    // On along the field chain, from the field after the seller.
    if (Passos().VendedorPesquisar(btnPesqVend, VendedorPesquisa(this, vFormPesquisaVend01.get(), true), CodVendedor,
                                   Vendedor, &vVend01Comissao))
        Campo_Focar(EdtRespTecnico, true);
}

void TfrmFecharVenda::EdtRespTecnicoKeyPress(TObject*, Char& Key) { Passos().EdtRespTecnicoKeyPress(Key); }

void TfrmFecharVenda::EdtRespTecnicoExit(TObject*) { Passos().EdtRespTecnicoExit(); }

void TfrmFecharVenda::BtnRespTecnicoClick(TObject*)
{
    // The form is kept between sales, so its kind is set again before each showing instead of
    // relying on what the last use left.
    if (vFormPesquisaRespTec)
        vFormPesquisaRespTec->setTipoVend(shell::tpResponsavelTecnico);
    // The null last argument means that no commission is taken for a technician, so
    // vVend01Comissao keeps the seller's.
    if (Passos().VendedorPesquisar(BtnRespTecnico, VendedorPesquisa(this, vFormPesquisaRespTec.get(), false),
                                   EdtRespTecnico, EdtRespTecnicoNome, nullptr))
        Campo_Focar(edCodClie, true);
}

// ---- customer

bool TfrmFecharVenda::ClienteConsultarOuCadastrar(TObject* Sender, const std::string& pMensagem)
{
    TFecharVendaCamposPassos p = Passos();
    // The sender tells the registration button from the other ways in, such as the customer field.
    // An empty result means there is nothing to register: the method answers false and no dialog
    // opens.
    const auto a = p.ClienteCadastroArgumento(Sender == Btn_CadastroCliente, pMensagem);
    if (!a)
        return false;
    // Abort raises the VCL's silent exception, so a refused CNPJ ends the whole event: the caller
    // gets no false and its remaining steps do not run. The check is made only when the argument
    // asks for it.
    if (a->ConferirCnpj && !core::CnpjValido(this, a->Argumento, true))
        Abort();
    // Work is split between the two sides: the steps object supplies what happens once the dialog
    // is open and once it is confirmed, and this lambda supplies the dialog. It captures locals by
    // reference, so it is valid only during this call.
    return p.ClienteCadastrar(Sender, [&](const std::function<void()>& pAberto,
                                          const TFecharVendaCadastroConfirmado& pConfirmado) {
        return cadastros::CadCliente_ResumidoMostrar(this, pMensagem, a->Campo, a->Argumento, pAberto, pConfirmado);
    });
}

void TfrmFecharVenda::Btn_CadastroClienteClick(TObject* Sender) { ClienteConsultarOuCadastrar(Sender, ""); }

void TfrmFecharVenda::btnTefObtemCpfClick(TObject* Sender) { Passos().CpfDoPinPad(Sender); }

void TfrmFecharVenda::TbFidelidadeClick(TObject* Sender)
{
    // The loyalty form is looked up only after the opening step accepts, and it may still be null,
    // hence the test on f. The bonus is asked against the gross total, not the net one, and
    // vpDesconto is read only after the request succeeds.
    TFecharVendaCamposPassos p = Passos();
    fidelidade::TfrmVendasFidelidade* f = p.FidelidadeAbrir(Sender) ? FidelidadeDaVenda() : nullptr;
    if (f && f->FechamentoBonusPedir(this, edCodClie->Text(), TotalBruto->Value()))
        p.FidelidadeBonusTomar(f->vpDesconto);
}

// ---- condition

bool TfrmFecharVenda::CondicaoSelecionar(TObject*, const std::string& pCondicao)
{
    // The data module is tested first because the dereference that reaches cdsCOND01 is in the
    // right operand; without the module the answer is false and no condition is applied.
    return shell::DMMaster &&
           Passos().CondicaoSelecionar(pCondicao, vTmpArea, Condicao_Dialogos(this), shell::DMMaster->cdsCOND01);
}

void TfrmFecharVenda::BtnCondicaoClick(TObject* Sender)
{
    // The empty code asks for the search instead of a lookup. The second Passos() is a different
    // object from the one that applied the condition, so the focus step relies on what the form
    // holds.
    if (CondicaoSelecionar(Sender, ""))
        Passos().CondicaoEscolhidaFocar();
}

// ---- payment document

void TfrmFecharVenda::cbxFormaDePagtoExit(TObject*)
{
    // Nothing is asked here: the password form opens only if the exit step calls this function.
    const auto autorizar = [this] {
        return TipoDoc_SenhaAutoriza(core::Form_MostrarModalELiberar<shell::TfrmSenhaNivel2>(
            shell::frmSenhaNivel2, this, core::TModalComo::SobreChamador));
    };
    // The connection is handed over only with the orders module on, the sales screen open and the
    // data module present; for example, module on but sales screen closed gives null. DMMaster is
    // tested last, just before its address is needed.
    TIBCConnection* banco = shell::vLojaMod_frmEncomendas && FecharVenda_TelaVendas().Aberta && shell::DMMaster
                                ? &shell::DMMaster->IBServer
                                : nullptr;
    core::TPerguntasCaixas semDono;
    Passos().cbxFormaDePagtoExit(autorizar, banco, FPedido, semDono);
}

// ---- keys and entry

void TfrmFecharVenda::cbxFormaDePagtoKeyPress(TObject*, Char& Key) { Passos().cbxFormaDePagtoKeyPress(Key); }

void TfrmFecharVenda::Edt_NumNotaKeyPress(TObject*, Char& Key) { Passos().Edt_NumNotaKeyPress(Key); }

void TfrmFecharVenda::VrPagoEnter(TObject*) { Passos().VrPagoEnter(); }

} // namespace fechamento
