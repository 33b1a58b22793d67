// bibliotecaEcf_MovimentoPorECF.cpp
#include "fiscal/bibliotecaEcf_MovimentoPorECF.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace fiscal {

// Builds the "Movimento por ECF" text for a period and saves it under a name made from the
// printer's serial number and a date. RelMoviECF drives the run: it calls Texto, which joins the
// R01 line, one R02 per day that has a CRZ and the R03 to R07 sections, and then writes the result
// if vEcf_Retorno is 1. Lines are fields joined by position without separators, so the small
// formatters above the methods set most widths. Texto leaves the CRZ of each day in m_crzDoDia for
// R03, while R04 to R07 take turns on one shared query. The m_checar tests decide whether a line's
// model field carries the "?" mark.
TFBibliotecaEcf_MovimentoPorECF* FBibliotecaEcf_MovimentoPorECF = nullptr;

namespace {

constexpr const char* kMovCrLf = "\r\n";

std::string MovZeros(const std::string& pTexto, int pLargura) { return core::ZerosEsquerda(pTexto, pLargura); }
// Cut to the width and filled with blanks on the right.
std::string MovCortado(const std::string& pTexto, int pLargura) { return core::CompletaEspacos(pTexto, "D", pLargura); }
// Filled with blanks on the right, never cut.
std::string MovEspacado(const std::string& pTexto, int pLargura)
{
    const int n = core::TextoTamanho(pTexto);
    return n >= pLargura ? pTexto : pTexto + core::Espacos(pLargura - n);
}
// A counter kept as text, as an integer in six digits; 0 when it is not a number.
std::string MovSeis(const std::string& pTexto) { return core::IntParaStrZeros(StrToIntDef(Trim(pTexto), 0), 6); }

// Null counts as zero, so the sums and sign tests on discounts, quantities and prices need no null
// check of their own.
Currency MovMoeda(TField& f) { return f.IsNull() ? Currency() : f.AsCurrency(); }

// The break goes before each line but the first, so a section neither starts nor ends with CR LF.
// Texto relies on this when it puts one break in front of each section that is not empty.
void MovJuntar(std::string& pTexto, const std::string& pLinha)
{
    if (!pTexto.empty())
        pTexto += kMovCrLf;
    pTexto += pLinha;
}

// The station's store and the period as the register queries take them.
core::TSqlParametros MovPeriodo(TDateTime pInicio, TDateTime pFinal)
{
    // int() drops the time of day, so the period runs in whole days, and the queries' "between"
    // includes both ends.
    return {{"INICIO", TValor::Data(int(pInicio))}, {"FIM", TValor::Data(int(pFinal))}, {"LOJA", shell::vCfg_LOJA}};
}

// The documents of R06 and R07: installments of the sales, supplies, withdrawals and (R06) management reports.
std::string MovDocumentosSql(bool pComRelatorios)
{
    // The column names that MovDocumento, R06 and R07 read are given in this first select of the
    // union. The selects made by the lambda below must keep the same number, order and kind of
    // columns. The left joins keep an installment that has no printer record; its printer columns
    // then come as null.
    const std::string parcelas =
        "select p.DATA, p.LOJA, p.PEDIDO, p.NF, p.CPF as HORA, r.PARCELA, upper(t.DESCRICAO) as MEIO, "
        "r.VL_DEVI as VALOR, a.COO, a.CCF, a.GNF, a.DENOMINACAO, ar.COO as R_COO, ar.GNF as R_GNF, "
        "ar.GRG as R_GRG, ar.CDC as R_CDC, ar.DENOMINACAO as R_DENOMINACAO, ar.DATAHORA_EMISSAO as R_EMISSAO "
        "from RECE01 r join PEDI01 p on p.PEDIDO = r.PEDIDO join TIPO_DOC t on t.CODIGO = r.TIPODOC "
        "left join AC_ECF_PEDI01 a on a.PEDIDO = p.PEDIDO "
        "left join AC_ECF_RECE01 ar on ar.PEDIDO = r.PEDIDO and ar.PARCELA = r.PARCELA "
        "where p.TIPO in ('1', '5') and coalesce(p.NF, '') <> '' and p.DATA between :INICIO and :FIM "
        "and p.LOJA = :LOJA";
    // One select per order type, with nulls in the installment and card-receipt columns. A null
    // R_CDC is what makes MovDocumento treat these rows as not being card receipts. The three
    // arguments are joined into the SQL as text, so they must stay literals of this function.
    auto pedidos = [](const char* pTipo, const char* pMeio, const char* pValor) {
        return std::string("select p.DATA, p.LOJA, p.PEDIDO, p.NF, p.CPF, cast(null as varchar(10)), ") + pMeio +
               ", " + pValor +
               ", a.COO, a.CCF, a.GNF, a.DENOMINACAO, cast(null as varchar(6)), cast(null as varchar(6)), "
               "cast(null as varchar(6)), cast(null as varchar(6)), cast(null as varchar(2)), "
               "cast(null as timestamp) from PEDI01 p left join AC_ECF_PEDI01 a on a.PEDIDO = p.PEDIDO "
               "where p.TIPO = '" +
               pTipo + "' and p.DATA between :INICIO and :FIM and p.LOJA = :LOJA";
    };
    std::string sql = parcelas + " union all " +
                      pedidos("+", "cast('Suprimento' as varchar(800))", "p.VL_FATU") + " union all " +
                      pedidos("-", "cast('Sangria' as varchar(800))", "p.VL_FATU");
    // R07 lists payments and leaves the "=" orders out; R06 takes them in with a value of zero.
    if (pComRelatorios)
        sql += " union all " + pedidos("=", "cast(p.OBS as varchar(800))", "cast(0 as numeric(18,4))");
    // A union is sorted by column position: 1, 2 and 3 are DATA, LOJA and PEDIDO. Moving those
    // columns in the selects changes the order of the lines.
    return sql + " order by 1, 2, 3";
}

// What a line of R06 or R07 reads of its document.
struct TMovDocumento {
    bool Cartao;  // a card receipt: its own COO, GNF, GRG and CDC
    // Coo and Gnf are already in six digits. Parcela is empty for the rows that are not
    // installments, and it is used in the checks of card receipts, which need order and
    // installment together.
    std::string Pedido, Parcela, Coo, Gnf;
};

// Reads the current row of the MovDocumentosSql query without moving it. A filled R_CDC selects
// the receipt's own counters (the R_ columns); otherwise the order's counters are used.
TMovDocumento MovDocumento(TIBCQuery& q)
{
    TMovDocumento d;
    d.Pedido = q.FieldByName("PEDIDO").AsString();
    d.Parcela = q.FieldByName("PARCELA").AsString();
    d.Cartao = !Trim(q.FieldByName("R_CDC").AsString()).empty();
    if (d.Cartao) {
        d.Coo = MovSeis(q.FieldByName("R_COO").AsString());
        d.Gnf = MovSeis(q.FieldByName("R_GNF").AsString());
    } else {
        int coo = StrToIntDef(Trim(q.FieldByName("COO").AsString()), 0);
        // With no COO recorded, or one that is zero or not a number, the order's NF takes its
        // place, and that must be a number. For example, COO empty and NF "1234" give "001234".
        if (coo < 1)
            coo = StrToInt(Trim(q.FieldByName("NF").AsString()));
        d.Coo = core::IntParaStrZeros(coo, 6);
        d.Gnf = MovSeis(q.FieldByName("GNF").AsString());
    }
    return d;
}

} // namespace

