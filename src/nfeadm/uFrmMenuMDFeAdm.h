// uFrmMenuMDFeAdm.h - the MDF-e administration screen "Funções administrativas para MDFe": one instance, made by
// the registration at start and kept to the end ("&Sair" hides it, its lists and dates survive). Page
// "Administracao" lists the store's manifests (TMenuMDFeAdm) and runs the events, prints and deletion on them; page
// "MontarMDFe" assembles a new manifest (its own block below and its own source).
#pragma once
#include "core/bibliotecaArray.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
// the assembly page's
#include "core/bibliotecaPesquisa.h"
#include "nfeadm/uMDFeMontagem.h"

namespace core {
class TGradeLigada;
}

namespace nfeadm {

class TMenuMDFeAdm;

class TFrmMenuMDFeAdm : public TForm {
    // First: the list below is its own.
    std::unique_ptr<TMenuMDFeAdm> m_adm;

public:
    explicit TFrmMenuMDFeAdm(TComponent* AOwner);
    ~TFrmMenuMDFeAdm() override;

    TMenuMDFeAdm& Adm() { return *m_adm; }
    TVirtualTable& cdsNota01Hist;
    TDataSource* dsNota01Hist;

    // The screen's MDF-e component and its DAMDFE, set up by the MDF-e service before each use.
    TACBrMDFe ACBrMDFe1;
    TACBrMDFeDAMDFeRL ACBrMDFeDAMDFeRL1;

    // The operation list of the assembly page.
    core::TDynamicStringArray vOperacaoTipo, vOperacaoDescricao;
    int vOperacaoDefaultIndex = 0;

    // Pages "Administracao" (0) and "MontarMDFe" (1).
    TNotebook* Notebook1;

    // ---- page "Administracao"
    TPanel *pnlAdmTopo, *pnlAdmRodape;
    TDateEdit *DataIni, *DataFim;
    TBitBtn* btnMDFePesquisar;
    TDBGrid* DBGrid3;
    TPopupMenu* PopupMenu1;
    TMenuItem* Menu_Nota01_Delete;
    TBitBtn *btnMDFeNovo, *btnMDFeIncluirCondutor, *btnMDFeCancelar, *btnMDFeEncerramento, *btnMDFeImprimir,
        *btnMDFeSair;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnMDFePesquisarClick(TObject* Sender);
    void btnMDFeNovoClick(TObject* Sender);
    void btnMDFeEncerramentoClick(TObject* Sender);
    void btnMDFeCancelarClick(TObject* Sender);
    void btnMDFeIncluirCondutorClick(TObject* Sender);
    void btnMDFeImprimirClick(TObject* Sender);
    void btnMDFeSairClick(TObject* Sender);
    void DBGrid3DblClick(TObject* Sender);
    void DBGrid3KeyPress(TObject* Sender, Char& Key);
    void DBGrid3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid3DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid3Enter(TObject* Sender);
    void DBGrid3Exit(TObject* Sender);
    void DBGrid3TitleClick(TColumn* Column);
    void PopupMenu1Popup(TObject* Sender);
    void Menu_Nota01_DeleteClick(TObject* Sender);

    // ---- the assembly page "MontarMDFe" (uFrmMenuMDFeAdm_Montar.cpp)
    void MontarCriar();   // builds the page's controls on Notebook1->Page(1), fills the operation list, Data1/Data2
    void MontarLimpar();  // empties the three work lists (what "Novo MDFe" does before opening the page)
    std::unique_ptr<TMDFeMontagem> m_montagem;
    TPanel *pnlMntTopo = nullptr, *pnlMntPesquisa = nullptr, *pnlMntSelecionados = nullptr, *pnlMntBotoes = nullptr;
    TComboBox* cbMntOperacao = nullptr;
    TDateEdit *Data1 = nullptr, *Data2 = nullptr;
    TBitBtn *btnMntPesquisar = nullptr, *btnMntPedidoSelecionadoAdd = nullptr, *btnMntSair = nullptr,
            *btnMntEnviar = nullptr, *btnMntSalvar = nullptr;
    TDBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    TCheckBox* cbMarcarTodas = nullptr;
    std::unique_ptr<core::TGradeLigada> m_mntGrade1, m_mntGrade2;
    bool m_mntMarcandoPelaTela = false;  // the tick-all box changed by a row's unticking
    TDateTime m_mntDataHoje = -1;        // the business date the period was set from
    void MontarDatas();
    void btnMntPesquisarClick(TObject* Sender);
    void cdsMntPedidoPesqBeforePost(TDataSet& DataSet);
    void cdsMntPedidoPesqCalcFields(TDataSet& DataSet);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1KeyPress(TObject* Sender, Char& Key);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    void DBGrid1TitleClick(TColumn* Column);
    void DBGrid1CellClick(TColumn* Column);
    void DBGrid1Exit(TObject* Sender);
    void cbMarcarTodasClick(TObject* Sender);
    void btnMntPedidoSelecionadoAddClick(TObject* Sender);
    void cdsMntPedidoSelecionadoAfterInsert(TDataSet& DataSet);
    void cdsMntPedidoSelecionadoBeforePost(TDataSet& DataSet);
    void DBGrid2DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    void DBGrid2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnMntSalvarClick(TObject* Sender);
    void btnMntEnviarClick(TObject* Sender);
    void btnMntSairClick(TObject* Sender);
    bool MontarConferir();      // the selected list's checks, told with the focus on it
    void MontarAutorizado();    // the DAMDFE printed and the page left
    // ---- end of the assembly page

private:
    void CriarControles();
    // One event for every ticked row, its button off while it runs; the component's errors pass on.
    void EventosExecutar(TBitBtn* pBotao, dfe::TTipoEventoMDFe pTipo, const std::string& pJustificativa,
                         const std::string& pCondutorNome = "", const std::string& pCondutorCpf = "");
    // The event for the current row, as the list's operations run it.
    void MDFeEventoExecutar(dfe::TTipoEventoMDFe pTipo, const std::string& pJustificativa);
    void Avisar(const std::string& pTexto);
    void DatasIniciais();

    std::unique_ptr<core::TGradeLigada> m_grade3;
    bool m_datasPostas = false;
};

extern TFrmMenuMDFeAdm* FrmMenuMDFeAdm;

// Shows the resident screen over the calling form (the main menu's entry).
void MenuMDFeAdm_Abrir(TForm* pChamadoPeloForm);

} // namespace nfeadm
