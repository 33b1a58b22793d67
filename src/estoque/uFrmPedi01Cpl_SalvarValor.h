// uFrmPedi01Cpl_SalvarValor.h - the dialog that asks for an order's final value and keeps the difference to the
// order's total as a complement of the order (the simulated discount of its NF-e), with the rules it hands the
// work to: the value it starts at, the limits of the value typed, and the write.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uPedi01Cpl.h"
#include <string>
#include <vector>

namespace estoque {

inline constexpr const char* cMsgSalvarValorMaior = "O valor digitado é maior que o valor máximo permitido!";
inline constexpr const char* cMsgSalvarValorMenor = "O valor digitado é menor que o valor mínimo permitido!";
inline constexpr const char* cPedi01CplCampoDesconto = "Desconto";

// The value the dialog shows first: the default value less the discount already stored for the order and module.
Currency Pedi01CplSalvarValor_Inicial(const std::string& pPedido, shell::TPedi01Cpl_Modulo pModulo, Currency pPadrao);

enum class TSalvarValor { Gravado, AcimaDoMaximo, AbaixoDoMinimo, NaoGravado };
// A typed value within the limits: the discount (default value less the value, cut to cents) written as the
// order's "Desconto" of the module, replacing the one stored. NaoGravado when the write failed (its box shown).
TSalvarValor Pedi01CplSalvarValor_Gravar(const std::string& pPedido, shell::TPedi01Cpl_Modulo pModulo,
                                         Currency pPadrao, Currency pValor, Currency pMinimo, Currency pMaximo);

// The value of the check box of profile QUX: the default value when ticked, else the cost plus 5 %.
Currency Pedi01CplSalvarValor_DaConferencia(bool pMarcado, Currency pPadrao, Currency pCusto);

class TFrmPedi01Cpl_SalvarValor : public TForm {
public:
    explicit TFrmPedi01Cpl_SalvarValor(TComponent* AOwner);
    ~TFrmPedi01Cpl_SalvarValor() override;

    std::string vPedido;
    shell::TPedi01Cpl_Modulo vModulo = shell::pcGeral;
    Currency vValueDefault, vValueDefaultCusto;
    // The limits of the value edit, set at the show.
    Currency vValorMinimo, vValorMaximo;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlPrincipal, *pnlMensagem, *pnlValorNumerico;
    TLabel *lblPnlCaption, *lblMensagem, *lblValorNumerico;
    TSpeedButton* btnClose;
    TCurrencyEdit* edtValorNumerico;
    TCheckBox* cbCheckConf;
    TBitBtn *btnOK, *btnCancelar;

    // The dialog over the calling form for the order (Form_CriarSeNil, the shade): true when it closed with OK;
    // released in every case.
    static bool Abrir(TForm* pChamadoPeloForm, const std::string& pPedido, Currency pValueDefault,
                      shell::TPedi01Cpl_Modulo pModulo);
    static bool AbrirCusto(TForm* pChamadoPeloForm, const std::string& pPedido, Currency pValueDefaultCusto,
                           Currency pValueDefault, shell::TPedi01Cpl_Modulo pModulo);

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void GeralKeyPress(TObject* Sender, Char& Key);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void cbCheckConfClick(TObject* Sender);
    void pnlCaptionMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

private:
    static bool Mostrar(TForm* pChamadoPeloForm, const std::string& pPedido, Currency pValueDefaultCusto,
                        Currency pValueDefault, shell::TPedi01Cpl_Modulo pModulo);
};

extern TFrmPedi01Cpl_SalvarValor* FrmPedi01Cpl_SalvarValor;

} // namespace estoque
