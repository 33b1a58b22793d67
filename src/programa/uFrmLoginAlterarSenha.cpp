// uFrmLoginAlterarSenha.cpp
#include "programa/uFrmLoginAlterarSenha.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTransacao.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <memory>

namespace shell {

// Changes a user's password and decides when that change is forced at the login. The free
// functions hold the rules and the SQL: age comes from the newest history row, reuse is tested
// against the stored forms, and the writes run on a query handed in. The form collects the input,
// and btnOKClick runs Valida, GravaSenha and GravaAuditoria in that order inside one
// Senha_EmTransacao, so a false from one step stops the next. Both openers set vPOperador and
// vDigitarSenhaAtual between creating and showing the form, because FormShow and Valida read them.
// A single global pointer holds the form while an opener runs.
TFrmLoginAlterarSenha* FrmLoginAlterarSenha = nullptr;

namespace {

// Releases the form of the global and clears it, whatever happened while it was shown.
struct LiberaNoFim {
    // A destructor does the release so that an exception out of the modal call frees the form too.
    // The openers declare this object right after the creation, and a result taken from the form
    // is computed before this runs.
    ~LiberaNoFim()
    {
        delete FrmLoginAlterarSenha;
        FrmLoginAlterarSenha = nullptr;
    }
};

} // namespace

// A query that cannot be created or opened answers true, the same as an empty history, so an
// unreadable date leads to the change form and not past it.
bool AlterarSenha_ExpirouEm(TIBCConnection& conexao, int pCodUsr, int meses, TDateTime dataHoje)
{
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(conexao, q))
        return true;
    // The group by matters: without it Max would give one row holding a null date for a user with
    // no history, whereas with it there is no row and the Eof test catches the case.
    if (!core::Sql_Abrir(*q,
                         "select ue.CodUsr, Max(ue.Data) as UltimaAlteracao\r\nfrom Usuario_Expira ue\r\n"
                         "where (ue.CodUsr=:CODUSR)\r\ngroup by ue.CodUsr",
                         {{"CODUSR", pCodUsr}}) ||
        q->Eof())
        return true;
    const TDateTime limite = core::Data_SomarMeses(meses, q->FieldByName("UltimaAlteracao").AsDateTime());
    // Both sides lose their time of day, and the limit day itself still counts as valid. Changed
    // on 10 January at 15:00 with 3 months, the limit is 10 April: the password passes that whole
    // day and is expired from 11 April on.
    return std::floor(limite) < std::floor(dataHoje);
}

bool AlterarSenha_Expirou(int pCodUsr)
{
    return AlterarSenha_ExpirouEm(DMMaster->IBServer, pCodUsr, vPar_Usuario_SenhaExpirarQtMeses, vDataHoje);
}

// The answer tells only whether the reads worked; a user found in neither table gives true with an
// empty list. The same query object serves both selects, so it must not be in use by the caller.
bool AlterarSenha_HistoricoCarregar(TIBCQuery& q, int pCodUsr, core::TDynamicStringArray& historico)
{
    // Emptied first because the test after the loop takes any entry as proof that this user has a
    // history.
    historico.clear();
    if (!core::Sql_Abrir(q,
                         "select ue.CodUsr, ue.Data, ue.Senha\r\nfrom Usuario_Expira ue\r\n"
                         "where (ue.CodUsr=:CODUSR)\r\norder by ue.data desc",
                         {{"CODUSR", pCodUsr}}))
        return false;
    for (; !q.Eof(); q.Next())
        core::ArrayAdicionaString(historico, q.FieldByName("Senha").AsString());
    q.Close();
    if (!historico.empty())
        return true;
    // With no history rows the password in use is the only one known, and listing it still keeps
    // the user from choosing it again.
    if (!core::Sql_Abrir(q, "select Senha from usuario where (codigo=:CODIGO)", {{"CODIGO", pCodUsr}}))
        return false;
    if (!q.Eof())
        core::ArrayAdicionaString(historico, q.FieldByName("Senha").AsString());
    q.Close();
    return true;
}

