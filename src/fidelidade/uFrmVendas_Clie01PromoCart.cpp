// uFrmVendas_Clie01PromoCart.cpp
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uSessao.h"

namespace fidelidade {

TFrmVendas_Clie01PromoCart::TFrmVendas_Clie01PromoCart(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_Clie01PromoCart");
    Caption("Cartão presente");
    Position(poScreenCenter);
    Moldura.Montar(this, {.Largura = 320, .Altura = 130, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    const auto rotulo = [this](const char* nome, const char* texto, int y) {
        auto* l = new TLabel(pnlConteudo);
        l->Parent(pnlConteudo);
        l->Name(nome);
        l->Caption(texto);
        l->SetBounds(10, y + 4, 90, 16);
        return l;
    };
    const auto campo = [this](const char* nome, int y, int largura) {
        auto* e = new TEdit(pnlConteudo);
        e->Parent(pnlConteudo);
        e->Name(nome);
        e->SetBounds(100, y, largura, 24);
        return e;
    };
    rotulo("lblPromoId", "Campanha", 8);
    edtPromoId = campo("edtPromoId", 8, 80);
    rotulo("lblCartao", "Cartão", 38);
    edtCartao = campo("edtCartao", 38, 200);
    btnOk = new TBitBtn(pnlBotoes);
    btnOk->Parent(pnlBotoes);
    btnOk->Name("btnOk");
    btnOk->Caption("&Ok");
    btnOk->SetBounds(0, 3, 90, 31);
    btnCancelar = new TBitBtn(pnlBotoes);
    btnCancelar->Parent(pnlBotoes);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->SetBounds(0, 3, 90, 31);
    btnCancelar->Cancel(true);
    btnCancelar->ModalResult(mrCancel);
    OnShow = [this](TObject* s) { FormShow(s); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
}

void TFrmVendas_Clie01PromoCart::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({}, {btnCancelar, btnOk});
    if (edtPromoId->CanFocus())
        edtPromoId->SetFocus();
}

void TFrmVendas_Clie01PromoCart::btnOkClick(TObject*)
{
    ModalResult(mrOk);
}

void TFrmVendas_Clie01PromoCart::Limpar()
{
    edtPromoId->Text("");
    edtCartao->Text("");
}

bool TFrmVendas_Clie01PromoCart::DbSalvar(TIBCQuery& pQuery, const std::string& pPedido, int, const std::string&)
{
    if (Trim(edtPromoId->Text()).empty())
        return true;
    return core::Sql_Executar(pQuery,
                              "update Clie01_PromoCart set ResgatePedido=:PEDIDO, ResgateData=:DATA"
                              " where PromoId=:PROMOID and CartNro=:CARTNRO",
                              {{"PEDIDO", pPedido},
                               {"DATA", TValor::Data(shell::vDataHoje)},
                               {"PROMOID", StrToIntDef(Trim(edtPromoId->Text()), -1)},
                               {"CARTNRO", edtCartao->Text()}},
                              true, false);
}

} // namespace fidelidade
