// uFrmVendas_F8Confim.cpp
#include "vendas/uFrmVendas_F8Confim.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/vcl/Teclas.h"

namespace vendas {

TFrmVendas_F8Confim* FrmVendas_F8Confim = nullptr;

TFrmVendas_F8Confim::TFrmVendas_F8Confim(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_F8Confim");
    Caption("Reimpressão de Cupom");
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 420, .Altura = 190, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 394, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 226, 3, 90, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 324, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    TPanel* conteudo = Moldura.CriarConteudo("pnlConteudo");
    lblMensagem = core::Controle_NaTela<TLabel>(conteudo, 12, 10, 396, 36);
    lblMensagem->Name("lblMensagem");
    lblMensagem->WordWrap(true);
    gbDocumento = core::Controle_NaTela<TGroupBox>(conteudo, 12, 52, 396, 70);
    gbDocumento->Name("gbDocumento");
    gbDocumento->Caption("Documento");
    cbDocumento_NFeNFCe = core::Controle_NaTela<TCheckBox>(gbDocumento, 12, 20, 180, 20);
    cbDocumento_NFeNFCe->Name("cbDocumento_NFeNFCe");
    cbDocumento_NFeNFCe->Caption("NFe/NFCe");
    cbDocumento_NFeNFCe->Checked(true);
    cbDocumento_TEF = core::Controle_NaTela<TCheckBox>(gbDocumento, 12, 42, 180, 20);
    cbDocumento_TEF->Name("cbDocumento_TEF");
    cbDocumento_TEF->Caption("Comprovante TEF");
    for (TPanel* p : {pnlForm, pnlCaption, pnlBotoes, conteudo})
        p->BevelOuter(bvNone);
    for (TBitBtn* b : {btnOK, btnCancelar})
        b->Flat(true);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject*, Char& k) {
        if (k == core::TECLA_ENTER) {
            k = core::TECLA_NULA;
            btnOKClick(btnOK);
        } else if (k == VK_ESCAPE) {
            k = core::TECLA_NULA;
            ModalResult(mrCancel);
        }
    };
    for (TCheckBox* c : {cbDocumento_NFeNFCe, cbDocumento_TEF})
        c->OnClick = [this](TObject*) { Habilitar(); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    btnClose->OnClick = [this](TObject*) { ModalResult(mrCancel); };
}

TFrmVendas_F8Confim::~TFrmVendas_F8Confim()
{
    if (FrmVendas_F8Confim == this)
        FrmVendas_F8Confim = nullptr;
}

void TFrmVendas_F8Confim::FormShow(TObject*)
{
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOK});
    lblMensagem->Caption("Confirma a reimpressão do documento referente ao pedido " + core::Sql_Texto(vPedido) + "?");
    cbDocumento_NFeNFCe->Enabled(vPossuiComprovanteTEF);
    cbDocumento_TEF->Enabled(vPossuiComprovanteTEF);
    Habilitar();
}

void TFrmVendas_F8Confim::Habilitar()
{
    btnOK->Enabled(cbDocumento_NFeNFCe->Checked() || cbDocumento_TEF->Checked());
}

void TFrmVendas_F8Confim::btnOKClick(TObject*)
{
    if (!btnOK->Enabled())
        return;
    vRespNFeNFCe = cbDocumento_NFeNFCe->Checked();
    vRespTEF = cbDocumento_TEF->Checked();
    ModalResult(mrOk);
}

bool Vendas_F8Confim_Perguntar(TForm* pChamador, const std::string& pPedido, bool pPossuiComprovanteTEF,
                               bool& pNFeNFCe, bool& pTEF)
{
    return core::Form_MostrarModalELiberar<TFrmVendas_F8Confim>(
               FrmVendas_F8Confim, pChamador, core::TModalComo::SobreChamador,
               [&](TFrmVendas_F8Confim& f) {
                   f.vPedido = pPedido;
                   f.vPossuiComprovanteTEF = pPossuiComprovanteTEF;
                   return true;
               },
               [&](TFrmVendas_F8Confim& f) {
                   pNFeNFCe = f.vRespNFeNFCe;
                   pTEF = f.vRespTEF;
               }) == mrOk;
}

} // namespace vendas
