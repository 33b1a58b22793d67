// uFrmAbreDiaFiscal.cpp
#include "fiscal/uFrmAbreDiaFiscal.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTeclas.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"

namespace fiscal {

TFrmAbreDiaFiscal* FrmAbreDiaFiscal = nullptr;

TFrmAbreDiaFiscal::TFrmAbreDiaFiscal(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmAbreDiaFiscal");
    Caption("Abre Dia Fiscal ");
    BorderStyle(bsSingle);
    Position(poScreenCenter);
    Width(340);
    Height(170);
    core::Controle_NaTela<TLabel>(this, 12, 16, 130, 20)->Caption("Valor:");
    eValor = core::Controle_NaTela<TCurrencyEdit>(this, 150, 12, 160, 23);
    eValor->Name("eValor");
    eValor->DecimalPlaces(2);
    core::Controle_NaTela<TLabel>(this, 12, 48, 130, 20)->Caption("Forma de Pagamento:");
    txtFormaPagamento = core::Controle_NaTela<TEdit>(this, 150, 44, 160, 23);
    txtFormaPagamento->Name("txtFormaPagamento");
    txtFormaPagamento->Text("Dinheiro");
    BitBtn1 = core::Controle_NaTela<TBitBtn>(this, 40, 88, 130, 31);
    BitBtn1->Name("BitBtn1");
    BitBtn1->Caption("Abre Dia Fiscal");
    BitBtn2 = core::Controle_NaTela<TBitBtn>(this, 180, 88, 130, 31);
    BitBtn2->Name("BitBtn2");
    BitBtn2->Caption("Cancelar");
    KeyPreview(true);
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject*) { ModalResult(mrCancel); };
}

TFrmAbreDiaFiscal::~TFrmAbreDiaFiscal()
{
    if (FrmAbreDiaFiscal == this)
        FrmAbreDiaFiscal = nullptr;
}

void TFrmAbreDiaFiscal::FormKeyPress(TObject*, Char& Key)
{
    if (Key != Char(VK_RETURN))
        return;
    Key = core::TECLA_NULA;
    TWinControl* const ordem[] = {eValor, txtFormaPagamento, BitBtn1, BitBtn2};
    const int n = sizeof(ordem) / sizeof(ordem[0]);
    for (int i = 0; i < n; ++i)
        if (ordem[i]->Focused()) {
            ordem[(i + 1) % n]->SetFocus();
            return;
        }
    eValor->SetFocus();
}

void TFrmAbreDiaFiscal::BitBtn1Click(TObject*)
{
    if (shell::vCfg_IF != 0)
        return;
    core::Msg_InformacaoForm(this, kEcf_RemovidaIf0, core::cCaixaPadrao);
    vEcf_Retorno = -1;
    ModalResult(mrCancel);
}

} // namespace fiscal
