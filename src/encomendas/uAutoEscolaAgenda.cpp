// uAutoEscolaAgenda.cpp
#include "encomendas/uAutoEscolaAgenda.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cstdio>

namespace encomendas {

namespace {

// Per instructor: the active vehicles' lists (plates in order, so the first of a type is always the same one; cut
// at 900 characters rather than failing the whole list) and the number of weekly lesson cells. Only instructors
// with both.
const char* const cSqlInstrutores =
    "with TblVeiculo as (\n"
    "  select cvl.Vendedor, count(*) as QtVeiculos,\n"
    "         cast(substring(list(cvl.Placa, ';') from 1 for 900) as varchar(900)) as ListaPlaca,\n"
    "         cast(substring(list(cvl.UF, ';') from 1 for 900) as varchar(900)) as ListaUF,\n"
    "         cast(substring(list(cvl.Nome, ';') from 1 for 900) as varchar(900)) as ListaNome,\n"
    "         cast(substring(list(cvl.TVeiculo, ';') from 1 for 900) as varchar(900)) as ListaTVeiculo,\n"
    "         cast(substring(list(cvl.Cambio, ';') from 1 for 900) as varchar(900)) as ListaCambio\n"
    "  from (select cvi.Vendedor, coalesce(cv.Placa, '') as Placa, coalesce(cu.UF, '') as UF,\n"
    "               coalesce(cv.Nome, '') as Nome, coalesce(cv.TVeiculo, '') as TVeiculo,\n"
    "               coalesce(cv.Cambio, '') as Cambio\n"
    "        from Cad_VeiculoInstrutor cvi\n"
    "             inner join Cad_Veiculo cv on (cv.Placa=cvi.Placa) and (cv.Ativo='A')\n"
    "             inner join Cad_UF cu on (cu.uf_cod_ibge=cv.Cod_Uf)\n"
    "        where cvi.Ativo='A'\n"
    "        order by cvi.Vendedor, cv.Placa) cvl\n"
    "  group by cvl.Vendedor),\n"
    "TblHorario as (\n"
    "  select vhi.Vendedor,\n"
    "         sum(iif(coalesce(trim(vhi.Domingo), '')<>'', 1, 0) + iif(coalesce(trim(vhi.Segunda), '')<>'', 1, 0) +\n"
    "             iif(coalesce(trim(vhi.Terca), '')<>'', 1, 0) + iif(coalesce(trim(vhi.Quarta), '')<>'', 1, 0) +\n"
    "             iif(coalesce(trim(vhi.Quinta), '')<>'', 1, 0) + iif(coalesce(trim(vhi.Sexta), '')<>'', 1, 0) +\n"
    "             iif(coalesce(trim(vhi.Sabado), '')<>'', 1, 0)) as QtAulas\n"
    "  from Vend01HorarioInstrutor vhi\n"
    "  where (coalesce(trim(vhi.Domingo), '')||coalesce(trim(vhi.Segunda), '')||coalesce(trim(vhi.Terca), '')||\n"
    "         coalesce(trim(vhi.Quarta), '')||coalesce(trim(vhi.Quinta), '')||coalesce(trim(vhi.Sexta), '')||\n"
    "         coalesce(trim(vhi.Sabado), '')<>'')\n"
    "  group by vhi.Vendedor)\n"
    "select v.Vendedor, v.NomeVend, v.CpfVend, v.LojaVend, v.TeleVend, th.QtAulas, tv.QtVeiculos,\n"
    "       tv.ListaPlaca, tv.ListaUF, tv.ListaNome, tv.ListaTVeiculo, tv.ListaCambio\n"
    "from Vend01 v\n"
    "     inner join TblVeiculo tv on (tv.Vendedor=v.Vendedor)\n"
    "     inner join TblHorario th on (th.Vendedor=v.Vendedor)\n"
    "order by v.NomeVend, v.Vendedor, v.CpfVend, v.LojaVend, v.TeleVend";

// One row per instructor and lesson number, with a column per weekday holding the time as text.
// Rows whose seven days are all blank are dropped, by the same test that TblHorario uses in the
// instructor query.
const char* const cSqlHorarios =
    "select vhi.Vendedor, v.NomeVend as lkVend01_NomeVend, vhi.Aula,\n"
    "       vhi.Domingo, vhi.Segunda, vhi.Terca, vhi.Quarta, vhi.Quinta, vhi.Sexta, vhi.Sabado\n"
    "from Vend01HorarioInstrutor vhi\n"
    "     inner join Vend01 v on (v.Vendedor=vhi.Vendedor)\n"
    "where (coalesce(trim(vhi.Domingo), '')||coalesce(trim(vhi.Segunda), '')||coalesce(trim(vhi.Terca), '')||\n"
    "       coalesce(trim(vhi.Quarta), '')||coalesce(trim(vhi.Quinta), '')||coalesce(trim(vhi.Sexta), '')||\n"
    "       coalesce(trim(vhi.Sabado), '')<>'')\n"
    "order by vhi.Vendedor, vhi.Aula";

// The aliases carry the names of the slot fields, which lets cCamposDaMarcacao copy from query to
// slot with one name for both sides. Client, vehicle, product and user are left joins, so a
// booking without one of them, such as a slot with only a note, still comes. Both dates of the
// period are included.
const char* const cSqlMarcacoes =
    "select cva.Vendedor, v.NomeVend as lkVend01_NomeVend, cva.Data, cva.Aula, cva.Hora, cva.Pedido,\n"
    "       cva.CodClie, c.Nome as lkClie01_Nome, c.Cpf as lkClie01_CPF,\n"
    "       c.Tele as lkClie01_Tele, c.Tele2 as lkClie01_Tele2, c.Tele3 as lkClie01_Tele3,\n"
    "       cva.Placa, cv.Nome as lkCadVeiculo_Nome, cva.CodProd, cva.Numero, pr.Descr as lkProd01_Descr,\n"
    "       cva.Obs, cva.Cod_Usr, u.Nome as lkUsuario_Nome\n"
    "from Cad_VeiculoAgenda cva\n"
    "     left  join Cad_Veiculo cv on (cv.Placa=cva.Placa)\n"
    "     inner join Vend01 v on (v.Vendedor=cva.Vendedor)\n"
    "     left  join Clie01 c  on (c.CodClie=cva.CodClie)\n"
    "     left  join Prod01 pr on (pr.CodProd=cva.CodProd)\n"
    "     left  join Usuario u on (u.Codigo=cva.Cod_Usr)\n"
    "where (cva.Data Between :DATAINI and :DATAFIN)\n"
    "order by cva.Vendedor, cva.Data, cva.Aula, cva.Hora";

// The weekday columns by DayOfWeek (1 = Sunday).
const char* const cDiasDaSemana[] = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"};

// Slot fields that a booking carries besides the slot's key.
const char* const cCamposDaMarcacao[] = {"CodClie", "lkClie01_Nome", "lkClie01_CPF", "lkClie01_Tele",
                                         "lkClie01_Tele2", "lkClie01_Tele3", "Pedido", "Placa",
                                         "lkCadVeiculo_Nome", "CodProd", "Numero", "lkProd01_Descr",
                                         "Obs", "Cod_Usr", "lkUsuario_Nome"};

// Splits at each ";" and keeps empty parts, since the vehicle lists are paired by index: "A;;B"
// gives three parts, "A", "" and "B". An empty text gives one empty part, not none.
std::vector<std::string> Partes(const std::string& pTexto)
{
    std::vector<std::string> r;
    size_t inicio = 0;
    for (;;) {
        const size_t fim = pTexto.find(';', inicio);
        r.push_back(pTexto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
        if (fim == std::string::npos)
            return r;
        inicio = fim + 1;
    }
}

// The vehicle lists are cut at 900 characters one by one, so one may end before another; an index
// past its end reads as blank.
std::string Parte(const std::vector<std::string>& pLista, size_t i) { return i < pLista.size() ? pLista[i] : ""; }

int Inteiro(const std::string& pTexto)
{
    // Blank or unreadable text gives -1, which keeps it apart from a real code 0.
    return StrToIntDef(Trim(pTexto), -1);
}

// Blank numbers are skipped together with their separator, so with only the first and third filled
// the text is "first / third" and has no stray separator.
std::string TelefonesJuntos(TDataSet& ds, const std::string& pSeparador)
{
    std::string r;
    for (const char* campo : {"lkClie01_Tele", "lkClie01_Tele2", "lkClie01_Tele3"}) {
        const std::string fone = Trim(ds.FieldByName(campo).AsString());
        if (fone.empty())
            continue;
        if (!r.empty())
            r += pSeparador;
        r += core::FormataTelefone(fone, false);
    }
    return r;
}

// The slot's own fields, by name, from the current record of pOrigem; fields pOrigem lacks are left alone.
void CopiarCampos(TDataSet& pOrigem, TDataSet& pDestino)
{
    // Goes by the target's fields, so lkClie01_Telefones, which only the hour list has, is passed
    // over here and filled by that set's BeforePost.
    for (int i = 0; i < pDestino.FieldCount(); ++i) {
        TField& f = pDestino.Fields(i);
        if (TField* o = pOrigem.FindField(f.FieldName()))
            f.Value(o->Value());
    }
}

// The filter of code pFiltro on pDs, or none.
void Filtrar(TDataSet& pDs, std::function<bool(TDataSet&)> pFiltro)
{
    // The filter is off while its function changes and goes on again only with the new one in
    // place. An empty function leaves the set unfiltered.
    pDs.Filtered(false);
    pDs.OnFilterRecord = std::move(pFiltro);
    if (pDs.OnFilterRecord)
        pDs.Filtered(true);
}

// Filter that rejects each record: the view becomes empty while the data stays loaded for the next
// filter.
bool Nenhum(TDataSet&) { return false; }


// Period ends and filter dates pass through here, so a time of day in them does not affect a
// comparison of days.
TDateTime DiaDaAgenda(TDateTime d) { return core::Data_SoData(d); }

// A slot appended for the instructor and lesson number of the query's row.
void NovoSlot(TDataSet& s, TDataSet& q, bool pHorarioInstrutor, TDateTime pData)
{
    // Leaves the new record open: the caller still sets the time or the booking's fields and then
    // posts. pHorarioInstrutor tells a slot of the weekly timetable (true) from one that exists
    // only because of a booking (false).
    s.Append();
    s.FieldByName("Vendedor").AsString(q.FieldByName("Vendedor").AsString());
    s.FieldByName("lkVend01_NomeVend").AsString(q.FieldByName("lkVend01_NomeVend").AsString());
    s.FieldByName("HorarioInstrutor").AsBoolean(pHorarioInstrutor);
    s.FieldByName("Data").AsDateTime(pData);
    s.FieldByName("Aula").AsInteger(q.FieldByName("Aula").AsInteger());
}

} // namespace

// Gives the slot set and the hour list the same field names, which CopiarCampos relies on; the
// joined telephones are the one difference between them.
void AutoEscolaAgenda_CriarHorario(TMemDataSet& ds, bool pComTelefones)
{
    std::vector<TFieldDef> campos = {
        {"Vendedor", ftString, 4},        {"lkVend01_NomeVend", ftString, 50}, {"HorarioInstrutor", ftBoolean},
        {"Data", ftDate},                 {"Aula", ftSmallint},                {"Hora", ftTime},
        {"Pedido", ftString, 10},         {"CodClie", ftString, 6},            {"lkClie01_Nome", ftString, 80},
        {"lkClie01_CPF", ftString, 18},   {"lkClie01_Tele", ftString, 11},     {"lkClie01_Tele2", ftString, 11},
        {"lkClie01_Tele3", ftString, 11}, {"Placa", ftString, 8},              {"lkCadVeiculo_Nome", ftString, 80},
        {"CodProd", ftString, 5},         {"Numero", ftString, 3},             {"lkProd01_Descr", ftString, 80},
        {"Obs", ftString, 30},            {"Cod_Usr", ftInteger},              {"lkUsuario_Nome", ftString, 60},
    };
    if (pComTelefones)
        campos.push_back({"lkClie01_Telefones", ftString, 60});
    for (const TFieldDef& c : campos)
        ds.AddField(c.Name, c.DataType, c.Size);
    ds.CreateDataSet();
    // Set after CreateDataSet, when the field can be found. In this notation "nn" is minutes.
    ds.FieldByName("Hora").DisplayFormat("hh:nn");
}

// A missing time gives an empty text and midnight gives "00:00", so the two stay distinct in the
// grid.
std::string AutoEscolaAgenda_HoraTexto(TField& pHora)
{
    if (pHora.IsNull())
        return "";
    const THoraPartes h = DecodeTime(pHora.AsDateTime());
    char b[8];
    std::snprintf(b, sizeof b, "%02d:%02d", h.hora, h.minuto);
    return b;
}

std::string AutoEscolaAgenda_MsgPeriodo()
{
    // Quotes the same vAgendaMaxDias that CarregarAgenda tests, so message and limit cannot drift
    // apart.
    return "O período selecionado não poderá ser superior a '" + std::to_string(vAgendaMaxDias) + "' dias!";
}

// Position 3 gives "Agenda003_". The zero padding keeps the prefix at 10 characters, and
// AutoEscolaAgenda_PosicaoDoCampo reads the number from that fixed place.
std::string AutoEscolaAgenda_Prefixo(int pPosicao)
{
    char b[16];
    std::snprintf(b, sizeof b, "Agenda%03d_", pPosicao);
    return b;
}

int AutoEscolaAgenda_PosicaoDoCampo(const std::string& pCampo)
{
    // The length is tested first, so reading index 9 stays inside the text.
    if (pCampo.size() < 10 || pCampo.compare(0, 6, "Agenda") != 0 || pCampo[9] != '_')
        return 0;
    // Takes the three digits after "Agenda": "Agenda003_Hora" gives 3. A field such as "Vendedor",
    // or a number outside 1 to cAgendaMaxDatas, gives 0, meaning no date position.
    const int k = StrToIntDef(pCampo.substr(6, 3), 0);
    return k >= 1 && k <= cAgendaMaxDatas ? k : 0;
}

std::string AutoEscolaAgenda_TituloDia(TDateTime pData)
{
    // Three letters of the UTF-8 name; only a–z are raised, so "sáb" keeps its accented letter.
    const std::string nome = core::Data_DiaDaSemanaNome(pData);
    std::string r;
    int letras = 0;
    for (size_t i = 0; i < nome.size() && letras < 3;) {
        const unsigned char c = static_cast<unsigned char>(nome[i]);
        // Length of the UTF-8 character from its first byte, so that a letter is never cut in
        // half. The first byte of "á" is 0xC3, and 0xC3 >> 5 is 6, so two bytes are taken.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        std::string letra = nome.substr(i, n);
        if (n == 1 && c >= 'a' && c <= 'z')
            letra[0] = char(c - 'a' + 'A');
        r += letra;
        i += n;
        ++letras;
    }
    return r;
}

// Accepts "h:m" and "h:m:s" within the ranges of a day. On failure pHora is not touched, so the
// caller's value stands.
bool AutoEscolaAgenda_Hora(const std::string& pTexto, TDateTime& pHora)
{
    const std::string t = Trim(pTexto);
    int h = -1, m = -1, s = 0;
    char resto = 0;
    // The extra %c catches text after the seconds: "08:30:15x" reads four items and is refused,
    // while "08:30" reads two and "08:30:15" three.
    const int lidos = std::sscanf(t.c_str(), "%d:%d:%d%c", &h, &m, &s, &resto);
    if ((lidos != 2 && lidos != 3) || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return false;
    // sscanf also takes signs and blanks before a number and stops quietly at "08:30x"; this loop
    // refuses those forms.
    for (char c : t)
        if (c != ':' && (c < '0' || c > '9'))
            return false;
    pHora = EncodeTime(h, m, s);
    return true;
}

TColor AutoEscolaAgenda_CorCelula(int pPosicao, const std::string& pHora, bool pSelecionada)
{
    TDateTime hora = 0;
    const std::string t = Trim(pHora);
    // A slot without a time is grey whatever its position, the darker grey when selected.
    if (t.empty())
        return pSelecionada ? RGB(0xDD, 0xDD, 0xDD) : RGB(0xEE, 0xEE, 0xEE);
    // A time that cannot be read counts by its leading digits, as the hour column shows it.
    const int h = AutoEscolaAgenda_Hora(t, hora) ? DecodeTime(hora).hora : StrToIntDef(t.substr(0, 2), 0);
    // Row of the table below: 0 from 18 h on, 1 before 12 h, 2 between them.
    const int faixa = h >= 18 ? 0 : h < 12 ? 1 : 2;
    static const TColor cores[2][3][2] = {
        // even positions: evening, morning, afternoon (colour, selected)
        {{RGB(0xFF, 0xDF, 0xDF), RGB(0xFF, 0xCA, 0xCA)},
         {RGB(0xFF, 0xFF, 0xE6), RGB(0xFF, 0xFF, 0xB9)},
         {RGB(0xFF, 0xEF, 0xDF), RGB(0xFF, 0xE7, 0xCE)}},
        // odd positions
        {{RGB(0xD2, 0xE9, 0xFF), RGB(0xAE, 0xD7, 0xFF)},
         {RGB(0xF0, 0xFF, 0xE1), RGB(0xDF, 0xFF, 0xBF)},
         {RGB(0xD5, 0xFF, 0xFF), RGB(0xA8, 0xFF, 0xFF)}},
    };
    // The parity of the position switches the palette, so neighbouring dates differ. Position 3 at
    // 19:30, selected, reads cores[1][0][1], which is RGB(0xAE, 0xD7, 0xFF). The position must not
    // be negative, since it becomes an index.
    return cores[pPosicao % 2][faixa][pSelecionada ? 1 : 0];
}

TColor AutoEscolaAgenda_CorTexto(const std::string& pNome, const std::string& pObs)
{
    // Dark red marks a cell that holds a note and no client, the case in which the grid shows the
    // note instead of a name.
    return Trim(pNome).empty() && !Trim(pObs).empty() ? RGB(0x80, 0x00, 0x00) : clBlack;
}

std::vector<TAgendaColuna> AutoEscolaAgenda_Colunas(const std::vector<std::string>& pDatas)
{
    std::vector<TAgendaColuna> r;
    // Two columns per date, so three dates give six. Dates beyond cAgendaMaxDatas get none,
    // because the grid set has no fields for them. Index 0 uses prefix number 1.
    for (size_t k = 0; k < pDatas.size() && k < size_t(cAgendaMaxDatas); ++k) {
        const std::string prefixo = AutoEscolaAgenda_Prefixo(int(k) + 1);
        // Wider than the 35 of the original's small type: "hh:mm" reads whole in this program's font.
        r.push_back({prefixo + "Hora", AutoEscolaAgenda_TituloDia(core::Data_DeTextoDMA(pDatas[k])), 44});
        r.push_back({prefixo + "lkClienteObs", pDatas[k], 130});
    }
    return r;
}

// Creates the in-memory sets once; later loads only empty and refill them. The slot set has one
// record per instructor, date and lesson, the hour list repeats those that have a client, and the
// grid set has one row per instructor and lesson with a group of fields for each date.
TAutoEscolaAgenda::TAutoEscolaAgenda()
{
    cdsVend01.CriarComCampos({{"Vendedor", ftString, 4},
                              {"NomeVend", ftString, 60},
                              {"CpfVend", ftString, 18},
                              {"lkCpf", ftString, 18},
                              {"TeleVend", ftString, 11},
                              {"lkTeleVend", ftString, 18},
                              {"LojaVend", ftString, 2},
                              {"QtAulas", ftInteger},
                              {"QtVeiculos", ftInteger}});
    // Formatted copies are worked out at each post, so code that writes CpfVend or TeleVend need
    // not keep them in step.
    cdsVend01.BeforePost = [](TDataSet& ds) {
        ds.FieldByName("lkCpf").AsString(core::FormataCnpjCpf(Trim(ds.FieldByName("CpfVend").AsString())));
        ds.FieldByName("lkTeleVend").AsString(core::FormataTelefone(ds.FieldByName("TeleVend").AsString(), false));
    };
    cdsVend01Veiculos.CriarComCampos({{"lkPlaca", ftString, 10},
                                      {"Vendedor", ftString, 4},
                                      {"Placa", ftString, 8},
                                      {"UF", ftString, 2},
                                      {"Nome", ftString, 80},
                                      {"TVeiculo", ftSmallint},
                                      {"lkTVeiculoDescricao", ftString, 40},
                                      {"Cambio", ftSmallint},
                                      {"lkCambio", ftString, 80}});
    // The handler keeps this pointer and is therefore tied to the address of the object that
    // created it. The two name functions are optional: without them, or with an empty answer, the
    // description is "?".
    cdsVend01Veiculos.BeforePost = [this](TDataSet& ds) {
        ds.FieldByName("lkPlaca").AsString(core::FormataPlaca(nullptr, ds.FieldByName("Placa").AsString(), false));
        const std::string tipo = NomeTipoVeiculo ? NomeTipoVeiculo(ds.FieldByName("TVeiculo").AsInteger()) : "";
        ds.FieldByName("lkTVeiculoDescricao").AsString(tipo.empty() ? "?" : tipo);
        const std::string cambio = NomeCambio ? NomeCambio(ds.FieldByName("Cambio").AsInteger()) : "";
        ds.FieldByName("lkCambio").AsString(cambio.empty() ? "?" : cambio);
    };
    AutoEscolaAgenda_CriarHorario(cdsCadVeiculoAgendaTmp, false);
    AutoEscolaAgenda_CriarHorario(cdsCadVeiculoAgendaHorario, true);
    cdsCadVeiculoAgendaHorario.BeforePost = [](TDataSet& ds) {
        ds.FieldByName("lkClie01_Telefones").AsString(TelefonesJuntos(ds, " / "));
    };
    cdsCadVeiculoAgenda.AddField("Vendedor", ftString, 4);
    cdsCadVeiculoAgenda.AddField("Aula", ftInteger);
    // Fields for the largest number of dates are made up front, so a new period changes which
    // groups are used and not the structure of the set.
    for (int k = 1; k <= cAgendaMaxDatas; ++k) {
        const std::string p = AutoEscolaAgenda_Prefixo(k);
        cdsCadVeiculoAgenda.AddField(p + "Data", ftDate);
        cdsCadVeiculoAgenda.AddField(p + "Hora", ftString, 5);
        cdsCadVeiculoAgenda.AddField(p + "lkClie01_Nome", ftString, 80);
        cdsCadVeiculoAgenda.AddField(p + "Obs", ftString, 30);
        cdsCadVeiculoAgenda.AddField(p + "lkClienteObs", ftString, 80);
    }
    cdsCadVeiculoAgenda.CreateDataSet();
    cdsCadVeiculoAgenda.BeforePost = [this](TDataSet& ds) {
        // Only the groups of dates now loaded are filled, so vTVListAgendaData must be complete
        // before a grid row is posted.
        for (size_t k = 1; k <= vTVListAgendaData.size() && k <= size_t(cAgendaMaxDatas); ++k) {
            const std::string p = AutoEscolaAgenda_Prefixo(int(k));
            const std::string nome = ds.FieldByName(p + "lkClie01_Nome").AsString();
            // The visible cell text is the client's name, or the note when there is no client.
            ds.FieldByName(p + "lkClienteObs").AsString(!Trim(nome).empty() ? nome
                                                                             : ds.FieldByName(p + "Obs").AsString());
        }
    };
}

std::string TAutoEscolaAgenda::VendedorAtual()
{
    // Follows the current row of the instructor list under its filter. The empty answer means no
    // instructor, and the filters below then show nothing.
    return cdsVend01.IsEmpty() ? std::string() : cdsVend01.FieldByName("Vendedor").AsString();
}

void TAutoEscolaAgenda::LimparAgenda()
{
    vTVListAgendaData.clear();
    for (TClientDataSet* ds : {&cdsCadVeiculoAgenda, &cdsCadVeiculoAgendaHorario, &cdsCadVeiculoAgendaTmp}) {
        // Filter and index go before the emptying, so the next load works on the whole set in
        // plain insertion order. The instructor and vehicle lists are left as they are.
        Filtrar(*ds, nullptr);
        ds->IndexFieldNames("");
        ds->EmptyDataSet();
    }
}

TAgendaCarga TAutoEscolaAgenda::CarregarInstrutores(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin)
{
    vTVListTVeiculos.clear();
    vTVListVendedor.clear();
    Filtrar(cdsVend01, nullptr);
    Filtrar(cdsVend01Veiculos, nullptr);
    cdsVend01.EmptyDataSet();
    cdsVend01Veiculos.EmptyDataSet();
    LimparAgenda();

    TIBCQuery q(pBanco);
    // The old data has already been cleared, so a failure here leaves the lists empty rather than
    // showing the previous content.
    if (!core::Sql_Abrir(q, cSqlInstrutores, core::TSqlParametros{}, true))
        return TAgendaCarga::Falhou;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string vendedor = q.FieldByName("Vendedor").AsString();
        const auto placas = Partes(q.FieldByName("ListaPlaca").AsString());
        const auto ufs = Partes(q.FieldByName("ListaUF").AsString());
        const auto nomes = Partes(q.FieldByName("ListaNome").AsString());
        const auto tipos = Partes(q.FieldByName("ListaTVeiculo").AsString());
        const auto cambios = Partes(q.FieldByName("ListaCambio").AsString());
        // vTVListTVeiculos and vTVListVendedor run in parallel: a type and the codes of the
        // instructors who have it. Instructor 0001 with "1;2" and then 0002 with "2" give types 1
        // and 2 with "0001" and "0001,0002".
        for (const std::string& tipo : tipos) {
            size_t i = 0;
            while (i < vTVListTVeiculos.size() && vTVListTVeiculos[i] != tipo)
                ++i;
            if (i == vTVListTVeiculos.size()) {
                vTVListTVeiculos.push_back(tipo);
                vTVListVendedor.push_back(vendedor);
            } else if (("," + vTVListVendedor[i] + ",").find("," + vendedor + ",") == std::string::npos)
                vTVListVendedor[i] += "," + vendedor;
        }
        // Guards against a second row for an instructor already in the list.
        if (!cdsVend01.Locate("Vendedor", vendedor)) {
            cdsVend01.Append();
            for (const char* c : {"Vendedor", "NomeVend", "CpfVend", "LojaVend", "TeleVend", "QtAulas", "QtVeiculos"})
                cdsVend01.FieldByName(c).Value(q.FieldByName(c).Value());
            cdsVend01.Post();
        }
        // One vehicle per instructor and vehicle type: the first of the list.
        for (size_t i = 0; i < placas.size(); ++i) {
            const int tipo = Inteiro(Parte(tipos, i));
            // The query lists the plates in order, so the vehicle kept for a type is the one with
            // the lowest plate. Types that cannot be read share the code -1 and count as one type.
            if (cdsVend01Veiculos.Locate("Vendedor;TVeiculo", TValores{vendedor, tipo}))
                continue;
            cdsVend01Veiculos.Append();
            cdsVend01Veiculos.FieldByName("Vendedor").AsString(vendedor);
            cdsVend01Veiculos.FieldByName("Placa").AsString(placas[i]);
            cdsVend01Veiculos.FieldByName("UF").AsString(Parte(ufs, i));
            cdsVend01Veiculos.FieldByName("Nome").AsString(Parte(nomes, i));
            cdsVend01Veiculos.FieldByName("TVeiculo").AsInteger(tipo);
            cdsVend01Veiculos.FieldByName("Cambio").AsInteger(Inteiro(Parte(cambios, i)));
            cdsVend01Veiculos.Post();
        }
    }
    const TAgendaCarga r = CarregarAgenda(pBanco, pDataIni, pDataFin);
    // A refused or failed agenda ends here with the instructors loaded; the caller learns which it
    // was from the result.
    if (r != TAgendaCarga::Carregada)
        return r;
    // Goes back to all vehicle types. With an empty instructor list this call returns before it
    // reaches the agenda, hence the separate FiltrarAgenda below.
    FiltrarInstrutores(std::nullopt);
    cdsVend01.First();
    FiltrarAgenda();
    return r;
}

// Spreads the weekly timetable over the dates of the period. It runs before CarregarMarcacoes,
// which lays the bookings over the slots made here.
bool TAutoEscolaAgenda::CarregarHorariosSemanais(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin)
{
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, cSqlHorarios, core::TSqlParametros{}, true))
        return false;
    TClientDataSet& s = cdsCadVeiculoAgendaTmp;
    // Adding 1 to a TDateTime is one day. Both ends are included, so equal dates give one pass.
    for (TDateTime d = DiaDaAgenda(pDataIni); d <= DiaDaAgenda(pDataFin); d += 1) {
        const std::string texto = core::Data_Texto(d);
        // The place of a date in this list, plus one, is the number of its field group in the
        // grid. A date is listed even when nobody teaches on it.
        if (std::find(vTVListAgendaData.begin(), vTVListAgendaData.end(), texto) == vTVListAgendaData.end())
            vTVListAgendaData.push_back(texto);
        // DayOfWeek counts from 1 and the array from 0: a Wednesday is 4 and reads index 3,
        // "Quarta".
        const char* coluna = cDiasDaSemana[DayOfWeek(d) - 1];
        // The query is opened once and walked again from its first row for each date, reading a
        // different weekday column.
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string celula = Trim(q.FieldByName(coluna).AsString());
            if (celula.empty())
                continue;
            const std::string vendedor = q.FieldByName("Vendedor").AsString();
            const int aula = q.FieldByName("Aula").AsInteger();
            // For a repeated instructor, date and lesson the first row with a time stands and
            // later ones are skipped.
            if (s.Locate("Vendedor;Data;Aula", TValores{vendedor, TValor::Data(d), aula}))
                continue;
            NovoSlot(s, q, true, d);
            // A weekly time that is not a time of day leaves the slot without one (grey, bookable).
            TDateTime hora = 0;
            if (AutoEscolaAgenda_Hora(celula, hora))
                s.FieldByName("Hora").AsDateTime(hora);
            s.Post();
        }
    }
    return true;
}