// Year, month and day without separators, eight characters in every case: 5 March 2020 gives
// "20200305". The file name uses the opposite order, day first.
std::string MovimentoPorECF_Data(TDateTime pData)
{
    const TDataPartes p = DecodeDate(pData);
    return core::IntParaStrZeros(p.ano, 4) + core::IntParaStrZeros(p.mes, 2) + core::IntParaStrZeros(p.dia, 2);
}

// Hour, minute and second in two digits each: 9:05:07 gives "090507".
std::string MovimentoPorECF_Hora(TDateTime pHora)
{
    const THoraPartes h = DecodeTime(pHora);
    return core::IntParaStrZeros(h.hora, 2) + core::IntParaStrZeros(h.minuto, 2) + core::IntParaStrZeros(h.segundo, 2);
}

// The amount in cents as plain text, without padding; callers add the zeros. Bruto counts
// ten-thousandths, so 12.34 is 123400 and gives "1234".
std::string MovimentoPorECF_Centavos(Currency pValor)
{
    const int64_t b = pValor.Bruto();
    // Whole cents go through integer division and stay exact at any size. Only an amount with
    // fractions of a cent takes the floating-point path, which keeps the fraction: 12.3456 is
    // 123456 and gives "1234.56".
    if (b % 100 == 0)
        return std::to_string(b / 100);
    char t[40];
    std::snprintf(t, sizeof t, "%.15g", double(b) / 100.0);
    return t;
}

// The model in 20 characters, where the filling itself is the mark: "ABC" becomes "ABC" and 17
// question marks when marked, or 17 blanks when not. The cut at 19 leaves room for at least one
// filling character, so the mark shows even on the longest model name.
std::string MovimentoPorECF_Modelo(const std::string& pModelo, bool pMarcado)
{
    return core::CompletaCaractere(core::TextoCopia(pModelo, 1, 19), "D", pMarcado ? "?" : " ", 20);
}

// Seven characters for each result. r is the rate in hundredths, the rest dropped: 18.00 is Bruto
// 180000, r 1800, giving "00T1800". Zero, null read as zero and negative rates give "In"; exactly
// 0.01 gives "Fn"; from 0.02 up to 6.99 gives "Nn"; 7.00 is the first rate written as a number.
// The tests must stay in ascending order, as each one relies on the ones before it.
std::string MovimentoPorECF_Totalizador(Currency pAliquota)
{
    const int64_t r = pAliquota.Bruto() / 100;
    if (r <= 0)
        return "In     ";
    if (r == 1)
        return "Fn     ";
    if (r < 700)
        return "Nn     ";
    return "00T" + core::IntParaStrZeros(r, 4);
}

// pPasta is joined as it stands, so it must already end in its separator. The serial number gives
// its last 14 characters: of 20, those from position 7 on. A shorter one goes in whole.
std::string MovimentoPorECF_NomeArquivo(const std::string& pPasta, const std::string& pNumFabricacao,
                                        TDateTime pInicio, TDateTime pFinal, TDateTime pHoje)
{
    const int n = core::TextoTamanho(pNumFabricacao);
    const std::string serie = n > 14 ? core::TextoCopia(pNumFabricacao, n - 13, 14) : pNumFabricacao;
    // A period of one day is named after that day, so running it again later gives the same name.
    // A longer period takes pHoje, so two different long periods made on the same day for the same
    // printer share one name. Times of day are ignored in the comparison.
    const TDateTime dia = int(pInicio) == int(pFinal) ? pInicio : pHoje;
    const TDataPartes p = DecodeDate(dia);
    return pPasta + "080501" + serie + core::IntParaStrZeros(p.dia, 2) + core::IntParaStrZeros(p.mes, 2) +
           core::IntParaStrZeros(p.ano, 4) + ".txt";
}

