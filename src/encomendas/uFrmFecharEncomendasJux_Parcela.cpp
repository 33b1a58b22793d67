// uFrmFecharEncomendasJux_Parcela.cpp
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"
#include "cadastros/uFrmPesquisaDeTipo_Doc.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include <cmath>
#include <memory>

namespace encomendas {

// Edits the installments of an order in a modal dialog and writes them with the order. Parcelas
// holds the rows and totals; the list is rebuilt from it, and the panel edits one row at a time,
// the one at m_atual. Typed values reach Parcelas through LinhaGravar, so a step that changes row
// or rebuilds the list calls it first. Confirming checks quantity, total and credit limit, copies
// the rows to CdsRece01 and sets vConfirmado. Parcelas_Gravar drives this from the save: it loads
// the rows, shows the dialog if asked, then writes them.
TFrmFecharEncomendasJux_Parcela* FrmFecharEncomendasJux_Parcela = nullptr;

namespace {

const core::TCaixa kCaixa{500, 220};

std::string ParcelaValor(Currency v) { return core::FormataCurrCasas(2, v, true); }

TLabel* ParcelaTitulo(TWinControl* pai, const char* texto, int x, int largura)
{
    return core::Controle_Rotulo(pai, texto, x, 4, largura);
}

} // namespace

TFrmFecharEncomendasJux_Parcela::TFrmFecharEncomendasJux_Parcela(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharEncomendasJux_Parcela");
    Caption("Contas a Receber");
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    // Lets the form see the keys before the focused control, which the OnKeyPress handler below
    // relies on to swallow Enter.
    KeyPreview(true);
    ClientWidth(640);
    ClientHeight(330);
    CdsRece01.Name("CdsRece01");
    // An in-memory set that CdsRece01Preencher fills by field name; the order's ticket also finds
    // lkTipo_Doc_Descricao and Vl_Devi by name, so a renamed field must change in those places
    // too.
    CdsRece01.CriarComCampos({{"lkTipo_Doc_Descricao", ftString, 80},
                              {"lkTipo_Doc_Tp_Doc", ftInteger},
                              {"lkTipo_Doc_Limite_Credito", ftString, 1},
                              {"Pedido", ftString, 10},
                              {"Parcela", ftString, 3},
                              {"Loja", ftString, 2},
                              {"Banco", ftString, 10},
                              {"CodClie", ftString, 6},
                              {"TipoDoc", ftString, 2},
                              {"Documento", ftString, 6},
                              {"Data", ftDate},
                              {"Dta_Venci", ftDate},
                              {"Dta_Pagto", ftDate},
                              {"Vl_Devi", ftCurrency},
                              {"Vl_Pago", ftCurrency}});

    DBCtrlGrid1 = core::Controle_Nomeado<TListView>(this, "DBCtrlGrid1", 8, 8, 540, 150);
    // The columns must stay in the order of the cells LinhasMostrar builds: number, type,
    // document, amount, due date.
    for (auto [titulo, largura] : {std::pair{"Parcela", 60}, {"Tipo de documento", 170}, {"Nº Doc", 80},
                                   {"Valor", 100}, {"Vencimento", 100}}) {
        TListColumn* c = DBCtrlGrid1->Columns().Add();
        c->Caption(titulo);
        c->Width(largura);
    }
    DBCtrlGrid1->TabStop(false);

    pnlLinha = core::Controle_Nomeado<TPanel>(this, "pnlLinha", 8, 164, 540, 56);
    pnlLinha->BevelOuter(bvNone);
    ParcelaTitulo(pnlLinha, "Parcela", 4, 50);
    ParcelaTitulo(pnlLinha, "Tipo de documento", 60, 200);
    ParcelaTitulo(pnlLinha, "Nº Doc", 268, 80);
    ParcelaTitulo(pnlLinha, "Valor", 354, 90);
    ParcelaTitulo(pnlLinha, "Vencimento", 450, 86);
    lblParcela = core::Controle_RotuloNomeado(pnlLinha, "lblParcela", "", 4, 26, 50);
    DBEdit1 = core::Controle_Caixa<TEdit>(pnlLinha, "DBEdit1", 60, 24, 36, 24);
    DBEdit1->MaxLength(2);
    Image2 = core::Controle_Nomeado<TSpeedButton>(pnlLinha, "Image2", 98, 24, 24, 24);
    Image2->Caption("...");
    Image2->Hint("Pesquisar tipo de documento");
    lblTipoDocDescricao = core::Controle_RotuloNomeado(pnlLinha, "lblTipoDocDescricao", "", 126, 26, 138);
    DBEdit3 = core::Controle_Caixa<TEdit>(pnlLinha, "DBEdit3", 268, 24, 80, 24);
    DBEdit3->MaxLength(6);
    DBEdit5 = core::Controle_Caixa<TCurrencyEdit>(pnlLinha, "DBEdit5", 354, 24, 90, 24);
    DBEdit2 = core::Controle_Caixa<TDateEdit>(pnlLinha, "DBEdit2", 450, 24, 86, 24);
    // The due date of a cash document shows read-only exactly where its edit would be.
    lblDta_Venci = core::Controle_RotuloNomeado(pnlLinha, "lblDta_Venci", "", 450, 26, 86);
    lblDta_Venci->Visible(false);

    BtnNovaConta = core::Controle_Nomeado<TSpeedButton>(this, "BtnNovaConta", 556, 8, 76, 40);
    BtnNovaConta->Caption("Incluir");
    BtnNovaConta->Hint("Incluir nova \"conta a receber\" \r\npara essa venda");
    BtnNovaConta->ShowHint(true);
    BtnApagarConta = core::Controle_Nomeado<TSpeedButton>(this, "BtnApagarConta", 556, 52, 76, 40);
    BtnApagarConta->Caption("Apagar");
    BtnApagarConta->Hint("Apagar \"conta a receber\" \r\npara essa venda");
    BtnApagarConta->ShowHint(true);

    pnlRodape = core::Controle_Nomeado<TPanel>(this, "pnlRodape", 8, 226, 624, 96);
    pnlRodape->BevelOuter(bvNone);
    core::Controle_Rotulo(pnlRodape, "Vl. parcelas", 4, 4, 100);
    core::Controle_Rotulo(pnlRodape, "Vl. Vendas", 4, 26, 100);
    core::Controle_Rotulo(pnlRodape, "Vl. Diferênça", 4, 48, 100);
    LblRece01SomaVl_Devi = core::Controle_RotuloNomeado(pnlRodape, "LblRece01SomaVl_Devi", "", 110, 4, 120);
    LblPedi01Liquido = core::Controle_RotuloNomeado(pnlRodape, "LblPedi01Liquido", "", 110, 26, 120);
    LblRece01VlDiferenca = core::Controle_RotuloNomeado(pnlRodape, "LblRece01VlDiferenca", "", 110, 48, 120);
    btnSair = core::Controle_Botao(pnlRodape, "btnSair", "&Confirmar", 520, 60, 100);

    // Enter walks through the fields by ProximoCampo, which also saves the row after the last one.
    // Tab and Ctrl+Delete are consumed with no action; a Key of 0 means the key was handled.
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit1, DBEdit3, DBEdit5, DBEdit2}) {
        c->OnKeyDown = [this](TObject*, Word& Key, TShiftState Shift) {
            if (Key == VK_RETURN) {
                Key = 0;
                ProximoCampo();
            } else if (Key == VK_TAB) {
                Key = 0;
            } else if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
                Key = 0;
            }
        };
    }
    DBEdit1->OnExit = [this](TObject*) { DBEdit1Exit(); };
    Image2->OnClick = [this](TObject*) { Image2Click(); };
    BtnNovaConta->OnClick = [this](TObject*) { IncluirParcela(true); };
    BtnApagarConta->OnClick = [this](TObject*) { ApagarParcela(); };
    btnSair->OnClick = [this](TObject*) { btnSairClick(); };
    // The clicked index is read first, because LinhaGravar may rebuild the list and select the old
    // row again. If the save is refused, the panel stays on the row it was editing.
    DBCtrlGrid1->OnClick = [this](TObject*) {
        const int i = DBCtrlGrid1->ItemIndex();
        if (i >= 0 && i != m_atual && LinhaGravar())
            LinhaMostrar(i);
    };
    OnShow = [this](TObject*) { FormShow(); };
    OnCloseQuery = [this](TObject*, bool& CanClose) { FormCloseQuery(CanClose); };
    OnKeyPress = [](TObject*, Char& Key) {
        // Enter belongs to the row's fields.
        if (Key == u'\r')
            Key = 0;
    };
}

