// ufrmConsultaVendas.cpp
#include "cadastros/ufrmConsultaVendas.h"
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <cmath>

namespace cadastros {

// Looks up one sale by its number, shows its header and items, and lets the user move the sale to
// another client. The form holds two queries; the rules object opens them and the form copies the
// header fields into its edits by hand. A typed number or the search dialog leads to the form's
// AbrirVenda, which ends in MostrarVenda. Leaving the client code edit blank starts the change of
// client, which rewrites the sale's client and its receivables in one transaction and then reloads
// the sale. Installments are computed by a free function that touches no database, so a condition
// that cannot be spread is refused before any write.
TfrmConsultaVendas* frmConsultaVendas = nullptr;

namespace {

// The inner joins mean that a sale whose seller, client or payment condition has no matching row
// comes back empty, as if the number did not exist. The client's code is kept in PEDI01.CODFORN,
// hence the join of CLIE01 on that column.
const char* const cSqlVenda =
    "select p.PEDIDO, p.DATA, p.CONDICAO, p.OPERADOR, p.BRUTO, p.DESCONTO, p.VENDEDOR, p.CODFORN, v.NOMEVEND,\r\n"
    "       c.NOME as CLIENTE, co.DESCR, p.CODAREA, p.LOJA, p.TPG, co.PAGTO, co.INT1, co.INT2, co.INT3, co.INT4,\r\n"
    "       co.INT5, co.INT6, co.INT7, co.INT8, co.INT9\r\n"
    "from PEDI01 p, VEND01 v, CLIE01 c, COND01 co\r\n"
    "where (v.VENDEDOR = p.VENDEDOR) and (c.CODCLIE = p.CODFORN) and (co.CODAREA = p.CODAREA)\r\n"
    "  and (co.CONDICAO = p.CONDICAO) and (p.PEDIDO = :PEDIDO)";

// The sale as the change reads it: its condition may be gone, which then spreads nothing.
const char* const cSqlVendaAlterar =
    "select p.PEDIDO, p.DATA, p.LOJA, p.TPG, p.BRUTO, p.DESCONTO, co.PAGTO, co.INT1, co.INT2, co.INT3, co.INT4,\r\n"
    "       co.INT5, co.INT6, co.INT7, co.INT8, co.INT9\r\n"
    "from PEDI01 p\r\n"
    "left join COND01 co on (co.CODAREA = p.CODAREA) and (co.CONDICAO = p.CONDICAO)\r\n"
    "where (p.PEDIDO = :PEDIDO)";

// Raised when PAGTO lies outside 1 to 9, which includes a sale whose condition row is gone: the
// left join then yields no number of installments.
const std::string cMsgCondicao =
    "A condição de pagamento dessa venda não tem de 1 a 9 parcelas, as parcelas não podem ser geradas "
    "novamente. O cliente não foi alterado!";
// Rewriting the receivables would lose a payment recorded on a later installment, so
// AlterarCliente refuses such a sale with this text.
const std::string cMsgRecebida =
    "Essa venda tem parcela já recebida com vencimento após a data da venda. O cliente não foi alterado!";

// Expects a query opened with cSqlVendaAlterar and standing on a row. The time of day is cut from
// DATA so that due dates, built by adding whole days, can be compared with the sale's date by
// plain equality.
TConsultaVendasVenda VendaDe(TDataSet& q)
{
    TConsultaVendasVenda v;
    v.Pedido = q.FieldByName("PEDIDO").AsString();
    v.Data = std::floor(q.FieldByName("DATA").AsDateTime());
    v.Loja = q.FieldByName("LOJA").AsString();
    v.Tpg = q.FieldByName("TPG").AsString();
    v.Bruto = q.FieldByName("BRUTO").AsCurrency();
    v.Desconto = q.FieldByName("DESCONTO").AsCurrency();
    v.Pagto = q.FieldByName("PAGTO").AsInteger();
    // The columns count from 1 and the array from 0: INT1 goes to Dias[0], INT9 to Dias[8].
    for (size_t i = 0; i < v.Dias.size(); ++i)
        v.Dias[i] = q.FieldByName("INT" + std::to_string(i + 1)).AsInteger();
    return v;
}

} // namespace

// Spreads the net value over the installments of the condition; each due date is the sale's date
// plus that installment's own number of days, not a running sum. A net value of 100.00 in 3
// installments at 0, 30 and 60 days gives 33.33 due on the sale's day, 33.33 after 30 days and
// 33.34 after 60. The values add up to the net value because the last one takes the remainder.
std::vector<TConsultaVendasParcela> ConsultaVendas_Parcelas(const TConsultaVendasVenda& pVenda)
{
    // Checked before anything else because n is a divisor below and also the bound for reading
    // Dias.
    const int n = pVenda.Pagto;
    if (n < 1 || n > int(pVenda.Dias.size()))
        throw EConsultaVendas(cMsgCondicao);
    // Every installment but the last is the net value over n to the cent (exact, not through a rounded
    // percentage); the last takes what they left.
    const Currency parte =
        Currency::DeBruto(Currency::DeFracao(pVenda.Liquido().Bruto(), __int128(n) * 100).Bruto() * 100);
    // Equal shares, 33.3333 each for n = 3. The callback below supplies the amounts, so the
    // rounding of these shares does not reach the cents.
    const std::vector<Currency> percentuais(size_t(n), Currency::DeFracao(100 * Currency::Escala, n));
    const std::vector<Currency> valores =
        core::Valor_Ratear(pVenda.Liquido(), percentuais, true,
                           [n, parte](size_t i, Currency resto) { return int(i) + 1 == n ? resto : parte; });
    std::vector<TConsultaVendasParcela> parcelas;
    for (int i = 0; i < n; ++i) {
        TConsultaVendasParcela p;
        p.Parcela = core::IntParaStrZeros(i + 1, 3);
        p.Vencimento = pVenda.Data + pVenda.Dias[size_t(i)];
        p.Valor = valores[size_t(i)];
        // True exactly when the installment's day count is 0. CalculaContasAreceber then writes it
        // as already received.
        p.Paga = p.Vencimento == pVenda.Data;
        parcelas.push_back(p);
    }
    return parcelas;
}

// Reads the current row, so the dataset must be open and on a sale. Neither column is changed, and
// the result is not stored anywhere.
Currency ConsultaVendas_Liquido(TDataSet& QVendas)
{
    return QVendas.FieldByName("BRUTO").AsCurrency() - QVendas.FieldByName("DESCONTO").AsCurrency();
}

// True means that the lookup did not fail, not that a sale was found. Callers have to check Active
// and IsEmpty: an overlong number returns true with the query left closed, and an unknown one
// opens it without rows. Closing first keeps the previous sale from staying visible in either
// case.
bool TConsultaVendasRegras::AbrirVenda(TIBCQuery& QVendas, const std::string& pPedido)
{
    QVendas.Close();
    QVendas.Connection(&m_banco);
    if (core::TextoTamanho(pPedido) > cPedidoTamanho)
        return true;  // no order has such a number
    return core::Sql_Abrir(QVendas, cSqlVenda, {{"PEDIDO", pPedido}}, true);
}

// Follows the same contract as AbrirVenda: with an overlong number the result is true but the
// dataset is closed, so its fields must not be touched before Active is checked.
bool TConsultaVendasRegras::AbrirItens(TIBCQuery& ITENS_DA_VENDA, const std::string& pPedido)
{
    ITENS_DA_VENDA.Close();
    ITENS_DA_VENDA.Connection(&m_banco);
    if (core::TextoTamanho(pPedido) > cPedidoTamanho)
        return true;
    return core::Sql_Abrir(ITENS_DA_VENDA, "select * from ITENS_DO_MOVI where pedido=:vpedido",
                           {{"vpedido", pPedido}}, true);
}

// Business refusals are thrown as EConsultaVendas with a text for the user, while a failed
// database step returns false. All checks come before the first write, and nothing is confirmed
// until the last line, so a refusal or failure on the way never reaches Confirmar.
bool TConsultaVendasRegras::AlterarCliente(const std::string& pPedido, const std::string& pCodClie)
{
    if (core::TextoTamanho(pPedido) > cPedidoTamanho)
        throw EConsultaVendas("O pedido '" + pPedido + "' não foi encontrado !");
    core::TTransacaoEscopo tr(m_banco);
    if (!tr.Iniciada())
        return false;
    TIBCQuery& q = tr.Query();
    if (!core::Sql_Abrir(q, cSqlVendaAlterar, {{"PEDIDO", pPedido}}, true))
        return false;
    if (q.Eof())
        throw EConsultaVendas("O pedido '" + pPedido + "' não foi encontrado !");
    const TConsultaVendasVenda venda = VendaDe(q);
    q.Close();
    ConsultaVendas_Parcelas(venda);  // a condition that cannot be spread refuses before anything is written
    // The comparison is strictly after the sale's date because an installment due on that very day
    // is written as received by CalculaContasAreceber itself. For a sale of 10 March, a paid
    // installment due 10 March does not block the change, but a paid one due 9 April does. Either
    // a payment date or a non-zero paid value counts as received; a null value counts as zero.
    if (!core::Sql_Abrir(q,
                         "select count(*) from RECE01 where (PEDIDO = :PEDIDO) and (DTA_VENCI > :DATA)\r\n"
                         "  and ((DTA_PAGTO is not null) or (coalesce(VL_PAGO, 0) <> 0))",
                         {{"PEDIDO", pPedido}, {"DATA", TValor::Data(venda.Data)}}, true))
        return false;
    const bool recebida = q.Fields(0).AsInteger() > 0;
    q.Close();
    if (recebida)
        throw EConsultaVendas(cMsgRecebida);
    if (!core::Sql_Executar(q, "update PEDI01 set CODFORN = :CODFORN where PEDIDO = :PEDIDO",
                            {{"CODFORN", pCodClie}, {"PEDIDO", pPedido}}, false, false))
        return false;
    // The open transaction is handed on, so the receivables are rewritten in the same one that
    // holds the new CODFORN; otherwise the order and its installments could end up with different
    // clients.
    if (!CalculaContasAreceber(tr.Transacao(), venda, pCodClie))
        return false;
    return tr.Confirmar();
}

// Replaces the order's receivables instead of updating their client column: values and due dates
// are computed afresh from the sale and its condition. The installments are worked out first, so a
// condition that cannot be spread throws before the old rows are touched.
bool TConsultaVendasRegras::CalculaContasAreceber(TIBCTransaction& pTransacao, const TConsultaVendasVenda& pVenda,
                                                  const std::string& pCodClie)
{
    const std::vector<TConsultaVendasParcela> parcelas = ConsultaVendas_Parcelas(pVenda);
    core::TTransacaoEscopo tr(pTransacao);
    if (!tr.Iniciada())
        return false;
    TIBCQuery& q = tr.Query();
    if (!core::Sql_Abrir(q, "select first 1 CONTA from PARAM01", true))
        return false;
    // Without a row in PARAM01 the installments are written with a null BANCO instead of failing.
    const TValor banco = q.Eof() ? TValor::Null() : q.Fields(0).Value();
    q.Close();
    // Has to run before the inserts: it is given only the order number, which the new rows carry
    // too.
    if (!core::Sql_Executar(q, "execute procedure EXCLUIR_PARCELAS_DO_PEDIDO(:vpedido)", {{"vpedido", pVenda.Pedido}},
                            false, false))
        return false;
    // DATA takes the session's day, whereas DTA_PAGTO and the due dates go by the sale's date. An
    // installment not yet paid gets null in both DTA_PAGTO and VL_PAGO, which is what the check in
    // AlterarCliente reads as not received.
    for (const TConsultaVendasParcela& p : parcelas) {
        // The installment due on the sale's day was received with the sale.
        const core::TSqlParametros valores = {
            {"PEDIDO", pVenda.Pedido},
            {"PARCELA", p.Parcela},
            {"DTA_VENCI", TValor::Data(p.Vencimento)},
            {"VL_DEVI", p.Valor},
            {"BANCO", banco},
            {"CODCLIE", pCodClie},
            {"DATA", TValor::Data(std::floor(shell::vDataHoje))},
            {"LOJA", pVenda.Loja},
            {"TIPODOC", pVenda.Tpg},
            {"DTA_PAGTO", p.Paga ? TValor::Data(pVenda.Data) : TValor::Null()},
            {"VL_PAGO", p.Paga ? TValor(p.Valor) : TValor::Null()},
        };
        // The first insert that fails ends the method without Confirmar, so a partial set of
        // installments is not confirmed here.
        if (!core::Sql_Executar(q,
                                "insert into RECE01 (PEDIDO, PARCELA, DTA_VENCI, VL_DEVI, BANCO, CODCLIE, DATA, LOJA,\r\n"
                                "                    TIPODOC, DTA_PAGTO, VL_PAGO)\r\n"
                                "values (:PEDIDO, :PARCELA, :DTA_VENCI, :VL_DEVI, :BANCO, :CODCLIE, :DATA, :LOJA,\r\n"
                                "        :TIPODOC, :DTA_PAGTO, :VL_PAGO)",
                                valores, false, false))
            return false;
    }
    return tr.Confirmar();
}

// ---------------------------------------------------------------- form

TfrmConsultaVendas::TfrmConsultaVendas(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmConsultaVendas", .Titulo = "Consulta - Vendas", .Largura = 720, .Altura = 470,
                         .NomePainelGrade = "pnlGrade",
                         .Colunas = {{"CODIGO", "Código", 80, true}, {"DESCRICAO", "Descrição", 330, true},
                                     {"QTDE", "Qtde", 70, true}, {"PRECO", "Preço", 90, true},
                                     {"VALOR_TOTAL", "Valor Total", 100, true}},
                         .Ordenar = false, .Cancelar = "&Sair", .NomeCancelar = "btnSair",
                         .IconeCancelar = core::TDovrNameImagem::SAIR})
{
    QVendas.Name("QVendas");
    ITENS_DA_VENDA.Name("ITENS_DA_VENDA");

    pnlCampos = Moldura.CriarConteudo("pnlCampos");
    pnlCampos->Align(alTop);
    pnlCampos->Height(190);
    // Takes over the grid panel's position in the tab order so that the fields come before the
    // items.
    pnlCampos->TabOrder(pnlGrade->TabOrder());
    // Eight field panels of two rows each: label above, edit(s) below.
    const struct { const char* nome; int x, y, w; } paineis[] = {
        {"pnlPedido", 8, 4, 130},   {"pnlData", 146, 4, 110},    {"pnlCondicao", 264, 4, 250},
        {"pnlOperador", 522, 4, 60}, {"pnlVendedor", 8, 64, 350}, {"pnlBruto", 366, 64, 150},
        {"pnlCliente", 8, 124, 450}, {"pnlValores", 466, 124, 240}};
    // The position in paineis is the index used for pnlCampo below, so reordering the table would
    // move the edits to other panels. The table needs at least as many entries as pnlCampo.
    for (size_t i = 0; i < pnlCampo.size(); ++i) {
        pnlCampo[i] = core::Controle_NaTela<TPanel>(pnlCampos, paineis[i].x, paineis[i].y, paineis[i].w, 56);
        pnlCampo[i]->Name(paineis[i].nome);
        pnlCampo[i]->Caption("");
    }
    // Builds a label and its edit as a pair. DataField serves here as the key by which
    // MostrarVenda picks the text for the edit, so it must name a column of cSqlVenda; LIQUIDO is
    // the exception, being computed.
    const auto campo = [](TPanel* pai, const char* nome, const char* dado, const char* rotulo, int x, int w) {
        TLabel* l = core::Controle_NaTela<TLabel>(pai, x, 4, w, 16);
        l->Caption(rotulo);
        TDBEdit* e = core::Controle_NaTela<TDBEdit>(pai, x, 22, w, 24);
        e->Name(nome);
        e->DataField(dado);
        l->FocusControl(e);
        return e;
    };
    edPedido = campo(pnlCampo[0], "edPedido", "PEDIDO", "Pedido", 4, 120);
    edPedido->MaxLength(10);
    DBEdit2 = campo(pnlCampo[1], "DBEdit2", "DATA", "Data", 4, 100);
    dbCondicao = campo(pnlCampo[2], "dbCondicao", "CONDICAO", "Condição de Pagto", 4, 240);
    dbOperador = campo(pnlCampo[3], "dbOperador", "OPERADOR", "OP.", 4, 50);
    dbVendedor = campo(pnlCampo[4], "dbVendedor", "VENDEDOR", "Vendedor", 4, 60);
    dbNomeVend = campo(pnlCampo[4], "dbNomeVend", "NOMEVEND", "", 68, 276);
    dbBruto = campo(pnlCampo[5], "dbBruto", "BRUTO", "Valor bruto", 4, 140);
    dbCodClie = campo(pnlCampo[6], "dbCodClie", "CODFORN", "Código", 4, 70);
    dbCodClie->MaxLength(6);
    dbCliente = campo(pnlCampo[6], "dbCliente", "CLIENTE", "Cliente", 78, 366);
    dbDesconto = campo(pnlCampo[7], "dbDesconto", "DESCONTO", "Desconto", 4, 110);
    dbLiquido = campo(pnlCampo[7], "dbLiquido", "LIQUIDO", "Valor líquido", 120, 114);
    btnPesquisar = core::Controle_NaTela<TButton>(pnlCampo[0], 104, 22, 24, 24);
    btnPesquisar->Name("btnPesquisar");
    btnPesquisar->Caption("...");
    // Narrowed from 120 to make room for the button: the edit now ends at 4 + 98 = 102 and the
    // button starts at 104.
    edPedido->Width(98);
    // Only the order number and the client code can be edited. ReadOnly also selects the look
    // applied in FormShow, and TabStop decides where Enter may land in DBEdit2KeyPress.
    for (TDBEdit* e : Campos()) {
        if (e != edPedido && e != dbCodClie) {
            e->ReadOnly(true);
            e->TabStop(false);
        }
    }

    lblItens = core::Controle_NaTela<TLabel>(pnlGrade, 8, 2, 200, 16);
    lblItens->Caption("Itens da venda");
    lblItens->Align(alTop);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    AoEscolher = [] {};  // a row is only looked at
    btnSair->Cancel(false);  // Esc belongs to the number's edit

    OnShow = [this](TObject* s) { FormShow(s); };
    btnClose->OnClick = [this](TObject* s) { btnSairClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    edPedido->OnKeyPress = [this](TObject* s, Char& k) { edPedidoKeyPress(s, k); };
    // The number's edit is left out because its own handler gives Enter another meaning: opening
    // the sale instead of moving on.
    for (TDBEdit* e : Campos())
        if (e != edPedido)
            e->OnKeyPress = [this](TObject* s, Char& k) { DBEdit2KeyPress(s, k); };
    dbCodClie->OnExit = [this](TObject* s) { dbCodClieExit(s); };
}

TfrmConsultaVendas::~TfrmConsultaVendas()
{
    // The global is cleared only if it still points to this instance, so destroying another
    // instance does not drop the pointer to the live one.
    if (frmConsultaVendas == this)
        frmConsultaVendas = nullptr;
}

// The order is the path that Enter follows through the edits, and the same list drives styling,
// filling and event wiring. A new edit missing here would stay without all of these.
std::vector<TDBEdit*> TfrmConsultaVendas::Campos() const
{
    return {edPedido, DBEdit2,   dbCondicao, dbOperador, dbVendedor, dbNomeVend,
            dbBruto,  dbCodClie, dbCliente,  dbDesconto, dbLiquido};
}

// A fresh rules object for each use, bound to the shared server connection, so DMMaster must exist
// by the time it is called.
TConsultaVendasRegras TfrmConsultaVendas::Regras()
{
    return TConsultaVendasRegras(shell::DMMaster->IBServer);
}

void TfrmConsultaVendas::FormShow(TObject*)
{
    AplicarMoldura();
    core::Panel_BevelOuter({pnlForm, pnlCaption, pnlBotoes, pnlCampos, pnlGrade}, bvNone);
    core::Panel_BevelOuter({pnlCampo.begin(), pnlCampo.end()}, bvNone);
    for (TDBEdit* e : Campos())
        if (e->ReadOnly())
            core::AplicaPapelNoControle(e, "CampoConsulta");
    // Showing the form again starts without a sale: both queries are closed and MostrarVenda then
    // blanks the edits, except for the number typed last.
    QVendas.Close();
    ITENS_DA_VENDA.Close();
    MostrarVenda();
    if (edPedido->CanFocus())
        edPedido->SetFocus();
}

// Copies the current sale into the edits, or blanks them when there is none. It has to be called
// after every change of QVendas, since the texts are set here by hand.
void TfrmConsultaVendas::MostrarVenda()
{
    const bool tem = QVendas.Active() && !QVendas.IsEmpty();
    for (TDBEdit* e : Campos()) {
        // With no sale found, the typed number stays so that the user can correct it.
        if (e == edPedido && !tem)
            continue;
        std::string texto;
        if (tem) {
            const std::string nome = e->DataField();
            // Has to be tested before the general branch at the end: LIQUIDO is not a column of
            // the query, and looking it up by name would fail.
            if (nome == "LIQUIDO")
                texto = QVendasCalcFields().Formatar(2);
            else if (nome == "DATA")
                texto = QVendas.FieldByName("DATA").IsNull()
                            ? ""
                            : core::Data_Texto(QVendas.FieldByName("DATA").AsDateTime());
            else if (nome == "BRUTO" || nome == "DESCONTO")
                texto = QVendas.FieldByName(nome).AsCurrency().Formatar(2);
            else if (nome == "CONDICAO")
                texto = QVendas.FieldByName("CONDICAO").AsString() + " - " + QVendas.FieldByName("DESCR").AsString();
            else
                texto = QVendas.FieldByName(nome).AsString();
        }
        e->Text(texto);
    }
}

// Called directly by MostrarVenda, which makes sure beforehand that QVendas has a row.
Currency TfrmConsultaVendas::QVendasCalcFields()
{
    return ConsultaVendas_Liquido(QVendas);
}

void TfrmConsultaVendas::AbrirVenda(const std::string& pPedido)
{
    TConsultaVendasRegras regras = Regras();
    // The items are queried only if the sale's query succeeded. Active is checked because
    // AbrirItens also returns true for an overlong number, with no dataset open. The formats are
    // set after each opening, once the fields are there. MostrarVenda runs whatever the outcome.
    if (regras.AbrirVenda(QVendas, pPedido) && regras.AbrirItens(ITENS_DA_VENDA, pPedido) &&
        ITENS_DA_VENDA.Active())
        for (const char* campo : {"PRECO", "VALOR_TOTAL"})
            ITENS_DA_VENDA.FieldByName(campo).DisplayFormat(",0.00");
    MostrarVenda();
}

void TfrmConsultaVendas::btnPesquisarClick(TObject*)
{
    std::unique_ptr<TfrmPesquisaDeVendas> pesquisa(NovoForm<TfrmPesquisaDeVendas>(nullptr));
    pesquisa->Caption("Pesquisa de Vendas");
    pesquisa->vVerTodasLojas = true;
    pesquisa->setChamadoPeloForm(this);
    // Cancelling, or confirming an empty list, leaves the sale on screen as it was. The order
    // number is copied from the dialog's dataset while the dialog still exists.
    if (core::MostraModal(this, pesquisa.get(), false) != mrOk || pesquisa->cdsPedi01.IsEmpty())
        return;
    const std::string pedido = pesquisa->cdsPedi01.FieldByName("PEDIDO").AsString();
    edPedido->Text(pedido);
    AbrirVenda(pedido);
}

// Enter opens the typed number, or the search dialog when the edit is blank; Esc closes the form.
// Clearing Key marks the keystroke as handled, so the edit does not process it as well.
void TfrmConsultaVendas::edPedidoKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        Close();
    } else if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        const std::string pedido = Trim(edPedido->Text());
        if (pedido.empty())
            btnPesquisarClick(btnPesquisar);
        else
            AbrirVenda(pedido);
    }
}

