// ufrmPesquisaTransferencias.cpp
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cadastros {

// Searches PEDI01 for transfers or pre-transfers, colours pre-transfers by how much of them was
// served, and previews a fulfilment report of the current one. The form gathers its controls into
// a filter, PesquisaTransferencias_Sql turns that into a statement with parameters, and
// btnAplicarClick opens it, adds up the totals and gives the rows to the grid. vModulo decides
// which filters, columns and joins apply, so it is set before the form is shown. This function
// supplies the document type of a module and must be assigned before the first search, which
// otherwise throws. Printing copies the items into the report's own table, where the remaining
// quantities are worked out.
std::function<std::string(shell::TFrmTransferenciaDeProdutos_Modulo)> PesquisaTransferencias_ModuloToTipo;

namespace {

// The same three colours paint the grid rows and the legend squares, so changing one here keeps
// both in step.
constexpr TColor cCorPendente = clWhite;
constexpr TColor cCorParcial = TColor(0xB1DEFC);
constexpr TColor cCorAtendido = TColor(0x8CFF8C);

// Both modules need the requested and served quantities, and so the mr join; tests for
// ModPreTransf alone mark what the import search does not offer.
bool PreTransferencia(shell::TFrmTransferenciaDeProdutos_Modulo m)
{
    return m == shell::ModPreTransf || m == shell::ModPreTransfImport;
}

// Each pre-transfer's requested quantity and what real transfers served of it, capped per product and grade.
const char* const cJuncaoPreTransf =
    "     left join (select s.Pedido, sum(s.QtPt) as lkMovi01Solicitado,\r\n"
    "                       sum(case when coalesce(t.QtT, 0) > s.QtPt then s.QtPt else coalesce(t.QtT, 0) end)\r\n"
    "                         as lkMovi01Atendido\r\n"
    "                from (select m.Pedido, m.CodProd, m.Numero, sum(m.Qtdade) as QtPt\r\n"
    "                      from Movi01 m where (m.Tipo = '/') group by m.Pedido, m.CodProd, m.Numero) s\r\n"
    "                     left join (select m.PedidoOrigem, m.CodProd, m.Numero, sum(m.Qtdade) as QtT\r\n"
    "                                from Movi01 m where (m.Tipo = '3')\r\n"
    "                                group by m.PedidoOrigem, m.CodProd, m.Numero) t\r\n"
    "                       on (t.PedidoOrigem = s.Pedido and t.CodProd = s.CodProd and t.Numero = s.Numero)\r\n"
    "                group by s.Pedido) mr on (mr.Pedido = p.Pedido)\r\n";

// These conditions read alias mr, so they fit only a statement that includes cJuncaoPreTransf. The
// coalesce is needed because the left join gives null for a document without items, and a
// comparison with null would drop the row.
const char* const cAtendido = "(coalesce(mr.lkMovi01Atendido, 0)>=coalesce(mr.lkMovi01Solicitado, 0))";
// Requested 10 and served 4 is partial: below the request, yet not zero.
const char* const cParcial = "( (coalesce(mr.lkMovi01Atendido, 0)< coalesce(mr.lkMovi01Solicitado, 0)) and "
                             "(coalesce(mr.lkMovi01Atendido, 0)<>0) )";
const char* const cPendente = "(coalesce(mr.lkMovi01Atendido, 0)=0)";

// Gives one row per confirming movement, so an item served twice appears twice, each time with its
// full requested quantity; the left join keeps an unserved item with a confirmed quantity of 0.
// The order keeps rows of the same product and grade together, oldest confirmation first, which
// CalcularRestantes depends on.
const char* const cSqlItens =
    "select m.Pedido, m.CodProd, m.Numero, pr.Descr as lkProd01_Descr, pr.Refe as lkProd01_Refe, m.Preco,\r\n"
    "       m.Qtdade, t.Pedido as lkConfPedido, t.Dta_Ped as lkConfData, coalesce(t.Qtdade, 0) as lkConfQtdade,\r\n"
    "       u.Nome as lkConfOperador\r\n"
    "from Movi01 m\r\n"
    "     inner join Prod01 pr on (pr.CodProd = m.CodProd)\r\n"
    "     left join Movi01 t on (t.Tipo = '3' and t.PedidoOrigem = m.Pedido and t.CodProd = m.CodProd\r\n"
    "                            and t.Numero = m.Numero)\r\n"
    "     left join Pedi01 pt on (pt.Pedido = t.Pedido)\r\n"
    "     left join Usuario u on (u.Codigo = pt.Operador)\r\n"
    "where (m.Pedido = :PEDIDO) and (m.Tipo = '/')\r\n"
    "order by m.Pedido, pr.Descr, m.CodProd, m.Numero, pr.Refe, lkConfData, lkConfPedido";


std::string Quantidade(double v)
{
    return core::FormataFloatCasas(2, v, true);
}

} // namespace

// Zero is tested first, so 0 of 0 counts as Pendente. Out of 10 requested, 4 served gives Parcial
// and 10 gives Atendido.
TPreTransfEstado PesquisaTransferencias_Estado(double pAtendido, double pSolicitado)
{
    if (pAtendido == 0)
        return TPreTransfEstado::Pendente;
    return pAtendido < pSolicitado ? TPreTransfEstado::Parcial : TPreTransfEstado::Atendido;
}

TColor PesquisaTransferencias_Cor(TPreTransfEstado pEstado)
{
    switch (pEstado) {
    case TPreTransfEstado::Parcial:
        return cCorParcial;
    case TPreTransfEstado::Atendido:
        return cCorAtendido;
    default:
        return cCorPendente;
    }
}

// Conditions are gathered first and joined to the fixed text at the end. The entries in p carry
// names and do not follow the order of the markers in the text, so they must not be treated as
// positional.
std::string PesquisaTransferencias_Sql(const TPesquisaTransferenciasFiltro& f, const std::string& pTipo,
                                       core::TSqlParametros& p)
{
    const bool pre = PreTransferencia(f.Modulo);
    std::string condicoes;
    // An empty filter text means no condition. The origin store is held in p.loja and the
    // destination in p.condicao.
    if (!f.LojaOrigem.empty()) {
        condicoes += " and (p.loja     = :LOJAORIGEM)\r\n";
        p.push_back({"LOJAORIGEM", TValor(f.LojaOrigem)});
    }
    if (!f.LojaDestino.empty()) {
        condicoes += " and (p.condicao = :LOJADESTINO)\r\n";
        p.push_back({"LOJADESTINO", TValor(f.LojaDestino)});
    }
    if (!f.Operador.empty()) {
        condicoes += " and (p.operador = :OPERADOR)\r\n";
        p.push_back({"OPERADOR", TValor(f.Operador)});
    }
    const std::string pedido = Trim(f.Pedido), controle = Trim(f.Controle);
    if (!pedido.empty()) {
        // Cut to 10 characters, the same length the input box accepts.
        condicoes += " and (" + Sql_IgualTexto("p.pedido", "PEDIDO", core::TextoCopia(pedido, 1, 10), p) + ")\r\n";
    }
    if (!controle.empty()) {
        // PONTUAL is a number: a control that is not one matches no document.
        const double numero = core::TextoParaFloatPadrao(controle, std::nan(""));
        // NaN serves as the default because no typed number equals it; a default of 0 could not be
        // told apart from a control of 0.
        if (!std::isnan(numero)) {
            condicoes += " and (p.pontual = :CONTROLE)\r\n";
            p.push_back({"CONTROLE", TValor(numero)});
        } else {
            condicoes += " and (1=0)\r\n";
        }
    }
    // A document looked up by number or control is found whatever its date or note, so the period
    // and the note filter apply only when both are blank.
    if (pedido.empty() && controle.empty()) {
        // Equal flags add nothing. With only NotaImpressa on, documents with a numnota remain;
        // with only the other on, those without.
        if (f.NotaImpressa != f.NotaNaoImpressa)
            condicoes += f.NotaImpressa ? " and (numnota is not null)" : " and (numnota is null)";
        condicoes += "and (p.DATA between :DATA1 and :DATA2)\r\n";
        p.push_back({"DATA1", TValor::Data(f.Data1)});
        p.push_back({"DATA2", TValor::Data(f.Data2)});
    }
    // Importing makes sense only while something is left to serve: 10 requested and 10 served is
    // left out, 10 and 4 stays.
    if (f.Modulo == shell::ModPreTransfImport)
        condicoes += "  and (coalesce(mr.lkMovi01Solicitado, 0) > coalesce(mr.lkMovi01Atendido, 0))\r\n";
    if (f.Modulo == shell::ModPreTransf) {
        std::vector<const char*> estados;
        if (f.Atendido)
            estados.push_back(cAtendido);
        if (f.Parcial)
            estados.push_back(cParcial);
        if (f.Pendente)
            estados.push_back(cPendente);
        // With no state or all three chosen the condition is left out. Two states are joined by
        // "or" inside one pair of brackets, so that the "and" before them applies to the pair as a
        // whole.
        if (!estados.empty() && estados.size() < 3) {
            std::string ou;
            for (const char* e : estados)
                ou += (ou.empty() ? "" : " or ") + std::string(e);
            condicoes += "  and (" + ou + ")\r\n";
        }
    }
    // Applies to searches by number as well, so the document to skip does not come up even when
    // its own number is typed.
    if (!f.PularPedido.empty()) {
        condicoes += "  and (p.Pedido<>:PULARPEDIDO)\r\n";
        p.push_back({"PULARPEDIDO", TValor(f.PularPedido)});
    }
    // One entry serves both places where :TIPO stands: the document's type and the type of the
    // movements added up for it.
    p.push_back({"TIPO", TValor(pTipo)});
    // Both forms of the statement return the same columns, with zeros for requested and served
    // outside pre-transfers, so the grid and the drawing code can use the same field names.
    // BtnImprimir is an empty column that gives the print cell a field. Movements are added up per
    // document before the join, which keeps one row for each document. The inner joins drop a
    // document whose origin or destination store is not in loja01, while a missing user only
    // leaves the name empty.
    return std::string("select cast('' as varchar(1)) as BtnImprimir, p.PEDIDO, p.TIPO, p.DATA,\r\n"
                       "       p.LOJA, p.LOJA ||' '||lo.descloja as lkLojaOrigem,\r\n"
                       "       p.CONDICAO, p.CONDICAO||' '||ld.descloja as lkLojaDestino,\r\n"
                       "       p.Operador, u1.Nome as lkUsuario_Nome, p.Banco, u2.Nome as lkUsuarioConf_Nome,\r\n"
                       "       p.OBS, p.bruto, p.desconto, p.numnota,\r\n"
                       "       coalesce(mt3.Qtdade, 0) as lkMovi01Tipo_Qtdade,\r\n"
                       "       coalesce(mt3.Total, 0) as lkTotalProduto,\r\n") +
           (pre ? "       coalesce(mr.lkMovi01Solicitado, 0) as lkMovi01Solicitado,\r\n"
                  "       coalesce(mr.lkMovi01Atendido, 0) as lkMovi01Atendido\r\n"
                : "       cast(0.00 as numeric(18,4)) as lkMovi01Solicitado,\r\n"
                  "       cast(0.00 as numeric(18,4)) as lkMovi01Atendido\r\n") +
           "from PEDI01 p\r\n"
           "     inner join loja01 lo on (lo.codloja=p.loja)\r\n"
           "     inner join loja01 ld on (ld.codloja=p.CONDICAO)\r\n"
           "     left join Usuario u1 on (u1.codigo = p.operador)\r\n"
           "     left join Usuario u2 on (u2.codigo = p.banco)\r\n"
           "     left join (select m.Pedido, sum(m.Qtdade) as Qtdade, sum(m.Qtdade * m.Preco) as Total\r\n"
           "                from Movi01 m where (m.Tipo = :TIPO) group by m.Pedido) mt3 on (mt3.Pedido = p.Pedido)\r\n" +
           (pre ? cJuncaoPreTransf : "") + "where (p.tipo = :TIPO)\r\n" + condicoes +
           "Order by p.DATA, p.LOJA, p.CONDICAO, p.Pedido";
}

// ---------------------------------------------------------------- the fulfilment report

TRelPreTransferencia::TRelPreTransferencia(TComponent* pDono)
{
    // Builds the item table, the bands and the print handlers once; each printing then needs
    // Carregar for the rows and Documento for the headings.
    cdsPreTransfItem.Name("cdsPreTransfItem");
    // lkCodigo and lkQtRestante do not come from the query: the first is set before each post, the
    // second by CalcularRestantes.
    cdsPreTransfItem.CriarComCampos({{"Pedido", ftString, 10},
                                     {"CodProd", ftString, 5},
                                     {"Numero", ftString, 3},
                                     {"lkCodigo", ftString, 8},
                                     {"lkProd01_Descr", ftString, 80},
                                     {"lkProd01_Refe", ftString, 30},
                                     {"Preco", ftCurrency},
                                     {"Qtdade", ftFloat},
                                     {"lkConfPedido", ftString, 10},
                                     {"lkConfData", ftDate},
                                     {"lkConfQtdade", ftFloat},
                                     {"lkConfOperador", ftString, 60},
                                     {"lkQtRestante", ftFloat}});
    for (const char* c : {"Qtdade", "lkConfQtdade", "lkQtRestante"})
        cdsPreTransfItem.FieldByName(c).DisplayFormat(",0.00");
    cdsPreTransfItem.FieldByName("Preco").DisplayFormat(",0.00");
    // Product "01234" with grade "042" gives "01234042", which just fits the field: 5 + 3 = 8
    // characters. The handler runs on every post, so later edits simply write the same code again.
    cdsPreTransfItem.BeforePost = [](TDataSet& ds) {
        ds.FieldByName("lkCodigo").AsString(ds.FieldByName("CodProd").AsString() + ds.FieldByName("Numero").AsString());
    };

    // pDono owns the report component, but the report reads cdsPreTransfItem and its handlers use
    // this object, so it must not be printed once this object is gone.
    QuickRep1 = new TQuickRep(pDono);
    QuickRep1->Name("QuickRep1");
    QuickRep1->Page().Orientation = poLandscape;
    QuickRep1->DataSet(&cdsPreTransfItem);
    PageHeaderBand1 = new TQRBand(QuickRep1, rbPageHeader);
    PageHeaderBand1->Parent(QuickRep1);
    PageHeaderBand1->Height(120);
    ColumnHeaderBand1 = new TQRBand(QuickRep1, rbColumnHeader);
    ColumnHeaderBand1->Parent(QuickRep1);
    ColumnHeaderBand1->Height(40);
    DetailBand1 = new TQRBand(QuickRep1, rbDetail);
    DetailBand1->Parent(QuickRep1);
    DetailBand1->Height(20);
    PageFooterBand1 = new TQRBand(QuickRep1, rbPageFooter);
    PageFooterBand1->Parent(QuickRep1);
    PageFooterBand1->Height(24);

    QRLblDadosFiliais = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 0, 0, "", 700);
    QRLblDadosFiliais->AutoStretch(true);
    QRLblDadosFiliais->WordWrap(true);
    QRLblFolha = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 880, 0, "Folha: ");
    QRLblData = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 880, 18, "Data: ");
    QRLblHora = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 880, 36, "Hora: ");
    QRLblTitulo = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 0, 60, "");
    QRLblFiltro = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 0, 78, "");
    QRLblPedido = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 0, 98, "Pedido");
    QRLblLojaOrigem = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 160, 98, "Loja Origem");
    QRLblDataDoc = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 400, 98, "Data");
    QRLblLojaDestino = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 520, 98, "Loja Destino");
    QRLblObs = core::QuickRep_Rotulo(QuickRep1, PageHeaderBand1, 760, 98, "Observação");
    // The page, date and time texts are made as each label prints, because they are not known when
    // the report is built.
    QRLblFolha->OnPrint = [this](TObject*, std::string& v) { v = "Folha: " + std::to_string(QuickRep1->PageCount()); };
    QRLblData->OnPrint = [](TObject*, std::string& v) { v = "Data: " + core::Data_Texto(Now()); };
    QRLblHora->OnPrint = [](TObject*, std::string& v) {
        const THoraPartes h = DecodeTime(Now());
        char texto[16];
        // "23:59:59" takes 8 characters and the terminator, well within the 16 of the buffer.
        std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
        v = std::string("Hora: ") + texto;
    };

    // Each x here matches the x of a field in the detail band below; a column moves correctly only
    // when both are changed.
    const struct { int x; const char* texto; } colunas[] = {
        {0, "Código"}, {70, "Produto"}, {330, "Referência"}, {440, "Preço unt."}, {520, "Solicitada"},
        {610, "Pedido"}, {700, "Data"}, {780, "Confirmada"}, {870, "Operador"}, {990, "Restante"}};
    // Stands one line above the other headings, at the start of the group that describes the
    // confirming transfer, from its number to its operator.
    core::QuickRep_Rotulo(QuickRep1, ColumnHeaderBand1, 610, 0, "Confirmação");
    for (const auto& c : colunas)
        core::QuickRep_Rotulo(QuickRep1, ColumnHeaderBand1, c.x, 20, c.texto);

    // These three are kept in members because the detail handler switches them off on repeated
    // rows; the other fields print on each row.
    QRDBCodigo = core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 0, 68, "lkCodigo");
    QRDBDescr = core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 70, 256, "lkProd01_Descr");
    QRDBRefe = core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 330, 106, "lkProd01_Refe");
    core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 440, 72, "Preco", taRightJustify);
    core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 520, 80, "Qtdade", taRightJustify);
    core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 610, 86, "lkConfPedido");
    core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 700, 76, "lkConfData");
    core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 780, 80, "lkConfQtdade", taRightJustify);
    core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 870, 116, "lkConfOperador");
    core::QuickRep_Campo(QuickRep1, DetailBand1, &cdsPreTransfItem, 990, 60, "lkQtRestante", taRightJustify);
    QRLabel18 = core::QuickRep_Rotulo(QuickRep1, PageFooterBand1, 0, 4, "Operador: ");
    QRLabel18->OnPrint = [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };

    // The remembered code is cleared at the start of each run. Otherwise a second run that begins
    // with the item the first one ended on would print it without its code and description.
    // Without a data module the store heading stays empty.
    QuickRep1->BeforePrint = [this](TQuickRep*, bool&) {
        vProdCodigo.clear();
        std::string dados;
        if (shell::DMMaster)
            shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, dados, false);
        QRLblDadosFiliais->Caption(dados);
    };
    // Code, description and reference once per product and grade.
    DetailBand1->BeforePrint = [this](TQRCustomBand*, bool&) {
        const std::string codigo = cdsPreTransfItem.FieldByName("lkCodigo").AsString();
        const bool mostrar = codigo != vProdCodigo;
        // Remembered for the next row: codes A, A, B print as shown, blank, shown.
        vProdCodigo = codigo;
        for (TQRDBText* t : {QRDBCodigo, QRDBDescr, QRDBRefe})
            t->Enabled(mostrar);
    };
}

