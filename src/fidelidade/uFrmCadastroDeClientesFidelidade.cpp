// uFrmCadastroDeClientesFidelidade.cpp
#include "fidelidade/uFrmCadastroDeClientesFidelidade.h"
#include "cadastros/uDialogosDaVenda.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTransacao.h"
#include "fidelidade/bibliotecaFidelidade.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"

namespace fidelidade {

// Finds a customer by code and gives that customer a loyalty card number, once, in CLIE01.DOCCLIE.
// TCartaoFidelidade holds the database rules and the form drives it: leaving the code box or
// picking from the search goes through CodigoTratar to CarregarCliente, which sets vCliente and
// repaints, and the OK button passes the typed number to Gravar. vEditando becomes true only after
// a customer was found, and OK writes only in that state. m_tratando keeps focus changes during a
// lookup from starting another one.
TfrmCadastroDeClientesFidelidade* frmCadastroDeClientesFidelidade = nullptr;


// ---- the rules

bool TClienteCartao::TemCartao() const
{
    return !Trim(DocClie).empty();
}

// "12" becomes "000012"; text of blanks only comes back empty instead of as zeros, which
// CodigoTratar takes as no code.
std::string TCartaoFidelidade::Codigo(const std::string& pTexto)
{
    const std::string t = Trim(pTexto);
    return t.empty() ? t : core::Str_ZerosAEsquerda(t, 6);
}

// An unknown code and a query that cannot be opened both give an empty result, so callers cannot
// tell them apart.
std::optional<TClienteCartao> TCartaoFidelidade::Carregar(const std::string& pCodClie)
{
    if (pCodClie.empty() || pCodClie == "-1")
        return std::nullopt;
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, "select CODCLIE, NOME, DOCCLIE from CLIE01 where CODCLIE = :CODCLIE",
                         {{"CODCLIE", TValor(pCodClie)}}) ||
        q.Eof())
        return std::nullopt;
    TClienteCartao c;
    c.CodClie = q.FieldByName("CODCLIE").AsString();
    c.Nome = q.FieldByName("NOME").AsString();
    // Trimmed because Gravar compares this value with the trimmed card number when it reads the
    // row back.
    c.DocClie = Trim(q.FieldByName("DOCCLIE").AsString());
    q.Close();
    return c;
}

// Names one other customer holding the number; the customer's own row is left out of the search.
// The result is also empty when the query cannot be opened, so Gravar still needs the unique key
// UK_CLIE01_1 to refuse a duplicate.
std::string TCartaoFidelidade::DonoDoCartao(const std::string& pCodClie, const std::string& pCartao)
{
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q,
                         "select first 1 CODCLIE, NOME from CLIE01 where nullif(trim(DOCCLIE), '') = :DOCCLIE and "
                         "CODCLIE <> :CODCLIE",
                         {{"DOCCLIE", TValor(pCartao)}, {"CODCLIE", TValor(pCodClie)}}) ||
        q.Eof())
        return "";
    const std::string dono = Trim(q.FieldByName("CODCLIE").AsString()) + " - " + Trim(q.FieldByName("NOME").AsString());
    q.Close();
    return dono;
}

std::string TCartaoFidelidade::MensagemDeOutro(const std::string& pOutro)
{
    return "Cartão fidelidade já foi cadastrado para o cliente " + pOutro + ", verifique!";
}

// Works in steps: blank number, number held by someone else, conditional update, commit, and a
// read back if the commit is not confirmed. The lookup before the transaction names the other
// customer in the usual case; the unique key catches a number taken between that lookup and the
// update.
TCartaoGravacao TCartaoFidelidade::Gravar(const std::string& pCodClie, const std::string& pCartao,
                                          std::string& pOutro)
{
    pOutro.clear();
    const std::string cartao = Trim(pCartao);
    if (cartao.empty())
        return TCartaoGravacao::Vazio;
    pOutro = DonoDoCartao(pCodClie, cartao);
    if (!pOutro.empty())
        return TCartaoGravacao::CartaoDeOutro;
    {
        // Lives only inside this block, so the read back further down runs after the transaction
        // object is gone.
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return TCartaoGravacao::NaoGravado;
        TIBCQuery& q = t.Query();
        // DOCCLIE alone, and only while the customer has no number: nothing else of the row is overwritten.
        q.SQL("update CLIE01 set DOCCLIE = :DOCCLIE where CODCLIE = :CODCLIE and coalesce(trim(DOCCLIE), '') = ''");
        q.ParamByName("DOCCLIE").Value(TValor(cartao));
        q.ParamByName("CODCLIE").Value(TValor(pCodClie));
        try {
            q.ExecSQL();
        } catch (const EDatabaseError& e) {
            // Another unique key could fail too, so the constraint's name is looked for as well.
            // The text is put in upper case to match however the server writes the name.
            if (Fidelidade_ChaveUnica(e) &&
                UpperCase(e.what()).find("UK_CLIE01_1") != std::string::npos) {
                // The first lookup found nobody, so the holder is looked up again for the message.
                pOutro = DonoDoCartao(pCodClie, cartao);
                return TCartaoGravacao::CartaoDeOutro;
            }
            core::Msg_Erro(core::Erro_Traduzir(e.what()), core::TCaixa{core::Sql_MsgLargura, core::Sql_MsgAltura});
            return TCartaoGravacao::NaoGravado;
        }
        // Zero rows means the where clause did not match: the customer already has a number, or
        // the code does not exist. It returns before Confirmar, as there is nothing to commit.
        const bool escrito = q.RowsAffected() == 1;
        if (!escrito)
            return TCartaoGravacao::JaTemCartao;
        if (t.Confirmar())
            return TCartaoGravacao::Gravado;
    }
    // The commit's answer was lost: the row read back says whether it landed.
    const std::optional<TClienteCartao> lido = Carregar(pCodClie);
    return lido && lido->DocClie == cartao ? TCartaoGravacao::Gravado : TCartaoGravacao::NaoGravado;
}

