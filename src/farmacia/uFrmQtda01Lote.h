// uFrmQtda01Lote.h - the lot screen of a sale item: the lots of the product's grade in the store, and the
// prescription of a controlled medicine sold from the chosen lot.
#pragma once
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace farmacia {

// What the screen is opened for.
enum TQtda01LoteModo { TpVenda };

class TfrmQtda01Lote : public TForm {
public:
    explicit TfrmQtda01Lote(TComponent* AOwner);
    ~TfrmQtda01Lote() override;

    // Lists the lots of the product and grade in the store (those with stock first by expiry) and shows the screen;
    // true when confirmed with a lot chosen. pQtdeMax 0: no limit; pIdLotePadrao empty: none chosen beforehand.
    bool Abrir(TForm* pChamadoPeloForm, TQtda01LoteModo pModo, double pQtdeMax, const std::string& pIdLotePadrao,
               const std::string& pLoja, const std::string& pNumero, const std::string& pCodProd);

    void setPrescritor_Conselho(const std::string& pConselho);
    void setProd01_RegistroMS(const std::string& pRegistroMS);
    void setProd01_UnFarm(const std::string& pUnFarm);
    void setProd01_FarmRec(const std::string& pFarmRec);
    void setProd01_FarmUso(const std::string& pFarmUso);

    // Lots: Id, NLote, DFab, DVal, Estoque; positioned on the chosen one.
    TVirtualTable cdsQtda01Lote;
    TDBGrid* DBGrid1;
    TLabel *lblProduto, *lblConselho, *lblRegistroMS, *lblUnFarm, *lblFarmRec, *lblFarmUso;
    TEdit *edtPrescritor_IdPrescritor, *edtPaciente_Cid, *edtSngpc_NNotifMed;
    TDateTimePicker* edtSngpc_DPrescrMed;
    // "S" or "N"; no choice leaves it empty.
    TComboBox* edtSngpc_usoProlongado;
    TButton *btnOk, *btnCancelar;

private:
    void btnOkClick();
    std::unique_ptr<TDataSetModel> m_modelo;
};

} // namespace farmacia
