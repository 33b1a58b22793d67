// EmailDaLojaDeTeste.h - the company's e-mail account for fiscal documents on a fake SMTP server of 127.0.0.1, and
// store 01 with its e-mail and its accountant's.
#pragma once
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include <string>

// pSsl: the account's SSL switch ("S" or "N").
inline void EmailDaLoja_Configurar(MestreDeTeste& mestre, int pPorta, const std::string& pUsuario,
                                   const std::string& pSenha, const char* pSsl)
{
    mestre.Escrever("update or insert into CAD_EMAIL (ID, SMTP, PORTA, USUARIO, SENHA, SSL) values (1, '127.0.0.1', " +
                    std::to_string(pPorta) + ", '" + pUsuario + "', '" + pSenha + "', '" + pSsl + "') matching (ID)");
    mestre.Escrever("delete from PARAM01");
    mestre.Escrever("insert into PARAM01 (EMPRESA, NFE_EMAIL) values ('ACME', 1)");
    shell::DMMaster->AbrirCdsParam01();
    mestre.Escrever("insert into LOJA01_CONTADOR (CONTADOR_ID, NOME, EMAIL) values (1, 'CONTADOR', "
                    "' contador@escritorio.com.br ')");
    mestre.Escrever("update LOJA01 set EMAIL = 'loja@loja.com.br', CONTADOR_ID = 1 where CODLOJA = '01'");
}
