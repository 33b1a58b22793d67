// ArquivosPafDeTeste.h - the station of EcfComBanco with the data the PAF-ECF files read: store 01 (CNPJ with
// dots, slash and dash), its printer row 1 (the emulator), a product with a variant, a fiscal day, a coupon with
// its item, and the two ways a row changes: through the program's connection (the user goes with it) and through a
// plain connection that carries no user, as a change made outside the program.
#pragma once
#include "core/bibliotecaTransacao.h"
#include "fiscal/EcfComBancoDeTeste.h"
#include "plataforma/dados/motor.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

// One field of a fixed-width line: its width and what it must hold.
struct TCampoPaf {
    int largura;
    std::string esperado;
};
// Cuts the line into fields of the widths given and compares each; nothing may follow the last.
inline void ConferirCampos(const std::string& pLinha, const std::vector<TCampoPaf>& pCampos)
{
    SCOPED_TRACE(pLinha);
    size_t pos = 0;
    int n = 0;
    for (const TCampoPaf& c : pCampos) {
        ++n;
        EXPECT_EQ(pLinha.substr(std::min(pos, pLinha.size()), size_t(c.largura)), c.esperado) << "field " << n;
        pos += size_t(c.largura);
    }
    EXPECT_EQ(pLinha.size(), pos) << "line width";
}
// The lines of a text joined by CR LF.
inline std::vector<std::string> LinhasPaf(const std::string& pTexto)
{
    std::vector<std::string> r;
    for (size_t i = 0;;) {
        const size_t j = pTexto.find("\r\n", i);
        r.push_back(pTexto.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos)
            return r;
        i = j + 2;
    }
}

class ArquivosPaf : public EcfComBanco {
protected:
    void SetUp() override
    {
        EcfComBanco::SetUp();
        PeloPrograma({
            "update or insert into LOJA01 (CODLOJA, DESCLOJA, RAZAO_SOCIAL, CNPJ, INSCR) values ('01', 'LOJA', "
            "'COMERCIO DE TESTE LTDA', '11.222.333/0001-81', '110.042.490.114') matching (CODLOJA)",
            "insert into AC_ECF (CODIGO, MARCA, MODELO, NUM_FABRICACAO, NUM_SEQUENCIAL, TIPO_ECF, SB_VERSAO, "
            "SB_DATA_INST, SB_HORA_INST, LOJA, CNPJ_LOJA, IE_LOJA) values (1, 'EMULADORA', 'MACH 1', 'EMULADOR', 1, "
            "'ECF-IF', '01.00.01', '2010-06-09', '08:50:01', '01', '11222333000181', '110042490114')",
            "insert into PROD01 (CODPROD, DESCR, UN, SIT_TRIB, PRODICM, ICMI, VENDA) values ('00057', 'CANETA AZUL', "
            "'1', 'T', 18, 18, 1.5)",
            "insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL, DTA_ESTOQUE) values ('00057', '002', 5, 5, "
            "'2026-03-01 08:00:00')",
            "insert into AC_ECF_DIA (CODIGO, DATAMOV, DATARED_Z, HORARED_Z, CRZ, COO, CRO, VENDABRUTADIARIA, GT_FIN) "
            "values (1, '2026-03-13', '2026-03-13 22:00:00', '2026-03-13 22:00:00', '10', '120', '1', 30, 1000)",
            "insert into AC_ECF_DIA_DETALHE (CODIGO, DATAMOV, TOTALIZADORPARCIAL, VALORACUMULADO) values "
            "(1, '2026-03-13', '01T1800', 30)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, PEDIDOIMP, BRUTO, DESCONTO, VL_FATU, CPF) values "
            "('P1', '1', '2026-03-13', '01', '118', '2D', 30, 0, 30, '10:15')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P1', '01', '1', '00057', '002', 20, 1.5)",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CCF, GNF, VALORTOTAL, CANCELADO, DENOMINACAO, DATA) "
            "values ('P1', 1, '118', '40', '0', 30, 'N', 'RV', '2026-03-13 10:15:00')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values "
            "('P1', '001', '01', '01', '2026-03-13', 30)",
            "insert into AC_ECF_RECE01 (PEDIDO, PARCELA, CODIGO_ECF, COO, GNF, GRG, CDC, DENOMINACAO, "
            "DATAHORA_EMISSAO) values ('P1', '001', 1, '119', '5', '0', '000007', 'CC', '2026-03-13 10:16:00')",
        });
        fiscal::vEcf_Codigo = 1;
    }
    // Each statement through the program's main connection, in one transaction.
    void PeloPrograma(std::initializer_list<std::string> pSql)
    {
        core::TTransacaoEscopo t(shell::DMMaster->IBServer);
        ASSERT_TRUE(t.Iniciada());
        for (const std::string& s : pSql) {
            t.Query().SQL(s);
            t.Query().ExecSQL();
        }
        ASSERT_TRUE(t.Confirmar());
    }
    // The statement on a connection of its own that tells the database no user.
    void ForaDoPrograma(const std::string& pSql)
    {
        MotorConexao::ContextoDaSessao("COD_USR", nullptr);
        struct Volta {
            ~Volta() { shell::Sessao_UsuarioNasConexoes(); }
        } volta;
        Banco_Escrever(mestre->Arquivo(), pSql);
    }
};
