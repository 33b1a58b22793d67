// uFrmVendas_ConfZuv.cpp
#include "financeiro/uFrmVendas_ConfZuv.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTransacao.h"
#include "financeiro/bibliotecaConsultas.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>

namespace financeiro {

// Shows the sales of one date and store that still have no check mark, lets the user check the
// goods of the selected one, and stores the mark. TConferenciaVendas holds the SQL and the form
// holds the list, which is kept in memory in CdsConferencia and fed to the grid through a model.
// Pesquisar fills the list from the date and customer boxes. Confirmar reads the current row, gets
// its items, hands them to the dialog and marks the sale only after a confirmation, then searches
// again so that the sale drops out. A timer repeats the search while the list is empty, and both
// long operations switch it off until they end.
TfrmVendas_ConfZuv* frmVendas_ConfZuv = nullptr;
// While this factory is empty, Confirmar leaves a sale that has items unconfirmed; only a sale
// without items can then be marked.
std::function<std::unique_ptr<IConferenciaDeMercadorias>(TComponent*)> ConfZuv_NovoDialogo;

// ---- the rules

double TConferenciaItem::QtdadeConferir() const
{
    // Truncation is towards zero, so 2.7 becomes 2 and -2.7 becomes -2.
    const double q = std::trunc(Qtdade);
    // The sign is forced rather than flipped: a return stored as 3 or as -3 gives -3 either way.
    // Other kinds keep the sign of their sum.
    const bool devolvido = Tipo == "5" || (Tipo == "B" && Trim(PedidoOrigem) == "T5");
    return devolvido ? -std::fabs(q) : q;
}

// Marcar sets DESC1, so the "DESC1 is null" test is what takes a checked sale off the list. The
// "not exists" part drops an order whose PEDIDOORIGEM names an "H" sale, because its goods are
// counted under that sale by Itens.
bool TConferenciaVendas::Pesquisar(TDateTime pData, const std::string& pLoja, const std::string& pCliente,
                                   std::vector<TConferenciaVenda>& pVendas)
{
    pVendas.clear();
    // A sale without a customer is goods leaving the store too: the customer is joined, not required.
    std::string sql =
        "select p.PEDIDO, p.TIPO, p.DATA, c.NOME, p.OBSP1, p.BRUTO, p.DESCONTO from PEDI01 p "
        "left join CLIE01 c on c.CODCLIE = p.CODFORN "
        "where (p.TIPO in ('1', '5', 'H') or (p.TIPO = 'B' and p.TPVENDA = 'X')) and p.DATA = :DATA and "
        "p.LOJA = :LOJA and p.DESC1 is null and not exists (select 1 from PEDI01 h where h.TIPO = 'H' and "
        "h.PEDIDO = p.PEDIDOORIGEM)";
    // The column is compared for equality, so the time of day is cut off the parameter.
    core::TSqlParametros par{{"DATA", TValor::Data(core::Data_SoData(pData))}, {"LOJA", TValor(pLoja)}};
    const std::string cliente = Trim(pCliente);
    // With a name given, sales without a customer drop out despite the left join, since their NOME
    // is null and "like" is not true for null. A text of blanks counts as no filter.
    if (!cliente.empty()) {
        sql += " and c.NOME like :NOME";
        par.push_back({"NOME", TValor("%" + cliente + "%")});
    }
    sql += " order by p.PEDIDO";
    return Consulta_Linhas(m_banco, sql, par, [&](TIBCQuery& q) {
        TConferenciaVenda v;
        v.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
        v.Tipo = q.FieldByName("TIPO").AsString();
        v.Data = q.FieldByName("DATA").AsDateTime();
        v.Nome = q.FieldByName("NOME").AsString();
        v.Obs = q.FieldByName("OBSP1").AsString();
        v.Bruto = q.FieldByName("BRUTO").AsCurrency();
        v.Desconto = q.FieldByName("DESCONTO").AsCurrency();
        pVendas.push_back(v);
    });
}

// A grouped "H" sale takes the items of the orders that point to it through PEDIDOORIGEM, any
// other sale its own. Since the grouping includes origin and kind, one product and grade can come
// back as several items, for example once sold and once returned.
bool TConferenciaVendas::Itens(const TConferenciaVenda& pVenda, std::vector<TConferenciaItem>& pItens)
{
    pItens.clear();
    const std::string pedidos = pVenda.Tipo == "H"
                                    ? "m.PEDIDO in (select o.PEDIDO from PEDI01 o where o.PEDIDOORIGEM = :PEDIDO)"
                                    : "m.PEDIDO = :PEDIDO";
    // Only the two fixed conditions above are joined into the text; the order number itself is
    // bound.
    const std::string sql =
        "select m.PEDIDOORIGEM, m.CODPROD, m.NUMERO, p.DESCR, m.TIPO, sum(m.QTDADE) as QTDADE, "
        "sum(m.PRECO * m.QTDADE) as TOTAL from MOVI01 m inner join PROD01 p on p.CODPROD = m.CODPROD where " +
        pedidos +
        " and m.TIPO in ('1', '5', 'B') and m.QTDADE <> 0 group by m.PEDIDOORIGEM, m.CODPROD, m.NUMERO, p.DESCR, "
        "m.TIPO order by m.CODPROD, m.NUMERO";
    return Consulta_Linhas(m_banco, sql, {{"PEDIDO", TValor(pVenda.Pedido)}}, [&](TIBCQuery& q) {
        TConferenciaItem i;
        i.PedidoOrigem = q.FieldByName("PEDIDOORIGEM").AsString();
        i.CodProd = q.FieldByName("CODPROD").AsString();
        i.Numero = q.FieldByName("NUMERO").AsString();
        i.Descr = q.FieldByName("DESCR").AsString();
        i.Tipo = q.FieldByName("TIPO").AsString();
        // The price is a weighted average: 2 pieces at 10.00 and 1 at 13.00 give 33.00 / 3 =
        // 11.00. Rows of 2 and -2 in one group sum to zero, and that item is still listed, with
        // price zero.
        const Currency qt = q.FieldByName("QTDADE").AsCurrency();
        i.Qtdade = qt.ToDouble();
        // Lines that cancel each other out have no average price.
        i.Preco = qt == Currency() ? Currency() : q.FieldByName("TOTAL").AsCurrency() / qt;
        pItens.push_back(i);
    });
}

// True means the mark is known to be in the database: either the commit succeeded or the value was
// read back. The inner block ends the transaction object's life before that read.
bool TConferenciaVendas::Marcar(const std::string& pPedido)
{
    {
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return false;
        if (!core::Sql_Executar(t.Query(), "update pedi01 set Desc1 = 1 where PEDIDO = :PEDIDO",
                                {{"PEDIDO", TValor(pPedido)}}, false, true))
            return false;
        if (t.Confirmar())
            return true;
    }
    // The commit's answer was lost: the mark read back says whether it landed.
    bool marcado = false;
    // The flag starts as false, so a missing row or a read that brings nothing counts as not
    // marked.
    Consulta_Linhas(m_banco, "select DESC1 from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", TValor(pPedido)}},
                    [&](TIBCQuery& q) { marcado = Trim(q.FieldByName("DESC1").AsString()) == "1"; });
    return marcado;
}