// The global is cleared only when it points to this instance, so destroying another one does not
// drop it. Parcelas_Gravar and the ticket test it for null to know whether the dialog exists.
TFrmFecharEncomendasJux_Parcela::~TFrmFecharEncomendasJux_Parcela()
{
    if (FrmFecharEncomendasJux_Parcela == this)
        FrmFecharEncomendasJux_Parcela = nullptr;
}

void TFrmFecharEncomendasJux_Parcela::FormShow()
{
    LinhasMostrar();
    // Opens on the first row, or with a blank panel (-1) when there are no installments.
    LinhaMostrar(Parcelas.Linhas.empty() ? -1 : 0);
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
}

void TFrmFecharEncomendasJux_Parcela::FormCloseQuery(bool& CanClose)
{
    // Only "&Confirmar" ends the dialog.
    CanClose = ModalResult() == mrOk;
}

// Rebuilds the list and totals but touches neither m_atual nor the fields of the panel, so callers
// follow it with LinhaMostrar.
void TFrmFecharEncomendasJux_Parcela::LinhasMostrar()
{
    std::vector<std::vector<std::string>> linhas;
    for (const TEncomendaParcelaLinha& l : Parcelas.Linhas)
        linhas.push_back({l.Parcela, Trim(l.TipoDoc + " " + l.lkTipo_Doc_Descricao), l.Documento, ParcelaValor(l.Vl_Devi),
                          core::Data_Texto(l.Dta_Venci)});
    DBCtrlGrid1->Linhas(linhas);
    // The rows and the panel only when there is a row.
    DBCtrlGrid1->Visible(!linhas.empty());
    pnlLinha->Visible(!linhas.empty());
    AtualizarTotais();
}

