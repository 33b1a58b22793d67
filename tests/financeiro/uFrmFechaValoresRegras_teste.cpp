#include "financeiro/uFrmFechaValoresRegras.h"
#include "apoio/GravadorMensagens.h"
#include "estado/EmpresaPerfil.h"
#include "financeiro/GanchosFinanceiro.h"
#include "fiscal/GanchosFiscal.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QSettings>
#include <filesystem>
#include <gtest/gtest.h>

namespace uFrmFechaValoresRegras_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

Currency R(double v)
{
    return Currency::DeDouble(v);
}

// One day of store 01 for cashier 5 "CAIXA" on 14/03/2026: sales in three documents (one instalment written "1"),
// a cancelled sale, discounts, freight, the float with 20 kept for tomorrow (day already closed), supplies and
// withdrawals (one in an inactive document), an expense, an advance, two deposits, an earlier sale paid on the
// day, and a sale of cashier 6 that never counts.
class FechaValores : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_NFCe = false;
        shell::vNomeUsr = "CAIXA";
        shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = true;
        shell::vPar_RelFechamentoSomarRece01Pago = false;
        estado::empresa.vEmpresaIni = "LOJ";
        estado::empresa.vLojaMod_FrmFarmacia = false;
        fiscal::vFiscalGanchos.WhatsAppAtivo = nullptr;
        FechaValores_EPharmaFechamentoDoDia = nullptr;
        for (const char* sql : {
                 "delete from TIPO_DOC",
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'CAIXA', 'A')",
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (6, 'ANA', 'A')",
                 "insert into USUARIO (CODIGO, NOME, STATUS) values (7, 'GERENTE', 'A')",
                 "insert into VEND01 (VENDEDOR) values ('0001')",
                 "insert into FORN01 (CODFORN) values ('000001')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('01', 'DINHEIRO', 1, 'A', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('02', 'CHEQUE', 2, 'A', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('03', 'CARTAO TEF', 4, 'A', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('09', 'POS ANTIGO', 3, 'I', 'S')",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('05', 'VALE', 5, 'A', 'N')",
                 // sales
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, DESCONTO, FRETE, TPG) values "
                 "('V1', '1', '14.03.2026', '01', '5', 2, 10, '01')",
                 "insert into PEDI01 (PEDIDO, TIPO, TPVENDA, DATA, LOJA, OPERADOR, TPG) values "
                 "('V2', 'B', 'X', '14.03.2026', '01', '5', '02')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, TPG) values "
                 "('V3', '1', '14.03.2026', '01', '5', '01')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, TPG) values "
                 "('V4', '1', '10.03.2026', '01', '5', '01')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, TPG) values "
                 "('V6', '1', '14.03.2026', '01', '6', '01')",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('V1', '001', '01', 100)",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('V1', '002', '03', 50)",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('V2', '001', '02', 30)",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('V3', '001', '1', 7)",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI, DTA_PAGTO) values "
                 "('V4', '001', '01', 20, '14.03.2026')",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, VL_DEVI) values ('V6', '001', '01', 1000)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) values "
                 "('V2', '01', '1', '00001', '001', 2, 10, 12)",
                 // a cancelled sale
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, TPG) values "
                 "('V9', 'C', '14.03.2026', '01', '5', '01')",
                 "insert into HISTORICO_PEDI01 (PEDIDO, TIPO, LOJA, VENDEDOR, USUARIO_EXCLUSAO, DATA_EXCLUSAO) "
                 "values ('V9', '1', '01', '0001', '5', '14.03.2026')",
                 // float, withdrawals and supplies
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, RETIRADAS, PEDIDOORIGEM) "
                 "values ('G1', 'G', '14.03.2026', '01', '5', 50, 20, 'Fechado')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, TPG) values "
                 "('S1', '-', '14.03.2026', '01', '5', 15, '01')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, TPG) values "
                 "('S2', '+', '14.03.2026', '01', '5', 5, '01')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR, VL_FATU, TPG) values "
                 "('S3', '-', '14.03.2026', '01', '5', 3, '09')",
                 // an expense, an advance, two deposits
                 "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI, CODFORN) "
                 "values ('D1', '001', '01', 'D', 'L', '14.03.2026', 5, 8, '000001')",
                 "insert into VALES (COD_VALE, LOJA, OPERADOR, VENDEDOR, DATA, VALOR) values "
                 "(1, '01', 5, '0001', '14.03.2026', 6)",
                 "insert into MOV_CONTAS (PEDIDO, PARCELA, TIPO, DATA, LOJA, COD_USR, TIPODOC, VALOR) values "
                 "('DP1', '001', 'C', '14.03.2026', '01', 5, '01', 40)",
                 "insert into MOV_CONTAS (PEDIDO, PARCELA, TIPO, DATA, LOJA, COD_USR, TIPODOC, VALOR) values "
                 "('DP2', '001', 'C', '14.03.2026', '01', 5, '02', 10)",
             })
            mestre->Escrever(sql);
        regras = std::make_unique<TFechaValoresRegras>(shell::DMMaster->IBServer);
        regras->Autorizar = [this](TForm*, const std::string& texto, std::string& usuario) {
            textosAutorizacao.push_back(texto);
            usuario = autorizador;
            return !autorizador.empty();
        };
        regras->FecharDia = [this](TForm*, TDateTime) {
            ++fecharDia;
            return false;
        };
    }
    Linhas Linhas_(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    Linhas Cheq01()
    {
        return Linhas_("select TIPO, DONOCHEQ, OBS, VL_PAGO, PAGOU, VENDEDOR from CHEQ01 order by TIPO");
    }
    TFechaValoresDia Carregar(TFechaValoresCarga esperado = TFechaValoresCarga::Carregado)
    {
        TFechaValoresDia dia;
        EXPECT_EQ(regras->Carregar(nullptr, sel, dia), esperado);
        return dia;
    }
    static const TFechaValoresLinha* Linha(const TFechaValoresDia& d, const std::string& codigo)
    {
        for (const auto& l : d.Linhas)
            if (l.CODG_FORMA == codigo)
                return &l;
        return nullptr;
    }
    static void Contar(TFechaValoresDia& d, const std::string& codigo, double valor)
    {
        for (auto& l : d.Linhas)
            if (l.CODG_FORMA == codigo) {
                l.VlrDigCaixa = R(valor);
                std::string msg;
                ASSERT_TRUE(FechaValores_Calcular(l, msg));
            }
    }
    std::string Apd() { return CaminhoReal("C:\\Mervan\\Enviar\\0126031405.APD"); }

    TFechaValoresSelecao sel{EncodeDate(2026, 3, 14), "01", "5", "CAIXA"};
    std::unique_ptr<TFechaValoresRegras> regras;
    std::string autorizador = "5";
    Linhas textosAutorizacao;
    int fecharDia = 0;
    ModalTeste::Escopo modal;
};

