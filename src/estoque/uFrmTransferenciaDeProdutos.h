// uFrmTransferenciaDeProdutos.h - the transfer screen "Transferência de produtos": creates, finds, shows and edits
// the transfer documents between the stores (and the pre-transfers), their toolbar by rights and switches and
// their status. The record work is TTransferenciaDeProdutosRegras'; the header fields, the item page, the save and
// cancellation, the goods conference, the prints and the NF-e come with their own work behind the entry points
// named here.
#pragma once
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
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
    TVirtualTable& QTransferenciaDeProdutos() { return m_regras->QTransferenciaDeProdutos; }

    // ---- used by the other transfer screens' work
    // Loads the document ("-1": none).
    void PesquisarTransferencia(const std::string& pPedido);
    void LimparControles();
    void HabilitarPnlIncluirItens(bool Status);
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

    // ---- toolbar
    void TbNovoClick(TObject* Sender);
    void TbAlterarClick(TObject* Sender);
    void TbExcluirClick(TObject* Sender);
    void TbGravarClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void TbPesquisarClick(TObject* Sender);
    void tbItensClick(TObject* Sender);
    void BtnConferirClick(TObject* Sender);
    void btnImportarPreVendaClick(TObject* Sender);
    void TbImprimirClick(TObject* Sender);
    void TbNFeClick(TObject* Sender);
    void TbNFeImprimirDanfeClick(TObject* Sender);
    void TbNFeCancelaClick(TObject* Sender);
    void SbSairClick(TObject* Sender);
    // The origin store left (Sender null: the check run by New): its name, state and CNPJ, or its message.
    void dbLojaOrigemExit(TObject* Sender);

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
    TPanel* FramePedi01Transp1;  // the carrier of the transfer
    TCheckBox* CheckBox1;        // "Relatorio Impressora 40 colunas"
    TPanel* pnlFormLegAtend;
    TSpeedButton* tbItensDigAuto;  // item page

private:
    void CarregarDireitos();
    void HabilitarBotoes(bool pEditando);
    void AlinharBotoes();
    void HabilitarCampos(bool pEditando);
    void CarregarItens(const std::string& pPedido);
    void AtualizarStatus();
    void PreencherNaturezaOperacao();
    void FreteCarregar();
    void FreteGuardar();
    bool VerificarPedidoSemItens(bool pMostrarMensagem);
    void CancelarTransferencia();
    void FocarProximoCampo(TWinControl* pControle);
    // The header row into the data-aware controls.
    void MostrarCabecalho();
    std::vector<TControl*> ControlesDeDados() const;

    std::unique_ptr<TTransferenciaDeProdutosRegras> m_regras;
};

extern TfrmTransferenciaDeProdutos* frmTransferenciaDeProdutos;

// The PEDI01.TIPO of a module's documents: ModTransf "3", ModPreTransf and ModPreTransfImport "/"; any other value
// an empty text.
std::string TfrmTransferenciaDeProdutos_ModuloToTipo(shell::TFrmTransferenciaDeProdutos_Modulo pModulo);

} // namespace estoque
