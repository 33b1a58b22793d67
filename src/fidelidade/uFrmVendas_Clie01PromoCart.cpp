// uFrmVendas_Clie01PromoCart.cpp
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "fidelidade/uClie01PromoCartResgate.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uSessao.h"

namespace fidelidade {

// Runs the gift-card dialog and later marks the accepted card inside a save. BitBtnOKClick sends
// the typed number, the password and vVlVenda to PromoCart_Conferir, and on acceptance keeps the
// promotion in edtPromoId and the benefit in vVlDesconto. That hidden edit is the state the
// DbSalvar overloads share: blank text means no card was confirmed, so they succeed without
// writing. The overloads differ in who owns the transaction, and the marking itself goes through
// Marcar. The caller sets vVlVenda, shows the form, then saves.
TFrmVendas_Clie01PromoCart::TFrmVendas_Clie01PromoCart(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_Clie01PromoCart");
    Caption("Cartão presente");
    Position(poScreenCenter);
    // Lets the form's OnKeyPress see Enter before the focused edit does; FormKeyPress depends on
    // it.
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 320, .Altura = 130, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    // The offset of 4 centres a 16-high label on its 24-high edit: (24 - 16) / 2.
    const auto rotulo = [this](const char* nome, const char* texto, int y) {
        auto* l = core::Controle_Nomeado<TLabel>(pnlConteudo, nome, 10, y + 4, 90, 16);
        l->Caption(texto);
    };
    const auto campo = [this](const char* nome, int y, int largura, int maximo) {
        auto* e = core::Controle_Nomeado<TEdit>(pnlConteudo, nome, 100, y, largura, 24);
        e->MaxLength(maximo);
        e->OnKeyPress = [](TObject*, Char& k) { k = core::TeclaSomenteNumeros(k, true, false); };
        return e;
    };
    rotulo("lblCartao", "Cartão", 8);
    edtCartao = campo("edtCartao", 8, 200, 11);
    rotulo("lblSenha", "Senha", 38);
    edtSenha = campo("edtSenha", 38, 80, 4);
    edtSenha->PasswordChar('*');
    edtPromoId = core::Controle_Nomeado<TEdit>(pnlConteudo, "edtPromoId", 190, 38, 60, 24);
    edtPromoId->Visible(false);
    edtPromoId->TabStop(false);
    BitBtnOK = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "BitBtnOK", 0, 3, 90, 31);
    BitBtnOK->Caption("&Ok");
    BitBtn1 = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "BitBtn1", 0, 3, 90, 31);
    BitBtn1->Caption("&Cancelar");
    BitBtn1->Cancel(true);
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    BitBtnOK->OnClick = [this](TObject* s) { BitBtnOKClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    // Called last because it writes to the edits and buttons created above.
    FormCreate(this);
}

void TFrmVendas_Clie01PromoCart::FormCreate(TObject*)
{
    vVlVenda = Currency();
    vVlDesconto = Currency();
    edtCartao->Text("");
    edtSenha->Text("");
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BitBtnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BitBtn1, core::TDovrNameImagem::REL_CANCELAR);
    }
}

// Runs at each showing and drops an earlier confirmation, so a cancelled second showing leaves
// nothing to mark. vVlVenda is left alone because the caller has already set it.
void TFrmVendas_Clie01PromoCart::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({}, {BitBtn1, BitBtnOK});
    vVlDesconto = Currency();
    edtPromoId->Text("");
    edtCartao->Text("");
    edtSenha->Text("");
    if (edtCartao->CanFocus()) {
        edtCartao->SetFocus();
        edtCartao->SelectAll();
    }
}

void TFrmVendas_Clie01PromoCart::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // May be null, hence the test in the last branch. With focus outside the two edits, Enter acts
    // as Tab.
    TWinControl* ativo = ActiveControl();
    if (ativo == edtSenha)
        BitBtnOKClick(BitBtnOK);
    else if (ativo == edtCartao && edtSenha->CanFocus())
        edtSenha->SetFocus();
    else if (ativo)
        ativo->PressionarTecla(VK_TAB);
}