// Turns the repeated requested quantity into a running balance. An item of 10 confirmed by 4 and
// then 3 becomes two rows: open 10, confirmed 4, remaining 6; then open 6, confirmed 3, remaining
// 3. Rows of one item must be adjacent, since a change of code starts a new balance. A
// confirmation above the request gives a negative remainder.
void TRelPreTransferencia::CalcularRestantes(TDataSet& pItens)
{
    std::string codigo;
    double aberto = 0, restante = 0;
    // Makes the first row start a balance even if its code is empty and so equals the initial
    // text.
    bool primeiro = true;
    for (pItens.First(); !pItens.Eof(); pItens.Next()) {
        const std::string atual = pItens.FieldByName("CodProd").AsString() + pItens.FieldByName("Numero").AsString();
        if (primeiro || atual != codigo) {
            codigo = atual;
            // The requested quantity is read only on the first row of an item; on the rows after
            // it, it is replaced by what was still open.
            aberto = restante = pItens.FieldByName("Qtdade").AsFloat();
            primeiro = false;
        }
        restante -= pItens.FieldByName("lkConfQtdade").AsFloat();
        pItens.Edit();
        pItens.FieldByName("Qtdade").AsFloat(aberto);
        pItens.FieldByName("lkQtRestante").AsFloat(restante);
        pItens.Post();
        // What remains after this confirmation is what the next row of the same item starts with.
        aberto = restante;
    }
    pItens.First();
}

