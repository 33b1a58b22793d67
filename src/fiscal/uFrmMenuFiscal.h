// uFrmMenuFiscal.h - the PAF-ECF fiscal menu ("Menu Fiscal"), shown modally by the main form and by the sales,
// closing and order screens: the readings, the memory files, the Z reduction, the legal-file generators, supply
// and withdrawal. Its work is TMenuFiscal's; the form reads its dialogs and calls it.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include "fiscal/MenuFiscalEstoque.h"
#include "fiscal/uAlteradoPeloBanco.h"
#include <functional>
#include <string>

namespace fiscal {

// What the period dialog answered.
struct TMenuFiscalPeriodo {
    bool PorData = true;  // option "Data"; otherwise the number range
    TDateTime Data1 = 0, Data2 = 0;
    std::string Edt_Ini, Edt_Fin;
    bool GerarArquivo = false, EnviarEmail = false;
    int Gerador = 0;  // 0 "Sintegra", 1 "Sped Fiscal"
};
// How a button sets the dialog up.
struct TMenuFiscalDialogo {
    std::string Caption;
    std::string OpcaoCaption = "Redução";  // the caption of the number range's option
    bool GerarArquivoVisivel = false, EmailVisivel = false, GeradorVisivel = false;
    bool OpcoesVisiveis = true;  // false: "Data" forced and the option group hidden
};
// Shows the dialog set up so; false on Cancel.
using TMenuFiscalPerguntar = std::function<bool(const TMenuFiscalDialogo&, TMenuFiscalPeriodo&)>;

// The outside generators of the legal files.
enum TMenuFiscalGerador { mfgSintegra, mfgSpedFiscal, mfgNotaLegalDf };
// The generator's program and the file it is to write in the program's folder.
std::string MenuFiscal_GeradorPrograma(TMenuFiscalGerador pGerador);
std::string MenuFiscal_GeradorArquivo(TMenuFiscalGerador pGerador, TDateTime pDataInicial, TDateTime pDataFinal);
// "DataIni=dd/mm/yyyy;DataFim=dd/mm/yyyy;Loja=<store>;Arquivo=<file> ".
std::string MenuFiscal_GeradorParametros(TDateTime pDataInicial, TDateTime pDataFinal, const std::string& pLoja,
                                         const std::string& pArquivo);

// The menu's work, over the form it shows its boxes on.
class TMenuFiscal {
public:
    TMenuFiscal(TForm* pForm, TMenuFiscalPerguntar pPerguntar);

    // The three guards: the station drives a fiscal printer (P); the printer or its registration data block its use
    // (V); the user has the right "ImpressoraFiscal" (A). Each tells its own message.
    bool PodeUsarEcf();
    bool EcfBloqueada();
    bool Acesso();

    void LeituraX();
    // The guards P and V of the management-report buttons: true when the report may go on.
    bool RelatorioGerencialPode();
    // pTipo "c" (LMFC) or "s" (LMFS).
    void LeituraMemoriaFiscal(const std::string& pTipo);
    void EspelhoMfd();
    // 0 MF, 1 MFD, 2 TDM.
    void ArquivoMF(int pTipo);
    void MovimentoPorEcf();
    // "Vendas do Período" (pNotaLegal false) or "AtoCotepe 35/2005 - Nota Legal DF".
    void GeradorExterno(bool pNotaLegal, const std::string& pCaption);
    void IndiceTecnico();
    void ImprimeConfiguracoes();
    void DataDaUltimaReducao();
    // The Z reduction with its questions, the pre-reduction duties and the storing of the day; true when the
    // printer issued it.
    bool ReducaoZ();
    // On the first movement day of the month, the previous month's MFD file made and e-mailed; false when that
    // failed.
    bool MfdMensalConferir(TDateTime pData);

