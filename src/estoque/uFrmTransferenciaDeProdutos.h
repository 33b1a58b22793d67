// uFrmTransferenciaDeProdutos.h - the transfer screen "Transferência de produtos": creates, finds, shows and edits
// the transfer documents between the stores (and the pre-transfers), their toolbar by rights and switches and
// their status. The record work is TTransferenciaDeProdutosRegras'; the header fields, the item page, the save and
// cancellation, the goods conference, the prints and the NF-e come with their own work behind the entry points
// named here.
#pragma once
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "core/bibliotecaPesquisa.h"
#include "estoque/uFramePedi01Transp.h"
#include "estoque/uFrmTransferenciaDeProdutosCabecalho.h"
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "estoque/uTransferenciaDeProdutosSalvar.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uDmPedido.h"
#include <memory>
#include <string>
#include <vector>

namespace estoque {

class TfrmTransferenciaDeProdutos : public TForm {
public:
    explicit TfrmTransferenciaDeProdutos(TComponent* AOwner);
    ~TfrmTransferenciaDeProdutos() override;

    // The kind of transfer, set by Abrir.
    shell::TFrmTransferenciaDeProdutos_Modulo vModulo = shell::ModTransf;

    // Opens the screen in the module modally over the calling form with the shade; for ModTransf nothing opens
    // while the business date is not the server's date (with its message). True when it closed with OK.
    static bool Abrir(TForm* pChamadoPeloForm, shell::TFrmTransferenciaDeProdutos_Modulo pModulo);

    TTransferenciaDeProdutosRegras& Regras() { return *m_regras; }
    TTransferenciaDeProdutosItens& Itens() { return *m_itens; }
    TVirtualTable& QTransferenciaDeProdutos() { return m_regras->QTransferenciaDeProdutos; }

    // ---- used by the other transfer screens' work
    // Loads the document ("-1": none).
    void PesquisarTransferencia(const std::string& pPedido);
    // Clears the item-entry controls (only the product code once vLimparControlesTodos is set).
    void LimparControles();
    // The item-entry fields, their panel and "E&xcluir" enabled or not.
    void HabilitarPnlIncluirItens(bool Status);
    // The sum of TOTAL of the item list.
    double SomaPedigo(const std::string& Pedido);
    // The product of the code (with or without its size) in the origin store: true when found, the item-entry
    // fields filled with its data, its tax defaults, prices, stock and listed quantity.
    bool LocalizarProduto(const std::string& pCodigo, const std::string& pLoja);
    // The item's tax code and CFOP for the document's stores and nature.
    std::string CalcularCst(const std::string& pLoja, const std::string& pSitTrib);
    std::string CalcularCfop(const std::string& pCst, const std::string& pUfOrigem, const std::string& pUfDestino);
    void MostrarEstoque(const std::string& pCodProd, const std::string& pGrade);
    void MostrarQtdeListada(const std::string& pCodProd, const std::string& pGrade);
    // Adds the entered item (Sender: the button, the order-item import or the collector file).
    void btnAdicionarClick(TObject* Sender);
    // Removes the item of the list's current row.
    void btnExcluirClick(TObject* Sender);
    // The size and the quantity entered are accepted (a quantity above 999 needs the supervisor).
    bool ValidarCamposItens();
    // The stock of the product and size in the store.
    double RetornaEstoque(const std::string& pCodProd, const std::string& pGrade, const std::string& pLoja);

    // ---- the item list's grids and the item page
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid2DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid1Enter(TObject* Sender);
    void DBGrid1Exit(TObject* Sender);
    void DBGrid2Enter(TObject* Sender);
    void DBGrid2Exit(TObject* Sender);
    // Ctrl+Delete is swallowed: rows leave the list only through "E&xcluir".
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void cdsMovi01AfterScroll(TDataSet& DataSet);
    void tbItensClick(TObject* Sender);
    void btnSairItemClick(TObject* Sender);
    void tbItensDigAutoClick(TObject* Sender);
    // The collector file chosen and its items added as if typed; its lists of problems shown.
    void tbItensDigArqColetorClick(TObject* Sender);
    // The items of the file through the lookup and the add; false when the user stopped after the reading or an
    // add was refused by the size check or the quantity question (the codes not added then listed).
    bool ImportarArquivoColetor(const std::string& pArquivo);
    void edCodProdKeyPress(TObject* Sender, Char& Key);
    void spBuscaProdClick(TObject* Sender);
    void edGradeExit(TObject* Sender);
    void edGradeKeyPress(TObject* Sender, Char& Key);
    void QtdeAcrescimoExit(TObject* Sender);
    void QtdeAcrescimoKeyPress(TObject* Sender, Char& Key);
    void edCodProdChange(TObject* Sender);
    void PrecoUnitarioKeyPress(TObject* Sender, Char& Key);
    // The data-aware control of that field takes the focus.
    void FocalizaControle(const std::string& NomeDoCampo);
    bool ImportarPreTransferencia(const std::string& pPedido);

