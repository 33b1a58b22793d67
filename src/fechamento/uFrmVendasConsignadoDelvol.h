// uFrmVendasConsignadoDelvol.h - "Devolver consignado": the search of the consignments of the station's store, the
// return page where the cashier says what came back, and the consignment kept in memory until the sale that
// settles it is saved. The search, the row rules and the code reads live in uConsignadoPesquisa and
// uConsignadoDevolucao.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "fechamento/uConsignadoAcerto.h"
#include "fechamento/uConsignadoDevolucao.h"
#include "fechamento/uConsignadoPesquisa.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace fechamento {

class TFrmVendasConsignadoDelvol : public TForm {
public:
    explicit TFrmVendasConsignadoDelvol(TComponent* AOwner);
    ~TFrmVendasConsignadoDelvol() override;

    // ---- page 0 "Pesquisa"
    TPanel *pnlCaption, *pnlFiltro, *PnlFiltroData, *Panel2, *pnlPesquisaRodape, *pnlPesquisaBotoes;
    TLabel *lblPnlCaption, *lblVendaAte, *lblLegDevolvido, *lblLegPendente;
    TSpeedButton* btnClose;
    core::TMoldura Moldura;
    TNotebook* Notebook1;
    TCheckBox *cbFiltroData, *cbConsStatusDevolvido, *cbConsStatusPendente;
    TComboBox *cbFiltroDataIntevaloTipo, *ComboLOJA, *cbxOpcoes;
    TDateEdit *Data1, *Data2;
    TEdit* Procura;
    TBitBtn *btnPesquisar, *btnImprimir, *btnOK, *btnCancelar;
    TDBGrid *DBGrid1, *DBGrid4;
    TShape *shpLegDevolvido, *shpLegPendente;
    TImage *imgLegDevolvido, *imgLegPendente;

    // ---- page 1 "Consignado"
    TPanel *pnlMovi01Cab, *Pnl_Rodape, *pnlMovi01Menu;
    TDBEdit *dbPedi01Pedido, *dbPedi01Data, *dbPedi01Clie01Nome, *dbPedi01Bruto, *dbPedi01Desconto, *dbPedi01Liquido;
    TLabel *LblMsgProdASerDevol, *lblQt;
    TDBGrid* DBGrid2;
    TCheckBox* cbMarcarTodas;
    TEdit *edtSomaQtdade, *edtSomaTotal, *edtSomaQtdadeDevolvido, *edtSomaTotalDevolvido, *edtSomaQtdadeSol,
        *edtSomaTotalSol;
    TEdit* edProduto;
    TBitBtn *BtnConsulta, *btnMovi01OK, *btnMovi01Cancelar;

    // Set before each showing.
    TForm* vChamadoPeloForm = nullptr;
    // The consignment being returned; empty when none is pending (settled here, or none chosen).
    std::string vPedido;
    // The sale order that settles it.
    std::string vPedidoVenda;
    // Quantity factor of the next code read on the return page.
    double Quantidade = 1;
    // Running sums of the loaded rows: consigned, returned and kept.
    double vSomaQtdade = 0, vSomaQtdadeDevolvido = 0, vSomaQtdadeSol = 0;
    Currency vSomaTotal, vSomaTotalDevolvido, vSomaTotalSol;

    // The consignments found (current row: the one opened), their items as loaded, the items the customer keeps
    // and the barcodes of the loaded items.
    TVirtualTable cdsPedi01, cdsMovi01, cdsMovi01Vender, cdsListCodBarra;

