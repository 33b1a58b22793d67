// FechaValoresDeTeste.h - one closing day of a store and cashier on the test database, for the cash closing's
// tests.
#pragma once
#include "financeiro/uFrmFechaValoresRegras.h"
#include "core/bibliotecaPerguntas.h"
#include "apoio/GravadorMensagens.h"
#include "estado/EmpresaPerfil.h"
#include "financeiro/GanchosFinanceiro.h"
#include "fiscal/GanchosFiscal.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace fecha_valores_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// Amounts in the tests are written as plain numbers and turned into Currency here, so an expected
// value has the same type as the field it is compared with and equality is not left to doubles.
inline Currency R(double v)
{
    return Currency::DeDouble(v);
}

// One day of store 01 for cashier 5 "CAIXA" on 14/03/2026: sales in three documents (one instalment written "1"),
// a cancelled sale, discounts, freight, the float with 20 kept for tomorrow (day already closed), supplies and
// withdrawals (one in an inactive document), an expense, an advance, two deposits, an earlier sale paid on the
// day, and a sale of cashier 6 that never counts.
class FechaValores : public ComOsMestres {
protected:
    // Prepares the globals first, then the rows, and last the rules object with its two callbacks.
    // The base SetUp has to run before all of it, since the rows are written through mestre and
    // regras is built on DMMaster's connection.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // These globals outlive a single test, so each is given its value again before every test.
        // The store must agree with the LOJA of the rows below, and vNomeUsr with the name of user
        // 5.
        shell::vCfg_LOJA = "01";
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_NFCe = false;
        shell::vNomeUsr = "CAIXA";
        shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte = true;
        shell::vPar_RelFechamentoSomarRece01Pago = false;
        estado::empresa.vEmpresaIni = "LOJ";
        estado::empresa.vLojaMod_FrmFarmacia = false;
        // Both hooks are process-wide pointers. Setting them to null keeps a function installed by
        // an earlier test from being called in this one.
        fiscal::vFiscalGanchos.WhatsAppAtivo = nullptr;
        FechaValores_EPharmaFechamentoDoDia = nullptr;
        // Amounts differ so that a wrong total points to its row. Cashier 5's instalments of the
        // day's sales are 100 + 50 + 30 + 7 = 187; V4 brings 20 from an earlier sale, and V6's
        // 1000 would stand out at once. V3's 7 is stored under "1", so document 01 reaches 107
        // from V1 and V3 only when "1" and "01" count as the same form. Emptying TIPO_DOC first
        // leaves exactly the five forms inserted here.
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
        // Stands in for the authorisation dialog. The text asked is recorded before the answer is
        // worked out, so refused requests are recorded too. An empty autorizador means refusal:
        // usuario is then set to empty and the result is false.
        regras->Autorizar = [this](TForm*, const std::string& texto, std::string& usuario) {
            textosAutorizacao.push_back(texto);
            usuario = autorizador;
            return !autorizador.empty();
        };
        // Counts the calls and answers false each time, so a test learns from fecharDia whether
        // and how often the closing of the day was requested, without the real work being done.
        regras->FecharDia = [this](TForm*, TDateTime) {
            ++fecharDia;
            return false;
        };
    }
    // Reads through the database's file path, not through the connection object that was handed to
    // regras.
    Linhas Linhas_(const std::string& sql) { return Banco_Linhas(mestre->Arquivo(), sql); }
    Linhas Cheq01()
    {
        // Sorted by TIPO so that rows of different types come back in a fixed order and can be
        // compared as a whole list. Rows sharing a TIPO have no order among themselves.
        return Linhas_("select TIPO, DONOCHEQ, OBS, VL_PAGO, PAGOU, VENDEDOR from CHEQ01 order by TIPO");
    }
    // Starts from a new TFechaValoresDia on each call, so nothing counted in an earlier load
    // carries over. A result other than esperado is reported but does not stop the test, and the
    // day is returned as regras left it.
    TFechaValoresDia Carregar(TFechaValoresCarga esperado = TFechaValoresCarga::Carregado)
    {
        TFechaValoresDia dia;
        EXPECT_EQ(regras->Carregar(nullptr, sel, dia), esperado);
        return dia;
    }
    // Gives the first row with that form code, or null when there is none, so test the pointer
    // before using it. It points into d.Linhas: keep the day in a variable, because a pointer
    // taken from a temporary day dangles once the statement ends.
    static const TFechaValoresLinha* Linha(const TFechaValoresDia& d, const std::string& codigo)
    {
        for (const auto& l : d.Linhas)
            if (l.CODG_FORMA == codigo)
                return &l;
        return nullptr;
    }
    // Plays the cashier typing a counted amount: it stores the value in the row and has
    // FechaValores_Calcular work on that same row. The day is changed in place, so a pointer from
    // Linha into the same day sees the new values.
    static void Contar(TFechaValoresDia& d, const std::string& codigo, double valor)
    {
        for (auto& l : d.Linhas)
            if (l.CODG_FORMA == codigo) {
                l.VlrDigCaixa = R(valor);
                std::string msg;
                // ASSERT_TRUE needs a function returning void. On failure it leaves only Contar,
                // and the calling test goes on.
                ASSERT_TRUE(FechaValores_Calcular(l, msg));
            }
    }
    // CaminhoReal turns the Windows path into the one used on the machine running the tests. The
    // file name is a literal, so changing sel does not change it.
    std::string Apd() { return CaminhoReal("C:\\Mervan\\Enviar\\0126031405.APD"); }

    // Matches the day, store and cashier of the rows written in SetUp. A test that wants another
    // selection changes it before calling Carregar.
    TFechaValoresSelecao sel{EncodeDate(2026, 3, 14), "01", "5", "CAIXA"};
    // Created in SetUp and not by an initialiser, because its constructor needs the connection
    // that exists only after the base SetUp.
    std::unique_ptr<TFechaValoresRegras> regras;
    core::TPerguntasCaixas perguntas;
    // By default the cashier of the selection authorises. The callback reads this at each call, so
    // a test can change it midway, or empty it to refuse.
    std::string autorizador = "5";
    Linhas textosAutorizacao;
    int fecharDia = 0;
    ModalTeste::Escopo modal;
};

} // namespace fecha_valores_teste