bool TAutoEscolaAgenda::CarregarMarcacoes(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin)
{
    TIBCQuery q(pBanco);
    const core::TSqlParametros par{{"DATAINI", TValor::Data(DiaDaAgenda(pDataIni))}, {"DATAFIN", TValor::Data(DiaDaAgenda(pDataFin))}};
    if (!core::Sql_Abrir(q, cSqlMarcacoes, par, true))
        return false;
    TClientDataSet& s = cdsCadVeiculoAgendaTmp;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string vendedor = q.FieldByName("Vendedor").AsString();
        const TDateTime data = q.FieldByName("Data").AsDateTime();
        const int aula = q.FieldByName("Aula").AsInteger();
        // A booking on a timetable slot completes that slot; one outside the timetable gets a slot
        // of its own, marked as not coming from it.
        if (s.Locate("Vendedor;Data;Aula", TValores{vendedor, TValor::Data(data), aula}))
            s.Edit();
        else
            NovoSlot(s, q, false, data);
        TDateTime hora = 0;
        // The booking's own time replaces the weekly one; if it cannot be read, the weekly time
        // remains.
        if (AutoEscolaAgenda_Hora(q.FieldByName("Hora").AsString(), hora))
            s.FieldByName("Hora").AsDateTime(hora);
        for (const char* c : cCamposDaMarcacao)
            s.FieldByName(c).Value(q.FieldByName(c).Value());
        s.Post();
        // Needs the slot just posted as the current record, so it follows Post directly.
        HorarioAtualizar();
    }
    return true;
}

