// EmuladorAutenticacao.h - a fiscal printer that authenticates documents, for the tests of the authentication
// dialog: it records what it was asked and answers each readiness check from a script (1 = the document was
// authenticated). While it lives the dialog authenticates through it.
#pragma once
#include "vendas/uFrmAutenticacao.h"
#include <deque>
#include <string>
#include <vector>

class EmuladorAutenticacao : public vendas::TAutenticadora {
public:
    struct Pedido {
        std::string tipo, forma;
        Currency valor;
    };

    EmuladorAutenticacao() { vendas::Autenticacao_DefinirAutenticadora(this); }
    ~EmuladorAutenticacao() override { vendas::Autenticacao_DefinirAutenticadora(nullptr); }
    EmuladorAutenticacao(const EmuladorAutenticacao&) = delete;
    EmuladorAutenticacao& operator=(const EmuladorAutenticacao&) = delete;

    int AutenticarDocumento(const std::string& pTipoDocumento, const std::string& pFormaPagamento,
                            Currency pValor) override
    {
        pedidos.push_back({pTipoDocumento, pFormaPagamento, pValor});
        return resultadoAutenticar;
    }
    int AutenticacaoPronta() override
    {
        ++prontas;
        if (respostasProntas.empty())
            return -1;
        const int r = respostasProntas.front();
        respostasProntas.pop_front();
        return r;
    }

    int resultadoAutenticar = 1;
    std::deque<int> respostasProntas;
    std::vector<Pedido> pedidos;
    int prontas = 0;
};