TEST_F(FechaValores, ODiaPorDocumentoComOEsperadoEADiferenca)
{
    for (const bool somarPago : {false, true}) {
        SCOPED_TRACE(somarPago ? "parcelas antigas pagas no dia" : "só vendas do dia");
        shell::vPar_RelFechamentoSomarRece01Pago = somarPago;
        const TFechaValoresDia d = Carregar();
        // cash, TEF card, stand-alone card (inactive, only a withdrawal), cheque
        Linhas ordem;
        for (const auto& l : d.Linhas)
            ordem.push_back(l.CODG_FORMA + ":" + std::to_string(l.lkIdOrder));
        EXPECT_EQ(ordem, (Linhas{"01:1", "03:2", "09:3", "02:5"}));
        const TFechaValoresLinha& c = *Linha(d, "01");
        EXPECT_EQ(c.VlrDiaValor, R(somarPago ? 120 : 100));  // "1" is not "01"; cashier 6 never counts
        EXPECT_EQ(c.VlrDiaFundoDeCaixa, R(50));
        EXPECT_EQ(c.VlrDiaFundoDeCaixaTransp, R(20));
        EXPECT_EQ(c.VlrDiaSangria, R(15));
        EXPECT_EQ(c.VlrDiaSuprimento, R(5));
        EXPECT_EQ(c.VlrDiaDespesas, R(8));
        EXPECT_EQ(c.VlrDiaVales, R(6));
        EXPECT_EQ(c.VlrDiaDeposito, R(40));
        EXPECT_EQ(c.VlrDiaFrete, R(10));
        // 100 + 50 + 5 - (20 + 15 + 6 + 8 + 40); the freight is not part of it
        EXPECT_EQ(c.VlrDiaLiquido, R(somarPago ? 86 : 66));
        EXPECT_EQ(c.VlrDifCaixa, -c.VlrDiaLiquido);
        const TFechaValoresLinha& q = *Linha(d, "02");
        EXPECT_EQ(q.VlrDiaValor, R(30));
        EXPECT_EQ(q.VlrDiaDeposito, R(10));
        EXPECT_EQ(q.VlrDiaLiquido, R(20));
        EXPECT_EQ(q.VlrDiaFundoDeCaixa, Currency());  // the desk's totals sit on the cash row only
        EXPECT_EQ(Linha(d, "03")->VlrDiaLiquido, R(50));
        EXPECT_EQ(Linha(d, "09")->DOCUMENTO, "POS ANTIGO");
        EXPECT_EQ(Linha(d, "09")->VlrDiaLiquido, R(-3));
        EXPECT_EQ(d.vVendasCanceladasQt, 1);
        EXPECT_EQ(d.vVendasDesconto, R(6));  // 2 on the sale, (12 - 10) x 2 on an item
        EXPECT_EQ(d.Frete, R(10));
        EXPECT_EQ(d.Deposito, R(50));
        EXPECT_EQ(d.FundoPedido, "G1");
        EXPECT_TRUE(d.ReservaRegistrada);
        EXPECT_FALSE(d.Finalizado);
        EXPECT_FALSE(d.vDigitadoCaixa);
    }
}

