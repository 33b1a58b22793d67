// uFrmPesquisaDeLoja01_CC.cpp
#include "financeiro/uFrmPesquisaDeLoja01_CC.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "financeiro/uDmACBrBoleto.h"
#include "plataforma/vcl/Teclas.h"
#include <memory>

namespace financeiro {

// Backs the store account picker: it builds the select, loads the accounts into a memory table and
// hands the chosen one to the caller. Loja01Cc_Carregar runs the text and parameters made by
// Loja01Cc_Sql, and Loja01Cc_AntesDeGravar fills the derived columns as a row is posted. The form
// loads its list on show from vLoja and vMostrarCL, so a caller sets those before the modal call.
// A pick by button, double click or Enter ends in btnOkClick, which appends the current row to the
// parallel result arrays and closes with mrOk.
std::string Loja01Cc_Sql(const std::string& pLoja, bool pMostrarCL, core::TSqlParametros& pParametros)
{
    // Both joins are left joins, so an account without a store row or a balance row still appears;
    // coalesce then turns the absent balance into 0.
    std::string sql =
        "select lc.Id, lc.Loja, l.DescLoja as lkLoja01_DescLoja, Mensagem8, lc.Banco, lc.Agencia, lc.Agencia_Dig, "
        "lc.Conta, lc.Conta_Dig, lc.Convenio, lc.Carteira, lc.Ativo, coalesce(b.Saldo, 0) as lkBanc01_Saldo\r\n"
        "from Loja01_Cc lc\r\n"
        "     left join Loja01 l on lc.loja=l.codloja\r\n"
        "     left join Banc01 b on lc.id=Cast(b.conta as Integer)\r\n"
        "where (1=1) \r\n"
        "  and (lc.Ativo='S')\r\n";
    // The parameter is pushed together with its clause, so text and parameter list stay in step. A
    // blank store adds neither and lists the accounts of all stores.
    if (!Trim(pLoja).empty()) {
        sql += " and (lc.Loja=:LOJA)\r\n";
        pParametros.push_back({"LOJA", TValor(pLoja)});
    }
    if (!pMostrarCL)
        sql += " and (lc.Banco<>'CL')\r\n";
    return sql + "order by lc.Banco, Lc.Id";
}

// The fields carry the select's column names or aliases. VlPago, lkBancoImg, lkDescBanco,
// lkAgenciaComDig and lkContaComDig are not in the select: the before-post rule derives three of
// them, and lkBancoImg gives the logo a column to be painted in.
void Loja01Cc_CriarLista(TVirtualTable& pLista)
{
    pLista.CriarComCampos({{"Id", ftInteger},
                           {"Loja", ftString, 2},
                           {"lkLoja01_DescLoja", ftString, 30},
                           {"Mensagem8", ftString, 200},
                           {"lkBancoImg", ftString, 10},
                           {"lkDescBanco", ftString, 30},
                           {"lkBanc01_Saldo", ftCurrency},
                           {"VlPago", ftCurrency},
                           {"Banco", ftString, 4},
                           {"Agencia", ftString, 5},
                           {"Agencia_Dig", ftString, 2},
                           {"Conta", ftString, 8},
                           {"Conta_Dig", ftString, 1},
                           {"Carteira", ftString, 2},
                           {"Convenio", ftString, 20},
                           {"Ativo", ftString, 1},
                           {"lkAgenciaComDig", ftString, 8},
                           {"lkContaComDig", ftString, 12}});
    pLista.FieldByName("Id").DisplayFormat("0000000");
    pLista.FieldByName("lkBanc01_Saldo").DisplayFormat(",0.00");
    pLista.FieldByName("VlPago").DisplayFormat(",0.00");
    pLista.BeforePost = Loja01Cc_AntesDeGravar;
}

// For agency 1234 with digit 5 and account 98765 with digit 4, it stores "1234-5", "98765-4" and
// the bank's name followed by " (98765-4)". The hyphen is written even when the digit is blank.
void Loja01Cc_AntesDeGravar(TDataSet& pLinha)
{
    TField& pago = pLinha.FieldByName("VlPago");
    // A negative amount is flipped, so -50.00 is stored as 50.00; zero and positive amounts stay
    // as they are.
    if (pago.AsCurrency() < Currency())
        pago.AsCurrency(-pago.AsCurrency());
    const std::string agencia = pLinha.FieldByName("Agencia").AsString() + "-" + pLinha.FieldByName("Agencia_Dig").AsString();
    const std::string conta = pLinha.FieldByName("Conta").AsString() + "-" + pLinha.FieldByName("Conta_Dig").AsString();
    pLinha.FieldByName("lkAgenciaComDig").AsString(agencia);
    pLinha.FieldByName("lkContaComDig").AsString(conta);
    std::string nome;
    Banco_NomePorCodigo(pLinha.FieldByName("Banco").AsString(), nome);
    pLinha.FieldByName("lkDescBanco").AsString(nome + " (" + conta + ")");
}

// The table is emptied before the query runs, so a failed read returns -1 with an empty list and
// no rows of an earlier load. Zero means the read worked and found no account.
int Loja01Cc_Carregar(TIBCConnection& pBanco, const std::string& pLoja, bool pMostrarCL, TVirtualTable& pLista)
{
    pLista.EmptyTable();
    TIBCQuery q(pBanco);
    core::TSqlParametros par;
    const std::string sql = Loja01Cc_Sql(pLoja, pMostrarCL, par);
    if (!core::Sql_Abrir(q, sql, par, true))
        return -1;
    core::Vt_Carregar(q, pLista, true);
    return pLista.RecordCount();
}

TFrmPesquisaDeLoja01_CC::TFrmPesquisaDeLoja01_CC(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmPesquisaDeLoja01_CC",
                         .Titulo = "Pesquisa de Contas da Loja",
                         .Largura = 640,
                         .Altura = 320,
                         .Colunas = {{"Loja", "Loja", 34},
                                     {"lkLoja01_DescLoja", "Loja", 120},
                                     {"Mensagem8", "Apelido", 130},
                                     {"lkBancoImg", "Banco", 60},
                                     {"lkDescBanco", "Banco", 200},
                                     {"lkBanc01_Saldo", "Saldo", 80},
                                     {"VlPago", "Vl. pago", 80}},
                         .Ordenar = false,
                         .Ok = "&OK"})
{
    // The table is a member of this class and does not exist yet while the base constructor runs,
    // so its fields are created here in the body.
    Loja01Cc_CriarLista(cdsLoja01_CC);
    cdsLoja01_CC.Name("cdsLoja01_CC");
    cbPagarUsandoMaisDeUmaConta = new TCheckBox(pnlBotoes);
    cbPagarUsandoMaisDeUmaConta->Name("cbPagarUsandoMaisDeUmaConta");
    cbPagarUsandoMaisDeUmaConta->Caption("Pagar usando mais de uma conta");
    pnlTotal = new TPanel(pnlGrid);
    pnlTotal->Name("pnlTotal");
    pnlTotal->Align(alBottom);
    // The logo column is found by field name, so reordering the columns does not break the
    // painting. If it is absent, m_colunaLogo stays -1 and matches no drawn column.
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i)
        if (DBGrid1->Columns()[i]->FieldName() == "lkBancoImg")
            m_colunaLogo = i;
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoEscolher = [this] { btnOkClick(); };
    DBGrid1->OnDblClick = [this](TObject*) { btnOkClick(); };
    // The grid's existing key handler is kept and called after the form's own. A key set to 0
    // counts as consumed and is not passed on, which is how Enter and the blocked keys stay away
    // from it.
    auto teclaDoComponente = DBGrid1->OnKeyDown;
    DBGrid1->OnKeyDown = [this, teclaDoComponente](TObject* s, Word& k, TShiftState sh) {
        DBGrid1KeyDown(s, k, sh);
        if (k != 0 && teclaDoComponente)
            teclaDoComponente(s, k, sh);
    };
    // The normal cell is painted first and the logo stretched over it, so a bank without a logo
    // keeps a plain cell. The bank code is read by the row being drawn, since painting covers rows
    // other than the current record.
    DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        core::DBGrid_PintaCelula(DBGrid1, r, col, c, st, true, clWindow, clWindowText);
        if (col != m_colunaLogo || cdsLoja01_CC.IsEmpty() || !core::BibliotecaImagens)
            return;
        const int linha = DBGrid1->LinhaDesenhada();
        if (linha < 0)
            return;
        const std::string banco =
            cdsLoja01_CC.ValorNaLinha(linha, cdsLoja01_CC.FieldByName("Banco").Index()).AsString();
        if (TBitmap* logo = core::BibliotecaImagens->ImageBancoLogo(Trim(banco)))
            DBGrid1->Canvas().StretchDraw(r, logo);
    };
}