    // ---- form and dataset events
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void WMMove(TObject* Sender);
    void QTransferenciaDeProdutosAfterInsert(TDataSet& DataSet);
    void QTransferenciaDeProdutosAfterOpen(TDataSet& DataSet);
    void QTransferenciaDeProdutosAfterScroll(TDataSet& DataSet);
    void QTransferenciaDeProdutosBeforePost(TDataSet& DataSet);
    void QTransferenciaDeProdutosAfterPost(TDataSet& DataSet);
    // The header date typed: cleared by the empty masks, else stored; no date shows its message and aborts.
    void QTransferenciaDeProdutosDATASetText(TField& Sender, const std::string& Text);

    // ---- toolbar
    void TbNovoClick(TObject* Sender);
    void TbAlterarClick(TObject* Sender);
    void TbExcluirClick(TObject* Sender);
    void TbGravarClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void TbPesquisarClick(TObject* Sender);
    void BtnConferirClick(TObject* Sender);
    void btnImportarPreVendaClick(TObject* Sender);
    void TbImprimirClick(TObject* Sender);
    // The loaded transfer's text print on the station's receipt printer (nothing without one).
    void Imprimetransferencia40col(TForm* pForm);
    void TbNFeClick(TObject* Sender);
    void TbNFeImprimirDanfeClick(TObject* Sender);
    void TbNFeCancelaClick(TObject* Sender);
    void SbSairClick(TObject* Sender);
    // The origin store left (Sender null: the check run by New): its name, state and CNPJ, or its message.
    void dbLojaOrigemExit(TObject* Sender);
    void dbLojaOrigemEnter(TObject* Sender);
    void dbLojaOrigemKeyPress(TObject* Sender, Char& Key);
    void btnBuscaLojaOrigemClick(TObject* Sender);
    void dbLojaDestinoEnter(TObject* Sender);
    void dbLojaDestinoExit(TObject* Sender);
    void dbLojaDestinoKeyPress(TObject* Sender, Char& Key);
    void btnBuscaLojaDestinoClick(TObject* Sender);
    void dbNaturezaOperacaoExit(TObject* Sender);
    void dbPedidoOrigemExit(TObject* Sender);
    void btnPesquisaPedidosClick(TObject* Sender);
    // Enter on the date, the observations, the source order and the nature.
    void dbDataKeyPress(TObject* Sender, Char& Key);
    // The volume quantity left, and Enter on the volume fields.
    void DBEdit6Exit(TObject* Sender);
    void DBEdit6KeyPress(TObject* Sender, Char& Key);
    // The source order checked (a required one must be filled); false with its message, the focus in the field.
    bool PedidoOrigemValidar(bool pObrigatorio);
    bool PedidoOrigemLocalizar(const std::string& pPedido);
    // The store and its lookups into the header; the nature list follows.
    void AtribuirLojaOrigem(const std::string& pCodigo);
    void AtribuirLojaDestino(const std::string& pCodigo);
    // Origin and destination are the same store: the field given is emptied with the message.
    bool LojasIguais(TDBEdit* pEdit);

