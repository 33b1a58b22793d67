// BibliotecaACBrTEFD.MenuTEF.cpp
#include "pagamentos/BibliotecaACBrTEFD.MenuTEF.h"
#include "core/bibliotecaControles.h"
#include "pagamentos/BibliotecaACBrTEFD.ObtemCampo.h"
#include <QString>

namespace pagamentos {

// Lets the user pick one line of a list, by selecting it and pressing a button or, with shortcut
// keys on, by typing a digit. The key handler records in fTeclaNumerica whether the last key was a
// digit, finds the line with MenuTEF_OpcaoDaTecla and passes on to the click handler, which closes
// the form with mrOk. The caller fills the options before showing the form and reads
// ItemSelecionado afterwards.
int MenuTEF_OpcaoDaTecla(const std::vector<std::string>& pOpcoes, int pAtual, char16_t pTecla)
{
    const int n = int(pOpcoes.size());
    const QString tecla = QString(QChar(pTecla));
    for (int k = 1; k <= n; ++k) {
        // With 3 options and pAtual 1 the order is 2, 0, 1: the current line comes last, so it is
        // found again when it alone matches. No selection starts at 0, and an empty list skips the
        // loop, so there is no division by zero.
        const int i = ((pAtual < 0 ? -1 : pAtual) + k) % n;
        if (QString::fromStdString(pOpcoes[size_t(i)]).startsWith(tecla, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

TFormMenuTEF::TFormMenuTEF(TComponent* AOwner) : TForm(AOwner)
{
    Name("FormMenuTEF");
    Caption("Selecione uma opção");
    Position(poScreenCenter);
    Moldura.Montar(this, {.Largura = 615, .Altura = 372});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();

    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    pnlTitulo = core::Controle_NaTela<TPanel>(pnlConteudo, 0, 0, 615, 41);
    pnlTitulo->Name("pnlTitulo");
    pnlTitulo->Align(alTop);
    pnlTitulo->Font().Size(11);
    pnlTitulo->Font().Style(fsBold);
    pnlTitulo->Caption("");

    mOpcao = core::Controle_NaTela<TMemo>(pnlConteudo, 400, 41, 215, 269);
    mOpcao->Name("mOpcao");
    mOpcao->Align(alRight);
    mOpcao->ReadOnly(true);
    mOpcao->Visible(false);
    Splitter1 = core::Controle_NaTela<TSplitter>(pnlConteudo, 395, 41, 5, 269);
    Splitter1->Name("Splitter1");
    Splitter1->Align(alRight);
    Splitter1->Visible(false);
    lbOpcoes = core::Controle_NaTela<TListBox>(pnlConteudo, 0, 41, 395, 269);
    lbOpcoes->Name("lbOpcoes");
    lbOpcoes->Align(alClient);
    lbOpcoes->Font().Size(12);

    const TBotoesTEF b = BotoesTEF_Criar(pnlBotoes, 615);
    btOk = b.Ok;
    btCancel = b.Cancel;
    btVoltar = b.Voltar;

    lbOpcoes->OnKeyPress = [this](TObject* s, Char& k) { lbOpcoesKeyPress(s, k); };
    lbOpcoes->OnClick = [this](TObject* s) { lbOpcoesClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TFormMenuTEF::FormShow(TObject*)
{
    // The memo appears only if it was given text before the show. At a form width of 615 it gets
    // 307 - 10 = 297.
    if (mOpcao->Lines().Count() > 0) {
        mOpcao->Width(Width() / 2 - 10);
        mOpcao->Visible(true);
        Splitter1->Visible(true);
        // Both controls align right; this puts the splitter between the list and the memo.
        Splitter1->Left(mOpcao->Left() - Splitter1->Width());
    }
    Moldura.Aplicar({}, {btOk, btCancel, btVoltar});
    if (lbOpcoes->CanFocus())
        lbOpcoes->SetFocus();
    // Replaces a selection made before the show.
    if (lbOpcoes->Count() > 0)
        lbOpcoes->ItemIndex(0);
    // Forgets a digit from an earlier show, which would let a plain mouse click confirm.
    fTeclaNumerica = false;
}

void TFormMenuTEF::lbOpcoesKeyPress(TObject* Sender, Char& Key)
{
    fTeclaNumerica = Key >= u'0' && Key <= u'9';
    if (!fTeclaNumerica || !fUsaTeclasDeAtalho)
        return;
    // The list's own search, then the choice made as a click makes it.
    const int i = MenuTEF_OpcaoDaTecla(lbOpcoes->Items().Linhas(), lbOpcoes->ItemIndex(), Key);
    // Consumed even without a match, so the list does not search for the same key again.
    Key = 0;
    if (i < 0)
        return;
    lbOpcoes->ItemIndex(i);
    lbOpcoesClick(Sender);
}

void TFormMenuTEF::lbOpcoesClick(TObject*)
{
    // After any other key, or with shortcuts off, a click only selects.
    if (fUsaTeclasDeAtalho && fTeclaNumerica && lbOpcoes->ItemIndex() >= 0)
        ModalResult(mrOk);
}

} // namespace pagamentos
