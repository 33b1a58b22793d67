// ufrmConsultaPedidoDeCompra.h - "Pesquisa de Pedidos - [Pedidos de Compra]": purchase orders (PEDI01 type "9")
// with their supplier and the requested and received quantities of their items, coloured by how far they have been
// received. The caller reads PEDIDO of the current row of QPesquisaPedido.
#pragma once
#include "cadastros/PainelPesquisaProdutos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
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

class TfrmConsultaPedidoDeCompra : public TForm {
public:
    explicit TfrmConsultaPedidoDeCompra(TComponent* AOwner);
    ~TfrmConsultaPedidoDeCompra() override;

    TIBCQuery QPesquisaPedido;

    core::TMoldura Moldura;
    TNavegador Navegador;
    TPanel *pnlForm, *pnlCaption, *pnlCabecalho, *pnlRodape, *pnlGrade;
    TPanel *pnlPendente, *pnlParcial, *pnlAtendido;
    TLabel *lblPnlCaption, *lblChave, *lblProcura;
    TSpeedButton* btnClose;
    TBitBtn* btnCancelar;
    TComboBox* cbxOpcoes;
    TEdit* Procura;
    TCheckBox* cbPedidoPendente;
    TImage *imgCabecalho, *imgRodape;
    TDBGrid* DBGrid1;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void cbxOpcoesChange(TObject* Sender);
    void ProcuraKeyPress(TObject* Sender, Char& Key);
    void Pesquisar();
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1KeyPress(TObject* Sender, Char& Key);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid1TitleClick(TColumn* Column);

private:
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmConsultaPedidoDeCompra* frmConsultaPedidoDeCompra;
// The table alias and the column of the current option ("F" and "NOME" for "Fornecedor").
extern std::string vConsultaPedidoDeCompra_Alias;
extern std::string vConsultaPedidoDeCompra_Campo;

} // namespace cadastros
