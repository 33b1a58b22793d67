// uPesquisaEncomendas.h - "Pesquisa encomendas": the open counter orders (or rental reservations) of the
// station's store from a date on, with the totals of read and unread orders for the users who see read ones.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Mask.h"
#include <functional>
#include <string>

namespace cadastros {

// The main form's PAF-ECF homologation box is checked; set by the program layer at start-up (unset: not checked).
extern std::function<bool()> PesquisaEncomendas_PafEcfHomologado;

// The open orders (PEDI01 TIPO "B") of pLoja from pData on, with their customers: rentals (CODACES "L") for the
// screen kinds "LocacaoReserva" and "LocacaoLocacao", every other order otherwise; orders marked read (TPVENDA
// "X") only with pVerLidas. Ordered by TPVENDA, then newest order first. Failures are shown by the SQL routine.
bool PesquisaEncomendas_Abrir(TIBCQuery& pQuery, TDateTime pData, const std::string& pLoja,
                              const std::string& pTipoTela, bool pVerLidas);

struct TPesquisaEncomendasTotais {
    Currency NaoLido;  // VALOR of the orders whose TPVENDA is not "X"
    Currency Lido;     // of the orders marked read
    Currency Geral;
};
// The totals over every row; the cursor stays where it was.
TPesquisaEncomendasTotais PesquisaEncomendas_Totalizar(TDataSet& pEncomendas);

// A new search may run: more than 2 seconds since the last one.
bool PesquisaEncomendas_PodeBuscar(TDateTime pUltimaConsulta, TDateTime pAgora);

// How a row is drawn: an order with an hour whose production day is before the business date is late (bold on
// RGB(255, 89, 89)); one with an hour due that day or later is plain on white; without an hour the grid's own.
enum class TEncomendaEstilo { Padrao, Atrasada, NoPrazo };
TEncomendaEstilo PesquisaEncomendas_Estilo(const std::string& pHora, TDateTime pDtaProducao, TDateTime pDataHoje);
inline constexpr TColor cEncomendaAtrasadaCor = RGB(255, 89, 89);

class TPesquisaEncomendas : public core::TPesquisa {
public:
    explicit TPesquisaEncomendas(TComponent* AOwner);
    ~TPesquisaEncomendas() override;

    // The form it is shown over: its height and place.
    void setChamadoPeloForm(TForm* pForm) { vChamadoPeloForm = pForm; }

    std::string sPedidoE;  // the chosen order

    TIBCQuery QEncomendasAbertas;
    core::TListaPesquisa Lista{*this, QEncomendasAbertas};

    TPanel*& pnlFiltro = pnlPesquisa;
    TLabel* lblData1;
    TDateEdit* Data1;
    TBitBtn* btnBuscar;
    TPanel* Pnl_Total;
    TLabel* lblTotalNLido;
    TLabel* Lbl_TotalizadorNLido;
    TLabel* lblTotalLido;
    TLabel* Lbl_TotalizadorLido;
    TLabel* lblTotal;
    TLabel* Lbl_Totalizador;
    TPanel*& pnlGrade = pnlGrid;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnBuscarClick(TObject* Sender);
    void Data1KeyPress(TObject* Sender, Char& Key);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid1DblClick(TObject* Sender);

private:
    void TotaisLimpar();

    int vHeightMax = 0, vWidthMax = 0;
    TForm* vChamadoPeloForm = nullptr;
    TDateTime vUltimaConsulta = 0;
};

extern TPesquisaEncomendas* PesquisaEncomendas;

} // namespace cadastros
