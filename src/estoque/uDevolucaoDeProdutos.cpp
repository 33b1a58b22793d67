// uDevolucaoDeProdutos.cpp
#include "estoque/uDevolucaoDeProdutos.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/uDevolucaoQuantidades.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"

namespace estoque {

// Answers the questions behind a customer return's header: which buttons apply, whether a sale may
// be returned, who the customer is, whether the header may be saved and what a stored return looks
// like. PedidoOrigem asks PedidoTemDesconto first, then reads the sale into a TDevolucaoVenda,
// which CopiarVenda turns into header values. Ler fills the header, its flags and the data of the
// origin sale, then calls Cliente for the customer. The reads share just the connection, each with
// a query of its own, and report trouble through a refusal, false or 0. AjustarCodArea is the one
// write and runs in its own transaction scope.
std::string Devolucao_MsgIndisponivel(const std::string& pPedido)
{
    return "Pedido de origem='" + pPedido + "' não está disponível!";
}

std::string Devolucao_MsgOutraLoja(const std::string& pPedido, const std::string& pLoja)
{
    return "O pedido '" + pPedido + "' só poderá ser devolvido pela loja '" + pLoja + "',\r\nverifique!";
}

std::string Devolucao_MsgConfirmaExclusao(const std::string& pPedido)
{
    return "Confirma exclusão do pedido de número: " + pPedido;
}

// Works out every button from one snapshot, so the caller has to ask again after any change of
// state. Gravar and Cancelar need an edit in progress (Ativo); the others need it finished.
TDevolucaoBotoes Devolucao_Botoes(const TDevolucaoBotoesEntrada& e)
{
    // A button without its right is hidden and also disabled, whatever its rule says; one with the
    // right stays visible and is greyed when the rule fails.
    const auto b = [](bool visivel, bool regra) { return TDevolucaoBotao{visivel, visivel && regra}; };
    // A return that already has a note number, or an answer to its analysis, can no longer be
    // altered or deleted, nor its items changed.
    const bool alteravel = !e.Ativo && e.Mostrada && !e.TemNumNota && !e.Resposta;
    // Splits the document in two: with a note on the origin sale and NF-e in use the return goes
    // by NFe and later ImprimirDanfe, otherwise by Recibo. NFe and Recibo therefore never show
    // together.
    const bool comNota = e.UtilizarNFe && e.OrigemTemNota;
    const bool nfe = comNota && !e.Ativo && e.TemItens && e.Mostrada && !e.TemNumNota && !e.Resposta;
    const bool recibo = !comNota && !e.Ativo && e.TemItens && e.Mostrada && !e.TemNumNota;
    // Takes over from NFe once the note exists: with TemNumNota false NFe is offered, with
    // TemNumNota and TemChave true the DANFE is. A number without a key enables neither.
    const bool danfe = comNota && !e.Ativo && e.TemItens && e.Mostrada && e.TemNumNota && e.TemChave;
    TDevolucaoBotoes r;
    r.Novo = b(e.Incluir, !e.Ativo);
    r.Alterar = b(e.Alterar, alteravel);
    r.Excluir = b(e.Excluir, alteravel);
    r.Gravar = r.Cancelar = b(e.Incluir || e.Alterar, e.Ativo);
    r.Pesquisar = b(e.Pesquisa, !e.Ativo);
    r.Itens = b(true, alteravel);
    r.ReciboCredito = b(e.Modo7Kd, !e.Ativo && (e.Credito || e.Analise));
    r.ReciboTroca = b(e.Modo7Kd && e.ImpressoraRecibo, e.Mostrada && !e.Ativo);
    // The same condition is passed twice, so this button disappears when it does not apply instead
    // of turning grey; Recibo does the same.
    r.NFe = b(nfe, nfe);
    r.Recibo = b(recibo, recibo);
    r.ImprimirDanfe = b(true, danfe);
    r.CancelarNFe = b(e.UtilizarNFe, !e.Ativo);
    return r;
}

std::string TDevolucaoCliente::CnpjCpf() const
{
    return !Trim(Cgc).empty() ? core::FormataCnpj(Cgc) : core::FormataCpf(Cpf);
}

bool TDevolucaoMostrada::PedidoOrigemTemNota() const
{
    // A note may be recorded in any of three places, and one is enough. The word MANUAL in the
    // order's own number, in any letter case, does not count as a note: " manual " with the other
    // two blank gives false, "1234" gives true.
    const std::string numNota = Trim(OrigemNumNota);
    return !Trim(Nota01OrigemNumero).empty() || !Trim(OrigemNf).empty() ||
           (!numNota.empty() && UpperCase(numNota) != "MANUAL");
}

bool TDevolucaoDeProdutosRegras::PedidoTemDesconto(const std::string& pPedido)
{
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, "select count(*) as N from PEDI01 where (PEDIDOORIGEM = :PEDIDO) and (TIPO = '8')",
                         {{"PEDIDO", TValor(pPedido)}}))
        return true;  // not known: the sale stays locked rather than returned twice
    // A count without grouping returns one row even when nothing matches, so no end-of-data test
    // is needed before reading it.
    const bool r = q.FieldByName("N").AsInteger() > 0;
    q.Close();
    return r;
}