// All or nothing: the agenda is either loaded completely or left empty, and the result tells
// refusal, failure and success apart.
TAgendaCarga TAutoEscolaAgenda::CarregarAgenda(TIBCConnection& pBanco, TDateTime pDataIni, TDateTime pDataFin)
{
    // Measured as the difference between the two days, so the same day at both ends counts 0. The
    // test comes before LimparAgenda, so a refused period does not disturb the agenda already
    // loaded.
    if (DiaDaAgenda(pDataFin) - DiaDaAgenda(pDataIni) > vAgendaMaxDias)
        return TAgendaCarga::PeriodoRecusado;
    LimparAgenda();
    TClientDataSet* fontes[] = {&cdsCadVeiculoAgenda, &cdsCadVeiculoAgendaHorario, &cdsCadVeiculoAgendaTmp};
    // Keeps bound controls from following each record during the load. Each set is enabled again
    // below on success and on failure alike.
    for (TClientDataSet* ds : fontes)
        ds->DisableControls();
    bool ok = false;
    try {
        ok = CarregarHorariosSemanais(pBanco, pDataIni, pDataFin) && CarregarMarcacoes(pBanco, pDataIni, pDataFin);
        if (ok) {
            // Sorted only after loading, and before MontarAgenda walks the slots.
            cdsCadVeiculoAgendaTmp.IndexFieldNames("Vendedor;Data;Aula");
            MontarAgenda();
            cdsCadVeiculoAgenda.IndexFieldNames("Vendedor;Aula");
        }
    } catch (...) {
        ok = false;
    }
    // Drops what a half-finished load left, the list of dates included.
    if (!ok)
        LimparAgenda();
    for (TClientDataSet* ds : fontes)
        ds->EnableControls();
    if (!ok)
        return TAgendaCarga::Falhou;
    FiltrarAgenda();
    cdsCadVeiculoAgendaTmp.First();
    return TAgendaCarga::Carregada;
}

