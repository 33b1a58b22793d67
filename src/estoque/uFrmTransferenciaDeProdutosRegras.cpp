// uFrmTransferenciaDeProdutosRegras.cpp
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "estoque/uPedi01ConfDados.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace estoque {

namespace {

// The module key under which CarregarDireitos asks for each right.
constexpr const char* cModulo = "frmTransferenciaDeProdutos";

// The store's tax regime from its switches "RegimeTributario1" to "3"; "0" without one.
std::string RegimeDaLoja(const char* pColuna)
{
    // pColuna is spliced in as a column of PEDI01, so it must be a name fixed in the code.
    // SqlCabecalho passes LOJA for the origin and CONDICAO for the destination.
    std::string s = "       case\r\n";
    // A case takes its first true branch, so a store with switches 1 and 3 both on reads as "1".
    for (const char* n : {"1", "2", "3"})
        s += std::string("         when exists(select 1 from LOJA01_MODULO lm where lm.CODLOJA = p.") + pColuna +
             " and lm.MODULO = 'RegimeTributario" + n + "' and lm.ENTRAR = 'S') then '" + n + "'\r\n";
    return s + "         else '0' end";
}

} // namespace

// Only "3" and "/" have a cancelled kind here; any other kind, "4" included, gives an empty text,
// so callers must be ready for one.
std::string TipoParaCancelado(const std::string& pTipo)
{
    if (pTipo == "3")
        return "R";
    if (pTipo == "/")
        return "\\";
    return "";
}

// The mode and the version are joined without a separator: mode "Pdv" and version "7" give
// "Transf=Versão Pdv7". Novo stores the result in OBSP2.
std::string TransferenciaDeProdutos_Carimbo(shell::TFrmTransferenciaDeProdutos_Modulo pModulo,
                                            const std::string& pModoPrograma, const std::string& pVersao)
{
    return std::string(pModulo == shell::ModPreTransf ? "PreTransf=Versão " : "Transf=Versão ") + pModoPrograma +
           pVersao;
}

// Decides every button from the facts passed in and reads nothing else, so the caller must gather
// fresh facts whenever the document, the editing state or the rights change.
TTransfBotoes TransferenciaDeProdutos_Botoes(const TTransfBotoesFatos& f)
{
    // A transfer needs the pre-transfer right while pre-transfers are in use; the import stays open to all.
    const bool podeTransferir = f.Modulo != shell::ModTransf || !f.PreTransferencia || f.DireitoPre;
    // Saving and cancelling need an open edit, while most other actions need none, so that a
    // half-typed header is not left behind.
    const bool livre = !f.Editando;
    const bool transf = f.Modulo == shell::ModTransf;
    TTransfBotoes b;
    b.Novo = podeTransferir && f.Direitos.Incluir && livre;
    // Changing and deleting ask only for their own right, not for podeTransferir, but an issued
    // invoice closes both.
    b.Alterar = f.Direitos.Alterar && livre && f.TemDocumento && !f.TemNota;
    b.Excluir = f.Direitos.Excluir && livre && f.TemDocumento && !f.TemNota;
    // One of the two rights is enough, because the same pair of buttons ends both a new document
    // and a change.
    b.Gravar = b.Cancelar = (f.Direitos.Incluir || f.Direitos.Alterar) && f.Editando;
    b.Pesquisar = f.Direitos.Pesquisa && livre;
    // Adding items needs a saved header without an invoice; TransferenciaItens_RecusaAbrir words
    // the refusal for the first two conditions.
    b.Itens = podeTransferir && livre && f.TemDocumento && !f.TemNota;
    // Checking does not look at the invoice, so it stays open after one was issued.
    b.Conferir = f.TabelaConf && f.DireitoConferir && livre && f.TemDocumento;
    b.ImportarPre = transf && f.PreTransferencia && livre;
    b.Imprimir = livre && f.TemDocumento;
    // Issuing and printing exclude each other through TemNota: the first needs a document without
    // an invoice, the second one with it.
    b.NFe = transf && f.NFe && livre && f.TemDocumento && !f.TemNota;
    b.NFeImprimirDanfe = transf && f.NFeImprimirDanfe && livre && f.TemDocumento && f.TemNota;
    b.NFeCancela = transf && f.NFeCancela;
    b.ItensDigAuto = f.ModoPrograma == "Pdv";
    return b;
}

// Without a document, or where transfers are not confirmed, the default status comes back.
// Otherwise "B" in FONE means closed, the mark Novo writes when nobody confirms at the
// destination.
TTransfStatus TransferenciaDeProdutos_Status(bool pConfTransf, bool pTemDocumento, const std::string& pFone,
                                             const std::string& pNomeConf)
{
    TTransfStatus s;
    if (!pTemDocumento || !pConfTransf)
        return s;
    // Trimmed first, so a name made of blanks counts as none and no text ends in a bare "por".
    const std::string nome = Trim(pNomeConf);
    if (pFone == "B") {
        s.Fechada = true;
        s.Cor = clRed;
        s.Texto = "Status: Fechada" + (nome.empty() ? std::string() : " por " + nome);
    } else {
        s.Cor = clBlue;
        s.Texto = nome.empty() ? "Status: Não confirmada" : "Confirmada por " + nome;
    }
    return s;
}

