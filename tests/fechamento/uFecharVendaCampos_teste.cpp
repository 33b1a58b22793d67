// The closing's field checks as values: each refusal with its message, box kind and field, in their order.
#include "fechamento/uFecharVendaCampos.h"
#include "plataforma/sistema/DataHora.h"
#include <gtest/gtest.h>
#include <functional>

using namespace fechamento;

namespace uFecharVendaCampos_teste {

// Amounts are written with a decimal comma: "99,99" is ninety-nine and ninety-nine hundredths.
Currency M(const char* t) { return Currency::Ler(t); }

// A fixed day, handed over as DataHoje, keeps the date checks independent of the machine's clock.
const TDateTime kHoje = EncodeDate(2026, 3, 10);

// A cash sale of 90,00 paid with 100,00 by a customer with a valid CPF: every check passes.
TFecharVendaCamposValores Valida()
{
    TFecharVendaCamposValores v;
    v.TipoTelaChamador = "Venda";
    v.TipoTela = "VendaFrenteCaixa";
    v.Totais.Bruto = M("90");
    v.Totais.Pago = M("100");
    // Has to follow Bruto and Pago, since the net and the change are derived from them: 100,00
    // paid on 90,00 leaves a change of 10,00. Whoever alters one of the two later must call it
    // again, as Permuta does.
    Totais_Calcular(v.Totais);
    v.Documento = "Dinheiro";
    v.TpDoc = 1;
    v.CodCondicao = "01";
    v.Condicao = "À VISTA";
    v.CodClie = "000002";
    v.ClienteNome = "MARIA CONCEIÇÃO";
    // The check digits of this CPF fit; a refusal row below turns the last 9 into 0 to make it
    // invalid.
    v.CnpjCpf = "12345678909";
    v.VendedorNome = "ANA";
    v.PossuiIF = true;
    v.Area = "001";
    v.DataHoje = kHoje;
    return v;
}

// Paid with the granted-credit document: the paid value equals the net of 100,00.
void Permuta(TFecharVendaCamposValores& v)
{
    // The document is no longer cash, so the paid value must equal the net or that check would
    // answer before the credit ones. Paid stays at the 100,00 set by Valida, and raising the gross
    // to 100,00 makes the two meet.
    v.TpDoc = 11;
    v.Documento = "Permuta";
    v.Totais.Bruto = M("100");
    Totais_Calcular(v.Totais);
}

// A date of 0 stands for one not filled in, and its edit then holds just the mask's separators,
// which must count as blank.
TFecharVendaCamposValores Locacao(TDateTime pIni, TDateTime pFim)
{
    TFecharVendaCamposValores v = Valida();
    // The date and km checks depend on this screen type; with "LocacaoReserva" the passing table
    // expects them to be left out.
    v.TipoTela = "LocacaoLocacao";
    v.DataEventoIni = pIni;
    v.DataEventoFim = pFim;
    // Only whether the edits are blank counts in their texts.
    v.DataEventoIniTexto = pIni ? "10/03/2026" : "  /  /    ";
    v.DataEventoFimTexto = pFim ? "10/03/2026" : "  /  /    ";
    return v;
}

TEST(FecharVendaCampos, UmaVendaEmDinheiroComTrocoPassa)
{
    TFecharVendaCamposValores v = Valida();
    // The notice converts to bool: true is a refusal, false means that the sale may go on.
    EXPECT_FALSE(Campos_Validar(v));
    EXPECT_EQ(v.Totais.Troco, M("10"));
    // A sale of nothing to pay: the paid value goes to 0 whatever was typed, even left empty.
    v.Totais.Bruto = {};
    v.Totais.Pago = M("5");
    v.VrPagoVazio = true;
    v.Documento = "Cartão";
    Totais_Calcular(v.Totais);
    EXPECT_TRUE(Campos_Validar(v)) << "paid 5,00 on nothing, by card";
    // Totais_Calcular is not called again here, so the zero paid value and change expected next
    // are read from v as Campos_Validar leaves it.
    v.Totais.Pago = {};
    EXPECT_FALSE(Campos_Validar(v));
    EXPECT_EQ(v.Totais.Pago, Currency());
    EXPECT_EQ(v.Totais.Troco, Currency());
}

// Each case changes the passing sale; the first check that fails answers.
TEST(FecharVendaCampos, CadaRecusaComSuaMensagemEOCampo)
{
    const char* semCpf = "Cliente não tem CNPJ/CPF cadastrado,\r\nverifique!";
    // Some rows break two rules to fix the order of the checks: a consignment with neither CPF nor
    // single exchange is answered for the CPF, and a rental from today to yesterday for its end
    // date. Others avoid an earlier check: an empty document is not cash, so that row also sets
    // the paid value to the net of 90,00. Half a volume already counts as an exchange. Only the
    // rental refusals carry the error kind.
    const struct {
        const char* caso;
        std::function<void(TFecharVendaCamposValores&)> mudar;
        const char* mensagem;
        TFecharVendaCampo foco;
        bool erro;
    } casos[] = {
        {"paid differs from net by card", [](auto& v) { v.Documento = "Cartão"; },
         "O valor recebido deve ser igual ao valor líquido !", fcVrPago, false},
        {"an invalid CPF: the check's own message", [](auto& v) { v.CnpjCpf = "12345678900"; }, "", fcCliente, false},
        {"CPF required", [](auto& v) { v.ObrigarCpf = true, v.CnpjCpf = ""; }, semCpf, fcCliente, false},
        {"driving school, final consumer",
         [](auto& v) { v.AutoEscola = true, v.CnpjCpf = "", v.ClienteNome = " consumidor final "; },
         "Não é possível emitir nota de serviços para cliente 'consumidor final', \r\nverifique!", fcCliente, false},
        {"driving school, named customer", [](auto& v) { v.AutoEscola = true, v.CnpjCpf = ""; }, semCpf, fcCliente,
         false},
        {"seller shown and empty", [](auto& v) { v.VendedorNome = " "; }, "Você deve informar o vendedor!",
         fcVendedor, false},
        {"no document, paid as the net", [](auto& v) { v.Documento = "", v.Totais.Pago = v.Totais.Liquido; }, "Selecione uma forma de pagamento!", fcDocumento, false},
        {"consignment area without printer", [](auto& v) { v.PossuiIF = false, v.Area = "996"; },
         "É necessária uma impressora fiscal para imprimir o espelho de uma consignação!", fcDocumento, false},
        {"consignment without CPF, with an exchange", [](auto& v) { v.TpDoc = 8, v.CnpjCpf = "", v.TrocaVolumes = 2; },
         "Não é possível realizar uma consignação para um cliente sem CPF!", fcCliente, false},
        {"consignment with an exchange", [](auto& v) { v.TpDoc = 8, v.TrocaVolumes = 0.5; },
         "Não é possível realizar uma consignação que contenha troca!", fcDocumento, false},
        {"granted credit below the paid value",
         [](auto& v) { Permuta(v), v.VlConcedidoCliente = M("99,99"); },
         "Não é possível realizar o fechamento por \"Permuta\"\r\no valor da venda  excede o valor de \"99,99\"!",
         fcDocumento, false},
        {"paid value below the automatic granted credit",
         [](auto& v) {
             // The customer's 5000 covers the 100,00 paid, so that limit passes. The automatic
             // credit of 1234,5 is above the paid value and refuses, and the message shows it with
             // a thousands point and two decimals.
             Permuta(v);
             v.VlConcedidoCliente = M("5000");
             v.VlConcedidoAuto = M("1234,5");
         },
         "Não é possível realizar o fechamento por \"Permuta\"\r\no valor da venda  excede o valor de \"1.234,50\"!",
         fcDocumento, false},
        {"rental without start", [](auto& v) { v = Locacao(0, kHoje); }, "Selecione a data de inicio do evento!",
         fcDataEventoIni, true},
        {"rental without end", [](auto& v) { v = Locacao(kHoje, 0); }, "Selecione a data de final do evento!",
         fcDataEventoFim, true},
        {"rental date that is no day", [](auto& v) { v = Locacao(kHoje, kHoje), v.DataEventoFim = 0; },
         "Selecione a data de final do evento!", fcDataEventoFim, true},
        {"rental starting yesterday", [](auto& v) { v = Locacao(kHoje - 1, kHoje + 1); },
         "Data de inicio do evento não pode ser inferior a data atual!", fcDataEventoIni, true},
        {"rental today to yesterday: the end first", [](auto& v) { v = Locacao(kHoje, kHoje - 1); },
         "Data de final do evento não pode ser inferior a data atual!", fcDataEventoFim, true},
        {"rental ending before it starts", [](auto& v) { v = Locacao(kHoje + 2, kHoje + 1); },
         "A data inicial não pode ser superior a data final!", fcDataEventoIni, true},
        {"rental with negative km", [](auto& v) { v = Locacao(kHoje, kHoje), v.EntrKm = M("-0,01"); },
         "O campo km não pode ser negativo!", fcEntrKm, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each row starts from a new passing sale, so nothing changed by an earlier row can cause
        // or hide a refusal.
        TFecharVendaCamposValores v = Valida();
        c.mudar(v);
        const TFecharVendaAviso a = Campos_Validar(v);
        // The notice has to count as a refusal even with an empty text, as in the row of the
        // invalid CPF, where Texto stays blank.
        EXPECT_TRUE(a);
        EXPECT_EQ(a.Texto, c.mensagem);
        EXPECT_EQ(a.Foco, c.foco);
        EXPECT_EQ(a.Erro, c.erro);
        // The box has the same size for every refusal in the table, whatever the length of its
        // message.
        EXPECT_EQ(a.Caixa.Largura, 500);
        EXPECT_EQ(a.Caixa.Altura, 220);
    }
}

TEST(FecharVendaCampos, OQuePassa)
{
    // Most rows are the near side of a refusal above. A granted credit of 100,00 covers 100,00
    // while 99,99 did not, and an automatic credit is no obstacle when equal to the paid value or
    // below it. In the time-of-day row the start is 18:00, the end 06:00 and the present 12:00 of
    // one day; comparing the full values would find the end before the start. With TpDoc -1 the
    // missing CPF and the exchange no longer matter, as those rules belong to the consignment
    // document.
    const struct {
        const char* caso;
        std::function<void(TFecharVendaCamposValores&)> mudar;
    } casos[] = {
        {"an order pays by card more than its net", [](auto& v) { v.Documento = "Cartão", v.TipoTelaChamador = "Encomenda"; }},
        {"cash in any case", [](auto& v) { v.Documento = " dinheiro "; }},
        {"CPF required, final consumer", [](auto& v) { v.ObrigarCpf = true, v.CnpjCpf = "", v.ClienteNome = "CONSUMIDOR FINAL"; }},
        {"no CPF, not required", [](auto& v) { v.CnpjCpf = ""; }},
        {"a valid CNPJ", [](auto& v) { v.CnpjCpf = "11222333000181"; }},
        {"seller hidden", [](auto& v) { v.VendedorVisivel = false, v.VendedorNome = ""; }},
        {"consignment area with printer", [](auto& v) { v.Area = "996"; }},
        {"consignment with CPF, no exchange", [](auto& v) { v.TpDoc = 8; }},
        {"granted credit equal to the paid value", [](auto& v) { Permuta(v), v.VlConcedidoCliente = M("100"); }},
        {"granted credit above the paid value, an automatic one below it",
         [](auto& v) { Permuta(v), v.VlConcedidoCliente = M("100,01"), v.VlConcedidoAuto = M("99,99"); }},
        {"automatic granted credit equal to the paid value",
         [](auto& v) { Permuta(v), v.VlConcedidoAuto = M("100"); }},
        {"document not in the list", [](auto& v) { v.TpDoc = -1, v.CnpjCpf = "", v.TrocaVolumes = 1; }},
        {"rental today, no km", [](auto& v) { v = Locacao(kHoje, kHoje); }},
        {"rental dates are days, the time of day aside",
         [](auto& v) { v = Locacao(kHoje + 0.75, kHoje + 0.25), v.DataHoje = kHoje + 0.5; }},
        {"dates not checked but for a rental hand-over", [](auto& v) { v.TipoTela = "LocacaoReserva"; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFecharVendaCamposValores v = Valida();
        c.mudar(v);
        const TFecharVendaAviso a = Campos_Validar(v);
        EXPECT_FALSE(a) << a.Texto;
    }
}

TEST(FecharVendaCampos, TeclasDosCampos)
{
    // The ends of both alphabetic ranges are tried, as an off-by-one there would let a letter into
    // the code.
    for (Char c : std::u16string(u"AZaz"))
        EXPECT_FALSE(Campos_TeclaDeCodigo(c)) << char(c);
    // Backspace and Enter have to pass or the field could not be edited or left. The ç passes too:
    // only the plain letters A to Z are refused.
    for (Char c : std::u16string(u"09-/ç@ \r\b"))
        EXPECT_TRUE(Campos_TeclaDeCodigo(c)) << int(c);
    for (Char c : std::u16string(u"0123456789,-\b\r\t"))
        EXPECT_TRUE(Campos_TeclaDeValor(c, false)) << int(c);
    // The point is refused because the decimal mark is the comma. Character 0x16 is what Ctrl+V
    // sends, so a paste from the keyboard is stopped as well.
    for (Char c : std::u16string(u".aç@ +*/\x16"))
        EXPECT_FALSE(Campos_TeclaDeValor(c, false)) << int(c);
    // With the second argument true the minus sign is refused, though it passes above with false;
    // digits are accepted either way.
    EXPECT_FALSE(Campos_TeclaDeValor(u'-', true));
    EXPECT_TRUE(Campos_TeclaDeValor(u'5', true));
}

} // namespace uFecharVendaCampos_teste
