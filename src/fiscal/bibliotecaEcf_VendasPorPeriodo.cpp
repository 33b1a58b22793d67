// bibliotecaEcf_VendasPorPeriodo.cpp
#include "fiscal/bibliotecaEcf_VendasPorPeriodo.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/bibliotecaEcf_MovimentoPorECF.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"
#include <initializer_list>
#include <utility>
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"

namespace fiscal {

// The constructor does not fill this pointer; the destructor sets it back to null when it points
// to the instance being destroyed.
TFBibliotecaEcf_VendasPorPeriodo* FBibliotecaEcf_VendasPorPeriodo = nullptr;

namespace {

// Conv5795 puts this between records, so its text has none after the last one; Ato0908 ends each
// line with it.
constexpr const char* kVppCrLf = "\r\n";

// Adds the separator only when there is already text, so the first record gets none in front. An
// empty pLinha after existing text would leave a blank line, which is why Conv5795 skips empty
// parts.
void VppJuntar(std::string& pTexto, const std::string& pLinha)
{
    if (!pTexto.empty())
        pTexto += kVppCrLf;
    pTexto += pLinha;
}

std::string VppData(TDateTime d) { return MovimentoPorECF_Data(d); }

// The rate column of the station: the interstate one when the switch is on.
std::string VppColunaAliquota()
{
    // Every query that uses this column must have PROD01 under the alias pr. A null rate becomes
    // 0, which the Conv5795 records then write as "I".
    return shell::vCfg_ALIQUOTA != 0 ? "coalesce(pr.ICMI, 0)" : "coalesce(pr.PRODICM, 0)";
}

// The period's fiscal sales of the station's store: orders with a coupon and its printer's day.
const char* kVppVendasFiscais =
    " from PEDI01 p join AC_ECF_PEDI01 a on a.PEDIDO = p.PEDIDO "
    "join AC_ECF_DIA d on d.DATAMOV = p.DATA and d.CODIGO = a.CODIGO_ECF "
    "join AC_ECF e on e.CODIGO = a.CODIGO_ECF ";
// Both ends of the period are included, and orders with a null or empty NF are left out. Needs
// :LOJA, :INICIO and :FIM, which VppPeriodo supplies.
const char* kVppFiltro =
    " where coalesce(p.NF, '') <> '' and p.TIPO = '1' and p.LOJA = :LOJA and p.DATA between :INICIO and :FIM ";

// Ends in a join, before any where, so that kVppFiltro can follow. It provides the aliases m and
// pr that the rate column and the sums use; an item whose product is not in PROD01 drops out.
std::string VppComItens()
{
    return std::string(kVppVendasFiscais) +
           "join MOVI01 m on m.PEDIDO = p.PEDIDO and m.TIPO = '1' join PROD01 pr on pr.CODPROD = m.CODPROD ";
}

// The cast to int drops the time of day, so the limits compare as whole days.
core::TSqlParametros VppPeriodo(TDateTime pInicio, TDateTime pFim)
{
    return {{"LOJA", shell::vCfg_LOJA}, {"INICIO", TValor::Data(int(pInicio))}, {"FIM", TValor::Data(int(pFim))}};
}

// A query that fails to open ends the whole generation through Abort, so callers go straight on to
// read rows without testing a result.
void VppAbrir(TIBCQuery& q, const std::string& sql, const core::TSqlParametros& parametros)
{
    if (!core::Sql_Abrir(q, sql, parametros))
        Abort();
}

// A null, such as a sum over no rows, counts as zero, so the sums and formatters never have to
// deal with it.
Currency VppMoeda(TIBCQuery& q, const char* nome)
{
    TField& f = q.FieldByName(nome);
    return f.IsNull() ? Currency() : f.AsCurrency();
}

std::string VppTexto(TIBCQuery& q, const char* nome) { return q.FieldByName(nome).AsString(); }

} // namespace

std::string Conv5795_Alfa(const std::string& pTexto, int pLargura)
{
    return core::CompletaEspacos(pTexto, "D", pLargura);
}

// Where a column must have an exact width and the value may be longer, the callers cut the result
// themselves, as with the phone and the CRO.
std::string Conv5795_Num(const std::string& pTexto, int pLargura) { return core::Str_ZerosAEsquerda(pTexto, pLargura); }

// Bruto holds ten-thousandths, so dividing by 100 gives cents, with the rest cut and not rounded:
// 12.3456 is 123456 and gives 1234.
std::string Conv5795_Centavos(Currency pValor, int pLargura)
{
    return Conv5795_Num(std::to_string(pValor.Bruto() / 100), pLargura);
}

// Three decimals, used for quantities: 1.5 is 15000 in Bruto and gives 1500. A fourth decimal is
// cut.
std::string Conv5795_Milesimos(Currency pValor, int pLargura)
{
    return Conv5795_Num(std::to_string(pValor.Bruto() / 10), pLargura);
}

// Four columns in all cases. Zero gives "I" and a rate of exactly 1 gives "F"; others go in
// hundredths, so 18 is 180000 in Bruto and gives "1800", and 7 gives "0700".
std::string Conv5795_CodigoAliquota(Currency pAliquota)
{
    if (pAliquota.Bruto() == 0)
        return "I   ";
    if (pAliquota.Bruto() == 10000)
        return "F   ";
    return Conv5795_Num(std::to_string(pAliquota.Bruto() / 100), 4);
}

int64_t Conv5795_IcmsCentavos(Currency pValor, Currency pAliquota)
{
    // both in ten-thousandths
    return int64_t(__int128(pValor.Bruto()) * pAliquota.Bruto() / 100000000);
}

TFBibliotecaEcf_VendasPorPeriodo::TFBibliotecaEcf_VendasPorPeriodo(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaEcf_VendasPorPeriodo");
    // The bookkeeping file's accountant and the CPF of a store without CNPJ are the station's settings.
    TAto0908Contador& k = Ato0908_Contador;
    // Each pair ties the end of a setting's name to the field it fills, so "Crc" is read from
    // Ato0908_ContadorCrc. A new accountant field needs only a new pair here.
    for (auto& [nome, campo] : std::initializer_list<std::pair<const char*, std::string*>>{
             {"Nome", &k.nome}, {"Cpf", &k.cpf}, {"Crc", &k.crc}, {"Cnpj", &k.cnpj}, {"Cep", &k.cep},
             {"Endereco", &k.endereco}, {"Numero", &k.numero}, {"Complemento", &k.complemento},
             {"Bairro", &k.bairro}, {"Telefone", &k.telefone}})
        *campo = Registro_EstacaoTexto(std::string("Ato0908_Contador") + nome, "");
    // Goes into record 0000 only when the store's CNPJ is empty.
    Ato0908_Cpf = Registro_EstacaoTexto("Ato0908_Cpf", "");
}

// The test keeps the global pointer intact when the instance being destroyed is not the one it
// points to.
TFBibliotecaEcf_VendasPorPeriodo::~TFBibliotecaEcf_VendasPorPeriodo()
{
    if (FBibliotecaEcf_VendasPorPeriodo == this)
        FBibliotecaEcf_VendasPorPeriodo = nullptr;
}

// Builds the fixed-width file: records 10 and 11, then the 60s, the 75s and the closing 90. With
// every field at its width, each record has 126 columns. The order of the calls matters: the first
// leaves the store's padded CNPJ and IE, and the next two leave their line counts, all of which
// Conv5795_Tp90 reads.
std::string TFBibliotecaEcf_VendasPorPeriodo::Conv5795(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    std::string texto = Conv5795_Tp10e11(pDt_Ini, pDt_Fim);
    // The braces evaluate from left to right, so the 60s are built before the 75s. A part comes
    // back empty when the period has no sales, and joining it would add a blank line.
    for (const std::string& parte : {Conv5795_Tp60(pDt_Ini, pDt_Fim), Conv5795_Tp75(pDt_Ini, pDt_Fim)})
        if (!parte.empty())
            VppJuntar(texto, parte);
    // Has to come last, because it writes the counts that the calls above set.
    VppJuntar(texto, Conv5795_Tp90());
    return texto;
}

std::string TFBibliotecaEcf_VendasPorPeriodo::Conv5795_Tp10e11(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    // Cleared before the query, so a run that aborts on opening it does not keep the previous
    // run's store.
    Conv5795_Tp10_CnpjLoja.clear();
    Conv5795_Tp10_IeLoja.clear();
    TIBCQuery& q = shell::DMMaster->Consulta;
    VppAbrir(q, "select * from LOJA01 where CODLOJA = :LOJA", {{"LOJA", shell::vCfg_LOJA}});
    std::string cnpj, ie, razao, cidade, uf, telefone, endereco, numero, bairro, cep;
    // Without a row for the store the fields stay empty, and both records are still built from
    // padding.
    if (!q.Eof()) {
        uf = VppTexto(q, "UF");
        cnpj = core::LimpaCnpj(VppTexto(q, "CNPJ"));
        ie = core::LimpaInscricaoEstadual(VppTexto(q, "INSCR"), uf);
        razao = VppTexto(q, "RAZAO_SOCIAL");
        cidade = VppTexto(q, "CIDADE");
        telefone = VppTexto(q, "TELEFONE");
        endereco = VppTexto(q, "ENDERECO");
        numero = VppTexto(q, "NUMERO");
        bairro = VppTexto(q, "BAIRRO");
        cep = VppTexto(q, "CEP");
    }
    q.Close();
    // Kept already padded, because record 90 repeats both values in the same 14 columns.
    Conv5795_Tp10_CnpjLoja = Conv5795_Alfa(cnpj, 14);
    Conv5795_Tp10_IeLoja = Conv5795_Alfa(ie, 14);
    const std::string nome = Conv5795_Alfa(razao, 35);
    // A shorter phone is filled with zeros on the left, and a longer one keeps its first 10
    // characters. The same text goes into record 10 and, widened to 12, into record 11.
    const std::string fax = Conv5795_Num(telefone, 10).substr(0, 10);
    const std::string r10 = "10" + Conv5795_Tp10_CnpjLoja + Conv5795_Tp10_IeLoja + nome + Conv5795_Alfa(cidade, 30) +
                            Conv5795_Alfa(uf, 2) + fax + VppData(pDt_Ini) + VppData(pDt_Fim) + "331";
    // A street number that is not numeric, such as "S/N", becomes 0. The name column takes the
    // first 28 characters of the 35 already padded for record 10.
    const std::string r11 = "11" + Conv5795_Alfa(endereco, 34) +
                            Conv5795_Num(std::to_string(StrToIntDef(Trim(numero), 0)), 5) + core::Espacos(22) +
                            Conv5795_Alfa(bairro, 15) + Conv5795_Alfa(cep, 8) + nome.substr(0, 28) +
                            Conv5795_Num(fax, 12);
    return r10 + kVppCrLf + r11;
}

// For each day and printer writes one 60M, then the 60A by rate, the 60D by product and the 60I by
// item; the monthly 60R follow after all the days. The day query stays open through the loop, so
// the inner queries run on a second query object and must not use Consulta.
std::string TFBibliotecaEcf_VendasPorPeriodo::Conv5795_Tp60(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    Conv5795_Tp60_Qt = 0;
    std::string texto;
    // Every 60 record goes through here, which keeps the count for record 90 equal to the lines
    // written.
    auto linha = [&](const std::string& l) {
        VppJuntar(texto, l);
        ++Conv5795_Tp60_Qt;
    };
    const std::string aliquota = VppColunaAliquota();
    const core::TSqlParametros periodo = VppPeriodo(pDt_Ini, pDt_Fim);

    TIBCQuery& dias = shell::DMMaster->Consulta;
    // The joins are inner, so a day on which the printer has no fiscal sale in the period gives no
    // 60M. The CRZ, CRO and GT_FIN are in the grouping only because they are selected beside the
    // sums.
    VppAbrir(dias,
          std::string("select p.DATA, e.CODIGO, e.NUM_FABRICACAO, e.NUM_SEQUENCIAL, d.CRZ, d.CRO, d.GT_FIN, "
                      "sum(p.BRUTO) as BRUTO, min(p.NF) as PRIMEIRO, max(p.NF) as ULTIMO") +
              kVppVendasFiscais + kVppFiltro +
              "group by p.DATA, e.CODIGO, e.NUM_FABRICACAO, e.NUM_SEQUENCIAL, d.CRZ, d.CRO, d.GT_FIN "
              "order by p.DATA, e.NUM_FABRICACAO, e.CODIGO",
          periodo);
    TIBCQuery& q = shell::DMMaster->Consulta2;
    for (; !dias.Eof(); dias.Next()) {
        const TDateTime dia = dias.FieldByName("DATA").AsDateTime();
        const std::string data = VppData(dia);
        const std::string serie = Conv5795_Num(VppTexto(dias, "NUM_FABRICACAO"), 20);
        // the gross in cents, ties to even
        const int64_t bruto = VppMoeda(dias, "BRUTO").Bruto();
        // 12.345 is 123450 in Bruto: 1234 cents and a rest of 50, and since 1234 is even it stays.
        // 12.355 gives 1235 and 50, which goes up to 1236.
        int64_t centavos = bruto / 100, resto = bruto % 100;
        // Division cuts toward zero, so a negative gross leaves a negative rest. Moving one cent
        // down brings the rest to 0..99 and lets one rounding test serve both signs: -12.345
        // becomes -1235 and 50, then -1234.
        if (resto < 0) {
            resto += 100;
            --centavos;
        }
        if (resto > 50 || (resto == 50 && centavos % 2 != 0))
            ++centavos;
        // Padding guarantees at least three characters, which the substr below needs; a longer CRO
        // keeps its last three, so "1234" goes out as "234".
        const std::string cro = Conv5795_Num(VppTexto(dias, "CRO"), 3);
        // The gross goes in rounded, as computed above, while GT_FIN is cut to cents by
        // Conv5795_Centavos.
        linha("60M" + data + serie + "001" + "2D" + Conv5795_Num(VppTexto(dias, "PRIMEIRO"), 6) +
              Conv5795_Num(VppTexto(dias, "ULTIMO"), 6) + Conv5795_Num(VppTexto(dias, "CRZ"), 6) +
              cro.substr(cro.size() - 3) + Conv5795_Num(std::to_string(centavos), 16) +
              Conv5795_Centavos(VppMoeda(dias, "GT_FIN"), 16) + core::Espacos(37));

        // the day's records of this printer only
        const core::TSqlParametros doDia{{"LOJA", shell::vCfg_LOJA},
                                         {"INICIO", TValor::Data(int(dia))},
                                         {"FIM", TValor::Data(int(dia))},
                                         {"CODIGO", dias.FieldByName("CODIGO").AsInteger()}};
        // Extends the shared filter with the printer, so :CODIGO must be bound too. doDia gives
        // the same day as start and end, which turns the between into a single day.
        const std::string filtroDoDia = std::string(kVppFiltro) + "and a.CODIGO_ECF = :CODIGO ";

        // One record per rate; "group by 1" is the rate expression, so null and zero rates fall
        // into the same "I" line.
        VppAbrir(q,
              "select " + aliquota + " as ALIQ, sum(m.QTDADE * m.PRECO) as VALOR" + VppComItens() + filtroDoDia +
                  "group by 1 order by 1",
              doDia);
        for (; !q.Eof(); q.Next())
            linha("60A" + data + serie + Conv5795_CodigoAliquota(VppMoeda(q, "ALIQ")) +
                  Conv5795_Centavos(VppMoeda(q, "VALOR"), 12) + core::Espacos(79));
        q.Close();

        // One record per product code, its number and rate. The tax is taken on the group's sum,
        // so it can differ by cents from the 60I lines: two items of 0.20 at 18 give 3 cents each
        // there, but 0.40 gives 7 here.
        VppAbrir(q,
              "select m.CODPROD || m.NUMERO as CODIGO, " + aliquota +
                  " as ALIQ, sum(m.QTDADE) as QTDADE, sum(m.QTDADE * m.PRECO) as VALOR" + VppComItens() + filtroDoDia +
                  "group by 1, 2 order by 1, 2",
              doDia);
        for (; !q.Eof(); q.Next()) {
            const Currency valor = VppMoeda(q, "VALOR"), aliq = VppMoeda(q, "ALIQ");
            const std::string centavos16 = Conv5795_Centavos(valor, 16);
            linha("60D" + data + serie + Conv5795_Alfa(VppTexto(q, "CODIGO"), 14) +
                  Conv5795_Milesimos(VppMoeda(q, "QTDADE"), 13) + centavos16 + centavos16 +
                  Conv5795_CodigoAliquota(aliq) +
                  Conv5795_Num(std::to_string(Conv5795_IcmsCentavos(valor, aliq)), 13) + core::Espacos(19));
        }
        q.Close();

        // Ordering by NF first keeps each coupon's items together, as the numbering below
        // requires. The number written is the position in this order, by code within the coupon,
        // not the stored NROITEM.
        VppAbrir(q,
              "select p.NF, m.CODPROD || m.NUMERO as CODIGO, " + aliquota +
                  " as ALIQ, m.QTDADE, m.QTDADE * m.PRECO as VALOR" + VppComItens() + filtroDoDia +
                  "order by p.NF, 2, m.NROITEM",
              doDia);
        std::string nf;
        int item = 0;
        for (; !q.Eof(); q.Next()) {
            // A change of NF starts a new coupon and restarts its numbering. The filter excludes
            // empty NFs, so the first row always enters here.
            if (VppTexto(q, "NF") != nf) {
                nf = VppTexto(q, "NF");
                item = 0;
            }
            ++item;
            const Currency valor = VppMoeda(q, "VALOR"), aliq = VppMoeda(q, "ALIQ");
            // The value is used in 13 columns and again in 12, by dropping the first digit: 12.34
            // gives "0000000001234" and "000000001234". No digit is lost while the value has at
            // most 12 digits of cents.
            const std::string valor13 = Conv5795_Centavos(valor, 13);
            linha("60I" + data + serie + "2D" + Conv5795_Num(nf, 6) + core::IntParaStrZeros(item, 3) +
                  Conv5795_Alfa(VppTexto(q, "CODIGO"), 14) + Conv5795_Milesimos(VppMoeda(q, "QTDADE"), 13) + valor13 +
                  valor13.substr(1, 12) + Conv5795_CodigoAliquota(aliq) +
                  Conv5795_Num(std::to_string(Conv5795_IcmsCentavos(valor, aliq)), 12) + core::Espacos(16));
        }
        q.Close();
    }
    dias.Close();

    // Runs once over the whole period and adds up all printers, hence the filter without :CODIGO.
    // A month that the period covers only in part gets the total of that part.
    VppAbrir(q,
          "select extract(year from p.DATA) as ANO, extract(month from p.DATA) as MES, m.CODPROD || m.NUMERO as "
          "CODIGO, " +
              aliquota + " as ALIQ, sum(m.QTDADE) as QTDADE, sum(m.QTDADE * m.PRECO) as VALOR" + VppComItens() +
              kVppFiltro + "group by 1, 2, 3, 4 order by 1, 2, 3, 4",
          periodo);
    for (; !q.Eof(); q.Next()) {
        const std::string centavos16 = Conv5795_Centavos(VppMoeda(q, "VALOR"), 16);
        // The month goes before the year: March 2024 is "032024".
        linha("60R" + core::IntParaStrZeros(q.FieldByName("MES").AsInteger(), 2) +
              core::IntParaStrZeros(q.FieldByName("ANO").AsInteger(), 4) + Conv5795_Alfa(VppTexto(q, "CODIGO"), 14) +
              Conv5795_Milesimos(VppMoeda(q, "QTDADE"), 13) + centavos16 + centavos16 +
              Conv5795_CodigoAliquota(VppMoeda(q, "ALIQ")) + core::Espacos(54));
    }
    q.Close();
    return texto;
}

// One record per distinct code, description and rate sold in the period, under the same joins and
// filter as the 60 records, so each product they mention has its 75.
std::string TFBibliotecaEcf_VendasPorPeriodo::Conv5795_Tp75(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    Conv5795_Tp75_Qt = 0;
    std::string texto;
    TIBCQuery& q = shell::DMMaster->Consulta3;
    VppAbrir(q,
          "select distinct m.CODPROD || m.NUMERO as CODIGO, pr.DESCR, " + VppColunaAliquota() + " as ALIQ" +
              VppComItens() + kVppFiltro + "order by 1, 2, 3",
          VppPeriodo(pDt_Ini, pDt_Fim));
    for (; !q.Eof(); q.Next()) {
        const Currency aliq = VppMoeda(q, "ALIQ");
        // These are the rates that Conv5795_CodigoAliquota writes as "I" and "F"; here they go as
        // "0000".
        const bool semAliquota = aliq.Bruto() == 0 || aliq.Bruto() == 10000;
        VppJuntar(texto, "75" + VppData(pDt_Ini) + VppData(pDt_Fim) + Conv5795_Alfa(VppTexto(q, "CODIGO"), 14) +
                          core::Espacos(8) + Conv5795_Alfa(VppTexto(q, "DESCR"), 53) + "UN    " + "00000" +
                          (semAliquota ? "0000" : Conv5795_Num(std::to_string(aliq.Bruto() / 100), 4)) + "00000" +
                          std::string(13, '0'));
        ++Conv5795_Tp75_Qt;
    }
    q.Close();
    return texto;
}

// Depends on the CNPJ, IE and counts left by the other Conv5795 methods, so it is only meaningful
// after them.
std::string TFBibliotecaEcf_VendasPorPeriodo::Conv5795_Tp90()
{
    std::string totais;
    // A record type with no lines is left out of the totals, while the "99" total is always
    // present.
    if (Conv5795_Tp60_Qt > 0)
        totais += "60" + Conv5795_Num(std::to_string(Conv5795_Tp60_Qt), 8);
    if (Conv5795_Tp75_Qt > 0)
        totais += "75" + Conv5795_Num(std::to_string(Conv5795_Tp75_Qt), 8);
    // The 3 stands for records 10, 11 and this 90. With 20 lines of type 60 and 5 of type 75 the
    // total is 28.
    totais += "99" + Conv5795_Num(std::to_string(Conv5795_Tp60_Qt + Conv5795_Tp75_Qt + 3), 8);
    const std::string inicio = "90" + Conv5795_Tp10_CnpjLoja + Conv5795_Tp10_IeLoja + totais;
    // Padding to 125 puts the final "1" in column 126 however many totals were written.
    return Conv5795_Alfa(inicio, 125) + "1";
}

// ---- bookkeeping file

namespace {

// Day first, "ddmmyyyy", unlike the "yyyymmdd" of VppData, so the two cannot be exchanged.
std::string VppDataAto(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    return core::IntParaStrZeros(p.dia, 2) + core::IntParaStrZeros(p.mes, 2) + core::IntParaStrZeros(p.ano, 4);
}

// A rate x value / 100 in ten-thousandths, cut below.
Currency VppIcms(Currency pValor, Currency pAliquota)
{
    // 10.01 at 18 is 100100 x 180000 / 1000000 = 18018, that is 1.8018. Four decimals are kept,
    // and the callers round when they write.
    return Currency::DeBruto(int64_t(__int128(pValor.Bruto()) * pAliquota.Bruto() / 1000000));
}

// Rounds halves away from zero: 1.005 gives 1.01 and -1.005 gives -1.01. The result is still in
// ten-thousandths, a multiple of 100.
Currency VppCentavos(Currency pValor)
{
    const int64_t b = pValor.Bruto();
    return Currency::DeBruto((b < 0 ? -((-b + 50) / 100) : (b + 50) / 100) * 100);
}

// Usable only in a query that has CLIE01 under the alias c and binds :UF with the store's state.
// The coalesce lets a null state compare as an empty one.
std::string VppCfop()
{
    return "case when coalesce(c.UF, '') = :UF then '5102' else '6102' end";
}

} // namespace

// Two decimals with a comma and no thousands separator: 1234.5 gives "1234,50".
std::string Ato0908_Valor(Currency pValor)
{
    const int64_t centavos = VppCentavos(pValor).Bruto() / 100;
    // The sign is written apart from the digits, because -0.50 divided into whole units gives 0
    // and would lose its minus.
    const int64_t a = centavos < 0 ? -centavos : centavos;
    return std::string(centavos < 0 ? "-" : "") + std::to_string(a / 100) + "," + core::IntParaStrZeros(a % 100, 2);
}

// Any rate below 1 is untaxed. From 1 up the second and third characters of the tax code decide:
// "000" is taxed, "060" is not. With a code shorter than three characters the rate alone decides.
bool Ato0908_Tributado(Currency pAliquota, const std::string& pSitTrib)
{
    if (pAliquota.Bruto() < 10000)
        return false;
    const std::string cst = Trim(pSitTrib);
    const std::string final = cst.size() >= 3 ? cst.substr(1, 2) : "";
    return final != "30" && final != "40" && final != "41" && final != "50" && final != "60";
}

// Takes from an item its share of the coupon's discount, in proportion to the coupon's gross.
Currency Ato0908_ValorLiquido(Currency pTotal, Currency pDesconto, Currency pBruto)
{
    // Avoids dividing by zero; a coupon without gross has nothing to share the discount over.
    if (pBruto.Bruto() == 0)
        return pTotal;
    // the ratio in four decimals, rounded
    const __int128 num = __int128(pDesconto.Bruto()) * 10000;
    // Adding half the divisor rounds the ratio: a discount of 1.00 on 3.00 gives 3333, or 0.3333.
    int64_t r = int64_t((num + (num >= 0 ? 1 : -1) * pBruto.Bruto() / 2) / pBruto.Bruto());
    // share: integer part of T x r x 100, in cents
    const int64_t parcela = int64_t(__int128(pTotal.Bruto()) * r / 1000000);
    // The share is in cents and goes back to ten-thousandths: an item of 10.00 at the ratio 3333
    // loses 333 cents and becomes 6.67.
    return pTotal - Currency::DeBruto(parcela * 100);
}

// Adds a code to the list that block 9 writes, in order of first appearance and from position 1.
// Repeating a code changes nothing, so it can be called inside loops. A code registered ahead of
// its lines keeps its place and is listed with 0 if none follow.
void TFBibliotecaEcf_VendasPorPeriodo::Ato0908_Registrar(const std::string& pCodigo)
{
    for (int i = 1; i <= Ato0908_cCountI; ++i)
        if (Ato0908_cBlc_LIN[size_t(i)] == pCodigo)
            return;
    // The next position must stay within the fixed list, whose last index is its size less one;
    // past that the run ends in an exception.
    if (Ato0908_cCountI + 1 >= int(Ato0908_cBlc_LIN.size()))
        throw Exception("Registros demais no arquivo: " + pCodigo);
    ++Ato0908_cCountI;
    Ato0908_cBlc_LIN[size_t(Ato0908_cCountI)] = pCodigo;
    // The lists keep the values of an earlier run, since Ato0908 resets only the position count,
    // so the slot must be zeroed here.
    Ato0908_cQTD_LIN[size_t(Ato0908_cCountI)] = 0;
}

// Counts the line under its code and returns it: code "0190" with "UN" and "Unidade" gives
// "|0190|UN|Unidade|" and CR LF. An empty field still gets its bar, which keeps the positions of
// the next ones. A line built elsewhere is missing from the totals of block 9.
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_Linha(const std::string& pCodigo,
                                                            const std::vector<std::string>& pCampos)
{
    Ato0908_Registrar(pCodigo);
    for (int i = 1; i <= Ato0908_cCountI; ++i)
        if (Ato0908_cBlc_LIN[size_t(i)] == pCodigo)
            ++Ato0908_cQTD_LIN[size_t(i)];
    std::string l = "|" + pCodigo + "|";
    for (const std::string& c : pCampos)
        l += c + "|";
    return l + kVppCrLf;
}

// Builds the bar-separated file block by block, and the order carries data: block 0 reads the
// store's state that block C uses, block C sums the tax that block E declares, and block 9 reports
// the line counts of all the others. The two resets let the same instance run again.
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    Ato0908_cCountI = 0;
    Ato0908_SomaVL_ICMS = 0;
    std::string texto = Ato0908_Bloco0(pDt_Ini, pDt_Fim);
    texto += Ato0908_BlocoC(pDt_Ini, pDt_Fim);
    texto += Ato0908_BlocoD(pDt_Ini, pDt_Fim);
    texto += Ato0908_BlocoE(pDt_Ini, pDt_Fim);
    texto += Ato0908_BlocoG(pDt_Ini, pDt_Fim);
    texto += Ato0908_BlocoH(pDt_Ini, pDt_Fim);
    texto += Ato0908_Bloco1(pDt_Ini, pDt_Fim);
    texto += Ato0908_Bloco9(pDt_Ini, pDt_Fim);
    return texto;
}

