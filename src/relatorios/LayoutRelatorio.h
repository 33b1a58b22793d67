// LayoutRelatorio.h - the pieces the reports' layouts are made of: bands, groups, labels, fields and sums in the
// reports' font sizes, and the detail rows that alternate white and light grey.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include <initializer_list>
#include <string>

namespace relatorios {

// The detail rows of the report alternate white and light grey ($F3F3F3), starting white on every page, after
// every band of pRecomeco (group headers) and at every preparation.
void Relatorio_LinhasAlternadas(TQuickRep& pRelatorio, TQRCustomBand& pDetalhe,
                                std::initializer_list<TQRCustomBand*> pRecomeco = {});
// A band of the report.
TQRBand* Relatorio_Banda(TQuickRep* pRelatorio, TQRBandType pTipo, int pAltura);
// A label in the font size given, bold when asked.
TQRLabel* Relatorio_Rotulo(TComponent* pDono, TQRCustomBand* pBanda, int pX, int pY, const std::string& pTexto,
                           int pLargura, TAlignment pAlinhamento, int pFonte, bool pNegrito);
// A field of the dataset in the font size given.
TQRDBText* Relatorio_Campo(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                           const char* pCampo, int pFonte, TAlignment pAlinhamento = taLeftJustify);
// A memo of one line per text, unwrapped, its band growing with its lines (an item column filled as it prints).
TQRMemo* Relatorio_Memo(TComponent* pDono, TQRCustomBand* pBanda, int pX, int pY, int pLargura, int pAltura,
                        TAlignment pAlinhamento, int pFonte);
// A group band of the report over the expression.
TQRGroup* Relatorio_Grupo(TQuickRep* pRelatorio, const std::string& pExpressao, int pAltura);
// A money field of the dataset, right-aligned and masked ",0.00".
TQRDBText* Relatorio_CampoValor(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                                const char* pCampo, int pFonte);
// The sum of a money field over the dataset, bold, masked ",0.00".
TQRExpr* Relatorio_Soma(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                        const char* pCampo, int pFonte);

} // namespace relatorios