// ---- the screen

TfrmVendas_ConfZuv::TfrmVendas_ConfZuv(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendas_ConfZuv");
    Caption("Conferência de Mercadorias");
    Position(poScreenCenter);
    // The form must see keys before the focused control does, otherwise FormKeyDown and
    // FormKeyPress could not handle Escape and Enter.
    KeyPreview(true);
    ClientWidth(760);
    ClientHeight(420);

    pnlFiltro = core::Controle_NaTela<TPanel>(this, 0, 0, 760, 56);
    pnlFiltro->Name("pnlFiltro");
    pnlFiltro->Align(alTop);
    pnlFiltro->ShowCaption(false);
    lblData = core::Controle_Nomeado<TLabel>(pnlFiltro, "lblData", 8, 6, 100, 17);
    lblData->Caption("Data:");
    Data1 = core::Controle_Caixa<TDateEdit>(pnlFiltro, "Data1", 8, 24, 100, 23);
    lblCliente = core::Controle_Nomeado<TLabel>(pnlFiltro, "lblCliente", 116, 6, 200, 17);
    lblCliente->Caption("Cliente");
    edtClie01Nome = core::Controle_Caixa<TEdit>(pnlFiltro, "edtClie01Nome", 116, 24, 360, 23);
    edtClie01Nome->CharCase(ecUpperCase);
    edtClie01Nome->MaxLength(50);
    TbPesquisar = core::Controle_Nomeado<TSpeedButton>(pnlFiltro, "TbPesquisar", 484, 20, 90, 30);
    TbPesquisar->Caption("&Pesquisar");

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 380, 760, 40);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->ShowCaption(false);
    BtnConfirmar = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "BtnConfirmar", 8, 5, 100, 30);
    BtnConfirmar->Caption("&Confirmar");
    SbSair = core::Controle_Nomeado<TSpeedButton>(pnlBotoes, "SbSair", 652, 5, 100, 30);
    SbSair->Caption("&Sair");
    SbSair->Anchors(akRight | akTop);

    pnlGrid = core::Controle_NaTela<TPanel>(this, 0, 56, 760, 324);
    pnlGrid->Name("pnlGrid");
    pnlGrid->Align(alClient);
    pnlGrid->ShowCaption(false);
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlGrid, core::MsgDlgATop);

    CdsConferencia.Name("CdsConferencia");
    // Tipo has no grid column but has to be stored here: VendaAtual reads it back, and Itens
    // chooses its condition by it.
    CdsConferencia.CriarComCampos({{"Pedido", ftString, 10},
                                   {"Tipo", ftString, 1},
                                   {"Data", ftDate},
                                   {"nome", ftString, 80},
                                   {"OBSP1", ftString, 80},
                                   {"Bruto", ftCurrency},
                                   {"Desconto", ftCurrency},
                                   {"Liguido", ftCurrency}});
    CdsConferencia.FieldByName("Data").DisplayFormat("dd/mm/yyyy");
    for (const char* c : {"Bruto", "Desconto", "Liguido"})
        CdsConferencia.FieldByName(c).DisplayFormat(",0.00");
    const struct {
        const char *campo, *titulo;
        int largura;
    } colunas[] = {{"Pedido", "Pedido", 90}, {"Data", "Data", 80},     {"nome", "Nome", 220},
                   {"OBSP1", "Obs", 140},    {"Bruto", "Bruto", 80}, {"Desconto", "Desconto", 80},
                   {"Liguido", "Liguido", 80}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modelo = std::make_unique<TDataSetModel>(&CdsConferencia);
    DBGrid1->Modelo(m_modelo.get());
    // Moving in the grid moves the dataset's cursor as well; VendaAtual depends on this to read
    // the row the user sees selected.
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    Timer1 = new TTimer(this);
    // Milliseconds: an empty list is searched again about every three seconds.
    Timer1->Interval(3000);
    Timer1->Enabled(true);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    TbPesquisar->OnClick = [this](TObject* s) { TbPesquisarClick(s); };
    BtnConfirmar->OnClick = [this](TObject* s) { BtnConfirmarClick(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    edtClie01Nome->OnChange = [this](TObject* s) { edtClie01NomeChange(s); };
    DBGrid1->OnDblClick = [this](TObject*) { Confirmar(); };
}

TfrmVendas_ConfZuv::~TfrmVendas_ConfZuv()
{
    Timer1->Enabled(false);
    // The model and the dataset are members, destroyed before the base class frees the controls,
    // so the grid must let go of the model here.
    DBGrid1->Modelo(nullptr);
    // Another instance may have taken over the global pointer; it is cleared only when it still
    // refers to this form.
    if (frmVendas_ConfZuv == this)
        frmVendas_ConfZuv = nullptr;
}

void TfrmVendas_ConfZuv::FormShow(TObject*)
{
    const int largura = core::DBGrid_LarguraColunas(DBGrid1) + 60;
    Width(Screen ? std::min(largura, Screen->Width() - 2) : largura);
    if (vChamadoPeloForm)
        Height(vChamadoPeloForm->Height() - 2);
    // The screen opens on the business date, although the upper limit in Pesquisar comes from the
    // computer's clock.
    Data1->Date(shell::vDataHoje);
    Pesquisar();
    // Takes away whatever message the first search put up, so the screen opens without one even on
    // a day with no sales.
    vMsgScreenDialogs->Close();
}

void TfrmVendas_ConfZuv::FormClose(TObject*, TCloseAction&)
{
    Timer1->Enabled(false);
    vMsgScreenDialogs->Close();
}

// A refused date leaves the rows of the previous search in place. True means only that the date
// was accepted; the list may still be empty.
bool TfrmVendas_ConfZuv::Pesquisar()
{
    // The timer is off during the search so that a tick cannot start another one. It returns to
    // the state found here, not simply to on, because Confirmar calls this method with the timer
    // already stopped.
    const bool timer = Timer1->Enabled();
    Timer1->Enabled(false);
    struct Volta {
        TTimer* t;
        bool ligado;
        ~Volta() { t->Enabled(ligado); }
    } volta{Timer1, timer};
    // The window paints again once the search is over, however it ends.
    const TPinturaSuspensa pintura(this);
    // Stays at -1 when the typed text cannot be converted, and the test below refuses any value
    // under 1.
    TDateTime data = -1;
    try {
        data = Data1->Date();
    } catch (const EConvertError&) {
    }
    // The computer's clock decides, not the business date.
    if (data < 1 || core::Data_SoData(data) > core::Data_SoData(Date())) {
        vMsgScreenDialogs->Show(core::msddtError, kConfZuvDataFutura);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return false;
    }
    std::vector<TConferenciaVenda> vendas;
    if (shell::DMMaster)
        TConferenciaVendas(shell::DMMaster->IBServer).Pesquisar(data, shell::vCfg_LOJA, edtClie01Nome->Text(), vendas);
    CdsConferencia.EmptyDataSet();
    for (const TConferenciaVenda& v : vendas) {
        CdsConferencia.Append();
        CdsConferencia.FieldByName("Pedido").AsString(v.Pedido);
        CdsConferencia.FieldByName("Tipo").AsString(v.Tipo);
        CdsConferencia.FieldByName("Data").AsDateTime(v.Data);
        CdsConferencia.FieldByName("nome").AsString(v.Nome);
        CdsConferencia.FieldByName("OBSP1").AsString(v.Obs);
        CdsConferencia.FieldByName("Bruto").AsCurrency(v.Bruto);
        CdsConferencia.FieldByName("Desconto").AsCurrency(v.Desconto);
        // The net amount is worked out by the sale, not read from the query: 100.00 gross with
        // 12.50 discount shows 87.50.
        CdsConferencia.FieldByName("Liguido").AsCurrency(v.Liguido());
        CdsConferencia.Post();
    }
    CdsConferencia.First();
    if (vendas.empty()) {
        vMsgScreenDialogs->Show(core::msddtWarning, kConfZuvSemVendas);
        return true;
    }
    vMsgScreenDialogs->Close();
    // Grid rows count from 0 and RecNo from 1, hence the "- 1" wherever a record number is turned
    // into a row.
    DBGrid1->Row(0);
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    return true;
}

// Fills only the number and the kind, which is all that Itens and Marcar need; the other fields
// keep their defaults. The cast is there because this method is const and the field access is not.
TConferenciaVenda TfrmVendas_ConfZuv::VendaAtual() const
{
    TConferenciaVenda v;
    TClientDataSet& c = const_cast<TClientDataSet&>(CdsConferencia);
    v.Pedido = c.FieldByName("Pedido").AsString();
    v.Tipo = c.FieldByName("Tipo").AsString();
    return v;
}

void TfrmVendas_ConfZuv::Confirmar()
{
    // A tick during the check could reload the list and move the current row under the open
    // dialog.
    const bool timer = Timer1->Enabled();
    Timer1->Enabled(false);
    Enabled(false);
    // In every case: the screen enabled, the timer back, the focus on the list or the date.
    struct Volta {
        TfrmVendas_ConfZuv* f;
        bool timer;
        ~Volta()
        {
            // Enabling comes first, since a control on a disabled form cannot take the focus.
            f->Enabled(true);
            f->Timer1->Enabled(timer);
            if (!f->CdsConferencia.IsEmpty() && f->DBGrid1->CanFocus())
                f->DBGrid1->SetFocus();
            else if (f->Data1->CanFocus())
                f->Data1->SetFocus();
        }
    } volta{this, timer};
    if (CdsConferencia.IsEmpty() || !shell::DMMaster) {
        core::Msg_ErroForm(this, kConfZuvSemPedido, core::cCaixaPadrao);
        return;
    }
    const TConferenciaVenda venda = VendaAtual();
    TConferenciaVendas regras(shell::DMMaster->IBServer);
    std::vector<TConferenciaItem> itens;
    // When the items cannot be read, nothing is asked and nothing is marked.
    if (!regras.Itens(venda, itens))
        return;
    bool confirmado = false;
    // No items means that no line has a quantity other than zero, so there is nothing to count and
    // a plain question replaces the dialog.
    if (itens.empty()) {
        confirmado = core::Msg_Confirmacao(this, kConfZuvQuantidadeZero, core::cCaixaMedia);
    } else if (ConfZuv_NovoDialogo) {
        std::unique_ptr<IConferenciaDeMercadorias> dialogo = ConfZuv_NovoDialogo(this);
        dialogo->setChamadoPeloForm(this);
        dialogo->setPrecoShow(true);
        for (const TConferenciaItem& i : itens)
            dialogo->AdicionaItemConferencia(i.Codigo(), i.Descr, i.Preco, i.QtdadeConferir());
        Enabled(true);
        confirmado = core::MostraModal(this, dialogo->Form(), true) == mrOk;
    }
    // Marcar runs only after a confirmation; if the mark did not land, the list stays as it is.
    if (!confirmado || !regras.Marcar(venda.Pedido))
        return;
    // The confirmed sale leaves the list, so its old position now holds the next one. With 5 sales
    // and the third confirmed, record 3 of the remaining 4 is selected, grid row 2. After the last
    // one, 5 is beyond 4 and the cursor stays on the first.
    const int posicao = CdsConferencia.RecNo();
    Pesquisar();
    if (CdsConferencia.RecordCount() >= posicao && posicao > 0) {
        CdsConferencia.RecNo(posicao);
        DBGrid1->Row(posicao - 1);
    }
}

void TfrmVendas_ConfZuv::TbPesquisarClick(TObject*)
{
    vMsgScreenDialogs->Close();
    Pesquisar();
}

void TfrmVendas_ConfZuv::BtnConfirmarClick(TObject*)
{
    Confirmar();
}

void TfrmVendas_ConfZuv::SbSairClick(TObject*)
{
    ModalResult(mrCancel);
}

void TfrmVendas_ConfZuv::Timer1Timer(TObject*)
{
    // A filled list is left alone, so the rows do not change while the user works on them.
    if (CdsConferencia.IsEmpty())
        Pesquisar();
}

// Moves to the first name that begins with the typed text, within the rows already loaded. The
// search by Enter or button is wider, as it finds the text anywhere in the name.
void TfrmVendas_ConfZuv::edtClie01NomeChange(TObject*)
{
    const std::string texto = edtClie01Nome->Text();
    if (texto.empty() || CdsConferencia.IsEmpty())
        return;
    if (CdsConferencia.Locate("nome", TValor(texto), loPartialKey))
        DBGrid1->Row(CdsConferencia.RecNo() - 1);
}

void TfrmVendas_ConfZuv::FormKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
        return;
    }
    // Ctrl+Delete is the grid's own shortcut for deleting a record, so the key is swallowed before
    // it gets there.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl) && ActiveControl() == DBGrid1) {
        Key = 0;
        return;
    }
    // Enter is left out because its work follows in FormKeyPress, where Pesquisar shows or closes
    // the message itself.
    if (Key != VK_RETURN)
        vMsgScreenDialogs->Close();
}

void TfrmVendas_ConfZuv::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Enter is consumed here, so the focused control does not react to it as well. It confirms on
    // the list, searches on the customer box, and acts as Tab elsewhere, for example on the date.
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    if (ativo == DBGrid1)
        Confirmar();
    else if (ativo == edtClie01Nome)
        Pesquisar();
    else if (ativo)
        ativo->PressionarTecla(VK_TAB);
}

} // namespace financeiro
