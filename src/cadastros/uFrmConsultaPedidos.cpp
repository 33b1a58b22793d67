// uFrmConsultaPedidos.cpp
#include "cadastros/uFrmConsultaPedidos.h"
#include "cadastros/ufrmPesquisaDePedidosDeVendas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"

namespace cadastros {

// Shows one sales order, header and items, found by its number and open to reading alone. The
// number is typed and confirmed with Enter or comes from the search form; both ways lead to
// ConsultarPedido. ConsultaPedidos_Ler then fills the in-memory tables cdsPedi01 and cdsMovi01,
// and MostrarCabecalho writes the header boxes from the first while the grid lists the second. The
// same two tables feed the gift receipt, whose button is enabled while there are items.
TfrmConsultaPedidos* frmConsultaPedidos = nullptr;
// Hook that receives the order for the gift receipt. While it is not set, the button's click
// handler returns without doing anything.
std::function<void(TForm*, const TConsultaPedidosPresente&)> ConsultaPedidos_CupomPresente;

namespace {

// The joins to client and seller are inner, so an order lacking either counts as not found.
// Payment plan and area are left joins and may come back null. A plan is identified by area and
// condition together. LIQUIDO is null when either of its two amounts is null.
std::string SqlCabecalho(bool pTipoB)
{
    return std::string(
               "select p.PEDIDO, p.CODFORN, p.DATA, p.CODAREA, p.CONDICAO, p.TPG, p.BRUTO, p.CODACES, p.DESCONTO,\r\n"
               "       p.PEDIDOIMP, c.NOME, a.LOCAL, co.DESCR, p.VENDEDOR, v.NOMEVEND, c.INSCR, c.CGC, c.TELE,\r\n"
               "       c.FANTASIA, p.TIPO, p.LOJA, p.CODCARG, p.OBS, p.OPERADOR, p.VCOMISSAO, p.PCOMISSAO,\r\n"
               "       (p.Bruto - p.Desconto) as LIQUIDO\r\n"
               "from PEDI01 p\r\n"
               "inner join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n"
               "inner join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
               "left join COND01 co on (co.CODAREA = p.CODAREA) and (co.CONDICAO = p.CONDICAO)\r\n"
               "left join AREA01 a on (a.CODAREA = p.CODAREA)\r\n"
               "where ") +
           (pTipoB ? "(p.Tipo in ('1', 'B'))" : "(p.Tipo = '1')") + " and (p.PEDIDO = :PEDIDO)";
}

// TOTAL uses the attended quantity, not the requested one: 10 requested, 8 attended at 2.50 give
// 20.00. The aliases, such as DESCRICAO and EMBALAGEM, are the field names of cdsMovi01. Type '5'
// is accepted here although the header query does not take it.
std::string SqlItens(bool pTipoB)
{
    return std::string("select m.CODPROD, m.NUMERO, p.Refe as REF, p.Descr as DESCRICAO, p.Embal as EMBALAGEM,\r\n"
                       "       p.GRAMA, p.ProdIcm as ICML, p.ICMI, p.Un as UNI, m.PEDIDO, m.TIPO, m.DTA_PED, m.LOJA,\r\n"
                       "       m.IPI, m.PCUSTO, m.PRECO, m.QTDADE, m.QTDADESOL, m.PRECO_BRUTO, m.DESCONTO,\r\n"
                       "       (m.Preco * m.Qtdade) as TOTAL\r\n"
                       "from MOVI01 m\r\n"
                       "inner join PROD01 p on (p.CODPROD = m.CODPROD)\r\n"
                       "where ") +
           (pTipoB ? "(m.Tipo in ('1', '5', 'B'))" : "(m.Tipo in ('1', '5'))") +
           " and (m.PEDIDO = :PEDIDO)\r\n"
           "order by p.Descr, p.CodProd, m.Numero, m.Pedido";
}

// Header edits: field, caption, place.
struct TCampoCabecalho {
    // A field of cdsPedi01; it also gives the box its control name, "db" plus the field.
    const char* campo;
    // An empty caption creates no label, for boxes that continue the one on their left, such as
    // LOCAL after CODAREA.
    const char* rotulo;
    // The position of the label; the box sits 18 below it and takes the width w.
    int x, y, w;
};
const TCampoCabecalho cCamposCabecalho[] = {
    {"CODFORN", "Cód. Cliente", 8, 4, 70},       {"DATA", "Data Venda", 86, 4, 90},
    {"NOME", "Razão social", 184, 4, 330},       {"BRUTO", "Vl. Bruto", 522, 4, 110},
    {"PEDIDOIMP", "Ped. Imp.", 640, 4, 90},      {"CGC", "CNPJ", 8, 50, 150},
    {"INSCR", "Inscrição", 166, 50, 150},        {"TELE", "Fone", 324, 50, 110},
    {"FANTASIA", "Fantasia", 442, 50, 288},      {"CODAREA", "Área", 8, 96, 40},
    {"LOCAL", "", 50, 96, 200},                  {"CONDICAO", "Plano de pagamento", 258, 96, 30},
    {"DESCR", "", 290, 96, 224},                 {"DESCONTO", "Desconto", 522, 96, 110},
    {"LIQUIDO", "Vl. do pedido", 640, 96, 90},  {"VENDEDOR", "Vendedor", 8, 142, 50},
    {"NOMEVEND", "", 60, 142, 240},              {"OBS", "Observações", 308, 142, 422},
};

} // namespace

bool ConsultaPedidos_TipoB()
{
    // Type 'B' orders are included when the parameter is on and the company profile is not "GXQ".
    // The order reading and the search form both take their answer from here, so an order picked
    // in the search can also be read.
    return shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro && !shell::Empresa_Perfil("GXQ");
}

// Reads the header and then the items, and tells an order that does not exist from a query that
// failed. The header alone decides the outcome: when the items cannot be read, the result is still
// Encontrado with pCdsMovi01 empty.
TConsultaPedidosLeitura ConsultaPedidos_Ler(TIBCConnection& pBanco, const std::string& pPedido, bool pTipoB,
                                            TClientDataSet& pCdsPedi01, TClientDataSet& pCdsMovi01)
{
    // Both tables are emptied before any check, so no outcome leaves data of the previous order
    // behind.
    pCdsPedi01.EmptyTable();
    pCdsMovi01.EmptyTable();
    // A text longer than an order number names no order (and would not fit the bound value).
    if (core::TextoTamanho(pPedido) > cPedidoTamanho)
        return TConsultaPedidosLeitura::NaoEncontrado;
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, SqlCabecalho(pTipoB), {{"PEDIDO", pPedido}}, true))
        return TConsultaPedidosLeitura::Falhou;
    if (q.Eof())
        return TConsultaPedidosLeitura::NaoEncontrado;
    pCdsPedi01.AcrescentarDe(q);
    // The same query object serves the items, so the header result is closed first.
    q.Close();
    pCdsPedi01.First();
    if (core::Sql_Abrir(q, SqlItens(pTipoB), {{"PEDIDO", pPedido}}, true)) {
        pCdsMovi01.AcrescentarDe(q);
        q.Close();
    }
    pCdsMovi01.First();
    return TConsultaPedidosLeitura::Encontrado;
}

