// uFrmPesquisaDeContasAreceber.h - "Pesquisa de contas a receber": the instalments of RECE01 by a typed value on
// one of six columns, store, due or issue date, invoice range, observation, paid state and payment document; the
// count, the CSV export. The settlement screen owns one and reads PEDIDO and PARCELA of its row after OK. It never
// writes.
#pragma once
#include "cadastros/uFrameTipoDocumento.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Calendario.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace financeiro {

// The options of "Procurar por:", in their order.
enum TContasAreceberOpcao { craPedido, craCliente, craNFe, craDocCartao, craNSU, craValor };

struct TContasAreceberColuna {
    const char* Coluna;  // program text
    int Tamanho;         // the search box's longest text; a text this long is compared whole
};
TContasAreceberColuna ContasAreceber_Coluna(TContasAreceberOpcao pOpcao);

// The filters as the dialog holds them. Stores and document types are the codes picked (none: no condition);
// dates of 0 were not typed.
struct TContasAreceberFiltro {
    TContasAreceberOpcao Opcao = craPedido;
    std::string Procura;
    bool SomentePagos = false, SomenteNaoPagos = false;
    std::vector<std::string> Lojas;
    bool FiltroData = true, PorEmissao = false;
    TDateTime Data1 = 0, Data2 = 0;
    std::string NotaIni, NotaFim;
    std::string Obs;
    std::vector<std::string> TiposDoc;
};

// A typed number that is none (the "NF-e" or "Valor" option, the invoice range): the refusal's text.
inline constexpr const char* kContasAreceberNumeroInvalido = "Informe somente números para esta pesquisa!";
inline constexpr const char* kContasAreceberValorInvalido = "Valor inválido para a pesquisa!";
// What the filter cannot search with, and which box to correct: 0 the search box, 1 and 2 the invoice bounds.
struct TContasAreceberRecusa {
    std::string Texto;
    int Campo = 0;
};
std::optional<TContasAreceberRecusa> ContasAreceber_Validar(const TContasAreceberFiltro& pFiltro);

// The statement of the filter, its values in pParametros, sorted by the search column, due date, order and
// instalment. The filter must have passed ContasAreceber_Validar.
std::string ContasAreceber_MontaSql(const TContasAreceberFiltro& pFiltro, core::TSqlParametros& pParametros);
// The count of the statement's rows by the same conditions and the joins that can change it.
std::string ContasAreceber_ContarSql(const TContasAreceberFiltro& pFiltro, core::TSqlParametros& pParametros);
// The search into pQuery, its fields labelled and formatted: its first rows fetched, the rest as the grid scrolls
// or the rows are read (a count, a sort, an export fetch them all). pRegistros, when given, gets the number of
// rows from one count of the same conditions, run after the first rows came. False when a statement failed
// (reported by Sql_Abrir), the query then closed.
bool ContasAreceber_Pesquisar(TIBCQuery& pQuery, const TContasAreceberFiltro& pFiltro, int* pRegistros = nullptr);
// The number of rows of the search (ContasAreceber_ContarSql) on pConexao (none: the main connection); false when
// the statement failed (reported by Sql_Abrir).
bool ContasAreceber_Contar(TIBCConnection* pConexao, const TContasAreceberFiltro& pFiltro, int& pRegistros);
// Labels and number formats of the result's fields.
void ContasAreceber_AjustarCampos(TDataSet& pDados);
// "Reg. 1.234".
std::string ContasAreceber_Registros(int pQuantidade);
// The rows into the CSV file pNome (empty asks for it), without the plan-of-accounts code, the button column and
// the bank code; the fields' visibility is put back. False when no file was given or it failed.
bool ContasAreceber_ExportarCsv(TForm* pForm, TDataSet& pDados, std::string& pNome);

class TfrmPesquisaDeContasAreceber : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeContasAreceber(TComponent* AOwner);
    ~TfrmPesquisaDeContasAreceber() override;

    int vHeightMax = 0, vWidthMax = 0;
    // The reminder column shows only when the station sends reminders.
    bool vBtnWhatsAppEnviar = false;

    TPanel* pnlFiltros;
    TCheckBox* cbFiltroData;
    TCheckBox* cbDataCalendario;
    TCheckBox* PE;
    TLabel* lblNotaFiscal;
    TCheckBox* cbFiltroNfCom;
    TCheckBox* cbFiltroNfSem;
    TCheckBox* cbSomentePagos;
    TCheckBox* cbSomenteNaoPagos;
    TSpeedButton* SpeedButton2;
    TSpeedButton* btn_FiltroLojaApagar;
    TLabel* LblLoja;
    TPanel* pnlDatas;
    TLabel* lblData1;
    TDateEdit* Data1;
    TLabel* lblData2;
    TDateEdit* Data2;
    TPanel* pnlNotas;
    TLabel* lblNotaIni;
    TEdit* EdtNotaIni;
    TLabel* lblNotaFim;
    TEdit* EdtNotaFim;
    TPanel* pnlProcura;
    TRadioGroup* rgOpcoes;
    TEdit*& edProcura = edPesquisa;
    TLabel* lblObs;
    TEdit* eObs;
    TPanel* pnlCalendario;
    TLabel* lblCalendario;
    TCalendar* McFiltroDia;
    TLabel* lblDataSelecionada;
    cadastros::TFrameTipoDocumento* FrameTipoDocumento1;
    TLabel* LblRegistros;
    TBitBtn*& btnExportarCsv = btnExportar;
    TBitBtn*& btnSair = btnCancelar;

    // The store filter: the codes picked, or the station's store when the user's right fixes it.
    std::vector<std::string> vLojas;
    bool vLojaFixa = false;

    TIBCQuery QContasAreceber;
    core::TListaPesquisa Lista{*this, QContasAreceber};

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // The filter panels after a click on "Filtro de Data", "Calendario", "com" or "sem".
    void AtualizaFiltros();
    void rgOpcoesClick();
    void btnPesquisarClick();
    void McFiltroDiaClick();
    void SpeedButton2Click();
    void btn_FiltroLojaApagarClick();
    void btnExportarCsvClick();
    TContasAreceberFiltro Filtro() const;

private:
    // pDoUsuario: the button or Enter, which warn when nothing was found.
    void Pesquisar(bool pDoUsuario);
    // "Reg. N" of the last search, after its first page was shown.
    void Contar();
    QTimer* vContagem;
    TContasAreceberFiltro vFiltroContado;
    void Preparar();
    void Dimensionar();
};

extern TfrmPesquisaDeContasAreceber* frmPesquisaDeContasAreceber;

} // namespace financeiro
