// bibliotecaTEF.Classes.cpp
#include "pagamentos/bibliotecaTEF.Classes.h"
#include "plataforma/sistema/SysUtils.h"

namespace pagamentos {

void TTefResp::setCupom(const std::string& pCupom)
{
    fCupom.Text(pCupom);
}

void TTefResp::setCupomCompactado(const std::string& pCupomCompactado)
{
    fCupomCompactado.Text(pCupomCompactado);
    fCupomCompactadoExiste = !Trim(pCupomCompactado).empty();
}

bool TListaTefResp::Adicionar(TTefResp* pResp)
{
    return Adicionar(std::unique_ptr<TTefResp>(pResp));
}

bool TListaTefResp::Adicionar(std::unique_ptr<TTefResp> pResp)
{
    FListaTefResp.push_back(std::move(pResp));
    return true;
}

} // namespace pagamentos
