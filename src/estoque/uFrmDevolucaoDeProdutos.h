// uFrmDevolucaoDeProdutos.h - the returns screen "Devolução de produtos": a customer's return of goods bought in
// a sale of this store, its sale and customer checks, save, cancel and delete. The rules and SQL are
// TDevolucaoDeProdutosRegras', the save TDevolucaoDeProdutosSalvar's; the items page has its own work behind the
// entry points of its section.
#pragma once
#include "estoque/uDevolucaoDeProdutos.h"
#include "estoque/uDevolucaoDeProdutosItens.h"
#include "estoque/uDevolucaoDeProdutosRecibos.h"
#include "estoque/uDevolucaoDeProdutosSalvar.h"
#include "plataforma/dados/grade.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace estoque {

class TfrmPesquisaDeDevolucao;

class TfrmDevolucaoDeProdutos : public TForm {
public:
    explicit TfrmDevolucaoDeProdutos(TComponent* AOwner);
    ~TfrmDevolucaoDeProdutos() override;

    TDevolucaoDeProdutosRegras& Regras() { return *m_regras; }
    TDevolucaoDeProdutosSalvar& Salvar() { return *m_salvar; }
    // The header shown (empty Pedido: not saved yet).
    TDevolucaoDocumento& Cabecalho() { return m_cab; }
    // A header is being inserted or changed.
    bool Inserindo() const { return m_estado == EstadoInserindo; }
    bool Editando() const { return m_estado == EstadoEditando; }
    // A saved return is shown.
    bool DevolucaoMostrada() const { return m_estado != EstadoVazio && !m_cab.Pedido.empty(); }

    // ---- used by the items page, the receipts and the NF-e
    void ControlaBotoes(bool Ativo);
    void FocalizaControle(const std::string& NomeDoCampo);
    bool ValidarCampos();
    void CalculaComissaoDoVendedor();
    void ImpedeModificacoes();
    void LimpaTela();
    bool PedidoTemDesconto(const std::string& pPedido);
    bool AbreDevolucao(const std::string& pPedido);

    // ---- form and header events
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void TbNovoClick(TObject* Sender);
    void TbAlterarClick(TObject* Sender);
    void TbGravarClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void TbExcluirClick(TObject* Sender);
    void TbPesquisarClick(TObject* Sender);
    void SbSairClick(TObject* Sender);
    void btnPesquisaPedidosClick(TObject* Sender);
    void dbPedidoOrigemExit(TObject* Sender);
    void dbPedidoOrigemKeyPress(TObject* Sender, Char& Key);
    void dbCodFornExit(TObject* Sender);
    void dbCodFornKeyPress(TObject* Sender, Char& Key);
    void btnClie01PesquisarClick(TObject* Sender);
    void Btn_CadastroClienteClick(TObject* Sender);
    void dbObsKeyPress(TObject* Sender, Char& Key);
    void QDevolucaoDeProdutosDATASetText(const std::string& Text);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    // ---- receipts and NF-e: the toolbar's entry points, filled with their work
    void btnReciboCreditoClick(TObject* Sender);
    void btnReciboTrocaClick(TObject* Sender);
    void btnReciboClick(TObject* Sender);
    void TbNFeClick(TObject* Sender);
    void TbNFeImprimirDanfeClick(TObject* Sender);
    void TbNFeCancelaClick(TObject* Sender);
    // The NF-e's steps, each told to the user here over the rules of TDevolucaoDeProdutosNFe.
    bool ConfereEmissaoNFe();
    bool EscolheImpressaoNFe(bool& pCompactada);
    bool EscolheImpressaoDanfe(bool& pCompactada);
    bool CalculaCstDosItens();

    // Rights of the toolbar, read at FormShow.
    bool vDbIncluir = false, vDbAlterar = false, vDbExcluir = false, vDbPesquisa = false;
    int vHeightMax = 0, vWidthMax = 0;
    TfrmPesquisaDeDevolucao* vFormPesquisa = nullptr;

