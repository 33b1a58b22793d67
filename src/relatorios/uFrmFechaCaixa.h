// uFrmFechaCaixa.h - the cash report's selection dialog "Fecha caixa": the period, the operator, the stores, the
// payment documents and the kinds of order; OK previews the report (uRelatFechaCaixa.h) and the dialog stays
// open for another one.
#pragma once
#include "cadastros/uFrameTipoDocumento.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "relatorios/FechaCaixaSql.h"
#include <string>
#include <vector>

namespace relatorios {

inline constexpr const char* kFechaCaixaVazio = "Caixa do período está vazio !";

class TfrmFechaCaixa : public TForm {
public:
    explicit TfrmFechaCaixa(TComponent* AOwner);
    ~TfrmFechaCaixa() override;

    TPanel *pnlTopo, *pnlLojas, *pnlBotoes;
    TImage* imgBarra;
    TLabel *lblPeriodo, *lblA, *lblOperador;
    TDateEdit *DataIni, *DataFin;
    TCheckBox* cbExibirContasRecebidas;
    TRadioGroup* rgOperador;
    TDBLookupComboBox* cbOperador;
    TCheckBox* Chk_RelResumido;
    TCheckListBox* lbxLojas;
    TCheckBox* cblojas;
    TCheckBox *cbEncomendas, *cbEncomendasLidas;
    cadastros::TFrameTipoDocumento* FrameTipoDocumento1;
    TBitBtn *btnOK, *btnCancelar;
    // The operators of the combo (CODIGO, NOME as "code - name").
    TClientDataSet cdsOperadores;

    void FormShow(TObject* Sender);
    void cblojasClick(TObject* Sender);
    void rgOperadorClick(TObject* Sender);
    void cbEncomendasClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

    // What the controls say (the period as typed: check it first with PeriodoValido).
    TFechaCaixaEscolha Escolha() const;
    // Each date is one and the start is not after the end; else the message, the focus on that date, false.
    bool PeriodoValido();

private:
    void PreencherLojas();
    void PreencherOperadores();
    // The report of the choice, previewed; false when nothing qualifies (or its statement failed).
    bool RelatorioDoCaixa(const TFechaCaixaEscolha& pEscolha);
    std::vector<std::string> codLojas;     // the ticked stores' codes, trimmed
    std::vector<std::string> vOperadores;  // the code of each combo item
};

extern TfrmFechaCaixa* frmFechaCaixa;

} // namespace relatorios