// Turns slots into grid rows: the slot of instructor 0001, second date, lesson 3 at 08:00 goes to
// row (0001, 3), with "08:00" in Agenda002_Hora. Slots of other dates with the same instructor and
// lesson fill other groups of that row. The slot set must be unfiltered here, or the hidden
// instructors would get no rows.
void TAutoEscolaAgenda::MontarAgenda()
{
    TClientDataSet& a = cdsCadVeiculoAgenda;
    TClientDataSet& s = cdsCadVeiculoAgendaTmp;
    a.EmptyDataSet();
    for (s.First(); !s.Eof(); s.Next()) {
        const std::string vendedor = s.FieldByName("Vendedor").AsString();
        const int aula = s.FieldByName("Aula").AsInteger();
        if (a.Locate("Vendedor;Aula", TValores{vendedor, aula}))
            a.Edit();
        else {
            a.Append();
            a.FieldByName("Vendedor").AsString(vendedor);
            a.FieldByName("Aula").AsInteger(aula);
        }
        const std::string data = s.FieldByName("Data").AsString();
        // Dates are matched as text, so the field's AsString and the core::Data_Texto used to fill
        // the list must write a date alike; without a match the row gets no data for that slot.
        const auto it = std::find(vTVListAgendaData.begin(), vTVListAgendaData.end(), data);
        if (it != vTVListAgendaData.end()) {
            const std::string p = AutoEscolaAgenda_Prefixo(int(it - vTVListAgendaData.begin()) + 1);
            a.FieldByName(p + "Data").AsDateTime(s.FieldByName("Data").AsDateTime());
            a.FieldByName(p + "Hora").AsString(AutoEscolaAgenda_HoraTexto(s.FieldByName("Hora")));
            a.FieldByName(p + "lkClie01_Nome").AsString(s.FieldByName("lkClie01_Nome").AsString());
            a.FieldByName(p + "Obs").AsString(s.FieldByName("Obs").AsString());
        }
        // Posting fires BeforePost, which works out the text of the visible cells.
        a.Post();
    }
}