// The refusals come in a fixed order: locked sale, nothing left to return, other store. Each names
// PEDIDOORIGEM as the field to focus. The sale's values are already in v when the store refusal is
// returned, so v may be used only when the result is empty.
TDevolucaoRecusa TDevolucaoDeProdutosRegras::PedidoOrigem(const std::string& pPedido, const std::string& pLojaEstacao,
                                                          TDevolucaoVenda& v)
{
    if (PedidoTemDesconto(pPedido))
        return {kDevComDesconto, "PEDIDOORIGEM"};
    TIBCQuery q(m_banco);
    // Only a sale with some item still above what its returns took back.
    core::TSqlParametros p = {{"PEDIDO", TValor(pPedido)}};
    // The join to NOTA01 can repeat the sale once per note, hence "first 1". The availability
    // condition receives the same parameter list that is later bound to the whole statement, so
    // the list must exist before the text is built.
    const std::string sql =
        "select first 1 p.PEDIDO, p.LOJA, p.TIPO, p.CODAREA, p.NF, n.NUMERO as NUMNOTA, p.PEDIDOIMP, p.CONDICAO,\r\n"
        "  p.CODFORN, p.VENDEDOR, p.BRUTO, p.DESCONTO, p.PCOMISSAO, p.VCOMISSAO\r\n"
        "from PEDI01 p\r\n"
        "left join NOTA01 n on n.PEDIDO = p.PEDIDO\r\n"
        "where (p.PEDIDO = :PEDIDO) and " +
        Devolucao_SqlTemDisponivel("p.PEDIDO", p);
    // A failed read and a sale with nothing left get the same refusal, so a database error does
    // not let a return through.
    if (!core::Sql_Abrir(q, sql, p) || q.Eof())
        return {Devolucao_MsgIndisponivel(pPedido), "PEDIDOORIGEM"};
    v.Pedido = q.FieldByName("PEDIDO").AsString();
    v.Loja = q.FieldByName("LOJA").AsString();
    v.Tipo = q.FieldByName("TIPO").AsString();
    v.CodArea = q.FieldByName("CODAREA").AsString();
    v.Nf = q.FieldByName("NF").AsString();
    v.NumNota = q.FieldByName("NUMNOTA").AsString();
    v.PedidoImp = q.FieldByName("PEDIDOIMP").AsString();
    v.Condicao = q.FieldByName("CONDICAO").AsString();
    v.CodForn = q.FieldByName("CODFORN").AsString();
    v.Vendedor = q.FieldByName("VENDEDOR").AsString();
    v.Bruto = q.FieldByName("BRUTO").AsCurrency();
    v.Desconto = q.FieldByName("DESCONTO").AsCurrency();
    v.PComissao = q.FieldByName("PCOMISSAO").AsFloat();
    v.VComissao = q.FieldByName("VCOMISSAO").AsFloat();
    q.Close();
    // Both codes are trimmed, so padding from a fixed-width column does not make the same store
    // look different.
    if (Trim(v.Loja) != Trim(pLojaEstacao))
        return {Devolucao_MsgOutraLoja(pPedido, v.Loja), "PEDIDOORIGEM"};
    return {};
}

// The invoiced value is taken from the sale's gross, without its discount. The customer, the
// discount and VComissao are not copied, so a caller that needs them must take them from the sale
// itself.
void TDevolucaoDeProdutosRegras::CopiarVenda(const TDevolucaoVenda& v, TDevolucaoDocumento& c)
{
    c.PedidoOrigem = v.Pedido;
    c.CodArea = v.CodArea;
    c.Condicao = v.Condicao;
    c.Vendedor = v.Vendedor;
    c.PComissao = v.PComissao;
    c.VlFatu = v.Bruto.ToDouble();
}

// A failed call, no row and a null value all come back as 0, so the caller cannot tell them apart.
int TDevolucaoDeProdutosRegras::ProximaParcela(const std::string& pPedido)
{
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, "select VALOR from PROXIMA_PARCELA(:PEDIDO, 'R')", {{"PEDIDO", TValor(pPedido)}}) ||
        q.Eof())
        return 0;
    const int r = q.FieldByName("VALOR").IsNull() ? 0 : q.FieldByName("VALOR").AsInteger();
    q.Close();
    return r;
}

