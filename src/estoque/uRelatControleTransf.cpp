// uRelatControleTransf.cpp
#include "estoque/uRelatControleTransf.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"

namespace estoque {

namespace {

// One row per item, so the transfer's own columns, TOTAL among them, repeat on each of its items.
// A transfer without items drops out at the inner join, while a missing product or store leaves
// just its description null. CONDICAO holds the destination store's code. The stores are compared
// with "like" so that "%" can stand for all of them, though a null code does not match even that.
// The text ends inside the "where" because Carregar still appends the state condition and the
// order.
constexpr const char* cSqlRelatorio =
    "select p.PEDIDO, m.QTDADE, m.CODPROD, pr.DESCR, m.NUMERO, p.DATA, p.LOJA, lo.DESCLOJA as LOJA_ORIGEM, p.OBS,\r\n"
    "       p.OPERADOR, p.FONE, p.TIPO, p.CONDICAO, p.PONTUAL as CONTROLE, ld.DESCLOJA as LOJA_DESTINO,\r\n"
    "       p.VL_FATU as TOTAL\r\n"
    "from PEDI01 p\r\n"
    "  inner join MOVI01 m on (m.PEDIDO = p.PEDIDO) and (m.TIPO = '3')\r\n"
    "  left join PROD01 pr on (pr.CODPROD = m.CODPROD)\r\n"
    "  left join LOJA01 lo on (lo.CODLOJA = p.LOJA)\r\n"
    "  left join LOJA01 ld on (ld.CODLOJA = p.CONDICAO)\r\n"
    "where (p.TIPO = '3') and (p.DATA between :vData1 and :vData2)\r\n"
    "  and (p.LOJA like :vLoja) and (p.CONDICAO like :vLoja_destino)\r\n";

// Carregar copies these by name from the query to qaberto, so a new column has to be added in
// three places: the select, this list and the fields created in the constructor.
const char* const cCampos[] = {"PEDIDO", "QTDADE",   "CODPROD", "DESCR", "NUMERO",   "DATA",
                               "LOJA",   "LOJA_ORIGEM", "OBS",  "OPERADOR", "FONE", "TIPO",
                               "CONDICAO", "CONTROLE", "LOJA_DESTINO", "TOTAL"};

std::string Texto(TDataSet& d, const char* campo) { return Trim(d.FieldByName(campo).AsString()); }

} // namespace

// Lays out the whole report once; Carregar later fills the rows and the two empty captions. The
// print handlers capture this and read qaberto and vTotalPedido while printing, so the object has
// to stay alive and in place as long as QuickRep1 can print.
TRelatControleTransf::TRelatControleTransf(TComponent* pDono)
{
    qaberto.CriarComCampos({{"PEDIDO", ftString, 10}, {"QTDADE", ftFloat}, {"CODPROD", ftString, 5},
                            {"DESCR", ftString, 60}, {"NUMERO", ftString, 3}, {"DATA", ftDate},
                            {"LOJA", ftString, 2}, {"LOJA_ORIGEM", ftString, 60}, {"OBS", ftString, 120},
                            {"OPERADOR", ftString, 3}, {"FONE", ftString, 10}, {"TIPO", ftString, 1},
                            {"CONDICAO", ftString, 2}, {"CONTROLE", ftFloat}, {"LOJA_DESTINO", ftString, 60},
                            {"TOTAL", ftFloat}});
    QuickRep1 = new TQuickRep(pDono);
    QuickRep1->Name("RelatControleTransf");
    QuickRep1->ReportTitle("Relatório de controle de transferência");
    QuickRep1->Page().Orientation = poPortrait;
    QuickRep1->DataSet(&qaberto);

    const auto banda = [this](TQRCustomBand* b, int altura) {
        b->Parent(QuickRep1);
        b->Height(altura);
        return b;
    };
    TQRCustomBand* cabecalho = banda(new TQRBand(QuickRep1, rbPageHeader), 96);
    auto* grupo = new TQRGroup(QuickRep1);
    banda(grupo, 62);
    // A new group starts when PEDIDO changes from one row to the next, which works because
    // Carregar sorts by PEDIDO. Unsorted rows would split a transfer into several groups, each
    // with a partial total.
    grupo->Expression("PEDIDO");
    TQRCustomBand* detalhe = banda(new TQRBand(QuickRep1, rbDetail), 18);
    TQRCustomBand* rodape = banda(new TQRBand(QuickRep1, rbGroupFooter), 24);
    grupo->FooterBand(rodape);
    TQRCustomBand* resumo = banda(new TQRBand(QuickRep1, rbSummary), 30);

    auto* folha = core::QuickRep_Rotulo(QuickRep1, cabecalho, 560, 0, "Folha: ", 150);
    // Asked for at print time, since the page number is not known while the layout is built.
    folha->OnPrint = [this](TObject*, std::string& v) { v = "Folha: " + std::to_string(QuickRep1->PageCount()); };
    auto* data = core::QuickRep_Rotulo(QuickRep1, cabecalho, 560, 18, "Data: ", 150);
    data->OnPrint = [](TObject*, std::string& v) { v = "Data: " + core::Data_Texto(Now()); };
    core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 0, "*** Mervan  v.1.0***", 300);
    core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 36, " Relatório de controle de transferência ", 710, taCenter);
    QRLblEmpresa = core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 56, "", 710, taCenter);
    QRLblPeriodo = core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 74, "", 710, taCenter);

    const struct {
        int x, y, largura;
        const char *titulo, *campo;
    } grupoCampos[] = {{0, 4, 200, "Pedido : ", "PEDIDO"},
                       {200, 4, 250, "Loja origem : ", "LOJA_ORIGEM"},
                       {450, 4, 260, "Loja destino : ", "LOJA_DESTINO"},
                       {0, 22, 200, "Operador : ", "OPERADOR"},
                       {200, 22, 200, "Data : ", "DATA"}};
    for (const auto& c : grupoCampos) {
        auto* l = core::QuickRep_Rotulo(QuickRep1, grupo, c.x, c.y, c.titulo, c.largura);
        // Copied into strings that the handler keeps by value: it runs long after the loop, when c
        // and grupoCampos are gone.
        const std::string titulo = c.titulo, campo = c.campo;
        l->OnPrint = [this, titulo, campo](TObject*, std::string& v) {
            TField& f = qaberto.FieldByName(campo);
            // A null date prints as nothing instead of as the zero date.
            std::string valor = campo == "DATA" ? (f.IsNull() ? "" : core::Data_Texto(f.AsDateTime())) : Trim(f.AsString());
            // The code goes before the name: LOJA "01" with the name "CENTRO" prints "Loja origem
            // : 01 CENTRO". When the store has no LOJA01 row the code still shows.
            if (campo == "LOJA_ORIGEM")
                valor = Texto(qaberto, "LOJA") + " " + valor;
            else if (campo == "LOJA_DESTINO")
                valor = Texto(qaberto, "CONDICAO") + " " + valor;
            v = titulo + valor;
        };
    }
    // alvo is the address of a member pointer, through which the loop hands each created field to
    // its member. The handlers further down use those members, so they must be set up after this
    // loop. The titles sit on the group band and so repeat for each transfer.
    const struct {
        int x, largura;
        const char *titulo, *campo;
        TAlignment alinhamento;
        TQRDBText** alvo;
    } colunas[] = {{0, 60, "Código", "CODPROD", taLeftJustify, &QRDBCodProd},
                   {64, 50, "Número", "NUMERO", taLeftJustify, &QRDBNumero},
                   {118, 480, "Nome", "DESCR", taLeftJustify, &QRDBDescr},
                   {600, 110, "Qtdade", "QTDADE", taRightJustify, &QRDBQtdade}};
    for (const auto& c : colunas) {
        core::QuickRep_Rotulo(QuickRep1, grupo, c.x, 42, c.titulo, c.largura, c.alinhamento);
        *c.alvo = core::QuickRep_Campo(QuickRep1, detalhe, &qaberto, c.x, c.largura, c.campo, c.alinhamento);
    }
    QRDBQtdade->OnPrint = [this](TObject*, std::string& v) {
        v = core::FormataFloatCasas(2, qaberto.FieldByName("QTDADE").AsFloat(), true);
    };
    // The group header prints before its items, which makes it the place to restart the sum for
    // the next transfer.
    grupo->BeforePrint = [this](TQRCustomBand*, bool&) { vTotalPedido = 0; };
    // An open transfer prints red, a received one black.
    detalhe->BeforePrint = [this](TQRCustomBand*, bool&) {
        // Summed as the items print: quantities 2 and 1.5 leave 3.5 for the group footer.
        vTotalPedido += qaberto.FieldByName("QTDADE").AsFloat();
        const TColor cor = Texto(qaberto, "FONE").empty() ? clRed : clBlack;
        // The colour is set for both cases on each row, because the fields are shared by all rows
        // and would keep the colour of the previous one.
        for (TQRDBText* t : {QRDBCodProd, QRDBNumero, QRDBDescr, QRDBQtdade})
            t->Font().Color(cor);
    };
    core::QuickRep_Rotulo(QuickRep1, rodape, 500, 4, "Total:", 100);
    QRLblTotal = core::QuickRep_Rotulo(QuickRep1, rodape, 600, 4, "", 110, taRightJustify);
    // The footer prints after the last item and before the next group header clears the sum, so
    // the value is still that of its own transfer.
    QRLblTotal->OnPrint = [this](TObject*, std::string& v) { v = core::FormataFloatCasas(2, vTotalPedido, true); };
    QRLblOperador = core::QuickRep_Rotulo(QuickRep1, resumo, 0, 8, "Operador: ", 400);
    QRLblOperador->OnPrint = [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };
}