TFBibliotecaEcf_MovimentoPorECF::TFBibliotecaEcf_MovimentoPorECF(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaEcf_MovimentoPorECF");
}

TFBibliotecaEcf_MovimentoPorECF::~TFBibliotecaEcf_MovimentoPorECF()
{
    // Only the registered instance clears the global pointer; destroying another one leaves it in
    // place.
    if (FBibliotecaEcf_MovimentoPorECF == this)
        FBibliotecaEcf_MovimentoPorECF = nullptr;
}

// The data module's shared query, used in turn by R04 to R07. Each of them opens it, reads it to
// the end and closes it, so none may call another, or any code that reopens this query, inside its
// loop.
TIBCQuery& TFBibliotecaEcf_MovimentoPorECF::Consulta()
{
    return shell::DMMaster->Consulta;
}

// The recorded model, read again for each line from R03 on, because the mark is put into the model
// field line by line. Empty when the printer's record is not open.
std::string TFBibliotecaEcf_MovimentoPorECF::Modelo()
{
    if (DmEcf && DmEcf->QryAcEcf.Active() && !DmEcf->QryAcEcf.Eof())
        return DmEcf->QryAcEcf.FieldByName("MODELO").AsString();
    return "";
}

// Opens the days of this printer (vEcf_Codigo) in the period. The table name is joined into the
// SQL because a name cannot be a parameter; the callers pass literals. The order by date makes the
// last day read the latest one, which Texto needs for the CRZ it carries on.
void TFBibliotecaEcf_MovimentoPorECF::DiasAbrir(TIBCQuery& pQuery, const char* pTabela, TDateTime pInicio,
                                                TDateTime pFinal)
{
    // Abort leaves by exception, so a query that fails to open ends the whole run instead of
    // giving a text with a section missing.
    if (!core::Sql_Abrir(pQuery,
                         std::string("select * from ") + pTabela +
                             " where (DATAMOV between :INICIO and :FIM) and CODIGO = :CODIGO order by CODIGO, DATAMOV",
                         {{"INICIO", TValor::Data(int(pInicio))}, {"FIM", TValor::Data(int(pFinal))},
                          {"CODIGO", vEcf_Codigo}}))
        Abort();
}

// Joins the fields in the order of the parameters and adds nothing but "R01" and the closing
// "2223". Widths are the caller's duty: a field one character short moves everything after it.
std::string TFBibliotecaEcf_MovimentoPorECF::ECF_MovimentoPorECF_R01(
    const std::string& pNumFabricacao, const std::string& pMdfAdicional, const std::string& pTipoECF,
    const std::string& pMarcaECF, const std::string& pModeloECF, const std::string& pVersaoECF,
    const std::string& pDataInstECF, const std::string& pHoraInstECF, const std::string& pNumCaixa,
    const std::string& pCnpjECF, const std::string& pIeECF, const std::string& pCnpjDesev,
    const std::string& pIeDesenv, const std::string& pIscMunDesenv, const std::string& pDenominacaoDesev,
    const std::string& pPafEcfNome, const std::string& pPafEcfVersao, const std::string& pPafEcfMD5,
    const std::string& pDataInicial, const std::string& pDatafinal)
{
    return "R01" + pNumFabricacao + pMdfAdicional + pTipoECF + pMarcaECF + pModeloECF + pVersaoECF + pDataInstECF +
           pHoraInstECF + pNumCaixa + pCnpjECF + pIeECF + pCnpjDesev + pIeDesenv + pIscMunDesenv +
           pDenominacaoDesev + pPafEcfNome + pPafEcfVersao + pPafEcfMD5 + pDataInicial + pDatafinal + "2223";
}

// As with R01, the fields arrive already padded and are only joined. Called once for each day that
// has a CRZ.
std::string TFBibliotecaEcf_MovimentoPorECF::ECF_MovimentoPorECF_R02(
    const std::string& pNumFabricacao, const std::string& pMdfAdicional, const std::string& pModeloECF,
    const std::string& pNroUsrECF, const std::string& pCrzECF, const std::string& pCooECF, const std::string& pCroECF,
    const std::string& pDataZMovECF, const std::string& pDataZEmissECF, const std::string& pHoraZEmissECF,
    const std::string& pVendaBrutaZECF, const std::string& pParECFInsISSQN)
{
    return "R02" + pNumFabricacao + pMdfAdicional + pModeloECF + pNroUsrECF + pCrzECF + pCooECF + pCroECF +
           pDataZMovECF + pDataZEmissECF + pHoraZEmissECF + pVendaBrutaZECF + pParECFInsISSQN;
}