// ---- the screen

TfrmCadastroDeClientesFidelidade::TfrmCadastroDeClientesFidelidade(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmCadastroDeClientesFidelidade");
    Caption("Cadastro de Cartão Fidelidade");
    Position(poScreenCenter);
    BorderStyle(bsSingle);
    KeyPreview(true);
    ClientWidth(470);
    ClientHeight(150);

    pnlDados = core::Controle_NaTela<TPanel>(this, 0, 0, 470, 106);
    pnlDados->Name("pnlDados");
    pnlDados->Align(alClient);
    pnlDados->ShowCaption(false);
    const auto rotulo = [this](int esquerda, int topo, const char* nome, const char* texto) {
        return core::Controle_RotuloNomeado(pnlDados, nome, texto, esquerda, topo, 200);
    };
    lblCodClie = rotulo(12, 8, "lblCodClie", "Cliente");
    edCodClie = core::Controle_Caixa<TEdit>(pnlDados, "edCodClie", 12, 26, 70, 23);
    // The same six characters that TCartaoFidelidade::Codigo pads to.
    edCodClie->MaxLength(6);
    btnPesquisa = core::Controle_Nomeado<TSpeedButton>(pnlDados, "btnPesquisa", 84, 26, 24, 23);
    btnPesquisa->Caption("...");
    edNome = core::Controle_Caixa<TEdit>(pnlDados, "edNome", 112, 26, 346, 23, true);
    lblCartao = rotulo(12, 56, "lblCartao", "Cartão fidelidade");
    dbCartaoFidelidade = core::Controle_Caixa<TEdit>(pnlDados, "dbCartaoFidelidade", 12, 74, 150, 23);
    dbCartaoFidelidade->MaxLength(10);

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 106, 470, 44);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->ShowCaption(false);
    BtnOK = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "BtnOK", 282, 8, 86, 28);
    BtnOK->Caption("&OK");
    BtnCancelar = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "BtnCancelar", 372, 8, 86, 28);
    BtnCancelar->Caption("&Cancelar");

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    edCodClie->OnExit = [this](TObject* s) { edCodClieExit(s); };
    edCodClie->OnKeyPress = [this](TObject* s, Char& k) { edCodClieKeyPress(s, k); };
    btnPesquisa->OnClick = [this](TObject* s) { btnPesquisaClick(s); };
    BtnOK->OnClick = [this](TObject* s) { BtnOKClick(s); };
    BtnCancelar->OnClick = [this](TObject* s) { BtnCancelarClick(s); };
    // No customer is loaded yet, so this leaves the boxes empty and the card box read-only.
    Mostrar();
}

TfrmCadastroDeClientesFidelidade::~TfrmCadastroDeClientesFidelidade()
{
    // Only the instance the global points to may clear it; another form's pointer stays intact.
    if (frmCadastroDeClientesFidelidade == this)
        frmCadastroDeClientesFidelidade = nullptr;
}

void TfrmCadastroDeClientesFidelidade::FormShow(TObject*)
{
    CarregarCliente("-1");
    if (edCodClie->CanFocus())
        edCodClie->SetFocus();
}

// Rewrites all three boxes from vCliente, so anything typed and not yet saved is lost. Call it
// only after the customer changed.
void TfrmCadastroDeClientesFidelidade::Mostrar()
{
    edCodClie->Text(vCliente ? vCliente->CodClie : "");
    edNome->Text(vCliente ? vCliente->Nome : "");
    dbCartaoFidelidade->Text(vCliente ? vCliente->DocClie : "");
    // A number once given is not changed here.
    dbCartaoFidelidade->ReadOnly(!vCliente || vCliente->TemCartao());
}

// Drops the edit state on every load, successful or not; CodigoTratar raises it again once a
// customer was found. Without the data module the screen is simply emptied.
void TfrmCadastroDeClientesFidelidade::CarregarCliente(const std::string& pCodClie)
{
    vEditando = false;
    vCliente.reset();
    if (shell::DMMaster)
        vCliente = TCartaoFidelidade(shell::DMMaster->IBServer).Carregar(pCodClie);
    Mostrar();
}