    // ---- Saving and cancelling
    // The control number of the transfer being saved: the order number at a station that numbers by it, the
    // document's own (after the duplicate question of a new one), else a new one drawn; false stops the save.
    bool PontualAdd(const std::string& pPedido, double& pPontual);
    // The document of pPedido cancelled (only its header's kind changes) and the screen emptied; false with the
    // failure shown when nothing changed.
    bool CancelarTransferencia(const std::string& pPedido);
    // A saved document without items is cancelled (asked first with pPerguntar) or the user stays on it: true
    // when the screen may leave it.
    bool VerificarPedidoSemItens(bool pPerguntar);
    // The header is valid to save; false after its message, the focus in the refused field.
    bool ValidarCabecalho();
    bool PontualVerificar();
    // The edited controls into the header row.
    void LerCabecalho();
    // The header row's columns as the save writes them.
    core::TSqlParametros ColunasDoCabecalho(bool pInserindo);
    // The saved header with an item add's new value, saved with its checks in the add's write (the item
    // writer's CabecalhoGravar); throws ETransferenciaItens when refused.
    void GravarCabecalhoDoItem(TIBCQuery& pQuery, Currency pTotal);
    std::unique_ptr<TTransferenciaDeProdutosSalvar> m_salvar;
    // ---- end of saving and cancelling

    // The rights read at FormShow.
    bool vPedi01Tipo5_Incluir = false, vPedi01Tipo5_Alterar = false, vPedi01Tipo5_Excluir = false,
         vPedi01Tipo5_Pesquisa = false;
    bool vNFe = false, vNFeImprimirDanfe = false, vNFeCancela = false;
    bool vLimparControlesTodos = false;
    std::string vDbLojaOrigemOld, vDbLojaDestinoOld;
    int vHeightMax = 0, vWidthMax = 0, vWidthMin = 0;
    cadastros::TfrmPesquisaTransferencias* vFormPesquisaTransf = nullptr;
    cadastros::TfrmPesquisaTransferencias* vFormPesquisaPreTransfImport = nullptr;
    std::string vFormPesquisaTransf_Pedido;

    TDataSource* dsTransferenciaDeProdutos;
    TDataSource* dsNatOper;
    TNotebook* Notebook1;
    TPanel* Pnl_Menu;
    TSpeedButton *TbNovo, *TbAlterar, *TbExcluir, *TbGravar, *TbCancelar, *TbPesquisar, *tbItens, *BtnConferir,
        *btnImportarPreVenda, *TbImprimir, *TbNFe, *TbNFeImprimirDanfe, *TbNFeCancela, *SbSair;
    TBevel *Bevel1, *Bevel2, *Bevel3, *Bevel4, *Bevel5, *Bevel6, *Bevel7;
    TPanel* pnlPrincipal;
    TLabel* lblObsIdentificacao;
    TDBText* dbTxtPedido;
    TLabel* Lbl_Status;
    TDBEdit* dbData;
    TDBEdit* dbLojaOrigem;
    TDBText* dbLojaOrigemNome;
    TDBEdit* dbLojaDestino;
    TDBText* dbLojaDestinoNome;
    TLabel* Label16;  // "Operação"
    TPanel* pnlNaturezaOperacao;
    TDBLookupComboBox* dbNaturezaOperacao;
    TDBEdit* dbObs;
    TLabel* LblPedidoOrigem;
    TPanel* pnlPedidoOrigem;
    TDBEdit* dbPedidoOrigem;
    TSpeedButton* btnPesquisaPedidos;
    TLabel* Label4;  // "Nº Controle"
    TPanel* pnlDbPontual;
    TDBText* dbPontual;
    TLabel* LblNFe;
    TDBEdit* DbEdtChaveNFe;
    TLabel* LblNota;
    TPanel* pnlDbNota;
    TDBText* dbNota;
    TDBText* dbUsuario;
    TSpeedButton *btnBuscaLojaOrigem, *btnBuscaLojaDestino;
    TLabel *LblPedido_Lote, *lblVolumeQt, *lblVolume, *lblPesoBrt, *lblPesoLiq;
    TPanel *pnlPedido_Lote, *pnlVolumeQt, *pnlVolume;
    TDBText* dbPedido_Lote;
    TDBEdit *DBEdit6, *DBEdit7, *dbPesoBrt, *dbPesoLiq;  // "Qt.Volumes", "Volume", the weights
    TFramePedi01Transp* FramePedi01Transp1;  // the carrier of the transfer
    TCheckBox* CheckBox1;        // "Relatorio Impressora 40 colunas"
    TPanel* pnlFormLegAtend;
    TPanel* pnlLegAtend;
    TPanel *pnlLegAbertoPendente, *pnlLegAbertoParcial, *pnlLegAbertoAtendido;
    // The item list on the header page and its sums.
    TDBGrid* DBGrid1;
    TPanel *pnlSomaQtdade1, *pnlSomaTotal1;
    TEdit *edtSomaQtdade1, *edtSomaTotal1;