// Needs q already open on AC_ECF_DIA_DETALHE and closes it at the end. The unnamed parameters are
// not used: the period is already in the query, and the model field is rebuilt for each line with
// that line's mark.
std::string TFBibliotecaEcf_MovimentoPorECF::ECF_MovimentoPorECF_R03(TIBCQuery& q, TDateTime, TDateTime,
                                                                    const std::string& pNumFabricacao,
                                                                    const std::string& pMdfAdicional,
                                                                    const std::string&, const std::string& pNroUsrECF,
                                                                    const std::string& pCrzECF)
{
    std::string texto;
    // The same for every line, so it is asked once before the loop. When true, the || below skips
    // the checks of each row.
    const bool impressora = m_checar.Ac_A_ImpressoraPeloBanco("NUM_FABRICACAO");
    for (q.First(); !q.Eof(); q.Next()) {
        const TDateTime dia = q.FieldByName("DATAMOV").AsDateTime();
        const std::string totalizador = q.FieldByName("TOTALIZADORPARCIAL").AsString();
        const bool marca = impressora || m_checar.Ac_ecf_diaAlteradoPeloBanco_Crz(dia) ||
                           m_checar.Ac_ecf_dia_detalheAlteradoPeloBanco_TotalizadorParcial(totalizador, dia);
        // Each detail line carries the CRZ of its own day, from the map filled by Texto. pCrzECF,
        // the CRZ of the last day read, serves only for a day with no entry in AC_ECF_DIA.
        const auto crz = m_crzDoDia.find(int(dia));
        MovJuntar(texto, "R03" + pNumFabricacao + pMdfAdicional + MovimentoPorECF_Modelo(Modelo(), marca) + pNroUsrECF +
                          (crz != m_crzDoDia.end() ? crz->second : pCrzECF) + totalizador +
                          MovZeros(MovimentoPorECF_Centavos(MovMoeda(q.FieldByName("VALORACUMULADO"))), 13));
    }
    q.Close();
    return texto;
}

std::string TFBibliotecaEcf_MovimentoPorECF::ECF_MovimentoPorECF_R04(TDateTime pDt_Ini, TDateTime pDt_Fim,
                                                                    const std::string& pNumFabricacao,
                                                                    const std::string& pMdfAdicional,
                                                                    const std::string&, const std::string& pNroUsrECF)
{
    TIBCQuery& q = Consulta();
    // The inner joins mean that a sale gets an R04 line only if it has both a client and a row in
    // AC_ECF_PEDI01. R05 does not make that demand.
    if (!core::Sql_Abrir(q,
                         "select p.PEDIDO, p.NF, p.DATA, p.DESCONTO, a.VALORTOTAL, a.CANCELADO, c.NOME, c.CPF, c.CGC "
                         "from PEDI01 p join CLIE01 c on c.CODCLIE = p.CODFORN "
                         "join AC_ECF_PEDI01 a on a.PEDIDO = p.PEDIDO "
                         "where p.TIPO = '1' and coalesce(p.NF, '') <> '' and p.DATA between :INICIO and :FIM "
                         "and p.LOJA = :LOJA order by p.DATA, p.LOJA, p.PEDIDO",
                         MovPeriodo(pDt_Ini, pDt_Fim)))
        Abort();
    std::string texto;
    const bool impressora = m_checar.Ac_A_ImpressoraPeloBanco("NUM_FABRICACAO");
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string pedido = q.FieldByName("PEDIDO").AsString();
        const bool marca = impressora || m_checar.Ac_ecf_pedi01AlteradoPeloBanco_CCF(pedido) ||
                           m_checar.Ac_ecf_pedi01AlteradoPeloBanco_COO(pedido) ||
                           m_checar.Ac_ecf_pedi01AlteradoPeloBanco_ValorTotal(pedido) ||
                           m_checar.Ac_ecf_pedi01AlteradoPeloBanco_Cancelado(pedido);
        // VALORTOTAL is the net amount, and the sign of DESCONTO tells a discount from a
        // surcharge. Total 90.00 with DESCONTO 10.00 writes gross 10000 cents, discount 1000,
        // surcharge 0 and net 9000. Total 105.00 with DESCONTO -5.00 writes gross 10000, discount
        // 0, surcharge 500 and net 10500.
        const Currency desconto = MovMoeda(q.FieldByName("DESCONTO")), total = MovMoeda(q.FieldByName("VALORTOTAL"));
        const std::string cpf = q.FieldByName("CPF").AsString();
        // NF must be a number. Only a CANCELADO of exactly "N" is written as "N"; any other
        // content, empty included, becomes "S". The last field is the CPF, or the CGC when there
        // is no CPF, filled with blanks on the left.
        MovJuntar(texto,
               "R04" + pNumFabricacao + pMdfAdicional + MovimentoPorECF_Modelo(Modelo(), marca) + pNroUsrECF +
                   "000000" + core::IntParaStrZeros(StrToInt(Trim(q.FieldByName("NF").AsString())), 6) +
                   MovimentoPorECF_Data(q.FieldByName("DATA").AsDateTime()) +
                   MovZeros(MovimentoPorECF_Centavos(total + desconto), 14) +
                   MovZeros(desconto > Currency() ? MovimentoPorECF_Centavos(desconto) : "0", 13) + "V" +
                   MovZeros(desconto < Currency() ? MovimentoPorECF_Centavos(-desconto) : "0", 13) + "V" +
                   MovZeros(MovimentoPorECF_Centavos(total), 14) +
                   (q.FieldByName("CANCELADO").AsString() == "N" ? "N" : "S") + std::string(13, '0') + " " +
                   MovCortado(q.FieldByName("NOME").AsString(), 40) +
                   core::CompletaEspacosEsquerda(!cpf.empty() ? cpf : q.FieldByName("CGC").AsString(), 14));
    }
    q.Close();
    return texto;
}

