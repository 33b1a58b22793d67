// uFrmSenhaNivel2.h - the level-2 password: the code and password of an active user who holds "Nivel2".
// Its callers create it into its global, show it modally, treat mrCancel as refusal and release it.
#pragma once
#include "plataforma/dados/ibc.h"
#include "shell/uFrmSenhaDialogo.h"
#include <string>

namespace shell {

// Wrong passwords since the form was last shown: three are answered with a retry, the fourth ends it.
extern int vTentativasNivel2;
constexpr int cNivel2_Tentativas = 3;

enum TSenhaNivel2 {
    snVazio,          // no user typed
    snNaoCadastrado,  // no active user of that code with "Nivel2" entered as "S"
    snAceito,
    snSenhaInvalida,  // counted; try again
    snEsgotado,       // wrong again with the retries used up
};
// The answer to the typed user and password, read through q.
TSenhaNivel2 SenhaNivel2_Conferir(TIBCQuery& q, const std::string& pUsuario, const std::string& pSenha);

class TfrmSenhaNivel2 : public TFrmSenhaDialogo {
public:
    explicit TfrmSenhaNivel2(TComponent* AOwner);
    ~TfrmSenhaNivel2() override;

    void FormShow(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, Char& Key);
    void btnOKClick(TObject* Sender) override;
};

extern TfrmSenhaNivel2* frmSenhaNivel2;

} // namespace shell
