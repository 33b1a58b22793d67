// uFrmMenuFiscal_RegistrosDoPafEcf.cpp
#include "fiscal/uFrmMenuFiscal_RegistrosDoPafEcf.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaEcf_MovimentoPorECF.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include <QFile>

namespace fiscal {

// Global handle to the open form. The destructor puts it back to null, so a reader has to test it
// before use.
TFrmMenuFiscal_RegistrosDoPafEcf* FrmMenuFiscal_RegistrosDoPafEcf = nullptr;

namespace {

std::string RegDoisDigitos(int v) { return core::IntParaStrZeros(v, 2); }

// Year first and without separators, so 5 March 2024 gives "20240305". The file name built further
// down uses day, month, year instead; the two orders are not interchangeable.
std::string RegData(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    return core::IntParaStrZeros(p.ano, 4) + RegDoisDigitos(p.mes) + RegDoisDigitos(p.dia);
}

// The value in cents ("0.00" without its separator), filled on the left with pFill, never cut.
std::string RegCentavos(Currency pValor, int pLargura)
{
    // Bruto counts ten-thousandths, so dividing by 100 leaves cents. The 50 added beforehand, with
    // the value's own sign, rounds halves away from zero because integer division cuts towards
    // zero: 12.3450 is 123450, then 123500, then 1235, and -12.3450 gives -1235.
    const int64_t b = pValor.Bruto();
    return core::ZerosEsquerda(std::to_string((b >= 0 ? b + 50 : b - 50) / 100), pLargura);
}

std::string RegUnidade(const std::string& pUn)
{
    auto* dm = cadastros::DmMasterProd01Qtda01;
    // An empty text is returned when the data module does not exist, the product has no unit or
    // the unit is not found. The abbreviation is read from the record the search stopped at, so
    // the search has to come first.
    if (!dm || pUn.empty() || !dm->LocalizaCdsPROD01_UnPorUN(pUn))
        return "";
    return dm->CdsProd01_UNDESCR_ABREV().AsString();
}

// 1 when an audit row without user exists for the product (and variant) and field, else 0.
std::string RegMarca(const char* pTabela, const char* pCampo, bool pComNumero, const std::string& pNome)
{
    // The fragment is pasted into a larger select and relies on its aliases: p for the product
    // and, when pComNumero is set, q for the variant. Without pComNumero the mark belongs to the
    // product, so all its variants show it. pCampo must be in capitals, as it is compared with
    // upper(nome_campo). The names go into the SQL as text, so pass literals only, as the calls
    // here do.
    return std::string("(case when exists(select 1 from ") + pTabela + " a where a.cod_usr is null and a.codprod = "
           "p.codprod" + (pComNumero ? " and a.numero = q.numero" : "") + " and upper(a.nome_campo) = '" + pCampo +
           "') then 1 else 0 end) as " + pNome;
}

// A null column becomes zero, so the amount fields of the registers are still filled.
Currency RegMoeda(TField& f) { return f.IsNull() ? Currency() : f.AsCurrency(); }

} // namespace

// An empty result means the answers are accepted; otherwise it is the message to show, and pCampo
// says which control should get the focus. The first refusal found wins, so a period that is both
// too late and inverted is told only about the last Z.
std::string RegistrosDoPafEcf_Conferir(TDateTime pDataIni, TDateTime pDataFim, TDateTime pUltimaZ, bool pParcial,
                                       bool pTemProdutos, TRegistrosDoPafEcfCampo& pCampo)
{
    pCampo = rpcNenhum;
    // The int casts drop the time of day, so a last Z stamped 45000.75 still admits the date
    // 45000. pCampo stays rpcNenhum here, and the form then moves the focus nowhere.
    if (int(pDataIni) > int(pUltimaZ) || int(pDataFim) > int(pUltimaZ))
        return "Deverá selecionar uma data menor ou igual a data \"" + core::Data_Texto(pUltimaZ) + "\"!";
    if (!core::Data_IntervaloValido(false, pDataIni, pDataFim)) {
        pCampo = rpcDataIni;
        return "Data inicial maior que data final.";
    }
    // This refusal matters for more than the dialog: RegistrosE2 takes an empty list as "all
    // products", so a partial request without a choice would otherwise come out as the total
    // stock.
    if (pParcial && !pTemProdutos) {
        pCampo = rpcProdutos;
        return "Para selecionar estoque parcial é necessário escolher pelo menos um produto!";
    }
    return "";
}

// The name is the folder, the national code, fourteen characters of serial number and the end date
// as ddmmyyyy. No separator is put after pPasta, so it must already end with one. Only the end
// date takes part: two periods ending on the same day, on the same printer, give the same name.
std::string RegistrosDoPafEcf_NomeArquivo(const std::string& pPasta, const std::string& pCodigoNacional,
                                          const std::string& pNumSerie, TDateTime pDataFim)
{
    const int n = core::TextoTamanho(pNumSerie);
    // A long serial keeps its last 14 characters: with 20 of them the copy starts at position 7
    // and runs to 20. A shorter one is filled with zeros in the return below, so this part of the
    // name keeps its width.
    const std::string serie = n > 14 ? core::TextoCopia(pNumSerie, n - 13, 14) : pNumSerie;
    const TDataPartes d = DecodeDate(pDataFim);
    return pPasta + pCodigoNacional + core::CompletaCaractere(serie, "D", "0", 14) + RegDoisDigitos(d.dia) +
           RegDoisDigitos(d.mes) + core::IntParaStrZeros(d.ano, 4) + ".txt";
}

TRegistrosDoPafEcf::TRegistrosDoPafEcf(TIBCConnection& pBanco, TAlteradoPeloBanco& pChecar)
    : m_banco(pBanco), m_checar(pChecar)
{
}

// The 14 spaces keep a field's place between the registration and the company name; dropping them
// would shift the name. The mark on the name does not come from comparing the name itself: Linhas
// passes the answer of ExisteIncluidoOuApagadoPeloBanco.
std::string TRegistrosDoPafEcf::RegistroU1(const TPafEcfLoja& pLoja, bool pMarcaRazao)
{
    return "U1" + PafEcf_CampoCnpj(pLoja.Cnpj) + PafEcf_CampoInscr(pLoja.Inscr) + core::Espacos(14) +
           PafEcf_CampoMarcado(pLoja.RazaoSocial, 50, pMarcaRazao);
}

// One line for each day, payment means and type, with the amounts summed. It returns false when
// the query cannot be opened, and has added nothing to pLinhas by then.
bool TRegistrosDoPafEcf::RegistrosA2(TDateTime pInicio, TDateTime pFim, std::vector<std::string>& pLinhas)
{
    // The audit rows of an order: its document model, gross value or discount changed without user, or its
    // coupon's total.
    const std::string auditoria =
        "((select count(*) from AD_GERAL_TEXTO g where g.cod_usr is null and upper(g.nome_tabela) = 'PEDI01' "
        "and upper(g.nome_campo) in ('PEDIDOIMP', 'BRUTO', 'DESCONTO') "
        "and cast(replace(replace(lower(g.nome_chaveandvalue), 'pedido=', ''), '\"', '') as varchar(10)) = "
        "lower(x.PEDIDO)) + (select count(*) from AD_AC_ECF_PEDI01_NUMERICO n where n.cod_usr is null "
        "and upper(n.nome_campo) = 'VALORTOTAL' and n.pedido = x.PEDIDO))";
    // Receivables give type 1 when their order has a row in AC_ECF_PEDI01 and type 3 when it has
    // none; the rows of AC_ECF_PEDI01 themselves give type 2. "union all" is needed because a
    // plain union would merge equal rows and lose their amounts from the sum. The audit count
    // refers to x.PEDIDO, so the derived table must keep the alias x and the column. An order with
    // several rows is counted several times, which does no harm as only "above zero" is used.
    const std::string sql =
        "select x.TIPO, x.DATA, x.MEIO, sum(x.VALOR) as VALOR, sum(" + auditoria + ") as QT from ("
        "select case when exists(select 1 from AC_ECF_PEDI01 a where a.PEDIDO = p.PEDIDO) then '1' else '3' end "
        "as TIPO, r.DATA, cast(upper(t.DESCRICAO) as varchar(30)) as MEIO, r.VL_DEVI as VALOR, r.PEDIDO "
        "from RECE01 r join PEDI01 p on p.PEDIDO = r.PEDIDO left join TIPO_DOC t on t.CODIGO = r.TIPODOC "
        "where r.DATA between :INICIO and :FIM and r.LOJA = :LOJA and p.TIPO = '1' "
        "union all "
        "select '2', cast(a.DATA as date), cast(coalesce(upper(t.DESCRICAO), 'DINHEIRO') as varchar(30)), "
        "a.VALORTOTAL, a.PEDIDO from AC_ECF_PEDI01 a join PEDI01 p on p.PEDIDO = a.PEDIDO "
        "left join TIPO_DOC t on t.CODIGO = p.TPG "
        "where p.LOJA = :LOJA and cast(a.DATA as date) between :INICIO and :FIM and a.DENOMINACAO <> 'RV' "
        "and coalesce(a.VALORTOTAL, 0) <> 0) x group by x.TIPO, x.DATA, x.MEIO order by x.DATA, x.MEIO";
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, sql,
                         {{"INICIO", TValor::Data(int(pInicio))}, {"FIM", TValor::Data(int(pFim))},
                          {"LOJA", shell::vCfg_LOJA}}))
        return false;
    // A sum of 1234.50 is written as "000000123450". QT above zero marks the means of payment, so
    // one altered order marks the whole line of its day, means and type.
    for (; !q.Eof(); q.Next())
        pLinhas.push_back("A2" + RegData(q.FieldByName("DATA").AsDateTime()) +
                          PafEcf_CampoMarcado(q.FieldByName("MEIO").AsString(), 25, q.FieldByName("QT").AsInteger() > 0) +
                          q.FieldByName("TIPO").AsString() + RegCentavos(RegMoeda(q.FieldByName("VALOR")), 12));
    return true;
}