std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_Bloco0(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    // Fixes the order of these codes in block 9 and lists 0200 even when the period sold no
    // product.
    for (const char* c : {"0000", "0001", "0005", "0100", "0190", "0200", "0990"})
        Ato0908_Registrar(c);
    TIBCQuery& q = shell::DMMaster->Consulta;
    VppAbrir(q, "select * from LOJA01 where CODLOJA = :LOJA", {{"LOJA", shell::vCfg_LOJA}});
    // Reads from the open row and gives an empty text when the store has none, so it is only
    // usable until q is closed.
    auto campo = [&q](const char* nome) { return q.Eof() ? std::string() : Trim(VppTexto(q, nome)); };
    // Set before record 0000 because cleaning the IE depends on the state; block C binds it again
    // as :UF.
    m_ufLoja = campo("UF");
    const std::string cnpj = core::LimpaCnpj(campo("CNPJ"));
    std::string texto =
        Ato0908_Linha("0000", {"005", "0", VppDataAto(pDt_Ini), VppDataAto(pDt_Fim), campo("RAZAO_SOCIAL"), cnpj,
                               cnpj.empty() ? Ato0908_Cpf : "", m_ufLoja,
                               core::LimpaInscricaoEstadual(campo("INSCR"), m_ufLoja), "5208707", "", "", "A", "1"});
    texto += Ato0908_Linha("0001", {"0"});
    texto += Ato0908_Linha("0005", {campo("DESCLOJA"), campo("CEP"), campo("ENDERECO"), campo("NUMERO"), "",
                                    campo("BAIRRO"), campo("TELEFONE"), campo("TELEFONE"), ""});
    // The product query reuses this same object, so all the store's fields must have been read by
    // now.
    q.Close();
    const TAto0908Contador& k = Ato0908_Contador;
    texto += Ato0908_Linha("0100", {k.nome, k.cpf, k.crc, k.cnpj, k.cep, k.endereco, k.numero, k.complemento,
                                    k.bairro, k.telefone, "", "", "5208707"});
    texto += Ato0908_Linha("0190", {"UN", "Unidade"});
    // Selects by the item's own store and date, and exists lists a product number once however
    // often it was sold.
    VppAbrir(q,
             "select pr.CODPROD, e.NUMERO, pr.DESCR, e.CODBARRA, " + VppColunaAliquota() +
                 " as ALIQ from PROD01 pr join QTDA01 e on e.CODPROD = pr.CODPROD where exists (select 1 from MOVI01 "
                 "m join AC_ECF_PEDI01 a on a.PEDIDO = m.PEDIDO where m.TIPO = '1' and m.CODPROD = pr.CODPROD and "
                 "m.NUMERO = e.NUMERO and m.LOJA = :LOJA and m.DTA_PED between :INICIO and :FIM) "
                 "order by pr.CODPROD, e.NUMERO",
             VppPeriodo(pDt_Ini, pDt_Fim));
    int n = 0;
    for (; !q.Eof(); q.Next(), ++n)
        texto += Ato0908_Linha("0200", {Trim(VppTexto(q, "CODPROD")) + Trim(VppTexto(q, "NUMERO")),
                                        Trim(VppTexto(q, "DESCR")), Trim(VppTexto(q, "CODBARRA")), "", "UN", "00",
                                        "64021900", "", "64", "", Trim(VppTexto(q, "ALIQ"))});
    q.Close();
    // The 6 are the 0000, 0001, 0005, 0100, 0190 and this 0990: with 10 products the block has 16
    // lines.
    texto += Ato0908_Linha("0990", {std::to_string(6 + n)});
    return texto;
}

