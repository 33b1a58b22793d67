// uFrmIntervaloDeDatasCRZ.h - the fiscal menu's period dialog: a date range (option "Data") or a number range
// (the second option, "Redução" or "COO"), with the file and e-mail boxes and the generator choice; and the date
// rules that it and the CAT and Viva Nota dialogs check against the last Z reduction and the business date.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace fiscal {

// A movement date of the last reduction not later than this means no reduction is known.
TDateTime IntervaloDeDatas_SemReducao();
// The day the period dialogs open on: the last reduction's movement date; with none known (a new station), the
// day before pHoje, the last one the rules then accept.
TDateTime IntervaloDeDatas_DataInicial(TDateTime pUltimaZ, TDateTime pHoje);
// The refusal of a date range ("" when accepted). With no reduction known (and pConferirHoje) neither date may be
// on or after pHoje; with one known neither may be later than its movement date.
std::string IntervaloDeDatas_Conferir(TDateTime pData1, TDateTime pData2, TDateTime pUltimaZ, TDateTime pHoje,
                                      bool pConferirHoje = true);

// What the dialog's OK sees.
struct TIntervaloDeDatasCRZEntrada {
    bool PorData = true;
    std::string Ini, Fin;  // the range's texts as typed
    int Tamanho = 4;       // 4 for CRZ, 5 for COO
    bool GeradorVisivel = false;
    TDateTime Data1 = 0, Data2 = 0, UltimaZ = 0, Hoje = 0;
};
// The OK's answer: accepted (with the range filled on the left with "0"), or the message and whether the focus goes
// to the range's first edit.
struct TIntervaloDeDatasCRZResposta {
    bool Ok = false;
    std::string Mensagem;
    bool FocoIni = false;
    std::string Ini, Fin;
};
TIntervaloDeDatasCRZResposta IntervaloDeDatasCRZ_Conferir(const TIntervaloDeDatasCRZEntrada& pEntrada);

// The form that the CAT and Viva Nota dialogs share: the two dates (checked on exit), the e-mail box and the bottom
// panel with the bar picture and the Cancel and OK buttons; both dates take the last reduction's on showing.
class TFormPeriodo : public TForm {
public:
    explicit TFormPeriodo(TComponent* AOwner);

    TDateEdit *Data1 = nullptr, *Data2 = nullptr;
    TCheckBox* cbGerarEmailParaContador = nullptr;
    TPanel* pnlBotoes = nullptr;
    TImage* imgBarra = nullptr;
    TSpeedButton *btnCancelar = nullptr, *btnOK = nullptr;

    void FormShow(TObject* Sender);
    virtual void btnOKClick(TObject* Sender) = 0;
};

class TfrmIntervaloDeDatasCRZ : public TForm {
public:
    explicit TfrmIntervaloDeDatasCRZ(TComponent* AOwner);
    ~TfrmIntervaloDeDatasCRZ() override;

    // "Tipo de Intervalo": "Data" (0) or the number range (1, "Redução" or "COO").
    TRadioGroup* gbTipoIntevalo;
    TNotebook* Notebook1;  // pages "Data" and "CRZ"
    TDateEdit *Data1, *Data2;
    TEdit *Edt_Ini, *Edt_Fin;
    TCheckBox *cbGerarArquivo, *cbGerarEmailParaContador;
    // "Sintegra" / "Sped Fiscal".
    TRadioGroup* rgSintegraSpedFiscal;
    TSpeedButton *btnOK, *btnCancelar;

    bool PorData() const { return gbTipoIntevalo->ItemIndex() != 1; }
    // The range as OK left it (filled on the left with "0").
    std::string Inicial() const;
    std::string Final() const;
    void FormShow(TObject* Sender);
    void gbTipoIntevaloClick(TObject* Sender);
    void btnOKClick(TObject* Sender);

private:
    bool Coo() const;
};

extern TfrmIntervaloDeDatasCRZ* frmIntervaloDeDatasCRZ;

} // namespace fiscal