void TAutoEscolaAgenda::FiltrarInstrutores(std::optional<int> pTVeiculo)
{
    // Empty and unfiltered means there is no data. Empty under a filter must go on, or a type
    // without instructors would leave the list empty for good.
    if (cdsVend01.IsEmpty() && !cdsVend01.Filtered()) {
        FiltrarVeiculos(pTVeiculo);
        return;
    }
    if (!pTVeiculo)
        Filtrar(cdsVend01, nullptr);
    else {
        std::string lista;
        // Compared as numbers, because the list holds the types as text.
        for (size_t i = 0; i < vTVListTVeiculos.size(); ++i)
            if (Inteiro(vTVListTVeiculos[i]) == *pTVeiculo)
                lista = "," + vTVListVendedor[i] + ",";
        if (lista.empty())
            Filtrar(cdsVend01, Nenhum);
        else
            Filtrar(cdsVend01, [lista](TDataSet& ds) {
                // The commas around both sides make whole codes match: ",12," is not found in
                // ",123,".
                return lista.find("," + ds.FieldByName("Vendedor").AsString() + ",") != std::string::npos;
            });
    }
    // Moving to the first row sets the current instructor, which the vehicle and agenda filters
    // below read; the order of these calls matters.
    cdsVend01.First();
    FiltrarVeiculos(pTVeiculo);
    FiltrarAgenda();
}

