// uFrmConsultaCheque.h - the cheque consultation screen: one request to the file-exchange TEF manager outside a
// sale for an amount typed, the manager's receipt printed on the fiscal printer as a management report, and the
// transaction confirmed, or undone when the receipt was given up. The finance-company screen (uFrmFininvest) runs
// the same consultation in its own kind; both work with the main form's client.
#pragma once
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMoldura.h"
#include "pagamentos/TefDedicado.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <string>
#include <vector>

namespace pagamentos {

// A cheque (CHQ, in the station's TEF folder) or a Fininvest consumer-finance authorisation (FIN, through the
// SiTef client in "C:\CLIENT").
enum class TTefConsultaTipo { Cheque, Fininvest };

// What the consultation does to its screen; unset members do nothing.
struct TTefConsultaTela {
    TForm* Form = nullptr;  // owner of the boxes; repainted and brought to the front
    std::function<void()> FocarValor;
    std::function<void()> LimparValor;
    std::function<void()> Fechar;
};

// The whole action of the screen's button, without a widget.
class TTefConsulta {
public:
    TTefConsulta(TTefConsultaTipo pTipo, TTefDedicado& pTef, TTefConsultaTela pTela);

    // Sends the request for the amount, waits for its answer, prints its receipt (COPIAS_TEF copies) and
    // settles it. Nothing happens without the exchange folder; an amount of zero or less, a kept request the
    // manager does not take and (finance) a silent SiTef client end it with their message.
    void Executar(Currency pValor);

private:
    enum TImpressao { tiImpresso, tiDesistiu, tiAbandonada };

    bool Cheque() const { return m_tipo == TTefConsultaTipo::Cheque; }
    std::string Pasta() const;
    // Repeated until the manager answers, each pass with the check's message.
    void GerenciadorAguardar();
    void RespostaAguardar(const std::string& pId);
    // tiAbandonada: the printer's check failed before a line and the screen must close at once.
    TImpressao Imprimir(const std::vector<std::string>& pCupom);
    // "Impressora não responde. Tentar novamente?", after the printer's status texts when pComStatus.
    bool TentarDeNovo(bool pComStatus);
    void Chamar(const std::function<void()>& f) const;

    TTefConsultaTipo m_tipo;
    TTefDedicado& m_tef;
    TTefConsultaTela m_tela;
};

// The screen of both consultations: a navy header with the title, "Valor" over the amount, the button of the
// consultation and "Sair", a status bar. Enter in the amount moves on to the next control.
class TfrmTefConsulta : public TForm {
public:
    TfrmTefConsulta(TComponent* AOwner, TTefConsultaTipo pTipo, const std::string& pTitulo,
                    const std::string& pBotao);

    core::TMoldura Moldura;
    TPanel* pnlTitulo;
    TLabel* lblTitulo;
    TLabel* lblValor;
    TCurrencyEdit* edValor;
    TBitBtn* btnConsultar;
    TBitBtn* btnSair;
    TStatusBar* StatusBar1;

    void FormShow(TObject* Sender);
    void btnConsultarClick(TObject* Sender);
    void btnSairClick(TObject* Sender);
    void edValorKeyPress(TObject* Sender, Char& Key);

private:
    TTefConsultaTipo m_tipo;
    // The main form's client, taken when the screen is shown.
    TTefDedicado* m_tef = nullptr;
};

// A menu entry's screen: made into its global (three tries), shown modally and released; then dono comes forward.
template <class F>
void TefConsulta_Abrir(F*& global, TForm* dono)
{
    core::Form_MostrarModalELiberar(global, dono, core::TModalComo::Proprio);
    Application->ProcessMessages();
    if (dono)
        dono->BringToFront();
}

class TfrmConsultaCheque : public TfrmTefConsulta {
public:
    explicit TfrmConsultaCheque(TComponent* AOwner);
    static void Abrir(TForm* dono);
};

extern TfrmConsultaCheque* frmConsultaCheque;

} // namespace pagamentos
