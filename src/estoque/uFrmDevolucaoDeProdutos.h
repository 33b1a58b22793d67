// uFrmDevolucaoDeProdutos.h - the returns screen "Devolução de produtos": a customer's return of goods bought in
// a sale of this store, its sale and customer checks, save, cancel and delete. The rules and SQL are
// TDevolucaoDeProdutosRegras', the save TDevolucaoDeProdutosSalvar's; the items page has its own work behind the
// entry points of its section.
#pragma once
#include "estoque/uDevolucaoDeProdutos.h"
#include "estoque/uDevolucaoDeProdutosSalvar.h"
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
    TDBMemo* dbObs;
    TLabel *lblNota, *lblNFe;
    TSpeedButton *btnPesquisaPedidos, *btnClie01Pesquisar, *Btn_CadastroCliente;
    TDBCheckBox *cbCriarCredito, *cbEnviarParaAnalise;
    TDBGrid* DBGrid1;

    // Items page: begin
    // (the items page's members and declarations)
    // The item list is emptied and the items page closed.
    void LimpaItens();
    // The return's rows loaded into the item list (pMensagem: say when there are none); false when none loaded.
    bool CarregaItens(bool pMensagem);
    // Rows of the list with a returned quantity.
    int QuantidadeDeItens() const;
    // The items page is open.
    bool PaginaItensAberta() const;
    void tbItensClick(TObject* Sender);
    void btnSairItemClick(TObject* Sender);
    // Items page: end

private:
    enum TEstado { EstadoVazio, EstadoMostrando, EstadoInserindo, EstadoEditando };
    bool CarregaPedidoOrigem(const std::string& pPedido);
    bool CarregaCliente(const std::string& pCodigo);
    int ProximaParcela(const std::string& pPedido);
    // The header into the controls, and the edited controls into the header.
    void MostrarCabecalho();
    void LerCabecalho();
    bool m_alinhando = false;
    TEstado m_estado = EstadoVazio;
    TDevolucaoDocumento m_cab;
    TDevolucaoDocumento m_cabGuardado;  // the header as opened, restored by "Cancelar"
    std::unique_ptr<TDevolucaoDeProdutosRegras> m_regras;
    std::unique_ptr<TDevolucaoDeProdutosSalvar> m_salvar;
};

extern TfrmDevolucaoDeProdutos* frmDevolucaoDeProdutos;

} // namespace estoque