void TAutoEscolaAgenda::FiltrarVeiculos(std::optional<int> pTVeiculo)
{
    if (cdsVend01Veiculos.IsEmpty() && !cdsVend01Veiculos.Filtered())
        return;
    // The code is copied into the filter, so moving to another instructor does not change the view
    // until the filter is set again.
    const std::string vendedor = VendedorAtual();
    if (vendedor.empty())
        Filtrar(cdsVend01Veiculos, Nenhum);
    else
        Filtrar(cdsVend01Veiculos, [vendedor, pTVeiculo](TDataSet& ds) {
            return ds.FieldByName("Vendedor").AsString() == vendedor &&
                   (!pTVeiculo || ds.FieldByName("TVeiculo").AsInteger() == *pTVeiculo);
        });
    cdsVend01Veiculos.First();
}

// Limits grid and slots to the current instructor, then sets the hour list by the grid's new
// current row. It has to run again whenever the current instructor changes.
void TAutoEscolaAgenda::FiltrarAgenda()
{
    const std::string vendedor = VendedorAtual();
    for (TClientDataSet* ds : {&cdsCadVeiculoAgenda, &cdsCadVeiculoAgendaTmp}) {
        if (ds->IsEmpty() && !ds->Filtered())
            continue;
        if (vendedor.empty())
            Filtrar(*ds, Nenhum);
        else
            Filtrar(*ds, [vendedor](TDataSet& d) { return d.FieldByName("Vendedor").AsString() == vendedor; });
        ds->First();
    }
    // Position 0 names no date, so FiltrarHorarios falls back to the first one.
    FiltrarHorarios(0);
}

