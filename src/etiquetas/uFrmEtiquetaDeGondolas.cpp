// uFrmEtiquetaDeGondolas.cpp
#include "etiquetas/uFrmEtiquetaDeGondolas.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "etiquetas/EtiquetaEscolherProduto.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"

namespace etiquetas {

TfrmEtiquetaDeGondolas* frmEtiquetaDeGondolas = nullptr;

namespace {

TEdit* EtiquetaGondola_Edit(TWinControl* pPai, const char* pNome, const char* pRotulo, int x, int y, int w,
                            bool pSoLeitura)
{
    core::Controle_Rotulo(pPai, pRotulo, x, y, w);
    TEdit* e = core::Controle_Nomeado<TEdit>(pPai, pNome, x, y + 18, w, 21);
    e->ReadOnly(pSoLeitura);
    if (pSoLeitura)
        e->TabStop(false);
    return e;
}

} // namespace

TfrmEtiquetaDeGondolas::TfrmEtiquetaDeGondolas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmEtiquetaDeGondolas");
    Caption("Etiqueta de Gondolas 40 colunas");
    Position(poScreenCenter);
    ClientWidth(449);
    ClientHeight(240);

    c_codprod = EtiquetaGondola_Edit(this, "c_codprod", "Código:", 8, 8, 70, false);
    c_codprod->MaxLength(5);
    c_descr = EtiquetaGondola_Edit(this, "c_descr", "Descrição:", 86, 8, 355, true);
    c_titulo = EtiquetaGondola_Edit(this, "c_titulo", "Cor:", 8, 56, 250, false);
    c_titulo->CharCase(ecUpperCase);
    edNumero = EtiquetaGondola_Edit(this, "edNumero", "Número:", 266, 56, 50, false);
    edNumero->MaxLength(3);
    c_refe = EtiquetaGondola_Edit(this, "c_refe", "Ref:", 324, 56, 117, true);
    mquant = EtiquetaGondola_Edit(this, "mquant", "Qtde:", 8, 104, 60, false);
    btnImprimir = core::Controle_Botao(this, "btnImprimir", "&Imprimir", 250, 200, 95);
    btnSair = core::Controle_Botao(this, "btnSair", "&Sair", 346, 200, 95);

    KeyPreview(true);
    OnKeyPress = [this](TObject*, Char& k) {
        if (k == Char(VK_ESCAPE)) {
            k = core::TECLA_NULA;
            Close();
        }
    };
    OnShow = [this](TObject* s) { FormShow(s); };
    c_codprod->OnKeyPress = [this](TObject* s, Char& k) { c_codprodKeyPress(s, k); };
    c_titulo->OnKeyPress = [this](TObject* s, Char& k) { c_tituloKeyPress(s, k); };
    edNumero->OnKeyPress = [this](TObject* s, Char& k) { edNumeroKeyPress(s, k); };
    edNumero->OnExit = [this](TObject* s) { edNumeroExit(s); };
    mquant->OnKeyPress = [this](TObject* s, Char& k) { mquantKeyPress(s, k); };
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
}

TfrmEtiquetaDeGondolas::~TfrmEtiquetaDeGondolas()
{
    if (frmEtiquetaDeGondolas == this)
        frmEtiquetaDeGondolas = nullptr;
}

void TfrmEtiquetaDeGondolas::Focar(TWinControl* pControle)
{
    if (pControle->CanFocus())
        pControle->SetFocus();
}

void TfrmEtiquetaDeGondolas::Proximo()
{
    core::FocaProximoObjeto({c_codprod, c_titulo, edNumero, mquant, btnImprimir, btnSair});
}

void TfrmEtiquetaDeGondolas::FormShow(TObject*)
{
    Focar(c_codprod);
    LimparEdits();
}

void TfrmEtiquetaDeGondolas::LimparEdits()
{
    for (TEdit* e : {c_codprod, c_descr, c_titulo, edNumero, c_refe, mquant})
        e->Clear();
}

