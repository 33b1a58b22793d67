// uFrmCadastroDeSenhaDeNivelPersonalizado.cpp
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uSessao.h"
#include <memory>

namespace shell {

TfrmCadastroDeSenhaDeNivelPersonalizado* frmCadastroDeSenhaDeNivelPersonalizado = nullptr;
int vTentativasAutorizacao = 0;

namespace {

// Consent without any row for this key: the key is given to every user.
const char* const kModuloSemLinhaLiberado = "frmDevolucaoParaFabricaConsisteEstoque";

std::vector<std::string> Modulos(const std::string& pModulos)
{
    std::vector<std::string> r;
    std::string::size_type inicio = 0;
    for (;;) {
        const auto fim = pModulos.find(',', inicio);
        r.push_back(pModulos.substr(inicio, fim - inicio));
        if (fim == std::string::npos)
            return r;
        inicio = fim + 1;
    }
}

} // namespace

bool Autorizacao_CampoUnico(const std::string& pTexto, std::string& pCodigo, std::string& pSenha)
{
    const auto p = pTexto.find('_');
    if (p == std::string::npos)
        return false;
    pSenha = pTexto.substr(0, p);
    pCodigo = pTexto.substr(p + 1);
    return true;
}

TAutorizacaoUsuario Autorizacao_ConfereUsuario(TFDQuery& q, const std::string& pCampoCodigo,
                                               const std::string& pSenhaDigitada, const std::string& pLoja)
{
    TAutorizacaoUsuario r;
    if (pCampoCodigo.empty()) {
        r.mensagem = "É obrigatorio digitar o código de operador!";
        return r;
    }
    // Only the field itself must be filled: "senha_" leaves a code that is not a number.
    std::string codigo = pCampoCodigo, pSenha = pSenhaDigitada;
    Autorizacao_CampoUnico(pCampoCodigo, codigo, pSenha);
    r.textoCodigo = LowerCase(codigo);
    if (!TryStrToInt(r.textoCodigo, r.codigo)) {
        r.situacao = TAutorizacaoUsuario::auCodigoInvalido;
        r.mensagem = "O código de operador tem que ser um numero!";
        return r;
    }
    r.situacao = TAutorizacaoUsuario::auRecusado;
    if (!core::SqlFD_Abrir(q, " select u.Codigo, u.loja, u.senha from usuario u where (u.Status='A') and (u.codigo=:CODIGO)",
                           {{"CODIGO", TValor(r.codigo)}}))
        r.mensagem = "O usuário não está cadastrado ou não está ativo!";
    else if (!core::SenhaConfere(q.FieldByName("SENHA").AsString(), pSenha))
    {
        r.situacao = TAutorizacaoUsuario::auSenhaInvalida;
        r.mensagem = "Acesso Negado! - Usuario ou senha não válidos!";
    }
    else if (const std::string loja = q.FieldByName("LOJA").AsString(); !loja.empty() && loja != pLoja)
        r.mensagem = "Usuário não pode autorizar para loja \"" + pLoja + "\"!";
    else
        r.situacao = TAutorizacaoUsuario::auAceito;
    q.Close();
    return r;
}

bool Autorizacao_TentativaEsgotada()
{
    return ++vTentativasAutorizacao >= cAutorizacao_Tentativas;
}

TAutorizacaoPrivilegio Autorizacao_Privilegio(TFDQuery& q, int pCodigo, const std::string& pModulos,
                                              const std::string& pPrivilegio)
{
    TAutorizacaoPrivilegio r;
    const std::string coluna = Acesso_ColunaDireito(pPrivilegio);
    if (coluna.empty())
        return r;
    const std::vector<std::string> modulos = Modulos(pModulos);
    core::TSqlParametros parametros{{"USUARIO", TValor(pCodigo)}};
    std::string lista;
    for (size_t i = 0; i < modulos.size(); ++i) {
        const std::string nome = "M" + std::to_string(i);
        lista += (i ? ", :" : ":") + nome;
        parametros.emplace_back(nome, TValor(modulos[i]));
    }
    const std::string sql = " select m.modulo, m." + coluna + " as acesso \r\n from modulo m where m.usuario=:USUARIO" +
                            " and (m.modulo" + (modulos.size() > 1 ? " in (" + lista + ")" : "=" + lista) + ")";
    // No row and a failed read both answer false: only a failure leaves the query closed.
    if (!core::SqlFD_Abrir(q, sql, parametros) && !q.Active())
        return r;
    for (; !q.Eof() && !r.acesso; q.Next()) {
        r.linhas = true;
        r.acesso = q.FieldByName("ACESSO").AsString() == "S";
    }
    q.Close();
    if (!r.linhas)
        r.acesso = pModulos == kModuloSemLinhaLiberado;
    return r;
}

TfrmCadastroDeSenhaDeNivelPersonalizado::TfrmCadastroDeSenhaDeNivelPersonalizado(TComponent* AOwner)
    : TFrmSenhaDialogo(AOwner, "Senha de autorização", "Operador:")
{
    Name("frmCadastroDeSenhaDeNivelPersonalizado");
    ClientHeight(250);
    pnlMensagem = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, ClientWidth(), 80);
    pnlMensagem->Align(alTop);
    pnlMensagem->Caption("");
    Lbl_Menssagem = new TLabel(pnlMensagem);
    Lbl_Menssagem->Parent(pnlMensagem);
    Lbl_Menssagem->AutoSize(false);
    Lbl_Menssagem->Align(alClient);
    Lbl_Menssagem->ShowAccelChar(false);
    // The request travels in hidden controls, as callers set them.
    Lbl_Modulo = core::Controle_NaTela<TLabel>(pnlConteudo, 8, 4, 100, 16);
    Lbl_Modulo->Visible(false);
    Lbl_Privilegio = core::Controle_NaTela<TLabel>(pnlConteudo, 8, 20, 100, 16);
    Lbl_Privilegio->Visible(false);
    cbGerente = core::Controle_NaTela<TCheckBox>(pnlConteudo, 8, 36, 100, 16);
    cbGerente->Caption("Gerente");
    cbGerente->Visible(false);
    Edit1->PasswordChar('#');

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    OnMove = [this](TObject* s) { FormMoved(s); };
    Edit1->OnEnter = [this](TObject* s) { Edit1Enter(s); };
    Edit1->OnKeyPress = [this](TObject* s, Char& k) { Edit1KeyPress(s, k); };
}

