// uFrmVendas_F5Pedido.h - "Pedido a ser devolvido": the earlier sales of a returned item (same product, grade and
// lot) with the quantity sold, already returned and still returnable; the chosen order and the net unit price the
// customer paid there go back to the item entry.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Mask.h"
#include "vendas/uCupomFiscal.h"
#include <string>
#include <vector>

namespace vendas {

// The search keys, in the combo's order.
enum TF5PedidoOpcao { f5Pedido, f5NomeCliente, f5CpfCnpj, f5Observacao };

struct TF5PedidoFiltro {
    std::string PedidoAtual;            // the order being entered: its own rows count from the coupon
    std::string CodProd, Numero;        // each left out of the statement when empty
    std::string IdLote;                 // as the item carries it: empty, or a whole number
    bool FiltroData = true;
    TDateTime Data1 = 0, Data2 = 0;
    std::vector<std::string> Lojas;     // the store codes chosen; none for every store
    int Opcao = f5NomeCliente;
    std::string Texto;
};

// The statement of the earlier sales, every value bound; false when the lot id is no whole number (no sale can
// carry it).
bool FrmVendasF5Pedido_Sql(const TF5PedidoFiltro& pFiltro, std::string& pSql, core::TSqlParametros& pParametros);

// The units of the product, grade and lot that the coupon already takes back from pPedido (its negative lines).
double FrmVendasF5Pedido_QtdadeDevolvidaNoCupom(const TCupomFiscal& pCupom, const std::string& pCodProd,
                                                const std::string& pNumero, const std::string& pIdLote,
                                                const std::string& pPedido);

class TFrmVendas_F5Pedido : public core::TPesquisa {
public:
    explicit TFrmVendas_F5Pedido(TComponent* AOwner);
    ~TFrmVendas_F5Pedido() override;

    void setGrid(const TCupomFiscal* v) { paramGrid = v; }
    void setPedido(const std::string& v) { paramPedido = v; }
    void setCodProd(const std::string& v) { paramCodProd = v; }
    void setNumero(const std::string& v) { paramNumero = v; }
    void setIdLote(const std::string& v) { paramIdLote = v; }
    void setQtAdd(double v) { paramQtAdd = v; }
    const std::string& getDevPedido() const { return paramDevPedido; }
    double getDevPreco() const { return paramDevPreco; }
    // The stores of the filter (from the store selection's code list).
    const std::vector<std::string>& LojasFiltro() const { return vLojas; }

    // Pedido, Data, Loja, CodForn, lkClie01_Nome, lkClie01_Cpf, lkClie01_Cgc, lkClie01_CpfCnpj, Vendedor,
    // lkVend01_Nome, ObsP1, QtdadeVend, QtdadeDev, QtdadeDisp, Preco; filtered to the rows still returnable.
    TClientDataSet cdsMovi01;
    core::TListaPesquisa Lista{*this, cdsMovi01};

    TPanel*& pnlRodape = pnlBotoes;
    TPanel*& pnlFiltro = pnlPesquisa;
    TCheckBox* cbFiltroData;
    TPanel* PnlFiltroAdic;
    TPanel* pnlFiltroData;
    TDateEdit* Data1;
    TDateEdit* Data2;
    TPanel* pnlFiltroLoja;
    TLabel* LblLoja;
    TLabel* lbllojas;    // hidden: the store condition text
    TLabel* lblestoque;  // hidden: the stock-column sum
    TSpeedButton* btnFiltroLoja;
    TSpeedButton* btnFiltroLojaApagar;
    TComboBox*& cbOpcoes = cbxOpcoes;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void edPesquisaKeyPress(TObject* Sender, Char& Key);
    void cbFiltroDataClick(TObject* Sender);
    void btnFiltroLojaClick(TObject* Sender);
    void btnFiltroLojaApagarClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    // The search; pAoMostrar keeps it silent when nothing is found. True with rows listed.
    bool Pesquisar(bool pAoMostrar);

private:
    void cdsMovi01BeforePost(TDataSet& DataSet);
    // The store's database, or the head office's when the station has one and it answers.
    TIBCConnection& DefinirConexao();
    TF5PedidoFiltro Filtro();

    const TCupomFiscal* paramGrid = nullptr;
    std::string paramPedido, paramCodProd, paramNumero, paramIdLote;
    double paramQtAdd = 0;
    std::string paramDevPedido;
    double paramDevPreco = 0;
    std::string vCaption;
    std::vector<std::string> vLojas;
    int vHeightMax = 0, vWidthMax = 0;
};

extern TFrmVendas_F5Pedido* FrmVendas_F5Pedido;

// The dialog over pChamador with the shade: true with the chosen order and its net unit price, the out-arguments
// untouched otherwise. Destroyed, its global cleared, on every way out.
bool FrmVendasF5Pedido_Abrir(TForm* pChamador, const TCupomFiscal& pGrid, const std::string& pPedido,
                             const std::string& pCodProd, const std::string& pNumero, const std::string& pIdLote,
                             double pQtAdd, std::string& pDevPedido, double& pDevPreco);

} // namespace vendas
