// bibliotecaDbUpdate.cpp
#include "shell/bibliotecaDbUpdate.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Forms.h"
#include "shell/bibliotecaDbUpdateClasses.h"
#include "shell/uDMMaster.h"
#include "shell/uFBibliotecaAuditoria.h"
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
    TListaDbUpdField lista(Application);
    // This version registers no column for any program mode (ListaAdd would go here).
    if (lista.Count() == 0)
        return true;
    return DMMaster && lista.Salvar(DMMaster->IBServer);
}

bool Login_AuditoriaEntrada()
{
    if (!DMMaster || !FBibliotecaAuditoria)
        return false;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(DMMaster->IBServer, q);
    vLoginAuditoria_Entrada = Now();
    if (!Auditoria_Alteracao(*q, "LOGIN", vModoPrograma, "ACESSO", core::Sql_DataHoraTexto(vLoginAuditoria_Entrada),
                             "Null"))
        return false;
    vLoginAuditoria_EndMac = FBibliotecaAuditoria->getEnd_Mac();
    vLoginAuditoria_Versao = FBibliotecaAuditoria->getVersao();
    vLoginAuditoria_Operacao = FBibliotecaAuditoria->getStrOperacao();
    vLoginAuditoria_Data = FBibliotecaAuditoria->getData();
    return true;
}

void Login_AuditoriaSaida()
{
    vLoginAuditoria_Saida = Now();
    if (!DMMaster || vLoginAuditoria_Operacao.empty())
        return;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(DMMaster->IBServer, q);
    // The row's Data was written in whole seconds: the same cut finds exactly it.
    core::Sql_Executar(*q,
                       "update Ad_Geral_Texto set Valor_Novo = :SAIDA\r\n"
                       "where (End_Mac = :END_MAC) and (Versao = :VERSAO) and (Data = :DATA) and (Operacao = :OPERACAO)\r\n"
                       "  and (Cod_Usr = :COD_USR) and (Nome_Tabela = 'LOGIN') and (Nome_ChaveAndValue = :CHAVE)\r\n"
                       "  and (Nome_Campo = 'ACESSO')",
                       {{"SAIDA", TValor(core::Sql_DataHoraTexto(vLoginAuditoria_Saida))},
                        {"END_MAC", TValor(vLoginAuditoria_EndMac)}, {"VERSAO", TValor(vLoginAuditoria_Versao)},
                        {"DATA", TValor::Data(core::Data_AteOSegundo(vLoginAuditoria_Data))},
                        {"OPERACAO", TValor(vLoginAuditoria_Operacao)}, {"COD_USR", TValor(vCodUsr)},
                        {"CHAVE", TValor(UpperCase(vModoPrograma))}},
                       false, true);
}

} // namespace shell
