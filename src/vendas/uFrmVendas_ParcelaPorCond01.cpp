// uFrmVendas_ParcelaPorCond01.cpp
#include "vendas/uFrmVendas_ParcelaPorCond01.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDmPedido.h"

namespace vendas {

// Splits the value of a sale into parts, each with a payment condition and its surcharge, and
// leaves the rest as cash. The grid edits rows of cdsParcPorCond; each post goes through
// cdsParcPorCondBeforePost, where m_regras fills in the condition and surcharge and updates its
// running sums, and Totais shows them. The sums are never recomputed from the rows, so a row has
// to enter and leave them by Postar and Excluir. The caller sets the sale value after creation and
// before showing the form, and reads the surcharge and its percentage once the dialog ends with
// mrOk.
TFrmVendas_ParcelaPorCond01* FrmVendas_ParcelaPorCond01 = nullptr;

namespace {

constexpr int cPagtoMultiplo = 99;
// Two sections: the first for zero and positive values, the second for negative ones, which keep a
// minus sign. 1234.5 shows with a thousands separator and two decimals; the stored value keeps its
// four.
constexpr const char* cFormatoValor = ",0.00;-,0.00";

} // namespace

// Copies the rows into plain structs, so nothing refers to the query once it is gone. When the
// query cannot be run the list is empty, and the form then opens with an empty pick list.
std::vector<TParcelaPorCond01_Condicao> ParcelaPorCond01_Condicoes()
{
    std::vector<TParcelaPorCond01_Condicao> r;
    core::TSqlFDQueryLocal q(core::SqlFD_ConexaoPrincipal());
    // Kind "1": the promotion conditions when the store's switch is on, the others when it is off.
    if (!shell::Cond01_ConsultarFD(*q, "001", "", "1", true))
        return r;
    for (q->First(); !q->Eof(); q->Next()) {
        // The loop's own Next still runs on continue, so a skipped row does not stall the reading.
        if (q->FieldByName("PAGTO").AsInteger() == cPagtoMultiplo)
            continue;
        r.push_back({q->FieldByName("CODAREA").AsString(), q->FieldByName("CONDICAO").AsString(),
                     q->FieldByName("DESCR").AsString(), q->FieldByName("PERCENTUAL").AsFloat()});
    }
    q->Close();
    return r;
}

// ---------------------------------------------------------------- rules

void TParcelaPorCond01::Zerar()
{
    // Only the sums go back to zero; the sale value and the list of conditions stay as they were
    // set.
    m_bruto = m_acrescimo = m_liquido = Currency();
}

void TParcelaPorCond01::Postar(TParcelaPorCond01_Linha& pLinha, const TParcelaPorCond01_Linha* pAnterior)
{
    // When no condition has this description, the loop changes nothing and the surcharge is worked
    // out from the percentage the part already carries, which is 0 on a blank row.
    for (const auto& c : m_condicoes)
        if (SameText(c.Descr, pLinha.Descr)) {
            pLinha.CodArea = c.CodArea;
            pLinha.Condicao = c.Condicao;
            pLinha.Descr = c.Descr;
            pLinha.Percentual = c.Percentual;
            break;
        }
    // To the money unit (four decimals), not to cents.
    pLinha.VlAcrescimo =
        core::Valor_Ratear(pLinha.VlBruto, {Currency::DeDouble(pLinha.Percentual)}, false, nullptr).front();
    // Net is the sum of the two amounts just settled, so gross + surcharge = net holds exactly in
    // each row and therefore in the sums too. With four decimals, 10.01 at 3.33 % gives 0.3333 and
    // a net of 10.3433.
    pLinha.VlLiquido = pLinha.VlBruto + pLinha.VlAcrescimo;
    m_bruto += pLinha.VlBruto;
    m_acrescimo += pLinha.VlAcrescimo;
    m_liquido += pLinha.VlLiquido;
    // The new amounts went in above and the old ones come out here. A part changed from 100 to 150
    // moves the gross sum by +150 - 100 = +50; without this step the part would count twice.
    if (pAnterior)
        Excluir(*pAnterior);
}

void TParcelaPorCond01::Excluir(const TParcelaPorCond01_Linha& pLinha)
{
    // Reads just the three amounts, so a caller may pass a part with nothing else filled in. They
    // must be the amounts that were added before, or the sums drift away from the rows.
    m_bruto -= pLinha.VlBruto;
    m_acrescimo -= pLinha.VlAcrescimo;
    m_liquido -= pLinha.VlLiquido;
}

Currency TParcelaPorCond01::Dinheiro() const
{
    // Never negative: a sale of 1000 with 600 in parts leaves 400, and with 1200 in parts leaves
    // 0. Total() is built on this, so it gives the sale value, or the sum of the parts when that
    // is larger.
    return m_bruto < Venda() ? Venda() - m_bruto : Currency();
}

std::string TParcelaPorCond01::ValorRecusado(Currency pVlBruto) const
{
    // Looks at this one value and not at the sum of the parts: in a sale of 1000, two parts of 700
    // are each accepted here, and it is Confirmar that refuses their sum of 1400.
    if (pVlBruto <= Currency())
        return "Valor digitado tem que ser acima de zero!";
    if (pVlBruto > Venda())
        return "Valor digitado não pode ser superior ao valor da venda!";
    return "";
}

bool TParcelaPorCond01::Confirmar(std::string& pMensagem, Currency& pAcrescimo, double& pAcrescimoPerc) const
{
    pMensagem.clear();
    // Parts equal to the sale are accepted. On refusal the two output values are left untouched,
    // so the caller must look at the result before using them.
    if (m_bruto > Venda()) {
        pMensagem = "O Valor informado para parcelamento não \r\npode ser superior ao valor da venda!";
        return false;
    }
    // A sale of 0 has no surcharge to give.
    pAcrescimoPerc = core::PercentualDe(false, m_vlVenda.ToDouble(), m_acrescimo.ToDouble());
    // The percentage above is taken over the whole sale, cash included: in a sale of 1000, a part
    // of 400 at 5 % gives a surcharge of 20 and a percentage of 2, not 5.
    pAcrescimo = m_acrescimo;
    return true;
}

// ---------------------------------------------------------------- form

TFrmVendas_ParcelaPorCond01::TFrmVendas_ParcelaPorCond01(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_ParcelaPorCond01");
    Caption("Calcular acréscimo de juros por condição");
    Position(poScreenCenter);
    ClientWidth(640);
    ClientHeight(360);
    // The form sees keys before the focused control does.
    KeyPreview(true);

    cdsParcPorCond.Name("cdsParcPorCond");
    // The field names are used as text throughout the form, in the grid columns, LinhaAtual and
    // the key handling, so a rename has to be made in all of them.
    cdsParcPorCond.CriarComCampos({{"BtnDelete", ftString, 10},
                                   {"TblCond01CodArea", ftString, 3},
                                   {"TblCond01Condicao", ftString, 2},
                                   {"TblCond01Descr", ftString, 30},
                                   {"VlBruto", ftCurrency},
                                   {"TblCond01Percentual", ftFloat},
                                   {"VlAcrescimo", ftCurrency},
                                   {"VlLiquido", ftCurrency}});
    cdsParcPorCond.FieldByName("TblCond01CodArea").Visible(false);
    // The user does not type these four: cdsParcPorCondBeforePost fills them from the condition
    // and the gross value.
    for (const char* f : {"TblCond01Condicao", "TblCond01Percentual", "VlAcrescimo", "VlLiquido"})
        cdsParcPorCond.FieldByName(f).ReadOnly(true);
    cdsParcPorCond.FieldByName("TblCond01Percentual").DisplayFormat(",0.00 %");
    for (const char* f : {"VlBruto", "VlAcrescimo", "VlLiquido"})
        cdsParcPorCond.FieldByName(f).DisplayFormat(cFormatoValor);
    // Runs inside each Post, whichever method asked for it, so the sums follow the rows. There is
    // no such hook for deletion: DBGrid1CellClick calls cdsParcPorCondBeforeDelete by hand.
    cdsParcPorCond.BeforePost = [this](TDataSet& d) { cdsParcPorCondBeforePost(d); };

    Moldura.Montar(this, {.Largura = 640, .Altura = 360, .AlturaTitulo = 26, .AlturaBotoes = 38,
                          .LegendaCentralizada = false, .LarguraLegenda = 400, .DentroDaTela = true});
    TPanel* pnlForm;
    // The frame creates these panels, and the controls below are placed on them, so Moldura.Montar
    // has to come first.
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    lblPnlCaption->Caption(Caption());
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 612, 2, 24, 22);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Anchors(akTop | akRight);