bool TDevolucaoDeProdutosRegras::Cliente(const std::string& pCodigo, TDevolucaoCliente& c)
{
    if (Trim(pCodigo).empty())
        return false;
    // The stored codes have six digits, so a typed "123" is searched as "000123". The blank test
    // comes first because padding would turn an empty entry into a code of zeros.
    const std::string codigo = core::ZerosEsquerda(Trim(pCodigo), 6);
    TIBCQuery q(m_banco);
    // Group, state and city are left joins: a customer lacking one of them is still found, with
    // that text blank. The output is not touched when the answer is false.
    if (!core::Sql_Abrir(q,
                         "select c.CODCLIE, c.NOME, c.CGC, c.CPF, c.INSCR, c.TELE, c.CEP, c.ENDE, c.BAIRRO,\r\n"
                         "  cc.NOME_MUNICIPIO as CIDA, uf.UF, g.GCLI\r\n"
                         "from CLIE01 c\r\n"
                         "left join GCLI01 g on g.CODGCLI = c.CODGCLI\r\n"
                         "left join CAD_UF uf on uf.UF_COD_IBGE = c.COD_UF\r\n"
                         "left join CAD_CIDADE cc on cc.MUNICIPIO_COD_IBGE = c.COD_CIDA\r\n"
                         "where c.CODCLIE = :CODCLIE",
                         {{"CODCLIE", TValor(codigo)}}) ||
        q.Eof())
        return false;
    c.CodClie = q.FieldByName("CODCLIE").AsString();
    c.Nome = q.FieldByName("NOME").AsString();
    c.Cgc = q.FieldByName("CGC").AsString();
    c.Cpf = q.FieldByName("CPF").AsString();
    c.Inscr = q.FieldByName("INSCR").AsString();
    c.Tele = q.FieldByName("TELE").AsString();
    c.Cep = q.FieldByName("CEP").AsString();
    c.Ende = q.FieldByName("ENDE").AsString();
    c.Bairro = q.FieldByName("BAIRRO").AsString();
    c.Cidade = q.FieldByName("CIDA").AsString();
    c.Uf = q.FieldByName("UF").AsString();
    c.Grupo = q.FieldByName("GCLI").AsString();
    q.Close();
    return true;
}

// The consumer and the credit/analysis conflicts are reported before empty fields, so a form with
// several problems shows those first.
TDevolucaoRecusa TDevolucaoDeProdutosRegras::Validar(const TDevolucaoValidacao& v)
{
    if (cadastros::Clie01_EhConsumidorFinal(v.NomeCliente))
        return {kDevConsumidorFinal, "CODFORN"};
    if (v.CriarCredito && v.CriarEnvioParaAnalise)
        return {kDevCreditoEAnalise, "lkCriarCredito"};
    // The order of the rows is the order in which missing fields are reported. Each row holds the
    // value, the column to focus and the label for the message: an empty Obs gives "Campo
    // obrigatório: 'Motivo'" and focuses OBS.
    const std::tuple<const std::string*, const char*, const char*> obrigatorios[] = {
        {&v.Data, "DATA", "Data"},
        {&v.Obs, "OBS", "Motivo"},
        {&v.PedidoOrigem, "PEDIDOORIGEM", "Pedido de venda"},
        {&v.CodForn, "CODFORN", "CODFORN"}};
    // An untouched date mask still contains slashes, so trimming does not empty it; both the
    // two-digit and the four-digit year masks are compared as they stand.
    for (const auto& [valor, campo, rotulo] : obrigatorios)
        if (Trim(*valor).empty() || *valor == "  /  /  " || *valor == "  /  /    ")
            return {std::string("Campo obrigatório: '") + rotulo + "'", campo};
    return {};
}

