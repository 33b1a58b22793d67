// ufrmPesquisaDePedidosDeEntrada.h - "Entrada de produtos": the purchase entries (PEDI01 type "2") with their
// supplier, values, open payables, the goods at the prices of their purchase order and their confirmation; the
// supplier's DANFE from the stored XML, the list to a workbook, and the chosen entry handed back (PEDIDO of the
// current row of cdsPedidos).
#pragma once
#include "cadastros/FiltroLojaCfop.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Mask.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cadastros {

// The DANFE of a supplier's XML for the station's store; the NF-e library (above this one) sets it at start-up
// with its NF_Ini and NF_Imprimir. False when nothing was printed; unset, nothing prints.
extern std::function<bool(TForm* pChamador, const std::string& pLoja, const std::string& pXml)>
    PesquisaDePedidosDeEntrada_ImprimirDanfe;

// The search keys, in the combo's order.
enum TPedidosDeEntradaOpcao { peNotaDocto, pePedido, peFornecedor, peDataMov, peDataEmissao, peOperador };

struct TPesquisaDePedidosDeEntradaFiltro {
    TPedidosDeEntradaOpcao Opcao = peFornecedor;
    std::string Texto;  // as typed (dates "dd/mm/yy")
    bool NaoConsultarConfirmados = false;
    bool FiltroData = true, PorDataEmissao = false;
    TDateTime Data1 = 0, Data2 = 0;
    std::vector<std::string> Lojas;  // store codes of the store filter
    std::vector<std::string> Cfops;  // CFOP codes of the CFOP filter
    bool OcultarPedImp = false;
};

// The longest search text of each key.
int PesquisaDePedidosDeEntrada_Tamanho(TPedidosDeEntradaOpcao pOpcao);
// The date of a typed "dd/mm/yy" (or four-digit year); false for a text that is none.
bool PesquisaDePedidosDeEntrada_Data(const std::string& pTexto, TDateTime& pData);
// The refusal of a filter, in the system's words; empty when it may run.
std::string PesquisaDePedidosDeEntrada_Validar(const TPesquisaDePedidosDeEntradaFiltro& pFiltro);
// The search statement; every typed and chosen value bound.
std::string PesquisaDePedidosDeEntrada_Sql(const TPesquisaDePedidosDeEntradaFiltro& pFiltro,
                                           core::TSqlParametros& pParametros);
// "Dif.%": (net − purchase-order value) / net × 100; false (empty) without an order value or with a net of 0.
bool PesquisaDePedidosDeEntrada_PercDif(double pLiquido, bool pTemValorT9, double pValorT9, double& pPerc);
// "Desc %": discount × 100 / gross to 2 decimals, 0 when either is 0.
double PesquisaDePedidosDeEntrada_DescontoPerc(double pDesconto, double pVlFatu);
// The first legend colour: an order value above 0 and a difference above 0.5 %, both cut to 4 decimals.
bool PesquisaDePedidosDeEntrada_Destacar(double pValorT9, double pPercDif);
void PesquisaDePedidosDeEntrada_CriarTabela(TClientDataSet& pTabela);

// The print cell's picture of a row.
enum class TDanfeIcone { Imprimir, Verificar, Inativo };
TDanfeIcone PesquisaDePedidosDeEntrada_Icone(const TValor& pXml, const std::string& pChave);
TDanfeIcone PesquisaDePedidosDeEntrada_Icone(TDataSet& pLinha);

// What a click on the print cell did.
enum class TDanfeEntrada { Impresso, NaoImpresso, SemChave, SemXml, Nada };
// The DANFE of the current row: its XML fetched once from NOTA01 by the access key (a row without one, or whose
// XML is not there, is marked "?" and never fetched again while the list is open), then printed.
TDanfeEntrada PesquisaDePedidosDeEntrada_Danfe(TForm* pChamador, TDataSet& pLinha, const std::string& pLoja);

class TfrmPesquisaDePedidosDeEntrada : public core::TPesquisa {
public:
    explicit TfrmPesquisaDePedidosDeEntrada(TComponent* AOwner);
    ~TfrmPesquisaDePedidosDeEntrada() override;

    void setOcultarPedImp(bool v) { vOcultarPedImp = v; }

    TIBCQuery QPedidos;
    TClientDataSet cdsPedidos;

    core::TListaPesquisa Lista{*this, cdsPedidos};

    TBitBtn*& btnExportarExcel = btnExportar;
    TBitBtn*& btnSair = btnCancelar;
    TPanel*& pnlFiltro = pnlPesquisa;
    TMaskEdit* Procura = static_cast<TMaskEdit*>(edPesquisa);  // the text has a mask for the date keys
    TLabel* LblLoja;
    TLabel* lbllojas;
    TLabel* lblestoque;
    TSpeedButton* btnFiltroLoja;
    TSpeedButton* btnFiltroLojaApagar;
    TLabel* lblFiltroCfop;
    TLabel* lblGradeDetalhe;
    TLabel* LblFiltroCfops;
    TSpeedButton* BtnGrades;
    TSpeedButton* BtnApagarGrades;
    TCheckBox* cbNaoconsultarPedidosConfirmados;
    TCheckBox* cbFiltroData;
    TCheckBox* cbFiltroDataEmissao;
    TPanel* PnlFiltroData;
    TDateEdit* pData1;
    TDateEdit* pData2;
    TPanel*& Panel1 = pnlGrid;
    TPanel* pnlTotais;
    TLabel* TotalBruto;
    TLabel* TotalRecebido;
    TLabel* TotalRestante;
    TPanel* pnlLegenda;
    TShape* shpDif;
    TShape* shpConfirmado;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void cbxOpcoesChange(TObject* Sender);
    void cbFiltroDataClick(TObject* Sender);
    void btnFiltroLojaClick(TObject* Sender);
    void btnFiltroLojaApagarClick(TObject* Sender);
    void BtnGradesClick(TObject* Sender);
    void BtnApagarGradesClick(TObject* Sender);
    void btnExportarExcelClick(TObject* Sender);
    void DBGrid1CellClick(TColumn* Column);
    void DBGrid1DblClick(TObject* Sender);

    // The search; false when refused or nothing found.
    bool Pesquisar(bool pSilenciosa = false);
    // The filters as the controls hold them.
    TPesquisaDePedidosDeEntradaFiltro Filtro() const;
    const std::vector<std::string>& Lojas() const { return vFiltros.Lojas; }
    const std::vector<std::string>& Cfops() const { return vFiltros.Cfops; }

private:
    void Totalizar();
    bool vOcultarPedImp = false;
    bool vCriando = false;
    TFiltroLojaCfop vFiltros;
};

extern TfrmPesquisaDePedidosDeEntrada* frmPesquisaDePedidosDeEntrada;

} // namespace cadastros
