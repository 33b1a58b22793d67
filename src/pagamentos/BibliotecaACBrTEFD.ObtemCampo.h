// BibliotecaACBrTEFD.ObtemCampo.h - the field-capture dialog in which the cashier types what a TEF manager asks
// for (installments, codes, amounts, passwords), with its key, mask, money and length rules.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <cstdint>
#include <string>

namespace pagamentos {

// Kind of the answer: any character, digits, money in cents, letters (upper case), digits and letters (upper
// case), a number with two decimals typed in hundredths.
enum TTipoCampo { tcoString, tcoNumeric, tcoCurrency, tcoAlfa, tcoAlfaNum, tcoDecimal };

// ---- The rules, without the form.

// The typed key as the field takes it (a letter perhaps upper-cased), or 0 when refused. Backspace, Enter and
// Esc always pass; an accepted key is refused when pTamanhoMaximo is above 0 and pTamanhoAtual has reached it.
char16_t ObtemCampo_FiltrarTecla(TTipoCampo pTipo, char16_t pTecla, int pTamanhoAtual, int pTamanhoMaximo);
// The digits of the text as a whole number of hundredths (digits beyond 15 are ignored).
int64_t ObtemCampo_Centesimos(const std::string& pTexto);
// Hundredths as shown: "R$ 1.234,56" (tcoCurrency) or "1234,56" (tcoDecimal); and as the answer: "1234.56".
std::string ObtemCampo_CentesimosTexto(TTipoCampo pTipo, int64_t pCentesimos);
std::string ObtemCampo_CentesimosResposta(int64_t pCentesimos);
// The characters the user typed into a masked text: those at a "*" of the mask and those that differ from the
// mask's literal at their place, up to the shorter of the two.
std::string ObtemCampo_Digitados(const std::string& pMascara, const std::string& pTexto);
// The typed characters laid into the mask: each "*" takes the next one, the literals are copied; it stops at
// the end of the mask or before the first place left without a typed character.
std::string ObtemCampo_AplicarMascara(const std::string& pMascara, const std::string& pDigitados);

// ---- The dialogs.

// The buttons "&OK" (OK, the default), "Cancelar" (Cancel, Esc) and "Voltar" (Retry) of the TEF dialogs, made
// on the button bar from its right end (pLargura) leftwards.
struct TBotoesTEF {
    TButton* Ok;
    TButton* Cancel;
    TButton* Voltar;
};
TBotoesTEF BotoesTEF_Criar(TPanel* pBarra, int pLargura);

class TFormObtemCampo : public TForm {
public:
    explicit TFormObtemCampo(TComponent* AOwner);

    std::string Titulo() const { return lTitulo->Caption(); }
    // A title with line breaks (CR) makes the dialog one text line taller per CR.
    void Titulo(const std::string& v);
    std::string Resposta() const;
    void Resposta(const std::string& v) { edtResposta->Text(v); }
    // Hidden input: "*" for every character.
    bool Ocultar() const { return fOcultar; }
    void Ocultar(bool v);
    // "@" in a given mask is kept as "*".
    std::string Mascara() const { return fMascara; }
    void Mascara(const std::string& v);
    int TamanhoMinimo() const { return fTamanhoMinimo; }
    void TamanhoMinimo(int v) { fTamanhoMinimo = v; }
    int TamanhoMaximo() const { return fTamanhoMaximo; }
    void TamanhoMaximo(int v) { fTamanhoMaximo = v; }
    TTipoCampo TipoCampo() const { return fTipoCampo; }
    void TipoCampo(TTipoCampo v) { fTipoCampo = v; }

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnFechar;
    TPanel* pnlBotoes;
    TPanel* pnlConteudo;
    TLabel* lTitulo;
    TPanel* pnlResposta;
    TEdit* edtResposta;
    TButton* btVoltar;
    TButton* btCancel;
    TButton* btOk;

    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void edtRespostaKeyPress(TObject* Sender, Char& Key);
    void edtRespostaChange(TObject* Sender);
    void edtRespostaEnter(TObject* Sender);

private:
    bool EhValor() const { return fTipoCampo == tcoCurrency || fTipoCampo == tcoDecimal; }
    void TextoComCursorNoFim(const std::string& pTexto);

    bool fOcultar = false;
    std::string fMascara;
    int fTamanhoMinimo = 0, fTamanhoMaximo = 0;
    TTipoCampo fTipoCampo = tcoString;
    bool fFormatando = false;
    int fAlturaTitulo = 0;
};

} // namespace pagamentos