    btnOK = core::Controle_NaTela<TBitBtn>(pnlBotoes, 544, 4, 90, 30);
    btnOK->Name("btnOK");
    btnOK->Caption("OK");
    btnOK->Anchors(akTop | akRight);
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 450, 4, 90, 30);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("Cancelar");
    btnCancelar->Anchors(akTop | akRight);
    btnCancelar->Cancel(true);

    pnlRodape = core::Controle_NaTela<TPanel>(pnlForm, 0, 262, 640, 60);
    pnlRodape->Name("pnlRodape");
    pnlRodape->Align(alBottom);
    pnlRodape->ShowCaption(false);
    // Builds one amount box of the footer. It is read-only and disabled because Totais and
    // FormShow write it and it takes no input.
    auto valor = [this](const char* nome, int esquerda, int topo) {
        TEdit* e = core::Controle_NaTela<TEdit>(pnlRodape, esquerda, topo, 100, 22);
        e->Name(nome);
        e->Alignment(taRightJustify);
        e->ReadOnly(true);
        e->Enabled(false);
        return e;
    };
    auto rotulo = [this](const char* nome, const char* texto, int esquerda, int topo) {
        TLabel* l = core::Controle_NaTela<TLabel>(pnlRodape, esquerda, topo, 80, 16);
        l->Name(nome);
        l->Caption(texto);
        return l;
    };
    lblParcelamento = rotulo("lblParcelamento", "Parcelamento", 8, 8);
    edtParcPorCondVlBruto = valor("edtParcPorCondVlBruto", 120, 4);
    edtParcPorCondVlAcrescimo = valor("edtParcPorCondVlAcrescimo", 224, 4);
    edtParcPorCondVlLiquido = valor("edtParcPorCondVlLiquido", 328, 4);
    lblVlDinheiro = rotulo("lblVlDinheiro", "Dinheiro", 8, 36);
    edtVlDinheiro = valor("edtVlDinheiro", 120, 32);
    lblVlVenda = rotulo("lblVlVenda", "Valor venda", 440, 36);
    edtVlVenda = valor("edtVlVenda", 532, 32);
    lblVlParcTotal = rotulo("lblVlParcTotal", "Total", 440, 8);
    edtVlParcTotal = valor("edtVlParcTotal", 532, 4);
    // Hidden, though Totais goes on filling the box.
    lblVlParcTotal->Visible(false);
    edtVlParcTotal->Visible(false);

    pnlGrid = Moldura.CriarConteudo("pnlGrid");
    pnlGrid->ShowCaption(false);
    DBGrid1 = core::Controle_NaTela<TDBGrid>(pnlGrid, 0, 0, 640, 236);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->Options(dgEditing | dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection);
    // The order matters for the keyboard: Enter looks for the next writable column to the right,
    // so from the description it goes to the value. Only those two columns can be typed in.
    const struct { const char* campo; const char* titulo; int largura; bool soLeitura; } colunas[] = {
        {"BtnDelete", "", 24, true},
        {"TblCond01Condicao", "Cond.", 40, true},
        {"TblCond01Descr", "Condição", 200, false},
        {"VlBruto", "Valor", 90, false},
        {"TblCond01Percentual", "% Aumento", 80, true},
        {"VlAcrescimo", "Acréscimo", 90, true},
        {"VlLiquido", "Liquido", 90, true},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, c.soLeitura);
    // The model stands between the dataset and the grid, and AoMudarLinha moves the dataset to the
    // row chosen in the grid, so that LinhaAtual and the key handlers work on the row the user
    // sees.
    m_modelo = std::make_unique<TDataSetModel>(&cdsParcPorCond);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    // A child of the grid, so the cell rectangle in DescricaoEscolher can be used as its position
    // without conversion.
    cbxCond01Descr = core::Controle_NaTela<TComboBox>(DBGrid1, 0, 0, 200, 22);
    cbxCond01Descr->Name("cbxCond01Descr");
    cbxCond01Descr->Style(csDropDownList);
    cbxCond01Descr->Visible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnColEnter = [this](TObject* s) { DBGrid1ColEnter(s); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnKeyPress = [this](TObject* s, Char& k) { DBGrid1KeyPress(s, k); };
    cbxCond01Descr->OnSelect = [this](TObject* s) { cbxCond01DescrSelect(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TFrmVendas_ParcelaPorCond01::~TFrmVendas_ParcelaPorCond01()
{
    // The model belongs to m_modelo, which is destroyed with the members, before the TForm base.
    // The grid lets go of it first so that it does not keep a pointer to a destroyed model.
    DBGrid1->Modelo(nullptr);
    // The global is cleared only if it points to this instance; another one may have taken its
    // place.
    if (FrmVendas_ParcelaPorCond01 == this)
        FrmVendas_ParcelaPorCond01 = nullptr;
}

void TFrmVendas_ParcelaPorCond01::FormCreate(TObject*)
{
    vChamadoPeloForm = nullptr;
    // Since the sale value and the calling form are cleared here, setVlVenda and
    // setChamadoPeloForm have to be called after OnCreate has run.
    vVlVenda = vAcrescimo = Currency();
    vAcrescimoPerc = 0;
    m_regras.Zerar();
    core::PaineisCorFundo({pnlGrid, pnlRodape});
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    btnOK->Flat(true);
    btnCancelar->Flat(true);
}

void TFrmVendas_ParcelaPorCond01::FormShow(TObject*)
{
    // As high as the calling form less 2, or its own height when no caller was set.
    vHeightMax = vChamadoPeloForm ? vChamadoPeloForm->Height() - 2 : Height();
    vWidthMax = Screen->Width() - 2;
    // 60 on top of the visible columns. With the widths given in the constructor that is 60 + 614
    // = 674, cut to the screen width less 2.
    int largura = 60;
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i)
        if (DBGrid1->Columns()[i]->Visible())
            largura += DBGrid1->Columns()[i]->Width();
    Width(std::min(largura, vWidthMax));
    Height(vHeightMax);
    // After the size is set, since the bars and their buttons are laid out on the final size.
    Moldura.Aplicar({btnClose}, {btnOK, btnCancelar});
    core::FormDentroDaTela(this);

    // Each showing starts from an empty table. EmptyTable does not go through Excluir, which is
    // why the sums are zeroed separately below.
    cdsParcPorCond.EmptyTable();
    m_regras.Condicoes(ParcelaPorCond01_Condicoes());
    cbxCond01Descr->Items().Clear();
    for (const auto& c : m_regras.Condicoes())
        cbxCond01Descr->Items().Add(c.Descr);

    m_regras.Zerar();
    // Has to come before Totais, because the cash amount is worked out from the sale value.
    m_regras.VlVenda(vVlVenda);
    edtVlVenda->Text(core::FormataCurrCasas(2, vVlVenda, true));
    Totais();
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    // Opens a first row, so the user can choose a condition straight away.
    if (cdsParcPorCond.IsEmpty())
        cdsParcPorCond.Append();
}

TParcelaPorCond01_Linha TFrmVendas_ParcelaPorCond01::LinhaAtual() const
{
    // Drops the const only to reach FieldByName; the dataset is read and not changed. During an
    // edit this gives the values being typed, not the stored ones.
    auto& d = const_cast<TClientDataSet&>(cdsParcPorCond);
    TParcelaPorCond01_Linha l;
    l.CodArea = d.FieldByName("TblCond01CodArea").AsString();
    l.Condicao = d.FieldByName("TblCond01Condicao").AsString();
    l.Descr = d.FieldByName("TblCond01Descr").AsString();
    l.Percentual = d.FieldByName("TblCond01Percentual").AsFloat();
    l.VlBruto = d.FieldByName("VlBruto").AsCurrency();
    l.VlAcrescimo = d.FieldByName("VlAcrescimo").AsCurrency();
    l.VlLiquido = d.FieldByName("VlLiquido").AsCurrency();
    return l;
}

void TFrmVendas_ParcelaPorCond01::cdsParcPorCondBeforePost(TDataSet& d)
{
    TParcelaPorCond01_Linha l = LinhaAtual();
    TParcelaPorCond01_Linha anterior;
    // OldValue holds what the row had before this edit, which is what the sums contain for it. An
    // inserted row has not been counted yet, so it passes no previous part.
    const bool editada = d.State() == dsEdit;
    if (editada) {
        anterior.VlBruto = d.FieldByName("VlBruto").OldValue().AsCurrency();
        anterior.VlAcrescimo = d.FieldByName("VlAcrescimo").OldValue().AsCurrency();
        anterior.VlLiquido = d.FieldByName("VlLiquido").OldValue().AsCurrency();
    }
    m_regras.Postar(l, editada ? &anterior : nullptr);
    // Written back while the row is still being posted, so the condition and the amounts are saved
    // by the same Post. VlBruto is left out because Postar does not change it.
    d.FieldByName("TblCond01CodArea").AsString(l.CodArea);
    d.FieldByName("TblCond01Condicao").AsString(l.Condicao);
    d.FieldByName("TblCond01Descr").AsString(l.Descr);
    d.FieldByName("TblCond01Percentual").AsFloat(l.Percentual);
    d.FieldByName("VlAcrescimo").AsCurrency(l.VlAcrescimo);
    d.FieldByName("VlLiquido").AsCurrency(l.VlLiquido);
    Totais();
}

void TFrmVendas_ParcelaPorCond01::cdsParcPorCondBeforeDelete()
{
    // Has to run before the row is deleted, while its amounts can still be read.
    m_regras.Excluir(LinhaAtual());
    Totais();
}

void TFrmVendas_ParcelaPorCond01::Totais()
{
    edtParcPorCondVlBruto->Text(m_regras.SomaBruto().Formatar(2));
    edtParcPorCondVlAcrescimo->Text(m_regras.SomaAcrescimo().Formatar(2));
    edtParcPorCondVlLiquido->Text(m_regras.SomaLiquido().Formatar(2));
    edtVlDinheiro->Text(m_regras.Dinheiro().Formatar(2));
    edtVlParcTotal->Text(m_regras.Total().Formatar(2));
}

void TFrmVendas_ParcelaPorCond01::PostarSeEditando()
{
    // Post is valid only in these two states; in any other there is nothing pending and the call
    // does nothing.
    if (cdsParcPorCond.State() == dsEdit || cdsParcPorCond.State() == dsInsert)
        cdsParcPorCond.Post();
}

void TFrmVendas_ParcelaPorCond01::DBGrid1CellClick(TColumn* Column)
{
    if (!Column || Column->FieldName() != "BtnDelete")
        return;
    // The new row being appended has nothing to delete.
    if (cdsParcPorCond.IsEmpty() || cdsParcPorCond.State() == dsInsert)
        return;
    // Goes back to the stored amounts before they are taken out of the sums. With 100 stored and
    // 300 typed but not posted, the sums hold 100, and without Cancel they would lose 300.
    if (cdsParcPorCond.State() == dsEdit)
        cdsParcPorCond.Cancel();
    cdsParcPorCondBeforeDelete();
    cdsParcPorCond.Delete();
}

void TFrmVendas_ParcelaPorCond01::DescricaoEscolher()
{
    const TRect r = DBGrid1->CellRect(DBGrid1->SelectedIndex(), DBGrid1->Row());
    cbxCond01Descr->SetBounds(r.Left, r.Top, r.Right - r.Left, cbxCond01Descr->Height());
    // A row with no description yet is not found in the list, so the list opens with nothing
    // selected.
    cbxCond01Descr->ItemIndex(cbxCond01Descr->Items().IndexOf(cdsParcPorCond.FieldByName("TblCond01Descr").AsString()));
    // Made visible first, as a hidden control cannot take the focus.
    cbxCond01Descr->Visible(true);
    if (cbxCond01Descr->CanFocus())
        cbxCond01Descr->SetFocus();
    cbxCond01Descr->DroppedDown(true);
}

void TFrmVendas_ParcelaPorCond01::DBGrid1ColEnter(TObject*)
{
    TColumn* c = DBGrid1->SelectedColumn();
    // The condition code is read-only, so the cursor is sent on to the description, from which the
    // code follows.
    if (c && c->FieldName() == "TblCond01Condicao")
        DBGrid1->SelectedIndex(DBGrid1->Columns().IndexOf("TblCond01Descr"));
    else if (c && c->FieldName() == "TblCond01Descr" && DBGrid1->Focused())
        DescricaoEscolher();
}

void TFrmVendas_ParcelaPorCond01::cbxCond01DescrSelect(TObject*)
{
    cbxCond01Descr->Visible(false);
    if (cbxCond01Descr->ItemIndex() < 0)
        return;
    // A row already being inserted stays an insertion; calling Edit is needed only when the row is
    // just being browsed.
    if (cdsParcPorCond.State() != dsEdit && cdsParcPorCond.State() != dsInsert)
        cdsParcPorCond.Edit();
    cdsParcPorCond.FieldByName("TblCond01Descr").AsString(cbxCond01Descr->Text());
    // Posted at once, and back in edit, so that the condition's values show.
    cdsParcPorCond.Post();
    // From here the row counts as edited, so the next Post takes its earlier amounts out of the
    // sums through OldValue.
    cdsParcPorCond.Edit();
    DBGrid1->SelectedIndex(DBGrid1->Columns().IndexOf("VlBruto"));
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

bool TFrmVendas_ParcelaPorCond01::VlBrutoConfirmar()
{
    // Closes the cell editor before the row is posted, so the value is no longer being typed when
    // it is checked.
    DBGrid1->EditorMode(false);
    PostarSeEditando();
    // The check comes after the Post, so a refused value is already in the row and in the sums.
    // Going back to Edit lets the corrected value replace it on the next Post.
    const std::string recusa = m_regras.ValorRecusado(cdsParcPorCond.FieldByName("VlBruto").AsCurrency());
    if (!recusa.empty()) {
        core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
        cdsParcPorCond.Edit();
        DBGrid1->SelectedIndex(DBGrid1->Columns().IndexOf("VlBruto"));
        return false;
    }
    // Before the last row, Enter walks down the value column. On the last one a new row opens only
    // while something is left to split: with a sale of 1000 and parts of 600 it does, with parts
    // of 1000 it does not.
    if (cdsParcPorCond.RecNo() < cdsParcPorCond.RecordCount()) {
        cdsParcPorCond.Next();
        DBGrid1->SelectedIndex(DBGrid1->Columns().IndexOf("VlBruto"));
    } else if (m_regras.FaltaParcelar()) {
        cdsParcPorCond.Append();
        DBGrid1->SelectedIndex(DBGrid1->Columns().IndexOf("TblCond01Descr"));
    }
    return true;
}

void TFrmVendas_ParcelaPorCond01::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    TColumn* c = DBGrid1->SelectedColumn();
    const std::string campo = c ? c->FieldName() : std::string();
    // In a VCL grid Ctrl+Delete removes the row. That would bypass cdsParcPorCondBeforeDelete and
    // leave the row's amounts in the sums, so the key is swallowed and rows are removed by the
    // BtnDelete column.
    if (Key == VK_DELETE && (Shift.Contains(ssCtrl) || campo == "TblCond01Descr")) {
        Key = 0;
        return;
    }
    const bool ultima = cdsParcPorCond.State() == dsInsert || cdsParcPorCond.RecNo() >= cdsParcPorCond.RecordCount();
    // Leaving the last row with these keys could open another one. Here new rows come from
    // FormShow and from VlBrutoConfirmar, which first checks that there is something left to
    // split.
    if (ultima && (Key == VK_TAB || Key == VK_RIGHT || Key == VK_DOWN)) {
        Key = 0;
        return;
    }
    if (Key != VK_RETURN)
        return;
    Key = 0;
    if (campo == "VlBruto") {
        VlBrutoConfirmar();
        return;
    }
    // No step forward without a condition: the surcharge depends on it.
    if (Trim(cdsParcPorCond.FieldByName("TblCond01Descr").AsString()).empty()) {
        DBGrid1->SelectedIndex(DBGrid1->Columns().IndexOf("TblCond01Descr"));
        return;
    }
    for (int i = DBGrid1->SelectedIndex() + 1; i < DBGrid1->Columns().Count(); ++i)
        if (DBGrid1->Columns()[i]->Visible() && !DBGrid1->Columns()[i]->ReadOnly()) {
            DBGrid1->SelectedIndex(i);
            return;
        }
    // Reached from the read-only columns to the right of the value, where no writable column
    // follows.
    PostarSeEditando();
    if (cdsParcPorCond.RecNo() < cdsParcPorCond.RecordCount())
        cdsParcPorCond.Next();
    DBGrid1->SelectedIndex(DBGrid1->Columns().IndexOf("TblCond01Descr"));
}

void TFrmVendas_ParcelaPorCond01::DBGrid1KeyPress(TObject*, Char& Key)
{
    TColumn* c = DBGrid1->SelectedColumn();
    if (!c || c->FieldName() != "TblCond01Descr")
        return;
    // A condition comes only from the list.
    if (Key == u' ')
        DescricaoEscolher();
    // Each character typed in this column is discarded, the space included, so the description can
    // only be one from the list.
    Key = core::TECLA_NULA;
}

void TFrmVendas_ParcelaPorCond01::btnOKClick(TObject*)
{
    // A row still being edited enters the sums only when posted, and Confirmar looks at the sums
    // alone.
    PostarSeEditando();
    std::string mensagem;
    Currency acrescimo;
    double perc = 0;
    if (!m_regras.Confirmar(mensagem, acrescimo, perc)) {
        core::Msg_InformacaoForm(this, mensagem, core::cCaixaPadrao);
        // ModalResult is not set, so the dialog stays open for the parts to be corrected.
        return;
    }
    // Stored before the dialog ends, for getAcrescimo and getAcrescimoPerc. FormShow does not
    // clear them, so they belong to this showing only when the result is mrOk.
    vAcrescimo = acrescimo;
    vAcrescimoPerc = perc;
    ModalResult(mrOk);
}

void TFrmVendas_ParcelaPorCond01::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmVendas_ParcelaPorCond01::btnCloseClick(TObject*)
{
    Close();
}

} // namespace vendas