// ---------------------------------------------------------------- the header row

// ---------------------------------------------------------------- the item list and the item page

std::string TransferenciaItens_DescrComAdc(const std::string& pDescricao, const std::string& pCor)
{
    std::string descricao = Trim(pDescricao);
    const std::string cor = Trim(pCor);
    // A colour already at the end is cut before it is added, so repeated calls do not pile it up:
    // "Blusa Azul" with "Azul" stays "Blusa Azul". The size test comes first because the unsigned
    // subtraction would wrap when the description is the shorter. The comparison is exact, so
    // "AZUL" is not taken for "Azul".
    if (!cor.empty() && descricao.size() >= cor.size() &&
        descricao.compare(descricao.size() - cor.size(), cor.size(), cor) == 0)
        descricao = Trim(descricao.substr(0, descricao.size() - cor.size()));
    return cor.empty() ? descricao : descricao + " " + cor;
}

// Only rows of a pre-transfer are coloured, by how much of the quantity was already fulfilled;
// otherwise the row stays white.
TColor TransferenciaItens_CorDaLinha(bool pPreTransferencia, bool pTemLinhas, double pAtendido, double pQtdade)
{
    if (!pPreTransferencia || !pTemLinhas)
        return clWhite;
    return cadastros::PesquisaTransferencias_Cor(cadastros::PesquisaTransferencias_Estado(pAtendido, pQtdade));
}

// A quantity that cannot be read counts as 0 and refuses the add, just like an empty one. The test
// is only for non-zero, so the sign is not judged here.
bool TransferenciaItens_PodeAdicionar(const std::string& pCodigo, const std::string& pDescricao,
                                      const std::string& pQtde, const std::string& pGrade)
{
    return !pCodigo.empty() && !pDescricao.empty() && core::TextoParaFloatPadrao(pQtde, 0) != 0 && !pGrade.empty();
}

// Editing is tested first, so an unsaved new document is told to save and not to select one. An
// empty text means the page may open.
std::string TransferenciaItens_RecusaAbrir(bool pEditando, bool pTemDocumento)
{
    if (pEditando)
        return "Você deve primeiro salvar o pedido !";
    if (!pTemDocumento)
        return "Você deve primeiro selecionar um pedido !";
    return {};
}

// The order of the tests is the order in which the user is led: no code opens the search, an
// unknown code keeps the focus, missing data moves it on, and only a complete item is added at
// once.
TCodProdEnter TransferenciaItens_CodProdEnter(const TCodProdFatos& f)
{
    if (f.Codigo.empty())
        return TCodProdEnter::Pesquisar;
    if (!f.Achou)
        return TCodProdEnter::FicarNoCodigo;
    // Adding without another key needs a quantity that is settled (PerfilKZQ or FixarQt1), a price
    // above zero and a real size; "000" counts as no size.
    if ((!f.PerfilKZQ && !f.FixarQt1) || f.Preco <= 0 || f.Grade.empty() || f.Grade == "000") {
        // A missing size is asked for before the quantity, provided the product offers sizes to
        // choose from.
        if (f.Grade.empty() && f.GradeDisponivel)
            return TCodProdEnter::FocarGrade;
        return f.QuantidadeVisivel ? TCodProdEnter::FocarQuantidade : TCodProdEnter::Nada;
    }
    return TCodProdEnter::Adicionar;
}

