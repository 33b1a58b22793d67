// uFrmFecharVendaRapido_Cliente.cpp - the quick closing's seller, customer and condition fields, the customer's
// registration and checks, and the customer's credits: the handlers read the boxes, call the rules of
// uFecharVendaRapidoCliente, uFecharVendaCliente and uFecharVendaRapidoCredito, and show the answer.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "cadastros/uDialogosDaVenda.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "fechamento/uFecharVendaAutorizacao.h"
#include "fechamento/uFecharVendaDesconto.h"
#include "fechamento/uFecharVendaCliente.h"
#include "fechamento/uFecharVendaRapidoCliente.h"
#include "fechamento/uFecharVendaRapidoEntrada.h"
#include "fechamento/uFrmVendasClie01Promo.h"
#include "vendas/uFrmVendas.h"
#include "fechamento/uFecharVendaCondicao.h"
#include <optional>
#include <utility>

namespace fechamento {

namespace {

// Shows a notice from the plain units over pForm. An empty notice shows nothing, so callers can
// pass whatever a step answered without testing it first; a filled one becomes an error or an
// information box according to its Erro flag.
void Avisar(TForm* pForm, const TFecharVendaAviso& a)
{
    if (!a)
        return;
    if (a.Erro)
        core::Msg_ErroForm(pForm, a.Texto, a.Caixa);
    else
        core::Msg_InformacaoForm(pForm, a.Texto, a.Caixa);
}

} // namespace

// Runs while the form is still being constructed, as part of the initializer of m_campos, so the
// body may store lambdas but must not itself read a control or state of f. The lambdas hold f by
// reference and read it when they are called, which ties their use to the lifetime of the form.
TFecharVendaRapidoCamposGanchos FecharVendaRapido_CamposGanchos(TFrmFecharVendaRapido& f)
{
    TFecharVendaRapidoCamposGanchos g;
    g.Visivel = [&f] { return f.Visible(); };
    g.Habilitada = [&f] { return f.Enabled(); };
    g.Fechando = [&f] { return f.ModalResult() != mrNone; };
    g.Frente = [&f] { core::TrazJanelaParaFrente(&f); };
    g.Avisar = [&f](const TFecharVendaAviso& a) { Avisar(&f, a); };
    // Has three answers: nullopt when there is no sales screen to ask from, otherwise the true or
    // false of Campanha_CartaoPedir. The sales screen must exist because the address of its own
    // vFrmVendas_Clie01PromoCart is handed over.
    g.CartaoPedir = [&f](int& pId, std::string& pCartao) -> std::optional<bool> {
        if (!vendas::frmVendas)
            return std::nullopt;
        return Campanha_CartaoPedir(&f, &vendas::frmVendas->vFrmVendas_Clie01PromoCart, f.TotalBruto->Value(), pId,
                                    pCartao);
    };
    g.DescontoProdutosTeto = []() -> std::optional<Currency> {
        // The order screen wins when both screens exist; with neither, the answer is nullopt
        // rather than a ceiling of zero. The pointer reaches the screen's own total, so the
        // rounding below also changes it there: 10.1260 becomes 10.13 for later readers too.
        Currency* teto = encomendas::frmEncomendasJux ? &encomendas::frmEncomendasJux->TotalDoDescProdMax
                         : vendas::frmVendas          ? &vendas::frmVendas->Cupom.Totais.TotalDoDescProdMax
                                                      : nullptr;
        if (!teto)
            return std::nullopt;
        *teto = core::ArredondaCurr(*teto, 2);
        return *teto;
    };
    g.Encomendas = [] { return encomendas::frmEncomendasJux != nullptr; };
    g.Autorizador = [&f] {
        // The callback gets true when the wait for the authorizer begins and false when it ends.
        // m_descontoAutorizando goes up before the form is disabled and comes down after it is
        // enabled again, so a handler fired by either change still finds the flag set.
        return FecharVenda_Autorizador(&f, [&f](bool pEsperando) {
            if (pEsperando)
                f.m_descontoAutorizando = true;
            f.Enabled(!pEsperando);
            if (!pEsperando)
                f.m_descontoAutorizando = false;
        });
    };
    g.CondicaoDialogos = [&f] { return Condicao_Dialogos(&f); };
    // A null sender is replaced by the form, so Cliente_Cadastrar gets a real object from this
    // hook.
    g.Cadastrar = [&f](TObject* s, const std::string& m) { return f.Cliente_Cadastrar(s ? s : &f, m); };
    g.CnpjValido = [&f](const std::string& pCnpj) { return core::CnpjValido(&f, pCnpj, true); };
    // Goes back through the form's handler instead of straight to m_campos, so the comparison of
    // the sender with the sales screen is made here as well.
    g.ClienteSair = [&f](TObject* s) { f.edCodClieExit(s); };
    g.PromoEscolher = [&f](const std::string& pCodClie, int& pId, Currency pBruto, Currency pBcDesc,
                           Currency& pDesconto) {
        Clie01Promo_Escolher(&f, pCodClie, pId, pBruto, pBcDesc, pDesconto, false);
    };
    return g;
}

// ---- seller

void TFrmFecharVendaRapido::CodVendedorExit(TObject* Sender) { m_campos.CodVendedorExit(Sender == this); }

// The search dialog goes in as a callback that fills code and name by reference, which leaves the
// form as its parent while m_campos handles the outcome.
void TFrmFecharVendaRapido::btnPesqVendClick(TObject*)
{
    m_campos.Vendedor_Pesquisar([this](std::string& pCodigo, std::string& pNome) {
        return cadastros::PesquisaDeVendedoresAtivos_Escolher(this, shell::tpVendedor, pCodigo, pNome);
    });
}

// ---- customer field

void TFrmFecharVendaRapido::edCodClieEnter(TObject*) { vEdtCodClieOld = edCodClie->Text(); }

// The second argument tells m_campos whether the sales screen made the call. The return closing
// passes its own screen as sender, so it counts as an ordinary exit.
void TFrmFecharVendaRapido::edCodClieExit(TObject* Sender)
{
    m_campos.edCodClieExit(Sender, Sender == vendas::frmVendas);
}

void TFrmFecharVendaRapido::btnPesquisarClick(TObject*)
{
    m_campos.Cliente_Pesquisar([this](std::string& pCodigo, std::string& pNome) {
        return cadastros::PesquisaDeClientes_Escolher(this, pCodigo, pNome);
    });
}

// A click does not fire the exit event of the customer box, so its steps are called by hand once
// the CPF was obtained, with the button as sender. On false the customer steps do not run.
void TFrmFecharVendaRapido::btnTefObtemCpfClick(TObject*)
{
    if (m_campos.Cliente_CpfDoPinPad())
        edCodClieExit(btnTefObtemCpf);
}

void TFrmFecharVendaRapido::Btn_CadastroClienteClick(TObject*) { Cliente_Cadastrar(Btn_CadastroCliente, ""); }

void TFrmFecharVendaRapido::btnGiverConsultaSaldoClick(TObject*) { m_campos.CrmBonus_Consultar(false); }

// ---- condition

void TFrmFecharVendaRapido::CodCondicaoEnter(TObject*) { m_campos.CodCondicaoEnter(); }

// True marks a call made by the form itself, as opposed to the focus leaving the box.
void TFrmFecharVendaRapido::CodCondicaoExit(TObject* Sender) { m_campos.CodCondicaoExit(Sender == this); }

void TFrmFecharVendaRapido::BtnCondicaoClick(TObject*) { m_campos.BtnCondicaoClick(); }

// ---- customer lookup and checks

bool TFrmFecharVendaRapido::Cliente_Cadastrar(TObject* Sender, const std::string& pMensagem)
{
    // pMensagem is captured by reference, so this callback is valid only during the call below and
    // must not be kept by m_campos.
    const auto cadastro = [this, &pMensagem](const std::string& pCampo, const std::string& pArgumento,
                                             std::string& pCodigo, std::string& pNome, bool& pNovo) {
        return cadastros::CadCliente_ResumidoConsultar(this, pMensagem, pCampo, pArgumento, pCodigo, pNome, pNovo);
    };
    return m_campos.Cliente_Cadastrar(Sender, cadastro);
}

// ---- the customer's credits

} // namespace fechamento
