// uFrmVendasGeral.h - the rentals hand-over and return screen: "Entregas" lists the reservations that are due and
// hands the marked ones over with their inspection terms; "Devolução" lists the handed-over rentals whose event has
// ended, counts the pieces that come back and passes the return to the order closing. The rules, the SQL and the
// hand-over live in uVendasGeralLocacao.
#pragma once
#include "encomendas/uVendasGeralLocacao.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace encomendas {

class TFrmVendasGeral : public TForm {
public:
    explicit TFrmVendasGeral(TComponent* AOwner);
    ~TFrmVendasGeral() override;

    // The screen kind, set by the caller before the show: "LocacaoLocacao" or "LocacaoDevolucao".
    std::string pForm_TipoTela;
    // The rental whose items are on the item page.
    std::string vPedido;
    // Multiplier of the next scanned product.
    Currency Quantidade = Currency(1);

    TVirtualTable CdsPedi01Aberto;
    TVirtualTable CdsMovi01;
    // The item table's marks and totals.
    TVendasGeralItens Itens{CdsMovi01};
    Currency& TotalDaQuantidade = Itens.Totais.TotalDaQuantidade;
    Currency& TotalDoCupom = Itens.Totais.TotalDoCupom;
    Currency& TotalDoPreco_Bruto = Itens.Totais.TotalDoPreco_Bruto;
    Currency& TotalDaQtdadeDevolvida = Itens.Totais.TotalDaQtdadeDevolvida;
    Currency& TotalDoCupomDevolvida = Itens.Totais.TotalDoCupomDevolvida;
    Currency& TotalDoPreco_BrutoDevolvida = Itens.Totais.TotalDoPreco_BrutoDevolvida;

    TNotebook *Notebook1, *Notebook2;
    // Page "Inicio": the filter, the order list and the footers.
    TPanel *PnlFiltro, *PnlTelaLocacao_Locacao_Rodape, *PnlTelaLocacao_Devolucao_Rodape, *PnlInferior;
    TEdit* EdtFiltroPedido;
    TButton *TbPesquisar, *BtnLocar, *BtnTermoDeVistoria, *BtnLocarReimprimir, *btnSair_00;
    TDBGrid* GrdTelaLocacao_LocacaoOuDevolucao;
    TLabel* lblUltimaVenda;
    // Page "FrmVenda": the items of one rental.
    TPanel *PnlBarra, *pnlProduto, *PnlTelaLocacaoDevolucaoGrid, *PnlTotais;
    TButton *TbNovo, *TbCadClie, *BtnVoltar, *btnSair_01, *BtnConsulta;
    TCheckBox* cbMarcarTodos;
    TDBGrid* GrdGridVenda;
    TEdit* edProduto;
    TLabel *lblPendente, *lblParcial, *lbTotalDaDevolucao, *lbTotalDaDiferencaDevolucao,
        *lbTotalPreco_BrutoDaDevolucao, *lbTotalDoCupom;

    // Entry points.
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    bool ConfigurarTela();
    void LimparTela();
    void TbPesquisarClick(TObject* Sender);
    void EdtFiltroPedidoKeyPress(TObject* Sender, Char& Key);
    void GrdTelaLocacao_LocacaoOuDevolucaoDblClick(TObject* Sender);
    void MarcarPedido();
    void BtnLocarClick(TObject* Sender);
    void BtnTermoDeVistoriaClick(TObject* Sender);
    void BtnLocarReimprimirClick(TObject* Sender);
    // Hands the order over when asked, then prints its term when asked (whatever the hand-over reported).
    void ProcessarPedido(const std::string& pPedido, bool pEntregar, bool pImprimir);
    bool EntregarLocacao(const std::string& pPedido);
    bool CarregarItensDoPedido(const std::string& pPedido);
    void BtnVoltarClick(TObject* Sender);
    void edProdutoKeyPress(TObject* Sender, Char& Key);
    void BtnConsultaClick(TObject* Sender);
    void GrdGridVendaDblClick(TObject* Sender);
    void cbMarcarTodosClick(TObject* Sender);
    void TbCadClieClick(TObject* Sender);
    void TbNovoClick(TObject* Sender);
    bool ResolverCodigoProduto(std::string& pTexto);
    bool LancarDevolucao(const std::string& pCodigo, Currency pQuantidade);
    void MostrarTotais();

private:
    // The marked orders in list order: handed over and/or printed; the rows' cursor is not moved.
    void MarcadosProcessar(bool pEntregar, bool pImprimir);
    void ProdutoFocar();
    std::unique_ptr<TDataSetModel> m_pedidos, m_itens;
    TColor m_corProduto = clWindow, m_corProdutoFonte = clWindowText;
};

extern TFrmVendasGeral* FrmVendasGeral;

} // namespace encomendas