// Replaces the previous items. The result is false both when the document has no items and when
// the statement could not be opened.
bool TRelPreTransferencia::Carregar(TIBCConnection& pConexao, const std::string& pPedido)
{
    cdsPreTransfItem.EmptyTable();
    // The rows are copied to the local table because CalcularRestantes has to rewrite them; the
    // query is only read.
    TIBCQuery q(pConexao);
    if (core::Sql_Abrir(q, cSqlItens, {{"PEDIDO", TValor(pPedido)}}, true)) {
        for (q.First(); !q.Eof(); q.Next()) {
            cdsPreTransfItem.Append();
            // Each name must exist both in cSqlItens and in the local table.
            for (const char* c : {"Pedido", "CodProd", "Numero", "lkProd01_Descr", "lkProd01_Refe", "Preco", "Qtdade",
                                  "lkConfPedido", "lkConfData", "lkConfQtdade", "lkConfOperador"})
                cdsPreTransfItem.FieldByName(c).Value(q.FieldByName(c).Value());
            cdsPreTransfItem.Post();
        }
        q.Close();
    }
    CalcularRestantes(cdsPreTransfItem);
    return !cdsPreTransfItem.IsEmpty();
}

// Sets only the heading texts, taken from the arguments, and reads no data. They stay until the
// next call, so it belongs before each preview, next to Carregar.
void TRelPreTransferencia::Documento(const std::string& pTitulo, const std::string& pPedido,
                                     const std::string& pLojaOrigem, const std::string& pData,
                                     const std::string& pLojaDestino, const std::string& pObs)
{
    QuickRep1->ReportTitle(pTitulo);
    QRLblTitulo->Caption(pTitulo);
    QRLblFiltro->Caption("");
    QRLblPedido->Caption("Pedido: " + pPedido);
    QRLblLojaOrigem->Caption("Loja Origem: " + pLojaOrigem);
    QRLblDataDoc->Caption("Data: " + pData);
    QRLblLojaDestino->Caption("Loja Destino: " + pLojaDestino);
    QRLblObs->Caption("Observação: " + pObs);
}

