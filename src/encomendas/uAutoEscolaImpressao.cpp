// uAutoEscolaImpressao.cpp
#include "encomendas/uAutoEscolaImpressao.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>

namespace encomendas {

namespace {

// Ends inside the where clause on purpose of its use: AutoEscolaExame_Ler adds the store condition
// and then the order. Both date limits are included. An exam whose user is not registered still
// appears, with a null user name, while one without its student or product is dropped by the inner
// joins.
const char* const cSqlExames =
    "select caee.CodClie, c.Nome as lkClie01_Nome, c.ContaCli as lkClie01_ContaCli,\n"
    "       c.Tele as lkClie01_Tele, c.Tele2 as lkClie01_Tele2, c.Tele3 as lkClie01_Tele3,\n"
    "       caee.Pedido, caee.Data, caee.Hora, caee.TVeiculo, caee.CodProd, caee.Numero,\n"
    "       pr.Descr as lkProd01_Descr, caee.Obs, caee.Cod_Usr, u.Nome as lkUsuario_Nome\n"
    "from Clie01AutoEscolaExame caee\n"
    "     inner join Clie01  c on (c.CodClie =caee.CodClie)\n"
    "     inner join Prod01 pr on (pr.CodProd=caee.CodProd)\n"
    "     left  join Usuario u on (u.Codigo  =caee.Cod_Usr)\n"
    "where (1=1)\n"
    "  and (caee.Data between :DATAINI and :DATAFIN)\n";

// Kept apart from the select because the optional store condition has to come before it. Rows
// arrive grouped by store, then by vehicle type, and by date and time inside each type.
const char* const cSqlExamesOrdem = "order by c.ContaCli, caee.TVeiculo, caee.Data, caee.Hora, caee.CodClie";

// Complete as it stands, with the student's code as its single parameter. The inner joins keep
// only lessons whose student, instructor, vehicle and product are all registered. The order uses
// the vehicle's type although that column is not selected, so lessons of one type stay together.
const char* const cSqlAlunoAulas =
    "select cva.Vendedor, v.NomeVend as lkVend01_NomeVend, v.TeleVend as lkVend01_TeleVend,\n"
    "       cva.CodClie, c.Nome as lkClie01_Nome, cva.Data, cva.Aula, cva.Hora, cva.Pedido,\n"
    "       cva.Placa, cv.Nome as lkCadVeiculo_Nome, cva.CodProd, cva.Numero, pr.Descr as lkProd01_Descr, cva.Obs\n"
    "from Cad_VeiculoAgenda cva\n"
    "     inner join Clie01 c on (c.CodClie =cva.CodClie )\n"
    "     inner join Vend01 v on (v.Vendedor=cva.Vendedor)\n"
    "     inner join Cad_Veiculo cv on (cv.Placa=cva.Placa)\n"
    "     inner join Prod01 pr on (pr.CodProd=cva.CodProd)\n"
    "where (cva.CodClie=:CODCLIE)\n"
    "order by cv.TVeiculo, cva.Data, cva.Aula, cva.Hora";

std::string SemBrancos(std::string s)
{
    // The remove call only shifts the kept characters forward and returns the new end; the erase
    // then cuts the leftovers. The text is received by value, so the caller's copy is untouched.
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Shared by the BeforePost hooks of both tables, which must therefore have the three phone fields
// and lkClie01_Telefones under these names.
void TelefonesDoRegistro(TDataSet& ds)
{
    ds.FieldByName("lkClie01_Telefones")
        .AsString(AutoEscolaImpressao_Telefones(ds.FieldByName("lkClie01_Tele").AsString(),
                                                ds.FieldByName("lkClie01_Tele2").AsString(),
                                                ds.FieldByName("lkClie01_Tele3").AsString()));
}

// A time stored as "hh:mm" text into a time field; left empty when it is not a time.
void Hora(TField& pDestino, const std::string& pTexto)
{
    const TDateTime h = core::Hora_DoTexto(Trim(pTexto));
    // A time of 0 is midnight, so a result of 0 is accepted only when the text itself starts with
    // "00:00". Any other text that yields 0 leaves the field as it was.
    if (h != 0 || Trim(pTexto).rfind("00:00", 0) == 0)
        pDestino.AsDateTime(h);
}

} // namespace

std::string AutoEscolaImpressao_Telefones(const std::string& pTele, const std::string& pTele2,
                                          const std::string& pTele3)
{
    std::string r;
    // Blank numbers are skipped and the "/" is added only when something is already there, so a
    // missing second phone gives "first/third" without a doubled or trailing separator.
    for (const std::string* fone : {&pTele, &pTele2, &pTele3}) {
        if (Trim(*fone).empty())
            continue;
        if (!r.empty())
            r += "/";
        // Formatting comes before the removal of blanks, so those the format puts in disappear
        // too.
        r += SemBrancos(core::FormataTelefone(Trim(*fone), false));
    }
    return r;
}

std::string AutoEscolaImpressao_NomeComPlaca(const std::string& pNome, const std::string& pPlaca)
{
    return pNome + " (" + core::FormataPlaca(nullptr, pPlaca, false) + ")";
}

// Creates the table for an instructor's booked lessons. Its field names repeat those of the slot
// table, because AutoEscolaHorarioDia_Ler copies most columns by the same name on both sides.
void AutoEscolaHorarioDia_Criar(TVirtualTable& pTabela)
{
    pTabela.CriarComCampos({{"Vendedor", ftString, 4},
                            {"lkVend01_NomeVend", ftString, 60},
                            {"lkVend01_CpfVend", ftString, 18},
                            {"lkVend01_TeleVend", ftString, 18},
                            {"lkVend01_LojaVend", ftString, 2},
                            {"Data", ftDate},
                            {"Aula", ftSmallint},
                            {"Hora", ftTime},
                            {"Pedido", ftString, 10},
                            {"CodClie", ftString, 6},
                            {"lkClie01_Nome", ftString, 80},
                            {"lkClie01_CPF", ftString, 18},
                            {"lkClie01_Tele", ftString, 11},
                            {"lkClie01_Tele2", ftString, 11},
                            {"lkClie01_Tele3", ftString, 11},
                            {"lkClie01_Telefones", ftString, 60},
                            {"Placa", ftString, 8},
                            {"lkCadVeiculo_Nome", ftString, 80},
                            {"lkCadVeiculo_NomeComPlaca", ftString, 100},
                            {"CodProd", ftString, 5},
                            {"Numero", ftString, 3},
                            {"lkProd01_Descr", ftString, 80},
                            {"Obs", ftString, 30},
                            {"Cod_Usr", ftInteger},
                            {"lkUsuario_Nome", ftString, 60}});
    pTabela.FieldByName("Hora").DisplayFormat("hh:nn");
    // The joined phones and the vehicle name with its plate are worked out when a row is posted,
    // so a loader has to set the source fields before Post and need not fill these two.
    pTabela.BeforePost = [](TDataSet& ds) {
        TelefonesDoRegistro(ds);
        ds.FieldByName("lkCadVeiculo_NomeComPlaca")
            .AsString(AutoEscolaImpressao_NomeComPlaca(ds.FieldByName("lkCadVeiculo_Nome").AsString(),
                                                       ds.FieldByName("Placa").AsString()));
    };
}

// Creates the table for the exam list. Unlike in the lesson table, Hora is text here and is taken
// from the query as it comes.
void AutoEscolaExame_Criar(TVirtualTable& pTabela, std::function<std::string(int)> pNomeTipoVeiculo)
{
    pTabela.CriarComCampos({{"CodClie", ftString, 6},
                            {"lkClie01_Nome", ftString, 80},
                            {"lkClie01_ContaCli", ftString, 10},
                            {"lkClie01_Tele", ftString, 11},
                            {"lkClie01_Tele2", ftString, 11},
                            {"lkClie01_Tele3", ftString, 11},
                            {"lkClie01_Telefones", ftString, 60},
                            {"Pedido", ftString, 10},
                            {"CodProd", ftString, 5},
                            {"Numero", ftString, 3},
                            {"lkProd01_Descr", ftString, 80},
                            {"TVeiculo", ftInteger},
                            {"lkTVeiculoDescricao", ftString, 40},
                            {"Data", ftDate},
                            {"Hora", ftString, 10},
                            {"Obs", ftString, 80},
                            {"Cod_Usr", ftInteger},
                            {"lkUsuario_Nome", ftString, 60}});
    // The function is captured by value and runs at every later post, long after this call has
    // returned; whatever it refers to must live as long as the table's hook. With no function, or
    // with an empty name returned, the description becomes "?".
    pTabela.BeforePost = [pNomeTipoVeiculo](TDataSet& ds) {
        TelefonesDoRegistro(ds);
        const std::string nome =
            pNomeTipoVeiculo ? pNomeTipoVeiculo(ds.FieldByName("TVeiculo").AsInteger()) : std::string();
        ds.FieldByName("lkTVeiculoDescricao").AsString(nome.empty() ? "?" : nome);
    };
}

// Copies one instructor's booked slots in a period from the screen's table into the print table
// and returns how many there were. It works by filtering the screen's table for a while, so that
// table's state is saved first and given back at the end.
int AutoEscolaHorarioDia_Ler(TDataSet& pSlots, const TAutoEscolaInstrutor& pInstrutor, TDateTime pDataIni,
                             TDateTime pDataFin, TVirtualTable& pTabela)
{
    // Sorting is switched off while rows are appended and set again after the loop.
    pTabela.IndexFieldNames("");
    pTabela.EmptyDataSet();
    // The screen's table keeps its position and filter.
    const bool filtrada = pSlots.Filtered();
    auto filtro = pSlots.OnFilterRecord;
    const int marca = pSlots.GetBookmark();
    // The time of day is dropped from both limits and, in the filter, from each slot, so slots on
    // the first and last day are included.
    const TDateTime ini = core::Data_SoData(pDataIni), fin = core::Data_SoData(pDataFin);
    const std::string vendedor = pInstrutor.Vendedor;
    // The destructor gives the state back on every way out, including an exception during the
    // copy. The filter is switched off before its function is replaced and on again only if it was
    // on; the bookmark comes last, so the position is set under the screen's own filter.
    struct Devolver {
        TDataSet& ds;
        bool filtrada;
        std::function<bool(TDataSet&)>& filtro;
        int marca;
        ~Devolver()
        {
            ds.Filtered(false);
            ds.OnFilterRecord = filtro;
            if (filtrada)
                ds.Filtered(true);
            ds.GotoBookmark(marca);
        }
    } devolver{pSlots, filtrada, filtro, marca};
    pSlots.Filtered(false);
    // Lets through only this instructor's slots inside the period that have a student; a free slot
    // has a blank CodClie and is not printed. The values are captured by copy, so the function
    // does not depend on this call's variables.
    pSlots.OnFilterRecord = [vendedor, ini, fin](TDataSet& ds) {
        const TDateTime d = core::Data_SoData(ds.FieldByName("Data").AsDateTime());
        return ds.FieldByName("Vendedor").AsString() == vendedor && d >= ini && d <= fin &&
               !Trim(ds.FieldByName("CodClie").AsString()).empty();
    };
    pSlots.Filtered(true);
    for (pSlots.First(); !pSlots.Eof(); pSlots.Next()) {
        pTabela.Append();
        pTabela.FieldByName("Vendedor").AsString(pInstrutor.Vendedor);
        pTabela.FieldByName("lkVend01_NomeVend").AsString(pInstrutor.NomeVend);
        pTabela.FieldByName("lkVend01_CpfVend").AsString(pInstrutor.CpfVend);
        pTabela.FieldByName("lkVend01_TeleVend").AsString(pInstrutor.TeleVend);
        pTabela.FieldByName("lkVend01_LojaVend").AsString(pInstrutor.LojaVend);
        for (const char* c : {"Data", "Aula", "Hora", "Pedido", "CodClie", "lkClie01_Nome", "lkClie01_Tele",
                              "lkClie01_Tele2", "lkClie01_Tele3", "Placa", "lkCadVeiculo_Nome", "CodProd", "Numero",
                              "lkProd01_Descr", "Obs"})
            pTabela.FieldByName(c).Value(pSlots.FieldByName(c).Value());
        // Left out of the list above because it is formatted on the way instead of copied as it
        // is.
        pTabela.FieldByName("lkClie01_CPF").AsString(core::FormataCpf(Trim(pSlots.FieldByName("lkClie01_CPF").AsString())));
        pTabela.Post();
    }
    const int linhas = pTabela.RecordCount();
    // The index is set only when there are rows, and before First, so the caller starts at the
    // earliest lesson.
    if (linhas > 0)
        pTabela.IndexFieldNames("Vendedor;Data;Aula");
    pTabela.First();
    return linhas;
}

bool AutoEscolaExame_Ler(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin,
                         const std::vector<std::string>& pLojas, TVirtualTable& pTabela)
{
    // Emptied before the query runs, so after a failure the table holds no rows of an earlier
    // period.
    pTabela.EmptyDataSet();
    core::TSqlParametros par{{"DATAINI", TValor::Data(core::Data_SoData(pDataIni))},
                             {"DATAFIN", TValor::Data(core::Data_SoData(pDataFin))}};
    std::string sql = cSqlExames;
    // The chosen stores travel as bound values, never as a condition text.
    const std::string lojas = cadastros::BuscaEmpresa_Condicao("c.ContaCli", pLojas, par);
    // An empty condition means no restriction by store, and the clause is then left out. Otherwise
    // its values are already in par, next to the two dates.
    if (!lojas.empty())
        sql += "  and (" + lojas + ")\n";
    sql += cSqlExamesOrdem;
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, sql, par, true))
        return false;
    for (q.First(); !q.Eof(); q.Next()) {
        pTabela.Append();
        for (const char* c : {"CodClie", "lkClie01_Nome", "lkClie01_ContaCli", "lkClie01_Tele", "lkClie01_Tele2",
                              "lkClie01_Tele3", "Pedido", "CodProd", "Numero", "lkProd01_Descr", "Data", "Hora", "Obs",
                              "Cod_Usr", "lkUsuario_Nome"})
            pTabela.FieldByName(c).Value(q.FieldByName(c).Value());
        // The type is read as text, and -1 stands for one that is not a number: "5 " gives 5, a
        // blank gives -1. It must be set before Post, since the hook looks up the type's name from
        // it.
        pTabela.FieldByName("TVeiculo").AsInteger(StrToIntDef(Trim(q.FieldByName("TVeiculo").AsString()), -1));
        pTabela.Post();
    }
    pTabela.First();
    return true;
}