    // ---- handlers
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormDestroy(TObject* Sender);
    void GeralEnter(TObject* Sender);
    void GeralExit(TObject* Sender);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void GeralKeyPress(TObject* Sender, Char& Key);
    void cbxOpcoesChange(TObject* Sender);
    void cbFiltroDataClick(TObject* Sender);
    void cbFiltroDataIntevaloTipoChange(TObject* Sender);
    void Data1Exit(TObject* Sender);
    void btnPesquisarClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnImprimirClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    // The cells' colours: white, the status column of the list (DBGrid1) and the returned and sold quantities of
    // the items (DBGrid4) in the colour of the consignment's status legend.
    void DBGrid1DrawColumnCell(TObject* Sender, int Row, TColumn* Column, TGridDrawState State, TColor& Fundo,
                               TColor& Fonte);
    void DBGrid4DrawColumnCell(TObject* Sender, int Row, TColumn* Column, TGridDrawState State, TColor& Fundo,
                               TColor& Fonte);
    void cdsPedi01AfterScroll(TDataSet& DataSet);
    void cdsPedi01BeforePost(TDataSet& DataSet);
    void cdsMovi01BeforePost(TDataSet& DataSet);
    void DBGrid2DblClick(TObject* Sender);
    void cbMarcarTodasClick(TObject* Sender);
    void edProdutoKeyPress(TObject* Sender, Char& Key);
    void BtnConsultaClick(TObject* Sender);
    void btnMovi01OKClick(TObject* Sender);
    void btnMovi01CancelarClick(TObject* Sender);

    // The printed declaration of the consignment pPedido (the selected order's customer, seller, discount and
    // items), marked as a reprint, never its NF-e; true when printed.
    bool ConsignadoDeclaracaoReimprimir(TForm* pChamadoPeloForm, const std::string& pPedido);

    // ---- internal operations
    void ConsignadoLimpar();
    bool Movi01Carregar(const std::string& pPedido);
    void Pesquisar();
    void QuantidadeDefinir(double pQuantidade, bool pLimparProduto);
    void VenderListaMontar();
    // Height, width and the focus of the page shown.
    void Tamanho();
    // The message strip of the search page.
    core::TMsgScreenDialogs* MsgScreenDialogs() const { return vMsgScreenDialogs; }
    // What the search page's controls ask for.
    TConsignadoFiltro Filtro() const;

private:
    void SomasMostrar();
    void FocarDevolver();
    void MarcarLinha(bool pMarcar);
    void CodigoProcessar();
    std::vector<std::string> aCampos;
    std::vector<int> aTam;
    int vHeightMax = 0, vWidthMax = 0;
    bool vPrimeiraVez = true;
    bool vCarregando = false;
    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;
    std::unique_ptr<TDataSetModel> m_modeloPedi01, m_modeloMovi01;

    // ==== settlement (ConsignadoVendaConfirmCds, ConsignadoConcluirSalvar, ConsignadoConcluirImprimir,
    // ConsignadoConcluirFim): kept in this block; the rules are TConsignadoAcerto's (uConsignadoAcerto).
public:
    // Before a closing opens: the marked quantities brought in line with the sale's item list pVendasItem (with
    // pAcertarAsInconsistencias); true.
    bool ConsignadoVendaConfirmCds(TForm* pChamadoPeloForm, const vendas::TCupomFiscal& pVendasItem,
                                   bool pAcertarAsInconsistencias);
    // The pending consignment settled by the sale pPedidoVenda (empty: none) on pQuery in the caller's
    // transaction, never committed here; false (told) when the header row is not the consignment or an update
    // failed, and the caller rolls back. True, writing nothing, when none is pending.
    bool ConsignadoConcluirSalvar(TIBCQuery& pQuery, const std::string& pPedidoVenda);
    // The return's NF-e (true only when it was issued) or its receipt (false when the print failed); true with
    // nothing pending or nothing returned.
    bool ConsignadoConcluirImprimir(TForm* pChamadoPeloForm);
    // The settled consignment leaves the list and the working state is cleared; true.
    bool ConsignadoConcluirFim();

private:
    TConsignadoAcerto Acerto();
    // ==== end of the settlement block
};

extern TFrmVendasConsignadoDelvol* FrmVendasConsignadoDelvol;

} // namespace fechamento