// Nested walk: each printer, its days, and for each day the totalizers, the coupons with their
// items, and the groups by rate. Each level keeps its query open while the inner ones run, so each
// has its own object; only the items and the groups share one, one after the other. It also leaves
// in Ato0908_SomaVL_ICMS the tax that block E needs.
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_BlocoC(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    int linhas = 0;
    // Counts the block's lines for C990; Ato0908_Linha counts only by code.
    auto linha = [&](const std::string& c, const std::vector<std::string>& f) {
        ++linhas;
        return Ato0908_Linha(c, f);
    };
    std::string texto = linha("C001", {"0"});
    Ato0908_Registrar("C400");
    const std::string aliquota = VppColunaAliquota();
    TIBCQuery& ecfs = shell::DMMaster->Consulta2;
    TIBCQuery& dias = shell::DMMaster->Consulta3;
    TIBCQuery& det = shell::DMMaster->Consulta4;
    TIBCQuery& cupons = shell::DMMaster->Consulta5;
    TIBCQuery& itens = shell::DMMaster->Consulta6;
    // Takes every printer on record, so one without days in the period still gets its C400.
    VppAbrir(ecfs, "select CODIGO, MODELO, NUM_FABRICACAO, NUM_SEQUENCIAL from AC_ECF order by CODIGO", {});
    for (; !ecfs.Eof(); ecfs.Next()) {
        const int codigo = ecfs.FieldByName("CODIGO").AsInteger();
        texto += linha("C400", {"2D", Trim(VppTexto(ecfs, "MODELO")), Trim(VppTexto(ecfs, "NUM_FABRICACAO")),
                                Trim(VppTexto(ecfs, "NUM_SEQUENCIAL"))});
        // Registered before any day is read, so block 9 lists the codes from outer to inner level
        // even when the first printer has no movement.
        Ato0908_Registrar("C405");
        // Days without a CRZ are skipped, and so are days without totalizers because the join is
        // inner. A skipped day brings none of its coupons into the file.
        VppAbrir(dias,
                 "select d.DATAMOV, d.CRO, d.CRZ, d.COO, d.GT_FIN, sum(t.VALORACUMULADO) as ACUMULADO "
                 "from AC_ECF_DIA d join AC_ECF_DIA_DETALHE t on t.CODIGO = d.CODIGO and t.DATAMOV = d.DATAMOV "
                 "where d.CODIGO = :CODIGO and d.DATAMOV between :INICIO and :FIM and d.CRZ is not null "
                 "group by d.DATAMOV, d.CRO, d.CRZ, d.COO, d.GT_FIN order by d.DATAMOV",
                 {{"CODIGO", codigo}, {"INICIO", TValor::Data(int(pDt_Ini))}, {"FIM", TValor::Data(int(pDt_Fim))}});
        for (; !dias.Eof(); dias.Next()) {
            const TDateTime dia = dias.FieldByName("DATAMOV").AsDateTime();
            // StrToInt raises an error when the CRO is not a number, which ends the run; the
            // totalizers below use StrToIntDef and carry on with 0.
            texto += linha("C405", {VppDataAto(dia),
                                    core::IntParaStrZeros(StrToInt(Trim(VppTexto(dias, "CRO"))), 3),
                                    Trim(VppTexto(dias, "CRZ")), Trim(VppTexto(dias, "COO")),
                                    Ato0908_Valor(VppMoeda(dias, "GT_FIN")), Ato0908_Valor(VppMoeda(dias, "ACUMULADO"))});
            const core::TSqlParametros doDia{{"CODIGO", codigo}, {"DIA", TValor::Data(int(dia))}};
            Ato0908_Registrar("C420");
            VppAbrir(det,
                     "select TOTALIZADORPARCIAL, VALORACUMULADO from AC_ECF_DIA_DETALHE where CODIGO = :CODIGO and "
                     "DATAMOV = :DIA order by DATAMOV, TOTALIZADORPARCIAL",
                     doDia);
            for (; !det.Eof(); det.Next()) {
                const std::string tot = VppTexto(det, "TOTALIZADORPARCIAL");
                // In "00T0700" the four characters from the fourth are "0700", giving 700 / 100 =
                // 7 and so "2" below. A totalizer without digits there gives 0 and falls to "1".
                // The division drops decimals, so 17.50 counts as 17.
                const int r = StrToIntDef(core::TextoCopia(tot, 4, 4), 0) / 100;
                texto += linha("C420", {core::TextoCopia(tot, 3, 5), Ato0908_Valor(VppMoeda(det, "VALORACUMULADO")),
                                        r == 7 ? "2" : r == 12 ? "3" : r == 17 ? "4" : "1", ""});
            }
            det.Close();

            // Serves both the coupon and the group queries; :UF is there for the case expression
            // of VppCfop.
            const core::TSqlParametros doCaixa{{"CODIGO", codigo},
                                               {"DIA", TValor::Data(int(dia))},
                                               {"LOJA", shell::vCfg_LOJA},
                                               {"UF", m_ufLoja}};
            Ato0908_Registrar("C460");
            // The client is a left join, so a coupon without one stays in the file. The total is
            // summed from the items and does not use the order's BRUTO.
            VppAbrir(cupons,
                     "select p.PEDIDO, p.NF, p.DATA, p.BRUTO, p.DESCONTO, c.CGC, c.CPF, c.NOME, " + VppCfop() +
                         " as CFOP, (select sum(m.QTDADE * m.PRECO) from MOVI01 m where m.PEDIDO = p.PEDIDO and "
                         "m.TIPO = '1') as TOTAL from PEDI01 p join AC_ECF_PEDI01 a on a.PEDIDO = p.PEDIDO "
                         "left join CLIE01 c on c.CODCLIE = p.CODFORN where p.TIPO = '1' and coalesce(p.NF, '') <> '' "
                         "and p.LOJA = :LOJA and a.CODIGO_ECF = :CODIGO and p.DATA = :DIA order by p.NF, p.DATA",
                     doCaixa);
            for (; !cupons.Eof(); cupons.Next()) {
                const std::string cgc = core::LimpaCnpj(Trim(VppTexto(cupons, "CGC")));
                // The buyer is identified by CNPJ when there is one, else by CPF.
                texto += linha("C460", {"2D", "00", Trim(VppTexto(cupons, "NF")),
                                        VppDataAto(cupons.FieldByName("DATA").AsDateTime()),
                                        Ato0908_Valor(VppMoeda(cupons, "TOTAL")), "", "",
                                        cgc.empty() ? core::LimpaCpf(Trim(VppTexto(cupons, "CPF"))) : cgc,
                                        Trim(VppTexto(cupons, "NOME"))});
                Ato0908_Registrar("C470");
                // Read once per coupon, since every item takes its share of this same discount.
                const Currency desconto = VppMoeda(cupons, "DESCONTO"), bruto = VppMoeda(cupons, "BRUTO");
                const std::string cfop = VppTexto(cupons, "CFOP");
                // The order uses column positions: code, then rate (5), then tax code (4). Adding
                // or moving a column changes it.
                VppAbrir(itens,
                         "select m.CODPROD || m.NUMERO as CODIGO, m.QTDADE, m.QTDADE * m.PRECO as TOTAL, "
                         "pr.SIT_TRIB, " + aliquota + " as ALIQ from MOVI01 m join PROD01 pr on pr.CODPROD = "
                         "m.CODPROD where m.PEDIDO = :PEDIDO and m.TIPO = '1' order by 1, 5, 4",
                         {{"PEDIDO", VppTexto(cupons, "PEDIDO")}});
                for (; !itens.Eof(); itens.Next()) {
                    const Currency aliq = VppMoeda(itens, "ALIQ");
                    const std::string cst = Trim(VppTexto(itens, "SIT_TRIB"));
                    // Quantities pass through the money format, so they go out with two decimals:
                    // 1.234 becomes "1,23".
                    texto += linha("C470",
                                   {Trim(VppTexto(itens, "CODIGO")), Ato0908_Valor(VppMoeda(itens, "QTDADE")), "",
                                    "UN",
                                    Ato0908_Valor(Ato0908_ValorLiquido(VppMoeda(itens, "TOTAL"), desconto, bruto)),
                                    cst, cfop, Ato0908_Tributado(aliq, cst) ? Ato0908_Valor(aliq) : "0,00", "", ""});
                }
                itens.Close();
            }
            cupons.Close();

            // the groups of this printer's own items of the day
            Ato0908_Registrar("C490");
            // One line per rate, tax code and CFOP. The total is the plain sum of quantity by
            // price, without the discount share that C470 takes off.
            VppAbrir(itens,
                     "select " + aliquota + " as ALIQ, pr.SIT_TRIB, " + VppCfop() +
                         " as CFOP, sum(m.QTDADE * m.PRECO) as TOTAL from PEDI01 p join AC_ECF_PEDI01 a on "
                         "a.PEDIDO = p.PEDIDO join MOVI01 m on m.PEDIDO = p.PEDIDO and m.TIPO = '1' join PROD01 pr on "
                         "pr.CODPROD = m.CODPROD left join CLIE01 c on c.CODCLIE = p.CODFORN where p.TIPO = '1' and "
                         "coalesce(p.NF, '') <> '' and p.LOJA = :LOJA and a.CODIGO_ECF = :CODIGO and p.DATA = :DIA "
                         "group by 1, 2, 3 order by 1, 2, 3",
                     doCaixa);
            for (; !itens.Eof(); itens.Next()) {
                const Currency aliq = VppMoeda(itens, "ALIQ"), total = VppMoeda(itens, "TOTAL");
                const std::string cst = Trim(VppTexto(itens, "SIT_TRIB"));
                if (Ato0908_Tributado(aliq, cst)) {
                    // Each group is rounded to cents before it is added, so the sum declared in
                    // block E matches the C490 values as written.
                    const Currency icms = VppCentavos(VppIcms(total, aliq));
                    Ato0908_SomaVL_ICMS += double(icms.Bruto()) / 10000;
                    texto += linha("C490", {cst, VppTexto(itens, "CFOP"), Ato0908_Valor(aliq), Ato0908_Valor(total),
                                            Ato0908_Valor(total), Ato0908_Valor(icms), ""});
                } else
                    texto += linha("C490", {cst, VppTexto(itens, "CFOP"), "0,00", Ato0908_Valor(total), "0,00",
                                            "0,00", ""});
            }
            itens.Close();
        }
        dias.Close();
    }
    ecfs.Close();
    // The added 1 is the C990 itself; the argument is worked out before the lambda counts the
    // line.
    texto += linha("C990", {std::to_string(linhas + 1)});
    return texto;
}

