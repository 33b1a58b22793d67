// MenuFiscalEstoque.cpp
#include "fiscal/MenuFiscalEstoque.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <cmath>
#include <cstring>

namespace fiscal {

namespace {

// Keeps the characters that are not in pTirar, in their order; the field routines below use it to
// take the punctuation out of registrations before cutting them to width.
std::string SemCaracteres(const std::string& pTexto, const char* pTirar)
{
    std::string r;
    for (char c : pTexto)
        if (!std::strchr(pTirar, c))
            r += c;
    return r;
}

// The amount in cents, rounded half away from zero.
int64_t Centavos(Currency pValor)
{
    // Bruto holds ten-thousandths, so 50 is half a cent: 1,2350 is 12350, plus 50 is 12400,
    // divided by 100 gives 124. The division truncates towards zero, hence the opposite sign for
    // negatives: -1,2350 gives -124.
    const int64_t b = pValor.Bruto();
    return (b >= 0 ? b + 50 : b - 50) / 100;
}

// Right-aligns the number in pTamanho characters with the first character of pPreencher, which
// must not be empty. The minus takes one of the places and stands before the filler: -250 in 12
// places is the sign, eight fillers and "250". A number longer than the width is returned whole,
// not cut.
std::string Digitos(int64_t pValor, int pTamanho, const std::string& pPreencher)
{
    const std::string t = std::to_string(pValor < 0 ? -pValor : pValor);
    const int falta = pTamanho - core::TextoTamanho(t) - (pValor < 0 ? 1 : 0);
    return (pValor < 0 ? "-" : "") + (falta > 0 ? std::string(falta, pPreencher[0]) : std::string()) + t;
}

std::string Dois(int v)
{
    return core::IntParaStrZeros(v, 2);
}

// A check that was not set counts as "nothing changed", so its field goes out unmarked.
bool Verificar(const std::function<bool()>& f)
{
    return f && f();
}

bool VerificarProd01(const TEstoqueVerificacoes& v, const std::string& pCodProd, const char* pCampo)
{
    return v.Prod01 && v.Prod01(pCodProd, pCampo);
}

// The lookup has to come before the read, since the abbreviation is taken from the row it finds.
// Without the data module, with an empty unit or with one not found, the result is empty and the
// record's unit field is all filler.
std::string UnAbrev(const std::string& pUn)
{
    auto* dm = cadastros::DmMasterProd01Qtda01;
    if (!dm || pUn.empty() || !dm->LocalizaCdsPROD01_UnPorUN(pUn))
        return "";
    return dm->CdsProd01_UNDESCR_ABREV().AsString();
}

} // namespace

// Punctuation goes before the cut to 14, otherwise dots and dashes would use up places of the
// digits. A shorter value is filled with zeros on the left, keeping the record's later columns in
// position.
std::string PafEcf_CampoCnpj(const std::string& pCnpj)
{
    return core::ZerosEsquerda(core::TextoCopia(SemCaracteres(pCnpj, "./- "), 1, 14), 14);
}

// Unlike the CNPJ it is filled with blanks on the right, as a registration may be text, such as
// "ISENTO".
std::string PafEcf_CampoInscr(const std::string& pInscr)
{
    return core::CompletaEspacosDireita(core::TextoCopia(SemCaracteres(pInscr, "./\\- "), 1, 14), 14);
}

std::string PafEcf_CampoMarcado(const std::string& pValor, int pLargura, bool pMarcado)
{
    return core::CompletaCaractere(core::TextoCopia(pValor, 1, pLargura - 1), "D", pMarcado ? "?" : " ", pLargura);
}

// Each part is padded before they are joined, so that code 1 with number 23 and code 12 with
// number 3 stay distinct. Code "123" and number "7" give "00123007", then "00000000123007".
std::string PafEcf_CampoProduto(const std::string& pCodProd, const std::string& pNumero)
{
    return core::ZerosEsquerda(core::ZerosEsquerda(Trim(pCodProd), 5) + core::ZerosEsquerda(Trim(pNumero), 3), 14);
}

std::string TabProd_RegistroP1(const TPafEcfLoja& pLoja, bool pMarcaRazao)
{
    return "P1" + PafEcf_CampoCnpj(pLoja.Cnpj) + PafEcf_CampoInscr(pLoja.Inscr) + core::Espacos(14) +
           PafEcf_CampoMarcado(pLoja.RazaoSocial, 50, pMarcaRazao);
}

std::string TabProd_RegistroP2(const TPafEcfLoja& pLoja, const TTabProdLinha& l, const TTabProdMarcas& m)
{
    // The rate in hundredths, truncated: 0,01 is the "F" of the tax situation.
    const int64_t centesimos = l.ProdIcm.Bruto() / 100;
    // A rate of 17,00 has Bruto 170000, so centesimos is 1700 and the situation "T"; zero gives
    // "I". Only "T" carries its rate in the record; "F" and "I" go with zeros.
    const char* situacao = centesimos == 1 ? "F" : l.ProdIcm.Bruto() != 0 ? "T" : "I";
    std::string aliquota = situacao[0] == 'T' ? std::to_string(centesimos) : "0";
    // The mark takes the last place of the four: 1700 becomes "170?". Unmarked, 7,50 is "750" and
    // is padded to "0750".
    if (m.ProdIcm)
        aliquota = core::TextoCopia(aliquota, 1, 3) + "?";
    aliquota = core::ZerosEsquerda(core::TextoCopia(aliquota, 1, 4), 4);
    return "P2" + PafEcf_CampoCnpj(pLoja.Cnpj) + PafEcf_CampoProduto(l.CodProd, l.Numero) +
           PafEcf_CampoMarcado(l.Descr, 50, m.Descr) + PafEcf_CampoMarcado(l.UnAbrev, 6, m.Un) + "A" + "T" +
           (m.SitTrib ? "?" : situacao) + aliquota + Digitos(Centavos(l.Venda), 12, m.Venda ? "?" : "0");
}

// Closing record: pQuantidade is the number of P2 records, without the P1 and P9 themselves.
std::string TabProd_RegistroP9(const TPafEcfLoja& pLoja, int pQuantidade)
{
    return "P9" + PafEcf_CampoCnpj(pLoja.Cnpj) + PafEcf_CampoInscr(pLoja.Inscr) +
           core::IntParaStrZeros(pQuantidade, 6);
}

std::string Estoque_RegistroE1(const TPafEcfLoja& pLoja, bool pMarcaRazao, const TEstoqueEcf& pEcf, bool pMarcaModelo,
                               TDateTime pDataEstoque)
{
    // The stock moment is split into date and time and written as 14 digits, year first: 5 March
    // 2024 at 09:07:03 is "20240305090703".
    const TDataPartes d = DecodeDate(pDataEstoque);
    const THoraPartes h = DecodeTime(pDataEstoque);
    return "E1" + PafEcf_CampoCnpj(pLoja.Cnpj) + PafEcf_CampoInscr(pLoja.Inscr) + core::Espacos(14) +
           PafEcf_CampoMarcado(pLoja.RazaoSocial, 50, pMarcaRazao) + core::ZerosEsquerda(pEcf.NumFabricacao, 20) +
           " " + core::CompletaEspacosDireita(pEcf.TipoEcf, 7) + core::CompletaEspacosDireita(pEcf.Marca, 20) +
           PafEcf_CampoMarcado(pEcf.Modelo, 20, pMarcaModelo) + core::IntParaStrZeros(d.ano, 4) + Dois(d.mes) +
           Dois(d.dia) + Dois(h.hora) + Dois(h.minuto) + Dois(h.segundo);
}

std::string Estoque_RegistroE2(const TPafEcfLoja& pLoja, const TEstoqueLinha& l, const TEstoqueMarcas& m)
{
    // The sign has its own column, so the digits are passed without it: -1,5 gives -150 and goes
    // as "-" and "000000150". The sign comes from the unrounded stock, so -0,004 goes as "-" with
    // nine zeros.
    const int64_t quantidade = Centavos(l.Estoque);
    return "E2" + PafEcf_CampoCnpj(pLoja.Cnpj) + PafEcf_CampoProduto(l.CodProd, l.Numero) +
           PafEcf_CampoMarcado(l.Descr, 50, m.Descr) + PafEcf_CampoMarcado(l.UnAbrev, 6, m.Un) +
           (l.Estoque.Bruto() < 0 ? "-" : "+") + Digitos(quantidade < 0 ? -quantidade : quantidade, 9, "0");
}

std::string Estoque_RegistroE9(const TPafEcfLoja& pLoja, int pQuantidade)
{
    return "E9" + PafEcf_CampoCnpj(pLoja.Cnpj) + PafEcf_CampoInscr(pLoja.Inscr) +
           core::IntParaStrZeros(pQuantidade, 6);
}

// Reads the station's own store. False both when the query fails and when the store is not
// registered; pLoja is then left as it was.
bool PafEcf_LojaLer(TIBCConnection& pBanco, TPafEcfLoja& pLoja)
{
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, "select CODLOJA, DESCLOJA, RAZAO_SOCIAL, CNPJ, INSCR from LOJA01 where CODLOJA = :LOJA",
                         {{"LOJA", TValor(shell::vCfg_LOJA)}}) ||
        q.Eof())
        return false;
    // Filled by position, so this order must follow the fields of TPafEcfLoja.
    pLoja = {q.FieldByName("CNPJ").AsString(), q.FieldByName("INSCR").AsString(),
             q.FieldByName("RAZAO_SOCIAL").AsString()};
    return true;
}