std::string TFBibliotecaEcf_MovimentoPorECF::ECF_MovimentoPorECF_R05(TDateTime pDt_Ini, TDateTime pDt_Fim,
                                                                    const std::string& pNumFabricacao,
                                                                    const std::string& pMdfAdicional,
                                                                    const std::string&, const std::string& pNroUsrECF)
{
    TIBCQuery& q = Consulta();
    if (!core::Sql_Abrir(q,
                         "select p.PEDIDO, p.NF, p.LOJA, m.TIPO, m.CODPROD, m.NUMERO, m.QTDADE, m.PRECO, pr.DESCR, "
                         "pr.PRODICM, pr.ICMI from PEDI01 p join MOVI01 m on m.PEDIDO = p.PEDIDO "
                         "left join PROD01 pr on pr.CODPROD = m.CODPROD "
                         "where p.TIPO = '1' and coalesce(p.NF, '') <> '' and p.DATA between :INICIO and :FIM "
                         "and p.LOJA = :LOJA order by p.DATA, p.LOJA, p.PEDIDO, m.TIPO, m.CODPROD, m.NUMERO",
                         MovPeriodo(pDt_Ini, pDt_Fim)))
        Abort();
    std::string texto, pedidoAnterior;
    int item = 0;
    const bool impressora = m_checar.Ac_A_ImpressoraPeloBanco("NUM_FABRICACAO");
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string pedido = q.FieldByName("PEDIDO").AsString(), tipo = q.FieldByName("TIPO").AsString(),
                          codprod = q.FieldByName("CODPROD").AsString(),
                          numero = q.FieldByName("NUMERO").AsString(), loja = q.FieldByName("LOJA").AsString();
        // Items count from 1 within each order: orders with three and two items give 1, 2, 3, 1,
        // 2. This works because the query keeps the rows of one order together; another sort order
        // would restart the count in the middle of an order.
        item = pedido == pedidoAnterior ? item + 1 : 1;
        pedidoAnterior = pedido;
        // An item is marked for a change in its order, in its product or in its own row. The row
        // is identified by order, product, type, store and number together.
        const bool marca =
            impressora || m_checar.Ac_ecf_pedi01AlteradoPeloBanco_CCF(pedido) ||
            m_checar.Ac_ecf_pedi01AlteradoPeloBanco_COO(pedido) || m_checar.Prod01AlteradoPeloBanco_CodProd(codprod) ||
            m_checar.Prod01AlteradoPeloBanco_ProdIcm(codprod) || m_checar.Prod01AlteradoPeloBanco_IcmI(codprod) ||
            m_checar.Movi01AlteradoPeloBanco_Qtdade(pedido, codprod, tipo, loja, numero) ||
            m_checar.Movi01AlteradoPeloBanco_Preco(pedido, codprod, tipo, loja, numero) ||
            m_checar.Movi01AlteradoPeloBanco_Tipo(pedido, codprod, tipo, loja, numero);
        // Quantity goes out with three decimals, price with two and the product in cents, each cut
        // and not rounded. 2.5 at 3.99 is Bruto 25000 and 39900: the fields get 2500 and 399, and
        // the product 997500000 / 1000000 gives 997, that is 9.97 for an exact 9.975. The product
        // is taken in 128 bits because 100000 units at 1000000.00 already pass the 64-bit range.
        const Currency qtdade = MovMoeda(q.FieldByName("QTDADE")), preco = MovMoeda(q.FieldByName("PRECO"));
        // The station setting chooses which of the product's two rate columns is read. A product
        // missing from PROD01 has null there, which counts as zero and gives "In".
        const Currency aliquota = MovMoeda(q.FieldByName(shell::vCfg_ALIQUOTA != 0 ? "ICMI" : "PRODICM"));
        // Ten-thousandths: qtdade x 1000 is Bruto / 10, preco x 100 is Bruto / 100, their product x 100 is
        // Bruto x Bruto / 10^6.
        const __int128 liquido = __int128(preco.Bruto()) * qtdade.Bruto() / 1000000;
        MovJuntar(texto, "R05" + pNumFabricacao + pMdfAdicional + MovimentoPorECF_Modelo(Modelo(), marca) + pNroUsrECF +
                          "000000" + core::IntParaStrZeros(StrToInt(Trim(q.FieldByName("NF").AsString())), 6) +
                          core::IntParaStrZeros(item, 3) + MovEspacado(codprod + numero, 14) +
                          MovCortado(q.FieldByName("DESCR").AsString(), 100) +
                          core::IntParaStrZeros(qtdade.Bruto() / 10, 7) + "UN " +
                          core::IntParaStrZeros(preco.Bruto() / 100, 8) + "00000000" + "00000000" +
                          core::IntParaStrZeros(int64_t(liquido), 14) + MovimentoPorECF_Totalizador(aliquota) +
                          (tipo == "1" ? "N" : "S") + "0000000" + std::string(13, '0') + std::string(13, '0') +
                          "TT32");
    }
    q.Close();
    return texto;
}