// Makes pLinha the row being edited and loads it in the panel, overwriting whatever was typed
// there. An index outside the rows becomes -1, "no row": with 3 rows, 0 to 2 are accepted and 3
// blanks the panel.
void TFrmFecharEncomendasJux_Parcela::LinhaMostrar(int pLinha)
{
    m_atual = pLinha >= 0 && size_t(pLinha) < Parcelas.Linhas.size() ? pLinha : -1;
    // While the panel is being filled, leaving the type field must not start a lookup; DBEdit1Exit
    // tests this flag.
    m_lendo = true;
    if (m_atual < 0) {
        for (TEdit* e : {DBEdit1, DBEdit3, static_cast<TEdit*>(DBEdit5)})
            e->Clear();
        DBEdit2->Date(0);
        lblParcela->Caption("");
        lblTipoDocDescricao->Caption("");
    } else {
        const TEncomendaParcelaLinha& l = Parcelas.Linhas[size_t(m_atual)];
        lblParcela->Caption(l.Parcela);
        DBEdit1->Text(l.TipoDoc);
        lblTipoDocDescricao->Caption(l.lkTipo_Doc_Descricao);
        DBEdit3->Text(l.Documento);
        DBEdit5->Value(l.Vl_Devi);
        DBEdit2->Date(l.Dta_Venci);
        lblDta_Venci->Caption(core::Data_Texto(l.Dta_Venci));
        // A document of kind 1 is cash: its due date shows in the label and the edit is hidden.
        // The edit still receives the date, because LinhaGravar reads it from there, and
        // ProximoCampo skips it as invisible.
        const bool dinheiro = l.lkTipo_Doc_Tp_Doc == 1;
        DBEdit2->Visible(!dinheiro);
        lblDta_Venci->Visible(dinheiro);
        DBCtrlGrid1->ItemIndex(m_atual);
    }
    m_lendo = false;
}

