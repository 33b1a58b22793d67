// bibliotecaEcf_VendasPorPeriodo.cpp
#include "fiscal/bibliotecaEcf_VendasPorPeriodo.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/bibliotecaEcf_MovimentoPorECF.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"

namespace fiscal {

TFBibliotecaEcf_VendasPorPeriodo* FBibliotecaEcf_VendasPorPeriodo = nullptr;

namespace {

constexpr const char* kVppCrLf = "\r\n";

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
    return shell::vCfg_ALIQUOTA != 0 ? "coalesce(pr.ICMI, 0)" : "coalesce(pr.PRODICM, 0)";
}

// The period's fiscal sales of the station's store: orders with a coupon and its printer's day.
const char* kVppVendasFiscais =
    " from PEDI01 p join AC_ECF_PEDI01 a on a.PEDIDO = p.PEDIDO "
    "join AC_ECF_DIA d on d.DATAMOV = p.DATA and d.CODIGO = a.CODIGO_ECF "
    "join AC_ECF e on e.CODIGO = a.CODIGO_ECF ";
const char* kVppFiltro =
    " where coalesce(p.NF, '') <> '' and p.TIPO = '1' and p.LOJA = :LOJA and p.DATA between :INICIO and :FIM ";

std::string VppComItens()
{
    return std::string(kVppVendasFiscais) +
           "join MOVI01 m on m.PEDIDO = p.PEDIDO and m.TIPO = '1' join PROD01 pr on pr.CODPROD = m.CODPROD ";
}

core::TSqlParametros VppPeriodo(TDateTime pInicio, TDateTime pFim)
{
    return {{"LOJA", shell::vCfg_LOJA}, {"INICIO", TValor::Data(int(pInicio))}, {"FIM", TValor::Data(int(pFim))}};
}

void VppAbrir(TIBCQuery& q, const std::string& sql, const core::TSqlParametros& parametros)
{
    if (!core::Sql_Abrir(q, sql, parametros))
        Abort();
}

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

std::string Conv5795_Num(const std::string& pTexto, int pLargura) { return core::Str_ZerosAEsquerda(pTexto, pLargura); }

std::string Conv5795_Centavos(Currency pValor, int pLargura)
{
    return Conv5795_Num(std::to_string(pValor.Bruto() / 100), pLargura);
}

std::string Conv5795_Milesimos(Currency pValor, int pLargura)
{
    return Conv5795_Num(std::to_string(pValor.Bruto() / 10), pLargura);
}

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
}

TFBibliotecaEcf_VendasPorPeriodo::~TFBibliotecaEcf_VendasPorPeriodo()
{
    if (FBibliotecaEcf_VendasPorPeriodo == this)
        FBibliotecaEcf_VendasPorPeriodo = nullptr;
}

std::string TFBibliotecaEcf_VendasPorPeriodo::Conv5795(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    std::string texto = Conv5795_Tp10e11(pDt_Ini, pDt_Fim);
    for (const std::string& parte : {Conv5795_Tp60(pDt_Ini, pDt_Fim), Conv5795_Tp75(pDt_Ini, pDt_Fim)})
        if (!parte.empty())
            VppJuntar(texto, parte);
    VppJuntar(texto, Conv5795_Tp90());
    return texto;
}

std::string TFBibliotecaEcf_VendasPorPeriodo::Conv5795_Tp10e11(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    Conv5795_Tp10_CnpjLoja.clear();
    Conv5795_Tp10_IeLoja.clear();
    TIBCQuery& q = shell::DMMaster->Consulta;
    VppAbrir(q, "select * from LOJA01 where CODLOJA = :LOJA", {{"LOJA", shell::vCfg_LOJA}});
    std::string cnpj, ie, razao, cidade, uf, telefone, endereco, numero, bairro, cep;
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
    Conv5795_Tp10_CnpjLoja = Conv5795_Alfa(cnpj, 14);
    Conv5795_Tp10_IeLoja = Conv5795_Alfa(ie, 14);
    const std::string nome = Conv5795_Alfa(razao, 35);
    const std::string fax = Conv5795_Num(telefone, 10).substr(0, 10);
    const std::string r10 = "10" + Conv5795_Tp10_CnpjLoja + Conv5795_Tp10_IeLoja + nome + Conv5795_Alfa(cidade, 30) +
                            Conv5795_Alfa(uf, 2) + fax + VppData(pDt_Ini) + VppData(pDt_Fim) + "331";
    const std::string r11 = "11" + Conv5795_Alfa(endereco, 34) +
                            Conv5795_Num(std::to_string(StrToIntDef(Trim(numero), 0)), 5) + core::Espacos(22) +
                            Conv5795_Alfa(bairro, 15) + Conv5795_Alfa(cep, 8) + nome.substr(0, 28) +
                            Conv5795_Num(fax, 12);
    return r10 + kVppCrLf + r11;
}

