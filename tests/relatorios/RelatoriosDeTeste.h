// RelatoriosDeTeste.h - the base the reports' tests start from: two stores in two store groups, a manager and an
// operator, and the payment documents of each kind (cash, cheque, POS card, TEF card, payment link, "A RECEBER").
// Each test file adds the orders and rows its report reads.
#pragma once
#include "apoio/GravadorMensagens.h"
#include "estado/EmpresaPerfil.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

class ComRelatorios : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vNomeUsr = "GERENTE";
        shell::vCodUsr = 5;
        shell::vUsrGerente = "S";
        estado::empresa.vEmpresaIni = "LOJ";
        Escrever({
            "insert into LOJA01_GRUPO (COD_GRUPOLOJA, NOME_GRUPOLOJA) values (1, 'CAPITAL')",
            "insert into LOJA01_GRUPO (COD_GRUPOLOJA, NOME_GRUPOLOJA) values (2, 'INTERIOR')",
            "insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values ('01', 'CENTRO', 1)",
            "insert into LOJA01 (CODLOJA, DESCLOJA, COD_GRUPOLOJA) values ('02', 'BAIRRO', 2)",
            "insert into USUARIO (CODIGO, NOME, STATUS, GERENTE, LOJA) values (5, 'GERENTE', 'A', 'S', '01')",
            "insert into USUARIO (CODIGO, NOME, STATUS, GERENTE, LOJA) values (6, 'ANA', 'A', 'N', '01')",
            "delete from TIPO_DOC",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('01', 'DINHEIRO', 1, 'A', 'S')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('02', 'CHEQUE', 2, 'A', 'S')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('03', 'CARTAO POS', 3, 'A', 'S')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('04', 'CARTAO TEF', 4, 'A', 'S')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('05', 'LINK', 101, 'A', 'S')",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('06', 'A RECEBER', 2, 'A', 'S')",
        });
    }

    void Escrever(std::initializer_list<const char*> pComandos)
    {
        for (const char* sql : pComandos)
            mestre->Escrever(sql);
    }
};
