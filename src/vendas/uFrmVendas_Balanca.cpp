// uFrmVendas_Balanca.cpp
#include "vendas/uFrmVendas_Balanca.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaNumeros.h"
#include "core/uBibliotecaImagens.h"
#include "shell/uConfiguracaoEstacao.h"
#include "vendas/bibliotecaAcbrBalanca.h"
#include <memory>

namespace vendas {

TFrmVendas_Balanca* FrmVendas_Balanca = nullptr;

TFrmVendas_Balanca::TFrmVendas_Balanca(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_Balanca");
    Caption("Balança");
    BorderStyle(bsDialog);
    Position(poScreenCenter);
    ClientWidth(320);
    ClientHeight(110);

    PnlFiltro_barra = new TPanel(this);
    PnlFiltro_barra->Parent(this);
    PnlFiltro_barra->Name("PnlFiltro_barra");
    PnlFiltro_barra->Align(alBottom);
    PnlFiltro_barra->Height(37);
    PnlFiltro_barra->BevelOuter(bvNone);
    PnlFiltro_barra->ShowCaption(false);
    imgBarra = new TImage(PnlFiltro_barra);
    imgBarra->Parent(PnlFiltro_barra);
    imgBarra->Name("imgBarra");
    imgBarra->Align(alClient);
    imgBarra->Stretch(true);
    btnOK = new TBitBtn(PnlFiltro_barra);
    btnOK->Parent(PnlFiltro_barra);
    btnOK->Name("btnOK");
    btnOK->Caption("&Pesar");
    btnOK->SetBounds(0, 3, 90, 31);
    btnOK->Default(true);
    btnCancelar = new TBitBtn(PnlFiltro_barra);
    btnCancelar->Parent(PnlFiltro_barra);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->SetBounds(0, 3, 90, 31);
    btnCancelar->Cancel(true);

    // Three lines of text, centred.
    lblMsg = new TLabel(this);
    lblMsg->Parent(this);
    lblMsg->Name("lblMsg");
    lblMsg->AutoSize(false);
    lblMsg->WordWrap(true);
    lblMsg->Alignment(taCenter);
    lblMsg->Layout(tlCenter);
    lblMsg->SetBounds(8, 12, 304, 54);

    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
}

TFrmVendas_Balanca::~TFrmVendas_Balanca()
{
    if (FrmVendas_Balanca == this)
        FrmVendas_Balanca = nullptr;
}

void TFrmVendas_Balanca::FormCreate(TObject*)
{
    lblMsg->Caption("");
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgBarra, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    core::TBibliotecaImagens::AlinhaProxObjRight({btnCancelar, btnOK});
}

bool TFrmVendas_Balanca::BalancaPesar(TForm* pChamadoPeloForm)
{
    auto balanca = std::make_unique<TACBrBAL>();
    Balanca_Ativar(pChamadoPeloForm, *balanca);
    if (!Balanca_LerPeso(pChamadoPeloForm, *balanca)) {
        lblMsg->Caption(vBalancaMsgErro);
        return false;
    }
    vQtdade = Currency::DeDouble(core::Arredonda(vBalancaPeso, 4));
    Balanca_Desativar(pChamadoPeloForm, *balanca);
    return true;
}

void TFrmVendas_Balanca::btnOKClick(TObject*)
{
    struct Reabilitar {
        TBitBtn* b;
        ~Reabilitar() { b->Enabled(true); }
    } reabilitar{btnOK};
    btnOK->Enabled(false);
    lblMsg->Caption("");
    lblMsg->Repaint();
    if (BalancaPesar(this))
        ModalResult(mrOk);
}

void TFrmVendas_Balanca::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

bool FrmVendasBalanca_Abrir(TForm* pChamadoPeloForm, const std::string& pCodProd, Currency& pQtdade)
{
    if (!shell::vCfg_POSSUI_BALANCA)
        return true;
    {
        std::unique_ptr<TIBCQuery> query;
        if (!Prod01_VenderPorPeso(query, pCodProd))
            return true;
    }
    core::Form_CriarSeNil(FrmVendas_Balanca, 3);
    // Destroyed on every way out, a raised port failure included.
    const std::unique_ptr<TFrmVendas_Balanca> dialogo(FrmVendas_Balanca);
    dialogo->vQtdade = pQtdade;
    if (!dialogo->BalancaPesar(pChamadoPeloForm) && core::MostraModal(pChamadoPeloForm, dialogo.get(), false) != mrOk)
        return false;
    pQtdade = dialogo->vQtdade;
    return true;
}

} // namespace vendas
