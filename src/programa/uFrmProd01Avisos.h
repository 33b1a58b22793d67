// uFrmProd01Avisos.h - the notice board "Quadro de avisos": products whose prices changed in the last days
// and transfers sent to this store still waiting for confirmation. The main form opens it at its first
// activation and from its button.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/vcl/Buttons.h"
#include <memory>
#include <string>

namespace shell {

enum TFrmProd01Avisos_Modo { AvisosInicializacao, AvisosBotao };

// The pages of the board; the value is also the Id of its notice row.
enum TFrmProd01AvisosTela { TpPrincipal = 0, TpAtzPreco = 1, TpPedi01Tipo3EmAberto = 2, TpNda = 3 };

std::string Avisos_Titulo(TFrmProd01AvisosTela pTela);

// The fields of the three tables (notices, price changes, open transfers), opened empty.
void Avisos_CriarTabelas(TVirtualTable& pAvisos, TVirtualTable& pPrecos, TVirtualTable& pTransferencias);

// The day count of a module parameter when it is on: its value with every ",00" removed (0 when that is not a
// whole number); pPadrao when the parameter is off.
int Avisos_DiasDoParametro(const std::string& pModulo, int pPadrao);

// One more item of the notice of that page: its row is made (Id and title) at the first one.
void Avisos_Contar(TVirtualTable& pAvisos, TFrmProd01AvisosTela pTela);

// Appends the price changes since the working date minus pDias, one row per product and user, counting each
// row in pAvisos; a failing query (its error shown) loads nothing. Answers the rows loaded.
int Avisos_CarregarPrecos(TVirtualTable& pPrecos, TVirtualTable& pAvisos, int pDias);
// Appends the transfers to the station's store dated on or before the working date minus pDias and still
// waiting for confirmation, counting each in pAvisos.
int Avisos_CarregarTransferencias(TVirtualTable& pTransferencias, TVirtualTable& pAvisos, int pDias);

// The page to show first: TpNda without notices, the page of a single notice, else the list.
TFrmProd01AvisosTela Avisos_PaginaInicial(TVirtualTable& pAvisos);

// The background of a price cell on a grid row: the legend colour when its field changed, white otherwise;
// other columns keep pPadrao.
constexpr TColor cAvisos_CorAlteracao = 0x8080FF;
TColor Avisos_CorPreco(TDataSet& pPrecos, int pLinha, const std::string& pCampo, TColor pPadrao);

class TFrmProd01Avisos : public TForm {
public:
    explicit TFrmProd01Avisos(TComponent* AOwner);
    ~TFrmProd01Avisos() override;

    // Shows the board modally over the calling form (with the shade) when one of its two general parameters
    // is on, and releases it. The mode is not used.
    static void Abrir(TForm* pChamadoPeloForm, TFrmProd01Avisos_Modo pAutoFiltro);

    TFrmProd01AvisosTela vTipoTela = TpPrincipal;
    int vHeightMax = 0, vWidthMax = 0;
    int vDiasAlteraPreco = 1;
    int vTmpPedi01Tipo3EmAbertoNDias = 2;

    TVirtualTable cdsProd01Aviso, cdsProdi01PrecoAlteracao, cdsPedi01Tipo3EmAberto;

    core::TMoldura Moldura;
    TPanel* pnlTitulo;
    TLabel* lblTitulo;
    TPageControl* PageControl1;
    TTabSheet *tsAvisos, *tsPrecos, *tsTransferencias;
    TDBGrid *DBGrid1, *DBGrid2, *DBGrid3;
    TLabel *lblPrecos, *lblTransferencias;
    TPanel* pnlLegenda;
    TPanel* pnlBotoes;
    TBitBtn *btnSair, *btnExcel;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormMoved(TObject* Sender);
    void MostrarTela(TFrmProd01AvisosTela pTela);
    // Opens the page of the notice under the list's cursor.
    void AbrirAvisoAtual();
    void btnExcelClick(TObject* Sender);

private:
    void CarregarAvisos();
    void Dimensionar(int largura, int altura);
    // Widens or narrows the columns, in steps, until the visible columns plus 40 pixels fill the grid.
    void AjustarColunas(TDBGrid* grade, const std::vector<std::pair<std::string, int>>& colunas);
    bool MenuControleTransferenciaVisivel() const;

    std::unique_ptr<TDataSetModel> m_modeloAvisos, m_modeloPrecos, m_modeloTransferencias;
};

} // namespace shell
