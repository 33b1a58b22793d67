// bibliotecaDbUpdate.cpp
#include "shell/bibliotecaDbUpdate.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <memory>

namespace shell {

std::string vLoginAuditoria_EndMac;
std::string vLoginAuditoria_Versao;
std::string vLoginAuditoria_Operacao;
TDateTime vLoginAuditoria_Data = 0;
TDateTime vLoginAuditoria_Entrada = 0;
TDateTime vLoginAuditoria_Saida = 0;

bool DbUpdate_Atualizar(const std::string& pModoPrograma)
{
    return DbUpdate_AtualizarCampos(pModoPrograma);
}

bool DbUpdate_AtualizarCampos(const std::string&)
{
    return true;
}

bool Login_AuditoriaEntrada()
{
    if (!DMMaster)
        return false;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(DMMaster->IBServer, q);
    vLoginAuditoria_Entrada = Now();
    const TDateTime data = core::Data_AteOSegundo(vLoginAuditoria_Entrada);
    const std::string endMac = core::Rede_EnderecoMac();
    const bool ok = core::Sql_Executar(
        *q,
        "insert into AD_GERAL_TEXTO (IDMACLOGIN, END_MAC, VERSAO, COD_USR, DATA, OPERACAO, NOME_TABELA,\r\n"
        "  NOME_CHAVEANDVALUE, NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO)\r\n"
        "values (:IDMACLOGIN, :END_MAC, :VERSAO, :COD_USR, :DATA, 'U', 'LOGIN', :CHAVE, 'ACESSO', :ANTERIOR, null)",
        {{"IDMACLOGIN", TValor(vIdMacLogin)}, {"END_MAC", TValor(endMac)}, {"VERSAO", TValor(vVersao)},
         {"COD_USR", TValor(vCodUsr)}, {"DATA", TValor::Data(data)}, {"CHAVE", TValor(UpperCase(vModoPrograma))},
         {"ANTERIOR", TValor(core::Sql_DataHoraTexto(vLoginAuditoria_Entrada))}},
        false, true);
    if (ok) {
        vLoginAuditoria_EndMac = endMac;
        vLoginAuditoria_Versao = vVersao;
        vLoginAuditoria_Operacao = "U";
        vLoginAuditoria_Data = data;
    }
    return ok;
}

void Login_AuditoriaSaida()
{
    vLoginAuditoria_Saida = Now();
    if (!DMMaster || vLoginAuditoria_Operacao.empty())
        return;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(DMMaster->IBServer, q);
    core::Sql_Executar(*q,
                       "update Ad_Geral_Texto set Valor_Novo = :SAIDA\r\n"
                       "where (End_Mac = :END_MAC) and (Versao = :VERSAO) and (Data = :DATA) and (Operacao = :OPERACAO)\r\n"
                       "  and (Cod_Usr = :COD_USR) and (Nome_Tabela = 'LOGIN') and (Nome_ChaveAndValue = :CHAVE)\r\n"
                       "  and (Nome_Campo = 'ACESSO')",
                       {{"SAIDA", TValor(core::Sql_DataHoraTexto(vLoginAuditoria_Saida))},
                        {"END_MAC", TValor(vLoginAuditoria_EndMac)}, {"VERSAO", TValor(vLoginAuditoria_Versao)},
                        {"DATA", TValor::Data(vLoginAuditoria_Data)}, {"OPERACAO", TValor(vLoginAuditoria_Operacao)},
                        {"COD_USR", TValor(vCodUsr)}, {"CHAVE", TValor(UpperCase(vModoPrograma))}},
                       false, true);
}

} // namespace shell
