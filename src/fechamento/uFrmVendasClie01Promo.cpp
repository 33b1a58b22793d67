// uFrmVendasClie01Promo.cpp
#include "fechamento/uFrmVendasClie01Promo.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace fechamento {

// Lets the operator pick one of the customer's campaigns and returns its discount.
// Clie01Promo_Escolher reads the campaigns, fills the form's in-memory table through Adicionar,
// places the cursor on the best one and shows the dialog. btnOKClick checks the current row before
// accepting it, and the chosen Id and discount are read from that same row. The discount base must
// be in edtVlBcDesc before any row is added, as both the calculation and the check take it from
// there.
TFrmVendasClie01Promo* FrmVendasClie01Promo = nullptr;

TFrmVendasClie01Promo::TFrmVendasClie01Promo(TComponent* AOwner) : TForm(AOwner)
{
    using core::Controle_NaTela;
    Name("FrmVendasClie01Promo");
    Caption("Promoção por campanha");
    Position(poScreenCenter);
    ClientWidth(643);
    ClientHeight(309);
    KeyPreview(true);
    // The table lives only in memory; VlDesconto is the amount worked out for this sale, while
    // Desconto is the campaign's own figure.
    cdsClie01_Promo.CriarComCampos({{"Id", ftInteger},
                                    {"Nome", ftString, 80},
                                    {"DataIni", ftDate},
                                    {"DataFim", ftDate},
                                    {"VlVendaMin", ftCurrency},
                                    {"Tipo", ftString, 1},
                                    {"Desconto", ftCurrency},
                                    {"lkDesconto", ftString, 15},
                                    {"VlDesconto", ftCurrency}});
    const auto rotulo = [this](const char* nome, const std::string& texto, int x, int y, int w) {
        TLabel* l = Controle_NaTela<TLabel>(this, x, y, w, 18);
        l->Name(nome);
        l->Caption(texto);
        return l;
    };
    const auto valor = [this](const char* nome, int x, int y) {
        TCurrencyEdit* e = Controle_NaTela<TCurrencyEdit>(this, x, y, 120, 22);
        e->Name(nome);
        e->ReadOnly(true);
        // Both values are for reading only, and being disabled they also stay out of the tab
        // order.
        e->Enabled(false);
        return e;
    };
    rotulo("lblVlVenda", "Valor da Venda", 8, 10, 110);
    edtVlVenda = valor("edtVlVenda", 120, 8);
    rotulo("lblVlBcDesc", "Base de calculo para desconto", 260, 10, 200);
    edtVlBcDesc = valor("edtVlBcDesc", 470, 8);
    lblMensagem = rotulo("lblMensagem", "", 8, 38, 627);
    lblMensagem->Font().Color(clNavy);
    lblMensagem->Font().Style({fsBold});
    lblMensagem->Font().Size(16);
    lblMensagem->Height(28);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->Parent(this);
    DBGrid1->Name("DBGrid1");
    DBGrid1->SetBounds(8, 70, 627, 180);
    DBGrid1->ReadOnly(true);
    for (auto [campo, titulo, largura] :
         {std::tuple{"Id", "Código", 60}, {"Nome", "Descrição da campanha", 200}, {"DataIni", "Início", 80},
          {"DataFim", "Final", 80}, {"VlVendaMin", "Venda mínima", 80}, {"lkDesconto", "Desconto", 70},
          {"VlDesconto", "Vl. Desconto", 80}})
        core::DBGrid_AdicionaColuna(DBGrid1, campo, titulo, largura, true);
    // The model points at the table and is declared after it in the class, so it is destroyed
    // before the table it reads.
    m_modelo = std::make_unique<TDataSetModel>(&cdsClie01_Promo);
    DBGrid1->Modelo(m_modelo.get());
    LblRegistros = rotulo("LblRegistros", "", 8, 270, 200);
    btnOK = Controle_NaTela<TBitBtn>(this, 443, 264, 92, 32);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar = Controle_NaTela<TBitBtn>(this, 543, 264, 92, 32);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    // Cancel needs no handler, as the button's own result closes the form; OK goes through
    // btnOKClick because it may refuse.
    btnCancelar->ModalResult(mrCancel);
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        // Enter confirms only from the grid, so a focused button keeps its own Enter: on Cancel it
        // still cancels. Escape cancels from anywhere.
        if (Key == VK_RETURN && DBGrid1->Focused()) {
            Key = 0;
            btnOKClick(this);
        } else if (Key == VK_ESCAPE) {
            Key = 0;
            ModalResult(mrCancel);
        }
    };
    OnShow = [this](TObject*) {
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
    };
}

TFrmVendasClie01Promo::~TFrmVendasClie01Promo()
{
    // The grid belongs to the form and is freed by the base class, after the model is already
    // gone, so it has to let go of the model here.
    DBGrid1->Modelo(nullptr);
    // The global is cleared only when it points to this form, leaving another instance's pointer
    // alone.
    if (FrmVendasClie01Promo == this)
        FrmVendasClie01Promo = nullptr;
}

