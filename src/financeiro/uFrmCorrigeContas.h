// uFrmCorrigeContas.h - "Manutenção de Venda": a manager finds a finished sale, corrects its customer, seller,
// operator, discount, condition, document, boleto number, campaign and instalments, and saves it whole.
#pragma once
#include "financeiro/uFrmCorrigeContasRegras.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>

namespace cadastros {
// Declares the form on which a finished sale is searched, edited and saved. The rules and the
// copies of the sale live in Conta; the form holds the controls, three client datasets for the
// grids and the state that says which stage the user is in. Event handlers take the input, while
// the private Mostrar and Ler methods name the two directions between copies and controls.
// ParcelaAtual and ParcelaIr work with an index into the instalments, not with an instalment
// number.
class TfrmPesquisaDeVendas;
}

namespace financeiro {

// The stages of the screen; one value holds at a time, so searching, editing and choosing exclude
// each other.
enum class TCorrigeEstado { Pesquisando, Editando, Escolhendo };

class TFrmCorrigeContas : public TForm {
public:
    explicit TFrmCorrigeContas(TComponent* AOwner);
    ~TFrmCorrigeContas() override;

    // The rules and the screen's copies of the sale.
    TCorrigeContas Conta;
    // A new form starts in the search stage, which fits a Conta that has no sale loaded yet.
    TCorrigeEstado Estado = TCorrigeEstado::Pesquisando;
    // What the grids show of the copies.
    TClientDataSet csContasReceber, cdsPedi01Boletos, cdsClie01Promo_TipoM;

    // Panel heights kept as plain numbers apart from the panels, zero until they are assigned.
    int vPnlMenu_Height = 0, vPnlCabecalho_Height = 0, vPnlBolintoBoletos_Height = 0, vPnlRece01_Height = 0,
        vPnlConfirmar_Height = 0;

    // Searching
    TPanel* Pnl_Menu;
    TEdit* edtPedidoLocate;
    TBitBtn *TbPesquisarPedido, *SbSair;
    TCheckBox* cbLoja;
    TComboBox* ComboLOJA;
    // Several matches
    TPanel* PnlBolintoBoletos;
    TDBGrid* DBGrid1;
    TBitBtn *BtnBolintoBoletosOk, *BtnBolintoBoletosCancelar;
    // Header
    TPanel *Pnl_Cabecalho, *pnlPedi01TipoB, *Pnl_Boleto;
    TLabel *lblPedi01TipoBTpVenda, *Lbl_Cond01MaxPgto, *lblCodClie, *lblOperador, *lblDadosDoPedido;
    TEdit *dbPedido, *dbCodClie, *dbClie01Nome, *DbEdt_NumNota, *edtHora;
    TDateEdit* dbData;
    TBitBtn* btnPesquisar;
    TComboBox *dbVendedor, *dbOperador, *DBLookupComboBox2, *DBLookupComboBox1;
    TCurrencyEdit *dbBruto, *dbDesconto, *edtTotalPedido2;
    TDBGrid* DBGrid2;
    TLabel *lblCampanha, *lblCampanhaTipo, *lblCampanhaDesconto, *lblCampanhaVendaMin;
    // Instalments
    TPanel* Panel3;
    TDBGrid* DBCtrlGrid1;
    TDateEdit* dbRece01DtaVenci;
    TCurrencyEdit *dbRece01VlDevi, *edtRece01Total, *edtTotalPedido;
    TComboBox *dbRece01TipoDoc, *dbTefNomeAdquirente, *dbTefNomeBandeiraCartao, *dbTefTipoDaTransacao;
    TEdit *dbRece01Documento, *dbRece01Retorno30;
    TBitBtn *BtnNovaConta, *BtnApagarConta, *BtnOrdenaParaCima;
    // Confirmation
    TPanel* Pnl_BtnGravar;
    TBitBtn *btnGravar, *btnCancelar;

    // Null until a search window is assigned; the type is only forward declared here, so code that
    // uses its members must include its own header.
    cadastros::TfrmPesquisaDeVendas* frmPesquisaDeVendas = nullptr;

    void FormShow(TObject* Sender);
    // pPorPedido: a number chosen in a list, never read as a boleto number.
    bool CarregarVenda(const std::string& pTexto, bool pPorPedido = false);
    void edtPedidoLocateKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void TbPesquisarPedidoClick(TObject* Sender);
    void cbLojaClick(TObject* Sender);
    void BtnBolintoBoletosOkClick(TObject* Sender);
    void BtnBolintoBoletosCancelarClick(TObject* Sender);
    void dbCodClieExit(TObject* Sender);
    void btnPesquisarClick(TObject* Sender);
    void dbDescontoExit(TObject* Sender);
    void DBLookupComboBox2Click(TObject* Sender);
    void DBLookupComboBox1Enter(TObject* Sender);
    void DBLookupComboBox1Click(TObject* Sender);
    void dbRece01TipoDocEnter(TObject* Sender);
    void dbRece01TipoDocExit(TObject* Sender);
    void Rece01Incluir();
    void Rece01Apagar();
    void Rece01SubirParcela();
    void btnGravarClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

    // The current instalment's index; -1 without rows.
    int ParcelaAtual() const;
    void ParcelaIr(int pIndice);

private:
    // Takes the whole refusal, since it carries the message, the width and the field it refers to.
    void Mostrar(const TCorrigeRecusa& pRecusa);
    void EnterProximo(Word& Key);
    void DocumentosListar(TComboBox* pLista, bool pSoDeVendas);
    void CampanhaMostrar(int pLinha);
    void EstadoIr(TCorrigeEstado pEstado);
    void LimparTela();
    void CabecalhoMostrar();
    void CabecalhoLer();
    void ParcelasMostrar(int pAtual);
    void ParcelaMostrar();
    // The current row's edits posted; false when refused.
    bool ParcelaPostar();
    void TotaisMostrar();
    // Owned by the form. They are declared after the datasets and Conta, and members are destroyed
    // in reverse order, so the models go first; keep that order when adding members.
    std::unique_ptr<TDataSetModel> m_modeloParcelas, m_modeloBoletos, m_modeloCampanhas;
    // Index of the current instalment, starting at -1, the value that stands for no row.
    int m_atual = -1;
    // Starts false.
    bool m_mostrando = false;
};

extern TFrmCorrigeContas* FrmCorrigeContas;

} // namespace financeiro