// Covers the whole product table, one line for each product and variant; neither the period nor
// the stock selection narrows it. The inner join leaves out a product that has no row in QTDA01.
bool TRegistrosDoPafEcf::RegistrosP2(const TPafEcfLoja& pLoja, std::vector<std::string>& pLinhas)
{
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q,
                         "select p.CODPROD, q.NUMERO, p.DESCR, p.UN, p.PRODICM, p.VENDA, " +
                             RegMarca("AD_PROD01_TEXTO", "CODPROD", false, "M_CODPROD") + ", " +
                             RegMarca("AD_PROD01_TEXTO", "DESCR", false, "M_DESCR") + ", " +
                             RegMarca("AD_PROD01_TEXTO", "UN", false, "M_UN") + ", " +
                             RegMarca("AD_PROD01_TEXTO", "SIT_TRIB", false, "M_SIT_TRIB") + ", " +
                             RegMarca("AD_PROD01_NUMERICO", "PRODICM", false, "M_PRODICM") + ", " +
                             RegMarca("AD_PROD01_NUMERICO", "ICMI", false, "M_ICMI") + ", " +
                             RegMarca("AD_PROD01_NUMERICO", "VENDA", false, "M_VENDA") +
                             " from PROD01 p join QTDA01 q on q.CODPROD = p.CODPROD"
                             " order by p.CODPROD, q.NUMERO, p.DESCR",
                         {}))
        return false;
    for (; !q.Eof(); q.Next()) {
        auto m = [&](const char* c) { return q.FieldByName(c).AsInteger() != 0; };
        TTabProdLinha l{q.FieldByName("CODPROD").AsString(), q.FieldByName("NUMERO").AsString(),
                        q.FieldByName("DESCR").AsString(), RegUnidade(q.FieldByName("UN").AsString()),
                        RegMoeda(q.FieldByName("PRODICM")), RegMoeda(q.FieldByName("VENDA"))};
        TTabProdMarcas marcas;
        marcas.Descr = m("M_DESCR");
        // The unit field gathers every mark of the product. The changes to CODPROD and ICMI have
        // no mark of their own in the structure, so this is the only place where they show in the
        // line.
        marcas.Un = m("M_CODPROD") || m("M_DESCR") || m("M_UN") || m("M_SIT_TRIB") || m("M_PRODICM") || m("M_ICMI") ||
                    m("M_VENDA");
        marcas.SitTrib = m("M_SIT_TRIB");
        marcas.ProdIcm = m("M_PRODICM");
        marcas.Venda = m("M_VENDA");
        pLinhas.push_back(TabProd_RegistroP2(pLoja, l, marcas));
    }
    return true;
}

