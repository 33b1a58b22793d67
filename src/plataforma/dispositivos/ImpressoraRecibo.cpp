// ImpressoraRecibo.cpp
#include "plataforma/dispositivos/ImpressoraRecibo.h"

void TImpressoraReciboEmulador::Imprimir(const std::vector<std::string>& pLinhas)
{
    ++m_tentativas;
    if (m_falhas != 0) {
        if (m_falhas > 0)
            --m_falhas;
        throw EImpressoraRecibo(m_falha);
    }
    m_trabalhos.push_back(pLinhas);
}

void TImpressoraReciboEmulador::Reiniciar()
{
    m_trabalhos.clear();
    m_falha.clear();
    m_falhas = 0;
    m_tentativas = 0;
}

void TImpressoraReciboEmulador::Falhar(const std::string& pMensagem, int pVezes)
{
    m_falha = pMensagem;
    m_falhas = pVezes;
}

namespace {

TImpressoraRecibo* g_recibo = nullptr;

} // namespace

TImpressoraReciboEmulador& ImpressoraRecibo_Emulador()
{
    static TImpressoraReciboEmulador emulador;
    return emulador;
}

TImpressoraRecibo& ImpressoraRecibo_Atual()
{
    return g_recibo ? *g_recibo : ImpressoraRecibo_Emulador();
}

void ImpressoraRecibo_Definir(TImpressoraRecibo* p)
{
    g_recibo = p;
}