// The customer is an inner join, so a return whose customer no longer exists is reported as not
// found; the origin sale is a left join and may be missing. The flags are counts of PEDI01_CPL
// rows: one row for CREDITODISPONIVEL already makes CriarCredito true, whatever the row holds.
bool TDevolucaoDeProdutosRegras::Ler(const std::string& pPedido, TDevolucaoMostrada& m)
{
    TIBCQuery q(m_banco);
    const std::string sql =
        "select p.PEDIDO, p.TIPO, p.DATA, p.LOJA, p.OPERADOR, p.OBS, p.PEDIDOORIGEM, p.CODFORN, p.CONDICAO,\r\n"
        "  p.VENDEDOR, p.PCOMISSAO, p.VCOMISSAO, p.VL_FATU, p.PAGTOS, p.CODAREA, p.BRUTO, p.OBSP4, p.NUMNOTA,\r\n"
        "  p.NFE_CHAVE, o.TIPO as O_TIPO, o.CODAREA as O_CODAREA, o.NF as O_NF, o.NUMNOTA as O_NUMNOTA,\r\n"
        "  o.PEDIDOIMP as O_PEDIDOIMP,\r\n"
        "  (select first 1 n.NUMERO from NOTA01 n where n.PEDIDO = p.PEDIDOORIGEM) as O_NOTA01,\r\n"
        "  (select count(*) from PEDI01_CPL c where c.PEDIDO = p.PEDIDO and c.MODULO = 'TROCA'\r\n"
        "    and c.CAMPO = 'CREDITODISPONIVEL') as F_CREDITO,\r\n"
        "  (select count(*) from PEDI01_CPL c where c.PEDIDO = p.PEDIDO and c.MODULO = 'TROCA'\r\n"
        "    and c.CAMPO = 'ENVIOPARAANALISE') as F_ANALISE,\r\n"
        "  (select count(*) from PEDI01_CPL c where c.PEDIDO = p.PEDIDO and c.MODULO = 'TROCA'\r\n"
        "    and c.CAMPO = 'ENVIOPARAANALISERESPOSTA') as F_RESPOSTA\r\n"
        "from PEDI01 p\r\n"
        "join CLIE01 cl on cl.CODCLIE = p.CODFORN\r\n"
        "left join PEDI01 o on o.PEDIDO = p.PEDIDOORIGEM\r\n"
        "where (p.TIPO = '5' or p.TIPO = '7') and (p.PEDIDO = :PEDIDO)";
    if (!core::Sql_Abrir(q, sql, {{"PEDIDO", TValor(pPedido)}}) || q.Eof())
        return false;
    TDevolucaoDocumento& c = m.Cab;
    c.Pedido = q.FieldByName("PEDIDO").AsString();
    c.Tipo = q.FieldByName("TIPO").AsString();
    c.Data = q.FieldByName("DATA").AsDateTime();
    c.Loja = q.FieldByName("LOJA").AsString();
    c.Operador = q.FieldByName("OPERADOR").AsString();
    c.Obs = q.FieldByName("OBS").AsString();
    c.PedidoOrigem = q.FieldByName("PEDIDOORIGEM").AsString();
    c.CodForn = q.FieldByName("CODFORN").AsString();
    c.Condicao = q.FieldByName("CONDICAO").AsString();
    c.Vendedor = q.FieldByName("VENDEDOR").AsString();
    c.PComissao = q.FieldByName("PCOMISSAO").AsFloat();
    c.VComissao = q.FieldByName("VCOMISSAO").AsFloat();
    c.VlFatu = q.FieldByName("VL_FATU").AsFloat();
    c.Pagtos = q.FieldByName("PAGTOS").IsNull() ? 0 : q.FieldByName("PAGTOS").AsInteger();
    c.CodArea = q.FieldByName("CODAREA").AsString();
    c.Bruto = q.FieldByName("BRUTO").AsCurrency();
    c.ObsP4 = q.FieldByName("OBSP4").AsString();
    c.CriarCredito = q.FieldByName("F_CREDITO").AsInteger() > 0;
    c.CriarEnvioParaAnalise = q.FieldByName("F_ANALISE").AsInteger() > 0;
    m.CriarEnvioParaAnaliseResposta = q.FieldByName("F_RESPOSTA").AsInteger() > 0;
    m.NumNota = q.FieldByName("NUMNOTA").AsString();
    m.NfeChave = q.FieldByName("NFE_CHAVE").AsString();
    m.OrigemTipo = q.FieldByName("O_TIPO").AsString();
    m.OrigemCodArea = q.FieldByName("O_CODAREA").AsString();
    m.OrigemNf = q.FieldByName("O_NF").AsString();
    m.OrigemNumNota = q.FieldByName("O_NUMNOTA").AsString();
    m.OrigemPedidoImp = q.FieldByName("O_PEDIDOIMP").AsString();
    m.Nota01OrigemNumero = q.FieldByName("O_NOTA01").AsString();
    q.Close();
    // The result is ignored on purpose of the return value: the header was read, so Ler answers
    // true even if this second read fails.
    Cliente(c.CodForn, m.Cliente);
    return true;
}

bool TDevolucaoDeProdutosRegras::AjustarCodArea(TIBCTransaction& pTransacao, const std::string& pPedido,
                                                const std::string& pCodArea)
{
    // Failure and exception both become false, and the early return leaves the scope without
    // Confirmar.
    try {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        if (!t.Iniciada() ||
            !core::Sql_Executar(t.Query(), "update PEDI01 set CODAREA = :CODAREA where PEDIDO = :PEDIDO",
                                {{"CODAREA", TValor(pCodArea)}, {"PEDIDO", TValor(pPedido)}}, true, false))
            return false;
        return t.Confirmar();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace estoque