TfrmCadastroDeSenhaDeNivelPersonalizado::~TfrmCadastroDeSenhaDeNivelPersonalizado()
{
    if (frmCadastroDeSenhaDeNivelPersonalizado == this)
        frmCadastroDeSenhaDeNivelPersonalizado = nullptr;
}

bool TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcessoPrivilegio(TForm* pForm, const std::string& pModulo,
                                                                       const std::string& pPrivilegio,
                                                                       const std::string& pTexto, bool pShowErro)
{
    core::Form_CriarSeNil(frmCadastroDeSenhaDeNivelPersonalizado, 3);
    auto* f = frmCadastroDeSenhaDeNivelPersonalizado;
    f->Lbl_Modulo->Caption(pModulo);
    f->Lbl_Privilegio->Caption(pPrivilegio);
    f->Lbl_Menssagem->Caption(pTexto);
    f->cbGerente->Checked(false);
    f->vShowErro = pShowErro;
    const int resultado = core::MostraModal(pForm, f, false);
    Application->ProcessMessages();
    Application->BringToFront();
    return resultado == mrOk;
}

bool TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(TForm* pForm, const std::string& pModulo,
                                                             const std::string& pTexto, bool pShowErro)
{
    return VerificaAcessoPrivilegio(pForm, pModulo, "entrar", pTexto, pShowErro);
}

bool TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaGerente(TForm* pForm, const std::string& pTexto)
{
    core::Form_CriarSeNil(frmCadastroDeSenhaDeNivelPersonalizado, 3);
    auto* f = frmCadastroDeSenhaDeNivelPersonalizado;
    f->Lbl_Modulo->Caption("cbGerente");
    f->Lbl_Privilegio->Caption("entrar");
    f->Lbl_Menssagem->Caption(pTexto.empty() ? "Informe o usuario" : pTexto);
    f->cbGerente->Checked(true);
    const int resultado = core::MostraModal(pForm, f, false);
    Application->ProcessMessages();
    Application->BringToFront();
    // A refusal (mrNo) is no consent.
    return resultado == mrOk;
}