namespace {

// Plain ASCII ranges only, so accented letters are refused in codes and sizes.
bool DigitoOuLetra(Char c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

// Under this profile any key passes, control keys included; otherwise just letters, digits and
// backspace.
bool TransferenciaItens_TeclaCodigo(Char pTecla, bool pPerfilQOX)
{
    return pPerfilQOX || pTecla == core::TECLA_BACKSPACE || DigitoOuLetra(pTecla);
}

bool TransferenciaItens_TeclaGrade(Char pTecla)
{
    return pTecla == core::TECLA_BACKSPACE || DigitoOuLetra(pTecla);
}

// The comma is the only decimal sign accepted; a point is refused.
bool TransferenciaItens_TeclaQuantidade(Char pTecla)
{
    return pTecla == core::TECLA_BACKSPACE || pTecla == u',' || (pTecla >= u'0' && pTecla <= u'9');
}

// Sizes are kept three characters wide, so "1" becomes "001". An empty entry means "001" for a
// product with a single size and stays empty otherwise, which TransferenciaItens_PodeAdicionar
// then refuses.
std::string TransferenciaItens_Grade(const std::string& pGrade, bool pGradeUnica)
{
    if (pGrade.empty())
        return pGradeUnica ? "001" : "";
    return core::Str_ZerosAEsquerda(pGrade, 3);
}

std::string TransferenciaItens_MsgGradeInexistente(const std::string& pGrade, const std::string& pCodigo)
{
    return "Não existe grade '" + pGrade + "'" + " para o produto" + "'" + pCodigo + "'";
}

// For pKZQ, FixarQt1 is false while FixarQt1Marcado is true: the two must be read separately. The
// two price fields also need the product register's right and are withheld under pZQV.
TItensCamposPerfil TransferenciaItens_CamposPerfil(bool pKZQ, bool pZQV, bool pZHQ, bool pDireitoCadProdutos)
{
    TItensCamposPerfil c;
    c.Estoque = !pKZQ;
    c.PrecoCusto = c.PrecoAtual = !pKZQ && pDireitoCadProdutos && !pZQV;
    c.FixarQt1 = !pKZQ;
    c.FixarQt1Marcado = pZHQ || pKZQ;
    return c;
}

// Widens or narrows the columns in turn until fixed and variable widths add up to pAlvo. With 100
// fixed, one column of 200 and step 10, a target of 325 takes it to 210 and 220, then by single
// units to 225. Passo must be at least 1, or the width would stop moving and the loop would not
// end.
void TransferenciaItens_AjustarColunas(std::vector<TColunaAjuste>& pColunas, int pFixas, int pAlvo)
{
    for (;;) {
        bool algum = false;
        for (TColunaAjuste& c : pColunas) {
            // A column at or below its limit is neither narrowed nor widened. When no column is
            // above its limit, algum stays false and the loop ends, even if the target was missed.
            if (c.Largura <= c.Limite)
                continue;
            // Summed anew for every column because the one before it has just changed; this lets
            // the loop stop at the exact width in the middle of a round.
            int soma = pFixas;
            for (const TColunaAjuste& o : pColunas)
                soma += o.Largura;
            const int falta = pAlvo - soma;
            if (falta == 0)
                return;
            algum = true;
            // Once the rest is no larger than the step, it goes on by single units, so the target
            // is met and never passed.
            const int passo = std::abs(falta) <= c.Passo ? 1 : c.Passo;
            c.Largura += falta > 0 ? passo : -passo;
        }
        if (!algum)
            return;
    }
}

namespace {

// The tax columns of an item row, as MOVI01 keeps them.
constexpr const char* cCamposImpostos[] = {"VL_BC",     "ALIQ_ICMS",        "VL_ICMS", "ALIQ_IPI", "VL_IPI",
                                           "VL_BC_ICMS_ST", "ALIQ_ST",      "VL_ICMS_ST", "VL_BC_PIS_COFINS",
                                           "ALIQ_PIS",  "VL_PIS",           "ALIQ_COFINS", "VL_COFINS",
                                           "ALIQ_OUTROS"};

} // namespace

// The text is put together on the first call and kept in a static, so the returned pointer stays
// valid for the whole run.
const char* TTransferenciaDeProdutosRegras::SqlItens()
{
    static const std::string sql = [] {
        std::string impostos;
        for (const char* c : cCamposImpostos)
            impostos += std::string("m.") + c + ", ";
        // The aliases are the field names the constructor declares for cdsMovi01, so renaming one
        // means changing both. The inner join leaves out items whose product is missing from
        // PROD01, while the left joins keep rows that lack a colour, collection or lot. Quantities
        // fulfilled are summed from the kind "3" rows that name this order as their origin.
        return "select m.PEDIDO, m.TIPO, m.DTA_PED, m.LOJA, m.CODPROD, m.NUMERO,\r\n"
               "       p.DESCR as DESCRICAO, p.REFE as REF, cor.NOME_COR as lkProd01Cor_Nome,\r\n"
               "       p.NCM as LKPROD01_NCM, n.CEST as LKPROD01_NCMCEST, col.DESCR as lkProd01Colecao_Nome,\r\n"
               "       p.UN as UNI, p.EMBAL as EMBALAGEM, p.GRAMA, p.ICM_RECUCAO,\r\n"
               "       case when m.IDLOTE is null then 'N' else 'S' end as LKPROD01_CONTROLARLOTE, m.IDLOTE,\r\n"
               "       coalesce(p.ICMI, 0) as ICMI, coalesce(p.PRODICM, 0) as ICML,\r\n"
               "       m.PCUSTO, m.PRECO, m.QTDADE, m.QTDADESOL, m.PRECO * m.QTDADE as TOTAL, m.CST, m.CFOP,\r\n"
               "       " + impostos + "m.PRECO_BRUTO, m.DESCONTO, m.CUSTO,\r\n"
               // A size's own barcode, else the smallest related barcode of that size that looks like one.
               "       coalesce(nullif(trim(q.CODBARRA), ''),\r\n"
               "                (select min(d.DEFEITO) from DEVI01 d\r\n"
               "                 where d.CODPROD = m.CODPROD and d.CODCLIE = m.NUMERO and trim(d.DEFEITO) <> ''\r\n"
               "                   and char_length(trim(d.DEFEITO)) >= 8)) as CODBARRA,\r\n"
               "       ql.NLOTE as LKQTDA01LOTE_NLOTE, ql.DFAB as LKQTDA01LOTE_DFAB, ql.DVAL as LKQTDA01LOTE_DVAL,\r\n"
               "       coalesce((select sum(a.QTDADE) from MOVI01 a\r\n"
               "                 where a.TIPO = '3' and a.PEDIDOORIGEM = m.PEDIDO and a.CODPROD = m.CODPROD\r\n"
               "                   and a.NUMERO = m.NUMERO), 0) as lkMovi01Atendido,\r\n"
               "       m.PEDIDOORIGEM\r\n"
               "from MOVI01 m\r\n"
               "     inner join PROD01 p on (p.CODPROD = m.CODPROD)\r\n"
               "     left join PROD01_NCM n on (n.NCM = p.NCM)\r\n"
               "     left join PROD01_COLECAO col on (col.ID = p.COLECAOID)\r\n"
               "     left join QTDA01LOTE ql on (ql.ID = m.IDLOTE)\r\n"
               "     left join PROD01_COR cor on (cor.COD_COR = p.COD_COR)\r\n"
               "     left join QTDA01 q on (q.CODPROD = m.CODPROD and q.NUMERO = m.NUMERO)\r\n"
               "where (m.TIPO = :TIPO) and (m.PEDIDO = :PEDIDO)\r\n"
               "order by m.Pedido, m.NroItem, p.Descr, m.CodProd, m.Numero, m.Tipo, m.Loja";
    }();
    return sql.c_str();
}

// Replaces the whole list with the items of one order. The order "-1" stands for none: the list is
// reset and true comes back without a query.
bool TTransferenciaDeProdutosRegras::CarregarItens(const std::string& pPedido, const std::string& pTipo)
{
    cdsMovi01.DisableControls();
    // Its destructor switches the controls back on at every exit, the early returns and the
    // rethrow included, so the screen cannot stay frozen.
    struct Religar {
        TDataSet& d;
        ~Religar() { d.EnableControls(); }
    } religar{cdsMovi01};
    core::Vt_Abrir(cdsMOVI01_FilterQtda, true);
    core::Vt_Abrir(cdsMovi01, true);
    // The handlers change these sums only by differences, so they must restart from zero with the
    // list.
    SomaQtdade = SomaTotal = 0;
    MudouSomas();
    if (pPedido == "-1")
        return true;
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, SqlItens(), {{"TIPO", TValor(pTipo)}, {"PEDIDO", TValor(pPedido)}}, true))
        return false;
    try {
        core::Vt_Carregar(q, cdsMovi01, false);
    } catch (...) {
        q.Close();
        // Drops the rows loaded before the failure, so half an order is never shown. The call with
        // "-1" returns before any query and cannot come back here; then the original exception
        // goes on.
        CarregarItens("-1", pTipo);
        throw;
    }
    q.Close();
    return true;
}