TfrmConsultaPedidos::TfrmConsultaPedidos(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmConsultaPedidos",
                         .Titulo = "Consulta pedido de  venda",
                         .Largura = 740,
                         .Altura = 520,
                         .NomePesquisa = "pnlPedido",
                         .AlturaPesquisa = 34,
                         .TextoMaiusculo = false,
                         .NomeTexto = "edPedido",
                         .NomePainelGrade = "pnlGrade",
                         .Colunas = {{"CODPROD", "Código", 60, true},
                                     {"NUMERO", "Grade", 45, true},
                                     {"DESCRICAO", "Descrição", 250, true},
                                     {"QTDADESOL", "Solic.", 55, true},
                                     {"QTDADE", "Atend.", 55, true},
                                     {"PRECO_BRUTO", "Vr Bruto", 75, true},
                                     {"DESCONTO", "Desc.", 65, true},
                                     {"PRECO", "Vr Líquido", 75, true},
                                     {"TOTAL", "Total", 80, true}},
                         .Ordenar = false,
                         .Cancelar = "&Sair",
                         .NomeCancelar = "SbSair",
                         .IconeCancelar = core::TDovrNameImagem::SAIR})
{
    // Set after the base constructor, since the frame and title bar come from the form's own
    // panels.
    BorderStyle(bsNone);
    cdsPedi01.Name("cdsPedi01");
    cdsMovi01.Name("cdsMovi01");
    // Text sizes of the database columns, which are wider than the screen's boxes.
    cdsPedi01.CriarComCampos({{"PEDIDO", ftString, 10},     {"CODFORN", ftString, 6},     {"DATA", ftDate},
                              {"CODAREA", ftString, 3},     {"CONDICAO", ftString, 2},    {"TPG", ftString, 2},
                              {"BRUTO", ftCurrency},         {"CODACES", ftString, 3},     {"DESCONTO", ftCurrency},
                              {"PEDIDOIMP", ftString, 8},   {"NOME", ftString, 60},       {"LOCAL", ftString, 50},
                              {"DESCR", ftString, 40},      {"VENDEDOR", ftString, 4},    {"NOMEVEND", ftString, 60},
                              {"INSCR", ftString, 18},      {"CGC", ftString, 18},        {"TELE", ftString, 11},
                              {"FANTASIA", ftString, 40},   {"TIPO", ftString, 1},        {"LOJA", ftString, 2},
                              {"CODCARG", ftString, 6},     {"OBS", ftString, 800},       {"OPERADOR", ftString, 3},
                              {"VCOMISSAO", ftCurrency},     {"PCOMISSAO", ftCurrency},     {"LIQUIDO", ftCurrency}});
    cdsMovi01.CriarComCampos({{"PEDIDO", ftString, 10},     {"CODPROD", ftString, 5},     {"NUMERO", ftString, 3},
                              {"DESCRICAO", ftString, 80},  {"TIPO", ftString, 1},        {"DTA_PED", ftDate},
                              {"LOJA", ftString, 2},        {"EMBALAGEM", ftString, 15},  {"GRAMA", ftFloat},
                              {"ICML", ftFloat},             {"ICMI", ftFloat},             {"UNI", ftString, 1},
                              {"REF", ftString, 30},        {"QTDADE", ftFloat},           {"QTDADESOL", ftFloat},
                              {"PRECO", ftCurrency},         {"PRECO_BRUTO", ftCurrency},   {"PCUSTO", ftCurrency},
                              {"DESCONTO", ftCurrency},      {"IPI", ftFloat},              {"TOTAL", ftCurrency}});

    // Sets the thousands separator and two decimals for the amounts. The header boxes do not rely
    // on it, because MostrarCabecalho formats their text itself.
    for (const char* campo : {"BRUTO", "DESCONTO", "LIQUIDO"})
        cdsPedi01.FieldByName(campo).DisplayFormat(",0.00");
    for (const char* campo : {"PRECO", "PRECO_BRUTO", "PCUSTO", "DESCONTO", "TOTAL"})
        cdsMovi01.FieldByName(campo).DisplayFormat(",0.00");

    imgBarraPedido = core::Controle_NaTela<TImage>(pnlPedido, 0, 0, 740, 34);
    imgBarraPedido->Name("imgBarraPedido");
    // The bar is a background picture; in front it would cover the label and the box of the same
    // panel.
    imgBarraPedido->SendToBack();
    lblPedido = core::Controle_NaTela<TLabel>(pnlPedido, 8, 9, 260, 16);
    lblPedido->Caption("Digite o número do pedido e tecle Enter");
    edPedido->SetBounds(272, 5, 110, 24);
    // The same 10 characters as the PEDIDO field.
    edPedido->MaxLength(10);
    lblPedido->FocusControl(edPedido);

    pnlCabecalho = Moldura.CriarConteudo("pnlCabecalho");
    pnlCabecalho->Align(alTop);
    // The last row of boxes starts at 142 and ends at 142 + 18 + 24 = 184, so 192 leaves a margin
    // of 8. Another row in cCamposCabecalho needs more height.
    pnlCabecalho->Height(192);
    for (const TCampoCabecalho& c : cCamposCabecalho) {
        // The label is 60 wider than its box, because a caption can be longer than a narrow field:
        // the box of CONDICAO is 30 wide and "Plano de pagamento" gets 90.
        if (*c.rotulo)
            core::Controle_NaTela<TLabel>(pnlCabecalho, c.x, c.y, c.w + 60, 16)->Caption(c.rotulo);
        TDBEdit* e = core::Controle_NaTela<TDBEdit>(pnlCabecalho, c.x, c.y + 18, c.w, 24);
        e->Name(std::string("db") + c.campo);
        // MostrarCabecalho looks the field up by this name and writes the text itself.
        e->DataField(c.campo);
        // Keeps Tab from walking through the header boxes, which are just for reading.
        e->TabStop(false);
        vCampos.push_back(e);
    }

    lblItens = core::Controle_NaTela<TLabel>(pnlGrade, 8, 2, 200, 16);
    lblItens->Caption("Itens do pedido");
    lblItens->Align(alTop);
    // The items are read, not picked.
    DBGrid1->Options(DBGrid1->Options() & ~dgAlwaysShowSelection);
    // An empty action, so choosing a row does nothing.
    AoEscolher = [] {};
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };

    imgBarraBotoes = core::Controle_NaTela<TImage>(pnlBotoes, 0, 0, 740, 37);
    imgBarraBotoes->Name("imgBarraBotoes");
    imgBarraBotoes->SendToBack();
    TbPesquisar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 8, 3, 100, 31);
    TbPesquisar->Name("TbPesquisar");
    TbPesquisar->Caption("&Pesquisar");
    btnImprimirCupomPresente = core::Controle_NaTela<TBitBtn>(pnlBotoes, 112, 3, 130, 31);
    btnImprimirCupomPresente->Name("btnImprimirCupomPresente");
    btnImprimirCupomPresente->Caption("&Cupom Presente");
    // The button gives up Esc; edPedidoKeyPress closes the form on that key while the order box
    // has the focus.
    SbSair->Cancel(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // The title bar's close button and the exit button share one handler, so both leave in the
    // same way.
    btnClose->OnClick = [this](TObject* s) { SbSairClick(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    TbPesquisar->OnClick = [this](TObject* s) { TbPesquisarClick(s); };
    btnImprimirCupomPresente->OnClick = [this](TObject* s) { btnImprimirCupomPresenteClick(s); };
    edPedido->OnKeyPress = [this](TObject* s, Char& k) { edPedidoKeyPress(s, k); };
}

TfrmConsultaPedidos::~TfrmConsultaPedidos()
{
    // Cleared just when the global still points at this instance.
    if (frmConsultaPedidos == this)
        frmConsultaPedidos = nullptr;
}

void TfrmConsultaPedidos::FormCreate(TObject*)
{
    for (TDBEdit* e : vCampos)
        core::AplicaPapelNoControle(e, "CampoConsulta");
    core::AlinhaObjetos({imgBarraPedido, imgBarraBotoes}, alClient);
    imgBarraPedido->Stretch(true);
    imgBarraBotoes->Stretch(true);
    // Bevels are removed from the frame, title and header panels so that they read as one surface.
    core::Panel_BevelOuter({pnlForm, pnlCaption, pnlCabecalho}, bvNone);
    // The image library may not exist; the screen then works without pictures and icons.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImageA({imgBarraPedido, imgBarraBotoes}, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(TbPesquisar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnImprimirCupomPresente, core::TDovrNameImagem::IMPRIMIR);
    }
    // Stays off until an order with items has been read.
    btnImprimirCupomPresente->Enabled(false);
}

void TfrmConsultaPedidos::FormShow(TObject*)
{
    Screen->Cursor(crHourGlass);
    // The form starts blank at each showing. MostrarCabecalho has to come after the emptying,
    // since it writes what cdsPedi01 holds at that moment.
    cdsPedi01.EmptyTable();
    cdsMovi01.EmptyTable();
    MostrarCabecalho();
    HabilitarControles(false);
    AplicarMoldura();
    // From the left: the search, the gift receipt, then the order panel.
    TbPesquisar->Left(8);
    // With the width of 100 it was created with, the search button ends at 108 and this one starts
    // at 112.
    btnImprimirCupomPresente->Left(TbPesquisar->Left() + TbPesquisar->Width() + 4);
    btnImprimirCupomPresente->Enabled(!cdsMovi01.IsEmpty());
    Screen->Cursor(crDefault);
    // Focus can be set just on a control that is able to take it at this point, hence the test.
    if (edPedido->CanFocus())
        edPedido->SetFocus();
}

void TfrmConsultaPedidos::FormClose(TObject*, TCloseAction&)
{
    cdsPedi01.EmptyTable();
    cdsMovi01.EmptyTable();
}

void TfrmConsultaPedidos::HabilitarControles(bool pHabilitar)
{
    // FormShow passes false, which makes the header boxes read-only.
    for (TDBEdit* e : vCampos)
        e->ReadOnly(!pHabilitar);
}

// Writes the header boxes from the current record of cdsPedi01, formatting by field type. Without
// a record all of them become blank, which is also how the screen is cleared.
void TfrmConsultaPedidos::MostrarCabecalho()
{
    const bool tem = !cdsPedi01.IsEmpty();
    for (TDBEdit* e : vCampos) {
        std::string texto;
        if (tem) {
            TField& f = cdsPedi01.FieldByName(e->DataField());
            // A null amount or date is shown blank, not as 0,00 or an empty date.
            if (f.IsNull())
                texto = "";
            else if (f.DataType() == ftCurrency)
                texto = f.AsCurrency().Formatar(2);
            else if (f.DataType() == ftDate)
                texto = core::Data_Texto(f.AsDateTime());
            else
                texto = f.AsString();
        }
        e->Text(texto);
    }
}

void TfrmConsultaPedidos::ConsultarPedido(const std::string& pPedido)
{
    // Without the main data module the outcome is Falhou and the tables are not touched. Falhou
    // gives no message in this method.
    const TConsultaPedidosLeitura r = shell::DMMaster ? ConsultaPedidos_Ler(shell::DMMaster->IBServer, pPedido,
                                                                            ConsultaPedidos_TipoB(), cdsPedi01,
                                                                            cdsMovi01)
                                                      : TConsultaPedidosLeitura::Falhou;
    MostrarCabecalho();
    // The text "-1" is a number that may be missing without the user being told.
    if (r == TConsultaPedidosLeitura::NaoEncontrado && pPedido != "-1") {
        // The message quotes the box, so the box is cleared after it.
        core::Msg_Informacao("O pedido '" + edPedido->Text() + "'" + " não foi encontrado !", core::cCaixaPadrao);
        if (edPedido->CanFocus())
            edPedido->SetFocus();
        edPedido->Clear();
    }
    // Follows the items, not the header: an order without items is displayed but offers no gift
    // receipt.
    btnImprimirCupomPresente->Enabled(!cdsMovi01.IsEmpty());
}

void TfrmConsultaPedidos::TbPesquisarClick(TObject*)
{
    std::unique_ptr<TfrmPesquisaDePedidosDeVendas> pesquisa(NovoForm<TfrmPesquisaDePedidosDeVendas>(nullptr));
    // Set before the search is shown, so it lists the same order types that ConsultarPedido will
    // accept.
    pesquisa->vTipoB = ConsultaPedidos_TipoB();
    // A confirmed search can still have no rows, and then there is no order number to read.
    if (core::MostraModal(this, pesquisa.get(), false) != mrOk || pesquisa->QPedi01.IsEmpty())
        return;
    // Copied into a string first, because the field belongs to the search form that the next line
    // destroys. The search is gone before the order is read and a message can appear.
    const std::string pedido = pesquisa->QPedi01PEDIDO().AsString();
    pesquisa.reset();
    edPedido->Text(pedido);
    ConsultarPedido(pedido);
}

void TfrmConsultaPedidos::edPedidoKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        // Clearing the handled key keeps the edit box from processing it as well, which on Windows
        // would sound a beep.
        Key = core::TECLA_NULA;
        Close();
    } else if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        ConsultarPedido(edPedido->Text());
    }
}

