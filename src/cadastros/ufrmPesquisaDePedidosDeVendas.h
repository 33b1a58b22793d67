// ufrmPesquisaDePedidosDeVendas.h - "Pesquisa de Pedidos - [Pedidos de Venda]": sales orders by customer name
// or order number within a period, a store and a fiscal-document filter, with their NF-e and NFC-e numbers,
// value, driver and markup; on mrOk the caller reads PEDIDO of the current row of QPedi01.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Mask.h"
#include <string>

namespace cadastros {

// The keys of cbxOpcoes and the kinds of cbFiltroDataIntevaloTipo, in their item order.
enum TPesquisaDePedidosDeVendasChave { ppPedido, ppCliente };
enum TPesquisaDePedidosDeVendasData { pdEntre, pdIgualA, pdAPartirDe };

struct TPesquisaDePedidosDeVendasFiltro {
    bool TipoB = false;          // pre-sale orders ("B") too
    bool TipoJ = false;          // orders to confirm ("J") too
    bool NfCom = true, NfSem = true;
    std::string Loja;            // "Selecione uma loja": the store code; empty for every store
    int Chave = ppCliente;
    std::string Texto;           // as typed; trimmed empty adds nothing
    int TamanhoMaximo = 50;      // the edit's maximum length: a text that fills it is compared for equality
    bool FiltroData = true;
    int DataTipo = pdEntre;
    TDateTime Data1 = 0, Data2 = 0;
    std::string NotaIni, NotaFim;  // the number range, used only when both are filled
    bool SemCustoDevolucao = false;  // profiles whose returned lines add nothing to the cost (WXK, QZV, "QW ")
};

// The filter's error message ("Data inicial maior que data final."), empty when it can be searched.
std::string PesquisaDePedidosDeVendas_Validar(const TPesquisaDePedidosDeVendasFiltro& pFiltro);

// The statement (MontarSqlPedidos), every typed value a bound parameter.
std::string MontarSqlPedidos(const TPesquisaDePedidosDeVendasFiltro& pFiltro, core::TSqlParametros& pParametros);

// The fields of QPedi01: the statement's and the calculated ones.
void PesquisaDePedidosDeVendas_CriarTabela(TVirtualTable& pTabela);
// The calculated fields of the current row: lkStatus, lkNota01_Cupom, lkPercCusto, lkPercLucro.
void PesquisaDePedidosDeVendas_Calcular(TDataSet& pLinha);
// Runs the statement on pConsulta into pTabela (emptied first, rows calculated); false when it failed.
bool PesquisaDePedidosDeVendas_Executar(TIBCQuery& pConsulta, const std::string& pSql,
                                        const core::TSqlParametros& pParametros, TVirtualTable& pTabela);

// Markup and margin in percent: (price - cost) / cost x 100, 0 without cost; (price - cost) x 100 / price,
// 0 unless the price is positive.
double PesquisaDePedidosDeVendas_Markup(double pPreco, double pCusto);
double PesquisaDePedidosDeVendas_Margem(double pPreco, double pCusto);
// How a row is drawn: in the profiles QZV and "QW " a markup of 30.00 or less is red on white, or on
// cPedidoMarkupBaixoFundo in the selected row of the focused grid (true); any other row the default (false).
inline constexpr TColor cPedidoMarkupBaixoFundo = TColor(0xFFF9E8);
bool PesquisaDePedidosDeVendas_Cores(double pMarkup, bool pSelecionadaFocada, TColor& pFundo, TColor& pFonte);
// "", "1 registro", "N registros".
std::string PesquisaDePedidosDeVendas_Contagem(int pRegistros);

class TfrmPesquisaDePedidosDeVendas : public core::TPesquisa {
public:
    explicit TfrmPesquisaDePedidosDeVendas(TComponent* AOwner);
    ~TfrmPesquisaDePedidosDeVendas() override;

    // Set by the caller before showing; reset when the form closes.
    bool vTipoB = false;
    bool vTipoJ = false;

    // The result: PEDIDO, DATA, TIPO, CODFORN, NOME, LOJA, LKNOTA01_NFENUMERO, LKNOTA01_NFCENUMERO, NF, NUMNOTA,
    // VENDEDOR, PCOMISSAO, VL_FATU, BRUTO, DESCONTO, VALOR, CODCARG, MOTORISTA, LKMOVI01_PRECOTOTAL,
    // LKMOVI01_PCUSTOTOTAL, lkNota01_Cupom, lkPercCusto, lkPercLucro, lkStatus.
    TVirtualTable QPedi01;
    TField& QPedi01PEDIDO() { return QPedi01.FieldByName("PEDIDO"); }
    core::TListaPesquisa Lista{*this, QPedi01};

    TPanel* pnlFiltroData;
    TCheckBox* cbFiltroData;
    TComboBox* cbFiltroDataIntevaloTipo;
    TDateEdit* Data1;
    TLabel* lblAte;
    TDateEdit* Data2;
    TPanel* pnlFiltroNf;
    TLabel* lblNotaFiscal;
    TCheckBox* cbFiltroNfCom;
    TCheckBox* cbFiltroNfSem;
    TPanel* pnlFiltroNfNumero;
    TLabel* lblNotaIni;
    TEdit* EdtNotaIni;
    TLabel* lblNotaAte;
    TEdit* EdtNotaFim;
    TPanel* pnlFiltroLoja;
    TRadioGroup* RGLoja;
    TComboBox* ComboLOJA;
    TPanel* pnlFiltroProcura;  // the key and the text
    TEdit*& Procura = edPesquisa;
    TMemo* Memo1;  // hidden: the text of every statement run
    TLabel* Lbl_QtRegistos;
    TBitBtn*& btnSair = btnCancelar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, Char& Key);
    void ProcuraKeyPress(TObject* Sender, Char& Key);
    void ProcuraEnter(TObject* Sender);
    void ProcuraExit(TObject* Sender);
    void RGLojaClick(TObject* Sender);
    void Data1Exit(TObject* Sender);
    void cbFiltroDataClick(TObject* Sender);
    void cbFiltroDataIntevaloTipoChange(TObject* Sender);
    void cbFiltroNfComClick(TObject* Sender);
    void cbFiltroNfSemClick(TObject* Sender);
    void EdtNotaFimEnter(TObject* Sender);
    void EdtNotaFimExit(TObject* Sender);
    void QPedi01AfterOpen(TDataSet& DataSet);
    void QPedi01AfterClose(TDataSet& DataSet);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid1Enter(TObject* Sender);
    void DBGrid1Exit(TObject* Sender);

    // Enter in Procura: checks, builds and runs the statement; true when rows came back (the grid focused), else
    // the strip over the grid says nothing was found and Procura keeps the keyboard.
    bool Pesquisar();
    // The filter of the controls and option flags.
    TPesquisaDePedidosDeVendasFiltro Filtro() const;

private:
    void PaineisMostrar();
    void ColunasAjustar();

    TIBCQuery m_consulta;
};

extern TfrmPesquisaDePedidosDeVendas* frmPesquisaDePedidosDeVendas;

} // namespace cadastros