bool TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso_ComparaLogin(TForm* pForm, const std::string& pModulo,
                                                                          const std::string& pNivel)
{
    if (!VerificaAcesso(pForm, pModulo, "É necessário autorização de nível\r\n\"" + pNivel + "\"!", true))
        return false;
    if (StrToIntDef(frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario, -1) != vCodUsr) {
        core::Msg_Informacao("Usuário selecionado não confere com o usuário logado!", core::cCaixaPadrao);
        return false;
    }
    return true;
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::FormCreate(TObject*)
{
    vShowErro = true;
    Lbl_Menssagem->Alignment(taCenter);
    Lbl_Menssagem->Layout(tlCenter);
    Lbl_Menssagem->WordWrap(true);
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::FormShow(TObject*)
{
    AplicarVisual({pnlMensagem, pnlConteudo});
    vMsgErro.clear();
    vNegado = false;
    vTentativasAutorizacao = 0;
    V_Usuario.clear();
    // Also here: a consent of the previous request must not carry over.
    V_GERENTE = false;
    Edit1->Clear();
    edSenha->Clear();
    Edit1->SetFocus();
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::FormActivate(TObject*)
{
    // The window system may report the activation late: never over an answer already given.
    if (Visible() && ModalResult() == mrNone)
        V_GERENTE = false;
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::FormPaint(TObject*)
{
    if (Visible() && Enabled())
        BringToFront();
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::FormCloseQuery(TObject*, bool&)
{
    Hide();
    vShowErro = true;
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::FormMoved(TObject*)
{
    // Putting it back moves it again.
    if (m_movendo)
        return;
    m_movendo = true;
    core::FormDentroDaTela(this);
    m_movendo = false;
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::Edit1Enter(TObject*)
{
    Edit1->SelectAll();
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::Edit1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (Edit1->Text().find('_') != std::string::npos)
        btnOKClick(btnOK);
    else
        edSenha->SetFocus();
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::Negar(const std::string& mensagem, core::TCaixa caixa)
{
    vMsgErro = mensagem;
    if (vShowErro)
        core::Msg_Erro(vMsgErro, caixa);
    vNegado = true;
    ModalResult(mrNo);
}

bool TfrmCadastroDeSenhaDeNivelPersonalizado::ConfereUsuario(TFDQuery& q, int& codigo)
{
    const bool campoUnico = Edit1->Text().find('_') != std::string::npos;
    const TAutorizacaoUsuario r = Autorizacao_ConfereUsuario(q, Edit1->Text(), edSenha->Text(), vCfg_LOJA);
    if (r.situacao != TAutorizacaoUsuario::auCodigoVazio)
        Edit1->Text(r.textoCodigo);
    switch (r.situacao) {
    case TAutorizacaoUsuario::auAceito:
        codigo = r.codigo;
        return true;
    case TAutorizacaoUsuario::auCodigoVazio:
        core::Msg_Informacao(r.mensagem, core::cCaixaPadrao);
        Edit1->SetFocus();
        return false;
    case TAutorizacaoUsuario::auCodigoInvalido:
        core::Msg_Informacao(r.mensagem, core::cCaixaEstreita);
        Edit1->Clear();
        Edit1->SetFocus();
        return false;
    case TAutorizacaoUsuario::auSenhaInvalida:
        edSenha->Clear();
        break;
    case TAutorizacaoUsuario::auRecusado:
        break;
    }
    if (Autorizacao_TentativaEsgotada()) {
        Negar(r.mensagem + "\r\n" + "Número de tentativas esgotado!", core::cCaixaPadrao);
        return false;
    }
    core::Msg_Erro(r.mensagem, core::cCaixaPadrao);
    if (campoUnico) {
        Edit1->Clear();
        Edit1->SetFocus();
    } else {
        edSenha->SetFocus();
    }
    return false;
}

void TfrmCadastroDeSenhaDeNivelPersonalizado::btnOKClick(TObject*)
{
    if (!DmMasterFireDAC)
        return;
    core::TSqlFDQueryLocal q(DmMasterFireDAC->ConexaoPrincipal);
    int codigo = 0;
    if (!ConfereUsuario(*q, codigo))
        return;
    const TAutorizacaoPrivilegio p =
        Autorizacao_Privilegio(*q, codigo, Lbl_Modulo->Caption(), Lbl_Privilegio->Caption());
    if (cbGerente->Checked() ? !p.linhas : !p.acesso) {
        Negar("Acesso Negado! - Usuario não possui autorização!", core::cCaixaEstreita);
        return;
    }
    V_GERENTE = cbGerente->Checked() ? p.acesso : Acesso_ModuloDireitoUsuario(codigo, "cbGerente", "entrar");
    V_Usuario = Edit1->Text();
    ModalResult(mrOk);
}

} // namespace shell
