// uFecharVendaRapidoCampos.h - the quick closing's header fields worked on its controls: the seller, the customer's
// lookup, load, clearing and labels, the condition, the customer's credits and their panels, the totals, discount
// and freight, the CRM and loyalty bonus boxes and the campaigns' panel. It works on the screen's controls and the state
// the screen keeps beside them; what only the screen can do (its dialogs,
// its boxes, its focus and the other screens' figures) it asks through the hooks the screen sets.
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaCliente.h"
#include "fechamento/uFecharVendaCondicao.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "fechamento/uFecharVendaDesconto.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fechamento/uFecharVendaRapidoControles.h"
#include "fechamento/uFecharVendaRapidoEstado.h"
#include "fechamento/uFecharVendaRapidoExibicao.h"
#include "fechamento/uFecharVendaTotais.h"
#include "fidelidade/uCrmBonusVenda.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fechamento {

// The totals' controls the layout lacks, made hidden on pPai under their names.
void FecharVendaRapido_TotaisCriar(TFecharVendaRapidoControles& c, TWinControl* pPai);

// A search or registration dialog asked for one answer: true with the chosen code and name.
using TFecharVendaRapidoEscolha = std::function<bool(std::string& pCodigo, std::string& pNome)>;
// The quick registration of the customer pArgumento of the field pCampo: true when confirmed, with the customer
// and whether it was registered now.
using TFecharVendaRapidoCadastro = std::function<bool(const std::string& pCampo, const std::string& pArgumento,
                                                      std::string& pCodigo, std::string& pNome, bool& pNovo)>;

// What only the screen can do or know.
struct TFecharVendaRapidoCamposGanchos {
    // The screen shown and usable (not disabled for a prompt, not closing).
    std::function<bool()> Visivel, Habilitada, Fechando;
    // Brings the screen to the front; tells a notice on the screen.
    std::function<void()> Frente;
    std::function<void(const TFecharVendaAviso&)> Avisar;
    // The products' discount ceiling of the screen that opened the closing (rounded there), none without one; and
    // whether that screen is the orders screen.
    std::function<std::optional<Currency>()> DescontoProdutosTeto;
    std::function<bool()> Encomendas;
    std::function<TFecharVendaAutorizador()> Autorizador;
    std::function<TCondicaoDialogos()> CondicaoDialogos;
    // The customer's quick registration (true when confirmed); the CNPJ's check, told when it fails; leaving the
    // customer's field, as the cashier does, from pSender.
    std::function<bool(TObject* pSender, const std::string& pMensagem)> Cadastrar;
    std::function<bool(const std::string& pCnpj)> CnpjValido;
    std::function<void(TObject* pSender)> ClienteSair;
    // The customer's promotion campaigns: the one chosen and its discount.
    std::function<void(const std::string& pCodClie, int& pId, Currency pBruto, Currency pBcDesc, Currency& pDesconto)>
        PromoEscolher;
    // A campaign's card asked: false when none was given, none without the sales screen.
    std::function<std::optional<bool>(int& pPromoId, std::string& pCartao)> CartaoPedir;
};

class TFecharVendaRapidoCampos {
public:
    TFecharVendaRapidoCampos(TFecharVendaRapidoControles& pControles, TFecharVendaRapidoEstado& pEstado,
                             TFecharVendaRapidoCamposGanchos pGanchos, core::TPerguntas& pPerguntas);

    // ---- totals, discount and freight
    void TotalBrutoCalcular();
    void TotaisCalcular();
    void TrocoCalcular();
    void Cond01Aplicar();
    Currency DescontoPelaCondicao(const std::string& pCodCondicao);
    void LblAcrecDescAtualizar();
    void DescontoHabilitar(bool pHabilitar);
    void DescontoHabilitarPorParametro(bool pBloqueado);
    void edDescontoEnter();
    void edDescontoExit();
    // The discount typed as a percentage or value (pValor, not 0): tested as a raise when the box is left.
    void DescontoPercParaValor(double pValor);
    void VlFreteEnter();
    void VlFreteExit();
    // The tests of a raised discount: its value, then the one ceiling the store's switches choose.
    bool DescontoConferir();
    bool DescontoProdMaxConferir();
    bool DescontoUsuarioMaxConferir();
    bool DescontoCondicaoMaxConferir();

