// uFrmLoginDeAcesso.h - the login form, the gate between the start-up and the main form. Shown modally by the
// main form with its date preset; a cancel ends the program. The rules of the login are plain routines below
// the form, so they run without it.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace shell {

// The USUARIO row of the login.
struct TLoginUsuario {
    int codigo = 0;
    std::string nome, senha, gerente, loja;
};

// Where a refused step leaves the focus.
enum class TLoginCampo { Usuario, Senha, Data };

// A refused step: its box and the field to go back to.
struct TLoginRecusa {
    std::string texto;
    int largura = 0, altura = 0;
    TLoginCampo campo = TLoginCampo::Usuario;
};

// The chosen date may be used. temData: the field holds a date; without one only a station that does not ask
// for it passes.
bool Login_ConfereData(bool temData, TDateTime data, bool confirmaData, TDateTime dataComputador,
                       TLoginRecusa& recusa);
// The active user of that exact name in the query; false when there is none.
// leituraFalhou, when given, tells a failed read from a user not found.
bool Login_UsuarioLocalizar(TIBCQuery& usuario, const std::string& nome, TLoginUsuario& u,
                            bool* leituraFalhou = nullptr);
// The active user of that name whose stored password matches; false with the refusal otherwise.
bool Login_ConfereUsuarioSenha(TIBCQuery& usuario, const std::string& nome, const std::string& senha,
                               TLoginUsuario& u, TLoginRecusa& recusa);
// A user bound to a store (LOJA not empty) may log in only at that store.
bool Login_ConfereLoja(const TLoginUsuario& u, const std::string& lojaEstacao, TLoginRecusa& recusa);
// The stored value is to be brought to the salted form: not for the profile "ZKX", not before 20/01/2016, not
// when it is in that form already.
bool Login_SenhaRegravar(const std::string& senhaGravada, const std::string& perfil, TDateTime dataComputador);
// Writes the salted form of the typed password into the user's row, in a transaction of its own on the
// connection. False (rolled back) on a duplicate key or a connection still lost; any other failure ends the
// program after the SQL layer's message (EAbort).
bool Login_SenhaGravar(TIBCConnection& conexao, int codigo, const std::string& senha);
// The login state of the user: codes, name, manager flag, rights, business date; the computer's clock goes to
// the server's day when the chosen date lies before it.
void Login_EstadoGuardar(const TLoginUsuario& u, TDateTime data);
// "-JX" and "JUX" may not go back more than 3 days from the computer's date.
bool Login_DataRecuadaDemais(const std::string& empresa, TDateTime data, TDateTime dataComputador);

// Sets the computer's local clock to the day of Data at the time of day of Hora.
bool DataHora(TDateTime Data, TDateTime Hora);

class TfrmLoginDeAcesso : public TForm {
public:
    explicit TfrmLoginDeAcesso(TComponent* AOwner);
    ~TfrmLoginDeAcesso() override;

    TPanel* Panel2;
    TImage* imgFundo;
    TImage* imgLogo;
    TLabel* lblTitulo;
    TShape* shpUsuario;
    TShape* shpSenha;
    TShape* shpData;
    TPanel* pnlUsuario;
    TPanel* pnlSenha;
    TEdit* edUsuario;
    TEdit* edSenha;
    TDateEdit* DataHoje;
    TLabel* lblLoja;
    TMemo* MemoInformacao;
    TBitBtn* btnOK;
    TBitBtn* btnCancelar;

    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void DataHojeExit(TObject* Sender);

private:
    bool ConfereData();
    bool ConfereUsuarioSenha(TLoginUsuario& u);
    bool GuardaUsuario(const TLoginUsuario& u);
    void Recusar(const TLoginRecusa& recusa);
    bool DataEscolhida(TDateTime& data) const;
    void ProximoControle();
    void Arrastar(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    TWinControl* m_foco = nullptr;  // field of the last refusal
};

extern TfrmLoginDeAcesso* frmLoginDeAcesso;

} // namespace shell
