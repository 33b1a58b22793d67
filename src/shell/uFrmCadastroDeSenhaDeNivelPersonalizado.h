// uFrmCadastroDeSenhaDeNivelPersonalizado.h - the supervisor's consent on the spot: an operator code and
// password of someone who holds a privilege on one or more module keys. Nobody logs in: the caller learns
// who consented. Created on first use into its global and kept for the rest of the run.
#pragma once
#include "plataforma/dados/fd.h"
#include "shell/uFrmSenhaDialogo.h"
#include <string>

namespace shell {

// Failed user checks since the form was last shown; the third ends the request.
extern int vTentativasAutorizacao;
constexpr int cAutorizacao_Tentativas = 3;

// "senha_codigo" typed into the code field alone: the password before the first "_", the code after it.
// False (nothing changed) when the text has no "_".
bool Autorizacao_CampoUnico(const std::string& pTexto, std::string& pCodigo, std::string& pSenha);

// The user check of a typed code and password.
struct TAutorizacaoUsuario {
    enum TSituacao {
        auAceito,
        auCodigoVazio,     // not counted as an attempt
        auCodigoInvalido,  // not counted as an attempt
        auSenhaInvalida,   // counted
        auRecusado,        // unknown, inactive or bound to another store: counted
    };
    TSituacao situacao = auCodigoVazio;
    std::string mensagem;
    int codigo = 0;
    std::string textoCodigo;  // what the code field shows afterwards: the code alone, in lower case
};
// The user check of what was typed: the code field (or "senha_codigo" in it alone) and the password. Accepted
// is the active user of the code whose stored password matches, and who is not bound to a store other than
// pLoja (a user with USUARIO.LOJA set authorises in that store only).
TAutorizacaoUsuario Autorizacao_ConfereUsuario(TFDQuery& q, const std::string& pCampoCodigo,
                                               const std::string& pSenha, const std::string& pLoja);
// Counts a refused check; true when it was the last one allowed.
bool Autorizacao_TentativaEsgotada();

// The user's privilege on the keys (several separated by ","): any row for them, and whether one has "S" in
// the column. Without rows the access is granted for "frmDevolucaoParaFabricaConsisteEstoque" only. A column
// outside the rights list grants nothing.
struct TAutorizacaoPrivilegio {
    bool linhas = false;
    bool acesso = false;
};
TAutorizacaoPrivilegio Autorizacao_Privilegio(TFDQuery& q, int pCodigo, const std::string& pModulos,
                                              const std::string& pPrivilegio);

class TfrmCadastroDeSenhaDeNivelPersonalizado : public TFrmSenhaDialogo {
public:
    explicit TfrmCadastroDeSenhaDeNivelPersonalizado(TComponent* AOwner);
    ~TfrmCadastroDeSenhaDeNivelPersonalizado() override;

    // The requests, on the global instance (made on first use). True when a user with the privilege
    // consented (mrOk); the caller then reads V_Usuario, V_GERENTE and vNegado.
    static bool VerificaAcessoPrivilegio(TForm* pForm, const std::string& pModulo, const std::string& pPrivilegio,
                                         const std::string& pTexto, bool pShowErro);
    static bool VerificaAcesso(TForm* pForm, const std::string& pModulo, const std::string& pTexto, bool pShowErro);
    // Manager mode on "cbGerente": a refusal (mrNo) answers false like a cancel.
    static bool VerificaGerente(TForm* pForm, const std::string& pTexto);
    // The logged-in user himself must consent.
    static bool VerificaAcesso_ComparaLogin(TForm* pForm, const std::string& pModulo, const std::string& pNivel);

    bool V_GERENTE = false;
    std::string V_Usuario;
    bool vNegado = false;
    std::string vMsgErro;
    bool vShowErro = true;

    TPanel* pnlMensagem;
    TLabel* Lbl_Menssagem;
    TLabel* Lbl_Modulo;
    TLabel* Lbl_Privilegio;
    TCheckBox* cbGerente;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormMoved(TObject* Sender);
    void Edit1Enter(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, Char& Key);
    void btnOKClick(TObject* Sender) override;

private:
    // False when the check refused (the form stays open or ends with mrNo).
    bool ConfereUsuario(TFDQuery& q, int& codigo);
    void Negar(const std::string& mensagem, core::TCaixa caixa);
    bool m_movendo = false;
};

extern TfrmCadastroDeSenhaDeNivelPersonalizado* frmCadastroDeSenhaDeNivelPersonalizado;

} // namespace shell
