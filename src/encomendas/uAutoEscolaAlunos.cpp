// uAutoEscolaAlunos.cpp
#include "encomendas/uAutoEscolaAlunos.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <memory>

namespace encomendas {

namespace {

// The vehicle type after "82."/"83." (or of a vehicle) read only when it is a number: a product registered with
// anything else there is left out instead of failing the whole search.
std::string TipoNumerico(const std::string& pExpr)
{
    // One to four digits cap the value at 9999, which still fits the smallint that TipoLido casts
    // to. Surrounding blanks are tolerated, so " 5 " counts as a number, while "A5" and an empty
    // text do not.
    return "(trim(" + pExpr + ") similar to '[0-9]{1,4}')";
}
std::string TipoLido(const std::string& pExpr)
{
    // The case runs the cast only after the digit test has passed, so a bad text gives null
    // instead of a conversion error. On a booking, a null type never equals anything in the final
    // join, so that booking counts for no item.
    return "(case when " + TipoNumerico(pExpr) + " then cast(trim(" + pExpr + ") as smallint) end)";
}

// Builds one ";"-joined column of a booking group. SQL's list() skips nulls, so each value is
// coalesced to an empty text first: a booking without a remark still takes its place, and the
// number of parts stays the same across the columns. The cut to 900 characters turns the result
// into a plain varchar; a longer list loses its tail.
std::string Lista(const std::string& pCampo, const std::string& pNome)
{
    return "cast(substring(list(coalesce(" + pCampo + ", ''), ';') from 1 for 900) as varchar(900)) as " + pNome;
}

// Assembles the whole statement. Each of the four conditions goes into a different select, and all
// of them refer to the student as alias "c", so every one of those selects has to join Clie01
// under that name.
std::string Consulta(const std::string& c1, const std::string& c2, const std::string& c3, const std::string& c4)
{
    // The text from the fourth character on is the vehicle type: with Dtecc "82.5", the first two
    // characters give TipoItem "82" and this expression gives "5".
    const std::string dtecc = "substring(pr.Dtecc from 4 for 37)";
    // Shared head of both halves of the union. The halves are matched by column position, so
    // whatever is added here or after it must keep the same order and types in both.
    const std::string itens = "  select c.CodClie, c.Nome, c.Tele, c.Tele2, c.Tele3, c.Cpf,\r\n"
                              "         Cast( (substring(pr.Dtecc from 1 for 2)) as varchar(2)) as TipoItem,\r\n"
                              "         " + TipoLido(dtecc) + " as TVeiculo,\r\n";
    // Keeps only lesson and exam products whose type is numeric, which is why TVeiculo is not null
    // for the items bought.
    const std::string filtroProd = "    and (substring(pr.Dtecc from 1 for 3) in ('82.', '83.'))\r\n"
                                   "    and " + TipoNumerico(dtecc) + "\r\n";
    // Writes a booking date with fixed widths: 5 March 2024 becomes "05.03.2024".
    // AutoEscolaAlunos_Carregar cuts this text by position, so the layout must change in both
    // places together.
    const std::string data = "lpad(extract(day from cval.Data), 2, '0') || '.' || lpad(extract(month from cval.Data), "
                             "2, '0') || '.' || extract(year from cval.Data)";
    // The first block finds what was bought, either sold directly or as a component of a sold
    // product through Rec_Itens; there the quantities multiply, so 2 packages of 10 lessons give
    // 20. The second sums that per order item. The third lists lesson and exam bookings, each
    // worth 1, and the fourth counts them under the same key. The left join keeps items without
    // bookings: 20 bought and 5 booked gives Marcadas 5 and NaoMarcadas 15. More bookings than
    // purchases make NaoMarcadas negative.
    return "with TblPedi01ListDetalhe as (\r\n" + itens +
           "         p.Pedido, m.CodProd, m.Numero, pr.Descr, m.Qtdade\r\n"
           "  from Clie01 c\r\n"
           "  inner join Pedi01 p on p.CodForn=c.CodClie\r\n"
           "  inner join Movi01 m on m.Pedido =p.Pedido\r\n"
           "  inner join Prod01 pr on pr.CodProd=m.CodProd\r\n"
           "  where (c.Cpf is not null)\r\n" + filtroProd + "    and (" + c1 + ")\r\n"
           "  union all\r\n" + itens +
           "         p.Pedido, ri.CodComp as CodProd, ri.NumComp as Numero, pr.Descr, (m.Qtdade*ri.Qtdade) as Qtdade\r\n"
           "  from Clie01 c\r\n"
           "  inner join Pedi01 p on p.CodForn=c.CodClie\r\n"
           "  inner join Movi01 m on m.Pedido =p.Pedido\r\n"
           "  inner join Rec_Itens ri on (ri.CodProd=m.CodProd) and (ri.Numero=m.Numero)\r\n"
           "  inner join Prod01 pr on pr.CodProd=ri.CodComp\r\n"
           "  where (c.Cpf is not null)\r\n" + filtroProd + "    and (" + c2 + ")\r\n"
           "),\r\n"
           "TblPedi01List as (\r\n"
           "  select tpld.CodClie, tpld.Nome, tpld.Tele, tpld.Tele2, tpld.Tele3, tpld.Cpf, tpld.TipoItem, tpld.TVeiculo,\r\n"
           "         tpld.Pedido, tpld.CodProd, tpld.Numero, tpld.Descr, sum(tpld.Qtdade) as Total\r\n"
           "  from TblPedi01ListDetalhe tpld\r\n"
           "  group by tpld.CodClie, tpld.Nome, tpld.Tele, tpld.Tele2, tpld.Tele3, tpld.Cpf, tpld.TipoItem,\r\n"
           "           tpld.TVeiculo, tpld.Pedido, tpld.CodProd, tpld.Numero, tpld.Descr\r\n"
           "),\r\n"
           "TblCadVeiculoAgenda as (\r\n"
           "  select cva.Pedido, cva.CodClie, Cast('82' as varchar(2)) as TipoItem, " + TipoLido("cv.TVeiculo") +
           " as TVeiculo,\r\n"
           "         cva.CodProd, cva.Numero, 1 as QtAula, cva.Vendedor, cva.Placa, cva.Data, cva.Hora, cva.Obs\r\n"
           "  from Cad_VeiculoAgenda cva\r\n"
           "  inner join Cad_Veiculo cv on (cv.placa=cva.Placa)\r\n"
           "  inner join Clie01 c on (c.CodClie=cva.CodClie)\r\n"
           "  where (c.Cpf is not null) and (" + c3 + ")\r\n"
           "  union all\r\n"
           "  select caee.Pedido, caee.CodClie, Cast('83' as varchar(2)) as TipoItem, " + TipoLido("caee.TVeiculo") +
           " as TVeiculo,\r\n"
           "         caee.CodProd, caee.Numero, 1 as QtAula, null as Vendedor, null as Placa, caee.Data, caee.Hora,\r\n"
           "         caee.Obs\r\n"
           "  from Clie01AutoEscolaExame caee\r\n"
           "  inner join Clie01 c on (c.CodClie=caee.CodClie)\r\n"
           "  where (c.Cpf is not null) and (" + c4 + ")\r\n"
           "),\r\n"
           "TblCadVeiculoAgendaList as (\r\n"
           "  select cval.Pedido, cval.CodClie, cval.TipoItem, cval.TVeiculo, cval.CodProd, cval.Numero,\r\n"
           "         Sum(coalesce(cval.QtAula, 0)) as Marcadas,\r\n"
           "         " + Lista("cval.Vendedor", "lkListaAula_Vendedor") + ",\r\n"
           "         " + Lista("cval.Placa", "lkListaAula_Placa") + ",\r\n"
           "         " + Lista(data, "lkListaAula_Data") + ",\r\n"
           "         " + Lista("cval.Hora", "lkListaAula_Hora") + ",\r\n"
           "         " + Lista("cval.Obs", "lkListaAula_Obs") + "\r\n"
           "  from TblCadVeiculoAgenda cval\r\n"
           "  group by cval.Pedido, cval.CodClie, cval.TipoItem, cval.TVeiculo, cval.CodProd, cval.Numero\r\n"
           ")\r\n"
           "select tpl.CodClie, tpl.Nome, tpl.Tele, tpl.Tele2, tpl.Tele3, tpl.Cpf, tpl.TipoItem, tpl.TVeiculo,\r\n"
           "       tpl.Pedido, tpl.CodProd, tpl.Numero, tpl.Descr,\r\n"
           "       coalesce(cva0.Marcadas, 0) as Marcadas, (tpl.Total-coalesce(cva0.Marcadas, 0) ) as NaoMarcadas, "
           "tpl.Total,\r\n"
           "       cva0.lkListaAula_Vendedor, cva0.lkListaAula_Placa, cva0.lkListaAula_Data, cva0.lkListaAula_Hora,\r\n"
           "       cva0.lkListaAula_Obs\r\n"
           "from TblPedi01List tpl\r\n"
           "left join TblCadVeiculoAgendaList cva0 on (cva0.Pedido=tpl.Pedido) and (cva0.CodClie=tpl.CodClie)\r\n"
           "  and (cva0.TipoItem=tpl.TipoItem) and (cva0.TVeiculo=tpl.TVeiculo) and (cva0.CodProd=tpl.CodProd)\r\n"
           "  and (cva0.Numero=tpl.Numero)\r\n"
           "order by tpl.Nome, tpl.CodClie, tpl.TipoItem, tpl.TVeiculo, tpl.Pedido";
}

// Lets the field lists below leave out the size for types such as integer, date and time, which
// then carry 0.
TFieldDef Def(const char* nome, TFieldType tipo, int tamanho = 0)
{
    return {nome, tipo, tamanho};
}

int Contador(TDataSet& ds, const char* campo)
{
    return ds.FieldByName(campo).AsInteger();
}
// Adds to a counter of the current row. The row must already be in Append or Edit, and the caller
// posts it; a counter not yet written counts as 0.
void Somar(TDataSet& ds, const char* campo, int valor)
{
    ds.FieldByName(campo).AsInteger(Contador(ds, campo) + valor);
}

// Every counter stored back as its integer, so an empty one becomes 0.
void ContadoresInteiros(TDataSet& ds, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        ds.FieldByName(c).AsInteger(ds.FieldByName(c).AsInteger());
}

// The n-th (0-based) part of a ";"-joined list.
std::string Parte(const std::string& pLista, int n)
{
    // With "a;b;c" and n = 1, the search stops at position 1, the start moves to 2 and the part
    // returned is "b". A list with too few parts gives an empty text.
    size_t inicio = 0;
    for (int i = 0; i < n; ++i) {
        inicio = pLista.find(';', inicio);
        if (inicio == std::string::npos)
            return {};
        ++inicio;
    }
    // For the last part no further ";" is found; the subtraction then yields a huge length, which
    // substr limits to the end of the text.
    return pLista.substr(inicio, pLista.find(';', inicio) - inicio);
}

} // namespace

// The order of the entries matters, because AutoEscolaAlunos_OpcaoInicial picks by position: with
// all three shown it lands on CPF. The list is built once, on the first call, so the returned
// reference stays valid for the rest of the run.
const std::vector<TAutoEscolaFiltroOpcao>& AutoEscolaAlunos_Opcoes()
{
    static const std::vector<TAutoEscolaFiltroOpcao> opcoes = {
        {"Código", "c", "CodClie", 6, true, false},
        {"Nome", "c", "Nome", 50, false, true},
        {"CPF", "c", "Cpf", 11, true, false},
    };
    return opcoes;
}

int AutoEscolaAlunos_OpcaoInicial(int pQtOpcoes)
{
    // With no options the result is -1, meaning nothing is selected.
    return pQtOpcoes >= 3 ? 2 : pQtOpcoes - 1;
}

std::string AutoEscolaAlunos_Validar(const TAutoEscolaFiltroOpcao& pOpcao, const std::string& pValor)
{
    if (pValor.empty())
        return "Preenchimento de filtro é obrigatório para realização da pesquisa!";
    // Only a name search has a minimum length, and blanks around it do not count: "a " is still
    // one letter and is refused.
    if (SameText(pOpcao.Campo, "Nome") && core::TextoTamanho(Trim(pValor)) < 2)
        return "O preenchimento do filtro '" + pOpcao.Caption + "' tem que possuir no mínimo 2 letras!";
    return {};
}

std::string AutoEscolaAlunos_Condicao(const TAutoEscolaFiltroOpcao& pOpcao, const std::string& pValor,
                                      bool pAproximada, const std::string& pNome,
                                      core::TSqlParametros& pParametros)
{
    const std::string campo = pOpcao.Alias + "." + pOpcao.Campo;
    std::string valor = pValor;
    // Codes are compared in their padded form: a typed "12" becomes "000012".
    if (SameText(pOpcao.Campo, "CodClie"))
        valor = core::ZerosEsquerda(valor, pOpcao.Tamanho);
    // The typed length decides here, not the padded one. "12" is therefore searched as "000012"
    // followed by "%", while a full six-digit code goes to the equality below.
    if (core::TextoTamanho(pValor) < pOpcao.Tamanho) {
        // The leading "%" needs both an option that permits it and a caller asking for it. A name
        // "SILVA" then matches anywhere in the field; otherwise the match must begin at its start.
        const char* antes = pOpcao.Aproximado && pAproximada ? "%" : "";
        return cadastros::Sql_LikeCondicao(campo, pNome, valor, antes, "%", pParametros);
    }
    return cadastros::Sql_IgualTexto(campo, pNome, core::TextoCopia(valor, 1, pOpcao.Tamanho), pParametros);
}

bool AutoEscolaAlunos_Ler(TIBCConnection& pConexao, const TAutoEscolaFiltroOpcao& pOpcao, const std::string& pValor,
                          bool pAproximada, std::vector<TAutoEscolaAlunoLinha>& pLinhas)
{
    // Cleared before the query runs, so a failure leaves an empty list and not the previous
    // search.
    pLinhas.clear();
    core::TSqlParametros parametros;
    std::string c[4];
    // The same filter is written four times, once for each select that uses it. The names FILTRO1
    // to FILTRO4 keep the bound values apart while they gather in one parameter list.
    for (int i = 0; i < 4; ++i)
        c[i] = AutoEscolaAlunos_Condicao(pOpcao, pValor, pAproximada, "FILTRO" + std::to_string(i + 1), parametros);
    std::unique_ptr<TIBCQuery> q;
    // The second call runs only when the first has created the query, so q is not dereferenced
    // while empty.
    if (!core::Sql_QueryCriar(pConexao, q) || !core::Sql_Abrir(*q, Consulta(c[0], c[1], c[2], c[3]), parametros, true))
        return false;
    for (q->First(); !q->Eof(); q->Next()) {
        TAutoEscolaAlunoLinha l;
        auto t = [&](const char* campo) { return q->FieldByName(campo).AsString(); };
        l.CodClie = t("CodClie");
        l.Nome = t("Nome");
        l.Cpf = t("Cpf");
        l.Tele = t("Tele");
        l.Tele2 = t("Tele2");
        l.Tele3 = t("Tele3");
        l.TipoItem = t("TipoItem");
        l.TVeiculo = q->FieldByName("TVeiculo").AsInteger();
        l.Pedido = t("Pedido");
        l.CodProd = t("CodProd");
        l.Numero = t("Numero");
        l.Descr = t("Descr");
        // The booking count is a database sum and is read as a large integer. The two quantities
        // are read as floating point, since they derive from Qtdade, and int() drops any fraction:
        // 2.5 becomes 2.
        l.Marcadas = int(q->FieldByName("Marcadas").AsLargeInt());
        l.NaoMarcadas = int(q->FieldByName("NaoMarcadas").AsFloat());
        l.Total = int(q->FieldByName("Total").AsFloat());
        l.ListaVendedor = t("lkListaAula_Vendedor");
        l.ListaPlaca = t("lkListaAula_Placa");
        l.ListaData = t("lkListaAula_Data");
        l.ListaHora = t("lkListaAula_Hora");
        l.ListaObs = t("lkListaAula_Obs");
        pLinhas.push_back(std::move(l));
    }
    return true;
}

void AutoEscolaClie01_Criar(TVirtualTable& pTabela)
{
    pTabela.CriarComCampos({Def("BtnImprimir", ftString, 10), Def("CodClie", ftString, 6), Def("Nome", ftString, 80),
                            Def("Cpf", ftString, 11), Def("lkCpf", ftString, 18), Def("Tele", ftString, 11),
                            Def("Tele2", ftString, 11), Def("Tele3", ftString, 11)});
    // The formatted CPF is derived again at each post, so code that fills or edits a student only
    // has to write Cpf.
    pTabela.BeforePost = [](TDataSet& ds) {
        ds.FieldByName("lkCpf").AsString(core::FormataCnpjCpf(ds.FieldByName("Cpf").AsString()));
    };
}

// One row stands for a student and a vehicle type, with the lesson counters and the exam counters
// side by side.
void AutoEscolaAtividade_Criar(TVirtualTable& pTabela)
{
    pTabela.CriarComCampos({Def("BtnMarcarExame", ftString, 10), Def("CodClie", ftString, 6), Def("TVeiculo", ftInteger),
                            Def("lkTVeiculoDescricao", ftString, 40), Def("AulasMarcadas", ftInteger),
                            Def("AulasNaoMarcadas", ftInteger), Def("AulasTotal", ftInteger),
                            Def("ExameMarcadas", ftInteger), Def("ExameNaoMarcadas", ftInteger),
                            Def("ExameTotal", ftInteger)});
    // A student who bought only lessons of a type never gets the exam counters written, and the
    // reverse also happens. Storing them all before the post leaves 0 in the untouched ones
    // instead of null.
    pTabela.BeforePost = [](TDataSet& ds) {
        ContadoresInteiros(ds, {"AulasMarcadas", "AulasNaoMarcadas", "AulasTotal", "ExameMarcadas",
                                "ExameNaoMarcadas", "ExameTotal"});
    };
}

// Holds the lesson items behind an activity row, one per order, student, vehicle type, product and
// number. It needs no hook for the counters, because the loader adds to all three on every row it
// writes.
void AutoEscolaAtividadeDetalhado_Criar(TVirtualTable& pTabela)
{
    pTabela.CriarComCampos({Def("Pedido", ftString, 10), Def("CodClie", ftString, 6), Def("TVeiculo", ftInteger),
                            Def("CodProd", ftString, 5), Def("Numero", ftString, 3), Def("lkProd01Descr", ftString, 80),
                            Def("AulasMarcadas", ftInteger), Def("AulasNaoMarcadas", ftInteger),
                            Def("AulasTotal", ftInteger)});
}

void AutoEscolaExameDetalhe_Criar(TVirtualTable& pTabela)
{
    pTabela.CriarComCampos({Def("Pedido", ftString, 10), Def("CodClie", ftString, 6), Def("TVeiculo", ftInteger),
                            Def("CodProd", ftString, 5), Def("Numero", ftString, 3), Def("lkProd01Descr", ftString, 80),
                            Def("Data", ftDate), Def("Hora", ftTime), Def("Obs", ftString, 80)});
    // In this format "nn" stands for minutes; "mm" would mean the month.
    pTabela.FieldByName("Hora").DisplayFormat("hh:nn");
}

// Creates the four student tables only. The vehicle type table is a lookup source that the caller
// supplies and fills.
void AutoEscolaTabelas_Criar(TAutoEscolaTabelas& pTabelas)
{
    AutoEscolaClie01_Criar(pTabelas.cdsClie01);
    AutoEscolaAtividade_Criar(pTabelas.cdsClie01Atividade);
    AutoEscolaAtividadeDetalhado_Criar(pTabelas.cdsClie01AtividadeDetalhado);
    AutoEscolaExameDetalhe_Criar(pTabelas.cdsClie01AutoEscolaExameDetalhe);
}

void AutoEscolaTabelas_Esvaziar(TAutoEscolaTabelas& pTabelas)
{
    // Goes from the detail tables up to the students. The vehicle type table is left out, so its
    // names survive a new search. Tables not yet opened are skipped, which lets this run before
    // they are created.
    for (TVirtualTable* t : {&pTabelas.cdsClie01AutoEscolaExameDetalhe, &pTabelas.cdsClie01AtividadeDetalhado,
                             &pTabelas.cdsClie01Atividade, &pTabelas.cdsClie01})
        if (t->Active())
            t->EmptyTable();
}

void AutoEscolaAlunos_Carregar(const std::vector<TAutoEscolaAlunoLinha>& pLinhas, TAutoEscolaTabelas& pTabelas)
{
    // The Locate calls below must find only rows of this load; leftovers would have the new counts
    // added to them.
    AutoEscolaTabelas_Esvaziar(pTabelas);
    TVirtualTable &alunos = pTabelas.cdsClie01, &atividades = pTabelas.cdsClie01Atividade,
                  &itens = pTabelas.cdsClie01AtividadeDetalhado, &exames = pTabelas.cdsClie01AutoEscolaExameDetalhe;
    for (const TAutoEscolaAlunoLinha& l : pLinhas) {
        // A student comes back once per item bought, so only the first of those lines creates the
        // row and later ones find it.
        if (!alunos.Locate("CodClie", TValor(l.CodClie))) {
            alunos.Append();
            alunos.FieldByName("CodClie").AsString(l.CodClie);
            alunos.FieldByName("Nome").AsString(l.Nome);
            alunos.FieldByName("Cpf").AsString(l.Cpf);
            alunos.FieldByName("Tele").AsString(l.Tele);
            alunos.FieldByName("Tele2").AsString(l.Tele2);
            alunos.FieldByName("Tele3").AsString(l.Tele3);
            alunos.Post();
        }
        // Lessons and exams of the same student and type meet in one row. Both branches leave it
        // open for writing, as the sums below require.
        if (!atividades.Locate("CodClie;TVeiculo", TValores{TValor(l.CodClie), TValor(l.TVeiculo)})) {
            atividades.Append();
            atividades.FieldByName("CodClie").AsString(l.CodClie);
            atividades.FieldByName("TVeiculo").AsInteger(l.TVeiculo);
            const TValor nome = pTabelas.cdsTipoVeiculo.Active()
                                    ? pTabelas.cdsTipoVeiculo.Lookup("TVeiculo", {TValor(l.TVeiculo)}, "Nome")
                                    : TValor();
            // Shows "?" when the vehicle type table is closed or does not know the type.
            atividades.FieldByName("lkTVeiculoDescricao").AsString(nome.IsNull() ? "?" : nome.AsString());
        } else {
            atividades.Edit();
        }
        const bool aula = l.TipoItem == "82";
        // A lesson line with 5 booked of 20 adds 5, 15 and 20 to the lesson counters. An unbooked
        // exam line of the same type then adds 0, 1 and 1 to the exam counters of that same row.
        Somar(atividades, aula ? "AulasMarcadas" : "ExameMarcadas", l.Marcadas);
        Somar(atividades, aula ? "AulasNaoMarcadas" : "ExameNaoMarcadas", l.NaoMarcadas);
        Somar(atividades, aula ? "AulasTotal" : "ExameTotal", l.Total);
        atividades.Post();
        if (aula) {
            const TValores chave{TValor(l.Pedido), TValor(l.CodClie), TValor(l.TVeiculo), TValor(l.CodProd),
                                 TValor(l.Numero)};
            // A line that repeats an item's key is added to the existing row instead of producing
            // a second one.
            if (!itens.Locate("Pedido;CodClie;TVeiculo;CodProd;Numero", chave)) {
                itens.Append();
                itens.FieldByName("Pedido").AsString(l.Pedido);
                itens.FieldByName("CodClie").AsString(l.CodClie);
                itens.FieldByName("TVeiculo").AsInteger(l.TVeiculo);
                itens.FieldByName("CodProd").AsString(l.CodProd);
                itens.FieldByName("Numero").AsString(l.Numero);
                itens.FieldByName("lkProd01Descr").AsString(l.Descr);
            } else {
                itens.Edit();
            }
            Somar(itens, "AulasMarcadas", l.Marcadas);
            Somar(itens, "AulasNaoMarcadas", l.NaoMarcadas);
            Somar(itens, "AulasTotal", l.Total);
            itens.Post();
        } else if (l.TipoItem == "83") {
            // Exams are appended without a search, one row per line read.
            exames.Append();
            exames.FieldByName("Pedido").AsString(l.Pedido);
            exames.FieldByName("CodClie").AsString(l.CodClie);
            exames.FieldByName("TVeiculo").AsInteger(l.TVeiculo);
            exames.FieldByName("CodProd").AsString(l.CodProd);
            exames.FieldByName("Numero").AsString(l.Numero);
            exames.FieldByName("lkProd01Descr").AsString(l.Descr);
            // Without a booking the date, time and remark stay null.
            // AutoEscola_ExameMarcacaoAplicar later relies on a null date to know that the exam
            // was not booked.
            if (l.Marcadas > 0) {
                // One booking per exam item: its date "dd.mm.yyyy" read by position.
                const std::string d = Parte(l.ListaData, 0);
                int dia = 0, mes = 0, ano = 0;
                // The length test comes first, so the cuts at 0, 3 and 6 stay inside the text.
                // "05.03.2024" gives 5, 3 and 2024; anything that is not a real date leaves the
                // field null.
                if (d.size() == 10 && TryStrToInt(d.substr(0, 2), dia) && TryStrToInt(d.substr(3, 2), mes) &&
                    TryStrToInt(d.substr(6, 4), ano) && IsValidDate(ano, mes, dia))
                    exames.FieldByName("Data").AsDateTime(EncodeDate(ano, mes, dia));
                const std::string h = Parte(l.ListaHora, 0);
                // A blank time leaves the field null, so it is not shown as midnight.
                if (!Trim(h).empty())
                    exames.FieldByName("Hora").AsDateTime(core::Hora_DoTexto(h));
                exames.FieldByName("Obs").AsString(Parte(l.ListaObs, 0));
            }
            exames.Post();
        }
    }
    // Loading leaves each table on the last row it touched, so all four go back to their first
    // row.
    for (TVirtualTable* t : {&alunos, &atividades, &itens, &exames})
        t->First();
}

bool AutoEscola_ExamePodeMarcar(TDataSet& pAtividade)
{
    // The checks go from open to non-empty to the fields, so no field is read without a row.
    // Testing for less than 1 also accepts a negative count, when more lessons were booked than
    // bought. ExameNaoMarcadas plays no part, so the answer remains true for an exam that already
    // has a date.
    return pAtividade.Active() && pAtividade.RecordCount() > 0 &&
           pAtividade.FieldByName("ExameTotal").AsInteger() > 0 &&
           pAtividade.FieldByName("AulasNaoMarcadas").AsInteger() < 1;
}

std::string AutoEscola_ExameFiltro(TDataSet& pAtividade)
{
    // A condition that is false for every row, so the exam table shows nothing while no activity
    // is current.
    if (!pAtividade.Active() || pAtividade.RecordCount() == 0)
        return "(1<>1)";
    return "(CodClie=" + core::Sql_Texto(pAtividade.FieldByName("CodClie").AsString()) +
           " and TVeiculo=" + std::to_string(pAtividade.FieldByName("TVeiculo").AsInteger()) + ")";
}

bool AutoEscola_ExameMarcacaoAplicar(const TExameAplicar& pExame, TDataSet& pExames, TDataSet& pAtividade)
{
    // The search leaves the exam table on the matching row, and everything below edits that row.
    // The vehicle type is not part of the key.
    if (!pExames.Locate("CodClie;Pedido;CodProd;Numero", TValores{TValor(pExame.CodClie), TValor(pExame.Pedido),
                                                                  TValor(pExame.CodProd), TValor(pExame.Numero)}))
        return false;
    // Has to be read before the edit overwrites the date, as the counters depend on the state
    // before and after.
    const bool tinhaData = !pExames.FieldByName("Data").IsNull();
    pExames.Edit();
    if (pExame.Data > 0)
        pExames.FieldByName("Data").AsDateTime(pExame.Data);
    else
        pExames.FieldByName("Data").Clear();
    if (!Trim(pExame.Hora).empty())
        pExames.FieldByName("Hora").AsDateTime(core::Hora_DoTexto(pExame.Hora));
    else
        pExames.FieldByName("Hora").Clear();
    pExames.FieldByName("Obs").AsString(pExame.Obs);
    pExames.Post();
    const bool temData = pExame.Data > 0;
    // The counters move only when the exam gains or loses its date. A first date adds 1 to
    // ExameMarcadas and takes 1 from ExameNaoMarcadas, removing it does the opposite, and moving
    // it to another day changes neither, so their sum is kept. No search is made here: the caller
    // must have the exam's own activity row current.
    if (tinhaData != temData && pAtividade.Active() && pAtividade.RecordCount() > 0) {
        const int d = temData ? 1 : -1;
        pAtividade.Edit();
        Somar(pAtividade, "ExameMarcadas", d);
        Somar(pAtividade, "ExameNaoMarcadas", -d);
        pAtividade.Post();
    }
    return true;
}

} // namespace encomendas
