// uFrmVendas_Crediario.cpp
#include "financeiro/uFrmVendas_Crediario.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/Teclas.h"

namespace financeiro {

TfrmVendas_Crediario* frmVendas_Crediario = nullptr;

TfrmVendas_Crediario::TfrmVendas_Crediario(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendas_Crediario");
    Caption("Crediário");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(700);
    ClientHeight(400);
    pnlTopo = core::Controle_NaTela<TPanel>(this, 0, 0, 700, 40);
    pnlTopo->Name("pnlTopo");
    pnlTopo->Align(alTop);
    lblCPF = core::Controle_NaTela<TLabel>(pnlTopo, 8, 12, 230, 18);
    lblCPF->Caption("Digite o Cpf do Cliente e tecle Enter:");
    edtCPF = core::Controle_NaTela<TEdit>(pnlTopo, 240, 8, 160, 24);
    edtCPF->Name("edtCPF");
    btnPesquisar = core::Controle_NaTela<TSpeedButton>(pnlTopo, 410, 6, 90, 28);
    btnPesquisar->Name("btnPesquisar");
    btnPesquisar->Caption("&Pesquisar");
    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 360, 700, 40);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    btnSair = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 600, 6, 90, 28);
    btnSair->Name("btnSair");
    btnSair->Caption("&Sair");
    btnSair->OnClick = [this](TObject*) { ModalResult(mrClose); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

TfrmVendas_Crediario::~TfrmVendas_Crediario()
{
    if (frmVendas_Crediario == this)
        frmVendas_Crediario = nullptr;
}

void TfrmVendas_Crediario::FormShow(TObject*)
{
    edtCPF->Clear();
    if (edtCPF->CanFocus())
        edtCPF->SetFocus();
}

void TfrmVendas_Crediario::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    }
}

bool Crediario_Abrir(TForm* pChamadoPeloForm)
{
    return core::Form_MostrarModalELiberar(frmVendas_Crediario, pChamadoPeloForm,
                                           core::TModalComo::SobreChamadorSombra) == mrOk;
}

} // namespace financeiro