// Compares the panel with the stored row, so values typed and then put back count as unchanged.
bool TFrmFecharEncomendasJux_Parcela::LinhaEditada() const
{
    if (m_atual < 0)
        return false;
    const TEncomendaParcelaLinha& l = Parcelas.Linhas[size_t(m_atual)];
    TDateTime venci = l.Dta_Venci;
    // A date that cannot be read counts as an edit, so that LinhaGravar goes on to report it
    // instead of taking the row as untouched.
    try {
        venci = DBEdit2->Date();
    } catch (const EConvertError&) {
        return true;
    }
    // Due dates are compared by whole day: 45000.75 and 45000.0 are equal, so a time of day in the
    // stored date does not mark the row as edited.
    return Trim(DBEdit1->Text()) != l.TipoDoc || DBEdit3->Text() != l.Documento || DBEdit5->Value() != l.Vl_Devi ||
           std::floor(venci) != std::floor(l.Dta_Venci);
}

// True means the customer is blocked for this type and the caller must stop. Without the master
// data module nothing is checked and the result is false.
bool TFrmFecharEncomendasJux_Parcela::ChequeDevolvido(const std::string& pTipoDoc)
{
    // An order reprinted has no customer to check.
    return shell::DMMaster && !vPedi01CodClie.empty() &&
           shell::DMMaster->ClienteComChequeDevolvido(this, shell::DMMaster->Consulta, pTipoDoc, vPedi01CodClie, false);
}

// Moves the panel into the stored row. True also when there is no row or nothing changed; false
// leaves the focus on the field to correct, and callers must not change row or close.
bool TFrmFecharEncomendasJux_Parcela::LinhaGravar()
{
    if (m_atual < 0 || !LinhaEditada())
        return true;
    // A type code typed and not yet looked up is looked up now, never dropped.
    if (!TipoDocLer())
        return false;
    // Copied after TipoDocLer, which writes the type straight into the stored row; a copy taken
    // earlier would put the old type back at the end. Working on a copy keeps a refused date,
    // document or amount out of Parcelas.
    TEncomendaParcelaLinha l = Parcelas.Linhas[size_t(m_atual)];
    try {
        l.Dta_Venci = std::floor(DBEdit2->Date());
    } catch (const EConvertError&) {
        core::Msg_ErroForm(this, "Data de vencimento inválida!", kCaixa);
        if (DBEdit2->CanFocus())
            DBEdit2->SetFocus();
        return false;
    }
    // An empty date edit gives 0, which would otherwise be stored as a due date.
    if (l.Dta_Venci <= 0) {
        core::Msg_ErroForm(this, "Informe a data de vencimento!", kCaixa);
        if (DBEdit2->CanFocus())
            DBEdit2->SetFocus();
        return false;
    }
    l.Documento = DBEdit3->Text();
    l.Vl_Devi = DBEdit5->Value();
    if (ChequeDevolvido(l.TipoDoc)) {
        if (DBEdit1->CanFocus())
            DBEdit1->SetFocus();
        return false;
    }
    Parcelas.Linhas[size_t(m_atual)] = l;
    // The totals have to be recomputed before LinhasMostrar, which displays them.
    Parcelas.RecalcularParcelas();
    const int atual = m_atual;
    LinhasMostrar();
    LinhaMostrar(atual);
    return true;
}

