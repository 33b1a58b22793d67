// uFecharVendaClienteTela.h - the full closing's customer field worked on its controls: the typed code looked up
// (and registered), the customer taken or refused, the code left (its campaigns offered, its credits loaded, the
// CRM bonus called), the customer search's pick. Built for one call over the screen's controls and the state it
// keeps beside them; the rules are uFecharVendaCliente's. What only the screen can do (its searches and dialogs,
// the address checks' boxes, its focus) it asks through the hooks the screen sets.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaAbrir.h"
#include "fechamento/uFecharVendaValoresTela.h"
#include <functional>
#include <string>

namespace fechamento {

// What only the screen can do or know.
struct TFecharVendaClienteGanchos {
    // The whole screen enabled or not (while the customer is looked up), and whether it is; the control that has
    // the keyboard.
    std::function<void(bool pHabilitado)> Habilitar;
    std::function<bool()> Habilitada;
    std::function<TWinControl*()> Foco;
    std::function<bool(TWinControl* pControle, bool pSelecionar)> Focar;
    // The window brought to the front.
    std::function<void()> Frente;
    // The quick registration opened on what was typed, with the lookup's message; true when it was shown.
    std::function<bool(const std::string& pMensagem)> Cadastrar;
    // The customer's CEP, district and street checked, each told over the customer field; true when all hold.
    std::function<bool(const TFecharVendaCliente& pCliente)> EnderecoConferir;
    // The customer's campaigns offered for the gross: pId the chosen one (-1 none), pDesconto its discount.
    std::function<void(int& pId, Currency& pDesconto)> CampanhaEscolher;
    // The customer search: true when one was picked.
    std::function<bool(std::string& pCodigo, std::string& pNome)> Pesquisar;
    // The CRM bonus called on leaving the code, when the store asks for it.
    std::function<void()> CrmBonusAutoChamar;
};

class TFecharVendaClienteTela {
public:
    // pAbrindo: the screen is being opened (nothing is told, nothing opened).
    TFecharVendaClienteTela(TFecharVendaControles& pControles, TFecharVendaCamposEstado& pEstado,
                            TFecharVendaEntradasDaTela& pTela, TFecharVendaValoresTela pValores,
                            TFecharVendaClienteGanchos pGanchos, core::TPerguntas& pPerguntas, bool pAbrindo);

    // The typed customer looked up while the screen waits; true when taken. pDaTelaDeVendas: the sales screen
    // asked, which keeps the keyboard where it was on a refusal.
    bool ClienteResolver(bool pDaTelaDeVendas);
    bool Cliente_Carregar(const TFecharVendaCliente& pCliente);
    // The code left (nothing while the screen or the registration button is disabled): emptied, changed (first
    // purchase and credits let go) or looked up through the screen's entry point with pSender; a customer taken
    // off the sales screen's call is offered its campaigns and has its credits loaded; then the CRM bonus.
    void edCodClieExit(TObject* pSender, bool pDaTelaDeVendas);
    // The customer search's pick on the fields, its code then left; the keyboard back to the code.
    void btnPesquisarClick();

private:
    TFecharVendaControles& c;
    TFecharVendaCamposEstado& s;
    TFecharVendaEntradasDaTela& t;
    TFecharVendaValoresTela v;
    TFecharVendaClienteGanchos g;
    core::TPerguntas& m_perguntas;
    bool m_abrindo;
};

} // namespace fechamento