// The parameter is ignored: the sum covers whatever order the list holds, and is 0 while the list
// is closed.
double TTransferenciaDeProdutosRegras::SomaPedigo(const std::string&)
{
    return cdsMovi01.Active() ? cdsMovi01.Agregado("SUM", "TOTAL").AsFloat() : 0;
}

// The callback is optional; without one the sums still change silently.
void TTransferenciaDeProdutosRegras::MudouSomas()
{
    if (AoMudarSomas)
        AoMudarSomas();
}

// Fills the derived fields just before the row is stored, then brings the sums and the quantity
// list into line. Writers of the list therefore set only the basic fields, as Adicionar does with
// Qtdade and PRECO.
void TTransferenciaDeProdutosRegras::cdsMovi01BeforePost(TDataSet& d)
{
    TField& qt = d.FieldByName("Qtdade");
    TField& total = d.FieldByName("TOTAL");
    // Has to come first, because SomaTotal below works with the new TOTAL.
    total.AsFloat(qt.AsFloat() * d.FieldByName("PRECO").AsFloat());
    d.FieldByName("lkDescrComAdc")
        .AsString(TransferenciaItens_DescrComAdc(d.FieldByName("DESCRICAO").AsString(),
                                                 d.FieldByName("lkProd01Cor_Nome").AsString()));
    // Derived from the row itself: a lot id means "S", none means "N".
    d.FieldByName("LKPROD01_CONTROLARLOTE").AsString(d.FieldByName("IDLOTE").IsNull() ? "N" : "S");
    cdsMovi01CalcFields(d);
    // A new row counts in full, a changed one only by its difference: a quantity going from 2 to 5
    // adds 3. Adding the full value on an edit would count the old part twice.
    if (d.State() == dsInsert) {
        SomaQtdade += qt.AsFloat();
        SomaTotal += total.AsFloat();
    } else {
        SomaQtdade += qt.AsFloat() - qt.OldValue().AsFloat();
        SomaTotal += total.AsFloat() - total.OldValue().AsFloat();
    }
    MudouSomas();
    TVirtualTable& pp = cdsMOVI01_FilterQtda;
    const std::string codigo = d.FieldByName("CODPROD").AsString(), numero = d.FieldByName("NUMERO").AsString();
    // The second list is searched by product and size without the lot. The quantity is set, not
    // added, so editing a row does not inflate it.
    if (pp.Locate("CODPROD;NUMERO", TValores{TValor(codigo), TValor(numero)})) {
        pp.Edit();
    } else {
        pp.Append();
        pp.FieldByName("PEDIDO").AsString(d.FieldByName("PEDIDO").AsString());
        pp.FieldByName("CODPROD").AsString(codigo);
        pp.FieldByName("NUMERO").AsString(numero);
    }
    pp.FieldByName("QTDADE").AsFloat(qt.AsFloat());
    pp.Post();
}