void TFrmFecharEncomendasJux_Parcela::AtualizarTotais()
{
    LblRece01SomaVl_Devi->Caption(ParcelaValor(Parcelas.vRece01SomaVl_Devi));
    LblPedi01Liquido->Caption(ParcelaValor(vPedi01Liquido));
    // Installments minus net total: 80,00 of 100,00 shows 20,00 negative, and a positive figure
    // means the rows exceed the order.
    LblRece01VlDiferenca->Caption(ParcelaValor(Parcelas.vRece01SomaVl_Devi - vPedi01Liquido));
}

// The path of the Enter key: next visible field, then next row, then a new installment if the
// order still needs one, then confirmation. A user can thus complete the dialog without the mouse.
void TFrmFecharEncomendasJux_Parcela::ProximoCampo()
{
    const std::vector<TWinControl*> ordem{DBEdit1, DBEdit3, DBEdit5, DBEdit2};
    size_t i = 0;
    // When none of the four has the focus, i ends at 4, the search below finds nothing and the row
    // is saved at once. In a cash row the hidden date makes the amount the last field.
    while (i < ordem.size() && !ordem[i]->Focused())
        ++i;
    for (size_t j = i + 1; j < ordem.size(); ++j)
        if (ordem[j]->Visible()) {
            if (ordem[j]->CanFocus())
                ordem[j]->SetFocus();
            return;
        }
    if (!LinhaGravar())
        return;
    if (m_atual >= 0 && size_t(m_atual) + 1 < Parcelas.Linhas.size()) {
        LinhaMostrar(m_atual + 1);
        if (DBEdit1->CanFocus())
            DBEdit1->SetFocus();
        return;
    }
    Parcelas.RecalcularParcelas();
    // A row is added while both the number of installments and their sum fall short. With a
    // condition of 3 payments, 2 rows adding up to 60,00 of 100,00 bring a third; 3 rows, or a sum
    // of 100,00, go on to the confirmation.
    if (Parcelas.vRece01CountParcela < vPedi01_lkCond01Pagto && Parcelas.vRece01SomaVl_Devi < vPedi01Liquido) {
        // Without messages, since the user pressed Enter and did not ask for a row; a refusal just
        // leaves the current row in place.
        IncluirParcela(false);
        if (DBEdit1->CanFocus())
            DBEdit1->SetFocus();
        return;
    }
    btnSairClick();
}

void TFrmFecharEncomendasJux_Parcela::IncluirParcela(bool pComMensagens)
{
    // The pending edit goes in first, because the list and the panel are redrawn below and what
    // was typed would be lost.
    if (!LinhaGravar())
        return;
    const TEncomendaParcelaInclusao r = Parcelas.IncluirParcela();
    LinhasMostrar();
    if (r == TEncomendaParcelaInclusao::Incluida) {
        LinhaMostrar(int(Parcelas.Linhas.size()) - 1);
    } else {
        // On a refusal m_atual has not moved, so the same row is shown again.
        LinhaMostrar(m_atual);
        const std::string msg = Parcelas.InclusaoMensagem(r);
        if (pComMensagens && !msg.empty())
            core::Msg_ErroForm(this, msg, kCaixa);
    }
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
}

void TFrmFecharEncomendasJux_Parcela::ApagarParcela()
{
    if (Parcelas.Linhas.empty() || !LinhaGravar())
        return;
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
    if (!core::Msg_Confirmacao(this, kEncomendaParcelaApagar, {400, 220}))
        return;
    Parcelas.ApagarParcela(size_t(m_atual));
    LinhasMostrar();
    // The row that takes the deleted one's place is shown, or the new last one. Deleting index 2
    // of 3 gives min(2, 1) = 1; deleting the sole row gives min(0, -1) = -1, a blank panel.
    LinhaMostrar(std::min(m_atual, int(Parcelas.Linhas.size()) - 1));
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
}

