// BibliotecaACBrTEFD.ObtemCampo.cpp
#include "pagamentos/BibliotecaACBrTEFD.ObtemCampo.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Teclas.h"
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace pagamentos {

namespace {

// Asks the user for one value and hands it back in the form the caller expects. The free functions
// hold the rules and the form's handlers apply them: a key press is filtered, a change reformats
// the text, and closing with OK checks the length. No separate value is kept: the edit holds the
// formatted text and Resposta() works the answer out of it each time. Kind, mask and lengths must
// be set before the form is shown, because FormShow derives the final limits from them.
constexpr Char kEsc = 27;
// Fifteen digits stay below 10^15, which leaves int64_t room for a further factor of about 9,000
// when ObtemCampo_CentesimosTexto scales the value.
constexpr int kDigitosMax = 15;

bool Digito(char16_t c) { return c >= u'0' && c <= u'9'; }
bool Letra(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
// Only a to z are changed; an accented letter stays as it is and Letra then refuses it.
char16_t Maiuscula(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

// Characters, not bytes, of a UTF-8 text.
int Tamanho(const std::string& s)
{
    // Continuation bytes have the form 10xxxxxx and are skipped: "ção" has 5 bytes and counts as
    // 3.
    return int(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

char16_t ObtemCampo_FiltrarTecla(TTipoCampo pTipo, char16_t pTecla, int pTamanhoAtual, int pTamanhoMaximo)
{
    // Tested before the length, so a full field can still be corrected, confirmed or cancelled.
    if (pTecla == core::TECLA_BACKSPACE || pTecla == core::TECLA_ENTER || pTecla == kEsc)
        return pTecla;
    char16_t c = pTecla;
    switch (pTipo) {
    case tcoNumeric:
    case tcoCurrency:
    case tcoDecimal:
        if (!Digito(c))
            return 0;
        break;
    case tcoAlfa:
        c = Maiuscula(c);
        if (!Letra(c))
            return 0;
        break;
    case tcoAlfaNum:
        c = Maiuscula(c);
        if (!Digito(c) && !Letra(c))
            return 0;
        break;
    case tcoString: break;
    }
    if (pTamanhoMaximo > 0 && pTamanhoAtual >= pTamanhoMaximo)
        return 0;
    return c;
}

int64_t ObtemCampo_Centesimos(const std::string& pTexto)
{
    int64_t v = 0;
    int n = 0;
    // Symbols and separators are skipped, so "R$ 1.234,56" gives 123456 and text without digits
    // gives 0. The counter moves only on digits.
    for (char c : pTexto)
        if (c >= '0' && c <= '9' && n++ < kDigitosMax)
            v = v * 10 + (c - '0');
    return v;
}

std::string ObtemCampo_CentesimosTexto(TTipoCampo pTipo, int64_t pCentesimos)
{
    // Scaled in whole numbers to the raw unit of Currency, with no floating point in between.
    const Currency v = Currency::DeBruto(pCentesimos * (Currency::Escala / 100));
    return pTipo == tcoCurrency ? "R$ " + core::FormataCurrCasas(2, v, true) : core::FormataCurrCasas(2, v, false);
}

std::string ObtemCampo_CentesimosResposta(int64_t pCentesimos)
{
    // The cents are padded to two places: 5 gives "0.05". An empty money field therefore still
    // answers "0.00", four characters for the length checks.
    std::string centavos = std::to_string(pCentesimos % 100);
    if (centavos.size() < 2)
        centavos.insert(0, "0");
    return std::to_string(pCentesimos / 100) + "." + centavos;
}

std::string ObtemCampo_Digitados(const std::string& pMascara, const std::string& pTexto)
{
    std::string r;
    const size_t n = std::min(pMascara.size(), pTexto.size());
    for (size_t i = 0; i < n; ++i)
        if (pMascara[i] == '*' || pTexto[i] != pMascara[i])
            r += pTexto[i];
    return r;
}

std::string ObtemCampo_AplicarMascara(const std::string& pMascara, const std::string& pDigitados)
{
    std::string r;
    size_t j = 0;
    for (char m : pMascara) {
        // Stopping before a literal matters for Backspace: "12" stays "12" and does not become
        // "12/", otherwise a deleted slash would come straight back.
        if (j >= pDigitados.size())
            break;
        r += m == '*' ? pDigitados[j++] : m;
    }
    return r;
}

// ---- The dialogs

TBotoesTEF BotoesTEF_Criar(TPanel* pBarra, int pLargura)
{
    TBotoesTEF b;
    // The first member is a reference into b, so the loop below fills the struct that is returned.
    const struct {
        TButton*& botao;
        const char* nome;
        const char* legenda;
        TModalResult resultado;
    } botoes[] = {{b.Ok, "btOk", "&OK", mrOk}, {b.Cancel, "btCancel", "Cancelar", mrCancel},
                  {b.Voltar, "btVoltar", "Voltar", mrRetry}};
    int esquerda = pLargura;
    for (const auto& d : botoes) {
        // 85 of width plus a gap of 8. For a bar of 443 the buttons start at 350, 257 and 164.
        esquerda -= 93;
        d.botao = core::Controle_NaTela<TButton>(pBarra, esquerda, 6, 85, 25);
        d.botao->Name(d.nome);
        d.botao->Caption(d.legenda);
        d.botao->ModalResult(d.resultado);
    }
    b.Ok->Default(true);
    b.Cancel->Cancel(true);
    return b;
}

TFormObtemCampo::TFormObtemCampo(TComponent* AOwner) : TForm(AOwner)
{
    Name("FormObtemCampo");
    Caption("Entre com a Informação");
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    Moldura.Montar(this, {.Largura = 443, .Altura = 198});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();

    btnFechar = core::Controle_NaTela<TSpeedButton>(pnlCaption, 416, 1, 23, 23);
    btnFechar->Name("btnFechar");
    btnFechar->Caption("X");
    btnFechar->Flat(true);
    // Closes as Cancel does, so FormCloseQuery does not check the length.
    btnFechar->OnClick = [this](TObject*) { ModalResult(mrCancel); };

    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    lTitulo = core::Controle_NaTela<TLabel>(pnlConteudo, 0, 0, 443, 60);
    lTitulo->Name("lTitulo");
    lTitulo->AutoSize(false);
    lTitulo->WordWrap(true);
    lTitulo->Alignment(taCenter);
    lTitulo->Layout(tlCenter);
    lTitulo->Align(alTop);
    lTitulo->Font().Size(10);
    lTitulo->Font().Style(fsBold);
    lTitulo->Caption("");

    pnlResposta = core::Controle_NaTela<TPanel>(pnlConteudo, 0, 60, 443, 76);
    pnlResposta->Name("pnlResposta");
    pnlResposta->Align(alClient);
    pnlResposta->BevelOuter(bvNone);
    pnlResposta->Caption("");
    edtResposta = core::Controle_NaTela<TEdit>(pnlResposta, 40, 20, 363, 28);
    edtResposta->Name("edtResposta");
    edtResposta->Font().Size(12);
    edtResposta->Anchors(akLeft | akTop | akRight);

    const TBotoesTEF b = BotoesTEF_Criar(pnlBotoes, 443);
    btOk = b.Ok;
    btCancel = b.Cancel;
    btVoltar = b.Voltar;

    ActiveControl(edtResposta);
    edtResposta->OnKeyPress = [this](TObject* s, Char& k) { edtRespostaKeyPress(s, k); };
    edtResposta->OnChange = [this](TObject* s) { edtRespostaChange(s); };
    edtResposta->OnEnter = [this](TObject* s) { edtRespostaEnter(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
}

void TFormObtemCampo::Titulo(const std::string& v)
{
    lTitulo->Caption(v);
    const int linhas = int(std::count(v.begin(), v.end(), '\r'));
    const int altura = linhas * QFontMetrics(lTitulo->Widget()->font()).boundingRect(QStringLiteral("H")).height();
    // Grown from the height the previous title left.
    Height(Height() + altura - fAlturaTitulo);
    lTitulo->Height(lTitulo->Height() + altura - fAlturaTitulo);
    // Remembered so that the next title undoes it: two CRs at 12 pixels add 24, and a following
    // title without CR takes 24 off again.
    fAlturaTitulo = altura;
}

std::string TFormObtemCampo::Resposta() const
{
    const std::string texto = edtResposta->Text();
    // The money kinds come first, so a mask has no effect on their answer.
    if (EhValor())
        return ObtemCampo_CentesimosResposta(ObtemCampo_Centesimos(texto));
    if (!fMascara.empty())
        return ObtemCampo_Digitados(fMascara, texto);
    return texto;
}

void TFormObtemCampo::Ocultar(bool v)
{
    fOcultar = v;
    edtResposta->PasswordChar(v ? u'*' : 0);
}

void TFormObtemCampo::Mascara(const std::string& v)
{
    fMascara = v;
    // The mask functions then need to know a single placeholder.
    std::replace(fMascara.begin(), fMascara.end(), '@', '*');
}

void TFormObtemCampo::TextoComCursorNoFim(const std::string& pTexto)
{
    // Setting the text raises OnChange; the flag keeps edtRespostaChange from formatting the text
    // again.
    fFormatando = true;
    edtResposta->Text(pTexto);
    fFormatando = false;
    // The caret position is counted in characters, so the byte length would be wrong for accented
    // text.
    edtResposta->SelStart(Tamanho(pTexto));
}

void TFormObtemCampo::FormShow(TObject*)
{
    // A money field starts at zero, whatever text was set before. Its maximum counts digits, so 6
    // becomes 7 to admit "1234.56".
    if (EhValor()) {
        TextoComCursorNoFim(ObtemCampo_CentesimosTexto(fTipoCampo, 0));
        // The decimal point of the answer.
        if (fTamanhoMaximo > 0)
            ++fTamanhoMaximo;
    } else {
        if (!fMascara.empty()) {
            const int posicoes = int(std::count(fMascara.begin(), fMascara.end(), '*'));
            if (fTamanhoMaximo <= 0)
                fTamanhoMaximo = posicoes;
            if (fTamanhoMinimo <= 0)
                fTamanhoMinimo = posicoes;
        }
    }
    Moldura.Aplicar({btnFechar}, {btOk, btCancel, btVoltar});
    if (edtResposta->CanFocus())
        edtResposta->SetFocus();
    // Repeated after the focus change, since new digits must go in at the right end.
    if (EhValor())
        edtResposta->SelStart(Tamanho(edtResposta->Text()));
}

void TFormObtemCampo::edtRespostaEnter(TObject*)
{
    // Selected text is replaced by the first key typed; a money field must keep its text because
    // digits are appended to it.
    if (!EhValor())
        edtResposta->SelectAll();
}

void TFormObtemCampo::edtRespostaKeyPress(TObject*, Char& Key)
{
    // Measured on the answer, so mask literals do not count but the decimal point of an amount
    // does.
    const int tamanho = Tamanho(Resposta());
    Key = ObtemCampo_FiltrarTecla(fTipoCampo, Key, tamanho, fTamanhoMaximo);
    // Swallows Enter while the answer is too short, without a message; the OK button gets its
    // message from FormCloseQuery.
    if (Key == core::TECLA_ENTER && fTamanhoMinimo > 0 && tamanho < fTamanhoMinimo)
        Key = core::TECLA_NULA;
}

void TFormObtemCampo::edtRespostaChange(TObject*)
{
    if (fFormatando)
        return;
    // Digits shift in from the right: typing 3 after "R$ 0,12" gives "R$ 0,123", read as 123 and
    // shown as "R$ 1,23". Backspace then leaves "R$ 1,2", shown as "R$ 0,12".
    if (EhValor())
        TextoComCursorNoFim(ObtemCampo_CentesimosTexto(fTipoCampo, ObtemCampo_Centesimos(edtResposta->Text())));
    else if (!fMascara.empty())
        TextoComCursorNoFim(ObtemCampo_AplicarMascara(fMascara, ObtemCampo_Digitados(fMascara, edtResposta->Text())));
}

void TFormObtemCampo::FormCloseQuery(TObject*, bool& CanClose)
{
    // Cancel and Voltar may leave with any text.
    if (ModalResult() != mrOk)
        return;
    // Checked again here because text can arrive without a key press, for example through
    // Resposta(v).
    const int tamanho = Tamanho(Resposta());
    std::string recusa;
    if (fTamanhoMinimo > 0 && tamanho < fTamanhoMinimo)
        recusa = "O Tamanho Mínimo para este campo e: " + std::to_string(fTamanhoMinimo);
    else if (fTamanhoMaximo > 0 && tamanho > fTamanhoMaximo)
        recusa = "O Tamanho Maximo para este campo e: " + std::to_string(fTamanhoMaximo);
    if (recusa.empty())
        return;
    // Keeps the dialog open with the text as typed, so the user can correct it.
    CanClose = false;
    ShowMessage(recusa);
    if (edtResposta->CanFocus())
        edtResposta->SetFocus();
}

} // namespace pagamentos