// Each entry is tried as stored, and one of exactly 32 characters is tried once more in lower
// case; entries of other lengths get the first test only. An empty history answers false, so
// nothing is refused then.
bool AlterarSenha_UsadaAntes(const core::TDynamicStringArray& historico, const std::string& pSenhaNova)
{
    // Salted entries can only be tested by matching; digests of earlier versions may be stored in capitals.
    for (const std::string& gravada : historico)
        if (core::SenhaConfere(gravada, pSenhaNova) ||
            (gravada.size() == 32 && core::SenhaConfere(LowerCase(gravada), pSenhaNova)))
            return true;
    return false;
}

bool AlterarSenha_Gravar(TIBCQuery& q, TIBCTransaction& tr, int pCodUsr, const std::string& pSenhaNova,
                         bool historico)
{
    // Formed once and used for both tables, so the user's row and the history row hold the same
    // string.
    const std::string gravada = core::SenhaFormaGravada(pSenhaNova);
    if (!core::Sql_Executar(q, "update Usuario u \r\nset Senha=:SENHA\r\nwhere u.Codigo=:CODIGO",
                            {{"SENHA", gravada}, {"CODIGO", pCodUsr}}, false, true))
        return false;
    // Login_SenhaGravar passes false here: it stores an unchanged password in another form, which
    // must neither add a history entry nor restart its age.
    if (!historico)
        return true;
    // The id is drawn before the insert. Generator values are not given back by a rollback, so a
    // change undone later leaves a gap in the ids, and they cannot be read as a count.
    int64_t id = 0;
    try {
        id = DMMaster->GeneratorValue("Gen_Usuario_Expira", 1, &tr);
    } catch (const EAbort&) {
        // EAbort travels on to btnOKClick, which checks whether the program is ending. Its handler
        // stands before the wider one, which would turn it into a plain false.
        throw;
    } catch (const Exception&) {
        return false;  // the read was reported: the step fails and the change is undone
    }
    // The literal 'Now' is resolved by the database server, so the date that starts the password's
    // validity does not depend on the station's clock.
    return core::Sql_Executar(q,
                              "insert into Usuario_Expira \r\n       (Id, CodUsr, Senha, Data)\r\n"
                              "values (:ID, :CODUSR, :SENHA, 'Now')",
                              {{"ID", TValor(static_cast<long long>(id))}, {"CODUSR", pCodUsr}, {"SENHA", gravada}},
                              false, true);
}

// The same user number goes into COD_USR and into the key text, since a user changes his own
// password here: user 7 gives 7 and "USUARIO='7'". It runs on the query of the change, so a failed
// audit also undoes the new password.
bool AlterarSenha_Auditar(TIBCQuery& q, int pCodUsr)
{
    return core::Sql_Executar(
        q,
        " INSERT INTO AD_GERAL_TEXTO (VERSAO, DATA, COD_USR, OPERACAO, NOME_TABELA, NOME_CHAVEANDVALUE, "
        "NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO) VALUES (\r\n"
        ":VERSAO, :DATA, :COD_USR, 'U', 'USUARIO', :CHAVE, 'SENHA', :ANTERIOR, :NOVO)",
        {{"VERSAO", vModoPrograma + vVersao},
         {"DATA", TValor::Data(core::Data_AteOSegundo(Now()))},
         {"COD_USR", pCodUsr},
         {"CHAVE", "USUARIO='" + std::to_string(pCodUsr) + "'"},
         // That it changed is what the trail needs; a digest of a 5-character password is as good as the text.
         {"ANTERIOR", "(senha anterior)"},
         {"NOVO", "(senha alterada)"}},
        false, true);
}