// A block with no data: the "1" in its opening line contrasts with the "0" of the blocks that have
// records, and the "2" counts these two lines.
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_BlocoVazio(const std::string& pBloco)
{
    // The opening line has its own statement because the language does not fix which operand of a
    // + runs first, and the two calls also set the order of the codes in block 9.
    std::string texto = Ato0908_Linha(pBloco + "001", {"1"});
    return texto + Ato0908_Linha(pBloco + "990", {"2"});
}

// These four ignore the period and differ only in the block letter.
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_BlocoD(TDateTime, TDateTime) { return Ato0908_BlocoVazio("D"); }
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_BlocoG(TDateTime, TDateTime) { return Ato0908_BlocoVazio("G"); }
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_BlocoH(TDateTime, TDateTime) { return Ato0908_BlocoVazio("H"); }
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_Bloco1(TDateTime, TDateTime) { return Ato0908_BlocoVazio("1"); }

// Must run after Ato0908_BlocoC, whose tax sum it declares; run alone it would use whatever sum
// the instance holds.
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_BlocoE(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    const std::string soma = Ato0908_Valor(Currency::DeDouble(Ato0908_SomaVL_ICMS));
    const std::string z = "0,00";
    std::string texto = Ato0908_Linha("E001", {"0"});
    texto += Ato0908_Linha("E100", {VppDataAto(pDt_Ini), VppDataAto(pDt_Fim)});
    // The sum fills the first, tenth and twelfth fields, and the others are zero. The fields count
    // by position, so none can be dropped.
    texto += Ato0908_Linha("E110", {soma, z, z, z, z, z, z, z, z, soma, z, soma, z, z});
    // Starts at 3 for the E001, E100 and E110 already written; with two E116 lines, E990 then
    // gives 6.
    int linhas = 3;
    Ato0908_Registrar("E116");
    TIBCQuery& q = shell::DMMaster->Consulta;
    // One row per rate over all printers, with the date of its last sale. The exists test, unlike
    // a join, keeps an order from being summed twice if it has more than one coupon row.
    VppAbrir(q,
             "select " + VppColunaAliquota() + " as ALIQ, max(p.DATA) as DATA, sum(m.QTDADE * m.PRECO) as TOTAL "
             "from PEDI01 p join MOVI01 m on m.PEDIDO = p.PEDIDO and m.TIPO = '1' join PROD01 pr on pr.CODPROD = "
             "m.CODPROD where p.TIPO = '1' and coalesce(p.NF, '') <> '' and p.LOJA = :LOJA and p.DATA between "
             ":INICIO and :FIM and exists (select 1 from AC_ECF_PEDI01 a where a.PEDIDO = p.PEDIDO) "
             "group by 1 order by 2, 1",
             VppPeriodo(pDt_Ini, pDt_Fim));
    const TDataPartes inicio = DecodeDate(pDt_Ini);
    // The reference is the month in which the period starts, even when it ends in a later one.
    const std::string referencia = core::IntParaStrZeros(inicio.mes, 2) + core::IntParaStrZeros(inicio.ano, 4);
    // The date of each line is one month after the last sale at that rate.
    for (; !q.Eof(); q.Next(), ++linhas)
        texto += Ato0908_Linha(
            "E116", {"000", Ato0908_Valor(VppIcms(VppMoeda(q, "TOTAL"), VppMoeda(q, "ALIQ"))),
                     VppDataAto(core::Data_SomarMeses(1, q.FieldByName("DATA").AsDateTime())), "1212", "", "", "", "",
                     referencia});
    q.Close();
    texto += Ato0908_Linha("E990", {std::to_string(linhas + 1)});
    return texto;
}