void TFrmFecharEncomendasJux_Parcela::DBEdit1Exit()
{
    // The result can be ignored here because a failed lookup already brings the focus back to the
    // field.
    if (!m_lendo)
        TipoDocLer();
}

// Looks up the code typed and writes the type's code, description, kind and limit mark to the
// stored row at once, before the rest of the panel is saved. True when there is no row or the code
// is unchanged.
bool TFrmFecharEncomendasJux_Parcela::TipoDocLer()
{
    if (m_atual < 0)
        return true;
    // A reference, not a copy: the assignments below change Parcelas directly, so they come after
    // the lookup has succeeded.
    TEncomendaParcelaLinha& l = Parcelas.Linhas[size_t(m_atual)];
    const std::string codigo = Trim(DBEdit1->Text());
    if (codigo == l.TipoDoc)
        return true;
    std::unique_ptr<cadastros::TFrmPesquisaDeTipo_Doc> pesquisa(NovoForm<cadastros::TFrmPesquisaDeTipo_Doc>(this));
    if (!pesquisa->AbrirTipo_Doc("CODIGO", codigo, true)) {
        // The code typed stays for the user to put right.
        if (DBEdit1->CanFocus())
            DBEdit1->SetFocus();
        return false;
    }
    TDataSet& t = pesquisa->TIPO_DOC;
    l.TipoDoc = Trim(t.FieldByName("CODIGO").AsString());
    l.lkTipo_Doc_Descricao = t.FieldByName("DESCRICAO").AsString();
    l.lkTipo_Doc_Tp_Doc = t.FieldByName("TP_DOC").AsInteger();
    l.lkTipo_Doc_Limite_Credito = Trim(t.FieldByName("LIMITE_CREDITO").AsString());
    Parcelas.RecalcularParcelas();
    const int atual = m_atual;
    // The rest of the panel keeps what was typed in it.
    const std::string documento = DBEdit3->Text(), vencimento = DBEdit2->Text();
    const Currency valor = DBEdit5->Value();
    LinhasMostrar();
    LinhaMostrar(atual);
    DBEdit3->Text(documento);
    DBEdit5->Value(valor);
    DBEdit2->Text(vencimento);
    return true;
}

void TFrmFecharEncomendasJux_Parcela::Image2Click()
{
    if (m_atual < 0)
        return;
    std::unique_ptr<cadastros::TFrmPesquisaDeTipo_Doc> pesquisa(NovoForm<cadastros::TFrmPesquisaDeTipo_Doc>(this));
    pesquisa->SetVerInativo(false);
    pesquisa->SetVer_Venda(true);
    if (core::MostraModal(this, pesquisa.get(), false) == mrOk && pesquisa->TIPO_DOC.Active() &&
        !pesquisa->TIPO_DOC.IsEmpty()) {
        // The chosen code takes the same route as a typed one, so the row, the totals and the list
        // are updated in a single place, TipoDocLer.
        DBEdit1->Text(Trim(pesquisa->TIPO_DOC.FieldByName("CODIGO").AsString()));
        DBEdit1Exit();
    }
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
}