// Rebuilds the stock of an earlier day from the present balance by undoing the later movements.
// pProdutos limits the lines to the chosen variants, and an empty list means all of them. A failed
// query returns false, while a store without a stock column throws.
bool TRegistrosDoPafEcf::RegistrosE2(const TPafEcfLoja& pLoja, TDateTime pDataEstoque,
                                     const TProdutosVariantes& pProdutos, std::vector<std::string>& pLinhas)
{
    const std::string coluna = AlteradoPeloBanco_ColunaEstoque();
    // The column name is pasted into the SQL, and an empty one would leave a broken "q." behind.
    // The exception passes through Linhas and Gravar up to the form's OK handler.
    if (coluna.empty())
        throw Exception("A loja \"" + shell::vCfg_LOJA + "\" não tem coluna de estoque.");
    // LIMITE is the day before the stock date, its time dropped: for 10 March 14:30 it is 9 March,
    // and movements of orders dated after that are undone. With a present balance of 10, a later
    // movement of 3 of type 1 is added back and gives 13, while a later 5 of type 2 is taken off
    // and gives 5 from the same 10. COLUNA repeats the column's name as a value, for the search in
    // the audit table.
    core::TSqlParametros parametros{{"LIMITE", TValor::Data(int(pDataEstoque) - 1)}, {"LOJA", shell::vCfg_LOJA},
                                    {"COLUNA", coluna}};
    std::string filtro;
    for (size_t i = 0; i < pProdutos.size(); ++i) {
        const std::string n = std::to_string(i);
        // Two products give "(q.CODPROD = :C0 and q.NUMERO = :N0) or (q.CODPROD = :C1 and q.NUMERO
        // = :N1)". The number in the parameter names ties each pair to its values. Since the pairs
        // are joined by "or", a product chosen twice still yields one line.
        filtro += std::string(i ? " or " : "") + "(q.CODPROD = :C" + n + " and q.NUMERO = :N" + n + ")";
        parametros.push_back({"C" + n, pProdutos[i].CodProd});
        parametros.push_back({"N" + n, pProdutos[i].Numero});
    }
    const std::string sql =
        "select p.CODPROD, q.NUMERO, p.DESCR, p.UN, coalesce(q." + coluna + ", 0) + coalesce((select sum(case "
        "when m.TIPO in ('1', '3', '6') then m.QTDADE when m.TIPO in ('2', '4', '5', 'A') then -m.QTDADE else 0 end) "
        "from MOVI01 m join PEDI01 o on o.PEDIDO = m.PEDIDO where m.CODPROD = q.CODPROD and m.NUMERO = q.NUMERO "
        "and m.LOJA = :LOJA and o.DATA > :LIMITE), 0) as ESTOQUE, " +
        RegMarca("AD_PROD01_TEXTO", "CODPROD", false, "M_CODPROD") + ", " +
        RegMarca("AD_PROD01_TEXTO", "DESCR", false, "M_DESCR") + ", " +
        RegMarca("AD_PROD01_TEXTO", "UN", false, "M_UN") +
        ", (case when exists(select 1 from AD_QTDA01_NUMERICO a where a.cod_usr is null and a.codprod = q.codprod "
        "and a.numero = q.numero and upper(a.nome_campo) = :COLUNA) then 1 else 0 end) as M_ESTOQUE "
        "from PROD01 p join QTDA01 q on q.CODPROD = p.CODPROD" +
        (filtro.empty() ? std::string() : " where (" + filtro + ")") + " order by p.CODPROD, q.NUMERO, p.DESCR";
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, sql, parametros))
        return false;
    for (; !q.Eof(); q.Next()) {
        auto m = [&](const char* c) { return q.FieldByName(c).AsInteger() != 0; };
        TEstoqueLinha l{q.FieldByName("CODPROD").AsString(), q.FieldByName("NUMERO").AsString(),
                        q.FieldByName("DESCR").AsString(), RegUnidade(q.FieldByName("UN").AsString()),
                        RegMoeda(q.FieldByName("ESTOQUE"))};
        TEstoqueMarcas marcas;
        marcas.Descr = m("M_DESCR");
        // A changed balance has no mark of its own, so it shows on the unit field, together with
        // the changes to code, description and unit.
        marcas.Un = m("M_CODPROD") || m("M_DESCR") || m("M_UN") || m("M_ESTOQUE");
        pLinhas.push_back(Estoque_RegistroE2(pLoja, l, marcas));
    }
    return true;
}

