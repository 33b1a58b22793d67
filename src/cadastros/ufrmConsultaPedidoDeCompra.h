// ufrmConsultaPedidoDeCompra.h - "Pesquisa de Pedidos - [Pedidos de Compra]": purchase orders (PEDI01 type "9")
// with their supplier and the requested and received quantities of their items, coloured by how far they have been
// received. The caller reads PEDIDO of the current row of QPesquisaPedido.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/ExtCtrls.h"
#include <string>

namespace cadastros {

// The options of cbxOpcoes, in their order.
enum TConsultaPedidoDeCompraOpcao { pccPedido, pccFornecedor, pccCodFornecedor, pccPedidoDoFornecedor };

struct TConsultaPedidoDeCompraBusca {
    int Opcao = pccFornecedor;
    std::string Texto;
    bool SoPendentes = true;  // "Listar apenas pedidos com pendencias"
};

// The text searched: with "Cód Fornecedor" one of other than 6 characters trimmed and padded with "0" to 6.
std::string ConsultaPedidoDeCompra_Texto(int pOpcao, const std::string& pTexto);
// The search statement; the text bound (a LIKE prefix for the supplier's name, equal for the other options).
std::string ConsultaPedidoDeCompra_Sql(const TConsultaPedidoDeCompraBusca& pBusca, core::TSqlParametros& pParametros);

// How far an order has been received: nothing yet, part of it, all of it (or more).
enum class TPedidoDeCompraEstado { Pendente, Parcial, Atendido };
TPedidoDeCompraEstado ConsultaPedidoDeCompra_Estado(double pQtdadeSol, double pQtdade);
// The colour role of a state: "PedidoDeCompraPendente", "PedidoDeCompraParcial", "PedidoDeCompraAtendido".
const char* ConsultaPedidoDeCompra_Papel(TPedidoDeCompraEstado pEstado);

class TfrmConsultaPedidoDeCompra : public core::TPesquisa {
public:
    explicit TfrmConsultaPedidoDeCompra(TComponent* AOwner);
    ~TfrmConsultaPedidoDeCompra() override;

    TIBCQuery QPesquisaPedido;
    core::TListaPesquisa Lista{*this, QPesquisaPedido};

    TPanel *&pnlCabecalho = pnlPesquisa, *&pnlRodape = pnlBotoes;
    TPanel *pnlPendente, *pnlParcial, *pnlAtendido;
    TLabel *&lblChave = lblOpcoes, *&lblProcura = lblPesquisa;
    TEdit*& Procura = edPesquisa;
    TCheckBox* cbPedidoPendente;
    TImage *imgCabecalho, *imgRodape;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Pesquisar();
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
};

extern TfrmConsultaPedidoDeCompra* frmConsultaPedidoDeCompra;
// The table alias and the column of the current option ("F" and "NOME" for "Fornecedor").
extern std::string vConsultaPedidoDeCompra_Alias;
extern std::string vConsultaPedidoDeCompra_Campo;

} // namespace cadastros