// Builds the whole product table: P1, one P2 for each product and number in QTDA01, and P9 with
// their count. A product without a QTDA01 row does not appear. pTexto is assigned only at the end,
// so a failure leaves it untouched; an empty table still gives P1 and P9 with zero.
bool TabProd_Texto(TIBCConnection& pBanco, const TEstoqueVerificacoes& v, std::string& pTexto)
{
    TPafEcfLoja loja;
    if (!PafEcf_LojaLer(pBanco, loja))
        return false;
    std::string texto = TabProd_RegistroP1(loja, Verificar(v.IncluidoOuApagado));
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q,
                         "select P.CODPROD, Q.NUMERO, P.DESCR, P.UN, P.VENDA, P.SIT_TRIB, P.PRODICM "
                         "from PROD01 P join QTDA01 Q on Q.CODPROD = P.CODPROD "
                         "order by P.DESCR, P.CODPROD, Q.NUMERO",
                         true))
        return false;
    int n = 0;
    for (q.First(); !q.Eof(); q.Next(), ++n) {
        const std::string codprod = q.FieldByName("CODPROD").AsString();
        TTabProdLinha l{codprod, q.FieldByName("NUMERO").AsString(), q.FieldByName("DESCR").AsString(),
                        UnAbrev(q.FieldByName("UN").AsString()), q.FieldByName("PRODICM").AsCurrency(),
                        q.FieldByName("VENDA").AsCurrency()};
        TTabProdMarcas m;
        m.Descr = VerificarProd01(v, codprod, "Descr");
        // The unit's mark stands for a change in any of these fields, and the search stops at the
        // first one found. A changed price alone therefore marks both the unit and the price. The
        // checks go by product code, so all its numbers get the same marks.
        for (const char* campo : {"Un", "CodProd", "Descr", "Sit_Trib", "ProdIcm", "IcmI", "Venda"})
            if ((m.Un = VerificarProd01(v, codprod, campo)))
                break;
        m.SitTrib = VerificarProd01(v, codprod, "Sit_Trib");
        m.ProdIcm = VerificarProd01(v, codprod, "ProdIcm");
        m.Venda = VerificarProd01(v, codprod, "Venda");
        texto += "\r\n" + TabProd_RegistroP2(loja, l, m);
    }
    pTexto = texto + "\r\n" + TabProd_RegistroP9(loja, n);
    return true;
}