std::string TFBibliotecaEcf_VendasPorPeriodo::Conv5795_Tp60(TDateTime pDt_Ini, TDateTime pDt_Fim)
{
    Conv5795_Tp60_Qt = 0;
    std::string texto;
    auto linha = [&](const std::string& l) {
        VppJuntar(texto, l);
        ++Conv5795_Tp60_Qt;
    };
    const std::string aliquota = VppColunaAliquota();
    const core::TSqlParametros periodo = VppPeriodo(pDt_Ini, pDt_Fim);

    TIBCQuery& dias = shell::DMMaster->Consulta;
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
        int64_t centavos = bruto / 100, resto = bruto % 100;
        if (resto < 0) {
            resto += 100;
            --centavos;
        }
        if (resto > 50 || (resto == 50 && centavos % 2 != 0))
            ++centavos;
        const std::string cro = Conv5795_Num(VppTexto(dias, "CRO"), 3);
        linha("60M" + data + serie + "001" + "2D" + Conv5795_Num(VppTexto(dias, "PRIMEIRO"), 6) +
              Conv5795_Num(VppTexto(dias, "ULTIMO"), 6) + Conv5795_Num(VppTexto(dias, "CRZ"), 6) +
              cro.substr(cro.size() - 3) + Conv5795_Num(std::to_string(centavos), 16) +
              Conv5795_Centavos(VppMoeda(dias, "GT_FIN"), 16) + core::Espacos(37));

        // the day's records of this printer only
        const core::TSqlParametros doDia{{"LOJA", shell::vCfg_LOJA},
                                         {"INICIO", TValor::Data(int(dia))},
                                         {"FIM", TValor::Data(int(dia))},
                                         {"CODIGO", dias.FieldByName("CODIGO").AsInteger()}};
        const std::string filtroDoDia = std::string(kVppFiltro) + "and a.CODIGO_ECF = :CODIGO ";

        VppAbrir(q,
              "select " + aliquota + " as ALIQ, sum(m.QTDADE * m.PRECO) as VALOR" + VppComItens() + filtroDoDia +
                  "group by 1 order by 1",
              doDia);
        for (; !q.Eof(); q.Next())
            linha("60A" + data + serie + Conv5795_CodigoAliquota(VppMoeda(q, "ALIQ")) +
                  Conv5795_Centavos(VppMoeda(q, "VALOR"), 12) + core::Espacos(79));
        q.Close();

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

        VppAbrir(q,
              "select p.NF, m.CODPROD || m.NUMERO as CODIGO, " + aliquota +
                  " as ALIQ, m.QTDADE, m.QTDADE * m.PRECO as VALOR" + VppComItens() + filtroDoDia +
                  "order by p.NF, 2, m.NROITEM",
              doDia);
        std::string nf;
        int item = 0;
        for (; !q.Eof(); q.Next()) {
            if (VppTexto(q, "NF") != nf) {
                nf = VppTexto(q, "NF");
                item = 0;
            }
            ++item;
            const Currency valor = VppMoeda(q, "VALOR"), aliq = VppMoeda(q, "ALIQ");
            const std::string valor13 = Conv5795_Centavos(valor, 13);
            linha("60I" + data + serie + "2D" + Conv5795_Num(nf, 6) + core::IntParaStrZeros(item, 3) +
                  Conv5795_Alfa(VppTexto(q, "CODIGO"), 14) + Conv5795_Milesimos(VppMoeda(q, "QTDADE"), 13) + valor13 +
                  valor13.substr(1, 12) + Conv5795_CodigoAliquota(aliq) +
                  Conv5795_Num(std::to_string(Conv5795_IcmsCentavos(valor, aliq)), 12) + core::Espacos(16));
        }
        q.Close();
    }
    dias.Close();

    VppAbrir(q,
          "select extract(year from p.DATA) as ANO, extract(month from p.DATA) as MES, m.CODPROD || m.NUMERO as "
          "CODIGO, " +
              aliquota + " as ALIQ, sum(m.QTDADE) as QTDADE, sum(m.QTDADE * m.PRECO) as VALOR" + VppComItens() +
              kVppFiltro + "group by 1, 2, 3, 4 order by 1, 2, 3, 4",
          periodo);
    for (; !q.Eof(); q.Next()) {
        const std::string centavos16 = Conv5795_Centavos(VppMoeda(q, "VALOR"), 16);
        linha("60R" + core::IntParaStrZeros(q.FieldByName("MES").AsInteger(), 2) +
              core::IntParaStrZeros(q.FieldByName("ANO").AsInteger(), 4) + Conv5795_Alfa(VppTexto(q, "CODIGO"), 14) +
              Conv5795_Milesimos(VppMoeda(q, "QTDADE"), 13) + centavos16 + centavos16 +
              Conv5795_CodigoAliquota(VppMoeda(q, "ALIQ")) + core::Espacos(54));
    }
    q.Close();
    return texto;
}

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

std::string TFBibliotecaEcf_VendasPorPeriodo::Conv5795_Tp90()
{
    std::string totais;
    if (Conv5795_Tp60_Qt > 0)
        totais += "60" + Conv5795_Num(std::to_string(Conv5795_Tp60_Qt), 8);
    if (Conv5795_Tp75_Qt > 0)
        totais += "75" + Conv5795_Num(std::to_string(Conv5795_Tp75_Qt), 8);
    totais += "99" + Conv5795_Num(std::to_string(Conv5795_Tp60_Qt + Conv5795_Tp75_Qt + 3), 8);
    const std::string inicio = "90" + Conv5795_Tp10_CnpjLoja + Conv5795_Tp10_IeLoja + totais;
    return Conv5795_Alfa(inicio, 125) + "1";
}

} // namespace fiscal