bool Senha_EmTransacao(TIBCConnection& conexao,
                       const std::function<bool(TIBCQuery& q, TIBCTransaction& tr)>& trabalho)
{
    core::TTransacaoEscopo tr(conexao);
    // The order of the chain is the protocol: the work runs only in a started transaction, and the
    // commit is reached only after the work answered true. The query and transaction passed to
    // trabalho must not be kept after it returns.
    return tr.Iniciada() && trabalho(tr.Query(), tr.Transacao()) && tr.Confirmar();
}

void AlterarSenha_Abrir(TForm* pForm, int pCodUsr, bool pDigitarSenhaAtual)
{
    core::Form_CriarSeNil(FrmLoginAlterarSenha, 3);
    LiberaNoFim libera;
    // Set after the creation, because FormCreate puts vDigitarSenhaAtual to true and would
    // overwrite an earlier value.
    FrmLoginAlterarSenha->vPOperador = pCodUsr;
    FrmLoginAlterarSenha->vDigitarSenhaAtual = pDigitarSenhaAtual;
    core::MostraModal(pForm, FrmLoginAlterarSenha, false);
}

void AlterarSenha_UsuarioAtual(TForm* pForm)
{
    AlterarSenha_Abrir(pForm, vCodUsr, true);
}

bool AlterarSenha_SeExpirada(TForm* pFormLogin, int pCodUsr)
{
    // The parameter is tested first, so with expiry off the history table is not read at the
    // login.
    if (!vPar_Usuario_SenhaExpirar || !AlterarSenha_Expirou(pCodUsr))
        return true;
    core::Form_CriarSeNil(FrmLoginAlterarSenha, 3);
    LiberaNoFim libera;
    TFrmLoginAlterarSenha* f = FrmLoginAlterarSenha;
    f->vPOperador = pCodUsr;
    f->edtSenhaAtual->Visible(false);
    // Hiding the field turns the question for the current password off: FormShow then disables the
    // field and Valida skips the comparison. The login form has already checked that password
    // before it calls this.
    f->vDigitarSenhaAtual = f->edtSenhaAtual->Visible();
    // Automatic sizing goes off before the height is set, as it would otherwise fit the label to
    // its text again; the fixed 50 leaves room for the two lines of the notice.
    f->lblSenhaAtual->AutoSize(false);
    f->lblSenhaAtual->Height(50);
    f->lblSenhaAtual->Alignment(taCenter);
    f->lblSenhaAtual->Font().Color(clRed);
    f->lblSenhaAtual->Caption("Senha expirada,\r\ndigite uma nova senha.");
    // btnOKClick sets mrOk only after the commit, so true here means the new password is stored. A
    // cancel gives false and the login does not go on.
    return core::MostraModal(pFormLogin, f, false) == mrOk;
}

TFrmLoginAlterarSenha::TFrmLoginAlterarSenha(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmLoginAlterarSenha");
    Caption("Alteração de senha");
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 360, .Altura = 290, .AlturaTitulo = 30, .AlturaBotoes = 46,
                          .LegendaCentralizada = false, .LarguraLegenda = 300, .ArrastaSoBotaoEsquerdo = true,
                          .DentroDaTela = true, .NomeTitulo = "pnlTitulo", .NomeLegenda = "lblTitulo"});
    std::tie(pnlForm, pnlTitulo, lblTitulo, pnlBotoes) = Moldura.Partes();
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    imgSenha = core::Controle_NaTela<TImage>(pnlConteudo, 16, 16, 64, 64);
    lblSenhaAtual = core::Controle_NaTela<TLabel>(pnlConteudo, 96, 12, 250, 18);
    lblSenhaAtual->Caption("Senha atual");
    edtSenhaAtual = core::Controle_NaTela<TEdit>(pnlConteudo, 96, 32, 100, 24);
    lblSenhaNova = core::Controle_NaTela<TLabel>(pnlConteudo, 96, 70, 250, 18);
    lblSenhaNova->Caption("Nova senha");
    edtSenhaNova = core::Controle_NaTela<TEdit>(pnlConteudo, 96, 90, 100, 24);
    lblSenhaNovaConfirmacao = core::Controle_NaTela<TLabel>(pnlConteudo, 96, 128, 250, 18);
    lblSenhaNovaConfirmacao->Caption("Confirme a senha");
    edtSenhaNovaConfirmacao = core::Controle_NaTela<TEdit>(pnlConteudo, 96, 148, 100, 24);
    for (TEdit* e : {edtSenhaAtual, edtSenhaNova, edtSenhaNovaConfirmacao}) {
        // The login's password field takes 5 characters as well. Raising the limit only here would
        // allow passwords that cannot be typed at the login.
        e->MaxLength(5);
        e->PasswordChar('*');
    }
    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 150, 7, 96, 32);
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 252, 7, 96, 32);
    btnCancelar->Caption("&Cancelar");
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TFrmLoginAlterarSenha::~TFrmLoginAlterarSenha()
{
    // Clears the global only when it points to this instance, so destroying another one does not
    // lose the form in use.
    if (FrmLoginAlterarSenha == this)
        FrmLoginAlterarSenha = nullptr;
}