// Runs while the row is still there, since its quantity, total and keys are needed to undo what
// cdsMovi01BeforePost added.
void TTransferenciaDeProdutosRegras::cdsMovi01BeforeDelete(TDataSet& d)
{
    SomaQtdade -= d.FieldByName("Qtdade").AsFloat();
    SomaTotal -= d.FieldByName("TOTAL").AsFloat();
    MudouSomas();
    TVirtualTable& pp = cdsMOVI01_FilterQtda;
    if (pp.Locate("CODPROD;NUMERO",
                  TValores{TValor(d.FieldByName("CODPROD").AsString()), TValor(d.FieldByName("NUMERO").AsString())}))
        pp.Delete();
}

// Called from cdsMovi01BeforePost, so the cost total is worked out from the values being posted.
void TTransferenciaDeProdutosRegras::cdsMovi01CalcFields(TDataSet& d)
{
    d.FieldByName("TotalCusto").AsFloat(d.FieldByName("Qtdade").AsFloat() * d.FieldByName("PCUSTO").AsFloat());
}

// ---------------------------------------------------------------- the header row

TTransferenciaDeProdutosRegras::TTransferenciaDeProdutosRegras(TIBCConnection& pBanco)
    : IBCTransactionTransf(pBanco), m_banco(pBanco)
{
    cdsMovi01.Name("cdsMovi01");
    // Adicionar, Remover, the handlers and SqlItens all reach these fields by name, so a renamed
    // field fails only at run time. lkDescrComAdc and TotalCusto are in no query; the handlers
    // fill them.
    cdsMovi01.CriarComCampos({{"PEDIDO", ftString, 10},
                              {"CODPROD", ftString, 5},
                              {"NUMERO", ftString, 3},
                              {"REF", ftString, 15},
                              {"DESCRICAO", ftString, 50},
                              {"lkDescrComAdc", ftString, 300},
                              {"lkProd01Cor_Nome", ftString, 60},
                              {"lkProd01Colecao_Nome", ftString, 80},
                              {"LKPROD01_NCM", ftString, 8},
                              {"LKPROD01_NCMCEST", ftString, 7},
                              {"EMBALAGEM", ftString, 15},
                              {"GRAMA", ftFloat},
                              {"UNI", ftString, 1},
                              {"ICML", ftFloat},
                              {"ICMI", ftFloat},
                              {"ICM_RECUCAO", ftFloat},
                              {"TIPO", ftString, 1},
                              {"DTA_PED", ftDateTime},
                              {"LOJA", ftString, 2},
                              {"PCUSTO", ftFloat},
                              {"PRECO", ftFloat},
                              {"PRECO_BRUTO", ftFloat},
                              {"DESCONTO", ftFloat},
                              {"CUSTO", ftFloat},
                              {"Qtdade", ftFloat},
                              {"QTDADESOL", ftFloat},
                              {"TOTAL", ftFloat},
                              {"TotalCusto", ftCurrency},
                              {"CST", ftString, 4},
                              {"CFOP", ftString, 5},
                              {"VL_BC", ftFloat},
                              {"ALIQ_ICMS", ftFloat},
                              {"VL_ICMS", ftFloat},
                              {"ALIQ_IPI", ftFloat},
                              {"VL_IPI", ftFloat},
                              {"VL_BC_ICMS_ST", ftFloat},
                              {"ALIQ_ST", ftFloat},
                              {"VL_ICMS_ST", ftFloat},
                              {"VL_BC_PIS_COFINS", ftFloat},
                              {"ALIQ_PIS", ftFloat},
                              {"VL_PIS", ftFloat},
                              {"ALIQ_COFINS", ftFloat},
                              {"VL_COFINS", ftFloat},
                              {"ALIQ_OUTROS", ftFloat},
                              {"CODBARRA", ftString, 40},
                              {"LKPROD01_CONTROLARLOTE", ftString, 1},
                              {"IDLOTE", ftInteger},
                              {"LKQTDA01LOTE_NLOTE", ftString, 20},
                              {"LKQTDA01LOTE_DFAB", ftDateTime},
                              {"LKQTDA01LOTE_DVAL", ftDateTime},
                              {"lkMovi01Atendido", ftFloat},
                              {"PedidoOrigem", ftString, 10}});
    const std::pair<const char*, const char*> rotulos[] = {
        {"REF", "Referência"},  {"lkDescrComAdc", "Descrição"}, {"lkProd01Cor_Nome", "Cor"},
        {"lkProd01Colecao_Nome", "Coleção"}, {"LKQTDA01LOTE_NLOTE", "Nº lote"},
        {"LKQTDA01LOTE_DFAB", "Fabricação"}, {"LKQTDA01LOTE_DVAL", "Validade"}};
    for (const auto& [campo, rotulo] : rotulos)
        cdsMovi01.FieldByName(campo).DisplayLabel(rotulo);
    // Affects the display alone: the fields keep four-decimal prices such as 12.3457 while the
    // grid shows two decimals.
    for (const char* campo : {"PCUSTO", "PRECO", "PRECO_BRUTO", "TOTAL"})
        cdsMovi01.FieldByName(campo).DisplayFormat(",0.00");
    // The handlers capture this object, so it must stay at the same address for as long as the
    // list can post or delete.
    cdsMovi01.BeforePost = [this](TDataSet& d) { cdsMovi01BeforePost(d); };
    cdsMovi01.BeforeDelete = [this](TDataSet& d) { cdsMovi01BeforeDelete(d); };
    cdsMOVI01_FilterQtda.Name("cdsMOVI01_FilterQtda");
    cdsMOVI01_FilterQtda.CriarComCampos(
        {{"CODPROD", ftString, 5}, {"NUMERO", ftString, 3}, {"PEDIDO", ftString, 10}, {"QTDADE", ftFloat}});
    QTransferenciaDeProdutos.Name("QTransferenciaDeProdutos");
    cdsNatOper.Name("cdsNatOper");
    // Only the structure is created here; Alterar copes with the list being closed or lacking the
    // entry it looks for.
    cdsNatOper.CriarComCampos({{"Order", ftInteger}, {"Id", ftInteger}, {"Nome", ftString, 50},
                               {"lkIdNome", ftString, 80}, {"Tipo", ftString, 1}});
}