// Reads the printer's current record in DmEcf->QryAcEcf without testing it, so the caller must
// have opened the query and be on a record; Linhas checks this just before. The date and time
// written are those of the stock, not of the moment of generation.
std::string TRegistrosDoPafEcf::RegistroE3(TDateTime pDataEstoque)
{
    TIBCQuery& e = DmEcf->QryAcEcf;
    const bool marca =
        m_checar.Ac_A_ImpressoraPeloBanco("NUM_FABRICACAO") || m_checar.Qtda01AlteradoPeloBanco_Dta_Estoque("", "");
    const std::string modelo = e.FieldByName("MODELO").AsString();
    const THoraPartes h = DecodeTime(pDataEstoque);
    // A marked model is filled up with "?" instead of spaces. It is first cut to 19 characters so
    // that at least one "?" fits in the 20: a model of 5 letters gets 15 of them, and one of 20
    // letters gives up its last.
    return "E3" + core::ZerosEsquerda(e.FieldByName("NUM_FABRICACAO").AsString(), 20) + " " +
           core::CompletaEspacos(e.FieldByName("TIPO_ECF").AsString(), "D", 7) +
           core::CompletaEspacos(e.FieldByName("MARCA").AsString(), "D", 20) +
           (marca ? core::CompletaCaractere(core::TextoCopia(Trim(modelo), 1, 19), "D", "?", 20)
                  : core::CompletaEspacos(modelo, "D", 20)) +
           RegData(pDataEstoque) + RegDoisDigitos(h.hora) + RegDoisDigitos(h.minuto) + RegDoisDigitos(h.segundo);
}