TEST_F(FechaValores, RegraDaReservaPedeOFechamentoDoDia)
{
    mestre->Escrever("update PEDI01 set PEDIDOORIGEM = null where PEDIDO = 'G1'");
    // Not done: the load stops.
    Carregar(TFechaValoresCarga::Parado);
    EXPECT_EQ(fecharDia, 1);
    // Done: the float values are read again.
    regras->FecharDia = [this](TForm*, TDateTime) {
        mestre->Escrever("update PEDI01 set RETIRADAS = 30, PEDIDOORIGEM = 'Fechado' where PEDIDO = 'G1'");
        return true;
    };
    EXPECT_EQ(Linha(Carregar(), "01")->VlrDiaFundoDeCaixaTransp, R(30));
    // Without the reserve rule nothing is kept for tomorrow and nothing is asked.
    mestre->Escrever("update PEDI01 set PEDIDOORIGEM = null where PEDIDO = 'G1'");
    shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = false;
    fecharDia = 0;
    regras->FecharDia = [this](TForm*, TDateTime) { return ++fecharDia, false; };
    const TFechaValoresDia d = Carregar();
    EXPECT_EQ(fecharDia, 0);
    EXPECT_EQ(Linha(d, "01")->VlrDiaFundoDeCaixa, R(50));
    EXPECT_EQ(Linha(d, "01")->VlrDiaFundoDeCaixaTransp, Currency());
    // ZUV without the rule: no float at all.
    estado::empresa.vEmpresaIni = "ZUV";
    EXPECT_EQ(Linha(Carregar(), "01")->VlrDiaFundoDeCaixa, Currency());
}

