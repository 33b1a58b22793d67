// uRelatTotalDeVendasPorArea.h - the report form of the period's sales by customer area with the closing line of
// the returns that gave back no installments. Never shown: the monthly summary screen makes it for each OK,
// fills its query and adds its QuickReport to the summaries' composite reports.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/Forms.h"
#include "relatorios/ResumoMensalSql.h"

namespace relatorios {

class TRelatTotalDeVendasPorArea : public TForm {
public:
    explicit TRelatTotalDeVendasPorArea(TComponent* AOwner);
    ~TRelatTotalDeVendasPorArea() override;

    TIBCQuery QVendasPorArea;  // CODAREA, LOCAL, QTDADE, VALOR
    TQuickRep* QuickRep1 = nullptr;
    TQRLabel* QRLabel18 = nullptr;  // the operator line

    // The statement of the choice opened in QVendasPorArea on the connection; false when it failed.
    bool Abrir(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro);
    // The query opened and holding rows: the composite reports then add QuickRep1.
    bool TemLinhas() const;

    void QRLabel18Print(TObject* Sender, std::string& Value);
};

extern TRelatTotalDeVendasPorArea* RelatTotalDeVendasPorArea;

} // namespace relatorios