void TfrmConsultaPedidos::btnImprimirCupomPresenteClick(TObject*)
{
    // All three are needed: items, a header and someone to receive the receipt.
    if (cdsMovi01.IsEmpty() || cdsPedi01.IsEmpty() || !ConsultaPedidos_CupomPresente)
        return;
    TConsultaPedidosPresente p;
    p.Pedido = cdsPedi01.FieldByName("PEDIDO").AsString();
    p.ClienteCodigo = cdsPedi01.FieldByName("CODFORN").AsString();
    p.ClienteNome = cdsPedi01.FieldByName("NOME").AsString();
    p.Vend01Codigo = cdsPedi01.FieldByName("VENDEDOR").AsString();
    p.Vend01Nome = cdsPedi01.FieldByName("NOMEVEND").AsString();
    // The loop below moves the table the grid shows; the row is restored afterwards so the user's
    // place is kept.
    const int atual = cdsMovi01.RecNo();
    // The item code joins product and grade: "01234" and "038" give "01234038". The quantity is
    // the attended one, not the requested one.
    for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next())
        p.Itens.push_back({cdsMovi01.FieldByName("CODPROD").AsString() + cdsMovi01.FieldByName("NUMERO").AsString(),
                           cdsMovi01.FieldByName("DESCRICAO").AsString(), cdsMovi01.FieldByName("REF").AsString(),
                           cdsMovi01.FieldByName("QTDADE").AsFloat()});
    cdsMovi01.RecNo(atual);
    ConsultaPedidos_CupomPresente(this, p);
}

void TfrmConsultaPedidos::SbSairClick(TObject*)
{
    Close();
}

void TfrmConsultaPedidos::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // Ctrl+Del is the grid's own shortcut for deleting the current row; zeroing the key here keeps
    // the items as they were read.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

} // namespace cadastros
