// uFrmMenuFiscal_RegistrosDoPafEcf.h - "Registros do PAF-ECF": for a period, the one signed file of the store's
// identification (U1), the payments per day and means (A2), the product table (P2), the stock (E2) and its printer
// and moment (E3), the movement-by-ECF registers (R01 to R07) and the EAD record. The records are built by
// TRegistrosDoPafEcf; the form reads its controls and shows the answer.
#pragma once
#include "fiscal/MenuFiscalEstoque.h"
#include "fiscal/uAlteradoPeloBanco.h"
#include "fiscal/uFrmBuscaProdutoCodprodNumero.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <string>
#include <vector>

namespace fiscal {

// Which field a refusal of the OK points at.
enum TRegistrosDoPafEcfCampo { rpcNenhum, rpcDataIni, rpcProdutos };
// The refusal of the OK ("" when accepted), in the order the rules are checked.
std::string RegistrosDoPafEcf_Conferir(TDateTime pDataIni, TDateTime pDataFim, TDateTime pUltimaZ, bool pParcial,
                                       bool pTemProdutos, TRegistrosDoPafEcfCampo& pCampo);
// The file's name: pPasta + the printer model's national code + the installed serial's last 14 characters (filled
// on the right with "0") + the end date "ddmmyyyy" + ".txt".
std::string RegistrosDoPafEcf_NomeArquivo(const std::string& pPasta, const std::string& pCodigoNacional,
                                          const std::string& pNumSerie, TDateTime pDataFim);

class TRegistrosDoPafEcf {
public:
    // The records are read on pBanco; the marks are pChecar's answers and the same counts inside the queries.
    TRegistrosDoPafEcf(TIBCConnection& pBanco, TAlteradoPeloBanco& pChecar);

    std::string RegistroU1(const TPafEcfLoja& pLoja, bool pMarcaRazao);
    // One A2 per (document type, date, means of payment) of the period; false when the query failed (shown).
    bool RegistrosA2(TDateTime pInicio, TDateTime pFim, std::vector<std::string>& pLinhas);
    bool RegistrosP2(const TPafEcfLoja& pLoja, std::vector<std::string>& pLinhas);
    // The stock at pDataEstoque (current stock plus the store's movements from that day on) of every variant, or
    // of pProdutos only when not empty.
    bool RegistrosE2(const TPafEcfLoja& pLoja, TDateTime pDataEstoque, const TProdutosVariantes& pProdutos,
                     std::vector<std::string>& pLinhas);
    // The printer row open in the fiscal data module and the stock moment.
    std::string RegistroE3(TDateTime pDataEstoque);

    // Every line of the file but the EAD record, the movement-by-ECF registers included, ending with an empty line.
    // pAguarde receives the wait texts. False, with the message shown or in pMensagem, when a step failed.
    bool Linhas(TForm* pForm, TDateTime pInicio, TDateTime pFim, const TProdutosVariantes& pProdutos,
                std::vector<std::string>& pLinhas, std::string& pMensagem,
                const std::function<void(const std::string&)>& pAguarde = {});
    // Builds and writes the signed file; pArquivo its name. False when a step failed (nothing written).
    bool Gravar(TForm* pForm, TDateTime pInicio, TDateTime pFim, const TProdutosVariantes& pProdutos,
                std::string& pArquivo, std::string& pMensagem,
                const std::function<void(const std::string&)>& pAguarde = {});

private:
    TIBCConnection& m_banco;
    TAlteradoPeloBanco& m_checar;
};

class TFrmMenuFiscal_RegistrosDoPafEcf : public TForm {
public:
    explicit TFrmMenuFiscal_RegistrosDoPafEcf(TComponent* AOwner);
    ~TFrmMenuFiscal_RegistrosDoPafEcf() override;

    TLabel *Label1, *Label2, *Label3;
    TDateEdit *EdtDataIni, *EdtDataFim;
    TGroupBox* gbEstoque;
    TRadioButton *rbEstoqueTotal, *rbEstoqueParcial;
    TPanel* PnlEstoqueParicial;
    TSpeedButton *btnFiltroProd01, *btnFiltroProd01_Apagar;
    TLabel *LblProduto, *lblProdutos;
    TPanel* pnlBotoes;
    TImage* imgBarra;
    TSpeedButton *btnOK, *btnCancelar;

    // The ticked product variants of "parcial" (what lblProdutos holds as text).
    TProdutosVariantes vProdutos;

    void FormShow(TObject* Sender);
    void rbEstoqueTotalClick(TObject* Sender);
    void btnFiltroProd01Click(TObject* Sender);
    void btnFiltroProd01_ApagarClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

private:
    void ProdutosAtualizar();
    TAlteradoPeloBanco m_checar;
};

extern TFrmMenuFiscal_RegistrosDoPafEcf* FrmMenuFiscal_RegistrosDoPafEcf;

} // namespace fiscal