void TFrmVendasClie01Promo::Adicionar(TClie01Promo p)
{
    // p is a copy, so the calculated discount goes into the row and not into the caller's
    // campaign.
    Clie01Promo_Calcular(p, edtVlBcDesc->Value());
    cdsClie01_Promo.Append();
    cdsClie01_Promo.FieldByName("Id").AsInteger(p.Id);
    cdsClie01_Promo.FieldByName("Nome").AsString(p.Nome);
    cdsClie01_Promo.FieldByName("DataIni").AsDateTime(p.DataIni);
    cdsClie01_Promo.FieldByName("DataFim").AsDateTime(p.DataFim);
    cdsClie01_Promo.FieldByName("VlVendaMin").AsCurrency(p.VlVendaMin);
    cdsClie01_Promo.FieldByName("Tipo").AsString(p.Tipo);
    cdsClie01_Promo.FieldByName("Desconto").AsCurrency(p.Desconto);
    cdsClie01_Promo.FieldByName("lkDesconto").AsString(p.lkDesconto);
    cdsClie01_Promo.FieldByName("VlDesconto").AsCurrency(p.VlDesconto);
    cdsClie01_Promo.Post();
}

void TFrmVendasClie01Promo::btnOKClick(TObject*)
{
    // With no row there is nothing to confirm, and the dialog simply stays open.
    if (cdsClie01_Promo.IsEmpty())
        return;
    // The check gets a campaign carrying just the minimum sale of the current row. It is measured
    // against the discount base, not against the sale's value shown beside it.
    TClie01Promo p;
    p.VlVendaMin = cdsClie01_Promo.FieldByName("VlVendaMin").AsCurrency();
    // A notice means refusal: its text is shown, the focus returns to the grid for another choice,
    // and the dialog stays open.
    if (const TFecharVendaAviso a = Clie01Promo_Conferir(p, edtVlBcDesc->Value())) {
        core::Msg_InformacaoForm(this, a.Texto, a.Caixa);
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        return;
    }
    ModalResult(mrOk);
}

bool Clie01Promo_Escolher(TForm* pChamadoPeloForm, const std::string& pCodClie, int& pId, Currency pVlVenda,
                          Currency pVlBcDesc, Currency& pDesconto, bool pMostrarNenhuma)
{
    // The outputs are reset before anything can return, so an early false leaves -1 and 0 rather
    // than the caller's old values.
    pId = -1;
    pDesconto = Currency();
    if (!shell::DMMaster)
        return false;
    const std::vector<TClie01Promo> lista = Clie01Promo_Ler(shell::DMMaster->Consulta, pCodClie, shell::vDataHoje);
    // Leaving here also guarantees that the list is not empty when the best campaign is indexed
    // below.
    if (lista.empty()) {
        if (pMostrarNenhuma)
            core::Msg_Informacao("Não possui campanha ativa para esse cliente!", {500, 220});
        return false;
    }
    const int r = core::Form_MostrarModalELiberar<TFrmVendasClie01Promo>(
        FrmVendasClie01Promo, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
        [&](TFrmVendasClie01Promo& f) {
            f.edtVlVenda->Value(pVlVenda);
            // This must precede the loop, because Adicionar reads the base from the box; set
            // later, the discounts would be worked out on the box's earlier value.
            f.edtVlBcDesc->Value(pVlBcDesc);
            f.LblRegistros->Caption("");
            for (const TClie01Promo& p : lista)
                f.Adicionar(p);
            f.cdsClie01_Promo.First();
            f.LblRegistros->Caption("Qt. Registros " + std::to_string(f.cdsClie01_Promo.RecordCount()));
            f.lblMensagem->Caption(Clie01Promo_Mensagem(lista.size()));
            // Adicionar calculated on copies, so lista still lacks the discounts; they are worked
            // out again here to compare the campaigns.
            std::vector<TClie01Promo> calculadas = lista;
            for (TClie01Promo& p : calculadas)
                Clie01Promo_Calcular(p, pVlBcDesc);
            // Clie01Promo_Melhor gives a position in the vector, so the row is found by that
            // campaign's Id rather than by position.
            f.cdsClie01_Promo.Locate("Id", TValor(calculadas[Clie01Promo_Melhor(calculadas)].Id));
            return true;
        },
        [&](TFrmVendasClie01Promo& f) {
            // The choice is taken from the table's current row while the form still exists, since
            // the table goes away with it.
            pId = f.cdsClie01_Promo.FieldByName("Id").AsInteger();
            pDesconto = f.cdsClie01_Promo.FieldByName("VlDesconto").AsCurrency();
        });
    return r == mrOk;
}

} // namespace fechamento