std::string TFBibliotecaEcf_MovimentoPorECF::ECF_MovimentoPorECF_R06(TDateTime pDt_Ini, TDateTime pDt_Fim,
                                                                    const std::string& pNumFabricacao,
                                                                    const std::string& pMdfAdicional,
                                                                    const std::string&, const std::string& pNroUsrECF)
{
    TIBCQuery& q = Consulta();
    if (!core::Sql_Abrir(q, MovDocumentosSql(true), MovPeriodo(pDt_Ini, pDt_Fim)))
        Abort();
    std::string texto;
    const bool impressora = m_checar.Ac_A_ImpressoraPeloBanco("NUM_FABRICACAO");
    for (q.First(); !q.Eof(); q.Next()) {
        const TMovDocumento d = MovDocumento(q);
        bool marca = impressora;
        // The two groups of checks exclude each other: the order's printer record for ordinary
        // documents, the installment's for card receipts. Each looks only at the record whose
        // counters go into the line.
        if (!marca && !d.Cartao)
            marca = m_checar.Ac_ecf_pedi01AlteradoPeloBanco_CCF(d.Pedido) ||
                    m_checar.Ac_ecf_pedi01AlteradoPeloBanco_COO(d.Pedido) ||
                    m_checar.Ac_ecf_pedi01AlteradoPeloBanco_GNF(d.Pedido) ||
                    m_checar.Ac_ecf_pedi01AlteradoPeloBanco_Denominacao(d.Pedido) ||
                    m_checar.Ac_ecf_pedi01AlteradoPeloBanco(d.Pedido, "CANCELADO") ||
                    m_checar.Ac_ecf_pedi01AlteradoPeloBanco_Data(d.Pedido);
        if (!marca && d.Cartao)
            marca = m_checar.Ac_ecf_rece01AlteradoPeloBanco_COO(d.Pedido, d.Parcela) ||
                    m_checar.Ac_ecf_rece01AlteradoPeloBanco_GNF(d.Pedido, d.Parcela) ||
                    m_checar.Ac_ecf_rece01AlteradoPeloBanco_CDC(d.Pedido, d.Parcela) ||
                    m_checar.Ac_ecf_rece01AlteradoPeloBanco_Denominacao(d.Pedido, d.Parcela) ||
                    m_checar.Ac_ecf_rece01AlteradoPeloBanco_DataHora_Emissao(d.Pedido, d.Parcela);
        // These values stay for documents that are not card receipts; data and hora are filled in
        // both branches.
        std::string grg = "000000", cdc = "0000", data, hora;
        if (d.Cartao) {
            grg = MovSeis(q.FieldByName("R_GRG").AsString());
            const std::string c = Trim(q.FieldByName("R_CDC").AsString());
            const int n = core::TextoTamanho(c);
            // Exactly four digits, taken from the end: "001234" gives "1234" and "12" gives
            // "0012".
            cdc = MovZeros(n > 4 ? core::TextoCopia(c, n - 3, 4) : c, 4);
            const TDateTime emissao = q.FieldByName("R_EMISSAO").AsDateTime();
            data = MovimentoPorECF_Data(emissao);
            hora = MovimentoPorECF_Hora(emissao);
        } else {
            // HORA is the order's CPF column under another name, read as a time. Positions 1-2 and
            // 4-5 are taken and the seconds are fixed: "14:35" gives "143500".
            const std::string h = q.FieldByName("HORA").AsString();
            data = MovimentoPorECF_Data(q.FieldByName("DATA").AsDateTime());
            hora = core::TextoCopia(h, 1, 2) + core::TextoCopia(h, 4, 2) + "00";
        }
        // The choice follows the four digits of cdc, not d.Cartao, so a card receipt whose CDC
        // ends in "0000" also takes the order's description.
        const std::string denominacao =
            q.FieldByName(cdc == "0000" ? "DENOMINACAO" : "R_DENOMINACAO").AsString();
        MovJuntar(texto, "R06" + pNumFabricacao + pMdfAdicional + MovimentoPorECF_Modelo(Modelo(), marca) + pNroUsrECF +
                          d.Coo + d.Gnf + grg + cdc + denominacao + data + hora);
    }
    q.Close();
    return texto;
}

std::string TFBibliotecaEcf_MovimentoPorECF::ECF_MovimentoPorECF_R07(TDateTime pDt_Ini, TDateTime pDt_Fim,
                                                                    const std::string& pNumFabricacao,
                                                                    const std::string& pMdfAdicional,
                                                                    const std::string&, const std::string& pNroUsrECF)
{
    TIBCQuery& q = Consulta();
    if (!core::Sql_Abrir(q, MovDocumentosSql(false), MovPeriodo(pDt_Ini, pDt_Fim)))
        Abort();
    std::string texto;
    const bool impressora = m_checar.Ac_A_ImpressoraPeloBanco("NUM_FABRICACAO");
    for (q.First(); !q.Eof(); q.Next()) {
        const TMovDocumento d = MovDocumento(q);
        bool marca = impressora;
        // Fewer checks than in R06, since the line carries neither CDC, description nor issue
        // time. A change in one of those marks the R06 line of the document but not this one.
        if (!marca && !d.Cartao)
            marca = m_checar.Ac_ecf_pedi01AlteradoPeloBanco_CCF(d.Pedido) ||
                    m_checar.Ac_ecf_pedi01AlteradoPeloBanco_COO(d.Pedido) ||
                    m_checar.Ac_ecf_pedi01AlteradoPeloBanco_GNF(d.Pedido);
        if (!marca && d.Cartao)
            marca = m_checar.Ac_ecf_rece01AlteradoPeloBanco_COO(d.Pedido, d.Parcela) ||
                    m_checar.Ac_ecf_rece01AlteradoPeloBanco_GNF(d.Pedido, d.Parcela);
        // (value + 0.001) x 100, integer part: ten-thousandths + 10, then / 100.
        const int64_t pago = (MovMoeda(q.FieldByName("VALOR")).Bruto() + 10) / 100;
        // A card receipt has no CCF of its own here and gets six zeros; other documents write the
        // order's CCF. The payment form is cut to 15 characters.
        MovJuntar(texto, "R07" + pNumFabricacao + pMdfAdicional + MovimentoPorECF_Modelo(Modelo(), marca) + pNroUsrECF +
                          d.Coo + (d.Cartao ? std::string("000000") : MovSeis(q.FieldByName("CCF").AsString())) + d.Gnf +
                          MovCortado(q.FieldByName("MEIO").AsString(), 15) + core::IntParaStrZeros(pago, 13) + "N" +
                          std::string(13, '0'));
    }
    q.Close();
    return texto;
}