// ---------------------------------------------------------------- the form

TfrmPesquisaTransferencias::TfrmPesquisaTransferencias(TComponent* AOwner)
    : TPesquisa(AOwner,
                {.Nome = "frmPesquisaTransferencias", .Titulo = "Pesquisa transferências", .Largura = 1000,
                 .Altura = 600, .NomePesquisa = "pnlFiltro", .AlturaPesquisa = 118, .Texto = false,
                 .NomeGrade = "Gride",
                 .Colunas = {{"BtnImprimir", "", 20}, {"PEDIDO", "Pedido", 72}, {"NUMNOTA", "Nota", 48},
                             {"DATA", "Data", 65}, {"LKLOJAORIGEM", "Loja origem", 150},
                             {"LKLOJADESTINO", "Loja destino", 150}, {"LKMOVI01TIPO_QTDADE", "Qtde", 73},
                             {"LKTOTALPRODUTO", "Valor", 82}, {"LKUSUARIO_NOME", "Usuário", 100},
                             {"LKUSUARIOCONF_NOME", "Conf.Usuário", 100}, {"OBS", "Observações", 440}},
                 .Cancelar = "Cancelar", .NomeCancelar = "BitBtnSair"})
{
    // The constructor creates and places the controls and connects their events. Starting values
    // come from FormCreate, and whatever depends on the module or the station from FormShow.
    QPesquisaTransferencias.Name("QPesquisaTransferencias");
    cdsUsuario.Name("cdsUsuario");
    cdsUsuario.CriarComCampos({{"CODIGO", ftInteger}, {"NOME", ftString, 49}});
    Relatorio = std::make_unique<TRelPreTransferencia>(this);
    BitBtnSair->ModalResult(mrCancel);

    core::Controle_NaTela<TLabel>(pnlFiltro, 6, 10, 70, 16)->Caption("Período de :");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlFiltro, 80, 6, 96, 24);
    Data1->Name("Data1");
    core::Controle_NaTela<TLabel>(pnlFiltro, 180, 10, 30, 16)->Caption(" até ");
    Data2 = core::Controle_NaTela<TDateEdit>(pnlFiltro, 212, 6, 96, 24);
    Data2->Name("Data2");
    core::Controle_NaTela<TLabel>(pnlFiltro, 6, 42, 70, 16)->Caption("Pedido:");
    edt_pedido = core::Controle_NaTela<TEdit>(pnlFiltro, 80, 38, 96, 24);
    edt_pedido->Name("edt_pedido");
    edt_pedido->CharCase(ecUpperCase);
    edt_pedido->MaxLength(10);
    lblControle = core::Controle_NaTela<TLabel>(pnlFiltro, 180, 42, 60, 16);
    lblControle->Caption("Controle:");
    edControle = core::Controle_NaTela<TEdit>(pnlFiltro, 240, 38, 68, 24);
    edControle->Name("edControle");
    edControle->CharCase(ecUpperCase);
    gbNota = core::Controle_NaTela<TGroupBox>(pnlFiltro, 6, 66, 302, 46);
    gbNota->Name("gbNota");
    CB_NotaImpressa = core::Controle_NaTela<TCheckBox>(gbNota, 8, 18, 130, 20);
    CB_NotaImpressa->Name("CB_NotaImpressa");
    CB_NotaImpressa->Caption("Nota impressa");
    CB_NotaNaoImpressa = core::Controle_NaTela<TCheckBox>(gbNota, 146, 18, 150, 20);
    CB_NotaNaoImpressa->Name("CB_NotaNaoImpressa");
    CB_NotaNaoImpressa->Caption("Nota não impressa");
    // A transfer search starts with documents without a note; for pre-transfers FormShow ticks
    // both boxes.
    CB_NotaNaoImpressa->Checked(true);

    // Builds the same set of controls for the origin and the destination. The order of the two
    // choices matters: index 0 is all stores and index 1 a single store, and the handlers and
    // Filtro test for 1.
    const auto lojas = [this](TRadioGroup*& rg, TLabel*& lbl, TComboBox*& combo, const char* nome, const char* titulo,
                              int x) {
        rg = core::Controle_NaTela<TRadioGroup>(pnlFiltro, x, 4, 150, 70);
        rg->Name(std::string("RG") + nome);
        rg->Caption(titulo);
        rg->Items().Add("Todas as lojas");
        rg->Items().Add("Selecione uma loja");
        lbl = core::Controle_NaTela<TLabel>(pnlFiltro, x, 82, 40, 16);
        lbl->Caption("Loja:");
        combo = core::Controle_NaTela<TComboBox>(pnlFiltro, x + 44, 78, 60, 24);
        combo->Name(std::string("Combo") + nome);
        combo->Style(csDropDownList);
        // Item 0 is "01", item 1 is "02" and so on; FormShow relies on this to select the
        // station's store by position.
        for (int i = 1; i <= cQtda01Lojas; ++i)
            combo->Items().Add(core::IntParaStrZeros(i, 2));
    };
    lojas(RGLojaOrigem, lblLojaOrigem, ComboLOJAOrigem, "LojaOrigem", "Loja de Origem:", 320);
    ComboLOJAOrigem->Name("ComboLOJAOrigem");
    lojas(RGLojaDestino, lblLojaDestino, ComboLojaDestino, "LojaDestino", "Loja de Destino:", 480);
    rgOperador = core::Controle_NaTela<TRadioGroup>(pnlFiltro, 640, 4, 170, 70);
    rgOperador->Name("rgOperador");
    rgOperador->Items().Add("Todos");
    rgOperador->Items().Add("Selecionar");
    // The names are added by hand in FormShow, in the same order as vOperadores, which holds the
    // codes.
    cbOperador = core::Controle_NaTela<TDBLookupComboBox>(pnlFiltro, 640, 78, 170, 24);
    cbOperador->Name("cbOperador");
    cbOperador->Style(csDropDownList);
    cbOperador->KeyField("CODIGO");
    cbOperador->ListField("NOME");
    gbAberto = core::Controle_NaTela<TGroupBox>(pnlFiltro, 820, 4, 110, 90);
    gbAberto->Name("gbAberto");
    gbAberto->Caption(" Aberto ");
    cbFiltroAbertoAtendido = core::Controle_NaTela<TCheckBox>(gbAberto, 8, 18, 96, 20);
    cbFiltroAbertoAtendido->Caption("Atendido");
    cbFiltroAbertoParcial = core::Controle_NaTela<TCheckBox>(gbAberto, 8, 40, 96, 20);
    cbFiltroAbertoParcial->Caption("Parcial");
    cbFiltroAbertoPendente = core::Controle_NaTela<TCheckBox>(gbAberto, 8, 62, 96, 20);
    cbFiltroAbertoPendente->Caption("Pendente");
    btnAplicar = core::Controle_NaTela<TBitBtn>(pnlFiltro, 936, 40, 60, 31);
    btnAplicar->Name("btnAplicar");
    btnAplicar->Caption("Localizar");

    pnlRodape = core::Controle_NaTela<TPanel>(pnlForm, 0, 500, 1000, 34);
    pnlRodape->Name("pnlRodape");
    pnlRodape->Caption("");
    pnlRodape->Align(alBottom);
    // The navigator receives a function that returns the query, not a copy of the rows.
    Navegador.Montar(pnlRodape, 4, 4, [this]() -> TDataSet* { return &QPesquisaTransferencias; });
    LblRegistros = core::Controle_NaTela<TLabel>(pnlRodape, 130, 10, 100, 16);
    LblRegistros->Name("LblRegistros");
    edtTotQt = core::Controle_NaTela<TEdit>(pnlRodape, 236, 5, 90, 24);
    edtTotQt->Name("edtTotQt");
    edtTotValor = core::Controle_NaTela<TEdit>(pnlRodape, 330, 5, 100, 24);
    edtTotValor->Name("edtTotValor");
    pnlLegenda = core::Controle_NaTela<TPanel>(pnlRodape, 440, 2, 400, 30);
    pnlLegenda->Name("pnlLegenda");
    pnlLegenda->Caption("");
    // Returns the label so that the one for "Atendido" can be kept: FormShow hides it apart from
    // the rest of the legend.
    const auto quadrado = [this](TShape*& s, int x, const char* texto) {
        s = core::Controle_NaTela<TShape>(pnlLegenda, x, 8, 14, 14);
        auto* l = core::Controle_NaTela<TLabel>(pnlLegenda, x + 18, 8, 70, 16);
        l->Caption(texto);
        return l;
    };
    quadrado(shpPendente, 4, "Pendente");
    quadrado(shpParcial, 100, "Parcial");
    lblAtendido = quadrado(shpAtendido, 196, "Atendido");

    // Cells, not rows: the print cell takes a click.
    Gride->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnAplicar->OnClick = [this](TObject* s) { btnAplicarClick(s); };
    RGLojaOrigem->OnClick = [this](TObject* s) { RGLojaOrigemClick(s); };
    RGLojaDestino->OnClick = [this](TObject* s) { RGLojaDestinoClick(s); };
    rgOperador->OnClick = [this](TObject* s) { rgOperadorClick(s); };
    // Enter walks through the period: from the first date to the second, and from the second
    // straight into the search.
    Data1->OnKeyPress = [this](TObject*, Char& k) {
        if (k == core::TECLA_ENTER && Data2->CanFocus()) {
            k = core::TECLA_NULA;
            Data2->SetFocus();
        }
    };
    Data2->OnKeyPress = [this](TObject*, Char& k) {
        if (k == core::TECLA_ENTER) {
            k = core::TECLA_NULA;
            btnAplicarClick(btnAplicar);
        }
    };
    // A single click matters only in the print cell; choosing a document goes through AoEscolher.
    Gride->OnCellClick = [this](TColumn* c) { GrideCellClick(c); };
    AoEscolher = [this] { GrideDblClick(Gride); };
    // The cells are painted by a handler that depends on the grid's state, so they are drawn again
    // when the focus enters or leaves.
    Gride->OnEnter = [this](TObject*) { Gride->Repaint(); };
    Gride->OnExit = [this](TObject*) { Gride->Repaint(); };
    Gride->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        GrideDrawColumnCell(s, r, col, c, st);
    };
}