// Ends a transaction that Alterar may have left open, so its lock on the order's row does not
// outlive the screen.
TTransferenciaDeProdutosRegras::~TTransferenciaDeProdutosRegras()
{
    core::TTransacaoEscopo::Descartar(IBCTransactionTransf);
}

const char* TTransferenciaDeProdutosRegras::SqlCabecalho()
{
    // LOJA is the origin store and CONDICAO the destination, hence the two joins to LOJA01. All
    // joins are left ones, so a header with an unknown store, user or carrier is still read, with
    // those names null.
    static const std::string sql =
        "select p.PEDIDO, p.VENDEDOR, p.BRUTO, p.DESCONTO, p.DATA, p.CONDICAO, p.BANCO, p.FONE, p.LOJA, p.TIPO,\r\n"
        "       p.CPF, p.OBS, p.NF, p.OPERADOR, p.OBSP1, p.OBSP2, p.NUMNOTA, p.PONTUAL, p.TPG, p.PEDIDOORIGEM,\r\n"
        "       p.PEDIDO_LOTE, p.VOLUMEQT, p.VOLUMEDESCR, p.PESOBRT, p.PESOLIQ, p.NFE_CHAVE, p.CODUSR_UPDATE,\r\n"
        "       lo.DESCLOJA as LK_LOJA_ORIGEM, ld.DESCLOJA as LK_LOJA_DESTINO,\r\n"
        "       lo.CNPJ as LKLOJA01_ORIGEMCNPJ, ld.CNPJ as LKLOJA01_DESTINOCNPJ,\r\n"
        "       lo.UF as LKLOJA01_ORIGEM_UF, ld.UF as LKLOJA01_DESTINO_UF,\r\n" +
        RegimeDaLoja("LOJA") + " as LKLOJA01_ORIGEMREGIME,\r\n" + RegimeDaLoja("CONDICAO") +
        " as LKLOJA01_DESTINOREGIME,\r\n"
        "       u1.NOME as LK_USUARIO_NOME, u2.NOME as LK_USUARIO_NOMECONF,\r\n"
        "       (select sum(m.QTDADE) from MOVI01 m where m.PEDIDO = p.PEDIDO and m.TIPO = '3') as LKMOVI01_SUMQTDADE_3,\r\n"
        "       (select sum(m.QTDADE) from MOVI01 m where m.PEDIDO = p.PEDIDO and m.TIPO = '4') as LKMOVI01_SUMQTDADE_4,\r\n"
        "       t.CODTRANSP as lkPedi01Transp_CodTransp, f.NOME as lkPedi01Transp_TranspNome,\r\n"
        "       t.PLACA as lkPedi01Transp_Placa\r\n"
        "from PEDI01 p\r\n"
        "     left join LOJA01 lo on (lo.CODLOJA = p.LOJA)\r\n"
        "     left join LOJA01 ld on (ld.CODLOJA = p.CONDICAO)\r\n"
        // The user columns are texts: compared as texts, so a blank or odd one reads no name and breaks nothing.
        "     left join USUARIO u1 on (cast(u1.CODIGO as varchar(11)) = trim(p.OPERADOR))\r\n"
        "     left join USUARIO u2 on (cast(u2.CODIGO as varchar(11)) = trim(p.BANCO))\r\n"
        "     left join PEDI01TRANSP t on (t.PEDIDO = p.PEDIDO)\r\n"
        "     left join FORN01 f on (f.CODFORN = t.CODTRANSP)\r\n"
        "where (p.PEDIDO = :vpedido)";
    return sql.c_str();
}

// The caller picks the transaction by the query it passes: Pesquisar reads on the plain
// connection, Alterar inside the transaction that holds the lock. The row is copied into memory,
// so the query can be closed at once.
bool TTransferenciaDeProdutosRegras::Ler(TIBCQuery& pQuery, const std::string& pPedido)
{
    if (!core::Sql_Abrir(pQuery, SqlCabecalho(), {{"vpedido", TValor(pPedido)}}, true))
        return false;
    QTransferenciaDeProdutos.CopiarDe(pQuery, true, true);
    pQuery.Close();
    return true;
}

