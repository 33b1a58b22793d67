// uFrmMenuNfeAdm_Nota01Hist.h - the document event dialog: the correction text of an NF-e's correction letter,
// a range of numbers to void, a manifest's vehicle, driver and route, or its cancellation's justification. The
// letter and the voiding are sent through the NF-e service; the manifest's data go to the MDF-e work state. The
// rules are uMenuNfeAdmNota01Hist's; the dialog reads its controls, calls them and shows the answer.
#pragma once
#include "core/bibliotecaArray.h"
#include "nfeadm/uMenuNfeAdmNota01Hist.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

class TDataSet;

namespace nfeadm {

class TFrmMenuNfeAdm_Nota01Hist : public TForm {
public:
    explicit TFrmMenuNfeAdm_Nota01Hist(TComponent* AOwner);
    ~TFrmMenuNfeAdm_Nota01Hist() override;

    TNota01_Tipo vTipo = ntCartaCorrecao;
    std::string vPedido;   // the document of a correction letter
    std::string vNumNota;
    core::TDynamicStringArray vMDFePercursoUF;

    TPanel* Panel1;  // the justification
    TLabel* lblJustificativa;
    TMemo* edtJustificativa;
    TPanel* Panel3;  // number voiding
    TPanel *pnlData1, *pnlEdtSerie;
    TDateEdit* Data1;
    TEdit *edtNumeroIni, *edtNumeroFin, *edtSerie;
    TGroupBox* gbModelo;
    TRadioButton *rbModNFe, *rbModNFCe;
    TPanel* pnlMDFeDadosTransp;  // transport data
    TEdit *edtMDFePlaca, *edtMDFePlacaUF, *edtMDFeRenavam, *edtMDFeTpRodDescricao, *edtMDFeTpCarDescricao;
    TCurrencyEdit *edtMDFeTara, *edtMDFeTpRod, *edtMDFeTpCar;
    TEdit *edtMDFeCodMotorista, *edtMDFeMotoristaNome, *edtMDFeMotoristaCpf;
    TSpeedButton *btnPesquisaVend01, *SpeedButton1;
    TEdit *edtMDFePercursoId, *edtMDFePercursoNome, *edtMDFePercursoUfIni, *edtMDFePercursoUfFim;
    TPanel* Panel2;  // the buttons
    TBitBtn *btnCancelar, *btnOK_CartaDeCorrecao, *btnOK_InutilizarNota, *btnOK_MDFeDadosTransp, *btnOK_MDFeCancelar;

    bool edtMDFePlaca_Pesquisar();
    bool edtMDFeCodMotorista_Pesquisar();
    void Vend01Inicializa(bool pLimparCodigo);
    void Vend01Preenche(TDataSet& pDataSet);

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, Char& Key);
    void rbModNFeClick(TObject* Sender);
    void rbModNFCeClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnOK_CartaDeCorrecaoClick(TObject* Sender);
    void btnOK_InutilizarNotaClick(TObject* Sender);
    void btnOK_MDFeDadosTranspClick(TObject* Sender);
    void btnOK_MDFeCancelarClick(TObject* Sender);
    void edtJustificativaEnter(TObject* Sender);
    void edtJustificativaExit(TObject* Sender);
    void edtJustificativaKeyPress(TObject* Sender, Char& Key);
    void edtMDFePlacaEnter(TObject* Sender);
    void edtMDFePlacaExit(TObject* Sender);
    void edtMDFeCodMotoristaEnter(TObject* Sender);
    void edtMDFeCodMotoristaExit(TObject* Sender);
    void edtMDFeCodMotoristaKeyPress(TObject* Sender, Char& Key);
    void btnPesquisaVend01Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);

private:
    void CriarControles();
    void Resetar();
    void ModeloRegra();
    void Recusar(const TNota01HistRecusa& pRecusa);
    // The justification rule on the memo: its text trimmed back into it, the refusal shown; the text when it
    // passes.
    bool JustificativaValida(std::string& pTexto);
    void MotoristaMostrar(const TNota01HistMotorista& pMotorista);
    TNota01HistTransporte Transporte() const;
};

extern TFrmMenuNfeAdm_Nota01Hist* FrmMenuNfeAdm_Nota01Hist;

// The dialog for the kind over the calling form; true when it closed with OK (a voiding never does). A letter
// without its document, or a voiding with one, is refused with its message and opens nothing.
bool Nota01Hist_Abrir(TForm* pChamadoPeloForm, TNota01_Tipo pTipo, const std::string& pPedido,
                      const std::string& pNumNota);

} // namespace nfeadm
