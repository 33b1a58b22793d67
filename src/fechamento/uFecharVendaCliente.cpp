// uFecharVendaCliente.cpp
#include "fechamento/uFecharVendaCliente.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uPedi01Cpl.h"
#include <algorithm>
#include <cstdio>

namespace fechamento {

namespace {

// Finds, registers and checks the customer of a sale, then works out the campaigns and credits
// that customer can use. Cliente_Resolver drives the lookup: Cliente_Preparar classifies the typed
// text, Cliente_Abrir runs the select, Cliente_AceitarLinha loads and judges the row, and
// Cliente_CadastrarNumero may register an unknown CPF. Campaign lists come back without their
// discount worked out, so Clie01Promo_Calcular has to run on the entries before Clie01Promo_Melhor
// compares them. The functions show no box themselves: notices are returned as values, and
// VlConcedido_Decidir asks its question through a callback.
const char* const cClienteSelect =
    "select c.CodClie, c.Nome, c.Parente2, c.Nasc, c.Fantasia, c.Cpf, c.Cgc, c.Inscr, c.Ident, "
    "c.IdentOrgaoExpedidor, c.Sigla, c.Tele, c.Tele2, c.Tele3, c.Cep, c.Ende, c.Bairro, c.Cida, c.Uf, "
    "c.OBS8VUZEL, c.Obs5, c.DocClie, c.Limite, c.VlConcedido, "
    "case when (v.Situacao = 'A') then 'S' else 'N' end as Funcionario "
    "from Clie01 c left join Vend01 v on (v.CpfVend = c.Cpf) and (v.Situacao = 'A') where ";

std::string DataDMA(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    char t[16];
    // Ten characters and the terminator, as in "05/03/2024", fit the buffer, and snprintf would
    // cut a longer result instead of overrunning it.
    std::snprintf(t, sizeof t, "%02d/%02d/%04d", p.dia, p.mes, p.ano);
    return t;
}

// The first row's money column of the statement prepared in q; a failed read is a read without rows.
bool ValorLer(TIBCQuery& q, const char* pCampo, Currency& pValor)
{
    // Cleared before the read, so a miss or a failure leaves zero in the caller's variable instead
    // of the amount of an earlier customer.
    pValor = Currency();
    bool achou = false;
    try {
        q.Open();
        if (!q.Eof()) {
            pValor = q.FieldByName(pCampo).AsCurrency();
            achou = true;
        }
    } catch (const EDatabaseError&) {
        achou = false;
    }
    q.Close();
    return achou;
}

void Mais(std::string& pLista, const std::string& pTexto)
{
    // The separator goes in front of the new item, so two items give "* A,", a line break and "*
    // B", with nothing trailing.
    if (!pLista.empty())
        pLista += ",\r\n";
    pLista += "* " + pTexto;
}

} // namespace

// On true the query is left open on the row, for Cliente_Carregar to read, and closing it falls to
// the caller. Database errors are not caught here; they reach the caller too.
bool Cliente_Abrir(TIBCQuery& q, const TFecharVendaClienteBusca& b)
{
    q.Close();
    if (b.Tipo == TFecharVendaClienteBusca::PorCodigo) {
        // The shared select ends in an open "where", and each kind of search adds its own
        // condition, so the same columns are there for Cliente_Carregar whichever way the customer
        // was found.
        q.SQL(std::string(cClienteSelect) + "(c.CodClie = :V)");
        q.ParamByName("V").AsString(b.Codigo);
    } else if (b.Tipo == TFecharVendaClienteBusca::PorCnpjCpf) {
        // The length picks the column: the 14 digits of a CNPJ go to CGC, the 11 of a CPF go to
        // CPF.
        q.SQL(std::string(cClienteSelect) + (core::TextoTamanho(b.Texto) > 13 ? "(c.CGC = :V)" : "(c.CPF = :V)"));
        q.ParamByName("V").AsString(b.Texto);
    } else {
        const std::string fone = core::LimpaTelefone(b.Texto, false);
        // No phone column holds more than 11 digits (CLIE01.TELE, TELE2, TELE3): a longer number is nobody's
        // phone. Asked for, the engine answers with an error, and a CNPJ with a wrong check digit would end as a
        // failed lookup instead of the registration.
        if (core::TextoTamanho(fone) > 11)
            return false;
        q.SQL(std::string(cClienteSelect) + "(c.Tele = :V or c.Tele2 = :V2 or c.Tele3 = :V3)");
        q.ParamByName("V").AsString(fone);
        q.ParamByName("V2").AsString(fone);
        q.ParamByName("V3").AsString(fone);
    }
    q.Open();
    return !q.Eof();
}

// Inserts a minimal customer whose name is the number itself and returns its code, or an empty
// string when it was not stored. pCodigo draws the code with the query of the same transaction as
// the insert, and r supplies the city and state.
std::string Cliente_CadastrarNumero(TIBCTransaction& pVenda, const std::string& pNumero, bool pComoTelefone,
                                    const TFecharVendaClienteRegras& r,
                                    const std::function<std::string(TIBCQuery&)>& pCodigo)
{
    std::string codigo;
    try {
        core::TTransacaoEscopo t(pVenda, core::Retendo);
        if (!t.Iniciada())
            return {};
        TIBCQuery& q = t.Query();
        codigo = pCodigo(q);
        // The callback may leave its select open, so the query is closed before its statement is
        // replaced by the insert.
        q.Close();
        if (codigo.empty())
            return {};
        // Registered active: a row without SIGLA would be refused as blocked by the lookup that follows.
        q.SQL(std::string("insert into clie01 (codclie, nome, ") + (pComoTelefone ? "Tele" : "Cpf") +
              ", cod_cida, cod_uf, cida, uf, CodArea, FretePorConta, TpClient, TpFarmac, CodGCli, Sigla) values "
              "(:CODCLIE, :NOME, :NUMERO, :COD_CIDA, :COD_UF, :CIDA, :UF, '001', 'E', 'S', 'N', '001', 'A')");
        q.ParamByName("CODCLIE").AsString(codigo);
        q.ParamByName("NOME").AsString(pNumero);
        q.ParamByName("NUMERO").AsString(pNumero);
        q.ParamByName("COD_CIDA").AsString(r.CodCida);
        q.ParamByName("COD_UF").AsString(r.CodUf);
        q.ParamByName("CIDA").AsString(r.Cidade);
        q.ParamByName("UF").AsString(r.UF);
        q.ExecSQL();
        return t.Confirmar() ? codigo : std::string();
    } catch (const EAbort&) {
        // Passed on to the caller, so that an abort is not mistaken for a registration that
        // failed.
        throw;
    } catch (const EDatabaseError& e) {
        // Reading back makes sense just when the outcome is uncertain and a code was drawn. After
        // a definite error there is no row to find, and without a code there is nothing to search
        // by.
        if (!e.ResultadoIncerto() || codigo.empty())
            return {};
    }
    // The commit's answer was lost: the row read back by its code says whether it landed.
    TIBCQuery q(*pVenda.DefaultConnection());
    if (!core::Sql_Abrir(q, "select CODCLIE from CLIE01 where CODCLIE = :CODCLIE", {{"CODCLIE", codigo}}))
        return {};
    const bool gravado = !q.Eof();
    q.Close();
    return gravado ? codigo : std::string();
}

// Sorts the text by length first and by check digits second: "123" becomes the code "000123", a
// longer text that validates is a CNPJ or CPF, and whatever remains is tried as a phone. Blank
// text leaves the kind at Vazio.
TFecharVendaClienteBusca Cliente_Preparar(const std::string& pDigitado)
{
    TFecharVendaClienteBusca b;
    const std::string t = Trim(pDigitado);
    if (t.empty())
        return b;
    if (core::TextoTamanho(t) <= 6) {
        b.Tipo = TFecharVendaClienteBusca::PorCodigo;
        b.Codigo = core::ZerosEsquerda(t, 6);
        return b;
    }
    // Texto is filled from here on and stays empty for a code; Cliente_Resolver relies on that to
    // tell an unknown code from an unknown document or phone.
    b.Texto = t;
    b.Tipo = core::CnpjCpfValido(nullptr, t, false) ? TFecharVendaClienteBusca::PorCnpjCpf
                                                   : TFecharVendaClienteBusca::PorTelefone;
    return b;
}

TClienteCodigoSaida Cliente_CodigoSaida(const std::string& pTexto, const std::string& pAnterior,
                                        const std::string& pNome)
{
    TClienteCodigoSaida r;
    const std::string texto = Trim(pTexto);
    r.Vazio = texto.empty();
    r.Novo = texto != Trim(pAnterior);
    // An unchanged code is looked up again when no name stands beside it, since the earlier lookup
    // then brought nobody. With "000123" both before and now and a name shown, there is nothing to
    // do.
    r.Procurar = r.Novo || texto.empty() || pNome.empty();
    return r;
}

bool Cliente_TeclaAceita(char pTecla)
{
    // Refuses unaccented letters alone, so digits, punctuation and control keys such as backspace
    // pass.
    return !((pTecla >= 'A' && pTecla <= 'Z') || (pTecla >= 'a' && pTecla <= 'z'));
}

TFecharVendaAviso Cliente_AvisoBloqueio(const std::string& pSigla)
{
    // An empty notice means the customer may buy. Anything but "A" blocks the sale, and a blank
    // SIGLA gets the same wording as a customer who was not found.
    if (pSigla == "A")
        return {};
    return Aviso(pSigla == "I" ? "Cliente Inativo - Venda bloqueada !!!" : "Cliente não encontrado - Venda bloqueada !!!",
                 {500, 220}, fcCliente);
}

// Needs an open query standing on a row of the shared select, because it reads the columns by the
// names given there. Text columns are trimmed on the way.
TFecharVendaCliente Cliente_Carregar(TIBCQuery& q)
{
    const auto f = [&](const char* n) { return Trim(q.FieldByName(n).AsString()); };
    TFecharVendaCliente c;
    c.CodClie = f("CODCLIE");
    c.Nome = f("NOME");
    c.Parente2 = f("PARENTE2") == "S" ? "S" : "N";
    // A null date becomes empty text, which Cliente_Rotulos turns into an empty label instead of a
    // meaningless date.
    c.Nasc = q.FieldByName("NASC").IsNull() ? std::string() : DataDMA(q.FieldByName("NASC").AsDateTime());
    c.Cnpj = f("CGC");
    c.Cpf = f("CPF");
    c.Inscr = f("INSCR");
    c.Ident = f("IDENT");
    c.OrgExp = f("IDENTORGAOEXPEDIDOR");
    c.Fone = f("TELE");
    c.Fone2 = f("TELE2");
    c.Fone3 = f("TELE3");
    c.Cep = f("CEP");
    c.Endereco = f("ENDE");
    c.Bairro = f("BAIRRO");
    c.Cidade = f("CIDA");
    c.UF = f("UF");
    c.Email = f("OBS8VUZEL");
    c.Condicao = f("OBS5");
    c.CartFidel = f("DOCCLIE");
    c.Limite = q.FieldByName("LIMITE").AsCurrency();
    c.VlConcedido = q.FieldByName("VLCONCEDIDO").AsCurrency();
    // The "S" comes from the select's join: an active seller whose CPF equals the customer's.
    c.Funcionario = f("FUNCIONARIO") == "S";
    c.Sigla = f("SIGLA");
    return c;
}

bool Cliente_AceitarLinha(TIBCQuery& pQuery, TFecharVendaCliente& pCliente, TFecharVendaAviso& pAviso)
{
    pCliente = Cliente_Carregar(pQuery);
    // The row has been copied into pCliente by now, so the query can be closed and reused before
    // the verdict.
    pQuery.Close();
    pAviso = Cliente_AvisoBloqueio(pCliente.Sigla);
    if (!pAviso)
        return true;
    // A blocked customer is wiped, so that the caller is left with the notice and no data to fill
    // the sale with.
    pCliente = {};
    return false;
}

std::string Cliente_CnpjCpf(const TFecharVendaCliente& c)
{
    // The generic consumer is recognised by name in either letter case and gets no document
    // number, whatever its row holds.
    return UpperCase(c.Nome) == "CONSUMIDOR FINAL" ? std::string() : c.CnpjCpf();
}

TFecharVendaClienteRotulos Cliente_Rotulos(const TFecharVendaCliente& c)
{
    TFecharVendaClienteRotulos r;
    // An empty value stays empty without its prefix, so a missing e-mail does not show a bare
    // "Email: ".
    const auto com = [](const char* prefixo, const std::string& v) { return v.empty() ? v : prefixo + v; };
    r.Nasc = com("Dt. Nasc.: ", c.Nasc);
    const std::string numero = Cliente_CnpjCpf(c);
    r.CnpjCpf = com("CPF/CNPJ: ", numero.empty() ? numero : core::FormataCnpjCpf(numero));
    r.IE = c.Inscr;
    r.Telefone = com("Telefone: ", core::FormataTelefone(c.Fone, false));
    r.Email = com("Email: ", c.Email);
    r.Funcionario = c.Funcionario ? "Funcionário" : "";
    // Adds a part preceded by a line break or two spaces, unless it is the first or is empty.
    // Street "Rua A", district "Centro" and city "Santos" in "SP" give "Endereço Rua A", a line
    // break and "Centro  Santos SP".
    const auto parte = [&](const std::string& prefixo, const std::string& v, bool novaLinha) {
        if (v.empty())
            return;
        if (!r.Endereco.empty())
            r.Endereco += novaLinha ? "\r\n" : "  ";
        r.Endereco += (prefixo.empty() ? "" : prefixo + " ") + v;
    };
    parte("CEP", core::FormataCep(c.Cep), false);
    parte("Endereço", c.Endereco, false);
    parte("", c.Bairro, true);
    parte("", Trim(c.Cidade + " " + c.UF), false);
    return r;
}

// Collects the gaps in one list instead of stopping at the first, so the cashier sees them
// together. The list is rebuilt on each call, and true means it stayed empty.
bool Clie01PreenchidoCrediario(const TFecharVendaCliente& c, std::string& pLista)
{
    pLista.clear();
    const auto falta = [&](const std::string& v, const char* texto) {
        if (Trim(v).empty())
            Mais(pLista, texto);
    };
    falta(c.CodClie, "Codigo não preenchido");
    falta(c.Nome, "Nome não preenchido");
    falta(c.Cpf, "CPF não preenchido");
    falta(c.Ident, "RG não preenchido");
    falta(c.OrgExp, "Org.Exp. não preenchido");
    // One filled phone is enough to avoid the missing-phone item. The numbers are then validated
    // in turn, and the break keeps the warning single even if several are wrong.
    if (Trim(c.Fone + c.Fone2 + c.Fone3).empty()) {
        Mais(pLista, "Telefone não preenchido");
    } else {
        for (const std::string* f : {&c.Fone, &c.Fone2, &c.Fone3})
            if (!core::ValidaTelefone(nullptr, *f, "Telefone", false, false, core::TELEFONE_QUALQUER)) {
                Mais(pLista, "Existe(em) telefone(s) com preenchimento incompleto ou inválido");
                break;
            }
    }
    falta(c.Cep, "CEP não preenchido");
    falta(c.Endereco, "Endereço não preenchido");
    falta(c.Bairro, "Bairro não preenchido");
    falta(c.Cidade, "Cidade não preenchido");
    falta(c.UF, "UF não preenchido");
    return pLista.empty();
}

// Answers with the customer accepted, blocked, not found or not registered, together with what the
// screen should do next. The first lookup treats a database error as a miss, so the flow goes on
// to registration or to a notice.
TFecharVendaClienteResposta Cliente_Resolver(TIBCTransaction& pVenda, const std::string& pDigitado,
                                             const TFecharVendaClienteRegras& pRegras)
{
    TFecharVendaClienteResposta r;
    TFecharVendaClienteBusca b = Cliente_Preparar(pDigitado);
    if (b.Tipo == TFecharVendaClienteBusca::Vazio)
        return r;
    core::TTransacaoEscopo leitura(pVenda);
    if (!leitura.Iniciada())
        return r;
    TIBCQuery& q = leitura.Query();
    // Shared by the customer found at once and the one just registered, so both pass the same
    // blocking check. It expects q to be open on the row.
    const auto aceitar = [&] {
        if (!Cliente_AceitarLinha(q, r.Cliente, r.Aviso)) {
            r.Resultado = TFecharVendaClienteResposta::Bloqueado;
            r.LimparEdits = true;
            return r;
        }
        r.Resultado = TFecharVendaClienteResposta::Aceito;
        r.ConferirEndereco = r.Cliente.Nome != "CONSUMIDOR FINAL";
        return r;
    };
    try {
        if (Cliente_Abrir(q, b))
            return aceitar();
        q.Close();
    } catch (const EDatabaseError&) {
        // A failed read behaves as a read without rows.
        q.Close();
    }
    // False when a code of up to six characters was typed. An unknown code gets a notice and its
    // fields cleared; an unknown document or phone keeps them and opens the quick registration.
    const bool comTexto = !b.Texto.empty();
    if (comTexto && core::TextoTamanho(b.Texto) <= 11) {
        // With automatic registration on, a valid CPF that matched nobody is registered here and
        // the sale goes on without the registration screen.
        if (pRegras.CpfComoClienteAuto && core::CnpjCpfValido(nullptr, b.Texto, false)) {
            // Drawn in the transaction that uses it.
            const std::string codigo =
                Cliente_CadastrarNumero(pVenda, b.Texto, false, pRegras, [&](TIBCQuery& g) {
                    // A generator's step is not undone by a rollback, so a registration that fails
                    // leaves a gap in the codes, and two stations do not draw the same number.
                    g.SQL("select gen_id(GEN_CLIE01, 1) as N from RDB$DATABASE");
                    g.Open();
                    return cadastros::Clie01_CodigoNovo(g.FieldByName("N").AsLargeInt(), pRegras.CodigoComLoja,
                                                        pRegras.Loja);
                });
            if (codigo.empty()) {
                r.Resultado = TFecharVendaClienteResposta::CadastroFalhou;
                r.Aviso = Aviso("Cliente não encontrado!", {350, 220}, fcCliente);
                return r;
            }
            // The new row is read back through the normal select, which gives the complete set of
            // columns and the normal acceptance check instead of a customer assembled by hand.
            TFecharVendaClienteBusca porCodigo;
            porCodigo.Tipo = TFecharVendaClienteBusca::PorCodigo;
            porCodigo.Codigo = codigo;
            if (Cliente_Abrir(q, porCodigo)) {
                // Set on this path alone: the customer came into being with this sale.
                r.PrimeiraCompra = true;
                return aceitar();
            }
            q.Close();
            r.Resultado = TFecharVendaClienteResposta::CadastroFalhou;
            r.Aviso = Aviso("Cliente não encontrado!", {350, 220}, fcCliente);
            return r;
        }
        // For a text of up to 11 characters the message travels with the registration request
        // instead of as a notice. Longer texts and unknown codes take the notice below.
        r.MensagemCadastro = pRegras.PerfilJX ? "" : "Cliente não encontrado!";
    } else {
        r.Aviso = Aviso("Cliente não foi encontrado!", {350, 220}, fcCliente);
    }
    r.Resultado = TFecharVendaClienteResposta::NaoEncontrado;
    r.LimparEdits = !comTexto;
    r.AbrirCadastroResumido = comTexto;
    return r;
}

std::vector<TClie01Promo> Clie01Promo_Ler(TIBCQuery& q, const std::string& pCodClie, TDateTime pHoje)
{
    std::vector<TClie01Promo> lista;
    q.Close();
    // The "not exists" drops a campaign the customer has already used, which shows as an order of
    // type B or 1 carrying both the campaign's id and the customer's code in CodForn.
    q.SQL("select p.Id, p.Nome, p.DataIni, p.DataFim, p.VlVendaMin, p.Tipo, p.Desconto, p.Ativo, pp.CodClie "
          "from Clie01_Promo p join Clie01_PromoPartic pp on pp.PromoId = p.Id "
          "where pp.CodClie = :CODCLIE and :HOJE between p.DataIni and p.DataFim and p.Ativo = 'A' "
          "and p.Tipo in ('%', '$') "
          "and not exists (select 1 from PEDI01 v where v.Tipo in ('B', '1') and v.CliePromoId = p.Id "
          "and v.CodForn = :CODFORN) "
          "order by p.Id, p.Nome, p.DataIni, p.DataFim");
    const std::string codigo = core::ZerosEsquerda(Trim(pCodClie), 6);
    q.ParamByName("CODCLIE").AsString(codigo);
    q.ParamByName("CODFORN").AsString(codigo);
    // The conversion drops the time of day, so a sale in the evening of a campaign's last day
    // still lies within its dates.
    q.ParamByName("HOJE").AsDate(int(pHoje));
    try {
        q.Open();
        for (; !q.Eof(); q.Next()) {
            TClie01Promo p;
            p.Id = q.FieldByName("ID").AsInteger();
            p.Nome = Trim(q.FieldByName("NOME").AsString());
            p.DataIni = q.FieldByName("DATAINI").AsDateTime();
            p.DataFim = q.FieldByName("DATAFIM").AsDateTime();
            p.VlVendaMin = q.FieldByName("VLVENDAMIN").AsCurrency();
            p.Tipo = Trim(q.FieldByName("TIPO").AsString());
            p.Desconto = q.FieldByName("DESCONTO").AsCurrency();
            lista.push_back(p);
        }
    } catch (const EDatabaseError&) {
        // A failure halfway discards the rows already read: the caller gets the complete list or
        // an empty one.
        lista.clear();
    }
    q.Close();
    return lista;
}

// Fills the text shown and the amount from the campaign's kind. On a base of 200.00, a "%"
// campaign of 10 gives 20.00, while a "$" campaign of 15 gives 15.00 whatever the base. Other
// kinds show the plain number and give no discount.
void Clie01Promo_Calcular(TClie01Promo& p, Currency pBase)
{
    if (p.Tipo == "%") {
        p.lkDesconto = p.Desconto.Formatar(2) + " %";
        p.VlDesconto = core::ProporcaoCurr(pBase, p.Desconto, Currency(100), 2, true);
    } else if (p.Tipo == "$") {
        p.lkDesconto = "R$" + p.Desconto.Formatar(2);
        p.VlDesconto = p.Desconto;
    } else {
        p.lkDesconto = p.Desconto.Formatar(2);
        p.VlDesconto = Currency();
    }
}

// Returns the index of the largest discount; amounts of 10, 25 and 25 give 1, as a tie keeps the
// earlier entry. An empty list also gives 0, so the caller must check the size before using the
// index.
size_t Clie01Promo_Melhor(const std::vector<TClie01Promo>& pLista)
{
    size_t melhor = 0;
    // Starts below zero so that a discount of zero can still be chosen.
    Currency maior = Currency(-1);
    for (size_t i = 0; i < pLista.size(); ++i)
        if (pLista[i].VlDesconto > maior) {
            maior = pLista[i].VlDesconto;
            melhor = i;
        }
    return melhor;
}

std::string Clie01Promo_Mensagem(size_t pQuantidade)
{
    return pQuantidade == 1 ? "Encontrei 1 campanha de descontos para o cliente"
                            : "Encontrei " + std::to_string(pQuantidade) + " campanhas de descontos para o cliente";
}

TFecharVendaAviso Clie01Promo_Conferir(const TClie01Promo& p, Currency pBase)
{
    // A sale equal to the minimum qualifies: with a minimum of 100.00, a base of 100.00 passes and
    // 99.99 gets the notice.
    if (p.VlVendaMin > pBase)
        return Aviso("Não é possível aplicar esse desconto,\r\nvenda abaixo da venda mínima para a campanha!",
                     {500, 150});
    return {};
}

std::vector<TClie01Promo> CampanhasMarketing_Ler(TIBCQuery& q, TDateTime pHoje)
{
    // The list starts with the "no campaign" entry, so callers find at least one row and index 0
    // means none.
    std::vector<TClie01Promo> lista(1);
    lista[0].Nome = "Nenhuma campanha";
    lista[0].Tipo = "M%";
    q.Close();
    // Open-ended campaigns qualify: a missing start is yesterday, a missing end tomorrow.
    q.SQL("select Id, Nome, VlVendaMin, Tipo, Desconto from Clie01_Promo "
          "where Ativo = 'A' and Tipo in ('M', 'M%', 'M$', 'P%', 'P$') "
          "and cast(:HOJE as date) between coalesce(cast(DataIni as date), cast(:ONTEM as date)) "
          "and coalesce(cast(DataFim as date), cast(:AMANHA as date)) "
          "order by Nome, Id");
    q.ParamByName("HOJE").AsDate(int(pHoje));
    q.ParamByName("ONTEM").AsDate(int(pHoje) - 1);
    q.ParamByName("AMANHA").AsDate(int(pHoje) + 1);
    try {
        q.Open();
        for (; !q.Eof(); q.Next()) {
            TClie01Promo p;
            p.Id = q.FieldByName("ID").AsInteger();
            p.Nome = Trim(q.FieldByName("NOME").AsString());
            p.VlVendaMin = q.FieldByName("VLVENDAMIN").AsCurrency();
            p.Tipo = Trim(q.FieldByName("TIPO").AsString());
            p.Desconto = q.FieldByName("DESCONTO").AsCurrency();
            lista.push_back(p);
        }
    } catch (const EDatabaseError&) {
        // Cuts back to that first entry, discarding campaigns read before the failure.
        lista.resize(1);
    }
    q.Close();
    return lista;
}

void CampanhasMarketing_Preencher(TVirtualTable& pLista, TIBCQuery* pQuery, TDateTime pHoje)
{
    // Filled with the list's events quiet: only the cashier's moves choose a campaign.
    pLista.DisableControls();
    // The destructor turns the list's events back on at every way out, including an exception
    // while the rows are being filled.
    struct TReligar {
        TVirtualTable& l;
        ~TReligar() { l.EnableControls(); }
    } religar{pLista};
    pLista.EmptyDataSet();
    std::vector<TClie01Promo> lista(1);
    lista[0].Nome = "Nenhuma campanha";
    lista[0].Tipo = "M%";
    // Without a query the list holds just the "no campaign" row made above.
    if (pQuery)
        lista = CampanhasMarketing_Ler(*pQuery, pHoje);
    for (const TClie01Promo& p : lista) {
        pLista.Append();
        pLista.FieldByName("Id").AsInteger(p.Id);
        pLista.FieldByName("Nome").AsString(p.Nome);
        pLista.FieldByName("VlVendaMin").AsCurrency(p.VlVendaMin);
        pLista.FieldByName("Tipo").AsString(p.Tipo);
        pLista.FieldByName("Desconto").AsCurrency(p.Desconto);
        pLista.Post();
    }
    // Appending leaves the cursor on the last row; going back to the first makes "Nenhuma
    // campanha" the starting choice. It happens before the events come back on.
    pLista.First();
}

bool CreditoTroca_Ler(TIBCQuery& q, const std::string& pCodClie, Currency& pValor)
{
    q.Close();
    q.SQL(shell::Pedi01Cpl_SqlCreditoTroca(Trim(pCodClie), true, ""));
    return ValorLer(q, "VALOR", pValor);
}

std::string CreditoTroca_Pergunta(Currency pDisponivel, Currency pAplicado)
{
    std::string t = "O cliente possui \"R$ " + pDisponivel.Formatar(2) + "\" em créditos\r\n" +
                    "obtido por devolução de mercadorias,\r\n";
    // The middle line appears when part of the credit would be left over: 80.00 available and
    // 50.00 applied mention the 50.00, while equal amounts go straight to the question.
    if (pDisponivel > pAplicado)
        t += "podendo aplicar \"R$ " + pAplicado.Formatar(2) + "\" nessa venda,\r\n";
    return t + "Deseja aplicar?";
}

bool VlConcedido_Ler(TIBCQuery& q, const std::string& pCodClie, Currency& pValor)
{
    q.Close();
    // The filter leaves out null and zero credits, so these come back as false with pValor at
    // zero, just like an unknown customer.
    q.SQL("select coalesce(VlConcedido, 0) as VlConcedido from CLIE01 "
          "where CodClie = :CODCLIE and coalesce(VlConcedido, 0) <> 0");
    q.ParamByName("CODCLIE").AsString(Trim(pCodClie));
    return ValorLer(q, "VLCONCEDIDO", pValor);
}

Currency DonoFraquia_CalcVlDesconto(Currency pValor)
{
    // Takes half the amount to two decimals: 200.00 gives 100.00.
    return core::ProporcaoCurr(pValor, Currency(1), Currency(2), 2, true);
}

// Goes through the conditions in order and stops at the first that fails, so the cashier is asked
// just when the credit can be used. A customer who is no franchisee gets information about the
// credit and nothing is applied.
TFecharVendaVlConcedidoResposta VlConcedido_Decidir(const TFecharVendaVlConcedidoEntrada& e,
                                                    const std::function<bool(const std::string&, core::TCaixa)>& pConfirmar)
{
    TFecharVendaVlConcedidoResposta r;
    if (e.Credito <= Currency())
        return r;
    if (!e.Franqueado) {
        r.Avisos.push_back(Aviso("O cliente possui \"R$ " + e.Credito.Formatar(2) + "\" em Vl. concedido (Permuta).",
                                 {400, 220}));
        return r;
    }
    const Currency desconto = DonoFraquia_CalcVlDesconto(e.Bruto);
    // The remainder is found by subtraction, not by a second halving, so discount and amount add
    // up to the gross total even with an odd cent. On 200.00 the credit has to cover 100.00, and
    // 99.99 is refused.
    const Currency valor = e.Bruto - desconto;
    if (e.Credito < valor) {
        r.Avisos.push_back(Aviso("O cliente não possui valor suficiente para Vl. concedido (Permuta).", {430, 220}));
        return r;
    }
    if (!e.TemPermuta) {
        r.Avisos.push_back(Aviso("É Necessário cadastrar o documento Permuta,\r\npara ser possível usar o recurso.",
                                 {430, 220}));
        return r;
    }
    // A missing callback counts as a no, and the result then goes back without an amount or a
    // notice.
    if (!pConfirmar || !pConfirmar("O cliente possui valor suficiente para Vl. concedido (Permuta),\r\n"
                                   "Deseja aplicar agora?",
                                   {430, 220}))
        return r;
    // Tested after the cashier has agreed, because a marketing discount is no obstacle for someone
    // who declines. This is the one path that sets Resultado to false, and it also asks for the
    // customer to be cleared.
    if (e.MarketingDesconto > Currency()) {
        const std::string aspas(1, e.MarketingAspas);
        r.Avisos.push_back(Aviso("Não é possível acumular descontos,\r\nfavor remover o " + aspas + e.MarketingCaption +
                                     aspas + ".",
                                 {430, 220}, fcCliente));
        r.LimparCliente = true;
        r.Resultado = false;
        return r;
    }
    // Reached with the conditions met and the question confirmed; the amounts are filled together
    // with the flag, so they mean something just when it is set.
    r.UsarPermuta = true;
    r.ValorAuto = valor;
    r.Desconto = desconto;
    return r;
}

} // namespace fechamento