    // The checks for values changed outside the program that the product-table and stock files ask.
    std::function<TEstoqueVerificacoes()> Verificacoes;
    // The three management reports: after their guards, printed; a printed one identifies the printer again and
    // stamps the stock date. "Meios de Pagto" asks its period and may write "MeiosPgto.txt" instead.
    void MeiosDePagamento();
    void IdentificacaoPafEcf();
    void ParametrosDeConfiguracao();
    // "TabProd.txt" in the program folder, signed; needs no printer and no right.
    void TabProd();
    // "Estoque.txt" in the program folder, signed: every product, or only pProdutos when not empty. pSql takes the
    // stock query's text.
    void Estoque(const TProdutosVariantes& pProdutos, std::string* pSql = nullptr);

private:
    bool DeveresAntesDaReducao();
    // The report printed; when it was, the printer identified again and the stock date stamped.
    void RelatorioGerencial(const std::string& pNome, const std::string& pTexto);
    TForm* m_form;
    TMenuFiscalPerguntar m_perguntar;
};

// The checks for values changed outside the program are its own (TAlteradoPeloBanco), on the main connection.
class TFrmMenuFiscal : public TForm, public TAlteradoPeloBanco {
public:
    explicit TFrmMenuFiscal(TComponent* AOwner);
    ~TFrmMenuFiscal() override;

    TNotebook* Notebook1;
    TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *BtnArqNF, *SpeedButton5,
        *SpeedButton13, *SpeedButton6, *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton11,
        *SpeedButton12, *SpeedButton16, *BtnRegistrosDoPafEcf, *btnReducaoZ, *SpeedButton14, *BtnVivaNota,
        *BtnNotaLegalDf, *BtnMenuFiscalSuprimento, *BtnMenuFiscalSangria, *SpeedButton15, *SpeedButton17;
    TButton* Button2;
    // The "Estoque" page.
    TRadioGroup* RgEstoqueTotOuParc;
    TPanel* PnlEstoqueParicial;
    TSpeedButton *BtnEstoqueOk, *btnEstoqueCancelar, *SpeedButton18, *BtnLimpar1;
    TLabel *LblProduto, *lblProdutos;
    TMemo* Memo1;  // hidden: the last stock query
    // The products chosen for "parcial" (empty: all).
    TProdutosVariantes vEstoqueProdutos;

    TMenuFiscal Menu;

    void FormShow(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void BtnArqNFClick(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton13Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void RgEstoqueTotOuParcClick(TObject* Sender);
    void SpeedButton18Click(TObject* Sender);
    void BtnLimpar1Click(TObject* Sender);
    void BtnEstoqueOkClick(TObject* Sender);
    // "Meios de Pagto", "Identificação do PAF-ECF", "Parâmetros de configuração".
    void SpeedButton9Click(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void SpeedButton16Click(TObject* Sender);
    void SpeedButton11Click(TObject* Sender);
    void SpeedButton12Click(TObject* Sender);
    void BtnRegistrosDoPafEcfClick(TObject* Sender);
    void btnReducaoZClick(TObject* Sender);
    void SpeedButton14Click(TObject* Sender);
    void BtnVivaNotaClick(TObject* Sender);
    void BtnNotaLegalDfClick(TObject* Sender);
    void BtnMenuFiscalSuprimentoClick(TObject* Sender);
    void SpeedButton15Click(TObject* Sender);
    void SpeedButton17Click(TObject* Sender);
    void Button2Click(TObject* Sender);

    // The PAF-ECF stock date of the day's first fiscal movement (PafEcf_AtualizaEstoque); needs no open menu.
    static bool PafEcfAtualizaEstoque(TForm* pChamadoPeloForm);
    // The management report of that name opened under the COO, recorded for the PAF-ECF files
    // (RelatorioGerencial_Gravar).
    bool GravarQryPedi01_R06RelatorioGerencial(const std::string& pNomeRelatorio, const std::string& pCoo);

private:
    // The stock files' checks, on this form's own checks of outside changes.
    TEstoqueVerificacoes EstoqueVerificacoes();
    // The period dialog, made for the question and freed after it.
    bool Perguntar(const TMenuFiscalDialogo& pDialogo, TMenuFiscalPeriodo& pPeriodo);
};

extern TFrmMenuFiscal* FrmMenuFiscal;

} // namespace fiscal
