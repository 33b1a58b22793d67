// ufrmPedidosDeVenda_NFe_Integracao.cpp
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "core/bibliotecaControles.h"
#include "shell/uSessao.h"

namespace nfe {

TfrmPedidosDeVenda_NFe_Integracao* frmPedidosDeVenda_NFe_Integracao = nullptr;

TfrmPedidosDeVenda_NFe_Integracao::TfrmPedidosDeVenda_NFe_Integracao(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPedidosDeVenda_NFe_Integracao");
    Caption("Gerar arquivo de NF-e");
    ClientWidth(420);
    ClientHeight(260);
    Notebook1 = new TNotebook(this);
    Notebook1->Parent(this);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add(cPaginaPadrao);
    Notebook1->Pages().Add(cPaginaDI);

    TPage* di = Notebook1->Page(1);
    TLabel* titulo = core::Controle_NaTela<TLabel>(di, 16, 8, 380, 20);
    titulo->Caption("Tag da declaracao de importacao");
    titulo->Font().Style(fsBold);
    auto rotulo = [&](int x, int y, const char* texto, TWinControl* controle) {
        TLabel* l = core::Controle_NaTela<TLabel>(di, x, y, 180, 18);
        l->Caption(texto);
        l->FocusControl(controle);
    };
    Edt_dDi = core::Controle_NaTela<TDateEdit>(di, 16, 56, 120, 24);
    Edt_dDi->Name("Edt_dDi");
    rotulo(16, 36, "Data de Importação", Edt_dDi);
    Edt_nDI = core::Controle_NaTela<TEdit>(di, 200, 56, 180, 24);
    Edt_nDI->Name("Edt_nDI");
    Edt_nDI->MaxLength(10);
    rotulo(200, 36, "Numero de Importação", Edt_nDI);
    Edt_dDesemb = core::Controle_NaTela<TDateEdit>(di, 16, 112, 120, 24);
    Edt_dDesemb->Name("Edt_dDesemb");
    rotulo(16, 92, "Data desembaraço", Edt_dDesemb);
    Edt_cExportador = core::Controle_NaTela<TEdit>(di, 200, 112, 180, 24);
    Edt_cExportador->Name("Edt_cExportador");
    Edt_cExportador->MaxLength(60);
    rotulo(200, 92, "Código do Exportador", Edt_cExportador);
    cbInformarDI = core::Controle_NaTela<TCheckBox>(di, 16, 150, 200, 20);
    cbInformarDI->Name("cbInformarDI");
    cbInformarDI->Caption("informar tag importação");
    cbInformarDI->Visible(false);
    Btn_Ok = core::Controle_NaTela<TBitBtn>(di, 300, 190, 90, 31);
    Btn_Ok->Name("Btn_Ok");
    Btn_Ok->Caption("Ok");
    Btn_Ok->OnClick = [this](TObject*) { ModalResult(mrOk); };
    Notebook1->PageIndex(0);
}

TfrmPedidosDeVenda_NFe_Integracao::~TfrmPedidosDeVenda_NFe_Integracao()
{
    if (frmPedidosDeVenda_NFe_Integracao == this)
        frmPedidosDeVenda_NFe_Integracao = nullptr;
}

void TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_DeclImportacaoPedir(bool pInformar)
{
    cbInformarDI->Checked(pInformar);
    Edt_dDi->Date(shell::vDataHoje);
    Edt_dDesemb->Date(shell::vDataHoje);
    Edt_nDI->Text("");
    Edt_cExportador->Text("");
    Notebook1->PageIndex(1);
    if (pInformar)
        ShowModal();
}

} // namespace nfe
