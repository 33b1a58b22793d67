// uSintegra.cpp
#include "fiscal/uSintegra.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uPastasSistema.h"
#include <QDir>
#include <cstdio>

namespace fiscal {

namespace {

// Builds the fixed-width lines of a period's Sintegra file and writes them to disk. Sintegra_Gerar
// has Sintegra_Linhas read the company and then the notes, and the register functions only format
// what they are given. The notes are counted while they are read, so register 90 can be built only
// after the last of them. The widths in each register add up to 126, and a change to one field
// must be made up in another.
std::string SintegraDigitos(const std::string& s) { return core::Str_SemPontuacao(s, true); }

std::string SintegraData(TDateTime d)
{
    // Year, month and day without separators: 5 March 2024 gives "20240305", eight characters and
    // the terminator in the buffer of 16.
    const TDataPartes p = DecodeDate(d);
    char t[16];
    std::snprintf(t, sizeof t, "%04d%02d%02d", p.ano, p.mes, p.dia);
    return t;
}

} // namespace

std::string Sintegra_Numero(const std::string& pValor, int pLargura)
{
    return core::Str_Completar("0", pLargura, pValor, "E");
}

std::string Sintegra_Texto(const std::string& pValor, int pLargura)
{
    return core::Str_Completar(" ", pLargura, pValor, "D");
}

std::string Sintegra_Valor(Currency pValor, int pLargura)
{
    // The raw value carries four decimals. The magnitude is taken first, so halves round away from
    // zero and the field has no sign: 12.345 is 123450 raw, (123450 + 50) / 100 = 1235, and a
    // width of 13 gives "0000000001235".
    int64_t centavos = (pValor.Bruto() < 0 ? -pValor.Bruto() : pValor.Bruto());
    centavos = (centavos + 50) / 100;  // two decimals
    return Sintegra_Numero(std::to_string(centavos), pLargura);
}

std::string Sintegra_Registro10(const TSintegraEmpresa& e, TDateTime pInicio, TDateTime pFim, int pFinalidade)
{
    return "10" + Sintegra_Numero(SintegraDigitos(e.cnpj), 14) + Sintegra_Texto(SintegraDigitos(e.insc_est), 14) +
           Sintegra_Texto(e.empresa, 35) + Sintegra_Texto(core::Str_SemPontuacao(e.cidade, false), 30) +
           Sintegra_Texto(core::Str_SemPontuacao(e.uf, false), 2) + Sintegra_Numero(SintegraDigitos(e.fax), 10) +
           SintegraData(pInicio) + SintegraData(pFim) + "3" + "3" + std::to_string(pFinalidade + 1);
}

std::string Sintegra_Registro11(const TSintegraEmpresa& e)
{
    // The address fills two fields: characters 1 to 34 go into the first, the rest into the one of
    // 22 after the number. One of 40 characters is split 34 and 6; beyond 56 the text is cut.
    const std::string endereco = Trim(e.endereco);
    return "11" + Sintegra_Texto(core::TextoCopia(endereco, 1, 34), 34) + Sintegra_Numero(SintegraDigitos(e.numero), 5) +
           Sintegra_Texto(core::TextoTamanho(endereco) > 34 ? core::TextoCopia(endereco, 35, 1000) : "", 22) +
           Sintegra_Texto(e.bairro, 15) + Sintegra_Numero(SintegraDigitos(e.cep), 8) + Sintegra_Texto(e.contato, 28) +
           Sintegra_Numero(SintegraDigitos(e.telefone), 12);
}

std::string Sintegra_Registro50(const TSintegraNota& n)
{
    // An inscription that SintegraDigitos leaves empty is written as "ISENTO", since a blank field
    // would not tell an exempt customer.
    const std::string inscr = SintegraDigitos(n.inscr);
    return "50" + Sintegra_Numero(SintegraDigitos(n.cgc), 14) + Sintegra_Texto(inscr.empty() ? "ISENTO" : inscr, 14) +
           SintegraData(n.data) + core::Str_Completar(" ", 2, SintegraDigitos(n.uf), "E") + "01" + "001" +
           Sintegra_Numero(SintegraDigitos(n.numero), 6) + Sintegra_Numero(SintegraDigitos(n.cfop), 4) + "T" +
           Sintegra_Valor(n.vr_venda, 13) + Sintegra_Valor(n.baseicms, 13) + Sintegra_Valor(n.icms, 13) +
           Sintegra_Valor(Currency(), 13) + Sintegra_Valor(Currency(), 13) + Sintegra_Valor(n.aliquota, 4) + "N";
}

std::string Sintegra_Registro90(const TSintegraEmpresa& e, int pTotal50)
{
    std::string totais;
    // The 3 added below stands for registers 10, 11 and 90. Five notes give "50" 00000005 "99"
    // 00000008; none gives just "99" 00000003.
    if (pTotal50 > 0)
        totais += "50" + Sintegra_Numero(std::to_string(pTotal50), 8);
    totais += "99" + Sintegra_Numero(std::to_string(pTotal50 + 3), 8);
    // one register 90: its count in the last position
    return "90" + Sintegra_Numero(SintegraDigitos(e.cnpj), 14) + Sintegra_Texto(SintegraDigitos(e.insc_est), 14) +
           Sintegra_Texto(totais, 95) + "1";
}

std::vector<std::string> Sintegra_Linhas(TIBCConnection& pConexao, TDateTime pInicio, TDateTime pFim,
                                         int pFinalidade, int& pTotal50)
{
    TIBCQuery q(pConexao);
    q.SQL("select * from param01");
    q.Open();
    TSintegraEmpresa e;
    // Only the first row counts. Without one the company's fields stay empty and its registers
    // carry padding in their place.
    if (!q.Eof()) {
        auto c = [&q](const char* nome) { return q.FieldByName(nome).AsString(); };
        // The values follow the member order of TSintegraEmpresa. All are strings, so a swapped
        // pair would still compile and land in the wrong field.
        e = {c("CNPJ"),     c("INSC_EST"), c("EMPRESA"), c("CIDADE"),  c("UF"),      c("FAX"),
             c("ENDERECO"), c("NUMERO"),   c("BAIRRO"),  c("CEP"),     c("CONTATO"), c("TELEFONE")};
    }
    q.Close();
    std::vector<std::string> linhas{Sintegra_Registro10(e, pInicio, pFim, pFinalidade), Sintegra_Registro11(e)};

    // A note whose order is not in pedi01 is left out, while one without a customer in clie01 is
    // kept. Both end dates belong to the period.
    q.SQL("select n.pedido, n.numero, n.cfop, n.data, n.vr_venda, n.baseicms, n.icms, c.cgc, c.inscr, c.uf "
          "from nota01 n join pedi01 p on p.pedido = n.pedido left join clie01 c on c.codclie = p.codforn "
          "where n.data between :vData1 and :vData2");
    q.ParamByName("vData1").AsDate(pInicio);
    q.ParamByName("vData2").AsDate(pFim);
    q.Open();
    // A second query, because q stays open on the notes while each note's rate is looked up.
    TIBCQuery aliquota(pConexao);
    aliquota.SQL("select p.ICMI, p.PRODICM from movi01 m join PROD01 p on p.codprod = m.codprod "
                 "where m.pedido = :PEDIDO");
    pTotal50 = 0;
    for (; !q.Eof(); q.Next()) {
        // Made anew for each row, so a note without items does not inherit the rate of the one
        // before.
        TSintegraNota n;
        n.cgc = q.FieldByName("CGC").AsString();
        n.inscr = q.FieldByName("INSCR").AsString();
        n.uf = q.FieldByName("UF").AsString();
        n.numero = q.FieldByName("NUMERO").AsString();
        n.cfop = q.FieldByName("CFOP").AsString();
        n.data = q.FieldByName("DATA").AsDateTime();
        n.vr_venda = q.FieldByName("VR_VENDA").AsCurrency();
        n.baseicms = q.FieldByName("BASEICMS").AsCurrency();
        n.icms = q.FieldByName("ICMS").AsCurrency();
        aliquota.ParamByName("PEDIDO").AsString(q.FieldByName("PEDIDO").AsString());
        aliquota.Open();
        // The first item read sets the rate of the whole note: ICMI when the customer's state
        // differs from the company's, PRODICM when they match. With the company in SP, a customer
        // in RJ takes ICMI.
        if (!aliquota.Eof())
            n.aliquota = aliquota.FieldByName(Trim(n.uf) != Trim(e.uf) ? "ICMI" : "PRODICM").AsCurrency();
        aliquota.Close();
        linhas.push_back(Sintegra_Registro50(n));
        ++pTotal50;
    }
    q.Close();
    linhas.push_back(Sintegra_Registro90(e, pTotal50));
    return linhas;
}

std::string Sintegra_Arquivo(TDateTime pInicio, TDateTime pFim)
{
    // With no folder set, January 2024 goes to "C:\sintegra\arq-20240101 - 20240131.txt".
    const std::string pasta = shell::vPastaSintegra.empty() ? "C:\\sintegra" : shell::vPastaSintegra;
    return pasta + "\\arq-" + SintegraData(pInicio) + " - " + SintegraData(pFim) + ".txt";
}

std::vector<std::string> Sintegra_Gerar(TIBCConnection& pConexao, TDateTime pInicio, TDateTime pFim, int pFinalidade,
                    std::string& pArquivo, int& pTotal50)
{
    const std::vector<std::string> linhas = Sintegra_Linhas(pConexao, pInicio, pFim, pFinalidade, pTotal50);
    // Set after the read and before the write: if saving fails, the caller already has the new
    // name.
    pArquivo = Sintegra_Arquivo(pInicio, pFim);
    std::string texto;
    for (const std::string& l : linhas)
        texto += l + "\r\n";
    std::string pasta;
    core::Arquivo_Pasta(pArquivo, pasta);
    // The folder is created with any missing parents before the write; one that exists is no
    // error.
    QDir().mkpath(QString::fromStdString(CaminhoReal(pasta)));
    // Windows-1252 takes one byte per character, so the columns counted in characters hold in the
    // file; in UTF-8 an accented letter would take two and shift the rest.
    core::Arquivo_GravarInteiro(pArquivo, Utf8ParaCp1252(texto));
    return linhas;
}

} // namespace fiscal
