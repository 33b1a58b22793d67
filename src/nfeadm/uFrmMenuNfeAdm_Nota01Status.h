// uFrmMenuNfeAdm_Nota01Status.h - the status history of one fiscal document ("histórico de status"): the rows of
// Nota01_Status of the document, read-only. The administration screen makes it with itself and shows it per
// document; the history of each document is read once and kept while the screen lives.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include <memory>
#include <string>

namespace core {
class TGradeLigada;
}

namespace nfeadm {

// The table of the histories asked for and how a document's rows get into it.
class TNota01StatusHistorico {
public:
    TNota01StatusHistorico();
    TVirtualTable cdsNota01Status;
    // Shows the document's rows; only a document that has none in the table yet is read from the database (its rows
    // in date, status, text and user order, appended). A failing read is told by the SQL routines; false then.
    bool Selecionar(TIBCConnection& pConexao, const std::string& pPedido, const std::string& pNumero,
                    const std::string& pModelo);
};

class TFrmMenuNfeAdm_Nota01Status : public TForm {
public:
    explicit TFrmMenuNfeAdm_Nota01Status(TComponent* AOwner);
    ~TFrmMenuNfeAdm_Nota01Status() override;

    TNota01StatusHistorico vHistorico;
    TVirtualTable& cdsNota01Status = vHistorico.cdsNota01Status;
    TPanel *pnlGrid, *pnlBotoes;
    TDBGrid* DBGrid1;
    TImage* Image1;
    TSpeedButton* btnOK;

    // The document whose history the form shows; the caller then shows the form modally.
    void setNota(const std::string& pPedido, const std::string& pNumero, const std::string& pModelo);

    void FormCreate(TObject* Sender);
    void btnOKClick(TObject* Sender);
    // Ctrl+Delete is swallowed: no row is ever deleted from the grid.
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    std::unique_ptr<core::TGradeLigada> m_grade;
};

extern TFrmMenuNfeAdm_Nota01Status* FrmMenuNfeAdm_Nota01Status;

} // namespace nfeadm