TfrmPesquisaTransferencias::~TfrmPesquisaTransferencias() = default;

// Sets the defaults a caller may then change: module, calling form, document to skip and the
// label-screen flag. Changes made before this runs would be lost.
void TfrmPesquisaTransferencias::FormCreate(TObject*)
{
    LblRegistros->Caption("");
    vChamadoPeloForm = nullptr;
    vModulo = shell::ModTransf;
    vParPularPedido.clear();
    vPequisaEtiquetas = false;
    edtTotQt->Text(Quantidade(0));
    edtTotValor->Text(core::FormataFloatCasas(2, 0, true));
    // A closed query makes the first FormShow do its full setup instead of leaving early.
    QPesquisaTransferencias.Close();
    for (TCheckBox* c : {cbFiltroAbertoAtendido, cbFiltroAbertoParcial, cbFiltroAbertoPendente})
        c->Checked(true);
    shpPendente->Brush().Color(cCorPendente);
    shpParcial->Brush().Color(cCorParcial);
    shpAtendido->Brush().Color(cCorAtendido);
    for (TPanel* p : {pnlRodape, pnlLegenda})
        p->BevelOuter(bvNone);
    btnAplicar->Flat(true);
    for (TEdit* e : {edtTotQt, edtTotValor}) {
        e->ReadOnly(true);
        e->Alignment(taRightJustify);
    }
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnAplicar, core::TDovrNameImagem::PESQUISAR);
}

