// uFrmCadRota.h - "Cadastro de Rota(Percurso)": the routes between two states for a cargo manifest, searched,
// chosen or registered. Three pages: the two states, the routes found with their states crossed, the new route.
// The rules and the SQL are TCadRotaRegras'.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaPesquisa.h"
#include "nfeadm/uCadRota.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace nfeadm {

class TFrmCadRota : public TForm {
public:
    explicit TFrmCadRota(TComponent* AOwner);
    ~TFrmCadRota() override;

    // The result: the chosen route (vId -1 until one is chosen).
    int vId = -1;
    std::string vNome, vUfIni, vUfFim;
    bool vAtivo = false;
    core::TDynamicStringArray vPercursoUF;
    int vWidth_Max = 0, vHeight_Max = 0, vWidth_Min = 0, vHeight_Min = 0;

    TCadRotaRegras& Regras() { return *m_regras; }

    TNotebook* Notebook1;
    // Page 0, the filter.
    TPanel* pnlFiltro;
    TDBLookupComboBox *dbUfIni, *dbUfFim;
    TBitBtn *btnOK, *btnCancelar;
    // Page 1, the routes found.
    TPanel* pnlConsulta;
    TDBGrid *DBGrid1, *DBGrid2;
    TEdit *edtConsUfIni, *edtConsUfFim;
    TBitBtn *btnConsOK, *btnConsCancelar;
    TSpeedButton* SpeedButton1;  // "&Nova rota"
    // Page 2, the new route.
    TPanel* pnlCadastro;
    TEdit *edtCadNome, *edtCadId, *edtCadUfIni, *edtCadUfFim;
    TComboBox* edtCadUfAdd;
    TSpeedButton* btnCadUfAdd;
    TDBGrid* DBGrid3;
    TBitBtn *btnCadOK, *btnCadCancelar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnConsOKClick(TObject* Sender);
    void btnConsCancelarClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void btnCadOKClick(TObject* Sender);
    void btnCadCancelarClick(TObject* Sender);
    void btnCadUfAddClick(TObject* Sender);
    void cdsCadRotaAfterScroll(TDataSet& DataSet);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1KeyPress(TObject* Sender, Char& Key);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid1Enter(TObject* Sender);
    void DBGrid1Exit(TObject* Sender);
    void DBGrid1TitleClick(TColumn* Column);
    void DBGrid2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid2TitleClick(TColumn* Column);
    void DBGrid3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void dbUfFimEnter(TObject* Sender);
    void dbUfFimExit(TObject* Sender);
    void dbUfFimKeyPress(TObject* Sender, Char& Key);
    void edtCadUfAddEnter(TObject* Sender);
    void edtCadUfAddExit(TObject* Sender);
    void edtCadUfAddKeyPress(TObject* Sender, Char& Key);

    // The page shown and the form sized to it.
    void Pagina(int pIndice);

private:
    void CadastroLimpar();
    void ConsultaMostrar();
    std::vector<TWinControl*> OrdemDaPagina() const;

    std::unique_ptr<TCadRotaRegras> m_regras;
    std::unique_ptr<core::TGradeLigada> m_grade1, m_grade2, m_grade3;
};

extern TFrmCadRota* FrmCadRota;

// The register over the caller: true with the chosen route in pRota; false when it ended with "&Cancelar".
bool CadRota_Escolher(TForm* pChamador, TRotaEscolhida& pRota);

} // namespace nfeadm
