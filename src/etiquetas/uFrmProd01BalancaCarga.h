// uFrmProd01BalancaCarga.h - "Carga Balança": products of the chosen articles sold by weight or by unit and in
// stock, listed and written into the load files of a scale model. The query, the item values and the load go
// through the plain routines below; the screen reads its controls and shows their answers.
#pragma once
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/dispositivos/ACBrCargaBal.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace etiquetas {

// The article picker, which stands in the reports beside this subsystem: shows it over pDono with the shade;
// true with the ticked articles in pSelecao when it ended with OK. Set at the registration above both.
using TBalancaCargaArtigosEscolher = std::function<bool(TForm* pDono, cadastros::TProd01MarcaSelecao& pSelecao)>;
extern TBalancaCargaArtigosEscolher BalancaCarga_ArtigosEscolher;

// The fields of the product list: TemPromocao, CodProd, Descr, Refe, Un, lkUn, Venda, Promocao, IniProm,
// FimProm, DTec9.
void BalancaCarga_ListaCriar(TClientDataSet& pLista);

// The products of the articles (bound codes) sold by weight ("0") or by unit ("2") that have a stock row "001",
// with the store's price when it is not 0 and the store's running promotion over the product's; by
// description, reference and code. Empty without articles.
std::string BalancaCarga_Sql(const std::vector<int>& pArtigos, const std::string& pLoja, TDateTime pHoje,
                             core::TSqlParametros& pParametros);

// Empties the list and fills it from the query's rows, lkUn from the unit table ("UN" for a code it lacks);
// the number of rows.
int BalancaCarga_Pesquisar(TFDConnection& pConexao, const std::vector<int>& pArtigos, const std::string& pLoja,
                           TDateTime pHoje, TClientDataSet& pLista);

// The description as the scale gets it: every "%" and "/" removed.
std::string BalancaCarga_Descricao(const std::string& pDescr);

// Empties the component's products and adds one per list row whose code is a whole number (others are left
// out without a message), from the first row; pPreparando(row number, row count) before each row.
void BalancaCarga_PreencherProdutos(TDataSet& pLista, TACBrCargaBal& pComponente,
                                    const std::function<void(int, int)>& pPreparando = {});

// Sets the model, fills the products and writes the load files into pPasta. Empty when the files were
// written, else the failure's message; the component keeps the products added.
std::string BalancaCarga_Gerar(TDataSet& pLista, int pModelo, const std::string& pPasta, TACBrCargaBal& pComponente,
                               const std::function<void(int, int)>& pPreparando = {});

class TFrmProd01BalancaCarga : public TForm {
public:
    explicit TFrmProd01BalancaCarga(TComponent* AOwner);
    ~TFrmProd01BalancaCarga() override;

    // Creates the screen, shows it modally over the calling form with the shade and releases it; true only when
    // it closed with OK, which this screen never sets.
    static bool Abrir(TForm* pChamadoPeloForm);

    core::TMoldura Moldura;
    TPanel *pnlForm = nullptr, *pnlCaption = nullptr, *pnlBotoes = nullptr;
    TLabel* lblPnlCaption = nullptr;
    TSpeedButton* btnClose = nullptr;

    TPanel *pnlPrincipal = nullptr, *pnlFiltro = nullptr, *pnlGrid = nullptr;
    TLabel *LblProd01_Artigo = nullptr, *LblProd01_ArtigoDetalhe = nullptr, *LblProd01_Artigos = nullptr;
    TButton *btnProd01_Artigo = nullptr, *btnLimpaFiltro = nullptr, *btnPesquisar = nullptr;
    TComboBox* cbxModelo = nullptr;
    TEdit* edtDiretorio = nullptr;
    TButton* btnDiretorio = nullptr;
    TBitBtn *btnGerarArquivo = nullptr, *btnSair = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    TClientDataSet cdsProdList;
    TACBrCargaBal ACBrCargaBal1;
    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;
    // The ticked articles behind the filter labels.
    std::vector<int> vArtigos;

    void FormShow();
    void FormClose();
    void btnProd01_ArtigoClick();
    void btnLimpaFiltroClick();
    void btnPesquisarClick();
    void btnDiretorioClick();
    void btnGerarArquivoClick();
    void btnSairClick();

private:
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TFrmProd01BalancaCarga* FrmProd01BalancaCarga;

} // namespace etiquetas
