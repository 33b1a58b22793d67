// uFrmIntervaloDeDatasCRZ.cpp
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uSessao.h"

namespace fiscal {

TfrmIntervaloDeDatasCRZ* frmIntervaloDeDatasCRZ = nullptr;

namespace {

std::string Preenchido(const TEdit* e)
{
    const std::string t = Trim(e->Text());
    return t.empty() ? t : core::IntParaStrZeros(StrToInt64Def(t, 0), e->MaxLength());
}

} // namespace

TfrmIntervaloDeDatasCRZ::TfrmIntervaloDeDatasCRZ(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmIntervaloDeDatasCRZ");
    Caption("Intervalo");
    BorderStyle(bsSingle);
    Position(poScreenCenter);
    Width(420);
    Height(260);
    RgOpcao = core::Controle_NaTela<TRadioGroup>(this, 12, 8, 390, 44);
    RgOpcao->Name("RgOpcao");
    RgOpcao->Columns(2);
    RgOpcao->Items().Add("Data");
    RgOpcao->Items().Add("Redução");
    RgOpcao->ItemIndex(0);
    Data1 = core::Controle_NaTela<TDateEdit>(this, 12, 60, 120, 23);
    Data1->Name("Data1");
    Data2 = core::Controle_NaTela<TDateEdit>(this, 150, 60, 120, 23);
    Data2->Name("Data2");
    Data1->Date(shell::vDataHoje);
    Data2->Date(shell::vDataHoje);
    Edt_Ini = core::Controle_NaTela<TEdit>(this, 12, 92, 120, 23);
    Edt_Ini->Name("Edt_Ini");
    Edt_Ini->MaxLength(6);
    Edt_Fin = core::Controle_NaTela<TEdit>(this, 150, 92, 120, 23);
    Edt_Fin->Name("Edt_Fin");
    Edt_Fin->MaxLength(6);
    CbGerarArquivo = core::Controle_NaTela<TCheckBox>(this, 12, 124, 200, 20);
    CbGerarArquivo->Name("CbGerarArquivo");
    CbGerarArquivo->Caption("Gerar em arquivo");
    CbEnviarEmail = core::Controle_NaTela<TCheckBox>(this, 12, 148, 250, 20);
    CbEnviarEmail->Name("CbEnviarEmail");
    CbEnviarEmail->Caption("Enviar E-mail para contador");
    RgGerador = core::Controle_NaTela<TRadioGroup>(this, 220, 116, 180, 56);
    RgGerador->Name("RgGerador");
    RgGerador->Items().Add("Sintegra");
    RgGerador->Items().Add("Sped Fiscal");
    RgGerador->ItemIndex(0);
    BtnOk = core::Controle_NaTela<TSpeedButton>(this, 200, 186, 100, 31);
    BtnOk->Name("BtnOk");
    BtnOk->Caption("&OK");
    BtnCancelar = core::Controle_NaTela<TSpeedButton>(this, 304, 186, 100, 31);
    BtnCancelar->Name("BtnCancelar");
    BtnCancelar->Caption("&Cancelar");
    BtnOk->OnClick = [this](TObject* s) { BtnOkClick(s); };
    BtnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
}

TfrmIntervaloDeDatasCRZ::~TfrmIntervaloDeDatasCRZ()
{
    if (frmIntervaloDeDatasCRZ == this)
        frmIntervaloDeDatasCRZ = nullptr;
}

std::string TfrmIntervaloDeDatasCRZ::Inicial() const
{
    return Preenchido(Edt_Ini);
}

std::string TfrmIntervaloDeDatasCRZ::Final() const
{
    return Preenchido(Edt_Fin);
}

void TfrmIntervaloDeDatasCRZ::BtnOkClick(TObject*)
{
    ModalResult(mrOk);
}

} // namespace fiscal