void TFrmLoginAlterarSenha::FormCreate(TObject*)
{
    for (TEdit* e : {edtSenhaAtual, edtSenhaNova, edtSenhaNovaConfirmacao})
        e->Clear();
    vDigitarSenhaAtual = true;
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgSenha, core::TDovrNameImagem::LoginSenhaInt);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    btnOK->Flat(true);
    btnCancelar->Flat(true);
}

// Runs at each showing and starts it with an unread history, so a list loaded for one user is not
// applied to another.
void TFrmLoginAlterarSenha::FormShow(TObject*)
{
    Moldura.Aplicar({}, {btnCancelar, btnOK});
    core::PainelConteudoBranco(pnlConteudo);
    vHistSenha.clear();
    m_historicoLido = false;
    if (!vDigitarSenhaAtual) {
        // Filler for the eye only: with vDigitarSenhaAtual false, Valida does not read this text.
        edtSenhaAtual->Text("*****");
        edtSenhaAtual->Enabled(false);
        // With the field hidden the label carries the expiry notice, so it is left enabled and
        // keeps its red colour.
        if (edtSenhaAtual->Visible())
            lblSenhaAtual->Enabled(edtSenhaAtual->Enabled());
    }
    if (edtSenhaAtual->Visible() && edtSenhaAtual->Enabled())
        ActiveControl(edtSenhaAtual);
    else
        ActiveControl(edtSenhaNova);
}

void TFrmLoginAlterarSenha::FormClose(TObject*, TCloseAction&)
{
    vDigitarSenhaAtual = true;
}

// Enter acts as a step to the next field and both handled keys are zeroed, so the focused control
// does not process them again. In the confirmation field Enter submits only when the two entries
// agree and are not blank; otherwise it returns to the new password.
void TFrmLoginAlterarSenha::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        btnCancelarClick(btnCancelar);
        return;
    }
    if (Key != VK_RETURN)
        return;
    Key = 0;
    if (ActiveControl() == edtSenhaNovaConfirmacao) {
        const std::string nova = edtSenhaNova->Text();
        if (!Trim(nova).empty() && nova == edtSenhaNovaConfirmacao->Text())
            btnOKClick(btnOK);
        else
            edtSenhaNova->SetFocus();
        return;
    }
    const std::vector<TWinControl*> ordem = {edtSenhaAtual, edtSenhaNova, edtSenhaNovaConfirmacao};
    for (size_t i = 0; i + 1 < ordem.size(); ++i)
        if (ActiveControl() == ordem[i]) {
            for (size_t j = i + 1; j < ordem.size(); ++j)
                if (ordem[j]->CanFocus()) {
                    ordem[j]->SetFocus();
                    return;
                }
        }
}

void TFrmLoginAlterarSenha::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

// Answers false in every case, so that Valida can show the message, move the focus and refuse in
// one return statement.
bool TFrmLoginAlterarSenha::Recusar(TEdit* campo, const std::string& texto)
{
    core::Msg_InformacaoForm(this, texto, core::cCaixaPadrao);
    if (campo && campo->CanFocus())
        campo->SetFocus();
    return false;
}