// Prepares the filters for the module, the operators, the station's store and today's period, but
// does not search; the user starts that.
void TfrmPesquisaTransferencias::FormShow(TObject*)
{
    // With rows from an earlier search the form reappears as it was left, filters included. A new
    // vModulo or calling form therefore shows its effect only when the query is closed or empty.
    if (QPesquisaTransferencias.Active() && !QPesquisaTransferencias.IsEmpty()) {
        if (Gride->CanFocus())
            Gride->SetFocus();
        return;
    }
    const bool pre = PreTransferencia(vModulo);
    Caption(pre ? "Pesquisa Pré-transferência" : "Pesquisa transferências");
    // These filters belong to transfers. Hiding edControle also takes it out of the search, since
    // Filtro reads it only while visible.
    gbNota->Visible(!pre);
    lblControle->Visible(!pre);
    edControle->Visible(!pre);
    // The boxes are hidden here, yet still checked by btnAplicarClick; ticking both passes that
    // check and adds no note condition.
    if (pre) {
        CB_NotaImpressa->Checked(true);
        CB_NotaNaoImpressa->Checked(true);
    }
    pnlLegenda->Visible(pre);
    // The import search leaves out documents fully served, so it needs neither this colour in the
    // legend nor the state filter.
    shpAtendido->Visible(vModulo == shell::ModPreTransf);
    lblAtendido->Visible(vModulo == shell::ModPreTransf);
    gbAberto->Visible(vModulo == shell::ModPreTransf);

    // The window is sized and placed by the form that called it, or by the main form when none
    // did.
    TForm* referencia = vChamadoPeloForm ? vChamadoPeloForm : Application->MainForm();
    if (referencia)
        Height(referencia->Height() - 100);
    core::CentralizaFormNaTela(this);
    // Replaces the vertical position that centring has just set; the horizontal one stays centred.
    if (referencia)
        Top(referencia->Top() + 50);
    core::DBGrid_MostraColuna(Gride, "LKUSUARIOCONF_NOME", !pre);
    core::DBGrid_MostraColuna(Gride, "BtnImprimir", vModulo == shell::ModPreTransf);
    // Comes after the columns are shown or hidden, because the width follows them. Columns of 1300
    // on a screen of 1280 give min(1360, 1278) = 1278.
    Width(std::min(core::DBGrid_LarguraColunas(Gride) + 60, Screen->Width() - 2));
    // With a calling form, this replaces the height set before centring; otherwise that height is
    // kept.
    Height(vChamadoPeloForm ? vChamadoPeloForm->Height() - 2 : Height());
    AplicarMoldura();

    // Operators.
    cdsUsuario.EmptyTable();
    // The combo items and vOperadores are cleared and filled together, because Filtro uses the
    // position in one to find the code in the other.
    cbOperador->Items().Clear();
    vOperadores.clear();
    if (shell::DMMaster) {
        TIBCQuery q(shell::DMMaster->IBServer);
        if (core::Sql_Abrir(q, "select u.Codigo, u.Nome\r\nfrom Usuario u\r\nwhere (u.Status='A')\r\norder by u.Nome",
                            true)) {
            for (q.First(); !q.Eof(); q.Next()) {
                cdsUsuario.Append();
                cdsUsuario.FieldByName("CODIGO").AsInteger(q.FieldByName("Codigo").AsInteger());
                // Cut to 49 characters, the size of the NOME field.
                cdsUsuario.FieldByName("NOME").AsString(core::TextoCopia(q.FieldByName("Nome").AsString(), 1, 49));
                cdsUsuario.Post();
                cbOperador->Items().Add(cdsUsuario.FieldByName("NOME").AsString());
                vOperadores.push_back(q.FieldByName("Codigo").AsString());
            }
            q.Close();
        }
    }
    // No operator is selected and the text is just a prompt; btnAplicarClick recognises this by
    // the negative index.
    cbOperador->ItemIndex(-1);
    cbOperador->Text("Selecione o Operador");
    rgOperador->ItemIndex(0);
    rgOperadorClick(rgOperador);

    // The station's store: the destination from the label screen, else the origin.
    const int indiceLoja = std::clamp(StrToIntDef(shell::vCfg_LOJA, 1) - 1, 0, cQtda01Lojas - 1);
    // Both sides start at all stores; the one picked below is then narrowed to the station's
    // store.
    RGLojaOrigem->ItemIndex(0);
    RGLojaDestino->ItemIndex(0);
    TRadioGroup* rg = vPequisaEtiquetas ? RGLojaDestino : RGLojaOrigem;
    TComboBox* combo = vPequisaEtiquetas ? ComboLojaDestino : ComboLOJAOrigem;
    TLabel* lbl = vPequisaEtiquetas ? lblLojaDestino : lblLojaOrigem;
    // Positions start at 0, so store "03" selects index 2. Text that is not a number counts as
    // store 1, and a number beyond the list is held to its last item.
    combo->ItemIndex(indiceLoja);
    rg->ItemIndex(1);
    // Both sides are refreshed, so the combo of the side left at all stores is disabled as well.
    RGLojaOrigemClick(RGLojaOrigem);
    RGLojaDestinoClick(RGLojaDestino);
    // With this access the user is held to the station's store. It has to come after the two
    // handlers above, which would enable the combo again.
    if (shell::Acesso_ModuloUsuario(shell::vCodUsr, "ResumodoDiaPorOperador"))
        for (TControl* c : std::initializer_list<TControl*>{rg, combo, lbl})
            c->Enabled(false);

    Data1->Date(shell::vDataHoje);
    Data2->Date(shell::vDataHoje);
    if (Data1->CanFocus())
        Data1->SetFocus();
}

