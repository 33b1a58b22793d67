// uFrmRelListaPresente.h - the printout of a gift list: the store's header, the title "Lista de presente", the
// list's code, name, date and place, and its products. The form is never shown: it takes copies of the list and
// of the items the screen shows, and previews the report.
#pragma once
#include "encomendas/uListaPresente.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/vcl/Forms.h"

namespace encomendas {

class TFrmRelListaPresente : public TForm {
public:
    explicit TFrmRelListaPresente(TComponent* AOwner);
    ~TFrmRelListaPresente() override;

    // Copies of the list and of the rows of pItens as they are shown (fields of ListaPresente_ItensCriar).
    void Carregar(const TListaEvento& pLista, TDataSet& pItens);
    // The preview, modal.
    void Visualizar();

    TVirtualTable cdsListaEvento, cdsListaEventoItens;
    TQuickRep* QuickRep1 = nullptr;

private:
    TQRLabel *QRLblDadosFiliais = nullptr, *QRLblCodigo = nullptr, *QRLblNome = nullptr, *QRLblData = nullptr,
             *QRLblLocal = nullptr;
};

extern TFrmRelListaPresente* FrmRelListaPresente;

} // namespace encomendas