void TFrmVendas_Clie01PromoCart::BitBtnOKClick(TObject*)
{
    TPromoCartConferencia r;
    {
        // The block ends the query's life before an error box can keep the operator waiting.
        core::TSqlFDQueryLocal q(core::SqlFD_ConexaoPrincipal());
        r = PromoCart_Conferir(*q, Trim(edtCartao->Text()), Trim(edtSenha->Text()), vVlVenda);
    }
    if (!r.Confirmado) {
        // A refusal that doesn't point at the password puts the focus on the card number.
        TEdit* campo = r.Foco == TPromoCartCampo::Senha ? edtSenha : edtCartao;
        core::Msg_Erro(r.Mensagem, r.Caixa);
        if (campo->CanFocus()) {
            campo->SetFocus();
            campo->SelectAll();
        }
        return;
    }
    // From here on DbSalvar has a card to mark. The number returned by the check replaces the
    // typed one, and Marcar uses it.
    edtPromoId->Text(std::to_string(r.Cartao.PromoId));
    edtCartao->Text(r.Cartao.CartNro);
    vVlDesconto = r.Cartao.Desconto;
    ModalResult(mrOk);
}

void TFrmVendas_Clie01PromoCart::BitBtn1Click(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmVendas_Clie01PromoCart::Limpar()
{
    vVlDesconto = Currency();
    edtPromoId->Text("");
    edtCartao->Text("");
    edtSenha->Text("");
}

// Passes -1 as the promotion when the hidden text isn't a number. A refusal with an empty message
// returns false without a box.
bool TFrmVendas_Clie01PromoCart::Marcar(TFDQuery& q, const std::string& pPedido)
{
    std::string mensagem;
    if (PromoCart_Resgatar(q, StrToIntDef(Trim(edtPromoId->Text()), -1), edtCartao->Text(), pPedido,
                           shell::vDataHoje, mensagem))
        return true;
    if (!mensagem.empty())
        core::Msg_Erro(mensagem, {450, 220});
    return false;
}

bool TFrmVendas_Clie01PromoCart::DbSalvar(core::TTransacaoEscopo& pEscopo, const std::string& pPedido, int,
                                          const std::string&)
{
    if (Trim(edtPromoId->Text()).empty())
        return true;
    // The scope's query is requested only once its transaction has started; otherwise the result
    // is false with no message.
    return pEscopo.Iniciada() && Marcar(pEscopo.QueryFD(), pPedido);
}

bool TFrmVendas_Clie01PromoCart::DbSalvar(TIBCQuery& pQuery, const std::string& pPedido, int, const std::string&)
{
    if (Trim(edtPromoId->Text()).empty())
        return true;
    // The second stack on the same attachment and transaction: it commits with the caller's save.
    TFDQuery q;
    q.Conexao(pQuery.Conexao());
    if (pQuery.Transacao())
        q.Transacao(pQuery.Transacao());
    // Without this the mark could be committed on its own and outlive a rollback of the caller's
    // sale.
    q.AutoCommit(false);
    return Marcar(q, pPedido);
}

bool TFrmVendas_Clie01PromoCart::DbSalvar(const std::string& pPedido, int, const std::string&)
{
    if (Trim(edtPromoId->Text()).empty())
        return true;
    TFDConnection& conexao = core::SqlFD_ConexaoPrincipal();
    core::TSqlFDTransacaoLocal tr(conexao);
    core::TSqlFDQueryLocal q(conexao, &*tr);
    bool gravado = false;
    {
        core::TTransacaoEscopo t(*tr, core::Retendo);
        if (!t.Iniciada() || !Marcar(*q, pPedido))
            return false;
        try {
            gravado = t.Confirmar();
        } catch (const EDatabaseError& e) {
            // A lost commit answer: the card itself says whether it landed.
            TPromoCart c;
            // Read again only when the outcome is uncertain. The card must carry this very order:
            // a redemption by another one still counts as failure. pPedido is trimmed, so " 123 "
            // matches "123".
            if (e.ResultadoIncerto()) {
                core::TSqlFDQueryLocal leitura(conexao);
                gravado = PromoCart_Ler(*leitura, edtCartao->Text(), StrToIntDef(Trim(edtPromoId->Text()), -1), c) &&
                          c.ResgatePedido == Trim(pPedido);
            }
            if (!gravado)
                core::Msg_Erro(e.Message(), core::cCaixaPadrao);
        }
    }
    // Cleared only after a successful commit; a failure keeps the card confirmed for another try.
    if (gravado)
        Limpar();
    return gravado;
}

} // namespace fidelidade