// Only the label-screen flag is reset. The query stays open, so the caller can read the chosen row
// and FormShow can bring back the results.
void TfrmPesquisaTransferencias::FormClose(TObject*, TCloseAction&)
{
    vPequisaEtiquetas = false;
}

// The combo keeps its selection while disabled; Filtro ignores it unless the second choice is
// active.
void TfrmPesquisaTransferencias::RGLojaOrigemClick(TObject*)
{
    const bool uma = RGLojaOrigem->ItemIndex() == 1;
    ComboLOJAOrigem->Enabled(uma);
    lblLojaOrigem->Enabled(uma);
}

void TfrmPesquisaTransferencias::RGLojaDestinoClick(TObject*)
{
    const bool uma = RGLojaDestino->ItemIndex() == 1;
    ComboLojaDestino->Enabled(uma);
    lblLojaDestino->Enabled(uma);
}

void TfrmPesquisaTransferencias::rgOperadorClick(TObject*)
{
    cbOperador->Enabled(rgOperador->ItemIndex() == 1);
}

// Takes the state of the controls as plain values, so the statement is built without touching the
// form. Texts left empty stand for "no filter".
TPesquisaTransferenciasFiltro TfrmPesquisaTransferencias::Filtro() const
{
    TPesquisaTransferenciasFiltro f;
    f.Modulo = vModulo;
    f.Data1 = Data1->Date();
    f.Data2 = Data2->Date();
    if (RGLojaOrigem->ItemIndex() == 1)
        f.LojaOrigem = ComboLOJAOrigem->Text();
    if (RGLojaDestino->ItemIndex() == 1)
        f.LojaDestino = ComboLojaDestino->Text();
    const int operador = cbOperador->ItemIndex();
    // The position is checked against the list before use, so a missing selection leaves the
    // operator empty.
    if (rgOperador->ItemIndex() == 1 && operador >= 0 && operador < int(vOperadores.size()))
        f.Operador = vOperadores[size_t(operador)];
    f.Pedido = edt_pedido->Text();
    // Text left in a hidden box must not narrow a pre-transfer search.
    f.Controle = edControle->Visible() ? edControle->Text() : "";
    f.NotaImpressa = CB_NotaImpressa->Checked();
    f.NotaNaoImpressa = CB_NotaNaoImpressa->Checked();
    f.Atendido = cbFiltroAbertoAtendido->Checked();
    f.Parcial = cbFiltroAbertoParcial->Checked();
    f.Pendente = cbFiltroAbertoPendente->Checked();
    f.PularPedido = vParPularPedido;
    return f;
}