// Builds the file's content in its final order: U1, A2, P2, E2, E3, then the movement registers.
// On false, pLinhas may be half filled and must be thrown away. pMensagem is set only for the
// refusals worded here; after a failed query or a printer error it is left as it came.
bool TRegistrosDoPafEcf::Linhas(TForm* pForm, TDateTime pInicio, TDateTime pFim, const TProdutosVariantes& pProdutos,
                                std::vector<std::string>& pLinhas, std::string& pMensagem,
                                const std::function<void(const std::string&)>& pAguarde)
{
    auto aguarde = [&](const std::string& t) {
        if (pAguarde)
            pAguarde(t);
    };
    pLinhas.clear();
    aguarde("Aguarde ..");
    TPafEcfLoja loja;
    if (!PafEcf_LojaLer(m_banco, loja)) {
        pMensagem = "A loja \"" + shell::vCfg_LOJA + "\" não está cadastrada.";
        return false;
    }
    aguarde("Gerando Reg.U1");
    pLinhas.push_back(RegistroU1(loja, m_checar.ExisteIncluidoOuApagadoPeloBanco()));
    aguarde("Gerando Reg.A2");
    if (!RegistrosA2(pInicio, pFim, pLinhas))
        return false;
    aguarde("Gerando Reg.P2");
    if (!RegistrosP2(loja, pLinhas))
        return false;
    aguarde("Gerando Reg.E2");
    TDateTime dataEstoque = 0;
    bool divergente = false;
    // The date obtained here serves both the E2 balances and the E3 stamp, so the two registers
    // speak of the same moment.
    if (!m_checar.DataEstoqueComDivergencia(dataEstoque, divergente)) {
        pMensagem = "Não há estoque cadastrado.";
        return false;
    }
    // 1 is the success code. For other results Ecf_RetornoTexto is called with the form, and
    // pMensagem stays as it was, so the caller adds no second text.
    if (Ecf_DadosUltimaReducao(pForm) != 1) {
        Ecf_RetornoTexto(pForm, true);
        return false;
    }
    // The order of the tests matters: DmEcf is tested for null before its query is touched, and
    // the query for being open before Eof. RegistroE3 depends on all of them.
    if (!m_checar.QryAc_Ecf_Aberta() || !DmEcf || !DmEcf->QryAcEcf.Active() || DmEcf->QryAcEcf.Eof()) {
        pMensagem = "A impressora fiscal da estação não está identificada.";
        return false;
    }
    if (!RegistrosE2(loja, dataEstoque, pProdutos, pLinhas))
        return false;
    aguarde("Gerando Reg.E3");
    pLinhas.push_back(RegistroE3(dataEstoque));

    aguarde("Gerando \"Movimento por ECF [R1..R7]\"");
    // An existing movement form is reused. Otherwise one is created and owned by this pointer,
    // which frees it on every way out; movimento itself owns nothing. The file name is read from
    // the form below, so the pointer has to live to the end of the function.
    std::unique_ptr<TFBibliotecaEcf_MovimentoPorECF> proprio;
    TFBibliotecaEcf_MovimentoPorECF* movimento = FBibliotecaEcf_MovimentoPorECF;
    if (!movimento) {
        proprio.reset(new TFBibliotecaEcf_MovimentoPorECF(nullptr));
        movimento = proprio.get();
    }
    movimento->RelMoviECF(pForm, pInicio, pFim, false);
    // Without the movement registers the file would be incomplete: nothing is written.
    if (movimento->vNomeDoArquivo.empty()) {
        pMensagem = "O arquivo \"Movimento por ECF\" não foi gerado.";
        return false;
    }
    aguarde("Lendo \"Movimento por ECF\"");
    // The EAD line is the signature of the movement file alone and would not hold for the joined
    // content, which Gravar signs anew. Empty lines are dropped too; comparing from position 0 is
    // valid even on an empty string.
    for (const std::string& l : core::ArquivoTexto_LerLinhas(movimento->vNomeDoArquivo))
        if (l.compare(0, 3, "EAD") != 0 && !l.empty())
            pLinhas.push_back(l);
    // The movement file was only a step on the way, and it is removed once its lines are in
    // memory.
    const QString lido = QString::fromStdString(CaminhoReal(movimento->vNomeDoArquivo));
    if (QFile::exists(lido))
        QFile::remove(lido);
    // Gravar puts line breaks between the elements and none after the last, so this empty element
    // is what ends the last register with a line break.
    pLinhas.push_back("");
    return true;
}

