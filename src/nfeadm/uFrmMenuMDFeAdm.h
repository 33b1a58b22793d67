// uFrmMenuMDFeAdm.h - MDF-e administration; one instance, made by the program block at start and kept to the end.
#pragma once
#include "core/bibliotecaArray.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
// the assembly page's
#include "core/bibliotecaPesquisa.h"
#include "nfeadm/uMDFeMontagem.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>

namespace nfeadm {

class TFrmMenuMDFeAdm : public TForm {
public:
    explicit TFrmMenuMDFeAdm(TComponent* AOwner);
    ~TFrmMenuMDFeAdm() override;

    TNotebook* Notebook1 = nullptr;
    TACBrMDFe ACBrMDFe1;
    TACBrMDFeDAMDFeRL ACBrMDFeDAMDFeRL1;
    core::TDynamicStringArray vOperacaoTipo, vOperacaoDescricao;
    int vOperacaoDefaultIndex = 0;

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
};

extern TFrmMenuMDFeAdm* FrmMenuMDFeAdm;

} // namespace nfeadm