// Checks the choices first and returns with a message before anything is changed; only then is the
// old result replaced, the new one totalled and the focus moved.
void TfrmPesquisaTransferencias::btnAplicarClick(TObject*)
{
    // Without this check an operator filter with nobody selected would quietly search for all
    // operators, as Filtro leaves the code empty.
    if (rgOperador->ItemIndex() == 1 && cbOperador->ItemIndex() < 0) {
        core::Msg_Informacao("Você deve selecionar um operador", core::cCaixaPadrao);
        if (cbOperador->CanFocus())
            cbOperador->SetFocus();
        return;
    }
    // PesquisaTransferencias_Sql treats two cleared boxes like two ticked ones, so the empty
    // choice is refused here.
    if (!CB_NotaImpressa->Checked() && !CB_NotaNaoImpressa->Checked()) {
        core::Msg_Erro("É obrigatório selecionar o filtro \"Nota impressa\" ou \"Nota não impressa\"!",
                       core::cCaixaPadrao);
        return;
    }
    // Calling an empty std::function would throw std::bad_function_call; this gives a message that
    // names the cause.
    if (!PesquisaTransferencias_ModuloToTipo)
        throw Exception("O tipo de documento das transferências não foi definido.");
    // Nothing ticked is taken as everything: the boxes are ticked for the user to see, and three
    // states add no condition.
    if (gbAberto->Visible() && !cbFiltroAbertoAtendido->Checked() && !cbFiltroAbertoParcial->Checked() &&
        !cbFiltroAbertoPendente->Checked())
        for (TCheckBox* c : {cbFiltroAbertoAtendido, cbFiltroAbertoParcial, cbFiltroAbertoPendente})
            c->Checked(true);

    core::TSqlParametros p;
    const std::string sql = PesquisaTransferencias_Sql(Filtro(), PesquisaTransferencias_ModuloToTipo(vModulo), p);
    LblRegistros->Caption("");
    // Desligar and Religar enclose the reopening and the walk through the rows, so no return
    // should be placed between them.
    Lista.Desligar();
    if (!QPesquisaTransferencias.Connection() && shell::DMMaster)
        QPesquisaTransferencias.Connection(&shell::DMMaster->IBServer);
    const bool abriu = core::Sql_Abrir(QPesquisaTransferencias, sql, p, true);
    double totQt = 0, totValor = 0;
    int linhas = 0;
    if (abriu) {
        // The totals come from the rows just loaded, not from a second statement, so they agree
        // with what the grid lists.
        for (QPesquisaTransferencias.First(); !QPesquisaTransferencias.Eof(); QPesquisaTransferencias.Next()) {
            totQt += QPesquisaTransferencias.FieldByName("lkMovi01Tipo_Qtdade").AsFloat();
            totValor += QPesquisaTransferencias.FieldByName("lkTotalProduto").AsFloat();
            ++linhas;
        }
        // The walk ends past the last row; the cursor goes back to the first before the list is
        // attached again.
        QPesquisaTransferencias.First();
        if (TField* v = QPesquisaTransferencias.FindField("lkTotalProduto"))
            v->DisplayFormat(",0.00");
    }
    Lista.Religar();
    edtTotQt->Text(Quantidade(totQt));
    edtTotValor->Text(core::FormataFloatCasas(2, totValor, true));
    // For 12 rows the label reads "Reg. 12".
    LblRegistros->Caption("Reg. " + core::FormataFloatCasas(0, linhas, true));
    if (linhas > 0) {
        if (Gride->CanFocus())
            Gride->SetFocus();
    } else {
        core::Msg_Informacao("Não há transferências para o período informado !", core::cCaixaEstreita);
    }
}

// One rule for both the look of the print icon and the printing itself, so an icon drawn as active
// matches what a click will do.
bool TfrmPesquisaTransferencias::PodeImprimir() const
{
    return vModulo == shell::ModPreTransf && QPesquisaTransferencias.Active() && !QPesquisaTransferencias.IsEmpty();
}

void TfrmPesquisaTransferencias::GrideDrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                     TGridDrawState State)
{
    TColor fundo = clWhite;
    // Drawing concerns the row being painted, which is often not the current one. ValorNaLinha is
    // given that row's number, so the query's cursor is not moved during painting.
    const int linha = Gride->LinhaDesenhada();
    // Transfers, and cells without a valid row number, keep the white background.
    if (PreTransferencia(vModulo) && linha >= 0) {
        TDataSet& q = QPesquisaTransferencias;
        const double atendido = q.ValorNaLinha(linha, q.FieldByName("lkMovi01Atendido").Index()).AsFloat();
        const double solicitado = q.ValorNaLinha(linha, q.FieldByName("lkMovi01Solicitado").Index()).AsFloat();
        fundo = PesquisaTransferencias_Cor(PesquisaTransferencias_Estado(atendido, solicitado));
    }
    core::DBGrid_PintaCelula(Gride, Rect, DataCol, Column, State, true, fundo, clBlack);
    // The icon goes on after the cell is painted, or the background would cover it.
    if (Column && Column->FieldName() == "BtnImprimir" && core::BibliotecaImagens)
        core::DBGrid_DesenhaImagemEstado(Gride, Rect, PodeImprimir(),
                                         core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::IMPRIMIR),
                                         core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::ImprimirInativo));
}

// Loads the items of the current row, fills the headings and waits in a modal preview. The result
// is false when printing does not apply or the document has no items.
bool TfrmPesquisaTransferencias::ImprimirAtual()
{
    if (!PodeImprimir() || !shell::DMMaster)
        return false;
    // Keeps another search or a second print from starting while the report uses the current row.
    btnAplicar->Enabled(false);
    Gride->Enabled(false);
    // The destructor undoes the disabling and empties the report on each way out: after the
    // preview, on the early return without items and when an exception is thrown.
    struct Religar {
        TfrmPesquisaTransferencias& f;
        ~Religar()
        {
            f.Relatorio->Esvaziar();
            f.btnAplicar->Enabled(true);
            f.Gride->Enabled(true);
        }
    } religar{*this};
    TDataSet& q = QPesquisaTransferencias;
    if (!Relatorio->Carregar(shell::DMMaster->IBServer, q.FieldByName("PEDIDO").AsString()))
        return false;
    // The window caption serves as the report title, and the other headings come from the same
    // query row whose items were loaded.
    Relatorio->Documento(Caption(), q.FieldByName("PEDIDO").AsString(), q.FieldByName("lkLojaOrigem").AsString(),
                         core::Data_Texto(q.FieldByName("DATA").AsDateTime()),
                         q.FieldByName("lkLojaDestino").AsString(), q.FieldByName("OBS").AsString());
    core::QuickRep_VisualizarModal(*Relatorio->QuickRep1);
    return true;
}

void TfrmPesquisaTransferencias::GrideCellClick(TColumn* Column)
{
    if (Column && Column->FieldName() == "BtnImprimir")
        ImprimirAtual();
}

// Closes with mrOk only on a real row. The query stays open and positioned on it, ready for the
// caller to read.
void TfrmPesquisaTransferencias::GrideDblClick(TObject*)
{
    if (QPesquisaTransferencias.Active() && !QPesquisaTransferencias.IsEmpty())
        ModalResult(mrOk);
}

} // namespace cadastros
