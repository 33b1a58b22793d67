/*
 * Loads a cash desk's day, enters the counted amounts, closes the desk and checks what that leaves
 * behind. Carregar builds a row per document with the amount expected, and Contar puts the counted
 * amount in it. Gravar then asks for authorisation, stores the counts in CHEQ01, stamps the float
 * row in PEDI01 and writes the notice file. Tests change the seeded day by SQL before loading,
 * except where a change after the load is the point. The float must be closed first when the
 * reserve rule is on, or the load stops.
 */
#include "FechaValoresDeTeste.h"
#include "financeiro/uFrmFechaDiaTessio.h"
#include <QSettings>
#include <filesystem>

namespace uFrmFechaValoresRegras_teste {

using namespace fecha_valores_teste;

TEST_F(FechaValores, ODiaPorDocumentoComOEsperadoEADiferenca)
{
    for (const bool somarPago : {false, true}) {
        SCOPED_TRACE(somarPago ? "parcelas antigas pagas no dia" : "só vendas do dia");
        // With the parameter on, older instalments paid on the day come in as well. They add 20 to
        // cash, 107 to 127, and leave the other rows as they are.
        shell::vPar_RelFechamentoSomarRece01Pago = somarPago;
        const TFechaValoresDia d = Carregar();
        // cash, TEF card, stand-alone card (inactive, only a withdrawal), cheque
        Linhas ordem;
        for (const auto& l : d.Linhas)
            ordem.push_back(l.CODG_FORMA + ":" + std::to_string(l.lkIdOrder));
        // The rows follow lkIdOrder and not the code, which is why 02 comes after 09.
        EXPECT_EQ(ordem, (Linhas{"01:1", "03:2", "09:3", "02:5"}));
        const TFechaValoresLinha& c = *Linha(d, "01");
        EXPECT_EQ(c.VlrDiaValor, R(somarPago ? 127 : 107));  // "1" counts as "01"; cashier 6 never counts
        EXPECT_EQ(c.VlrDiaFundoDeCaixa, R(50));
        EXPECT_EQ(c.VlrDiaFundoDeCaixaTransp, R(20));
        EXPECT_EQ(c.VlrDiaSangria, R(15));
        EXPECT_EQ(c.VlrDiaSuprimento, R(5));
        EXPECT_EQ(c.VlrDiaDespesas, R(8));
        EXPECT_EQ(c.VlrDiaVales, R(6));
        EXPECT_EQ(c.VlrDiaDeposito, R(40));
        EXPECT_EQ(c.VlrDiaFrete, R(10));
        // 107 + 50 + 5 - (20 + 15 + 6 + 8 + 40); the freight is not part of it
        EXPECT_EQ(c.VlrDiaLiquido, R(somarPago ? 93 : 73));
        // The difference is counted less expected. Nothing has been counted yet, so it is the
        // whole expected amount with the sign turned.
        EXPECT_EQ(c.VlrDifCaixa, -c.VlrDiaLiquido);
        const TFechaValoresLinha& q = *Linha(d, "02");
        EXPECT_EQ(q.VlrDiaValor, R(30));
        EXPECT_EQ(q.VlrDiaDeposito, R(10));
        EXPECT_EQ(q.VlrDiaLiquido, R(20));
        EXPECT_EQ(q.VlrDiaFundoDeCaixa, Currency());  // the desk's totals sit on the cash row only
        EXPECT_EQ(Linha(d, "03")->VlrDiaLiquido, R(50));
        EXPECT_EQ(Linha(d, "09")->DOCUMENTO, "POS ANTIGO");
        // A row with only a withdrawal goes below zero. That is allowed for the expected amount;
        // only a counted one may not be negative.
        EXPECT_EQ(Linha(d, "09")->VlrDiaLiquido, R(-3));
        EXPECT_EQ(d.vVendasCanceladasQt, 1);
        EXPECT_EQ(d.vVendasDesconto, R(6));  // 2 on the sale, (12 - 10) x 2 on an item
        EXPECT_EQ(d.Frete, R(10));
        // The 40 from cash and the 10 from cheques together.
        EXPECT_EQ(d.Deposito, R(50));
        EXPECT_EQ(d.FundoPedido, "G1");
        // Two separate states: the float of the day is already closed, while the counts of the
        // desk have not been stored.
        EXPECT_TRUE(d.ReservaRegistrada);
        EXPECT_FALSE(d.Finalizado);
        EXPECT_FALSE(d.vDigitadoCaixa);
    }
}

TEST_F(FechaValores, VendaEmDocumentoForaDaListaTemSuaLinha)
{
    // A sale taken in the inactive stand-alone card, and one in a voucher document that is not of the sales: each
    // counts in its own row, never dropped from what the desk should hold.
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('V2', '002', '09', 4)");
    mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('V2', '003', '05', 6)");
    const TFechaValoresDia d = Carregar();
    // Linha gives a null pointer for a document without a row, so the test must stop here before
    // reading through it.
    ASSERT_NE(Linha(d, "09"), nullptr);
    EXPECT_EQ(Linha(d, "09")->VlrDiaValor, R(4));
    EXPECT_EQ(Linha(d, "09")->VlrDiaLiquido, R(1));  // 4 of sales, 3 withdrawn
    ASSERT_NE(Linha(d, "05"), nullptr);
    EXPECT_EQ(Linha(d, "05")->DOCUMENTO, "VALE");
    EXPECT_EQ(Linha(d, "05")->VlrDiaLiquido, R(6));
    // Its order number puts it behind the 1, 2, 3 and 5 of the seeded rows.
    EXPECT_EQ(Linha(d, "05")->lkIdOrder, 10);
}

TEST_F(FechaValores, RegraDaReservaPedeOFechamentoDoDia)
{
    // An empty PEDIDOORIGEM is what makes the load see the float as not yet closed.
    mestre->Escrever("update PEDI01 set PEDIDOORIGEM = null where PEDIDO = 'G1'");
    // Not done: the load stops.
    Carregar(TFechaValoresCarga::Parado);
    EXPECT_EQ(fecharDia, 1);
    // Done: the float values are read again.
    regras->FecharDia = [this](TForm*, TDateTime) {
        // Writes 30 over the seeded 20, so the check below passes only if the row is read again
        // after this callback has returned true.
        mestre->Escrever("update PEDI01 set RETIRADAS = 30, PEDIDOORIGEM = 'Fechado' where PEDIDO = 'G1'");
        return true;
    };
    EXPECT_EQ(Linha(Carregar(), "01")->VlrDiaFundoDeCaixaTransp, R(30));
    // Without the reserve rule nothing is kept for tomorrow and nothing is asked.
    mestre->Escrever("update PEDI01 set PEDIDOORIGEM = null where PEDIDO = 'G1'");
    shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = false;
    fecharDia = 0;
    // A call would be seen twice over: the counter would rise and the false would stop the load.
    regras->FecharDia = [this](TForm*, TDateTime) { return ++fecharDia, false; };
    const TFechaValoresDia d = Carregar();
    EXPECT_EQ(fecharDia, 0);
    EXPECT_EQ(Linha(d, "01")->VlrDiaFundoDeCaixa, R(50));
    // The row still holds the 30 written above, but without the rule the amount is left out.
    EXPECT_EQ(Linha(d, "01")->VlrDiaFundoDeCaixaTransp, Currency());
    // ZUV without the rule: no float at all.
    estado::empresa.vEmpresaIni = "ZUV";
    EXPECT_EQ(Linha(Carregar(), "01")->VlrDiaFundoDeCaixa, Currency());
}

TEST_F(FechaValores, FechamentoDoDiaPelaTelaDoDia)
{
    mestre->Escrever("update PEDI01 set PEDIDOORIGEM = null where PEDIDO = 'G1'");
    // Uses its own rules object, so FecharDia is the one it comes with and opens the real day
    // screen. Only the authorisation is borrowed from the fixture.
    TFechaValoresRegras padrao(shell::DMMaster->IBServer);
    padrao.Autorizar = regras->Autorizar;
    sel.Data = EncodeDate(2026, 3, 14);
    ModalTeste::Registrar<TFrmFechaDiaTessio>([](TFrmFechaDiaTessio& f) {
        EXPECT_EQ(f.Caption(), "Fecha dia");
        EXPECT_EQ(f.vData, EncodeDate(2026, 3, 14));
        f.DBEdtValor->Text("30,00");
        ModalTeste::Clicar(*f.TbGravar);
    });
    TFechaValoresDia d;
    ASSERT_EQ(padrao.Carregar(nullptr, sel, d), TFechaValoresCarga::Carregado);
    EXPECT_TRUE(d.ReservaRegistrada);
    EXPECT_EQ(Linha(d, "01")->VlrDiaFundoDeCaixaTransp, R(30));
    // Shows that the screen was really opened. Had it not been, the checks inside the handler
    // would never have run and nothing would have told.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
}

TEST_F(FechaValores, LinhaRecusaNegativoETotaisSeguemAEdicao)
{
    // Works on plain values without the database: the row is calculated first, then posted to the
    // totals.
    TFechaValoresLinha l;
    l.lkTipo_Doc_Tp_Doc = 102;
    l.VlrDiaValor = R(10);
    l.VlrDigCaixa = R(12.5);
    std::string msg;
    ASSERT_TRUE(FechaValores_Calcular(l, msg));
    EXPECT_EQ(l.lkIdOrder, 4);
    // 12,50 counted less 10 expected gives 2,50 over.
    EXPECT_EQ(l.VlrDifCaixa, R(2.5));
    TFechaValoresTotais t;
    t.Postar(l, nullptr);
    // The edit is made on a copy, because l must keep the old amounts for the totals to take out.
    TFechaValoresLinha editada = l;
    editada.VlrDigCaixa = R(9);
    ASSERT_TRUE(FechaValores_Calcular(editada, msg));
    // With the old row given, its amounts leave before the new ones enter: counted 12,50 - 12,50 +
    // 9 = 9, expected 10 - 10 + 10 = 10, difference 9 - 10 = -1. Posting without it would count
    // the row twice.
    t.Postar(editada, &l);
    EXPECT_EQ(t.VlrDigCaixa, R(9));
    EXPECT_EQ(t.VlrDiaLiquido, R(10));
    EXPECT_EQ(t.VlrDifCaixa, R(-1));
    // One cent below zero is already refused, and the caller gets the reason in msg.
    editada.VlrDigCaixa = R(-0.01);
    EXPECT_FALSE(FechaValores_Calcular(editada, msg));
    EXPECT_EQ(msg, "Não é possível entrar com um documento negativo");
}

TEST_F(FechaValores, GravaOFechamentoOCarimboOArquivoEOAviso)
{
    Linhas avisos;
    fiscal::vFiscalGanchos.WhatsAppAtivo = [] { return true; };
    fiscal::vFiscalGanchos.WhatsAppGerentesFones = [] { return Linhas{"61999990001", "61999990002"}; };
    fiscal::vFiscalGanchos.WhatsAppCabecalho = [] { return std::string("*Assistente*\r\n\r\n"); };
    // The false given for the first number must not stop the second: both are expected in avisos.
    fiscal::vFiscalGanchos.WhatsAppEnviarMensagem = [&](TForm*, const std::string& fone, const std::string& texto) {
        avisos.push_back(fone + ">" + texto);
        return false;  // a notice not sent changes nothing
    };
    int epharma = 0;
    FechaValores_EPharmaFechamentoDoDia = [&](TForm*) {
        ++epharma;
        throw Exception("sem programa");  // its failure cannot undo the closing
    };
    estado::empresa.vLojaMod_FrmFarmacia = true;
    shell::vCfg_NFCe = true;
    relogio.Avancar(EncodeTime(8, 0, 0));  // 17:05
    TFechaValoresDia d = Carregar();
    Contar(d, "01", 70);
    Contar(d, "02", 20);
    ASSERT_EQ(regras->Gravar(perguntas, nullptr, sel, d), TFechaValoresGravacao::Gravado);
    // Only the rows counted are stored. The two card rows have no count and leave nothing in
    // CHEQ01.
    EXPECT_EQ(Cheq01(), (Linhas{"01|DINHEIRO|CAIXA|70|C|5", "02|CHEQUE|CAIXA|20|C|5"}));
    EXPECT_EQ(Linhas_("select DTA_PROC, COD_USR from PEDI01 where PEDIDO = 'G1'"),
              Linhas{"14/03/2026 17:05:07|5"});
    // Gravar also brings the object up to date, so the stamp can be shown without a new load. Here
    // it has no seconds, though the table keeps 17:05:07.
    EXPECT_EQ(d.FundoDtaProc, "14/03/2026 17:05");
    EXPECT_EQ(d.FundoUsuarioNome, "CAIXA");
    EXPECT_TRUE(d.vDigitadoCaixa);
    EXPECT_EQ(textosAutorizacao, Linhas{""});
    // Called once, and the exception it throws did not keep Gravar from answering Gravado.
    EXPECT_EQ(epharma, 1);
    // The notice file, read back as an ini file.
    QSettings ini(QString::fromStdString(Apd()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Dados/Operador").toString().toStdString(), "5");
    EXPECT_EQ(ini.value("Dados/Data").toString().toStdString(), "14/03/2026");
    EXPECT_EQ(ini.value("Dados/Loja").toString().toStdString(), "01");
    // Counted 90 against 73 + 50 + 20 - 3 = 140 expected.
    const std::string texto = "*Assistente*\r\n\r\nO operador *CAIXA* fechou o caixa da *LOJA 01*  referente ao dia "
                              "*14/03/2026*. \r\n \r\nValor digitado: *R$ 90,00* \r\nValor do sistema: *R$ 140,00* "
                              "\r\nDiferença: *R$ -50,00*.";
    EXPECT_EQ(avisos, (Linhas{"61999990001>" + texto, "61999990002>" + texto}));
    // Loaded again: closed, with the counted amounts.
    const TFechaValoresDia lido = Carregar();
    EXPECT_TRUE(lido.Finalizado);
    EXPECT_TRUE(lido.vDigitadoCaixa);
    EXPECT_EQ(Linha(lido, "02")->VlrDigCaixa, R(20));
    // A card row that was never stored comes back with 0 counted, even though the desk is closed.
    EXPECT_EQ(Linha(lido, "03")->VlrDigCaixa, Currency());
}

TEST_F(FechaValores, DiaSemValoresEAutorizacaoRecusada)
{
    // Refused or cancelled: nothing written.
    autorizador.clear();
    // Loaded once and used for all three attempts: a refusal must leave it fit for saving again.
    TFechaValoresDia d = Carregar();
    EXPECT_EQ(regras->Gravar(perguntas, nullptr, sel, d), TFechaValoresGravacao::Cancelado);
    EXPECT_EQ(textosAutorizacao, Linhas{kFechaValoresSemValores});
    // Another user without the right to close any desk.
    autorizador = "7";
    // The desk belongs to operator 5, so being a valid user is not enough for 7.
    EXPECT_EQ(regras->Gravar(perguntas, nullptr, sel, d), TFechaValoresGravacao::Cancelado);
    EXPECT_EQ(gravador.Ultima().texto, kFechaValoresOperadorErrado);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_TRUE(Cheq01().empty());
    EXPECT_EQ(Linhas_("select coalesce(COD_USR, 0) from PEDI01 where PEDIDO = 'G1'"), Linhas{"0"});
    // The counts, the float stamp and the notice file are checked one by one, because a refusal
    // has to come before all three.
    EXPECT_FALSE(std::filesystem::exists(Apd()));
    // With the right he may; a day without counts still stores the cash row with 0.
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (7, 'FecharCaixasDeQualquerOperador', 'S')");
    ASSERT_EQ(regras->Gravar(perguntas, nullptr, sel, d), TFechaValoresGravacao::Gravado);
    // Only cash gets a row with 0, not the other uncounted documents. The last column stays 5, the
    // desk's operator, although 7 authorised it.
    EXPECT_EQ(Cheq01(), Linhas{"01|DINHEIRO|CAIXA|0|C|5"});
    EXPECT_TRUE(std::filesystem::exists(Apd()));
}

TEST_F(FechaValores, SemDocumentoDeDinheiroNadaSeGuardaEOCaixaFicaAberto)
{
    // Hiding the document is not enough. A withdrawal, a supply, an account movement or a sale in
    // cash would each give it a row again, so those are deleted too.
    mestre->Escrever("update TIPO_DOC set VER_VENDA = 'N' where CODIGO = '01'");
    mestre->Escrever("delete from PEDI01 where TIPO in ('-', '+')");
    mestre->Escrever("delete from MOV_CONTAS where TIPODOC = '01'");
    // (cash sales would bring the cash row back in)
    mestre->Escrever("delete from RECE01 where TIPODOC in ('01', '1')");
    TFechaValoresDia d = Carregar();
    ASSERT_EQ(Linha(d, "01"), nullptr);
    ASSERT_EQ(regras->Gravar(perguntas, nullptr, sel, d), TFechaValoresGravacao::Gravado);
    EXPECT_TRUE(Cheq01().empty());
    EXPECT_FALSE(d.vDigitadoCaixa);
    EXPECT_EQ(Linhas_("select COD_USR from PEDI01 where PEDIDO = 'G1'"), Linhas{"5"});
    EXPECT_TRUE(std::filesystem::exists(Apd()));
    // The float carries the stamp and the file exists, yet the desk loads as open: Finalizado
    // follows the rows in CHEQ01 and not the stamp.
    EXPECT_FALSE(Carregar().Finalizado);
}

TEST_F(FechaValores, OutraEstacaoFechouDepoisDaCarga)
{
    // Loaded before the other station's row is written, so d still takes the desk for open and
    // Gravar has to find out from the database.
    TFechaValoresDia d = Carregar();
    Contar(d, "01", 70);
    mestre->Escrever("insert into CHEQ01 (DATA, LOJA, VENDEDOR, TIPO, VL_PAGO, PAGOU) values "
                     "('14.03.2026', '01', '5', '01', 66, 'C')");
    EXPECT_EQ(regras->Gravar(perguntas, nullptr, sel, d), TFechaValoresGravacao::JaFechado);
    EXPECT_EQ(gravador.Ultima().texto, kFechaValoresJaFechado);
    // The other station's 66 stays and the 70 counted here is not written. The two nulls are
    // columns that the insert above did not fill.
    EXPECT_EQ(Cheq01(), Linhas{"01|<null>|<null>|66|C|5"});
    // The float stamp went back with it.
    EXPECT_EQ(Linhas_("select coalesce(COD_USR, 0) from PEDI01 where PEDIDO = 'G1'"), Linhas{"0"});
    // The file is left out as well, so no notice goes out for a closing that did not happen here.
    EXPECT_FALSE(std::filesystem::exists(Apd()));
}

TEST_F(FechaValores, NomeDoArquivoDeAviso)
{
    // The name is the store, the date as year, month and day in two digits each, and the user in
    // at least two digits: 01, 260314 and 05.
    EXPECT_EQ(FechamentoApd_NomeArquivo("01", 5, EncodeDate(2026, 3, 14)), "C:\\Mervan\\Enviar\\0126031405");
    // A user above 99 is not cut, so 12, 251201 and 123 give a name one character longer.
    EXPECT_EQ(FechamentoApd_NomeArquivo("12", 123, EncodeDate(2025, 12, 1)), "C:\\Mervan\\Enviar\\1225120112" "3");
    EXPECT_EQ(FechamentoApd_Extensao(), "APD");
    // An earlier file of the same name is replaced.
    const std::string base = FechamentoApd_NomeArquivo("01", 5, EncodeDate(2026, 3, 14));
    ASSERT_TRUE(FechamentoApd_Gravar(base));
    ASSERT_TRUE(FechamentoApd_Gravar(base));
    EXPECT_TRUE(std::filesystem::exists(Apd()));
    // No temporary file may stay behind beside the finished one, not even after replacing an
    // earlier file.
    EXPECT_FALSE(std::filesystem::exists(CaminhoReal(base + ".tmp")));
}

} // namespace uFrmFechaValoresRegras_teste