void TfrmConsultaVendas::DBEdit2KeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    const std::vector<TDBEdit*> campos = Campos();
    for (size_t i = 0; i < campos.size(); ++i) {
        if (campos[i] != Sender)
            continue;
        // Walks round the list from the next edit, wrapping at the end and skipping those without
        // a tab stop. From dbCodClie at index 7 of 11, indexes 8, 9 and 10 are skipped and (7 + 4)
        // % 11 = 0 leads to edPedido. Moving the focus away from dbCodClie also triggers
        // dbCodClieExit.
        for (size_t j = 1; j <= campos.size(); ++j) {
            TDBEdit* proximo = campos[(i + j) % campos.size()];
            if (proximo->TabStop() && proximo->CanFocus()) {
                proximo->SetFocus();
                return;
            }
        }
    }
}

// A blanked client code is the user's request to change the client; any other text is put back to
// the stored code. The new client comes from the search dialog and is saved only after a
// confirmation.
void TfrmConsultaVendas::dbCodClieExit(TObject*)
{
    // The search takes the focus from the edit while it is up: that exit is not the user's.
    if (m_trocandoCliente || !QVendas.Active() || QVendas.IsEmpty())
        return;
    const bool antes = m_trocandoCliente;
    m_trocandoCliente = true;
    // Resets the flag on every way out, including the early returns and an exception. Were it left
    // set, later exits from the edit would be ignored and the client could no longer be changed.
    struct Fim {
        bool& flag;
        bool valor;
        ~Fim() { flag = valor; }
    } fim{m_trocandoCliente, antes};
    const std::string atual = QVendas.FieldByName("CODFORN").AsString();
    if (!Trim(dbCodClie->Text()).empty()) {
        dbCodClie->Text(atual);  // a code typed by hand is not saved
        return;
    }
    // Copied before the search because the reload at the end closes QVendas, from which it is
    // read.
    const std::string pedido = QVendas.FieldByName("PEDIDO").AsString();
    // A search of its own, gone once the user has chosen, whatever the answer to the question after it.
    TPesquisaDeClientesOpcoes opcoes;
    opcoes.OcultarSoAtivos = false;
    opcoes.Propria = true;
    TPesquisaDeClientesEscolha novo;
    if (!PesquisaDeClientes_Escolher(this, opcoes, novo)) {
        // Cancelling the search restores the code and returns to the edit. Leaving it again does
        // no harm, as the text is no longer blank.
        dbCodClie->Text(atual);
        if (dbCodClie->CanFocus())
            dbCodClie->SetFocus();
        return;
    }
    if (!core::Msg_Confirmacao(this, "Confirma alteração do cliente?", core::cCaixaMedia)) {
        dbCodClie->Text(atual);
        return;
    }
    // A refusal by the rules is shown as a message and does not leave the handler. The sale is
    // then read again in either case, so the code and name on screen come from the database and
    // not from the dialog.
    try {
        Regras().AlterarCliente(pedido, novo.Codigo);
    } catch (const EConsultaVendas& e) {
        core::Msg_Erro(e.what(), core::cCaixaPadrao);
    }
    AbrirVenda(pedido);
}

void TfrmConsultaVendas::btnSairClick(TObject*)
{
    Close();
}

} // namespace cadastros
