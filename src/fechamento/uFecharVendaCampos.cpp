// uFecharVendaCampos.cpp
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaCliente.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cmath>

namespace fechamento {

namespace {

// A date edit's text without its separators and blanks.
bool DataVazia(const std::string& pTexto)
{
    // An unfilled mask such as "__/__/____" holds nothing but these characters, and so does an
    // empty text; a single digit makes the date count as typed.
    return pTexto.find_first_not_of(" /_") == std::string::npos;
}

bool SoDigitos(const std::string& s)
{
    // The empty text is refused first because all_of is true for an empty range; the unsigned char
    // keeps isdigit defined for accented bytes.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

void Totais_Calcular(TFecharVendaTotais& t)
{
    // Rounding comes before the sums, so that net and change are built from the same cents the
    // fields hold. Abatimentos is used as it comes.
    t.Bruto = core::ArredondaCurr(t.Bruto, 2);
    t.Desconto = core::ArredondaCurr(t.Desconto, 2);
    t.Frete = core::ArredondaCurr(t.Frete, 2);
    t.Pago = core::ArredondaCurr(t.Pago, 2);
    // Gross 100.00, discount 10.00, freight 5.00 and abatements 3.00 give a net of 92.00, or
    // 112.00 as a surcharge; with 100.00 paid the change is 8.00 or -12.00.
    t.Liquido = (t.Acrescimo ? t.Bruto + t.Desconto : t.Bruto - t.Desconto) + t.Frete - t.Abatimentos;
    t.Troco = t.Pago - t.Liquido;
}

std::string TFecharVendaCliente::CnpjCpf() const
{
    // The CNPJ is judged after cleaning, so one left empty by it gives way to the CPF.
    const std::string cnpj = core::LimpaCnpj(Cnpj);
    return Trim(!cnpj.empty() ? cnpj : core::LimpaCpf(Cpf));
}

void TFecharVendaCamposEstado::Abrir()
{
    // Just the campaign, card and bonus fields are reset; the customer snapshot, the condition and
    // what the callers handed in stay as they are.
    vFrmEncomendas_CalcDesconto = false;
    vCliePromoCampanhaId = -1;
    vCliePromoCampanhaDesc = {};
    vClie01PromoCart_PromoId = -1;
    vClie01PromoCart_CartNro.clear();
    vCliePromoId = -1;
    vFidelidadeBonusRecuperado = false;
}

void TFecharVendaCamposEstado::ClienteTomar(const TFecharVendaCliente& pCliente)
{
    // Emptied before the completeness check below receives it, so that nothing of the previous
    // customer is left in the list.
    vCrediariolistCampoBranco.clear();
    vTmpClie01 = pCliente;
    vVlConcedidoDisponivel_ValorAuto = {};
    vCrediarioPodeVender = Clie01PreenchidoCrediario(vTmpClie01, vCrediariolistCampoBranco);
    vTmpVlConcedido = pCliente.VlConcedido;
}

void TFecharVendaCamposEstado::ClienteSoltar(bool pCodigoENome)
{
    if (pCodigoENome) {
        vEdtCodClieOld.clear();
        vedCliente_atual.clear();
    }
    // Code and name are saved before the snapshot is wiped, and put back when the caller wants to
    // drop only the rest of the customer.
    const std::string codigo = vTmpClie01.CodClie, nome = vTmpClie01.Nome;
    vTmpClie01 = {};
    if (!pCodigoENome) {
        vTmpClie01.CodClie = codigo;
        vTmpClie01.Nome = nome;
    }
    vVlConcedidoDisponivel_ValorAuto = {};
}

std::string Cliente_Codigo(const std::string& pDigitado)
{
    const std::string c = Trim(pDigitado);
    // " 42 " becomes "000042", while "A42" is only trimmed.
    return SoDigitos(c) ? core::ZerosEsquerda(c, 6) : c;
}

bool Cliente_Ler(TIBCQuery& pQuery, const std::string& pCodigo, TFecharVendaCliente& pCliente)
{
    pQuery.Close();
    const std::string codigo = Cliente_Codigo(pCodigo);
    // A code longer than its column is no code of the table; the database would refuse the comparison instead.
    if (core::TextoTamanho(codigo) > 6)
        return false;
    pQuery.SQL("select CODCLIE, NOME, CPF, CGC, INSCR, UF, TELE, TELE2, TELE3, CIDA, CEP, ENDE, BAIRRO "
               "from CLIE01 where CODCLIE = :CODCLIE");
    pQuery.ParamByName("CODCLIE").AsString(codigo);
    pQuery.Open();
    const bool achou = !pQuery.Eof();
    if (achou) {
        const auto f = [&](const char* n) { return Trim(pQuery.FieldByName(n).AsString()); };
        // Reset only once a row is found, so a failed lookup leaves the caller's customer
        // untouched. Fields this query does not read, such as the limit, granted credit and own
        // condition, return to their defaults.
        pCliente = {};
        pCliente.CodClie = f("CODCLIE");
        pCliente.Nome = f("NOME");
        pCliente.Cpf = f("CPF");
        pCliente.Cnpj = f("CGC");
        pCliente.Inscr = f("INSCR");
        pCliente.UF = f("UF");
        pCliente.Fone = f("TELE");
        pCliente.Fone2 = f("TELE2");
        pCliente.Fone3 = f("TELE3");
        pCliente.Cidade = f("CIDA");
        pCliente.Cep = f("CEP");
        pCliente.Endereco = f("ENDE");
        pCliente.Bairro = f("BAIRRO");
    }
    pQuery.Close();
    return achou;
}

std::string Vendedor_Codigo(const std::string& pDigitado)
{
    const std::string c = Trim(pDigitado);
    return SoDigitos(c) ? core::ZerosEsquerda(c, 4) : c;
}

bool Vendedor_Ler(TIBCQuery& pQuery, const std::string& pCodigo, std::string& pNome, Currency& pComissao)
{
    pQuery.Close();
    const std::string codigo = Vendedor_Codigo(pCodigo);
    // Padding never shortens a code: "12345" keeps its five characters and is refused here without
    // a query.
    if (core::TextoTamanho(codigo) > 4)
        return false;
    pQuery.SQL("select NOMEVEND, COMISSAOVE from VEND01 where VENDEDOR = :VENDEDOR");
    pQuery.ParamByName("VENDEDOR").AsString(codigo);
    pQuery.Open();
    const bool achou = !pQuery.Eof();
    if (achou) {
        // Name and commission are written only when the row exists; otherwise the caller keeps its
        // old values.
        pNome = Trim(pQuery.FieldByName("NOMEVEND").AsString());
        pComissao = pQuery.FieldByName("COMISSAOVE").AsCurrency();
    }
    pQuery.Close();
    return achou;
}

bool Condicao_Ler(shell::TDMMaster& pDm, const std::string& pArea, const std::string& pCondicao,
                  cadastros::TCond01& pCond)
{
    // A blank code must stop here, because the list opened with an empty code is not narrowed to
    // one condition, which is what Condicao_Unica relies on.
    if (Trim(pCondicao).empty() || !pDm.cdsCond01Abrir(pArea, Trim(pCondicao), true, ""))
        return false;
    return pCond.Preenche(pDm.cdsCOND01);
}

bool Condicao_Unica(shell::TDMMaster& pDm, const std::string& pArea, cadastros::TCond01& pCond)
{
    // The count is read only after the list has opened; none or several rows leave pCond
    // untouched.
    if (!pDm.cdsCond01Abrir(pArea, "", true, "") || pDm.cdsCOND01.RecordCount() != 1)
        return false;
    pDm.cdsCOND01.First();
    return pCond.Preenche(pDm.cdsCOND01);
}

TFecharVendaAviso Campos_Validar(TFecharVendaCamposValores& v)
{
    const core::TCaixa caixa{500, 220};
    if (v.RespTecnicoObrigatorio && Trim(v.RespTecnico).empty())
        return Aviso("O \"Responsável técnico\" deve preenchido!", caixa, fcRespTecnico);
    TFecharVendaTotais& t = v.Totais;
    // Applies to orders as well. Beyond it, with a net of 92.00, a payment of 100.00 passes for
    // "Dinheiro" or on an order, and is refused for other documents by the next check.
    if (t.Pago < t.Liquido)
        return Aviso("O valor recebido não pode ser menor ao valor líquido!", caixa, fcVrPago);
    if (v.TipoTelaChamador != cTipoTela_Encomenda && UpperCase(Trim(v.Documento)) != "DINHEIRO" &&
        t.Pago != t.Liquido)
        return Aviso("O valor recebido deve ser igual ao valor líquido !", caixa, fcVrPago);
    if (Trim(v.CodCondicao).empty() || Trim(v.Condicao).empty())
        return Aviso("Você deve informar a condição de pagamento!", caixa, fcCondicao);
    if (v.TipoTelaChamador != cTipoTela_Encomenda) {
        // A net of zero or less takes no payment, so the paid value is forced to zero and a blank
        // paid field is accepted. Totals are then recalculated, because the change still reflects
        // the old payment.
        if (t.Liquido <= Currency())
            t.Pago = Currency();
        else if (v.VrPagoVazio)
            return Aviso("Você deve informar o valor pago pelo cliente!", caixa, fcVrPago);
        Totais_Calcular(t);
    }
    if (Trim(v.CodClie).empty())
        return Aviso("Selecione o cliente!", caixa, fcCliente);
    // The name check leaves its reason in a shared variable, which is read at once, before another
    // check can replace it.
    if (!core::NomeValido(nullptr, v.ClienteNome, true, false))
        return Aviso(core::vNomeUltimaMensagem, caixa, fcCliente);
    const bool semCnpjCpf = Trim(v.CnpjCpf).empty();
    // A blank number passes here; whether one is required is decided next.
    if (!semCnpjCpf && !core::CnpjCpfValido(nullptr, v.CnpjCpf, false))
        return Aviso("", caixa, fcCliente);
    if ((v.ObrigarCpf || v.AutoEscola) && semCnpjCpf) {
        const std::string nome = Trim(v.ClienteNome);
        // Where a number is required, this exact name, in upper or lower case, may go without one,
        // except for a driving school.
        const bool consumidor = UpperCase(nome) == "CONSUMIDOR FINAL";
        if (v.AutoEscola && consumidor)
            return Aviso("Não é possível emitir nota de serviços para cliente '" + nome + "', \r\nverifique!",
                         caixa, fcCliente);
        if (!consumidor)
            return Aviso("Cliente não tem CNPJ/CPF cadastrado,\r\nverifique!", caixa, fcCliente);
    }
    if (v.VendedorVisivel && Trim(v.VendedorNome).empty())
        return Aviso("Você deve informar o vendedor!", caixa, fcVendedor);
    if (Trim(v.Documento).empty())
        return Aviso("Selecione uma forma de pagamento!", caixa, fcDocumento);
    if (!v.PossuiIF && v.Area == "996")
        return Aviso("É necessária uma impressora fiscal para imprimir o espelho de uma consignação!", caixa,
                     fcDocumento);
    if (v.TpDoc == 8) {
        // A consignment needs the customer's number even when the general rule above does not ask
        // for it.
        if (semCnpjCpf)
            return Aviso("Não é possível realizar uma consignação para um cliente sem CPF!", caixa, fcCliente);
        if (v.TrocaVolumes > 0)
            return Aviso("Não é possível realizar uma consignação que contenha troca!", caixa, fcDocumento);
    } else if (v.TpDoc == 11) {
        const bool automatico = v.VlConcedidoAuto > Currency();
        // An automatic credit above zero takes precedence over the customer's own.
        const Currency limite = automatico ? v.VlConcedidoAuto : v.VlConcedidoCliente;
        if (automatico ? t.Pago < limite : limite < t.Pago)
            return Aviso("Não é possível realizar o fechamento por \"" + Trim(v.Documento) + "\"\r\n" +
                             "o valor da venda  excede o valor de \"" + limite.Formatar(2) + "\"!",
                         caixa, fcDocumento);
    }
    // The checks above serve every kind of screen; those below concern only the rental hand-over.
    if (v.TipoTela != cTipoTela_LocacaoLocacao)
        return {};
    // Both are tested because a text can be filled in and still be no valid day, which leaves the
    // value at 0.
    if (DataVazia(v.DataEventoIniTexto) || v.DataEventoIni == 0)
        return Aviso("Selecione a data de inicio do evento!", caixa, fcDataEventoIni, true);
    if (DataVazia(v.DataEventoFimTexto) || v.DataEventoFim == 0)
        return Aviso("Selecione a data de final do evento!", caixa, fcDataEventoFim, true);
    // The whole part of a TDateTime is the day and the fraction the time: 45000.75 becomes 45000.
    // Without this, an event starting today could count as past because of its hour.
    const TDateTime ini = std::floor(v.DataEventoIni), fim = std::floor(v.DataEventoFim),
                    hoje = std::floor(v.DataHoje);
    if (ini < hoje)
        return Aviso("Data de inicio do evento não pode ser inferior a data atual!", caixa, fcDataEventoIni, true);
    if (fim < hoje)
        return Aviso("Data de final do evento não pode ser inferior a data atual!", caixa, fcDataEventoFim, true);
    // Equal days pass, so an event may start and end on the same date.
    if (fim < ini)
        return Aviso("A data inicial não pode ser superior a data final!", caixa, fcDataEventoIni, true);
    if (v.EntrKm < Currency())
        return Aviso("O campo km não pode ser negativo!", caixa, fcEntrKm, true);
    return {};
}

bool Campos_TeclaDeCodigo(Char pTecla)
{
    // Everything except A-Z and a-z passes, including digits, control keys, punctuation and
    // accented letters.
    return !((pTecla >= u'A' && pTecla <= u'Z') || (pTecla >= u'a' && pTecla <= u'z'));
}

bool Campos_TeclaDeValor(Char pTecla, bool pTelaSimplificada)
{
    // The minus is decided here alone, since the list below does not contain it.
    if (pTecla == u'-')
        return !pTelaSimplificada;
    // Tab moves between the fields and never reaches the field itself.
    return (pTecla >= u'0' && pTecla <= u'9') || pTecla == u',' || pTecla == 8 || pTecla == 13 || pTecla == 9;
}

} // namespace fechamento
