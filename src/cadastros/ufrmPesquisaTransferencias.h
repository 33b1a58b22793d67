// ufrmPesquisaTransferencias.h - "Pesquisa transferências" / "Pesquisa Pré-transferência": transfers and
// pre-transfers between stores, how far each pre-transfer has been served, and its fulfilment report.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uDmPedido.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cadastros {

// The PEDI01.TIPO of a module's documents belongs to the transfer screen (stock), above this library: it sets this
// at start-up with its TfrmTransferenciaDeProdutos_ModuloToTipo. Unset, the search refuses to run.
extern std::function<std::string(shell::TFrmTransferenciaDeProdutos_Modulo)> PesquisaTransferencias_ModuloToTipo;

// A pre-transfer's state by its served and requested quantities.
enum class TPreTransfEstado { Pendente, Parcial, Atendido };
TPreTransfEstado PesquisaTransferencias_Estado(double pAtendido, double pSolicitado);
// The legend colours ("Pendente" white, "Parcial" $B1DEFC, "Atendido" $8CFF8C).
TColor PesquisaTransferencias_Cor(TPreTransfEstado pEstado);

struct TPesquisaTransferenciasFiltro {
    shell::TFrmTransferenciaDeProdutos_Modulo Modulo = shell::ModTransf;
    TDateTime Data1 = 0, Data2 = 0;
    std::string LojaOrigem, LojaDestino;  // empty: every store
    std::string Operador;                 // USUARIO.CODIGO as text; empty: every operator
    std::string Pedido, Controle;
    bool NotaImpressa = true, NotaNaoImpressa = true;
    bool Atendido = true, Parcial = true, Pendente = true;  // the " Aberto " states (pre-transfers)
    std::string PularPedido;
};

// The search statement on PEDI01 p for documents of type pTipo; every typed value bound.
std::string PesquisaTransferencias_Sql(const TPesquisaTransferenciasFiltro& pFiltro, const std::string& pTipo,
                                       core::TSqlParametros& pParametros);

// The fulfilment report of a pre-transfer: its requested items, each with the transfers that served it.
class TRelPreTransferencia {
public:
    explicit TRelPreTransferencia(TComponent* pDono);

    // Fills the item list of the pre-transfer (on the main connection) with the open and remaining quantities;
    // true when it has items.
    bool Carregar(TIBCConnection& pConexao, const std::string& pPedido);
    // The walk that turns the requested quantity of each row into what was still open before its transfer (Qtdade)
    // and what stays open after it (lkQtRestante); rows of one product and grade follow each other.
    static void CalcularRestantes(TDataSet& pItens);

    // The title and the document's header line, before printing.
    void Documento(const std::string& pTitulo, const std::string& pPedido, const std::string& pLojaOrigem,
                   const std::string& pData, const std::string& pLojaDestino, const std::string& pObs);
    void Esvaziar() { cdsPreTransfItem.EmptyTable(); }

    TClientDataSet cdsPreTransfItem;
    TQuickRep* QuickRep1;
    TQRBand *PageHeaderBand1, *ColumnHeaderBand1, *DetailBand1, *PageFooterBand1;
    TQRLabel *QRLblDadosFiliais, *QRLblFolha, *QRLblData, *QRLblHora, *QRLblTitulo, *QRLblFiltro;
    TQRLabel *QRLblPedido, *QRLblLojaOrigem, *QRLblDataDoc, *QRLblLojaDestino, *QRLblObs;
    TQRLabel* QRLabel18;  // "Operador: " and the logged-in user
    TQRDBText *QRDBCodigo, *QRDBDescr, *QRDBRefe;

private:
    std::string vProdCodigo;
};

class TfrmPesquisaTransferencias : public core::TPesquisa {
public:
    explicit TfrmPesquisaTransferencias(TComponent* AOwner);
    ~TfrmPesquisaTransferencias() override;

    void setChamadoPeloForm(TForm* v) { vChamadoPeloForm = v; }
    void setModulo(shell::TFrmTransferenciaDeProdutos_Modulo v) { vModulo = v; }
    void setPularPedido(const std::string& v) { vParPularPedido = v; }
    void setPequisaEtiquetas(bool v) { vPequisaEtiquetas = v; }

    TIBCQuery QPesquisaTransferencias;
    TClientDataSet cdsUsuario;  // CODIGO, NOME
    std::unique_ptr<TRelPreTransferencia> Relatorio;
    core::TListaPesquisa Lista{*this, QPesquisaTransferencias};

    TBitBtn*& BitBtnSair = btnCancelar;
    TPanel*& pnlFiltro = pnlPesquisa;
    TDateEdit* Data1;
    TDateEdit* Data2;
    TEdit* edt_pedido;
    TLabel* lblControle;
    TEdit* edControle;
    TGroupBox* gbNota;
    TCheckBox* CB_NotaImpressa;
    TCheckBox* CB_NotaNaoImpressa;
    TRadioGroup* RGLojaOrigem;
    TLabel* lblLojaOrigem;
    TComboBox* ComboLOJAOrigem;
    TRadioGroup* RGLojaDestino;
    TLabel* lblLojaDestino;
    TComboBox* ComboLojaDestino;
    TRadioGroup* rgOperador;
    TDBLookupComboBox* cbOperador;
    TGroupBox* gbAberto;
    TCheckBox* cbFiltroAbertoAtendido;
    TCheckBox* cbFiltroAbertoParcial;
    TCheckBox* cbFiltroAbertoPendente;
    TBitBtn* btnAplicar;
    TDBGrid*& Gride = DBGrid1;
    TPanel* pnlRodape;  // navigator, totals and legend over the buttons
    TLabel* LblRegistros;
    TEdit* edtTotQt;
    TEdit* edtTotValor;
    TPanel* pnlLegenda;
    TShape* shpPendente;
    TShape* shpParcial;
    TShape* shpAtendido;
    TLabel* lblAtendido;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnAplicarClick(TObject* Sender);
    void RGLojaOrigemClick(TObject* Sender);
    void RGLojaDestinoClick(TObject* Sender);
    void rgOperadorClick(TObject* Sender);
    void GrideCellClick(TColumn* Column);
    void GrideDblClick(TObject* Sender);
    void GrideDrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                             TGridDrawState State);

    // Printing is possible: the module ModPreTransf and rows listed.
    bool PodeImprimir() const;
    // The fulfilment report of the current row, previewed; false when nothing was printed.
    bool ImprimirAtual();

private:
    TPesquisaTransferenciasFiltro Filtro() const;

    TForm* vChamadoPeloForm = nullptr;
    shell::TFrmTransferenciaDeProdutos_Modulo vModulo = shell::ModTransf;
    std::string vParPularPedido;
    bool vPequisaEtiquetas = false;
    std::vector<std::string> vOperadores;  // the codes of cbOperador's items
};

} // namespace cadastros
