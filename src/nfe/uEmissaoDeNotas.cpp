// uEmissaoDeNotas.cpp
#include "nfe/uEmissaoDeNotas.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <cstdio>
#include <optional>

namespace nfe {

namespace {

// Gives an order its note number, checks that it can become an NF-e and records the note in Pedi01
// and NOTA01. NovoNumero leaves the number in c_numero; Gravar then reads the order, finds both
// UFs, settles the CFOP and writes in one scope of the sale transaction, and EmissaoDeNotas_Gravar
// turns its result into messages. The steps share the main data module's Pedi01 and Consulta
// queries and the public fields of the class. NovoNumero therefore has to run before Gravar, and
// the caller sets the tax figures and c_placa before it too.
bool EmEmissao(const std::string& v, std::initializer_list<const char*> lista)
{
    for (const char* s : lista)
        if (v == s)
            return true;
    return false;
}

// The first row's UF of the statement, empty without a row.
std::string UfLida(TIBCQuery& q, const std::string& sql, const std::string& valor)
{
    // A statement that fails to open reads like a row without UF, so Gravar refuses in both cases.
    if (!core::Sql_Abrir(q, sql, {{"V", TValor(valor)}}))
        return "";
    const std::string uf = q.Eof() ? "" : Trim(q.FieldByName("UF").AsString());
    q.Close();
    return uf;
}

} // namespace

bool TEmissaoDeNotas::AbrirPedi01(const std::string& pPedido)
{
    shell::TDMMaster& dm = *shell::DMMaster;
    core::TTransacaoEscopo::Manter(dm.IBCTransaction_Venda);
    TIBCQuery& p = dm.Pedi01;
    p.Close();
    // Read in the sale transaction, the row shows changes of that sale which are not committed
    // yet.
    p.Transaction(&dm.IBCTransaction_Venda);
    // The value of the returned items inside a sale counts in the note's value.
    const std::string sql =
        "select p.*,\r\n"
        "  (select coalesce(sum(m.QTDADE * m.PRECO), 0) from MOVI01 m\r\n"
        "    where m.PEDIDO = p.PEDIDO and m.LOJA = p.LOJA and m.TIPO = '5' and p.TIPO in ('1', 'B'))"
        " as DESCONTOTIPO5\r\n"
        "from Pedi01 p where p.Pedido = :VPEDIDO";
    return core::Sql_Abrir(p, sql, {{"VPEDIDO", TValor(pPedido)}}) && !p.Eof();
}

std::string TEmissaoDeNotas::GeradorDaLoja()
{
    const std::string loja =
        Trim(shell::vLojaPar_UtilizarNFe_Gen_Nota01 ? shell::vLojaPar_UtilizarNFe_Gen_Nota01_Loja : shell::vCfg_LOJA);
    // The generator's name comes from the fixed family GEN_NOTA01 ... GEN_NOTA60, never from the text itself.
    const int n = core::StrParaInteiroPadrao(loja, 0);
    // The digit test rejects text that a number parser might still accept, such as "+5". "5" and
    // "05" both lead to GEN_NOTA05; "0", "61" and an empty code give no generator.
    if (n < 1 || n > 60 || loja.find_first_not_of("0123456789") != std::string::npos)
        return "";
    char nome[16];
    std::snprintf(nome, sizeof nome, "GEN_NOTA%02d", n);
    return nome;
}

void TEmissaoDeNotas::NovoNumero(const std::string& pPedido, bool pPrevia)
{
    AbrirPedi01(pPedido);
    // A preview uses a fixed number and leaves the generator where it is.
    if (pPrevia) {
        c_numero = core::ZerosEsquerda("1", 6);
        return;
    }
    const std::string gerador = GeradorDaLoja();
    if (gerador.empty())
        throw Exception("A loja \"" + Trim(shell::vLojaPar_UtilizarNFe_Gen_Nota01 ? shell::vLojaPar_UtilizarNFe_Gen_Nota01_Loja
                                                                                  : shell::vCfg_LOJA) +
                        "\" não tem numeração de NF-e!");
    shell::TDMMaster& dm = *shell::DMMaster;
    // Generators stand outside transaction control: a number drawn here does not go back on a
    // rollback, so an abandoned note leaves a gap.
    core::TTransacaoEscopo::Manter(dm.IBCTransaction_Venda);
    // Drawn in the transaction that writes the note: a number is never read back after someone else's commit.
    const int64_t valor = dm.GeneratorValue(gerador, 1, &dm.IBCTransaction_Venda);
    // 1234 becomes "001234". Nota01_DocumentoGravar pads the number the same way, which is how it
    // later meets this row by Pedido and Numero.
    c_numero = core::ZerosEsquerda(std::to_string(valor), 6);
}

std::string TEmissaoDeNotas::CfopPadrao(const std::string& pCodArea, bool pTemNF, bool pMesmaUF)
{
    static const struct { const char *area, *mesma, *outra; } tabela[] = {
        {"999", "5202", "6202"}, {"998", "5910", "6910"}, {"997", "5915", "6915"},
        {"996", "5917", "6917"}, {"994", "5949", "6949"},
    };
    // The area code comes before the NF test: area 998 to another UF gives 6910 even when the
    // order already has an NF.
    for (const auto& t : tabela)
        if (pCodArea == t.area)
            return pMesmaUF ? t.mesma : t.outra;
    // For areas outside the table, an order with an NF gets 5929 or 6929 and one without gets 5102
    // or 6102; the first digit, 5 or 6, tells same UF from another.
    if (pTemNF)
        return pMesmaUF ? "5929" : "6929";
    return pMesmaUF ? "5102" : "6102";
}

TEmissaoDeNotas::TResultado TEmissaoDeNotas::Gravar(const std::string& pPedido, bool pPrevia)
{
    vMensagem.clear();
    shell::TDMMaster& dm = *shell::DMMaster;
    TIBCQuery& p = dm.Pedi01;
    // The row NovoNumero opened is reused unless the query is closed or stands on another order.
    if (!p.Active() || Trim(p.FieldByName("PEDIDO").AsString()) != Trim(pPedido))
        AbrirPedi01(pPedido);
    if (!p.Active() || p.Eof()) {
        vMensagem = "Pedido não encontrado !";
        return grRecusado;
    }
    const std::string loja = p.FieldByName("LOJA").AsString();
    const std::string tipo = Trim(p.FieldByName("TIPO").AsString());
    const std::string codForn = p.FieldByName("CODFORN").AsString();
    const std::string condicao = p.FieldByName("CONDICAO").AsString();
    const std::string banco = Trim(p.FieldByName("BANCO").AsString());
    const bool temNF = !Trim(p.FieldByName("NF").AsString()).empty();
    const Currency bruto = p.FieldByName("BRUTO").AsCurrency();
    const Currency desconto = p.FieldByName("DESCONTO").AsCurrency();
    // A negative discount counts as zero. Gross 100, discount 10, returned items 25 and DESCPF 0
    // give 115; with a discount of -10 the result is 125.
    ValorDoPedido = bruto - (desconto > Currency() ? desconto : Currency()) +
                    p.FieldByName("DESCONTOTIPO5").AsCurrency() + p.FieldByName("DESCPF").AsCurrency();
    c_codarea = Trim(p.FieldByName("CODAREA").AsString());
    const bool semFrete = Trim(p.FieldByName("FRETEPORCONTA").AsString()).empty();

    TIBCQuery& q = dm.Consulta;
    const std::string ufLoja = UfLida(q, "select codloja, uf  from loja01 where codloja = :V", loja);
    if (ufLoja.empty()) {
        vMensagem = "UF da Loja emissora pode não está preenchido!";
        return grRecusado;
    }
    // The order type decides where the other party's UF is read: 2 and 6 in forn01, B, 1, 5, 7 and
    // K in clie01, both by CODFORN; type 3 in loja01, by the store code kept in CONDICAO.
    std::string sqlUf, valorUf = codForn;
    if (EmEmissao(tipo, {"2", "6"}))
        sqlUf = " select c.codforn, u.uf \r\n from forn01 c \r\n inner join cad_uf u on u.uf_cod_ibge = c.cod_uf \r\n"
                " where codforn = :V";
    else if (EmEmissao(tipo, {"B", "1", "5", "7", "K"}))
        sqlUf = " select c.codclie as CODFORN, u.uf \r\n from clie01 c \r\n inner join cad_uf u on u.uf_cod_ibge = "
                "c.cod_uf \r\n where codclie = :V";
    else if (tipo == "3") {
        sqlUf = " select l.codloja, u.uf \r\n from loja01 l \r\n inner join cad_uf u on u.uf_cod_ibge = l.cod_uf \r\n"
                " where l.codloja = :V";
        valorUf = condicao;
    } else {
        vMensagem = "Operação de tipo \"" + tipo + "\" não foi programada para NF-e!";
        return grRecusado;
    }
    c_uf = UfLida(q, sqlUf, valorUf);
    if (c_uf.empty()) {
        vMensagem = "UF do cliente pode não está preenchido!";
        return grRecusado;
    }

    c_cfop.clear();
    // Type 2 takes its CFOP from BANCO and does not look at the items.
    if (tipo == "2")
        c_cfop = banco;
    else if (core::Sql_Abrir(q,
                             "Select m.cfop from movi01 m\r\nwhere (m.tipo in ('1', '2', '5', '6', '7', '3')) and "
                             "(m.pedido=:PEDIDO)\r\ngroup by m.cfop",
                             {{"PEDIDO", TValor(pPedido)}}, true)) {
        // The last CFOP other than 5405 wins; 5405 only when it is the only one.
        for (; !q.Eof(); q.Next()) {
            const std::string cfop = Trim(q.FieldByName("CFOP").AsString());
            // Items with 5405, 6102 and 5405 end with 6102: the first 5405 is replaced, the second
            // is passed over.
            if (!cfop.empty() && (c_cfop.empty() || cfop != "5405"))
                c_cfop = cfop;
        }
        q.Close();
    }
    // The fallback is for orders with a gross value; one with gross 0 and no CFOP on its items
    // ends as grSemCfop below.
    if (c_cfop.empty() && bruto > Currency())
        c_cfop = CfopPadrao(c_codarea, temNF, c_uf == ufLoja);
    // Leaves before the write scope opens, so there is nothing to undo; vMensagem stays empty and
    // the caller supplies the text.
    if (c_cfop.empty())
        return grSemCfop;

    // The order's note fields and its NOTA01 row end a step of the sale transaction together or not at all; a
    // preview's fields join the sale transaction and stay there for its owner.
    if (!core::TTransacaoEscopo::Manter(dm.IBCTransaction_Venda))
        return grRecusado;
    // The mode picks the constructor, so the scope is built in place inside the optional and the
    // code below uses it through one reference.
    std::optional<core::TTransacaoEscopo> escopo;
    if (pPrevia)
        escopo.emplace(dm.IBCTransaction_Venda);
    else
        escopo.emplace(dm.IBCTransaction_Venda, core::Retendo);
    core::TTransacaoEscopo& t = *escopo;
    if (!t.Iniciada())
        return grRecusado;
    // Shared exit for a failed write. Pedi01 is reopened after the rollback so that users of the
    // shared query do not go on with values that were undone.
    auto desfazer = [&] {
        vMensagem.clear();  // the write's failure was already reported where it happened
        t.Desfazer();
        AbrirPedi01(pPedido);
        return grRecusado;
    };
    core::TSqlComando pedido;
    if (tipo == "2")
        pedido.Campo("NF", TValor(c_numero));
    // Type 2 gets the number in both NF and NumNota, types 1 and B in neither, the remaining ones
    // in NumNota alone.
    if (!EmEmissao(tipo, {"1", "B"}))
        pedido.Campo("NumNota", TValor(c_numero));
    if (semFrete)
        pedido.Campo("FretePorConta", TValor("D"));
    pedido.Condicao("Pedido", TValor(pPedido));
    // A type 1 order whose freight field is already filled has no field to change, and the update
    // is skipped.
    if (!pedido.Campos().empty() && !pedido.Executar(t.Query(), core::TSqlOperacao::Update, "Pedi01"))
        return desfazer();
    if (!pPrevia) {
        // Rounds the tax figures to two decimals, 12.3456 to 12.35; ValorDoPedido below is written
        // without this rounding.
        auto dois = [](Currency v) { return TValor(Currency::DeDouble(core::Arredonda(v.ToDouble(), 2))); };
        core::TSqlComando nota;
        nota.Campo("PEDIDO", TValor(pPedido))
            .Campo("NUMERO", TValor(c_numero))
            .Campo("Modelo", TValor("55"))
            .Campo("CFOP", TValor(c_cfop))
            .Campo("DATA", TValor::Data(core::Data_SoData(shell::vDataHoje)))
            .Campo("BASEICMS", dois(c_baseicms))
            .Campo("ICMS", dois(t_icms))
            .Campo("BASE_SUBTRIB", dois(c_baseicmsST))
            .Campo("ICMS_SUBTRIB", dois(t_icmsST))
            .Campo("VR_VENDA", TValor(ValorDoPedido))
            .Campo("HORA", TValor(core::Sql_DataHoraTexto(Now()).substr(11, 8)))
            .Campo("PLACA", TValor(c_placa));
        // A key violation comes back as false (reported by the execution routine): nothing of the note stays.
        if (!nota.Executar(t.Query(), core::TSqlOperacao::Insert, "NOTA01"))
            return desfazer();
        t.Confirmar();
    }
    // Reopened so that the shared query shows the number and freight just written, in a preview
    // too, since it reads in the same transaction.
    AbrirPedi01(pPedido);
    return grGravado;
}

// ---------------------------------------------------------------- the form

bool EmissaoDeNotas_Gravar(core::TPerguntas& pPerguntas, TEmissaoDeNotas& pNotas, const std::string& pPedido,
                           bool pPrevia)
{
    switch (pNotas.Gravar(pPedido, pPrevia)) {
    case TEmissaoDeNotas::grGravado:
        return true;
    case TEmissaoDeNotas::grSemCfop:
        pPerguntas.Erro("Houve uma falha ao recuperar o CFOP", cCaixaEmissao);
        // EAbort is the VCL's silent exception: the caller's action stops without a second box
        // after the error above.
        throw EAbort();
    case TEmissaoDeNotas::grRecusado:
        break;
    }
    // An empty message means the failure was already reported where it happened or has no text of
    // its own, so no box is shown here.
    if (!pNotas.vMensagem.empty())
        pPerguntas.Erro(pNotas.vMensagem, cCaixaEmissao);
    return false;
}

} // namespace nfe