// Stock as of a date, worked back from the current balance: the movements after the limit are
// undone, sales (type "1") added and returns (type "5") subtracted. With 10 now, 3 sold and 1
// returned since, the result is 10 + 3 - 1 = 12. An empty pProdutos means all products.
bool Estoque_Consultar(TIBCQuery& pQuery, TDateTime pDataEstoque, const TProdutosVariantes& pProdutos,
                       std::string* pSql)
{
    // The column comes from the fixed list of the stock columns, never from input.
    const std::string coluna = cadastros::Qtda01_ColunaLoja(shell::vCfg_LojaNum);
    if (coluna.empty())
        return false;
    // The limit is midnight of the day before: for a stock date of the 15th it is the 14th, so
    // movements dated the 15th are undone too.
    core::TSqlParametros parametros{{"LOJA", TValor(shell::vCfg_LOJA)},
                                    {"LIMITE", TValor::Data(std::floor(pDataEstoque) - 1)}};
    // The column name is joined into the text because SQL cannot bind an identifier; values go as
    // parameters. Both coalesce calls are needed: a null balance, or a product without later
    // movements, would otherwise make the whole sum null.
    std::string sql =
        "select P.CODPROD, Q.NUMERO, P.DESCR, P.UN,\r\n"
        "       coalesce(Q." + coluna + ", 0) + coalesce((select sum(case when M.TIPO in ('1', '3', '6') then M.QTDADE\r\n"
        "           when M.TIPO in ('2', '4', '5', 'A') then -M.QTDADE else 0 end)\r\n"
        "         from MOVI01 M where M.CODPROD = Q.CODPROD and M.NUMERO = Q.NUMERO and M.LOJA = :LOJA\r\n"
        "           and M.DTA_PED > :LIMITE), 0) as ESTOQUE\r\n"
        "from PROD01 P join QTDA01 Q on Q.CODPROD = P.CODPROD\r\n"
        "where 1 = 1";
    if (!pProdutos.empty()) {
        std::string condicao;
        for (size_t i = 0; i < pProdutos.size(); ++i) {
            const std::string n = std::to_string(i);
            // Each pair gets its own numbered parameters, CP0 and NU0, then CP1 and NU1, so the
            // names here and in the two lines below must agree.
            condicao += (i ? " or " : "") + std::string("(Q.CODPROD = :CP") + n + " and Q.NUMERO = :NU" + n + ")";
            parametros.push_back({"CP" + n, TValor(pProdutos[i].CodProd)});
            parametros.push_back({"NU" + n, TValor(pProdutos[i].Numero)});
        }
        // The parentheses keep the "or" pairs together under the "and" that joins them to the rest
        // of the condition.
        sql += "\r\n  and (" + condicao + ")";
    }
    sql += "\r\norder by P.DESCR, P.CODPROD, Q.NUMERO";
    // Handed out before the query is opened, so the caller has the text even when opening fails.
    if (pSql)
        *pSql = sql;
    return core::Sql_Abrir(pQuery, sql, parametros, true);
}