// Reached by the button and by Enter on the last row. Saves the pending row, checks quantity and
// total, then the credit limit, and closes the dialog only if all of them pass.
void TFrmFecharEncomendasJux_Parcela::btnSairClick()
{
    // Re-enables the button and the panel however the method ends, including by exception;
    // otherwise a refused confirmation would leave the dialog unusable.
    struct TReabilitar {
        TFrmFecharEncomendasJux_Parcela& f;
        ~TReabilitar()
        {
            f.btnSair->Enabled(true);
            f.pnlLinha->Enabled(true);
        }
    } reabilitar{*this};
    // Disabled while the checks run, so that a message or query in progress does not let a second
    // confirmation or an edit in.
    btnSair->Enabled(false);
    pnlLinha->Enabled(false);

    if (m_atual >= 0 && LinhaEditada()) {
        TEncomendaParcelaLinha l = Parcelas.Linhas[size_t(m_atual)];
        l.Vl_Devi = DBEdit5->Value();
        // Adjusts the amount on a copy, so the stored row is untouched if the adjustment is
        // refused.
        if (!TEncomendaParcelas::LinhaAjustar(l)) {
            // An amount of 0 drops what was typed in the row.
            LinhaMostrar(m_atual);
        } else {
            // The adjusted amount goes back to the edit because LinhaGravar reads the edits, not
            // this copy.
            DBEdit5->Value(l.Vl_Devi);
            // A control in a disabled panel cannot take the focus, and LinhaGravar needs to focus
            // the field it refuses. focarValor enables the panel for the same reason.
            pnlLinha->Enabled(true);
            if (!LinhaGravar())
                return;
        }
    }
    const auto focarValor = [this] {
        pnlLinha->Enabled(true);
        if (DBEdit5->CanFocus())
            DBEdit5->SetFocus();
    };
    switch (Parcelas.Conferir()) {
    case TEncomendaParcelasConferencia::QuantidadeMaxima:
        core::Msg_ErroForm(this, kEncomendaParcelasQuantidade, kCaixa);
        focarValor();
        return;
    case TEncomendaParcelasConferencia::TotalDiferente:
        core::Msg_ErroForm(this, kEncomendaParcelasTotal, kCaixa);
        focarValor();
        return;
    case TEncomendaParcelasConferencia::Aceita:
        break;
    }
    // The credit limit matters only when part of the sum is in documents subject to it; a purely
    // cash list, for example, with no such amount, skips both queries.
    if (Parcelas.vRece01SomaVl_DeviComLimite > Currency() && shell::DMMaster) {
        shell::TDMMaster& dm = *shell::DMMaster;
        if (shell::vPar_Clie01_LimitePorMes) {
            for (const TEncomendaParcelaMes& m : Parcelas.CdsParcLimite) {
                // The limit is checked month by month, from the first day of each: a MesAno of
                // "03/2025" becomes 01/03/2025. The first month over the limit keeps the dialog
                // open.
                const TDateTime primeiro = core::Data_DeTextoDMA("01/" + m.MesAno);
                if (dm.ClienteUltraPassouLimite_Parcela(this, dm.Consulta, m.Valor, Parcelas.vCodTipoComLimiteUltimo,
                                                        vPedi01CodClie, primeiro)) {
                    DBCtrlGrid1->SetFocus();
                    return;
                }
            }
        } else if (dm.ClienteUltraPassouLimite2(this, dm.Consulta, Parcelas.vRece01SomaVl_DeviComLimite,
                                                Parcelas.vCodTipoComLimiteUltimo, vPedi01CodClie, true)) {
            DBCtrlGrid1->SetFocus();
            return;
        }
    }
    CdsRece01Preencher();
    // Tells Parcelas_Gravar that these rows were accepted, so a repeated save writes them without
    // loading or asking again.
    vConfirmado = true;
    ModalResult(mrOk);
}