    TNotebook* Notebook1;
    TPanel *Pnl_Menu, *pnlCabecalho, *pnlRodape;
    TSpeedButton *TbNovo, *TbAlterar, *TbExcluir, *TbGravar, *TbCancelar, *TbPesquisar, *tbItens, *btnReciboCredito,
        *btnReciboTroca, *TbNFe, *btnRecibo, *TbNFeImprimirDanfe, *TbNFeCancela, *SbSair;
    TBevel *Bevel1, *Bevel2, *Bevel3, *Bevel4, *Bevel5, *Bevel6, *Bevel7;
    TDBText* dbPedido;
    TDBEdit *dbData, *dbLoja, *dbPedidoOrigem, *dbCodForn, *dbCliente, *dbCliente2, *dbNumNota, *dbChaveNFe, *dbTotal;
    TDBEdit *dbCnpjCpf, *dbInscr, *dbTele, *dbCep, *dbEnde, *dbBairro, *dbCidade, *dbUf, *dbGrupo, *dbNatureza;
    TDBEdit* dbObs;
    TLabel *lblNota, *lblNFe;
    TSpeedButton *btnPesquisaPedidos, *btnClie01Pesquisar, *Btn_CadastroCliente;
    TDBCheckBox *cbCriarCredito, *cbEnviarParaAnalise;
    TDBGrid* DBGrid1;

    // Items page: begin
    // The item list and its writes.
    std::unique_ptr<TDevolucaoDeProdutosItens> vItens;
    // The page "PedidoItem": its grid, the product entry and the mark-all box (DBGrid1 shows the same list once
    // it exists).
    void CriaPaginaItens();
    // The item list is emptied and the items page closed.
    void LimpaItens();
    // The return's rows loaded into the item list (pMensagem: say when there are none); false when none loaded.
    bool CarregaItens(bool pMensagem);
    // Rows of the list with a returned quantity.
    int QuantidadeDeItens() const;
    // The items page is open.
    bool PaginaItensAberta() const;
    void MostraItens(bool pAbrir);
    Currency TotalDosItens() const;
    // The header's total shown as the list's (the writes already stored it).
    void AtualizaTotal();
    void AjustaModoF5(bool pLigado);
    void tbItensClick(TObject* Sender);
    void btnSairItemClick(TObject* Sender);
    void edProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edProdutoKeyPress(TObject* Sender, Char& Key);
    void CdsMovi01BeforePost(TDataSet& DataSet);
    void CdsMovi01AfterPost(TDataSet& DataSet);
    void cbMarcarTodasClick(TObject* Sender);
    void DBGrid2CellClick(TColumn* Column);
    void DBGrid2ColEnter(TObject* Sender);
    void DBGrid2DblClick(TObject* Sender);
    void DBGrid2DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid2Enter(TObject* Sender);
    void DBGrid2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid2KeyPress(TObject* Sender, Char& Key);
    void DBGrid2TitleClick(TColumn* Column);
    TPanel *pnlItensTopo, *pnlProduto;
    TLabel* lblProduto;
    TEdit* edProduto;
    TCheckBox* cbMarcarTodas;
    TSpeedButton* btnSairItem;
    TDBGrid* DBGrid2;
    double vQtdade_Conf = 0;     // quantity of the next entry; 0 counts 1
    bool pF5Press = false;       // negative mode: the next entry takes back
    bool pEdProdutoDig = false;  // an entry is being processed
    std::string vUltimoProduto;  // code and grade of the last entry, drawn bold
    TColor pEdProdutoColor = 0, pEdProdutoColorFont = 0;
    std::unique_ptr<TDataSetModel> m_modeloItens;
    bool m_marcandoTodas = false;  // the mark-all box set by code: its click does nothing
    std::function<void(TDataSet&)> m_regraDoPost;  // the list's own rule, run first by CdsMovi01BeforePost
    // Items page: end

private:
    enum TEstado { EstadoVazio, EstadoMostrando, EstadoInserindo, EstadoEditando };
    bool CarregaPedidoOrigem(const std::string& pPedido);
    bool CarregaCliente(const std::string& pCodigo);
    int ProximaParcela(const std::string& pPedido);
    // The header into the controls, and the edited controls into the header.
    void MostrarCabecalho();
    void MostrarCliente();
    void LerCabecalho();
    bool m_alinhando = false;
    TEstado m_estado = EstadoVazio;
    TDevolucaoDocumento m_cab;
    TDevolucaoMostrada m_mostrada;      // what the header read shows besides its columns
    TDevolucaoDocumento m_cabGuardado;  // the header as opened, restored by "Cancelar"
    std::unique_ptr<TDevolucaoDeProdutosRegras> m_regras;
    std::unique_ptr<TDevolucaoDeProdutosSalvar> m_salvar;
};

extern TfrmDevolucaoDeProdutos* frmDevolucaoDeProdutos;

} // namespace estoque