TFrmPesquisaDeLoja01_CC::~TFrmPesquisaDeLoja01_CC()
{
    cdsLoja01_CC.BeforePost = nullptr;
}

// Without a connection it returns false and leaves the list as it was. A failed load gives -1,
// which max turns into 0, so vRecordCount is not negative and the result is false.
bool TFrmPesquisaDeLoja01_CC::AbrirLoja01_CC(const std::string& pField, const std::string& pValue)
{
    (void)pField;
    (void)pValue;
    TIBCConnection* banco = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
    if (!banco)
        return false;
    vRecordCount = std::max(0, Loja01Cc_Carregar(*banco, vLoja, vMostrarCL, cdsLoja01_CC));
    cdsLoja01_CC.First();
    return vRecordCount > 0;
}

void TFrmPesquisaDeLoja01_CC::FormShow(TObject*)
{
    // Single-account form: no total, no value column.
    cbPagarUsandoMaisDeUmaConta->Visible(false);
    cbPagarUsandoMaisDeUmaConta->Checked(false);
    pnlTotal->Visible(false);
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i)
        DBGrid1->Columns()[i]->Visible(DBGrid1->Columns()[i]->FieldName() != "VlPago");
    // The width is summed after VlPago is hidden, so that column takes no room. With the declared
    // widths this is 34+120+130+60+200+80 = 624, plus 55, giving 679.
    int largura = 0;
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i)
        if (DBGrid1->Columns()[i]->Visible())
            largura += DBGrid1->Columns()[i]->Width();
    ClientWidth(largura + 55);
    Position(poScreenCenter);
    AplicarMoldura();
    // A list that already has rows when the form appears is kept and not read again.
    if (cdsLoja01_CC.IsEmpty())
        AbrirLoja01_CC("-", "-1");
    if (!cdsLoja01_CC.IsEmpty())
        FocarGrade();
}

