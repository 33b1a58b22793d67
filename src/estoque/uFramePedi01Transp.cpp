// uFramePedi01Transp.cpp
#include "estoque/uFramePedi01Transp.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "estoque/uCadastroDeFornecedores.h"
#include "estoque/ufrmPesquisaDeFornecedores.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include <QWidget>

namespace estoque {

namespace {

// Builds and runs the panel where an order's carrier and vehicle plate are entered. setInicializar
// ties it to the calling form and empties it, then ControlesIni fills the boxes and remembers the
// loaded values. Codes are checked on leaving the box, plates are cleaned on entry and formatted
// on exit, and Valida repeats what is needed before a save. Salvar hands the current and the
// loaded values to the Pedi01Transp routines and remembers the order number, which
// GravarPedi01Transp and AuditarPedi01Transp use.
TIBCConnection& ConexaoDoTransporte()
{
    // A connection object that stands in while the main data module does not exist, so callers can
    // always be given a reference.
    static TIBCConnection semBanco;
    return shell::DMMaster ? shell::DMMaster->IBServer : semBanco;
}

} // namespace

TFramePedi01Transp::TFramePedi01Transp(TComponent* AOwner) : TPanel(AOwner)
{
    Name("FramePedi01Transp");
    Caption("");
    BevelOuter(bvNone);
    SetBounds(0, 0, 560, 44);
    lblTransportador = core::Controle_Rotulo(this, "Transportador", 0, 0, 120);
    edtCodTransp = core::Controle_Caixa<TEdit>(this, "edtCodTransp", 0, 18, 70, 24);
    edtCodTransp->CharCase(ecUpperCase);
    edtCodTransp->MaxLength(6);
    btnBuscaFornecedor = core::Controle_Nomeado<TSpeedButton>(this, "btnBuscaFornecedor", 72, 18, 24, 24);
    btnBuscaFornecedor->Caption("...");
    BtnCadForn01 = core::Controle_Nomeado<TBitBtn>(this, "BtnCadForn01", 98, 18, 24, 24);
    BtnCadForn01->Caption("+");
    BtnCadForn01->Hint("Cadastro de fornecedores");
    pnlEdtTranspNome = core::Controle_Nomeado<TPanel>(this, "pnlEdtTranspNome", 126, 18, 320, 24);
    pnlEdtTranspNome->Caption("");
    edtTranspNome = core::Controle_Caixa<TEdit>(pnlEdtTranspNome, "edtTranspNome", 0, 0, 320, 24, true);
    lblPlaca = core::Controle_Rotulo(this, "Placa", 452, 0, 90);
    edtPlaca = core::Controle_Caixa<TEdit>(this, "edtPlaca", 452, 18, 100, 24);
    edtPlaca->CharCase(ecUpperCase);
    edtPlaca->MaxLength(8);

    // The handlers are attached after all controls exist, because they reach across to the other
    // boxes.
    edtCodTransp->OnExit = [this](TObject* s) { edtCodTranspExit(s); };
    edtCodTransp->OnKeyPress = [this](TObject* s, Char& k) { edtCodTranspKeyPress(s, k); };
    btnBuscaFornecedor->OnClick = [this](TObject* s) { btnBuscaFornecedorClick(s); };
    BtnCadForn01->OnClick = [this](TObject* s) { BtnCadForn01Click(s); };
    edtPlaca->OnEnter = [this](TObject* s) { edtPlacaEnter(s); };
    edtPlaca->OnExit = [this](TObject* s) { edtPlacaExit(s); };
    edtPlaca->OnKeyPress = [this](TObject* s, Char& k) { edtPlacaKeyPress(s, k); };
}

void TFramePedi01Transp::setInicializar(TForm* pChamadoPeloForm)
{
    // Set first, since the messages, plate checks and modal forms all use this form as their
    // caller.
    vChamadoPeloForm = pChamadoPeloForm;
    LimparTudo();
    core::EstadoCampoNoPainelAjusta(pnlEdtTranspNome, edtTranspNome, false, true, 0);
    edtTranspNome->Align(alClient);
    btnBuscaFornecedor->Flat(true);
    BtnCadForn01->Flat(true);
    Color(clBtnFace);
}

void TFramePedi01Transp::ControlesIni(const std::string& pCodTransp, const std::string& pTranspNome,
                                      const std::string& pPlaca)
{
    // These copies are what Carregado returns as the "before" side of a save, so they must change
    // only when an order is loaded, not while the user types.
    vCodTransp = pCodTransp;
    vTranspNome = pTranspNome;
    vPlaca = pPlaca;
    edtCodTransp->Text(pCodTransp);
    edtTranspNome->Text(pTranspNome);
    edtPlaca->Text(pPlaca);
}

TPedi01TranspDados TFramePedi01Transp::Atual() const
{
    // Only the code and the plate are handed over; the carrier's name is for display.
    return {edtCodTransp->Text(), edtPlaca->Text()};
}

TPedi01TranspDados TFramePedi01Transp::Carregado() const
{
    return {vCodTransp, vPlaca};
}

void TFramePedi01Transp::LimparTransportador()
{
    edtCodTransp->Text("");
    edtTranspNome->Text("");
}

void TFramePedi01Transp::LimparTudo()
{
    LimparTransportador();
    edtPlaca->Text("");
}

bool TFramePedi01Transp::ConferirTransportador(const std::string& pCodigo)
{
    std::string codigo, nome, mensagem;
    // Any result but Aceito shows the routine's message and leaves both boxes alone; clearing them
    // is up to ValidarTransportador.
    if (Pedi01Transp_Conferir(ConexaoDoTransporte(), pCodigo, codigo, nome, mensagem) !=
        TTransportadorConferido::Aceito) {
        core::Msg_InformacaoForm(vChamadoPeloForm, mensagem, core::cCaixaPadrao);
        return false;
    }
    // The box takes the code as the check returned it, which may differ from what was typed.
    edtCodTransp->Text(codigo);
    edtTranspNome->Text(nome);
    return true;
}

bool TFramePedi01Transp::ValidarTransportador()
{
    edtCodTransp->Text(Trim(edtCodTransp->Text()));
    if (edtCodTransp->Text().empty()) {
        // A blank code also drops the name, so no name stays without its code. The false here
        // comes without a message, and Valida avoids this case by testing for blank first.
        LimparTransportador();
        return false;
    }
    if (ConferirTransportador(edtCodTransp->Text()))
        return true;
    LimparTransportador();
    // The rejected code is already cleared at this point, so leaving the box again does not repeat
    // the message.
    if (edtCodTransp->CanFocus())
        edtCodTransp->SetFocus();
    return false;
}

bool TFramePedi01Transp::Valida_Placa()
{
    const std::string placa = edtPlaca->Text();
    if (Trim(placa).empty())
        return true;
    // Read before the box is emptied, since emptying it loses the cursor position.
    const int cursor = edtPlaca->SelStart();
    // Emptied while the check's box is up, so that leaving the field again does not ask twice.
    edtPlaca->Text("");
    if (core::PlacaValida(vChamadoPeloForm, placa, false, true)) {
        // edtPlacaEnter lowered the limit to 7, so it is raised before the formatted text goes in;
        // an 8 character plate would not fit otherwise.
        edtPlaca->MaxLength(8);
        edtPlaca->Text(core::FormataPlaca(vChamadoPeloForm, placa, false));
        return true;
    }
    // Focus comes before the text, because entering the box runs edtPlacaEnter, which rewrites its
    // content. The plate then returns as it was typed, with the cursor where it was.
    if (edtPlaca->CanFocus())
        edtPlaca->SetFocus();
    edtPlaca->Text(placa);
    edtPlaca->SelStart(cursor);
    return false;
}

bool TFramePedi01Transp::Valida()
{
    if (Trim(edtCodTransp->Text()).empty())
        LimparTransportador();
    // A plate needs a carrier, but both boxes may be blank, and a carrier without a plate passes
    // too.
    if (edtCodTransp->Text().empty() && !Trim(edtPlaca->Text()).empty()) {
        core::Msg_InformacaoForm(vChamadoPeloForm, "É necessário preencher o Transportador!", core::cCaixaPadrao);
        if (edtCodTransp->CanFocus())
            edtCodTransp->SetFocus();
        return false;
    }
    // While the code box still has the focus its exit check has not run for the present text, so
    // it is run here. Otherwise leaving the box has already checked it.
    if (edtCodTransp->Focused() && !edtCodTransp->Text().empty() && !ValidarTransportador())
        return false;
    return Valida_Placa();
}

bool TFramePedi01Transp::Salvar(TIBCTransaction& pTransacao, const std::string& pPedido)
{
    // Must be stored for GravarPedi01Transp and AuditarPedi01Transp, which take no order number
    // and read this field.
    vPedido = pPedido;
    return Pedi01Transp_Salvar(pTransacao, pPedido, Atual(), Carregado());
}

bool TFramePedi01Transp::GravarPedi01Transp(TIBCQuery& pQuery)
{
    return Pedi01Transp_Gravar(pQuery, vPedido, Atual());
}

bool TFramePedi01Transp::AuditarPedi01Transp(TIBCQuery& pQuery)
{
    return Pedi01Transp_Auditar(pQuery, vPedido, Atual(), Carregado());
}

void TFramePedi01Transp::FocarSeguinte(TWinControl* pControle)
{
    QWidget* w = pControle->Widget();
    // Qt's focus chain is a ring, so the walk ends on coming back to the starting widget. If no
    // other control of the same window is visible, enabled and reachable by Tab, the focus stays
    // put.
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
        if (n->window() == w->window() && n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)) {
            n->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TFramePedi01Transp::edtCodTranspExit(TObject*)
{
    ValidarTransportador();
}

void TFramePedi01Transp::edtCodTranspKeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // The key is consumed so that Enter gets no further handling from the box.
    Key = core::TECLA_NULA;
    // Enter on a blank code opens the supplier search; with a code it moves on, and leaving the
    // box triggers the check.
    if (Trim(edtCodTransp->Text()).empty())
        btnBuscaFornecedorClick(Sender);
    else
        FocarSeguinte(edtCodTransp);
}

void TFramePedi01Transp::btnBuscaFornecedorClick(TObject*)
{
    core::Form_MostrarModalELiberar<TfrmPesquisaDeFornecedores>(
        frmPesquisaDeFornecedores, vChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
        [](TfrmPesquisaDeFornecedores& f) {
            f.Btn_CadForn->Visible(false);
            f.vTransportadora = true;
            return true;
        },
        [this](TfrmPesquisaDeFornecedores& f) {
            // The order matters: the code is blank when the focus moves to the plate, so the exit
            // check of the code box only clears it and shows no message. The chosen code and name
            // are filled in afterwards.
            LimparTransportador();
            if (edtPlaca->CanFocus())
                edtPlaca->SetFocus();
            edtCodTransp->Text(f.cdsPesquisa.FieldByName("CODFORN").AsString());
            edtTranspNome->Text(f.cdsPesquisa.FieldByName("Nome").AsString());
        });
}

void TFramePedi01Transp::BtnCadForn01Click(TObject*)
{
    // Nothing is read back from the supplier form; a carrier registered there still has to be
    // typed or searched for.
    core::Form_MostrarModalELiberar<TfrmCadastroDeFornecedores>(frmCadastroDeFornecedores, vChamadoPeloForm,
                                                                core::TModalComo::SobreChamadorSombra,
                                                                [](TfrmCadastroDeFornecedores& f) {
                                                                    f.vTransportadora = true;
                                                                    return true;
                                                                });
}

void TFramePedi01Transp::edtPlacaEnter(TObject*)
{
    // Cleaned before the limit drops to 7, so a formatted plate of 8 characters loses its
    // formatting and not its last character.
    edtPlaca->Text(core::LimpaPlaca(vChamadoPeloForm, edtPlaca->Text(), false));
    edtPlaca->MaxLength(7);
}

void TFramePedi01Transp::edtPlacaExit(TObject*)
{
    // Valida_Placa empties the box while its message is up, so an exit fired during that time
    // stops here.
    if (!Trim(edtPlaca->Text()).empty())
        Valida_Placa();
}

void TFramePedi01Transp::edtPlacaKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // Moving the focus fires edtPlacaExit, which does the checking, so Enter needs no check of its
    // own.
    FocarSeguinte(edtPlaca);
}

} // namespace estoque