    // ---- the item page "PedidoItem"
    TPanel* Pnl_MenuItem;
    TSpeedButton* btnSairItem;
    TSpeedButton* tbItensDigAuto;  // "Imp.Itens de um Pedido"
    TSpeedButton* tbItensDigArqColetor;  // "Imp. arquivo de coletor"
    TPanel* pnlIncluirProdutos;
    TEdit* edCodProd;
    TSpeedButton* spBuscaProd;
    TEdit* edGrade;
    TEdit* QtdeAcrescimo;
    TCurrencyEdit* PrecoUnitario;
    TBitBtn* btnAdicionar;
    TBitBtn* btnExcluir;
    TPanel* PnlGravarItens;
    TCheckBox* cbFixarQt1;
    // What the product lookup shows.
    TEdit *edDescricao, *edReferencia, *edCor, *edColecao, *edNcm, *edCest;
    TCurrencyEdit *Edt_Prod01_Custo, *Edt_Prod01_Icm_Reducao;
    TEdit *edProd01_ControlarLote, *IdLote, *edST;
    TCurrencyEdit* Edt_Aliq_Icms;
    TEdit* EdtMovi01Cfop;
    TEdit *ConfQuant, *EdEstoque;
    TCurrencyEdit *edPrecoCusto, *PrecoAtual, *EdtMovi01RedBc, *EdtMovi01pMVAST;
    TPanel* pnlEstoque;
    TLabel *lblEstoque, *lblPrecoCusto, *lblPrecoAtual;
    TDBGrid* DBGrid2;
    TPanel *pnlSomaQtdade, *pnlSomaTotal;
    TEdit *edtSomaQtdade, *edtSomaTotal;

private:
    void CarregarDireitos();
    void HabilitarBotoes(bool pEditando);
    void AlinharBotoes();
    void HabilitarCampos(bool pEditando);
    void HabilitarVolumes(bool pEditando);
    // The store field's exit check, for either store.
    void LojaExit(bool pOrigem, TObject* Sender);
    void BuscaLoja(bool pOrigem);
    bool Editando() const;
    void CarregarItens(const std::string& pPedido);
    void AtualizarStatus();
    void PreencherNaturezaOperacao();
    void FreteCarregar();
    void FreteGuardar();
    // The first control that can take the focus from pControle on (after it with pDepois), in the header's order.
    void FocarProximoCampo(TWinControl* pControle, bool pDepois = false);
    void MontarItens();
    // The four sums shown.
    void MostrarSomas();
    // The sum panels under the Qtdade and Total columns of the grid.
    void AlinharTotal(TDBGrid* pGrid);
    void AjustarColunasGrid(TDBGrid* pGrid);
    // The focus to the next item-entry control after this one.
    void ProximoControleItem(TWinControl* pControle);
    static void Focar(TWinControl* pControle);
    // The header row into the data-aware controls.
    void MostrarCabecalho();
    std::vector<TControl*> ControlesDeDados() const;

    // The stock check of an add; false when refused.
    bool ConferirEstoque(double pQtde, double& pEstoque);
    // The document and entry fields as the item writer takes them.
    TTransfItemEntrada EntradaDoItem(double pEstoque);
    // The item writes a destination row: a transfer while confirmation at the destination is off.
    bool GravaTipo4() const;

    std::unique_ptr<TTransferenciaDeProdutosRegras> m_regras;
    std::unique_ptr<TTransferenciaDeProdutosItens> m_itens;
    // After the item list: the grids let go of it first.
    std::unique_ptr<core::TGradeLigada> m_grade1, m_grade2;
};

extern TfrmTransferenciaDeProdutos* frmTransferenciaDeProdutos;

// The PEDI01.TIPO of a module's documents: ModTransf "3", ModPreTransf and ModPreTransfImport "/"; any other value
// an empty text.
std::string TfrmTransferenciaDeProdutos_ModuloToTipo(shell::TFrmTransferenciaDeProdutos_Modulo pModulo);

} // namespace estoque