// Any open edit is given up first, along with its lock. True means that the read worked, not that
// the order exists; TemDocumento answers that. After a failed read the header is emptied, so the
// previous order is not taken for the one asked for.
bool TTransferenciaDeProdutosRegras::Pesquisar(const std::string& pPedido)
{
    Cancelar();
    TIBCQuery q(m_banco);
    if (Ler(q, pPedido))
        return true;
    QTransferenciaDeProdutos.EmptyTable();
    return false;
}

// Requires the browse state, so it is false during an insert or edit even though a row is there.
bool TTransferenciaDeProdutosRegras::TemDocumento() const
{
    return QTransferenciaDeProdutos.Active() && !QTransferenciaDeProdutos.IsEmpty() &&
           QTransferenciaDeProdutos.State() == dsBrowse;
}

// An invoice exists as soon as NUMNOTA is not null. Through TemDocumento this is false while the
// header is being edited.
bool TTransferenciaDeProdutosRegras::TemNota()
{
    return TemDocumento() && !QTransferenciaDeProdutos.FieldByName("NUMNOTA").IsNull();
}

bool TTransferenciaDeProdutosRegras::Editando() const
{
    const TDataSetState s = QTransferenciaDeProdutos.State();
    return s == dsInsert || s == dsEdit;
}

std::string TTransferenciaDeProdutosRegras::Texto(const char* pCampo)
{
    // A header being inserted is read even if the table still counts as empty; in the other cases
    // without a row the answer is an empty text, with no field access.
    if (!QTransferenciaDeProdutos.Active() || (QTransferenciaDeProdutos.IsEmpty() && !Editando()))
        return {};
    return QTransferenciaDeProdutos.FieldByName(pCampo).AsString();
}

// Opens a new header in memory with its defaults; nothing is written to the database here.
void TTransferenciaDeProdutosRegras::Novo(const TTransfNovo& n)
{
    Cancelar();
    // The header takes its columns from a query, so it is read once with "-1", only to have fields
    // to append to.
    if (!QTransferenciaDeProdutos.Active()) {
        TIBCQuery q(m_banco);
        Ler(q, "-1");
    }
    TDataSet& d = QTransferenciaDeProdutos;
    d.Append();
    d.FieldByName("OBSP2").AsString(TransferenciaDeProdutos_Carimbo(n.Modulo, n.ModoPrograma, n.Versao));
    d.FieldByName("TIPO").AsString(TfrmTransferenciaDeProdutos_ModuloToTipo(n.Modulo));
    // Kept as text, and SqlCabecalho joins the user's name by comparing texts. The name is set on
    // the next line because a new row has not been through that query.
    d.FieldByName("OPERADOR").AsString(IntToStr(n.CodUsr));
    d.FieldByName("LK_USUARIO_NOME").AsString(n.NomeUsr);
    d.FieldByName("DATA").AsDateTime(n.DataHoje);
    const THoraPartes h = DecodeTime(n.Agora);
    char hora[8];
    // The time goes into CPF as "HH:MM", so 9:05 becomes "09:05". The remainders keep each part at
    // two digits, and the text fits the buffer.
    std::snprintf(hora, sizeof hora, "%02d:%02d", h.hora % 100, h.minuto % 100);
    d.FieldByName("CPF").AsString(hora);
    if (!n.ConfTransf) {
        // Nobody confirms at the destination: the author closes it.
        d.FieldByName("BANCO").AsString(IntToStr(n.CodUsr));
        d.FieldByName("FONE").AsString("B");
    }
    if (n.Confeitaria)
        d.FieldByName("PONTUAL").AsFloat(1);
}

// Locks the order's row, reads the header again under that lock and only then starts the edit. A
// refusal leaves the reason in pMensagem, except when the transaction itself cannot be kept open.
bool TTransferenciaDeProdutosRegras::Alterar(std::string& pMensagem)
{
    pMensagem.clear();
    if (!TemDocumento()) {
        pMensagem = "Você deve primeiro selecionar um pedido!";
        return false;
    }
    // Copied now, because Ler replaces the header this text comes from.
    const std::string pedido = Texto("PEDIDO");
    // The row lock lasts as long as this transaction, so it must stay open during the whole edit;
    // Cancelar or the destructor discards it.
    if (!core::TTransacaoEscopo::Manter(IBCTransactionTransf))
        return false;
    // No wait: a row edited at another station is refused at once rather than freezing this one.
    try {
        TIBCQuery trava(IBCTransactionTransf);
        // Takes the lock on the row without changing it. An empty result means the order was
        // deleted since it was shown.
        trava.SQL("select p.PEDIDO from PEDI01 p where p.PEDIDO = :PEDIDO with lock");
        trava.ParamByName("PEDIDO").AsString(pedido);
        trava.Open();
        if (trava.IsEmpty())
            pMensagem = "O pedido " + pedido + " não foi encontrado!";
        trava.Close();
    } catch (const EDatabaseError& e) {
        // A row held by another station gets its own message, which invites a new try; other
        // database errors are translated.
        pMensagem = core::Sql_ErroRegistroEmUso(e)
                        ? "O pedido " + pedido + " está sendo alterado em outra estação!\r\nTente novamente mais tarde."
                        : core::Erro_Traduzir(e.what());
    }
    if (pMensagem.empty()) {
        // The header on screen may be older than the stored row. Reading it again on the locking
        // transaction means the edit starts from current values.
        TIBCQuery q(IBCTransactionTransf);
        if (!Ler(q, pedido))
            pMensagem = "Não foi possível ler o pedido " + pedido + "!";
    }
    // Every refusal after the transaction was opened passes here, so no lock remains without an
    // edit.
    if (!pMensagem.empty()) {
        core::TTransacaoEscopo::Descartar(IBCTransactionTransf);
        return false;
    }
    QTransferenciaDeProdutos.Edit();
    // Only a blank OBSP1 gets this default, and only if the list holds the entry; a text already
    // there is kept.
    if (Trim(Texto("OBSP1")).empty() && cdsNatOper.Active() && cdsNatOper.Locate("Id", TValor(5152)))
        QTransferenciaDeProdutos.FieldByName("OBSP1").AsString(cdsNatOper.FieldByName("lkIdNome").AsString());
    return true;
}