std::string TFBibliotecaEcf_MovimentoPorECF::Texto(TDateTime pInicio, TDateTime pFinal)
{
    // The lines below, and RelMoviECF after this call, use DmEcf and its printer record without
    // testing again, so this check must stay first. Short-circuit evaluation keeps a null DmEcf
    // from being followed.
    if (!m_checar.QryAc_Ecf_Aberta() || !DmEcf || !DmEcf->QryAcEcf.Active() || DmEcf->QryAcEcf.Eof())
        throw Exception("A impressora fiscal da estação não está identificada.");
    TIBCQuery& e = DmEcf->QryAcEcf;
    const std::string numFabricacao = MovZeros(e.FieldByName("NUM_FABRICACAO").AsString(), 20), mdfAdicional = " ";
    const std::string modelo = e.FieldByName("MODELO").AsString();
    const std::string hora = e.FieldByName("SB_HORA_INST").AsString();
    const std::string ie = e.FieldByName("IE_LOJA").AsString();
    const int nIe = core::TextoTamanho(ie);
    // Compares the model in MODELO_ECF with the recorded one, besides the checks on the serial
    // number and the CNPJ. A true result marks R01 and also every R02 line, through marca in the
    // loop below.
    const bool marcaR01 = MODELO_ECF != modelo || m_checar.Ac_A_ImpressoraPeloBanco("NUM_FABRICACAO") ||
                          m_checar.Ac_ecfAlteradoPeloBanco_Cnpj();
    const std::string modeloR01 = MovimentoPorECF_Modelo(modelo, marcaR01);
    std::string texto = ECF_MovimentoPorECF_R01(
        numFabricacao, mdfAdicional, MovCortado(e.FieldByName("TIPO_ECF").AsString(), 7),
        MovCortado(e.FieldByName("MARCA").AsString(), 20), modeloR01, MovZeros(e.FieldByName("SB_VERSAO").AsString(), 10),
        e.FieldByName("SB_DATA_INST").IsNull() ? "" : MovimentoPorECF_Data(e.FieldByName("SB_DATA_INST").AsDateTime()),
        core::TextoCopia(hora, 1, 2) + core::TextoCopia(hora, 4, 2) + core::TextoCopia(hora, 7, 2),
        MovZeros(e.FieldByName("NUM_SEQUENCIAL").AsString(), 3), MovCortado(e.FieldByName("CNPJ_LOJA").AsString(), 14),
        core::CompletaEspacosEsquerda(nIe > 14 ? core::TextoCopia(ie, nIe - 13, 14) : ie, 14),
        MovCortado(core::LimpaCnpj(SoftwareHouse_Cnpj()), 14), std::string(14, '0'), std::string(14, '0'),
        MovCortado(SoftwareHouse_RazaoSocial(), 40), MovCortado(vPafEcf_Nome, 40), MovCortado(shell::vVersao, 10),
        MovCortado(MD5, 32), MovimentoPorECF_Data(pInicio), MovimentoPorECF_Data(pFinal));

    // Both queries are made on the first run and kept by the form for later ones. They are
    // separate from the shared query that R04 to R07 reopen.
    if (!m_dia)
        m_dia = std::make_unique<TIBCQuery>(shell::DMMaster->IBServer);
    if (!m_detalhe)
        m_detalhe = std::make_unique<TIBCQuery>(shell::DMMaster->IBServer);
    // The map belongs to the form and outlives a run; without clearing, days of an earlier period
    // would remain in it.
    m_crzDoDia.clear();
    // Declared outside the loop because the values of the last day read go on to the later
    // sections: usuario to R03 through R07, crz to R03 alone.
    std::string usuario, crz;
    DiasAbrir(*m_dia, "AC_ECF_DIA", pInicio, pFinal);
    for (m_dia->First(); !m_dia->Eof(); m_dia->Next()) {
        TIBCQuery& d = *m_dia;
        usuario = "01";
        const std::string crzDoDia = d.FieldByName("CRZ").AsString();
        crz = crzDoDia.empty() ? "" : MovZeros(crzDoDia, 6);
        const TDateTime dia = d.FieldByName("DATAMOV").AsDateTime();
        // Stored before the test for an empty CRZ, so a day without one still has its entry
        // although it gets no R02 line. The key is the date without its time, the same one R03
        // looks up.
        m_crzDoDia[int(dia)] = crz;
        if (crzDoDia.empty())
            continue;
        const bool marca = marcaR01 || m_checar.Ac_ecf_diaAlteradoPeloBanco_Crz(dia) ||
                           m_checar.Ac_ecf_diaAlteradoPeloBanco_Coo(dia) ||
                           m_checar.Ac_ecf_diaAlteradoPeloBanco_Cro(dia) ||
                           m_checar.Ac_ecf_diaAlteradoPeloBanco_Datamov(dia) ||
                           m_checar.Ac_ecf_diaAlteradoPeloBanco_Datared_z(dia) ||
                           m_checar.Ac_ecf_diaAlteradoPeloBanco_Horared_z(dia) ||
                           m_checar.Ac_ecf_diaAlteradoPeloBanco_VendaBrutaDiaria(dia);
        // The break comes first because the text already holds the R01 line.
        texto += kMovCrLf;
        texto += ECF_MovimentoPorECF_R02(
            numFabricacao, mdfAdicional, MovimentoPorECF_Modelo(modelo, marca), usuario, crz,
            MovZeros(d.FieldByName("COO").AsString(), 6), MovZeros(d.FieldByName("CRO").AsString(), 6),
            MovimentoPorECF_Data(dia),
            d.FieldByName("DATARED_Z").IsNull() ? "" : MovimentoPorECF_Data(d.FieldByName("DATARED_Z").AsDateTime()),
            d.FieldByName("HORARED_Z").IsNull() ? "" : MovimentoPorECF_Hora(d.FieldByName("HORARED_Z").AsDateTime()),
            MovZeros(MovimentoPorECF_Centavos(MovMoeda(d.FieldByName("VENDABRUTADIARIA"))), 14), "N");
    }
    // Must come before the list below, whose first call reads m_detalhe.
    DiasAbrir(*m_detalhe, "AC_ECF_DIA_DETALHE", pInicio, pFinal);
    // A braced list is evaluated from left to right, so the sections are built one after another,
    // each releasing the shared query before the next opens it. Ordinary function arguments would
    // not give that order. All five are complete before the loop adds the first one, and a section
    // without lines adds no blank line.
    for (const std::string& r : {ECF_MovimentoPorECF_R03(*m_detalhe, pInicio, pFinal, numFabricacao, mdfAdicional,
                                                         modeloR01, usuario, crz),
                                 ECF_MovimentoPorECF_R04(pInicio, pFinal, numFabricacao, mdfAdicional, modeloR01,
                                                         usuario),
                                 ECF_MovimentoPorECF_R05(pInicio, pFinal, numFabricacao, mdfAdicional, modeloR01,
                                                         usuario),
                                 ECF_MovimentoPorECF_R06(pInicio, pFinal, numFabricacao, mdfAdicional, modeloR01,
                                                         usuario),
                                 ECF_MovimentoPorECF_R07(pInicio, pFinal, numFabricacao, mdfAdicional, modeloR01,
                                                         usuario)})
        if (!r.empty())
            texto += kMovCrLf + r;
    return texto;
}