// Must be the last block, because it lists every registered code with its count and then the total
// for the file.
std::string TFBibliotecaEcf_VendasPorPeriodo::Ato0908_Bloco9(TDateTime, TDateTime)
{
    std::string texto = Ato0908_Linha("9001", {"0"});
    // Registered before the number of codes is taken, so that the list also includes the codes of
    // this block's own closing lines.
    for (const char* c : {"9900", "9990", "9999"})
        Ato0908_Registrar(c);
    const int codigos = Ato0908_cCountI;
    // The lines below are built by hand, so their counts are set here: one 9900 for each code, the
    // 9900 included, and a single 9990 and 9999.
    for (int i = 1; i <= codigos; ++i) {
        const std::string& c = Ato0908_cBlc_LIN[size_t(i)];
        if (c == "9900")
            Ato0908_cQTD_LIN[size_t(i)] = codigos;
        else if (c == "9990" || c == "9999")
            Ato0908_cQTD_LIN[size_t(i)] = 1;
    }
    // Ato0908_Linha is not used because it would raise the counts while they are being written.
    for (int i = 1; i <= codigos; ++i) {
        texto += "|9900|" + Ato0908_cBlc_LIN[size_t(i)] + "|" + std::to_string(Ato0908_cQTD_LIN[size_t(i)]) + "|" +
                 kVppCrLf;
    }
    // The 3 are the 9001, this 9990 and the 9999: with 30 codes the block has 33 lines.
    texto += "|9990|" + std::to_string(codigos + 3) + "|" + kVppCrLf;
    // Adding up the counts gives the lines of the whole file, the 9999 included, since its own
    // count was set to 1 above.
    int total = 0;
    for (int i = 1; i <= codigos; ++i)
        total += Ato0908_cQTD_LIN[size_t(i)];
    return texto + "|9999|" + std::to_string(total) + "|" + kVppCrLf;
}

} // namespace fiscal
