// uFrmLoginAlterarSenha.h - a user changes his own password: from the menu (typing the current one first) or
// at the login when it has expired. With expiry on every change goes into the history USUARIO_EXPIRA, which
// dates the password and forbids reusing an earlier one; every change leaves an audit row.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <string>

namespace shell {

// The password change of the logged-in user, asking the current password (menu "Alteração de senha").
void AlterarSenha_UsuarioAtual(TForm* pForm);
// True when expiry is off, the password has not expired, or the user saved a new one at the login.
bool AlterarSenha_SeExpirada(TForm* pFormLogin, int pCodUsr);
// Creates the form for the user, shows it modally over pForm and releases it.
void AlterarSenha_Abrir(TForm* pForm, int pCodUsr, bool pDigitarSenhaAtual);
// The user must change the password (on the main connection, for the business date vDataHoje).
bool AlterarSenha_Expirou(int pCodUsr);
// The same on a connection, months of validity and business date given. No history at all counts as expired.
bool AlterarSenha_ExpirouEm(TIBCConnection& conexao, int pCodUsr, int meses, TDateTime dataHoje);

// The stored passwords of the user's history, newest first; without history the current USUARIO.SENHA stands in.
bool AlterarSenha_HistoricoCarregar(TIBCQuery& q, int pCodUsr, core::TDynamicStringArray& historico);
// The new password matches an entry of the history: by SenhaConfere, or as a digest written in capitals.
bool AlterarSenha_UsadaAntes(const core::TDynamicStringArray& historico, const std::string& pSenhaNova);
// Writes the salted form of the new password in USUARIO and, with historico, a USUARIO_EXPIRA row; in q's
// transaction, with the close-on-error rule of the SQL layer.
bool AlterarSenha_Gravar(TIBCQuery& q, TIBCTransaction& tr, int pCodUsr, const std::string& pSenhaNova,
                         bool historico);
// The audit row of the change: that the password changed, never a digest of either.
bool AlterarSenha_Auditar(TIBCQuery& q, int pCodUsr);
// Runs trabalho with a query in a transaction of its own on the connection, made for the duration: committed
// when trabalho answers true, rolled back when it answers false or throws. False when it could not start or
// its commit failed (reported as the stack reports it).
bool Senha_EmTransacao(TIBCConnection& conexao,
                       const std::function<bool(TIBCQuery& q, TIBCTransaction& tr)>& trabalho);

class TFrmLoginAlterarSenha : public TForm {
public:
    explicit TFrmLoginAlterarSenha(TComponent* AOwner);
    ~TFrmLoginAlterarSenha() override;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlTitulo;
    TLabel* lblTitulo;
    TPanel* pnlConteudo;
    TPanel* pnlBotoes;
    TImage* imgSenha;
    TLabel* lblSenhaAtual;
    TLabel* lblSenhaNova;
    TLabel* lblSenhaNovaConfirmacao;
    TEdit* edtSenhaAtual;
    TEdit* edtSenhaNova;
    TEdit* edtSenhaNovaConfirmacao;
    TBitBtn* btnOK;
    TBitBtn* btnCancelar;

    int vPOperador = 0;               // user whose password changes
    bool vDigitarSenhaAtual = true;   // the current password is asked
    core::TDynamicStringArray vHistSenha;  // earlier stored passwords, for one showing

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

private:
    bool Valida(TIBCQuery& q);
    bool GravaSenha(TIBCQuery& q, TIBCTransaction& tr);
    bool GravaAuditoria(TIBCQuery& q);
    bool Recusar(TEdit* campo, const std::string& texto);
    bool m_historicoLido = false;
};

extern TFrmLoginAlterarSenha* FrmLoginAlterarSenha;

} // namespace shell
