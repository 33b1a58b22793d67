// PedidoPresoEmOutraEstacao.h - an order's row held by another station for the scope: its update is left
// uncommitted on a connection of its own, then rolled back.
#pragma once
#include "esquema/Esquema.h"
#include "plataforma/dados/ibc.h"
#include <memory>
#include <string>

namespace encomendas_teste {

class PedidoPresoEmOutraEstacao {
public:
    PedidoPresoEmOutraEstacao(const std::string& pArquivo, const std::string& pPedido)
    {
        esquema::Banco_Conectar(m_conexao, pArquivo, {"SYSDBA", ""});
        m_transacao = std::make_unique<TIBCTransaction>(m_conexao);
        m_query = std::make_unique<TIBCQuery>(*m_transacao);
        m_query->SQL("update PEDI01 set OBS = 'em uso' where PEDIDO = :PEDIDO");
        m_query->ParamByName("PEDIDO").AsString(pPedido);
        m_query->ExecSQL();
    }
    ~PedidoPresoEmOutraEstacao()
    {
        m_transacao->Rollback();
        m_query.reset();
        m_transacao.reset();
        m_conexao.Disconnect();
    }
    PedidoPresoEmOutraEstacao(const PedidoPresoEmOutraEstacao&) = delete;
    PedidoPresoEmOutraEstacao& operator=(const PedidoPresoEmOutraEstacao&) = delete;

private:
    TIBCConnection m_conexao;
    std::unique_ptr<TIBCTransaction> m_transacao;
    std::unique_ptr<TIBCQuery> m_query;
};

} // namespace encomendas_teste
