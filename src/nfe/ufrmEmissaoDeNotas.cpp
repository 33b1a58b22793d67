// ufrmEmissaoDeNotas.cpp
#include "nfe/ufrmEmissaoDeNotas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <cstdio>
#include <optional>

namespace nfe {

// Builds a small window in code, with a button bar above a plate box and a load box, and wires its
// keys and buttons. Enter walks from the plate to the load and on to the print button, and the two
// key handlers also filter what their boxes accept. Recording a note is handed to
// EmissaoDeNotas_Gravar with the form itself as the note's state, so the window holds no note
// rules. The global pointer is emptied by the destructor of the instance it points to.
TfrmEmissaoDeNotas* frmEmissaoDeNotas = nullptr;

TfrmEmissaoDeNotas::TfrmEmissaoDeNotas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmEmissaoDeNotas");
    Caption("Emissão de notas");
    ClientWidth(460);
    ClientHeight(150);
    pnlBarra = core::Controle_NaTela<TPanel>(this, 0, 0, 460, 44);
    pnlBarra->Name("pnlBarra");
    pnlBarra->Align(alTop);
    imgBarra = core::Controle_NaTela<TImage>(pnlBarra, 0, 0, 460, 44);
    imgBarra->Name("imgBarra");
    imgBarra->Align(alClient);
    // Takes the edit the label belongs to, so each edit must be created before its label.
    auto rotulo = [&](int x, const char* texto, TWinControl* c) {
        TLabel* l = core::Controle_NaTela<TLabel>(this, x, 56, 80, 18);
        l->Caption(texto);
        l->FocusControl(c);
    };
    edPlaca = core::Controle_NaTela<TEdit>(this, 16, 76, 100, 24);
    edPlaca->Name("edPlaca");
    edPlaca->CharCase(ecUpperCase);
    edPlaca->MaxLength(7);
    edPlaca->OnKeyPress = [this](TObject* s, Char& k) { edPlacaKeyPress(s, k); };
    rotulo(16, "Placa:", edPlaca);
    edCarga = core::Controle_NaTela<TEdit>(this, 140, 76, 100, 24);
    edCarga->Name("edCarga");
    edCarga->OnKeyPress = [this](TObject* s, Char& k) { edCargaKeyPress(s, k); };
    rotulo(140, "Carga:", edCarga);
    // Buttons are 86 wide at steps of 90, leaving gaps of 4: the first ends at 90, the second
    // starts at 94, and the last ends at 450 of the bar's 460.
    auto botao = [&](int x, const char* nome, const char* texto) {
        TBitBtn* b = core::Controle_NaTela<TBitBtn>(pnlBarra, x, 6, 86, 32);
        b->Name(nome);
        b->Caption(texto);
        return b;
    };
    btnPedidos = botao(4, "btnPedidos", "&Pedidos");
    btnPesquisa = botao(94, "btnPesquisa", "...");
    btnProdutos = botao(184, "btnProdutos", "Produtos");
    btnImprimir = botao(274, "btnImprimir", "&Imprimir");
    btnSair = botao(364, "btnSair", "Sair");
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    btnSair->OnClick = [this](TObject*) { Close(); };
    // The image library is optional here: without it the bar has no picture and the buttons keep
    // their captions alone.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgBarra, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnProdutos, core::TDovrNameImagem::MENU_PRODUTOS);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnImprimir, core::TDovrNameImagem::IMPRIMIR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnSair, core::TDovrNameImagem::SAIR);
    }
    OnShow = [this](TObject* s) { FormShow(s); };
}

TfrmEmissaoDeNotas::~TfrmEmissaoDeNotas()
{
    // Another instance may hold the global by now, so it is emptied only when it points to this
    // one.
    if (frmEmissaoDeNotas == this)
        frmEmissaoDeNotas = nullptr;
}

bool TfrmEmissaoDeNotas::GravarNota01(const std::string& pPedido, bool pPrevia)
{
    core::TPerguntasCaixas caixas;
    // The form passes itself as the TEmissaoDeNotas it derives from. Nothing is caught here, so an
    // EAbort raised while recording reaches the caller.
    return EmissaoDeNotas_Gravar(caixas, *this, pPedido, pPrevia);
}

void TfrmEmissaoDeNotas::FormShow(TObject*)
{
    btnProdutos->Visible(false);
    // Opened only when closed, and left open afterwards for other users of the shared data module.
    if (shell::DMMaster && !shell::DMMaster->cdsTipo_Doc.Active())
        shell::DMMaster->cdsTipo_DocAbrir();
    // The load starts empty at each showing, while the plate typed before stays.
    edCarga->Text("");
}

void TfrmEmissaoDeNotas::btnImprimirClick(TObject*)
{
    btnImprimir->Enabled(false);
    if (!shell::vLojaMod_UtilizarNFe_Acbr)
        core::Msg_Informacao("Essa loja não foi configurada no sistema para emitir NF-e!", cCaixaEmissao);
    btnImprimir->Enabled(true);
}

void TfrmEmissaoDeNotas::edPlacaKeyPress(TObject*, Char& Key)
{
    // A zero Key swallows the character, so a colon never enters the plate.
    if (Key == ':')
        Key = 0;
    else if (Key == Char(VK_RETURN)) {
        Key = 0;
        edCarga->SetFocus();
    }
}

void TfrmEmissaoDeNotas::edCargaKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_RETURN)) {
        Key = 0;
        // Backspace arrives as a character too and must be let through, or typing could not be
        // corrected. Of the rest only digits pass: '7' is kept, 'a' and ',' are dropped.
        btnImprimir->SetFocus();
    } else if (Key != Char(VK_BACK) && (Key < '0' || Key > '9'))
        Key = 0;
}

} // namespace nfe
