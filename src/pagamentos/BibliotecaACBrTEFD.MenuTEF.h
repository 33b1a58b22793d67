// BibliotecaACBrTEFD.MenuTEF.h - the option menu of the TEF managers' menus and of the debit or credit choice.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace pagamentos {

// The option a shortcut key chooses the way the list's own search does: the next option after pAtual (going
// round) whose text begins with the key, letter case ignored; -1 when none does.
int MenuTEF_OpcaoDaTecla(const std::vector<std::string>& pOpcoes, int pAtual, char16_t pTecla);

class TFormMenuTEF : public TForm {
public:
    explicit TFormMenuTEF(TComponent* AOwner);

    std::string Titulo() const { return pnlTitulo->Caption(); }
    void Titulo(const std::string& v) { pnlTitulo->Caption(v); }
    // The list's lines; setting copies them.
    TStrings& Opcoes() { return lbOpcoes->Items(); }
    void Opcoes(const std::vector<std::string>& v) { lbOpcoes->Items().Assign(v); }
    // The selected option, -1 none.
    int ItemSelecionado() const { return lbOpcoes->ItemIndex(); }
    void ItemSelecionado(int v) { lbOpcoes->ItemIndex(v); }
    // A digit key chooses and confirms.
    bool UsaTeclasDeAtalho() const { return fUsaTeclasDeAtalho; }
    void UsaTeclasDeAtalho(bool v) { fUsaTeclasDeAtalho = v; }

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlBotoes;
    TPanel* pnlConteudo;
    TPanel* pnlTitulo;
    TListBox* lbOpcoes;
    TSplitter* Splitter1;
    TMemo* mOpcao;
    TButton* btVoltar;
    TButton* btCancel;
    TButton* btOk;

    void FormShow(TObject* Sender);
    void lbOpcoesKeyPress(TObject* Sender, Char& Key);
    void lbOpcoesClick(TObject* Sender);

private:
    bool fUsaTeclasDeAtalho = false;
    bool fTeclaNumerica = false;
};

} // namespace pagamentos