    // ---- seller, customer and condition; pDaTela: the screen itself moved the focus (no cashier's exit)
    void CodVendedorExit(bool pDaTela);
    void edCodClieExit(TObject* Sender, bool pDaTelaDeVendas);
    // The seller's and the customer's searches, their button off while they run; a customer chosen is checked as
    // the field is left.
    void Vendedor_Pesquisar(const TFecharVendaRapidoEscolha& pPesquisa);
    void Cliente_Pesquisar(const TFecharVendaRapidoEscolha& pPesquisa);
    // The customer chosen in the search (code and name).
    void Cliente_Escolhido(const std::string& pCodigo, const std::string& pNome);
    void CampanhaEscolher();
    // The customer's CPF read on the PIN-pad into the field: true when one came (the button stays off until the
    // next show), else the button is enabled again.
    bool Cliente_CpfDoPinPad();
    void CodCondicaoEnter();
    void CodCondicaoExit(bool pDaTela);
    void BtnCondicaoClick();
    // The condition of the code, or the one searched without a code; true when a condition is set.
    bool Cond01Selecionar(const std::string& pArea, const std::string& pCodigo);
    // An area with exactly one condition fixes it.
    void Condicao_UnicaDaArea();
    bool Cliente_Localizar(TObject* Sender);
    bool Cliente_Carregar(const TFecharVendaCliente& pCliente);
    bool Cliente_CadastroCompleto(std::string& pCamposEmBranco);
    // False, told on the screen, for store credit (TP_DOC 13) to a customer whose registration is incomplete.
    bool Crediario_PodeVender(int TP_DOC);
    // The customer's quick registration from Sender: the typed text checked, the registration asked with the
    // customer's buttons busy, the registered customer taken and, unless the focus stayed in the field, checked.
    bool Cliente_Cadastrar(TObject* Sender, const TFecharVendaRapidoCadastro& pCadastro);
    // The check before the registration opens: false stops it (told, or the typed customer not found).
    bool Cliente_CadastroPreparar(TObject* Sender, TObject* pBotaoCadastro);
    // The registration confirmed: the customer's code and name, a new one's first purchase.
    void Cliente_Cadastrado(const std::string& pCodigo, const std::string& pNome, bool pNovo);
    void Cliente_Aplicar(const std::string& pCodigo, const std::string& pNome);
    void Cliente_Limpar(bool pLimparCodigo);
    void Cliente_Habilitar(bool pHabilitar);
    void ClienteBotoes_Habilitar(bool pHabilitar);
    // Focus on the control, or on the next usable one of seller, customer, condition and discount.
    bool Campo_Focar(TWinControl* pControle);
    bool VlConcedido_Oferecer(TObject* Sender);
    void VlConcedido_Limpar(bool pComMaximo);
    void VlConcedido_Ajustar();
    void VlConcedido_OcultarPaineis();
    bool CreditoTroca_Oferecer(TObject* Sender);
    void CreditoTroca_Limpar(bool pComMaximo);
    void CreditoTroca_Ajustar();
    void CreditoTroca_MostrarPaineis();

    // ---- CRM bonus, loyalty bonus and campaigns
    fidelidade::TCrmBonusVenda CrmBonus_Venda();
    bool CrmBonus_Iniciar(bool pSoDados);
    void CrmBonus_ConsultarAuto();
    void CrmBonus_Consultar(bool pAutomatico);
    // After the sale's save and document: the purchase and the totals at the service; false when refused.
    bool CrmBonus_FinalizarCompra();
    void CrmBonusValor_Ocultar();
    void CrmBonusValor_Limpar();
    // Before the loyalty screen: false when there is no customer (told) or the typed one is not found.
    bool Fidelidade_Preparar(TObject* Sender);
    // The loyalty screen's redeemed discount taken.
    void Fidelidade_Aplicar(Currency pDesconto);
    // The redemption from Sender: the customer checked, the sales screen's loyalty screen shown and a confirmed
    // discount taken.
    void Fidelidade_Resgatar(TObject* Sender);
    void cdsClie01Promo_TipoMAfterScroll(TDataSet& DataSet);
    // The campaigns of the day into their list; a cell of the list painted, greyed while the panel is off.
    void CampanhasCarregar();
    void DBGrid2DrawColumnCell(const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    void CampanhaAplicar(const TCampanhaLinha& pLinha);
    void Campanha_HabilitarPainel();

    // ---- the showing's steps these fields carry: clearing and enabling the customer, the discount's label and
    // lock, the CRM bonus box, the seller's and condition's exits (as the screen's own), change, totals, campaigns
    // and the one condition of the area.
    void ExibicaoPassos(TRapidoExibicaoPassos& p);

private:
    // The manager's prompts of a raised discount, with the user's ceiling (rounded) kept as the screen's.
    TFecharVendaAutorizador DescontoAutorizador(TFecharVendaAutorizador pAutorizador);
    TFecharVendaDescontoEntrada DescontoEntrada();
    void DescontoResposta(const TFecharVendaDescontoResposta& r);
    using TDescontoTeto = bool (*)(const TFecharVendaDescontoEntrada&, const TFecharVendaAutorizador&,
                                   TFecharVendaDescontoResposta&);
    bool DescontoTetoConferir(TDescontoTeto pTeto, bool pSoComDesconto);
    bool Clie01_Localizar(TObject* Sender, const std::string& pDigitado);
    bool Cliente_ConferirEndereco(const TFecharVendaCliente& pCliente);

    TFecharVendaRapidoControles& c;
    TFecharVendaRapidoEstado& s;
    TFecharVendaRapidoCamposGanchos g;
    core::TPerguntas& m_perguntas;
};

} // namespace fechamento