// Can be called with nothing pending, as Pesquisar and Novo do: the edit is undone only if there
// is one, then the transaction goes and the lock with it.
void TTransferenciaDeProdutosRegras::Cancelar()
{
    if (Editando())
        QTransferenciaDeProdutos.Cancel();
    core::TTransacaoEscopo::Descartar(IBCTransactionTransf);
}

// Shared by both stores, with the field names as arguments. The header must be in insert or edit
// state, since its fields are assigned.
bool TTransferenciaDeProdutosRegras::AtribuirLoja(const std::string& pCodigo, const char* pCampo, const char* pNome,
                                                  const char* pUf, const char* pCnpj)
{
    TDataSet& d = QTransferenciaDeProdutos;
    // The code is stored even when the store turns out to be unknown, so the user's entry stays
    // visible. The derived fields are cleared first, or the former store's name, state and CNPJ
    // would stand beside the new code.
    d.FieldByName(pCampo).AsString(pCodigo);
    for (const char* c : {pNome, pUf, pCnpj})
        d.FieldByName(c).Clear();
    if (Trim(pCodigo).empty())
        return false;
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, "select l.DESCLOJA, l.UF, l.CNPJ from LOJA01 l where l.CODLOJA = :CODLOJA",
                         {{"CODLOJA", TValor(pCodigo)}}) ||
        q.Eof())
        return false;
    d.FieldByName(pNome).AsString(q.FieldByName("DESCLOJA").AsString());
    // Trailing blanks of the column are dropped, so the state can be compared as a plain code.
    d.FieldByName(pUf).AsString(TrimRight(q.FieldByName("UF").AsString()));
    d.FieldByName(pCnpj).AsString(q.FieldByName("CNPJ").AsString());
    q.Close();
    return true;
}

bool TTransferenciaDeProdutosRegras::AtribuirLojaOrigem(const std::string& pCodigo)
{
    return AtribuirLoja(pCodigo, "LOJA", "LK_LOJA_ORIGEM", "LKLOJA01_ORIGEM_UF", "LKLOJA01_ORIGEMCNPJ");
}

// The destination's code lives in CONDICAO, the column SqlCabecalho joins for the destination
// store.
bool TTransferenciaDeProdutosRegras::AtribuirLojaDestino(const std::string& pCodigo)
{
    return AtribuirLoja(pCodigo, "CONDICAO", "LK_LOJA_DESTINO", "LKLOJA01_DESTINO_UF", "LKLOJA01_DESTINOCNPJ");
}

// Two blank stores are equal as well and are refused with the same message. The exception also
// names CONDICAO as the field concerned.
void TTransferenciaDeProdutosRegras::VerificarAntesDeGravar()
{
    if (Texto("LOJA") == Texto("CONDICAO"))
        throw ETransferencia("A loja Destino não pode ser igual a loja Origem !", "CONDICAO");
}

// Each call asks for all four rights again, and under the same key whichever module the screen was
// opened for.
TTransfDireitos TTransferenciaDeProdutosRegras::CarregarDireitos()
{
    TTransfDireitos d;
    d.Incluir = shell::Acesso_ModuloDireito(cModulo, "INCLUIR");
    d.Alterar = shell::Acesso_ModuloDireito(cModulo, "ALTERAR");
    d.Excluir = shell::Acesso_ModuloDireito(cModulo, "EXCLUIR");
    d.Pesquisa = shell::Acesso_ModuloDireito(cModulo, "PESQUISAR");
    return d;
}

// A negative m_tabelaConf means not asked yet. The answer is then kept, 0 for no and positive for
// yes, so the database is asked once per object and a table created later goes unnoticed until a
// new one.
bool TTransferenciaDeProdutosRegras::TabelaConfExiste()
{
    if (m_tabelaConf < 0)
        m_tabelaConf = Pedi01Conf_TabelaExiste(m_banco);
    return m_tabelaConf > 0;
}

} // namespace estoque