void TFBibliotecaEcf_MovimentoPorECF::RelMoviECF(TForm* pChamadoPeloForm, TDateTime pInicio, TDateTime pFinal,
                                                 bool pApacecerMessage)
{
    // A run that writes nothing leaves no name of an older file behind.
    vNomeDoArquivo.clear();
    // Kept outside the block so that they survive it: the wait cursor and the queries are released
    // before any message is shown or the file is written.
    std::string texto, numFabricacao;
    {
        core::TCursorEspera cursor;
        // Closes the shared queries on every way out of the block, including the exceptions raised
        // by Texto and by Abort. DMMaster is tested because it may be null by then.
        struct TFim {
            ~TFim()
            {
                if (shell::DMMaster) {
                    shell::DMMaster->Consulta.Close();
                    shell::DMMaster->Qry_Consulta.Close();
                }
            }
        } fim;
        Ecf_DadosUltimaReducao(pChamadoPeloForm);
        // Runs before vEcf_Retorno is looked at, so a station without an identified printer ends
        // here by exception and never reaches the message below.
        texto = Texto(pInicio, pFinal);
        numFabricacao = MovZeros(DmEcf->QryAcEcf.FieldByName("NUM_FABRICACAO").AsString(), 20);
    }
    Application->ProcessMessages();
    // 1 is the only code that lets the file be written. With pApacecerMessage off the method
    // returns silently, and the caller can tell from vNomeDoArquivo being empty.
    if (vEcf_Retorno != 1) {
        // Nothing is written; with messages on, the printer's answer says why.
        if (pApacecerMessage) {
            // Only fetches the text, without showing it, so that it can be joined to the single
            // message below; when it is empty no extra line is added.
            const std::string motivo = Ecf_RetornoTexto(nullptr, false);
            core::Msg_ErroForm(pChamadoPeloForm,
                               "O arquivo \"Movimento por ECF\" não foi gerado: a impressora fiscal não respondeu"
                               " (retorno " + std::to_string(vEcf_Retorno) + ")." +
                                   (motivo.empty() ? "" : "\r\n" + motivo),
                               core::cCaixaPadrao);
        }
        return;
    }
    // numFabricacao is already filled with zeros to 20, so a short serial number enters the name
    // with leading zeros, always in 14 characters.
    const std::string arquivo = MovimentoPorECF_NomeArquivo(core::Atualizacao_PastaPrograma(), numFabricacao, pInicio,
                                                            pFinal, Date());
    // The name is published only after the save reports success, so a filled vNomeDoArquivo means
    // that this run wrote the file.
    if (core::ArquivoFiscal_Salvar(arquivo, texto, pApacecerMessage, true, Fiscal_PafEcfHomologado()))
        vNomeDoArquivo = arquivo;
}

} // namespace fiscal