// Same shape as the product table: E1, the E2 records and E9 with their count, pTexto assigned
// only on success. pSql may already be filled when the answer is false.
bool Estoque_Texto(TIBCConnection& pBanco, const TEstoqueVerificacoes& v, const TEstoqueEcf& pEcf,
                   TDateTime pDataEstoque, const TProdutosVariantes& pProdutos, std::string& pTexto, std::string* pSql)
{
    TPafEcfLoja loja;
    if (!PafEcf_LojaLer(pBanco, loja))
        return false;
    // The model is marked when the printer given differs in model or serial from the loaded
    // registration, or when the stock date's own check reports a change.
    const bool modelo =
        MODELO_ECF != pEcf.Modelo || NUMSERIE_ECF != pEcf.NumFabricacao || Verificar(v.DataEstoque);
    std::string texto = Estoque_RegistroE1(loja, Verificar(v.IncluidoOuApagado), pEcf, modelo, pDataEstoque);
    TIBCQuery q(pBanco);
    if (!Estoque_Consultar(q, pDataEstoque, pProdutos, pSql))
        return false;
    int n = 0;
    for (q.First(); !q.Eof(); q.Next(), ++n) {
        const std::string codprod = q.FieldByName("CODPROD").AsString(), numero = q.FieldByName("NUMERO").AsString();
        TEstoqueLinha l{codprod, numero, q.FieldByName("DESCR").AsString(), UnAbrev(q.FieldByName("UN").AsString()),
                        q.FieldByName("ESTOQUE").AsCurrency()};
        TEstoqueMarcas m;
        m.Descr = VerificarProd01(v, codprod, "Descr");
        // Here the unit's mark also covers the quantity, checked for the product's number and not
        // just its code. Price and tax changes do not count, as E2 carries neither.
        m.Un = VerificarProd01(v, codprod, "Un") || VerificarProd01(v, codprod, "CodProd") ||
               VerificarProd01(v, codprod, "Descr") || (v.Qtda01Estoque && v.Qtda01Estoque(codprod, numero));
        texto += "\r\n" + Estoque_RegistroE2(loja, l, m);
    }
    pTexto = texto + "\r\n" + Estoque_RegistroE9(loja, n);
    return true;
}