// The checks on the typed text come before those that read the database, so an empty or differing
// entry costs no query. Each check ends the validation, and the user sees one message at a time.
bool TFrmLoginAlterarSenha::Valida(TIBCQuery& q)
{
    const auto vazio = [](const TLabel* l) { return "A \"" + l->Caption() + "\" não foi preenchida!"; };
    if (vDigitarSenhaAtual && Trim(edtSenhaAtual->Text()).empty())
        return Recusar(edtSenhaAtual, vazio(lblSenhaAtual));
    const std::string nova = edtSenhaNova->Text();
    if (nova.empty())
        return Recusar(edtSenhaNova, vazio(lblSenhaNova));
    if (edtSenhaNovaConfirmacao->Text().empty())
        return Recusar(edtSenhaNovaConfirmacao, vazio(lblSenhaNovaConfirmacao));
    if (nova != edtSenhaNovaConfirmacao->Text())
        return Recusar(edtSenhaNova, "A \"" + lblSenhaNova->Caption() + "\" diverge da \"" +
                                         lblSenhaNovaConfirmacao->Caption() + "\",\r\nVerifique!");
    if (vDigitarSenhaAtual) {
        if (!core::Sql_Abrir(q, "select Senha from usuario where (codigo=:CODIGO)", {{"CODIGO", vPOperador}}))
            return false;
        const std::string gravada = q.Eof() ? std::string() : q.FieldByName("Senha").AsString();
        // Closed before q is used again for the history and then for the writes.
        q.Close();
        if (!core::SenhaConfere(gravada, edtSenhaAtual->Text()))
            return Recusar(edtSenhaAtual,
                           "A senha digitada não confere.\rVerifique a tecla MAIUSCULA e MINUSCULA !");
    }
    if (vPar_Usuario_SenhaExpirar) {
        // Read once for a showing: after a refused reuse, the next OK is tested against the list
        // in memory. The flag is set only after a good read, so a failed one is tried again at the
        // next OK.
        if (!m_historicoLido) {
            if (!AlterarSenha_HistoricoCarregar(q, vPOperador, vHistSenha))
                return false;
            m_historicoLido = true;
        }
        if (AlterarSenha_UsadaAntes(vHistSenha, nova))
            return Recusar(edtSenhaNova, "Não é possível salvar uma\r\nsenha usada anteriormente!");
    }
    return true;
}

bool TFrmLoginAlterarSenha::GravaSenha(TIBCQuery& q, TIBCTransaction& tr)
{
    // The expiry parameter decides here whether the change leaves a history row, matching the
    // reuse test in Valida.
    return AlterarSenha_Gravar(q, tr, vPOperador, edtSenhaNova->Text(), vPar_Usuario_SenhaExpirar);
}

bool TFrmLoginAlterarSenha::GravaAuditoria(TIBCQuery& q)
{
    return AlterarSenha_Auditar(q, vPOperador);
}

void TFrmLoginAlterarSenha::btnOKClick(TObject*)
{
    bool gravada = false;
    try {
        // Nothing of a change that failed half-way stays: the password, its history row and its audit go together.
        gravada = Senha_EmTransacao(DMMaster->IBServer, [this](TIBCQuery& q, TIBCTransaction& tr) {
            return Valida(q) && GravaSenha(q, tr) && GravaAuditoria(q);
        });
    } catch (const EAbort&) {
        // The modal result is set only when the program is ending, so the form closes and the end
        // can proceed. After another abort the form stays open with its entries.
        if (Application->Terminated())
            ModalResult(mrCancel);
        return;
    }
    // A refusal or a failed write leaves the form open for another try.
    if (!gravada)
        return;
    core::Msg_InformacaoForm(this, "Senha alterada com sucesso!", core::cCaixaPadrao);
    ModalResult(mrOk);
}

} // namespace shell