TEST_F(FechaValores, LinhaRecusaNegativoETotaisSeguemAEdicao)
{
    TFechaValoresLinha l;
    l.lkTipo_Doc_Tp_Doc = 102;
    l.VlrDiaValor = R(10);
    l.VlrDigCaixa = R(12.5);
    std::string msg;
    ASSERT_TRUE(FechaValores_Calcular(l, msg));
    EXPECT_EQ(l.lkIdOrder, 4);
    EXPECT_EQ(l.VlrDifCaixa, R(2.5));
    TFechaValoresTotais t;
    t.Postar(l, nullptr);
    TFechaValoresLinha editada = l;
    editada.VlrDigCaixa = R(9);
    ASSERT_TRUE(FechaValores_Calcular(editada, msg));
    t.Postar(editada, &l);
    EXPECT_EQ(t.VlrDigCaixa, R(9));
    EXPECT_EQ(t.VlrDiaLiquido, R(10));
    EXPECT_EQ(t.VlrDifCaixa, R(-1));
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
    ASSERT_EQ(regras->Gravar(nullptr, sel, d), TFechaValoresGravacao::Gravado);
    EXPECT_EQ(Cheq01(), (Linhas{"01|DINHEIRO|CAIXA|70|C|5", "02|CHEQUE|CAIXA|20|C|5"}));
    EXPECT_EQ(Linhas_("select DTA_PROC, COD_USR from PEDI01 where PEDIDO = 'G1'"),
              Linhas{"14/03/2026 17:05:07|5"});
    EXPECT_EQ(d.FundoDtaProc, "14/03/2026 17:05");
    EXPECT_EQ(d.FundoUsuarioNome, "CAIXA");
    EXPECT_TRUE(d.vDigitadoCaixa);
    EXPECT_EQ(textosAutorizacao, Linhas{""});
    EXPECT_EQ(epharma, 1);
    // The notice file, read back as an ini file.
    QSettings ini(QString::fromStdString(Apd()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Dados/Operador").toString().toStdString(), "5");
    EXPECT_EQ(ini.value("Dados/Data").toString().toStdString(), "14/03/2026");
    EXPECT_EQ(ini.value("Dados/Loja").toString().toStdString(), "01");
    // Counted 90 against 66 + 50 + 20 - 3 = 133 expected.
    const std::string texto = "*Assistente*\r\n\r\nO operador *CAIXA* fechou o caixa da *LOJA 01*  referente ao dia "
                              "*14/03/2026*. \r\n \r\nValor digitado: *R$ 90,00* \r\nValor do sistema: *R$ 133,00* "
                              "\r\nDiferença: *R$ -43,00*.";
    EXPECT_EQ(avisos, (Linhas{"61999990001>" + texto, "61999990002>" + texto}));
    // Loaded again: closed, with the counted amounts.
    const TFechaValoresDia lido = Carregar();
    EXPECT_TRUE(lido.Finalizado);
    EXPECT_TRUE(lido.vDigitadoCaixa);
    EXPECT_EQ(Linha(lido, "02")->VlrDigCaixa, R(20));
    EXPECT_EQ(Linha(lido, "03")->VlrDigCaixa, Currency());
}

TEST_F(FechaValores, DiaSemValoresEAutorizacaoRecusada)
{
    // Refused or cancelled: nothing written.
    autorizador.clear();
    TFechaValoresDia d = Carregar();
    EXPECT_EQ(regras->Gravar(nullptr, sel, d), TFechaValoresGravacao::Cancelado);
    EXPECT_EQ(textosAutorizacao, Linhas{kFechaValoresSemValores});
    // Another user without the right to close any desk.
    autorizador = "7";
    EXPECT_EQ(regras->Gravar(nullptr, sel, d), TFechaValoresGravacao::Cancelado);
    EXPECT_EQ(gravador.Ultima().texto, kFechaValoresOperadorErrado);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_TRUE(Cheq01().empty());
    EXPECT_EQ(Linhas_("select coalesce(COD_USR, 0) from PEDI01 where PEDIDO = 'G1'"), Linhas{"0"});
    EXPECT_FALSE(std::filesystem::exists(Apd()));
    // With the right he may; a day without counts still stores the cash row with 0.
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (7, 'FecharCaixasDeQualquerOperador', 'S')");
    ASSERT_EQ(regras->Gravar(nullptr, sel, d), TFechaValoresGravacao::Gravado);
    EXPECT_EQ(Cheq01(), Linhas{"01|DINHEIRO|CAIXA|0|C|5"});
    EXPECT_TRUE(std::filesystem::exists(Apd()));
}

TEST_F(FechaValores, SemDocumentoDeDinheiroNadaSeGuardaEOCaixaFicaAberto)
{
    mestre->Escrever("update TIPO_DOC set VER_VENDA = 'N' where CODIGO = '01'");
    mestre->Escrever("delete from PEDI01 where TIPO in ('-', '+')");
    mestre->Escrever("delete from MOV_CONTAS where TIPODOC = '01'");
    TFechaValoresDia d = Carregar();
    ASSERT_EQ(Linha(d, "01"), nullptr);
    ASSERT_EQ(regras->Gravar(nullptr, sel, d), TFechaValoresGravacao::Gravado);
    EXPECT_TRUE(Cheq01().empty());
    EXPECT_FALSE(d.vDigitadoCaixa);
    EXPECT_EQ(Linhas_("select COD_USR from PEDI01 where PEDIDO = 'G1'"), Linhas{"5"});
    EXPECT_TRUE(std::filesystem::exists(Apd()));
    EXPECT_FALSE(Carregar().Finalizado);
}

TEST_F(FechaValores, OutraEstacaoFechouDepoisDaCarga)
{
    TFechaValoresDia d = Carregar();
    Contar(d, "01", 70);
    mestre->Escrever("insert into CHEQ01 (DATA, LOJA, VENDEDOR, TIPO, VL_PAGO, PAGOU) values "
                     "('14.03.2026', '01', '5', '01', 66, 'C')");
    EXPECT_EQ(regras->Gravar(nullptr, sel, d), TFechaValoresGravacao::JaFechado);
    EXPECT_EQ(gravador.Ultima().texto, kFechaValoresJaFechado);
    EXPECT_EQ(Cheq01(), Linhas{"01|<null>|<null>|66|C|5"});
    // The float stamp went back with it.
    EXPECT_EQ(Linhas_("select coalesce(COD_USR, 0) from PEDI01 where PEDIDO = 'G1'"), Linhas{"0"});
    EXPECT_FALSE(std::filesystem::exists(Apd()));
}

TEST_F(FechaValores, NomeDoArquivoDeAviso)
{
    EXPECT_EQ(FechamentoApd_NomeArquivo("01", 5, EncodeDate(2026, 3, 14)), "C:\\Mervan\\Enviar\\0126031405");
    EXPECT_EQ(FechamentoApd_NomeArquivo("12", 123, EncodeDate(2025, 12, 1)), "C:\\Mervan\\Enviar\\1225120112" "3");
    EXPECT_EQ(FechamentoApd_Extensao(), "APD");
    // An earlier file of the same name is replaced.
    const std::string base = FechamentoApd_NomeArquivo("01", 5, EncodeDate(2026, 3, 14));
    ASSERT_TRUE(FechamentoApd_Gravar(base));
    ASSERT_TRUE(FechamentoApd_Gravar(base));
    EXPECT_TRUE(std::filesystem::exists(Apd()));
    EXPECT_FALSE(std::filesystem::exists(CaminhoReal(base + ".tmp")));
}

} // namespace uFrmFechaValoresRegras_teste