// Pads the typed code and loads its customer. An empty code clears the screen and keeps the focus
// in the code box; an unknown one does the same after a message.
void TfrmCadastroDeClientesFidelidade::CodigoTratar()
{
    const std::string codigo = TCartaoFidelidade::Codigo(edCodClie->Text());
    if (codigo.empty()) {
        CarregarCliente("-1");
        if (edCodClie->CanFocus())
            edCodClie->SetFocus();
        return;
    }
    // Loading the same customer again would repaint the screen and wipe a card number being typed.
    if (vCliente && vCliente->CodClie == codigo)
        return;
    CarregarCliente(codigo);
    if (vCliente) {
        vEditando = true;
        return;
    }
    core::Msg_InformacaoForm(this, kCartaoNaoEncontrado, cCartaoCaixa);
    edCodClie->Text("");
    if (edCodClie->CanFocus())
        edCodClie->SetFocus();
}

void TfrmCadastroDeClientesFidelidade::edCodClieExit(TObject*)
{
    // Leaving for "&Cancelar" closes the screen without a check; a box's own focus changes are not a leave.
    if (m_tratando || ActiveControl() == BtnCancelar || !Visible())
        return;
    // The lookup can show a message and move the focus, and either may fire this exit event again.
    m_tratando = true;
    // Resets the flag on every way out, an exception included; otherwise later exits would be
    // ignored.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_tratando};
    CodigoTratar();
}

// Enter on a filled box acts as Tab, and the exit that follows does the lookup. On an empty box it
// clears the customer and opens the search.
void TfrmCadastroDeClientesFidelidade::edCodClieKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (!Trim(edCodClie->Text()).empty()) {
        edCodClie->PressionarTecla(VK_TAB);
        return;
    }
    CarregarCliente("-1");
    btnPesquisaClick(btnPesquisa);
}

void TfrmCadastroDeClientesFidelidade::btnPesquisaClick(TObject*)
{
    cadastros::TPesquisaDeClientesOpcoes opcoes;
    opcoes.Como = core::TModalComo::SobreChamador;
    opcoes.OcultarSoAtivos = false;
    opcoes.Propria = true;
    cadastros::TPesquisaDeClientesEscolha c;
    // A cancelled search leaves the loaded customer as it was.
    if (!cadastros::PesquisaDeClientes_Escolher(this, opcoes, c)) {
        if (edCodClie->CanFocus())
            edCodClie->SetFocus();
        return;
    }
    edCodClie->Text(c.Codigo);
    // The code is handled right here, so an exit event fired by the focus changes must not handle
    // it a second time.
    m_tratando = true;
    CodigoTratar();
    m_tratando = false;
    if (vCliente && dbCartaoFidelidade->CanFocus())
        dbCartaoFidelidade->SetFocus();
}

void TfrmCadastroDeClientesFidelidade::BtnOKClick(TObject*)
{
    if (!shell::DMMaster)
        return;
    if (Trim(dbCartaoFidelidade->Text()).empty()) {
        core::Msg_InformacaoForm(this, kCartaoNaoPreenchido, cCartaoCaixa);
        // Puts the stored number back in place of the blank text.
        if (vCliente)
            dbCartaoFidelidade->Text(vCliente->DocClie);
        if (dbCartaoFidelidade->CanFocus())
            dbCartaoFidelidade->SetFocus();
        return;
    }
    // A customer who already has a card skips the write, and OK just clears the screen for the
    // next customer.
    if (vEditando && vCliente && !vCliente->TemCartao()) {
        std::string outro;
        switch (TCartaoFidelidade(shell::DMMaster->IBServer).Gravar(vCliente->CodClie, dbCartaoFidelidade->Text(),
                                                                      outro)) {
        case TCartaoGravacao::Gravado:
        case TCartaoGravacao::JaTemCartao:
        // Cannot come back here, since blank text was turned away above.
        case TCartaoGravacao::Vazio:
            break;
        // The customer and the typed number stay on screen so that the number can be corrected.
        case TCartaoGravacao::CartaoDeOutro:
            core::Msg_InformacaoForm(this, TCartaoFidelidade::MensagemDeOutro(outro), cCartaoCaixa);
            if (dbCartaoFidelidade->CanFocus())
                dbCartaoFidelidade->SetFocus();
            return;
        case TCartaoGravacao::NaoGravado:
            if (dbCartaoFidelidade->CanFocus())
                dbCartaoFidelidade->SetFocus();
            return;
        }
    }
    // The form stays open, emptied and ready for the next code.
    CarregarCliente("-1");
    if (edCodClie->CanFocus())
        edCodClie->SetFocus();
}

void TfrmCadastroDeClientesFidelidade::BtnCancelarClick(TObject*)
{
    vEditando = false;
    ModalResult(mrCancel);
}

void TfrmCadastroDeClientesFidelidade::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    Key = 0;
    BtnCancelarClick(BtnCancelar);
}

} // namespace fidelidade
