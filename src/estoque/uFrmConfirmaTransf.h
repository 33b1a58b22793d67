// uFrmConfirmaTransf.h - the transfer-control screen "Controle de transferências.": the destination store lists the
// transfers sent to it, confirms their reception (whole, or item by item through the goods conference) and prints
// their control report. Opened by the main menu and by the notice board. The statements, the rows written and the
// report are uConfirmaTransfRegras, uConfirmaTransfGravar and uRelatControleTransf; the screen reads its controls,
// calls them and shows their answers.
#pragma once
#include "estoque/uConfirmaTransfGravar.h"
#include "estoque/uConfirmaTransfRegras.h"
#include "estoque/uRelatControleTransf.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace estoque {

class TFrmConfirmaTransf : public TForm {
public:
    explicit TFrmConfirmaTransf(TComponent* AOwner);
    ~TFrmConfirmaTransf() override;

    // Opened from the notice board: the destination is the station's store and cannot change, the filter and
    // print panels are hidden. Set by the opener before the show.
    bool pAviso = false;
    TForm* vChamadoPeloForm = nullptr;
    int vHeightMax = 0, vWidthMax = 0;

    // Open transfers, received ones, and the items of each (the items of every transfer looked at since the last
    // search, filtered to the current one).
    TClientDataSet cdsPedi01Aberto, cdsPedi01, cdsMovi01Aberto, cdsMovi01;
    std::unique_ptr<TRelatControleTransf> RelatControleTransf;

    TPanel *pnlTitulo, *pnlFiltro, *pnlImprimir, *pnlBotoes, *pnlLegenda;
    TImage* imgTitulo;
    TLabel* lblTitulo;
    TRadioGroup* rgPedido;  // "Pedido" / "Nº Controle"
    TEdit* edtPedido;
    TRadioGroup *RGLojaOrigem, *RGLojaDestino;
    TComboBox *ComboLojaOrigem, *ComboLojaDestino;
    TDateEdit *edtImpData1, *edtImpData2;
    TRadioGroup* rgEstado;  // "Abertos", "Baixados", "Todos"
    TBitBtn* btnImprimir;
    TPageControl* PageControl1;
    TTabSheet *tsAberto, *tsBaixado;
    TDateEdit* edtAPartirDe;
    TBitBtn* btnPesquisarAberto;
    TDBGrid *grdPedi01Aberto, *grdMovi01Aberto;
    TDateEdit *edtData1, *edtData2;
    TBitBtn* btnPesquisarBaixado;
    TDBGrid *grdPedi01, *grdMovi01;
    TShape *shpPendente, *shpParcial, *shpAtendido;
    TBitBtn *btnConfirmar, *btnSair;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // Enter in a field: the next field of the screen that can take the focus.
    void ProximoControle();

    // Mode 0 "Em Aberto", 1 "Baixada(s)".
    void PesquisarTransferencias(TConfirmaTransfModo pModo);
    void CarregarItensTransf(TConfirmaTransfModo pModo);
    // Enter or a double click on an open transfer (whole-transfer mode).
    void MarcarTransferencia();
    void btnConfirmarClick(TObject* Sender);
    // A click on the confirm-button column of the current transfer (item mode).
    void ConferirTransferencia();
    // After a partial reception: the counted quantities added to the transfer and its items; false when an item
    // was not found (reported).
    bool AtualizarConfirmados(const std::vector<TConfirmaTransfContado>& pLinhas);
    void btnImprimirClick(TObject* Sender);

    // The search values the controls hold.
    TConfirmaTransfFiltro Filtro(TConfirmaTransfModo pModo) const;
    TRelatControleTransfFiltro FiltroRelatorio() const;
    bool PorItem() const;

private:
    void Grade(TDBGrid* g, TDataSet& ds, std::unique_ptr<TDataSetModel>& m);
    void PintarCelula(TDBGrid* g, const TRect& r, int col, TColumn* c, TGridDrawState st);
    void Dimensionar();
    std::unique_ptr<TDataSetModel> m_pedi01Aberto, m_pedi01, m_movi01Aberto, m_movi01;
};

extern TFrmConfirmaTransf* FrmConfirmaTransf;

// Whether the transfer control may open now: the business date is the server's date, and a user held to one
// store (the right "ResumodoDiaPorOperador" with a store of their own) is at that store's station. Store codes
// are compared as texts ("1" is not "01"); a held user without a store is held to none.
bool ConfirmaTransf_Permitido(TDateTime dataHoje, TDateTime dataServidor, bool soLojaPropria,
                              const std::string& lojaUsuario, const std::string& lojaEstacao);

// Shows the transfer-control screen over the calling form; true when it was shown. pAviso: opened from the notice
// board, locked to the station's store, the open transfers searched before the show. A refusal shows its message.
bool ConfirmaTransf_Abrir(TForm* pChamadoPeloForm, bool pAviso);

} // namespace estoque