void TfrmEtiquetaDeGondolas::Localizar(const std::string& pCodigo, const std::string& pNumero)
{
    if (!shell::DMMaster)
        return;
    TIBCConnection& banco = shell::DMMaster->IBServer;
    TEtiquetaGondolaProduto p;
    if (!EtiquetaGondola_Localizar(banco, pCodigo, p)) {
        Focar(c_codprod);
        return;
    }
    c_codprod->Text(p.CodProd);
    c_refe->Text(p.Referencia);
    c_descr->Text(p.Descricao);
    edNumero->Text(p.Achou && !pNumero.empty() ? pNumero : p.Numero);
    if (!p.Achou) {
        core::Msg_InformacaoForm(this, "Produto não cadastrado !", core::cCaixaPadrao);
        Focar(c_codprod);
        return;
    }
    c_titulo->Text(EtiquetaGondola_Cor(banco, p.CodProd));
    Focar(c_titulo);
}

void TfrmEtiquetaDeGondolas::c_codprodKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    const std::string texto = Trim(c_codprod->Text());
    if (!texto.empty()) {
        Localizar(EtiquetaGondola_Codigo(texto));
        return;
    }
    TEtiquetaEscolhaProduto e;
    const bool escolhido = Etiqueta_EscolherProduto(this, e);
    if (escolhido && e.DaConsulta) {
        Localizar(EtiquetaGondola_Codigo(e.Codigo), e.Numero);
        return;
    }
    Focar(c_codprod);
    if (escolhido) {
        c_codprod->Text(e.Codigo);
        Char enter = core::TECLA_ENTER;
        c_codprodKeyPress(c_codprod, enter);
    }
}

void TfrmEtiquetaDeGondolas::c_tituloKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    Proximo();
}

void TfrmEtiquetaDeGondolas::edNumeroKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    Proximo();
}

void TfrmEtiquetaDeGondolas::edNumeroExit(TObject*)
{
    const std::string numero = EtiquetaGondola_Numero(edNumero->Text());
    edNumero->Text(numero);
    if (!shell::DMMaster)
        return;
    if (!EtiquetaGondola_GradeExiste(shell::DMMaster->IBServer, Trim(c_codprod->Text()), numero)) {
        core::Msg_InformacaoForm(this, "'" + numero + "' não é uma grade válida !", core::cCaixaPadrao);
        Focar(edNumero);
    }
}

void TfrmEtiquetaDeGondolas::mquantKeyPress(TObject*, Char& Key)
{
    const bool aceita = Key == core::TECLA_BACKSPACE || Key == core::TECLA_ENTER || Key == Char('*') ||
                        Key == Char(',') || (Key >= Char('0') && Key <= Char('9'));
    if (!aceita) {
        if (Key != Char(VK_ESCAPE))  // Esc still closes the screen
            Key = core::TECLA_NULA;
        return;
    }
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    Proximo();
}

void TfrmEtiquetaDeGondolas::btnImprimirClick(TObject*)
{
    // A count that is no whole number stops the print before anything is sent; the entry stays.
    int q = 0;
    if (!EtiquetaGondola_Quantidade(mquant->Text(), q)) {
        core::Msg_ErroForm(this, EtiquetaGondola_QuantidadeInvalida(mquant->Text()), core::cCaixaPadrao);
        Focar(mquant);
        return;
    }
    // Nothing asks for a looked-up product: an empty screen prints labels with empty fields.
    const TEtiquetaGondolaCampos campos{c_descr->Text(), c_codprod->Text(), edNumero->Text(), c_refe->Text(),
                                        c_titulo->Text()};
    try {
        core::TCursorEspera espera;
        Relatorio.Imprimir(campos, q);
    } catch (const Exception& e) {
        core::Msg_ErroForm(this, e.Message(), core::cCaixaPadrao);
        Focar(mquant);
        return;
    }
    LimparEdits();
    Focar(c_codprod);
}

void TfrmEtiquetaDeGondolas::btnSairClick(TObject*)
{
    Close();
}

} // namespace etiquetas