// The operation settings return to their neutral values, but the result arrays are left alone
// because the caller reads them after the modal call returns.
void TFrmPesquisaDeLoja01_CC::FormClose(TObject*, TCloseAction&)
{
    vTelaSel = ccNda;
    vTipoOperacao = opNda;
    vBaixaSel = shell::fOutra;
}

void TFrmPesquisaDeLoja01_CC::btnOkClick()
{
    // A pending edit is posted first, so the before-post rule has run on the row before its fields
    // are copied.
    if (cdsLoja01_CC.State() == dsEdit || cdsLoja01_CC.State() == dsInsert)
        cdsLoja01_CC.Post();
    if (cdsLoja01_CC.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Não existem contas cadastradas,\r\nverifique!", core::cCaixaPadrao);
        return;
    }
    // Each array gets one entry per pick, so the same index describes the same account in all of
    // them. A new result field needs its own push here to keep them aligned.
    m_aId.push_back(cdsLoja01_CC.FieldByName("Id").AsInteger());
    m_aLoja.push_back(cdsLoja01_CC.FieldByName("Loja").AsString());
    m_aMensagem8.push_back(cdsLoja01_CC.FieldByName("Mensagem8").AsString());
    m_aBanco.push_back(cdsLoja01_CC.FieldByName("Banco").AsString());
    m_aCarteira.push_back(cdsLoja01_CC.FieldByName("Carteira").AsString());
    m_aAgencia.push_back(cdsLoja01_CC.FieldByName("Agencia").AsString());
    m_aAgencia_Dig.push_back(cdsLoja01_CC.FieldByName("Agencia_Dig").AsString());
    m_aConta.push_back(cdsLoja01_CC.FieldByName("Conta").AsString());
    m_aConta_Dig.push_back(cdsLoja01_CC.FieldByName("Conta_Dig").AsString());
    m_aConvenio.push_back(cdsLoja01_CC.FieldByName("Convenio").AsString());
    m_aVlPago.push_back(Currency());
    m_aAtivo.push_back(true);
    ModalResult(mrOk);
}

void TFrmPesquisaDeLoja01_CC::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
        return;
    }
    // Down is swallowed on an empty list or on the last row (RecNo 3 of 3), where a VCL data grid
    // would start a new record.
    if (Key == VK_DOWN && (cdsLoja01_CC.IsEmpty() || cdsLoja01_CC.RecNo() >= cdsLoja01_CC.RecordCount())) {
        Key = 0;
        return;
    }
    // Enter asks for confirmation, unlike the button and the double click. On an empty list it
    // goes straight to btnOkClick, which shows the notice that there are no accounts.
    if (Key == VK_RETURN) {
        Key = 0;
        if (cdsLoja01_CC.IsEmpty()) {
            btnOkClick();
            return;
        }
        if (core::Msg_ConfirmacaoObj(DBGrid1, "Deseja efetivar a operação usando essa conta?", true, true,
                                     core::cCaixaMedia))
            btnOkClick();
        else
            FocarGrade();
    }
}

// The form is new on each call, so index 0 is the account just picked. pIdConta is written just
// before returning true; on cancel it keeps the caller's value.
bool Boleto_EscolherConta(TForm* pForm, const std::string& pLoja, int& pIdConta)
{
    std::unique_ptr<TFrmPesquisaDeLoja01_CC> f(NovoForm<TFrmPesquisaDeLoja01_CC>(nullptr));
    f->Loja(pLoja);
    f->TipoOperacao(opContaConsulta);
    f->MostrarCL(false);
    if (core::MostraModal(pForm, f.get(), true) != mrOk || f->aId().empty())
        return false;
    pIdConta = f->aId()[0];
    return true;
}

} // namespace financeiro