// Nothing is written until Linhas has delivered every register, so a failure on the way leaves no
// partial file of this name. pArquivo is filled before the saving, and therefore has a value even
// when the saving fails.
bool TRegistrosDoPafEcf::Gravar(TForm* pForm, TDateTime pInicio, TDateTime pFim, const TProdutosVariantes& pProdutos,
                                std::string& pArquivo, std::string& pMensagem,
                                const std::function<void(const std::string&)>& pAguarde)
{
    std::vector<std::string> linhas;
    if (!Linhas(pForm, pInicio, pFim, pProdutos, linhas, pMensagem, pAguarde))
        return false;
    if (pAguarde)
        pAguarde("Preparando para gravar o arquivo");
    std::string texto;
    // {"U1..", "E3..", ""} becomes "U1..\r\nE3..\r\n".
    for (size_t i = 0; i < linhas.size(); ++i)
        texto += (i ? "\r\n" : "") + linhas[i];
    pArquivo = RegistrosDoPafEcf_NomeArquivo(core::Atualizacao_PastaPrograma(), Ecf_CodigoNacional(), NUMSERIE_ECF,
                                             pFim);
    if (pAguarde)
        pAguarde("Assinando...");
    // Written whole and signed in one step; the signature is checked with the public key.
    return core::ArquivoFiscal_Salvar(pArquivo, texto, false, true, false);
}

// ---- the form

