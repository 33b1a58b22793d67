// uFrmFechaDiaTessio.h - "Fecha dia" (the caller sets its caption): under the reserve rule the day's cash-float row
// of PEDI01 takes the amount that stays in the till for the next day and is marked closed by the user.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <optional>
#include <string>

namespace financeiro {

// The float row as the screen holds it (QryFundoCaixa).
struct TFechaDia {
    std::string Pedido, Tipo, Loja, Operador, LkOperador;
    TDateTime Data = 0;
    Currency VlFatu, Bruto, Retiradas;
    int QtParcela = 0;
    std::string PedidoOrigem;  // "Fechado" once closed
};

enum class TFechaDiaGravacao { Gravado, JaFechado, NaoGravado };

inline constexpr const char* kFechaDiaValorNegativo =
    "O valor que fica no caixa para o próximo dia não pode ser negativo!";

class TFechaDiaRegras {
public:
    // The first float of the date and store; unless the company is KZQ, of that operator only. Empty: none.
    static std::string FechaDiaTessio_Localizar(TDateTime pData, const std::string& pLoja, int pOperador);
    static bool Carregar(const std::string& pPedido, TFechaDia& pFundo);
    // The message of a day already closed.
    static std::string JaFechado(TDateTime pData);
    // The amount for the next day, "Fechado" and the closing user written to the row, committed at once. A row
    // closed meanwhile at another station is left as it is (JaFechado); a lost commit answer is asked of the row.
    static TFechaDiaGravacao Fechar(TFechaDia& pFundo, Currency pValor, int pUsuario);
};

class TFrmFechaDiaTessio : public TForm {
public:
    explicit TFrmFechaDiaTessio(TComponent* AOwner);
    ~TFrmFechaDiaTessio() override;

    // The business day to close: vDataHoje at creation, set by the caller before showing it otherwise.
    TDateTime vData = 0;
    TFechaDia vFundo;
    bool vCarregado = false;

    TPanel* pnlMenu;
    TSpeedButton *TbFecharDia, *TbGravar, *TbCancelar, *SbSair;
    TPanel* pnlDados;
    TEdit *DBEdtPedido, *DBEdtData, *DBEdtLoja, *DBEdtOperador;
    TSpeedButton* btnOperador;
    TEdit* DBEdtValor;  // RETIRADAS, "Vl.Caixa p/prox.dia"

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, Char& Key);
    void TbFecharDiaClick(TObject* Sender);
    void TbGravarClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);

private:
    void Mostrar();
    void Botoes(bool pEditando);
    // The typed amount (empty or not a number is 0).
    Currency Valor() const;
};

extern TFrmFechaDiaTessio* FrmFechaDiaTessio;

} // namespace financeiro