// Rewrites the set from Parcelas, emptying it first so that a second call does not duplicate rows.
// Changes made later to Parcelas do not reach it until the next call.
void TFrmFecharEncomendasJux_Parcela::CdsRece01Preencher()
{
    CdsRece01.DisableControls();
    CdsRece01.EmptyDataSet();
    for (const TEncomendaParcelaLinha& l : Parcelas.Linhas) {
        CdsRece01.Append();
        CdsRece01.FieldByName("lkTipo_Doc_Descricao").AsString(l.lkTipo_Doc_Descricao);
        CdsRece01.FieldByName("lkTipo_Doc_Tp_Doc").AsInteger(l.lkTipo_Doc_Tp_Doc);
        CdsRece01.FieldByName("lkTipo_Doc_Limite_Credito").AsString(l.lkTipo_Doc_Limite_Credito);
        CdsRece01.FieldByName("Pedido").AsString(l.Pedido);
        CdsRece01.FieldByName("Parcela").AsString(l.Parcela);
        CdsRece01.FieldByName("Loja").AsString(l.Loja);
        CdsRece01.FieldByName("Banco").AsString(l.Banco);
        CdsRece01.FieldByName("CodClie").AsString(l.CodClie);
        CdsRece01.FieldByName("TipoDoc").AsString(l.TipoDoc);
        CdsRece01.FieldByName("Documento").AsString(l.Documento);
        CdsRece01.FieldByName("Data").AsDateTime(l.Data);
        CdsRece01.FieldByName("Dta_Venci").AsDateTime(l.Dta_Venci);
        // An unpaid installment leaves the field null; writing 0 would store the date 30/12/1899.
        if (l.Dta_Pagto > 0)
            CdsRece01.FieldByName("Dta_Pagto").AsDateTime(l.Dta_Pagto);
        CdsRece01.FieldByName("Vl_Devi").AsCurrency(l.Vl_Devi);
        CdsRece01.FieldByName("Vl_Pago").AsCurrency(l.Vl_Pago);
        CdsRece01.Post();
    }
    // Appending leaves the cursor on the last row; readers get the set positioned at the first.
    CdsRece01.First();
    CdsRece01.EnableControls();
}

// Loads the installments and prepares both CdsRece01 and the screen. False when the load fails or
// the customer is blocked, which Parcelas_Gravar turns into an Abort.
bool TFrmFecharEncomendasJux_Parcela::GravaCdsRece01(TIBCQuery& pQuery)
{
    if (!Parcelas.Carregar(pQuery))
        return false;
    // A customer blocked by a returned cheque keeps none of these installments.
    std::vector<std::string> vistos;
    for (const TEncomendaParcelaLinha& l : Parcelas.Linhas) {
        // One check per document type is enough: rows of types 02, 02 and 05 lead to two checks.
        if (std::find(vistos.begin(), vistos.end(), l.TipoDoc) != vistos.end())
            continue;
        vistos.push_back(l.TipoDoc);
        if (ChequeDevolvido(l.TipoDoc))
            return false;
    }
    // Filled here as well as on confirmation, so the ticket finds the installments when the dialog
    // is not shown.
    CdsRece01Preencher();
    LinhasMostrar();
    LinhaMostrar(Parcelas.Linhas.empty() ? -1 : 0);
    return true;
}

bool TFrmFecharEncomendasJux_Parcela::GravaRece01(TIBCQuery& pSql, const std::string& pUsuario)
{
    // Writes from Parcelas, not from CdsRece01, so editing that set would not change what is
    // saved.
    return Parcelas.GravaRece01(pSql, pUsuario);
}

// Saves the installments by one of three routes: without a dialog instance, through a temporary
// object; with one not yet confirmed, by loading and optionally showing it; with one confirmed, by
// writing its rows directly. Failures come back as false or as the silent exception of Abort, so
// callers must handle both.
bool Parcelas_Gravar(TForm* pChamador, TIBCQuery& pSql, const TEncomendaParcelasEntrada& e, bool pMostrar)
{
    TFrmFecharEncomendasJux_Parcela* f = FrmFecharEncomendasJux_Parcela;
    if (!f) {
        TEncomendaParcelas p;
        p.Definir(e);
        return p.Carregar(pSql) && p.GravaRece01(pSql, e.Usuario);
    }
    // Defining and loading again would replace the rows the user edited and confirmed, which a new
    // attempt at the save has to keep.
    if (!f->vConfirmado) {
        f->Parcelas.Definir(e);
        if (!f->GravaCdsRece01(pSql))
            Abort();
        if (pMostrar) {
            if (core::MostraModal(pChamador, f, false) != mrOk) {
                core::Msg_InformacaoForm(pChamador, kEncomendaParcelasAbortada, {500, 220});
                Abort();
            }
        }
    }
    return f->GravaRece01(pSql, e.Usuario);
}

} // namespace encomendas
