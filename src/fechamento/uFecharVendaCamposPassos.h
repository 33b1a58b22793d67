// uFecharVendaCamposPassos.h - the full closing's seller, technician, customer, loyalty, condition and
// payment-document fields worked on its controls: a code not found, the searches' rows taken, the quick
// registration's wait and answer, the loyalty bonus taken as the discount, the condition picked and applied, the
// payment document changed on the order, and the keys and entries of those fields. Built for one call over the
// screen's controls and kept state; the rules are the plain units' (uFecharVendaCamposRegras, uFecharVendaCondicao,
// uFecharVendaFormaPagto); what only the screen can do (its dialogs, its focus, the other screens) it asks through
// the screen's entry points and the hooks it sets, and it tells the cashier through the given questions.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaAbrir.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaCamposRegras.h"
#include "fechamento/uFecharVendaCondicao.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaValoresTela.h"
#include "fechamento/uFecharVendaVida.h"
#include "plataforma/dados/ibc.h"
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fechamento {

// What only the screen can do.
struct TFecharVendaCamposGanchos {
    std::function<bool(TWinControl* pControle, bool pSelecionar)> Focar;
    // The window brought to the front.
    std::function<void()> Frente;
    // The window itself, and its header and buttons, enabled or not (the quick registration's wait).
    std::function<void(bool pHabilitada)> JanelaHabilitar, TelaHabilitar;
    std::function<void(bool pHabilitado)> ClienteBotoesHabilitar;
    // Leaving the customer's field, as the cashier does, from pSender.
    std::function<void(TObject* pSender)> ClienteSair;
    // The money fields' steps, made afresh for each use.
    std::function<TFecharVendaValoresTela()> Valores;
    // The control that has (or had, the screen hidden) the keyboard.
    std::function<TWinControl*()> Ativo;
};

// What the pre-sale update of a cancelled closing asks of the other screens: whether the order is in PEDI01 and
// the sale a single order (the sales screen), the installments screen's rows prepared (recomputed or not) and
// rebuilt without waiting for the cashier, the save's header and the installments' rows.
struct TFecharVendaPreVendaGanchos {
    std::function<bool()> PedidoExiste, ApenasUmPedido;
    std::function<void(bool pRecalcular)> ParcelasPreparar;
    std::function<void()> ParcelasRefazer;
    std::function<TFecharVendaCabecalho()> Cabecalho;
    std::function<std::vector<TFecharVendaParcela>()> Parcelas;
    // Once it is up to date: the gift receipt printed and the boletos issued.
    std::function<void()> CupomPresenteImprimir, BoletosGerar;
};

// The screen's moment and the values it keeps beside the controls.
struct TFecharVendaCamposContexto {
    TObject* Tela = nullptr;      // the screen, as the sender of its own lookups
    bool Abrindo = false;         // the screen is being opened
    bool& CodigoSaindo;           // a seller or technician code's exit is running
    std::array<int, 16>& Dias;    // the chosen condition's installment days
};

// The quick registration shown once pAberto has set the screen waiting, pConfirmado told the customer confirmed
// while it is still up; false when it could not be made.
using TFecharVendaCadastroConfirmado = std::function<void(const std::string& pCodigo, const std::string& pNome,
                                                          bool pNovo)>;
using TFecharVendaCadastroMostrar = std::function<bool(const std::function<void()>& pAberto,
                                                       const TFecharVendaCadastroConfirmado& pConfirmado)>;

// A seller search shown: true with the chosen row's code, name and commission.
using TFecharVendaVendedorPesquisa = std::function<bool(std::string& pCodigo, std::string& pNome, Currency& pComissao)>;

// The money fields' hooks that are the screen's entry points: its totals, change, discount caption, condition
// pick and customer field.
TFecharVendaValoresGanchos FecharVenda_ValoresGanchos(TFecharVendaEntradasDaTela& t);
// The screen waiting while a supervisor is asked: pAutorizando set for the wait, the screen off meanwhile.
std::function<void(bool pEsperando)> FecharVenda_AutorizandoEspera(bool& pAutorizando,
                                                                   std::function<void(bool)> pTelaHabilitar);

class TFecharVendaCamposPassos {
public:
    TFecharVendaCamposPassos(TFecharVendaControles& pControles, TFecharVendaCamposEstado& pEstado,
                             TFecharVendaEntradasDaTela& pTela, TFecharVendaCamposGanchos pGanchos,
                             const TFecharVendaCamposContexto& pContexto, core::TPerguntas& pPerguntas);

    // ---- seller and technician
    void CodVendedorExit();
    void EdtRespTecnicoExit();
    // Enter: the technician's search on an empty code, then the customer; other keys: digits only.
    void EdtRespTecnicoKeyPress(Char& Key);
    // The search of the button (nothing while the button is off or there is no search); the chosen row into the
    // code and the name, its commission into pComissao when given. False when nothing was taken.
    bool VendedorPesquisar(TBitBtn* pBotao, const TFecharVendaVendedorPesquisa& pPesquisa, TEdit* pCodigo,
                           TEdit* pNome, Currency* pComissao);
    // An unknown code: its name and code emptied; with pAvisar told, and the keyboard back in it.
    void CodigoNaoEncontrado(bool pAvisar, const std::string& pTexto, TEdit* pCodigo, TEdit* pNome,
                             core::TCaixa pCaixa = {500, 220});

    // ---- customer
    // What the quick registration opens on (the typed code padded, the customer resolved first from the button);
    // none when it must not open (told, and stopped silently when it was an error).
    std::optional<TFecharVendaRapidoCadastroArgumento> ClienteCadastroArgumento(bool pDoBotao,
                                                                                const std::string& pMensagem);
    // The quick registration with the screen waiting (the window, its registration button and its header off
    // while it is up; back on every way out, with the keyboard in the customer's field at the end): a confirmed
    // customer in its fields, and the customer's field left when it no longer has the keyboard.
    bool ClienteCadastrar(TObject* pSender, const TFecharVendaCadastroMostrar& pMostrar);
    // The CPF or phone typed on the pin-pad into the customer's field, which is then left.
    void CpfDoPinPad(TObject* pSender);
    // The loyalty dialog may open: a customer informed (else told and the customer cleared) and resolved.
    bool FidelidadeAbrir(TObject* pSender);
    // The loyalty bonus taken (above 0) as the discount: the customer and the discount locked, the paid value the
    // new net total.
    void FidelidadeBonusTomar(Currency pBonus);

    // ---- condition
    // The condition of the code (or searched without one) for the area applied; true when it was.
    bool CondicaoSelecionar(const std::string& pCondicao, const std::string& pArea,
                            const TCondicaoDialogos& pDialogos, TClientDataSet& pCondicoes);
    // After the condition's search: the discount, else the paid value, else the customer.
    void CondicaoEscolhidaFocar();

    // ---- the close query (FechamentoPodeFechar decides, over the screen's field checks pValidarCampos)
    // True when the screen may close, the condition's exit run again when its description changed; refused: told,
    // and the keyboard on the field that keeps it.
    bool PodeFechar(int pModalResult, const std::string& pArea, std::function<bool()> pValidarCampos);

    // ---- the close of a cancelled pre-sale closing
    // The order's header, installments and customer brought up to date with what the cashier changed, in the sale
    // transaction pTransacao (none: nothing written); true when written.
    bool PreVendaAtualizar(const TFecharVendaPreVendaGanchos& h, const std::string& pPedido,
                           TIBCTransaction* pTransacao);
    // The close: unless OK was clicked the order brought up to date; once it is (a failed update ends the pre-sale
    // work), the cancellation-reason dialog may offer its Cancel button, the gift receipt and the boletos.
    void PreVendaFechar(const TFecharVendaPreVendaGanchos& h, const std::string& pPedido, TIBCTransaction* pTransacao,
                        int pModalResult, bool pOKClicou);

    // ---- payment document
    // The document chosen written on the order when it may be (pAutorizar asks the supervisor; pBanco null: no
    // order to write); a refusal told through pSemDono, the window's own boxes for the rest.
    void cbxFormaDePagtoExit(const std::function<bool()>& pAutorizar, TIBCConnection* pBanco,
                             const std::string& pPedido, core::TPerguntas& pSemDono);
    void cbxFormaDePagtoKeyPress(Char& Key);
    void Edt_NumNotaKeyPress(Char& Key);
    // The paid value entered: the net total when empty (no change), else the change recomputed; all selected.
    void VrPagoEnter();

private:
    TFecharVendaControles& c;
    TFecharVendaCamposEstado& s;
    TFecharVendaEntradasDaTela& t;
    TFecharVendaCamposGanchos g;
    TFecharVendaCamposContexto m_contexto;
    core::TPerguntas& m_perguntas;
};

} // namespace fechamento