void TAutoEscolaAgenda::FiltrarHorarios(int pPosicao)
{
    TClientDataSet& h = cdsCadVeiculoAgendaHorario;
    if (h.IsEmpty() && !h.Filtered())
        return;
    if (VendedorAtual().empty() || cdsCadVeiculoAgenda.IsEmpty() || vTVListAgendaData.empty()) {
        Filtrar(h, Nenhum);
        return;
    }
    // Positions count from 1; one outside the loaded dates is taken as the first.
    const size_t k = pPosicao >= 1 && size_t(pPosicao) <= vTVListAgendaData.size() ? size_t(pPosicao) : 1;
    const TDateTime data = core::Data_DeTextoDMA(vTVListAgendaData[k - 1]);
    const int aula = cdsCadVeiculoAgenda.FieldByName("Aula").AsInteger();
    // The instructor takes no part in this filter, so the list shows the bookings of all
    // instructors for that date and lesson.
    Filtrar(h, [data, aula](TDataSet& ds) {
        return DiaDaAgenda(ds.FieldByName("Data").AsDateTime()) == DiaDaAgenda(data) && ds.FieldByName("Aula").AsInteger() == aula;
    });
    h.First();
}

// Moves the slot set to the record behind a grid cell, given by the grid's current row and the
// date position. A position outside the dates gives false here, with no fallback to the first
// date.
bool TAutoEscolaAgenda::LocalizarHorario(int pPosicao)
{
    if (pPosicao < 1 || size_t(pPosicao) > vTVListAgendaData.size() || cdsCadVeiculoAgenda.IsEmpty())
        return false;
    const std::string vendedor = VendedorAtual();
    if (vendedor.empty())
        return false;
    const TDateTime data = core::Data_DeTextoDMA(vTVListAgendaData[size_t(pPosicao) - 1]);
    const int aula = cdsCadVeiculoAgenda.FieldByName("Aula").AsInteger();
    return cdsCadVeiculoAgendaTmp.Locate("Vendedor;Data;Aula", TValores{vendedor, TValor::Data(data), aula});
}

// Brings the hour list in line with the slot set's current record by removing its row and adding
// it afresh.
void TAutoEscolaAgenda::HorarioAtualizar()
{
    TClientDataSet& s = cdsCadVeiculoAgendaTmp;
    TClientDataSet& h = cdsCadVeiculoAgendaHorario;
    // The hour list's own filter stays; the row is looked for among all rows.
    const bool filtrada = h.Filtered();
    // With the filter on, Locate would miss a row of another date or lesson, and the slot would
    // end up in the list twice.
    h.Filtered(false);
    const TValores chave{s.FieldByName("Vendedor").AsString(), TValor::Data(s.FieldByName("Data").AsDateTime()),
                         s.FieldByName("Aula").AsInteger()};
    while (h.Locate("Vendedor;Data;Aula", chave))
        h.Delete();
    // Only slots with a client belong in the list, so a cancelled booking or a slot with just a
    // note is removed and not added back.
    if (!Trim(s.FieldByName("CodClie").AsString()).empty()) {
        h.Append();
        CopiarCampos(s, h);
        h.Post();
    }
    if (filtrada && h.OnFilterRecord)
        h.Filtered(true);
}

void TAutoEscolaAgenda::PosicionarAgenda(const std::string& pVendedor, int pAula)
{
    // When no such row exists the cursor may stay on another one, so AulaMarcacaoAplicar compares
    // the key before it writes.
    cdsCadVeiculoAgenda.Locate("Vendedor;Aula", TValores{pVendedor, pAula});
}