bool AutoEscolaAlunoAulas_Ler(TIBCConnection& pBanco, const std::string& pCodClie, TVirtualTable& pTabela)
{
    // Clears the order a previous load may have set, so the rows keep the order of the query.
    pTabela.IndexFieldNames("");
    pTabela.EmptyDataSet();
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, cSqlAlunoAulas, core::TSqlParametros{{"CODCLIE", pCodClie}}, true))
        return false;
    for (q.First(); !q.Eof(); q.Next()) {
        pTabela.Append();
        for (const char* c : {"Vendedor", "lkVend01_NomeVend", "CodClie", "lkClie01_Nome", "Data", "Aula", "Pedido",
                              "Placa", "lkCadVeiculo_Nome", "CodProd", "Numero", "lkProd01_Descr", "Obs"})
            pTabela.FieldByName(c).Value(q.FieldByName(c).Value());
        // Here the formatted phone keeps its blanks, unlike the students' joined phones.
        pTabela.FieldByName("lkVend01_TeleVend")
            .AsString(core::FormataTelefone(Trim(q.FieldByName("lkVend01_TeleVend").AsString()), false));
        // The query's time is read as text and parsed, not copied with the other columns; one that
        // cannot be read leaves the field empty instead of showing midnight.
        Hora(pTabela.FieldByName("Hora"), q.FieldByName("Hora").AsString());
        pTabela.Post();
    }
    pTabela.First();
    // True means that the query ran; a student without lessons also gives true, with an empty
    // table.
    return true;
}

} // namespace encomendas
