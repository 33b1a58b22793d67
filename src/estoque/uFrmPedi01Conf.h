// uFrmPedi01Conf.h - the goods conference "Conferência de Mercadorias": the goods of one or more orders counted
// by scanning barcodes or typing product codes against the quantities of their items; by its kind "&OK" stores
// the counts, makes a transfer out of a pre-transfer or hands the counted lines back to its caller. The rules
// are those of uPedi01ConfRegras, the reads and writes those of uPedi01ConfDados.
//
// A caller that reads the results (the confirmation of received transfers) makes the dialog itself:
//   core::Form_CriarSeNil(FrmPedi01Conf, 3); FrmPedi01Conf->setListPedidos(...); ->setTipoConf(Tp3Confirma);
//   ->setChamadoPeloForm(this); core::MostraModal(this, FrmPedi01Conf, true) == mrOk -> getConf...(); Release.
// Tests play the operator through ModalTeste::Registrar<TFrmPedi01Conf>: keys into edProduto (a scanner types),
// then BtnOk or BtnCancelar clicked.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "estoque/uPedi01ConfRegras.h"
#include "plataforma/dados/grade.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace estoque {

class TFrmPedi01Conf : public TForm {
public:
    explicit TFrmPedi01Conf(TComponent* AOwner);
    ~TFrmPedi01Conf() override;

    void setChamadoPeloForm(TForm* pForm) { vChamadoPeloForm = pForm; }
    void setListPedidos(const std::vector<std::string>& pPedidos) { vListPedidos = pPedidos; }
    void setTipoConf(TFrmPedi01Conf_Tipo pTipo) { vTipoConf = pTipo; m_regras.vTipoConf = pTipo; }

    // Results of the last difference check: one element per line counted above zero, in table order.
    const std::vector<std::string>& getConfCodProd() const { return m_regras.vListConfCodProd; }
    const std::vector<std::string>& getConfNumero() const { return m_regras.vListConfNumero; }
    // Lot ids as text, empty for a product without lots.
    const std::vector<std::string>& getConfIdLote() const { return m_regras.vListConfIdLote; }
    const std::vector<std::string>& getConfProd01Descr() const { return m_regras.vListConfProd01Descr; }
    const std::vector<double>& getConfQtdade() const { return m_regras.vListConfQtdade; }
    const std::vector<double>& getConfQtdadeConf() const { return m_regras.vListConfQtdadeConf; }
    int getConfQtConfimada() const { return m_regras.vListConfQtConfimada; }
    int getConfQtNaoConfimada() const { return m_regras.vListConfQtNaoConfimada; }
    int getConfQtMenor() const { return m_regras.vListConfQtMenor; }
    int getConfQtMaior() const { return m_regras.vListConfQtMaior; }

    // The lines, the counters and the state of the count.
    TPedi01ConfRegras& Regras() { return m_regras; }
    TVirtualTable& cdsMovi01Conf() { return m_regras.cdsMovi01Conf; }

    // Handlers and the routines of the dialog.
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void CarregarConferencia();
    void edProdutoKeyPress(TObject* Sender, Char& Key);
    void edProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edtLocateRefeKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void BtnOkClick(TObject* Sender);
    void BtnCancelarClick(TObject* Sender);
    void BtnLimparClick(TObject* Sender);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid1CellClick(TColumn* Column);
    // The colours of a cell of line Row.
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    // The background of a cell of line Row (the legend's colours).
    TColor CorDaCelula(int Row, TColumn* Column);
    bool ConferenciaIncompleta(bool pMensagem);
    bool VerificarDiferencas(bool pMensagem);

    // Controls.
    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel *PnlExplicacao, *PnlProduto, *PnlGrade, *PnlTotais, *PnlLegenda;
    TLabel *lblExplicacao, *lblProduto, *lblLocateRefe;
    TEdit* edProduto;
    TEdit* edtLocateRefe;
    TDBGrid* DBGrid1;
    TLabel *lblTotQtdade, *lblTotQtdadeConf, *lblTotDiferenca;
    TEdit *edTotQtdade, *edTotQtdadeConf, *edTotDiferenca;
    TShape *shpNaoAtendida, *shpAtendidaParcialmente, *shpAtendida, *shpAcima;
    TLabel *lblNaoAtendida, *lblAtendidaParcialmente, *lblAtendida, *lblAcima;
    TBitBtn *BtnOk, *BtnCancelar, *BtnLimpar;

    TForm* vChamadoPeloForm = nullptr;
    std::vector<std::string> vListPedidos;
    TFrmPedi01Conf_Tipo vTipoConf = TpNda;
    int vHeightMax = 0, vWidthMax = 0;

private:
    void TotaisMostrar();
    void ProdutoCores();
    void ContarTexto();
    void ColunasAjustar();
    bool m_contando = false;  // a refusal of the line rule goes back to the count, which shows it
    TPedi01ConfRegras m_regras;
    std::unique_ptr<TDataSetModel> m_modelo;
    TColor pEdProdutoColor = 0, pEdProdutoColorFont = 0;
};

extern TFrmPedi01Conf* FrmPedi01Conf;

// The orders the last conference stored; the transfer an import created.
extern std::vector<std::string> vPedi01Conf_PedidosGravados;

// Opens the conference of the orders in the kind over the calling form; true when it ended with its OK. Refused
// with its message when Movi01_Conf is missing, the list is empty or the kind is TpNda.
bool Pedi01Conf_Abrir(TForm* pChamadoPeloForm, const std::vector<std::string>& pListPedidos, TFrmPedi01Conf_Tipo pTipo);
// The same for one order.
bool Pedi01Conf_AbrirPedido(TForm* pChamadoPeloForm, const std::string& pPedido, TFrmPedi01Conf_Tipo pTipo);

} // namespace estoque