// Must run before Visualizar. A false answer covers both a period without transfers and a query
// that could not be opened.
bool TRelatControleTransf::Carregar(TIBCConnection& pConexao, const TRelatControleTransfFiltro& f)
{
    // Emptied before the query runs, so a failed one leaves no rows of an earlier call in the
    // report.
    qaberto.EmptyTable();
    vData1 = f.Data1;
    vData2 = f.Data2;
    std::string sql = cSqlRelatorio;
    // FONE tells the state: null while the transfer is open, filled once it is received. rcTodos
    // adds no condition.
    if (f.Estado == rcAbertos)
        sql += "  and (p.FONE is null)\r\n";
    else if (f.Estado == rcBaixados)
        sql += "  and (p.FONE is not null)\r\n";
    // PEDIDO has to come first in the order, as the group band depends on it.
    sql += "order by p.PEDIDO, p.DATA";
    // A store picked from the list is a code; none is every store.
    const core::TSqlParametros p = {{"vData1", TValor::Data(f.Data1)},
                                    {"vData2", TValor::Data(f.Data2)},
                                    {"vLoja", TValor(f.LojaOrigem.empty() ? std::string("%") : f.LojaOrigem)},
                                    {"vLoja_destino", TValor(f.LojaDestino.empty() ? std::string("%") : f.LojaDestino)}};
    TIBCQuery q(pConexao);
    if (core::Sql_Abrir(q, sql, p, true)) {
        // The rows are copied into memory, so the report prints from qaberto with the query
        // already closed.
        for (q.First(); !q.Eof(); q.Next()) {
            qaberto.Append();
            for (const char* c : cCampos)
                qaberto.FieldByName(c).Value(q.FieldByName(c).Value());
            qaberto.Post();
        }
        q.Close();
    }
    // The appends leave the cursor on the last row.
    qaberto.First();
    // The captions are set even when there are no rows, so they match the latest filter.
    QRLblEmpresa->Caption(shell::vEmpresa);
    QRLblPeriodo->Caption("Período : " + core::Data_Texto(vData1) + " até " + core::Data_Texto(vData2));
    return !qaberto.IsEmpty();
}

void TRelatControleTransf::Visualizar() { core::QuickRep_VisualizarModal(*QuickRep1); }

} // namespace estoque
