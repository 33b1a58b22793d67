// uFrmLoginDeAcesso.cpp
#include "programa/uFrmLoginDeAcesso.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaSenha.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/RelogioLocal.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "programa/uFrmLoginAlterarSenha.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmSplash.h"
#include "shell/uSessao.h"
#include <cmath>
#include <memory>

namespace shell {

// Admits a user to the program and sets the session's user and business date. The Login_ functions
// hold the rules and report a refusal as text, box size and field, without touching the form; the
// form shows it and later moves the focus there. btnOKClick takes the checks in a fixed order:
// date, user and password, store, storing the password again in the present form, expiry. Only
// when they have passed does it write the session globals, so a refused login leaves the previous
// state in place. While the login closes, the splash form takes over its position on the screen.
TfrmLoginDeAcesso* frmLoginDeAcesso = nullptr;

namespace {

const char* const kSqlUsuario = " select * from Usuario where (Status='A') and (Nome=:NOME) ";
const char* const kMsgSenhaNaoConfere = "A senha digitada não confere.\rVerifique a tecla MAIUSCULA e MINUSCULA !";

// Packs the box size into the plain width and height of the refusal; TfrmLoginDeAcesso::Recusar
// turns them back into a box.
TLoginRecusa Recusa(const std::string& texto, core::TCaixa caixa, TLoginCampo campo)
{
    return TLoginRecusa{texto, caixa.Largura, caixa.Altura, campo};
}

// Frame colours of the fields: the fill is also the border.
constexpr TColor kCorMoldura = 0x00F7F0EA;

} // namespace

bool Login_ConfereData(bool temData, TDateTime data, bool confirmaData, TDateTime dataComputador,
                       TLoginRecusa& recusa)
{
    // An empty date is refused only when the date must be confirmed. Otherwise it arrives as 0,
    // passes the comparison and is replaced by vDataHoje in GuardaUsuario.
    if (temData || !confirmaData) {
        // Whole days are compared, so today passes at any hour. With the computer at 10 May, 10
        // May and earlier days are accepted and 11 May is refused.
        if (std::floor(data) > std::floor(dataComputador)) {
            recusa = Recusa("Não é possível entrar no sistema com data superior a data atual!", core::cCaixaPadrao,
                            TLoginCampo::Data);
            return false;
        }
        return true;
    }
    recusa = Recusa("Informe a data de hoje!", core::cCaixaPequena, TLoginCampo::Data);
    return false;
}

// False covers both a failed read and a user not found; a caller that needs to tell them apart
// passes leituraFalhou, which may be null. On false u stays as it was. On success the query stays
// open, and btnOKClick closes it at the end of the login.
bool Login_UsuarioLocalizar(TIBCQuery& usuario, const std::string& nome, TLoginUsuario& u, bool* leituraFalhou)
{
    const bool lido = core::Sql_Abrir(usuario, kSqlUsuario, {{"NOME", nome}});
    if (leituraFalhou)
        *leituraFalhou = !lido;
    if (!lido || usuario.Eof())
        return false;
    u.codigo = usuario.FieldByName("CODIGO").AsInteger();
    u.nome = usuario.FieldByName("NOME").AsString();
    u.senha = usuario.FieldByName("SENHA").AsString();
    u.gerente = usuario.FieldByName("GERENTE").AsString();
    u.loja = usuario.FieldByName("LOJA").AsString();
    return true;
}

// Fills u before the password is compared, so after a refused password u already holds that user's
// data. Callers must go by the return value and not by a filled u.
bool Login_ConfereUsuarioSenha(TIBCQuery& usuario, const std::string& nome, const std::string& senha,
                               TLoginUsuario& u, TLoginRecusa& recusa)
{
    // No password, no login: refused before the user is looked up.
    if (senha.empty()) {
        recusa = Recusa(kMsgSenhaNaoConfere, {250, 220}, TLoginCampo::Senha);
        return false;
    }
    bool leituraFalhou = false;
    if (!Login_UsuarioLocalizar(usuario, nome, u, &leituraFalhou)) {
        // A read that failed says nothing of the user: the database is what failed.
        recusa = leituraFalhou ? Recusa("Não foi possível ler o cadastro de usuários no banco de dados.\r\r"
                                        "Verifique a conexão e tente novamente !",
                                        core::cCaixaMedia, TLoginCampo::Usuario)
                               : Recusa("O usuário não está cadastrado ou não está ativo.\r\rTente novamente !",
                                        core::cCaixaEstreita, TLoginCampo::Usuario);
        return false;
    }
    if (!core::SenhaConfere(u.senha, senha)) {
        recusa = Recusa(kMsgSenhaNaoConfere, {250, 220}, TLoginCampo::Senha);
        return false;
    }
    return true;
}

bool Login_ConfereLoja(const TLoginUsuario& u, const std::string& lojaEstacao, TLoginRecusa& recusa)
{
    // Blanks around either store code do not count, and a user without a store may enter at any
    // station. A user of store "02 " passes at "02" and is refused at "03", or at a station whose
    // store is blank.
    const std::string loja = Trim(u.loja);
    if (loja.empty() || loja == Trim(lojaEstacao))
        return true;
    recusa = Recusa("Esse usuário está autorizado operar somente na loja '" + loja + "'\rVerifique!",
                    core::cCaixaPadrao, TLoginCampo::Usuario);
    return false;
}

// True when three conditions meet: a profile other than "ZKX", a computer date of 20 January 2016
// or later, and a stored form that is not the present one. On 19 January 2016 the answer is false
// whatever the stored form. A password already in the present form is not written again.
bool Login_SenhaRegravar(const std::string& senhaGravada, const std::string& perfil, TDateTime dataComputador)
{
    return perfil != "ZKX" && std::floor(dataComputador) >= EncodeDate(2016, 1, 20) &&
           !core::SenhaFormaAtual(senhaGravada);
}

bool Login_SenhaGravar(TIBCConnection& conexao, int codigo, const std::string& senha)
{
    // Its own transaction: the sale transaction may hold a sale's work that this commit must not take along.
    return Senha_EmTransacao(conexao, [&](TIBCQuery& q, TIBCTransaction& tr) {
        // The last argument leaves the history alone: the password itself is the same, so its age
        // must go on counting from the real change.
        return AlterarSenha_Gravar(q, tr, codigo, senha, false);
    });
}

// To be called only after all checks have passed, since it changes the session globals and
// possibly the computer's clock. The user's number and name are set before Usuario_AcessosCarregar
// is called.
void Login_EstadoGuardar(const TLoginUsuario& u, TDateTime data)
{
    vCodUsr = u.codigo;
    vNomeUsr = Trim(u.nome);
    vUsrGerente = u.gerente;
    if (frmPrincipal)
        frmPrincipal->V_OPERADOR = std::uint32_t(u.codigo);
    Usuario_AcessosCarregar();
    // An earlier business day is allowed; the computer's clock still follows the server's day.
    if (std::floor(data) < std::floor(vDataServidor))
        DataHora(vDataServidor, Time());
    // Kept without a time of day, so comparisons with it work on whole days.
    vDataHoje = std::floor(data);
}

bool Login_DataRecuadaDemais(const std::string& empresa, TDateTime data, TDateTime dataComputador)
{
    // A shorter or empty company name is no problem: substr from position 0 returns what there is,
    // and no prefix then matches.
    const std::string ini = empresa.substr(0, 3);
    // Exactly three days back is still allowed. With the computer at 10 May, 7 May passes and 6
    // May is too old; companies with other prefixes have no such limit.
    return (ini == "-JX" || ini == "JUX") && std::floor(data) < std::floor(dataComputador) - 3;
}

bool DataHora(TDateTime Data, TDateTime Hora)
{
    // Takes the day from the whole part of Data and the time from the fraction of Hora. Data
    // 45000.9 with Hora 12.25 gives 45000.25, which is 6:00 on day 45000.
    return RelogioLocal_Ajustar(std::floor(Data) + (Hora - std::floor(Hora)));
}

TfrmLoginDeAcesso::TfrmLoginDeAcesso(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmLoginDeAcesso");
    Caption("Login de acesso");
    Position(poScreenCenter);
    BorderStyle(bsNone);
    KeyPreview(true);
    Panel2 = core::Controle_NaTela<TPanel>(this, 0, 0, 420, 380);
    imgFundo = core::Controle_NaTela<TImage>(Panel2, 0, 0, 420, 300);
    imgLogo = core::Controle_NaTela<TImage>(Panel2, 20, 16, 120, 48);
    lblTitulo = core::Controle_NaTela<TLabel>(Panel2, 150, 30, 250, 24);
    lblTitulo->Caption("Login de acesso");
    lblTitulo->Font().Color(clWhite);

    shpUsuario = core::Controle_NaTela<TShape>(Panel2, 20, 80, 380, 40);
    shpSenha = core::Controle_NaTela<TShape>(Panel2, 20, 130, 380, 40);
    shpData = core::Controle_NaTela<TShape>(Panel2, 20, 180, 380, 40);
    for (TShape* s : {shpUsuario, shpSenha, shpData}) {
        s->Shape(stRoundRect);
        s->Brush().Color(kCorMoldura);
        s->Pen().Color(s->Brush().Color());
    }
    pnlUsuario = core::Controle_NaTela<TPanel>(Panel2, 28, 88, 90, 24);
    pnlUsuario->Caption("Usuário");
    pnlSenha = core::Controle_NaTela<TPanel>(Panel2, 28, 138, 90, 24);
    pnlSenha->Caption("Senha");
    for (TPanel* p : {pnlUsuario, pnlSenha}) {
        p->BevelOuter(bvNone);
        p->Color(kCorMoldura);
    }
    edUsuario = core::Controle_NaTela<TEdit>(Panel2, 124, 88, 268, 24);
    edUsuario->MaxLength(35);
    edUsuario->CharCase(ecUpperCase);
    edUsuario->TextHint("USUÁRIO");
    edSenha = core::Controle_NaTela<TEdit>(Panel2, 124, 138, 100, 24);
    // Equal to the limit in the password change form; the two have to change together, or a saved
    // password could not be typed here.
    edSenha->MaxLength(5);
    edSenha->PasswordChar('*');
    edSenha->TextHint("SENHA");
    for (TEdit* e : {edUsuario, edSenha}) {
        e->BorderStyle(false);
        e->Color(kCorMoldura);
    }
    DataHoje = core::Controle_NaTela<TDateEdit>(Panel2, 124, 188, 120, 24);
    lblLoja = core::Controle_NaTela<TLabel>(Panel2, 260, 192, 130, 20);
    btnOK = core::Controle_NaTela<TBitBtn>(Panel2, 200, 240, 96, 32);
    btnOK->Caption("&Entrar");
    btnCancelar = core::Controle_NaTela<TBitBtn>(Panel2, 304, 240, 96, 32);
    btnCancelar->Caption("&Sair");
    MemoInformacao = core::Controle_NaTela<TMemo>(Panel2, 0, 300, 420, 80);
    MemoInformacao->ReadOnly(true);

    core::Panel_BevelOuter({Panel2}, bvNone);
    Panel2->Width(imgFundo->Width());
    // Without the main form the option counts as unticked.
    const bool paf = frmPrincipal && frmPrincipal->cbPafEcfHomologado->Checked();
    if (!paf) {
        MemoInformacao->Visible(false);
        // Closes the gap left by the hidden memo: at the design sizes 380 becomes 300. It must
        // come before ClientHeight, which is taken from the panel.
        Panel2->Height(Panel2->Height() - MemoInformacao->Height());
    }
    Panel2->Color(core::cLayout_CorMoldura);
    ClientHeight(Panel2->Height() + Panel2->Left());
    ClientWidth(Panel2->Width());

    // The form has no border and so no title bar to hold; the panel, the images and the title
    // serve as the handle to drag it.
    for (TControl* c : std::initializer_list<TControl*>{Panel2, imgFundo, imgLogo, lblTitulo})
        c->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { Arrastar(s, b, sh, x, y); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    // Corrects the position after each move, as the form can be dragged by its surface.
    OnMove = [this](TObject*) { core::FormDentroDaTela(this); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    DataHoje->OnExit = [this](TObject* s) { DataHojeExit(s); };
}

TfrmLoginDeAcesso::~TfrmLoginDeAcesso()
{
    if (frmLoginDeAcesso == this)
        frmLoginDeAcesso = nullptr;
}

void TfrmLoginDeAcesso::FormShow(TObject*)
{
    // When the date need not be confirmed, the field shows the present business date and is
    // locked. Otherwise it is left enabled for the user to fill in.
    if (!vCfg_CONFIRMA_DATA) {
        DataHoje->Date(vDataHoje);
        DataHoje->Enabled(false);
    }
    lblLoja->Caption(vCfg_LOJA);
    edSenha->Clear();
    ActiveControl(edUsuario);
}

void TfrmLoginDeAcesso::FormActivate(TObject*)
{
    if (frmSplash)
        frmSplash->Hide();
}

// Puts the splash form where the login stands at that moment, which may be far from the centre
// after a drag. Repaint draws it at once, without waiting for the message queue.
void TfrmLoginDeAcesso::FormClose(TObject*, TCloseAction&)
{
    if (!frmSplash)
        return;
    frmSplash->Left(Left());
    frmSplash->Top(Top());
    frmSplash->Show();
    frmSplash->Repaint();
}

void TfrmLoginDeAcesso::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_RETURN) {
        Key = 0;
        // Enter submits only from the password or the date, and only with user and password filled
        // in; from elsewhere, or with one of them blank, it moves to the next control.
        const bool preenchido = !Trim(edUsuario->Text()).empty() && !Trim(edSenha->Text()).empty();
        const TWinControl* foco = ActiveControl();
        if (preenchido && (foco == edSenha || foco == DataHoje))
            btnOKClick(btnOK);
        else
            ProximoControle();
    } else if (Key == VK_ESCAPE) {
        Key = 0;
        btnCancelarClick(btnCancelar);
    }
}

void TfrmLoginDeAcesso::ProximoControle()
{
    const std::vector<TWinControl*> ordem = {edUsuario, edSenha, DataHoje, btnOK, btnCancelar};
    size_t i = 0;
    while (i < ordem.size() && ordem[i] != ActiveControl())
        ++i;
    // Goes round the list from the control after the focused one and skips those that cannot take
    // the focus: from the password with the date locked, the next stop is the OK button. The count
    // ends the search after one full round.
    for (size_t n = 1; n <= ordem.size(); ++n) {
        TWinControl* c = ordem[(i + n) % ordem.size()];
        if (c->CanFocus()) {
            c->SetFocus();
            return;
        }
    }
}

void TfrmLoginDeAcesso::Arrastar(TObject*, TMouseButton Button, TShiftState, int, int)
{
    if (Button == mbLeft)
        MoverPeloMouse();
}

void TfrmLoginDeAcesso::btnCancelarClick(TObject*)
{
    TfrmSplash::CarregarObjeto("");
    ModalResult(mrCancel);
}

// The answer tells whether there is a date, and data is written either way: 0 stands for none,
// both for an empty field and for text that is not a valid day.
bool TfrmLoginDeAcesso::DataEscolhida(TDateTime& data) const
{
    try {
        data = DataHoje->Date();
    } catch (const EConvertError&) {
        data = 0;  // a day that does not exist counts as none
    }
    return data != 0;
}

void TfrmLoginDeAcesso::DataHojeExit(TObject*)
{
    TDateTime data = 0;
    if (!DataEscolhida(data))
        return;
    std::unique_ptr<TIBCQuery> q;
    // This early check is left out when there is no data module or the company cannot be read;
    // leaving the field then raises no message.
    if (!DMMaster || !core::Sql_QueryCriar(DMMaster->IBServer, q) || !core::Sql_Abrir(*q, "select EMPRESA FROM PARAM01"))
        return;
    const std::string empresa = q->Eof() ? std::string() : q->FieldByName("EMPRESA").AsString();
    if (Login_DataRecuadaDemais(empresa, data, Date())) {
        core::Msg_Erro("Não é possível utilizar uma data inferior a 3(três) dias!", core::cCaixaPadrao);
        // Emptied so that the refused date cannot be used: DataEscolhida takes 0 as no date, and
        // with confirmation on ConfereData asks for it again.
        DataHoje->Date(0);
        if (DataHoje->CanFocus())
            DataHoje->SetFocus();
    }
}

// Only notes the control in m_foco, since a control of a disabled form cannot take the focus while
// btnOKClick is still running. A field other than password or date leads to the user name.
void TfrmLoginDeAcesso::Recusar(const TLoginRecusa& recusa)
{
    core::Msg_InformacaoForm(this, recusa.texto, {recusa.largura, recusa.altura});
    // Focused once the form is enabled again at the end of the action.
    m_foco = recusa.campo == TLoginCampo::Senha  ? static_cast<TWinControl*>(edSenha)
             : recusa.campo == TLoginCampo::Data ? static_cast<TWinControl*>(DataHoje)
                                                 : static_cast<TWinControl*>(edUsuario);
}

bool TfrmLoginDeAcesso::ConfereData()
{
    TDateTime data = 0;
    const bool temData = DataEscolhida(data);
    TLoginRecusa recusa;
    if (Login_ConfereData(temData, data, vCfg_CONFIRMA_DATA, Date(), recusa))
        return true;
    Recusar(recusa);
    return false;
}

bool TfrmLoginDeAcesso::ConfereUsuarioSenha(TLoginUsuario& u)
{
    TLoginRecusa recusa;
    // The name is compared in capitals, while the password goes on exactly as typed, because its
    // case counts.
    if (Login_ConfereUsuarioSenha(DMMaster->USUARIO, UpperCase(edUsuario->Text()), edSenha->Text(), u, recusa))
        return true;
    Recusar(recusa);
    return false;
}

bool TfrmLoginDeAcesso::GuardaUsuario(const TLoginUsuario& u)
{
    TDateTime data = 0;
    // Reached without a date only when confirmation is off; the business date in force is then
    // kept.
    if (!DataEscolhida(data))
        data = vDataHoje;
    Login_EstadoGuardar(u, data);
    return true;
}

void TfrmLoginDeAcesso::btnOKClick(TObject*)
{
    // A destructor restores the form so that each return and each exception passes through it. The
    // form is enabled before the focus is set, because CanFocus is false while it is disabled, and
    // m_foco is then cleared so that an old refusal does not steer the next attempt.
    struct HabilitaNoFim {
        TfrmLoginDeAcesso* f;
        ~HabilitaNoFim()
        {
            f->btnOK->Enabled(true);
            f->btnCancelar->Enabled(true);
            f->Enabled(true);
            if (f->m_foco && f->m_foco->CanFocus())
                f->m_foco->SetFocus();
            f->m_foco = nullptr;
        }
    } habilita{this};
    // Disabled for the whole attempt, so a second click cannot start another login while the
    // queries or message boxes are running.
    Enabled(false);
    btnOK->Enabled(false);
    btnCancelar->Enabled(false);

    try {
        if (!ConfereData())
            return;
        TLoginUsuario u;
        if (!ConfereUsuarioSenha(u))
            return;
        // Refused at another store whatever the user's rights; nothing of the login state is set before.
        TLoginRecusa recusa;
        if (!Login_ConfereLoja(u, lblLoja->Caption(), recusa)) {
            Recusar(recusa);
            return;
        }
        const std::string perfil = frmPrincipal ? frmPrincipal->vEmpresaIni : std::string();
        // The typed text has just matched the stored form, and this is the point where the plain
        // password is at hand to be stored in the present form. If the write fails, the login
        // stops here and the form stays open.
        if (Login_SenhaRegravar(u.senha, perfil, Date()) &&
            !Login_SenhaGravar(DMMaster->IBServer, u.codigo, edSenha->Text()))
            return;
        // Runs after the password was checked, which is why the change form does not ask for it
        // again. Cancelling the change returns to the login with no session state set.
        if (!AlterarSenha_SeExpirada(this, u.codigo))
            return;
        GuardaUsuario(u);
    } catch (const EAbort&) {
        // A failed write that ends the program: the caller ends it on the cancel.
        if (Application->Terminated())
            ModalResult(mrCancel);
        return;
    }
    // The fields needed were already taken into u, so the query can be closed before the form is
    // left.
    DMMaster->USUARIO.Close();
    ModalResult(mrOk);
    TfrmSplash::CarregarObjeto("Senha confirmada,\r\nentrando no sistema.");
}

} // namespace shell