TFrmMenuFiscal_RegistrosDoPafEcf::TFrmMenuFiscal_RegistrosDoPafEcf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuFiscal_RegistrosDoPafEcf");
    Caption("Registros do PAF-ECF");
    BorderStyle(bsSingle);
    Position(poScreenCenter);
    Width(460);
    Height(260);
    Label1 = core::Controle_NaTela<TLabel>(this, 12, 16, 80, 20);
    Label1->Caption("Período de :");
    EdtDataIni = core::Controle_NaTela<TDateEdit>(this, 96, 12, 110, 23);
    EdtDataIni->Name("EdtDataIni");
    Label2 = core::Controle_NaTela<TLabel>(this, 214, 16, 30, 20);
    Label2->Caption("até");
    EdtDataFim = core::Controle_NaTela<TDateEdit>(this, 248, 12, 110, 23);
    EdtDataFim->Name("EdtDataFim");
    gbEstoque = core::Controle_NaTela<TGroupBox>(this, 12, 44, 430, 110);
    gbEstoque->Name("gbEstoque");
    gbEstoque->Caption("Estoque");
    rbEstoqueTotal = core::Controle_NaTela<TRadioButton>(gbEstoque, 12, 20, 80, 20);
    rbEstoqueTotal->Name("rbEstoqueTotal");
    rbEstoqueTotal->Caption("total");
    rbEstoqueParcial = core::Controle_NaTela<TRadioButton>(gbEstoque, 100, 20, 80, 20);
    rbEstoqueParcial->Name("rbEstoqueParcial");
    rbEstoqueParcial->Caption("parcial");
    PnlEstoqueParicial = core::Controle_NaTela<TPanel>(gbEstoque, 8, 46, 414, 56);
    PnlEstoqueParicial->Name("PnlEstoqueParicial");
    PnlEstoqueParicial->BevelOuter(bvNone);
    Label3 = core::Controle_NaTela<TLabel>(PnlEstoqueParicial, 4, 8, 60, 20);
    Label3->Caption("Produtos");
    btnFiltroProd01 = core::Controle_NaTela<TSpeedButton>(PnlEstoqueParicial, 66, 4, 28, 26);
    btnFiltroProd01->Name("btnFiltroProd01");
    btnFiltroProd01->Caption("...");
    btnFiltroProd01->Hint("Selecionar vários Grupos");
    btnFiltroProd01_Apagar = core::Controle_NaTela<TSpeedButton>(PnlEstoqueParicial, 96, 4, 28, 26);
    btnFiltroProd01_Apagar->Name("btnFiltroProd01_Apagar");
    btnFiltroProd01_Apagar->Caption("X");
    btnFiltroProd01_Apagar->Hint("Limpa Filtro");
    LblProduto = core::Controle_NaTela<TLabel>(PnlEstoqueParicial, 130, 8, 280, 20);
    LblProduto->Name("LblProduto");
    LblProduto->Caption("");
    lblProdutos = core::Controle_NaTela<TLabel>(PnlEstoqueParicial, 130, 30, 280, 20);
    lblProdutos->Name("lblProdutos");
    lblProdutos->Caption("");
    // Holds the keys of the chosen products as text, but stays hidden; what the user sees is the
    // text in LblProduto.
    lblProdutos->Visible(false);
    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 174, 460, 46);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->BevelOuter(bvNone);
    imgBarra = core::Controle_NaTela<TImage>(pnlBotoes, 0, 0, 460, 46);
    imgBarra->Name("imgBarra");
    imgBarra->Align(alClient);
    btnCancelar = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 346, 8, 100, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnOK = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 240, 8, 100, 31);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    // Without the image library the form still works, with captions only.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgBarra, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
    OnShow = [this](TObject* s) { FormShow(s); };
    rbEstoqueTotal->OnClick = [this](TObject* s) { rbEstoqueTotalClick(s); };
    // Both options share one handler, which works because it looks at the state of "parcial" and
    // not at the sender.
    rbEstoqueParcial->OnClick = [this](TObject* s) { rbEstoqueTotalClick(s); };
    btnFiltroProd01->OnClick = [this](TObject* s) { btnFiltroProd01Click(s); };
    btnFiltroProd01_Apagar->OnClick = [this](TObject* s) { btnFiltroProd01_ApagarClick(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TFrmMenuFiscal_RegistrosDoPafEcf::~TFrmMenuFiscal_RegistrosDoPafEcf()
{
    // Only the instance that the global points to may clear it; destroying another one must leave
    // it alone.
    if (FrmMenuFiscal_RegistrosDoPafEcf == this)
        FrmMenuFiscal_RegistrosDoPafEcf = nullptr;
}

void TFrmMenuFiscal_RegistrosDoPafEcf::FormShow(TObject*)
{
    // When the printer's last reduction cannot be read, the form stays open but its dates are not
    // filled in.
    if (Ecf_DadosUltimaReducao(this) != 1) {
        Ecf_RetornoTexto(this, true);
        return;
    }
    // The proposal runs from the first day of the last Z's month to the day of that Z: for 15
    // March, from 1 to 15 March. It therefore passes the date checks made on OK.
    EdtDataIni->Date(core::Data_PrimeiroDiaDoMes(vEcf_UltimaZ_DataMovimento));
    EdtDataFim->Date(vEcf_UltimaZ_DataMovimento);
    rbEstoqueTotal->Checked(true);
    // Called outright, so that the product controls start disabled whether or not setting Checked
    // fires the click.
    ProdutosAtualizar();
}

// Going back to "total" also forgets the chosen products, so returning to "parcial" starts from an
// empty choice. The clearing handler ignores its sender, hence the null.
void TFrmMenuFiscal_RegistrosDoPafEcf::ProdutosAtualizar()
{
    const bool parcial = rbEstoqueParcial->Checked();
    Label3->Enabled(parcial);
    btnFiltroProd01->Enabled(parcial);
    btnFiltroProd01_Apagar->Enabled(parcial);
    if (!parcial)
        btnFiltroProd01_ApagarClick(nullptr);
}

void TFrmMenuFiscal_RegistrosDoPafEcf::rbEstoqueTotalClick(TObject*)
{
    ProdutosAtualizar();
}

void TFrmMenuFiscal_RegistrosDoPafEcf::btnFiltroProd01Click(TObject*)
{
    TProdutosVariantes selecao;
    std::string tipo;
    // The choice goes into a local list first, so cancelling keeps the earlier selection;
    // accepting replaces it whole and does not add to it.
    if (!BuscaProdutoCodprodNumero_Escolher(this, true, selecao, tipo))
        return;
    vProdutos = selecao;
    LblProduto->Caption(tipo);
    lblProdutos->Caption(BuscaProduto_ChavesTexto(vProdutos, ", "));
}

void TFrmMenuFiscal_RegistrosDoPafEcf::btnFiltroProd01_ApagarClick(TObject*)
{
    vProdutos.clear();
    LblProduto->Caption("");
    lblProdutos->Caption("");
}

void TFrmMenuFiscal_RegistrosDoPafEcf::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmMenuFiscal_RegistrosDoPafEcf::btnOKClick(TObject*)
{
    TRegistrosDoPafEcfCampo campo = rpcNenhum;
    const bool parcial = rbEstoqueParcial->Checked();
    const std::string recusa = RegistrosDoPafEcf_Conferir(EdtDataIni->Date(), EdtDataFim->Date(),
                                                          vEcf_UltimaZ_DataMovimento, parcial, !vProdutos.empty(), campo);
    if (!recusa.empty()) {
        // A missing product is told as information, the date refusals as errors. The focus moves
        // after the box is closed, to the control at fault.
        if (campo == rpcProdutos)
            core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
        else
            core::Msg_ErroForm(this, recusa, core::cCaixaPadrao);
        if (campo == rpcDataIni)
            EdtDataIni->SetFocus();
        else if (campo == rpcProdutos)
            rbEstoqueParcial->SetFocus();
        return;
    }
    // The buttons are blocked while the file is made, so a second click cannot start another run.
    pnlBotoes->Enabled(false);
    btnOK->Enabled(false);
    btnCancelar->Enabled(false);
    // A destructor does the restoring so that it also happens when an exception leaves the
    // handler, such as the one for a store without a stock column. Otherwise the form would remain
    // with dead buttons.
    struct TFim {
        TFrmMenuFiscal_RegistrosDoPafEcf& f;
        ~TFim()
        {
            core::Aguarde_Exibir(false);
            f.pnlBotoes->Enabled(true);
            f.btnOK->Enabled(true);
            f.btnCancelar->Enabled(true);
        }
    } fim{*this};
    TRegistrosDoPafEcf registros(shell::DMMaster->IBServer, m_checar);
    std::string arquivo, mensagem;
    // For "total" an empty list is passed, which the stock query reads as all products.
    const bool gravado =
        registros.Gravar(this, EdtDataIni->Date(), EdtDataFim->Date(), parcial ? vProdutos : TProdutosVariantes{},
                         arquivo, mensagem, [](const std::string& t) { core::Aguarde_Exibir(true, t); });
    // The waiting notice is taken down before any box is shown; fim alone would do it only after
    // the user had closed the box.
    core::Aguarde_Exibir(false);
    // The form stays open after success or failure. A failure without text gets no box here, as
    // neither Gravar nor Linhas has worded one.
    if (gravado)
        core::Msg_InformacaoForm(this, "O arquivo \r\n\"" + arquivo + "\"\r\n foi criado com sucesso!",
                                 core::cCaixaPadrao);
    else if (!mensagem.empty())
        core::Msg_ErroForm(this, mensagem, core::cCaixaPadrao);
}

} // namespace fiscal