// Applies one operation to the slots, the hour list and, for a valid position, the grid cell. The
// result tells AutoEscolaAgenda_AplicarContadores which item's counters move and by how much.
TAulaAplicada TAutoEscolaAgenda::AulaMarcacaoAplicar(TDataSet& pSlot, TAulaOperacao pOperacao, int pPosicao)
{
    TAulaAplicada r;
    TClientDataSet& s = cdsCadVeiculoAgendaTmp;
    const std::string vendedor = pSlot.FieldByName("Vendedor").AsString();
    const int aula = pSlot.FieldByName("Aula").AsInteger();
    // The slot is found by its key and not by the cursor; if it is no longer loaded, nothing
    // changes and the default result returns.
    if (!s.Locate("Vendedor;Data;Aula", TValores{vendedor, TValor::Data(pSlot.FieldByName("Data").AsDateTime()), aula}))
        return r;
    // Read before the edit: cancelling overwrites these fields, and the counters need the item the
    // lesson belonged to.
    const TAulaItem anterior{s.FieldByName("Pedido").AsString(), s.FieldByName("CodClie").AsString(),
                             s.FieldByName("CodProd").AsString(), s.FieldByName("Numero").AsString()};
    if (pOperacao == TAulaOperacao::Nenhuma)
        return r;
    s.Edit();
    // A slot closed for lessons takes only the note and its user. No client's lesson moves, so
    // Variacao and Item keep their defaults.
    if (pOperacao == TAulaOperacao::NaoHaveraAula) {
        for (const char* c : {"Obs", "Cod_Usr", "lkUsuario_Nome"})
            s.FieldByName(c).Value(pSlot.FieldByName(c).Value());
    } else {
        for (const char* c : cCamposDaMarcacao)
            s.FieldByName(c).Value(pSlot.FieldByName(c).Value());
        // Marking counts +1 on the new item; any other operation that reaches this point counts -1
        // on the item held before.
        r.Variacao = pOperacao == TAulaOperacao::Marcar ? 1 : -1;
        r.Item = pOperacao == TAulaOperacao::Marcar
                     ? TAulaItem{s.FieldByName("Pedido").AsString(), s.FieldByName("CodClie").AsString(),
                                 s.FieldByName("CodProd").AsString(), s.FieldByName("Numero").AsString()}
                     : anterior;
    }
    s.Post();
    HorarioAtualizar();
    if (pPosicao >= 1 && size_t(pPosicao) <= vTVListAgendaData.size()) {
        // The grid returns to the row it was on, so applying the change does not move the user's
        // place.
        const auto marca = cdsCadVeiculoAgenda.GetBookmark();
        PosicionarAgenda(vendedor, aula);
        // Without this test a failed search would write the name into whichever row is current.
        // Only name and note are written; the cell's time stays as loaded.
        if (cdsCadVeiculoAgenda.FieldByName("Vendedor").AsString() == vendedor &&
            cdsCadVeiculoAgenda.FieldByName("Aula").AsInteger() == aula) {
            const std::string p = AutoEscolaAgenda_Prefixo(pPosicao);
            cdsCadVeiculoAgenda.Edit();
            cdsCadVeiculoAgenda.FieldByName(p + "lkClie01_Nome").AsString(pSlot.FieldByName("lkClie01_Nome").AsString());
            cdsCadVeiculoAgenda.FieldByName(p + "Obs").AsString(pSlot.FieldByName("Obs").AsString());
            cdsCadVeiculoAgenda.Post();
        }
        cdsCadVeiculoAgenda.GotoBookmark(marca);
    }
    return r;
}

void AutoEscolaAgenda_AplicarContadores(TDataSet& pItens, TDataSet& pAtividades, const TAulaAplicada& pAplicada)
{
    // No variation means no lesson was marked or released, so both lists stay untouched.
    if (pAplicada.Variacao == 0 || pItens.IsEmpty())
        return;
    const int marcaItem = pItens.GetBookmark();
    const TAulaItem& i = pAplicada.Item;
    // When the item is not in the list, the cursor is put back and the activity totals are not
    // changed either.
    if (!pItens.Locate("Pedido;CodClie;CodProd;Numero", TValores{i.Pedido, i.CodClie, i.CodProd, i.Numero})) {
        pItens.GotoBookmark(marcaItem);
        return;
    }
    const auto mover = [&pAplicada](TDataSet& ds) {
        ds.Edit();
        const int marcadas = ds.FieldByName("AulasMarcadas").AsInteger() + pAplicada.Variacao;
        const int naoMarcadas = ds.FieldByName("AulasNaoMarcadas").AsInteger() - pAplicada.Variacao;
        ds.FieldByName("AulasMarcadas").AsInteger(marcadas);
        ds.FieldByName("AulasNaoMarcadas").AsInteger(naoMarcadas);
        // What one counter gains the other loses, so the total holds: from 3 marked and 7 not,
        // marking gives 4 and 6, still 10.
        ds.FieldByName("AulasTotal").AsInteger(marcadas + naoMarcadas);
        ds.Post();
    };
    // Read while the cursor is still on the item; after the return to the bookmark these fields
    // would belong to another row.
    const TValores atividade{pItens.FieldByName("CodClie").AsString(), pItens.FieldByName("TVeiculo").AsInteger()};
    mover(pItens);
    pItens.GotoBookmark(marcaItem);
    const int marcaAtividade = pAtividades.GetBookmark();
    // The same shift goes to the client's total for that vehicle type, if there is one. Its two
    // counters move by opposite amounts, so their sum does not change.
    if (pAtividades.Locate("CodClie;TVeiculo", atividade)) {
        pAtividades.Edit();
        pAtividades.FieldByName("AulasMarcadas").AsInteger(pAtividades.FieldByName("AulasMarcadas").AsInteger() +
                                                            pAplicada.Variacao);
        pAtividades.FieldByName("AulasNaoMarcadas")
            .AsInteger(pAtividades.FieldByName("AulasNaoMarcadas").AsInteger() - pAplicada.Variacao);
        pAtividades.Post();
    }
    pAtividades.GotoBookmark(marcaAtividade);
}

} // namespace encomendas