bool Estoque_DataLer(TIBCConnection& pBanco, TDateTime& pData)
{
    TIBCQuery q(pBanco);
    // An aggregate over an empty table still returns one row, holding null, so testing for the end
    // alone is not enough.
    if (!core::Sql_Abrir(q, "select max(DTA_ESTOQUE) from QTDA01") || q.Eof() || q.Fields(0).IsNull())
        return false;
    pData = q.Fields(0).AsDateTime();
    return true;
}

bool Estoque_EcfLer(TIBCConnection& pBanco, int pCodigo, TEstoqueEcf& pEcf)
{
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, "select NUM_FABRICACAO, TIPO_ECF, MARCA, MODELO from AC_ECF where CODIGO = :CODIGO",
                         {{"CODIGO", TValor(pCodigo)}}) ||
        q.Eof())
        return false;
    pEcf = {q.FieldByName("NUM_FABRICACAO").AsString(), q.FieldByName("TIPO_ECF").AsString(),
            q.FieldByName("MARCA").AsString(), q.FieldByName("MODELO").AsString()};
    return true;
}

// Stamps the stock date at the day's first order. False comes only from a printer clock that could
// not be read; the other ways out, even with nothing stamped, answer true, so the caller goes on.
bool PafEcf_AtualizaEstoque(TForm* pChamadoPeloForm)
{
    if (!Fiscal_PafEcfHomologado())
        return true;
    TDateTime momento = Now();
    if (shell::vPar_Venda_HabilitarTelaSimplificada) {
        if (Ecf_DataHora() != 1) {
            Ecf_RetornoTexto(pChamadoPeloForm, true);
            return false;
        }
        // The day comes from one printer value and the time of day from the other; taking the
        // fraction drops any date part vEcf_Hora may carry.
        momento = std::floor(vEcf_Data) + (vEcf_Hora - std::floor(vEcf_Hora));
        // Called to refresh vEcf_DataMovimento; its result does not affect the answer.
        Ecf_DataMovimento(pChamadoPeloForm, false);
    }
    if (!shell::DMMaster)
        return true;
    TIBCQuery q(shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(q,
                         "select count(*) from PEDI01 where DATA = :DATA and TIPO in ('1', 'Z', '+', '-', '=')",
                         {{"DATA", TValor::Data(std::floor(shell::vDataHoje))}}))
        return true;
    const int movimentos = q.Fields(0).AsInteger();
    q.Close();
    // Only a count of exactly one stamps, so the first order must already be recorded when this
    // runs. From the second order on the date stays as it is.
    if (movimentos != 1)
        return true;
    core::TTransacaoEscopo t(shell::DMMaster->IBServer);
    if (!t.Iniciada())
        return true;
    // Its outcome does not change the answer: a failure has been shown by the execution routine.
    if (core::Sql_Executar(t.Query(), "update QTDA01 set DTA_ESTOQUE = :MOMENTO, COD_USR = :USUARIO",
                           {{"MOMENTO", TValor::Data(momento)}, {"USUARIO", TValor(shell::vCodUsr)}}, false, true))
        t.Confirmar();
    return true;
}

} // namespace fiscal
