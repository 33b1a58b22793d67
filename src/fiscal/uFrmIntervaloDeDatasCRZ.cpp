// uFrmIntervaloDeDatasCRZ.cpp
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uSessao.h"
#include <cmath>

namespace fiscal {

TfrmIntervaloDeDatasCRZ* frmIntervaloDeDatasCRZ = nullptr;

TDateTime IntervaloDeDatas_SemReducao()
{
    return EncodeDate(2001, 1, 1);
}

TDateTime IntervaloDeDatas_DataInicial(TDateTime pUltimaZ, TDateTime pHoje)
{
    return pUltimaZ > IntervaloDeDatas_SemReducao() ? std::floor(pUltimaZ) : std::floor(pHoje) - 1;
}

std::string IntervaloDeDatas_Conferir(TDateTime pData1, TDateTime pData2, TDateTime pUltimaZ, TDateTime pHoje,
                                      bool pConferirHoje)
{
    const double d1 = std::floor(pData1), d2 = std::floor(pData2);
    if (pConferirHoje && pUltimaZ <= IntervaloDeDatas_SemReducao()) {
        const double hoje = std::floor(pHoje);
        if (d1 >= hoje || d2 >= hoje)
            return "Deverá selecionar uma data menor a data \"" + core::Data_Texto(pHoje) + "\"!";
        return "";
    }
    const double z = std::floor(pUltimaZ);
    if (d1 > z || d2 > z)
        return "Deverá selecionar uma data menor ou igual a data \"" + core::Data_Texto(pUltimaZ) + "\"!";
    return "";
}

TIntervaloDeDatasCRZResposta IntervaloDeDatasCRZ_Conferir(const TIntervaloDeDatasCRZEntrada& e)
{
    TIntervaloDeDatasCRZResposta r;
    if (!e.PorData) {
        const std::string ini = Trim(e.Ini), fin = Trim(e.Fin);
        if (ini.empty() || fin.empty()) {
            r.Mensagem = "É obrigatorio o prennchimento completo do intevalo!";
            r.FocoIni = true;
            return r;
        }
        r.Ini = core::CompletaCaractere(ini, "E", "0", e.Tamanho);
        r.Fin = core::CompletaCaractere(fin, "E", "0", e.Tamanho);
        r.Ok = true;
        return r;
    }
    if (!e.GeradorVisivel)
        r.Mensagem = IntervaloDeDatas_Conferir(e.Data1, e.Data2, e.UltimaZ, e.Hoje);
    r.Ok = r.Mensagem.empty();
    return r;
}

TFormPeriodo::TFormPeriodo(TComponent* AOwner) : TForm(AOwner)
{
    TForm* f = this;
    f->BorderStyle(bsSingle);
    f->Position(poScreenCenter);
    f->Width(380);
    f->Height(170);
    core::Controle_NaTela<TLabel>(f, 12, 16, 80, 20)->Caption("Período de :");
    Data1 = core::Controle_NaTela<TDateEdit>(f, 96, 12, 100, 23);
    Data1->Name("Data1");
    core::Controle_NaTela<TLabel>(f, 206, 16, 40, 20)->Caption("Até:");
    Data2 = core::Controle_NaTela<TDateEdit>(f, 250, 12, 100, 23);
    Data2->Name("Data2");
    cbGerarEmailParaContador = core::Controle_NaTela<TCheckBox>(f, 12, 48, 250, 20);
    cbGerarEmailParaContador->Name("cbGerarEmailParaContador");
    cbGerarEmailParaContador->Caption("Enviar E-mail para contador");
    pnlBotoes = core::Controle_NaTela<TPanel>(f, 0, 84, 380, 46);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->BevelOuter(bvNone);
    imgBarra = core::Controle_NaTela<TImage>(pnlBotoes, 0, 0, 380, 46);
    imgBarra->Name("imgBarra");
    imgBarra->Align(alClient);
    btnCancelar = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 266, 8, 100, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnOK = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 160, 8, 100, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgBarra, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TFormPeriodo::FormShow(TObject*)
{
    const TDateTime inicio = IntervaloDeDatas_DataInicial(vEcf_UltimaZ_DataMovimento, shell::vDataHoje);
    Data1->Date(inicio);
    Data2->Date(inicio);
}

TfrmIntervaloDeDatasCRZ::TfrmIntervaloDeDatasCRZ(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmIntervaloDeDatasCRZ");
    Caption("Intervalo");
    BorderStyle(bsSingle);
    Position(poScreenCenter);
    Width(420);
    Height(260);
    gbTipoIntevalo = core::Controle_NaTela<TRadioGroup>(this, 12, 8, 390, 44);
    gbTipoIntevalo->Name("gbTipoIntevalo");
    gbTipoIntevalo->Caption("Tipo de Intervalo");
    gbTipoIntevalo->Columns(2);
    gbTipoIntevalo->Items().Add("Data");
    gbTipoIntevalo->Items().Add("Redução");
    gbTipoIntevalo->ItemIndex(0);
    Notebook1 = core::Controle_NaTela<TNotebook>(this, 12, 56, 390, 56);
    Notebook1->Name("Notebook1");
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Data");
    Notebook1->Pages().Add("CRZ");
    TPage* data = Notebook1->Page(0);
    TPage* crz = Notebook1->Page(1);
    core::Controle_NaTela<TLabel>(data, 0, 8, 80, 20)->Caption("Período de :");
    Data1 = core::Controle_NaTela<TDateEdit>(data, 84, 4, 110, 23);
    Data1->Name("Data1");
    core::Controle_NaTela<TLabel>(data, 204, 8, 40, 20)->Caption("Até:");
    Data2 = core::Controle_NaTela<TDateEdit>(data, 248, 4, 110, 23);
    Data2->Name("Data2");
    core::Controle_NaTela<TLabel>(crz, 0, 8, 80, 20)->Caption("Intevalo de :");
    Edt_Ini = core::Controle_NaTela<TEdit>(crz, 84, 4, 110, 23);
    Edt_Ini->Name("Edt_Ini");
    Edt_Ini->MaxLength(4);
    core::Controle_NaTela<TLabel>(crz, 204, 8, 40, 20)->Caption("Até:");
    Edt_Fin = core::Controle_NaTela<TEdit>(crz, 248, 4, 110, 23);
    Edt_Fin->Name("Edt_Fin");
    Edt_Fin->MaxLength(4);
    cbGerarArquivo = core::Controle_NaTela<TCheckBox>(this, 12, 124, 200, 20);
    cbGerarArquivo->Name("cbGerarArquivo");
    cbGerarArquivo->Caption("Gerar em arquivo");
    cbGerarEmailParaContador = core::Controle_NaTela<TCheckBox>(this, 12, 148, 250, 20);
    cbGerarEmailParaContador->Name("cbGerarEmailParaContador");
    cbGerarEmailParaContador->Caption("Enviar E-mail para contador");
    rgSintegraSpedFiscal = core::Controle_NaTela<TRadioGroup>(this, 220, 116, 180, 56);
    rgSintegraSpedFiscal->Name("rgSintegraSpedFiscal");
    rgSintegraSpedFiscal->Items().Add("Sintegra");
    rgSintegraSpedFiscal->Items().Add("Sped Fiscal");
    rgSintegraSpedFiscal->ItemIndex(0);
    btnOK = core::Controle_NaTela<TSpeedButton>(this, 200, 186, 100, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TSpeedButton>(this, 304, 186, 100, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    // The generator's choice sits where the option group is; the boxes are shown by the callers.
    rgSintegraSpedFiscal->Left(gbTipoIntevalo->Left());
    rgSintegraSpedFiscal->Top(gbTipoIntevalo->Top());
    cbGerarArquivo->Visible(false);
    cbGerarEmailParaContador->Visible(false);
    rgSintegraSpedFiscal->Visible(false);
    OnShow = [this](TObject* s) { FormShow(s); };
    gbTipoIntevalo->OnClick = [this](TObject* s) { gbTipoIntevaloClick(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
}

TfrmIntervaloDeDatasCRZ::~TfrmIntervaloDeDatasCRZ()
{
    if (frmIntervaloDeDatasCRZ == this)
        frmIntervaloDeDatasCRZ = nullptr;
}

bool TfrmIntervaloDeDatasCRZ::Coo() const
{
    return gbTipoIntevalo->Items().Strings(1) == "COO";
}

std::string TfrmIntervaloDeDatasCRZ::Inicial() const
{
    return Edt_Ini->Text();
}

std::string TfrmIntervaloDeDatasCRZ::Final() const
{
    return Edt_Fin->Text();
}

void TfrmIntervaloDeDatasCRZ::FormShow(TObject*)
{
    const int tamanho = Coo() ? 5 : 4;
    Edt_Ini->MaxLength(tamanho);
    Edt_Fin->MaxLength(tamanho);
    const TDateTime inicio = IntervaloDeDatas_DataInicial(vEcf_UltimaZ_DataMovimento, shell::vDataHoje);
    Data1->Date(inicio);
    Data2->Date(inicio);
    gbTipoIntevaloClick(nullptr);
}

void TfrmIntervaloDeDatasCRZ::gbTipoIntevaloClick(TObject*)
{
    Notebook1->ActivePage(PorData() ? "Data" : "CRZ");
}

void TfrmIntervaloDeDatasCRZ::btnOKClick(TObject*)
{
    TIntervaloDeDatasCRZEntrada e;
    e.PorData = PorData();
    e.Ini = Edt_Ini->Text();
    e.Fin = Edt_Fin->Text();
    e.Tamanho = Edt_Ini->MaxLength();
    e.GeradorVisivel = rgSintegraSpedFiscal->Visible();
    e.Data1 = Data1->Date();
    e.Data2 = Data2->Date();
    e.UltimaZ = vEcf_UltimaZ_DataMovimento;
    e.Hoje = shell::vDataHoje;
    const TIntervaloDeDatasCRZResposta r = IntervaloDeDatasCRZ_Conferir(e);
    if (!r.Ok) {
        core::Msg_ErroForm(this, r.Mensagem, core::cCaixaPadrao);
        if (r.FocoIni)
            Edt_Ini->SetFocus();
        return;
    }
    if (!e.PorData) {
        Edt_Ini->Text(r.Ini);
        Edt_Fin->Text(r.Fin);
    }
    ModalResult(mrOk);
}

} // namespace fiscal
